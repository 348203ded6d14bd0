// The calculation engine's start-up rows, allocations and resets, registered with the base.
#pragma once

namespace idraven {

void registra_calcolo();

}  // namespace idraven

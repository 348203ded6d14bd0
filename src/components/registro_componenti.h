// The component library's start-up rows and resets, registered with the base.
#pragma once

namespace idraven {

void registra_componenti();

}  // namespace idraven

// The results' resets, registered with the base.
#pragma once

namespace idraven {

void registra_risultati();

}  // namespace idraven

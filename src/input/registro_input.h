// The network input's resets, registered with the base.
#pragma once

namespace idraven {

void registra_input();

}  // namespace idraven

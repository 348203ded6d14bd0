// The drawing editor's resets, registered with the base.
#pragma once

namespace idraven {

void registra_cad();

}  // namespace idraven

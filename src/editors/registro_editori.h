// The archive editors' resets, registered with the base.
#pragma once

namespace idraven {

void registra_editori();

}  // namespace idraven

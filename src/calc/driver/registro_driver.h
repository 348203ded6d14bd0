// Registration of the calculation driver with the floors below it.
#pragma once

namespace idraven {

void registra_driver_calcolo();

}  // namespace idraven

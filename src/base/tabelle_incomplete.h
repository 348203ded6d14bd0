// Report tables written after the results that fill up at their capacity.
#pragma once

#include <string>
#include <string_view>

namespace idraven {

// A report table that fills up: a red line says it was cut there (the results above it stay
// valid), the error report and the verdict name it, and stop_calcolo ends the reports that
// depend on it. Not a stop of the calculation: its results stay.
extern std::string tabella_incompleta;  // the first table cut in this calculation, "" none
void tabella_report_piena(std::string_view tabella, int capacita);

}  // namespace idraven

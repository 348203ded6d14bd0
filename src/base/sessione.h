// The times of the work session: the start, stamped as the last step of start-up, and
// the end, stamped when the user leaves through the exit command.
#pragma once

#include "base/orologio.h"

namespace idraven {

extern data_ora inizio_sessione;
extern data_ora fine_sessione;

}  // namespace idraven

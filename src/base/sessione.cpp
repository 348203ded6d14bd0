/*
 * Defines the session's start and end stamps that the header declares.
 */
#include "base/sessione.h"

namespace idraven {

data_ora inizio_sessione;
data_ora fine_sessione;

}  // namespace idraven

/*
 * Storage for the recent projects' table, which starts with numero 0.
 */
#include "editors/progetti_recenti.h"

namespace idraven {

tprogetti_recenti progetti_recenti;

}  // namespace idraven

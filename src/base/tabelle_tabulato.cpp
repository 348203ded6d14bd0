#include "base/tabelle_tabulato.h"

namespace idraven {

vettore<ttabella_tabulato, max_tabelle> indice_tabelle;
std::uint16_t num_tabelle = 0;

}  // namespace idraven

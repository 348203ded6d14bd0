// The path chooser of the piezometric line (list kind tipo_elenco_percorsi).
#pragma once

namespace idraven {

// The entries of voci_scelta_percorso that are not empty under their caption; one click
// chooses and closes, the exit button chooses nothing (and says so in scelta_annullata).
// The entry's number, 0 for none.
int scegli_percorso_piezometrica();

}  // namespace idraven

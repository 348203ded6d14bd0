// The text-file editor of the archives: an archive text file edited as plain lines and
// written back; the user table of concentrated losses is processed as soon as it is saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace idraven {

extern std::uint8_t tipo_testo;                // the file kind the editor opens
extern std::filesystem::path file_testo_gest;  // the file being edited

// The file of a kind (2 concentr_utente.txt, 11 radiatori.txt, 12 VALVOLAME.txt, 13
// IDRANTI.txt, 14 SPRINKLER.txt); empty for kind 20 and unknown kinds.
std::string nome_file_testo(int tipo);
// The path in cartella_archivi, the name matched case-insensitively against the folder.
std::filesystem::path percorso_file_testo(int tipo);
// The caption of the editor: "file:" and the path (nothing after it for kind 20).
std::string titolo_testo_gest(int tipo);

// The lines of the kind's file that are not empty (sets file_testo_gest). A file that cannot
// be read is reported and gives no lines.
std::vector<std::string> carica_testo_gest(int tipo);
// "&SALVA,ELABORA,ESCI": kind 20 opens the additions archive of the web site and the form
// stays open (false); otherwise the file is rewritten with the lines, kind 2 is read into
// the user fittings and the listing is shown with "elaboro il file:concentr_utente.txt".
// A file that cannot be written is reported and the answer is false (the form stays open).
bool salva_testo_gest(int tipo, const std::vector<std::string>& righe);

}  // namespace idraven

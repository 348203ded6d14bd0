// The recent projects: the last ten projects saved from the drawing editor, kept in
// recenti.txt in the archives folder as set at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

inline constexpr int max_progetti_recenti = 10;

// Entry 1 is the oldest; saving a listed project updates its entry in place.
struct tprogetti_recenti {
    std::uint16_t numero = 0;
    vettore<stringa, max_progetti_recenti> nome;  // full path without ".rete"
    vettore<std::uint16_t, max_progetti_recenti> tipo;
    vettore<std::uint16_t, max_progetti_recenti> linee;
    vettore<stringa, max_progetti_recenti> data;
};

extern tprogetti_recenti progetti_recenti;

// Reads recenti.txt, four lines an entry (the path, the kind, the line count, the date);
// entries beyond the tenth overwrite the tenth. A missing file is created empty and the
// answer is false.
bool leggi_progetti_recenti();
// Rewrites recenti.txt from entries 1..numero.
void scrivi_progetti_recenti();
// Records a project just saved (its full name, ending in ".rete") with the current kind,
// the drawing's line count and the present date and time. Nothing is recorded when
// recenti.txt was missing (it is created for the next time).
void aggiungi_progetto_recente(const std::string& nome_file);
// The entry whose name is the given name without its last five characters (its date then
// becomes now and the file is rewritten); 0 when none.
int cerca_progetto_recente(const std::string& nome_file);
// Fills entry 1..10; any other number does nothing.
void imposta_progetto_recente(int voce, const std::string& nome, const std::string& data, std::uint16_t tipo,
                              std::uint16_t linee);
// Entries 2..10 move to places 1..9; entry 10 keeps its contents.
void scorri_progetti_recenti();

}  // namespace idraven

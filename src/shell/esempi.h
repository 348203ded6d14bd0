// The example projects shipped in the examples folder: file, title and category of each,
// the order of the examples list, and the files of the extended run.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

constexpr int num_esempi = 98;

// Example n (1..98): its file in cartella_esempi and its title as the list shows it.
extern const vettore<stringa, num_esempi> file_esempi;
extern const vettore<stringa, num_esempi> titoli_esempi;

// A position of the examples list: the example shown there and its category (icon).
struct tposizione_esempio {
    std::int16_t esempio = 0;
    std::uint8_t categoria = 0;
};
// List position 1..98, filled by ordina_esempi.
extern vettore<tposizione_esempio, num_esempi> ordine_esempi;

// Category 0..12 of example n: 0 gas, 1 radiators, 2 fan-coils, 3 sanitary water,
// 4 meshed networks, hydrants, sprinklers and pumps, 5 irrigation, 6 aqueducts, 7 air ducts,
// 8 sewers, 9 pools, 10 generic users, 11 compressed air, 12 examples with errors.
// n outside 1..98 is a range violation.
std::uint8_t categoria_esempio(int n);

// Categories 0..11 in turn, each with its examples 1..96 by number; then 97 and 98 with
// category 12.
void ordina_esempi();

// cartella_esempi + the file of example n.
std::filesystem::path percorso_esempio(int n);

// The examples of the extended run, in their order.
extern const std::array<const char*, 8> esempi_esecuzione_estesa;

// --- Explanations of the examples (spiegazioni_esempi.txt in cartella_sistema) ----------

constexpr int max_righe_spiegazioni = 1500;
constexpr int max_sezioni_spiegazioni = 100;

// The lines of the file, each cut to 80 characters; lines beyond 1500 are not kept.
extern vettore<stringa, max_righe_spiegazioni> righe_spiegazioni;
extern int num_righe_spiegazioni;
// Section n (the explanation of example n): its header line and its last line in
// righe_spiegazioni; 0, 0 when the file has no section n.
struct tsezione_spiegazione {
    int prima = 0;
    int ultima = 0;
};
extern vettore<tsezione_spiegazione, max_sezioni_spiegazioni> sezioni_spiegazioni;

// Reads the file into the two buffers (emptied first). A line that begins with "[" is a
// header: it ends the section before it and opens the section of its number; a section runs
// to the next header or to the end of the file, lines before the first header belong to
// none. Lines beyond 1500 and headers numbered 0 or above 100 are ignored. A missing file is
// reported ("il file=" ... " non esiste!") and gives false with the buffers empty.
bool leggi_spiegazioni_esempi();

// numero_sezione of the explanations (base has another numero_sezione, of "&n" headers):
// the section number of a header line: the digits before its first "]" (other characters
// skipped); 0 when none.
int numero_sezione_esempi(std::string_view riga);

// The 98 lines of the examples list: position p right-aligned in 2 characters, "-", the
// title of the example at p, cut to 80 characters (the list is sorted first when it is not).
std::vector<std::string> riempi_elenco_esempi();

// The lines of section n (header included), empty when the file has no such section.
std::vector<std::string> spiegazione_esempio(int n);

// The picture to show for example n: "esempio" + n + ".jpg" in cartella_esempi, or
// "vuota.jpg" of the same folder when it does not exist.
std::filesystem::path immagine_esempio(int n);

// Calculates example n from its file (calcola_rete mode 1: read, build, calculate and show
// the listing).
void esegui_file_esempio(int n);

// Runs the example at list position p (1..98; any other value does nothing): a new project,
// then the example's file calculated with esecuzione_esempi 1 and esecuzione_tutti_gli_esempi
// the example's number; both go back to 0 when the run ends, however it ends. cartella_archivi
// is not touched.
void esegui_esempio(int posizione);

// True when the keyword (compared in upper case, letters a..z only) stands in the line at its
// start or after a blank; what follows it does not matter.
bool trova_parola(std::string_view riga, std::string_view parola);

// Writes section n to the listing: "#" + its header, then its other lines, line j as "@" +
// line (red).
void scrivi_sezione_esempio(int sezione, int j);

// UTILITY > "cerco i comandi negli esempi allegati": a command keyword is chosen from the list
// of the commands, and every section that uses it is written once for each line that does,
// into the viewer's listing, which is then shown.
void cerca_esempi_per_parola();

}  // namespace idraven

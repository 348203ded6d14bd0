// The lists of the universal chooser: the rows of each list kind with the value each row
// returns, the parameter controls of the kinds that have them (pump group, air-duct fitting
// parameters, fitting count), what a choice leaves in the chooser's globals, and the
// command lists of the drawing language by family of network kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/testo.h"

namespace idraven {

// Extra controls beside the list.
enum class controlli_scelta {
    nessuno,
    pompa,      // number of pumps, connection and help (kind 7)
    parametri,  // the three air-duct fitting parameters (kind 20)
    conteggio,  // small form with a count (kinds 30, 31, 37)
    numero,     // the number box (kind 42)
};

struct elenco_scelta {
    int tipo = 0;
    std::string titolo;                // the list's title; empty when the kind sets none
    std::vector<std::string> righe;    // the rows, in order
    std::vector<std::int32_t> valori;  // what each row returns in indice_scelto
    controlli_scelta controlli = controlli_scelta::nessuno;
    std::string etichetta_numero;  // caption of the number box
    bool intestazione = false;     // row 1 is a header that chooses nothing (kind 101)
    int larghezza_lista_percento = 70;

    // A kind with parameter controls (else one click chooses).
    bool parametri() const { return controlli != controlli_scelta::nessuno; }
};

// The values of the parameter controls while the chooser is open.
struct parametri_scelta {
    int numero = 1;         // the number box
    int collegamento = -1;  // 0 "Singola", 1 "Parallelo", 2 "Serie", 3 "Variabile"; -1 none
    std::string etichetta_numero;
    std::string testo1 = "1", testo2 = "0.5", testo3 = "0.5";  // the fitting parameters
};

// The labels of the three air-duct fitting parameter boxes, which name them in a refusal.
inline constexpr const char* etichette_caselle_canale[3] = {"R/D[A1/A2][angolo][area%]", "R/W", "H/W"};
inline constexpr const char* voci_collegamento[4] = {"Singola", "Parallelo", "Serie", "Variabile"};
inline constexpr const char* didascalia_una_scelta = "clicca sul componente per scegliere";
inline constexpr const char* didascalia_parametri =
    "modifica PRIMA i parametri e poi clicca sull elenco per la scelta";
inline constexpr const char* intestazione_recenti =
    "progetto                                     tipo           rami  data";

// The list of a kind, built from the archives and tables in memory. Any kind not known
// gives no rows and no title.
elenco_scelta prepara_elenco_scelta(int tipo);

// The parameter controls when the list opens: the number box from campo_comando_2 when it is
// a number, and for kind 7 the pump group of the text being edited (edit mode) or a single
// pump (insert mode); kind 7 in edit mode also preselects the pump of campo_comando_1.
parametri_scelta prepara_parametri_scelta(const elenco_scelta& elenco);

// A connection chosen in the radio group of kind 7.
void cambia_collegamento(parametri_scelta& p, int voce);

// A row chosen (0-based): the chooser's globals take the row's value and the parameters.
// False when the chooser stays open (the header row of kind 101, no row).
bool scelta_riga(const elenco_scelta& elenco, int riga, const parametri_scelta& p);

// Leaving without a choice, by the exit button or by the window's close box.
void scelta_nessuna();

// --- Command lists of the drawing language --------------------------------------------------

inline constexpr int numero_famiglie_comandi = 9;
inline constexpr int numero_parole_comando = 135;

// For each family 1..9 (gas, sanitary, heating, generic users, irrigation, fire fighting,
// aqueducts, air ducts, drainage) the command codes that apply to it, ascending.
extern std::vector<std::int16_t> parole_per_famiglia[numero_famiglie_comandi + 1];

// Builds parole_per_famiglia (each family leaves out the codes of its own row of exclusions).
void prepara_parole_per_tipo();
// The family of the current tipo_rete, 0 for compressed air (no commands).
int famiglia_comandi();
// The explanation lines and codes of the current family.
void elenca_comandi_famiglia(std::vector<std::string>& righe, std::vector<std::int32_t>& codici);

// The line of a recent project (entry 1..numero of progetti_recenti) as the chooser shows it.
std::string formatta_riga_recente(int voce);

}  // namespace idraven

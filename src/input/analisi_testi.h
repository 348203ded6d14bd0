// The text analysis driver: the general and the specific pass over the drawing texts, the
// project-wide commands of the general pass, and the keyword matchers that every
// interpreter of the text language shares. A command is recognised by the beginning of the
// upper-cased text, so one text may trigger several commands whose keywords share it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/testo.h"
#include "base/vettore.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

extern vettore<std::uint8_t, 200> flag_comandi;  // flags of the text interpretation

// The text being analysed: its number and position, and its feedback line (cleared before
// each text).
extern std::uint16_t testo_corrente;
extern double x_testo_corrente;
extern double y_testo_corrente;
extern stringa risposta_comando;
// The branch that the binding commands found for the current text.
extern std::uint16_t ramo_trovato;
// The second value read by valore_parola_chiave_nodo.
extern double secondo_valore_comando;
// The pump slots filled by pump texts.
extern std::uint16_t num_pompe_testi;

void azzera_flag_comandi();

// --- The passes ---------------------------------------------------------------------

// The general pass (pager mode 0), run right after the network is built.
void analizza_testi_generali();
// The specific pass, run once users, inlets, loops, risers and paths exist.
void analizza_testi_specifici();
// modo 1 general, 0 specific. Every text not consumed is upper-cased and examined; texts
// consumed by an earlier pass (testi_marcati 1) are skipped and leave no line. A text that
// answered leaves "<text>" (15 characters) and its feedback in the listing, while the
// network has fewer than 100 branches.
void analizza_testi(int modo);

// The project-wide commands of text n (0: not a drawing text), in their fixed order. A value
// that does not fit its field is reported on the text and that command is ignored.
void esamina_testi_generali(std::uint16_t n, std::string_view testo);
// A gas fluid word of the general texts: the fluid it sets and its command's feedback.
struct fluido_gas {
    parola_chiave chiave;
    std::int16_t fluido;
    const char* risposta;
};
// The gas fluid word the upper-cased text t begins with; null when none.
const fluido_gas* fluido_gas_del_testo(const std::string& t);
// A gas fluid text with more than its word, blanks aside ("GAS PROPANO", "GASOLIO=1"): its reader
// would set the word's fluid and drop the rest.
bool fluido_con_coda(const std::string& t);
// A text that names a gas fluid by no word of the table, accents aside, and holds nothing else
// ("PROPANO", "METANO", "CITTÀ", "PROPANO G31"): no reader sets its fluid.
bool fluido_fuori_tabella(const std::string& t);
// A fluid text that gas networks refuse: with a tail, or named by no word of the table.
bool fluido_non_valido(const std::string& t);
// How the fluid is written, for the line that refuses such a text: "(si scrive GAS, ... o CITTA)".
std::string come_si_scrive_fluido();
// The general settings of air-duct networks and of heating networks.
void esamina_testi_aria(std::string_view testo);
void esamina_testi_riscaldamento(std::string_view testo);
// "X=", "Y=", "Z=", "W=": a nominal-diameter word gives its pipe code, otherwise the first
// value; a value above 0 sets the parameter and, for a drawing text (n not 0), consumes it.
void assegna_parametri_xyzw(std::string_view testo, std::uint16_t n);

// Zones in a fire network: text n is named ignored, and true. Its outlets draw by the fire
// cases, which choose them by their own state.
bool zone_rifiutate(std::uint16_t n, std::string_view testo);
// A valve, valve series or users' valve series text where the branch loss has no valve term
// (fire networks): text n is named ignored, nothing is assigned, and true.
bool valvole_rifiutate(std::uint16_t n, std::string_view testo);
// The commands whose reader calls zone_rifiutate or valvole_rifiutate, in a network where it
// refuses them: the checks of the values look at their form only, as for a command the kind
// does not read.
bool rifiutato_dal_lettore(parola_chiave nome);
// The line of a user text that finds the user work list full.
void segnala_utenze_testo_piene(std::string_view testo);

// The number 1..16 of a nominal-diameter word "D20" .. "D500" (exact comparison); 0 otherwise.
int indice_diametro_nominale(std::string_view parola);
// The pipe code of diameter number k (1..16): tubo_base_diametri + k - 1.
std::int32_t codice_diametro_nominale(int k);
// The pipe code of a nominal-diameter word (upper-cased first): tubo_base_diametri + k - 1
// for word k; 0 for any other word. The answer is also left in valori_estratti[1].
std::int32_t codice_tubo_diametro(std::string_view parola);

// --- Keyword matchers -----------------------------------------------------------------
// Each upper-cases text and key and matches when the text begins with the key (an empty
// key never matches); the values are read from the rest of the text. A value written as a
// number followed by a defined parameter letter ("2X") counts that many times the parameter.

// The value after the key; true when it is above 0.
bool valore_parola_chiave(std::string_view testo, std::string_view chiave, double& valore);
// The first field of campi_valori when it is a finite number however spelt ("2.21e2", "+221"
// for 221): read whole, not as its leading digits; no parameter letter.
bool primo_numero(std::string_view resto, double& valore);
// The first two (three) comma values after the key; true when the first is above 0.
bool due_valori_parola_chiave(std::string_view testo, std::string_view chiave, double& primo,
                              double& secondo);
bool tre_valori_parola_chiave(std::string_view testo, std::string_view chiave, double& primo, double& secondo,
                              double& terzo);
// The branch nearest to the current text (also in ramo_trovato) and the value after the key,
// which may be an expression of a parameter ("2X+1"); feedback "ASSEGNO AL RAMO=" + branch.
// True on every match.
bool valore_parola_chiave_ramo(std::string_view testo, std::string_view chiave, double& valore,
                               std::int32_t& ramo);
// The branch nearest to the current text and four comma values; feedback "ramo=" + branch.
bool quattro_valori_parola_chiave_ramo(std::string_view testo, std::string_view chiave, double& primo,
                                       std::int32_t& ramo, double& secondo, double& terzo, double& quarto);
// The text cut to 10 characters: ramo_trovato := the branch nearest to the current text and
// valore_comando := the number written after its first n characters (0 when none).
void leggi_valore_ramo(int n, std::string_view testo);
// User texts bound to the node nearest to (x, y). Each counts the user in num_utenze_testo
// and answers true when a node was found and its value condition holds: the first value
// above 0 (the second goes to secondo_valore_comando); the first value at least 1; no
// condition. A full work list answers false, reported once per analysis.
bool valore_parola_chiave_nodo(std::string_view testo, std::string_view chiave, double& valore,
                               std::int32_t& nodo, double x, double y);
bool valore_utenza_parola_chiave(std::string_view testo, std::string_view chiave, double& valore,
                                 std::int32_t& nodo, double& secondo, double x, double y);
bool tre_valori_utenza_parola_chiave(std::string_view testo, std::string_view chiave, double& valore,
                                     std::int32_t& nodo, double& terzo, double& secondo, double x, double y);

// A typed value truncated to an integer; beyond the 64-bit range (or not a number) it stays
// beyond every field and code.
long long troncato(double v);

// The project's pipe series: the archive's series (two duct series in air networks), or the
// eight sanitary series in sanitary networks; a missing one is reported on the current text.
bool serie_progetto_esiste(long long serie);
// The same without a line.
bool serie_progetto_in_archivio(long long serie);
std::string nome_serie_progetto(long long serie);

// A command that only some kinds read (its row's tipi; a drainage datum shares its slot with
// another kind's datum): true in the kinds that read it, else text n gets a red line naming
// the datum ignored.
bool letto_dal_tipo(parola_chiave nome, std::uint16_t n);
// Text n (upper-cased t) as the specific pass meets it: a command the kind does not read, a
// fitting word the kind has no fitting for, a nominal diameter mistyped ("D20.") is named
// ignored in a counted red line, and true: nothing is read from it.
bool testo_non_letto(std::uint16_t n, const std::string& t);
// Text n as typed (upper-cased, blanks around it aside), as a refusal names it; its number when
// it is no drawing text.
std::string testo_intero(std::uint16_t n);
// The unit the current kind reads the supply pressure (PAL=) in: "mH2O" (a head) in fire
// networks, "bar" in compressed air, "kPa" in the others.
std::string_view unita_pressione_alimentazione();
// A value typed in a text for a field of the given range: true with its integer part in
// intero; otherwise the current text is reported ("valore fuori dai limiti ...") and the
// caller ignores the command.
bool valore_nel_campo(double valore, long long minimo, long long massimo, std::string_view testo,
                      long long& intero);

}  // namespace idraven

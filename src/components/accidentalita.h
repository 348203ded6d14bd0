// Air-duct fittings: the archive accidentalita.txt (the record number is the fitting's
// type), the coefficient blocks of concval.txt, the K of a fitting placed on a branch with
// the neighbour look-ups it needs, the automatic tees of supply and return ducts, and the
// listings of the archive, of the K tables and of the fittings placed on the branches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct taccidentalita {
    testo<50> nome;
    double k = 0;           // fixed K
    std::int16_t tipo = 0;  // type code 1..max_accidentalita (the record number), 0 none
    std::int16_t codice2 = 0;
    std::uint8_t opzione = 0;
    std::uint8_t tabella = 0;  // listing: 0 fixed K, 1..19 one-parameter table, 20 and above two-parameter
};

inline constexpr int max_accidentalita = 200;
// The range of a fitting's fixed K, for the archive grid and the reader alike.
inline constexpr double k_accidentalita_massimo = 10000;
inline constexpr int max_valori_concval = 300;

// Records 1..200; slot 0 is never filled.
extern vettore<taccidentalita, max_accidentalita, 0> accidentalita;
extern std::int32_t num_accidentalita;
extern vettore<double, max_valori_concval> valori_concval;
extern int indice_concval;  // start of the block last used

// --- Files --------------------------------------------------------------------------

// Clears the names and K of the 200 slots, then reads 6-line records (name, K, type,
// second code, option, table kind) into slots 1, 2, ... to the end of the file; an empty
// line where a name is due is skipped. A K or a type code outside its range is an unreadable
// archive naming the line. More than 200 records are a range violation. A missing file is
// fatal.
void leggi_accidentalita(const std::filesystem::path& percorso);
// Writes slots 1..the last one with a name or a K, so that every record keeps its number
// (a slot without a name in between is written with the name " "); num_accidentalita
// becomes the count written, shown as "archiviate n accidentalità".
void scrivi_accidentalita(const std::filesystem::path& percorso);
// concval.txt: one real a line into valori_concval from 1, as many as the coefficient blocks
// hold (line i is value i): a file cut short or with a line more is damage. A missing file
// is fatal.
void leggi_concval(const std::filesystem::path& percorso);

// --- Names --------------------------------------------------------------------------

std::string nome_accidentalita(int i);         // "" outside 1..200
std::string nome_accidentalita_codice(int c);  // the first record whose tipo is c; "" none
// The standard fittings of the project's ducts: lato 0 the return (1..4), lato 1 the
// supply (1..6); "" for anything else.
std::string descrizione_raccordo(int lato, int n);
// The boxes of the fitting chooser a type's parameters are typed in: the first box, the
// second, or the second and the third.
enum class caselle_accidentalita { nessuna, prima, seconda, seconda_terza };

// The parameters a fitting type takes: their labels (archive listing, K tables, chooser
// hint), their names in the list of the fittings placed on the branches, and the chooser's
// boxes. A parameter the type does not take has "" for both.
struct parametri_accidentalita {
    const char* etichetta1 = "";
    const char* etichetta2 = "";
    const char* nome1 = "";
    const char* nome2 = "";
    const char* unita1 = "";  // after the first label in the chooser's hint
    caselle_accidentalita caselle = caselle_accidentalita::nessuna;
};
const parametri_accidentalita& parametri_tipo_accidentalita(int tipo);
// The labels of the parameters of a type ("" when it has none).
void etichette_accidentalita(int tipo, std::string& etichetta1, std::string& etichetta2);
// The chooser's hint of a type that takes parameters typed in the chooser (" [R/W,H/W]");
// "" for any other.
std::string suggerimento_accidentalita(int tipo);
// The parameters of a fitting placed on a branch as "name=value" pairs parted by a blank,
// values with three significant figures; "" when both are 0 or the type takes none.
std::string testo_parametri(int tipo, double p1, double p2);

// --- K ------------------------------------------------------------------------------

// The start of the coefficient block of a table type; 0 when it has none.
int blocco_concval(int tipo);
// c0 + c1 x + ... + c4 x^4 of the block at `inizio`.
double polinomio_concval(int inizio, double x);
// One-parameter value of types 1..10 (x held in the block's range) and 19, 24, 25 (not
// held); type 12 is the straight line 0.09 - 0.3 (x - 0.5) with x held in [0.5, 0.7]. The
// fixed K of a type without a block.
double k_accidentalita_tabella(int tipo, double x);
// Two-parameter value of types 11 and 21: the first ratio held in the block's range, the
// second in [its minimum, 1.25].
double k_accidentalita_piano(int tipo, double primo, double secondo);
// The curves of types 29..33 (x held in [0.5, 2]), 75, 76, 77.
double k_accidentalita_curva(int tipo, double x);
// Converging tees: flow ratio q, area ratio a, c the cosine of the angle; 0 for q < 0 or
// a <= 0.
double k_tee_derivazione(double q, double a, double c);
double k_tee_passaggio(double q, double a, double c);
// The cosine of the angle of the tee types 67..74 (90, 60, 45, 30 degrees).
double coseno_raccordo_tee(int tipo);
// Side branch (odd types 67..73) or passage (even types 68..74).
double k_raccordo_tee(int tipo, double q, double a);

// K of one fitting of type `tipo` on the branch, by the rule of the type, from the
// velocities, flows and areas of the branch and of its neighbours (magnitudes) and from the
// parameters of the first slot holding the type (those of the previous call when none
// does). 0 for a type outside 1..200.
void k_accidentalita_ramo(int tipo, std::int32_t ramo, double& k);
// The sum over the slots of the branch, up to the first free one, of count x K: the
// fittings' coefficient of the duct loss; 0 for a branch below 1.
double somma_k_accidentali_ramo(std::int32_t ramo);

// --- Neighbours ---------------------------------------------------------------------

// 1 near-horizontal (dy 0 or dx/dy > 1.73), 2 near-vertical (dx/dy < 0.36), else 0.
int orientamento_ramo(std::int32_t ramo);
// At r's start node, the last other branch that ends there; 0 when none.
std::int32_t ramo_a_monte(std::int32_t ramo);
// At r's end node, of the first two other branches listed, the last that starts there;
// 0 when none.
std::int32_t rami_a_valle(std::int32_t ramo);
// At r's end node, when more than one other branch meets there, of the first three listed:
// the last that starts there and the last that ends there (0 when none).
void diramazione_a_valle(std::int32_t ramo, std::int32_t& uscente, std::int32_t& entrante);
// At the node, leaving out `ramo` and the branches of derivations: with lato 1, v the last
// branch that starts there and m the last that ends there; with lato 0 the other way round.
void lati_tee(std::int32_t nodo, std::int32_t ramo, int lato, std::int32_t& v, std::int32_t& m);

// --- Tee analysis -------------------------------------------------------------------

// The tees at the start of the supply derivations and at the end of the return ones, with
// their K; with `assegna` set the project's standard fittings are placed on the branches
// (a branch that already holds the code gets its parameters renewed); with `rapporto` set
// the summary is written.
void analizza_diramazioni_passaggi(std::uint8_t rapporto, std::uint8_t assegna);

// --- Listings -----------------------------------------------------------------------

void mostra_archivio_accidentalita();
void riga_archivio_accidentalita(std::uint16_t i, stringa& riga);
void intestazione_archivio_accidentalita(stringa& titolo, stringa& colonne, stringa& unita);
// Every fitting type 1..83 with its K table, in the result viewer.
void stampa_accidentalita();
// The fittings placed on the branches of an air network, "discselez"; nothing is shown
// when there is none.
void elenca_discselez();

}  // namespace idraven

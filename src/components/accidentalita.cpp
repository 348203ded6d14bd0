/*
 * Keeps the table of air-duct fittings and works out each fitting's loss coefficient K. The table
 * and the polynomial coefficients in valori_concval are loaded from files; until leggi_concval
 * succeeds the coefficients are all 0. k_accidentalita_ramo chooses by type code between a fixed
 * K, a one- or two-parameter polynomial, a closed-form curve and a tee formula, feeding them
 * velocities, flows and areas of neighbour branches found through rami_al_nodo.
 * analizza_diramazioni_passaggi places tee fittings on supply and return junctions; the rest lists
 * the table, its curves and the fittings chosen on branches.
 */
#include "components/accidentalita.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/metodi_numerici.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "components/canali.h"
#include "components/conta_bocchette.h"
#include "components/discontinuita_rami.h"
#include "components/insiemi_rete.h"
#include "components/rami_al_nodo.h"

namespace idraven {

// Every K function here takes record i as the fitting of type code i; the reader fills records
// from 1 in file order.
vettore<taccidentalita, max_accidentalita, 0> accidentalita;
std::int32_t num_accidentalita = 0;
// One flat array of coefficient blocks; blocco_concval gives where each type's block starts.
vettore<double, max_valori_concval> valori_concval{};
// Set to the block start of the last table or plane lookup.
int indice_concval = 0;

namespace {

// The parameters of the last fitting looked up on a branch.
double parametro1_precedente = 0;
double parametro2_precedente = 0;

// When minimo exceeds massimo the result is always massimo, since the upper bound is applied last.
double limita(double x, double minimo, double massimo) {
    if (x < minimo) x = minimo;
    if (x > massimo) x = massimo;
    return x;
}

// a / b, 0 when b is 0.
double rapporto(double a, double b) { return b == 0 ? 0 : a / b; }

// Cut to `larghezza` characters and padded to it, so table columns keep their width whatever the
// text's length.
std::string cella(const std::string& testo, std::size_t larghezza) {
    return utf8_riempi_destra(utf8_sinistra(testo, larghezza), larghezza);
}

// Only the index range is checked, not whether the branch has nodes or a duct.
bool ramo_esistente(std::int32_t b) { return b >= 1 && b <= max_rami; }

// Air velocity (m/s), area (mm2) and flow (m3/h) of a branch's duct, as magnitudes; 0 for
// no branch or no duct.
double velocita_ramo(std::int32_t b) {
    // The magnitude makes the ratios built from it independent of the flow's direction.
    if (!ramo_esistente(b) || rami[b].tubazione == 0) return 0;
    return std::fabs(velocita_canale(rami[b].tubazione, rami[b].portata));
}
double area_ramo(std::int32_t b) {
    if (!ramo_esistente(b) || rami[b].tubazione == 0) return 0;
    return area_canale(rami[b].tubazione);
}
double portata_ramo(std::int32_t b) { return ramo_esistente(b) ? std::fabs(rami[b].portata) : 0; }

bool parte_dal_nodo(std::int32_t b, std::int32_t nodo) { return rami[b].nodo_iniz == nodo; }
bool arriva_al_nodo(std::int32_t b, std::int32_t nodo) { return rami[b].nodo_fin == nodo; }

// The other branches at the node, as rami_al_nodo lists them, copied out of rami_nodo.
struct elenco_nodo {
    std::uint16_t n = 0;
    vettore<std::uint16_t, 10> rami{};
};
elenco_nodo altri_rami_al_nodo(std::int32_t nodo, std::int32_t ramo, std::uint8_t escludi_derivazioni) {
    elenco_nodo e;
    rami_al_nodo(nodo, ramo, e.n, escludi_derivazioni, 0, 1, 0);
    e.rami = rami_nodo;
    return e;
}

// Types 1..10 and 12 take K from a one-parameter block of valori_concval at V/Vm.
bool tipo_tabella_una(int tipo) { return (tipo >= 1 && tipo <= 10) || tipo == 12; }
// Types 29..33 and 75..77 take K from the closed forms of k_accidentalita_curva.
bool tipo_curva(int tipo) { return (tipo >= 29 && tipo <= 33) || (tipo >= 75 && tipo <= 77); }
// Types 67..74 are tees: odd codes a side branch, even codes the straight passage, as
// k_raccordo_tee picks them.
bool tipo_tee(int tipo) { return tipo >= 67 && tipo <= 74; }

// K of a one-parameter type at x, the fixed K of any other code.
double k_tipo_rapporto(int tipo, double x) {
    if (tipo_tabella_una(tipo)) return k_accidentalita_tabella(tipo, x);
    if (tipo < 0 || tipo > max_accidentalita) return 0;
    return accidentalita[tipo].k;
}

// Places the fitting, or renews the parameters of the slot that already holds it.
void metti_raccordo(std::int32_t ramo, int codice, double p1, double p2) {
    // Finding the code already on the branch resets its count to 1 rather than adding a second
    // slot, so running the analysis again does not stack fittings.
    if (!ramo_esistente(ramo) || codice <= 0) return;
    tramo& t = rami[ramo];
    for (int s = 1; s <= num_slot_discontinuita; ++s) {
        if (t.codici_disc[s] != codice) continue;
        t.numeri_disc[s] = 1;
        t.param1_disc[s] = p1;
        t.param2_disc[s] = p2;
        return;
    }
    assegna_accid_ramo(ramo, codice, 1, p1, p2);
}

}  // namespace

// --- Files ----------------------------------------------------------------------------

void leggi_accidentalita(const std::filesystem::path& percorso) {
    // Only names and K are cleared; the other fields of a slot beyond the records read keep what
    // they held.
    for (int i = 1; i <= max_accidentalita; ++i) {
        accidentalita[i].nome = "";
        accidentalita[i].k = 0;
    }
    std::int32_t n = 0;
    leggi_archivio(percorso, [&] {
        const stringa nome = archivio::leggi_stringa();
        // No slot is taken for a record with an empty name.
        if (nome.vuoto()) return;
        taccidentalita r;
        r.nome = nome;
        r.k = archivio::leggi_reale(0, k_accidentalita_massimo, "il valore K");
        r.tipo =
            static_cast<std::int16_t>(archivio::leggi_intero(0, max_accidentalita, "il codice del tipo"));
        r.codice2 = archivio::leggi_intero();
        r.opzione = archivio::leggi_byte();
        r.tabella = archivio::leggi_byte();
        accidentalita[n + 1] = r;
        ++n;
        // The count follows each stored record, so at any point of the read it holds the number
        // stored so far.
        num_accidentalita = n;
    });
}

void scrivi_accidentalita(const std::filesystem::path& percorso) {
    int ultimo = 0;
    // ultimo is the last slot with a name or a non-zero K; free slots before it are still written,
    // so positions, and with them type codes, are kept.
    for (int i = 1; i <= max_accidentalita; ++i)
        if (!accidentalita[i].nome.vuoto() || accidentalita[i].k != 0) ultimo = i;
    scrivi_archivio(percorso, [&] {
        for (int i = 1; i <= ultimo; ++i) {
            const taccidentalita& r = accidentalita[i];
            // an empty name line would be skipped by the reader and move every later record
            archivio::scrivi_stringa(r.nome.vuoto() ? std::string(" ") : r.nome.str());
            archivio::scrivi_reale(9, 3, r.k);
            archivio::scrivi_intero(r.tipo, 3);
            archivio::scrivi_intero(r.codice2, 3);
            archivio::scrivi_byte(r.opzione, 2);
            archivio::scrivi_byte(r.tabella, 2);
        }
    });
    // After a save the count is that last used slot, free slots below it included.
    num_accidentalita = ultimo;
    ui().messaggio(tipo_messaggio::informazione, "archiviate " + str_intero(ultimo, 4) + " accidentalità");
}

void leggi_concval(const std::filesystem::path& percorso) {
    vettore<double, max_valori_concval> letti{};
    int n = 0;
    // one value a line up to the last of the last block, type 11's: two ranges, the second's
    // start and 15 coefficients
    const int valori = blocco_concval(11) + 3 + 15;
    // With blocco_concval(11) = 153 the file must hold 171 values, the last being the 15th
    // coefficient v[153 + 3 + 15] that k_accidentalita_piano reads.
    const bool letto = leggi_file_completo(percorso, [&] {
        while (n < valori) letti[++n] = archivio::leggi_reale();
    });
    // A file that could not be read in full leaves the coefficients loaded before untouched.
    if (letto) valori_concval = letti;
}

// --- Names ----------------------------------------------------------------------------

std::string nome_accidentalita(int i) {
    if (i < 1 || i > max_accidentalita) return "";
    return accidentalita[i].nome.str();
}

// Searches by the type field rather than by position and returns the first match; empty when none
// matches.
std::string nome_accidentalita_codice(int c) {
    for (int i = 1; i <= max_accidentalita; ++i)
        if (accidentalita[i].tipo == c) return accidentalita[i].nome.str();
    return "";
}

// lato 0 has four descriptions and lato 1 six; any other lato, or n outside them, gives an empty
// string.
std::string descrizione_raccordo(int lato, int n) {
    if (lato == 0) {
        switch (n) {
            case 1:
                return "con derivazione a 90°";
            case 2:
                return "con derivazione a 60°";
            case 3:
                return "con derivazione a 45°";
            case 4:
                return "con derivazione a 30°";
            default:
                return "";
        }
    }
    if (lato == 1) {
        switch (n) {
            case 1:
                return "con curva R/B=1.5";
            case 2:
                return "con raccordo 45°";
            case 3:
                return "con TI conico";
            case 4:
                return "con derivazione a 45°";
            case 5:
                return "con derivazione a 60°";
            case 6:
                return "con derivazione a 90°";
            default:
                return "";
        }
    }
    return "";
}

// Rows cover ranges of codes; a type in no row gets empty labels and no input boxes.
const parametri_accidentalita& parametri_tipo_accidentalita(int tipo) {
    using c = caselle_accidentalita;
    struct riga {
        int da, a;
        parametri_accidentalita p;
    };
    static const riga tabella[] = {
        {1, 10, {"V/Vm", "", "V3/V1", "", "", c::nessuna}},
        {11, 11, {"A/A2", "V/Vm", "A3/A2", "V3/V1", "", c::nessuna}},
        {12, 12, {"V/Vm", "", "V2/V1", "", "", c::nessuna}},
        {19, 19, {"R/D", "", "R/D", "", "", c::prima}},
        {21, 21, {"R/W", "H/W", "R/W", "H/W", "", c::seconda_terza}},
        {24, 25, {"R/D", "", "R/D", "", "", c::prima}},
        {29, 31, {"R/D", "", "R/D", "", "", c::prima}},
        {32, 33, {"R/W", "", "R/W", "", "", c::seconda}},
        {67, 74, {"m2/m3", "A3/A2", "m2/m3", "A3/A2", "", c::nessuna}},
        {75, 75, {"A1/A2", "", "A1/A2", "", "", c::prima}},
        {76, 76, {"angolo", "", "angolo", "", "", c::prima}},
        {77, 77, {"Aocc", "", "Aocc", "", "%", c::prima}},
    };
    static const parametri_accidentalita nessuno{};
    for (const riga& r : tabella)
        if (tipo >= r.da && tipo <= r.a) return r.p;
    return nessuno;
}

void etichette_accidentalita(int tipo, std::string& etichetta1, std::string& etichetta2) {
    const parametri_accidentalita& p = parametri_tipo_accidentalita(tipo);
    etichetta1 = p.etichetta1;
    etichetta2 = p.etichetta2;
}

std::string suggerimento_accidentalita(int tipo) {
    const parametri_accidentalita& p = parametri_tipo_accidentalita(tipo);
    // A type whose boxes are nessuna gets no hint at all.
    if (p.caselle == caselle_accidentalita::nessuna) return "";
    std::string t = std::string(" [") + p.etichetta1 + p.unita1;
    if (*p.etichetta2) t += std::string(",") + p.etichetta2;
    return t + "]";
}

std::string testo_parametri(int tipo, double p1, double p2) {
    // Both parameters 0 is taken as none set, and no text is written.
    if (p1 == 0 && p2 == 0) return "";
    const parametri_accidentalita& p = parametri_tipo_accidentalita(tipo);
    // At least two decimals, more when decimali_significativi asks for them.
    auto v = [](double x) { return str_reale(x, 0, std::max(2, decimali_significativi(x, 3))); };
    std::string t;
    if (*p.nome1) t = std::string(p.nome1) + "=" + v(p1);
    if (*p.nome2) t += std::string(" ") + p.nome2 + "=" + v(p2);
    return t;
}

// --- K --------------------------------------------------------------------------------

int blocco_concval(int tipo) {
    // Blocks of types 1..10 are 7 values long and back to back: type 1 at 1..7, type 10 at 64..70.
    // Types 12, 19, 24 and 25 also hold 7 values, two range ends then five polynomial
    // coefficients, and type 12 starts at 57, the block of type 9. The two-parameter blocks hold
    // 19 values: type 21 at 134..152, type 11 at 153..171.
    if (tipo >= 1 && tipo <= 10) return 7 * tipo - 6;
    switch (tipo) {
        case 12:
            return 57;
        case 19:
            return 71;
        case 24:
            return 78;
        case 25:
            return 85;
        case 11:
            return 153;
        case 21:
            return 134;
        default:
            return 0;
    }
}

// A quartic in x from the five values after the block's two range ends: with inizio 1, K = c3 +
// c4·x + c5·x² + c6·x³ + c7·x⁴.
double polinomio_concval(int inizio, double x) {
    const vettore<double, max_valori_concval>& c = valori_concval;
    return c[inizio + 2] + c[inizio + 3] * x + c[inizio + 4] * x * x + c[inizio + 5] * x * x * x +
           c[inizio + 6] * x * x * x * x;
}

double k_accidentalita_tabella(int tipo, double x) {
    const int b = blocco_concval(tipo);
    // no one-parameter block: the fixed K
    if (b == 0 || tipo == 11 || tipo == 21)
        return tipo >= 0 && tipo <= max_accidentalita ? accidentalita[tipo].k : 0;
    indice_concval = b;
    // every one-parameter block holds x inside its own range: the elbow polynomials (19, 24,
    // 25) are fitted for R/D 0.5..2.5 and climb again beyond it
    x = limita(x, valori_concval[b], valori_concval[b + 1]);
    // the 90-degree passage has a straight line of its own; the block it borrows is the
    // 60-degree side branch's, whose polynomial that type keeps
    if (tipo == 12) {
        // x has already been held inside block 57's range and is held again to 0.5..0.7, so K runs
        // from 0.09 down to 0.03; at x = 0.6 it is 0.06.
        x = limita(x, 0.5, 0.7);
        return 0.09 - 0.3 * (x - 0.5);
    }
    return polinomio_concval(b, x);
}

double k_accidentalita_piano(int tipo, double primo, double secondo) {
    const int b = blocco_concval(tipo);
    // Types other than 11 and 21 have no plane and give K 0.
    if (tipo != 11 && tipo != 21) return 0;
    indice_concval = b;
    const vettore<double, max_valori_concval>& v = valori_concval;
    primo = limita(primo, v[b], v[b + 1]);
    // The upper end of the second ratio is fixed at 1.25, not read from the block.
    secondo = limita(secondo, v[b + 2], 1.25);
    vettore_coefficienti c{};
    // The 15 coefficients start one past b + 3; value b + 3 is read only by blocco_piano as the
    // end of type 11's column range.
    for (int j = 1; j <= 15; ++j) c[j] = v[b + 3 + j];
    return polinomio_due_variabili(c, primo, secondo);
}

double k_accidentalita_curva(int tipo, double x) {
    // the curves of 29..33 are laid out for 0.5 <= x <= 2: outside it they are held at its ends
    if (tipo >= 29 && tipo <= 33) x = limita(x, 0.5, 2);
    switch (tipo) {
        case 29:
            // At x = 1 K is 0.4488; an x of 0.3 is held to 0.5 and gives about 0.974.
            return 0.4488 * potenza(x, -1.1182);
        case 30:
            return 1 / (9.968 * x - 2.763 - 6.554 * x * x + 1.754 * x * x * x);
        case 31:
            return 1 / (2.279 * x - 0.928 + 3.48 * x * x - 1.569 * x * x * x);
        case 32:
            return 2.9348 * std::exp(-2.268 * x);
        case 33:
            return 0.221 * potenza(x, -2.116);
        case 75:
            x = limita(x, 0.2, 0.8);
            return 167.8343 - 1737.997 * x + 7826.5102 * std::pow(x, 2) - 19020.8402 * std::pow(x, 3) +
                   25914.9396 * std::pow(x, 4) - 18630.5247 * std::pow(x, 5) + 5502.5831 * std::pow(x, 6);
        case 76:
            // At x = 10 K is about 0.59.
            x = limita(x, 10, 60);
            return 0.2111 * std::exp(0.1027 * x);
        case 77:
            x = limita(x, 0.2, 0.7);
            return 0.3027 * potenza(x, -2.511);
        default:
            return 0;
    }
}

// q is a flow ratio and a an area ratio as the callers pass them, c the value from
// coseno_raccordo_tee; a negative q or a non-positive a gives 0. With q = 1, a = 1 and c = 0.5, K
// is 1.2 × (1 − c) = 0.6; with q = 0 it is −0.92 whatever a and c.
double k_tee_derivazione(double q, double a, double c) {
    if (q < 0 || a <= 0) return 0;
    return -0.92 * (1 - q) * (1 - q) - q * q * (1.2 * (a * c - 1) + 0.8 * (1 - a * a) - c * (a - 1)) +
           (2 - 1 / a) * q * (1 - q);
}

// With q = 1, a = 1 and c = 0.5, K is −1 − 1.62 × (c − 1) = −0.19; with q = 0 it is −0.03.
double k_tee_passaggio(double q, double a, double c) {
    if (q < 0 || a <= 0) return 0;
    return -0.03 * (1 - q) * (1 - q) - q * q * (1 + 1.62 * (a * c - 1) + 0.38 * (1 - 1 / a)) +
           (2 - 1 / a) * q * (1 - q);
}

// A side branch and its passage share one value; 67, 68 and every other code fall to the default
// 0.
double coseno_raccordo_tee(int tipo) {
    switch (tipo) {
        case 69:
        case 70:
            return 0.5;
        case 71:
        case 72:
            return 0.707;
        case 73:
        case 74:
            return 0.866;
        default:
            return 0;
    }
}

double k_raccordo_tee(int tipo, double q, double a) {
    const double c = coseno_raccordo_tee(tipo);
    return tipo % 2 == 1 ? k_tee_derivazione(q, a, c) : k_tee_passaggio(q, a, c);
}

void k_accidentalita_ramo(int tipo, std::int32_t ramo, double& k) {
    // K stays 0 for a type outside the table or a branch outside the range.
    k = 0;
    if (tipo < 1 || tipo > max_accidentalita || !ramo_esistente(ramo)) return;
    const tramo& t = rami[ramo];
    // Only the first slot with the code is read. When the branch has no such slot, the parameters
    // of the previous lookup, on whatever branch it was, are kept and used below.
    for (int s = 1; s <= num_slot_discontinuita; ++s) {
        if (t.codici_disc[s] != tipo) continue;
        parametro1_precedente = t.param1_disc[s];
        parametro2_precedente = t.param2_disc[s];
        break;
    }
    const double p1 = parametro1_precedente;
    const double p2 = parametro2_precedente;
    const double fisso = accidentalita[tipo].k;

    if (tipo_tabella_una(tipo)) {
        const double V = velocita_ramo(ramo);
        const double Vm = velocita_ramo(ramo_a_monte(ramo));
        // Even codes among these are passages: with no upstream velocity (Vm 0) they fall back to
        // the fixed K, while a side branch then takes the ratio 0, which is held inside the
        // block's range.
        const bool passaggio = tipo % 2 == 0;
        if (passaggio && Vm == 0)
            k = fisso;
        else
            k = k_accidentalita_tabella(tipo, rapporto(V, Vm));
    } else if (tipo == 11) {
        std::int32_t fratello = 0;
        std::int32_t alimentazione = 0;
        // With lato 1 the sibling is the other branch leaving the start node and the feed the one
        // arriving there; a missing one gives the ratio 0.
        lati_tee(t.nodo_iniz, ramo, 1, fratello, alimentazione);
        k = k_accidentalita_piano(11, rapporto(area_ramo(ramo), area_ramo(fratello)),
                                  rapporto(velocita_ramo(ramo), velocita_ramo(alimentazione)));
    } else if (tipo == 19 || tipo == 24 || tipo == 25) {
        k = k_accidentalita_tabella(tipo, p1);
    } else if (tipo == 21) {
        // The stored parameters go in swapped, p2 as the first ratio and p1 as the second.
        k = k_accidentalita_piano(21, p2, p1);
    } else if (tipo_curva(tipo)) {
        k = k_accidentalita_curva(tipo, p1);
    } else if (tipo_tee(tipo) && tipo % 2 == 1) {
        // a side branch joining: its flow against the flow that leaves the junction
        const std::int32_t uscente = rami_a_valle(ramo);
        // With 300 m3/h in the branch and 1200 leaving, q is 0.25; the area ratio is the leaving
        // duct's over this one's.
        k = k_raccordo_tee(tipo, rapporto(portata_ramo(ramo), portata_ramo(uscente)),
                           rapporto(area_ramo(uscente), area_ramo(ramo)));
    } else if (tipo_tee(tipo)) {
        // the straight passage: the side branch's flow against the flow that leaves
        std::int32_t uscente = 0;
        std::int32_t entrante = 0;
        // uscente is the branch leaving the end node and entrante the other one arriving there,
        // taken from the first three neighbours.
        diramazione_a_valle(ramo, uscente, entrante);
        k = k_raccordo_tee(tipo, rapporto(portata_ramo(entrante), portata_ramo(uscente)),
                           rapporto(area_ramo(uscente), area_ramo(entrante)));
    } else {
        k = fisso;
    }
}

double somma_k_accidentali_ramo(std::int32_t ramo) {
    if (ramo < 1) return 0;
    const tramo& t = rami[ramo];
    double somma = 0;
    for (int s = 1; s <= num_slot_discontinuita; ++s) {
        if (t.codici_disc[s] < 1) break;  // slots are filled in order
        double k = 0;
        k_accidentalita_ramo(t.codici_disc[s], ramo, k);
        // Each slot counts numeri_disc times its K; each call also updates the remembered
        // parameters.
        somma += t.numeri_disc[s] * k;
    }
    return somma;
}

// --- Neighbours -----------------------------------------------------------------------

int orientamento_ramo(std::int32_t ramo) {
    if (!ramo_esistente(ramo)) return 0;
    const std::int32_t n1 = rami[ramo].nodo_iniz;
    const std::int32_t n2 = rami[ramo].nodo_fin;
    if (n1 < 1 || n1 > max_nodi || n2 < 1 || n2 > max_nodi) return 0;
    const double dx = std::fabs(nodi[n2].x - nodi[n1].x);
    const double dy = std::fabs(nodi[n2].y - nodi[n1].y);
    // 1 for a mostly horizontal branch (dx/dy above 1.73, or dy 0, zero length included), 2 for a
    // mostly vertical one (below 0.36), 0 between them or for invalid nodes: dx 10, dy 4 gives 1;
    // dx 1, dy 5 gives 2; dx = dy gives 0.
    if (dy == 0 || dx / dy > 1.73) return 1;
    if (dx / dy < 0.36) return 2;
    return 0;
}

std::int32_t ramo_a_monte(std::int32_t ramo) {
    if (!ramo_esistente(ramo)) return 0;
    const std::int32_t nodo = rami[ramo].nodo_iniz;
    const elenco_nodo e = altri_rami_al_nodo(nodo, ramo, 0);
    std::int32_t monte = 0;
    // When several listed branches end at the node, the last one wins; 0 when none does.
    for (int i = 1; i <= e.n; ++i)
        if (arriva_al_nodo(e.rami[i], nodo)) monte = e.rami[i];
    return monte;
}

std::int32_t rami_a_valle(std::int32_t ramo) {
    if (!ramo_esistente(ramo)) return 0;
    const std::int32_t nodo = rami[ramo].nodo_fin;
    const elenco_nodo e = altri_rami_al_nodo(nodo, ramo, 0);
    std::int32_t valle = 0;
    // Only the first two listed neighbours are looked at, and the last of them that leaves the
    // node is taken.
    for (int i = 1; i <= e.n && i <= 2; ++i)
        if (parte_dal_nodo(e.rami[i], nodo)) valle = e.rami[i];
    return valle;
}

void diramazione_a_valle(std::int32_t ramo, std::int32_t& uscente, std::int32_t& entrante) {
    uscente = 0;
    entrante = 0;
    if (!ramo_esistente(ramo)) return;
    const std::int32_t nodo = rami[ramo].nodo_fin;
    const elenco_nodo e = altri_rami_al_nodo(nodo, ramo, 0);
    // Fewer than two other branches at the end node leaves both at 0.
    if (e.n <= 1) return;
    for (int i = 1; i <= e.n && i <= 3; ++i) {
        if (parte_dal_nodo(e.rami[i], nodo)) uscente = e.rami[i];
        if (arriva_al_nodo(e.rami[i], nodo)) entrante = e.rami[i];
    }
}

void lati_tee(std::int32_t nodo, std::int32_t ramo, int lato, std::int32_t& v, std::int32_t& m) {
    v = 0;
    m = 0;
    // lato 1 gives v the branch leaving the node and m the one arriving; any other lato swaps
    // them. The last match wins, and each stays 0 without one.
    const elenco_nodo e = altri_rami_al_nodo(nodo, ramo, 1);
    for (int i = 1; i <= e.n; ++i) {
        const std::int32_t b = e.rami[i];
        const bool parte = parte_dal_nodo(b, nodo);
        const bool arriva = arriva_al_nodo(b, nodo);
        if (lato == 1) {
            if (parte) v = b;
            if (arriva) m = b;
        } else {
            if (arriva) v = b;
            if (parte) m = b;
        }
    }
}

// --- Tee analysis ---------------------------------------------------------------------

void analizza_diramazioni_passaggi(std::uint8_t rapporto_scritto, std::uint8_t assegna) {
    // The supply choice 1..6 gives codes 2m−1 and 2m (for 6: 11 and 12); the return choice 1..4
    // gives 2r+65 and 2r+66 (for 1: 67 and 68). Without assegna 1 the codes stay 0, so nothing is
    // placed and the supply K come from record 0.
    const int mandata = static_cast<int>(limita(dati_generali.raccordo_mandata, 1, 6));
    const int ripresa = static_cast<int>(limita(dati_generali.raccordo_ripresa, 1, 4));
    int derivazione_mandata = 0;
    int passaggio_mandata = 0;
    int derivazione_ripresa = 0;
    int passaggio_ripresa = 0;
    if (assegna == 1) {
        derivazione_mandata = 2 * mandata - 1;
        passaggio_mandata = 2 * mandata;
        derivazione_ripresa = 2 * ripresa + 65;
        passaggio_ripresa = 2 * ripresa + 66;
    }
    const bool scrivi = rapporto_scritto == 1;
    scrivi_riga_tabulato("%Riepilogo diramazioni e passaggi");

    if (num_bocchette_mandata > 0) {
        if (scrivi) {
            riga_separatore_tabulato();
            scrivi_riga_tabulato("%Mandata");
            scrivi_riga_tabulato("Ord..cod..cod..R....R....R....V1...V2...V3...V3/..V2/..Ad/...Kd....Kp....");
            scrivi_riga_tabulato(
                "     der..pd.. d.. .v....m..  d... v....m     V1...V1...Av                ");
        }
        int ordine = 0;
        for (int i = 1; i <= num_derivazioni; ++i) {
            const trete& der = derivazioni[i];
            // Only supply derivations with at least one branch; their first branch is taken as the
            // side branch d.
            if (!der.mandata || der.nr < 1) continue;
            const std::int32_t d = der.ramo[1];
            if (!ramo_esistente(d)) continue;
            std::int32_t v = 0;
            std::int32_t m = 0;
            // At d's start node v is the other branch leaving it and m the branch arriving.
            lati_tee(rami[d].nodo_iniz, d, 1, v, m);
            if (m == 0 || v == 0) continue;
            const int om = orientamento_ramo(m);
            const int ov = orientamento_ramo(v);
            // A horizontal upstream branch needs a horizontal downstream one and a vertical one a
            // vertical one; a slanting upstream branch accepts any.
            if ((om == 1 && ov != 1) || (om == 2 && ov != 2)) continue;
            const double V1 = velocita_ramo(m);
            const double V2 = velocita_ramo(v);
            const double V3 = velocita_ramo(d);
            const double r31 = rapporto(V3, V1);
            const double r21 = rapporto(V2, V1);
            // A branch without a duct has area 0, which makes the ratio 0.
            const double ra = rapporto(area_ramo(d), area_ramo(v));
            const double kd = derivazione_mandata == 11 ? k_accidentalita_piano(11, ra, r31)
                                                        : k_tipo_rapporto(derivazione_mandata, r31);
            const double kp = k_tipo_rapporto(passaggio_mandata, r21);
            if (assegna == 1) {
                // the first parameter of the take-offs 1..10 is their V/Vm, as their listing
                // names it; the 90-degree branch takes the area ratio first
                if (derivazione_mandata == 11)
                    metti_raccordo(d, derivazione_mandata, ra, r31);
                else
                    metti_raccordo(d, derivazione_mandata, r31, ra);
                metti_raccordo(v, passaggio_mandata, r21, 0);
            }
            if (!scrivi) continue;
            // The order number counts printed rows only.
            ++ordine;
            auto intero = [](long long x) { return cella(str_intero(x, 4), 5); };
            auto reale = [](double x, int w, int dec) { return cella(str_reale(x, w, dec), 5); };
            scrivi_riga_tabulato(intero(ordine) + intero(derivazione_mandata) + intero(passaggio_mandata) +
                                 intero(d) + intero(v) + intero(m) + reale(V1, 4, 1) + reale(V2, 4, 1) +
                                 reale(V3, 4, 1) + reale(r31, 5, 2) + reale(r21, 5, 2) + reale(ra, 5, 2) +
                                 reale(kd, 5, 2) + reale(kp, 5, 2));
        }
        if (scrivi) {
            scrivi_riga_tabulato("cod der=codice discontinuità del ramo derivazione");
            scrivi_riga_tabulato("cod PD=codice discontinuità del ramo passaggio diretto");
            scrivi_riga_tabulato("R d=ramo derivazione R v=ramo valle R m=ramo mandata(monte)");
            scrivi_riga_tabulato("V1 =velocità riferita al ramo di monte V3=velocità derivazione");
            scrivi_riga_tabulato("V2=riferita al ramo valle");
            scrivi_riga_tabulato("Kd =coefficiente discontinuità attribuito alla derivazione");
            scrivi_riga_tabulato("Kp =coefficiente attribuito al ramo passaggio diretto");
        }
    }

    if (num_bocchette_ripresa > 0) {
        if (scrivi) {
            scrivi_riga_tabulato("%Aspirazione");
            scrivi_riga_tabulato(
                "Ord.Der..PD...ramo.ramo.ramo.m2.....m3.....A2.....A3.....m23..A32..Kd....Kp....");
            scrivi_riga_tabulato("    cod. cod..Der..mon...val  ");
        }
        // The return value follows the configured choice even when assegna is not 1, so the return
        // K shown do not depend on the codes.
        const double c = coseno_raccordo_tee(2 * ripresa + 65);
        int ordine = 0;
        for (int i = 1; i <= num_derivazioni; ++i) {
            const trete& der = derivazioni[i];
            if (der.mandata || der.nr < 1) continue;
            const std::int32_t d = der.ramo[1];
            if (!ramo_esistente(d)) continue;
            std::int32_t v = 0;
            std::int32_t m = 0;
            // At d's end node lato 0 makes v the other branch arriving and m the one leaving; m23
            // is then d's flow over m's, so 300 m3/h into 1200 gives 0.25.
            lati_tee(rami[d].nodo_fin, d, 0, v, m);
            if (v == 0 || m == 0) continue;
            const double m2 = portata_ramo(d);
            const double m3 = portata_ramo(m);
            const double a2 = area_ramo(d);
            const double a3 = area_ramo(m);
            const double m23 = rapporto(m2, m3);
            const double a32 = rapporto(a3, a2);
            if (assegna == 1) {
                // The side branch and the straight branch get the same two ratios.
                metti_raccordo(d, derivazione_ripresa, m23, a32);
                metti_raccordo(v, passaggio_ripresa, m23, a32);
            }
            const double kd = k_tee_derivazione(m23, a32, c);
            const double kp = k_tee_passaggio(m23, a32, c);
            if (!scrivi) continue;
            ++ordine;
            scrivi_riga_tabulato(cella(str_intero(ordine, 3), 4) +
                                 cella(str_intero(derivazione_ripresa, 4), 5) +
                                 cella(str_intero(passaggio_ripresa, 4), 5) + cella(str_intero(d, 4), 5) +
                                 cella(str_intero(m, 4), 5) + cella(str_intero(v, 4), 5) +
                                 cella(str_reale(m2, 6, 1), 7) + cella(str_reale(m3, 6, 1), 7) +
                                 cella(str_reale(a2, 6, 0), 7) + cella(str_reale(a3, 6, 0), 7) +
                                 cella(str_reale(m23, 4, 2), 5) + cella(str_reale(a32, 4, 2), 5) +
                                 cella(str_reale(kd, 5, 2), 6) + cella(str_reale(kp, 5, 2), 6));
        }
        if (scrivi) scrivi_riga_tabulato("m23=m2/m3  A32=A3/A2");
    }
}

// --- Listings -------------------------------------------------------------------------

void riga_archivio_accidentalita(std::uint16_t i, stringa& riga) {
    // Rows outside the stored records are empty.
    if (i < 1 || i > num_accidentalita || i > max_accidentalita) {
        riga = "";
        return;
    }
    const taccidentalita& r = accidentalita[i];
    std::string s = cella(str_intero(i, 4), 6) + cella(r.nome.str(), 50);
    std::string e1;
    std::string e2;
    // The labels are looked up by the row's position, taken as its type code.
    etichette_accidentalita(i, e1, e2);
    // A non-zero K, or a type without labels, shows the K; otherwise K is computed and the cell
    // names the labels it is computed from as F(first,second).
    if (r.k != 0 || e1.empty())
        s += cella(str_reale(r.k, 5, 2), 6);
    else
        s += cella(" F(" + e1 + (e2.empty() ? std::string() : "," + e2) + ")", 15);
    riga = s;
}

void intestazione_archivio_accidentalita(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO PERDITE accidentali per aria: in archivio " + str_intero(num_accidentalita, 3);
    // The title is also kept in titolo_tabulato.
    titolo_tabulato = titolo;
    colonne = "prog..DESCRIZIONE                                       k";
    unita = std::string(60, ' ');
}

void mostra_archivio_accidentalita() {
    azzera_tabulato(1);
    tipo_elenco_archivio = 7;
    imposta_colonne_elenco(1, 7, 57, 72);
    scrivi_tabella("accidentalita", static_cast<std::uint16_t>(num_accidentalita),
                   riga_archivio_accidentalita, intestazione_archivio_accidentalita);
}

namespace {

std::string intestazione_tipo(int tipo) {
    return "codice=" + str_intero(tipo) + " " + accidentalita[tipo].nome.str();
}

// Rows of x and K of a curve type.
void blocco_curva(int tipo) {
    std::string etichetta;
    double da = 0.5;
    double a = 2.0;
    int passi = 6;
    // Types 29..31 are listed over R/D and 32..33 over R/W, both from 0.5 to 2 in six steps of
    // 0.25; 75 goes 0.2..0.8 in steps of 0.1, 76 goes 10..60 in steps of 10 and 77 goes 0.2..0.7
    // in eight steps of 0.0625.
    if (tipo <= 31) {
        etichetta = " R/D";
    } else if (tipo <= 33) {
        etichetta = "R/W";
    } else if (tipo == 75) {
        etichetta = "A1/A2";
        da = 0.2;
        a = 0.8;
    } else if (tipo == 76) {
        etichetta = "ang";
        da = 10;
        a = 60;
        passi = 5;
    } else {
        etichetta = "%area";
        da = 0.2;
        a = 0.7;
        passi = 8;
    }
    scrivi_riga_tabulato(intestazione_tipo(tipo));
    scrivi_riga_tabulato(etichetta + "     k");
    for (int j = 0; j <= passi; ++j) {
        const double x = da + (a - da) * j / passi;
        scrivi_riga_tabulato(str_reale(x, 8, 2) + str_reale(k_accidentalita_curva(tipo, x), 8, 2));
    }
}

// The tee coefficient over the flow ratio (rows) and the area ratio (columns).
void blocco_tee(int tipo) {
    scrivi_riga_tabulato(intestazione_tipo(tipo));
    scrivi_riga_tabulato("......................A3/A2");
    std::string testa = "m2/m3....";
    // Columns of area ratio 1.0, 1.8, 2.6, 3.4, 4.2 and 5.0; the rows take q from 0 to 1 in
    // ninths.
    for (int j = 0; j <= 5; ++j) testa += " " + str_reale(1.0 + 0.8 * j, 5, 2);
    scrivi_riga_tabulato(testa);
    for (int r = 0; r <= 9; ++r) {
        const double q = r / 9.0;
        std::string riga = cella(str_reale(q, 5, 2), 9);
        for (int j = 0; j <= 5; ++j) riga += " " + str_reale(k_raccordo_tee(tipo, q, 1.0 + 0.8 * j), 5, 2);
        scrivi_riga_tabulato(riga);
    }
}

// The side branch and its passage over V/Vm from 0.4 to 1.0.
void blocco_coppia(int tipo) {
    std::string e1;
    std::string e2;
    etichette_accidentalita(tipo, e1, e2);
    scrivi_riga_tabulato("codice=" + str_intero(tipo) + "(derivazione) " + str_intero(tipo + 1) +
                         "(passaggio)" + " " + accidentalita[tipo].nome.str());
    scrivi_riga_tabulato(" valore di K al variare di:" + e1);
    scrivi_riga_tabulato("V/Vm...Der....Pd.....");
    // Seven rows, V/Vm from 0.4 to 1.0; the code and the next one are the side branch and its
    // passage.
    for (int j = 0; j <= 6; ++j) {
        const double x = 0.4 + 0.1 * j;
        scrivi_riga_tabulato(cella(str_reale(x, 5, 2), 7) +
                             cella(str_reale(k_accidentalita_tabella(tipo, x), 5, 2), 7) +
                             cella(str_reale(k_accidentalita_tabella(tipo + 1, x), 5, 2), 7));
    }
}

void blocco_singolo(int tipo) {
    std::string e1;
    std::string e2;
    etichette_accidentalita(tipo, e1, e2);
    const int b = blocco_concval(tipo);
    const double da = valori_concval[b];
    const double a = valori_concval[b + 1];
    scrivi_riga_tabulato(intestazione_tipo(tipo) + " K al variare di:" + e1);
    // Nine points across the block's own range, its two first values.
    for (int j = 0; j <= 8; ++j) {
        const double x = da + (a - da) * j / 8;
        scrivi_riga_tabulato(cella(str_reale(x, 5, 2), 7) +
                             str_reale(k_accidentalita_tabella(tipo, x), 5, 2));
    }
}

// The two-parameter grid: rows over the first ratio of the block, columns over the second.
void blocco_piano(int tipo) {
    std::string e1;
    std::string e2;
    etichette_accidentalita(tipo, e1, e2);
    const int b = blocco_concval(tipo);
    const vettore<double, max_valori_concval>& v = valori_concval;
    scrivi_riga_tabulato(intestazione_tipo(tipo) + " k al variare di:" + e1 + " e di:" + e2);
    std::vector<double> colonne;
    std::vector<double> righe;
    // Type 11 spreads 10 columns over its second range (b+2..b+3) and 17 rows over its first; type
    // 21 steps 0.4 from b+2 across and 0.1 from b down. Columns past 1.25 repeat the K at 1.25,
    // where k_accidentalita_piano holds the second ratio.
    if (tipo == 11) {
        for (int j = 0; j <= 9; ++j) colonne.push_back(v[b + 2] + (v[b + 3] - v[b + 2]) * j / 9);
        for (int j = 0; j <= 16; ++j) righe.push_back(v[b] + (v[b + 1] - v[b]) * j / 16);
    } else {
        for (int j = 0; j <= 10; ++j) colonne.push_back(v[b + 2] + 0.4 * j);
        for (int j = 0; j <= 10; ++j) righe.push_back(v[b] + 0.1 * j);
    }
    // the K is taken at (first ratio, second ratio): for type 21 the first ratio is H/W
    scrivi_riga_tabulato(tipo == 11 ? "                            V/Vm" : "                            R/W");
    std::string testa = tipo == 11 ? "A/Ap.." : "H/W...";
    for (double c : colonne) testa += str_reale(c, 6, 2);
    scrivi_riga_tabulato(testa);
    for (double r : righe) {
        std::string riga = str_reale(r, 6, 2);
        for (double c : colonne) riga += str_reale(k_accidentalita_piano(tipo, r, c), 6, 2);
        scrivi_riga_tabulato(riga);
    }
}

}  // namespace

void stampa_accidentalita() {
    tabulato_su_secondario();
    // Only codes 1..83 are listed.
    for (int tipo = 1; tipo <= 83; ++tipo) {
        const taccidentalita& r = accidentalita[tipo];
        if (r.nome.vuoto() && r.k == 0 && r.tabella == 0) continue;  // a free slot
        if (tipo_curva(tipo)) {
            blocco_curva(tipo);
        } else if (tipo_tee(tipo)) {
            blocco_tee(tipo);
        } else if (r.tabella != 0) {
            // Passages 2..10 are skipped because blocco_coppia lists them beside the odd code
            // before them.
            if (tipo == 2 || tipo == 4 || tipo == 6 || tipo == 8 || tipo == 10) continue;
            const int b = blocco_concval(tipo);
            const bool due = tipo == 11 || tipo == 21;
            // tabella below 20 picks the one-parameter blocks, codes under 12 as a side-branch and
            // passage pair and 12 and up alone; tabella 20 or more lists the planes of 11 and 21.
            // Any other mix falls back to the fixed K line.
            if (r.tabella < 20 && tipo < 12 && b != 0 && !due)
                blocco_coppia(tipo);
            else if (r.tabella < 20 && tipo >= 12 && b != 0 && !due)
                blocco_singolo(tipo);
            else if (r.tabella >= 20 && due)
                blocco_piano(tipo);
            else {
                scrivi_riga_tabulato("codice=" + str_intero(tipo) + " " + cella(r.nome.str(), 40) +
                                     " k=" + str_reale(r.k, 5, 2));
                // A one-line entry gets no separator; only blocks do.
                continue;
            }
        } else {
            scrivi_riga_tabulato("codice=" + str_intero(tipo) + " " + cella(r.nome.str(), 40) +
                                 " k=" + str_reale(r.k, 5, 2));
            continue;
        }
        riga_separatore_tabulato();
    }
    mostra_visore(2);
}

namespace {

// Whether some listed fitting has parameters: without any, the table has no field for them.
bool discselez_con_parametri = true;

// The fields of the listed fittings of air ducts: the parameters are one text.
campi_tabella campi_discselez() {
    campi_tabella c{{4, "prog", ""}, {5, "ramo", ""}, {4, "cod", ""}, {4, "num", ""}};
    // The widths add up to 80 with the parameter field and to 55 without it.
    if (discselez_con_parametri) c.push_back({25, "parametri", "", 2});
    c.push_back({7, "k", ""});
    c.push_back({31, "descrizione", "", 2});
    return c;
}

void riga_discselez(std::uint16_t n, stringa& riga) {
    // Rows are numbered from 1 while disc_selezionate starts at 0.
    const tdisc_selezionata& d = disc_selezionate[n - 1];
    if (d.codice == 0) {
        riga = "";  // an empty slot is no row
        return;
    }
    double k = 0;
    // K is computed from the branch's own slot for the code, not from the par1 and par2 listed in
    // this row.
    k_accidentalita_ramo(d.codice, d.ramo, k);
    riga_campi r(campi_discselez());
    r.intero(n).intero(d.ramo).intero(d.codice).intero(d.numero);
    if (discselez_con_parametri) r.testo(testo_parametri(d.codice, d.par1, d.par2));
    r.testo_destra(cifre_in_campo(k, 7, 3, 2)).testo(nome_disc_ramo(d.codice));
    // no blanks after the description
    const std::string& t = r.str();
    // A row of blanks only gives npos from find_last_not_of, and npos + 1 wraps to 0, so the row
    // becomes empty.
    riga = utf8_sinistra(t.substr(0, t.find_last_not_of(' ') + 1), 80);
}

void intestazione_discselez(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "DISCONTINUITA SELEZIONATE:";
    colonne = riga_titoli_campi(campi_discselez(), false);
    unita = riga_titoli_campi(campi_discselez(), true);
}

struct rilascio_lista {
    // Releases the prepared list on every way out of elenca_discselez, the early return included.
    ~rilascio_lista() { rilascia_disc_selezionate(); }
};

}  // namespace

void elenca_discselez() {
    rilascio_lista rilascio;
    prepara_disc_selezionate();
    if (num_disc_selezionate == 0) return;
    const auto n =
        std::min<std::size_t>(disc_selezionate.size(), static_cast<std::size_t>(num_disc_selezionate));
    // The flag must be set before the column layout and the table are built, since campi_discselez
    // reads it for the headings and the rows alike.
    discselez_con_parametri =
        std::any_of(disc_selezionate.begin(), disc_selezionate.begin() + static_cast<std::ptrdiff_t>(n),
                    [](const tdisc_selezionata& d) {
                        return d.codice != 0 && !testo_parametri(d.codice, d.par1, d.par2).empty();
                    });
    imposta_colonne_campi(campi_discselez());
    scrivi_tabella("discselez", static_cast<std::uint16_t>(num_disc_selezionate), riga_discselez,
                   intestazione_discselez);
}

}  // namespace idraven

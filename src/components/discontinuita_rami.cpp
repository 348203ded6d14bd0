/*
 * Places fittings into the numbered slots of each branch, adds up count times k_disc over those
 * slots, and builds a temporary list of every placed fitting for the "selezconc" table. Both
 * placing functions go through metti_in_slot, which asks primo_slot_vuoto for a slot; a slot whose
 * code is 0 counts as free. prepara_disc_selezionate fills the shared disc_selezionate vector and
 * num_disc_selezionate, and riga_selezconc reads them by 1-based row while scrivi_tabella writes
 * the table. elenca_selezconc holds a rilascio_lista guard, so the list is emptied again when the
 * listing ends.
 */
#include "components/discontinuita_rami.h"

#include <string>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/vettore.h"
#include "components/discontinuita.h"

namespace idraven {

// Filled only by prepara_disc_selezionate. Its size equals num_disc_selezionate until
// rilascia_disc_selezionate empties both.
std::vector<tdisc_selezionata> disc_selezionate;
std::int32_t num_disc_selezionate = 0;

namespace {

// A water-archive code in a gas network: the gas fitting it stands for, 0 for none.
std::int32_t codice_gas(std::int32_t codice) {
    // Codes up to 8, including 0 and negatives, pass through unchanged; primo_slot_vuoto later
    // refuses any code of 0 or less. Example: 22 gives 1, while 10 gives 0 and so is never placed.
    if (codice <= 8) return codice;
    switch (codice) {
        case 9:
            return 4;  // cross
        case 11:
            return 2;  // 90-degree bend
        case 22:
            return 1;  // elbow
        case 26:
            return 5;  // tap
        case 30:
            return 3;  // tee
        default:
            return 0;
    }
}

void metti_in_slot(std::int32_t ramo, std::int32_t codice, std::int32_t numero, double p1, double p2,
                   bool parametri) {
    // 0 means a branch outside the range, a code of 0 or less, or six slots already taken; in each
    // case nothing is stored.
    const int slot = primo_slot_vuoto(ramo, codice);
    if (slot == 0) return;
    // both checked before anything is stored
    const auto n = controlla_intervallo<std::uint8_t>(numero, 0, 255);
    // The code, after the gas mapping, must also fit a 16-bit slot as 1..32767.
    const auto c = controlla_intervallo<std::int16_t>(codice, 1, 32767);
    tramo& t = rami[ramo];
    t.codici_disc[slot] = c;
    t.numeri_disc[slot] = n;
    // When placed without parameters, the slot's parameter fields keep whatever values they
    // already held.
    if (parametri) {
        t.param1_disc[slot] = p1;
        t.param2_disc[slot] = p2;
    }
}

// The fields of the listed fittings: the loss is an equivalent length where the kind
// measures it so, and fire networks add the series factor. The description takes the rest
// of the line, which holds the archive's longest names whole.
campi_tabella campi_selezconc() {
    const bool lunghezza = rete_antincendio() || rete_gas() || rete_aria_compressa();
    campi_tabella c{{5, "prog"}, {6, "ramo"}, {5, "cod"}, {5, "num"}, {8, "Diam", "mm"}};
    c.push_back(lunghezza ? campo_tabella{8, "Leq", "m"} : campo_tabella{8, "k"});
    if (rete_antincendio()) c.push_back({7, "fcor"});
    int usate = 0;
    for (const campo_tabella& f : c) usate += f.larghezza;
    // The description takes what is left of 80 columns. Water: 5+6+5+5+8+8 = 37 used, so 43
    // remain; fire adds fcor, giving 44 used and 36 remaining.
    c.push_back({80 - usate, "descrizione", "", 2});
    return c;
}

std::string riga_selezconc(std::uint16_t n) {
    // Row n (1-based) is stored at index n-1.
    const tdisc_selezionata& d = disc_selezionate[n - 1];
    if (d.codice == 0) return std::string(60, ' ');
    const campi_tabella c = campi_selezconc();
    const auto intero = [&c](std::int32_t v, std::size_t k) {
        return utf8_riempi_sinistra(str_intero(v), static_cast<std::size_t>(c[k].larghezza));
    };
    const double D = diametro_ramo_disc(d.ramo);
    std::string s = intero(n, 0) + intero(d.ramo, 1) + intero(d.codice, 2) + intero(d.numero, 3) +
                    testo_diametro_classe(D, c[4].larghezza, 1) +
                    cifre_in_campo(d.numero * k_disc(d.codice, d.ramo, D), c[5].larghezza, 3, 2);
    if (rete_antincendio()) s += cifre_in_campo(fattore_serie_antincendio(d.ramo), c[6].larghezza, 3, 2);
    s += cella_testo(c.back(), nome_disc_ramo(d.codice));
    // Cut to 80 characters, the width the fields are sized for.
    return utf8_sinistra(s, 80);
}

void intestazione_selezconc(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "DISCONTINUITA SELEZIONATE:";
    // Titles and units come from the same field list as the rows, so the columns line up.
    colonne = riga_titoli_campi(campi_selezconc(), false);
    unita = riga_titoli_campi(campi_selezconc(), true);
}

// Releases the list when the listing ends, however it ends.
struct rilascio_lista {
    // Runs on normal return and during stack unwinding alike.
    ~rilascio_lista() { rilascia_disc_selezionate(); }
};

}  // namespace

int primo_slot_vuoto(std::int32_t ramo, std::int32_t codice) {
    if (ramo <= 0 || ramo > max_rami || codice <= 0) return 0;
    const tramo& t = rami[ramo];
    // Slots are 1-based; the first one with code 0 is taken.
    for (int s = 1; s <= num_slot_discontinuita; ++s)
        if (t.codici_disc[s] == 0) return s;
    return 0;
}

void assegna_disc_ramo(std::int32_t ramo, std::int32_t codice, std::int32_t numero) {
    // In gas networks, water-archive codes are turned into gas fittings before placing.
    if (rete_gas()) codice = codice_gas(codice);
    metti_in_slot(ramo, codice, numero, 0, 0, false);
}

std::string nome_disc_ramo(std::int32_t codice) {
    if (rete_di_canali()) return nome_accidentalita(codice);
    const nome_discontinuita n = nome_disc_tipo_rete(codice);
    // the archive's names after a blank, as the archive lists them
    return n.archivio ? " " + n.nome : n.nome;
}

bool esiste_disc_rete(std::int32_t codice) {
    if (codice < 1) return false;
    if (rete_di_canali()) return codice <= num_accidentalita;  // drainage: pipes
    if (rete_antincendio()) return codice <= 7;
    if (rete_gas()) {
        // Example: 30 maps to 3 and is accepted; 10 maps to 0, and 6..8 pass through unchanged, so
        // both are refused.
        const std::int32_t g = codice_gas(codice);
        return g >= 1 && g <= 5;
    }
    if (rete_aria_compressa()) return codice <= 8;
    return codice <= num_discontinuita;
}

void assegna_accid_ramo(std::int32_t ramo, std::int32_t codice, std::int32_t numero, double p1, double p2) {
    // Air-duct codes above num_accidentalita are dropped here, before any slot is taken.
    if (codice <= 0 || ramo <= 0 || codice > num_accidentalita) return;
    metti_in_slot(ramo, codice, numero, p1, p2, true);
}

double somma_k_ramo_al_diametro(std::int32_t ramo, double D) {
    if (ramo < 1) return 0;
    const tramo& t = rami[ramo];
    double somma = 0;
    for (int s = 1; s <= num_slot_discontinuita; ++s)
        if (t.codici_disc[s] != 0) somma += t.numeri_disc[s] * k_disc(t.codici_disc[s], ramo, D);
    return somma;
}

double somma_k_ramo(std::int32_t ramo) {
    if (ramo < 1) return 0;
    const auto& codici = rami[ramo].codici_disc;
    // the diameter is read only for a branch with fittings
    for (int s = 1; s <= num_slot_discontinuita; ++s)
        if (codici[s] != 0) return somma_k_ramo_al_diametro(ramo, diametro_ramo_disc(ramo));
    return 0;
}

void prepara_disc_selezionate() {
    // Releasing first means repeated calls never add up.
    rilascia_disc_selezionate();
    disc_selezionate.reserve(max_disc_selezionate);
    try {
        for (std::int32_t r = 1; r <= num_rami; ++r) {
            const tramo& t = rami[r];
            for (int s = 1; s <= num_slot_discontinuita; ++s) {
                // A slot with code 0, or a count of 0, is left out of the listing.
                if (t.codici_disc[s] == 0 || t.numeri_disc[s] == 0) continue;
                if (num_disc_selezionate >= max_disc_selezionate)
                    segnala_indice_fuori(num_disc_selezionate + 1, 1, max_disc_selezionate);
                disc_selezionate.push_back(
                    {r, t.codici_disc[s], t.numeri_disc[s], t.param1_disc[s], t.param2_disc[s]});
                ++num_disc_selezionate;
            }
        }
    } catch (...) {
        // The partial list is dropped before the exception goes on, so no half-built list remains.
        rilascia_disc_selezionate();
        throw;
    }
}

void rilascia_disc_selezionate() {
    disc_selezionate.clear();
    // shrink_to_fit gives the reserved memory back, not only the elements.
    disc_selezionate.shrink_to_fit();
    num_disc_selezionate = 0;
}

void elenca_selezconc() {
    // Declared before prepara_disc_selezionate, so a throw from it or from scrivi_tabella still
    // releases the list.
    rilascio_lista rilascio;
    prepara_disc_selezionate();
    if (num_disc_selezionate == 0) return;
    imposta_colonne_campi(campi_selezconc());
    // At most 10000 rows, which fits the 16-bit row count.
    scrivi_tabella(
        "selezconc", static_cast<std::uint16_t>(num_disc_selezionate),
        [](std::uint16_t n, stringa& riga) { riga = riga_selezconc(n); }, intestazione_selezconc);
}

}  // namespace idraven

/*
 * Edits lockshield valve records on one form whose behaviour follows modo_detentore. iniziarc
 * either prepares a blank form for the next free slot, loads one stored record for changes, or
 * loads record 1 for paging. mostra_record copies detentore_corrente into the boxes and the grid,
 * then keeps a copy of the grid in celle_mostrate. archivioildetentore compares against that copy,
 * so Kv cells left untouched keep their stored numbers. It then writes the checked record into
 * detentori and into the current record, and passes a snapshot of the earlier state, with the
 * writer, to scrivi_o_ripristina.
 */
#include "editors/editore_detentore.h"

#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "components/proprieta_aria_acqua.h"

namespace idraven {

std::uint8_t modo_detentore = 1;
// Slot that archivioildetentore writes to; in add mode iniziarc sets it to num_detentori + 1.
std::int16_t codice_detentore = 0;

namespace {

// Clears positions 1..10 only; index 0 of both arrays is left as it is.
void svuota_posizioni(tdetentore& d) {
    for (int i = 1; i <= 10; ++i) {
        d.etichette[i] = "";
        d.kv[i] = 0;
    }
}

}  // namespace

// Rows after righe, and rows whose stored label is blank or "0", stay empty. The copy taken at the
// end must follow the filling, since it is what later tells an edited cell from an untouched one.
void teditore_detentore::mostra_record(int righe) {
    const tdetentore& d = detentore_corrente;
    edit[1] = d.descrizione.str();
    edit[2] = str_reale(d.dmin, 8, 1);
    edit[3] = str_reale(d.dmax, 8, 1);
    edit[4] = str_intero(d.serie, 3);
    for (int r = 1; r <= 10; ++r) {
        celle[r][1].clear();
        celle[r][2].clear();
        if (r > righe) continue;
        const std::string e = d.etichette[r].str();
        if (testo_vuoto(e) || e == "0") continue;
        celle[r][1] = e;
        celle[r][2] = str_reale(d.kv[r], 9, 3);
    }
    ricorda_mostrati();
    celle_mostrate = celle;
}

void teditore_detentore::mostra_posizione() {
    const tdetentore& d = detentore_corrente;
    // A series number outside 1..num_serie_detentori (0 for none) shows no name instead of
    // indexing the table.
    etichetta_serie = d.serie > 0 && d.serie <= num_serie_detentori ? serie_detentori[d.serie].str() : "";
    etichetta_posizione = "codice detentore=" + str_intero(posizione, 2);
    indietro_visibile = posizione > 1;
    avanti_visibile = posizione < num_detentori;
}

void teditore_detentore::iniziarc() {
    if (modo_detentore == 1) {
        codice_detentore = static_cast<std::int16_t>(num_detentori + 1);
        didascalia = "Immissione nuovo detentore codice:" + str_intero(codice_detentore, 3);
        for (int i = 1; i <= 4; ++i) edit[i].clear();
        for (auto& riga : celle) riga = {};
        svuota_posizioni(detentore_corrente);
        leggi_tutti();
        // A cell holding one NUL character matches nothing typed, so in add mode every Kv cell is
        // read as new input.
        for (auto& riga : celle_mostrate) riga.fill(std::string(1, '\0'));
    } else if (modo_detentore == 2) {
        didascalia = "Editazione detentore codice:" + str_intero(codice_detentore, 3);
        carica_detentore(codice_detentore);
        mostra_record(detentore_corrente.posizioni);
    }
    posizione = 1;
    if (modo_detentore == 3) {
        didascalia = "descrizione";
        // With an empty archive, record 0 is loaded instead of record 1.
        carica_detentore(num_detentori >= 1 ? 1 : 0);
        mostra_record(10);
        mostra_posizione();
    }
}

std::vector<std::string> teditore_detentore::voci_diametri() {
    std::vector<std::string> v;
    for (int i = 1; i <= 11; ++i) v.push_back(tabella_diametri_pollici[i].nome.str());
    return v;
}

std::vector<std::string> teditore_detentore::voci_serie() {
    std::vector<std::string> v;
    for (int i = 1; i <= num_serie_detentori; ++i) v.push_back(serie_detentori[i].str());
    return v;
}

void teditore_detentore::gestdiam(int voce) {
    double d1 = 0;
    double d2 = 0;
    // The list is 0-based and the inch table 1-based, so pick 0 reads row 1; both diameters also
    // go straight into detentore_corrente.
    diametri_tabella_pollici(voce + 1, d1, d2);
    edit[2] = str_reale(d1, 6, 1);
    edit[3] = str_reale(d2, 6, 1);
    detentore_corrente.dmin = d1;
    detentore_corrente.dmax = d2;
}

void teditore_detentore::scelgo_serie_valv(int voce) { edit[4] = str_intero(voce + 1); }

void teditore_detentore::archivioildetentore() {
    const auto testi = edit;
    const auto righe = celle;
    errore_input = 0;
    chiudi = false;
    const tdetentore prima = detentore_corrente;
    tdetentore d = prima;
    d.descrizione = testi[1];
    if (testo_vuoto(testi[1])) {
        errore("campo descrizione vuoto!");
        errore_input = 1;
        return;
    }
    // boxes and cells left as they were keep the stored values
    if (modo_detentore != 3) {
        if (!campo_intero("SERIE", testi, 4, d.serie, 0, serie_detentore_massima)) return;
        if (!campo_reale("Diametro minimo [mm]", testi, 2, d.dmin, diametro_tabelle_minimo,
                         diametro_tabelle_massimo))
            return;
        if (!campo_reale("diametro massimo [mm]", testi, 3, d.dmax, diametro_tabelle_minimo,
                         diametro_tabelle_massimo))
            return;
    }
    // Positions are rebuilt from row 1 up to the first blank label, so a blank label in row 3
    // drops rows 3..10 even when they are filled.
    svuota_posizioni(d);
    d.posizioni = 0;
    for (int r = 1; r <= 10; ++r) {
        if (testo_vuoto(righe[r][1])) break;
        d.etichette[r] = righe[r][1];
        // An untouched Kv keeps the stored number, not its 3-decimal display: a stored 0.12345
        // shown as "0.123" stays 0.12345.
        if (righe[r][2] == celle_mostrate[r][2] && !testo_vuoto(righe[r][2])) {
            d.kv[r] = prima.kv[r];
        } else {
            const auto kv =
                valore_campo("kv posiz " + d.etichette[r].str(), righe[r][2], 0, kv_detentore_massimo);
            if (!kv) return;
            d.kv[r] = *kv;
        }
        d.posizioni = static_cast<std::int16_t>(r);
    }
    // Whatever the cells accept, the first two positions must have a Kv above 0, so a valve needs
    // at least two usable positions.
    if (!(d.kv[1] > 0 && d.kv[2] > 0)) {
        errore("numero posizioni <2!");
        return;
    }
    if (modo_detentore == 1 && num_detentori >= max_detentori) {
        errore("Impossibile archiviare,raggiunto il numero massimo di detentori");
        return;
    }
    // Captures the current record, the target slot and the count before all three are overwritten.
    stato_archivio archivio_prima(detentore_corrente, detentori[codice_detentore], num_detentori);
    detentore_corrente = d;
    detentori[codice_detentore] = d;
    if (modo_detentore == 1) ++num_detentori;
    scrivi_o_ripristina(scrivi_detentori, archivio_prima);
    chiudi = true;
    messaggio("archiviazione detentore codice:" + str_intero(codice_detentore, 3) +
              " POSIZIONI=" + str_intero(d.posizioni, 5));
}

void teditore_detentore::vai_avanti() {
    if (posizione >= num_detentori) return;
    ++posizione;
    carica_detentore(posizione);
    mostra_record(10);
    mostra_posizione();
}

void teditore_detentore::vai_indietro() {
    if (posizione <= 1) return;
    --posizione;
    carica_detentore(posizione);
    mostra_record(10);
    mostra_posizione();
}

std::vector<std::string> teditore_detentore::righe_stampa_detentori() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_detentori; ++i) {
        // Each record is loaded through detentore_corrente, so after printing, the current record
        // is the last stored valve.
        carica_detentore(i);
        const tdetentore& d = detentore_corrente;
        r.push_back("Detentore=" + d.descrizione.str() + " codice:" + str_intero(i, 3) +
                    "  serie:" + str_intero(d.serie, 3) + " Dmin=" + str_reale(d.dmin, 5, 1) +
                    " Dmax:" + str_reale(d.dmax, 5, 1));
        r.push_back(" posizioni:" + str_intero(d.posizioni, 3));
        r.push_back("progr..DES.........KV.....");
        for (int p = 1; p <= 10; ++p) {
            if (testo_vuoto(d.etichette[p].str())) continue;
            r.push_back("  " + str_intero(p, 5) + " " + utf8_riempi_destra(d.etichette[p].str(), 12) +
                        str_reale(d.kv[p], 7, 3));
        }
    }
    return r;
}

}  // namespace idraven

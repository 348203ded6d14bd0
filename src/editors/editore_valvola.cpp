/*
 * Sets up the valve form, fills boxes from its two lists and stores what it holds. iniziarc clears
 * the boxes, then either readies code num_valvole + 1 with an empty valvola_corrente or loads the
 * stored valve into the boxes. aggdiametri and scelgo_serie turn a 0-based list entry into box
 * texts. processa_dati checks the boxes into a copy, stores it in valvolame and rewrites the file,
 * restoring memory through scrivi_o_ripristina if the write throws.
 */
#include "editors/editore_valvola.h"

#include <cmath>

#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "base/utilita.h"
#include "components/proprieta_aria_acqua.h"

namespace idraven {

std::uint8_t modo_valvola = 1;
std::int16_t codice_valvola = 0;

void teditore_valvola::iniziarc() {
    // Box 5 is cleared here and filled by neither branch, so it stays empty.
    for (int i = 1; i <= 8; ++i) edit[i].clear();
    if (modo_valvola == 1) {
        codice_valvola = static_cast<std::int16_t>(num_valvole + 1);
        // a new valve starts empty, not with the series and diameters of the last one
        valvola_corrente = tvalvola{};
        didascalia = "Immissione nuova valvola codice:" + str_intero(codice_valvola, 3);
        leggi_tutti();
        return;
    }
    didascalia = "Editazione valvola codice:" + str_intero(codice_valvola, 3);
    carica_valvola(codice_valvola);
    const tvalvola& v = valvola_corrente;
    edit[1] = v.descrizione.str();
    edit[2] = str_intero(v.serie, 3);
    edit[3] = str_reale(v.dmin, 8, 3);
    edit[4] = str_reale(v.dmax, 8, 3);
    edit[6] = str_intero(v.gde, 7);
    edit[7] = str_reale(v.m, 8, 3);
    edit[8] = str_reale(v.k, 8, 3);
    ricorda_mostrati();
}

std::vector<std::string> teditore_valvola::voci_diametri() {
    return {"3/8\"",   "1/2\"",   "3/4\"", "1\"", "1 1/4\"", "1 1/2\"", "2\"",
            "2 1/4\"", "2 1/2\"", "3\"",   "4\"", "5\"",     "6\""};
}

std::vector<std::string> teditore_valvola::voci_serie() {
    std::vector<std::string> v;
    // Series are 1-based: list entry 0 is serie_valvole[1], which is why scelgo_serie stores voce
    // + 1.
    for (int i = 1; i <= num_serie_valvole; ++i) v.push_back(serie_valvole[i].str());
    return v;
}

void teditore_valvola::aggdiametri(int voce) {
    double d1 = 0;
    double d2 = 0;
    // The list entry is 0-based and the table row 1-based, so the first entry, 3/8", is row 1. The
    // diameters also go into valvola_corrente, the record processa_dati starts from.
    diametri_tabella_pollici(voce + 1, d1, d2);
    edit[3] = str_reale(d1, 6, 1);
    edit[4] = str_reale(d2, 6, 1);
    valvola_corrente.dmin = d1;
    valvola_corrente.dmax = d2;
}

void teditore_valvola::scelgo_serie(int voce) { edit[2] = str_intero(voce + 1); }

void teditore_valvola::processa_dati() {
    const auto testi = edit;
    errore_input = 0;
    chiudi = false;
    tvalvola v = valvola_corrente;
    if (testo_vuoto(testi[1])) {
        errore("campo descrizione vuoto!");
        errore_input = 1;
        return;
    }
    v.descrizione = testi[1];
    // boxes left as they were keep the stored values
    if (testo_vuoto(testi[2])) {
        if (cambiato(2, testi)) v.serie = 0;
    } else if (!campo_intero("serie", testi, 2, v.serie, 0, serie_valvola_massima)) {
        return;
    }
    // An empty m box always stores 0, unlike the series box, which keeps a stored value unless it
    // was emptied.
    if (testo_vuoto(testi[7])) {
        v.m = 0;
    } else if (!campo_reale("m", testi, 7, v.m, -esponente_valvola_massimo, esponente_valvola_massimo)) {
        return;
    }
    // Empty diameter boxes keep the stored or list-chosen values; dmax is checked before dmin, so
    // its error is shown first.
    if (!testo_vuoto(testi[4]) &&
        !campo_reale("dmax [mm]", testi, 4, v.dmax, diametro_tabelle_minimo, diametro_tabelle_massimo))
        return;
    if (!testo_vuoto(testi[3]) &&
        !campo_reale("dmin [mm]", testi, 3, v.dmin, diametro_tabelle_minimo, diametro_tabelle_massimo))
        return;
    // GDE is read only when changed, through an int16 copy because campo_intero takes std::int16_t
    // while the record stores an 8-bit value.
    if (testo_vuoto(testi[6])) {
        v.gde = 0;
    } else if (cambiato(6, testi)) {
        // a whole percentage, as the archive reader takes it
        std::int16_t gde = v.gde;
        if (!campo_intero("gde", testi, 6, gde, 0, gde_valvola_massimo)) return;
        v.gde = static_cast<std::uint8_t>(gde);
    }
    // a Kv law needs a Kv above 0: its loss would be infinite
    const double k_minimo = k_valvola_minimo(v.m);
    if (!campo_reale("k", testi, 8, v.k, k_minimo, k_valvola_massimo)) return;
    if (v.k < k_minimo) {  // a stored K left as it was, no longer acceptable with this m
        errore_input = 1;
        errore("k: valore " + testi[8] + " fuori dai limiti! " +
               testo_valori_ammessi(k_minimo, k_valvola_massimo));
        return;
    }
    if (modo_valvola == 1 && num_valvole >= max_valvole) {
        errore_input = 1;
        errore("Impossibile archiviare,raggiunto il numero massimo di valvole");
        return;
    }
    // Taken before num_valvole rises, so a failed write also undoes the count.
    stato_archivio archivio_prima(valvola_corrente, valvolame[codice_valvola], num_valvole);
    valvola_corrente = v;
    valvolame[codice_valvola] = v;
    if (modo_valvola == 1) ++num_valvole;
    scrivi_o_ripristina(scrivi_valvolame, archivio_prima);
    chiudi = true;
    messaggio("Effettuata archiviazione VALVOLA codice:" + str_intero(codice_valvola, 3));
}

}  // namespace idraven

/*
 * Sets up the radiator form and stores what it holds. iniziarc either clears the ten boxes for
 * code num_radiatori + 1, presetting only the exponent, or loads the stored radiator into
 * radiatore_corrente and the boxes. processa_rad reads the changed boxes into a copy of
 * radiatore_corrente, then puts it in archivio_radiatori and rewrites radiatori.txt in the archive
 * folder. A stato_archivio snapshot restores memory if that write throws.
 */
#include "editors/editore_radiatore.h"

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/utilita.h"

namespace idraven {

std::uint8_t modo_radiatore = 1;
std::int32_t codice_radiatore = 0;

void teditore_radiatore::iniziarc() {
    if (modo_radiatore == 1) {
        codice_radiatore = num_radiatori + 1;
        // a new radiator starts empty: an empty water content or weight is 0
        radiatore_corrente = tradiatore{};
        for (int i = 1; i <= 10; ++i) edit[i].clear();
        // Since leggi_tutti marks every box as changed, the preset 1.3 is read and checked like
        // typed text.
        edit[3] = "1.3";
        materiale_scelto = 0;
    } else {
        carica_radiatore(codice_radiatore);
        const tradiatore& r = radiatore_corrente;
        edit[1] = r.nome.str();
        edit[2] = str_reale(r.e50, 8, 1);
        edit[3] = str_reale(r.esponente, 8, 3);
        edit[4] = str_intero(r.altezza, 7);
        edit[8] = str_intero(r.interasse, 7);
        edit[7] = str_intero(r.profondita, 7);
        edit[9] = str_intero(r.larghezza, 7);
        edit[6] = str_reale(r.acqua, 8, 3);
        edit[5] = str_reale(r.peso, 8, 3);
        edit[10] = r.attacco.str();
        // A material outside 1..3 leaves materiale_scelto at its previous choice.
        if (r.materiale >= 1 && r.materiale <= 3) materiale_scelto = r.materiale - 1;
    }
    if (modo_radiatore == 1)
        leggi_tutti();
    else
        ricorda_mostrati();
    didascalia = "codice radiatore :" + str_intero(codice_radiatore, 3);
}

void teditore_radiatore::processa_rad() {
    const auto testi = edit;
    tradiatore r = radiatore_corrente;
    r.nome = testi[1];
    r.attacco = testi[10];
    errore_input = 0;
    chiudi = false;
    if (testo_vuoto(testi[1])) {
        messaggio("campo descrizione vuoto!");
        errore_input = 1;
        return;
    }
    r.materiale = static_cast<std::uint8_t>(materiale_scelto + 1);

    // boxes left as they were keep the stored values
    if (!campo_reale("Emissione nominale [W]", testi, 2, r.e50, e50_radiatore_minimo, e50_radiatore_massimo))
        return;
    struct tmisura {
        const char* nome;
        int box;
        std::int16_t* campo;
    };
    // The four sizes are read in this order as whole numbers from 1 to misura_radiatore_massima,
    // and the first refused one stops the handler.
    const tmisura misure[] = {{"altezza [mm]", 4, &r.altezza},
                              {"larghezza [mm]", 9, &r.larghezza},
                              {"profondita [mm]", 7, &r.profondita},
                              {"interasse [mm]", 8, &r.interasse}};
    for (const tmisura& m : misure)
        if (!campo_intero(m.nome, testi, m.box, *m.campo, 1, misura_radiatore_massima)) return;
    if (!campo_reale("Esponente", testi, 3, r.esponente, esponente_radiatore_minimo,
                     esponente_radiatore_massimo))
        return;
    // Water content and weight may be emptied to store 0; a typed value must be at least 0.001.
    if (testo_vuoto(testi[6])) {
        if (cambiato(6, testi)) r.acqua = 0;
    } else if (!campo_reale("contenuto acqua [litri]", testi, 6, r.acqua, 0.001, acqua_radiatore_massima)) {
        return;
    }
    if (testo_vuoto(testi[5])) {
        if (cambiato(5, testi)) r.peso = 0;
    } else if (!campo_reale("peso [kg]", testi, 5, r.peso, 0.001, peso_radiatore_massimo)) {
        return;
    }

    if (modo_radiatore == 1 && num_radiatori >= max_radiatori) {
        errore_input = 1;
        errore("Impossibile archiviare,raggiunto il numero massimo di radiatori");
        return;
    }
    // A code of 0 stores nothing and leaves the form open without any error box.
    if (codice_radiatore == 0) return;
    // The snapshot copies the current radiator, the slot about to be written and the count, so a
    // failed write puts all three back.
    stato_archivio archivio_prima(radiatore_corrente, archivio_radiatori[codice_radiatore], num_radiatori);
    if (modo_radiatore == 1) ++num_radiatori;
    radiatore_corrente = r;
    archivio_radiatori[codice_radiatore] = r;
    // On a write error the state is restored and the error rethrown, so chiudi and the message
    // below are skipped.
    scrivi_o_ripristina([] { scrivi_radiatori(cartella_archivi / "radiatori.txt"); }, archivio_prima);
    chiudi = true;
    messaggio("archiviazione radiatore codice:" + str_intero(codice_radiatore, 3));
}

}  // namespace idraven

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
        if (r.materiale >= 1 && r.materiale <= 3) materiale_scelto = r.materiale - 1;
    }
    didascalia = "codice radiatore :" + str_intero(codice_radiatore, 3);
}

void teditore_radiatore::processa_rad() {
    const auto testi = edit;
    tradiatore r = radiatore_corrente;
    r.nome = testi[1];
    r.attacco = testi[10];
    errore_input = 0;
    if (testo_vuoto(testi[1])) {
        // the form closes as soon as the box is gone, nothing stored
        chiudi = true;
        messaggio("campo descrizione vuoto!");
        errore_input = 1;
        return;
    }
    r.materiale = static_cast<std::uint8_t>(materiale_scelto + 1);

    double e50 = 0;
    leggi_campo_reale("Emissione nominale", testi[2], e50, 0, 10000);
    if (rifiutato() || e50 <= 0) return;
    r.e50 = e50;

    struct tmisura {
        const char* nome;
        int box;
        std::int16_t* campo;
    };
    const tmisura misure[] = {{"altezza", 4, &r.altezza},
                              {"larghezza", 9, &r.larghezza},
                              {"profondita", 7, &r.profondita},
                              {"interasse", 8, &r.interasse}};
    for (const tmisura& m : misure) {
        std::int16_t v = 0;
        leggi_campo_intero(m.nome, testi[m.box], v, 0, 10000);
        if (rifiutato() || v == 0) return;
        *m.campo = v;
    }

    double esponente = 0;
    leggi_campo_reale("Esponente:", testi[3], esponente, 0, 3);
    if (rifiutato() || esponente <= 0) return;
    r.esponente = esponente;

    if (!testo_vuoto(testi[6])) {
        double acqua = 0;
        leggi_campo_reale("contenuto acqua:", testi[6], acqua, 0, 1000);
        if (rifiutato() || acqua <= 0) return;
        r.acqua = acqua;
    }
    if (!testo_vuoto(testi[5])) {
        double peso = 0;
        leggi_campo_reale("peso:", testi[5], peso, 0, 1000);
        if (rifiutato() || peso <= 0) return;
        r.peso = peso;
    }

    chiudi = true;
    if (modo_radiatore == 1 && num_radiatori >= max_radiatori) {
        messaggio("Impossibile archiviare,raggiunto il numero massimo di radiatori");
        return;
    }
    if (modo_radiatore == 1) ++num_radiatori;
    if (codice_radiatore == 0) return;
    radiatore_corrente = r;
    archivio_radiatori[codice_radiatore] = r;
    scrivi_radiatori(cartella_archivi / "radiatori.txt");
    messaggio("archiviazione radiatore codice:" + str_intero(codice_radiatore, 3));
}

}  // namespace idraven

/*
 * Edits two kinds of archive record on one form, chosen by modo_discontinuita. Discontinuities (1
 * add, 2 change) have a name, a K and up to four diameter–K rows. Sprinklers (10 add, higher
 * values change) have a nominal flow and up to four pressure, flow and throw test points. iniziarc
 * fills the boxes and the grid and records what was shown in celle_mostrate. ACCETTOVALORI stores
 * a discontinuity directly, or hands a sprinkler to interpola_irrigatore, which reads the points
 * into the shared vectors, fits two power laws of the flow, lists and charts them, and rewrites
 * the sprinkler file.
 */
#include "editors/editore_discontinuita.h"

#include <set>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/metodi_numerici.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "components/celle_archivi.h"
#include "components/equazioni_curve.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"

namespace idraven {

std::uint8_t modo_discontinuita = 1;
std::int32_t codice_discontinuita = 0;
// Copy of the discontinuity being edited; ACCETTOVALORI starts from it so unchanged cells keep its
// values, and replaces it once the record is stored.
tdiscontinuita discontinuita_lavoro{};
vettore<double, 24> portate_irrigatore{};
vettore<double, 24> pressioni_irrigatore{};
vettore<double, 24> lanci_irrigatore{};

bool modo_irrigatori() { return modo_discontinuita >= 10; }


std::array<std::string, 4> teditore_discontinuita::intestazioni() {
    if (modo_irrigatori()) return {"progr", "P[bar]", "q[mc/h]", "R[m]"};
    // ACCETTOVALORI names a refused cell by the heading at its column index, for example
    // "diametro[mm] riga 3" for column 1.
    return {"progressivo", "diametro[mm]", "k", ""};
}

std::string teditore_discontinuita::etichetta_valore() {
    return modo_irrigatori() ? "portata nominale[mc/h]" : "valore K  ";
}

void teditore_discontinuita::iniziarc() {
    switch (modo_discontinuita) {
        case 1:
            didascalia = "Aggiunta nuova DISCONTINUITA codice:" + str_intero(num_discontinuita + 1, 3);
            break;
        case 2:
            didascalia = "Editazione DISCONTINUITA codice :" + str_intero(codice_discontinuita, 3);
            break;
        case 10:
            didascalia = "Aggiunta nuovo irrigatore codice:" + str_intero(num_irrigatori + 1, 3);
            break;
        // Any mode other than 1, 2 and 10 is handled as changing a sprinkler.
        default:
            didascalia = "Editazione irrigatore codice :" + str_intero(codice_discontinuita, 3);
            break;
    }
    if (modo_discontinuita == 1 || modo_discontinuita == 10) {
        edit[1].clear();
        edit[2].clear();
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c) celle[r][c].clear();
    } else if (modo_discontinuita == 2) {
        discontinuita_lavoro = discontinuita[codice_discontinuita];
        const tdiscontinuita& d = discontinuita_lavoro;
        edit[1] = d.nome.str();
        edit[2] = str_reale(d.k, 8, 2);
        for (int r = 1; r <= 4; ++r) {
            celle[r][1] = str_reale(d.diametri[r], 6, 3);
            celle[r][2] = str_reale(d.valori[r], 6, 3);
            celle[r][3].clear();
        }
    } else if (codice_discontinuita >= 1 && codice_discontinuita <= max_erogatori) {
        const tirrigatore& e = irrigatori[codice_discontinuita];
        edit[1] = e.des.str();
        edit[2] = str_reale(e.qnom, 6, 3);
        for (int r = 1; r <= 4; ++r) {
            celle[r][1] = str_reale(e.p[r], 6, 3);
            celle[r][2] = str_reale(e.q[r], 6, 3);
            celle[r][3] = str_reale(e.r[r], 6, 3);
        }
    }
    if (modo_discontinuita == 2) {
        ricorda_mostrati();
        celle_mostrate = celle;
    } else {
        leggi_tutti();
        // Only mode 2 keeps a real copy of the grid; elsewhere a one-NUL cell matches nothing
        // typed, so every cell counts as new input.
        for (auto& riga : celle_mostrate) riga.fill(std::string(1, '\0'));
    }
}

void teditore_discontinuita::datidiprova() {
    if (modo_irrigatori()) {
        edit[1] = "nuovo";
        edit[2] = "0.2";
        const char* const righe[4][3] = {
            {"1.5", "0.16", "5"}, {"2", "0.18", "4.8"}, {"2.5", "0.2", "5.2"}, {"3.0", "0.22", "5.5"}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c) celle[r][c] = righe[r - 1][c - 1];
    } else {
        // Only the name is set here; the K box keeps whatever it held.
        edit[1] = "prova";
        const char* const righe[4][2] = {{"8", "1"}, {"18", "0.5"}, {"30", "0.3"}, {"54", "0.25"}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 2; ++c) celle[r][c] = righe[r - 1][c - 1];
    }
}

void teditore_discontinuita::pulisci() {
    // Clears only the grid columns the mode uses; the boxes are kept.
    const int colonne = modo_irrigatori() ? 3 : 2;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= colonne; ++c) celle[r][c].clear();
}

void teditore_discontinuita::ACCETTOVALORI() {
    if (testo_vuoto(edit[1])) {
        messaggio("assenza del campo :DESCRIZIONE!");
        return;
    }
    // Capacity is checked before any cell is read, so a full archive refuses even a valid form.
    if (modo_discontinuita == 1 && num_discontinuita + 1 >= max_discontinuita) {
        messaggio("Impossibile archiviare,raggiunto il numero massimo di discontinuità");
        return;
    }
    if (modo_discontinuita == 10 && num_irrigatori + 1 >= max_erogatori) {
        messaggio("Impossibile archiviare,raggiunto il numero massimo di irrigatori");
        return;
    }
    if (modo_irrigatori()) {
        // A new sprinkler goes to the slot after num_irrigatori; the fit result decides whether
        // the form closes.
        chiudi = interpola_irrigatore(modo_discontinuita == 10 ? num_irrigatori + 1 : codice_discontinuita);
        return;
    }
    const std::int32_t codice = modo_discontinuita == 1 ? num_discontinuita + 1 : codice_discontinuita;
    const auto testi = edit;
    chiudi = false;
    errore_input = 0;
    tdiscontinuita d = discontinuita_lavoro;
    d.nome = testi[1];
    // A blank K box stores 0 instead of being refused.
    if (testo_vuoto(testi[2])) {
        d.k = 0;
    } else if (!campo_reale("valore K", testi, 2, d.k, 0, k_discontinuita_massimo)) {
        return;
    }
    // Each row's stored values are saved and then zeroed, so a row with either cell blank is
    // stored as 0, 0.
    for (int r = 1; r <= 4; ++r) {
        const double diametro = d.diametri[r];
        const double k = d.valori[r];
        d.diametri[r] = 0;
        d.valori[r] = 0;
        if (testo_vuoto(celle[r][1]) || testo_vuoto(celle[r][2])) continue;
        struct tcella {
            int colonna;
            double massimo;
            double prima;
            double& valore;
        };
        // The references let one loop write straight into d's diameter and K of row r, each with
        // its own upper bound.
        tcella colonne[] = {{1, diametro_tabelle_massimo, diametro, d.diametri[r]},
                            {2, k_discontinuita_massimo, k, d.valori[r]}};
        for (tcella& c : colonne) {
            // An untouched cell keeps the exact stored number instead of its rounded display.
            if (celle[r][c.colonna] == celle_mostrate[r][c.colonna]) {
                c.valore = c.prima;
                continue;
            }
            const auto v = valore_campo(intestazioni()[static_cast<std::size_t>(c.colonna)] + " riga " +
                                            std::to_string(r),
                                        celle[r][c.colonna], 0, c.massimo);
            if (!v) return;
            c.valore = *v;
        }
    }
    stato_archivio archivio_prima(discontinuita_lavoro, discontinuita[codice], num_discontinuita);
    discontinuita_lavoro = d;
    discontinuita[codice] = d;
    // In add mode the count becomes the new code, num_discontinuita + 1.
    if (modo_discontinuita == 1) num_discontinuita = codice;
    scrivi_o_ripristina(scrivi_discontinuita, archivio_prima);
    chiudi = true;
    messaggio("SCRITTURA DISCONTINUITA codice:" + str_intero(codice, 3));
}

bool teditore_discontinuita::leggi_punti_irrigatore(double& qnom) {
    // an empty box or cell is 0: a value not given
    auto leggi = [&](const std::string& campo, const std::string& testo, double massimo, double& valore,
                     bool punto = true, double minimo = 0) {
        if (testo_vuoto(testo)) {
            valore = 0;
            return true;
        }
        // a test point is fitted through logarithms: a value of 0 is no point of the law
        if (punto && numero_digitato(testo) == 0.0) {
            errore_input = 1;
            ui().messaggio(tipo_messaggio::errore,
                           campo + ": valore 0 non ammesso! un punto di prova ha pressione, portata e lancio "
                                   "maggiori di 0 (lasciare la riga vuota se il punto non c'è)");
            return false;
        }
        const auto v = valore_campo(campo, testo, minimo, massimo);
        if (!v) return false;
        valore = *v;
        return true;
    };
    const auto titoli = intestazioni();
    // The nominal flow is read with punto false, so 0 is accepted for it, unlike for a test point.
    if (!leggi(etichetta_valore(), edit[2], portata_massima_irrigatore, qnom, false)) return false;
    // The shared vectors are zeroed first, so a row left blank now keeps no value from an earlier
    // reading. Reading stops at the first refused cell, and later rows stay 0.
    portate_irrigatore.riempi(0.0);
    pressioni_irrigatore.riempi(0.0);
    lanci_irrigatore.riempi(0.0);
    for (int r = 1; r <= 4; ++r) {
        const std::string riga = " riga " + std::to_string(r);
        // Pressure has its own lower bound, pressione_minima_irrigatore; flow and throw start from
        // 0.
        if (!leggi(titoli[1] + riga, celle[r][1], pressione_massima_irrigatore, pressioni_irrigatore[r], true,
                   pressione_minima_irrigatore) ||
            !leggi(titoli[2] + riga, celle[r][2], portata_massima_irrigatore, portate_irrigatore[r]) ||
            !leggi(titoli[3] + riga, celle[r][3], lancio_massimo_irrigatore, lanci_irrigatore[r]))
            return false;
    }
    return true;
}

bool teditore_discontinuita::interpola_irrigatore(std::int32_t n) {
    errore_input = 0;
    double qnom = 0;
    if (!leggi_punti_irrigatore(qnom)) return false;
    tabulato_su_secondario();
    const std::string descrizione = edit[1];
    // The snapshot is taken before a new slot is blanked, so restoring it brings back the slot's
    // earlier content and the count.
    stato_archivio archivio_prima(irrigatori[n], num_irrigatori);
    tirrigatore& e = irrigatori[n];
    // a new sprinkler starts blank: a law that cannot be fitted is none, not the slot's old one
    if (modo_discontinuita == 10) e = tirrigatore{};
    scrivi_riga_tabulato("interpolazione curve pressione-portata e lancio-portata");

    // one law through the rows whose flow and value are above 0
    auto legge = [&](const vettore<double, 24>& valori, const char* titolo, const char* intestazione,
                     const char* curva, double& a, double& b) {
        vettore<double, 24> x{};
        vettore<double, 24> y{};
        int m = 0;
        std::set<double> distinte;
        for (int r = 1; r <= 4; ++r)
            if (portate_irrigatore[r] > 0 && valori[r] > 0) {
                ++m;
                x[m] = portate_irrigatore[r];
                y[m] = valori[r];
                distinte.insert(x[m]);
            }
        // With one distinct flow the exponent cannot be set; a and b then stay as they were, 0 for
        // a new sprinkler.
        if (distinte.size() < 2) {
            ui().messaggio(tipo_messaggio::errore, std::string("impossibile interpolare la curva ") + curva +
                                                       ": servono almeno due punti con portate diverse!");
            return;
        }
        double aa = 0;
        double bb = 0;
        regressione_potenza(x, y, m, aa, bb);
        a = aa;
        b = bb;
        scrivi_riga_tabulato("Coefficienti...");
        scrivi_riga_tabulato("A=" + str_reale(a, 12, 8) + "  b=" + str_reale(b, 10, 3));
        scrivi_riga_tabulato(titolo);
        scrivi_riga_tabulato(intestazione);
        for (int k = 1; k <= m; ++k) {
            // Deviation is in percent of the measured value, which is above 0 by selection: a = 2,
            // b = 0.5 and Q = 4 give 4, and a measured 4.2 lists (4.2 - 4) * 100 / 4.2 = 4.8.
            const double teorico = a * potenza(x[k], b);
            scrivi_riga_tabulato(cella(str_intero(k, 3), 7) + cella(str_reale(x[k], 6, 3), 7) +
                                 cella(str_reale(y[k], 6, 3), 7) + cella(str_reale(teorico, 7, 3), 7) +
                                 cella(str_reale((y[k] - teorico) * 100 / y[k], 6, 1), 7));
        }
    };
    legge(pressioni_irrigatore, "INTERPOLAZIONE CURVA PERDITA ", "PUNTO..Q......P......Pint....DIFF%",
          "pressione", e.aq, e.bq);
    legge(lanci_irrigatore, "INTERPOLAZIONE CURVA Lancio", "PUNTO.Q.....L.....Lint..DIFF%", "lancio", e.al,
          e.bl);
    // a refused fit is not shown as a result and leaves the archive as it was
    auto rifiuta = [&](const std::string& perche) {
        // Clears the listing state set up above, puts back the slot and the count, flags the input
        // error and makes the caller return false.
        tabulato_secondario = 0;
        modo_uscita = 0;
        num_righe_visore = 0;
        archivio_prima.ripristina();
        errore_input = 1;
        ui().messaggio(tipo_messaggio::errore, perche);
        return false;
    };
    // pressure and throw rise with the flow: a law that falls (or stays flat) comes from
    // points that contradict each other, and no irrigator is stored with it
    for (const auto& [b, curva] : {std::pair{e.bq, "pressione"}, std::pair{e.bl, "lancio"}}) {
        // A law left with a = 0 was not fitted here and goes unchecked; the rows named are those
        // with a flow above 0, whatever their value.
        if (b > 0 || (curva == std::string("pressione") ? e.aq : e.al) == 0) continue;
        std::string punti;
        for (int r = 1; r <= 4; ++r)
            if (portate_irrigatore[r] > 0) punti += (punti.empty() ? "" : ", ") + std::to_string(r);
        return rifiuta(std::string("curva ") + curva + ": con i punti delle righe " + punti +
                       (curva == std::string("pressione") ? " la pressione" : " il lancio") +
                       " non cresce con la portata (esponente b=" + togli_spazi(str_reale(b, 0, 3)) +
                       "): irrigatore non archiviato, correggere i punti di prova");
    }
    // the archive reader would refuse the record, and the whole file with it
    for (const double c : {e.aq, e.bq, e.al, e.bl})
        if (!coefficiente_curva_ammesso(c)) return rifiuta(testo_coefficiente_non_ammesso());

    // Only a fit that passed both checks reaches the viewer.
    num_righe_pagina = 0;
    copia_tabulato_su_visore("interpolazione perdite e lancio");
    tabulato_secondario = 0;
    modo_uscita = 0;

    e.des = descrizione;
    e.qnom = qnom;
    // All four rows are stored as read, with blank ones as 0.
    for (int r = 1; r <= 4; ++r) {
        e.q[r] = portate_irrigatore[r];
        e.p[r] = pressioni_irrigatore[r];
        e.r[r] = lanci_irrigatore[r];
    }

    grafico_da_archivio = 0;
    // The painter finds the record through indice_scelto, and the slot already holds the new
    // coefficients.
    indice_scelto = n;
    procedura_grafico = disegna_grafico_irrigatore;
    mostra_finestra_grafico();

    // The count grows only after the chart, and only when adding.
    if (modo_discontinuita == 10) ++num_irrigatori;
    try {
        scrivi_irrigatori(cartella_archivi / "irrigatori.txt");
    } catch (const std::exception& ex) {
        // A failed write puts back the slot and the count and shows the error text.
        archivio_prima.ripristina();
        ui().messaggio(tipo_messaggio::errore, ex.what());
    }
    return true;
}

}  // namespace idraven

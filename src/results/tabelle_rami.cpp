#include "results/tabelle_rami.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/casi_calcolo.h"
#include "calc/note_tabelle.h"
#include "calc/pressioni_nodi.h"
#include "calc/prospetti_uni806.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

// A cell: the text padded with blanks and cut to n characters.
std::string cella_n(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

std::string spazi(std::size_t n) { return std::string(n, ' '); }

// Whether a velocity, as printed, is above 10 m/s.
bool oltre_10(const std::string& stampata) {
    const auto v = leggi_reale(stampata);
    return v && *v > 10;
}

// A title line on the fields of a row: each text right-aligned in its width, left-aligned
// in the width -w when it is negative.
std::string riga_titoli(std::initializer_list<std::pair<int, std::string_view>> campi) {
    std::string r;
    for (const auto& [w, t] : campi)
        r += w < 0 ? utf8_riempi_destra(utf8_sinistra(t, static_cast<std::size_t>(-w)), static_cast<std::size_t>(-w))
                   : utf8_riempi_sinistra(utf8_sinistra(t, static_cast<std::size_t>(w)), static_cast<std::size_t>(w));
    return r;
}

// The title lines of the heating branch rows (riga_rami_riscaldamento): branch 5, flow 8,
// pipe 15, length 6, k 6, loss 7 and a blank, velocity 5.
void titoli_rami_riscaldamento(stringa& colonne, stringa& unita_riga) {
    const std::string etichetta = unita_pressione_colonna(unita_pressione_corrente, 0).str();
    colonne = riga_titoli({{-5, " ramo"}, {8, "Q"}, {-15, "  tubazione"}, {6, "L"}, {6, "k"}, {7, "Pt"}, {1, ""},
                           {5, "vel"}});
    unita_riga = riga_titoli({{-5, ""}, {8, "mc/h"}, {-15, ""}, {6, "m"}, {6, ""}, {7, etichetta}, {1, ""},
                              {5, "m/s"}});
}

// The velocity cell of a division whose divisor is zero.
const std::string velocita_indefinita = "  ----";

std::uint8_t unita() { return unita_pressione_corrente; }

// Losses and velocity of a branch through the loss service of its kind; the total is kept
// in perdita also for a branch without flow (whose loss is 0).
tidraulica_ramo perdite_aggiornate(std::int32_t i) {
    tidraulica_ramo d = rete_antincendio() ? perdite_ramo_semplici(i) : perdite_ramo_complete(i);
    rami[i].perdita = d.totale;
    return d;
}

bool ramo_valido_tabella(std::uint16_t i) { return i >= 1 && i <= num_rami; }

}  // namespace

// --- Header procedures ---------------------------------------------------------------------

void intestazione_rami_gas(stringa& titolo, stringa& colonne, stringa& unita_riga) {
    const bool media = classe_pressione_gas == 1;
    titolo = "Perdite di carico rami";
    colonne = std::string("ramo    Q       tubazione      L       Leq     Ltot    Ptot    vel     ") +
              (media ? "Pmedia" : "");
    unita_riga = "        mc/h                   m       m       m       " +
                 unita_pressione_colonna(unita(), 8).str() + (media ? "m/s     bar(A)" : "m/s     ");
}

void intestazione_rami_nominale(stringa& titolo, stringa& colonne, stringa& unita_riga) {
    titolo = "Perdite di carico rami calcolo nominale";
    titoli_rami_riscaldamento(colonne, unita_riga);
}

void intestazione_rami(stringa& titolo, stringa& colonne, stringa& unita_riga) {
    titolo = rete_idrosanitaria() ? "Dimensionamento tubazioni" : "Perdite di carico rami";
    const std::string etichetta = unita_pressione_colonna(unita(), 7).str();
    if (rete_aeraulica()) {
        colonne = "ramo..Q.......tubazione     L.......k.......kb......Ptot....vel....";
        unita_riga = "      mc/h                  m                       Pa      m/s      ";
    } else if (rete_antincendio()) {
        colonne = "ramo  Q      tubazione      L      Leq    Ptot   vel      formula";
        unita_riga = "      L/m                   m              " + etichetta + "m/s      calcolo";
    } else if (rete_riscaldamento()) {
        titoli_rami_riscaldamento(colonne, unita_riga);
    } else if (rete_aria_compressa()) {
        colonne = "ramo.Q.....tubazione      L      Leq    Ltot   Ptot     vel     ";
        unita_riga = "     mc/h                 m       m     m      " + etichetta + "  m/s";
    } else if (rete_idrosanitaria()) {
        colonne = "ramo..tubazione                          L        UC     UC     L";
        unita_riga = "                                         m               max    max";
    } else {
        colonne = "ramo Q      tubazione         L      k    Pt     vel     ";
        unita_riga = "     mc/h                     m           " + etichetta + "m/s      ";
    }
}

// --- Row procedures ------------------------------------------------------------------------

void riga_rami_gas(std::uint16_t i, stringa& riga) {
    if (!ramo_valido_tabella(i)) {
        riga = spazi(60);
        return;
    }
    const tramo& r = rami[i];
    const double leq = somma_k_ramo(i);
    std::string s = cella_n(str_intero(i, 3), 8) + cella_n(str_reale(r.portata, 7, 1), 8) +
                    cella_n(" " + nome_tubo(r.tubazione).str(), 15) +
                    cella_n(str_reale(r.lunghezza, 6, 1), 8) + cella_n(str_reale(leq, 5, 2), 8) +
                    cella_n(str_reale(r.lunghezza + leq, 6, 1), 8);
    if (classe_pressione_gas != 1) {
        s += cella_n(testo_pressione_unita(unita(), perdita_ramo_tubo(i)).str(), 8);
        s += cella_n(" " + str_reale(velocita_tubo(r.tubazione, r.portata), 6, 1), 8);
    } else {
        const double pm = pressione_media_ramo(static_cast<std::int16_t>(i));
        // the loss law takes the flow's size; the printed flow keeps its sign
        const double perdita =
            perdita_gas_renouard(r.tubazione, r.lunghezza, std::fabs(r.portata), pm) * 100000;
        s += testo_pressione_unita(unita(), perdita).str();
        carica_tubo(r.tubazione);
        const double di = tubo_corrente.diametro_interno;
        const std::string vel =
            pm != 0 && di != 0 ? str_reale(r.portata * 353.85 / (pm * di * di), 6, 1) : velocita_indefinita;
        s += cella_n(" " + vel, 8) + cella_n(str_reale(pm, 6, 3), 8);
    }
    riga = s;
}

void riga_rami_riscaldamento(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    std::string s = cella_n(" " + str_intero(i, 3), 5) + testo_valore_cifre(4, 3, r.portata).str() +
                    cella_n("  " + nome_tubo(r.tubazione).str(), 15) +
                    testo_valore_cifre(4, 1, r.lunghezza).str() +
                    testo_valore_cifre(4, 1, somma_k_ramo(i)).str();
    if (r.portata == 0) {
        s += spazi(13);
    } else {
        s += cella_n(testo_pressione_unita(unita(), d.totale).str(), 8);
        if (r.lunghezza != 0) s += testo_valore_cifre(1, 1, d.velocita).str();
    }
    riga = s;
}

void riga_rami_aeraulica(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    riga = cella_n(" " + str_intero(i, 3), 6) + cella_n(str_reale(r.portata, 6, 0), 8) +
           cella_n("  " + nome_canale(r.tubazione).str(), 14) + cella_n(str_reale(r.lunghezza, 5, 1), 8) +
           cella_n(str_reale(somma_k_accidentali_ramo(i), 5, 2), 8) +
           cella_n(str_reale(r.leq_aggiunta, 5, 2), 8) +
           cella_n(testo_pressione_unita(unita(), d.totale).str(), 8) +
           cella_n(str_reale(d.velocita, 4, 1), 8);
}

void riga_rami_antincendio(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    const double q = std::fabs(r.portata);
    std::string s = cella_n(str_intero(i, 3), 6) + cella_n(testo_valore_larghezza(6, q).str(), 7) +
                    cella_n("  " + nome_tubo(r.tubazione).str(), 15) +
                    cella_n(str_reale(r.lunghezza, 6, 1), 7) +
                    cella_n(str_reale(r.lunghezza + somma_k_ramo(i), 6, 1), 7) +
                    cella_n(testo_pressione_unita(unita(), d.totale).str(), 7);
    if (r.portata == 0) {
        s += spazi(23);
    } else {
        const double di = diametro_interno_ramo(i);
        const double vel = di != 0 ? q * 21.231 / (di * di) : 0;
        s += di != 0 ? cella_n(str_reale(vel, 6, 1), 7) : spazi(7);
        s += vel > 10 ? " v>10 " : spazi(6);
        s += cella_n(nome_classe_materiale(r.classe_hw).str(), 10);
    }
    riga = s;
}

void riga_rami_generica(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    std::string s = cella_n(str_intero(i, 3), 5) + cella_n(testo_valore_larghezza(7, r.portata).str(), 7) +
                    cella_n("  " + nome_tubo(r.tubazione).str(), 15) +
                    cella_n(str_reale(r.lunghezza, 6, 1), 7) + cella_n(str_reale(somma_k_ramo(i), 6, 1), 7) +
                    cella_n(testo_pressione_unita(unita(), std::fabs(d.totale)).str(), 7);
    std::string vel;
    if (r.portata == 0) {
        s += spazi(7);
    } else {
        const double di = diametro_interno_ramo(i);
        vel = di != 0 ? str_reale(std::fabs(r.portata * 353 / (di * di)), 6, 1) : "";
        s += cella_n(vel, 7);
    }
    s = utf8_sinistra(s, 80);
    if (!vel.empty() && oltre_10(vel)) s += " ?";
    riga = s;
}

void riga_rami_aria_compressa(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    const double leq = somma_k_ramo(i);
    std::string s = cella_n(str_intero(i, 3), 5) + cella_n(testo_valore_larghezza(7, r.portata).str(), 7) +
                    cella_n("  " + nome_tubo(r.tubazione).str(), 15) +
                    cella_n(str_reale(r.lunghezza, 6, 1), 7) + cella_n(str_reale(leq, 6, 1), 7) +
                    cella_n(str_reale(r.lunghezza + leq, 5, 1), 7);
    std::string vel;
    if (r.portata == 0) {
        s += spazi(14);
    } else {
        s += cella_n(testo_pressione_unita(unita(), std::fabs(d.totale)).str(), 7);
        const double di = diametro_interno_ramo(i);
        const double p = dati_generali.pressione_gas;  // supply pressure, bar
        if (di == 0)
            s += spazi(7);
        else if (p == 0)
            s += cella_n(velocita_indefinita, 7);
        else {
            vel = str_reale(std::fabs(r.portata * 353 / (di * di * p)), 6, 1);
            s += cella_n(vel, 7);
        }
    }
    s = utf8_sinistra(s, 80);
    if (!vel.empty() && oltre_10(vel)) s += " ?";
    riga = s;
}

void riga_rami_idrosanitaria(std::uint16_t i, stringa& riga) {
    const int serie_progetto = dati_generali.serie_progetto;
    if (serie_progetto == 0) {
        riga = spazi(60);
        return;
    }
    const tramo& r = rami[i];
    const int q = r.serie >= 1 && r.serie <= 8 ? r.serie : serie_progetto;
    std::string nome;
    std::string diametro = "----";
    if (q >= 1 && q <= 8) {
        nome = nomi_serie_uni806[q].str();
        if (r.tubazione >= 1 && r.tubazione <= colonne_prospetto(q) && r.tubazione <= 15)
            diametro = prospetti_uni806[q].dn[r.tubazione].str();
    }
    riga = cella_n(str_intero(i, 3), 6) + cella_n(cella_n(nome, 20) + " D=" + cella_n(diametro, 10), 30) +
           cella_n(str_reale(r.lunghezza, 6, 1), 10) + cella_n(str_reale(r.portata, 6, 0), 10) +
           cella_n(str_intero(r.unita_carico, 6), 10) +
           (r.leq_aggiunta > 0 ? cella_n(str_reale(r.leq_aggiunta, 6, 1), 10) : spazi(10));
}

// --- The table ------------------------------------------------------------------------------

void salva_portate_nominali() {
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].portata_nominale_salvata = rami[i].portata;
}

void confronto_portate_nominali_reali() {
    if (rete_gas_bassa() || rete_idrosanitaria() || rete_scarichi()) return;
    scrivi_riga_tabulato("%Confronto portate nominali e reali [QN=nominale QR=reale]");
    scrivi_riga_tabulato("Qn=portate di input QR=portate derivanti dal calcolo");
    scrivi_riga_tabulato("ramo....Qn........Qr........tubazione");
    scrivi_riga_tabulato(rete_antincendio() ? "ramo....L/min.....L/min........" : "ramo....mc/h......mc/h");
    const bool aria = rete_aeraulica();
    const int decimali = aria || rete_gas_media() ? 0 : 3;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        const std::string nome = aria ? nome_canale(r.tubazione).str() : nome_tubo(r.tubazione).str();
        scrivi_riga_tabulato(cella_n(" " + str_intero(i, 4), 8) +
                             cella_n(str_reale(r.portata_nominale_salvata, 8, decimali), 10) +
                             cella_n(str_reale(r.portata, 8, decimali), 10) + cella_n(nome, 15));
    }
}

void report_calcolo_rami(std::uint8_t nominale) {
    const bool nom = nominale == 1;
    const std::string chiave = nom ? "report1" : "report2";
    if (nom) calcolo_reale = 1;
    scegli_unita_pressione();

    riga_separatore_tabulato();
    if (nom && num_zone > 0) scrivi_riga_tabulato("%----- Tutte le zone -----");
    if (nom)
        scrivi_riga_tabulato("%----- Calcolo  nominale----------");
    else if (!rete_idrosanitaria() && !rete_scarichi() && !rete_gas_bassa())
        scrivi_riga_tabulato("%----- Calcolo  reale----------");

    // Column starts where the cells of the rows start; the last one ends the last cell.
    const auto n = static_cast<std::uint16_t>(num_rami);
    if (rete_gas()) {
        if (classe_pressione_gas == 1)
            imposta_colonne_elenco(1, 9, 17, 32, 40, 48, 56, 63, 71, 79);  // Ptot in 7
        else
            imposta_colonne_elenco(1, 9, 17, 32, 40, 48, 56, 64, 72);
        scrivi_tabella(chiave, n, riga_rami_gas, intestazione_rami_gas);
    } else if (rete_riscaldamento()) {
        imposta_colonne_elenco(1, 6, 14, 29, 35, 41, 49, 54);
        scrivi_tabella(chiave, n, riga_rami_riscaldamento,
                       nom ? intestazione_rami_nominale : intestazione_rami);
    } else if (rete_aeraulica()) {
        imposta_colonne_elenco(1, 7, 15, 29, 37, 45, 53, 61, 69);
        scrivi_tabella(chiave, n, riga_rami_aeraulica, intestazione_rami);
    } else if (rete_idrosanitaria()) {
        imposta_colonne_elenco(1, 7, 37, 47, 57, 67, 77);
        scrivi_tabella(chiave, n, riga_rami_idrosanitaria, intestazione_rami);
    } else if (rete_antincendio()) {
        imposta_colonne_elenco(1, 7, 14, 29, 36, 43, 50, 57, 63, 73);
        scrivi_tabella(chiave, n, riga_rami_antincendio, intestazione_rami);
    } else if (rete_generica() || rete_irrigatori() || rete_acquedotto()) {
        imposta_colonne_elenco(1, 6, 13, 28, 35, 42, 49, 56);
        scrivi_tabella(chiave, n, riga_rami_generica, intestazione_rami);
    } else if (rete_aria_compressa()) {
        imposta_colonne_elenco(1, 6, 13, 28, 35, 42, 49, 56, 63);
        scrivi_tabella(chiave, n, riga_rami_aria_compressa, intestazione_rami);
    }

    const std::uint8_t selettore = dati_generali.metodo_calcolo;
    const bool aria = rete_aeraulica();
    if (!aria && selettore > 1 && selettore != 22 && !rete_antincendio() && !rete_idrosanitaria())
        stampa_note_tabella(104);
    if (rete_due_tubi()) scrivi_riga_tabulato("Pt: mandata + ritorno, speculare alla mandata");
    if (selettore == 22) stampa_note_tabella(97);
    if (aria) stampa_note_tabella(71);
    if (rete_antincendio()) stampa_note_tabella(101);
    if (selettore == 1) stampa_note_tabella(62);
    if (rete_idrosanitaria()) stampa_note_tabella(132);

    if (nom && !rete_acquedotto()) salva_portate_nominali();
    if (!nom) {
        riga_separatore_tabulato();
        if (!rete_acquedotto()) confronto_portate_nominali_reali();
    }
}

}  // namespace idraven

#include "results/tabelle_valvole.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/acquedotto.h"
#include "calc/note_tabelle.h"
#include "components/perdite_ramo.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

// A cell: the text padded with blanks and cut to n characters.
std::string cella(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

// The unit of the pressure cells: air and drainage losses are always printed in Pa.
std::uint8_t unita_celle() { return rete_aeraulica() ? 2 : unita_pressione_corrente; }

bool ramo_in_tabella(std::uint16_t i) { return i >= 1 && i <= num_rami; }

// The entry the next registration fills (the last one again when the index is full).
int prossima_voce_indice() { return num_tabelle < max_tabelle ? num_tabelle + 1 : max_tabelle; }

}  // namespace

// --- Valves --------------------------------------------------------------------------------

void intestazione_valvole(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "VALVOLE";
    colonne = "RAMO..Q.......perdita...Valvola...............................m......K";
    // the label of the unit the loss cells are printed in
    unita = "......mc/h...." + unita_pressione_colonna(unita_celle(), 0);
}

void riga_valvole(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!ramo_in_tabella(i) || rami[i].valvola <= 0) return;
    const tramo& r = rami[i];
    const tvalvola v = r.valvola <= num_valvole ? valvolame[r.valvola] : tvalvola{};
    riga = cella(str_intero(i, 3), 6) + str_reale(r.portata, 8, 3) +
           cella(testo_pressione_unita(unita_celle(), perdita_valvola(r.valvola, r.portata)).str(), 10) +
           cella(v.descrizione.str(), 35) + cella(str_reale(v.m, 7, 2), 7) + cella(str_reale(v.k, 7, 1), 7);
}

void report_valvole_rami() {
    int con_valvola = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (rami[i].valvola > 0) ++con_valvola;
    if (con_valvola == 0 || rete_gas() || rete_idrosanitaria() || rete_scarichi() || rete_fognature()) return;
    scegli_unita_pressione();
    // the starts of the row cells: number, Q, loss, description (35), m and K (7 each)
    imposta_colonne_elenco(1, 7, 15, 25, 60, 67, 74);
    indice_tabelle[prossima_voce_indice()].righe_valide = static_cast<std::uint16_t>(con_valvola);
    scrivi_tabella("valvole1", static_cast<std::uint16_t>(num_rami), riga_valvole, intestazione_valvole);
}

// --- Nominal and real flows ------------------------------------------------------------------

void intestazione_portate_nominali(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "PORTATE NOMINALI E REALI";
    colonne = "ramo   Qr     Qn     fam    Fc    Qc     tubazione      L";
    unita = "       mc/h   mc/h                                      m ";
}

void riga_portate_nominali(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!ramo_in_tabella(i)) return;
    const tramo& r = rami[i];
    const double qn = r.portata_nominale;
    // a family draws 0.36 m3/h; the guard keeps an exact multiple from falling one short
    const long long famiglie = static_cast<long long>(std::fabs(qn) / 0.36 + 1e-9);
    const double fc = coeff_contemporaneita(famiglie);
    riga = cella(str_intero(i, 3), 7) + cella(str_reale(r.portata, 6, 3), 7) + cella(str_reale(qn, 6, 3), 7) +
           cella(str_intero(famiglie, 6), 7) + cella(str_reale(fc, 6, 3), 7) +
           cella(str_reale(qn * fc, 6, 3), 7) + utf8_sinistra("  " + nome_tubo(r.tubazione).str(), 15) +
           cella(str_reale(r.lunghezza, 6, 1), 7);
}

void report_portate_nominali() {
    // the starts of the row cells, the last closing the length
    imposta_colonne_elenco(1, 8, 15, 22, 29, 36, 43, 58, 65);
    scrivi_tabella("portatenominali", static_cast<std::uint16_t>(num_rami), riga_portate_nominali,
                   intestazione_portate_nominali);
    scrivi_riga_tabulato("Qr=portata risultante dal calcolo");
    scrivi_riga_tabulato("Qn=portata nominale risultante dai dati di input");
    scrivi_riga_tabulato("fam=famiglie servite");
    scrivi_riga_tabulato("Fc=fattore di correzione in funzione delle famiglie servite");
    scrivi_riga_tabulato("Qc=portata reale X fattore correzione");
}

// --- Loss components -------------------------------------------------------------------------

void intestazione_componenti_perdite(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = rete_aeraulica() ? "DETTAGLI PERDITE CANALI " : "DETTAGLI PERDITE TUBAZIONI ";
    colonne = "ramo  Q......Pdis...Pcon...Pval...Pdet...Put....Ptot...vel....";
    const bool largo = rete_aeraulica() || rete_antincendio() || rete_riscaldamento();
    // air and drainage cells are in Pa whatever the unit of the group
    const std::string etichetta = rete_aeraulica() ? std::string("Pa") : etichetta_unita_pressione();
    unita = std::string(largo ? "        mc/h   " : "      mc/h   ") + cella(etichetta, 5) +
            "   \"      \"      \"    \"      \"      m/sec ";
}

void riga_componenti_perdite(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!ramo_in_tabella(i)) return;
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_ramo_complete(i);
    if (r.portata == 0) {
        rami[i].perdita = 0;  // no flow, no loss
        riga = cella(str_intero(i, 5), 60);
        return;
    }
    std::string s = str_intero(i, 5) + testo_valore_larghezza(7, std::fabs(r.portata)).str();
    const double componenti[6] = {d.distribuita,          d.concentrata, d.valvola,
                                  d.detentore_o_aggiunta, d.terminale,   d.totale};
    if (rete_aeraulica()) {
        for (int k = 0; k < 6; ++k) {
            const double x = k == 5 ? std::fabs(componenti[k]) : componenti[k];
            s += k == 4 && x == 0 ? std::string(7, ' ') : str_reale(x, 7, 1);
        }
    } else if (rete_generica() || rete_aria_compressa() || rete_acquedotto() || rete_irrigatori() ||
               rete_riscaldamento() || rete_gas_media() || rete_antincendio()) {
        for (double x : componenti) s += testo_pressione_unita(unita_pressione_corrente, std::fabs(x)).str();
    }
    if (r.lunghezza != 0) s += testo_valore_7(d.velocita);
    riga = s;
}

void report_componenti_perdite(std::uint8_t nominale) {
    calcolo_reale = nominale != 0 ? 1 : 0;
    scegli_unita_pressione();
    // the starts of the row cells: number (5), Q and the seven figures (7 each)
    imposta_colonne_elenco(1, 6, 13, 20, 27, 34, 41, 48, 55, 62);
    scrivi_tabella("reportrami", static_cast<std::uint16_t>(num_rami), riga_componenti_perdite,
                   intestazione_componenti_perdite);
    stampa_note_tabella(137);
    if (rete_due_tubi()) scrivi_riga_tabulato("Pdis, Pcon: mandata + ritorno speculare");
}

}  // namespace idraven

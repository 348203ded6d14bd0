/*
 * Builds the listing tables of the terminal units at each user: radiators (nominal rows or
 * real-calculation details), fan coils with their output and losses, and air diffusers. Each
 * report sets the column starts from a field list, then hands scrivi_tabella one row procedure per
 * user index 1..num_utenze, with a header procedure built from the same field list, so titles and
 * cells share their widths. Rows read each user's branch flow and its archive entry; the fan-coil
 * and diffuser rows load that entry first and then read the loaded record. The fan-coil row also
 * stores the computed outlet temperature back into the user record.
 */
#include "results/tabelle_terminali.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/note_tabelle.h"
#include "components/diffusori.h"
#include "components/dimensionamento_rami.h"
#include "components/fancoil.h"
#include "components/perdite_ramo.h"
#include "components/radiatori.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

// The row of a user the table skips: 60 blanks, so the table keeps one line per user.
const std::string riga_vuota(60, ' ');

// The flow of a user's branch; 0 without a branch.
double portata_ramo_utenza(const tutenza& u) {
    return u.ramo >= 1 && u.ramo <= num_rami ? rami[u.ramo].portata : 0.0;
}

// The branch of the circuit pump (first pump slot), 0 when none is set.
std::int32_t ramo_pompa_circuito() {
    // Only the first pump slot counts; a slot pointing outside 1..num_rami reads as no pump, and
    // the return temperature is then left at 0.
    const std::int32_t r = dati_generali.rami_pompe[1];
    return r >= 1 && r <= num_rami ? r : 0;
}

// A terminal code of the kind's archive; a code outside it would show the unit loaded before.
bool fancoil_in_archivio(std::int32_t c) { return c >= 1 && c <= num_fancoil; }
bool bocchetta_in_archivio(std::int32_t c) { return c >= 1 && c <= num_bocchette; }

}  // namespace

std::int32_t ultima_utenza_del_nodo(std::int32_t k) {
    // Scans every user and keeps overwriting, so with several users on branch k the highest index
    // wins; 0 when none matches.
    std::int32_t trovata = 0;
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].ramo == k) trovata = i;
    return trovata;
}

// --- Headers --------------------------------------------------------------------------------

namespace {

// The fields of the nominal radiator rows.
campi_tabella campi_radiatori() {
    return {{4, "prog", ""},  {5, "ramo", ""},       {7, "Q", "L/h"},       {7, "FT", "W"},
            {5, "num", "el"}, {6, "dt", "°C"},       {6, "Tam", "°C"},      {6, "Fco", ""},
            {5, "GDE", ""},   {6, "prog", "ver", 2}, {22, "modello", "", 1}};
}

// The fields of the fan-coil rows.
campi_tabella campi_fancoil() {
    return {{5, "prog", ""}, {5, "ramo", ""},   {8, "Q", "L/h"},    {8, "Emiss", "W"},
            {7, "Tu", "°C"}, {7, "Tamb", "°C"}, {26, "tipo", "", 2}};
}

// The fields of the radiator detail rows; the title lines stand over them.
campi_tabella campi_radiatori_dettagli() {
    return {{5, "ramo", ""},   {7, "Q", "L/h"},  {7, "Tin", "°C"},  {7, "Tu", "°C"},
            {7, "Tm", "°C"},   {7, "Tam", "°C"}, {7, "DT", "°C"},   {7, "Fco", ""},
            {7, "Emiss", "W"}, {7, "Fem", ""},   {9, "scarto%", ""}};
}

// The fields of the diffuser loss rows.
campi_tabella campi_bocchette() {
    return {{4, "ramo", ""},      {5, "cod", ""}, {22, "bocchetta", "", 2}, {7, "Qnom", "mc/h"},
            {7, "Qcalc", "mc/h"}, {8, "H", "Pa"}, {8, "lancio", "m"},       {8, "rumore", "dB"}};
}

// The fields of the fan-coil loss rows.
campi_tabella campi_perdite_fancoil() {
    // The unit is chosen before the loss field's title reads unita_pressione_corrente, so the
    // header and riga_perdite_fancoil's converted cells agree.
    scegli_unita_pressione();
    return {{4, "ramo", ""},
            {32, "fancoil", "", 2},
            {9, "Q", "mc/h"},
            {10, "perdita", unita_pressione_colonna(unita_pressione_corrente, 0).str()}};
}

}  // namespace

void intestazione_radiatori_dettagli(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = titolo_calcolo("RADIATORI-dettagli");
    colonne = riga_titoli_campi(campi_radiatori_dettagli(), false);
    unita = riga_titoli_campi(campi_radiatori_dettagli(), true);
}

void intestazione_radiatori(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = titolo_calcolo("RADIATORI");
    colonne = riga_titoli_campi(campi_radiatori(), false);
    unita = riga_titoli_campi(campi_radiatori(), true);
}

void intestazione_fancoil(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Ventilconvettori caso invernale";
    colonne = riga_titoli_campi(campi_fancoil(), false);
    unita = riga_titoli_campi(campi_fancoil(), true);
}

void intestazione_perdite_terminali(stringa& titolo, stringa& colonne, stringa& unita) {
    if (rete_aeraulica()) {
        titolo = "Perdite Bocchette";
        colonne = riga_titoli_campi(campi_bocchette(), false);
        unita = riga_titoli_campi(campi_bocchette(), true);
        return;
    }
    // Outside air networks the loss header uses the fan-coil fields even when the network is not a
    // fan-coil one, only with a different title.
    titolo = rete_fancoil() ? stringa("Perdite ventilconvettori") : titolo_calcolo("");
    colonne = riga_titoli_campi(campi_perdite_fancoil(), false);
    unita = riga_titoli_campi(campi_perdite_fancoil(), true);
}

// --- Rows -----------------------------------------------------------------------------------

void riga_corpi_termici(std::uint16_t i, stringa& riga) {
    tutenza& u = utenze[i];
    // A user with no branch or no terminal code gets a blank line, not an empty one.
    if (u.ramo == 0 || u.codice < 1) {
        riga = riga_vuota;
        return;
    }
    const auto intero = [](std::int32_t n, const campo_tabella& c) {
        return utf8_riempi_sinistra(str_intero(n), static_cast<std::size_t>(c.larghezza));
    };
    const auto trattini = [](const campo_tabella& c) {
        return utf8_riempi_sinistra("----", static_cast<std::size_t>(c.larghezza));
    };
    std::string r;
    if (dati_generali.tipo_terminali == 1) {
        // A radiator sized by the design with no positive power prints an empty row rather than
        // the blank one.
        if (u.elementi_da_progetto == 1 && !(u.potenza > 0)) {
            riga = "";
            return;
        }
        const campi_tabella c = campi_radiatori();
        const double salto = dati_generali.salto_termico;
        r = intero(i, c[0]) + intero(u.ramo, c[1]);
        // Flow in L/h from power and temperature drop: 1163 W over a 10 °C drop gives 1163 / 11.63
        // = 100 L/h. A zero drop, or a zero power in the next cell, prints "----" instead of
        // dividing or showing 0.
        r += salto != 0 ? cifre_in_campo(u.potenza / (salto * 1.163), c[2].larghezza, 3, 1) : trattini(c[2]);
        r += u.potenza != 0 ? cifre_in_campo(u.potenza, c[3].larghezza, 3) : trattini(c[3]);
        r += intero(u.numero_elementi, c[4]);
        r += cifre_in_campo(u.salto_termico, c[5].larghezza, 3, 1);
        r += cifre_in_campo(u.temperatura_ambiente, c[6].larghezza, 3, 1);
        r += cifre_in_campo(u.fattore_correttivo, c[7].larghezza, 3, 2);
        r += intero(u.percentuale, c[8]);
        // "P" marks elements taken from the design, "V" any other setting.
        r += cella_testo(c[9], u.elementi_da_progetto == 1 ? "P" : "V");
        // A code beyond the radiator archive leaves the model cell blank instead of naming another
        // entry.
        r += cella_testo(c[10], u.codice <= num_radiatori ? nome_radiatore(u.codice).str() : std::string());
    } else if (dati_generali.tipo_terminali == 2) {
        if (!fancoil_in_archivio(u.codice)) {
            riga = riga_vuota;
            return;
        }
        const campi_tabella c = campi_fancoil();
        r = intero(i, c[0]) + intero(u.ramo, c[1]);
        // carica_fancoil fills fancoil_corrente, which the nominal flow below reads, so it must
        // come before that read.
        carica_fancoil(u.codice);
        // In the nominal calculation the unit's rated flow; in the real one the branch flow, which
        // is multiplied by 1000 into the L/h of the field.
        const double f = calcolo_reale == 0 ? fancoil_corrente.qnom : 1000 * portata_ramo_utenza(u);
        const double ta =
            u.temperatura_ambiente != 0 ? u.temperatura_ambiente : dati_generali.temperatura_ambiente;
        double w = 0;
        double t_uscita = 0;
        // a branch drawn against the flow still feeds the unit: its output follows |Q|
        resa_uscita_fancoil(u.codice, w, t_uscita, std::fabs(f) / 1000, dati_generali.temperatura_mandata,
                            ta);
        // The outlet temperature is kept on the user record, not only printed in the row.
        u.temperatura_uscita = t_uscita;
        r += cifre_in_campo(f, c[2].larghezza, 3);
        r += cifre_in_campo(w, c[3].larghezza, 3);
        r += cifre_in_campo(u.temperatura_uscita, c[4].larghezza, 3, 1);
        r += cifre_in_campo(u.temperatura_ambiente, c[5].larghezza, 3, 1);
        r += cella_testo(c[6], nome_fancoil(u.codice).str());
    }
    // A terminal type other than 1 or 2 leaves r empty, so the row is empty.
    riga = r;
}

void riga_radiatori_dettagli(std::uint16_t i, stringa& riga) {
    const tutenza& u = utenze[i];
    // Only users with a branch, a code and stato 1 get a detail row.
    if (u.ramo == 0 || u.codice == 0 || u.stato != 1) {
        riga = riga_vuota;
        return;
    }
    const double esponente =
        u.codice >= 1 && u.codice <= num_radiatori ? archivio_radiatori[u.codice].esponente : 0.0;
    const double base = (u.temperatura_media - u.temperatura_ambiente) / 50;
    // Emission factor ((Tm − Tamb) / 50) raised to the archive exponent: Tm 60 and Tamb 20 give
    // 0.8^1.3 ≈ 0.748. It is 0 when the mean temperature is not above ambient or the code is
    // outside the archive (exponent 0 would otherwise give 1).
    const double fem = base > 0 ? potenza(base, esponente) : 0.0;
    std::string scarto = "0";
    if (u.potenza != 0) {
        // The deviation of the emission from the required power, in percent: 1100 W against 1000 W
        // gives +10.
        const double s = (u.emissione - u.potenza) / u.potenza * 100;
        // the sign joined to its number
        scarto = cifre_in_campo(s, 8, 3);
        const std::size_t cifra = scarto.find_first_not_of(' ');
        // A positive deviation gets a "+" inserted just before its first non-blank character,
        // keeping the padding in front.
        if (leggi_reale(scarto).value_or(0) > 0)
            scarto = scarto.substr(0, cifra) + "+" + scarto.substr(cifra);
    }
    riga = utf8_riempi_sinistra(str_intero(u.ramo), 5) + cifre_in_campo(1000 * portata_ramo_utenza(u), 7, 3) +
           cifre_in_campo(u.temperatura_ingresso, 7, 3) + cifre_in_campo(u.temperatura_uscita, 7, 3) +
           cifre_in_campo(u.temperatura_media, 7, 3) + cifre_in_campo(u.temperatura_ambiente, 7, 3) +
           cifre_in_campo(u.temperatura_ingresso - u.temperatura_uscita, 7, 3) +
           cifre_in_campo(u.fattore_correttivo, 7, 3) + cifre_in_campo(u.emissione, 7, 3) +
           cifre_in_campo(fem, 7, 3) + utf8_riempi_sinistra(scarto, 9);
}

void riga_perdite_fancoil(std::uint16_t i, stringa& riga) {
    const tutenza& u = utenze[i];
    const double q = portata_ramo_utenza(u);
    // The flow is read before this test, but a code outside the fan-coil archive still yields the
    // blank row.
    if (u.codice == 0 || !fancoil_in_archivio(u.codice)) {
        riga = riga_vuota;
        return;
    }
    const campi_tabella c = campi_perdite_fancoil();
    riga = utf8_riempi_sinistra(str_intero(u.ramo), 4) + cella_testo(c[1], nome_fancoil(u.codice).str()) +
           cifre_in_campo(q, 9, 4) +
           cifre_in_campo(converti_pressione(perdita_terminale(u.codice, std::fabs(q))), 10, 4);
}

void riga_bocchette(std::uint16_t i, stringa& riga) {
    const tutenza& u = utenze[i];
    if (u.ramo == 0 || u.codice == 0 || !bocchetta_in_archivio(u.codice)) {
        riga = riga_vuota;
        return;
    }
    const double q = portata_ramo_utenza(u);
    const double aq = std::fabs(q);  // the laws take the magnitude; the cell keeps the sign
    // The nominal flow and the name read from bocchetta_corrente are those of this user's code
    // only after this load.
    carica_bocchetta(u.codice);
    const double qnom = bocchetta_corrente.qnom;
    const std::string nome = bocchetta_corrente.nome.str();
    const campi_tabella c = campi_bocchette();
    riga = utf8_riempi_sinistra(str_intero(u.ramo), 4) + utf8_riempi_sinistra(str_intero(u.codice), 5) +
           cella_testo(c[2], nome) + cifre_in_campo(qnom, 7, 3) + cifre_in_campo(q, 7, 3) +
           cifre_in_campo(perdita_bocchetta(u.codice, aq), 8, 3) +
           cifre_in_campo(lancio_bocchetta(u.codice, aq), 8, 3) +
           cifre_in_campo(rumore_bocchetta(u.codice, aq), 8, 3);
}

// --- Reports --------------------------------------------------------------------------------

void report_emissione_corpi_termici(std::uint8_t nominale, double& totale, std::uint8_t /*report*/) {
    const std::int32_t ramo_pompa = ramo_pompa_circuito();
    // the circuit flow as a magnitude: a pump branch drawn backwards carries the same water
    const double qp = ramo_pompa != 0 ? std::fabs(rami[ramo_pompa].portata) : 0.0;
    totale = 0;
    // totale is zeroed, then passed to assegna_valori_nodi_circuiti before any table is written;
    // the lines after print the total it holds.
    assegna_valori_nodi_circuiti(nominale, totale);

    const std::uint8_t tipo = dati_generali.tipo_terminali;
    const auto n = static_cast<std::uint16_t>(num_utenze);
    // column starts as the rows lay their cells out
    if (tipo == 1 && calcolo_reale == 0) {
        imposta_colonne_campi(campi_radiatori());
        scrivi_tabella("reportradiatori", n, riga_corpi_termici, intestazione_radiatori);
    } else if (tipo == 1) {
        imposta_colonne_campi(campi_radiatori_dettagli());
        scrivi_tabella("reportradiatori2", n, riga_radiatori_dettagli, intestazione_radiatori_dettagli);
    } else if (tipo == 2) {
        imposta_colonne_campi(campi_fancoil());
        scrivi_tabella(calcolo_reale == 0 ? "reportfancoil" : "reportfancoil2", n, riga_corpi_termici,
                       intestazione_fancoil);
    }

    if (tipo == 1 && calcolo_reale == 1) stampa_note_tabella(125);
    if (tipo == 40) stampa_note_tabella(107);
    if (tipo == 3 && calcolo_reale == 0) stampa_note_tabella(98);
    if (tipo == 3 && calcolo_reale == 1) stampa_note_tabella(99);

    scrivi_riga_tabulato(std::string(60, ' '));
    // The nominal calculation prints only the total emission and no separator.
    if (calcolo_reale == 0) {
        scrivi_riga_tabulato("Emissione totale[W]:" + str_reale(totale, 6, 0));
        return;
    }
    const double mandata = dati_generali.temperatura_mandata;
    double ritorno = 0;
    // Return temperature from the heat the circuit flow carries: 11630 W at 1 m3/h with supply 70
    // °C gives 70 − 11630 / 1163 = 60 °C.
    if (qp != 0 && ramo_pompa != 0) ritorno = mandata - totale / (qp * 1163);
    // For terminal type 3 the same term is added to the supply temperature instead of subtracted,
    // replacing the value above.
    if (tipo == 3 && qp != 0) ritorno = totale / (qp * 1163) + mandata;
    scrivi_riga_tabulato("Emissione totale    [W]:" + str_reale(totale, 6, 0));
    scrivi_riga_tabulato("Temperatura di mandata [°C]:" + str_reale(mandata, 6, 1));
    scrivi_riga_tabulato("Temperatura di ritorno [°C]:" + str_reale(ritorno, 6, 1));
    riga_separatore_tabulato();
}

void report_corpi_termici(std::uint8_t nominale) {
    double totale = 0;
    // A caller that does not need the total emission: it is computed and dropped.
    report_emissione_corpi_termici(nominale, totale);
}

void report_perdite_fancoil() {
    imposta_colonne_campi(campi_perdite_fancoil());
    scrivi_tabella("reportperditefancoil", static_cast<std::uint16_t>(num_utenze), riga_perdite_fancoil,
                   intestazione_perdite_terminali);
    riga_separatore_tabulato();
}

void report_bocchette() {
    // The diffuser table sets the listing title itself and, unlike the fan-coil loss table, writes
    // no separator after it.
    titolo_tabulato = "DETTAGLI bocchette";
    imposta_colonne_campi(campi_bocchette());
    scrivi_tabella("reportperditediffusori", static_cast<std::uint16_t>(num_utenze), riga_bocchette,
                   intestazione_perdite_terminali);
}

}  // namespace idraven

#include "results/tabelle_rami.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/note_tabelle.h"
#include "calc/pressioni_nodi.h"
#include "calc/prospetti_uni806.h"
#include "calc/scarichi.h"
#include "calc/zone_calcolo.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/primitive_disegno.h"
#include "input/valori_comandi.h"
#include "results/formattatori_report.h"

namespace idraven {

namespace {

// A cell: the text padded with blanks and cut to n characters.
std::string cella_n(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

std::string spazi(std::size_t n) { return std::string(n, ' '); }

// Whether a velocity, as printed, is above 10 m/s in either direction.
bool oltre_10(const std::string& stampata) {
    const auto v = leggi_reale(stampata);
    return v && std::fabs(*v) > 10;
}

std::uint8_t unita() { return unita_pressione_corrente; }

// The velocity cell of a division whose divisor is zero.
const std::string velocita_indefinita = "----";

// The velocity cell of the row last built, when the row carries the mark of a velocity above
// 10 m/s; empty otherwise. The row's own mark is the check: report_calcolo_rami counts it.
std::string velocita_marcata;

// The mark of a velocity above 10 m/s on a row: its velocity cell is kept for the check.
bool marca_velocita(const std::string& cella, bool oltre) {
    if (oltre) velocita_marcata = cella;
    return oltre;
}

// Losses and velocity of a branch through the loss service of its kind; the total is kept
// in perdita also for a branch without flow (whose loss is 0).
tidraulica_ramo perdite_aggiornate(std::int32_t i) {
    tidraulica_ramo d = perdite_ramo(i);
    rami[i].perdita = d.totale;
    return d;
}

bool ramo_valido_tabella(std::uint16_t i) { return i >= 1 && i <= num_rami; }

// --- The fields of each table: the rows and their title lines are built from them ---------

// Flows and pressures keep four significant figures from 1 up (three below), lengths,
// coefficients and velocities three.
constexpr int cifre_portata = 4;
constexpr int cifre_pressione = 4;
constexpr int cifre_misura = 3;
// room for a small loss with its three figures (0.000266) after two blanks
constexpr int larghezza_pressione = 10;

std::string etichetta_pressione() { return unita_pressione_colonna(unita(), 0).str(); }

campo_tabella campo_ramo() { return {4, "ramo", "", -1}; }
campo_tabella campo_tubazione(int larghezza = 16) { return {larghezza, "tubazione", "", 2}; }

campi_tabella campi_gas() {
    campi_tabella c{campo_ramo(),
                    {9, "Q", "mc/h"},
                    campo_tubazione(),
                    {8, "L", "m"},
                    {8, "Leq", "m"},
                    {8, "Ltot", "m"},
                    {larghezza_pressione, "Ptot", etichetta_pressione()},
                    {8, "vel", "m/s"}};
    if (classe_pressione_gas == 1)
        c.push_back({8, "Pmedia", "bar(A)"});  // a title line, with its mark, in 80
    return c;
}

campi_tabella campi_riscaldamento() {
    return {campo_ramo(),     {9, "Q", "mc/h"}, campo_tubazione(),
            {8, "L", "m"},    {7, "k", ""},     {larghezza_pressione, "Pt", etichetta_pressione()},
            {8, "vel", "m/s"}};
}

campi_tabella campi_aeraulica() {
    return {campo_ramo(),
            {8, "Q", "mc/h"},
            campo_tubazione(),
            {8, "L", "m"},
            {7, "k", ""},
            {7, "kb", ""},
            {larghezza_pressione, "Ptot", "Pa"},
            {8, "vel", "m/s"}};
}

campi_tabella campi_antincendio() {
    return {campo_ramo(),      {9, "Q", "L/min"}, campo_tubazione(),
            {8, "L", "m"},     {8, "Leq", "m"},   {larghezza_pressione, "Ptot", etichetta_pressione()},
            {8, "vel", "m/s"}, {6, "", "", 1},    {10, "formula", "calcolo", 1}};
}

// Generic users, pools, irrigation and aqueducts: the heating table's fields.
campi_tabella campi_generica() { return campi_riscaldamento(); }

campi_tabella campi_aria_compressa() {
    return {campo_ramo(),
            {9, "Q", "mc/h"},
            campo_tubazione(),
            {8, "L", "m"},
            {8, "Leq", "m"},
            {8, "Ltot", "m"},
            {larghezza_pressione, "Ptot", etichetta_pressione()},
            {8, "vel", "m/s"}};
}

campi_tabella campi_idrosanitaria() {
    return {campo_ramo(),  campo_tubazione(34), {8, "L", "m"},
            {8, "UC", ""}, {8, "UC", "max"},    {8, "L", "max"}};
}

// The fields of the branch table of the current kind.
campi_tabella campi_rami() {
    if (rete_gas()) return campi_gas();
    if (rete_aeraulica()) return campi_aeraulica();
    if (rete_antincendio()) return campi_antincendio();
    if (rete_riscaldamento()) return campi_riscaldamento();
    if (rete_aria_compressa()) return campi_aria_compressa();
    if (rete_idrosanitaria()) return campi_idrosanitaria();
    return campi_generica();
}

// The width of the current kind's branch table field titled `titolo`.
int larghezza_campo(std::string_view titolo) {
    for (const campo_tabella& c : campi_rami())
        if (c.titolo == titolo) return c.larghezza;
    return 9;
}

}  // namespace

std::string cella_portata(double q) {
    // the load units, whole
    if (rete_idrosanitaria()) return str_reale(q, 0, 0);
    return cifre_in_campo(q, larghezza_campo("Q"), rete_aeraulica() ? cifre_misura : cifre_portata);
}

std::string cella_lunghezza(double l) { return cifre_in_campo(l, larghezza_campo("L"), cifre_misura); }

std::string unita_perdita_rami() {
    for (const campo_tabella& c : campi_rami())
        if (c.titolo == "Pt" || c.titolo == "Ptot") return c.unita;
    return etichetta_pressione();
}

std::string cella_perdita(double p) {
    const double a = std::fabs(p);
    if (rete_aeraulica()) return cifre_in_campo(a, larghezza_pressione, cifre_misura);
    return cifre_in_campo(valore_unita_pressione(unita(), a), larghezza_pressione, cifre_pressione);
}

namespace {

void titoli_da_campi(const campi_tabella& campi, stringa& colonne, stringa& unita_riga) {
    colonne = riga_titoli_campi(campi, false);
    unita_riga = riga_titoli_campi(campi, true);
}

}  // namespace

// --- Header procedures ---------------------------------------------------------------------

void intestazione_rami_gas(stringa& titolo, stringa& colonne, stringa& unita_riga) {
    titolo = "Perdite di carico rami";
    titoli_da_campi(campi_gas(), colonne, unita_riga);
}

void intestazione_rami_nominale(stringa& titolo, stringa& colonne, stringa& unita_riga) {
    titolo = "Perdite di carico rami calcolo nominale";
    titoli_da_campi(campi_riscaldamento(), colonne, unita_riga);
}

void intestazione_rami(stringa& titolo, stringa& colonne, stringa& unita_riga) {
    titolo = rete_idrosanitaria() ? "Dimensionamento tubazioni" : "Perdite di carico rami";
    titoli_da_campi(campi_rami(), colonne, unita_riga);
}

// --- Row procedures ------------------------------------------------------------------------

namespace {

// The velocity a branch table row gives: left out, undefined ("----") or a figure (m/s).
struct velocita_riga {
    bool scritta = false;
    bool definita = false;
    double v = 0;
};

// The velocity of branch i in its kind's row; d, when given, the branch's losses the row
// already holds.
velocita_riga velocita_tabella(std::int32_t i, const tidraulica_ramo* d = nullptr) {
    if (i < 1 || i > num_rami) return {};
    const tramo& r = rami[i];
    const auto servizio = [&] { return d ? d->velocita : perdite_ramo(i).velocita; };
    if (rete_gas()) {
        if (velocita_ramo_ignota(i)) return {true, false, 0};
        return {true, true, velocita_ramo_esercizio(i)};
    }
    // drainage is an air-network kind by its test, with no velocity cell of its own
    if (rete_scarichi()) return {};
    if (rete_aeraulica()) return {true, true, servizio()};
    if (rete_idrosanitaria() || rete_fognature() || r.portata == 0) return {};
    if (rete_riscaldamento())
        return r.lunghezza != 0 ? velocita_riga{true, true, servizio()} : velocita_riga{};
    if (diametro_interno_ramo(i) == 0) return {};
    if (velocita_ramo_ignota(i)) return {true, false, 0};
    return {true, true, std::fabs(servizio())};
}

std::string cella_velocita(const velocita_riga& v) {
    if (!v.scritta) return "";
    return v.definita ? testo_velocita(v.v, 8) : velocita_indefinita;
}

}  // namespace

std::string cella_velocita_tabella(std::int32_t i) { return cella_velocita(velocita_tabella(i)); }

double perdita_ramo_tabella(std::int32_t i) {
    if (i < 1 || i > num_rami) return 0;
    if (rete_gas()) return classe_pressione_gas == 1 ? perdita_ramo_gas_media(i) : perdita_ramo_tubo(i);
    return perdite_ramo(i).totale;
}

celle_ramo celle_ramo_gas_bassa(std::int32_t i) {
    if (i < 1 || i > num_rami) return {};
    return {cella_perdita(perdita_ramo_tabella(i)), cella_velocita_tabella(i), etichetta_pressione()};
}

void riga_rami_gas(std::uint16_t i, stringa& riga) {
    if (!ramo_valido_tabella(i)) {
        riga = spazi(60);
        return;
    }
    const tramo& r = rami[i];
    const double leq = somma_k_ramo(i);
    riga_campi c(campi_gas());
    c.intero(i).testo_destra(cella_portata(r.portata)).testo(nome_tubo(r.tubazione).str());
    c.testo_destra(cella_lunghezza(r.lunghezza))
        .numero(leq, cifre_misura)
        .numero(r.lunghezza + leq, cifre_misura);
    bool veloce = false;
    if (classe_pressione_gas != 1) {
        const celle_ramo g = celle_ramo_gas_bassa(i);
        c.testo_destra(g.perdita).testo_destra(g.velocita);
        veloce = marca_velocita(g.velocita, oltre_10(g.velocita));
    } else {
        const double pm = pressione_media_ramo(static_cast<std::int16_t>(i));
        c.testo_destra(cella_perdita(perdita_ramo_tabella(i)));
        const velocita_riga v = velocita_tabella(i);
        const std::string vel = cella_velocita(v);
        // the row fills 79 columns: a velocity above 10 m/s carries its mark in its own cell
        if (v.definita && marca_velocita(vel, oltre_10(vel)))
            c.testo_destra(testo_velocita(v.v, 7) + "?");
        else
            c.testo_destra(vel);
        c.numero(pm, cifre_pressione);
    }
    riga = c.str();
    if (veloce) riga += " ?";
}

void riga_rami_riscaldamento(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    riga_campi c(campi_riscaldamento());
    c.intero(i).testo_destra(cella_portata(r.portata)).testo(nome_tubo(r.tubazione).str());
    c.testo_destra(cella_lunghezza(r.lunghezza)).numero(somma_k_ramo(i), cifre_misura);
    if (r.portata != 0) {
        c.testo_destra(cella_perdita(d.totale));
        const std::string vel = cella_velocita(velocita_tabella(i, &d));
        if (!vel.empty()) c.testo_destra(vel);
    }
    riga = c.str();
}

void riga_rami_aeraulica(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    riga_campi c(campi_aeraulica());
    c.intero(i).testo_destra(cella_portata(r.portata)).testo(nome_canale(r.tubazione).str());
    c.testo_destra(cella_lunghezza(r.lunghezza)).numero(somma_k_accidentali_ramo(i), cifre_misura);
    c.numero(r.leq_aggiunta, cifre_misura).testo_destra(cella_perdita(d.totale));
    c.testo_destra(cella_velocita(velocita_tabella(i, &d)));
    riga = c.str();
}

void riga_rami_antincendio(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    const velocita_riga v = velocita_tabella(i, &d);
    const celle_ramo celle{cella_perdita(d.totale), cella_velocita(v), etichetta_pressione()};
    riga_campi c(campi_antincendio());
    // the flow keeps its sign, the direction against the drawn one; the loss is its magnitude
    c.intero(i).testo_destra(cella_portata(r.portata)).testo(nome_tubo(r.tubazione).str());
    c.testo_destra(cella_lunghezza(r.lunghezza)).numero(r.lunghezza + somma_k_ramo(i), cifre_misura);
    c.testo_destra(celle.perdita);
    if (r.portata != 0) {
        c.testo_destra(celle.velocita);
        const bool veloce = marca_velocita(celle.velocita, v.definita && v.v > 10);
        c.testo(veloce ? "v>10" : "").testo(nome_classe_materiale(r.classe_hw).str());
    }
    riga = c.str();
}

void riga_rami_generica(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    riga_campi c(campi_generica());
    c.intero(i).testo_destra(cella_portata(r.portata)).testo(nome_tubo(r.tubazione).str());
    c.testo_destra(cella_lunghezza(r.lunghezza)).numero(somma_k_ramo(i), cifre_misura);
    c.testo_destra(cella_perdita(d.totale));
    const std::string vel = cella_velocita(velocita_tabella(i, &d));
    if (!vel.empty()) c.testo_destra(vel);
    const bool veloce = marca_velocita(vel, oltre_10(vel));
    std::string s = utf8_sinistra(c.str(), 80);
    if (veloce) s += " ?";
    riga = s;
}

void riga_rami_aria_compressa(std::uint16_t i, stringa& riga) {
    const tramo& r = rami[i];
    const tidraulica_ramo d = perdite_aggiornate(i);
    const double leq = somma_k_ramo(i);
    riga_campi c(campi_aria_compressa());
    c.intero(i).testo_destra(cella_portata(r.portata)).testo(nome_tubo(r.tubazione).str());
    c.testo_destra(cella_lunghezza(r.lunghezza))
        .numero(leq, cifre_misura)
        .numero(r.lunghezza + leq, cifre_misura);
    bool veloce = false;
    if (r.portata != 0) {
        c.testo_destra(cella_perdita(d.totale));
        const std::string vel = cella_velocita(velocita_tabella(i, &d));
        if (!vel.empty()) c.testo_destra(vel);
        veloce = marca_velocita(vel, oltre_10(vel));
    }
    std::string s = utf8_sinistra(c.str(), 80);
    if (veloce) s += " ?";
    riga = s;
}

namespace {

// The series name in 20 and its DN ("----" for a size the series lacks).
std::string nome_tubazione_sanitaria(std::int32_t i) {
    const tramo& r = rami[i];
    const int q = r.serie >= 1 && r.serie <= 8 ? r.serie : dati_generali.serie_progetto;
    std::string nome;
    std::string diametro = "----";
    if (q >= 1 && q <= 8) {
        nome = nomi_serie_uni806[q].str();
        if (r.tubazione >= 1 && r.tubazione <= colonne_prospetto(q) && r.tubazione <= 15)
            diametro = prospetti_uni806[q].dn[r.tubazione].str();
    }
    return cella_n(nome, 20) + " D=" + diametro;
}

}  // namespace

double perdita_ramo_gas_media(std::int32_t i) {
    const tramo& r = rami[i];
    const double pm = pressione_media_ramo(static_cast<std::int16_t>(i));
    // the loss law takes the flow's size; the printed flow keeps its sign
    return perdita_gas_renouard(r.tubazione, r.lunghezza, std::fabs(r.portata), pm) * 100000;
}

std::string nome_tubazione_ramo(std::int32_t i) {
    if (i < 1 || i > num_rami) return "";
    const std::int32_t t = rami[i].tubazione;
    if (rete_scarichi() && orientazione_ramo(i) == orientazione_colonna)
        return t >= 1 && t <= num_diametri_colonna ? str_reale(diametro_colonna(t), 0, 0) : "";
    if (rete_di_canali()) return nome_canale(t).str();
    if (rete_idrosanitaria()) return nome_tubazione_sanitaria(i);
    if (ramo_con_sezione_canale(i)) return etichetta_sezione_ramo(i).str();
    return nome_tubo(t).str();
}

void riga_rami_idrosanitaria(std::uint16_t i, stringa& riga) {
    const int serie_progetto = dati_generali.serie_progetto;
    if (serie_progetto == 0) {
        riga = spazi(60);
        return;
    }
    const tramo& r = rami[i];
    riga_campi c(campi_idrosanitaria());
    c.intero(i).testo(nome_tubazione_sanitaria(i)).testo_destra(cella_lunghezza(r.lunghezza));
    // the load units are whole numbers
    c.testo_destra(cella_portata(r.portata)).intero(r.unita_carico);
    if (r.leq_aggiunta > 0) c.numero(r.leq_aggiunta, cifre_misura);
    riga = c.str();
}

// --- The table ------------------------------------------------------------------------------

void salva_portate_nominali() {
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].portata_nominale_salvata = rami[i].portata;
}

void confronto_portate_nominali_reali() {
    if (rete_gas_bassa() || rete_idrosanitaria() || rete_scarichi()) {
        riga_separatore_tabulato();
        return;
    }
    const std::string u = rete_antincendio() ? "L/min" : "mc/h";
    const campi_tabella campi{campo_ramo(), {10, "Qn", u}, {10, "Qr", u}, campo_tubazione(17)};
    std::vector<std::string> righe;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        riga_campi c(campi);
        c.intero(i)
            .numero(r.portata_nominale_salvata, cifre_portata)
            .numero(r.portata, cifre_portata)
            .testo(nome_tubazione_ramo(i));
        righe.push_back(c.str());
    }
    if (righe.empty()) {
        riga_separatore_tabulato();
        return;
    }
    scrivi_tabella_campi("confrontoportate", "Confronto portate nominali e reali [QN=nominale QR=reale]",
                         campi, righe);
    scrivi_riga_tabulato("Qn=portate di input QR=portate derivanti dal calcolo");
}

namespace {
std::vector<std::int32_t> rami_velocita_contata;  // of the last branch table

// Note page n for the heating rows, which carry no velocity mark: the sentence about the
// " ?" mark (from "; il segno ?" to the end of its line and the line after) is left out.
void note_senza_segno_velocita(std::uint8_t n) {
    const int inizio = inizio_pagine_progetti[n];
    if (inizio == 0) return;
    for (int i = inizio; i <= fine_pagine_progetti[n]; ++i) {
        const std::string riga = righe_progetti[i].str();
        const auto segno = riga.find("; il segno ?");
        if (segno == std::string::npos) {
            scrivi_riga_tabulato(riga);
            continue;
        }
        scrivi_riga_tabulato(riga.substr(0, segno));
        ++i;
    }
}
}  // namespace

bool velocita_ramo_contata(std::int32_t i) {
    return std::find(rami_velocita_contata.begin(), rami_velocita_contata.end(), i) !=
           rami_velocita_contata.end();
}

void report_calcolo_rami(std::uint8_t nominale) {
    report_calcolo_rami(nominale, nominale != 1 || !portate_nominali_stimate());
}

void report_calcolo_rami(std::uint8_t nominale, bool portate_calcolate, std::string_view caso) {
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

    // Column starts where the fields of the rows start.
    const auto n = static_cast<std::uint16_t>(num_rami);
    imposta_colonne_campi(campi_rami());
    // the rows marked for a velocity above 10 m/s, with their velocity cell
    std::vector<std::pair<std::uint16_t, std::string>> veloci;
    const auto scrivi_tabella = [&veloci](std::string_view titolo, std::uint16_t righe,
                                          const tproc_riga_tabella& riga,
                                          const tproc_intestazione_tabella& intestazione) {
        const auto marcata = [&veloci, &riga](std::uint16_t i, stringa& testo) {
            velocita_marcata.clear();
            riga(i, testo);
            if (!velocita_marcata.empty() && !testo.vuoto()) veloci.emplace_back(i, velocita_marcata);
        };
        idraven::scrivi_tabella(titolo, righe, marcata, intestazione);
    };
    if (rete_gas()) {
        scrivi_tabella(chiave, n, riga_rami_gas, intestazione_rami_gas);
    } else if (rete_riscaldamento()) {
        scrivi_tabella(chiave, n, riga_rami_riscaldamento,
                       nom ? intestazione_rami_nominale : intestazione_rami);
    } else if (rete_aeraulica()) {
        scrivi_tabella(chiave, n, riga_rami_aeraulica, intestazione_rami);
    } else if (rete_idrosanitaria()) {
        scrivi_tabella(chiave, n, riga_rami_idrosanitaria, intestazione_rami);
    } else if (rete_antincendio()) {
        scrivi_tabella(chiave, n, riga_rami_antincendio, intestazione_rami);
    } else if (rete_generica() || rete_irrigatori() || rete_acquedotto()) {
        scrivi_tabella(chiave, n, riga_rami_generica, intestazione_rami);
    } else if (rete_aria_compressa()) {
        scrivi_tabella(chiave, n, riga_rami_aria_compressa, intestazione_rami);
    }

    const std::uint8_t selettore = dati_generali.metodo_calcolo;
    const bool aria = rete_aeraulica();
    if (!aria && selettore > 1 && selettore != 22 && !rete_antincendio() && !rete_idrosanitaria()) {
        if (rete_riscaldamento())
            note_senza_segno_velocita(104);
        else
            stampa_note_tabella(104);
    }
    if (rete_due_tubi()) scrivi_riga_tabulato("Pt: mandata + ritorno, speculare alla mandata");
    if (selettore == 22) stampa_note_tabella(97);
    if (aria) stampa_note_tabella(71);
    if (rete_antincendio()) stampa_note_tabella(101);
    if (selettore == 1) stampa_note_tabella(62);
    if (rete_idrosanitaria()) stampa_note_tabella(132);
    // a branch faster than 10 m/s at the flows the calculation found fails its check (the
    // nominal flows are an estimate the calculation replaces)
    rami_velocita_contata.clear();
    if (portate_calcolate)
        for (const auto& [i, v] : veloci) {
            rami_velocita_contata.push_back(i);
            std::string tubo = nome_tubazione_ramo(i);
            tubo.erase(tubo.find_last_not_of(' ') + 1);
            segnala_verifica_fallita(std::string(caso) + "ramo" + str_intero(i, 4) +
                                     " velocità=" + togli_spazi(v) + " m/s oltre 10 m/s (" + tubo + ")");
        }

    if (nom && !rete_acquedotto()) salva_portate_nominali();
    if (!nom) {
        if (rete_acquedotto())
            riga_separatore_tabulato();
        else
            confronto_portate_nominali_reali();
    }
}

}  // namespace idraven

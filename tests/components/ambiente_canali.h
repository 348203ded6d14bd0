// Common state of the duct and duct-fitting tests: a small duct table, air at 20 C and
// altitude 0, the fitting archive and its coefficient blocks, and small hand-drawn networks,
// all put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "cad/griglia_sprinkler.h"
#include "calc/sottoreti.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/discontinuita_rami.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "stato_componenti.h"

namespace idraven::test {

// Test fixture for duct tests. SetUp saves the globals it is about to overwrite and then fills the
// duct table, the air state and an empty fitting archive. TearDown clears the network the test
// built and puts the saved values back. The static helpers write nodes, branches, fittings and
// coefficient blocks straight into the global arrays.
class AmbienteCanali : public StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        crea_sottoreti();
        // The saves are taken before any global below is overwritten, so TearDown restores what
        // was there before the test, not the fixture's own values.
        accidentalita_salvate_ = accidentalita;
        num_accidentalita_salvato_ = num_accidentalita;
        concval_salvato_ = valori_concval;
        tipo_rete_salvato_ = dati_generali.tipo_rete;
        num_nodi_salvato_ = num_nodi;
        num_percorsi_salvato_ = num_percorsi;
        temperatura_mandata_salvata_ = temperatura_mandata_utenze;

        // the duct table of the tests: circular 100, 160, 250, 315 mm, then 400 to 2300 mm
        // in steps of 50; rectangular 300x200, 400x200, 400x300, 600x400, 500x500;
        // galvanised sheet, 0.6 mm
        canali.riempi(tcanale{});
        const int circolari[] = {100, 160, 250, 315};
        for (int i = 0; i < 4; ++i) metti_canale(i + 1, circolari[i], 0);
        // Codes 5 to 43 give 39 circular sizes: code 5 is 400 mm and code 43 is 400 + 50*38 = 2300
        // mm.
        for (int c = 5; c <= 43; ++c) metti_canale(c, 400 + 50 * (c - 5), 0);
        metti_canale(44, 300, 200);
        metti_canale(45, 400, 200);
        metti_canale(46, 400, 300);
        metti_canale(47, 600, 400);
        metti_canale(48, 500, 500);
        // The count matches the highest code placed (48), so codes 1 to 48 are the whole table.
        num_canali = 48;
        serie_tubi[serie_canali_circolari].rugosita = 200;
        serie_tubi[serie_canali_rettangolari].rugosita = 200;
        dati_generali.altezza_max_canali = 0;
        dati_generali.tipo_rete = 10;
        quota_aria = 0;
        imposta_aria_temperatura(20);

        // The fitting archive, coefficient blocks and listing counters start empty, so each test
        // sees only the records it places itself.
        accidentalita.riempi(taccidentalita{});
        num_accidentalita = 0;
        valori_concval.riempi(0);
        num_derivazioni = 0;
        num_bocchette_mandata = 0;
        num_bocchette_ripresa = 0;
        num_righe_visore = 0;
        num_tabelle = 0;
        titolo_tabulato = "";
        tipo_elenco_archivio = 0;
    }

    void TearDown() override {
        // The clearing loops run before the counts are reset, because they use num_rami, num_nodi,
        // num_percorsi and num_utenze as their bounds.
        for (int r = 1; r <= num_rami; ++r) {
            azzera_ramo(r);
            linee_marcate[r] = 0;
        }
        for (int n = 1; n <= num_nodi; ++n) nodi[n] = tnodo{};
        for (int p = 1; p <= num_percorsi; ++p) svuota_percorso(p);
        for (int u = 1; u <= num_utenze; ++u) azzera_utenza(u);
        num_utenze = 0;
        num_nodi = num_nodi_salvato_;
        num_percorsi = num_percorsi_salvato_;
        num_rami = 0;
        // The node-to-branch table is rebuilt only after num_rami is zero, so it ends up holding
        // no branches.
        costruisci_tabella_rami_nodo();
        azzera_sottoreti();
        num_bocchette_mandata = 0;
        num_bocchette_ripresa = 0;
        accidentalita = accidentalita_salvate_;
        num_accidentalita = num_accidentalita_salvato_;
        valori_concval = concval_salvato_;
        temperatura_mandata_utenze = temperatura_mandata_salvata_;
        titolo_tabulato = "";
        StatoComponenti::TearDown();
        // This is restored last, after the base TearDown, so the value saved in SetUp is the one
        // left in place.
        dati_generali.tipo_rete = tipo_rete_salvato_;
    }

    static void metti_canale(int codice, int a, int b) {
        tcanale c;
        c.lato_a = static_cast<std::uint16_t>(a);
        c.lato_b = static_cast<std::uint16_t>(b);
        // Every duct gets the same thickness, material and class, so sizes differ only by their
        // sides; a zero lato_b marks the circular ducts placed above.
        c.spessore = 60;
        c.materiale = 1;
        c.classe = 2;
        canali[codice] = c;
    }

    // Fitting record n.
    static void metti_accidentalita(int n, const std::string& nome, double k, int tabella = 0) {
        taccidentalita r;
        r.nome = nome;
        r.k = k;
        r.tipo = static_cast<std::int16_t>(n);
        r.tabella = static_cast<std::uint8_t>(tabella);
        accidentalita[n] = r;
        // The count only grows, so records placed out of order leave it at the highest index used.
        if (n > num_accidentalita) num_accidentalita = n;
    }
    // A coefficient block from position `inizio`.
    static void metti_blocco(int inizio, const std::vector<double>& valori) {
        // Entry j goes to position inizio + j; for example, {0.5, 0.8} placed from 10 fills
        // positions 10 and 11.
        for (std::size_t j = 0; j < valori.size(); ++j)
            valori_concval[inizio + static_cast<int>(j)] = valori[j];
    }

    // Node n at (x, y); branch r from node a to node b with duct, flow and length.
    static void metti_nodo(int n, double x, double y) {
        // Resetting the whole node first clears any field an earlier test left in that slot.
        nodi[n] = tnodo{};
        nodi[n].x = x;
        nodi[n].y = y;
        if (n > num_nodi) num_nodi = n;
    }
    static void metti_ramo(int r, int a, int b, int canale, double portata, double lunghezza = 10) {
        // The branch is cleared first, so only the fields set here and later by the test differ
        // from a fresh branch.
        azzera_ramo(r);
        rami[r].nodo_iniz = a;
        rami[r].nodo_fin = b;
        rami[r].tubazione = canale;
        rami[r].portata = portata;
        rami[r].lunghezza = lunghezza;
        if (r > num_rami) num_rami = r;
    }
    static void metti_slot(int r, int s, int codice, int numero, double p1 = 0, double p2 = 0) {
        // Slot s of branch r holds one discontinuity; numero is narrowed to a byte.
        rami[r].codici_disc[s] = static_cast<std::int16_t>(codice);
        rami[r].numeri_disc[s] = static_cast<std::uint8_t>(numero);
        rami[r].param1_disc[s] = p1;
        rami[r].param2_disc[s] = p2;
    }

    // Air of the fixture: 20 C, altitude 0.
    static double densita_20() { return 760.0 * 353 / 760 / 293; }
    static double viscosita_20() {
        // 400 and 8000 are 20 squared and cubed, so this is a cubic in temperature evaluated at
        // 20: 14.9557 times 1e-6, about 1.4956e-5.
        return (13.136 + 0.08906 * 20 + 0.0000968 * 400 - 2.776e-8 * 8000) * 1e-6;
    }

    // The Colebrook friction factor by fixed-point iteration (a method of its own).
    static double colebrook(double re, double e_d) {
        // The loop starts from 0.02 and always runs 200 steps with no stopping test; the last
        // value is returned.
        double f = 0.02;
        for (int i = 0; i < 200; ++i) {
            const double s = -2 * std::log10(e_d / 3.7 + 2.51 / (re * std::sqrt(f)));
            f = 1 / (s * s);
        }
        return f;
    }

    // The lines of the calculation listing, without line 0.
    static std::vector<std::string> righe_visore_scritte() {
        std::vector<std::string> r;
        // Index 0 is skipped; entries 1 to num_righe_visore are returned in order.
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static std::vector<std::string> righe_tabulato_scritte() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }

private:
    vettore<taccidentalita, max_accidentalita, 0> accidentalita_salvate_ = accidentalita;
    std::int32_t num_accidentalita_salvato_ = 0;
    vettore<double, max_valori_concval> concval_salvato_{};
    std::uint8_t tipo_rete_salvato_ = 12;
    std::int32_t num_nodi_salvato_ = 0;
    std::int16_t num_percorsi_salvato_ = 0;
    double temperatura_mandata_salvata_ = 0;
};

}  // namespace idraven::test

// Every result table of the listing on a generated generic network of 5000 branches, after
// one calculation: the branch tables (nominal and real), the loss split, the valves, the user
// loads and outlet results, the design summary and the non-default assignments.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "results/dati_progetto.h"
#include "results/tabelle_rami.h"
#include "results/tabelle_utenze.h"
#include "results/tabelle_valvole.h"

using namespace idraven;

namespace {

// Pipes 1..40 of one steel series, inner diameters 15 mm upward in steps of 10 mm.
void prepara() {
    crea_sottoreti();
    alloca_modello();
    dati_generali.tipo_rete = 7;
    nuovo_progetto();
    azzera_sottoreti();
    modo_batch = 1;
    serie_tubi[1].nome = "acciaio";
    serie_tubi[1].rugosita = 40;
    for (int i = 1; i <= 40; ++i) tubi[i] = ttubo{"tubo", 10.0 * i + 10, 10.0 * i + 5, 1, 0};
    num_tubi = 40;
    densita = 998;
    viscosita = 1.0;
    valvolame[1].descrizione = "valvola a sfera";
    valvolame[1].k = 10;  // Kv
    num_valvole = 1;
    generici[1].k = 0.1;
    generici[1].des = "rubinetto";
    num_generici = 1;
    for (int i = 1; i <= num_slot_pompe; ++i) pompe_impianto[i].nome = "nessuna";
}

int nuovo_nodo() {
    ++num_nodi;
    nodi[num_nodi] = tnodo{};
    return num_nodi;
}

int nuovo_ramo(int da, int a, double lunghezza, int codice) {
    const int i = ++num_rami;
    azzera_ramo(i);
    rami[i].nodo_iniz = da;
    rami[i].nodo_fin = a;
    rami[i].lunghezza = lunghezza;
    rami[i].tubazione = codice;
    return i;
}

void percorso(int nodo_finale, const std::vector<int>& rami_percorso, bool chiuso) {
    const int p = ++num_percorsi;
    azzera_percorso(p);
    percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
    percorsi[p].chiuso = chiuso ? 1 : 0;
    int k = 0;
    for (int b : rami_percorso) percorsi[p].rami[++k] = b;
    percorsi[p].num_rami = static_cast<std::int16_t>(k);
    if (!chiuso) percorsi[p].utenza = static_cast<std::int16_t>(num_utenze);
}

// A grid of 50 x 50 nodes (2401 loops) fed at a corner, and a service branch to a user at
// every node of the far row and the far column: 1 + 4900 + 99 = 5000 branches, 99 users.
// Each user's open path runs along the first row, then up its column; one closed path per
// cell. The grid is calculated once by Hardy Cross.
void rete_5000_rami() {
    prepara();
    constexpr int n = 50;
    const int sorgente = nuovo_nodo();
    std::vector<std::vector<int>> nodo(n, std::vector<int>(n));
    for (auto& riga : nodo)
        for (int& k : riga) k = nuovo_nodo();
    const int r_ingresso = nuovo_ramo(sorgente, nodo[0][0], 10, 30);
    std::vector<std::vector<int>> orizz(n, std::vector<int>(n - 1)), vert(n - 1, std::vector<int>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c + 1 < n; ++c) orizz[r][c] = nuovo_ramo(nodo[r][c], nodo[r][c + 1], 20, 12);
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c < n; ++c) vert[r][c] = nuovo_ramo(nodo[r][c], nodo[r + 1][c], 20, 12);
    const auto servizio = [&](int r, int c, int valvola) {
        const int fine = nuovo_nodo();
        const int b = nuovo_ramo(nodo[r][c], fine, 3, 2);
        rami[b].valvola = valvola;
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].nodo = fine;
        utenze[u].ramo = b;
        utenze[u].codice = 1;
        utenze[u].portata_utenza = 0.5;
        utenze[u].stato = 1;
        std::vector<int> dal_ingresso{r_ingresso};
        for (int k = 0; k < c; ++k) dal_ingresso.push_back(orizz[0][k]);
        for (int k = 0; k < r; ++k) dal_ingresso.push_back(vert[k][c]);
        dal_ingresso.push_back(b);
        percorso(fine, std::vector<int>(dal_ingresso.rbegin(), dal_ingresso.rend()), false);
    };
    for (int c = 0; c < n; ++c) servizio(n - 1, c, c % 5 == 0 ? 1 : 0);
    for (int r = 0; r + 1 < n; ++r) servizio(r, n - 1, 0);
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
            percorso(0, {orizz[r][c], vert[r][c + 1], orizz[r + 1][c], vert[r][c]}, true);
    num_ingressi = 1;
    reti_ingresso[1].nodoiniz = static_cast<std::uint16_t>(sorgente);
    reti_ingresso[1].piniziale = 60;

    assegna_portate_utenze();
    assegna_quote_utenze_percorsi();
    num_equazioni = conta_percorsi_attivi();
    calcolo_cross(0, 0, 500);
}

void BM_TabelleRisultati5000Rami(benchmark::State& stato) {
    rete_5000_rami();
    modo_batch = 0;  // the tables write their lines
    tabulato_su_secondario();
    double righe = 0;
    for (auto _ : stato) {
        num_righe_visore = 0;
        num_tabelle = 0;
        report_parametri_progetto(0);
        report_carichi_utenze();
        report_calcolo_rami(1);
        righe += num_righe_visore;
        num_righe_visore = 0;
        report_calcolo_rami(0);
        righe += num_righe_visore;
        num_righe_visore = 0;
        report_componenti_perdite(1);
        report_valvole_rami();
        report_utenze_generiche();
        report_assegnazioni_non_default(0);
        righe += num_righe_visore;
        benchmark::DoNotOptimize(righe_visore[num_righe_visore]);
    }
    stato.counters["rami"] = num_rami;
    stato.counters["convergente"] = calcolo_convergente;
    stato.counters["righe"] = righe / static_cast<double>(stato.iterations());
}

}  // namespace

BENCHMARK(BM_TabelleRisultati5000Rami)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

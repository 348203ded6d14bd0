// One Hardy Cross run (flows from the users, heads, the iteration) on generated networks of
// generic users: a building tree of 1000 users and about 3000 branches, the same building
// with 20 loops, and a grid of 200 loops. Counters: the iterations to converge and the time of one iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"

using namespace idraven;

namespace {

// Pipes 1..40 of one steel series, inner diameters 15 mm upward in steps of 10 mm.
void prepara() {
    crea_sottoreti();
    alloca_modello();
    dati_generali.tipo_rete = 7;
    nuovo_progetto();
    azzera_sottoreti();
    modo_batch = 1;  // no listing lines
    serie_tubi[1].nome = "acciaio";
    serie_tubi[1].rugosita = 40;
    for (int i = 1; i <= 40; ++i) tubi[i] = ttubo{"tubo", 10.0 * i + 10, 10.0 * i + 5, 1, 0};
    num_tubi = 40;
    densita = 998;
    viscosita = 1.0;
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

// A branch sized for the users it feeds (about 0.17 m3/h each at 1 m/s).
int nuovo_ramo(int da, int a, double lunghezza, int utenze_a_valle) {
    const int i = ++num_rami;
    azzera_ramo(i);
    rami[i].nodo_iniz = da;
    rami[i].nodo_fin = a;
    rami[i].lunghezza = lunghezza;
    const double d = 8 * std::sqrt(static_cast<double>(utenze_a_valle)) + 10;
    int codice = static_cast<int>(std::ceil((d - 5) / 10));
    if (codice < 1) codice = 1;
    if (codice > 40) codice = 40;
    rami[i].tubazione = codice;
    return i;
}

void utente(int nodo, int ramo) {
    const int u = ++num_utenze;
    azzera_utenza(u);
    utenze[u].nodo = nodo;
    utenze[u].ramo = ramo;
    utenze[u].codice = 1;
    utenze[u].portata_utenza = 0.2;
    utenze[u].stato = 1;
}

void percorso(int nodo_finale, const std::vector<int>& dal_utente, bool chiuso = false) {
    const int p = ++num_percorsi;
    azzera_percorso(p);
    percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
    percorsi[p].chiuso = chiuso ? 1 : 0;
    int k = 0;
    for (int b : dal_utente) percorsi[p].rami[++k] = b;
    percorsi[p].num_rami = static_cast<std::int16_t>(k);
    if (!chiuso) percorsi[p].utenza = static_cast<std::int16_t>(num_utenze);
}

void ingresso(int nodo, double h) {
    num_ingressi = 1;
    reti_ingresso[1].nodoiniz = static_cast<std::uint16_t>(nodo);
    reti_ingresso[1].piniziale = h;
}

// An inlet and a basement main of 10 branches; at each main node a riser of 10 floors; at
// each floor a corridor of 10 branches, each corridor node feeding a user through a stub of
// two branches: 3111 branches, 1000 users, one path per user. With `anelli`, the ends of the
// corridors of two floors in a row are joined by a branch (the first risers, from the ground
// floor up), each closing a loop of 22 branches.
void edificio(int anelli) {
    prepara();
    const int sorgente = nuovo_nodo();
    int nodo_main = nuovo_nodo();
    const int r_ingresso = nuovo_ramo(sorgente, nodo_main, 10, 1000);
    std::vector<int> via_main{r_ingresso};
    for (int m = 0; m < 10; ++m) {
        const int n = nuovo_nodo();
        via_main.push_back(nuovo_ramo(nodo_main, n, 8, 1000 - 100 * m));
        nodo_main = n;
        std::vector<int> via_montante = via_main;
        int nodo_piano = nodo_main;
        int fine_sotto = 0;
        std::vector<int> corridoio_sotto;
        for (int p = 0; p < 10; ++p) {
            const int np = nuovo_nodo();
            via_montante.push_back(nuovo_ramo(nodo_piano, np, 3, 100 - 10 * p));
            nodo_piano = np;
            std::vector<int> via_corridoio = via_montante;
            int nodo_c = nodo_piano;
            std::vector<int> corridoio;
            for (int c = 0; c < 10; ++c) {
                const int nc = nuovo_nodo();
                corridoio.push_back(nuovo_ramo(nodo_c, nc, 4, 10 - c));
                via_corridoio.push_back(corridoio.back());
                nodo_c = nc;
                const int s1 = nuovo_nodo();
                const int s2 = nuovo_nodo();
                const int a = nuovo_ramo(nodo_c, s1, 1, 1);
                const int b = nuovo_ramo(s1, s2, 1, 1);
                utente(s2, b);
                std::vector<int> p_rami{b, a};
                p_rami.insert(p_rami.end(), via_corridoio.rbegin(), via_corridoio.rend());
                percorso(s2, p_rami);
            }
            if (p > 0 && anelli > 0) {
                // the end of this corridor joined to the end of the one below
                --anelli;
                const int unione = nuovo_ramo(fine_sotto, nodo_c, 3, 1);
                std::vector<int> giro{unione};
                giro.insert(giro.end(), corridoio.rbegin(), corridoio.rend());
                giro.push_back(via_montante.back());
                giro.insert(giro.end(), corridoio_sotto.begin(), corridoio_sotto.end());
                percorso(0, giro, true);
            }
            fine_sotto = nodo_c;
            corridoio_sotto = corridoio;
        }
    }
    ingresso(sorgente, 40);
}

void albero_edificio() { edificio(0); }
void edificio_20_anelli() { edificio(20); }

// A grid of 11 x 21 nodes (200 cells, each a loop) fed at a corner; a user at every grid
// node, its open path along the first row, then up its column.
void griglia_200() {
    prepara();
    const int righe = 11, colonne = 21;
    const int sorgente = nuovo_nodo();
    std::vector<std::vector<int>> nodo(righe, std::vector<int>(colonne));
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) nodo[r][c] = nuovo_nodo();
    const int totale = righe * colonne;
    const int r_ingresso = nuovo_ramo(sorgente, nodo[0][0], 10, totale);
    std::vector<std::vector<int>> orizz(righe, std::vector<int>(colonne - 1));
    std::vector<std::vector<int>> vert(righe - 1, std::vector<int>(colonne));
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c + 1 < colonne; ++c)
            orizz[r][c] = nuovo_ramo(nodo[r][c], nodo[r][c + 1], 50, totale / 4);
    for (int r = 0; r + 1 < righe; ++r)
        for (int c = 0; c < colonne; ++c) vert[r][c] = nuovo_ramo(nodo[r][c], nodo[r + 1][c], 50, totale / 4);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            utente(nodo[r][c], 0);
            std::vector<int> dal_ingresso{r_ingresso};
            for (int k = 0; k < c; ++k) dal_ingresso.push_back(orizz[0][k]);
            for (int k = 0; k < r; ++k) dal_ingresso.push_back(vert[k][c]);
            percorso(nodo[r][c], std::vector<int>(dal_ingresso.rbegin(), dal_ingresso.rend()));
        }
    for (int r = 0; r + 1 < righe; ++r)
        for (int c = 0; c + 1 < colonne; ++c)
            percorso(0, {orizz[r][c], vert[r][c + 1], orizz[r + 1][c], vert[r][c]}, true);
    ingresso(sorgente, 40);
}

void una_soluzione(benchmark::State& stato, void (*rete)()) {
    rete();
    std::uint16_t iterazioni = 0;
    for (auto _ : stato) {
        for (int u = 1; u <= num_utenze; ++u) utenze[u].portata_utenza = 0.2;
        assegna_portate_utenze();
        assegna_quote_utenze_percorsi();
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(0, 0, 500);
        iterazioni = iterazioni_cross;
        benchmark::DoNotOptimize(rami[1].portata);
        if (calcolo_convergente != 1) {
            // a calculation that does not converge is no time of the iteration
            stato.SkipWithError("calcolo iterativo non convergente");
            break;
        }
    }
    stato.counters["iterazioni"] = iterazioni;
    stato.counters["rami"] = num_rami;
    stato.counters["percorsi"] = num_percorsi;
    stato.counters["convergente"] = calcolo_convergente;
    stato.counters["s_per_iterazione"] =
        benchmark::Counter(static_cast<double>(iterazioni) * static_cast<double>(stato.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CrossAlberoEdificio(benchmark::State& stato) { una_soluzione(stato, albero_edificio); }
void BM_CrossEdificio20Anelli(benchmark::State& stato) { una_soluzione(stato, edificio_20_anelli); }
void BM_CrossGriglia200Maglie(benchmark::State& stato) { una_soluzione(stato, griglia_200); }

}  // namespace

BENCHMARK(BM_CrossAlberoEdificio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossEdificio20Anelli)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossGriglia200Maglie)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

/*
 * Tracks tank levels and source flows step by step during the variable-level calculation, then
 * reports and charts them. inizia_storia_serbatoi empties the history and puts the initial levels
 * into block 1. Each later aggiorna_quote_serbatoi records step s into block s and the levels it
 * reaches into block s + 1. The report and chart functions read those blocks only up to
 * passi_registrati, so they must run after the steps. The same file also holds three independent
 * helpers: the repeated-branch check on paths, the search for a branch between triple nodes, and
 * the date-and-size stamp of a file.
 */
#include "calc/livelli_serbatoi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/interfaccia_utente.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/disegno_portate.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "components/conta_bocchette.h"
#include "components/dimensionamento_rami.h"
#include "components/rami_al_nodo.h"

namespace idraven {

std::uint8_t passo_corrente = 0;
vettore_globale<vettore<tstoria_serbatoio, max_utenze>, max_blocchi_serbatoi, 0> storia_serbatoi;
vettore<vettore<double, max_ingressi_storia>, max_blocchi_serbatoi, 0> portate_ingressi{};

namespace {

// Flow into the user's node along its branch: the branch's flow oriented by its end nodes.
double portata_entrante(const tutenza& u) {
    // When the user's node is the branch's start (and not also its end), the branch flow is
    // negated. For example, a flow of 2 in a branch from node 5 to node 9, seen from a user at
    // node 5, gives -2. A branch closed on the node keeps its sign.
    const tramo& r = rami[u.ramo];
    if (r.nodo_iniz == u.nodo && r.nodo_fin != u.nodo) return -r.portata;
    return r.portata;
}

// A tank ("SER=") with a plan area and a branch: the only user whose level moves. An outlet's
// own numbers (its archive code among them) never make it one.
bool serbatoio_mobile(std::int32_t u) {
    // All three conditions must hold: the user is a tank, its branch is valid and its plan area is
    // above 0. The area divides DH, so a zero area can never reach that division.
    return utenza_serbatoio(u) && ramo_valido(utenze[u].ramo) && utenze[u].superficie > 0;
}

// Flow out of inlet i along its first branch.
double portata_uscente_ingresso(int i) {
    const trete& rete = reti_ingresso[i];
    // An inlet without branches, or whose first branch is not valid, gives a flow of 0.
    if (rete.nr < 1 || !ramo_valido(rete.ramo[1])) return 0;
    const tramo& r = rami[rete.ramo[1]];
    // The flow is negated when the first branch ends at the inlet's node, so the value is always
    // the flow leaving the inlet.
    if (r.nodo_fin == rete.nodoiniz && r.nodo_iniz != rete.nodoiniz) return -r.portata;
    return r.portata;
}

// The inlet count is kept within 0..max_ingressi_storia, so a negative count or an excess count
// never indexes outside portate_ingressi.
int ingressi_registrati() { return std::clamp<int>(num_ingressi, 0, max_ingressi_storia); }

// Steps the history holds: those recorded by the last calculation.
int passi_registrati() { return std::min<int>(passo_corrente, max_passi_serbatoi); }

// The step and its time, then the cells of each tank or source of the group.
campi_tabella campi_gruppo(int colonne, std::initializer_list<campo_tabella> per_colonna) {
    campi_tabella c{{4, "ite", "", -1}, {6, "tempo", "s", -1}};
    // The whole per_colonna list is appended once for each tank or source. For example, three
    // tanks with Q, H and dV give 2 + 9 fields.
    for (int k = 0; k < colonne; ++k) c.insert(c.end(), per_colonna);
    return c;
}

std::string riga_passo(const campi_tabella& campi, int s) {
    riga_campi c(campi);
    // The row starts with the step number and the step's start time, rounded to whole seconds.
    return c.intero(s).intero(std::llround(tempo_passo_serbatoi(s))).str();
}

// The line of the group's volumes after its table.
std::string riga_totali(const std::string& nome, const std::vector<std::pair<std::int32_t, double>>& volumi) {
    std::string r = "volumi totali[mc]:";
    for (const auto& [nodo, v] : volumi) r += " " + nome + " " + str_intero(nodo) + ": " + str_reale(v, 0, 3);
    return r;
}

double report_gruppo_serbatoi(const std::vector<std::int32_t>& gruppo) {
    const int passi = passi_registrati();
    const campi_tabella campi = campi_gruppo(static_cast<int>(gruppo.size()),
                                             {{8, "Q", "mc/h", -1}, {8, "H", "m", -1}, {7, "dV", "mc", -1}});
    std::string titolo = "Serbatoi: Q, H e dV ai nodi";
    for (const std::int32_t k : gruppo) titolo += " " + str_intero(utenze[k].nodo);
    std::vector<std::string> righe;
    // This loop makes one row more than there are steps. The extra row, block passi + 1, holds
    // only the level reached after the last step.
    for (int s = 1; s <= passi + 1; ++s) {
        std::string riga = riga_passo(campi, s);
        for (const std::int32_t k : gruppo) {
            tstoria_serbatoio& r = storia_serbatoi[s][k];
            const bool finale = s == passi + 1;  // the level reached, alone
            // The step volume is computed here and stored back into the history, which the totals
            // below then sum. For example, dt = 60 s and Q = 36 m3/h give 0.6 m3. The final block
            // gets 0.
            r.volume = finale ? 0 : passo_tempo_effettivo() * r.portata / 3600;
            // the levels move by millimetres: three decimals at least, as the steps print them
            riga += finale ? std::string(8, ' ') : cifre_in_campo(r.portata, 8, 4, 3);
            riga += cifre_in_campo(r.livello, 8, 4, 3);
            riga += finale ? std::string(7, ' ') : cifre_in_campo(r.volume, 7, 3, 3);
        }
        righe.push_back(riga);
    }
    scrivi_tabella_campi("serbatoi", titolo, campi, righe);
    double totale_gruppo = 0;
    std::vector<std::pair<std::int32_t, double>> volumi;
    for (const std::int32_t k : gruppo) {
        double v = 0;
        // Only steps 1..passi are summed, so the final level-only block adds nothing.
        for (int s = 1; s <= passi; ++s) v += storia_serbatoi[s][k].volume;
        totale_gruppo += v;
        volumi.emplace_back(utenze[k].nodo, v);
    }
    scrivi_riga_tabulato(riga_totali("nodo", volumi));
    return totale_gruppo;
}

double report_gruppo_sorgenti(int primo, int ultimo) {
    const int passi = passi_registrati();
    const campi_tabella campi = campi_gruppo(ultimo - primo + 1, {{8, "Q", "mc/h", -1}, {8, "dV", "mc", -1}});
    std::string titolo = "Sorgenti: Q e dV ai nodi";
    for (int i = primo; i <= ultimo; ++i) titolo += " " + str_intero(reti_ingresso[i].nodoiniz);
    vettore<double, max_ingressi_storia> totali{};
    std::vector<std::string> righe;
    // Sources have no final row: one row per recorded step, with its volume dt x Q / 3600.
    for (int s = 1; s <= passi; ++s) {
        std::string riga = riga_passo(campi, s);
        for (int i = primo; i <= ultimo; ++i) {
            const double q = portate_ingressi[s][i];
            const double dv = passo_tempo_effettivo() * q / 3600;
            totali[i] += dv;
            riga += cifre_in_campo(q, 8, 4, 3) + cifre_in_campo(dv, 8, 3, 3);
        }
        righe.push_back(riga);
    }
    scrivi_tabella_campi("sorgenti", titolo, campi, righe);
    double totale_gruppo = 0;
    std::vector<std::pair<std::int32_t, double>> volumi;
    for (int i = primo; i <= ultimo; ++i) {
        totale_gruppo += totali[i];
        volumi.emplace_back(reti_ingresso[i].nodoiniz, totali[i]);
    }
    scrivi_riga_tabulato(riga_totali("nodo", volumi));
    return totale_gruppo;
}

bool punti_ammessi(int n, int massimo) {
    // A chart with more points than allowed is refused with an error message, and the caller draws
    // nothing.
    if (n <= massimo) return true;
    ui().messaggio(tipo_messaggio::errore,
                   "il grafico ammette al massimo " + str_intero(massimo) + " punti: passi=" + str_intero(n));
    return false;
}

}  // namespace

int passi_quote_effettivi() {
    // Only 0 is replaced by 5; any other value is used as it is.
    return dati_generali.passi_quote_variabili == 0 ? 5 : dati_generali.passi_quote_variabili;
}

// Step 1 starts at 0 s. For example, step 3 with dt = 60 s starts at 120 s.
double tempo_passo_serbatoi(int s) { return static_cast<double>(s - 1) * passo_tempo_effettivo(); }

int passo_tempo_effettivo() {
    // Zero or negative values fall back to 60 s.
    return dati_generali.passo_tempo_quote <= 0 ? 60 : dati_generali.passo_tempo_quote;
}

void inizia_storia_serbatoi() {
    storia_serbatoi.alloca();
    // Every block 0..max_blocchi_serbatoi is cleared for users 1..num_utenze, not just the blocks
    // the run will use.
    for (int s = 0; s <= max_blocchi_serbatoi; ++s)
        for (std::int32_t u = 1; u <= num_utenze; ++u) storia_serbatoi[s][u] = tstoria_serbatoio{};
    for (int s = 0; s <= max_blocchi_serbatoi; ++s) portate_ingressi[s].riempi(0);
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        // Block 1 takes each user's branch and its current quota as the level at time 0.
        storia_serbatoi[1][u].ramo = static_cast<std::int16_t>(utenze[u].ramo);
        storia_serbatoi[1][u].livello = utenze[u].quota;
    }
    passo_corrente = 0;
}

void memorizza_portate_ingressi(int passo) {
    for (int i = 1; i <= ingressi_registrati(); ++i) portate_ingressi[passo][i] = portata_uscente_ingresso(i);
}

void aggiorna_quote_serbatoi(std::uint8_t) {
    storia_serbatoi.alloca();
    const int passi = passi_quote_effettivi();
    // The limits are checked before passo_corrente is raised. With 5 steps, calls 1..5 record
    // steps 1..5, and a sixth call writes a red line and stops the calculation without recording
    // anything.
    if (passo_corrente >= max_passi_serbatoi || passo_corrente >= passi) {
        scrivi_riga_rossa("superato il numero massimo di passi delle quote variabili=" +
                          str_intero(std::min(passi, max_passi_serbatoi)));
        stop_calcolo = 1;
        return;
    }
    // Inlets beyond the history's columns stop the calculation here, before any flow is stored.
    if (num_ingressi > max_ingressi_storia) {
        scrivi_riga_rossa("troppi ingressi per le quote variabili: massimo " +
                          str_intero(max_ingressi_storia));
        stop_calcolo = 1;
        return;
    }
    // The new step number is also the block where this step's flows go.
    const int s = ++passo_corrente;
    memorizza_portate_ingressi(s);
    // the levels move by millimetres: three decimals at least, as the final report prints them
    const campi_tabella campi{{5, "ute", "", -1},   {6, "nodo", "", -1},   {6, "ramo", "", -1},
                              {9, "q", "mc/h", -1}, {9, "quota", "m", -1}, {9, "DH", "m", -1}};
    std::vector<std::string> righe;
    const double dt = passo_tempo_effettivo();
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        tutenza& ut = utenze[u];
        tstoria_serbatoio& ora = storia_serbatoi[s][u];
        ora.ramo = static_cast<std::int16_t>(ut.ramo);
        // what the user takes in, its chart's flow: an outlet's delivery, a tank's filling; only a
        // tank with a plan area moves
        ora.portata = ramo_valido(ut.ramo) ? portata_entrante(ut) : 0;
        if (serbatoio_mobile(u)) {
            const double q = ora.portata;
            // The level change is DH = dt x q / (A x 3600). For example, dt = 60 s, q = 36 m3/h
            // and A = 10 m2 give 0.06 m. A negative q, meaning outflow, lowers the level.
            const double dh = dt * q / (ut.superficie * 3600);
            // The tank's quota itself moves. It is the value the path-end heads are then taken
            // from.
            ut.quota += dh;
            riga_campi r(campi);
            r.intero(u).intero(ut.nodo).intero(ut.ramo);
            r.testo_destra(cifre_in_campo(q, 9, 4, 3))
                .testo_destra(cifre_in_campo(ut.quota, 9, 4, 3))
                .testo_destra(cifre_in_campo(dh, 9, 3, 3));
            righe.push_back(r.str());
        }
        // Block s + 1 receives every user's current level. Users that do not move therefore carry
        // their level unchanged into the next step.
        storia_serbatoi[s + 1][u].ramo = static_cast<std::int16_t>(ut.ramo);
        storia_serbatoi[s + 1][u].livello = ut.quota;
    }
    scrivi_tabella_campi("quoteserbatoi",
                         "portate quote e variazioni di quota(DH) iterazione=" + str_intero(s, 2), campi,
                         righe);
    // New heads are assigned only while steps remain. After the last step the network keeps the
    // heads it was solved with.
    if (passo_corrente < passi) assegna_carichi_nodi(false);
}

void report_serbatoi_sorgenti(std::uint8_t) {
    storia_serbatoi.alloca();
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Report  portate volumi serbatoi");
    // the tanks alone, with or without a branch: an outlet stores nothing
    std::vector<std::int32_t> serbatoi;
    // Every tank is included whatever its branch or area. A tank that never moved shows a constant
    // level and the flow recorded for it.
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenza_serbatoio(u)) serbatoi.push_back(u);
    double volume_serbatoi = 0;
    std::size_t primo = 0;
    // Tanks are reported in groups of three columns. The do-while always runs once, so an empty
    // list still prints one table with the step and time columns alone.
    do {
        const std::size_t fine = std::min(primo + 3, serbatoi.size());
        volume_serbatoi += report_gruppo_serbatoi({serbatoi.begin() + static_cast<std::ptrdiff_t>(primo),
                                                   serbatoi.begin() + static_cast<std::ptrdiff_t>(fine)});
        primo += 3;
    } while (primo < serbatoi.size());

    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Report  portate sorgenti");
    double volume_sorgenti = 0;
    const int ingressi = ingressi_registrati();
    int i = 1;
    do {
        // Sources are also taken three at a time. With no inlets, the single pass has ultimo = 0
        // and so no source columns.
        volume_sorgenti += report_gruppo_sorgenti(i, std::min(i + 2, ingressi));
        i += 3;
    } while (i <= ingressi);
    scrivi_riga_tabulato("volume acquisito rete=" + str_reale(volume_serbatoi, 8, 3) +
                         " mc erogato dalle sorgenti=" + str_reale(volume_sorgenti, 8, 3) + " mc");
}

void grafico_ingresso_serbatoio(std::int32_t indice, std::uint8_t tipo) {
    storia_serbatoi.alloca();
    const int passi = passi_registrati();
    if (!punti_ammessi(passi, max_punti_grafico_xy)) return;
    tpunti_grafico_xy tempi{}, valori{};
    double minimo = 0, massimo = 0;
    for (int s = 1; s <= passi; ++s) {
        tempi[s] = tempo_passo_serbatoi(s) / 3600;  // h
        // With tipo 1 the value is the magnitude of the user's recorded flow. Any other tipo reads
        // inlet `indice` from portate_ingressi.
        valori[s] = tipo == 1 ? std::fabs(storia_serbatoi[s][indice].portata) : portate_ingressi[s][indice];
        // The minimum and maximum start from the first point rather than from 0.
        if (s == 1 || valori[s] < minimo) minimo = valori[s];
        if (s == 1 || valori[s] > massimo) massimo = valori[s];
    }
    if (tipo == 1)
        imposta_didascalia_grafico("Grafico Portate nodo=" + str_intero(utenze[indice].nodo, 3));
    else
        imposta_didascalia_grafico("Grafico ingresso=" + str_intero(indice, 3) +
                                   " nodo=" + str_intero(reti_ingresso[indice].nodoiniz));
    // from zero: a change of a few per cent does not fill the chart's height
    minimo = std::min(minimo, 0.0);
    massimo = std::max(massimo, 0.0);
    // times in hours
    prepara_portate_ingresso(passi, tempi, valori, 0,
                             static_cast<double>(passi) * passo_tempo_effettivo() / 3600, minimo, massimo);
    numero_assi_y = 1;
    procedura_grafico = disegna_portate_ingresso;
    mostra_finestra_grafico();
}

void grafico_quote_serbatoio(std::int32_t utente) {
    storia_serbatoi.alloca();
    const int passi = passi_registrati();
    // the initial level and every step the calculation records; the flow charts take the steps
    static_assert(max_passi_serbatoi + 1 <= max_punti_grafico_xy);
    // Level charts have passi + 1 points: the initial level plus one level after each step.
    if (!punti_ammessi(passi + 1, max_punti_grafico_xy)) return;
    tpunti_grafico_xy tempi{}, livelli{};
    double minimo = 0, massimo = 0;
    for (int i = 0; i <= passi; ++i) {
        tempi[i + 1] = tempo_passo_serbatoi(i + 1) / 3600;  // h
        // Point i + 1 is block i + 1, the level at the start of step i + 1, which is also the
        // level reached after step i.
        livelli[i + 1] = storia_serbatoi[i + 1][utente].livello;
        if (i == 0 || livelli[i + 1] < minimo) minimo = livelli[i + 1];
        if (i == 0 || livelli[i + 1] > massimo) massimo = livelli[i + 1];
    }
    // the axis over the change of level: bars from zero would hide a rise of centimetres
    intervallo_variazione(minimo, massimo);
    const std::string nodo = str_intero(utenze[utente].nodo, 3);
    imposta_didascalia_grafico("Grafico quote serbatoio nodo=" + nodo);
    mostra_grafico_xy("nodo=" + nodo + " quote serbatoio", "t[h]", "quota[m]", livelli, tempi, passi + 1,
                      minimo, massimo);
}

void controlla_rami_ripetuti() {
    int righe = 0;
    for (int p = 1; p <= num_percorsi; ++p) {
        const tpercorso& per = percorsi[p];
        // The branch count is kept within 0..max_rami_percorso before the path's branches are
        // read.
        const int n = std::clamp<int>(per.num_rami, 0, max_rami_percorso);
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                if (per.rami[i] != per.rami[j]) continue;
                // The limit of 10 lines covers all paths together. A branch that appears three
                // times in one path gives three pairs, so three lines.
                if (righe >= 10) return;
                scrivi_riga_tabulato("percorso=" + str_intero(p, 4) + " ramo=" + str_intero(per.rami[i], 4) +
                                     " ripetuto");
                ++righe;
            }
    }
}

// The counts come from rami_nodo, filled by the last rami_al_nodo call, so the caller must look up
// this node just before. A branch closed on the node counts as both entering and leaving.
void conta_rami_entranti_uscenti(std::int32_t nodo, std::int32_t& entranti, std::int32_t& uscenti) {
    entranti = 0;
    uscenti = 0;
    for (int i = 1; i <= max_rami_per_nodo; ++i) {
        const std::int32_t b = rami_nodo[i];
        if (!ramo_valido(b)) continue;
        if (rami[b].nodo_fin == nodo) ++entranti;
        if (rami[b].nodo_iniz == nodo) ++uscenti;
    }
}

std::int16_t cerca_ramo_fra_nodi_tripli() {
    // The terminal counts must be refreshed first: without both supply and return terminals no
    // branch is searched for.
    conta_bocchette();
    if (num_bocchette_mandata == 0 || num_bocchette_ripresa == 0 || num_rami < 1) return 0;
    std::int16_t trovato = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t s = rami[b].nodo_iniz, e = rami[b].nodo_fin;
        std::uint16_t n = 0;
        std::int32_t entranti_s = 0, uscenti_s = 0, entranti_e = 0, uscenti_e = 0;
        rami_al_nodo(s, b, n, 0, 0, 0, 0);
        // Both ends must join exactly three branches by rami_al_nodo. The counts at each end are
        // read straight after that end's look-up, because the next look-up overwrites rami_nodo.
        if (n != 3) continue;
        conta_rami_entranti_uscenti(s, entranti_s, uscenti_s);
        rami_al_nodo(e, b, n, 0, 0, 0, 0);
        if (n != 3) continue;
        conta_rami_entranti_uscenti(e, entranti_e, uscenti_e);
        // Both the entering counts and the leaving counts must differ between the two ends. A
        // later match overwrites an earlier one, so the last branch found is returned.
        if (entranti_s != entranti_e && uscenti_s != uscenti_e) trovato = static_cast<std::int16_t>(b);
    }
    return trovato;
}

void testo_data_file(const std::filesystem::path& file, std::string& testo) {
    // The text is cleared first, so an empty path, a missing file or a file that is not regular
    // leaves it empty.
    testo.clear();
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
    const std::optional<data_ora> quando = data_ultima_modifica(file);
    if (!quando) return;
    testo = testo_data_ora_breve(*quando);
    const auto dimensione = std::filesystem::file_size(file, ec);
    // The size is added only when it could be read and is above 0.
    if (!ec && dimensione > 0) testo += " dimensione=" + str_intero(static_cast<long long>(dimensione), 7);
}

}  // namespace idraven

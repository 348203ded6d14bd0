#include "calc/acquedotto.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/interfaccia_utente.h"
#include "base/metodi_numerici.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/visore.h"
#include "calc/calcolo_cross.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"

namespace idraven {

ttabella_acquedotto tabella_acquedotto;
std::int16_t ore_domanda = 0;
vettore<double, 24> x_grafico{};
vettore<double, 24> y_grafico{};
vettore<double, 5> coeff_grafico{};
vettore_globale<vettore<double, max_rami>, max_slot_zone> perdite_zone;
vettore_globale<vettore<double, max_rami>, max_slot_zone> velocita_zone;
vettore_globale<vettore<std::int16_t, max_rami>, max_slot_zone> tubi_confronto;
vettore<testo<4096>, 5> nomi_confronto{};
std::int16_t num_confronti = 0;

namespace {

// A table file of whole numbers, one a line, read with the archive reader: a file with no
// value (blank lines only) is one cut short, like a file that ends before its last line.
template <class F>
void leggi_tabella_interi(const std::filesystem::path& percorso, F&& leggi) {
    leggi_file_completo(percorso, [&] {
        if (file_testo_archivi.solo_righe_vuote_restanti())
            throw errore_fine_file("Il file " + percorso.string() + " è vuoto");
        leggi();
    });
}

}  // namespace

void leggi_acquedotto(const std::filesystem::path& percorso) {
    if (file_esiste_avviso(percorso) != 0) return;
    ttabella_acquedotto letta = tabella_acquedotto;
    leggi_tabella_interi(percorso, [&] {
        for (int r = 1; r <= record_acquedotto; ++r) {
            const std::string dato = " del dato " + std::to_string(r);
            letta.famiglie[r] = static_cast<std::uint16_t>(
                archivio::leggi_intero(0, valore_acquedotto_massimo, "il numero di famiglie" + dato));
            letta.coefficiente[r] = static_cast<std::uint16_t>(
                archivio::leggi_intero(0, valore_acquedotto_massimo, "il coefficiente" + dato));
        }
    });
    tabella_acquedotto = letta;
}

void leggi_domanda_acquedotto(const std::filesystem::path& percorso) {
    if (file_esiste_avviso(percorso) != 0) return;
    vettore<std::int32_t, 24> letta;
    leggi_tabella_interi(percorso, [&] {
        for (int ora = 1; ora <= 24; ++ora)
            letta[ora] = static_cast<std::int32_t>(
                archivio::leggi_intero(domanda_oraria_minima, domanda_oraria_massima,
                                       "la domanda dell'ora " + std::to_string(ora) + " in %"));
    });
    domanda_oraria = letta;
}

// ---- writers

namespace {

void scrivi_righe(const std::filesystem::path& percorso, const std::vector<std::string>& righe) {
    tfile_testo_archivi file;
    file.assegna(percorso);
    try {
        file.apri_scrittura();
        for (const auto& r : righe) file.scrivi_riga(r);
        file.chiudi();
    } catch (const errore_file& e) {
        file.abbandona();
        ui().messaggio(tipo_messaggio::errore, e.what());
    }
}

}  // namespace

void scrivi_acquedotto(const std::filesystem::path& percorso) {
    std::vector<std::string> righe;
    for (int i = 1; i <= record_acquedotto; ++i) {
        righe.push_back(str_intero(tabella_acquedotto.famiglie[i], 4));
        righe.push_back(str_intero(tabella_acquedotto.coefficiente[i], 6));
    }
    scrivi_righe(percorso, righe);
}

void scrivi_domanda_acquedotto(const std::filesystem::path& percorso) {
    std::vector<std::string> righe;
    for (int h = 1; h <= 24; ++h) righe.push_back(str_intero(domanda_oraria[h], 6));
    scrivi_righe(percorso, righe);
}

// ---- simultaneity

double coeff_contemporaneita(long long famiglie) {
    static constexpr int punti = 17;
    static constexpr double f[punti] = {1, 3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 500, 700, 1000};
    static constexpr double c[punti] = {1000, 354, 271, 230, 192, 162, 145, 133, 124,
                                        113,  105, 100, 93,  88,  83,  80,  77};
    if (famiglie > 1000) return 75.0 / 1000;
    const double n = static_cast<double>(famiglie);
    double valore = 0;
    for (int i = 0; i + 1 < punti; ++i)
        if (f[i] <= n && n <= f[i + 1]) valore = c[i] - (c[i] - c[i + 1]) * (n - f[i]) / (f[i + 1] - f[i]);
    return valore / 1000;
}

// ---- demand calculation

bool segue_domanda_oraria(std::int32_t u) {
    const std::int32_t c = utenze[u].codice;
    return c >= 1 && c <= std::min<int>(num_generici, max_erogatori);
}

namespace {

// The flow drawn by user u in slot k: the magnitude of its branch's flow, 0 without a branch.
double portata_utenza_slot(std::int32_t u, int k) {
    const std::int32_t b = utenze[u].ramo;
    return ramo_valido(b) ? std::fabs(portate_zone[k][b]) : 0.0;
}

double totale_utenze_slot(int k) {
    double totale = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) totale += portata_utenza_slot(u, k);
    return totale;
}

// One block of hours primo..ultimo, one indexed table: each hour's column titled with its
// number and its demand in %.
void tabella_portate_domanda(bool per_rami, int primo, int ultimo) {
    if (ultimo < primo) return;  // no hour with a demand: no table
    campi_tabella campi{{5, per_rami ? "ramo" : "ute", "dom%"}};
    for (int h = primo; h <= ultimo; ++h)
        campi.push_back({9, "prog." + str_intero(h), str_reale(domanda_oraria[h], 0, 0)});
    std::vector<std::string> righe;
    const std::int32_t n = per_rami ? num_rami : num_utenze;
    for (std::int32_t i = 1; i <= n; ++i) {
        riga_campi c(campi);
        c.intero(i);
        for (int h = primo; h <= ultimo; ++h)
            c.testo_destra(
                cifre_in_campo(per_rami ? portate_zone[h][i] : portata_utenza_slot(i, h), 9, 3, 3));
        righe.push_back(c.str());
    }
    scrivi_tabella_campi(
        per_rami ? "portatedomandarami" : "portatedomandautenze",
        per_rami ? "Report  portate rami in funzione domanda" : "Report  portate utenze in funzione domanda",
        campi, righe);
}

// The hour's demand scales the outlet law of the users that have one (a generic-user code);
// a user without it keeps its fixed flow at every hour. The calculation names them, so that
// the hourly tables are not read as following the demand.
void segnala_utenze_a_portata_fissa() {
    std::vector<std::int32_t> fisse;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (utenze[u].stato != 2 && !segue_domanda_oraria(u)) fisse.push_back(u);
    }
    if (fisse.empty()) return;
    // one line, within the error report's width: the first users that fit, then "..."
    std::string riga = "domanda variabile non applicata alle utenze";
    for (std::size_t i = 0; i < fisse.size(); ++i) {
        const std::string numero = " " + str_intero(fisse[i], 1);
        if (riga.size() + numero.size() + 4 > larghezza_voce_report && i + 1 < fisse.size()) {
            riga += " ...";
            break;
        }
        riga += numero;
    }
    segnala_verifica_fallita(riga);
}

}  // namespace

void calcolo_curva_domanda() {
    for (int h = 1; h <= 24; ++h)
        if (domanda_oraria[h] > 0) ore_domanda = static_cast<std::int16_t>(h);
    for (int k = 1; k <= max_slot_zone; ++k)
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            portate_zone[k][b] = 0;
            perdite_zone[k][b] = 0;
            velocita_zone[k][b] = 0;
        }
    segnala_utenze_a_portata_fissa();
    azzera_passi_pompe();
    // the users are judged on the design run and on every settled hour, each against what it
    // was asked there
    registra_progetto_utenze();
    for (int k = 1; k <= ore_domanda; ++k) {
        ora_domanda = static_cast<std::int16_t>(k);
        scrivi_riga_tabulato(" calcolo secondo curva domanda progr=" + str_intero(k, 3));
        // No demand, no draw: the outlet law scaled to 0 would lose nothing and let the
        // pipes alone limit the flows. The slot keeps its zeros.
        if (domanda_oraria[k] <= 0) continue;
        calcolo_cross(1, 0, 500);
        passo_portate_rami = "ora" + str_intero(k, 3);
        const std::string ora = passo_portate_rami + ": ";
        // an hour that does not settle is a failed check; its flows still fill the tables
        if (calcolo_convergente != 1 && stop_calcolo == 0) segnala_non_convergente(ora);
        if (calcolo_convergente == 1) {
            registra_passo_pompe(k);
            registra_passo_utenze(ora);
        }
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            portate_zone[k][b] = rami[b].portata;
            perdite_zone[k][b] = std::fabs(calcola_perdita_ramo(b));
            velocita_zone[k][b] = std::fabs(velocita_tubo(rami[b].tubazione, rami[b].portata));
        }
    }
    // each pump on the hour that drove it farthest off its curve
    segnala_passi_pompe("ora");
    // ora_domanda stays at the last hour, whose flows the branches keep; a new project clears it.
    report_portate_domanda(true);
    report_portate_domanda(false);
    report_totali_domanda();
}

void report_portate_domanda(bool per_rami) {
    const int ore = std::clamp<int>(ore_domanda, 0, 24);
    int primo = 1;
    do {
        tabella_portate_domanda(per_rami, primo, std::min(primo + 7, ore));
        primo += 8;
    } while (primo <= ore);
}

void report_totali_domanda() {
    const campi_tabella campi{{4, "prog", ""}, {9, "domanda", "%"}, {12, "qtot", "mc/h"}};
    std::vector<std::string> righe;
    const int ore = std::clamp<int>(ore_domanda, 0, 24);
    for (int k = 1; k <= ore; ++k) {
        const double totale = totale_utenze_slot(k);
        x_grafico[k] = domanda_oraria[k];
        y_grafico[k] = totale;
        riga_campi c(campi);
        c.intero(k)
            .testo_destra(str_reale(domanda_oraria[k], 5, 0))
            .testo_destra(cifre_in_campo(totale, 12, 3, 3));
        righe.push_back(c.str());
    }
    scrivi_tabella_campi("totalidomanda", "report totali utenze", campi, righe);
}

// ---- demand charts

namespace {

// The chart's points in % of the largest demand and of the largest total flow, and the
// fitted curve. False (nothing changed) when the curve cannot be fitted: fewer than 5
// distinct demands, or no demand or no flow to scale by.
bool prepara_curva_domanda(double& x_minimo, double& x_massimo, std::string& motivo) {
    const int n = std::clamp<int>(ore_domanda, 0, 24);
    vettore<double, 24> x{}, y{};
    double xmax = 0, ymax = 0;
    std::vector<double> distinte;
    for (int k = 1; k <= n; ++k) {
        x[k] = domanda_oraria[k];
        y[k] = totale_utenze_slot(k);
        xmax = std::max(xmax, x[k]);
        ymax = std::max(ymax, y[k]);
        if (std::find(distinte.begin(), distinte.end(), x[k]) == distinte.end()) distinte.push_back(x[k]);
    }
    if (distinte.size() < 5) {
        motivo = "curva domanda: servono almeno 5 valori diversi di domanda per il grafico!";
        return false;
    }
    if (!(xmax > 0) || !(ymax > 0) || !std::isfinite(ymax)) {
        motivo = "curva domanda: portate o domande tutte nulle, grafico non disponibile!";
        return false;
    }
    x_minimo = 100;
    x_massimo = 0;
    for (int k = 1; k <= n; ++k) {
        x[k] = x[k] * 100 / xmax;
        y[k] = y[k] * 100 / ymax;
        x_minimo = std::min(x_minimo, x[k]);
        x_massimo = std::max(x_massimo, x[k]);
    }
    vettore_coefficienti c{};
    regressione_polinomiale(x, y, 4, n, c);
    for (int i = 1; i <= 5; ++i)
        coeff_grafico[i] = std::isfinite(static_cast<double>(c[i])) ? static_cast<double>(c[i]) : 0.0;
    x_grafico = x;
    y_grafico = y;
    return true;
}

}  // namespace

void grafico_domanda_acquedotto() {
    double a = 0, b = 0;
    std::string motivo;
    if (!prepara_curva_domanda(a, b, motivo)) {
        ui().messaggio(tipo_messaggio::avvertimento, motivo);
        return;
    }
    imposta_didascalia_grafico(
        "grafico della portata in % rispetto alla massima in funzione della domanda %");
    procedura_grafico = disegna_curva_domanda;
    mostra_finestra_grafico();
}

void disegna_curva_domanda() {
    double a = 0, b = 0;
    std::string motivo;
    numero_assi_y = 1;
    disegna_assi_grafico("D%", "Q%", 1, 0, 0, 100, 100);
    if (prepara_curva_domanda(a, b, motivo)) {
        const vettore<double, 5> c = coeff_grafico;
        traccia_funzione(
            [c](double x) {
                return c[1] + c[2] * x + c[3] * x * x + c[4] * x * x * x + c[5] * x * x * x * x;
            },
            4, a, b);
    }
    scrivi_titolo_grafico("");
}

void istogramma_domanda_acquedotto() {
    vettore<double, 24> valori{}, ore{};
    int n = 0;
    double minimo = 0, massimo = 0;
    for (int h = 1; h <= 24 && domanda_oraria[h] != 0; ++h) {
        ++n;
        valori[n] = domanda_oraria[h];
        ore[n] = h;
        if (valori[n] < minimo) minimo = valori[n];
        if (n == 1 || valori[n] > massimo) massimo = valori[n];
    }
    // bars from 0 %: their heights compare as the demands do
    mostra_grafico_xy("istogramma curva domanda acquedotto in %", "periodo", "%", valori, ore, n, minimo,
                      massimo);
}

// ---- comparison of projects

void memorizza_portate_confronto(std::int32_t slot, std::string_view nome) {
    if (slot != 0) nomi_confronto[slot] = nome;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        portate_zone[slot][b] = rami[b].portata;
        tubi_confronto[slot][b] = static_cast<std::int16_t>(rami[b].tubazione);
    }
}

void report_confronto_portate(std::int32_t n) {
    num_confronti = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k)
        scrivi_riga_tabulato("file=" + str_intero(k) + " " + (k <= 5 ? nomi_confronto[k].str() : ""));
    std::string numeri = "      ", titoli = "ramo..";
    for (int k = 1; k <= n; ++k) {
        numeri += str_intero(k) + std::string(17, ' ');
        titoli += "q[mc/h]..tubo.....";
    }
    scrivi_riga_tabulato_testo(numeri);
    scrivi_riga_tabulato_testo(titoli);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        std::string riga = utf8_riempi_destra(str_intero(b, 4), 6);
        for (int k = 1; k <= n && utf8_lunghezza(riga) < 80; ++k)
            riga += utf8_riempi_destra(str_reale(portate_zone[k][b], 7, 3), 9) +
                    utf8_riempi_destra(utf8_sinistra(nome_tubo(tubi_confronto[k][b]).str(), 9), 9);
        scrivi_riga_tabulato_testo(riga);
    }
    mostra_visore(0);
}

}  // namespace idraven

/*
 * Runs parametric studies of a network and writes their reports to the listing. Each case loads
 * its parameters into studio_corrente and runs esegui_calcolo_rete in batch mode. The results of
 * each case are copied into studio_parametrico's per-case arrays. With q_assegnata 0, the cases
 * come from the ESE lines of script_studio. Otherwise, a ten-value grid drives a bisection on X
 * that brings one branch's flow, or the users' total flow, to a target, one case per cycle of Y, Z
 * or W. fine_studio puts plain calculation back on every return.
 */
#include "results/studio_parametrico.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "base/visore.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/righe_progetto.h"
#include "input/valori_comandi.h"
#include "results/prevalenze_percorsi.h"

namespace idraven {

tstudio_parametrico studio_parametrico;
std::vector<std::string> script_studio;
std::array<std::string, 10> griglia_studio;
// 0 runs the script's cases; any other value runs the bisection driven by griglia_studio.
std::uint8_t q_assegnata = 0;
// At most one of these is 1, as set by scegli_ciclo_studio; it names the parameter stepped from
// one bisection case to the next.
std::uint8_t ciclo_y = 0, ciclo_z = 0, ciclo_w = 0;
// 2 adds the row of X values to each case block.
std::uint8_t tipo_report = 1;
// The number of network calculations run by the current study.
int calcoli_studio = 0;

// Row labels of griglia_studio, used in error messages. Their order is the row numbering that
// leggi_valore_griglia switches on.
const std::array<const char*, 10> etichette_griglia_studio = {
    "minimo valore X",      "massimo valore X", "ramo",
    "valore portata[mc/h]", "tolleranza",       "incremento ciclo",
    "iterazioni(max 20)",   "costo EE[E/kWh]",  "ore annue funzionamento",
    "anni ammortamento]"};

namespace {

// The study parameters (X..W, a..d, blocked branch, pump speed) as one record.
tparametri parametri_studio_attuali() {
    tparametri p;
    p.x = parametri_xyzw[1];
    p.y = parametri_xyzw[2];
    p.z = parametri_xyzw[3];
    p.w = parametri_xyzw[4];
    p.a = parametri_abcd[1];
    p.b = parametri_abcd[2];
    p.c = parametri_abcd[3];
    p.d = parametri_abcd[4];
    p.ramo_bloccato = ramo_bloccato_studio;
    p.v = valore_studio;
    return p;
}

void azzera_parametri_studio() {
    parametri_xyzw.riempi(0);
    parametri_abcd.riempi(0);
    ramo_bloccato_studio = 0;
    valore_studio = 0;
}

// However a study ends, the next calculations are plain ones again: no case flag, no
// parameters, no blocked branch or pump speed left for the project reset to apply.
struct fine_studio {
    // Runs on every return or exception out of esegui_studio_parametrico, because the object lives
    // on its stack.
    ~fine_studio() {
        modo_batch = 0;
        studio_corrente = tparametri{};
        azzera_parametri_studio();
    }
};

// The number after the key, or nothing when it does not read.
std::optional<double> numero_dopo(const std::string& riga, std::size_t chiave) {
    // `chiave` is the position just past the key; spaces are removed before reading.
    return leggi_reale(togli_spazi(std::string_view(riga).substr(chiave)));
}

// A case's cell: its flow and the whole pipe name (15 characters) fit; three cases a line.
constexpr std::size_t larghezza_cella_caso = 24;
constexpr int casi_per_riga = 3;

std::string cella(const std::string& valore) {
    std::string s = valore;
    // Pads short values to the cell width; a longer value is kept whole and shifts the following
    // cells.
    if (s.size() < larghezza_cella_caso) s.append(larghezza_cella_caso - s.size(), ' ');
    return s;
}

std::string cella_reale(double v, int w, int d) { return cella(str_reale(v, w, d)); }

bool rete_con_pompe() { return num_pompe_presenti() > 0; }

// The electric power of case c: the hydraulic power through the pump efficiency when the
// network has pumps and that efficiency is known.
double potenza_elettrica_caso(int c) {
    const auto& s = studio_parametrico;
    double w = s.potenza_tubi_caso[c];
    // Efficiency is in percent. For example, 1000 W at 80% gives 1250 W.
    if (rete_con_pompe() && s.rend_pompa_caso[c] != 0) w = w * 100 / s.rend_pompa_caso[c];
    return w;
}

}  // namespace

void azzera_studio_parametrico() {
    // The in_studio flag survives the reset, as do each case's in_studio and v below.
    const std::uint8_t in_studio = studio_corrente.in_studio;
    studio_corrente = tparametri{};
    studio_corrente.in_studio = in_studio;
    azzera_parametri_studio();
    auto& s = studio_parametrico;
    // The per-case rows are allocated on first use, for indices 0..max_casi_studio.
    if (s.portate_casi.empty()) {
        s.portate_casi.resize(max_casi_studio + 1);
        s.tubi_casi.resize(max_casi_studio + 1);
    }
    for (int k = 0; k <= max_casi_studio; ++k) {
        s.portate_casi[k].fill(0);
        s.tubi_casi[k].fill(0);
        const tparametri vecchio = s.parametri_caso[k];
        s.parametri_caso[k] = tparametri{};
        s.parametri_caso[k].in_studio = vecchio.in_studio;
        s.parametri_caso[k].v = vecchio.v;
        s.testo_xyzw_caso[k].clear();
        s.testo_abcd_caso[k].clear();
    }
    s.x_minimo = s.x_massimo = s.tolleranza = s.portata_obiettivo = 0;
    s.ramo_obiettivo = 0;
    s.num_casi = 0;
    s.file_studio.clear();
    s.giri_caso.fill(0);
    s.costo_tubi_caso.fill(0);
    s.potenza_tubi_caso.fill(0);
    s.rend_pompa_caso.fill(0);
    s.w_pompa_caso.fill(0);
}

void scegli_ciclo_studio(int voce) {
    // 1 selects Y, 2 selects Z and 3 selects W; any other value selects no cycle.
    ciclo_y = voce == 1 ? 1 : 0;
    ciclo_z = voce == 2 ? 1 : 0;
    ciclo_w = voce == 3 ? 1 : 0;
}

int ciclo_studio_scelto() { return ciclo_y ? 1 : ciclo_z ? 2 : ciclo_w ? 3 : 0; }

void interpreta_script_ese() {
    azzera_studio_parametrico();
    auto& s = studio_parametrico;
    int i = 0;
    for (const std::string& originale : script_studio) {
        // Keys are matched in upper case, and every line is passed to assegna_parametri_xyzw
        // whatever its key.
        const std::string riga = maiuscolo_testo(originale);
        assegna_parametri_xyzw(riga, 0);
        if (riga.size() > 4 && riga.starts_with("BLO=")) {
            // Only values that fit an int16_t are taken, cut toward zero; others leave the blocked
            // branch unchanged.
            if (auto v = numero_dopo(riga, 4); v && std::abs(*v) <= 32767)
                ramo_bloccato_studio = static_cast<std::int16_t>(std::trunc(*v));
        }
        if (riga.size() > 1 && riga.starts_with("V=")) {
            if (auto v = numero_dopo(riga, 2)) valore_studio = std::trunc(*v);
        }
        // the file name keeps its case: file names are case-sensitive here
        if (riga.size() > 5 && riga.starts_with("FILE=")) s.file_studio = togli_spazi(originale.substr(5));
        // An ESE line snapshots the parameters read so far into the next case, so later lines only
        // affect later cases. Past max_casi_studio, each further ESE rewrites the last case.
        if (riga.size() >= 3 && riga.starts_with("ESE")) {
            if (i < max_casi_studio) ++i;
            s.num_casi = static_cast<std::int16_t>(i);
            s.parametri_caso[i] = parametri_studio_attuali();
            stringa xyzw, abcd;
            std::uint8_t definiti = 0;
            componi_riga_parametri(xyzw, abcd, definiti);
        }
    }
    // The parameters after the last line, used as the base that the bisection cycles step from.
    studio_corrente = parametri_studio_attuali();
}

// r runs 0..9 as in etichette_griglia_studio. Rows 0, 1, 3, 4, 5 and 7 take any number, row 2 a
// branch in 0..max_rami_studio, and rows 6, 8 and 9 a whole count up to 65535. Row 6's count is
// the number of cycle cases.
bool leggi_valore_griglia(int r, const std::string& valore, std::string& errore) {
    auto& s = studio_parametrico;
    const auto v = numero_digitato(togli_spazi(valore));
    const std::string nome = etichette_griglia_studio[static_cast<std::size_t>(r)];
    if (!v) {
        errore = "valore non numerico nella riga \"" + nome + "\": " + valore;
        return false;
    }
    // a branch or a count is a whole number in its range: anything else is refused, never cut
    auto conteggio = [&](double massimo) {
        return valore_ammesso("riga \"" + nome + "\"", valore, 0, massimo, errore, true);
    };
    switch (r) {
        case 0:
            s.x_minimo = *v;
            break;
        case 1:
            s.x_massimo = *v;
            break;
        case 2: {
            const auto n = conteggio(max_rami_studio);
            if (!n) return false;
            s.ramo_obiettivo = static_cast<std::int16_t>(*n);
            break;
        }
        case 3:
            s.portata_obiettivo = *v;
            break;
        case 4:
            s.tolleranza = *v;
            break;
        case 5:
            s.incremento_ciclo = *v;
            break;
        case 7:
            s.costo_energia = *v;
            break;
        default: {
            const auto conteggio_letto = conteggio(65535);
            if (!conteggio_letto) return false;
            const auto n = static_cast<std::uint16_t>(*conteggio_letto);
            if (r == 6) s.num_cicli = n;
            if (r == 8) s.ore_annue = n;
            if (r == 9) s.anni_ammortamento = n;
        }
    }
    return true;
}

bool leggi_griglia_studio(std::string& errore) {
    // Stops at the first refused row; the rows before it are already stored.
    for (int r = 0; r < 10; ++r)
        if (!leggi_valore_griglia(r, griglia_studio[static_cast<std::size_t>(r)], errore)) return false;
    return true;
}

double portata_totale_utenze() {
    double q = 0;
    for (std::int32_t i = 1; i <= num_utenze; ++i) q += utenze[i].portata_utenza;
    return q;
}

std::string file_studio_risolto() {
    namespace fs = std::filesystem;
    const fs::path f(studio_parametrico.file_studio);
    // A relative name missing from the current folder is looked up under cartella_esempi; an empty
    // name is returned empty.
    if (f.empty() || f.is_absolute() || fs::exists(f)) return f.string();
    return (cartella_esempi / f).string();
}

bool esegui_caso_parametrico(const std::string& file, int k) {
    if (k < 1 || k > max_casi_studio) return false;
    auto& s = studio_parametrico;
    // Batch mode is on only around the calculation, and the case's parameters reach the
    // calculation through studio_corrente.
    modo_batch = 1;
    studio_corrente = s.parametri_caso[k];
    studio_corrente.in_studio = 1;
    esegui_calcolo_rete(file, 1);
    modo_batch = 0;
    ++calcoli_studio;
    // Checked after the calculation, since num_rami is known only once the file is loaded; the
    // per-case branch arrays hold at most max_rami_studio entries.
    if (num_rami > max_rami_studio) {
        ui().messaggio(tipo_messaggio::errore, "la rete ha " + str_intero(num_rami) +
                                                   " rami: uno studio ne tratta al massimo " +
                                                   str_intero(max_rami_studio));
        return false;
    }
    stringa xyzw, abcd;
    std::uint8_t definiti = 0;
    componi_riga_parametri(xyzw, abcd, definiti);
    s.testo_xyzw_caso[k] = xyzw.str();
    s.testo_abcd_caso[k] = abcd.str();
    s.costo_tubi_caso[k] = costo_totale_rete();
    s.potenza_tubi_caso[k] = potenza_idraulica_tubazioni;
    // Only the first pump's efficiency, power, head and speed are kept for each case.
    s.rend_pompa_caso[k] = dati_generali.rendimento_pompe[1];
    s.w_pompa_caso[k] = dati_generali.potenza_pompe[1];
    s.h_pompa_caso[k] = dati_generali.prevalenza_pompe[1];
    s.giri_caso[k] = dati_generali.velocita_pompe[1];
    for (std::int32_t l = 1; l <= num_rami; ++l) {
        s.portate_casi[k][l] = rami[l].portata;
        s.tubi_casi[k][l] = static_cast<std::int16_t>(rami[l].tubazione);
    }
    return true;
}

bool esegui_casi_script() {
    auto& s = studio_parametrico;
    tabulato_su_secondario();
    const std::string file = file_studio_risolto();
    // Stops at the first failing case, and no report is written then.
    for (int k = 1; k <= s.num_casi; ++k)
        if (!esegui_caso_parametrico(file, k)) return false;
    scrivi_riga_tabulato("assegnazione parametri in funzione di dati ingresso variabili");
    report_parametri_casi();
    report_studio_parametrico(s.num_casi, "", "");
    return true;
}

bool esegui_studio_parametrico() {
    fine_studio fine;
    calcoli_studio = 0;
    if (q_assegnata == 0) {
        interpreta_script_ese();
        return esegui_casi_script();
    }
    auto& s = studio_parametrico;
    azzera_studio_parametrico();
    tabulato_su_secondario();
    interpreta_script_ese();
    std::string errore;
    if (!leggi_griglia_studio(errore)) {
        ui().messaggio(tipo_messaggio::errore, errore);
        return false;
    }
    const std::string file = file_studio_risolto();
    if (file.empty() || !std::filesystem::is_regular_file(file)) {
        ui().messaggio(tipo_messaggio::errore, "Il file:" + s.file_studio + " non esiste!");
        return false;
    }
    // One case without a cycle, otherwise num_cicli cases capped at max_casi_studio; a count of 0
    // still runs one case.
    int n = ciclo_studio_scelto() != 0 ? s.num_cicli : 1;
    if (n > max_casi_studio) n = max_casi_studio;
    if (n == 0) n = 1;
    for (int c = 1; c <= n; ++c) {
        // Stepped before every case, the first included. For example, base Y 2 and increment 0.5
        // give cases with Y = 2.5, 3, 3.5.
        if (ciclo_w) studio_corrente.w += s.incremento_ciclo;
        if (ciclo_y) studio_corrente.y += s.incremento_ciclo;
        if (ciclo_z) studio_corrente.z += s.incremento_ciclo;
        s.parametri_caso[c] = studio_corrente;
        // Bisection on X, at most 20 calculations a case. When the target is at or above the
        // computed flow, the lower bound rises. For example, with X in 0..10 the first run is at
        // 5, and a flow below target makes the next run 7.5. The case keeps the results of its
        // last run.
        double basso = s.x_minimo, alto = s.x_massimo;
        for (int j = 1; j <= 20; ++j) {
            const double x = (basso + alto) / 2;
            s.parametri_caso[c].x = x;
            if (!esegui_caso_parametrico(file, c)) return false;
            if (s.ramo_obiettivo > num_rami) {
                ui().messaggio(tipo_messaggio::errore, "il ramo " + str_intero(s.ramo_obiettivo) +
                                                           " non esiste nella rete dello studio");
                return false;
            }
            // Branch 0 means the total flow of all users.
            const double q = s.ramo_obiettivo != 0 ? rami[s.ramo_obiettivo].portata : portata_totale_utenze();
            if (s.portata_obiettivo >= q)
                basso = x;
            else
                alto = x;
            s.num_casi = static_cast<std::int16_t>(c);
            // Stops once the bracket is no wider than the tolerance; a tolerance of 0 or less runs
            // all 20.
            if (std::abs(alto - basso) <= s.tolleranza) break;
        }
    }
    const std::string riga_file = "FILE=" + s.file_studio;
    const std::string riga_condizione =
        s.ramo_obiettivo != 0
            ? "Condizione :  Q[" + std::to_string(s.ramo_obiettivo) +
                  "] =" + str_reale(s.portata_obiettivo, 8, 3) + " agendo su X"
            : "Condizione:tutte le utenze Q=" + str_reale(s.portata_obiettivo, 8, 3) + " agendo su X";
    // The script mode writes the same reports without the file and condition lines.
    report_parametri_casi();
    report_studio_parametrico(s.num_casi, riga_file, riga_condizione);
    return true;
}

void report_parametri_casi() {
    const auto& s = studio_parametrico;
    scrivi_riga_tabulato("FILE=" + s.file_studio);
    for (int c = 1; c <= s.num_casi; ++c) {
        scrivi_riga_tabulato("caso=" + std::to_string(c));
        // A case with neither parameter text gets a single "nessun parametro" line.
        if (s.testo_xyzw_caso[c].empty() && s.testo_abcd_caso[c].empty())
            scrivi_riga_tabulato("nessun parametro");
        if (!s.testo_xyzw_caso[c].empty()) scrivi_riga_tabulato(s.testo_xyzw_caso[c]);
        if (!s.testo_abcd_caso[c].empty()) scrivi_riga_tabulato(s.testo_abcd_caso[c]);
    }
}

void report_studio_parametrico(int n, const std::string& riga_file, const std::string& riga_condizione) {
    // Full blocks of three cases, then one short block for the rest. For example, 7 cases give
    // blocks 1-3, 4-6 and 7-7.
    int f = 1;
    for (; f + casi_per_riga - 1 <= n; f += casi_per_riga)
        report_casi_parametrici(riga_file, riga_condizione, f, f + casi_per_riga - 1);
    if (f <= n) report_casi_parametrici(riga_file, riga_condizione, f, n);
    scrivi_riga_tabulato("CTUBI[€]=costo complessivo tubazioni CTA=costo annuo tubazioni");
    scrivi_riga_tabulato("CE=costo energia CTot=CTA+CE");
    scrivi_riga_tabulato("WEL=potenza elettrica tubazioni");
    scrivi_riga_tabulato("pompa: H=prevalenza[m]  W=potenza ren%=rendimento");
    mostra_visore_ridotto();
}

void report_casi_parametrici(const std::string& riga_file, const std::string& riga_condizione, int f, int g) {
    const auto& s = studio_parametrico;
    auto riga = [&](const std::string& etichetta, auto valore) {
        std::string r = etichetta;
        for (int c = f; c <= g; ++c) r += valore(c);
        scrivi_riga_tabulato(r);
    };
    riga_separatore_tabulato();
    // The title, file and condition lines head only the first block.
    if (f < 2) {
        scrivi_riga_tabulato("%report calcolo parametrico [portate dei rami   in mc/h]");
        if (!riga_file.empty()) scrivi_riga_tabulato(riga_file);
        if (!riga_condizione.empty()) scrivi_riga_tabulato(riga_condizione);
    }
    riga("Caso....", [](int c) { return cella(str_intero(c, 5)); });
    riga("ramo....", [](int) { return cella("....Q... tubo"); });
    riga("        ", [](int) { return cella("....mc/h"); });
    // Branches past max_rami_studio have no stored results and are left out.
    const std::int32_t rami_report = std::min<std::int32_t>(num_rami, max_rami_studio);
    for (std::int32_t j = 1; j <= rami_report; ++j)
        riga(str_intero(j, 4) + "....", [&](int c) {
            return cella(parte_sinistra(str_reale(s.portate_casi[c][j], 8, 3), 8) + " " +
                         parte_sinistra(nome_tubo(s.tubi_casi[c][j]).str(), 15));
        });
    scrivi_riga_tabulato("");
    if (tipo_report == 2) riga("X=       ", [&](int c) { return cella_reale(s.parametri_caso[c].x, 7, 3); });
    riga("Wel[W]..", [&](int c) { return cella_reale(potenza_elettrica_caso(c), 8, 0); });
    riga("CTUBI[€]", [&](int c) { return cella_reale(s.costo_tubi_caso[c], 8, 0); });
    // no amortised cost without years of amortisation
    auto annuo = [&](int c) { return s.costo_tubi_caso[c] / s.anni_ammortamento; };
    // Watts times €/kWh times hours, over 1000 for kWh. For example, 1250 W at 0.2 €/kWh for 2000
    // h gives 500.
    auto energia = [&](int c) { return potenza_elettrica_caso(c) * s.costo_energia * s.ore_annue / 1000; };
    riga("CT......",
         [&](int c) { return s.anni_ammortamento == 0 ? cella("    ----") : cella_reale(annuo(c), 8, 0); });
    riga("CE......", [&](int c) { return cella_reale(energia(c), 8, 0); });
    riga("Ctot....", [&](int c) {
        return s.anni_ammortamento == 0 ? cella("    ----") : cella_reale(energia(c) + annuo(c), 8, 0);
    });
    // Pump rows appear only for a network with pumps; the values are those of the first pump.
    if (rete_con_pompe()) {
        scrivi_riga_tabulato("Pompe");
        riga("H[m]....", [&](int c) { return cella_reale(s.h_pompa_caso[c], 8, 2); });
        riga("Wel[W]..", [&](int c) { return cella_reale(s.w_pompa_caso[c], 8, 0); });
        riga("ren%....", [&](int c) { return cella_reale(s.rend_pompa_caso[c], 8, 1); });
        riga("giri%....", [&](int c) { return cella_reale(s.giri_caso[c], 8, 1); });
    }
    riga_separatore_tabulato();
}

}  // namespace idraven

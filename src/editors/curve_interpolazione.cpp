/*
 * Turns a grid of measured points typed for a pump, fan, fan-coil or diffuser into fitted curves.
 * It reports the fit to the listing, shows the chart and, once the user confirms, stores the
 * record with its points. elabora_curve validates the grid, gathers the used rows into the shared
 * 1-based point arrays and their counts, and sets the flow range. It then calls the interpola_*
 * functions, which fit into coefficienti_interpolazione, copy the coefficients into the current
 * machine record and print them against the model functions that read that record. The chart
 * functions read the same arrays afterwards. Storing keeps the previous curve file so that a
 * failed archive write can put it back.
 */
#include "editors/curve_interpolazione.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "base/visore.h"
#include "components/diffusori.h"
#include "components/equazioni_curve.h"
#include "components/fancoil.h"
#include "components/pompe.h"
#include "components/ventilatori.h"
#include "editors/editori_archivi.h"
#include "editors/griglia_input.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

// The point arrays share indices: entry i of each value array belongs to the flow
// punti_portata[i]. What each array holds depends on the machine type; for a fan-coil,
// punti_rendimento holds the output, and for a diffuser it holds the throw.
vettore<double, 24> punti_portata{};
vettore<double, 24> punti_prevalenza{};
vettore<double, 24> punti_npsh{};
vettore<double, 24> punti_rendimento{};
// The number of grid rows used as points. grafico_curve_fancoil takes the last flow from it.
std::int32_t num_punti_curva = 0;
std::int32_t grado_interpolazione = 0;
// polinomio_punti writes each fit here. Term i multiplies the flow raised to the power i - 1, and
// rapporto_interpolazione prints the terms in that form.
vettore_coefficienti coefficienti_interpolazione{};
// The grid rows that became points, in order: point i came from row righe_punti[i - 1].
std::vector<int> righe_punti;

namespace {

// Points of each curve that have both their flow and their value.
std::int32_t punti_con_prevalenza = 0;
std::int32_t punti_con_rendimento = 0;
std::int32_t punti_con_npsh = 0;

// The law legge_potenza_corrente evaluates.
double k_legge = 0;
double n_legge = 0;

// Returns the name of the current record of the family that tipo_macchina selects, or an empty
// string for any other type.
std::string nome_macchina() {
    switch (tipo_macchina) {
        case macchina_pompa:
            return pompa_corrente.nome.str();
        case macchina_ventilatore:
            return ventilatore_corrente.nome.str();
        case macchina_fancoil:
            return fancoil_corrente.nome.str();
        case macchina_bocchetta:
            return bocchetta_corrente.nome.str();
        default:
            return "";
    }
}

// Also true for an empty string, since no non-space character is found.
bool vuoto(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// Compares values exactly: flows 100, 100 and 200 count as 2 distinct values.
int distinte(const vettore<double, 24>& x, std::int32_t n) {
    std::set<double> valori;
    for (int i = 1; i <= n; ++i) valori.insert(x[i]);
    return static_cast<int>(valori.size());
}

void avviso_punti_insufficienti(const std::string& curva) {
    ui().messaggio(tipo_messaggio::errore, "impossibile interpolare la curva " + curva + " di " +
                                               nome_macchina() +
                                               ": servono almeno due punti con portate diverse!");
}

// Least squares of degree g (lowered to the distinct flows - 1) through the first n points
// into coefficienti_interpolazione (every other coefficient 0); false when fewer than two
// distinct flows are there.
bool polinomio_punti(const vettore<double, 24>& y, std::int32_t n, std::int32_t g) {
    // Cleared first, so a failed fit leaves no coefficient from an earlier fit here.
    coefficienti_interpolazione.riempi(0.0L);
    const int d = distinte(punti_portata, n);
    if (n < 2 || d < 2) return false;
    // For example, 5 points on 3 distinct flows asked for degree 4 are fitted with degree 2.
    grado_interpolazione = std::min(g, d - 1);
    regressione_polinomiale(punti_portata, y, grado_interpolazione, n, coefficienti_interpolazione);
    return true;
}

// Coefficients past `quanti` are set to 0. A fan-coil output of degree 3 keeps four terms, and its
// fifth is 0.
void copia_coefficienti(vettore<double, 5>& destinazione, int quanti) {
    for (int i = 1; i <= 5; ++i)
        destinazione[i] = i <= quanti ? static_cast<double>(coefficienti_interpolazione[i]) : 0.0;
}

// A field of 9 characters: the deviation in percent of `riferimento`, blank when it is 0.
std::string scarto(double differenza, double riferimento, int decimali) {
    // For example, a difference of -2 on a reference of 40 gives -5.0.
    if (riferimento == 0) return std::string(9, ' ');
    return str_reale(differenza * 100 / riferimento, 9, decimali);
}

// The deviation in percent of the model value. A model value within `zero` of 0 has no
// relative deviation: an exact fit when the measured value is 0 too (a point at no flow
// with no efficiency, as makers' tables start), else a blank field.
std::string scarto_sul_modello(double teorico, double misura, double zero, int decimali) {
    // For example, a model value of 50 and a measure of 48 give (50 - 48) * 100 / 50 = 4.0.
    if (std::fabs(teorico) > zero) return str_reale((teorico - misura) * 100 / teorico, 9, decimali);
    return std::fabs(misura) <= zero ? str_reale(0, 9, decimali) : std::string(9, ' ');
}

}  // namespace

// Gives the permitted range of each grid column. For pumps and fans, column 1 is the flow; column
// 2 goes up to 10000 for a pump or 100000 for a fan; column 3 goes up to 100 as efficiency or 1e8
// as absorbed power; any further column goes up to 1000. All fan-coil columns share one percentage
// ceiling. An unknown type allows only 0.
limiti_colonna limiti_colonna_curve(std::uint8_t tipo, int colonna, bool potenza_assorbita) {
    const std::string nome = intestazione_colonna_curve(tipo, colonna, potenza_assorbita);
    switch (tipo) {
        case macchina_pompa:
        case macchina_ventilatore: {
            const bool pompa = tipo == macchina_pompa;
            if (colonna == 1) return {nome, 0, pompa ? portata_pompa_massima : portata_ventilatore_massima};
            if (colonna == 2) return {nome, 0, pompa ? 10000.0 : 100000.0};
            if (colonna == 3) return {nome, 0, potenza_assorbita ? 100000000.0 : 100.0};
            return {nome, 0, 1000};
        }
        case macchina_fancoil:
            return {nome, 0, percento_fancoil_massimo};
        case macchina_bocchetta:
            if (colonna == 1) return {nome, 0, portata_bocchetta_massima};
            if (colonna == 2) return {nome, 0, 10000};
            if (colonna == 3) return {nome, 0, 1000};
            return {nome, 0, 200};
        default:
            return {nome, 0, 0};
    }
}

// Lists the grid rows behind the points, or "nessuno" when no row was used.
std::string testo_punti_usati() {
    std::string t = "punti usati (righe della griglia):";
    for (int r : righe_punti) t += " " + std::to_string(r);
    if (righe_punti.empty()) t += " nessuno";
    return t;
}

// Prints one fit in three parts: the coefficients in coefficienti_interpolazione, then each point
// with its measured value, model value and deviation, then the flow range of the current record.
// The model reads the current record, so the coefficients must be copied into it before this call.
// Fan pressure is also clamped to the qmin..qmax set before the fit.
void rapporto_interpolazione(rapporto_curva tipo, std::int32_t n, std::int32_t grado,
                             const std::string& intestazione) {
    const char* titolo = "";
    int dec_valori = 2;
    int dec_scarto = 1;
    int dec_portata = 2;
    // These defaults serve the pump head report; each case below replaces only what differs.
    const vettore<double, 24>* misure = &punti_prevalenza;
    double (*modello)(double) = prevalenza_pompa;
    switch (tipo) {
        case rapporto_curva::qh_pompa:
            titolo = "interpolazione curva q-h pompa";
            dec_scarto = 2;
            break;
        case rapporto_curva::rendimento_pompa:
            titolo = "interpolazione curva q-rend% pompa";
            misure = &punti_rendimento;
            modello = rendimento_pompa;
            break;
        case rapporto_curva::npsh_pompa:
            titolo = "interpolazione curva q-NPSH pompa";
            misure = &punti_npsh;
            modello = npsh_pompa;
            break;
        case rapporto_curva::qh_ventilatore:
            titolo = "interpolazione curva q-h ventilatore";
            dec_valori = 1;
            dec_portata = 0;
            modello = pressione_ventilatore;
            break;
        case rapporto_curva::rendimento_ventilatore:
            titolo = "interpolazione curva q-rend% ventilatore";
            dec_portata = 0;
            misure = &punti_rendimento;
            modello = rendimento_ventilatore;
            break;
        case rapporto_curva::w_fancoil:
            titolo = "interpolazione curva q-Wtermica fancoil";
            dec_valori = 0;
            dec_portata = 0;
            misure = &punti_rendimento;
            modello = resa_fancoil;
            break;
    }
    scrivi_riga_tabulato(std::string("%") + titolo);
    scrivi_riga_tabulato("Coefficienti:..secondo il polinomio; Y=A1+A2*x+A3*X^2+A4*x^3..");
    // Prints degrees 0..grado. A coefficient above 1000 is printed without decimals, any other
    // with 11.
    for (int i = 1; i <= grado + 1; ++i) {
        const double c = static_cast<double>(coefficienti_interpolazione[i]);
        scrivi_riga_tabulato("termine di grado :" + str_intero(i - 1, 3) +
                             (c > 1000 ? str_reale(c, 16, 0) : str_reale(c, 18, 11)));
    }
    scrivi_riga_tabulato(intestazione);
    // the points' values set what is 0 within rounding
    double scala = 0;
    for (int j = 1; j <= n; ++j) scala = std::max(scala, std::fabs((*misure)[j]));
    // For example, values up to 850 make anything within 8.5e-7 count as zero.
    const double zero = scala * 1e-9;
    for (int j = 1; j <= n; ++j) {
        const double q = punti_portata[j];
        const double misura = (*misure)[j];
        const double teorico = modello(q);
        // the point by its row of the grid when the points came from it
        const int punto =
            static_cast<int>(righe_punti.size()) >= n ? righe_punti[static_cast<std::size_t>(j - 1)] : j;
        scrivi_riga_tabulato(utf8_riempi_destra(str_intero(punto, 4), 9) + str_reale(q, 9, dec_portata) +
                             str_reale(misura, 9, dec_valori) + str_reale(teorico, 9, dec_valori) +
                             scarto_sul_modello(teorico, misura, zero, dec_scarto));
    }
    double qmin = 0;
    double qmax = 0;
    switch (tipo_macchina) {
        case macchina_pompa:
            qmin = pompa_corrente.qmin;
            qmax = pompa_corrente.qmax;
            break;
        case macchina_ventilatore:
            qmin = ventilatore_corrente.qmin;
            qmax = ventilatore_corrente.qmax;
            break;
        case macchina_fancoil:
            qmin = fancoil_corrente.qmin;
            qmax = fancoil_corrente.qmax;
            break;
        default:
            break;
    }
    // Fan flows above 1000 m3/h are printed without decimals, all other flows with 3.
    auto portata = [](double q) {
        return tipo_macchina == macchina_ventilatore && q > 1000 ? str_reale(q, 7, 0) : str_reale(q, 7, 3);
    };
    scrivi_riga_tabulato("minimo  valore portata:" + portata(qmin));
    scrivi_riga_tabulato("massimo valore portata:" + portata(qmax));
}

// Fits the second column up to degree 4 and stores all five terms in the pump head or the fan
// pressure. With fewer than two distinct flows it shows a message and returns false.
bool interpola_curva_qh() {
    const bool pompa = tipo_macchina == macchina_pompa;
    if (!polinomio_punti(punti_prevalenza, punti_con_prevalenza, 4)) {
        avviso_punti_insufficienti("Q-H");
        return false;
    }
    if (pompa)
        copia_coefficienti(pompa_corrente.prevalenza, 5);
    else
        copia_coefficienti(ventilatore_corrente.pressione, 5);
    rapporto_interpolazione(pompa ? rapporto_curva::qh_pompa : rapporto_curva::qh_ventilatore,
                            punti_con_prevalenza, 4,
                            pompa ? "       num    Q[mc/h]..H [m].....Hteor......scarto %      "
                                  : "       num    Q[mc/h]..H [Pa]....Hteor......scarto %      ");
    return true;
}

bool interpola_curva_rendimento() {
    const bool pompa = tipo_macchina == macchina_pompa;
    const std::int32_t n = punti_con_rendimento;
    // The requested degree is 3 below four points and 4 otherwise, then capped by the distinct
    // flows. Six distinct flows give degree 4; three give degree 2.
    if (!polinomio_punti(punti_rendimento, n, n < 4 ? 3 : 4)) {
        avviso_punti_insufficienti("Q-rend");
        return false;
    }
    if (pompa)
        copia_coefficienti(pompa_corrente.rendimento, 5);
    else
        copia_coefficienti(ventilatore_corrente.rendimento, 5);
    rapporto_interpolazione(pompa ? rapporto_curva::rendimento_pompa : rapporto_curva::rendimento_ventilatore,
                            n, 4, "    num.......Q[mc/h]..Rend......rend teo..scarto%  ");
    return true;
}

// Only pumps have an NPSH curve, so the fit always goes into pompa_corrente.npsh.
bool interpola_curva_npsh() {
    if (!polinomio_punti(punti_npsh, punti_con_npsh, 4)) {
        avviso_punti_insufficienti("Q-npsh");
        return false;
    }
    copia_coefficienti(pompa_corrente.npsh, 5);
    rapporto_interpolazione(rapporto_curva::npsh_pompa, punti_con_npsh, 4,
                            "num........Q[mc/h]......npsh[m].......npsh teor....scarto perc%  ");
    return true;
}

bool interpola_curva_fancoil() {
    const std::int32_t n = punti_con_rendimento;
    // Fan-coil output is fitted with degree 2 below four points and degree 3 otherwise, so at most
    // four terms are copied.
    if (!polinomio_punti(punti_rendimento, n, n < 4 ? 2 : 3)) {
        avviso_punti_insufficienti("Q-W");
        return false;
    }
    copia_coefficienti(fancoil_corrente.resa, 4);
    rapporto_interpolazione(rapporto_curva::w_fancoil, n, 3, "punto....Q[L/h]...W[W].....Wteor....scarto%");
    return true;
}

// Fits value = a * flow^b for curve 1 (head or drop), 2 (throw) or 3 (noise) over the first n
// points. Points whose flow or value is not positive are dropped first, because both need a
// logarithm. At least two distinct flows must remain. The table numbers the points kept, not grid
// rows, and each deviation is relative to the measured value.
bool interpola_legge_potenza(int curva, std::int32_t n, double& a, double& b) {
    const vettore<double, 24>& valori = curva == 1   ? punti_prevalenza
                                        : curva == 2 ? punti_rendimento
                                                     : punti_npsh;
    // the points whose flow and value have a logarithm
    vettore<double, 24> x{};
    vettore<double, 24> y{};
    std::int32_t m = 0;
    for (int i = 1; i <= n; ++i)
        if (punti_portata[i] > 0 && valori[i] > 0) {
            ++m;
            x[m] = punti_portata[i];
            y[m] = valori[i];
        }
    static const char* const titoli[] = {"", "INTERPOLAZIONE CURVA PERDITA DI CARICO",
                                         "INTERPOLAZIONE CURVA lancio", "INTERPOLAZIONE CURVA rumore (db)"};
    static const char* const curve[] = {"", "perdita di carico", "lancio", "rumore"};
    curva = std::clamp(curva, 1, 3);
    if (distinte(x, m) < 2) {
        avviso_punti_insufficienti(curve[curva]);
        return false;
    }
    scrivi_riga_tabulato(titoli[curva]);
    regressione_potenza(x, y, m, a, b);
    scrivi_riga_tabulato("secondo equazione  H=a*Q^b");
    scrivi_riga_tabulato("Coefficienti...");
    scrivi_riga_tabulato("a=" + str_reale(a, 15, 10) + "  b=" + str_reale(b, 15, 6));
    if (curva == 1) {
        scrivi_riga_tabulato("PUNTO.Q.....Hsp...Hint..DIFF%");
        scrivi_riga_tabulato("      l/h   m     m ");
    } else if (curva == 2) {
        scrivi_riga_tabulato("PUNTO.Q.....L.....Lint..DIFF%");
    } else {
        scrivi_riga_tabulato("PUNTO.Q.....db....dbI..DIFF%");
    }
    for (int j = 1; j <= m; ++j) {
        // For example, a = 0.002 and b = 1.8 at a flow of 1000 give 0.002 * 1000^1.8, about 502.4.
        const double teorico = a * potenza(x[j], b);
        scrivi_riga_tabulato(str_intero(j, 3) + str_reale(x[j], 9, 0) + str_reale(y[j], 9, 3) +
                             str_reale(teorico, 9, 3) + scarto(y[j] - teorico, y[j], 1));
    }
    scrivi_riga_tabulato("Hsp=valore immesso Hint=valore calcolato");
    return true;
}

namespace {

// Every fitted coefficient of the current record within what the archive reader takes.
bool coefficienti_archiviabili() {
    // Collects every coefficient the family's record holds from a fit. An unhandled type collects
    // nothing, so the check passes.
    std::vector<double> c;
    auto aggiungi = [&](const auto& v) {
        for (int j = 1; j <= 5; ++j) c.push_back(v[j]);
    };
    switch (tipo_macchina) {
        case macchina_pompa:
            aggiungi(pompa_corrente.prevalenza);
            aggiungi(pompa_corrente.npsh);
            aggiungi(pompa_corrente.potenza);
            aggiungi(pompa_corrente.rendimento);
            break;
        case macchina_ventilatore:
            aggiungi(ventilatore_corrente.pressione);
            aggiungi(ventilatore_corrente.rendimento);
            break;
        case macchina_fancoil:
            aggiungi(fancoil_corrente.resa);
            c.insert(c.end(), {fancoil_corrente.k, fancoil_corrente.n});
            break;
        case macchina_bocchetta: {
            const tbocchetta& b = bocchetta_corrente;
            c = {b.k_perdita, b.n_perdita, b.k_lancio, b.n_lancio, b.k_rumore, b.n_rumore};
            break;
        }
        default:
            break;
    }
    return std::all_of(c.begin(), c.end(), coefficiente_curva_ammesso);
}

}  // namespace

// Handles one processing of the curve form: it validates the form, builds the points, fits,
// reports, charts and offers storing. errore_input is left at 1 on every outcome that keeps
// nothing and should leave the form open with what was typed.
void elabora_curve(const tdati_griglia& g) {
    errore_input = 0;
    // a stop left by an earlier operation must not hide the chart and the storing
    stop_calcolo = 0;
    // Box 1 holds the description. For pumps and fan-coils, box 2 holds the connection.
    const std::string& descrizione = g.edit[1];
    if (vuoto(descrizione)) {
        ui().messaggio(tipo_messaggio::informazione, "Campo descrizione vuoto!");
        errore_input = 1;
        return;
    }
    switch (tipo_macchina) {
        case macchina_pompa:
            pompa_corrente.nome = descrizione;
            pompa_corrente.attacco = g.edit[2];
            break;
        case macchina_ventilatore:
            ventilatore_corrente.nome = descrizione;
            break;
        case macchina_fancoil:
            fancoil_corrente.nome = descrizione;
            fancoil_corrente.attacco = g.edit[2];
            break;
        case macchina_bocchetta:
            bocchetta_corrente.nome = descrizione;
            break;
        default:
            return;
    }
    if (tipo_macchina == macchina_fancoil) {
        tfancoil& f = fancoil_corrente;
        // Each nominal value is read only if the previous one passed, so the first bad box is the
        // only one reported. wnom in box 4 is read before qnom in box 3.
        leggi_campo_reale("potenza nominale", g.edit[4], f.wnom, potenza_fancoil_minima,
                          potenza_fancoil_massima);
        if (!errore_input)
            leggi_campo_reale("portata nominale", g.edit[3], f.qnom, portata_fancoil_minima,
                              portata_fancoil_massima);
        if (!errore_input)
            leggi_campo_reale("prevalenza nominale", g.edit[5], f.hnom, 0, prevalenza_fancoil_massima);
        // the box is in litres, the record in m3
        double litri = 1000 * f.acqua;
        // The minimum water content depends on potenza_costante and is scaled by 1000, like the
        // record value, to compare in litres.
        if (!errore_input)
            leggi_campo_reale("contenuto acqua", g.edit[6], litri,
                              1000 * acqua_fancoil_minima(f.potenza_costante), acqua_fancoil_massima_litri);
        // The record changes only after the litres pass the check; 12 litres are stored as 0.012.
        if (!errore_input) f.acqua = litri / 1000;
    } else if (tipo_macchina == macchina_bocchetta) {
        leggi_campo_reale("portata nominale", g.edit[3], bocchetta_corrente.qnom, 0,
                          portata_bocchetta_massima);
    }
    if (errore_input) return;

    // Every cell typed must be a number within its column's range: the first that is not is
    // named by column and row, and nothing is fitted or offered for storing.
    const int righe = righe_punti_famiglia(tipo_macchina);
    const int colonne = colonne_dati_famiglia(tipo_macchina);
    for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c) {
            const std::string& t = g.cella(r, c);
            if (vuoto(t)) continue;
            const limiti_colonna l = limiti_colonna_curve(tipo_macchina, c, g.potenza_assorbita);
            std::string perche;
            if (!valore_ammesso(l.nome + " riga " + std::to_string(r), t, l.minimo, l.massimo, perche)) {
                errore_input = 1;
                ui().messaggio(tipo_messaggio::errore, perche);
                return;
            }
        }

    // From here the listing goes to the secondary buffer. ripristino, declared further down,
    // switches it back on every exit after that point.
    tabulato_su_secondario();
    // Cleared so that no value from an earlier grid lingers past the new counts, which the charts
    // read.
    punti_portata.riempi(0.0);
    punti_prevalenza.riempi(0.0);
    punti_npsh.riempi(0.0);
    punti_rendimento.riempi(0.0);
    const tfancoil& fc = fancoil_corrente;
    const bool fancoil = tipo_macchina == macchina_fancoil;

    // The points are the rows down to the last one that holds anything; a row left wholly
    // empty is no point. A column after the second is a curve given when it holds values on
    // more rows than it leaves empty; a column with fewer values is a curve not given, said
    // once. A row without the flow, the second column's value or the value of a column in
    // use is left out whole, named, so that every curve is fitted on the same rows, every
    // value stays on its own flow and the flow range is that of the rows used.
    auto riga_vuota = [&](int r) {
        for (int c = 1; c <= colonne; ++c)
            if (!vuoto(g.cella(r, c))) return false;
        return true;
    };
    // Trailing empty rows are dropped. With data in rows 1 to 6 and row 4 blank, n_righe is 6 and
    // row 4 is skipped as no point.
    int n_righe = righe;
    while (n_righe > 0 && riga_vuota(n_righe)) --n_righe;
    std::array<bool, colonne_griglia_curve + 1> in_uso{};
    std::string colonne_non_date;
    for (int c = 1; c <= colonne; ++c) {
        int piene = 0;
        int vuote = 0;
        for (int r = 1; r <= n_righe; ++r)
            if (!riga_vuota(r)) ++(vuoto(g.cella(r, c)) ? vuote : piene);
        in_uso[static_cast<std::size_t>(c)] = c <= 2 || piene > vuote;
        if (c > 2 && piene > 0 && piene <= vuote)
            colonne_non_date += (colonne_non_date.empty() ? "" : ", ") +
                                limiti_colonna_curve(tipo_macchina, c, g.potenza_assorbita).nome + " (" +
                                std::to_string(piene) + (piene == 1 ? " riga" : " righe") + ")";
    }
    if (!colonne_non_date.empty())
        ui().messaggio(tipo_messaggio::avvertimento,
                       "Valori dati solo in poche righe, curve non date: " + colonne_non_date +
                           ". Per darle, scrivere un valore in ogni riga.");

    // Indexed by grid row and column, not by point number.
    std::array<std::array<double, colonne_griglia_curve + 1>, righe_griglia_curve + 1> valori{};
    righe_punti.clear();
    std::vector<std::string> esclusi;
    std::string righe_escluse;  // for the one message box
    for (int r = 1; r <= n_righe; ++r) {
        if (riga_vuota(r)) continue;
        std::string difetto;
        for (int c = 1; c <= colonne && difetto.empty(); ++c) {
            if (!in_uso[static_cast<std::size_t>(c)]) continue;
            const std::string& t = g.cella(r, c);
            if (vuoto(t))
                difetto = limiti_colonna_curve(tipo_macchina, c, g.potenza_assorbita).nome + " mancante";
            else
                valori[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = *numero_digitato(t);
        }
        if (difetto.empty()) {
            righe_punti.push_back(r);
        } else {
            esclusi.push_back("@punto" + str_intero(r, 3) + " escluso dalle curve: " + difetto);
            righe_escluse += (righe_escluse.empty() ? "" : "; ") + std::string("riga ") + std::to_string(r) +
                             " (" + difetto + ")";
        }
    }
    if (!righe_escluse.empty())
        ui().messaggio(tipo_messaggio::avvertimento,
                       "Punti esclusi dalle curve: " + righe_escluse + ". Le curve usano le altre righe.");
    // Every used column has a value on each of these rows, so all curves are fitted over the same
    // n points.
    const auto n = static_cast<std::int32_t>(righe_punti.size());
    // the points of a value column: every row used, none when the column is empty
    auto punti_colonna = [&](int c) { return in_uso[static_cast<std::size_t>(c)] ? n : 0; };
    auto valore = [&](int i, int c) {
        return valori[static_cast<std::size_t>(righe_punti[static_cast<std::size_t>(i - 1)])]
                     [static_cast<std::size_t>(c)];
    };
    // A fan-coil flow is typed in percent of qnom: 80 with a qnom of 500 L/h gives 400.
    for (int i = 1; i <= n; ++i) punti_portata[i] = fancoil ? valore(i, 1) * fc.qnom / 100 : valore(i, 1);

    // column 2: head, pressure, drop; fan-coil output
    const std::int32_t m2 = punti_colonna(2);
    punti_con_prevalenza = punti_con_rendimento = punti_con_npsh = 0;
    if (fancoil) {
        // The output is typed in percent of wnom. It is stored in punti_rendimento, which
        // interpola_curva_fancoil fits.
        for (int i = 1; i <= m2; ++i) punti_rendimento[i] = valore(i, 2) * fc.wnom / 100;
        punti_con_rendimento = m2;
    } else {
        for (int i = 1; i <= m2; ++i) punti_prevalenza[i] = valore(i, 2);
        punti_con_prevalenza = m2;
    }

    // column 3: efficiency (or absorbed power), fan-coil drop, diffuser throw
    const std::int32_t m3 = punti_colonna(3);
    if (tipo_macchina == macchina_pompa || tipo_macchina == macchina_ventilatore) {
        for (int i = 1; i <= m3; ++i) {
            const double v = valore(i, 3);
            if (!g.potenza_assorbita) {
                punti_rendimento[i] = v;
            } else if (v > 0) {
                // hydraulic power over absorbed power, in percent
                const double q = punti_portata[i];
                const double h = punti_prevalenza[i];
                // For a pump, 10 m3/h at 20 m with an absorbed power of 1000 gives 272.5 * 200 /
                // 1000 = 54.5. For a fan, 3600 m3/h at 500 Pa with 1000 gives 1800000 / 36000 =
                // 50. A power of 0 or less leaves the point's efficiency at 0.
                punti_rendimento[i] = tipo_macchina == macchina_pompa ? 272.5 * q * h / v : q * h / (36 * v);
            }
        }
        punti_con_rendimento = m3;
        // con_rendimento follows whether column 3 is in use, and it decides below whether the
        // efficiency is fitted.
        if (tipo_macchina == macchina_pompa) pompa_corrente.con_rendimento = m3 > 0 ? 1 : 0;
    } else if (fancoil) {
        // The drop is typed in percent of hnom. It is later fitted as a power law into the
        // record's k and n.
        for (int i = 1; i <= m3; ++i) punti_prevalenza[i] = valore(i, 3) * fc.hnom / 100;
        punti_con_prevalenza = m3;
    } else {
        // The diffuser's throw goes into punti_rendimento, which interpola_legge_potenza reads as
        // curve 2.
        for (int i = 1; i <= m3; ++i) punti_rendimento[i] = valore(i, 3);
        punti_con_rendimento = m3;
    }

    // column 4: NPSH, diffuser noise
    if (tipo_macchina == macchina_pompa || tipo_macchina == macchina_bocchetta) {
        const std::int32_t m4 = punti_colonna(4);
        for (int i = 1; i <= m4; ++i) punti_npsh[i] = valore(i, 4);
        punti_con_npsh = m4;
        if (tipo_macchina == macchina_pompa) pompa_corrente.con_npsh = m4 > 0 ? 1 : 0;
    }

    // Indexed by tipo_macchina, like famiglie below; the empty entry is a type with no label.
    static const char* const etichette[] = {"", "pompa=", "ventilatore=", "fancoil=", "", "bocchetta="};
    scrivi_riga_tabulato(etichette[tipo_macchina] + descrizione);
    for (const std::string& riga : esclusi) scrivi_riga_tabulato(riga);
    scrivi_riga_tabulato(testo_punti_usati());

    // Mode 1 takes a fresh code here and adds one to the family count when the record is stored.
    if (modo_macchina == 1) codice_macchina = codice_nuova_macchina();
    num_punti_curva = n;

    // The flow range is that of the used rows. It is set before fitting because
    // pressione_ventilatore clamps to it when the report evaluates the model.
    const double qmin = minimo_serie(punti_portata, n);
    const double qmax = massimo_vettore(punti_portata, n);
    bool principale = true;  // the machine's main curve was fitted
    switch (tipo_macchina) {
        case macchina_pompa:
            pompa_corrente.qmin = qmin;
            pompa_corrente.qmax = qmax;
            break;
        case macchina_ventilatore:
            ventilatore_corrente.qmin = qmin;
            ventilatore_corrente.qmax = qmax;
            break;
        case macchina_fancoil: {
            fancoil_corrente.qmin = qmin;
            fancoil_corrente.qmax = qmax;
            // a law not given is none, not the previous unit's
            double a = 0;
            double b = 0;
            // The fan-coil drop law H = k Q^n comes from the column-3 points, and both constants
            // are zero when it cannot be fitted.
            if (!interpola_legge_potenza(1, punti_con_prevalenza, a, b)) a = b = 0;
            fancoil_corrente.k = a;
            fancoil_corrente.n = b;
            break;
        }
        case macchina_bocchetta:
            bocchetta_corrente.qmin = qmin;
            bocchetta_corrente.qmax = qmax;
            break;
        default:
            break;
    }

    collegamento_pompe = 1;
    numero_pompe_gruppo = 0;

    // principale records whether the family's main curve was fitted. A failed secondary curve only
    // falls back to zero coefficients.
    switch (tipo_macchina) {
        case macchina_pompa:
            // a curve not given or not fitted keeps no coefficient of the previous machine
            principale = interpola_curva_qh();
            if (pompa_corrente.con_rendimento && !interpola_curva_rendimento())
                pompa_corrente.con_rendimento = 0;
            if (!pompa_corrente.con_rendimento) pompa_corrente.rendimento.riempi(0.0);
            if (pompa_corrente.con_npsh && !interpola_curva_npsh()) pompa_corrente.con_npsh = 0;
            if (!pompa_corrente.con_npsh) pompa_corrente.npsh.riempi(0.0);
            break;
        case macchina_ventilatore:
            principale = interpola_curva_qh();
            // an efficiency of 0 at no flow in row 1 is a curve given all the same
            if (punti_con_rendimento == 0 || !interpola_curva_rendimento())
                ventilatore_corrente.rendimento.riempi(0.0);
            break;
        case macchina_fancoil:
            principale = interpola_curva_fancoil();
            break;
        case macchina_bocchetta: {
            tbocchetta& b = bocchetta_corrente;
            principale = interpola_legge_potenza(1, punti_con_prevalenza, b.k_perdita, b.n_perdita);
            if (!interpola_legge_potenza(2, punti_con_rendimento, b.k_lancio, b.n_lancio))
                b.k_lancio = b.n_lancio = 0;
            if (!interpola_legge_potenza(3, punti_con_npsh, b.k_rumore, b.n_rumore))
                b.k_rumore = b.n_rumore = 0;
            break;
        }
        default:
            break;
    }

    // the listing goes back to the main buffer whatever way the processing ends
    struct ripristino_tabulato {
        ~ripristino_tabulato() {
            tabulato_secondario = 0;
            modo_uscita = 0;
        }
    } ripristino;
    // The listing is shown before the checks below, so a failed fit still shows its messages and
    // report.
    mostra_visore(2);
    if (!principale) {
        // a machine without its main curve is not offered for storing
        errore_input = 1;
        return;
    }
    if (!coefficienti_archiviabili()) {
        // the archive reader would refuse the record, and the whole file with it
        errore_input = 1;
        ui().messaggio(tipo_messaggio::errore, testo_coefficiente_non_ammesso());
        return;
    }
    // stop_calcolo was cleared at the start, so a stop seen here was raised during this call; it
    // cancels the chart and the storing.
    if (stop_calcolo) return;

    // A value of 0 makes the charts draw the measured points of this grid along with the curves.
    grafico_da_archivio = 0;
    switch (tipo_macchina) {
        case macchina_pompa:
            procedura_grafico = grafico_curve_pompa;
            break;
        case macchina_ventilatore:
            procedura_grafico = grafico_curve_ventilatore;
            break;
        case macchina_fancoil:
            procedura_grafico = grafico_curve_fancoil;
            break;
        default:
            procedura_grafico = grafico_curve_bocchetta;
            break;
    }
    imposta_didascalia_grafico(tipo_macchina == macchina_fancoil
                                   ? fancoil_corrente.nome.str() + ": resa termica e perdite di carico"
                                   : nome_macchina());
    mostra_finestra_grafico();

    struct tfamiglia {
        const char* domanda;
        const char* riga;
        const char* plurale;
        int capienza;
    };
    static const tfamiglia famiglie[] = {
        {"", "", "", 0},
        {"ARCHIVIAZIONE pompa?", "archiviazione pompa RECORD=", "pompe", max_pompe},
        {"ARCHIVIAZIONE ventilatore?", "archiviazione ventilatore  RECORD=", "ventilatori", max_ventilatori},
        {"ARCHIVIAZIONE fancoil?", "archiviazione fancoil  RECORD=", "fancoil", max_fancoil},
        {"", "", "", 0},
        {"ARCHIVIAZIONE bocchetta?", "archiviazione bocchetta  RECORD=", "bocchette", max_bocchette},
    };
    // f follows tipo_macchina. A code outside 1 up to the family's capacity means the archive is
    // full, and nothing is stored.
    const tfamiglia& f = famiglie[tipo_macchina];
    const int codice = codice_macchina;
    if (codice < 1 || codice > f.capienza) {
        ui().messaggio(tipo_messaggio::errore,
                       std::string("Impossibile archiviare,raggiunto il numero massimo di ") + f.plurale);
        return;
    }
    if (!ui().domanda_si_no(f.domanda)) return;

    // The curve file keeps the points of the stored record: it is written with the record
    // and put back as it was when the archive cannot be written. A grid refused or not
    // stored leaves the file with the points stored last.
    const std::filesystem::path file_curve = percorso_file_curve(tipo_macchina, codice_macchina);
    std::optional<std::string> curve_prima;
    std::error_code ec;
    // A failed existence check counts as a file that may exist. If it then cannot be read, storing
    // stops rather than overwrite content it could not restore.
    if (std::filesystem::exists(file_curve, ec) || ec) {
        // a file that cannot be read could not be put back: it is left untouched
        std::ifstream in;
        if (std::filesystem::is_regular_file(file_curve, ec)) in.open(file_curve, std::ios::binary);
        if (in.is_open()) curve_prima = std::string(std::istreambuf_iterator<char>(in), {});
        if (!curve_prima) {
            errore_input = 1;  // the form stays open with what was typed
            ui().messaggio(tipo_messaggio::errore, "Il file " + file_curve.string() +
                                                       " non si legge: archiviazione non eseguita.");
            return;
        }
    }
    // The new points are written before the archive; ripristina_curve undoes this if the archive
    // write then fails.
    if (!scrivi_file_curve(g)) {
        errore_input = 1;  // the form stays open with what was typed
        return;
    }
    // Puts the previous content back, or removes the file when none existed before. Errors are
    // swallowed so the archive error still reaches the user.
    auto ripristina_curve = [&] {
        try {
            if (curve_prima) {
                scrivi_file_sostituendo(file_curve, *curve_prima);
            } else {
                std::filesystem::remove(file_curve, ec);
            }
        } catch (const std::exception&) {
            // the archive error box follows; the record was not stored
        }
    };

    // A listing line records which code is being stored.
    scrivi_riga_tabulato(f.riga + str_intero(codice, 3));
    const std::string nome = nome_macchina();
    const std::string c = str_intero(codice);
    try {
        switch (tipo_macchina) {
            case macchina_pompa: {
                // A snapshot of the slot and the count taken before either changes. It is handed
                // to scrivi_o_ripristina with the family's writer.
                stato_archivio archivio_prima(pompe[codice], num_pompe);
                pompe[codice] = pompa_corrente;
                if (modo_macchina == 1) ++num_pompe;
                scrivi_o_ripristina(scrivi_pompe, archivio_prima);
                ui().messaggio(tipo_messaggio::informazione,
                               "archiviazione su:" + (cartella_archivi / "").string() + "  pompa:" + nome +
                                   "  codice=" + c);
                break;
            }
            case macchina_ventilatore: {
                stato_archivio archivio_prima(ventilatori[codice], num_ventilatori);
                ventilatori[codice] = ventilatore_corrente;
                if (modo_macchina == 1) ++num_ventilatori;
                scrivi_o_ripristina(scrivi_ventilatori, archivio_prima);
                ui().messaggio(tipo_messaggio::informazione,
                               "archiviazione ventilatore:" + nome + "  codice=" + c);
                break;
            }
            case macchina_fancoil: {
                stato_archivio archivio_prima(archivio_fancoil[codice], num_fancoil);
                archivio_fancoil[codice] = fancoil_corrente;
                if (modo_macchina == 1) ++num_fancoil;
                scrivi_o_ripristina(scrivi_fancoil, archivio_prima);
                ui().messaggio(tipo_messaggio::informazione,
                               "archiviazione fancoil:" + nome + "  codice=" + c);
                break;
            }
            default: {
                stato_archivio archivio_prima(bocchette[codice], num_bocchette);
                bocchette[codice] = bocchetta_corrente;
                if (modo_macchina == 1) ++num_bocchette;
                scrivi_o_ripristina(scrivi_diffusori, archivio_prima);
                ui().messaggio(tipo_messaggio::informazione,
                               "archiviazione bocchetta:" + nome + "  codice=" + c);
                break;
            }
        }
    } catch (const errore_file& e) {
        // An archive write error restores the curve file and keeps the form open. Any other
        // exception restores it too and is rethrown.
        ripristina_curve();
        errore_input = 1;  // the form stays open with what was typed
        ui().messaggio(tipo_messaggio::errore, e.what());
    } catch (...) {
        ripristina_curve();
        throw;
    }
}

// --- Charts ---------------------------------------------------------------------------

namespace {

// Orders a pair and makes it a non-empty interval. 0,0 becomes 0..1; 200,200 becomes 200..220;
// -50,-50 becomes -50..-45.
void ordina(double& a, double& b) {
    if (a > b) std::swap(a, b);
    if (a == b) b = a + (a == 0 ? 1 : std::fabs(a) * 0.1);
}

// Charts drawn from the archive (grafico_da_archivio not 0) show only the curves, not the point
// arrays.
bool con_punti() { return grafico_da_archivio == 0; }

// The measured points 1..n with markers, those inside the y range [a, b] only (the fixed
// axes of efficiency and NPSH may leave a point out).
void punti_misurati(std::int32_t n, const vettore<double, 24>& y, double a, double b, std::int16_t colore) {
    if (!con_punti()) return;
    // The points that pass are packed from index 1, keeping each value with its own flow.
    vettore<double, 24> xs{};
    vettore<double, 24> ys{};
    int m = 0;
    for (int i = 1; i <= n; ++i)
        if (y[i] >= a && y[i] <= b) {
            ++m;
            xs[m] = punti_portata[i];
            ys[m] = y[i];
        }
    if (m > 0) traccia_serie_24(m, xs, ys, false, true, 1, colore);
}

}  // namespace

// traccia_funzione takes a plain function, so the law's constants arrive through k_legge and
// n_legge, which are set before each use.
double legge_potenza_corrente(double q) { return k_legge * potenza(q, n_legge); }

void grafico_curve_pompa() {
    const tpompa& p = pompa_corrente;
    const bool rend = p.con_rendimento == 1;
    const bool npsh = p.con_npsh == 1;
    std::string titolo = p.nome.str();
    if (rend && npsh)
        titolo += ": prevalenza rendimento npsh";
    else if (rend)
        titolo += ": prevalenza e rendimento";
    else if (npsh)
        titolo += ": prevalenza npsh";
    else
        titolo += ": prevalenza ";
    // One axis for the head, plus one for each of efficiency and NPSH when present.
    numero_assi_y = static_cast<std::uint8_t>(1 + (rend ? 1 : 0) + (npsh ? 1 : 0));
    double qa = p.qmin;
    double qb = p.qmax;
    ordina(qa, qb);
    double ha = 0.95 * prevalenza_pompa(p.qmax);
    // When points are drawn, the head axis top also covers the first measured head, so that point
    // stays inside the axis.
    double hb = std::max(1.1 * prevalenza_pompa(p.qmin), con_punti() ? punti_prevalenza[1] : 0.0);
    ordina(ha, hb);
    disegna_assi_grafico("Q[mc/h]", "H[m]", 0, qa, ha, qb, hb);
    traccia_funzione(prevalenza_pompa, 0, qa, qb);
    punti_misurati(punti_con_prevalenza, punti_prevalenza, ha, hb, 0);
    if (rend) {
        // The efficiency axis is fixed at 30..90. Measured efficiencies outside that band are not
        // marked.
        disegna_asse_y(2, "REND[%]", 4, 30, 90);
        traccia_funzione(rendimento_pompa, 4, qa, qb);
        punti_misurati(punti_con_rendimento, punti_rendimento, 30, 90, 4);
    }
    if (npsh) {
        // NPSH takes the third axis and colour 1 when efficiency is shown; otherwise it takes the
        // second axis and colour 4. Either way its axis is fixed at 1..7.
        const std::int16_t colore = rend ? 1 : 4;
        disegna_asse_y(rend ? 3 : 2, "NPSH[m]", colore, 1, 7);
        traccia_funzione(npsh_pompa, colore, qa, qb);
        punti_misurati(punti_con_npsh, punti_npsh, 1, 7, colore);
    }
    scrivi_titolo_grafico(titolo);
    imposta_colore_penna(7);
}

void grafico_curve_ventilatore() {
    const tventilatore& v = ventilatore_corrente;
    // Efficiency is shown when the fitted curve's constant term is positive, or when the first
    // measured efficiency of this grid is positive.
    const bool rend = v.rendimento[1] > 0 || (punti_con_rendimento > 0 && punti_rendimento[1] > 0);
    std::string titolo = v.nome.str() + (rend ? ": prevalenza e rendimento" : ":PREVALENZA");
    numero_assi_y = rend ? 2 : 1;
    double qa = 0, qb = 0, pa = 0, pb = 0, ra = 0, rb = 0;
    limiti_grafico_ventilatore(qa, qb, pa, pb, ra, rb);
    ordina(qa, qb);
    ordina(pa, pb);
    disegna_assi_grafico("Q[mc/h]", "H[Pa]", 0, qa, pa, qb, pb);
    traccia_funzione(pressione_ventilatore, 0, qa, qb);
    if (con_punti())
        traccia_serie_24(punti_con_prevalenza, punti_portata, punti_prevalenza, false, true, 1, 0);
    if (rend) {
        // The top is 1.1 times the highest of 21 sampled efficiencies and, when points are drawn,
        // of the measured ones; a highest value of 72 gives 79.2. ordina turns an all-zero top
        // into 0..1.
        double alto = 0;
        for (int k = 0; k <= 20; ++k)
            alto = std::max(alto, 1.1 * rendimento_ventilatore(qa + k * (qb - qa) / 20));
        if (con_punti())
            for (int i = 1; i <= punti_con_rendimento; ++i) alto = std::max(alto, 1.1 * punti_rendimento[i]);
        double basso = 0;
        ordina(basso, alto);
        disegna_asse_y(2, "REND[%]", 4, basso, alto);
        traccia_funzione(rendimento_ventilatore, 4, qa, qb);
        if (con_punti())
            traccia_serie_24(punti_con_rendimento, punti_portata, punti_rendimento, false, true, 1, 4);
    }
    scrivi_titolo_grafico(titolo);
    imposta_colore_penna(7);
}

void grafico_curve_fancoil() {
    const tfancoil& f = fancoil_corrente;
    const std::string titolo = f.nome.str() + ": resa termica e perdite di carico";
    imposta_didascalia_grafico(titolo);
    numero_assi_y = 2;
    // At least 1, so an empty grid still reads a valid entry.
    const int n = std::max(num_punti_curva, 1);
    // The flow axis runs from 0.8 of the first flow to 1.1 of the last, in grid order: 200 and 800
    // L/h give 160..880.
    double qa = 0.8 * punti_portata[1];
    double qb = 1.1 * punti_portata[n];
    ordina(qa, qb);
    double wa = 0.9 * punti_rendimento[1];
    double wb = 1.1 * punti_rendimento[std::max(punti_con_rendimento, 1)];
    ordina(wa, wb);
    disegna_assi_grafico("Q[l/H]", "RESA[W]", 4, qa, wa, qb, wb);
    // The curves run over the record's qmin..qmax, and each is labelled at its qmax end.
    traccia_funzione(resa_fancoil, 4, f.qmin, f.qmax);
    if (con_punti())
        traccia_serie_24(punti_con_rendimento, punti_portata, punti_rendimento, false, true, 1, 4);
    scala_attiva = 1;
    scrivi_testo_grafico("Q", f.qmax, resa_fancoil(f.qmax));
    double ha = 0.9 * punti_prevalenza[1];
    double hb = 1.1 * punti_prevalenza[std::max(punti_con_prevalenza, 1)];
    ordina(ha, hb);
    disegna_asse_y(2, "h[m]", 1, ha, hb);
    traccia_funzione(perdita_fancoil, 1, f.qmin, f.qmax);
    if (con_punti())
        traccia_serie_24(punti_con_prevalenza, punti_portata, punti_prevalenza, false, true, 1, 1);
    scala_attiva = 1;
    scrivi_testo_grafico("H", f.qmax, perdita_fancoil(f.qmax));
    scrivi_titolo_grafico(titolo);
}

void grafico_curve_bocchetta() {
    const tbocchetta& b = bocchetta_corrente;
    // Drop, throw and noise each get their own y axis.
    numero_assi_y = 3;
    double qa = b.qmin;
    double qb = b.qmax;
    ordina(qa, qb);
    struct tlegge {
        double k, n;
        const vettore<double, 24>* punti;
        std::int32_t quanti;
        const char* titolo;
        std::int16_t colore;
    };
    // The three power laws share the flow axis: drop uses the main axis, throw axis 2 and noise
    // axis 3, each with its own point array and count.
    const tlegge leggi[3] = {
        {b.k_perdita, b.n_perdita, &punti_prevalenza, punti_con_prevalenza, "H[Pa]", 0},
        {b.k_lancio, b.n_lancio, &punti_rendimento, punti_con_rendimento, "Lancio[m]", 1},
        {b.k_rumore, b.n_rumore, &punti_npsh, punti_con_npsh, "Db", 4},
    };
    for (int i = 0; i < 3; ++i) {
        const tlegge& l = leggi[i];
        // Set before evaluating and tracing, because legge_potenza_corrente reads these globals.
        k_legge = l.k;
        n_legge = l.n;
        // Each range runs from 0.95 of the law at the low flow to 1.1 of it at the high flow.
        // ordina sorts the pair when the law falls.
        double ya = 0.95 * legge_potenza_corrente(qa);
        double yb = 1.1 * legge_potenza_corrente(qb);
        ordina(ya, yb);
        if (i == 0)
            disegna_assi_grafico("Q[mc/h]", l.titolo, l.colore, qa, ya, qb, yb);
        else
            disegna_asse_y(static_cast<std::uint8_t>(i + 1), l.titolo, l.colore, ya, yb);
        traccia_funzione(legge_potenza_corrente, l.colore, qa, qb);
        if (con_punti()) traccia_serie_24(l.quanti, punti_portata, *l.punti, false, true, 1, l.colore);
    }
    scrivi_titolo_grafico(b.nome.str() + "  prevalenza lancio rumore");
    imposta_colore_penna(7);
}

}  // namespace idraven

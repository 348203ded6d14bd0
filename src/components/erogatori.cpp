/*
 * Keeps the archives of outlets: hydrants, generic users and sprinklers, each in a 1-based table
 * of max_erogatori entries with its own count. They are read from and written to text archives,
 * listed as tables and plotted. Hydrants and generic users share one record layout (description,
 * nominal flow, K) and a quadratic loss law; for generic users, K is scaled by the demand share of
 * the hour chosen in ora_domanda. Sprinklers carry power laws for pressure and throw plus four
 * measured points. The graph functions plot the entry at indice_scelto, and the sprinkler graph
 * hands its coefficients to curva_irrigatore through coefficiente_curva and esponente_curva.
 */
#include "components/erogatori.h"

#include <algorithm>
#include <cmath>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "components/celle_archivi.h"
#include "components/equazioni_curve.h"
#include "components/parametri_scelta.h"

namespace idraven {

// Fire networks measure flow in L/min, which is 1/0.06 ≈ 16.67 times the mc/h used elsewhere.
double unita_portata() { return rete_antincendio() ? 1 / 0.06 : 1.0; }

// Example: 1e-4 mc/h elsewhere, about 0.00167 L/min in fire networks.
double portata_trascurabile() { return 1e-4 * unita_portata(); }

// 0 applies no hourly scaling; 1..24 picks an entry of domanda_oraria, which holds percentages.
std::int16_t ora_domanda = 0;
vettore<std::int32_t, 24> domanda_oraria;

vettore<tidrante, max_erogatori> idranti;
vettore<tgenerico, max_erogatori> generici;
vettore<tirrigatore, max_erogatori> irrigatori;
std::int16_t num_idranti = 0;
std::int16_t num_generici = 0;
std::int16_t num_irrigatori = 0;
double coefficiente_curva = 0;
double esponente_curva = 0;

namespace {

double perdita_k(double q, double k) {
    const double rapporto = std::fabs(q) / k;
    // The loss is (|q|/k)² × 100000, so a flow equal to K gives 100000. Example: q = 10 and k = 5
    // give 400000.
    return rapporto * rapporto * 100000;
}

// The records of idranti.txt and utenze_generiche.txt: description, nominal flow, K.
void leggi_erogatore(tidrante& e) {
    e.des = archivio::leggi_stringa();
    // Flow and K must both lie in 0..their maximum, otherwise the archive reader refuses the line.
    e.qnom = archivio::leggi_reale(0, portata_erogatore_massima, "la portata nominale");
    e.k = archivio::leggi_reale(0, k_erogatore_massimo, "il coefficiente K");
}

void scrivi_erogatore(const tidrante& e) {
    archivio::scrivi_stringa(e.des.vista());
    archivio::scrivi_reale(7, 2, e.qnom);
    archivio::scrivi_reale(7, 2, e.k);
}

// The highest entry with a description, 0 when none has one.
template <class T>
std::int16_t ultimo_con_descrizione(const vettore<T, max_erogatori>& v) {
    std::int16_t n = 0;
    for (int i = 1; i <= max_erogatori; ++i)
        if (!v[i].des.vuoto()) n = static_cast<std::int16_t>(i);
    return n;
}

bool erogatore_scelto() { return indice_scelto >= 1 && indice_scelto <= max_erogatori; }

// Pressure (m of water) against flow from half to one and a half times the nominal flow,
// with the nominal point marked.
template <class T>
void grafico_erogatore(const T& e, std::int32_t n, std::string_view titolo_x) {
    const std::string titolo = e.des + " cod=" + str_intero(n, 3);
    numero_assi_y = 1;
    // Dividing by pascal_colonna_acqua converts the loss into metres of water for the y axis.
    auto h = [&e](double q) { return e.perdita(q) / pascal_colonna_acqua; };
    const double q0 = e.qnom, qa = q0 / 2, qb = 1.5 * q0;
    const double h0 = h(q0);
    // Example: a nominal flow of 100 draws 50..150 on x; y runs from 95% of the pressure at 50 to
    // 110% of the pressure at 150.
    disegna_assi_grafico(titolo_x, "P[mH20]", 1, qa, 0.95 * h(qa), qb, 1.1 * h(qb));
    traccia_funzione(h, 1, qa, qb);
    imposta_colore_penna(4);
    scala_attiva = 1;
    disegna_simbolo(1, q0, h0);
    scrivi_testo_grafico("Punto nominale", 1.025 * q0, h0);
    scrivi_titolo_grafico(titolo);
}

}  // namespace

// A hydrant without a law loses nothing.
double tidrante::perdita(double q) const { return con_legge() ? perdita_k(q, k) : 0; }

// Example: a stored 60 gives 0.6; with no hour chosen the share is 1.
double quota_ora_domanda() { return ora_domanda != 0 ? domanda_oraria[ora_domanda] / 100.0 : 1.0; }

double tgenerico::perdita(double q) const {
    if (!con_legge()) return 0;
    // Halving the share halves K, so the same flow gives four times the loss. A share of 0 gives
    // no loss and never divides by zero.
    const double coefficiente = k * quota_ora_domanda();
    return coefficiente > 0 ? perdita_k(q, coefficiente) : 0;
}

famiglia_erogatore famiglia_della_rete() {
    if (rete_antincendio()) return famiglia_erogatore::idranti;
    if (rete_irrigatori()) return famiglia_erogatore::irrigatori;
    return famiglia_erogatore::generici;
}

std::string erogatore_senza_legge(famiglia_erogatore f, std::int32_t codice, std::int32_t nodo) {
    const std::string c = std::to_string(codice);
    std::string riga = f == famiglia_erogatore::idranti ? "erogatore " + c + " senza coefficiente K"
                       : f == famiglia_erogatore::irrigatori
                           ? "irrigatore " + c + " senza legge pressione-portata"
                           : "utenza generica " + c + " senza coefficiente K";
    // A positive node number adds the node that is left uncomputed.
    if (nodo > 0) riga += ": utenza al nodo " + std::to_string(nodo) + " non calcolata";
    return riga;
}

bool tgenerico::codice_con_legge(std::int32_t c) {
    // A code past the read count or past the table is refused before the entry is looked at.
    return c >= 1 && c <= std::min<int>(num_generici, max_erogatori) && generici[c].con_legge();
}

double tirrigatore::perdita(double portata) const {
    // aq·q^bq is a pressure in bar, times 100000; a flow of 0 or less gives 0.
    return portata > 0 ? aq * 100000 * potenza(portata, bq) : 0;
}

double tirrigatore::lancio(double portata) const { return portata > 0 ? al * potenza(portata, bl) : 0; }

namespace {
bool tra_i_letti(long long codice, int letti) {
    // Limited by both the count read and the table size.
    return codice >= 1 && codice <= std::min(letti, max_erogatori);
}
}  // namespace

bool idrante_in_archivio(long long codice) { return tra_i_letti(codice, num_idranti); }
bool irrigatore_in_archivio(long long codice) { return tra_i_letti(codice, num_irrigatori); }

void crea_erogatori() {
    for (int i = 1; i <= max_erogatori; ++i) {
        // Every entry is reset, not only those up to the counts; the counts themselves are left as
        // they are.
        idranti[i] = tidrante{};
        irrigatori[i] = tirrigatore{};
        generici[i] = tgenerico{};
    }
}

string40 descrizione_erogatore(std::int32_t n) { return idranti[n].des; }

std::uint16_t conta_utenze_con_codice() {
    std::uint16_t n = 0;
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].codice != 0) ++n;
    return n;
}

void leggi_idranti(const std::filesystem::path& percorso) {
    num_idranti = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        // Once the table is full, no further records are stored; in_eccesso records whether lines
        // with data remain, as of the latest such call.
        if (num_idranti >= max_erogatori) {
            in_eccesso = restano_righe_piene();
            return;
        }
        // Records fill entries from 1 upward with no gaps.
        leggi_erogatore(idranti[num_idranti + 1]);
        ++num_idranti;
    });
    if (in_eccesso) segnala_archivio_pieno(percorso, max_erogatori, "idranti");
}

void leggi_utenze_generiche(const std::filesystem::path& percorso) {
    num_generici = 0;
    // Counted apart from num_generici, which is set later from the descriptions.
    int letti = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        if (letti >= max_erogatori) {
            in_eccesso = restano_righe_piene();
            return;
        }
        leggi_erogatore(generici[letti + 1]);
        ++letti;
    });
    // entries the file does not reach are empty; a cleared entry keeps its place, so the
    // users after it stay where they are
    for (int i = letti + 1; i <= max_erogatori; ++i) generici[i] = tgenerico{};
    // A generic user with a blank description in the middle keeps its code; the count stops at the
    // last described entry.
    num_generici = ultimo_con_descrizione(generici);
    if (in_eccesso) segnala_archivio_pieno(percorso, max_erogatori, "utenze generiche");
}

void leggi_irrigatori(const std::filesystem::path& percorso) {
    num_irrigatori = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        if (num_irrigatori >= max_erogatori) {
            in_eccesso = restano_righe_piene();
            return;
        }
        tirrigatore& e = irrigatori[num_irrigatori + 1];
        e.des = archivio::leggi_stringa();
        e.qnom = archivio::leggi_reale(0, portata_massima_irrigatore, "la portata nominale in mc/h");
        // These coefficients go through leggi_coefficiente_curva, which refuses non-finite values
        // or those beyond ±1e10.
        e.aq = leggi_coefficiente_curva("il coefficiente a della portata");
        e.bq = leggi_coefficiente_curva("l'esponente b della portata");
        e.al = leggi_coefficiente_curva("il coefficiente a della gittata");
        e.bl = leggi_coefficiente_curva("l'esponente b della gittata");
        // Each of the four measured points holds flow, pressure and throw, each with its own
        // range.
        for (int j = 1; j <= 4; ++j) {
            const std::string punto = " del punto " + std::to_string(j);
            e.q[j] = archivio::leggi_reale(0, portata_massima_irrigatore, "la portata in mc/h" + punto);
            e.p[j] = archivio::leggi_reale(0, pressione_massima_irrigatore, "la pressione in bar" + punto);
            e.r[j] = archivio::leggi_reale(0, lancio_massimo_irrigatore, "il lancio in m" + punto);
        }
        ++num_irrigatori;
    });
    if (in_eccesso) segnala_archivio_pieno(percorso, max_erogatori, "irrigatori");
}

void scrivi_idranti(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        // All max_erogatori entries are written, blank ones included, so codes keep their
        // positions in the file; the count is then recomputed.
        for (int i = 1; i <= max_erogatori; ++i) scrivi_erogatore(idranti[i]);
    });
    num_idranti = ultimo_con_descrizione(idranti);
}

void scrivi_utenze_generiche(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        for (int i = 1; i <= max_erogatori; ++i) scrivi_erogatore(generici[i]);
    });
    num_generici = ultimo_con_descrizione(generici);
}

void scrivi_irrigatori(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        // Unlike hydrants and generic users, only entries 1..num_irrigatori are written.
        for (int i = 1; i <= num_irrigatori; ++i) {
            const tirrigatore& e = irrigatori[i];
            archivio::scrivi_stringa(e.des.vista());
            archivio::scrivi_reale(6, 3, e.qnom);
            archivio::scrivi_reale(7, 4, e.aq);
            archivio::scrivi_reale(7, 4, e.bq);
            archivio::scrivi_reale(7, 4, e.al);
            archivio::scrivi_reale(7, 4, e.bl);
            for (int j = 1; j <= 4; ++j) {
                archivio::scrivi_reale(7, 3, e.q[j]);
                archivio::scrivi_reale(7, 3, e.p[j]);
                archivio::scrivi_reale(7, 3, e.r[j]);
            }
        }
    });
}

// the description's cell holds a whole archive name (40) after its indent
campi_tabella campi_archivio_idranti() {
    return {{4, "cod"}, {42, "descrizione", "", 2}, {9, "Qnom", "L/min"}, {9, "K"}};
}

campi_tabella campi_archivio_generici() {
    return {{4, "cod"}, {36, "descrizione", "", 2}, {9, "Qnom", "mc/h"}, {9, "K"}};
}

campi_tabella campi_archivio_irrigatori() {
    return {{4, "cod"},          {22, "descrizione", "", 2},
            {8, "Qnom", "mc/h"}, {8, "Hnom", "bar"},
            {8, "Kw"},           {8, "EW"},
            {8, "KL"},           {8, "EL"}};
}

void intestazione_archivio_idranti(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO IDRANTI  numero:" + str_intero(num_idranti, 3);
    colonne = riga_titoli_campi(campi_archivio_idranti(), false);
    unita = riga_titoli_campi(campi_archivio_idranti(), true);
}

void intestazione_archivio_generici(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO utenze generiche  numero:" + str_intero(num_generici, 3);
    colonne = riga_titoli_campi(campi_archivio_generici(), false);
    unita = riga_titoli_campi(campi_archivio_generici(), true);
}

void intestazione_irrigatori(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Dettagli Irrigatori";
    colonne = riga_titoli_campi(campi_archivio_irrigatori(), false);
    unita = riga_titoli_campi(campi_archivio_irrigatori(), true);
}

namespace {

// Code, description, nominal flow and K of an outlet row; the stored decimal stays.
std::string riga_qnom_k(const campi_tabella& c, std::uint16_t n, const tidrante& e) {
    return utf8_riempi_sinistra(str_intero(n), static_cast<std::size_t>(c[0].larghezza)) +
           cella_testo(c[1], e.des.str()) + cifre_in_campo(e.qnom, c[2].larghezza, 3, 1) +
           cifre_in_campo(e.k, c[3].larghezza, 3, 1);
}

}  // namespace

void riga_archivio_idranti(std::uint16_t n, stringa& riga) {
    // Rows past the count are written as 60 blanks.
    if (n > num_idranti) {
        riga = std::string(60, ' ');
        return;
    }
    riga = riga_qnom_k(campi_archivio_idranti(), n, idranti[n]);
}

void riga_archivio_generici(std::uint16_t n, stringa& riga) {
    if (n > num_generici) {
        riga = std::string(60, ' ');
        return;
    }
    riga = riga_qnom_k(campi_archivio_generici(), n, generici[n]);
}

void riga_archivio_irrigatori(std::uint16_t n, stringa& riga) {
    if (n > num_irrigatori) {
        riga = std::string(60, ' ');
        return;
    }
    const tirrigatore& e = irrigatori[n];
    const campi_tabella c = campi_archivio_irrigatori();
    // three decimals as stored, more for small values
    const auto numero = [&c](double x, std::size_t k) { return cifre_in_campo(x, c[k].larghezza, 3, 3); };
    riga = utf8_riempi_sinistra(str_intero(n), static_cast<std::size_t>(c[0].larghezza)) +
           cella_testo(c[1], e.des.str()) + numero(e.qnom, 2) + numero(e.perdita(e.qnom) / 100000, 3) +
           numero(e.aq, 4) + numero(e.bq, 5) + numero(e.al, 6) + numero(e.bl, 7);
}

void mostra_archivio_idranti() {
    azzera_tabulato(0);
    // An empty hydrant archive shows nothing; the generic-user table below is written even with a
    // count of 0.
    if (num_idranti < 1) return;
    imposta_colonne_campi(campi_archivio_idranti());
    tipo_elenco_archivio = 4;
    scrivi_tabella("idrantiarch", static_cast<std::uint16_t>(num_idranti), riga_archivio_idranti,
                   intestazione_archivio_idranti);
}

void mostra_archivio_generici() {
    azzera_tabulato(0);
    imposta_colonne_campi(campi_archivio_generici());
    tipo_elenco_archivio = 15;
    scrivi_tabella("genericoarch", static_cast<std::uint16_t>(num_generici), riga_archivio_generici,
                   intestazione_archivio_generici);
}

void limiti_misure_irrigatore(std::int32_t n, double& qmin, double& qmax) {
    const tirrigatore& e = irrigatori[n];
    // Zero flows count as well, so an unfilled point can pull qmin down to 0.
    qmin = e.q[1];
    qmax = e.q[1];
    for (int j = 2; j <= 4; ++j) {
        if (e.q[j] < qmin) qmin = e.q[j];
        if (e.q[j] > qmax) qmax = e.q[j];
    }
}

double tirrigatore::portata_minima_catalogo() const {
    double minima = 0;
    for (int j = 1; j <= 4; ++j)
        if (q[j] > 0 && (minima == 0 || q[j] < minima)) minima = q[j];
    return minima;
}

// Reads the coefficient and exponent the caller set just before, so each curve needs its own pair
// set first.
double curva_irrigatore(double q) { return q > 0 ? coefficiente_curva * potenza(q, esponente_curva) : 0; }

}  // namespace idraven

namespace idraven {

void disegna_grafico_idrante() {
    if (!erogatore_scelto()) return;
    grafico_erogatore(idranti[indice_scelto], indice_scelto, "Q[L/min]");
}

void disegna_grafico_generico() {
    if (!erogatore_scelto()) return;
    grafico_erogatore(generici[indice_scelto], indice_scelto, "Q[mc/h]");
}

void disegna_grafico_irrigatore() {
    if (!erogatore_scelto()) return;
    const tirrigatore& e = irrigatori[indice_scelto];
    numero_assi_y = 2;
    double qmin = 0, qmax = 0;
    limiti_misure_irrigatore(indice_scelto, qmin, qmax);
    // the measured points up to the last flow above 0
    int misure = 0;
    vettore<double, 24> x{}, pressioni{}, raggi{};
    for (int i = 1; i <= 4; ++i) {
        x[i] = e.q[i];
        pressioni[i] = e.p[i];
        raggi[i] = e.r[i];
        // misure ends at the last point with a positive flow; earlier zero points are still
        // included.
        if (e.q[i] > 0) misure = i;
    }
    // Measured points are drawn only when grafico_da_archivio is 0 and at least one flow is
    // positive.
    const bool punti = grafico_da_archivio == 0 && misure > 0;

    // The pressure law goes first, on axis 1.
    coefficiente_curva = e.aq;
    esponente_curva = e.bq;
    // With qmin at 0, curva_irrigatore gives 0, so the lower y limit is 0.
    disegna_assi_grafico("Q[mc/h]", "P[bar]", 1, qmin, 0.95 * curva_irrigatore(qmin), qmax,
                         1.1 * curva_irrigatore(qmax));
    traccia_funzione(curva_irrigatore, 1, qmin, qmax);
    if (punti) traccia_serie_24(misure, x, pressioni, false, true, 1, 1);

    // The throw law replaces the shared pair and is drawn against a second y axis.
    coefficiente_curva = e.al;
    esponente_curva = e.bl;
    disegna_asse_y(2, "raggio[m]", 4, 0.95 * curva_irrigatore(qmin), 1.1 * curva_irrigatore(qmax));
    traccia_funzione(curva_irrigatore, 4, qmin, qmax);
    if (punti) traccia_serie_24(misure, x, raggi, false, true, 1, 4);
    scrivi_titolo_grafico(e.des + "  pressione raggio");
}

}  // namespace idraven

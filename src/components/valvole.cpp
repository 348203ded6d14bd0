/*
 * Reads and writes the valve archive, keeps the valve, damper and series-detail tables each with a
 * current record, works out valve losses and reference flows, and feeds the pager listings and the
 * valve chart. Lookups copy a record into its current copy (carica_*) and then read that copy, so
 * a code outside the table leaves the copy as it was. The listings hand a row builder and a header
 * builder to scrivi_tabella. The chart keeps its valve in valvola_grafico so that a one-argument
 * plotted function can reach it.
 */
#include "components/valvole.h"

#include <cmath>

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "components/celle_archivi.h"
#include "components/parametri_scelta.h"

namespace idraven {

vettore<tvalvola, max_valvole> valvolame;
std::int16_t num_valvole = 0;
tvalvola valvola_corrente;

vettore<tvalvola, max_valvole> serrande;
std::int16_t num_serrande = 0;
tvalvola serranda_corrente;

vettore<tserie_valvola, 29> tabella_serie_valvole;
std::int16_t num_tabella_serie_valvole = 0;
tserie_valvola serie_valvola_corrente;

std::int32_t valvola_grafico = 0;

namespace {

// The reader stores the first valve at 1, so valid codes run 1..num_valvole.
bool valvola_valida(std::int32_t n) { return n >= 1 && n <= num_valvole; }

// The loss law of a valve record.
double perdita_legge(const tvalvola& v, double q) {
    // The sign of the flow is dropped: both directions give the same loss.
    const double portata = std::fabs(q);
    if (v.m != 0) return v.k * potenza(portata, v.m);
    // Guards the division below; a Kv law with Kv 0 or less gives no loss.
    if (v.k <= 0) return 0;
    const double rapporto = portata / v.k;
    // (Q/Kv)^2 is the loss in bar, times 100000 for Pa: Kv 2, Q 1 gives 0.25 x 100000 = 25000 Pa.
    return rapporto * rapporto * 100000;
}

void intestazione_serie(std::string_view titolo, std::int32_t n, stringa& t, stringa& colonne,
                        stringa& unita) {
    t = std::string(titolo) + str_intero(n, 3);
    colonne = "cod modello   ";
    unita = std::string(60, ' ');
}

void mostra_serie(std::string_view chiave, std::string_view titolo, const vettore<string40, 50>& nomi,
                  std::int32_t n, int tipo_elenco) {
    azzera_tabulato(0);
    // Type 0 leaves the listing type as it was.
    if (tipo_elenco != 0) tipo_elenco_archivio = static_cast<std::uint16_t>(tipo_elenco);
    imposta_colonne_elenco(1, 10);
    // nomi holds 50 names, so the rows are clamped to 0..50, while the title still shows n: n = 60
    // lists 50 rows.
    const std::uint16_t righe = static_cast<std::uint16_t>(n < 0 ? 0 : n > 50 ? 50 : n);
    scrivi_tabella(
        chiave, righe,
        [&](std::uint16_t i, stringa& riga) {
            riga = cella(str_intero(i, 4), 10) + cella(nomi[i].str(), 40);
        },
        [&](stringa& t, stringa& colonne, stringa& unita) {
            intestazione_serie(titolo, n, t, colonne, unita);
        });
}

}  // namespace

void leggi_valvolame(const std::filesystem::path& percorso) {
    num_valvole = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        // Once the table is full, each further record only notes whether filled lines remain, so
        // the warning comes once, after the read.
        if (num_valvole >= max_valvole) {
            in_eccesso = restano_righe_piene();
            return;
        }
        // The record is built in valvola_corrente, which afterwards holds the last valve read.
        tvalvola& v = valvola_corrente;
        v.descrizione = archivio::leggi_stringa();
        v.serie = static_cast<std::int16_t>(archivio::leggi_intero(0, serie_valvola_massima, "la serie"));
        v.dmin = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                       "il diametro minimo in mm");
        v.dmax = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                       "il diametro massimo in mm");
        v.gde =
            static_cast<std::uint8_t>(archivio::leggi_intero(0, gde_valvola_massimo, "la percentuale GDE"));
        v.m = archivio::leggi_reale(-esponente_valvola_massimo, esponente_valvola_massimo,
                                    "l'esponente m della perdita");
        // The least K depends on m, so m must be read first; the read order is the line order that
        // scrivi_valvolame writes.
        v.k = archivio::leggi_reale(k_valvola_minimo(v.m), k_valvola_massimo,
                                    v.m == 0 ? "il Kv in mc/h" : "il coefficiente K della perdita");
        // Pre-increment puts the first valve at 1 and leaves num_valvole equal to the last code
        // filled.
        valvolame[++num_valvole] = v;
    });
    if (in_eccesso) segnala_archivio_pieno(percorso, max_valvole, "valvole");
}

void scrivi_valvolame() {
    scrivi_archivio(cartella_archivi / "valvolame.txt", [] {
        // Field order and widths must match leggi_valvolame, which reads the file back line by
        // line.
        for (int i = 1; i <= num_valvole; ++i) {
            const tvalvola& v = valvolame[i];
            archivio::scrivi_stringa(v.descrizione.vista());
            archivio::scrivi_intero(v.serie, 3);
            archivio::scrivi_reale(6, 1, v.dmin);
            archivio::scrivi_reale(6, 1, v.dmax);
            archivio::scrivi_byte(v.gde, 3);
            archivio::scrivi_reale(8, 3, v.m);
            archivio::scrivi_reale(8, 3, v.k);
        }
    });
}

void carica_valvola(std::int32_t n) {
    if (valvola_valida(n)) valvola_corrente = valvolame[n];
}

string40 descrizione_valvola(std::int32_t n) {
    carica_valvola(n);
    return valvola_corrente.descrizione;
}

double perdita_valvola(std::int32_t n, double q) {
    if (!valvola_valida(n)) return 0;
    carica_valvola(n);
    return perdita_legge(valvola_corrente, q);
}

double portata_valvola(std::int32_t n, int modo) {
    if (!valvola_valida(n)) return 0;
    carica_valvola(n);
    const tvalvola& v = valvola_corrente;
    if (modo != 0 && modo != 1) return 0;
    if (v.m < 0 || v.k <= 0) return 0;
    // Solves k Q^m = p for Q, with p = 1000 or 25000 Pa: k 1000, m 2, modo 1 gives
    // (1000/1000)^(1/2) = 1 m3/h.
    if (v.m > 0) return potenza((modo == 1 ? 1000.0 : 25000.0) / v.k, 1 / v.m);
    // Kv law: Q = Kv sqrt(p in bar), 1 kPa being 0.01 bar. Kv 2 gives 0.2 m3/h, and perdita_legge
    // returns (0.2/2)^2 x 100000 = 1000 Pa.
    return v.k * std::sqrt(modo == 1 ? 0.01 : 0.25);
}

void carica_serranda(std::int32_t n) {
    if (n >= 1 && n <= num_serrande) serranda_corrente = serrande[n];
}

string40 descrizione_serranda(std::int32_t n) {
    carica_serranda(n);
    return serranda_corrente.descrizione;
}

double perdita_serranda(std::int32_t n, double q) {
    if (n < 1 || n > num_serrande) return 0;
    carica_serranda(n);
    // Dampers use the power law only, with no Kv branch for m 0.
    return serranda_corrente.k * potenza(std::fabs(q), serranda_corrente.m);
}

void carica_serie_valvola(std::int32_t n) {
    if (n >= 1 && n <= num_tabella_serie_valvole) serie_valvola_corrente = tabella_serie_valvole[n];
}

stringa descrizione_serie_valvola(std::int32_t n) {
    carica_serie_valvola(n);
    return stringa(serie_valvola_corrente.nome + serie_valvola_corrente.testo);
}

campi_tabella campi_archivio_valvole() {
    return {{4, "cod"}, {34, "descrizione", "", 2}, {6, "serie"},      {9, "K(KV)"},
            {7, "m"},   {7, "Dmin", "mm"},          {7, "Dmax", "mm"}, {5, "GDE", "%"}};
}

void intestazione_archivio_valvole(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO VALVOLE  numero:" + str_intero(num_valvole, 3);
    colonne = riga_titoli_campi(campi_archivio_valvole(), false);
    unita = riga_titoli_campi(campi_archivio_valvole(), true);
}

void riga_archivio_valvole(std::uint16_t i, stringa& riga) {
    // Rows past the last valve are blank, 60 characters wide.
    if (i > num_valvole) {
        riga = std::string(60, ' ');
        return;
    }
    carica_valvola(i);
    const tvalvola& v = valvola_corrente;
    const campi_tabella c = campi_archivio_valvole();
    const auto intero = [&c](std::int32_t n, std::size_t k) {
        return utf8_riempi_sinistra(str_intero(n), static_cast<std::size_t>(c[k].larghezza));
    };
    // the stored decimals stay (one for a diameter up to 100 mm), small values gain figures
    const auto diametro = [&c](double d, std::size_t k) {
        return cifre_in_campo(d, c[k].larghezza, 3, d <= 100 ? 1 : 0);
    };
    riga = intero(i, 0) + cella_testo(c[1], v.descrizione.str()) + intero(v.serie, 2) +
           cifre_in_campo(v.k, c[3].larghezza, 3, 2) + cifre_in_campo(v.m, c[4].larghezza, 3, 2) +
           diametro(v.dmin, 5) + diametro(v.dmax, 6) + intero(v.gde, 7);
}

void mostra_archivio_valvole() {
    azzera_tabulato(0);
    // With no valves, the pager is left cleared and empty.
    if (num_valvole < 1) return;
    imposta_colonne_campi(campi_archivio_valvole());
    tipo_elenco_archivio = 8;
    scrivi_tabella("valvolearch", static_cast<std::uint16_t>(num_valvole), riga_archivio_valvole,
                   intestazione_archivio_valvole);
}

void mostra_serie_valvole() {
    mostra_serie("valvoleserie", "ARCHIVIO serie VALVOLE  numero :", serie_valvole, num_serie_valvole, 0);
}

void mostra_serie_detentori() {
    mostra_serie("detentoriserie", "ARCHIVIO serie detentori  numero :", serie_detentori, num_serie_detentori,
                 9);
}

double perdita_valvola_grafico(double q) {
    // Divides by pascal_colonna_acqua to turn Pa into metres of water, the chart's y unit.
    return perdita_valvola(valvola_grafico, q) / pascal_colonna_acqua;
}

void disegna_grafico_valvola() {
    const std::int32_t n = indice_scelto;
    // Set before the range check, so perdita_valvola_grafico reads the same code that the chart
    // was asked for.
    valvola_grafico = n;
    if (n < 1 || n > max_valvole) return;
    valvola_corrente = valvolame[n];
    const std::string titolo = valvola_corrente.descrizione + " cod=" + str_intero(n, 3);
    numero_assi_y = 1;
    // The flows at 1 kPa and at 25 kPa bound the x axis, and the losses at those two flows set the
    // axis range.
    const double q1 = portata_valvola(n, 1), q2 = portata_valvola(n, 0);
    disegna_assi_grafico("Q[mc/h]", "H[mH20]", 1, q1, perdita_valvola(n, q1) / pascal_colonna_acqua, q2,
                         perdita_valvola(n, q2) / pascal_colonna_acqua);
    // Plots the loss curve between the two flows through perdita_valvola_grafico.
    traccia_funzione(perdita_valvola_grafico, 1, q1, q2);
    imposta_colore_penna(4);
    scrivi_titolo_grafico(titolo);
}

}  // namespace idraven

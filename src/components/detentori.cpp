/*
 * Holds the lockshield archive and works out a model's loss, equivalent Kv and balancing position
 * at a real, non-whole position. Most functions first copy the model into the shared
 * detentore_corrente through carica_detentore, so that copy changes on each call. A position
 * between whole ones is clamped by intorno and weighted between the two neighbouring positions.
 * The chart passes its model and position through oggetto_grafico and detentore_posizione_grafico,
 * because the painter takes no arguments and the traced curve takes only the flow.
 */
#include "components/detentori.h"

#include <algorithm>
#include <cmath>

#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "components/celle_archivi.h"

namespace idraven {

vettore<tdetentore, max_detentori, 0> detentori;
std::int16_t num_detentori = 0;
tdetentore detentore_corrente;
std::int16_t detentore_posizione_grafico = 0;
std::uint8_t prima_meta_posizioni = 1;

namespace {

// The last position of the current model, held to 1..10.
int ultima_posizione() { return std::clamp<int>(detentore_corrente.posizioni, 1, 10); }

// The whole positions i <= x <= j around x (x held to 1..the last position) and x - i.
struct posizioni_intorno {
    int i = 1;
    int j = 1;
    double f = 0;
};
// Example with 5 positions: x = 3.4 gives i = 3, j = 4, f = 0.4. x = 5 or above gives i = j = 5
// and f = 0, and callers then skip the second position.
posizioni_intorno intorno(double x) {
    const int ultima = ultima_posizione();
    x = std::clamp(x, 1.0, static_cast<double>(ultima));
    posizioni_intorno p;
    p.i = static_cast<int>(x);
    p.j = p.i + 1 > ultima ? p.i : p.i + 1;
    p.f = x - p.i;
    return p;
}

}  // namespace

void leggi_detentori(const std::filesystem::path& percorso) {
    num_detentori = 0;
    bool in_eccesso = false;
    // Each record is parsed into detentore_corrente and then copied in at the next index, so
    // record 0 stays empty and detentore_corrente ends up holding the last model read. Once 100
    // are held, the rest of the file is only scanned to decide whether to report the overflow.
    leggi_archivio(percorso, [&] {
        if (num_detentori >= max_detentori) {
            in_eccesso = restano_righe_piene();
            return;
        }
        tdetentore& d = detentore_corrente;
        d.descrizione = archivio::leggi_stringa();
        d.serie = static_cast<std::int16_t>(archivio::leggi_intero(0, serie_detentore_massima, "la serie"));
        d.dmin = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                       "il diametro minimo in mm");
        d.dmax = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                       "il diametro massimo in mm");
        d.riserva = archivio::leggi_reale();
        for (int j = 1; j <= 10; ++j) {
            d.etichette[j] = archivio::leggi_stringa();
            d.kv[j] = archivio::leggi_reale(0, kv_detentore_massimo,
                                            "il Kv della posizione " + std::to_string(j) + " in mc/h");
        }
        d.posizioni = static_cast<std::int16_t>(archivio::leggi_intero(0, 10, "il numero delle posizioni"));
        detentori[++num_detentori] = d;
    });
    if (in_eccesso) segnala_archivio_pieno(percorso, max_detentori, "detentori");
}

void scrivi_detentori() {
    scrivi_archivio(cartella_archivi / "detentori.txt", [] {
        for (int i = 1; i <= num_detentori; ++i) {
            const tdetentore& d = detentori[i];
            archivio::scrivi_stringa(d.descrizione.vista());
            archivio::scrivi_intero(d.serie, 3);
            archivio::scrivi_reale(6, 1, d.dmin);
            archivio::scrivi_reale(6, 1, d.dmax);
            archivio::scrivi_reale(8, 3, d.riserva);
            for (int j = 1; j <= 10; ++j) {
                archivio::scrivi_stringa(d.etichette[j].vista());
                archivio::scrivi_reale(12, 5, d.kv[j]);
            }
            archivio::scrivi_intero(d.posizioni, 2);
        }
    });
}

void carica_detentore(std::int32_t n) { detentore_corrente = detentori[n]; }

string40 nome_detentore(std::int32_t n) {
    carica_detentore(n);
    return detentore_corrente.descrizione;
}

double perdita_detentore_posizione(int i, double q) {
    const double kv = detentore_corrente.kv[i];
    if (!rete_riscaldamento() || kv <= 0) return 0;
    // Q in m3/h against Kv at 1 bar gives Pa: Q = 0.5 with Kv = 1 loses 0.25 x 100000 = 25000 Pa.
    return q * q * 100000 / (kv * kv);
}

double perdita_detentore(std::int32_t n, double x, double q) {
    carica_detentore(n);
    const posizioni_intorno p = intorno(x);
    const double pi = perdita_detentore_posizione(p.i, q);
    if (p.j == p.i) return pi;
    // Straight-line loss between the two positions: losses of 5000 and 2000 Pa at i and j with f =
    // 0.4 give 5000 - 0.4 x 3000 = 3800 Pa.
    return pi - p.f * (pi - perdita_detentore_posizione(p.j, q));
}

double kv_detentore_posizione(std::int32_t n, double x, double) {
    carica_detentore(n);
    const posizioni_intorno p = intorno(x);
    auto inverso_quadrato = [](double kv) { return kv > 0 ? 1 / (kv * kv) : 0.0; };
    // Interpolates 1/Kv^2, which the loss is proportional to, so the Kv returned reproduces the
    // loss of perdita_detentore. Kv 1 and 2 with f = 0.5 give s = 0.625 and Kv of about 1.265. A
    // Kv of 0 or less adds nothing instead of dividing by zero.
    const double s = (1 - p.f) * inverso_quadrato(detentore_corrente.kv[p.i]) +
                     p.f * inverso_quadrato(detentore_corrente.kv[p.j]);
    return s > 0 ? 1 / std::sqrt(s) : 0;
}

double apertura_detentore_ramo(std::int32_t i) {
    const std::int32_t codice = rami[i].detentore;
    if (codice == 0) return 0;
    carica_detentore(codice);
    if (detentore_corrente.posizioni <= 0) return 0;
    return rami[i].posizione_detentore * 100 / detentore_corrente.posizioni;
}

void cerca_posizione_detentore(std::int32_t n, double& posizione, std::uint8_t& flag, double dp, double q) {
    posizione = 0;
    flag = 0;
    if (q <= 0 || n < 1) return;
    carica_detentore(n);
    const int ultima = ultima_posizione();
    posizione = ultima;
    // Outside heating networks every loss is 0, so any dp above 0 ends at position 1.
    const double p1 = perdita_detentore(n, 1, q);
    const double pn = perdita_detentore(n, ultima, q);
    if (p1 < dp) {
        posizione = 1;  // even the most closed position cannot absorb dp
        return;
    }
    if (pn > dp || dp <= 0) return;  // fully open
    // p1 >= dp >= pn: the first position that loses no more than dp, and the one before it
    int k = 1;
    while (k < ultima && perdita_detentore(n, k, q) > dp) ++k;
    if (k == 1) {
        posizione = 1;
        return;
    }
    // Here a > dp >= b, so a - b is above 0. Example: k = 3, a = 5000, b = 2000, dp = 3000 gives 3
    // + (2000 - 3000) / 3000 = 2.667, where perdita_detentore interpolates back to 3000 Pa.
    const double a = perdita_detentore(n, k - 1, q);
    const double b = perdita_detentore(n, k, q);
    posizione = k + (b - dp) / (a - b);
}

std::int32_t cerca_detentore_serie(std::int32_t s, double d) {
    std::int32_t trovato = 0;
    // The loop runs to the end, so the last matching model wins. It leaves detentore_corrente
    // holding model num_detentori, not the one found.
    for (int k = 1; k <= num_detentori; ++k) {
        carica_detentore(k);
        const tdetentore& m = detentore_corrente;
        if (m.serie == s && m.dmin <= d && d <= m.dmax) trovato = k;
    }
    return trovato;
}

void descrivi_detentore(std::int32_t n) {
    if (n == 0) return;
    carica_detentore(n);
    const tdetentore& d = detentore_corrente;
    scrivi_riga_tabulato("DETENTORE =" + d.descrizione + " Serie=" + str_intero(d.serie, 2));
    scrivi_riga_tabulato("Diametro minimo[mm]=" + str_reale(d.dmin, 5, 1) + " max=" +
                         str_reale(d.dmax, 5, 1) + " numero posizioni=" + str_intero(d.posizioni, 2));
    // the positions' table: title and rows on the same fields; KV keeps its three decimals
    campi_tabella c{{9, "posizione", ""}, {14, "descrizione", "", 2}, {9, "KV", ""}};
    c[1].virgola = true;  // the positions' labels: "0,25", "3,5", "1"
    std::vector<std::string> righe;
    const int ultima = std::clamp<int>(d.posizioni, 0, 10);
    for (int i = 1; i <= ultima; ++i) {
        riga_campi r(c);
        r.intero(i).testo(d.etichette[i].str()).testo_destra(cifre_in_campo(d.kv[i], c[2].larghezza, 3, 3));
        righe.push_back(r.str());
    }
    if (tabulato_secondario == 0) {
        // shown on its own (the archive's details): no index to enter, nothing to clear
        scrivi_riga_tabulato(riga_titoli_campi(c, false));
        for (const std::string& r : righe) scrivi_riga_tabulato(r);
        return;
    }
    scrivi_tabella_campi("posizionidetentore", "Posizioni detentore " + d.descrizione.str(), c, righe);
}

double curva_detentore_posizione(double q) {
    const double kv = detentore_corrente.kv[std::clamp<int>(detentore_posizione_grafico, 1, 10)];
    if (kv <= 0) return 0;
    const double portata = q / 1000;
    // The flow arrives in L/h and becomes m3/h, and the Pa loss divided by 9.81 gives mm of water.
    // Example: 1000 L/h with Kv 1 gives 100000 / 9.81, about 10194 mm.
    return portata * portata * 100000 / (kv * kv) / 9.81;
}

void mostra_grafico_detentore(std::int32_t n) {
    imposta_didascalia_grafico("GRAFICO detentore");
    oggetto_grafico = static_cast<std::int16_t>(n);
    if (n == 0) return;
    grafico_da_archivio = 1;
    procedura_grafico = disegna_grafico_detentore;
    prima_meta_posizioni = 1;
    // Each window shows one half of the positions, and the flag is left at 0 afterwards.
    mostra_finestra_grafico();
    prima_meta_posizioni = 0;
    mostra_finestra_grafico();
}

void disegna_grafico_detentore() {
    carica_detentore(oggetto_grafico);
    const tdetentore& d = detentore_corrente;
    const int posizioni = std::clamp<int>(d.posizioni, 0, 10);
    const int meta = posizioni / 2;
    const int prima = prima_meta_posizioni == 1 ? 1 : meta + 1;
    // With 7 positions meta is 3, so the first window draws positions 1..3 and the second 4..7.
    // With a single position the first half is empty and that window shows only the title.
    const int ultima = prima_meta_posizioni == 1 ? meta : posizioni;
    if (ultima >= prima) {
        numero_assi_y = 1;
        // At xmax = 451 Kv L/h the loss at that Kv is 0.451^2 x 100000 / 9.81, about 2073 mm. So
        // the curve of the half's last position just leaves the 2000 mm frame at the right edge.
        const double xmin = 10, xmax = 451 * d.kv[ultima];
        disegna_assi_grafico("L/h", "mmH2O", 0, xmin, 0, xmax, 2000);
        for (int k = prima; k <= ultima; ++k) {
            detentore_posizione_grafico = static_cast<std::int16_t>(k);
            traccia_funzione(curva_detentore_posizione, 1, xmin, xmax);
            // the label where the curve is still inside the chart
            double x = (xmax - xmin) / 2;
            // The label goes at half the flow range, else a third, else a sixth. The sixth is used
            // without checking that the curve is below 2000 there.
            if (curva_detentore_posizione(x) > 2000) x = (xmax - xmin) / 3;
            if (curva_detentore_posizione(x) > 2000) x = (xmax - xmin) / 6;
            scala_attiva = 1;
            scrivi_testo_grafico("$KV=" + str_reale(d.kv[k], 7, 3), x, curva_detentore_posizione(x));
        }
    }
    imposta_colore_penna(0);
    scrivi_titolo_grafico(d.descrizione.str());
}

}  // namespace idraven

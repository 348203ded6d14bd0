#include "base/grafaria.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/colori.h"
#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/servizi_esportazione.h"
#include "base/servizi_finestre.h"
#include "base/servizi_grafici.h"
#include "base/tabulato.h"
#include "base/utilita.h"

namespace idraven {

tproc_grafico procedura_grafico;
std::int16_t oggetto_grafico = 0;
std::int16_t oggetto_grafico2 = 0;
std::int16_t posizione_pompa_grafico = 0;
std::uint8_t grafico_pompa_da_archivio = 0;
std::uint8_t grafico_da_archivio = 0;
std::string didascalia_grafico = "GRAFICO";
std::uint16_t numero_immagini_progetto = 0;
vettore<std::uint8_t, 9> schermata_presente;
tdati_grafico_xy dati_grafico_xy;

namespace {


// A chart whose painter draws nothing yet: the window shows no stale picture.
void grafico_vuoto() {}

}  // namespace


void mostra_finestra_grafico() { finestre().mostra_grafico(); }

void imposta_didascalia_grafico(std::string_view testo) { didascalia_grafico = std::string(testo); }

void ridisegna_grafico() {
    prepara_dispositivo_grafico();
    if (procedura_grafico) procedura_grafico();
}

void mostra_grafico_fancoil(std::int16_t codice) {
    pittori_grafico();  // the painters are there before the window shows
    oggetto_grafico = codice;
    procedura_grafico = [codice] { pittori_grafico().disegna_fancoil(codice, 0); };
    mostra_finestra_grafico();
}

void mostra_grafico_ventilatore_archivio(std::int16_t codice) {
    if (modo_uscita == 4) return;
    oggetto_grafico = codice;
    const std::string nome = pittori_grafico().carica_ventilatore(codice);
    imposta_didascalia_grafico("VENTILATORE:" + nome);
    procedura_grafico = [codice] { pittori_grafico().disegna_ventilatore(codice, 0, 0); };
    mostra_finestra_grafico();
}

void mostra_grafico_bocchetta(std::int16_t codice) {
    if (modo_uscita == 4) return;
    oggetto_grafico = codice;
    procedura_grafico = grafico_vuoto;
    mostra_finestra_grafico();
}

std::int16_t cerca_posizione_pompa(std::int16_t codice, std::int16_t chiave) {
    for (int i = 1; i <= num_slot_pompe; ++i)
        if (dati_generali.codici_pompe[i] == codice && dati_generali.rami_pompe[i] == chiave)
            return static_cast<std::int16_t>(i);
    return 0;
}

void mostra_grafico_pompa(std::int16_t codice, std::int16_t chiave, std::uint8_t da_archivio) {
    imposta_didascalia_grafico("GRAFICO POMPA");
    oggetto_grafico = codice;
    oggetto_grafico2 = chiave;
    posizione_pompa_grafico = cerca_posizione_pompa(codice, chiave);
    if (codice == 0) return;
    pittori_grafico();
    grafico_pompa_da_archivio = da_archivio;
    procedura_grafico = [] { pittori_grafico().disegna_pompa(); };
    mostra_finestra_grafico();
}

void mostra_grafico_ventilatore(std::int16_t codice, std::int16_t chiave) {
    imposta_didascalia_grafico("GRAFICO VENTILATORE");
    oggetto_grafico = codice;
    oggetto_grafico2 = chiave;
    if (codice == 0) return;
    pittori_grafico();
    procedura_grafico = [codice, chiave] { pittori_grafico().disegna_ventilatore(codice, chiave, 0); };
    mostra_finestra_grafico();
}

void mostra_grafico_discontinuita(std::int16_t codice) {
    oggetto_grafico = codice;
    imposta_didascalia_grafico("k al variare di ........");
    procedura_grafico = grafico_vuoto;
    mostra_finestra_grafico();
}

void prepara_grafico_xy(const stringa& titolo, const stringa& etichetta_x, const stringa& etichetta_y,
                        const tpunti_grafico_xy& valori, const tpunti_grafico_xy& ascisse, int n,
                        double minimo, double massimo) {
    if (n > max_punti_grafico_xy) controlla_intervallo<int>(n, 0, max_punti_grafico_xy);
    if (n < 0) n = 0;
    tdati_grafico_xy& d = dati_grafico_xy;
    if (massimo < minimo) std::swap(minimo, massimo);
    // A series with no value range gets one: 0 to 1, or half to one and a half times
    // its value.
    if (minimo == massimo) {
        if (minimo == 0) {
            massimo = 1;
        } else {
            const double a = minimo * 0.5;
            const double b = massimo * 1.5;
            minimo = std::min(a, b);
            massimo = std::max(a, b);
        }
    }
    passo_asse(minimo, massimo, d.passo);
    d.minimo = minimo;
    d.massimo = massimo;
    d.numero_passi = 0;
    if (d.passo > 0 && std::isfinite(massimo - minimo)) {
        const double passi = std::round((massimo - minimo) / d.passo);
        if (passi >= 0 && passi <= 1000) d.numero_passi = static_cast<int>(passi);
    }
    d.titolo = titolo;
    d.etichetta_x = etichetta_x;
    d.etichetta_y = etichetta_y;
    d.n = n;
    for (int i = 1; i <= n; ++i) {
        d.valori[i] = valori[i];
        d.ascisse[i] = ascisse[i];
    }
}

void intervallo_variazione(double& minimo, double& massimo) {
    if (massimo < minimo) std::swap(minimo, massimo);
    double margine = (massimo - minimo) / 10;
    if (!(margine > 0)) margine = minimo == 0 ? 1 : std::fabs(minimo) / 20;
    minimo -= margine;
    massimo += margine;
}

namespace {

// The decimals of the tick labels and of the values: those of the axis' step, 2 at least
// (a level that moves by millimetres reads in millimetres).
int decimali_valori(const tdati_grafico_xy& d) { return std::max(2, std::min(6, decimali_passo(d.passo))); }

// The fewest decimals, at most 3, that write every abscissa as it is (hours of a few
// minutes need them; whole hours none).
int decimali_ascisse(const tdati_grafico_xy& d) {
    for (int decimali = 0; decimali < 3; ++decimali) {
        const double scala = std::pow(10.0, decimali);
        bool esatti = true;
        for (int i = 1; i <= d.n && esatti; ++i) {
            const double v = d.ascisse[i] * scala;
            esatti = std::fabs(v - std::round(v)) <= 1e-6 * std::max(1.0, std::fabs(v));
        }
        if (esatti) return decimali;
    }
    return 3;
}

// The step between the labels written along the bars (1 every one, 2 every other ...):
// the fewest left out so that no two written labels, centred on their slots u apart, come
// closer than `distacco`.
int passo_etichette(const std::vector<int>& larghezze, double u, double distacco) {
    int passo = 1;
    const int n = static_cast<int>(larghezze.size());
    for (; passo < n; ++passo) {
        bool staccate = true;
        for (int i = 0; i + passo < n && staccate; i += passo)
            staccate = passo * u - (larghezze[i] + larghezze[i + passo]) / 2.0 >= distacco;
        if (staccate) break;
    }
    return passo;
}

}  // namespace

// Laid out on the current device, W x H, in device pixels from the top-left corner; the
// plot layer takes them as pixels above its bottom margin (y = vh - Y). On the printer the
// fixed pixel sizes (pen widths, offsets of the value labels) grow with the page. A band
// at the top holds the y label and, below it, the value over the highest bar; the value axis
// ends left of the right edge by what the last bar's value needs. Values and abscissas stand
// centred on their bars, every other one or fewer where neighbours would touch.
void disegna_grafico_xy() {
    const tdati_grafico_xy& d = dati_grafico_xy;
    const tarea_grafico& a = area_grafico;
    const double W = a.larghezza;
    const double H = a.altezza;
    const double vh = a.vh;
    auto Y = [vh](double y) { return vh - y; };
    double kp = 1;
    if (dispositivo_disegno > 2 && larghezza_schermo > 0 && W > larghezza_schermo) kp = W / larghezza_schermo;

    scala_attiva = 0;
    imposta_colore_penna(0);
    const int ml = arrotonda(0.05 * W);
    const int mb = arrotonda(0.275 * H);
    // the top band holds the y label and, below it, the value over the highest bar
    const int alto12 = altezza_testo_grafico(12);
    const int sopra_barra = arrotonda(25 * kp);  // a value's top above its bar
    const int mt = std::max(arrotonda(0.07 * H), 2 * alto12 + sopra_barra + arrotonda(2 * kp));
    const double ph = H - mb - mt;
    const double intervallo = d.massimo - d.minimo;
    const double k = intervallo > 0 && std::isfinite(intervallo) && ph > 0 ? ph / intervallo : 0;
    const double oy = H - mb;

    // the slot of a bar, and the axis' length that keeps the last bar's value inside
    double pw = W - ml - arrotonda(0.02 * W);
    int u = 0, larga = 0;
    for (int prova = 0; prova < 4; ++prova) {
        u = arrotonda(pw / (d.n + 1));
        larga = arrotonda(0.67 * u);
        if (d.n < 1) break;
        const double centro = ml + static_cast<double>(d.n) * u + larga / 2.0;
        const double fine = std::max(
            centro + larghezza_testo_grafico(str_reale(d.valori[d.n], 5, decimali_valori(d)), 12) / 2.0,
            ml + static_cast<double>(d.n) * u + larga);
        if (fine <= W - 2) break;
        pw -= (fine - (W - 2)) * (d.n + 1) / static_cast<double>(d.n) + 1;
    }

    imposta_spessore_penna(arrotonda(4 * kp));
    traccia_segmento(ml, Y(oy), ml, Y(oy - ph));
    traccia_segmento(ml, Y(oy), ml + pw, Y(oy));

    // the abscissas under the bars, then the title and the x label on the line below them
    const double riga_ascisse = oy + arrotonda(H / 70);
    const double riga_titoli = riga_ascisse + alto12 + arrotonda(H / 200);
    scrivi_testo_carattere(d.titolo.str(), ml, Y(riga_titoli), 14, colori::nero);

    imposta_spessore_penna(arrotonda(kp));
    const int alto8 = altezza_testo_grafico(8);
    const int tl = arrotonda(W / 50);
    for (int i = 0; i < d.numero_passi; ++i) {
        const double y = oy - arrotonda(i * d.passo * k);
        traccia_segmento(ml, Y(y), ml - tl, Y(y));
        // its middle at the tick's height, ending just left of the tick (a label too wide
        // for the margin starts at the device's edge)
        std::string etichetta = str_reale(d.minimo + i * d.passo, 6, decimali_valori(d));
        etichetta.erase(0, etichetta.find_first_not_of(' '));
        const int larga_etichetta = larghezza_testo_grafico(etichetta, 8);
        scrivi_testo_carattere(etichetta, std::max(0.0, ml - 1.125 * tl - larga_etichetta),
                               Y(y - alto8 / 2.0), 8, colori::nero);
    }

    scrivi_testo_carattere(d.etichetta_y.str(), ml + alto12, Y(alto12), 12, colori::nero);

    // the abscissas and the values, thinned where the next would touch: a character apart
    const int decimali = decimali_ascisse(d);
    std::vector<std::string> ascisse, valori;
    std::vector<int> larghe_ascisse, larghe_valori;
    for (int i = 1; i <= d.n; ++i) {
        ascisse.push_back(str_reale(d.ascisse[i], 3, decimali));
        larghe_ascisse.push_back(larghezza_testo_grafico(ascisse.back(), 12));
        std::string v = str_reale(d.valori[i], 5, decimali_valori(d));
        v.erase(0, v.find_first_not_of(' '));
        valori.push_back(v);
        larghe_valori.push_back(larghezza_testo_grafico(v, 12));
    }
    const int distacco = larghezza_testo_grafico("0", 12);
    const int ogni_ascissa = passo_etichette(larghe_ascisse, u, distacco);
    const int ogni_valore = passo_etichette(larghe_valori, u, distacco);
    for (int i = 1; i <= d.n; ++i) {
        const double sinistra = ml + static_cast<double>(i) * u;
        const double centro = sinistra + larga / 2.0;
        const int alta = arrotonda((d.valori[i] - d.minimo) * k);
        if (alta != 0)
            disegna_barra(sinistra, Y(oy - alta), sinistra + larga, Y(oy), colori::blu,
                          stile_pennello::diagonale_incrociato);
        const auto j = static_cast<std::size_t>(i - 1);
        if ((i - 1) % ogni_ascissa == 0)
            scrivi_testo_carattere(ascisse[j], centro - larghe_ascisse[j] / 2.0, Y(riga_ascisse), 12,
                                   i == 1 ? colori::nero : colori::blu);
        if ((i - 1) % ogni_valore == 0)
            scrivi_testo_carattere(valori[j], centro - larghe_valori[j] / 2.0, Y(oy - alta - sopra_barra), 12,
                                   colori::rosso);
    }

    const int carattere = larghezza_testo_grafico("0", 12);
    const double lunga = static_cast<double>(d.etichetta_x.lunghezza());
    scrivi_testo_carattere(d.etichetta_x.str(), ml + pw - (lunga + 2) * carattere, Y(riga_titoli), 12,
                           colori::nero);
}

void mostra_grafico_xy(const stringa& titolo, const stringa& etichetta_x, const stringa& etichetta_y,
                       const vettore<double, 24>& valori, const vettore<double, 24>& ascisse, int n,
                       double minimo, double massimo) {
    if (n > 24) controlla_intervallo<int>(n, 0, 24);
    tpunti_grafico_xy v{}, x{};
    for (int i = 1; i <= n; ++i) {
        v[i] = valori[i];
        x[i] = ascisse[i];
    }
    mostra_grafico_xy(titolo, etichetta_x, etichetta_y, v, x, n, minimo, massimo);
}

void mostra_grafico_xy(const stringa& titolo, const stringa& etichetta_x, const stringa& etichetta_y,
                       const tpunti_grafico_xy& valori, const tpunti_grafico_xy& ascisse, int n,
                       double minimo, double massimo) {
    prepara_grafico_xy(titolo, etichetta_x, etichetta_y, valori, ascisse, n, minimo, massimo);
    finestre().abilita_timer_principali(false);
    struct riattiva {
        ~riattiva() {
            finestre().abilita_timer_principali(true);
        }
    } dopo;
    procedura_grafico = disegna_grafico_xy;
    mostra_finestra_grafico();
}

std::filesystem::path file_immagine_progetto(int n) {
    const std::string progetto = std::filesystem::path(file_progetto).stem().string();
    const std::string nome = "disegno" + std::to_string(n) + ".jpg";
    return cartella_progetti / (progetto.empty() ? nome : progetto + "_" + nome);
}

std::filesystem::path aggiungi_immagine_progetto() {
    const auto n = controlla_intervallo<std::uint16_t>(numero_immagini_progetto + 1LL, 1, 65535);
    const std::filesystem::path file = file_immagine_progetto(n);
    servizi_di_esportazione().salva_schermata(file);
    numero_immagini_progetto = n;
    if (n < 10) schermata_presente[n] = 1;
    ui().messaggio(tipo_messaggio::informazione, "schermata=" + std::to_string(n) + " file=" + file.string());
    return file;
}

void azzera_marca_rami() {
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].marcato = 0;
}

}  // namespace idraven

/*
 * Turns twelve text cells into a sprinkler grid network. leggi_parametri_griglia checks each cell
 * against its row's range and fills parametri_griglia. costruisci_griglia_sprinkler checks that
 * set against the screen and the drawing's capacity, then draws branches and labels into the
 * global 1-based arrays linee and testi, saves the drawing and calculates it. Each branch added
 * also adds a text with its length, and the outlet archive idranti supplies the sprinkler code's
 * range and default. A small test grid insertion and a batch run of every example named in a list
 * file use the same arrays and calculation.
 */
#include "cad/griglia_sprinkler.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "base/visore.h"
#include "cad/vista_comandi.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/dimensionamento_progetto.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"
#include "input/biblio2.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

tparametri_griglia parametri_griglia;

const std::array<const char*, righe_parametri_griglia> etichette_parametri_griglia = {
    "numero erogatori in orizzontale",
    "file verticali",
    "interasse orizzontale erogatori L(m)",
    "interasse verticale erogatori H(m)",
    "dimensioni in multipli dello schermo",
    "lunghezza ramo ingresso ",
    "anelli",
    "perdita ammessa in mm/metro per il dimensionamento",
    "Pressione iniziale in mH2O",
    "codice pompa",
    "codice sprinkler",
    "quota geometrica sprinkler[m]",
};

const std::array<const char*, righe_parametri_griglia> predefiniti_parametri_griglia = {
    "3", "3", "4", "4", "1", "15", "1", "100", "25", "0", "1", "5"};

std::uint16_t codice_primo_sprinkler() {
    // The archive is read at indexes 1..n, with n bounded by both its count and max_erogatori.
    const int n = std::min<int>(num_idranti, max_erogatori);
    for (int i = 1; i <= n; ++i)
        if (maiuscolo(stringa(idranti[i].des.str())).str().find("SPRINKLER") != std::string::npos)
            return static_cast<std::uint16_t>(i);
    // Returns 1 when no description contains "SPRINKLER", in any case, or when the archive is
    // empty.
    return 1;
}

std::string predefinito_parametro_griglia(int riga) {
    if (riga == riga_codice_sprinkler) return std::to_string(codice_primo_sprinkler());
    return riga >= 1 && riga <= righe_parametri_griglia ? predefiniti_parametri_griglia[riga - 1] : "";
}

std::string descrizione_erogatore(long long n) {
    if (n < 1 || n > std::min<int>(num_idranti, max_erogatori)) return {};
    return idranti[static_cast<std::int32_t>(n)].des.str();
}

bool scegli_sprinkler_griglia(std::string& cella) {
    const int righe = std::min<int>(num_idranti, max_erogatori);
    const std::optional<long long> attuale = codice_sprinkler_cella(cella);
    // The current code is preselected only when it is a valid archive index; the global is set
    // back to 0 afterwards, so later lists start unselected.
    indice_preselezionato =
        attuale && *attuale >= 1 && *attuale <= righe ? static_cast<std::int32_t>(*attuale) : 0;
    const std::int16_t n = scegli_da_elenco(26, righe);
    indice_preselezionato = 0;
    // An n below 1 means no choice, and the cell is left as it was.
    if (n < 1) return false;
    cella = std::to_string(n);
    return true;
}

namespace {

// For row 7 this gives "riga 7 (anelli)".
std::string riga_griglia(int riga) {
    return "riga " + std::to_string(riga) + " (" + etichette_parametri_griglia[riga - 1] + ")";
}

// What each row of the grid can take: the counts and codes are whole numbers.
struct limiti_riga {
    double minimo, massimo;
    bool intero;
};
// Row 11, the sprinkler code, takes the archive's codes (limiti_riga_griglia).
constexpr limiti_riga limiti_parametri_griglia[righe_parametri_griglia] = {
    {1, 65535, true}, {0, 65535, true}, {0.01, 1000, false}, {0.01, 1000, false},
    {1, 65535, true}, {0, 100000, false}, {1, 3, true}, {0, 100000, false},
    {0, 10000, false}, {0, 65535, true}, {0, 65535, true}, {-10000, 10000, true},
};

// The range of row r; the sprinkler code's is the archive's codes.
limiti_riga limiti_riga_griglia(int riga) {
    if (riga == riga_codice_sprinkler)
        return {1, static_cast<double>(std::min<int>(num_idranti, max_erogatori)), true};
    return limiti_parametri_griglia[riga - 1];
}

// Empty when the value lies in the row's range, else the refusal naming the row and range.
std::string fuori_limiti_griglia(int riga, double valore) {
    const limiti_riga l = limiti_riga_griglia(riga);
    // Row 7 takes whole values 1..3: 2 passes, while 2.5 and 4 are refused.
    if (valore >= l.minimo && valore <= l.massimo && (!l.intero || valore == std::trunc(valore))) return {};
    return riga_griglia(riga) + ": valore " + testo_limite(valore) + " fuori dai limiti! " +
           testo_valori_ammessi(l.minimo, l.massimo, l.intero);
}

void errore_griglia(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }

bool nomina_sprinkler(long long n) {
    return maiuscolo(stringa(descrizione_erogatore(n))).str().find("SPRINKLER") != std::string::npos;
}

// The hint of a refused sprinkler code.
constexpr std::string_view apri_elenco = " Un clic sulla riga apre l'elenco.";

// Why an outlet code of the archive cannot head the grid, or empty: when the archive has
// sprinklers, it must be one of them.
std::string controlla_codice_sprinkler(long long codice) {
    // A code is accepted when it names a sprinkler, or when the archive has none, since then the
    // fallback code 1 names none either. With 1 "idrante" and 2 "sprinkler K80", code 1 is
    // refused.
    if (nomina_sprinkler(codice) || !nomina_sprinkler(codice_primo_sprinkler())) return {};
    return "l'erogatore " + std::to_string(codice) + " (" + descrizione_erogatore(codice) +
           ") non è uno sprinkler!" + std::string(apri_elenco);
}

// The value of a cell of row r within the row's range, or nothing with the refusal.
std::optional<double> valore_riga_griglia(int riga, std::string_view cella, std::string& messaggio) {
    const limiti_riga l = limiti_riga_griglia(riga);
    return valore_ammesso(riga_griglia(riga), cella, l.minimo, l.massimo, messaggio, l.intero);
}

}  // namespace

std::optional<long long> codice_sprinkler_cella(std::string_view cella) {
    std::string messaggio;
    const auto v = valore_riga_griglia(riga_codice_sprinkler, cella, messaggio);
    // A refused cell yields nothing, and the message is dropped.
    if (!v) return std::nullopt;
    return static_cast<long long>(*v);
}

std::string etichetta_codice_sprinkler(std::string_view cella) {
    const auto codice = codice_sprinkler_cella(cella);
    const std::string nome = codice ? descrizione_erogatore(*codice) : std::string();
    // With a code outside the archive or an unreadable cell the label reads "codice sprinkler (non
    // in archivio)".
    return std::string(etichette_parametri_griglia[riga_codice_sprinkler - 1]) +
           (nome.empty() ? std::string(" (non in archivio)") : ": " + nome);
}

bool leggi_parametri_griglia(const celle_parametri_griglia& celle) {
    std::array<double, righe_parametri_griglia> v{};
    // The first refused row stops the reading with its message; parametri_griglia changes only
    // after all twelve rows and the sprinkler check pass.
    for (int r = 1; r <= righe_parametri_griglia; ++r) {
        std::string messaggio;
        const auto x = valore_riga_griglia(r, celle[r - 1], messaggio);
        if (!x) {
            if (r == riga_codice_sprinkler) messaggio += apri_elenco;
            errore_griglia(messaggio);
            return false;
        }
        v[r - 1] = *x;
    }
    tparametri_griglia p;
    // Rows 1, 2, 5, 7 and 10 are whole, with limits inside 0..65535, so these casts keep their
    // values.
    p.erogatori_orizzontale = static_cast<std::uint16_t>(v[0]);
    p.file_verticali = static_cast<std::uint16_t>(v[1]);
    p.interasse_orizzontale = v[2];
    p.interasse_verticale = v[3];
    p.multiplo_schermo = static_cast<std::uint16_t>(v[4]);
    p.lunghezza_ingresso = v[5];
    p.anelli = static_cast<std::uint16_t>(v[6]);
    p.perdita_ammessa = v[7];
    p.pressione_iniziale = v[8];
    p.codice_pompa = static_cast<std::uint16_t>(v[9]);
    p.codice_sprinkler = static_cast<std::uint16_t>(v[10]);
    // The range check allows any archive code; this adds the rule that the code must be a
    // sprinkler when the archive has any.
    if (const std::string rifiuto = controlla_codice_sprinkler(p.codice_sprinkler); !rifiuto.empty()) {
        errore_griglia(riga_griglia(riga_codice_sprinkler) + ": " + rifiuto);
        return false;
    }
    p.quota_sprinkler = v[11];
    parametri_griglia = p;
    return true;
}

long long linee_griglia_sprinkler() {
    const tparametri_griglia& p = parametri_griglia;
    const long long k = p.anelli, nx = p.erogatori_orizzontale, ny = p.file_verticali;
    // Counts the inlet (1), the top collector (2 pieces, 4 with three rings), the bottom collector
    // (k pieces), k + 1 verticals of ny + 1 pieces, and per ring ny rows of nx + 1 pieces. The
    // defaults nx = 3, ny = 3, k = 1 give 1 + 2 + 1 + 8 + 12 = 24.
    return 1 + (k == 3 ? 4 : 2) + k + (k + 1) * (ny + 1) + ny * (nx + 1) * k;
}

long long testi_griglia_sprinkler() {
    const tparametri_griglia& p = parametri_griglia;
    // One length text per branch, one for the pressure, one for the pump and four fixed labels:
    // the defaults give 24 + 1 + 0 + 4 = 29.
    return linee_griglia_sprinkler() + (p.pressione_iniziale > 0 ? 1 : 0) + (p.codice_pompa != 0 ? 1 : 0) + 4;
}

std::string controlla_parametri_griglia(int larghezza, int altezza) {
    const tparametri_griglia& p = parametri_griglia;
    // Checks parametri_griglia as stored and returns the first refusal, or empty when the grid can
    // be built.
    if (p.erogatori_orizzontale < 1) return riga_griglia(1) + ": occorre almeno un erogatore per fila!";
    for (const auto& [riga, valore] :
         {std::pair{3, p.interasse_orizzontale}, std::pair{4, p.interasse_verticale},
          std::pair{6, p.lunghezza_ingresso}, std::pair{8, p.perdita_ammessa},
          std::pair{9, p.pressione_iniziale}, std::pair{12, p.quota_sprinkler}})
        if (std::string rifiuto = fuori_limiti_griglia(riga, valore); !rifiuto.empty()) return rifiuto;
    if (p.multiplo_schermo < 1) return riga_griglia(5) + ": il multiplo dello schermo deve essere almeno 1!";
    if (p.anelli < 1 || p.anelli > 3) return riga_griglia(7) + ": gli anelli possono essere 1, 2 o 3!";
    // Computed in long long: 1920 x 40 = 76800 exceeds 65535 and is refused, which keeps the later
    // uint16 casts of the drawing size in range.
    const long long w = static_cast<long long>(larghezza) * p.multiplo_schermo;
    const long long v = static_cast<long long>(altezza) * p.multiplo_schermo;
    if (w > 65535 || v > 65535)
        return riga_griglia(5) + ": il disegno supera 65535 unità (" + std::to_string(w) + " x " +
               std::to_string(v) + ")!";
    // Both counts are checked before anything is drawn, and building starts from empty arrays, so
    // no branch or text is refused midway.
    if (linee_griglia_sprinkler() > max_linee)
        return "la griglia richiede " + std::to_string(linee_griglia_sprinkler()) + " rami: il massimo è " +
               std::to_string(max_linee) + "!";
    if (testi_griglia_sprinkler() > max_testi)
        return "la griglia richiede " + std::to_string(testi_griglia_sprinkler()) + " testi: il massimo è " +
               std::to_string(max_testi) + "!";
    return {};
}

bool aggiungi_testo_disegno(std::string_view testo, double x, double y) {
    if (num_testi >= max_testi) {
        errore_griglia("raggiunto il numero massimo di testi (5000): il testo non è stato inserito!");
        return false;
    }
    ++num_testi;
    testi[num_testi] = testo;
    testi_x[num_testi] = x;
    testi_y[num_testi] = y;
    return true;
}

bool aggiungi_testo_lunghezza(double lunghezza, double x1, double y1, double x2, double y2) {
    // one decimal, or as many as the length has, up to millimetres (2.25, never 2.3)
    std::string t;
    for (int decimali = 1; decimali <= 3; ++decimali) {
        t = togli_spazi(str_reale(lunghezza, 4, decimali));
        const std::optional<double> letto = leggi_reale(t);
        if (letto && std::fabs(*letto - lunghezza) < 1e-9) break;
    }
    if (t.size() > 10) t.resize(10);
    return aggiungi_testo_disegno(t, (x1 + x2) / 2, (y1 + y2) / 2);
}

bool aggiungi_linea_disegno(double x1, double y1, double x2, double y2, double lunghezza) {
    if (num_linee >= max_linee) {
        errore_griglia("raggiunto il numero massimo di rami (5000): il ramo non è stato inserito!");
        return false;
    }
    ++num_linee;
    linee_x1[num_linee] = x1;
    linee_y1[num_linee] = y1;
    linee_x2[num_linee] = x2;
    linee_y2[num_linee] = y2;
    return aggiungi_testo_lunghezza(lunghezza, x1, y1, x2, y2);
}

bool costruisci_griglia_sprinkler() {
    const std::string errore = controlla_parametri_griglia(larghezza_schermo, altezza_schermo);
    if (!errore.empty()) {
        errore_griglia(errore + " La rete non è stata costruita.");
        return false;
    }
    const tparametri_griglia p = parametri_griglia;
    // 1
    num_testi = 0;
    num_linee = 0;
    tabulato_secondario = 1;
    nuovo_progetto();
    dati_generali.tipo_rete = 8;
    // 2
    const std::uint16_t nx = p.erogatori_orizzontale, ny = p.file_verticali, k = p.anelli;
    // The drawing size in units, for example 1024 x 768 at multiple 1.
    const double w = static_cast<std::uint16_t>(larghezza_schermo * p.multiplo_schermo);
    const double v = static_cast<std::uint16_t>(altezza_schermo * p.multiplo_schermo);
    const double xc = w / 2;
    const double yi = 0.865 * v;
    const double yt = yi - 0.1 * v;
    const double yb = yt - 0.685 * v;
    const double largo = 0.925 * w;
    // With v = 768 and ny = 3, the inlet runs from yi = 664.32 to yt = 587.52 and dy = 131.52.
    // Then yt - 4 dy = 61.44 = yb, so the ny + 1 vertical pieces end exactly on the bottom
    // collector.
    const double dy = 0.685 * v / (ny + 1);
    // With w = 1024, largo is 947.2 and the edges are xl = 38.4 and xr = 985.6; xb and xd split
    // that width in thirds for three rings.
    const double xl = xc - largo / 2, xr = xc + largo / 2;
    const double xb = xc - largo / 6, xd = xc + largo / 6;
    // 3
    const double s = p.interasse_orizzontale / k;
    const double h = p.interasse_verticale;
    const double collettore = (nx + 1) * s;
    // 4.1
    aggiungi_linea_disegno(xc, yi, xc, yt, p.lunghezza_ingresso);
    // 4.2
    if (k < 3) {
        // With one ring each half of the top collector is labelled half its length; with two, each
        // side is labelled the full collector length.
        const double meta = k == 1 ? collettore / 2 : collettore;
        aggiungi_linea_disegno(xc, yt, xl, yt, meta);
        aggiungi_linea_disegno(xc, yt, xr, yt, meta);
    } else {
        aggiungi_linea_disegno(xc, yt, xb, yt, collettore / 2);
        aggiungi_linea_disegno(xb, yt, xl, yt, collettore);
        aggiungi_linea_disegno(xc, yt, xd, yt, collettore / 2);
        aggiungi_linea_disegno(xd, yt, xr, yt, collettore);
    }
    // 4.3
    if (k == 1) {
        aggiungi_linea_disegno(xl, yb, xr, yb, collettore);
    } else if (k == 2) {
        aggiungi_linea_disegno(xl, yb, xc, yb, collettore);
        aggiungi_linea_disegno(xc, yb, xr, yb, collettore);
    } else {
        aggiungi_linea_disegno(xl, yb, xb, yb, collettore);
        aggiungi_linea_disegno(xb, yb, xd, yb, collettore);
        aggiungi_linea_disegno(xd, yb, xr, yb, collettore);
    }
    // 4.4
    std::vector<double> verticali{xl, xr};
    if (k == 2) verticali.push_back(xc);
    if (k == 3) {
        verticali.push_back(xb);
        verticali.push_back(xd);
    }
    for (const double x : verticali)
        for (int j = 1; j <= ny + 1; ++j) {
            // End pieces are half a spacing: h = 4 and ny = 3 give 2, 4, 4, 2.
            const double l = (j == 1 || j == ny + 1) ? h / 2 : h;
            aggiungi_linea_disegno(x, yt - (j - 1) * dy, x, yt - j * dy, l);
        }
    // 4.5
    std::vector<double> blocchi{xl};
    if (k == 2) blocchi.push_back(xc);
    if (k == 3) {
        blocchi.push_back(xb);
        blocchi.push_back(xd);
    }
    // The drawing step that lets k blocks of nx + 1 pieces fill largo: 947.2 / 4 / 1 = 236.8.
    const double dx = largo / (nx + 1) / k;
    for (const double x : blocchi)
        for (int a = 1; a <= ny; ++a) {
            const double y = yt - a * dy;
            for (int i = 1; i <= nx + 1; ++i) {
                // The end branches of each row are half a spacing, like the end pieces of the
                // verticals.
                const double l = (i == 1 || i == nx + 1) ? s / 2 : s;
                aggiungi_linea_disegno(x + (i - 1) * dx, y, x + i * dx, y, l);
            }
        }
    // 5
    const double yp = yi - 0.05 * v;
    if (p.pressione_iniziale > 0) {
        // one decimal where it holds the value typed, else every digit it needs
        std::string h = str_reale(p.pressione_iniziale, 4, 1);
        // The one-decimal form is kept only when it reads back as the typed pressure; otherwise
        // reale_esatto writes every digit needed.
        if (numero_digitato(h) != p.pressione_iniziale) h = reale_esatto(p.pressione_iniziale);
        aggiungi_testo_disegno(std::string(chiave_di(parola_chiave::H)) + h, xc, yi);
    }
    if (p.codice_pompa != 0)
        aggiungi_testo_disegno(std::string(chiave_di(parola_chiave::P)) + str_intero(p.codice_pompa, 3), xc,
                               yp);
    aggiungi_testo_disegno(std::string(chiave_di(parola_chiave::TSPR)) + std::to_string(p.codice_sprinkler) +
                               "," + togli_spazi(str_reale(p.quota_sprinkler, 0, 1)),
                           xc + largo / 6, yp);
    aggiungi_testo_disegno(
        std::string(chiave_di(parola_chiave::TDER)) + std::string(chiave_di(parola_chiave::D25)),
        xc + largo / 3, yp);
    aggiungi_testo_disegno(
        std::string(chiave_di(parola_chiave::TAN)) + std::string(chiave_di(parola_chiave::D32)), xc + largo,
        yp);
    aggiungi_testo_disegno(
        std::string(chiave_di(parola_chiave::TIN)) + std::string(chiave_di(parola_chiave::D50)),
        xc + 1.5 * largo, yp);
    // 6
    file_progetto =
        "spr_" + std::to_string(nx) + "X" + std::to_string(ny) + "X" + std::to_string(k) + ".rete";
    // 7, 8
    salva_disegno();
    // The drawing is saved under that name, then calculated.
    calcola_rete("", 0);
    return true;
}

bool inserisci_griglia_rami(std::int32_t x0, std::int32_t y0) {
    // Six cells give 6 horizontals, 9 diagonals and 6 verticals, so 21 branches. Their 21 length
    // texts plus 9 outlet texts make 30.
    if (num_linee + 21 > max_linee || num_testi + 30 > max_testi) {
        errore_griglia(
            "il disegno non ha posto per la griglia di prova (21 rami e 30 testi): "
            "la griglia non è stata inserita!");
        return false;
    }
    const std::string utenza = std::string(chiave_di(parola_chiave::QH)) + "1,12,1";
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) {
            // Cells are 100 units apart, in 3 rows of 2 from (x0, y0). Verticals come only from
            // the first two rows, and diagonals of 80 start at each cell and at the right column's
            // end.
            const double x = x0 + 100.0 * (c - 1), x2 = x + 100, y = y0 + 100.0 * (r - 1);
            aggiungi_linea_disegno(x, y, x2, y, 3.0);
            aggiungi_linea_disegno(x, y, x + 80, y + 80, 2.0);
            aggiungi_testo_disegno(utenza, x + 80, y + 80);
            if (r < 3) aggiungi_linea_disegno(x, y, x, y + 100, 4.0);
            if (c == 2) {
                aggiungi_linea_disegno(x2, y, x2 + 80, y + 80, 2.0);
                aggiungi_testo_disegno(utenza, x2 + 80, y + 80);
                if (r < 3) aggiungi_linea_disegno(x2, y, x2, y + 100, 4.0);
            }
        }
    return true;
}

namespace {

// A listing line written whatever the batch mode.
void riga_fuori_batch(const std::string& riga) {
    // Batch mode is lifted for this one line and then restored, so these lines are written even
    // during a batch run.
    const std::uint8_t batch = modo_batch;
    modo_batch = 0;
    scrivi_riga_corta(riga);
    modo_batch = batch;
}

}  // namespace

void calcola_tutti_gli_esempi() {
    // 1
    esecuzione_esempi = 1;
    studio_corrente.in_studio = 0;
    tabulato_su_secondario();
    num_riepiloghi = 0;
    // Batch mode stays on for every run in the list and is switched off on each way out below.
    modo_batch = 1;
    // 2
    const std::filesystem::path elenco = cartella_esempi / "tutti_gli_esempi.txt";
    std::ifstream f(elenco);
    // A missing or unreadable list ends the run with a message.
    if (!std::filesystem::exists(elenco) || !f) {
        ui().messaggio(tipo_messaggio::informazione, "il file=" + elenco.string() + " non esiste!");
        modo_batch = 0;
        return;
    }
    // 3
    contatore_esempi = 0;
    esempi_in_corso = 1;
    // 4
    int n = 0, saltati = 0;
    std::string riga;
    while (std::getline(f, riga)) {
        while (!riga.empty() && (riga.back() == '\r' || riga.back() == ' ')) riga.pop_back();
        ++n;
        // Lines past max_esempi_elenco are counted but not run, and they are reported once at the
        // end.
        if (n > max_esempi_elenco) {
            ++saltati;
            continue;
        }
        const std::string etichetta =
            "progressivo:" + str_intero(n, 3) + " [" + std::to_string(n) + "]" + " file=" + riga;
        riga_fuori_batch(etichetta);
        ui().titolo_finestra_principale(etichetta);
        // Each name is taken relative to the examples folder.
        calcola_rete((cartella_esempi / riga).string(), 1);
        // Set again after each run, so every example starts with the flag at 1.
        esempi_in_corso = 1;
    }
    if (saltati > 0)
        riga_fuori_batch("elenco oltre " + std::to_string(max_esempi_elenco) +
                         " esempi: righe non eseguite=" + std::to_string(saltati));
    // 5
    f.close();
    // Batch mode and the in-progress flag are cleared before the summary viewer opens.
    modo_batch = 0;
    esempi_in_corso = 0;
    mostra_visore_ridotto();
}

}  // namespace idraven

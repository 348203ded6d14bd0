/*
 * Keeps the drawing state of a chart in globals and sends each primitive to the chart window, the
 * printer page or a DXF text, as dispositivo_grafica selects. The painter held in
 * procedura_grafica is replayed by ridisegna_grafica inside a su_dispositivo scope, which picks
 * the device and canvas and puts the window back afterwards. The painter starts with
 * prepara_dispositivo_grafica, which sizes the area and characters. assi_grafica then fixes
 * ranges, origin and scales and turns modo_mondo on, so later primitives map world coordinates
 * through dispositivo_x and dispositivo_y. On the DXF device entities collect in testo_dxf, and
 * chiudi_dispositivo_grafica writes the file once the painter returns.
 */
#include "tools/assi_grafica.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

std::uint8_t dispositivo_grafica = 0;
std::function<void()> procedura_grafica;
dispositivo_grafico* tela_grafica = nullptr;
bool modo_mondo = false;
std::uint16_t larghezza_area = 0, altezza_area = 0;
double larghezza_carattere = 0, altezza_carattere = 0;
double origine_x_grafica = 0, origine_y_grafica = 0;
double x_min_grafica = 0, x_max_grafica = 0, y_min_grafica = 0, y_max_grafica = 0;
double passo_x_grafica = 0, passo_y_grafica = 0;
double scala_x_grafica = 0, scala_y_grafica = 0;
string10 titolo_asse_x, titolo_asse_y;
std::uint16_t passi_funzione_grafica = 199;
std::uint16_t colore_grafica = 1;
double ultimo_punto_x_grafica = 0, ultimo_punto_y_grafica = 0;
std::int16_t numero_entita_dxf = 0;
std::string nome_file_dxf;
double altezza_testo_dxf = 0;

namespace {

// The values dispositivo_grafica takes; codes 2 to 4 are not devices here and draw nothing.
constexpr std::uint8_t finestra = 0, stampante = 1, dxf = 5;

// Pen and text colour on the window and the printer, and the pen width of the device.
colore colore_tela = colori::nero;
int spessore_tela = 1;
int punti_testo = 14;
// The DXF file being written: its text and whether it is open.
std::string testo_dxf;
bool dxf_aperto = false;

// Only the window and the printer draw on a canvas, and only while one is set; the DXF device and
// a missing canvas fall through to the DXF branch or to nothing.
bool su_tela() {
    return (dispositivo_grafica == finestra || dispositivo_grafica == stampante) && tela_grafica;
}

// In world mode x is offset from x_min_grafica, scaled and shifted by the origin: with x_min 0,
// scale 2 and origin 54, x = 10 gives 74. Outside world mode coordinates are already device units.
double dispositivo_x(double x) {
    return modo_mondo ? (x - x_min_grafica) * scala_x_grafica + origine_x_grafica : x;
}
double dispositivo_y(double y) {
    return modo_mondo ? (y - y_min_grafica) * scala_y_grafica + origine_y_grafica : y;
}

// A device value as a whole pixel, truncated and held in the 32-bit range.
int pixel(double v) {
    // A NaN or infinite value becomes pixel 0.
    if (!std::isfinite(v)) return 0;
    // Clamping to half the int range keeps the truncated value inside int before the cast.
    const double limite = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::trunc(std::clamp(v, -limite, limite)));
}
// Window and printer turn the vertical axis over.
int riga(double yd) { return pixel(altezza_area - yd); }

// Pen and font both take colore_tela and spessore_tela, so this runs again after every colour
// change and after device set-up.
void applica_tela() {
    tela_grafica->penna(colore_tela, spessore_tela, stile_penna::continua);
    tela_grafica->carattere("times new roman", punti_testo, false, false, colore_tela);
}

// Each DXF group code and each value sits on a line of its own.
void riga_dxf(std::string_view r) {
    testo_dxf += r;
    testo_dxf += '\n';
}

// A non-finite value is written as 0; the padding of str_reale is removed.
std::string numero_dxf(double v) { return togli_spazi(str_reale(std::isfinite(v) ? v : 0, 7, 2)); }

// Entity header: the type, layer group 8 with value 0, colour group 62 mapped from colore_grafica
// (2 to 3, 3 to 5, 4 to 1, 11 to 4, 14 to 2, any other code 7), and handle group 5 with the
// running entity number.
void inizio_entita_dxf(std::string_view tipo) {
    // prepara_dispositivo_grafica resets the counter to 0, so the first handle of a file is 1.
    ++numero_entita_dxf;
    riga_dxf(tipo);
    riga_dxf("  8");
    riga_dxf("0");
    riga_dxf(" 62");
    int indice = 7;
    switch (colore_grafica) {
        case 2:
            indice = 3;
            break;
        case 3:
            indice = 5;
            break;
        case 4:
            indice = 1;
            break;
        case 11:
            indice = 4;
            break;
        case 14:
            indice = 2;
            break;
        default:
            break;
    }
    riga_dxf("     " + std::to_string(indice));
    riga_dxf("  5");
    riga_dxf(std::to_string(numero_entita_dxf));
}

// The three group codes of one point; z is always 0.0.
void punto_dxf(const char* cx, const char* cy, const char* cz, double x, double y) {
    riga_dxf(cx);
    riga_dxf(numero_dxf(x));
    riga_dxf(cy);
    riga_dxf(numero_dxf(y));
    riga_dxf(cz);
    riga_dxf("0.0");
}

// Number of steps of an axis.
long passi_asse(double minimo, double massimo, double passo) {
    // A step not above zero, NaN included, gives 0 steps, so the axis loops draw only the tick at
    // the origin. Otherwise the range over the step is rounded: 0 to 50 by 5 gives 10.
    if (!(passo > 0)) return 0;
    return std::lround((massimo - minimo) / passo);
}

// Both axes rounded as assi_grafica does.
void arrotonda_assi(double& xmin, double& ymin, double& xmax, double& ymax, double& px, double& py) {
    // A flat y range is widened to half and one and a half its value: 20..20 becomes 10..30. At 0
    // it stays 0..0, and assi_grafica then refuses it.
    if (ymin == ymax) {
        const double y = ymin;
        ymin = 0.5 * y;
        ymax = 1.5 * y;
    }
    // Reversed ranges are swapped before passo_asse writes each step into px and py.
    if (xmin > xmax) std::swap(xmin, xmax);
    if (ymin > ymax) std::swap(ymin, ymax);
    passo_asse(xmin, xmax, px);
    passo_asse(ymin, ymax, py);
}

// In device units, pen and texts as the primitives draw them.
void disegna_asse_x() {
    // Drawn in device units, since assi_grafica turns world mode off around it. The arrow head
    // sits at the right edge of the area. Even ticks are full character height and odd ones 0.6 of
    // it. Labels go only on even ticks before the last, and only left of the room kept for the
    // title: with a title of 4 characters and w = 6, none past larghezza_area − 54.
    const double w = larghezza_carattere, h = altezza_carattere;
    const double ox = origine_x_grafica, oy = origine_y_grafica;
    const double punta = larghezza_area;
    traccia_segmento_grafica(ox, oy, punta, oy);
    traccia_segmento_grafica(punta, oy, punta - 1.5 * w, oy + w);
    traccia_segmento_grafica(punta, oy, punta - 1.5 * w, oy - w);
    traccia_segmento_grafica(punta - 1.5 * w, oy + w, punta - 1.5 * w, oy - w);
    const long n = passi_asse(x_min_grafica, x_max_grafica, passo_x_grafica);
    const auto lunghezza_titolo = static_cast<double>(titolo_asse_x.lunghezza());
    for (long i = 0; i <= n; ++i) {
        // Tick i lies i steps from the origin in device units, through the x scale.
        const double x = ox + i * passo_x_grafica * scala_x_grafica;
        traccia_segmento_grafica(x, oy, x, oy - (i % 2 == 0 ? h : 0.6 * h));
        if (i % 2 == 0 && i < n && x <= larghezza_area - (lunghezza_titolo + 5) * w)
            scrivi_testo_grafica(etichetta_asse_grafica(x_min_grafica + i * passo_x_grafica, passo_x_grafica),
                                 x - w, oy - 2.25 * h);
    }
    std::string titolo = titolo_asse_x.str();
    // The shown title is cut to 8 characters, but its place still comes from the full length.
    if (titolo_asse_x.lunghezza() > 8) titolo = utf8_sinistra(titolo, 8);
    scrivi_testo_grafica(titolo, larghezza_area - (lunghezza_titolo + 2) * w, oy - 2.25 * h);
}

// Same layout upward, with the arrow head at the top of the area and odd ticks 0.75 of the height.
void disegna_asse_y() {
    const double w = larghezza_carattere, h = altezza_carattere;
    const double ox = origine_x_grafica, oy = origine_y_grafica;
    const double punta = altezza_area;
    traccia_segmento_grafica(ox, oy, ox, punta);
    traccia_segmento_grafica(ox, punta, ox - w, punta - w);
    traccia_segmento_grafica(ox, punta, ox + w, punta - w);
    traccia_segmento_grafica(ox - w, punta - w, ox + w, punta - w);
    const long n = passi_asse(y_min_grafica, y_max_grafica, passo_y_grafica);
    for (long i = 0; i <= n; ++i) {
        const double y = oy + i * passo_y_grafica * scala_y_grafica;
        traccia_segmento_grafica(ox, y, ox - (i % 2 == 0 ? h : 0.75 * h), y);
        if (i % 2 == 0 && i < n) {
            // Padding to 8 and keeping the right 7 characters right-aligns every label in 7
            // columns, cutting longer ones on the left.
            const std::string etichetta = utf8_destra(
                utf8_riempi_sinistra(
                    etichetta_asse_grafica(y_min_grafica + i * passo_y_grafica, passo_y_grafica), 8),
                7);
            // On DXF the label starts one column further left at the tick height; on a canvas it
            // is raised by 1.05 character widths, since the text hangs from its top-left corner.
            if (dispositivo_grafica == dxf)
                scrivi_testo_grafica(etichetta, ox - (8 * w + h), y);
            else
                scrivi_testo_grafica(etichetta, ox - (7 * w + h), y + 1.05 * w);
        }
    }
    // The y title sits left of the label column, below the arrow tip.
    scrivi_testo_grafica(titolo_asse_y.str(), ox - (7 * w + h) - 1.5 * w, punta - 1.5 * h);
}

// For the length of one drawing on a device, back to the window afterwards.
class su_dispositivo {
public:
    // Selects the device and its canvas for the scope's lifetime.
    su_dispositivo(std::uint8_t dispositivo, dispositivo_grafico* tela) {
        dispositivo_grafica = dispositivo;
        tela_grafica = tela;
    }
    // Runs also when the painter throws: the device goes back to the window, the canvas is
    // dropped, an unfinished DXF is marked closed without being written, and world mode is off.
    ~su_dispositivo() {
        dispositivo_grafica = finestra;
        tela_grafica = nullptr;
        dxf_aperto = false;
        modo_mondo = false;
    }
    su_dispositivo(const su_dispositivo&) = delete;
    su_dispositivo& operator=(const su_dispositivo&) = delete;
};

}  // namespace

void mostra_grafica() {
    // During printing or DXF output the window is not shown.
    if (dispositivo_grafica != finestra) return;
    ui().mostra_form("TForm_grafica");
}

// Without a painter nothing happens, and the device is not closed. After the painter, world mode
// goes off and the device is closed, which on DXF writes the file.
void ridisegna_grafica() {
    if (!procedura_grafica) return;
    procedura_grafica();
    modo_mondo = false;
    chiudi_dispositivo_grafica();
}

// Window: 6-unit characters and the canvas less 10 wide and 80 high, held in 0..65535 (800×600
// gives 790×520). Printer: 90% of the page, characters a hundredth of the width and an eightieth
// of the height (4000 wide gives 3600 and 36). Without a canvas the area keeps its last size.
void prepara_dispositivo_grafica() {
    modo_mondo = false;
    switch (dispositivo_grafica) {
        case finestra:
            larghezza_carattere = 6.0;
            altezza_carattere = 6.0;
            if (tela_grafica) {
                larghezza_area =
                    static_cast<std::uint16_t>(std::clamp(tela_grafica->larghezza() - 10, 0, 65535));
                altezza_area = static_cast<std::uint16_t>(std::clamp(tela_grafica->altezza() - 80, 0, 65535));
            }
            spessore_tela = 3;
            punti_testo = 14;
            break;
        case stampante:
            if (tela_grafica) {
                larghezza_area = static_cast<std::uint16_t>(
                    std::clamp(static_cast<int>(std::trunc(0.9 * tela_grafica->larghezza())), 0, 65535));
                altezza_area = static_cast<std::uint16_t>(
                    std::clamp(static_cast<int>(std::trunc(0.9 * tela_grafica->altezza())), 0, 65535));
            }
            larghezza_carattere = larghezza_area / 100.0;
            altezza_carattere = altezza_area / 80.0;
            spessore_tela = 5;
            punti_testo = 10;
            break;
        // DXF: a fixed 500×300 area, a fresh text and counter, and the section header. Its final "
        // 0" is the one before the first entity type, since every entity ends with its own "  0".
        case dxf:
            larghezza_area = 500;
            altezza_area = 300;
            larghezza_carattere = 8.0;
            altezza_carattere = 8.0;
            numero_entita_dxf = 0;
            testo_dxf.clear();
            dxf_aperto = true;
            for (const char* r : {"  0", "SECTION", "  2", "ENTITIES", "  0"}) riga_dxf(r);
            break;
        default:
            break;
    }
    // Every drawing starts in black, whatever colour the previous one left.
    colore_tela = colori::nero;
    if (su_tela()) {
        tela_grafica->pennello(colori::bianco, stile_pennello::vuoto);
        applica_tela();
    }
}

void chiudi_dispositivo_grafica() {
    // Only an open DXF is finished. The whole text replaces the file at once, and a write error
    // becomes a message, not an exception. The text is cleared either way.
    if (dispositivo_grafica != dxf || !dxf_aperto) return;
    for (const char* r : {"ENDSEC", "  0", "EOF"}) riga_dxf(r);
    dxf_aperto = false;
    try {
        scrivi_file_sostituendo(nome_file_dxf, testo_dxf);
    } catch (const errore_file&) {
        ui().messaggio(tipo_messaggio::errore, "ERRORE DI I/O su disco!");
    }
    testo_dxf.clear();
}

void cornice_grafica() {
    // Only the printer gets the frame, at the area's full size.
    if (dispositivo_grafica == stampante && tela_grafica)
        tela_grafica->rettangolo(1, 1, larghezza_area, altezza_area);
}

// The device point is kept on every device because a DXF LINE needs its start point, which no
// canvas keeps for it.
void sposta_penna_grafica(double x, double y) {
    ultimo_punto_x_grafica = dispositivo_x(x);
    ultimo_punto_y_grafica = dispositivo_y(y);
    if (su_tela()) tela_grafica->sposta_a(pixel(ultimo_punto_x_grafica), riga(ultimo_punto_y_grafica));
}

void traccia_linea_grafica(double x, double y) {
    const double xd = dispositivo_x(x), yd = dispositivo_y(y);
    if (su_tela()) {
        tela_grafica->linea_a(pixel(xd), riga(yd));
    } else if (dispositivo_grafica == dxf && dxf_aperto) {
        inizio_entita_dxf("LINE");
        punto_dxf(" 10", " 20", " 30", ultimo_punto_x_grafica, ultimo_punto_y_grafica);
        punto_dxf(" 11", " 21", " 31", xd, yd);
        riga_dxf("  0");
    }
    ultimo_punto_x_grafica = xd;
    ultimo_punto_y_grafica = yd;
}

void traccia_segmento_grafica(double x1, double y1, double x2, double y2) {
    sposta_penna_grafica(x1, y1);
    traccia_linea_grafica(x2, y2);
}

void scrivi_testo_grafica(std::string_view testo, double x, double y) {
    // Only one leading "#" goes; the blank added before the text also appears in DXF.
    if (!testo.empty() && testo.front() == '#') testo.remove_prefix(1);
    const std::string scritto = " " + std::string(testo);
    const double xd = dispositivo_x(x), yd = dispositivo_y(y);
    if (su_tela()) {
        tela_grafica->scrivi_testo(pixel(xd), riga(yd), scritto);
    } else if (dispositivo_grafica == dxf && dxf_aperto) {
        // A DXF height outside 1..12, NaN included, is reset to 8 and stays so in the global.
        if (!(altezza_testo_dxf >= 1 && altezza_testo_dxf <= 12)) altezza_testo_dxf = 8.0;
        inizio_entita_dxf("TEXT");
        punto_dxf(" 10", " 20", " 30", xd, yd);
        riga_dxf(" 40");
        riga_dxf(str_reale(altezza_testo_dxf, 4, 1));
        riga_dxf("  1");
        riga_dxf(scritto);
        riga_dxf("  0");
    }
}

void disegna_cerchio_grafica(double raggio, double x, double y) {
    const double xd = dispositivo_x(x), yd = dispositivo_y(y);
    // The radius follows the x scale only in world mode.
    const double r = modo_mondo ? raggio * scala_x_grafica : raggio;
    if (su_tela()) {
        const int cx = pixel(xd), cy = riga(yd), rp = pixel(r);
        // On the window a circle is skipped when its centre falls left of pixel 10, beyond the
        // width, or below height − 50. The printer draws every circle.
        if (dispositivo_grafica == finestra &&
            !(cx >= 10 && cx <= tela_grafica->larghezza() && cy >= 0 && cy <= tela_grafica->altezza() - 50))
            return;
        tela_grafica->ellisse(cx - rp, cy - rp, cx + rp, cy + rp);
    } else if (dispositivo_grafica == dxf && dxf_aperto) {
        inizio_entita_dxf("CIRCLE");
        punto_dxf(" 10", " 20", " 30", xd, yd);
        riga_dxf(" 40");
        riga_dxf(numero_dxf(r));
        riga_dxf("  0");
    }
}

void imposta_colore_grafica(std::uint16_t codice) {
    // The code is kept even when unknown, so DXF entities still map it (11 becomes colour 4),
    // while the canvas keeps its colour.
    colore_grafica = codice;
    // an unknown code keeps the current colour
    if (codice > 7 && codice != 14) return;
    colore_tela = colore_codice(static_cast<std::int16_t>(codice));
    if (su_tela()) applica_tela();
}

std::string etichetta_asse_grafica(double valore, double passo) {
    // Zero, or a value within a billionth of the step such as the residue 1e-17 on a step of 0.1,
    // shows as "0". Whole values under 1e15 show as integers.
    if (valore == 0 || std::fabs(valore) <= std::fabs(passo) * 1e-9) return "0";
    if (valore == std::trunc(valore) && std::fabs(valore) < 1e15)
        return str_intero(static_cast<long long>(valore));
    const double p = std::fabs(passo);
    // a step above 1 has no decimals, but a value between whole numbers (2.5 on a step of
    // 2.5) keeps one rather than showing as the next whole number
    int decimali = 0;
    // With a step of 0.05 the value 0.25 gets 3 decimals, "0.250", trimmed below to "0.25".
    if (p > 1)
        decimali = 1;
    else if (p >= 0.1)
        decimali = 2;
    else if (p >= 0.01)
        decimali = 3;
    else
        decimali = 4;
    const double a = std::fabs(valore);
    // Values outside 0.0001..999999 are written without decimals.
    std::string t = a >= 0.0001 && a <= 999999 ? str_reale(valore, 8, decimali) : str_reale(valore, 7, 0);
    t.erase(0, t.find_first_not_of(' '));
    // Zeros are trimmed only after a decimal point, so "100" keeps its own.
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    return t;
}

// The rounded ranges are stored even when the axes are then refused. The origin lies 9 character
// widths right and 4 heights up, and each scale maps its range onto the rest of the area. A window
// area 790 wide with w = 6 and x from 0 to 100 gives origin 54 and scale 7.36.
bool assi_grafica(std::string_view titolo_x, std::string_view titolo_y, std::uint16_t colore, double xmin,
                  double ymin, double xmax, double ymax) {
    titolo_asse_x = titolo_x;
    titolo_asse_y = titolo_y;
    arrotonda_assi(xmin, ymin, xmax, ymax, passo_x_grafica, passo_y_grafica);
    x_min_grafica = xmin;
    x_max_grafica = xmax;
    y_min_grafica = ymin;
    y_max_grafica = ymax;
    // The negated comparisons also refuse NaN ranges.
    if (!(xmax > xmin) || !(ymax > ymin)) return false;
    origine_x_grafica = 9 * larghezza_carattere;
    origine_y_grafica = 4 * altezza_carattere;
    scala_x_grafica = (larghezza_area - origine_x_grafica) / (x_max_grafica - x_min_grafica);
    scala_y_grafica = (altezza_area - origine_y_grafica) / (y_max_grafica - y_min_grafica);
    imposta_colore_grafica(colore);
    modo_mondo = false;
    disegna_asse_x();
    disegna_asse_y();
    // From here the painter's primitives take world coordinates.
    modo_mondo = true;
    return true;
}

// Rounds copies the same way and changes no global. When both axes are flat, the message names the
// x axis.
bool controlla_assi_grafica(std::string_view titolo_x, std::string_view titolo_y, double xmin, double ymin,
                            double xmax, double ymax) {
    double px = 0, py = 0;
    arrotonda_assi(xmin, ymin, xmax, ymax, px, py);
    const bool x_nullo = !(xmax > xmin), y_nullo = !(ymax > ymin);
    if (!x_nullo && !y_nullo) return true;
    const std::string asse(x_nullo ? titolo_x : titolo_y);
    const double da = x_nullo ? xmin : ymin, a = x_nullo ? xmax : ymax;
    ui().messaggio(tipo_messaggio::errore, "grafico non disegnabile: l'asse " + asse + " va da " +
                                               togli_spazi(str_reale(da, 0, 2)) + " a " +
                                               togli_spazi(str_reale(a, 0, 2)));
    return false;
}

void traccia_funzione_grafica(const std::function<double(double)>& f, std::uint16_t colore, double xa,
                              double xb) {
    imposta_colore_grafica(colore);
    // A count of 0 is taken as one step.
    const int passi = passi_funzione_grafica < 1 ? 1 : passi_funzione_grafica;
    // The default 199 steps give 200 samples ending at xb. A larger count still stops at 200
    // samples, covering only the first 199 steps.
    const int n = std::min(passi + 1, 200);
    bool nuovo_tratto = true;
    for (int i = 1; i <= n; ++i) {
        const double x = xa + (xb - xa) / passi * (i - 1);
        const double y = f(x);
        // A non-finite or out-of-range y breaks the curve, and the next good sample moves the pen
        // instead of drawing; x is not checked.
        if (!std::isfinite(y) || y < y_min_grafica || y > y_max_grafica) {
            nuovo_tratto = true;
            continue;
        }
        if (nuovo_tratto)
            sposta_penna_grafica(x, y);
        else
            traccia_linea_grafica(x, y);
        nuovo_tratto = false;
    }
}

void disegna_su_finestra_grafica(dispositivo_grafico& tela) {
    su_dispositivo su(finestra, &tela);
    ridisegna_grafica();
}

void stampa_grafica(dispositivo_grafico& pagina) {
    su_dispositivo su(stampante, &pagina);
    ridisegna_grafica();
}

void scrivi_dxf_grafica(const std::string& nome) {
    // Set before the scope, because the device's closing inside ridisegna_grafica writes to this
    // name.
    nome_file_dxf = nome;
    su_dispositivo su(dxf, nullptr);
    ridisegna_grafica();
}

void faidxf() {
    auto scelto = ui().chiedi_file_da_salvare("salva come dxf", "*.dxf|*.dxf", "", "");
    if (!scelto || scelto->empty()) return;
    std::string nome = *scelto;
    // ".DXF" is added unless the name already ends in ".dxf" in any case: "piano" becomes
    // "piano.DXF".
    if (maiuscolo_stringa(utf8_destra(nome, 4)) != ".DXF") nome += ".DXF";
    scrivi_dxf_grafica(nome);
}

}  // namespace idraven

/*
 * Draws the network's branches as arrows, node squares and labels on up to three canvases, and
 * chooses which flow and velocity figures they show. Device numbers map to canvas slots: 1 and
 * below share slot 0, 2 has slot 1, and every printer number above 2 shares slot 2. Each slot has
 * a registered canvas and a stato_tela record of the last pen and font, because the device
 * interface sets colour and width together and the primitives must restore them. The results shown
 * follow vista_corrente and zona_scelta: caso_mostrato, zona_mostrata and slot_mostrato pick a row
 * of portate_zone or the branch's own flow. disegna_linea_freccia gets a branch's video endpoints
 * and angle, and disegna_ramo_freccia traces its shaft and head.
 */
#include "input/primitive_disegno.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "base/campi_tabella.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tipi_rete.h"
#include "components/canali.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/stato_editor.h"
#include "input/vista.h"

namespace idraven {

// When 1, colore_dispositivo turns every colour sent to a printer (device above 2) into black.
std::uint8_t stampa_bianco_nero = 0;

namespace {

// Returned by tela_dispositivo for device numbers below 1 or for a slot with no canvas registered,
// so the primitives have a device to call.
dispositivo_nullo nessuna_tela;

constexpr const char* carattere_disegno = "courier new";

// The pen and font of each device as the primitives last set them (the device interface
// sets colour and width together).
struct stato_tela {
    colore penna = colori::nero;
    int spessore = 1;
    colore testo = colori::nero;
    int punti = 10;
};
stato_tela stati[3];
dispositivo_grafico* tele[3] = {nullptr, nullptr, nullptr};

// Example: devices 0 and 1 give slot 0, device 2 gives slot 1, and 3, 4 or more give slot 2, so
// all printers share one canvas and one pen record.
int posto(int dispositivo) { return dispositivo <= 1 ? 0 : (dispositivo == 2 ? 1 : 2); }
stato_tela& stato(int dispositivo) { return stati[posto(dispositivo)]; }

bool stampante(int dispositivo) { return dispositivo > 2; }

colore colore_dispositivo(int dispositivo, colore c) {
    return stampante(dispositivo) && stampa_bianco_nero == 1 ? colori::nero : c;
}

void segmento(dispositivo_grafico& d, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    d.sposta_a(x1, y1);
    d.linea_a(x2, y2);
}

// trunc(v) as a 32-bit value; outside the range a range violation.
std::int32_t intero(double v) {
    // The negated range test also rejects NaN, which fails both comparisons. Example: 3.9 gives 3
    // and -3.9 gives -3.
    const double t = std::trunc(v);
    if (!(t >= std::numeric_limits<std::int32_t>::min() && t <= std::numeric_limits<std::int32_t>::max()))
        throw errore_intervallo("Errore di intervallo: coordinata fuori dai limiti del disegno");
    return static_cast<std::int32_t>(t);
}

// std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t pixel(double v) { return intero(std::round(v)); }

// Width of the surface the sizes are taken from: the screen on the views, the page on the
// printer.
int larghezza_riferimento(int dispositivo) {
    return stampante(dispositivo) ? tela_dispositivo(dispositivo).larghezza() : larghezza_schermo;
}

// A node number below 1 means the branch has no end there. On false, a and b are left as the
// caller set them.
bool nodi_del_ramo(std::int32_t ramo, const tnodo*& a, const tnodo*& b) {
    const tramo& r = rami[ramo];
    if (r.nodo_iniz < 1 || r.nodo_fin < 1) return false;
    a = &nodi[r.nodo_iniz];
    b = &nodi[r.nodo_fin];
    return true;
}

// The inner diameter (mm) of the branch's pipe, or the equivalent diameter of its duct.
double diametro_ramo(std::int32_t ramo) {
    // A duct code of 0 gives diameter 0, which classe_spessore_diametro puts in the thinnest
    // class.
    if (rete_aeraulica()) {
        const std::int32_t canale = rami[ramo].tubazione;
        return canale == 0 ? 0 : diametro_equivalente_canale(canale);
    }
    // a sewer's code is a channel section, whose dimensions are not known: a thin line
    const std::int32_t codice = tubo_ramo(ramo);
    // Codes outside 1..max_tubi give 0, the thinnest class. The diameter is read from
    // tubo_corrente after carica_tubo(codice).
    if (codice < 1 || codice > max_tubi) return 0;
    carica_tubo(codice);
    return tubo_corrente.diametro_interno;
}

// Devices 2 and 4 draw branches from node coordinates. The others read the stored drawing lines
// linee_x1..linee_y2 by line number.
bool linee_dispositivo(int dispositivo) { return dispositivo != 2 && dispositivo != 4; }

}  // namespace

// Returns 0 unless the two favoured cases are in use. Then views 221 and 331 show case 1, and any
// other view (222, 30, 0) shows case 2.
int caso_mostrato() {
    if (!due_casi_favoriti()) return 0;
    return vista_corrente == 221 || vista_corrente == 331 ? 1 : 2;
}

// Returns 0 with no zones, no current zone or a case shown. A chosen zone in 1..min(num_zone,
// zona_corrente) wins, otherwise the current zone. Example: num_zone 5, zona_corrente 3,
// zona_scelta 4 gives 3.
int zona_mostrata() {
    if (num_zone <= 0 || zona_corrente == 0 || caso_mostrato() != 0) return 0;
    return zona_scelta >= 1 && zona_scelta <= std::min<int>(num_zone, zona_corrente) ? zona_scelta
                                                                                     : zona_corrente;
}

// Cases and zones share the rows of portate_zone. zona_mostrata is 0 whenever a case is shown, so
// the max picks whichever is non-zero. It returns 0 when the table is not allocated.
int slot_mostrato() {
    return portate_zone.allocato() ? std::max(caso_mostrato(), zona_mostrata()) : 0;
}

// Slot 0 means the branch's own calculated flow.
double portata_mostrata(std::int32_t ramo) {
    const int slot = slot_mostrato();
    return slot > 0 ? portate_zone[slot][ramo] : rami[ramo].portata;
}

// A new canvas resets the slot's record to black, width 1 and 10 points. Because printers share a
// slot, setting device 3 also replaces the canvas of device 4.
void imposta_tela_dispositivo(int dispositivo, dispositivo_grafico* tela) {
    if (dispositivo < 1) return;
    tele[posto(dispositivo)] = tela;
    stato(dispositivo) = stato_tela{};
}

dispositivo_grafico& tela_dispositivo(int dispositivo) {
    dispositivo_grafico* d = dispositivo < 1 ? nullptr : tele[posto(dispositivo)];
    return d ? *d : nessuna_tela;
}

// Example: 49.9 mm gives class 2 and 50 gives class 3. A zero or unknown diameter gives class 1.
int classe_spessore_diametro(double d) {
    if (d < 25) return 1;
    if (d < 50) return 2;
    if (d < 100) return 3;
    if (d < 200) return 4;
    return 5;
}

// The bands are scanned in their stored order, and the first whose limite exceeds the value wins;
// beyond all of them the colour is red. A value just below a limit that prints as the limit
// therefore takes the next band, matching its label. If the printed text cannot be read back, the
// raw value is used.
colore colore_velocita(double v) {
    // the band of the figure printed, not of the value before its rounding
    const std::optional<double> stampata = leggi_reale(testo_velocita(v));
    const double x = stampata ? *stampata : v;
    for (const fascia_velocita& f : fasce_velocita)
        if (x < f.limite) return f.c;
    return colori::rosso;
}

// The tip lies lunghezza along angolo degrees from (x, y), and the head corners lie g back from
// the tip at ±15°. Example: (0,0), length 100, angle 0, g 10 gives tip (100,0) and corners (90,3)
// and (90,-3).
tpunta_freccia calcola_punta_freccia(double x, double y, double lunghezza, double angolo, int g) {
    constexpr double radianti = std::numbers::pi / 180;
    const double tx = x + lunghezza * std::cos(angolo * radianti);
    const double ty = y + lunghezza * std::sin(angolo * radianti);
    auto angolo_testa = [&](double a) {
        return punto_grafico{pixel(tx - g * std::cos(a * radianti)), pixel(ty - g * std::sin(a * radianti))};
    };
    return {{pixel(tx), pixel(ty)}, angolo_testa(angolo - 15), angolo_testa(angolo + 15)};
}

int classe_spessore_ramo(std::int32_t ramo) { return classe_spessore_diametro(diametro_ramo(ramo)); }

double velocita_ramo(std::int32_t ramo) {
    // A hydraulic branch without a valid pipe code has velocity 0. Otherwise only the magnitude is
    // kept, and the flow direction is dropped.
    if (!rete_aeraulica() && (tubo_ramo(ramo) < 1 || tubo_ramo(ramo) > max_tubi)) return 0;
    return std::fabs(velocita_ramo_esercizio(ramo));
}

double velocita_mostrata(std::int32_t ramo) {
    const int z = zona_mostrata();
    // The current zone, no zone, or an unallocated table uses the figures the branches hold.
    // Another zone reads row z of velocita_zone, and 0 is returned for branches outside
    // 1..max_rami.
    if (z == 0 || z == zona_corrente || !velocita_zone.allocato()) return velocita_ramo(ramo);
    // a zone whose figures the branches no longer hold: the velocity its calculation stored
    if (ramo < 1 || ramo > max_rami) return 0;
    return velocita_zone[z][ramo];
}

// True when no velocity can be stated for the branch. A branch outside 1..num_rami returns false,
// so it is coloured by its value.
bool velocita_ramo_ignota(std::int32_t ramo) {
    if (ramo < 1 || ramo > num_rami) return false;
    const tramo& r = rami[ramo];
    if (ramo_con_sezione_canale(ramo)) return true;
    // the flows are load units and the pipe a column of the sizing table: no velocity
    if (rete_idrosanitaria()) return true;
    // a stack: the sizing gives no velocity
    if (rete_scarichi()) return r.velocita_scarico < 0;
    if (rete_gas()) {
        // Only pressure class 1 needs the conversion; other classes always have a velocity.
        if (classe_pressione_gas != 1) return false;
        // standard cubic metres need the mean pressure of the branch's ends
        if (r.nodo_iniz < 1 || r.nodo_iniz > max_nodi || r.nodo_fin < 1 || r.nodo_fin > max_nodi) return true;
        return diametro_interno_ramo(ramo) == 0 ||
               pressioni_nodi[r.nodo_iniz] + pressioni_nodi[r.nodo_fin] == 0;
    }
    // free air needs the supply pressure
    return rete_aria_compressa() && dati_generali.pressione_gas == 0;
}

colore colore_velocita_ramo(std::int32_t ramo) {
    // The unknown case takes colore_velocita_ignota before any band is tried.
    if (velocita_ramo_ignota(ramo)) return colore_velocita_ignota;
    return colore_velocita(velocita_mostrata(ramo));
}

void estremi_ramo_vista(std::int32_t ramo, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                        std::int32_t& y2) {
    // All zeros when the branch lacks an end. Each coordinate is truncated, shifted by the origin,
    // then truncated again. Example: x 105.7 with origine_x 20.5 gives 105 - 20.5 = 84.5, so 84.
    x1 = y1 = x2 = y2 = 0;
    const tnodo* a = nullptr;
    const tnodo* b = nullptr;
    if (!nodi_del_ramo(ramo, a, b)) return;
    x1 = intero(static_cast<double>(intero(a->x)) - origine_x);
    y1 = intero(static_cast<double>(intero(a->y)) - origine_y);
    x2 = intero(static_cast<double>(intero(b->x)) - origine_x);
    y2 = intero(static_cast<double>(intero(b->y)) - origine_y);
}

void punto_medio_ramo_video(std::int32_t indice, std::int32_t& x, std::int32_t& y) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (linee_dispositivo(dispositivo_disegno)) {
        x1 = linee_x1[indice];
        y1 = linee_y1[indice];
        x2 = linee_x2[indice];
        y2 = linee_y2[indice];
    } else {
        const tnodo* a = nullptr;
        const tnodo* b = nullptr;
        if (!nodi_del_ramo(indice, a, b)) {
            x = y = 0;
            return;
        }
        x1 = a->x;
        y1 = a->y;
        x2 = b->x;
        y2 = b->y;
    }
    // The sum is taken in long long so two extreme 32-bit values cannot overflow. The division
    // truncates towards zero; ends 3 and 8 give 5.
    const long long mx = (static_cast<long long>(intero(x1)) + intero(x2)) / 2;
    const long long my = (static_cast<long long>(intero(y1)) + intero(y2)) / 2;
    x = converti_x_video(static_cast<double>(mx));
    y = converti_y_video(static_cast<double>(my));
}

void punto_quarto_ramo(std::int32_t ramo, std::int32_t& x, std::int32_t& y) {
    x = y = 0;
    const tnodo* a = nullptr;
    const tnodo* b = nullptr;
    if (!nodi_del_ramo(ramo, a, b)) return;
    // The point a quarter of the way from the start node, in drawing coordinates, unconverted.
    // Example: x from 0 to 10 gives 2.5, so 2.
    const double x1 = intero(a->x), y1 = intero(a->y), x2 = intero(b->x), y2 = intero(b->y);
    x = intero((x2 - x1) / 4 + x1);
    y = intero((y2 - y1) / 4 + y1);
}

void estremi_linea_video(int dispositivo, std::int32_t indice, std::int32_t& x1, std::int32_t& y1,
                         std::int32_t& x2, std::int32_t& y2) {
    x1 = y1 = x2 = y2 = 0;
    // Index 0 gives all zeros, which disegna_linea_freccia takes as nothing to draw.
    if (indice == 0) return;
    // local copies: the drawing and the branch records are never changed
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (linee_dispositivo(dispositivo)) {
        ax = linee_x1[indice];
        ay = linee_y1[indice];
        bx = linee_x2[indice];
        by = linee_y2[indice];
    } else {
        const tnodo* a = nullptr;
        const tnodo* b = nullptr;
        if (!nodi_del_ramo(indice, a, b)) return;
        ax = a->x;
        ay = a->y;
        bx = b->x;
        by = b->y;
        // On node-drawn devices a negative shown flow swaps the ends, so the arrow points the way
        // the fluid moves. Stored lines are never swapped.
        if (portata_mostrata(indice) < 0) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
    }
    x1 = converti_x_video(intero(ax));
    y1 = converti_y_video(intero(ay));
    x2 = converti_x_video(intero(bx));
    y2 = converti_y_video(intero(by));
}

void imposta_penna_dispositivo(int dispositivo, colore c, int spessore) {
    stato_tela& s = stato(dispositivo);
    s.penna = c;
    s.spessore = spessore;
    // The record is updated before the device, so later primitives can restore this pen. The style
    // is always continuous.
    tela_dispositivo(dispositivo).penna(c, spessore, stile_penna::continua);
}

void imposta_colore_testo(colore c, int dispositivo) {
    stato_tela& s = stato(dispositivo);
    s.testo = colore_dispositivo(dispositivo, c);
    // Keeps the last point size recorded for the slot.
    tela_dispositivo(dispositivo).carattere(carattere_disegno, s.punti, false, false, s.testo);
}

void scrivi_testo_dispositivo(std::int32_t x, std::int32_t y, int punti, colore c, std::string_view testo,
                              int dispositivo) {
    // Empty text changes nothing. A leading '\' makes the text black and 2 points larger, '&'
    // makes it red and '%' blue, and the marker itself is not written. Example: "&Q" writes "Q" in
    // red.
    if (testo.empty()) return;
    switch (testo.front()) {
        case '\\':
            c = colori::nero;
            punti += 2;
            testo.remove_prefix(1);
            break;
        case '&':
            c = colori::rosso;
            testo.remove_prefix(1);
            break;
        case '%':
            c = colori::blu;
            testo.remove_prefix(1);
            break;
        default:
            break;
    }
    stato_tela& s = stato(dispositivo);
    s.punti = punti;
    s.testo = colore_dispositivo(dispositivo, c);
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    d.carattere(carattere_disegno, punti, false, false, s.testo);
    d.scrivi_testo(x, y, std::string(testo));
}

void scrivi_data_ora_vista(std::string_view videata, int dispositivo) {
    std::int32_t x = 5, y = 15;
    int punti = 12;
    // The printer uses a fixed 5,15 at 12 points. Screens scale: on 1920×1080 the text starts at
    // 19,13 in 14 points. Without a project file, dots stand in the name.
    if (!stampante(dispositivo)) {
        x = larghezza_schermo / 100;
        y = altezza_schermo / 80;
        punti = 14;
    }
    const std::string quando = testo_data_ora_breve(adesso());
    const std::string testo =
        file_progetto.empty()
            ? "Data/ora:" + quando + " file=....videata=" + std::string(videata)
            : "Data/ora:" + quando + " file=" + file_progetto + " videata=" + std::string(videata);
    if (!stampante(dispositivo)) {
        // its place cleared (a title written over another leaves nothing of it), and on a
        // narrow view a smaller font, down to 10 points, keeps it whole
        dispositivo_grafico& d = tela_dispositivo(dispositivo);
        d.carattere(carattere_disegno, punti, false, false, colori::blu);
        const stato_tela s = stato(dispositivo);
        d.penna(colori::bianco, 1, stile_penna::continua);
        d.pennello(colori::bianco, stile_pennello::pieno);
        // The cleared box is measured in the starting font size and stops at the right margin of
        // x.
        d.rettangolo(x, y, std::min(x + d.larghezza_testo(testo), larghezza_schermo - 2 * x),
                     y + d.altezza_testo(testo));
        imposta_penna_dispositivo(dispositivo, s.penna, s.spessore);
        for (; punti > 10; --punti) {
            d.carattere(carattere_disegno, punti, false, false, colori::blu);
            if (d.larghezza_testo(testo) <= larghezza_schermo - 2 * x) break;
        }
    }
    scrivi_testo_dispositivo(x, y, punti, colori::blu, testo, dispositivo);
}

void disegna_rettangolo_dispositivo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                    colore c, int dispositivo) {
    // Outline only: the brush is empty while drawing and set back to solid white afterwards. The
    // width is the recorded one.
    imposta_penna_dispositivo(dispositivo, colore_dispositivo(dispositivo, c), stato(dispositivo).spessore);
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    d.pennello(colori::bianco, stile_pennello::vuoto);
    d.rettangolo(x1, y1, x2, y2);
    d.pennello(colori::bianco, stile_pennello::pieno);
}

void disegna_quadrato_nodo(int k, int dispositivo, std::int32_t x, std::int32_t y) {
    double s = 0;
    // The half-side is 0.85 of 1/125 of the reference width, truncated. The size is taken from
    // dispositivo_disegno, while the square goes to dispositivo. Example: a 1250-pixel screen
    // gives 10, then 8. With k 1 the box spans x-8..x+2 and y+8..y-8.
    if (dispositivo_disegno > 2)
        s = tela_dispositivo(dispositivo_disegno).larghezza() / 125;
    else
        s = larghezza_schermo / 125.0;
    s = std::trunc(s * 0.85);
    // Set in the record before disegna_rettangolo_dispositivo reads it.
    stato(dispositivo).spessore = stampante(dispositivo) ? 5 : 1;
    disegna_rettangolo_dispositivo(intero(x - k * s), intero(y + s), intero(x + std::trunc(k * s / 4)),
                                   intero(y - s), colori::nero, dispositivo);
}

void traccia_segmento_dispositivo(int dispositivo, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2) {
    stato_tela& s = stato(dispositivo);
    // Arrow-head segments use the recorded pen colour, with width 10 on printers and 3 elsewhere.
    imposta_penna_dispositivo(dispositivo, colore_dispositivo(dispositivo, s.penna),
                              stampante(dispositivo) ? 10 : 3);
    segmento(tela_dispositivo(dispositivo), x1, y1, x2, y2);
}

void traccia_ramo_dispositivo(int dispositivo, int classe, colore c, std::int32_t x1, std::int32_t y1,
                              std::int32_t x2, std::int32_t y2) {
    int spessore = 2;
    // Device 2 uses the class (1..5) as width, printers use 5 times the class, and the rest use 2.
    if (dispositivo == 2)
        spessore = classe;
    else if (stampante(dispositivo))
        spessore = 5 * classe;
    imposta_penna_dispositivo(dispositivo, colore_dispositivo(dispositivo, c), spessore);
    segmento(tela_dispositivo(dispositivo), x1, y1, x2, y2);
}

void disegna_ramo_freccia(std::int32_t indice, colore c, int dispositivo, std::int32_t x, std::int32_t y,
                          double lunghezza, double angolo, bool con_punta) {
    stato(dispositivo).penna = colore_dispositivo(dispositivo, c);
    // The head size is 1.3% of the reference width, truncated: 1920 pixels give 24.
    const int g = static_cast<int>(0.013 * larghezza_riferimento(dispositivo));
    const tpunta_freccia f = calcola_punta_freccia(x, y, lunghezza, angolo, g);
    const int classe = classe_spessore_ramo(indice);
    // In view 30, node-drawn devices colour by velocity. A marked or blocked branch is red
    // whatever came before.
    if (vista_corrente == 30 && !linee_dispositivo(dispositivo)) c = colore_velocita_ramo(indice);
    if (linee_marcate[indice] == 1 || rami[indice].bloccato == 1) c = colori::rosso;
    traccia_ramo_dispositivo(dispositivo, classe, c, x, y, f.punta.x, f.punta.y);
    if (con_punta) {
        // traccia_ramo_dispositivo has just recorded the shaft's colour, so the head segments are
        // drawn in the same colour.
        traccia_segmento_dispositivo(dispositivo, f.punta.x, f.punta.y, f.angolo_1.x, f.angolo_1.y);
        traccia_segmento_dispositivo(dispositivo, f.angolo_1.x, f.angolo_1.y, f.angolo_2.x, f.angolo_2.y);
        traccia_segmento_dispositivo(dispositivo, f.angolo_2.x, f.angolo_2.y, f.punta.x, f.punta.y);
    }
    imposta_penna_dispositivo(dispositivo, stato(dispositivo).penna, stampante(dispositivo) ? 10 : 2);
}

void disegna_linea_freccia(std::int32_t indice, colore c, int dispositivo, bool con_punta) {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    estremi_linea_video(dispositivo, indice, x1, y1, x2, y2);
    // All-zero ends mean an index of 0 or a branch without both ends, and nothing is drawn.
    if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) return;
    double lunghezza = 0, angolo = 0;
    angolo_segmento(lunghezza, angolo, x1, y1, x2, y2);
    // On device 1 the line number, 4 characters wide, is written in red at the midpoint.
    if (dispositivo_disegno == 1) {
        const std::int32_t xm = intero((static_cast<double>(x1) + x2) / 2);
        const std::int32_t ym = intero((static_cast<double>(y1) + y2) / 2);
        scrivi_testo_dispositivo(xm, ym, 10, colori::rosso, str_intero(indice, 4), dispositivo);
    }
    // Olive for an incoming branch, which disegna_ramo_freccia may still override with a velocity
    // colour or red.
    if (rami[indice].in_ingresso == 1) c = colori::oliva;
    disegna_ramo_freccia(indice, c, dispositivo, x1, y1, lunghezza, angolo, con_punta);
}

}  // namespace idraven

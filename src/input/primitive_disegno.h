// The drawing primitives shared by the drawing editor, the result view and their
// printouts: texts, rectangles and label frames on the chosen device, the branch line with
// its flow arrow, its width by pipe diameter and its colour by velocity, and the device
// points of a drawing line or branch.
//
// Devices are numbered as dispositivo_disegno numbers them: 1 the drawing editor's canvas,
// 2 the result view's canvas, above 2 the printer (3 printing the editor's drawing, 4 the
// result view). Operations that read drawing lines use them on devices 1 and 3, the
// branches of the network on devices 2 and 4.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/colori.h"
#include "base/dispositivo_grafico.h"
#include "base/testo_velocita.h"

namespace idraven {

// The surfaces of the three devices (1 the editor, 2 the result view, 3 the printer), set
// by their forms for the length of a drawing, with a black pen of width 1 and a 10-point
// font as a new device has; nullptr when the drawing ends. A device not set draws nowhere.
void imposta_tela_dispositivo(int dispositivo, dispositivo_grafico* tela);
dispositivo_grafico& tela_dispositivo(int dispositivo);

// 1: on the printer, pens and texts are black whatever colour is asked.
extern std::uint8_t stampa_bianco_nero;

// --- Geometry (no device) --------------------------------------------------------------

// Width class 1..5 of a pipe of inner diameter d (mm): below 25, 50, 100, 200 mm, and 5 from
// 200 mm up (500 mm and more included).
int classe_spessore_diametro(double d);
// Colour of the velocity band (m/s) of the figure testo_velocita prints for v, so that a label
// at a band's limit is drawn in the band it reads ("1.000" for 0.9997 is green): blue below
// 0.5, cyan below 1, green below 2.5, purple below 5, magenta below 7.5, red from 7.5.
colore colore_velocita(double v);

// The arrow head of a segment from (x, y) of length L in direction angolo (degrees from +x
// towards +y, as angolo_segmento gives it): the tip at the other end and the two back
// corners g pixels from it at 15 degrees each side; rounded to whole pixels.
struct tpunta_freccia {
    punto_grafico punta;
    punto_grafico angolo_1;  // at angolo - 15 degrees
    punto_grafico angolo_2;  // at angolo + 15 degrees
};
tpunta_freccia calcola_punta_freccia(double x, double y, double lunghezza, double angolo, int g);

// --- Branches --------------------------------------------------------------------------

// Width class of a branch by the inner diameter of its pipe (the equivalent diameter of its
// duct in air-duct networks); a branch without a pipe has class 1.
int classe_spessore_ramo(std::int32_t ramo);
// Velocity (m/s) of the branch's flow magnitude in its pipe (its duct in air-duct
// networks), as the calculation listing gives it; 0 for a branch without a pipe or with a
// pipe of no diameter.
double velocita_ramo(std::int32_t ramo);
// The velocity the velocity view shows for a branch: in a zone other than the last
// calculated, the one the calculation stored for it (velocita_zone, which the listing's
// per-zone table prints); otherwise velocita_ramo.
double velocita_mostrata(std::int32_t ramo);
// The velocity view's bands, read by its line colours and its legend: a velocity below a
// band's limit (m/s) and not below the one before takes the band's colour.
struct fascia_velocita {
    double limite;
    colore c;
    const char* testo;
};
inline constexpr fascia_velocita fasce_velocita[] = {
    {0.5, colori::blu, "<0,5 m/s"},     {1, colori::azzurro, "tra 0,5 ed 1"},
    {2.5, colori::verde, "tra 1 e 2,5"}, {5, colori::porpora, "tra 2,5 e 5"},
    {7.5, colori::fucsia, "tra 5 e 7,5"}, {1e300, colori::rosso, ">7,5"},
};
// A branch with no velocity figure: a drainage stack, a sewer's channel section, every
// sanitary branch (sized by load units), a medium-pressure gas branch without its mean
// pressure or bore, any compressed-air branch without the supply pressure. Its table cell
// reads "----" (or is left out), its label is empty, and the velocity view draws it in
// colore_velocita_ignota, outside every band.
bool velocita_ramo_ignota(std::int32_t ramo);
inline constexpr colore colore_velocita_ignota = colori::nero;
inline constexpr const char* testo_velocita_ignota = "velocità non calcolata";
// The colour of a branch in the velocity view: the band of velocita_mostrata.
colore colore_velocita_ramo(std::int32_t ramo);

// End nodes of a branch truncated to whole units, minus the view origin (no printer
// scale); zeros for a branch without both nodes.
void estremi_ramo_vista(std::int32_t ramo, std::int32_t& x1, std::int32_t& y1, std::int32_t& x2,
                        std::int32_t& y2);
// Device point of the midpoint of branch `indice` (dispositivo_disegno 2 and 4) or of drawing
// line `indice` (1 and 3).
void punto_medio_ramo_video(std::int32_t indice, std::int32_t& x, std::int32_t& y);
// The point a quarter of the way from the start node, in whole drawing units.
void punto_quarto_ramo(std::int32_t ramo, std::int32_t& x, std::int32_t& y);
// Device points of the ends of drawing line `indice` (devices 1 and 3) or of branch
// `indice` (2 and 4). For a branch the ends are exchanged when the flow shown is negative,
// so that the arrow points along the flow; the branch records are never changed. The flow
// shown: fire networks their flow, or with both fire cases calculated the case of view
// 221 or 222 (other views: as drawn); other networks their flow, or with zones the flow of
// the zone chosen (at least zone 1). Index 0, or a branch without both nodes, gives zeros.
void estremi_linea_video(int dispositivo, std::int32_t indice, std::int32_t& x1, std::int32_t& y1,
                         std::int32_t& x2, std::int32_t& y2);

// --- Drawing on a device ---------------------------------------------------------------

// The pen of a device (its colour and width are what the segment primitives go on with).
void imposta_penna_dispositivo(int dispositivo, colore c, int spessore);
void imposta_colore_testo(colore c, int dispositivo);
// A text in "courier new" with its top-left corner at (x, y). The first character selects
// the style and is dropped: "\" black two points larger, "&" red, "%" blue; any other
// keeps the text whole in the colour given. An empty text writes nothing.
void scrivi_testo_dispositivo(std::int32_t x, std::int32_t y, int punti, colore c, std::string_view testo,
                              int dispositivo);
// "Data/ora:", date and time, the project file and the screen name, in blue in the corner.
void scrivi_data_ora_vista(std::string_view videata, int dispositivo);
// A rectangle outline in that pen colour (the pen width as it is).
void disegna_rettangolo_dispositivo(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                    colore c, int dispositivo);
// The black frame of a node label of k characters centred on (x, y).
void disegna_quadrato_nodo(int k, int dispositivo, std::int32_t x, std::int32_t y);
// A segment in the current pen colour: width 3 on the views, 10 on the printer.
void traccia_segmento_dispositivo(int dispositivo, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2);
// A branch segment: width 2 on the editor, the class on the result view, 5 x the class on
// the printer.
void traccia_ramo_dispositivo(int dispositivo, int classe, colore c, std::int32_t x1, std::int32_t y1,
                              std::int32_t x2, std::int32_t y2);
// The line from (x, y) with its arrow head (none without con_punta), width by class; the
// velocity colour in the velocity view of the result view; red for a selected line or a
// blocked branch.
void disegna_ramo_freccia(std::int32_t indice, colore c, int dispositivo, std::int32_t x, std::int32_t y,
                          double lunghezza, double angolo, bool con_punta = true);
// The drawing line or branch with its arrow (olive for an inlet branch; none without
// con_punta) and, on the editor, its number in red at the midpoint; nothing when its device
// points are all 0.
void disegna_linea_freccia(std::int32_t indice, colore c, int dispositivo, bool con_punta = true);
// The two-case fire calculation's case the current view shows: 1 the most favoured in its own
// views (221, 331), else 2, the least favoured, calculated last; 0 without two cases.
int caso_mostrato();
// The zone the result view and the scheme show: the one chosen, else the last calculated;
// 0 without a zone calculation (and with two fire cases).
int zona_mostrata();
// The zone or case slot whose figures (portate_zone, perdite_zone) the views and the scheme
// show; 0 for the branches' own, last calculated state.
int slot_mostrato();
// The flow of branch ramo in the case or zone shown, whose sign orients its arrow.
double portata_mostrata(std::int32_t ramo);

}  // namespace idraven

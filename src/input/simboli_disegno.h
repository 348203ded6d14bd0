// The symbols drawn over the network: the frame of the drawing area, the rectangle areas,
// the tank of "SER=" texts and the opening gauge of lockshield valves. Devices are those of
// the drawing primitives (1 the editor, 2 the result view, above 2 the printer).
#pragma once

#include <cstdint>

namespace idraven {

// A red frame, pen width 4, filled white (it clears the drawing area). Editor: from (3, 1)
// to the command buttons and the legend, only on screens at least 1024 wide. Result view:
// from (4, 4) to its right and bottom margins. Printer: the whole page.
void disegna_cornice(int dispositivo);
// Each rectangle area as a frame through the view transform, hatched red for kind 1 and
// green for kind 2; 1 draws on the editor, any other value on the result view.
void disegna_aree(int dispositivo);
// The tank symbol of a "SER=" text at a drawing point (on the result view the nearest node
// when there is one): a level 0..100 % (outside it, held at its ends) scales the symbol, the
// level line at five sixths of its height.
void disegna_serbatoio(int dispositivo, double livello, double x, double y);
// The opening gauge of a lockshield valve at a device point, on the result view and on the
// printer (dispositivo_disegno 2 and above): a ring whose red arc is the opening (0..100 %)
// times 360 degrees counter-clockwise from the top, the rest blue.
void disegna_apertura_detentore(std::int32_t x, std::int32_t y, double apertura);

}  // namespace idraven

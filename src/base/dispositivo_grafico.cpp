/*
 * Holds the drawing-target selector, which starts at 0, and the default arc and picture of
 * dispositivo_grafico that devices without their own versions use.
 */
#include "base/dispositivo_grafico.h"

#include <cmath>
#include <numbers>

namespace idraven {

std::uint16_t dispositivo_disegno = 0;

void dispositivo_grafico::arco(int x1, int y1, int x2, int y2, double inizio, double ampiezza) {
    // A zero or non-finite sweep draws nothing and leaves the pen position where it was.
    if (!std::isfinite(inizio) || !std::isfinite(ampiezza) || ampiezza == 0) return;
    if (ampiezza > 360) ampiezza = 360;
    if (ampiezza < -360) ampiezza = -360;
    // the ellipse of the box x1..x2-1, y1..y2-1, as ellisse draws it
    const double cx = (x1 + x2 - 1) / 2.0;
    const double cy = (y1 + y2 - 1) / 2.0;
    // With fabs, a reversed box still gives a positive radius. For the box 0..10, cx and rx are
    // both 4.5.
    const double rx = std::fabs(x2 - x1 - 1) / 2.0;
    const double ry = std::fabs(y2 - y1 - 1) / 2.0;
    // For a sweep of 90 this gives 18 steps of 5 degrees; a sweep of 7 gives 2 steps of 3.5
    // degrees; a full sweep of 360 gives 72 steps.
    const int passi = static_cast<int>(std::ceil(std::fabs(ampiezza) / 5));
    auto punto = [&](int k) {
        const double a = (inizio + ampiezza * k / passi) * std::numbers::pi / 180;
        // counter-clockwise on a surface whose y grows downwards
        return punto_grafico{static_cast<int>(std::lround(cx + rx * std::cos(a))),
                             static_cast<int>(std::lround(cy - ry * std::sin(a)))};
    };
    const punto_grafico p0 = punto(0);
    // The pen ends at the arc's last point, so a following linea_a continues from there.
    sposta_a(p0.x, p0.y);
    for (int k = 1; k <= passi; ++k) {
        const punto_grafico p = punto(k);
        linea_a(p.x, p.y);
    }
}

void dispositivo_grafico::immagine(int, int, const std::string&, origine_immagine, double, double) {}

}  // namespace idraven

// Distances between a label's box and a line, as a reader of a drawing judges them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace idraven::test {

// Whether the segment crosses the inside of the box (x1, y1, x2, y2), by clipping it to the
// box's four sides in turn.
inline bool linea_nel_riquadro(double ax, double ay, double bx, double by, const std::array<double, 4>& r) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    for (const auto& [p, q] :
         {std::pair{-dx, ax - r[0]}, {dx, r[2] - ax}, {-dy, ay - r[1]}, {dy, r[3] - ay}}) {
        if (p == 0) {
            if (q <= 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        if (p > 0) t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

// The distance from the segment (ax, ay)-(bx, by) to the box (x1, y1, x2, y2): 0 when they
// touch, else the least of the ends' distances to the box and the corners' to the segment.
inline double distanza_dal_riquadro(double ax, double ay, double bx, double by,
                                    const std::array<double, 4>& r) {
    auto al_riquadro = [&](double x, double y) {
        return std::hypot(std::max({r[0] - x, 0.0, x - r[2]}), std::max({r[1] - y, 0.0, y - r[3]}));
    };
    auto al_segmento = [&](double x, double y) {
        const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0;
        return std::hypot(x - ax - t * dx, y - ay - t * dy);
    };
    if (al_riquadro(ax, ay) == 0 || al_riquadro(bx, by) == 0 ||
        linea_nel_riquadro(ax, ay, bx, by, {r[0] - 1e-9, r[1] - 1e-9, r[2] + 1e-9, r[3] + 1e-9}))
        return 0;
    return std::min({al_riquadro(ax, ay), al_riquadro(bx, by), al_segmento(r[0], r[1]),
                     al_segmento(r[0], r[3]), al_segmento(r[2], r[1]), al_segmento(r[2], r[3])});
}

}  // namespace idraven::test

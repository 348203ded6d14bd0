#include "cad/posa_etichette.h"

#include <algorithm>
#include <cmath>

namespace idraven {

bool riquadri_si_coprono(const riquadro_etichetta& a, const riquadro_etichetta& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool segmento_nel_riquadro(const riquadro_etichetta& s, const riquadro_etichetta& r) {
    // Liang-Barsky clipping against the open box
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - r.x1, r.x2 - s.x1, s.y1 - r.y1, r.y2 - s.y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

namespace {

double distanza_punto_segmento(double px, double py, const riquadro_etichetta& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

double distanza_punto_riquadro(double px, double py, const riquadro_etichetta& r) {
    return std::hypot(std::max({r.x1 - px, 0.0, px - r.x2}), std::max({r.y1 - py, 0.0, py - r.y2}));
}

// A branch drawn over the same line (either way) is the same pipe to a reader.
bool stesso(const riquadro_etichetta& a, const riquadro_etichetta& b) {
    return (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) ||
           (a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1);
}

}  // namespace

double distanza_segmento_riquadro(const riquadro_etichetta& s, const riquadro_etichetta& r) {
    if (distanza_punto_riquadro(s.x1, s.y1, r) == 0 || distanza_punto_riquadro(s.x2, s.y2, r) == 0 ||
        segmento_nel_riquadro(s, r))
        return 0;
    double d = std::min(distanza_punto_riquadro(s.x1, s.y1, r), distanza_punto_riquadro(s.x2, s.y2, r));
    for (const auto& [x, y] : {std::pair{r.x1, r.y1}, {r.x1, r.y2}, {r.x2, r.y1}, {r.x2, r.y2}})
        d = std::min(d, distanza_punto_segmento(x, y, s));
    return d;
}

bool posa_etichette::libero(const riquadro_etichetta& r) const {
    return std::none_of(occupati_.begin(), occupati_.end(),
                        [&](const auto& o) { return riquadri_si_coprono(r, o); }) &&
           std::none_of(linee_.begin(), linee_.end(), [&](const linea_spessa& l) {
               // a thick line covers the box when its axis crosses the box grown by half its width
               const double m = l.mezzo_spessore;
               return segmento_nel_riquadro(l.asse, {r.x1 - m, r.y1 - m, r.x2 + m, r.y2 + m});
           });
}

void posa_etichette::libera(const riquadro_etichetta& r) {
    const auto i = std::find_if(occupati_.rbegin(), occupati_.rend(), [&](const riquadro_etichetta& o) {
        return o.x1 == r.x1 && o.y1 == r.y1 && o.x2 == r.x2 && o.y2 == r.y2;
    });
    if (i != occupati_.rend()) occupati_.erase(std::next(i).base());
}

std::optional<riquadro_etichetta> posa_etichette::se_libero(const riquadro_etichetta& r) {
    if (!libero(r)) return std::nullopt;
    occupati_.push_back(r);
    return r;
}

bool posa_etichette::del_proprio(const riquadro_etichetta& r, const riquadro_etichetta& proprio,
                                 const std::vector<riquadro_etichetta>& vicini) const {
    // its own nearest by the margin
    const double mio = distanza_segmento_riquadro(proprio, r);
    return std::none_of(vicini.begin(), vicini.end(), [&](const auto& v) {
        return !stesso(v, proprio) && distanza_segmento_riquadro(v, r) < mio + margine_;
    });
}

std::optional<riquadro_etichetta> posa_etichette::prendi(const std::vector<riquadro_etichetta>& posti,
                                                         const riquadro_etichetta& proprio,
                                                         const std::vector<riquadro_etichetta>& vicini,
                                                         double w_stretta) {
    for (const auto& r : posti) {
        if (!libero(r) || !del_proprio(r, proprio, vicini)) continue;
        if (w_stretta > 0 && w_stretta < r.x2 - r.x1 &&
            !del_proprio({r.x1, r.y1, r.x1 + w_stretta, r.y2}, proprio, vicini))
            continue;
        occupati_.push_back(r);
        return r;
    }
    ++omesse_;
    return std::nullopt;
}

std::optional<riquadro_etichetta> posa_etichette::presso_segmento(double x1, double y1, double x2, double y2,
                                                                  double w, double h, double scosta,
                                                                  double w_stretta) {
    const double lunghezza = std::hypot(x2 - x1, y2 - y1);
    // the normal of the line (any for a point)
    const double nx = lunghezza > 0 ? -(y2 - y1) / lunghezza : 0, ny = lunghezza > 0 ? (x2 - x1) / lunghezza : 1;
    // from the middle to the box's centre: clear of the line by `scosta` whatever its slope
    const double vicino = scosta + (std::fabs(nx) * w + std::fabs(ny) * h) / 2;
    std::vector<riquadro_etichetta> posti;
    // then farther out, a box's smaller side at a time, twice
    for (int giro = 0; giro <= 2; ++giro) {
        const double fuori = vicino + giro * std::min(w, h);
        for (double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9})
            for (double lato : {1.0, -1.0}) {
                const double cx = x1 + t * (x2 - x1) + lato * nx * fuori;
                const double cy = y1 + t * (y2 - y1) + lato * ny * fuori;
                const double x = std::round(cx - w / 2), y = std::round(cy - h / 2);
                posti.push_back({x, y, x + w, y + h});
            }
    }
    return prendi(posti, {x1, y1, x2, y2}, rami_, w_stretta);
}

std::optional<riquadro_etichetta> posa_etichette::presso_punto(double x, double y, double w, double h,
                                                               double scosta,
                                                               const std::vector<riquadro_etichetta>& prima,
                                                               double w_stretta, int giri) {
    std::vector<riquadro_etichetta> posti(prima);
    for (int giro = 0; giro <= giri; ++giro) {
        const double d = scosta + giro * h;
        for (const auto& [px, py] : {std::pair{x + d, y + d}, {x + d, y - d - h}, {x - d - w, y + d},
                                     {x - d - w, y - d - h}}) {
            const double ax = std::round(px), ay = std::round(py);
            posti.push_back({ax, ay, ax + w, ay + h});
        }
    }
    return prendi(posti, {x, y, x, y}, nodi_, w_stretta);
}

}  // namespace idraven

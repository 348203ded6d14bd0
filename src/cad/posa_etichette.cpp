/*
 * Places labels by testing candidate boxes against what is already drawn. occupa, linea, ramo and
 * nodo file fixed boxes, thick lines, branch axes and node points into four grid indexes.
 * presso_segmento and presso_punto build an ordered list of candidate boxes and hand it to prendi.
 * prendi takes the first box that libero finds uncovered and del_proprio finds nearer its own
 * branch or node than any rival by the margin, then occupies it. Obstacles and rivals must
 * therefore be filed before the labels they should keep away, and each label taken blocks the
 * later ones.
 */
#include "cad/posa_etichette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace idraven {

// Strict comparisons, so boxes meeting only along an edge or at a corner do not cover each other:
// a = (0,0,10,10) and b = (10,0,20,10) give 10 < 10 false.
bool riquadri_si_coprono(const riquadro_etichetta& a, const riquadro_etichetta& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The segment is (x1,y1) + t·(dx,dy) for t in [0,1]; each side of the box narrows [t0,t1]. A side
// parallel to the segment (p = 0) rejects it when the start lies on or beyond that side (q <= 0).
// Example: (0,5)-(20,5) against (5,0,15,10) gives t0 = 0.25 and t1 = 0.75, so it crosses.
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
        // An interval shrunk to a point means the segment only touches the box, which does not
        // count as crossing its inside.
        if (t0 >= t1) return false;
    }
    return true;
}

namespace {

// Projects the point on the segment's line and clamps the parameter to [0,1], so the nearest point
// stays between the ends; a zero-length segment is measured from its single end.
double distanza_punto_segmento(double px, double py, const riquadro_etichetta& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}

// On each axis the gap is how far the point lies past the box on that side, or 0 within the span;
// (13, 2) against (0,0,10,10) gives hypot(3, 0) = 3.
double distanza_punto_riquadro(double px, double py, const riquadro_etichetta& r) {
    return std::hypot(std::max({r.x1 - px, 0.0, px - r.x2}), std::max({r.y1 - py, 0.0, py - r.y2}));
}

// A branch drawn over the same line (either way) is the same pipe to a reader.
bool stesso(const riquadro_etichetta& a, const riquadro_etichetta& b) {
    // Coordinates are compared exactly, so ends differing by rounding count as different branches.
    return (a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2) ||
           (a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1);
}

}  // namespace

// Zero when either end lies in or on the box or the segment crosses its inside. Otherwise the
// nearest pair is an end of the segment against the box or a corner of the box against the
// segment, so the least of those six distances is taken.
double distanza_segmento_riquadro(const riquadro_etichetta& s, const riquadro_etichetta& r) {
    if (distanza_punto_riquadro(s.x1, s.y1, r) == 0 || distanza_punto_riquadro(s.x2, s.y2, r) == 0 ||
        segmento_nel_riquadro(s, r))
        return 0;
    double d = std::min(distanza_punto_riquadro(s.x1, s.y1, r), distanza_punto_riquadro(s.x2, s.y2, r));
    for (const auto& [x, y] : {std::pair{r.x1, r.y1}, {r.x1, r.y2}, {r.x2, r.y1}, {r.x2, r.y2}})
        d = std::min(d, distanza_punto_segmento(x, y, s));
    return d;
}

namespace {

// The grid's cell, in the caller's units: about two label heights on the screen.
constexpr double lato_cella = 32;
// Cells beyond this are all one (the frame's outer boxes reach far off the view).
constexpr std::int64_t limite_celle = std::int64_t{1} << 24;
// An item covering more cells than this is read by every question instead.
constexpr std::int64_t celle_massime = 1024;

// The segment's bounds grown by `m` each side.
riquadro_etichetta ingombro_segmento(const riquadro_etichetta& s, double m) {
    // Called with m = 0 for branch axes and with half the width plus one for thick lines.
    return {std::min(s.x1, s.x2) - m, std::min(s.y1, s.y2) - m, std::max(s.x1, s.x2) + m,
            std::max(s.y1, s.y2) + m};
}

}  // namespace

// Maps a box to the inclusive range of cells it covers: x from 40 to 70 with 32-unit cells gives
// columns floor(1.25) = 1 to floor(2.19) = 2. Gives none for a non-finite coordinate, for ends
// that fall in reversed cells, or for more than 1024 cells; callers then treat the box as wide.
template <typename T>
auto posa_etichette::indice<T>::celle_di(const riquadro_etichetta& r) -> std::optional<celle> {
    if (!std::isfinite(r.x1) || !std::isfinite(r.y1) || !std::isfinite(r.x2) || !std::isfinite(r.y2))
        return std::nullopt;
    // Clamping to ±2^24 before the cast keeps huge coordinates from overflowing and keeps every
    // index within what chiave_cella packs.
    auto cella = [](double v) {
        return static_cast<std::int64_t>(std::clamp(std::floor(v / lato_cella),
                                                    -static_cast<double>(limite_celle),
                                                    static_cast<double>(limite_celle)));
    };
    const celle c{cella(r.x1), cella(r.y1), cella(r.x2), cella(r.y2)};
    // The product cannot overflow, because each side spans at most 2^25 + 1 cells after clamping.
    if (c.cx2 < c.cx1 || c.cy2 < c.cy1 || (c.cx2 - c.cx1 + 1) * (c.cy2 - c.cy1 + 1) > celle_massime)
        return std::nullopt;
    return c;
}

namespace {

// Shifts both indexes by 2^24 so they are non-negative and fit 32 bits, then packs x in the high
// half and y in the low, giving each cell its own key.
std::uint64_t chiave_cella(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(cx + limite_celle) << 32) |
           static_cast<std::uint64_t>(cy + limite_celle);
}

}  // namespace

// An item's index is its position in voci_, and tolte_ grows with it so the two stay aligned. A
// wide item goes to larghe_ only; any other is filed under every cell its bounds cover.
template <typename T>
void posa_etichette::indice<T>::aggiungi(const T& v, const riquadro_etichetta& ingombro) {
    const auto i = static_cast<std::uint32_t>(voci_.size());
    voci_.push_back(v);
    tolte_.push_back(false);
    const auto c = celle_di(ingombro);
    if (!c) {
        larghe_.push_back(i);
        return;
    }
    for (std::int64_t cx = c->cx1; cx <= c->cx2; ++cx)
        for (std::int64_t cy = c->cy1; cy <= c->cy2; ++cy) celle_[chiave_cella(cx, cy)].push_back(i);
}

// Wide items are tried first because no cell lists them. A query too wide for the grid falls back
// to every live item; otherwise only the cells it covers are read.
template <typename T>
template <typename F>
bool posa_etichette::indice<T>::alcuno(const riquadro_etichetta& zona, F&& f) const {
    for (const auto i : larghe_)
        if (!tolte_[i] && f(voci_[i])) return true;
    const auto c = celle_di(zona);
    if (!c) {
        // Dropped items stay in voci_ with their flag set, so the indexes filed in cells never
        // shift.
        for (std::size_t i = 0; i < voci_.size(); ++i)
            if (!tolte_[i] && f(voci_[i])) return true;
        return false;
    }
    for (std::int64_t cx = c->cx1; cx <= c->cx2; ++cx)
        for (std::int64_t cy = c->cy1; cy <= c->cy2; ++cy) {
            const auto cella = celle_.find(chiave_cella(cx, cy));
            if (cella == celle_.end()) continue;
            for (const auto i : cella->second)
                if (!tolte_[i] && f(voci_[i])) return true;
        }
    return false;
}

// Recovers the index from the item's address within voci_, which alcuno passes by reference, and
// only sets its flag. The first match ends the search, so of several equal items just one is
// dropped; with no match nothing changes.
template <typename T>
template <typename F>
void posa_etichette::indice<T>::togli(const riquadro_etichetta& zona, F&& f) {
    std::optional<std::uint32_t> trovata;
    alcuno(zona, [&](const T& v) {
        if (!f(v)) return false;
        trovata = static_cast<std::uint32_t>(&v - voci_.data());
        return true;
    });
    if (trovata) tolte_[*trovata] = true;
}

void posa_etichette::occupa(const riquadro_etichetta& r) { occupati_.aggiungi(r, r); }

// Stores the axis with half the width, filed by the axis bounds grown by that half plus one: a
// width of 4 files the axis grown by 3 each side.
void posa_etichette::linea(double x1, double y1, double x2, double y2, double spessore) {
    const riquadro_etichetta asse{x1, y1, x2, y2};
    // a pixel more than it can reach, against rounding
    linee_.aggiungi({asse, spessore / 2}, ingombro_segmento(asse, spessore / 2 + 1));
}

// Branch axes are no obstacle to libero; they serve only as the rivals del_proprio measures
// against.
void posa_etichette::ramo(double x1, double y1, double x2, double y2) {
    const riquadro_etichetta asse{x1, y1, x2, y2};
    rami_.aggiungi(asse, ingombro_segmento(asse, 0));
}

// A node is a zero-size box at its point, used both as the item and as its bounds.
void posa_etichette::nodo(double x, double y) { nodi_.aggiungi({x, y, x, y}, {x, y, x, y}); }

// Free when no occupied box shares more than an edge with r and no thick line's band crosses its
// inside.
bool posa_etichette::libero(const riquadro_etichetta& r) const {
    return !occupati_.alcuno(r, [&](const riquadro_etichetta& o) { return riquadri_si_coprono(r, o); }) &&
           !linee_.alcuno(r, [&](const linea_spessa& l) {
               // a thick line covers the box when its axis crosses the box grown by half its width
               const double m = l.mezzo_spessore;
               return segmento_nel_riquadro(l.asse, {r.x1 - m, r.y1 - m, r.x2 + m, r.y2 + m});
           });
}

// Coordinates must match exactly, so the box has to be passed as it was occupied.
void posa_etichette::libera(const riquadro_etichetta& r) {
    occupati_.togli(r, [&](const riquadro_etichetta& o) {
        return o.x1 == r.x1 && o.y1 == r.y1 && o.x2 == r.x2 && o.y2 == r.y2;
    });
}

// A single fixed place with no alternatives; unlike prendi, a refusal here is not counted in
// omesse_.
std::optional<riquadro_etichetta> posa_etichette::se_libero(const riquadro_etichetta& r) {
    if (!libero(r)) return std::nullopt;
    occupa(r);
    return r;
}

// Example: with the own branch 5 away and a margin of 3, any other branch nearer than 8 to the box
// rejects it, while one exactly at 8 does not. Entries equal to the own item either way round are
// skipped through stesso.
bool posa_etichette::del_proprio(const riquadro_etichetta& r, const riquadro_etichetta& proprio,
                                 const indice<riquadro_etichetta>& vicini) const {
    // its own nearest by the margin
    const double limite = distanza_segmento_riquadro(proprio, r) + margine_;
    // no distance is below nothing
    if (!(limite > 0)) return true;
    // only those within the limit of the box can be nearer (a pixel more, against rounding)
    const double m = limite + 1;
    return !vicini.alcuno({r.x1 - m, r.y1 - m, r.x2 + m, r.y2 + m}, [&](const riquadro_etichetta& v) {
        return !stesso(v, proprio) && distanza_segmento_riquadro(v, r) < limite;
    });
}

// Candidates are tried in the order given, so earlier places win, and libero is checked on the
// full box only. With a narrow width below the box's width, both the full box and its left
// w_stretta part must pass del_proprio. Each label with no place adds one to omesse_.
std::optional<riquadro_etichetta> posa_etichette::prendi(const std::vector<riquadro_etichetta>& posti,
                                                         const riquadro_etichetta& proprio,
                                                         const indice<riquadro_etichetta>& vicini,
                                                         double w_stretta) {
    for (const auto& r : posti) {
        if (!libero(r) || !del_proprio(r, proprio, vicini)) continue;
        if (w_stretta > 0 && w_stretta < r.x2 - r.x1 &&
            !del_proprio({r.x1, r.y1, r.x1 + w_stretta, r.y2}, proprio, vicini))
            continue;
        occupa(r);
        return r;
    }
    ++omesse_;
    return std::nullopt;
}

// Tries up to 54 boxes: three rings, nine positions along the segment (the middle first, then
// alternately toward each end), and both sides.
std::optional<riquadro_etichetta> posa_etichette::presso_segmento(double x1, double y1, double x2, double y2,
                                                                  double w, double h, double scosta,
                                                                  double w_stretta) {
    const double lunghezza = std::hypot(x2 - x1, y2 - y1);
    // the normal of the line (any for a point)
    const double nx = lunghezza > 0 ? -(y2 - y1) / lunghezza : 0,
                 ny = lunghezza > 0 ? (x2 - x1) / lunghezza : 1;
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
                // Rounded to whole units, and the rounded box is the one tested and returned.
                const double x = std::round(cx - w / 2), y = std::round(cy - h / 2);
                posti.push_back({x, y, x + w, y + h});
            }
    }
    // The segment is the own item and rami_ holds the rivals; the segment's own entry there, if
    // filed, is skipped, even when drawn the other way.
    return prendi(posti, {x1, y1, x2, y2}, rami_, w_stretta);
}

// The caller's places come first, unchanged. Then each ring d = scosta + giro·h adds four boxes
// whose nearest corner lies d from the point on both axes. Example: scosta 2, h 10, w 30 at (0,0)
// gives (2,2)-(32,12) upper right and (-32,-12)-(-2,-2) lower left in the first ring.
std::optional<riquadro_etichetta> posa_etichette::presso_punto(double x, double y, double w, double h,
                                                               double scosta,
                                                               const std::vector<riquadro_etichetta>& prima,
                                                               double w_stretta, int giri, bool con_lati) {
    std::vector<riquadro_etichetta> posti(prima);
    for (int giro = 0; giro <= giri; ++giro) {
        const double d = scosta + giro * h;
        for (const auto& [px, py] : {std::pair{x + d, y + d}, {x + d, y - d - h}, {x - d - w, y + d},
                                     {x - d - w, y - d - h}}) {
            const double ax = std::round(px), ay = std::round(py);
            posti.push_back({ax, ay, ax + w, ay + h});
        }
    }
    // then, nearest first, the four sides and the corners moved out along one axis more than
    // the other, a height at a time up to two heights
    if (con_lati)
        for (int giro = 0; giro <= 2; ++giro) {
            const double d = scosta + giro * h;
            for (const auto& [px, py] : {std::pair{x - w / 2, y - d - h},
                                         {x - w / 2, y + d},
                                         {x + d, y - h / 2},
                                         {x - d - w, y - h / 2}}) {
                const double ax = std::round(px), ay = std::round(py);
                posti.push_back({ax, ay, ax + w, ay + h});
            }
            // Pairs ring d with each smaller ring's distance e, both ways round; ring 2 thus adds
            // 16 corner boxes after its 4 side places, ring 1 adds 8 and ring 0 none.
            for (int altro = 0; altro < giro; ++altro) {
                const double e = scosta + altro * h;
                for (const auto& [dx, dy] : {std::pair{e, d}, {d, e}})
                    for (const auto& [px, py] : {std::pair{x + dx, y + dy},
                                                 {x + dx, y - dy - h},
                                                 {x - dx - w, y + dy},
                                                 {x - dx - w, y - dy - h}}) {
                        const double ax = std::round(px), ay = std::round(py);
                        posti.push_back({ax, ay, ax + w, ay + h});
                    }
            }
        }
    // The point is the own item as a zero-length segment, measured against nodi_ as rivals; its
    // own entry is skipped through stesso.
    return prendi(posti, {x, y, x, y}, nodi_, w_stretta);
}

}  // namespace idraven

// Where the labels of a drawing go: each label's box, from its text's size, at the first of
// a few places beside its branch or node that covers no label, symbol or line already
// there and lies clearly nearer its own branch (node) than any other; a label with no such
// place is left out, never written over another or beside a branch it does not belong to. One layout for
// the result view, the DXF scheme and the double-line schema; the coordinates are the
// caller's (either way up).
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace idraven {

// A box with x1 <= x2 and y1 <= y2; as a line, its two ends.
struct riquadro_etichetta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether two boxes share more than an edge.
bool riquadri_si_coprono(const riquadro_etichetta& a, const riquadro_etichetta& b);
// Whether the segment (x1, y1)-(x2, y2) crosses the inside of the box.
bool segmento_nel_riquadro(const riquadro_etichetta& segmento, const riquadro_etichetta& r);
// The distance from the segment to the box (0 when they touch).
double distanza_segmento_riquadro(const riquadro_etichetta& segmento, const riquadro_etichetta& r);

class posa_etichette {
public:
    // Something drawn that no label may cover: a box (a node number, a symbol, a fixed text)
    // or a line (a branch) drawn `spessore` wide, half of it each side of its axis.
    void occupa(const riquadro_etichetta& r);
    // Frees a box occupied before (one equal to it).
    void libera(const riquadro_etichetta& r);
    void linea(double x1, double y1, double x2, double y2, double spessore = 0);
    // A branch's axis: a label placed beside a segment must be nearer that segment than any
    // other branch's axis by `margine` at least (a reader takes a figure for the nearest pipe's).
    void ramo(double x1, double y1, double x2, double y2);
    // A node: a node label must be nearer its own node than any other, by `margine` at least.
    void nodo(double x, double y);
    void margine(double m) { margine_ = m; }

    // A label w x h beside the segment (x1, y1)-(x2, y2): at its middle, then nearer either
    // end, on either side, `scosta` clear of the line, then the same farther out. The box taken is occupied
    // from then on; none when every place covers something. `w_stretta`, when given, is the least width the
    // text may show with (a font narrower than its box, the text from the box's left side): the label must be
    // its own branch's both ways.
    std::optional<riquadro_etichetta> presso_segmento(double x1, double y1, double x2, double y2, double w,
                                                      double h, double scosta, double w_stretta = 0);
    // A label w x h beside the point: the places given first (boxes' lowest corners), then
    // at its four corners moving out a height at a time up to `giri` heights; with `con_lati`,
    // then at its four sides and at the corners moved out farther one way than the other, up to
    // two heights.
    std::optional<riquadro_etichetta> presso_punto(double x, double y, double w, double h, double scosta,
                                                   const std::vector<riquadro_etichetta>& prima = {},
                                                   double w_stretta = 0, int giri = 3, bool con_lati = false);
    // The box if it is free (then occupied), else none.
    std::optional<riquadro_etichetta> se_libero(const riquadro_etichetta& r);

    bool libero(const riquadro_etichetta& r) const;
    // Labels left out so far.
    int omesse() const { return omesse_; }

private:
    struct linea_spessa {
        riquadro_etichetta asse;
        double mezzo_spessore;
    };
    // Items filed by the cells of a grid their bounds cover, so that a question about a small
    // box reads only the items near it; items too wide for the grid are read every time.
    template <typename T>
    class indice {
    public:
        void aggiungi(const T& v, const riquadro_etichetta& ingombro);
        // Whether f holds for some live item whose bounds may meet `zona` (an item may be
        // offered more than once).
        template <typename F>
        bool alcuno(const riquadro_etichetta& zona, F&& f) const;
        // Drops one live item for which f holds, among those that may meet `zona`.
        template <typename F>
        void togli(const riquadro_etichetta& zona, F&& f);

    private:
        struct celle {
            std::int64_t cx1, cy1, cx2, cy2;
        };
        static std::optional<celle> celle_di(const riquadro_etichetta& r);
        std::vector<T> voci_;
        std::vector<bool> tolte_;
        std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> celle_;
        std::vector<std::uint32_t> larghe_;
    };

    // The first free place nearest its own (segment or node, among `vicini`).
    std::optional<riquadro_etichetta> prendi(const std::vector<riquadro_etichetta>& posti,
                                             const riquadro_etichetta& proprio,
                                             const indice<riquadro_etichetta>& vicini, double w_stretta);
    bool del_proprio(const riquadro_etichetta& r, const riquadro_etichetta& proprio,
                     const indice<riquadro_etichetta>& vicini) const;

    indice<riquadro_etichetta> occupati_;
    indice<linea_spessa> linee_;
    indice<riquadro_etichetta> rami_;
    indice<riquadro_etichetta> nodi_;
    double margine_ = 0;
    int omesse_ = 0;
};

}  // namespace idraven

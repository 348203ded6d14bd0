// The result view's redraw: the calculated network with one overlay of results, its branch
// colours, node numbers and values, texts, error view and corner titles, drawn through the
// view's own zoom.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/colori.h"
#include "base/dispositivo_grafico.h"
#include "cad/posa_etichette.h"

namespace idraven {

extern std::uint16_t ramo_cercato;      // drawn yellow; 0 none
extern std::uint16_t nodo_cercato;      // 0 none
extern std::uint16_t maglia_cercata;    // its branches red; 0 none
extern std::uint16_t percorso_cercato;  // 0 none

// The zoom of the view: the counter whose limits allow a step (1 at each showing), and the
// scale the view draws with (devices 2 and 4). The network and the drawing store are never
// scaled.
extern double fattore_zoom_vista;
extern double scala_zoom_vista;

// The caption of the view while it is on the screen.
extern std::string didascalia_vista;

// The redraw on a device (0 is 2; 3 and 4 print).
void disegna_vista(int dispositivo);

// The colour of a branch line.
colore colore_ramo(std::int32_t i);

// The passes of the redraw, on the device being drawn.
void disegna_numeri_nodi(int dispositivo);
void disegna_valori_nodi(int dispositivo);
// The labels the last drawing of the view's labels wrote: node numbers, branch labels, node
// values, and those of them kept at their first place over an arrowhead for want of another
// (since the view's redraw began).
struct etichette_scritte {
    int numeri = 0, rami = 0, valori = 0, ripiegate = 0;
};
const etichette_scritte& etichette_ultima_vista();
void disegna_testi_vista(int dispositivo);
void disegna_testi_commento(int dispositivo);
void disegna_vista_errori(int dispositivo);
// The corner titles of the current view (and its legend), over the branches and texts.
void disegna_titolo_vista(int dispositivo);

// Clears the marks of branches 1..num_rami.
void azzera_marche_rami_vista();

// A device that draws on another with every coordinate scaled by a factor (positions only:
// pens, fonts and pictures keep their size).
class dispositivo_zoom : public dispositivo_grafico {
public:
    dispositivo_zoom(dispositivo_grafico& base, double fattore) : base_(base), fattore_(fattore) {}
    dispositivo_grafico& base() { return base_; }
    double fattore() const { return fattore_; }
    void imposta_fattore(double f) { fattore_ = f; }
    // A line drawn, on the base device's pixels, with its pen's width.
    struct tratto {
        riquadro_etichetta asse;
        int spessore;
    };
    // What is drawn while a record is set: lines (a rectangle's four sides) and texts' boxes;
    // with solo_misura, measured and not drawn.
    struct registro {
        std::vector<tratto> tratti;
        std::vector<riquadro_etichetta> testi;
        bool solo_misura = false;
    };
    void registra(registro* r) { registro_ = r; }

    int larghezza() const override { return base_.larghezza(); }
    int altezza() const override { return base_.altezza(); }
    void penna(colore c, int spessore, stile_penna stile) override {
        spessore_ = spessore;
        base_.penna(c, spessore, stile);
    }
    void pennello(colore c, stile_pennello stile) override { base_.pennello(c, stile); }
    void carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) override {
        base_.carattere(nome, punti, grassetto, corsivo, c);
    }
    void sposta_a(int x, int y) override;
    void linea_a(int x, int y) override;
    void rettangolo(int x1, int y1, int x2, int y2) override;
    void ellisse(int x1, int y1, int x2, int y2) override {
        if (!muto()) base_.ellisse(s(x1), s(y1), s(x2), s(y2));
    }
    void arco(int x1, int y1, int x2, int y2, double inizio, double ampiezza) override {
        if (!muto()) base_.arco(s(x1), s(y1), s(x2), s(y2), inizio, ampiezza);
    }
    void poligono(const std::vector<punto_grafico>& punti) override;
    void scrivi_testo(int x, int y, const std::string& testo) override;
    void riempi(int x, int y, colore c, modo_riempimento modo) override {
        if (!muto()) base_.riempi(s(x), s(y), c, modo);
    }
    void immagine(int x, int y, const std::string& nome, origine_immagine origine, double scala_x,
                  double scala_y) override {
        if (!muto()) base_.immagine(s(x), s(y), nome, origine, scala_x, scala_y);
    }
    int larghezza_testo(const std::string& testo) const override { return base_.larghezza_testo(testo); }
    int altezza_testo(const std::string& testo) const override { return base_.altezza_testo(testo); }

private:
    int s(int v) const;
    bool muto() const { return registro_ && registro_->solo_misura; }
    dispositivo_grafico& base_;
    double fattore_;
    registro* registro_ = nullptr;
    int spessore_ = 1;
    punto_grafico posizione_{};
};

// Draws the action on the device without the view's zoom (frame, titles, legends).
void senza_zoom_vista(int dispositivo, const std::function<void()>& azione);

// Scale and origin that fit the calculated nodes into a view of W x H pixels, below the
// band of its titles; the zoom counter starts again from there. Nothing changes without nodes.
void adatta_vista_rete(int W, int H);

// The view drawn for a document on a device of W x H pixels (its own canvas, a window's
// drawing at print resolution): the current overlay, searches and marks with the whole
// network fitted, as the view draws it on a screen of that size. The view's zoom, origin,
// marks and caption are as they were afterwards; device 2 is left unset.
void disegna_vista_documento(dispositivo_grafico& d, int W, int H);
// The height of that drawing W pixels wide: the network's proportions with the titles'
// band and the margins, between 0.55 W and 1.45 W (an A4 page's text holds 1.5 W).
int altezza_vista_documento(int W);

// After a zoom from scala_prima to scala_zoom_vista: the origin moved so the point at the
// centre of a W x H view stays there.
void zoom_al_centro_vista(int W, int H, double scala_prima);

}  // namespace idraven

// The DXF file of the calculated scheme: branches as lines with arrowheads, a block of label
// texts per branch, optional frames and node pressures, and a legend. Also the branch label
// of the result view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/dispositivo_grafico.h"
#include "base/testo.h"
#include "base/vettore.h"
#include "platform/core/file_sicuro.h"
#include "results/schermate.h"

namespace idraven {

// The writer also reads the settings of the output choice: dxf_piu_favorito and
// dxf_meno_favorito (fire case 4: the flows and losses of the most, else of the least
// favoured case), dxf_cornice and dxf_rapporto_larghezza (results/dialogo_tabulato.h), and
// zona_scelta (base/stato_vista.h).

// The label of branch i in the current vista_corrente (1 number, 2 flow, 3 loss, 4 pipe,
// 5 length, 22 angle, 30 velocity, 44 slope, 159 discharge units, 221/222 flow and 331/332
// loss of the fire cases; empty for any other view), without leading blanks. Flows, losses
// and lengths are the listing's branch table cells without sign (empty when zero); the
// other figures lose a final ".000", ".00" or ".0".
stringa etichetta_ramo(std::int32_t i);
// The loss of branch i (Pa) as the listing's branch table gives it, a magnitude: a
// medium-pressure gas branch loses what the loss law gives at its mean pressure.
double perdita_ramo_schema(std::int32_t i);
// The kinds whose listing gives the branches' losses: a sanitary network carries load units,
// a drainage network no loss at all.
bool perdite_dei_rami();

// What the drawings give at the nodes: the total pressure QP of the listing's node table.
inline constexpr const char* voce_pressioni_nodi = "QP=pressione totale ai nodi";
// The QP cells of the listing's last node table by node, as the readers of its tables cut
// them (without blanks), and the unit of that column: the node figures every drawing shows.
// None when the listing holds no node table or the calculation was refused or stopped: a
// drawing then shows no node pressure.
// A network with irrigators and no node table gives the P column of the listing's table of
// irrigators ("Pressioni e portate agli irrigatori") instead, for the irrigators' nodes of the
// zone shown.
inline constexpr const char* voce_pressioni_irrigatori = "P=pressione agli irrigatori";
struct pressioni_tabulato {
    std::map<std::int32_t, std::string> celle;
    std::string unita;
    // what the figures are, for the titles and legends
    const char* voce = voce_pressioni_nodi;
};
pressioni_tabulato celle_pressioni_nodi();

// The drawings' one line for figures of a kind left out for want of a free place beside their
// own branch or node (n of them, n > 0); `quali`, when given, their numbers, named after the
// count ("etichette omesse a 2 rami (4, 9) senza posto ..."), or, more than
// max_omesse_nominate of them, where their figures are read instead.
enum class figure_omesse { etichette_rami, numeri_nodi, pressioni_nodi, quote_nodi };
inline constexpr std::size_t max_omesse_nominate = 10;
std::string voce_omesse(figure_omesse genere, std::size_t n, const std::vector<std::int32_t>& quali = {});
// The same without its reason ("numero omesso a 3 nodi"), for a line that joins several.
std::string voce_omesse_breve(figure_omesse genere, std::size_t n,
                              const std::vector<std::int32_t>& quali = {});

// Whether a listing's cell or a label's value (after its "UC=") reads zero (or is no number):
// a label without value is not written and a branch without flow gets no arrow.
bool cella_nulla(std::string_view cella);
// The flow cell of branch i carrying q as the listing's branch table prints it: a drainage
// network's total flow.
std::string cella_portata_ramo(std::int32_t i, double q);
// The flow label of branch i in the drawings: the flow of the case or zone shown
// (portata_mostrata) as its cell, without sign and blanks (the arrow gives the direction);
// empty when it reads zero.
std::string etichetta_portata_ramo(std::int32_t i);
// Whether branch i gets an arrow: not when its flow label reads zero (an idle branch has no
// direction).
bool freccia_ramo(std::int32_t i);
// What the drawings name the case or zone they show by ("caso meno favoriti",
// "Zona=2 (ultima calcolata)"); empty without two fire cases or zones.
std::string voce_caso_mostrato();
std::string voce_zona_mostrata();

// The project's pressure unit as the listing's columns write it ("bar", "kPa", "Pa", "mH2O",
// "mmH2O"): the unit of the node pressures, the loss labels and the legend.
std::string unita_pressione_schema();
// The unit of the flows the labels show: L/min in fire networks, L/s in drainage, else mc/h.
std::string unita_portate_schema();
// The same for a network kind's code (8 fire, 12 drainage).
std::string unita_portate_tipo(int tipo_rete);

// Writes the scheme as a text DXF (CR LF lines, one ENTITIES section of LINE and TEXT
// entities, texts in Windows-1252, coordinates truncated to whole units, branches drawn
// along their shown flow, no empty texts, the legend's box below the whole drawing) through a temporary file
// renamed over the old one; errore_file when it cannot be written. Leaves origine_x/origine_y at 0 and
// vista_corrente at the last label view.
void scrivi_schema_dxf(const std::filesystem::path& file, int modo);

// A DXF coordinate: fixed point with 3 decimals in at least 7 characters, cut to 10.
std::string coordinata_dxf(double x);

// The drawing device of a DXF file: the ENTITIES of a text DXF (CR LF lines) built in
// memory, LINE and TEXT entities on layer 0 (lines at z 0, texts at z 8). The device's y
// grows downwards from the top of a drawing `altezza` high: Y = altezza - y. Outlines of
// rectangles, ellipses, arcs and polygons become LINEs; fills, colours and flood fills
// have no entity here and are left out. A text's height is its font size in drawing units.
class dispositivo_dxf : public dispositivo_grafico {
public:
    dispositivo_dxf(int larghezza, int altezza);

    // In DXF coordinates (y upwards).
    void linea_dxf(double x1, double y1, double x2, double y2);
    void testo_dxf(double x, double y, long long altezza, long long rotazione, std::string_view testo);
    // The whole file: "SECTION", "ENTITIES", the entities, "ENDSEC", "EOF".
    std::string contenuto() const;
    // The box of what is written so far, in DXF coordinates: line ends, and each text as a
    // box as high as its height and as wide as its characters at one height each, turned
    // by its rotation. False while nothing is written.
    struct riquadro {
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    };
    bool estensione(riquadro& r) const;

    int larghezza() const override { return larghezza_; }
    int altezza() const override { return altezza_; }
    void penna(colore, int, stile_penna) override {}
    void pennello(colore, stile_pennello) override {}
    void carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) override;
    void sposta_a(int x, int y) override;
    void linea_a(int x, int y) override;
    void rettangolo(int x1, int y1, int x2, int y2) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void poligono(const std::vector<punto_grafico>& punti) override;
    void scrivi_testo(int x, int y, const std::string& testo) override;
    void riempi(int, int, colore, modo_riempimento) override {}
    int larghezza_testo(const std::string& testo) const override;
    int altezza_testo(const std::string&) const override { return punti_; }

private:
    void riga(std::string_view s);
    void estendi(double x, double y);

    int larghezza_ = 0;
    int altezza_ = 0;
    int punti_ = 10;
    punto_grafico posizione_{};
    std::string entita_;
    bool vuoto_ = true;
    riquadro estensione_;
};

}  // namespace idraven

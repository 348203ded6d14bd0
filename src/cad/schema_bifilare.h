// The double-line schema of the calculated network: the network export (.exp) read into
// tables of the view, and drawn as two parallel lines per branch joined at the nodes, with
// flow arrows, value labels and component pictures, on any drawing device.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/dispositivo_grafico.h"
#include "base/testo.h"
#include "cad/posa_etichette.h"

namespace idraven {

inline constexpr int max_nodi_schema = 150;
inline constexpr int max_rami_schema = 150;
inline constexpr int max_utenze_schema = 150;
inline constexpr int max_pompe_schema = 150;
inline constexpr int max_ingressi_schema = 150;
inline constexpr int num_immagini_schema = 70;
// The pictures are square, of this side in pixels (src/cad/forms/immagini).
inline constexpr int lato_immagine_schema = 32;
// The band at the top of the window the title is written in: the fitted drawing stays below it.
inline constexpr int alto_titolo_schema = 50;

enum class verso_ramo : std::uint8_t { nessuno, destra, sinistra, giu, su };

// One drawn branch.
struct tobj_ramo {
    double lungh = 0;
    double q = 0;
    double h = 0;
    // the length, flow and loss as the file writes them: the figures printed
    std::string testo_l, testo_q, testo_h;
    std::int16_t n1 = 0, n2 = 0;
    std::int16_t codv = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double x1a = 0, y1a = 0, x1b = 0, y1b = 0;
    double x2a = 0, y2a = 0, x2b = 0, y2b = 0;
    bool termine = false;
    stringa dest;
    verso_ramo verso1 = verso_ramo::nessuno, verso2 = verso_ramo::nessuno;
    colore colore_ramo = 0;
    void inizia() {}
};

// One component picture.
struct tobj_graph {
    std::int16_t largh = 0, alt = 0;
    double ximg = 0, yimg = 0;
    std::string img;
    bool terminale = false;
    bool TRASP = false;
    std::int16_t sx = 0, giu = 0, dx = 0, su = 0;
    std::int32_t dxx = 0, dxy = 0, giux = 0, giuy = 0, sxx = 0, sxy = 0, sux = 0, suy = 0;
    void inizia() { TRASP = true; }
    void setta_punti(double x, double y) {
        ximg = x;
        yimg = y;
    }
    void setta_tutto(double x, double y, const std::string& nome) {
        setta_punti(x, y);
        img = nome;
        terminale = false;
    }
    void setta_term(const std::string& nome) {
        img = nome;
        terminale = true;
    }
    void setta_dim(double l, double a);
};

struct nodo_schema {
    std::int32_t x = 0, y = 0, z = 0;
};
struct utenza_schema {
    stringa etichetta;
    std::int16_t nodo = 0, ramo = 0, immagine = 0, quarto = 0;
};
struct pompa_schema {
    std::int16_t ramo = 0, codice = 0;
};
struct ingresso_schema {
    std::int16_t nodo = 0, ramo = 0, vasca = 0;
};

// The file name of picture 1..70 ("sprinkler_dx.bmp"); empty for any other index.
std::string nome_immagine_schema(int indice);

// Angle in radians of the segment seen from (x1, y1), y downwards: 0 to the right, pi/2
// down; |x1 - x2| < 5 counts as vertical.
double angolo_ramo_schema(double x1, double y1, double x2, double y2);

// Where the facing edge lines of two branches meet: each through its point with the
// slope of its angle (degrees; 90 and 270 vertical).
void incrocio_bordi(double xa, double ya, double angolo_a, double xb, double yb, double angolo_b, double& x,
                    double& y);

// What a key does to the view.
enum class esito_tasto_schema { niente, ridisegna, chiudi, stampa };

class schema_bifilare {
public:
    schema_bifilare();

    // Reads the .exp file into the tables. A missing file, or one that does not fit the
    // view (more than 150 nodes, branches or users, an index outside its tables, more than
    // four branches at a node, a missing line), is refused with a message and the tables
    // stay as they were.
    bool leggi_file_exp(const std::filesystem::path& file);
    // The same from the file's text; nome names it in the messages.
    bool leggi_testo_exp(std::string_view testo, const std::string& nome);

    // Draws everything on the device; on a printer with the page/screen factors.
    void disegna_schema(dispositivo_grafico& d, bool stampante = false, double fattore_x = 1,
                        double fattore_y = 1);
    // The nodes moved and scaled so that the drawing, its pictures and labels fill a window
    // of W x H below the title's band, with room for a picture and a value on every side;
    // nothing changes without nodes.
    void adatta_finestra(int W, int H);
    // The pointer position at the top-left corner.
    void scrivi_posizione(dispositivo_grafico& d, int x, int y) const;

    // A virtual key: moves the drawing, changes the labels, asks to print or close. The
    // steps are fractions of the screen of W x H pixels.
    esito_tasto_schema sposta_sx(int tasto, int W, int H);

    // Direction of branch i from its first node to its second (reverse: the other way).
    verso_ramo direzione_ramo_schema(int i, bool inverso = false) const;
    // The edge points of branch i at its end node a (1 first end, 2 second end).
    void bordi_ramo_al_nodo(int i, int estremo);
    // The picture of a user from its label (gas, sanitary); 0 none.
    int immagine_da_etichetta(const std::string& etichetta) const;
    // The branches at node n (at most four).
    std::vector<int> rami_al_nodo(int n) const;

    std::int32_t tipo_rete = 0;
    int modo_etichette = 1;
    // The case or zone whose flows and losses the file holds, named in their titles; empty without
    // two fire cases or zones.
    std::string voce_portate;
    std::vector<nodo_schema> nodi;  // index 0 unused
    std::vector<tobj_ramo> rami;
    std::vector<utenza_schema> utenze;
    std::vector<pompa_schema> pompe;
    std::vector<ingresso_schema> ingressi;
    std::array<tobj_graph, 111> immagini{};

    int num_nodi() const { return static_cast<int>(nodi.size()) - 1; }
    int num_rami() const { return static_cast<int>(rami.size()) - 1; }
    int num_utenze() const { return static_cast<int>(utenze.size()) - 1; }

private:
    void disegna_giunto(dispositivo_grafico& d, int n);
    void disegna_rami_schema(dispositivo_grafico& d);
    void freccia_ramo(dispositivo_grafico& d, int i);
    void disegna_ramo_doppio(dispositivo_grafico& d, int i);
    // A text placed by the layout beside the point (its first place given), in the font set.
    void scrivi_presso(dispositivo_grafico& d, double x, double y, const std::string& testo, bool al_punto);
    void disegna_componente_ramo(dispositivo_grafico& d, int i, int indice);
    void disegna_alimentazione(dispositivo_grafico& d, int k, int indice);
    void disegna_terminale(dispositivo_grafico& d, int u, const std::string& testo);
    void immagine(dispositivo_grafico& d, double x, double y, int indice);
    void immagini_da_etichette();
    void pittore_rete(dispositivo_grafico& d);
    bool primo_nodo_ingresso(int n) const;
    bool primo_ramo_ingresso(int i) const;
    bool nodo_utenza(int n) const;

    // The layout of the drawing in progress: pictures, arrows and lines, then the labels.
    posa_etichette* posa_ = nullptr;
    // The users' values, written after every picture is down.
    std::vector<std::pair<int, std::string>> scritte_terminali_;
    bool stampante_ = false;
    double fx_ = 1, fy_ = 1;
    int larghezza_ = 0;
};

// Writes the project's .exp and shows the double-line schema view of it; false (after the
// writer's message) when nothing was written.
bool mostra_schema_bifilare();

}  // namespace idraven

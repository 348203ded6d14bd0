// Generated projects drawn as the shipped examples draw them (a length text beside each
// branch, the user texts at their terminal nodes, the inlet head at the inlet node), with the
// general data of the example of their kind: the shapes of the speed benchmarks, also
// calculated by the tests that hold their results.
//   - a sanitary building: basement mains, a riser of 10 floors at each main node and at
//     each floor a flat branch of two branches to a user (10, 33 and 100 risers: 311, 1025 and
//     3104 branches; 161 risers: about 5000);
//   - an aqueduct: a tank main feeding a chain of districts, each a grid of lato x lato nodes
//     100 m apart with a service branch to a block of families at every grid node.
#pragma once

#include <algorithm>
#include <string>

#include "base/modello_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

namespace idraven::test {

inline void testo_in(double x, double y, const std::string& t) {
    const int i = ++num_testi;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
}

// The general data and kind of a shipped example, with an empty drawing.
inline void dati_di(const char* esempio) {
    test::progetto_pulito_da_capo();
    leggi_file_rete(cartella_eseguibile() / "esempi" / esempio);
    azzera_disegno();
}

// The building with `montanti` risers, in blocks of at most 25 along their own basement
// main, the mains hung on a trunk from the inlet (a riser or main of more than 100 branches
// would end the calculation). Drawing y grows downward, as in the examples; the lengths in
// metres: inlet 10, trunk 12, main 6, a floor 3, the flat branches 4 and 2. Without
// `lunghezze` every branch takes 3 m from one "TL=" text (the drawing holds 5000 texts),
// each main between two risers is drawn in four pieces and each flat branch in six (the
// near-capacity building of 67 risers: 4958 branches and 670 users).
// The users' loads: flats of 10 to 16 load units, 12.5 on average, or a single appliance of 1
// unit each. The inlet carries them all, and the series table admits at most 1600 units: flats
// up to 12 risers, single appliances up to the largest building drawn with its lengths.
enum class carichi_edificio { appartamenti, un_apparecchio };

inline void disegna_edificio(int montanti, bool lunghezze = true,
                             carichi_edificio carichi = carichi_edificio::appartamenti) {
    dati_di("esempio_idro.rete");
    dati_generali.intestazione1 = "EDIFICIO GENERATO";
    dati_generali.intestazione2 = std::to_string(montanti * 10) + " UTENZE";
    linea(-300, 3000, 0, 3000);
    testo_in(-160, 2986, "10");
    testo_in(-330, 2982, "H=60");
    const int unita[] = {12, 10, 16, 12};
    const auto lunghezza = [&](double x, double y, const char* t) {
        if (lunghezze) testo_in(x, y, t);
    };
    if (!lunghezze) testo_in(-330, 2900, "TL=3");
    for (int blocco = 0; blocco * 25 < montanti; ++blocco) {
        const double y0 = 3000.0 + 4000.0 * blocco;
        if (blocco > 0) {
            linea(0, y0 - 4000, 0, y0);
            lunghezza(12, y0 - 2000, "12");
        }
        for (int m = 0; m < std::min(25, montanti - 25 * blocco); ++m) {
            const double x = 600.0 * m;
            if (lunghezze) {
                linea(x, y0, x + 600, y0);
                lunghezza(x + 290, y0 - 14, "6");
            } else {
                for (int k = 0; k < 4; ++k) linea(x + 150 * k, y0, x + 150 * k + 150, y0);
            }
            for (int p = 0; p < 10; ++p) {
                const double xr = x + 600;
                const double y = y0 - 300.0 * p;
                linea(xr, y, xr, y - 300);
                lunghezza(xr + 12, y - 150, "3");
                if (lunghezze) {
                    linea(xr, y - 300, xr + 200, y - 300);
                    lunghezza(xr + 90, y - 314, "4");
                    linea(xr + 200, y - 300, xr + 400, y - 300);
                    lunghezza(xr + 290, y - 314, "2");
                } else {
                    for (int k = 0; k < 6; ++k) {
                        const double xa = xr + 400.0 * k / 6, xb = xr + 400.0 * (k + 1) / 6;
                        linea(xa, y - 300, k == 5 ? xr + 400 : xb, y - 300);
                    }
                }
                const int uc = carichi == carichi_edificio::un_apparecchio ? 1 : unita[(m + p) % 4];
                testo_in(xr + 416, y - 284, "UC=" + std::to_string(uc));
            }
        }
    }
}

// The aqueduct: a tank main feeding `distretti` districts in a chain, each a grid of
// lato x lato nodes (at most 10 x 10: a group of touching loops holds 100 nodes) 100 m
// apart, a 20 m service branch from each grid node to a block of 4 to 11 families, the
// ground of a district 70, 72, 74 or 76 m; the tank at 120 m. The outlets are free (no
// valve): those next to the feeds draw more than their nominal flow, the far ones much less,
// down to none: the pipes (the example's default) are too small for the families, so that
// most users of each district are "servita in parte" (138 of 200 in the chain of two) and the
// verdict counts them. A network that calculates and converges, not a served one. Without
// `lunghezze` the grid pipes and the district feeds take their 100 m from one "TL=" text (the
// drawing holds 5000 texts: the chain of 15 districts).
inline void disegna_acquedotto(int distretti, int lato, bool lunghezze = true) {
    dati_di("esempio_acquedotti_senza.rete");
    dati_generali.intestazione1 = "ACQUEDOTTO GENERATO";
    dati_generali.intestazione2 = std::to_string(distretti * (lato - 1) * (lato - 1)) + " MAGLIE";
    linea(-600, 0, 0, 0);
    testo_in(-310, -14, "200");
    testo_in(-630, -18, "H=120");
    if (!lunghezze) testo_in(-630, -100, "TL=100");
    const auto cento = [&](double x, double y) {
        if (lunghezze) testo_in(x, y, "100");
    };
    const double passo = 600.0 * lato + 600;
    for (int d = 0; d < distretti; ++d) {
        const double x0 = passo * d;
        if (d > 0) {
            linea(x0 - passo, 0, x0, 0);
            testo_in(x0 - passo / 2 - 10, -14, "300");
        }
        linea(x0, 0, x0, 600);
        cento(x0 + 12, 300);
        for (int r = 0; r < lato; ++r)
            for (int c = 0; c < lato; ++c) {
                const double x = x0 + 600.0 * c;
                const double y = 600.0 + 600.0 * r;
                if (c + 1 < lato) {
                    linea(x, y, x + 600, y);
                    cento(x + 290, y - 14);
                }
                if (r + 1 < lato) {
                    linea(x, y, x, y + 600);
                    cento(x + 12, y + 300);
                }
                linea(x, y, x + 100, y + 100);
                testo_in(x + 62, y + 50, "20");
                testo_in(x + 116, y + 116,
                         "FAM=" + std::to_string(4 + (r * lato + c + d) % 8) + "," +
                             std::to_string(70 + 2 * (d % 4)));
            }
    }
}

}  // namespace idraven::test

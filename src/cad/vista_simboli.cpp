/*
 * Draws the result view's symbols and legends over the calculated network, in device pixels.
 * Symbols are placed from node or branch positions turned into video coordinates, while legends go
 * at the right edge with the view's zoom suspended. Each legend row and pump symbol records its
 * box in the one list kept by riquadri_fissi_vista, which persists across calls until the result
 * view clears it. Users and valves end with their view title, and the fire-network user view draws
 * the hydrant legend first.
 */
#include "cad/vista_simboli.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/colori.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "cad/editor_simboli.h"
#include "cad/supercad.h"
#include "cad/vista_risultati.h"
#include "calc/geometria_rete.h"
#include "calc/verifiche_calcolo.h"
#include "components/detentori.h"
#include "components/pompe.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/primitive_disegno.h"
#include "input/simboli_disegno.h"

namespace idraven {

namespace {

// Truncates toward zero, so -2.7 gives -2 rather than -3.
std::int32_t tronca(double v) { return static_cast<std::int32_t>(std::trunc(v)); }

// A symbol with its bottom-right corner at a device point.
void simbolo_angolo_basso(const std::string& nome, int dispositivo, std::int32_t x, std::int32_t y) {
    const auto [sx, sy] = scala_stampante(dispositivo);
    // under the view's zoom the corner stays on the point: the side is taken back by the factor
    double f = 1;
    // Only a zoom device has a factor; a factor of zero or below is ignored so the division never
    // uses it. The zoom multiplies coordinates by f, so with side 32, scale 1 and f 2 the offset
    // is 16, which the zoom brings back to 32 pixels.
    if (const auto* z = dynamic_cast<const dispositivo_zoom*>(&tela_dispositivo(dispositivo));
        z && z->fattore() > 0)
        f = z->fattore();
    disegna_simbolo(nome, dispositivo, x - tronca(lato_simbolo_vista * sx / f),
                    y - tronca(lato_simbolo_vista * sy / f));
}

// The text pointer is not owned: it must outlive the legend call, as string literals and the
// velocity band texts do.
struct riga_legenda {
    colore c;
    const char* testo;
};

// A legend's row: its line or picture and its text, as one box.
void occupa_legenda(int x1, int y1, int x2, int y2) {
    riquadri_fissi_vista().push_back(
        {static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2)});
}

// With spessore_per_riga the pen width is the row number (1, 2, 3...) instead of 8, so rows of one
// colour differ by thickness.
void legenda(const std::vector<riga_legenda>& righe, bool spessore_per_riga = false) {
    senza_zoom_vista(2, [&] {
        dispositivo_grafico& d = tela_dispositivo(2);
        const int W = larghezza_schermo, H = altezza_schermo;
        // whole within the view and below the title line
        d.carattere("courier new", 10, false, false, colori::nero);
        // The width starts at the line's own length (W/30) and grows to the widest text at size
        // 10.
        int larga = W / 30;
        for (const riga_legenda& r : righe) larga = std::max(larga, d.larghezza_testo(r.testo));
        // At 91.5 % of the width, moved left so the widest row plus a 16-pixel margin fits. With W
        // 1000 and larga 120: min(915, 864) = 864.
        const int x = std::min(tronca(0.915 * W), W - larga - 16);
        // rows 0.04 H apart, on a low view far enough apart for the line and its text
        const double passo = std::max(0.04 * H, d.altezza_testo("D") + 12.0);
        d.carattere("courier new", 14, false, false, colori::nero);
        // Measured with the size-14 font set just above, which is the title's size.
        const int sotto_titolo = H / 80 + d.altezza_testo("D") + 4;
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            // Row i goes at passo·i but never above sotto_titolo + passo·(i-1), so the first row
            // clears the title. With passo 30 and sotto_titolo 40: row 1 at max(30, 40) = 40, row
            // 2 at max(60, 70) = 70.
            const int y = std::max(tronca(passo * i), sotto_titolo + tronca(passo * (i - 1)));
            d.penna(righe[k].c, spessore_per_riga ? i : 8, stile_penna::continua);
            d.sposta_a(x, y);
            d.linea_a(x + W / 30, y);
            // Set again on every row because the size-14 font was left active for measuring the
            // title.
            d.carattere("courier new", 10, false, false, colori::nero);
            d.scrivi_testo(x, y + 5, righe[k].testo);
            // The box reaches 8 pixels above the line and down to the bottom of the text, as wide
            // as the line or the text, whichever is longer.
            occupa_legenda(x, y - 8, std::max(x + W / 30, x + d.larghezza_testo(righe[k].testo)),
                           y + 5 + d.altezza_testo(righe[k].testo));
        }
    });
}

}  // namespace

// A function-local static, created on first call and shared by every caller.
std::vector<riquadro_etichetta>& riquadri_fissi_vista() {
    static std::vector<riquadro_etichetta> riquadri;
    return riquadri;
}

// Later checks overwrite earlier ones, so when several network kinds hold, the last matching one
// sets the symbol.
std::string simbolo_utenza(std::int32_t u) {
    const tutenza& ut = utenze[u];
    std::string s;
    if (rete_gas()) s = "fiamma";
    if (rete_irrigatori()) s = "irrigatore";
    if (rete_aria_compressa()) s = "aria_compressa_bitbtn";
    if (rete_antincendio() && ut.tipo_utenza == 10) {
        switch (ut.stato) {
            case 2:
                s = "idrante_off";
                break;
            case 3:
                s = "idrante_piu";
                break;
            case 4:
                s = "idrante_meno";
                break;
            default:
                s = "idrante";
                break;
        }
    }
    if (rete_antincendio() && ut.tipo_utenza == 11) {
        switch (ut.stato) {
            case 2:
                s = "sprinkler_verde";
                break;
            case 3:
                s = "sprinkler_azzurro";
                break;
            case 4:
                s = "sprinkler_giallo";
                break;
            default:
                s = "sprinkler_rosso";
                break;
        }
    }
    if (rete_piscina()) s = "piscina_utenza";
    if (rete_idrosanitaria() || (rete_generica() && !rete_piscina())) s = "rubinetto_utenza";
    if (rete_radiatori()) s = "radiatore_utenza";
    if (rete_fancoil()) s = "fancoil";
    if (rete_scarichi()) s = "scarico";
    if (rete_acquedotto()) s = "famiglie_utenza";
    // drainage networks count as air networks for the calculation, not for their symbols
    if (rete_di_canali()) {
        if (ut.tipo_utenza == 1) s = "bocchetta";
        if (ut.tipo_utenza == 2) s = "bocchetta_ripresa";
    }
    return s;
}

void disegna_utenze() {
    if (num_utenze < 1) return;
    const int d = dispositivo_disegno;
    // Indexed by node number 1..num_nodi, hence one extra slot; only the first user met on a node
    // draws, showing the node's total flow.
    std::vector<std::uint8_t> marcato(static_cast<std::size_t>(num_nodi) + 1, 0);
    if (rete_antincendio()) legenda_idranti();
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const std::string simbolo = simbolo_utenza(u);
        const std::int32_t nodo = utenze[u].nodo;
        // Users whose node is out of range are skipped without marking anything.
        if (nodo < 1 || nodo > num_nodi || marcato[static_cast<std::size_t>(nodo)]) continue;
        marcato[static_cast<std::size_t>(nodo)] = 1;
        double q = 0;
        std::int32_t codice = 0;
        somma_portata_utenza_nodo(nodo, q, codice);
        const std::int32_t x = converti_x_video(tronca(nodi[nodo].x));
        const std::int32_t y = converti_y_video(tronca(nodi[nodo].y));
        // Inactive users (stato 2) get their symbol but no flow value.
        if (utenze[u].stato != 2)
            scrivi_testo_dispositivo(x, y + 10, 12, colori::rosso, formatta_valore_schema(q).str(), d);
        // The value sits 10 pixels below the node, and the symbol's bottom-right corner is on the
        // node.
        if (!simbolo.empty()) simbolo_angolo_basso(simbolo, d, x, y);
    }
    std::string titolo = "Utenze";
    if (rete_antincendio()) {
        std::string caso;
        testo_caso_calcolo(caso);
        titolo = "Utenze " + caso;
    }
    senza_zoom_vista(d, [&] { scrivi_data_ora_vista(titolo, d); });
}

std::string simbolo_pompa_slot(int slot) {
    const int n = dati_generali.numero_pompe[slot];
    if (n < 2) return rete_di_canali() ? "fan" : "pompa";
    return dati_generali.pompe_in_parallelo[slot] == 1 ? "pompa_parallelo" : "pompa_serie";
}

void disegna_pompe() {
    const int d = dispositivo_disegno;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        for (int k = 1; k <= num_slot_pompe; ++k) {
            // Several slots on the same branch all draw at the same point.
            if (dati_generali.rami_pompe[k] != i) continue;
            const int n = dati_generali.numero_pompe[k];
            // These globals keep the values of the last full-speed slot met, in branch then slot
            // order; a slot that is not at full speed leaves them as they were.
            if (n > 0 && dati_generali.velocita_pompe[k] == 100) {
                numero_pompe_gruppo = static_cast<std::uint16_t>(n);
                collegamento_pompe = dati_generali.pompe_in_parallelo[k] == 1 ? 1 : 0;
            }
            std::int32_t x = 0, y = 0;
            // The point comes in model coordinates and is converted to video afterwards.
            punto_quarto_ramo(i, x, y);
            x = converti_x_video(x);
            y = converti_y_video(y);
            disegna_simbolo(simbolo_pompa_slot(k), d, x, y);
            // its picture from its corner, the corner where the zoom moves it
            auto* z = dynamic_cast<dispositivo_zoom*>(&tela_dispositivo(d));
            const double f = z ? z->fattore() : 1;
            // Clamped before the cast so a large coordinate times the zoom factor cannot overflow
            // int: 2e9 becomes 1e9.
            const int px = static_cast<int>(std::clamp(std::trunc(x * f), -1e9, 1e9));
            const int py = static_cast<int>(std::clamp(std::trunc(y * f), -1e9, 1e9));
            occupa_legenda(px, py, px + lato_simbolo_vista, py + lato_simbolo_vista);
        }
    }
}

void disegna_valvole_detentori(int tipo, int dispositivo) {
    // Any device other than 1 draws on device 2.
    const int d = dispositivo == 1 ? 1 : 2;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        // tipo 1 looks at the valve, every other tipo at the lockshield valve.
        if ((tipo == 1 ? rami[i].valvola : rami[i].detentore) <= 0) continue;
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        estremi_ramo_vista(i, x1, y1, x2, y2);
        // The midpoint is truncated: ends at 10 and 15 give 12.
        const double fx = std::trunc((static_cast<double>(x1) + x2) / 2);
        const double fy = std::trunc((static_cast<double>(y1) + y2) / 2);
        simbolo_angolo_basso(tipo == 1 ? "saracinesca" : "detentore", d, static_cast<std::int32_t>(fx),
                             static_cast<std::int32_t>(fy));
    }
    senza_zoom_vista(d, [&] { scrivi_data_ora_vista(tipo == 1 ? "Valvole" : "Detentori", d); });
}

void disegna_aperture_detentori() {
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (rami[i].detentore <= 0) continue;
        const std::int32_t n = rami[i].nodo_fin;
        // Branches whose end node is out of range draw no gauge.
        if (n < 1 || n > num_nodi) continue;
        disegna_apertura_detentore(converti_x_video(tronca(nodi[n].x)), converti_y_video(tronca(nodi[n].y)),
                                   apertura_detentore_ramo(i));
    }
}

void disegna_serbatoi(int dispositivo) {
    for (int i = 1; i <= num_testi; ++i) {
        // Upper-cased first, so the keyword prefix matches in any case.
        const std::string t = maiuscolo_stringa(testi[i].str());
        if (!t.starts_with(chiave_di(parola_chiave::SER))) continue;
        disegna_serbatoio(dispositivo, 100, testi_x[i], testi_y[i]);
    }
}

void legenda_topologia() {
    legenda({{colori::blu, "derivazione"},
             {colori::azzurro, "montante"},
             {colori::verde, "anello"},
             {colori::fucsia, "montante2"},
             {colori::oliva, "ingresso"}});
}

void legenda_velocita() {
    std::vector<riga_legenda> righe;
    for (const fascia_velocita& f : fasce_velocita) righe.push_back({f.c, f.testo});
    // One row per velocity band, plus one unknown-velocity row only when at least one branch has
    // no known velocity.
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (velocita_ramo_ignota(i)) {
            righe.push_back({colore_velocita_ignota, testo_velocita_ignota});
            break;
        }
    legenda(righe);
}

void legenda_diametri() {
    // All rows are black, so only the pen width (1 to 6) tells them apart.
    legenda({{colori::nero, "<25 mm"},
             {colori::nero, "tra 25 e 50"},
             {colori::nero, "tra 50 e 100"},
             {colori::nero, "tra 100 e 200"},
             {colori::nero, "tra 200 e 500"},
             {colori::nero, ">500"}},
            true);
}

void legenda_detentori() { legenda({{colori::blu, "apertura"}, {colori::rosso, "chiusura"}}); }

void legenda_idranti() {
    // The two arrays pair up by index, in the order the rows are drawn.
    static const char* const simboli[4] = {"idrante_off", "idrante", "idrante_piu", "idrante_meno"};
    static const char* const testi_legenda[4] = {"non attivo", "attivo", "più favorito", "meno favorito"};
    senza_zoom_vista(2, [&] {
        dispositivo_grafico& d = tela_dispositivo(2);
        const int W = larghezza_schermo, H = altezza_schermo;
        const int x = tronca(0.915 * W);
        for (int i = 1; i <= 4; ++i) {
            // Fixed spacing of 0.08 H and a fixed x: unlike legenda, nothing is fitted to the text
            // width or the title.
            const int y = tronca(0.08 * i * H);
            // The picture's bottom-right corner is at (x, y), with the text starting at its top
            // edge to its right.
            d.immagine(x - lato_simbolo_vista, y - lato_simbolo_vista, simboli[i - 1],
                       origine_immagine::risorsa, 1, 1);
            d.carattere("courier new", 10, false, false, colori::nero);
            d.scrivi_testo(x, y - lato_simbolo_vista, testi_legenda[i - 1]);
            occupa_legenda(x - lato_simbolo_vista, y - lato_simbolo_vista,
                           x + d.larghezza_testo(testi_legenda[i - 1]), y);
        }
    });
}

}  // namespace idraven

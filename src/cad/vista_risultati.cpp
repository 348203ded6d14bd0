#include "cad/vista_risultati.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "cad/editor_simboli.h"
#include "cad/posa_etichette.h"
#include "cad/schema_dxf.h"
#include "cad/servizi_vista.h"
#include "cad/supercad.h"
#include "cad/vista_simboli.h"
#include "calc/calcolo_cross.h"
#include "calc/flussi_aria.h"
#include "calc/geometria_rete.h"
#include "calc/pressioni_nodi.h"
#include "calc/scarichi.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_calcolo.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/simboli_disegno.h"
#include "input/vista.h"
#include "results/cartella_tabulato.h"
#include "results/tasti_vista.h"

namespace idraven {

std::uint16_t ramo_cercato = 0;
std::uint16_t nodo_cercato = 0;
std::uint16_t maglia_cercata = 0;
std::uint16_t percorso_cercato = 0;
double fattore_zoom_vista = 1;
double scala_zoom_vista = 1;
std::string didascalia_vista;

namespace {

constexpr const char* carattere_nodi = "courier new";

bool su_stampante(int d) { return d > 2; }
int punti_testi(int d) { return su_stampante(d) ? 10 : 12; }

std::int32_t intero_mondo(double v) {
    v = std::trunc(v);
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
        return 0;
    return static_cast<std::int32_t>(v);
}

// The arrowheads of the branches drawn in this redraw, on the device's pixels: no label
// is written over one (a flow would lose its direction).
std::vector<dispositivo_zoom::tratto>& punte_vista() {
    static std::vector<dispositivo_zoom::tratto> punte;
    return punte;
}

// What the action draws on device d, on its pixels (nothing off the view's zoom device).
dispositivo_zoom::registro registrato(int d, const std::function<void()>& azione, bool solo_misura = false) {
    dispositivo_zoom::registro r;
    r.solo_misura = solo_misura;
    auto* z = dynamic_cast<dispositivo_zoom*>(&tela_dispositivo(d));
    if (z) z->registra(&r);
    struct fine {
        dispositivo_zoom* z;
        ~fine() {
            if (z) z->registra(nullptr);
        }
    } f{z};
    azione();
    return r;
}

// Branch i with its arrow (none without con_punta), its arrowhead kept in punte_vista.
void disegna_ramo_vista(std::int32_t i, colore c, int d, bool con_punta) {
    const auto r = registrato(d, [&] { disegna_linea_freccia(i, c, d, con_punta); });
    // the branch's line first, then its head
    if (con_punta && r.tratti.size() > 1)
        punte_vista().insert(punte_vista().end(), r.tratti.begin() + 1, r.tratti.end());
}

// The inside of the view's frame drawn in this redraw, on the device's pixels: no label
// crosses it. None before the frame is drawn.
std::optional<riquadro_etichetta>& interno_cornice_vista() {
    static std::optional<riquadro_etichetta> interno;
    return interno;
}

// The corner title: where the line with the project file's whole path would run past the
// frame (or the view), the file is named without its folder, and where even that would, the
// file is left out ("file=...."), so that the view's own words are read.
void titolo(std::string_view t, int d) {
    senza_zoom_vista(d, [&] {
        struct ripristino {
            std::string file = file_progetto;
            ~ripristino() { file_progetto = file; }
        } dopo;
        const double destra =
            interno_cornice_vista() ? interno_cornice_vista()->x2 : tela_dispositivo(d).larghezza();
        auto sporge = [&] {
            const auto r = registrato(d, [&] { scrivi_data_ora_vista(t, d); }, true);
            return !r.testi.empty() && r.testi.back().x2 > destra;
        };
        if (!su_stampante(d) && !file_progetto.empty() && sporge()) {
            file_progetto = std::filesystem::path(file_progetto).filename().string();
            if (sporge()) file_progetto.clear();
        }
        // no label is laid over the title's words
        const auto r = registrato(d, [&] { scrivi_data_ora_vista(t, d); });
        riquadri_fissi_vista().insert(riquadri_fissi_vista().end(), r.testi.begin(), r.testi.end());
    });
}

void cornice_e_didascalia(int d) {
    senza_zoom_vista(d, [d] {
        const auto r = registrato(d, [d] { disegna_cornice(d); });
        if (r.tratti.empty()) return;
        // inside its lines' width
        riquadro_etichetta b{1e300, 1e300, -1e300, -1e300};
        double m = 0;
        for (const auto& t : r.tratti) {
            b = {std::min({b.x1, t.asse.x1, t.asse.x2}), std::min({b.y1, t.asse.y1, t.asse.y2}),
                 std::max({b.x2, t.asse.x1, t.asse.x2}), std::max({b.y2, t.asse.y1, t.asse.y2})};
            m = std::max(m, t.spessore / 2.0);
        }
        interno_cornice_vista() = riquadro_etichetta{b.x1 + m, b.y1 + m, b.x2 - m, b.y2 - m};
    });
    if (!su_stampante(d)) {
        didascalia_vista = testo_tasti_visualizzazione();
        tela_dispositivo(d).pennello(colori::bianco, stile_pennello::pieno);
    }
}

void disegna_rami_vista(int d) {
    salva_nodi_rami();
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (maglia_cercata > 0 && maglia_contiene_ramo(maglia_cercata, i)) linee_marcate[i] = 1;
        // an idle branch has no direction
        disegna_ramo_vista(i, colore_ramo(i), d, freccia_ramo(i));
    }
    ripristina_nodi_rami();
}

// The zoom factor of the device being drawn (1 without the view's zoom).
double fattore_dispositivo(int d) {
    auto* z = dynamic_cast<dispositivo_zoom*>(&tela_dispositivo(d));
    return z ? z->fattore() : 1;
}

// A view coordinate on the device, as the zoom moves it.
double sul_dispositivo(std::int32_t v, double f) { return f == 1 ? v : std::trunc(v * f); }

std::int32_t nodo_x(std::int32_t n) { return converti_x_video(intero_mondo(nodi[n].x)); }
std::int32_t nodo_y(std::int32_t n) { return converti_y_video(intero_mondo(nodi[n].y)); }

// The value written beside node n in the node views (14 pressure: the listing's cell, none
// where it reads zero or the listing has no node table; 15 level).
std::string valore_nodo(std::int32_t n, const std::map<std::int32_t, std::string>& pressioni) {
    if (vista_corrente == 14) {
        const auto c = pressioni.find(n);
        return c == pressioni.end() || cella_nulla(c->second) ? std::string() : c->second;
    }
    double quota = nodi[n].quota_testo;
    const std::int32_t k = ingresso_del_nodo(static_cast<std::int16_t>(std::min(n, 32767)));
    // an inlet given a head ("H=", any level, 0 and below included) shows it
    if (k > 0 && reti_ingresso[k].piniziale_data) quota = reti_ingresso[k].piniziale;
    return testo_reale_auto(quota);
}

// The velocity cells of the listing's drainage pipe table ("<0.727" for a collector), by
// branch, as the listing prints them; none in another view or kind, or without figures.
std::map<std::int32_t, std::string> celle_velocita_scarichi() {
    std::map<std::int32_t, std::string> celle;
    if (vista_corrente != 30 || !rete_scarichi() || stop_calcolo != 0 || calcolo_senza_risultati != 0)
        return celle;
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
        if (!tabella_nel_tabulato(i) || indice_tabelle[i].titolo.str() != "reportscarico") continue;
        const ttabella_tabulato& t = indice_tabelle[i];
        auto cella = [&](int k, std::size_t c) {
            const auto riga = celle_riga_tabella(righe_visore[k].vista(), t.colonne);
            std::string s = c < riga.size() ? riga[c] : std::string();
            s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
            s.erase(std::min(s.find_last_not_of(' ') + 1, s.size()));
            return s;
        };
        std::size_t ramo = 0, vel = 0;
        for (std::size_t c = 0; c < 12; ++c) {
            const std::string nome = cella(t.riga_colonne, c);
            if (nome == "ramo") ramo = c + 1;
            if (nome == "Vel") vel = c + 1;
        }
        if (ramo == 0 || vel == 0) continue;
        for (int k = t.prima_riga; k <= ultima_riga_tabella(i); ++k) {
            const std::string b = cella(k, ramo - 1), v = cella(k, vel - 1);
            if (!b.empty() && b.size() <= 6 && b.find_first_not_of("0123456789") == std::string::npos &&
                !v.empty())
                celle[std::stoi(b)] = v;
        }
    }
    return celle;
}

// The labels written since the redraw began.
etichette_scritte ultime_etichette;

// The labels of the view, laid out on the device's own pixels (texts keep their size at any
// zoom): each node's number at its node, then each branch's label beside its branch, then
// each node's value beside its node, none written over another or over a branch. The layout
// is made twice: first regardless of arrowheads and the frame, then each label keeps that
// place where it covers no arrowhead, stays inside the frame and keeps a gap from the other
// labels, else takes the first such place nearby, else keeps the first one where that is
// inside the frame and clear of the labels laid before it (over an arrowhead at worst). A label
// with no such place is left out, and a line at the foot of the view, inside the frame, says
// how many of each kind were.
void disegna_etichette_vista(int d, bool con_rami, bool con_valori) {
    dispositivo_grafico& tela = tela_dispositivo(d);
    const double f = fattore_dispositivo(d);
    constexpr double scosta = 2;

    tela.carattere(carattere_nodi, 10, false, false, colori::nero);
    const int w1 = tela.larghezza_testo("1");
    const int h1 = tela.altezza_testo("1");
    // two labels side by side read as one figure
    const double stacco = std::max(2.0, w1 / 2.0);
    auto con_stacco = [&](const riquadro_etichetta& r) {
        return riquadro_etichetta{r.x1 - stacco, r.y1 - stacco, r.x2 + stacco, r.y2 + stacco};
    };

    struct scritta {
        double x, y;
        int punti;
        colore c;
        std::string testo;
    };
    std::vector<scritta> scritte;
    // the places of the first layout, in the labels' order
    std::vector<std::optional<riquadro_etichetta>> primi;
    std::vector<bool> quadrati;

    const riquadro_etichetta finestra{0, 0, static_cast<double>(tela.larghezza()),
                                      static_cast<double>(tela.altezza())};
    const riquadro_etichetta cornice = interno_cornice_vista().value_or(finestra);
    etichette_scritte conto;
    // the final layout's obstacles outlive it: the foot's lines are laid clear of them
    posa_etichette prima_posa;
    std::optional<posa_etichette> posa_finale;
    int numeri_omessi = 0, rami_omessi = 0, valori_omessi = 0;
    // the branches whose label is left out, named so that their figures can be found
    std::vector<std::int32_t> rami_senza_etichetta;
    auto disponi = [&](bool finale) {
        posa_etichette& posa = finale ? posa_finale.emplace() : prima_posa;
        // what a label kept at its first place must stay clear of (not the arrowheads)
        posa_etichette scritte_posate;
        for (const auto& r : riquadri_fissi_vista()) {
            posa.occupa(r);
            scritte_posate.occupa(r);
        }
        std::size_t k = 0;
        if (finale) {
            for (const auto& t : punte_vista())
                posa.linea(t.asse.x1, t.asse.y1, t.asse.x2, t.asse.y2, t.spessore);
            // every label's first place is kept for it until it is laid
            for (const auto& p : primi)
                if (p) posa.occupa(con_stacco(*p));
        }
        // trova(vicino, w, h): the place beside its branch or node (only right beside the node
        // when vicino)
        auto posa_testo = [&](int punti, colore c, const std::string& t, int etichette_scritte::*genere,
                              int& omesse, auto&& trova) -> std::optional<riquadro_etichetta> {
            tela.carattere(carattere_nodi, punti, false, false, c);
            const double w = tela.larghezza_testo(t), h = tela.altezza_testo(t);
            if (!finale) {
                primi.push_back(trova(posa, false, w, h));
                return primi.back();
            }
            const auto primo = primi[k++];
            std::optional<riquadro_etichetta> posto;
            if (primo) posa.libera(con_stacco(*primo));
            if (primo && posa.libero(*primo))
                posto = primo;
            else if (!(posto = trova(posa, true, w, h)) && primo && scritte_posate.libero(*primo)) {
                posto = primo;
                ++conto.ripiegate;
            }
            if (!posto) {
                ++omesse;
                return std::nullopt;
            }
            ++(conto.*genere);
            posa.occupa(con_stacco(*posto));
            scritte_posate.occupa(con_stacco(*posto));
            scritte.push_back({posto->x1, posto->y1, punti, c, t});
            return posto;
        };

        posa.margine(h1 / 2.0);
        for (std::int32_t n = 1; n <= num_nodi; ++n)
            posa.nodo(sul_dispositivo(nodo_x(n), f), sul_dispositivo(nodo_y(n), f));
        for (std::int32_t n = 1; n <= num_nodi; ++n) {
            const std::string numero = std::to_string(n);
            const int cifre = static_cast<int>(numero.size());
            const std::int32_t x = nodo_x(n), y = nodo_y(n);
            const bool ingresso = ingresso_del_nodo(static_cast<std::int16_t>(std::min(n, 32767))) > 0;
            // inside its square, else beside it (moved for an arrowhead, only to a corner right
            // beside the node), with no square where it stands empty
            const double px = sul_dispositivo(x - w1 * cifre, f), py = sul_dispositivo(y - h1 / 2, f);
            const auto posto =
                posa_testo(ingresso ? 14 : 12, ingresso ? colori::rosso : colori::blu, numero,
                           &etichette_scritte::numeri, numeri_omessi,
                           [&](posa_etichette& p, bool vicino, double w, double h) {
                               return p.presso_punto(sul_dispositivo(x, f), sul_dispositivo(y, f), w, h,
                                                     scosta, {{px, py, px + w, py + h}}, 0, vicino ? 0 : 3);
                           });
            if (finale && posto && posto->x1 == px && posto->y1 == py) disegna_quadrato_nodo(cifre, d, x, y);
        }

        // no value crosses the window's edges, nor, where it can move, the frame (a node's
        // number stays at its node)
        const riquadro_etichetta dentro = finale ? cornice : finestra;
        constexpr double fuori = 1e9;
        for (const riquadro_etichetta& r :
             {riquadro_etichetta{-fuori, -fuori, fuori, dentro.y1}, {-fuori, dentro.y2, fuori, fuori},
              {-fuori, -fuori, dentro.x1, fuori}, {dentro.x2, -fuori, fuori, fuori}}) {
            posa.occupa(r);
            scritte_posate.occupa(r);
        }

        if (con_rami) {
            salva_nodi_rami();
            for (std::int32_t i = 1; i <= num_rami; ++i) {
                const tramo& r = rami[i];
                if (r.nodo_iniz < 1 || r.nodo_iniz > num_nodi || r.nodo_fin < 1 || r.nodo_fin > num_nodi)
                    continue;
                const double x1 = sul_dispositivo(nodo_x(r.nodo_iniz), f),
                             y1 = sul_dispositivo(nodo_y(r.nodo_iniz), f);
                const double x2 = sul_dispositivo(nodo_x(r.nodo_fin), f),
                             y2 = sul_dispositivo(nodo_y(r.nodo_fin), f);
                // as wide as it is drawn
                posa.linea(x1, y1, x2, y2, classe_spessore_ramo(i));
                posa.ramo(x1, y1, x2, y2);
            }
            const int punti = (num_rami >= 50 || su_stampante(d)) ? 10 : 12;
            const auto scarichi = celle_velocita_scarichi();
            for (std::int32_t i = 1; i <= num_rami; ++i) {
                const auto cella_scarico = scarichi.find(i);
                const std::string etichetta =
                    cella_scarico != scarichi.end() ? cella_scarico->second : etichetta_ramo(i).str();
                if (etichetta.empty()) continue;
                const tramo& r = rami[i];
                if (r.nodo_iniz < 1 || r.nodo_iniz > num_nodi || r.nodo_fin < 1 || r.nodo_fin > num_nodi)
                    continue;
                const auto posto = posa_testo(punti, colori::nero, etichetta, &etichette_scritte::rami,
                                              rami_omessi, [&](posa_etichette& p, bool, double w, double h) {
                                                  return p.presso_segmento(
                                                      sul_dispositivo(nodo_x(r.nodo_iniz), f),
                                                      sul_dispositivo(nodo_y(r.nodo_iniz), f),
                                                      sul_dispositivo(nodo_x(r.nodo_fin), f),
                                                      sul_dispositivo(nodo_y(r.nodo_fin), f), w, h, scosta);
                                              });
                if (finale && !posto) rami_senza_etichetta.push_back(i);
            }
            ripristina_nodi_rami();
        }

        if (con_valori) {
            const auto pressioni =
                vista_corrente == 14 ? celle_pressioni_nodi().celle : std::map<std::int32_t, std::string>{};
            for (std::int32_t n = 1; n <= num_nodi; ++n) {
                const std::string valore = valore_nodo(n, pressioni);
                if (valore.empty()) continue;
                const std::int32_t x = nodo_x(n), y = nodo_y(n);
                const double px = sul_dispositivo(x, f), py = sul_dispositivo(y + 10, f);
                posa_testo(10, colori::nero, valore, &etichette_scritte::valori, valori_omessi,
                           [&](posa_etichette& p, bool, double w, double h) {
                               return p.presso_punto(sul_dispositivo(x, f), sul_dispositivo(y, f), w, h,
                                                     scosta, {{px, py, px + w, py + h}}, 0, 3, true);
                           });
            }
        }
    };
    disponi(false);
    disponi(true);
    ultime_etichette.numeri += conto.numeri;
    ultime_etichette.rami += conto.rami;
    ultime_etichette.valori += conto.valori;
    ultime_etichette.ripiegate += conto.ripiegate;

    struct omissione {
        figure_omesse genere;
        std::size_t n;
        std::vector<std::int32_t> quali;
    };
    std::vector<omissione> omesse;
    if (numeri_omessi > 0)
        omesse.push_back({figure_omesse::numeri_nodi, static_cast<std::size_t>(numeri_omessi), {}});
    if (rami_omessi > 0)
        omesse.push_back(
            {figure_omesse::etichette_rami, static_cast<std::size_t>(rami_omessi), rami_senza_etichetta});
    if (valori_omessi > 0)
        omesse.push_back({vista_corrente == 14 ? figure_omesse::pressioni_nodi : figure_omesse::quote_nodi,
                          static_cast<std::size_t>(valori_omessi), {}});
    // each of them where nothing is drawn, inside the frame at the first free place from its
    // lower left corner up; those that find none, joined in one line below the frame, else after
    // the title, wherever the whole line stands in the window, else in the caption
    std::vector<std::string> piedi;
    std::vector<riquadro_etichetta> posti_piede;
    if (!omesse.empty() && posa_finale) {
        posa_etichette& posa = *posa_finale;
        if (!con_rami)
            for (std::int32_t i = 1; i <= num_rami; ++i) {
                const tramo& r = rami[i];
                if (r.nodo_iniz < 1 || r.nodo_iniz > num_nodi || r.nodo_fin < 1 || r.nodo_fin > num_nodi)
                    continue;
                posa.linea(sul_dispositivo(nodo_x(r.nodo_iniz), f), sul_dispositivo(nodo_y(r.nodo_iniz), f),
                           sul_dispositivo(nodo_x(r.nodo_fin), f), sul_dispositivo(nodo_y(r.nodo_fin), f),
                           classe_spessore_ramo(i));
            }
        for (std::int32_t n = 1; n <= num_nodi; ++n) {
            const double x = sul_dispositivo(nodo_x(n), f), y = sul_dispositivo(nodo_y(n), f);
            posa.occupa({x - 3, y - 3, x + 3, y + 3});
        }
        tela.carattere(carattere_nodi, 10, false, false, colori::rosso);
        std::vector<std::size_t> senza_posto;
        for (std::size_t k = 0; k < omesse.size(); ++k) {
            const std::string t = voce_omesse(omesse[k].genere, omesse[k].n, omesse[k].quali);
            const double w = tela.larghezza_testo(t), h = tela.altezza_testo(t);
            std::optional<riquadro_etichetta> posto;
            for (double y = cornice.y2 - h - 2; !posto && y >= cornice.y1; y -= 4)
                for (double x = cornice.x1 + 2; !posto && x + w <= cornice.x2; x += 8)
                    posto = posa.se_libero({x, y, x + w, y + h});
            if (!posto) {
                senza_posto.push_back(k);
                continue;
            }
            piedi.push_back(t);
            posti_piede.push_back(*posto);
            // a line of its own: the next note never runs on from this one
            posa.occupa({cornice.x1, posto->y1 - h / 2, cornice.x2, posto->y2 + h / 2});
        }
        if (senza_posto.size() > 1) {
            // each on its own line below the frame, where the window has a row for each
            std::vector<std::string> righe;
            std::vector<riquadro_etichetta> posti;
            double y = cornice.y2 + 4;
            for (std::size_t k : senza_posto) {
                const std::string t = voce_omesse(omesse[k].genere, omesse[k].n, omesse[k].quali);
                const double w = tela.larghezza_testo(t), h = tela.altezza_testo(t);
                if (y + h > finestra.y2 || cornice.x1 + 2 + w > finestra.x2) {
                    righe.clear();
                    break;
                }
                righe.push_back(t);
                posti.push_back({cornice.x1 + 2, y, cornice.x1 + 2 + w, y + h});
                y += h + 2;
            }
            if (!righe.empty()) {
                piedi.insert(piedi.end(), righe.begin(), righe.end());
                posti_piede.insert(posti_piede.end(), posti.begin(), posti.end());
                senza_posto.clear();
            }
        }
        if (!senza_posto.empty()) {
            std::string t;
            if (senza_posto.size() == 1) {
                t = voce_omesse(omesse[senza_posto[0]].genere, omesse[senza_posto[0]].n,
                                omesse[senza_posto[0]].quali);
            } else {
                for (std::size_t k : senza_posto)
                    t += (t.empty() ? "" : "; ") +
                         voce_omesse_breve(omesse[k].genere, omesse[k].n, omesse[k].quali);
                t += " senza posto libero";
            }
            const double w = tela.larghezza_testo(t), h = tela.altezza_testo(t);
            // below the frame's line, whose pen is wider than the inner edge
            const riquadro_etichetta sotto{cornice.x1 + 2, cornice.y2 + 4, cornice.x1 + 2 + w,
                                           cornice.y2 + 4 + h};
            std::optional<riquadro_etichetta> posto;
            if (sotto.y2 <= finestra.y2 && sotto.x2 <= finestra.x2) posto = sotto;
            if (!posto) {
                double x = cornice.x1 + 2, y = cornice.y1;
                for (const auto& r : riquadri_fissi_vista())
                    if (r.y1 < cornice.y1 + 2 * h) x = std::max(x, r.x2 + w1), y = r.y1;
                if (x + w <= finestra.x2) posto = riquadro_etichetta{x, y, x + w, y + h};
            }
            if (posto) {
                piedi.push_back(t);
                posti_piede.push_back(*posto);
            } else if (!su_stampante(d)) {
                // No window from 640 x 480 up gets here: only a frame with no row below it and
                // a title filling its line. Drawn anywhere the line would cross something or
                // be cut: the caption, read whole above the view, begins with it instead.
                didascalia_vista = t + "  " + didascalia_vista;
            } else {
                // the printed page has no caption
                ui().messaggio(tipo_messaggio::avvertimento, "Vista stampata: " + t);
            }
        }
    }
    senza_zoom_vista(d, [&] {
        for (const auto& t : scritte)
            scrivi_testo_dispositivo(static_cast<std::int32_t>(t.x), static_cast<std::int32_t>(t.y), t.punti,
                                     t.c, t.testo, d);
        for (std::size_t r = 0; r < posti_piede.size(); ++r)
            scrivi_testo_dispositivo(static_cast<std::int32_t>(posti_piede[r].x1),
                                     static_cast<std::int32_t>(posti_piede[r].y1), 10, colori::rosso,
                                     piedi[r], d);
    });
}

// A title followed by the case or the zone whose figures the view shows.
std::string con_caso_o_zona(std::string t) {
    for (const std::string& v : {voce_caso_mostrato(), voce_zona_mostrata()})
        if (!v.empty()) t += "  " + v;
    return t;
}

std::string titolo_portate() {
    return con_caso_o_zona(" portate  in " +
                           (rete_antincendio() ? std::string("L/m") : unita_portate_schema()));
}

// The pressure view's title: the listing's QP column with its unit and, of two fire cases,
// the case (the irrigators' pressures with their zone); where the listing has none, that this
// calculation gives none.
std::string titolo_pressioni() {
    const pressioni_tabulato p = celle_pressioni_nodi();
    if (p.celle.empty()) return " questo calcolo non dà pressioni ai nodi";
    std::string t = " " + std::string(p.voce) + "[" + p.unita + "]";
    // the irrigators' figures are those of the zone shown
    if (std::string_view(p.voce) == voce_pressioni_irrigatori) return con_caso_o_zona(t);
    if (const std::string c = voce_caso_mostrato(); !c.empty()) t += "  " + c;
    return t;
}

}  // namespace

const etichette_scritte& etichette_ultima_vista() { return ultime_etichette; }

int dispositivo_zoom::s(int v) const {
    if (fattore_ == 1) return v;
    const double r = std::trunc(v * fattore_);
    if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

void dispositivo_zoom::sposta_a(int x, int y) {
    posizione_ = {s(x), s(y)};
    if (!muto()) base_.sposta_a(posizione_.x, posizione_.y);
}

void dispositivo_zoom::linea_a(int x, int y) {
    const punto_grafico p{s(x), s(y)};
    if (registro_)
        registro_->tratti.push_back({{static_cast<double>(posizione_.x), static_cast<double>(posizione_.y),
                                      static_cast<double>(p.x), static_cast<double>(p.y)},
                                     spessore_});
    posizione_ = p;
    if (!muto()) base_.linea_a(p.x, p.y);
}

void dispositivo_zoom::rettangolo(int x1, int y1, int x2, int y2) {
    const double a = s(x1), b = s(y1), c = s(x2), e = s(y2);
    if (registro_)
        for (const riquadro_etichetta& lato :
             {riquadro_etichetta{a, b, c, b}, {c, b, c, e}, {c, e, a, e}, {a, e, a, b}})
            registro_->tratti.push_back({lato, spessore_});
    if (!muto()) base_.rettangolo(s(x1), s(y1), s(x2), s(y2));
}

void dispositivo_zoom::scrivi_testo(int x, int y, const std::string& testo) {
    if (registro_) {
        const double a = s(x), b = s(y);
        registro_->testi.push_back({a, b, a + base_.larghezza_testo(testo), b + base_.altezza_testo(testo)});
    }
    if (!muto()) base_.scrivi_testo(s(x), s(y), testo);
}

void dispositivo_zoom::poligono(const std::vector<punto_grafico>& punti) {
    if (muto()) return;
    std::vector<punto_grafico> p(punti);
    for (auto& q : p) q = {s(q.x), s(q.y)};
    base_.poligono(p);
}

void senza_zoom_vista(int dispositivo, const std::function<void()>& azione) {
    auto* z = dynamic_cast<dispositivo_zoom*>(&tela_dispositivo(dispositivo));
    if (!z) {
        azione();
        return;
    }
    const double f = z->fattore();
    z->imposta_fattore(1);
    struct ripristino {
        dispositivo_zoom* z;
        double f;
        ~ripristino() { z->imposta_fattore(f); }
    } r{z, f};
    azione();
}

void azzera_marche_rami_vista() {
    for (std::int32_t i = 1; i <= num_rami && i <= max_linee; ++i) linee_marcate[i] = 0;
}

colore colore_ramo(std::int32_t i) {
    colore c = colori::nero;
    const tramo& r = rami[i];
    if (!rete_scarichi()) {
        if (r.in_montante == 1) c = colori::azzurro;
        if (r.in_montante2 == 1) c = colori::fucsia;
        if (r.in_maglia == 1) c = colori::verde;
        if (r.in_ingresso == 1) c = colori::verde_acqua;
        if (r.in_derivazione == 1) c = colori::blu;
        if (rete_aeraulica() && ramo_bypass > 0 && i == ramo_bypass) c = colori::nero;
    } else {
        const int classe = orientazione_ramo(i);
        if (classe == 6) c = colori::nero;
        if (classe == 5) c = colori::blu;
    }
    if (ramo_cercato > 0 && i == ramo_cercato) c = colori::giallo;
    if (i <= max_linee && linee_marcate[i] == 1) c = colori::rosso;
    return c;
}

void disegna_numeri_nodi(int d) { disegna_etichette_vista(d, false, false); }

void disegna_valori_nodi(int d) { disegna_etichette_vista(d, false, true); }

void disegna_testi_vista(int d) {
    for (int i = 1; i <= num_testi; ++i) {
        if (testi[i].vuoto()) continue;
        scrivi_testo_dispositivo(converti_x_video(intero_mondo(testi_x[i])),
                                 converti_y_video(intero_mondo(testi_y[i])), punti_testi(d), colori::nero,
                                 testi[i].str(), d);
    }
    percorso_cercato = 0;
}

void disegna_testi_commento(int d) {
    for (int i = 1; i <= num_testi; ++i) {
        // an empty text (blanks only, as typed) draws nothing; the comments after it still do
        if (testi[i].vuoto()) continue;
        const std::string t = testi[i].str();
        std::int32_t x = converti_x_video(intero_mondo(testi_x[i]));
        std::int32_t y = converti_y_video(intero_mondo(testi_y[i]));
        switch (t[0]) {
            case '%':
                scrivi_testo_dispositivo(x, y, punti_testi(d), colori::blu, t, d);
                break;
            case '&':
                scrivi_testo_dispositivo(x, y, punti_testi(d), colori::rosso, t, d);
                break;
            case '\\':
                scrivi_testo_dispositivo(x, y, punti_testi(d), colori::nero, t, d);
                break;
            case '$': {
                std::string uscita;
                posizione_testo_titolo(t, x, y, uscita);
                scrivi_testo_dispositivo(x, y, punti_testi(d), colori::nero, uscita, d);
                break;
            }
            default:
                break;
        }
    }
    percorso_cercato = 0;
}

void disegna_vista_errori(int d) {
    cornice_e_didascalia(d);
    titolo("errori", d);
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const std::uint8_t codice = i <= 5000 ? errori_rami[i] : 0;
        const bool errato = codice == 1 || codice == 4;
        disegna_ramo_vista(i, errato ? colori::rosso : colori::nero, d, true);
        if (!errato) continue;
        std::int32_t x = 0, y = 0;
        punto_medio_ramo_video(i, x, y);
        const std::string t =
            "R=" + str_intero(i, 3) + (codice == 1 ? " lunghezza non definita" : " ramo non collegato!");
        scrivi_testo_dispositivo(x, y, 12, colori::rosso, t, d);
    }
    disegna_numeri_nodi(d);
    for (int i = 1; i <= num_testi; ++i) {
        const std::uint8_t stato = testi_stato[i];
        if (stato == 0) continue;
        std::string t = testi[i].str();
        if (stato == 3) t += " non riferito a nodo ingresso";
        if (stato == 5 && !t.empty()) t.erase(0, 1);
        if (stato == 6) t += " utenza estranea al tipo di progetto";
        scrivi_testo_dispositivo(converti_x_video(intero_mondo(testi_x[i])),
                                 converti_y_video(intero_mondo(testi_y[i])), 12, colori::rosso, t, d);
    }
}

void disegna_titolo_vista(int d) {
    switch (vista_corrente) {
        case 0:
        case 1:
            titolo("rami e nodi", d);
            legenda_topologia();
            break;
        case 2:
            titolo(titolo_portate(), d);
            if (rete_idrosanitaria()) titolo("Unità di carico", d);
            break;
        case 3:
            if (rete_di_canali())
                titolo("perdite rami in Pa", d);
            else
                titolo(con_caso_o_zona("perdite rami in " + etichetta_unita_pressione()), d);
            break;
        case 4:
            titolo("diametri", d);
            legenda_diametri();
            break;
        case 5:
            titolo("Lunghezze[m]", d);
            break;
        case 12:
            titolo("testi inseriti=" + str_intero(num_testi, 4), d);
            break;
        case 30:
            titolo(con_caso_o_zona("Velocità[m/s][colori in base alla velocità]"), d);
            legenda_velocita();
            break;
        case 40:
            titolo("discontinuità grafiche", d);
            break;
        case 44:
            titolo("pendenze collettori in %", d);
            break;
        case 55:
            titolo("valvole", d);
            break;
        case 65:
            titolo("detentori", d);
            break;
        case 122:
            titolo("apertura detentori", d);
            legenda_detentori();
            break;
        case 159:
            titolo("Unità di scarico", d);
            break;
        case 221:
            titolo("portata caso utenze più favorite", d);
            break;
        case 222:
            titolo("portata caso utenze meno favorite", d);
            break;
        case 331:
            titolo("perdite caso utenze più favorite", d);
            break;
        case 332:
            titolo("perdite caso utenze meno favorite", d);
            break;
        default:
            break;
    }
}

void disegna_vista(int d) {
    if (d == 0) d = 2;
    dispositivo_disegno = static_cast<std::uint16_t>(d);
    if (su_stampante(d) && !finestre_vista().inizia_stampa_vista(d)) return;
    dispositivo_grafico* base = &tela_dispositivo(d);
    if (!su_stampante(d)) {
        // a pan or a zoom leaves nothing of the last picture behind
        base->penna(colori::bianco, 1, stile_penna::continua);
        base->pennello(colori::bianco, stile_pennello::pieno);
        base->rettangolo(0, 0, base->larghezza() + 1, base->altezza() + 1);
    }
    dispositivo_zoom zoom(*base, scala_zoom_vista);
    imposta_tela_dispositivo(d, &zoom);
    struct fine {
        int d;
        dispositivo_grafico* base;
        ~fine() {
            punte_vista().clear();
            interno_cornice_vista().reset();
            imposta_tela_dispositivo(d, base);
            if (su_stampante(d)) finestre_vista().termina_stampa_vista(d);
        }
    } f{d, base};
    riquadri_fissi_vista().clear();
    punte_vista().clear();
    interno_cornice_vista().reset();
    ultime_etichette = {};

    if (vista_corrente == 100) {
        if (num_rami < 1) {
            cornice_e_didascalia(d);
            return;
        }
        disegna_vista_errori(d);
        return;
    }
    cornice_e_didascalia(d);
    if (num_rami < 1) return;
    disegna_aree(d);
    disegna_rami_vista(d);
    disegna_testi_commento(d);
    disegna_pompe();
    if (vista_corrente == 40) disegna_simboli_discontinuita(d);
    disegna_titolo_vista(d);
    azzera_marche_rami_vista();
    switch (vista_corrente) {
        case 0:
            vista_corrente = 1;
            break;
        case 14:
            titolo(titolo_pressioni(), d);
            break;
        case 15:
            titolo(" Quote dei nodi", d);
            break;
        case 12:
            disegna_testi_vista(d);
            break;
        case 13:
            disegna_utenze();
            break;
        case 122:
            disegna_aperture_detentori();
            break;
        case 55:
            disegna_valvole_detentori(1, 2);
            break;
        case 65:
            disegna_valvole_detentori(0, 2);
            break;
        case 40:
            disegna_simboli_discontinuita(2);
            break;
        default:
            break;
    }
    disegna_etichette_vista(d, true, vista_corrente == 14 || vista_corrente == 15);
    nodo_cercato = 0;
    disegna_serbatoi(2);
    disegna_immagini(2);
}

namespace {

// Extent of the calculated nodes; false without nodes.
bool estensione_nodi(double& xmin, double& xmax, double& ymin, double& ymax) {
    bool primo = true;
    for (std::int32_t n = 1; n <= num_nodi && n <= max_nodi; ++n) {
        const double x = nodi[n].x, y = nodi[n].y;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        xmin = primo ? x : std::min(xmin, x);
        xmax = primo ? x : std::max(xmax, x);
        ymin = primo ? y : std::min(ymin, y);
        ymax = primo ? y : std::max(ymax, y);
        primo = false;
    }
    return !primo;
}

}  // namespace

void adatta_vista_rete(int W, int H) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!estensione_nodi(xmin, xmax, ymin, ymax) || W < 20 || H < 20) return;
    // a margin for the labels, a band at the top for the titles
    const double margine = 0.06 * W, alto = 0.1 * H;
    const double largo = std::max(xmax - xmin, 1.0), basso = std::max(ymax - ymin, 1.0);
    double scala = std::min((W - 2 * margine) / largo, (H - alto - margine) / basso);
    scala = std::clamp(scala, 0.01, 50.0);
    const auto intero = [](double v) {
        return static_cast<std::int32_t>(std::clamp(std::round(v), -1e9, 1e9));
    };
    origine_x = intero(xmin - (W / scala - largo) / 2);
    origine_y = intero(ymin - alto / scala - (((H - alto - margine) / scala) - basso) / 2);
    scala_zoom_vista = scala;
    fattore_zoom_vista = 1;
}

namespace {

// The width a document drawing W pixels wide leaves to the network: the legend's column
// at the right is kept clear in the views that have one.
int larghezza_rete_documento(int W) {
    const bool legenda =
        vista_corrente <= 1 || vista_corrente == 4 || vista_corrente == 30 || vista_corrente == 122;
    return legenda ? W - W / 6 : W;
}

}  // namespace

int altezza_vista_documento(int W) {
    const int minima = static_cast<int>(0.55 * W), massima = static_cast<int>(1.45 * W);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!estensione_nodi(xmin, xmax, ymin, ymax)) return minima;
    // as adatta_vista_rete lays it out: 0.88 W across, the titles' 0.1 H and a 0.06 W margin
    const double largo = std::max(xmax - xmin, 1.0), alto = std::max(ymax - ymin, 1.0);
    const double H = (0.88 * larghezza_rete_documento(W) * alto / largo + 0.06 * W) / 0.9;
    return static_cast<int>(
        std::clamp(std::ceil(H), static_cast<double>(minima), static_cast<double>(massima)));
}

void disegna_vista_documento(dispositivo_grafico& d, int W, int H) {
    // everything the drawing reads or moves, put back afterwards
    struct stato_vista {
        std::int32_t ox = origine_x, oy = origine_y, lv = larghezza_video, av = altezza_video;
        double scala = scala_zoom_vista, fattore = fattore_zoom_vista;
        std::int16_t ls = larghezza_schermo, as = altezza_schermo;
        std::uint16_t dispositivo = dispositivo_disegno, vista = vista_corrente;
        std::uint16_t ramo = ramo_cercato, nodo = nodo_cercato, maglia = maglia_cercata,
                      percorso = percorso_cercato;
        std::string didascalia = didascalia_vista;
        std::vector<std::uint8_t> marche;
        stato_vista() {
            for (std::int32_t i = 1; i <= num_rami && i <= max_linee; ++i) marche.push_back(linee_marcate[i]);
        }
        void marca() const {
            for (std::size_t i = 0; i < marche.size(); ++i)
                linee_marcate[static_cast<std::int32_t>(i) + 1] = marche[i];
        }
        ~stato_vista() {
            imposta_tela_dispositivo(2, nullptr);
            origine_x = ox;
            origine_y = oy;
            larghezza_video = lv;
            altezza_video = av;
            scala_zoom_vista = scala;
            fattore_zoom_vista = fattore;
            larghezza_schermo = ls;
            altezza_schermo = as;
            dispositivo_disegno = dispositivo;
            vista_corrente = vista;
            ramo_cercato = ramo;
            nodo_cercato = nodo;
            maglia_cercata = maglia;
            percorso_cercato = percorso;
            didascalia_vista = didascalia;
            marca();
        }
    } stato;
    larghezza_video = W;
    altezza_video = H;
    imposta_schermo(W, H);
    adatta_vista_rete(larghezza_rete_documento(W), H);
    // the title line names the project file without its folder
    std::filesystem::path file(file_progetto);
    if (!file_progetto.empty()) file_progetto = file.filename().string();
    struct nome_intero {
        std::string nome;
        ~nome_intero() { file_progetto = nome; }
    } dopo{file.string()};
    imposta_tela_dispositivo(2, &d);
    disegna_vista(2);
}

void zoom_al_centro_vista(int W, int H, double scala_prima) {
    if (!(scala_prima > 0) || !(scala_zoom_vista > 0) || scala_prima == scala_zoom_vista) return;
    const double cx = W / 2.0, cy = H / 2.0;
    const double wx = cx / scala_prima + origine_x, wy = cy / scala_prima + origine_y;
    origine_x = static_cast<std::int32_t>(std::clamp(std::round(wx - cx / scala_zoom_vista), -1e9, 1e9));
    origine_y = static_cast<std::int32_t>(std::clamp(std::round(wy - cy / scala_zoom_vista), -1e9, 1e9));
}

}  // namespace idraven

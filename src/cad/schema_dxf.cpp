#include "cad/schema_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/campi_tabella.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "cad/posa_etichette.h"
#include "cad/supercad.h"
#include "calc/acquedotto.h"
#include "calc/driver/calcola_rete.h"
#include "calc/prospetti_uni806.h"
#include "calc/scarichi.h"
#include "calc/zone_calcolo.h"
#include "components/canali.h"
#include "components/perdite_ramo.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/valori_comandi.h"
#include "input/vista.h"
#include "results/cartella_tabulato.h"
#include "results/dialogo_tabulato.h"
#include "results/formattatori_report.h"
#include "results/tabelle_rami.h"
#include "results/tabelle_utenze.h"

namespace idraven {

namespace {

// The value of branch i in a slot of the per-zone or per-case results; 0 when there is none.
double valore_slot(const vettore_globale<vettore<double, max_rami>, max_slot_zone>& v, long long slot,
                   std::int32_t i) {
    if (!v.allocato() || slot < 1 || slot > max_slot_zone || i < 1 || i > max_rami) return 0;
    return v[slot][i];
}

// The slot of the per-zone figures of the zone shown; 0 when the branches hold them (no zone,
// or the last one calculated).
int slot_zona() {
    const int z = zona_mostrata();
    return z != zona_corrente ? z : 0;
}

// A listing's cell without its blanks; empty when it reads as zero (a label without value
// is not written).
std::string cella_schema(std::string c) {
    c.erase(0, c.find_first_not_of(' '));
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return cella_nulla(c) ? std::string() : c;
}

// Loss (Pa) labels: the listing's branch table cells, magnitudes.
std::string perdita_schema(double pascal) { return cella_schema(cella_perdita(std::fabs(pascal))); }

// Velocity labels: a listing's velocity cell without its sign (the arrow gives the direction).
std::string velocita_schema(std::string cella) {
    cella = cella_schema(std::move(cella));
    if (!cella.empty() && cella[0] == '-') cella.erase(0, 1);
    return cella;
}

// Without up to `blank` leading blanks and without a final ".000", ".00" or ".0".
std::string etichetta_ridotta(std::string s, int blank) {
    for (int k = 0; k < blank && !s.empty() && s[0] == ' '; ++k) s.erase(0, 1);
    for (std::string_view fine : {".000", ".00", ".0"}) {
        if (s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0) {
            s.erase(s.size() - fine.size());
            break;
        }
    }
    return s;
}

std::string diametro_ramo(std::int32_t i) {
    tramo& r = rami[i];
    const std::int32_t codice = r.tubazione;
    if (codice == 0) return {};
    // drainage first: the air-network test holds for drainage networks too
    if (rete_scarichi()) {
        if (orientazione_ramo(i) == 5) return etichetta_scarico_ramo(i).str();
        return nome_tubo(codice).str();
    }
    if (rete_aeraulica()) return nome_canale(codice).str();
    if (ramo_con_sezione_canale(i)) return etichetta_sezione_ramo(i).str();
    if (rete_idrosanitaria()) {
        if (r.serie == 0 || r.serie > 8) r.serie = static_cast<std::uint8_t>(dati_generali.serie_progetto);
        if (codice < 1 || codice > 15 || r.serie < 1 || r.serie > 8) return {};
        return prospetti_uni806[r.serie].dn[codice].str();
    }
    return nome_tubo(codice).str();
}

std::string testo_etichetta(std::int32_t i) {
    const tramo& r = rami[i];
    switch (vista_corrente) {
        case 1:
            return str_intero(i, 3);
        case 221:
        case 222:
            if (caso_mostrato() == 0) return {};
            return etichetta_portata_ramo(i);
        case 2:
            return etichetta_portata_ramo(i);
        case 3:
            if (!perdite_dei_rami()) return {};
            if (slot_zona() > 0) return perdita_schema(valore_slot(perdite_zone, slot_zona(), i));
            return perdita_schema(perdita_ramo_schema(i));
        case 4:
            return diametro_ramo(i);
        case 5:
            return cella_schema(cella_lunghezza(r.lunghezza));
        case 22:
            return etichetta_ridotta(testo_valore_larghezza(6, angolo_ramo(i)).str(), 3);
        case 30:
            if (ramo_con_sezione_canale(i)) return cella_velocita_ramo(i, 0, 4);
            // the zone's figure, the one its colour is of
            if (slot_zona() > 0) return velocita_schema(testo_velocita(velocita_mostrata(i)));
            return velocita_schema(cella_velocita_tabella(i));
        case 44:
            return orientazione_ramo(i) == 6 ? etichetta_ridotta(str_reale(r.posizione_detentore, 4, 1), 3)
                                             : std::string();
        case 159:
            return etichetta_ridotta(str_reale(r.portata, 3, 0), 3);
        case 331:
        case 332:
            if (!perdite_dei_rami()) return {};
            return perdita_schema(valore_slot(perdite_zone, vista_corrente - 330, i));
        default:
            return {};
    }
}

}  // namespace


bool perdite_dei_rami() { return !rete_idrosanitaria() && !rete_scarichi(); }

double perdita_ramo_schema(std::int32_t i) {
    return rete_gas() ? std::fabs(perdita_ramo_tabella(i)) : std::fabs(calcola_perdita_ramo(i));
}

stringa etichetta_ramo(std::int32_t i) {
    std::string t = testo_etichetta(i);
    return stringa(t.erase(0, std::min(t.find_first_not_of(' '), t.size())));
}

pressioni_tabulato celle_pressioni_nodi() {
    pressioni_tabulato p;
    // a calculation refused or stopped leaves no figures of its own
    if (stop_calcolo != 0 || calcolo_senza_risultati != 0) return p;
    int voce = 0;
    std::vector<int> irrigatori;
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
        if (!tabella_nel_tabulato(i)) continue;
        if (indice_tabelle[i].titolo.str() == "nodi") voce = i;
        if (indice_tabelle[i].titolo.str() == tabella_irrigatori) irrigatori.push_back(i);
    }
    // the cell c (0-based) of listing line k as the table's readers cut it, without blanks
    auto cella = [](const ttabella_tabulato& t, int k, int c) {
        const auto celle_riga = celle_riga_tabella(righe_visore[k].vista(), t.colonne);
        std::string s =
            static_cast<std::size_t>(c) < celle_riga.size() ? celle_riga[static_cast<std::size_t>(c)] : "";
        s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    // the columns headed `nome`, in order
    auto colonne = [&](const ttabella_tabulato& t, std::string_view nome) {
        std::vector<int> v;
        for (int c = 0; c < 12 && t.colonne[c + 1] > 0; ++c)
            if (cella(t, t.riga_colonne, c) == nome) v.push_back(c);
        return v;
    };
    auto numero = [](const std::string& s) {
        return !s.empty() && s.size() <= 6 &&
               std::all_of(s.begin(), s.end(), [](char x) { return x >= '0' && x <= '9'; });
    };
    if (voce == 0) {
        // without a node table, the irrigators' pressures at their nodes, of the zone shown (the
        // last table that has it), in the view's pressure unit where the table gives it
        const int zona = zona_mostrata();
        for (const int i : irrigatori) {
            const ttabella_tabulato& t = indice_tabelle[i];
            const auto nodo = colonne(t, "Nodo"), zone = colonne(t, "zona"), pressioni = colonne(t, "P");
            if (nodo.empty() || pressioni.empty() || (zona > 0 && zone.empty())) continue;
            int colonna = pressioni.front();
            for (const int c : pressioni)
                if (t.riga_unita > 0 && cella(t, t.riga_unita, c) == unita_pressione_schema()) colonna = c;
            pressioni_tabulato q;
            for (int k = t.prima_riga; k <= ultima_riga_tabella(i); ++k) {
                const std::string n = cella(t, k, nodo.front());
                if (!numero(n) || (zona > 0 && cella(t, k, zone.front()) != std::to_string(zona))) continue;
                q.celle[std::stoi(n)] = cella(t, k, colonna);
            }
            if (q.celle.empty()) continue;
            q.unita = t.riga_unita > 0 ? cella(t, t.riga_unita, colonna) : "";
            if (q.unita.empty()) q.unita = unita_pressione_schema();
            q.voce = voce_pressioni_irrigatori;
            p = q;
        }
        return p;
    }
    const ttabella_tabulato& t = indice_tabelle[voce];
    const auto qp = colonne(t, "QP");
    if (qp.empty()) return p;
    const int colonna = qp.front();
    for (int k = t.prima_riga; k <= ultima_riga_tabella(voce); ++k) {
        const std::string nodo = cella(t, k, 0);
        if (!numero(nodo)) continue;
        p.celle[std::stoi(nodo)] = cella(t, k, colonna);
    }
    if (!p.celle.empty()) p.unita = t.riga_unita > 0 ? cella(t, t.riga_unita, colonna) : "";
    if (p.unita.empty() && !p.celle.empty()) p.unita = unita_pressione_schema();
    return p;
}

std::string voce_omesse_breve(figure_omesse genere, std::size_t n, const std::vector<std::int32_t>& quali) {
    const bool uno = n == 1;
    std::string t;
    switch (genere) {
        case figure_omesse::etichette_rami:
            t = "etichette omesse a " + std::to_string(n) + (uno ? " ramo" : " rami");
            break;
        case figure_omesse::numeri_nodi:
            t = "numero omesso a " + std::to_string(n) + (uno ? " nodo" : " nodi");
            break;
        case figure_omesse::pressioni_nodi:
            t = "pressione omessa a " + std::to_string(n) + (uno ? " nodo" : " nodi");
            break;
        case figure_omesse::quote_nodi:
            t = "quota omessa a " + std::to_string(n) + (uno ? " nodo" : " nodi");
            break;
    }
    if (quali.size() > max_omesse_nominate) return t + " (vedi tabulato)";
    for (std::size_t k = 0; k < quali.size(); ++k) t += (k == 0 ? " (" : ", ") + std::to_string(quali[k]);
    return quali.empty() ? t : t + ")";
}

std::string voce_omesse(figure_omesse genere, std::size_t n, const std::vector<std::int32_t>& quali) {
    return voce_omesse_breve(genere, n, quali) + " senza posto libero accanto al proprio";
}

bool cella_nulla(std::string_view cella) {
    // a label's value follows its mark ("UC=")
    const std::string c(cella.substr(cella.find('=') == std::string_view::npos ? 0 : cella.find('=') + 1));
    return std::strtod(c.c_str(), nullptr) == 0;
}

std::string cella_portata_ramo(std::int32_t i, double q) {
    return rete_scarichi() ? formatta_valore_schema(portata_totale_scarico(i)).str() : cella_portata(q);
}

std::string etichetta_portata_ramo(std::int32_t i) {
    const double q = portata_mostrata(i);
    // sanitary load units marked "UC=" where the view shows them under a flow title
    if (rete_idrosanitaria()) return formatta_valore_schema(std::fabs(q)).str();
    return cella_schema(cella_portata_ramo(i, std::fabs(q)));
}

bool freccia_ramo(std::int32_t i) { return !cella_nulla(etichetta_portata_ramo(i)); }

std::string voce_caso_mostrato() { return nome_caso_favoriti(caso_mostrato()); }

std::string voce_zona_mostrata() {
    const int zona = zona_mostrata();
    if (zona == 0) return {};
    return "Zona=" + std::to_string(zona) + (zona == zona_scelta ? "" : " (ultima calcolata)");
}

std::string unita_pressione_schema() {
    scegli_unita_pressione();
    return unita_pressione_campo(unita_pressione_corrente);
}

std::string coordinata_dxf(double x) { return str_reale(x, 7, 3).substr(0, 10); }

namespace {

// A text in Windows-1252, the code page of a DXF without header; a character outside it
// becomes "?", a control character a blank.
std::string testo_codificato_dxf(std::string_view s) {
    std::string t;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            t += (c < 0x20) ? ' ' : static_cast<char>(c);
            ++i;
            continue;
        }
        const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        unsigned codice = n == 1 ? 0xFFFD : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < s.size(); ++k)
            codice = (codice << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        // a sequence for a code point below 0x80 (a malformed one) stays "?"
        const auto byte = codice >= 0x80 ? byte_windows1252(codice) : std::nullopt;
        t += byte ? static_cast<char>(*byte) : '?';
    }
    return t;
}

}  // namespace

dispositivo_dxf::dispositivo_dxf(int larghezza, int altezza) : larghezza_(larghezza), altezza_(altezza) {}

void dispositivo_dxf::riga(std::string_view s) {
    entita_ += s;
    entita_ += "\r\n";
}

void dispositivo_dxf::estendi(double x, double y) {
    if (vuoto_) {
        estensione_ = {x, y, x, y};
        vuoto_ = false;
        return;
    }
    estensione_.xmin = std::min(estensione_.xmin, x);
    estensione_.ymin = std::min(estensione_.ymin, y);
    estensione_.xmax = std::max(estensione_.xmax, x);
    estensione_.ymax = std::max(estensione_.ymax, y);
}

bool dispositivo_dxf::estensione(riquadro& r) const {
    r = estensione_;
    return !vuoto_;
}

void dispositivo_dxf::linea_dxf(double x1, double y1, double x2, double y2) {
    for (const std::string& s :
         {std::string("LINE"), std::string("8"), std::string("0"), std::string("10"), coordinata_dxf(x1),
          std::string("20"), coordinata_dxf(y1), std::string("11"), coordinata_dxf(x2), std::string("21"),
          coordinata_dxf(y2), std::string("31"), std::string("0"), std::string("0")})
        riga(s);
    estendi(x1, y1);
    estendi(x2, y2);
}

void dispositivo_dxf::testo_dxf(double x, double y, long long altezza, long long rotazione,
                                std::string_view testo) {
    for (const std::string& r :
         {std::string("TEXT"), std::string("8"), std::string("0"), std::string("10"), coordinata_dxf(x),
          std::string("20"), coordinata_dxf(y), std::string("30"), std::string("8"), std::string("40"),
          std::to_string(altezza), std::string("50"), std::to_string(rotazione), std::string("1"),
          testo_codificato_dxf(utf8_sinistra(testo, 80)), std::string("0")})
        riga(r);
    const double a = static_cast<double>(rotazione) * 0.017453292519943295;
    const double w = static_cast<double>(std::min<std::size_t>(utf8_lunghezza(testo), 80)) * altezza;
    const double h = static_cast<double>(altezza);
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}})
        estendi(x + u * std::cos(a) - v * std::sin(a), y + u * std::sin(a) + v * std::cos(a));
}

std::string dispositivo_dxf::contenuto() const {
    // The header states the units: drawing units are plain numbers ($INSUNITS 0, unitless);
    // lengths in metres are those of the branches' labels.
    return "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$INSUNITS\r\n70\r\n0\r\n0\r\nENDSEC\r\n"
           "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" +
           entita_ + "ENDSEC\r\n0\r\nEOF\r\n";
}

void dispositivo_dxf::carattere(const std::string&, int punti, bool, bool, colore) {
    punti_ = std::max(punti, 0);
}

void dispositivo_dxf::sposta_a(int x, int y) { posizione_ = {x, y}; }

void dispositivo_dxf::linea_a(int x, int y) {
    linea_dxf(posizione_.x, static_cast<double>(altezza_) - posizione_.y, x,
              static_cast<double>(altezza_) - y);
    posizione_ = {x, y};
}

void dispositivo_dxf::rettangolo(int x1, int y1, int x2, int y2) {
    poligono({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}});
}

void dispositivo_dxf::ellisse(int x1, int y1, int x2, int y2) { arco(x1, y1, x2, y2, 0, 360); }

void dispositivo_dxf::poligono(const std::vector<punto_grafico>& punti) {
    if (punti.size() < 2) return;
    sposta_a(punti.back().x, punti.back().y);
    for (const auto& p : punti) linea_a(p.x, p.y);
}

void dispositivo_dxf::scrivi_testo(int x, int y, const std::string& testo) {
    testo_dxf(x, static_cast<double>(altezza_) - y, punti_, 0, testo);
}

int dispositivo_dxf::larghezza_testo(const std::string& testo) const {
    return static_cast<int>(utf8_lunghezza(testo)) * punti_ * 6 / 10;
}

namespace {

// The box around a text of height h, its characters taken one height wide (wider than
// most fonts draw them, so the box holds the text).
double larghezza_testo_dxf(std::string_view testo, double h) {
    return static_cast<double>(std::min<std::size_t>(utf8_lunghezza(testo), 80)) * h;
}

}  // namespace

std::string unita_portate_schema() { return unita_portate_tipo(dati_generali.tipo_rete); }

std::string unita_portate_tipo(int tipo_rete) {
    return tipo_rete == 8 ? "L/min" : tipo_rete == 12 ? "L/s" : "mc/h";
}

void scrivi_schema_dxf(const std::filesystem::path& file, int modo) {
    (void)modo;
    constexpr double gradi = 0.017453292519943295;

    // Extent of the calculated nodes and of the drawing texts.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool primo = true;
    auto estendi = [&](double x, double y) {
        if (primo) {
            xmin = xmax = x;
            ymin = ymax = y;
            primo = false;
            return;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (std::int32_t n = 1; n <= num_nodi && n <= max_nodi; ++n)
        estendi(std::trunc(nodi[n].x), std::trunc(nodi[n].y));
    for (int t = 1; t <= num_testi && t <= max_testi; ++t)
        if (!testi[t].vuoto()) estendi(std::trunc(testi_x[t]), std::trunc(testi_y[t]));
    ymax = std::trunc(ymax);

    dispositivo_dxf f(static_cast<int>(std::clamp(xmax, 0.0, 2e9)),
                      static_cast<int>(std::clamp(ymax, -2e9, 2e9)));
    const int rapporto =
        dxf_rapporto_larghezza >= 50 && dxf_rapporto_larghezza <= 200 ? dxf_rapporto_larghezza : 150;
    // A drawing narrower than the ratio (a riser alone) takes its height instead.
    double h = std::trunc((xmax - xmin) / rapporto);
    if (h < 1) h = std::trunc((ymax - ymin) / rapporto);
    h = std::clamp(h, 1.0, 1e9);

    // One case per file: the flows and the losses of the same slot. Without a choice, the
    // least favoured case: the last one calculated, whose figures the branches hold.
    int caso = 0;
    if (due_casi_favoriti()) caso = dxf_piu_favorito != 0 ? 1 : 2;
    // One zone likewise, the result view's: the one chosen, else the last one calculated.
    const std::uint16_t vista_portate = caso != 0 ? static_cast<std::uint16_t>(220 + caso) : 2;
    const std::uint16_t vista_perdite = caso != 0 ? static_cast<std::uint16_t>(330 + caso) : 3;
    // A sanitary network's branches carry their load units; neither it nor a drainage
    // network calculates the branches' losses.
    const bool sanitaria = rete_idrosanitaria();
    // A calculation refused or stopped leaves no figures: its flows, losses and pressures
    // would be zeros of an unsolved network.
    const bool senza_risultati = stop_calcolo != 0 || calcolo_senza_risultati != 0;
    const bool risultati_chiesti = dxf_etichette[4] != 0 || dxf_etichette[5] != 0 || dxf_etichette[6] != 0;
    const bool con_voce_portate = dxf_etichette[4] != 0 && !senza_risultati;
    const bool con_voce_perdite = dxf_etichette[5] != 0 && perdite_dei_rami() && !senza_risultati;
    // Node pressures only where the listing prints them; the fire cases keep only the last
    // case's.
    const bool pressioni_del_caso = caso != 1;
    const pressioni_tabulato pressioni =
        dxf_etichette[6] != 0 && !senza_risultati ? celle_pressioni_nodi() : pressioni_tabulato{};
    const bool con_pressioni = !pressioni.celle.empty() && pressioni_del_caso;

    const auto dispositivo_salvato = dispositivo_disegno;
    dispositivo_disegno = 2;
    origine_x = 0;
    origine_y = 0;
    // Every branch and arrowhead first, so that no label is then written over one.
    posa_etichette posa;
    struct ramo_disegnato {
        double x1, y1, x2, y2;
    };
    std::vector<ramo_disegnato> tracciati(static_cast<std::size_t>(std::max(num_rami, 0)) + 1);
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        // the ends along the shown flow: a negative flow runs from the second node
        const auto vista_prima = vista_corrente;
        vista_corrente = vista_portate;
        std::int32_t ix1 = 0, iy1 = 0, ix2 = 0, iy2 = 0;
        estremi_linea_video(2, i, ix1, iy1, ix2, iy2);
        // an idle branch has no direction
        const bool con_freccia = freccia_ramo(i);
        vista_corrente = vista_prima;
        double lunghezza = 0, teta = 0;
        angolo_segmento(lunghezza, teta, ix1, iy1, ix2, iy2);
        const double x1 = ix1, x2 = ix2, y1 = ymax - iy1, y2 = ymax - iy2;
        f.linea_dxf(x1, y1, x2, y2);
        posa.linea(x1, y1, x2, y2);
        posa.ramo(x1, y1, x2, y2);
        tracciati[static_cast<std::size_t>(i)] = {x1, y1, x2, y2};
        if (!con_freccia) continue;

        const double l = std::trunc(2.25 * h);
        const double a1 = (90 - teta + 15) * gradi, a2 = (90 - teta - 15) * gradi;
        const double ax = std::trunc(x2 - l * std::sin(a1)), ay = std::trunc(y2 + l * std::cos(a1));
        const double bx = std::trunc(x2 - l * std::sin(a2)), by = std::trunc(y2 + l * std::cos(a2));
        f.linea_dxf(x2, y2, ax, ay);
        f.linea_dxf(ax, ay, bx, by);
        f.linea_dxf(bx, by, x2, y2);
        posa.linea(x2, y2, ax, ay);
        posa.linea(ax, ay, bx, by);
        posa.linea(bx, by, x2, y2);
    }

    // Each branch's block of labels, level, beside its branch where it covers nothing.
    const double s = std::trunc(1.25 * h);
    const double scosta = std::max(1.0, std::trunc(h / 2));
    const double bordo = dxf_cornice != 0 ? 1 : 0;
    posa.margine(std::max(1.0, h / 2));
    for (std::int32_t n = 1; n <= num_nodi && n <= max_nodi; ++n)
        posa.nodo(std::trunc(nodi[n].x), ymax - std::trunc(nodi[n].y));
    std::vector<std::int32_t> etichette_omesse;
    bool con_diametri = false, con_lunghezze = false, con_portate = false, con_perdite = false;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        std::vector<std::string> righe{"R=" + std::to_string(i)};
        // a row without a value is not written
        auto etichetta = [&](const char* prefisso, std::uint16_t vista, bool& scritta) {
            vista_corrente = vista;
            std::string t = etichetta_ramo(i).str();
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (t.empty()) return;
            // a duct named by its diameter ("D=200") carries the prefix already
            righe.push_back(t.starts_with(prefisso) ? t : prefisso + t);
            scritta = true;
        };
        if (dxf_etichette[2]) etichetta("D=", 4, con_diametri);
        if (dxf_etichette[3]) etichetta("L=", 5, con_lunghezze);
        if (con_voce_portate)
            etichetta(sanitaria ? "UC=" : "Q=", sanitaria ? 159 : vista_portate, con_portate);
        if (con_voce_perdite) etichetta("HW=", vista_perdite, con_perdite);

        double w = 0;
        for (const auto& r : righe) w = std::max(w, larghezza_testo_dxf(r, h));
        const double alto_blocco = static_cast<double>(righe.size() - 1) * s + h;
        const ramo_disegnato& t = tracciati[static_cast<std::size_t>(i)];
        // a drawing font may be as narrow as 0.6 of a height a character
        const auto posto = posa.presso_segmento(t.x1, t.y1, t.x2, t.y2, w + 2 * bordo,
                                                alto_blocco + 2 * bordo, scosta, 0.6 * w + 2 * bordo);
        if (!posto) {
            etichette_omesse.push_back(i);
            continue;
        }
        if (dxf_cornice != 0) {
            f.linea_dxf(posto->x1, posto->y2, posto->x2, posto->y2);
            f.linea_dxf(posto->x2, posto->y2, posto->x2, posto->y1);
            f.linea_dxf(posto->x1, posto->y2, posto->x1, posto->y1);
            f.linea_dxf(posto->x1, posto->y1, posto->x2, posto->y1);
        }
        // the first row at the top
        for (std::size_t j = 0; j < righe.size(); ++j)
            f.testo_dxf(posto->x1 + bordo, posto->y2 - bordo - h - static_cast<double>(j) * s,
                        static_cast<long long>(h), 0, righe[j]);
    }
    dispositivo_disegno = dispositivo_salvato;

    int pressioni_omesse = 0;
    if (con_pressioni) {
        // Each node's pressure beside its node where it covers no branch label, no branch and
        // no other pressure: a number written against a label would read as part of it.
        for (const auto& [n, cella] : pressioni.celle) {
            if (n < 1 || n > num_nodi || n > max_nodi) continue;
            const std::string t = cella + " " + pressioni.unita;
            const auto posto = posa.presso_punto(std::trunc(nodi[n].x), ymax - std::trunc(nodi[n].y),
                                                 larghezza_testo_dxf(t, h), h, scosta, {},
                                                 0.6 * larghezza_testo_dxf(t, h));
            if (!posto) {
                ++pressioni_omesse;
                continue;
            }
            f.testo_dxf(posto->x1, posto->y1, static_cast<long long>(h), 0, t);
        }
    }

    const double h2 = std::trunc(1.35 * h);
    const double s2 = std::trunc(1.35 * h2);
    // The legend names the labels this file holds, and the project by its name alone.
    std::vector<std::string> legenda{"Legenda",
                                     "File=" + std::filesystem::path(file_progetto).filename().string(),
                                     utf8_sinistra(testo_data_breve(adesso()), 40), "R=numero del ramo"};
    if (con_diametri) legenda.emplace_back("D=diametro");
    if (con_lunghezze) legenda.emplace_back("L=lunghezze in m");
    if (con_portate)
        legenda.push_back(sanitaria ? "UC=unità di carico del ramo"
                                    : "Q=portata in " + unita_portate_schema());
    if (con_perdite) legenda.push_back("H=perdite in " + unita_perdita_rami());
    if (con_pressioni) legenda.push_back(std::string(pressioni.voce) + " in " + pressioni.unita);
    // which branches, so that their figures can be found in the listing
    if (!etichette_omesse.empty()) {
        const std::size_t n = etichette_omesse.size();
        legenda.push_back(voce_omesse(figure_omesse::etichette_rami, n) + ":");
        std::string riga = n == 1 ? "ramo " : "rami ";
        for (std::size_t k = 0; k < n; ++k) {
            const std::string numero = std::to_string(etichette_omesse[k]) + (k + 1 < n ? "," : "");
            if (riga.size() + numero.size() > 60) {
                legenda.push_back(riga);
                riga.clear();
            }
            riga += (riga.empty() || riga.back() == ' ' ? "" : " ") + numero;
        }
        legenda.push_back(riga);
    }
    if (pressioni_omesse > 0)
        legenda.push_back(
            voce_omesse(figure_omesse::pressioni_nodi, static_cast<std::size_t>(pressioni_omesse)));
    if (senza_risultati && risultati_chiesti) legenda.emplace_back("calcolo non eseguito: nessun risultato");
    // the case or zone of the figures that depend on it (diameters and lengths do not)
    if (con_portate || con_perdite || con_pressioni) {
        const auto vista_prima = vista_corrente;
        vista_corrente = vista_portate;
        for (const std::string& v : {voce_caso_mostrato(), voce_zona_mostrata()})
            if (!v.empty()) legenda.push_back(v);
        vista_corrente = vista_prima;
    }
    if (dxf_etichette[6] != 0 && !pressioni_del_caso && !senza_risultati)
        legenda.push_back(std::string(voce_pressioni_nodi) + " solo nel caso meno favoriti");
    legenda.emplace_back("coordinate in unità di disegno");

    // The legend's box below everything drawn, two rows apart, at its left edge; its rows
    // inside the box and the box as wide as the longest row.
    dispositivo_dxf::riquadro disegno;
    if (!f.estensione(disegno)) disegno = {0, 0, 0, 0};
    std::size_t caratteri = 35;
    for (const auto& r : legenda)
        caratteri = std::max(caratteri, std::min<std::size_t>(utf8_lunghezza(r), 80) + 2);
    const double sinistra = std::trunc(disegno.xmin);
    const double alto = std::floor(disegno.ymin) - 2 * s2;
    const double basso = alto - (static_cast<double>(legenda.size()) + 0.5) * s2;
    const double destra = sinistra + static_cast<double>(caratteri) * h2;
    f.linea_dxf(sinistra, alto, destra, alto);
    f.linea_dxf(destra, alto, destra, basso);
    f.linea_dxf(sinistra, alto, sinistra, basso);
    f.linea_dxf(sinistra, basso, destra, basso);
    for (std::size_t k = 0; k < legenda.size(); ++k)
        f.testo_dxf(sinistra + h2, alto - static_cast<double>(k + 1) * s2, static_cast<long long>(h2), 0,
                    legenda[k]);

    scrivi_file_sostituendo(file, f.contenuto());
}

}  // namespace idraven

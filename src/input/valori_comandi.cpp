#include "input/valori_comandi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "calc/geometria_rete.h"
#include "calc/rami_al_nodo.h"
#include "calc/scarichi.h"
#include "calc/sottoreti.h"
#include "components/dimensionamento_rami.h"
#include "input/analisi_testi.h"

namespace idraven {

vettore<double, 4> parametri_xyzw;
vettore<double, 4> parametri_abcd;
vettore<double, 20> valori_estratti;
vettore<string20, 15> parole_estratte;
std::uint16_t cursore_valori = 0;
double valore_comando = 0;

namespace {

constexpr double nessun_parametro = -999;
constexpr std::size_t caratteri_parola = 10;

char maiuscola(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool carattere_numero(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// Step 1 of the list readers: a text that is one parameter letter alone.
bool lettera_sola(const stringa& t, double& valore) {
    if (t.str().size() != 1) return false;
    const double q = valore_parametro(maiuscola(t.str()[0]));
    if (q == nessun_parametro) return false;
    valore = q;
    return true;
}

// Steps 2-4 of leggi_numero_lista.
void leggi_numero_dal_cursore(const stringa& t, double& valore) {
    const std::string& s = t.str();
    std::string numero;
    while (cursore_valori >= 1 && cursore_valori <= s.size()) {
        const char c = s[cursore_valori - 1];
        if (c == ' ') {
            ++cursore_valori;
            continue;
        }
        if (!carattere_numero(c)) {
            if (c == ',') ++cursore_valori;
            return;
        }
        numero += c;
        ++cursore_valori;
        if (auto v = leggi_reale(numero)) valore = *v;
    }
}

int posizione_carattere(std::string_view testo, char cercato) {
    stringa t(testo);
    const std::size_t p = t.str().find(cercato);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

double coordinata_nodo_x(std::int32_t nodo) { return nodi[nodo].x; }
double coordinata_nodo_y(std::int32_t nodo) { return nodi[nodo].y; }

}  // namespace

void azzera_parametri_testi() {
    if (studio_corrente.in_studio) return;
    parametri_xyzw.riempi(0);
    parametri_abcd.riempi(0);
}

double valore_parametro(char lettera) {
    switch (lettera) {
        case 'X':
            return parametri_xyzw[1];
        case 'Y':
            return parametri_xyzw[2];
        case 'Z':
            return parametri_xyzw[3];
        case 'W':
            return parametri_xyzw[4];
        case 'A':
            return parametri_abcd[1];
        case 'B':
            return parametri_abcd[2];
        case 'C':
            return parametri_abcd[3];
        case 'D':
            return parametri_abcd[4];
        default:
            return nessun_parametro;
    }
}

double valore_parametro_xyzw(char lettera) {
    switch (lettera) {
        case 'X':
        case 'Y':
        case 'Z':
        case 'W':
            return valore_parametro(lettera);
        default:
            return nessun_parametro;
    }
}

double valore_con_moltiplicatore(std::string_view testo) {
    valore_comando = 0;
    stringa t = maiuscolo(stringa(testo));
    if (t.vuoto()) return 0;
    double q = valore_parametro(t.str().back());
    valore_comando = q > 0 ? q : 1;
    if (q > 0) {
        if (t.str().size() == 1) return q;
        auto numero = leggi_reale(std::string_view(t.str()).substr(0, t.str().size() - 1));
        return numero ? *numero * q : 0;
    }
    auto numero = leggi_reale(t.str());
    return numero ? *numero * valore_comando : 0;
}

void estrai_valori(int n, std::string_view testo) {
    for (int i = 1; i <= n; ++i) valori_estratti[i] = 0;
    std::string resto = stringa(testo).str();
    for (int i = 1; i <= n; ++i) {
        std::size_t virgola = resto.find(',');
        if (virgola == std::string::npos) {
            valori_estratti[i] = valore_con_moltiplicatore(resto);
            return;
        }
        valori_estratti[i] = valore_con_moltiplicatore(std::string_view(resto).substr(0, virgola));
        resto.erase(0, virgola + 1);
    }
}

void leggi_numero_lista(std::string_view testo, double& valore) {
    stringa t(testo);
    if (lettera_sola(t, valore)) return;
    leggi_numero_dal_cursore(t, valore);
}

double calcola_espressione_parametro(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const int p = posizione_lettera_parametro(s);
    const int p_piu = posizione_piu(s);
    const int p_meno = posizione_meno(s);
    double fattore = 1;
    double addendo = 0;
    double sottraendo = 0;
    if (p > 1)
        if (auto v = leggi_reale(s.substr(0, p - 1))) fattore = *v;
    if (p_piu > 1)
        if (auto v = leggi_reale(s.substr(p_piu))) addendo = *v;
    if (p_meno > 1)
        if (auto v = leggi_reale(s.substr(p_meno))) sottraendo = *v;
    double v = valore_parametro_xyzw(p > 0 ? maiuscola(s[p - 1]) : ' ');
    if (p > 1) v *= fattore;
    if (p_piu > 0) v += addendo;
    if (p_meno > 0) v -= sottraendo;
    return v;
}

void leggi_numero_espressione(std::string_view testo, double& valore) {
    stringa t(testo);
    if (lettera_sola(t, valore)) return;
    if (posizione_lettera_parametro(t.str()) > 0 &&
        (posizione_piu(t.str()) > 0 || posizione_meno(t.str()) > 0)) {
        valore = calcola_espressione_parametro(t.str());
        return;
    }
    leggi_numero_dal_cursore(t, valore);
}

int posizione_virgola(std::string_view testo) { return posizione_carattere(testo, ','); }
int posizione_piu(std::string_view testo) { return posizione_carattere(testo, '+'); }
int posizione_meno(std::string_view testo) { return posizione_carattere(testo, '-'); }

int posizione_lettera_parametro(std::string_view testo) {
    const std::string s = stringa(testo).str();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = maiuscola(s[i]);
        if (c == 'X' || c == 'Y' || c == 'Z' || c == 'W') return static_cast<int>(i) + 1;
    }
    return 0;
}

void avanza_cursore(std::uint16_t& cursore) { ++cursore; }

void componi_riga_parametri(stringa& riga_xyzw, stringa& riga_abcd, std::uint8_t& definiti) {
    riga_xyzw.svuota();
    riga_abcd.svuota();
    definiti = 0;
    bool qualcuno = false;
    for (int i = 1; i <= 4; ++i) qualcuno = qualcuno || parametri_xyzw[i] > 0 || parametri_abcd[i] > 0;
    if (!qualcuno) return;
    riga_separatore_tabulato();
    static const char* const nomi_xyzw[] = {" X=", " Y=", " Z=", " W="};
    static const char* const nomi_abcd[] = {" a=", " b=", " c=", " d="};
    for (int i = 1; i <= 4; ++i)
        if (parametri_xyzw[i] > 0) riga_xyzw += nomi_xyzw[i - 1] + str_reale(parametri_xyzw[i], 7, 3);
    for (int i = 1; i <= 4; ++i)
        if (parametri_abcd[i] > 0) riga_abcd += nomi_abcd[i - 1] + str_reale(parametri_abcd[i], 7, 3);
    definiti = 1;
}

// --- Binding ------------------------------------------------------------------------

std::int32_t cerca_nodo_vicino(double x, double y) {
    std::int32_t migliore = 1;
    double minima = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 1; i <= num_nodi; ++i) {
        const double d = std::hypot(nodi[i].x - x, nodi[i].y - y);
        if (d <= minima) {
            minima = d;
            migliore = i;
        }
    }
    return migliore;
}

void propaga_colonna_tabella(std::int32_t ramo, double valore) {
    const double k = static_cast<double>(controlla_intervallo<std::uint16_t>(
        static_cast<long long>(std::clamp(std::trunc(valore), -1.0, 65536.0)), 0, 65535));
    for (int cammino = 1; cammino <= 2; ++cammino) {
        std::int32_t nodo = cammino == 1 ? rami[ramo].nodo_iniz : rami[ramo].nodo_fin;
        for (int passo = 1; passo <= 15 && nodo != 0; ++passo) {
            std::uint16_t n = 0;
            rami_al_nodo(nodo, 0, n, 0, 0, 0, 0);
            if (n == 0) return;
            // the walk goes on along the last branch set that leads away from the node (one
            // that starts there, on the way to start nodes, would keep it where it is)
            std::int32_t ultimo = 0;
            for (int i = 1; i <= n; ++i) {
                const std::int32_t r = rami_nodo[i];
                if (orientazione_ramo(r) == orientazione_collettore) continue;
                rami[r].leq_aggiunta = k;
                const std::int32_t seguente = cammino == 1 ? rami[r].nodo_iniz : rami[r].nodo_fin;
                if (seguente != nodo) ultimo = r;
            }
            if (ultimo == 0) break;
            nodo = cammino == 1 ? rami[ultimo].nodo_iniz : rami[ultimo].nodo_fin;
        }
    }
}

std::int32_t cerca_nodo_distanza(double x, double y) {
    if (num_nodi < 1) return 0;
    std::int32_t migliore = 0;
    double minima = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 1; i <= num_nodi; ++i) {
        const double d = std::hypot(nodi[i].x - x, nodi[i].y - y);
        if (migliore == 0 || d < minima) {
            minima = d;
            migliore = i;
        }
    }
    return migliore;
}

bool nel_intervallo_x(double v, double a, double b) {
    return std::min(a, b) - tolleranza_intervallo <= v && v <= std::max(a, b) + tolleranza_intervallo;
}

bool nel_intervallo_y(double v, double a, double b) { return nel_intervallo_x(v, a, b); }

void piede_perpendicolare(double& distanza, double& xf, double& yf, double x1, double y1, double x2,
                          double y2, double px, double py) {
    if (x1 != x2 && y1 != y2) {
        const double m = (y2 - y1) / (x2 - x1);
        const double q = y1 - m * x1;
        distanza = std::fabs(-m * px + py + m * x1 - y1) / std::sqrt(m * m + 1);
        xf = (py + px / m - q) / (m + 1 / m);
        yf = m * xf + q;
        return;
    }
    if (x1 == x2) {
        distanza = std::fabs(px - x1);
        xf = x1;
        yf = py;
    }
    if (y1 == y2) {
        distanza = std::fabs(py - y1);
        xf = px;
        yf = y1;
    }
}

void distanza_punto_retta(double& distanza, double x1, double y1, double x2, double y2, double px,
                          double py) {
    double xf = 0;
    double yf = 0;
    piede_perpendicolare(distanza, xf, yf, x1, y1, x2, y2, px, py);
}

double distanza_punto_mediano(double x1, double y1, double x2, double y2, double px, double py) {
    return std::hypot(px - (x1 + x2) / 2, py - (y1 + y2) / 2);
}

std::int32_t cerca_ramo_vicino(double x0, double y0) {
    if (num_rami < 1) return 0;
    std::int32_t migliore = 0;
    double minima = 0;
    for (std::int32_t k = 1; k <= num_rami; ++k) {
        const tramo& r = rami[k];
        const double x1 = coordinata_nodo_x(r.nodo_iniz);
        const double y1 = coordinata_nodo_y(r.nodo_iniz);
        const double x2 = coordinata_nodo_x(r.nodo_fin);
        const double y2 = coordinata_nodo_y(r.nodo_fin);
        if (!nel_intervallo_x(x0, x1, x2) && !nel_intervallo_y(y0, y1, y2)) continue;
        double d = 0;
        double xf = 0;
        double yf = 0;
        piede_perpendicolare(d, xf, yf, x1, y1, x2, y2, x0, y0);
        if (!nel_intervallo_x(xf, x1, x2) || !nel_intervallo_y(yf, y1, y2)) continue;
        if (d == 0) return k;
        if (migliore == 0 || d < minima) {
            migliore = k;
            minima = d;
        }
    }
    return migliore;
}

std::int32_t cerca_ramo_punto(double x, double y) { return num_rami < 2 ? 0 : cerca_ramo_vicino(x, y); }

void cerca_utenza_nodo_testo(int modo, std::int32_t& ramo, std::int32_t& utenza, double x, double y) {
    ramo = 0;
    utenza = 0;
    const std::int32_t n = cerca_nodo_distanza(x, y);
    ramo = ramo_per_nodo(modo, n);
    if (dati_generali.utenze_su_ramo_vicino == 1) ramo = cerca_ramo_punto(x_testo_corrente, y_testo_corrente);
    std::int32_t primo = 1;
    std::int32_t ultimo = num_utenze;
    if (modo == 0 && dati_generali.tipo_rete != 11) {
        primo = num_utenze + 1;
        ultimo = num_utenze + num_ingressi;
    }
    // nothing is stored beyond the capacity
    if (ultimo > max_utenze) ultimo = max_utenze;
    for (std::int32_t i = primo; i <= ultimo; ++i)
        if (utenze[i].ramo == ramo) utenza = i;
}

void cerca_ingresso_nodo(std::int32_t nodo, std::int32_t& ingresso) {
    ingresso = 0;
    for (std::int32_t i = 1; i <= num_ingressi; ++i)
        if (reti_ingresso[i].nodoiniz == nodo) {
            ingresso = i;
            return;
        }
}

double angolo_ramo(std::int32_t ramo) {
    const tramo& r = rami[ramo];
    const double dx = coordinata_nodo_x(r.nodo_fin) - coordinata_nodo_x(r.nodo_iniz);
    const double dy = coordinata_nodo_y(r.nodo_fin) - coordinata_nodo_y(r.nodo_iniz);
    if (dx == 0) return dy > 0 ? 180 : 360;
    if (dy == 0) return dx > 0 ? 90 : 270;
    const double a = std::fabs(std::atan(dx / dy)) * 57.29;
    if (dx > 0) return dy < 0 ? a : 180 - a;
    return dy > 0 ? 180 + a : 360 - a;
}

bool quasi_orizzontale(double angolo) {
    return angolo <= 45 || (angolo >= 135 && angolo <= 225) || (angolo >= 315 && angolo <= 360);
}

void leggi_parola_lista(std::string_view testo, string20& parola) {
    stringa t(testo);
    std::size_t lunghezza = t.lunghezza();
    std::string p;
    while (cursore_valori >= 1 && cursore_valori <= lunghezza) {
        std::string c = utf8_copia(t.vista(), cursore_valori, 1);
        ++cursore_valori;
        if (c == ";") break;
        if (utf8_lunghezza(p) < caratteri_parola) p += c;
    }
    parola = p;
}

void estrai_parole(int n, std::string_view testo) {
    cursore_valori = 1;
    for (int i = 1; i <= n; ++i) parole_estratte[i] = "";
    for (int i = 1; i <= n; ++i) leggi_parola_lista(testo, parole_estratte[i]);
}

}  // namespace idraven

#include "input/valori_comandi.h"

#include <string>

#include "base/formato_numeri.h"
#include "base/utilita.h"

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

}  // namespace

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

/*
 * Checks typed numbers against a range and builds the messages that explain a refusal.
 * valore_ammesso trims the field name and the text, classifies the text with verifica_valore, then
 * turns the resulting difetto_valore into a message with testo_difetto and testo_valori_ammessi.
 * numero_digitato is the one parsing step all the checks share.
 */
#include "base/valori_ammessi.h"

#include <cmath>

#include "base/formato_numeri.h"
#include "base/utilita.h"

namespace idraven {

std::string testo_limite(double x) {
    // Six decimals, then trimmed: 0.5 prints as "0.500000" and becomes "0.5"; 1000 becomes "1000".
    std::string s = togli_spazi(str_reale(x, 0, 6));
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative limit rounds to "-0.000000", trims to "-0" and is shown as "0".
    if (s == "-0") s = "0";
    return s;
}

namespace {

std::string senza_spazi_esterni(std::string_view t) {
    const auto a = t.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    // Blanks and tabs are trimmed at both ends; an all-blank text gives an empty string.
    return std::string(t.substr(a, t.find_last_not_of(" \t") - a + 1));
}

}  // namespace

std::string testo_valori_ammessi(double minimo, double massimo, bool intero) {
    return std::string(intero ? "numeri interi" : "valori ammessi") + " da " + testo_limite(minimo) + " a " +
           testo_limite(massimo);
}

std::optional<double> numero_digitato(std::string_view testo) {
    const auto v = leggi_reale(testo, true);
    // An infinite or NaN result counts as not a number.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

difetto_valore verifica_valore(std::string_view testo, double minimo, double massimo, bool intero,
                               double& v) {
    const std::string t = senza_spazi_esterni(testo);
    // An empty text after trimming is missing, checked before any parsing.
    if (t.empty()) return valore_mancante;
    const auto n = numero_digitato(t);
    if (!n) return valore_non_numerico;
    // v is written before the integer and range checks, so it holds the number even when it is
    // refused.
    v = *n;
    if (intero && v != std::trunc(v)) return valore_non_intero;
    if (v < minimo || v > massimo) return fuori_limiti;
    return difetto_nessuno;
}

std::string testo_difetto(difetto_valore d) {
    switch (d) {
        case valore_mancante:
            return "valore mancante";
        case valore_non_numerico:
            return "valore non numerico";
        case valore_non_intero:
            return "non è un numero intero";
        case fuori_limiti:
            return "fuori dai limiti";
        default:
            return {};
    }
}

std::optional<double> valore_ammesso(std::string_view campo, std::string_view testo, double minimo,
                                     double massimo, std::string& messaggio, bool intero) {
    const std::string nome = senza_spazi_esterni(campo);
    const std::string t = senza_spazi_esterni(testo);
    const std::string ammessi = testo_valori_ammessi(minimo, massimo, intero);
    double v = 0;
    switch (const difetto_valore d = verifica_valore(t, minimo, massimo, intero, v)) {
        case difetto_nessuno:
            // Cleared on success so a message from an earlier call does not remain.
            messaggio.clear();
            return v;
        case valore_mancante:
            messaggio = nome + ": " + testo_difetto(d) + "! " + ammessi;
            break;
        case valore_non_numerico:
            // Only a non-numeric text is quoted in parentheses; the other defects put the text
            // after "valore".
            messaggio = nome + ": " + testo_difetto(d) + " (" + t + ")! " + ammessi;
            break;
        default:
            messaggio = nome + ": valore " + t + " " + testo_difetto(d) + "! " + ammessi;
    }
    return std::nullopt;
}

}  // namespace idraven

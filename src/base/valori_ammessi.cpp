#include "base/valori_ammessi.h"

#include <cmath>

#include "base/formato_numeri.h"
#include "base/utilita.h"

namespace idraven {

std::string testo_limite(double x) {
    std::string s = togli_spazi(str_reale(x, 0, 6));
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

namespace {

std::string senza_spazi_esterni(std::string_view t) {
    const auto a = t.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return std::string(t.substr(a, t.find_last_not_of(" \t") - a + 1));
}

}  // namespace

std::string testo_valori_ammessi(double minimo, double massimo, bool intero) {
    return std::string(intero ? "numeri interi" : "valori ammessi") + " da " + testo_limite(minimo) + " a " +
           testo_limite(massimo);
}

std::optional<double> numero_digitato(std::string_view testo) {
    const auto v = leggi_reale(testo, true);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<double> valore_ammesso(std::string_view campo, std::string_view testo, double minimo,
                                     double massimo, std::string& messaggio, bool intero) {
    const std::string nome = senza_spazi_esterni(campo);
    const std::string t = senza_spazi_esterni(testo);
    const std::string ammessi = testo_valori_ammessi(minimo, massimo, intero);
    if (t.empty()) {
        messaggio = nome + ": valore mancante! " + ammessi;
        return std::nullopt;
    }
    const auto v = numero_digitato(t);
    if (!v) {
        messaggio = nome + ": valore non numerico (" + t + ")! " + ammessi;
        return std::nullopt;
    }
    if (intero && *v != std::trunc(*v)) {
        messaggio = nome + ": valore " + t + " non è un numero intero! " + ammessi;
        return std::nullopt;
    }
    if (*v < minimo || *v > massimo) {
        messaggio = nome + ": valore " + t + " fuori dai limiti! " + ammessi;
        return std::nullopt;
    }
    messaggio.clear();
    return v;
}

}  // namespace idraven

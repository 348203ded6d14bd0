#include "editors/editori_archivi.h"

#include <cmath>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"

namespace idraven {

bool tasto_numerico_ammesso(char32_t tasto) {
    return (tasto >= U'0' && tasto <= U'9') || tasto == U'.' || tasto == tasto_backspace;
}

bool filtra_tasto_numerico(char32_t tasto) {
    if (tasto_numerico_ammesso(tasto)) return true;
    ui().segnale_acustico();
    return false;
}

bool testo_vuoto(std::string_view testo) { return testo.find_first_not_of(" \t") == std::string_view::npos; }

void teditore_archivio::messaggio(const std::string& testo) {
    ui().messaggio(tipo_messaggio::informazione, testo);
}

void teditore_archivio::errore(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }

bool teditore_archivio::rifiutato() { return errore_input != 0; }

bool teditore_archivio::campo_reale(std::string_view nome, const std::array<std::string, 11>& testi, int i,
                                    double& valore, double minimo, double massimo) {
    if (!cambiato(i, testi) && !testo_vuoto(testi[i])) return true;
    std::string perche;
    const auto v = valore_ammesso(nome, testi[i], minimo, massimo, perche, false, true);
    if (!v) {
        errore_input = 1;
        errore(perche);
        return false;
    }
    valore = *v;
    return true;
}

bool teditore_archivio::campo_intero(std::string_view nome, const std::array<std::string, 11>& testi, int i,
                                     std::int16_t& valore, std::int16_t minimo, std::int16_t massimo) {
    double x = valore;
    if (!campo_reale_intero(nome, testi[i], !cambiato(i, testi) && !testo_vuoto(testi[i]), x, minimo,
                            massimo))
        return false;
    valore = static_cast<std::int16_t>(x);
    return true;
}

bool teditore_archivio::campo_reale_intero(std::string_view nome, const std::string& testo, bool invariato,
                                           double& valore, double minimo, double massimo) {
    if (invariato) return true;
    std::string perche;
    const auto v = valore_ammesso(nome, testo, minimo, massimo, perche, true, true);
    if (!v) {
        errore_input = 1;
        errore(perche);
        return false;
    }
    valore = *v;
    return true;
}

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

std::optional<double> valore_ammesso(std::string_view campo, std::string_view testo, double minimo,
                                     double massimo, std::string& messaggio, bool intero,
                                     bool virgola_decimale) {
    const std::string nome = senza_spazi_esterni(campo);
    const std::string t = senza_spazi_esterni(testo);
    const std::string ammessi = testo_valori_ammessi(minimo, massimo, intero);
    if (t.empty()) {
        messaggio = nome + ": valore mancante! " + ammessi;
        return std::nullopt;
    }
    const auto v = leggi_reale(t, virgola_decimale);
    if (!v || !std::isfinite(*v)) {
        messaggio = nome + ": valore non numerico (" + t + ")! " + ammessi +
                    (virgola_decimale ? "" : ", con il punto decimale");
        return std::nullopt;
    }
    if (*v < minimo || *v > massimo || (intero && *v != std::trunc(*v))) {
        messaggio = nome + ": valore " + t + " fuori dai limiti! " + ammessi;
        return std::nullopt;
    }
    messaggio.clear();
    return v;
}

std::string testo_reale_editore(double x, int w, int d, int blank) {
    std::string t = str_reale(x, w, d);
    for (int i = 0; i < blank && !t.empty() && t.front() == ' '; ++i) t.erase(0, 1);
    return t;
}

}  // namespace idraven

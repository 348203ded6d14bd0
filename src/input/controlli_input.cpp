#include "input/controlli_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "components/insiemi_rete.h"
#include "components/pompe.h"
#include "components/rami_al_nodo.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "input/valori_comandi.h"

namespace idraven {

vettore<std::uint8_t, 5000> errori_rami;

namespace {

const char* const testo_nessun_ingresso = "?nessun ingresso nella rete!";

std::string a_destra(std::string s, std::size_t larghezza) { return utf8_riempi_destra(s, larghezza); }

void riga_nodo_senza_utenza(std::int32_t nodo) {
    scrivi_riga_tabulato("nel nodo terminale=" + str_intero(nodo, 4) + " nessuna utenza definita");
}

bool utenza_nel_nodo(std::int32_t nodo) {
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenze[u].nodo == nodo) return true;
    return false;
}

// The message text of a network without inlet, once in the drawing; also once when the text
// came back from a saved project (read upper-cased, without its state).
void segna_nessun_ingresso() {
    const stringa messaggio = maiuscolo(stringa(testo_nessun_ingresso));
    for (std::uint16_t t = 1; t <= num_testi; ++t)
        if (maiuscolo(stringa(testi[t].str())) == messaggio) {
            testi_stato[t] = 5;
            return;
        }
    if (num_testi >= max_testi) return;
    ++num_testi;
    testi[num_testi] = testo_nessun_ingresso;
    testi_x[num_testi] = 10;
    testi_y[num_testi] = 10;
    testi_stato[num_testi] = 5;
}

// The range of the values a command carries; any other number of a text only needs to be
// finite and within valore_massimo.
struct campo_valori {
    std::string_view chiave;
    double minimo;
    double massimo;
};
constexpr double valore_massimo = 1e9;
constexpr campo_valori campi_comandi[] = {
    {"H=", -1000, 2000},  // head at an inlet, m
    {"UC=", 0, 100000},   // load units of a sanitary user
    {"@", -1000, 10000},  // node elevation, m
};
constexpr campo_valori campo_lunghezza{"", 0, 100000};  // a plain number: branch length, m

// X, Y, Z, W as the study gave them and the drawing's own texts set them.
double parametri_visti[4] = {};

// The value of parameter X, Y, Z or W; -999 for any other letter.
double parametro(char lettera) {
    switch (lettera) {
        case 'X':
            return parametri_visti[0];
        case 'Y':
            return parametri_visti[1];
        case 'Z':
            return parametri_visti[2];
        case 'W':
            return parametri_visti[3];
        default:
            return -999;
    }
}

std::string maiuscole(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string senza_spazi(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

// The number a field of a command holds: nothing for a word; the value (NaN for a text that
// names no finite number) for a number, a trailing parameter letter being its factor.
std::optional<double> numero_campo(const std::string& campo) {
    const std::string m = maiuscole(campo);
    for (const char* w : {"NAN", "+NAN", "-NAN", "INF", "+INF", "-INF", "INFINITY", "+INFINITY", "-INFINITY"})
        if (m == w) return std::nan("");
    // a parameter letter alone, or after its factor, stands for a number only when defined
    if (m.size() == 1 && parametro(m[0]) != -999) {
        const double p = parametro(m[0]);
        return p > 0 ? p : std::nan("");
    }
    if (m.empty() ||
        !(std::isdigit(static_cast<unsigned char>(m[0])) || m[0] == '-' || m[0] == '+' || m[0] == '.'))
        return std::nullopt;
    char* fine = nullptr;
    const double v = std::strtod(m.c_str(), &fine);
    if (fine == m.c_str()) return std::nullopt;
    if (fine + 1 == m.c_str() + m.size() && parametro(m.back()) != -999) {
        const double fattore = parametro(m.back());
        return fattore > 0 ? v * fattore : std::nan("");
    }
    return v;
}

std::string testo_limite(double v) { return str_reale(v, 1, v == std::trunc(v) ? 0 : 3); }

// The command range of text t, and the part of it that holds the values; false when the text
// carries no value (a name, a keyword, a number inside words).
bool campo_del_testo(const std::string& t, campo_valori& campo, std::string& resto) {
    const std::string m = maiuscole(t);
    for (const campo_valori& c : campi_comandi)
        if (m.starts_with(c.chiave)) {
            campo = c;
            resto = t.substr(c.chiave.size());
            return true;
        }
    campo = {"", -valore_massimo, valore_massimo};
    if (const std::size_t uguale = m.find('='); uguale != std::string::npos) {
        resto = t.substr(uguale + 1);
        return true;
    }
    // a plain number (with its parameter letter) is a branch length
    const auto v = numero_campo(t);
    if (!v || (t.size() == 1 && std::isnan(*v))) return false;  // a lone letter may be a mark
    if (!std::isnan(*v)) {
        char* fine = nullptr;
        std::strtod(m.c_str(), &fine);
        const bool lettera = *fine != 0 && fine[1] == 0 && parametro(*fine) != -999;
        if (*fine != 0 && !lettera) return false;
    }
    campo = campo_lunghezza;
    resto = t;
    return true;
}

// Text n: every numeric field finite and within the range of its command.
bool valori_testo_validi(std::uint16_t n) {
    const std::string t = senza_spazi(testi[n].str());
    campo_valori campo{};
    std::string resto;
    if (t.empty() || !campo_del_testo(t, campo, resto)) return true;
    std::size_t inizio = 0;
    while (inizio <= resto.size()) {
        std::size_t fine = resto.find_first_of(",;", inizio);
        if (fine == std::string::npos) fine = resto.size();
        const auto v = numero_campo(senza_spazi(std::string_view(resto).substr(inizio, fine - inizio)));
        inizio = fine + 1;
        if (!v || (std::isfinite(*v) && *v >= campo.minimo && *v <= campo.massimo)) continue;
        std::string riga;
        if (const std::int32_t linea = linea_del_testo(n); linea > 0) riga = "linea" + str_intero(linea, 5) + " ";
        riga += std::isfinite(*v) ? "valore fuori dai limiti " + testo_limite(campo.minimo) + ".." +
                                        testo_limite(campo.massimo)
                                  : "valore non numerico o parametro non definito";
        segnala_errore_testo(n, riga + ": " + t);
        return false;
    }
    return true;
}

// The general data with their plausible ranges.
struct dato_generale {
    const char* nome;
    double tdati_generali::*campo;
    double minimo;
    double massimo;
};
// Fields whose meaning changes with the kind only need to be finite and within valore_massimo.
constexpr dato_generale dati_con_limiti[] = {
    {"perdita ammessa", &tdati_generali::perdita_ammessa, 0, 100000},
    {"pressione alimentazione", &tdati_generali::pressione_alimentazione, -1000, 1000000},
    {"pressione gas", &tdati_generali::pressione_gas, 0, 100000},
    {"diametro minimo", &tdati_generali::diametro_minimo, 0, valore_massimo},
    {"pressione valvola sicurezza", &tdati_generali::pressione_valvola_sicurezza, -valore_massimo, valore_massimo},
    {"temperatura aria", &tdati_generali::temperatura_aria, -valore_massimo, valore_massimo},
    {"altitudine", &tdati_generali::altitudine, -1000, 9000},
    {"temperatura mandata", &tdati_generali::temperatura_mandata, -valore_massimo, valore_massimo},
    {"temperatura esterna", &tdati_generali::temperatura_esterna, -valore_massimo, valore_massimo},
    {"volume caldaia", &tdati_generali::volume_caldaia, 0, valore_massimo},
    {"pressione minima erogatori", &tdati_generali::pressione_minima_erogatori, -valore_massimo, valore_massimo},
    {"salto termico", &tdati_generali::salto_termico, -valore_massimo, valore_massimo},
    {"temperatura ambiente", &tdati_generali::temperatura_ambiente, -valore_massimo, valore_massimo},
    {"riempimento", &tdati_generali::riempimento, -valore_massimo, valore_massimo},
};

}  // namespace

void segnala_errore_testo(std::uint16_t n, std::string_view messaggio) {
    if (n != 0) testi_errore[n] = 1;
    registra_errore(messaggio);
    scrivi_riga_rossa("[" + str_intero(n, 3) + "] " + std::string(messaggio));
}

void segnala_errore_rete(std::uint16_t, std::string_view messaggio) { registra_errore(messaggio); }

bool controlla_lunghezze() {
    if (rete_scarichi() || num_linee == 0) return true;
    bool ok = true;
    std::string elenco;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (rami[i].lunghezza > 0) continue;
        elenco += str_intero(i, 3) + " ";
        if (errori_rami[i] == 0) errori_rami[i] = 1;
        ok = false;
    }
    if (!ok) segnala_errore_rete(0, utf8_sinistra(" rami con lunghezza non definita=" + elenco, 80));
    return ok;
}

namespace {

// For each node number 0..the highest end, the branches that meet it (a branch from a node to
// itself once); empty when an end lies outside 0..1,000,000.
std::vector<std::int32_t> rami_per_estremo() {
    const std::int32_t massimo = estremo_massimo_rami();
    if (massimo < 0) return {};
    std::vector<std::int32_t> conteggio(static_cast<std::size_t>(massimo) + 1, 0);
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        ++conteggio[static_cast<std::size_t>(r.nodo_iniz)];
        if (r.nodo_fin != r.nodo_iniz) ++conteggio[static_cast<std::size_t>(r.nodo_fin)];
    }
    return conteggio;
}

}  // namespace

bool controlla_collegamenti() {
    bool ok = true;
    // a branch is connected when another branch meets one of its ends
    const std::vector<std::int32_t> conteggio =
        num_rami > 0 ? rami_per_estremo() : std::vector<std::int32_t>{};
    const auto collegato = [&](std::int32_t i) {
        if (conteggio.empty()) return ramo_collegato(static_cast<std::int16_t>(i));
        const tramo& r = rami[i];
        return conteggio[static_cast<std::size_t>(r.nodo_iniz)] > 1 ||
               conteggio[static_cast<std::size_t>(r.nodo_fin)] > 1;
    };
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (collegato(i)) continue;
        ok = false;
        errori_rami[i] = 4;
        segnala_errore_rete(0, "Ramo:" + str_intero(i, 4) + " non collegato!");
    }
    return ok;
}

void controlla_nodi_terminali(bool& trovato) {
    for (int d = 1; d <= num_derivazioni; ++d) {
        const std::int32_t nodo = derivazioni[d].nodofinale;
        trovato = utenza_nel_nodo(nodo);
        if (!trovato && !rete_antincendio()) riga_nodo_senza_utenza(nodo);
    }
}

void controlla_terminali_percorsi(bool& trovato) {
    for (int p = 1; p <= num_percorsi; ++p) {
        const std::int32_t nodo = percorsi[p].nodo_finale;
        trovato = utenza_nel_nodo(nodo);
        if (!trovato) riga_nodo_senza_utenza(nodo);
    }
}

bool controlla_rete_disegnata() {
    if (rete_scarichi()) return true;
    if (num_ingressi < 1) {
        segna_nessun_ingresso();
        registra_errore("nessun ingresso nella rete!");
    }
    bool trovato = false;
    if (rete_aeraulica())
        controlla_terminali_percorsi(trovato);
    else
        controlla_nodi_terminali(trovato);
    riga_separatore_tabulato();
    const bool lunghezze = controlla_lunghezze();
    bool utenze_ok = true;
    if (num_utenze < 1) {
        scrivi_riga_rossa("Non sono state definite utenze");
        registra_errore("Non sono state definite utenze");
        utenze_ok = false;
    }
    const bool pompe = verifica_codici_pompe();
    return lunghezze && utenze_ok && pompe;
}

void controlla_portate_negative() {
    if (num_rami < 1 || dati_generali.quote_variabili == 1) return;
    bool scritte = false;
    for (int d = 1; d <= num_derivazioni; ++d) {
        const std::uint16_t b = derivazioni[d].ramo[1];
        if (b == 0 || rami[b].portata >= 0) continue;
        scrivi_riga_tabulato(
            "nel ramo derivazione=" + a_destra(str_intero(b, 4), 7) +
            "(utenza) portata negativa(?)=" + a_destra(str_reale(rami[b].portata, 7, 3), 10));
        scritte = true;
    }
    if (!scritte) return;
    scrivi_riga_tabulato("portate negative nelle utenze sono dovute a prevalenze insufficienti");
    scrivi_riga_tabulato("dovute a quote di uscita che, anche se minori di quelle di ingresso");
    scrivi_riga_tabulato("si rivelano troppo elevate in presenza delle perdite di carico");
    scrivi_riga_tabulato(" deve risultare QG1-perdite>=QG2");
    scrivi_riga_tabulato("QG1=quota di ingresso QG2=quota di uscita");
    riga_separatore_tabulato();
}

void verifica_nodo_utenza(int modo, std::int32_t nodo, std::uint16_t, std::string_view, bool& ok) {
    ok = false;
    if (modo == 0) {
        for (int i = 1; i <= std::min<int>(num_ingressi, max_sottoreti) && !ok; ++i)
            ok = reti_ingresso[i].nn > 0 && reti_ingresso[i].nodo[1] == nodo;
        if (!ok)
            scrivi_riga_tabulato("nodo=" + str_intero(nodo, 4) +
                                 " I comandi utenza andrebbero collocati nei nodi ingresso");
        return;
    }
    for (int d = 1; d <= num_derivazioni && !ok; ++d) {
        const trete& t = derivazioni[d];
        if (t.nodofinale == nodo) ok = true;
        if (rete_radiatori())
            for (int k = 2; k <= t.nodi_memorizzati() && !ok; ++k) ok = t.nodo[k] == nodo;
    }
    if (!ok && !rete_antincendio())
        scrivi_riga_tabulato("nodo=" + str_intero(nodo, 4) +
                             " I comandi utenza andrebbero collocati nei nodi terminali di uscita");
}

void stampa_errori_calcolo() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%report errori calcolo=" + str_intero(num_log_errori, 3));
    for (int i = 1; i <= std::min<int>(num_log_errori, 300); ++i)
        scrivi_riga_tabulato("[" + str_intero(i, 3) + "] " + log_errori[i].str());
}

}  // namespace idraven

namespace idraven {

bool controlla_valori_comandi() {
    // the parameters first: a text may use one set by a later text
    for (int i = 1; i <= 4; ++i) parametri_visti[i - 1] = parametri_xyzw[i];
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = maiuscole(senza_spazi(testi[n].str()));
        const auto k = std::string_view("XYZW").find(t.empty() ? ' ' : t[0]);
        if (t.size() < 3 || t[1] != '=' || k == std::string_view::npos) continue;
        const auto v = numero_campo(t.substr(2));
        // a nominal-diameter word defines it too
        parametri_visti[k] = v ? (std::isfinite(*v) ? *v : 0) : 1;
    }
    bool validi = true;
    for (std::uint16_t n = 1; n <= num_testi; ++n)
        if (!valori_testo_validi(n)) validi = false;
    for (const dato_generale& d : dati_con_limiti) {
        const double v = dati_generali.*d.campo;
        if (std::isfinite(v) && v >= d.minimo && v <= d.massimo) continue;
        const std::string riga = std::string("dato generale ") + d.nome +
                                 (std::isfinite(v) ? "=" + str_reale(v, 1, 3) + " fuori dai limiti " +
                                                         testo_limite(d.minimo) + ".." + testo_limite(d.massimo)
                                                   : " non numerico");
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        validi = false;
    }
    if (!validi) scrivi_riga_rossa("valori non ammessi nei testi o nei dati generali: calcolo non eseguito");
    return validi;
}

bool ramo_collegato(std::int16_t i) {
    const tramo& r = rami[i];
    for (std::int32_t j = 1; j <= num_rami; ++j) {
        if (j == i) continue;
        const tramo& a = rami[j];
        if (a.nodo_iniz == r.nodo_iniz || a.nodo_iniz == r.nodo_fin || a.nodo_fin == r.nodo_iniz ||
            a.nodo_fin == r.nodo_fin)
            return true;
    }
    return false;
}

}  // namespace idraven

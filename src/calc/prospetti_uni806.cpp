#include "calc/prospetti_uni806.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/valori_ammessi.h"
#include "calc/calcolo_cross.h"

namespace idraven {

vettore<tprospetto_uni806, 8> prospetti_uni806;

int colonne_prospetto(int serie) {
    static constexpr int colonne[8] = {7, 13, 10, 11, 12, 12, 9, 10};
    return serie >= 1 && serie <= 8 ? colonne[serie - 1] : 0;
}

namespace {

// The fields of a line split at ";", each value followed by ";": nothing after the last ";"
// adds no field.
std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> r;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = riga.find(';', inizio);
        r.push_back(riga.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    if (riga_bianca(r.back())) r.pop_back();
    return r;
}

// What each of the six lines of a table file holds, and the range of its numbers. The lines
// the form may write with empty fields (celle_colonna_uni806 leaves a 0 single load, an inner
// diameter not above 0 and a 0 length blank) take an empty field as 0; on the others every
// column needs its value. Loads and diameters cannot be negative; a length not above 0 means
// no limit, as the form may have saved it.
enum class genere_riga { intero, reale, testo };
struct regola_riga {
    genere_riga genere;
    bool vuoti_ammessi;
    double minimo = 0;
    double massimo = 0;
};
constexpr regola_riga regole_righe[6] = {
    {genere_riga::intero, false, 0, INT16_MAX},               // carico_max
    {genere_riga::intero, true, 0, INT16_MAX},                // uc_max
    {genere_riga::testo, false},                              // dn
    {genere_riga::reale, true, 0, diametro_tabelle_massimo},  // d_int, mm
    {genere_riga::intero, true, INT16_MIN, INT16_MAX},        // l_max, whole metres
    {genere_riga::intero, false, INT16_MIN, INT16_MAX},       // the sixth list, not used
};

// "da <minimo> a <massimo>" of a line of numbers.
std::string limiti_riga(const regola_riga& r) {
    return "da " + testo_limite(r.minimo) + " a " + testo_limite(r.massimo);
}

// What line i of a table of n columns must hold, for the message that refuses it.
std::string atteso_riga(int i, int colonne) {
    const regola_riga& r = regole_righe[i - 1];
    const std::string n = std::to_string(colonne);
    const std::string vuoti = r.vuoti_ammessi ? " o campi vuoti" : "";
    switch (r.genere) {
        case genere_riga::intero:
            return n + " numeri interi " + limiti_riga(r) + vuoti + ", ciascuno seguito da \";\"";
        case genere_riga::reale:
            return n + " numeri " + limiti_riga(r) + vuoti + ", ciascuno seguito da \";\"";
        case genere_riga::testo:
            break;
    }
    return n + " sigle di diametro di al massimo " + std::to_string(string10::capacita) + " caratteri" +
           vuoti + ", ciascuna seguita da \";\"";
}

}  // namespace

std::string difetto_campo_uni806(int riga, std::string_view campo) {
    if (riga < 1 || riga > 6) return "è oltre le sei righe";
    const regola_riga& r = regole_righe[riga - 1];
    // the separators of the file: a field holding one would split into two or end its line
    if (campo.find_first_of(";\r\n") != std::string_view::npos) return "contiene \";\" o un a capo";
    if (riga_bianca(campo)) return r.vuoti_ammessi ? std::string() : "è vuoto";
    // the label is kept in 10 characters: a longer one would be cut without a word
    if (r.genere == genere_riga::testo)
        return utf8_lunghezza(campo) > string10::capacita
                   ? "è più lungo di " + std::to_string(string10::capacita) + " caratteri"
                   : std::string();
    const auto v = leggi_reale(campo);
    if (!v || !std::isfinite(*v)) return "non è un numero";
    if (r.genere == genere_riga::intero && *v != std::trunc(*v)) return "non è intero";
    if (*v < r.minimo || *v > r.massimo) return "è fuori dai limiti";
    return {};
}

std::string campo_atteso_uni806(int riga) {
    if (riga < 1 || riga > 6) return {};
    const regola_riga& r = regole_righe[riga - 1];
    const std::string vuoto = r.vuoti_ammessi ? " o nulla" : "";
    switch (r.genere) {
        case genere_riga::intero:
            return "un numero intero " + limiti_riga(r) + vuoto;
        case genere_riga::reale:
            return "un numero " + limiti_riga(r) + vuoto;
        case genere_riga::testo:
            break;
    }
    return "una sigla di diametro di al massimo " + std::to_string(string10::capacita) + " caratteri" + vuoto;
}

std::string campo_digitato_uni806(int riga, std::string_view campo) {
    std::string t(campo);
    if (riga < 1 || riga > 6 || regole_righe[riga - 1].genere == genere_riga::testo) return t;
    if (!numero_digitato(t)) return t;
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

std::filesystem::path file_prospetto_uni806(int serie) {
    return cartella_sistema / ("prospetto" + std::to_string(serie) + ".txt");
}

void leggi_prospetto_uni806(int n, tprospetto_uni806& p) {
    const std::filesystem::path percorso = file_prospetto_uni806(n);
    const int colonne = colonne_prospetto(n);
    tprospetto_uni806 letto;
    // line i whole (a line cut short would cut a value), checked against its rule: one field
    // per column, none empty where the rule wants a value; numbers read, fractions refused on
    // the lines of whole numbers
    auto letta = [&](int i) {
        file_testo_archivi.leggi_riga();
        const std::string riga = file_testo_archivi.riga_n(static_cast<std::size_t>(i));
        auto guasta = [&](const std::string& perche) {
            return errore_riga_archivio(percorso, static_cast<std::size_t>(i), riga,
                                        atteso_riga(i, colonne) + " (" + perche + ")");
        };
        std::vector<std::string> c = campi(riga);
        // a field missing or one more than the table's columns: the values would not stand
        // in their columns
        if (static_cast<int>(c.size()) != colonne) throw guasta("ne ha " + std::to_string(c.size()));
        const regola_riga& regola = regole_righe[i - 1];
        std::vector<double> valori(c.size(), 0.0);
        for (std::size_t k = 0; k < c.size(); ++k) {
            const std::string difetto = difetto_campo_uni806(i, c[k]);
            if (!difetto.empty()) throw guasta("il campo " + std::to_string(k + 1) + " " + difetto);
            if (regola.genere != genere_riga::testo && !riga_bianca(c[k])) valori[k] = *leggi_reale(c[k]);
        }
        return std::pair{c, valori};
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(
            risolvi_file_dati(percorso.parent_path(), percorso.filename().string()), ec))
        throw errore_file_mancante(percorso, "il file:" + percorso.string() + " non esiste!");
    leggi_file_completo(percorso, [&] {
        const auto carico = letta(1), uc = letta(2), dn = letta(3), d_int = letta(4), l_max = letta(5),
                   sesta = letta(6);
        for (int c = 1; c <= colonne; ++c) {
            const auto k = static_cast<std::size_t>(c - 1);
            letto.carico_max[c] = static_cast<std::int16_t>(carico.second[k]);
            letto.uc_max[c] = static_cast<std::int16_t>(uc.second[k]);
            letto.dn[c] = dn.first[k];
            letto.d_int[c] = d_int.second[k];
            letto.l_max[c] = l_max.second[k];
            letto.sesta_riga[c] = static_cast<std::int16_t>(sesta.second[k]);
        }
    });
    p = letto;
}

void leggi_prospetti_uni806() {
    for (int n = 1; n <= 8; ++n) leggi_prospetto_uni806(n, prospetti_uni806[n]);
}

std::array<std::string, 6> celle_colonna_uni806(const tprospetto_uni806& p, int c) {
    std::array<std::string, 6> t;
    t[0] = str_intero(p.carico_max[c]);
    t[1] = p.uc_max[c] != 0 ? str_intero(p.uc_max[c]) : std::string();
    t[2] = p.dn[c].str();
    t[3] = p.d_int[c] > 0 ? str_reale(p.d_int[c], 1, 1) : std::string();
    t[4] = p.l_max[c] != 0 ? str_reale(p.l_max[c], 1, 0) : std::string();
    t[5] = str_intero(p.sesta_riga[c]);
    return t;
}

void scrivi_prospetto_uni806(int serie, const std::vector<std::array<std::string, 6>>& colonne) {
    scrivi_archivio(file_prospetto_uni806(serie), [&] {
        for (std::size_t i = 0; i < 6; ++i) {
            std::string riga;
            for (const auto& colonna : colonne) riga += colonna[i] + ";";
            file_testo_archivi.scrivi_riga(riga);
        }
    });
}

std::string titolo_prospetto_uni806(int serie) {
    const std::string nome = serie >= 1 && serie <= 8 ? nomi_serie_uni806[serie].str() : std::string();
    return "norme UNI EN 806 Prospetto 3." + std::to_string(serie) + ":" + nome;
}

std::vector<std::string> righe_prospetti_uni806() {
    std::vector<std::string> righe;
    auto cella = [](const std::string& t) { return utf8_riempi_destra(t, 10); };
    for (int n = 1; n <= 8; ++n) {
        const tprospetto_uni806& p = prospetti_uni806[n];
        righe.push_back(std::string(69, '-'));
        righe.push_back(titolo_prospetto_uni806(n));
        righe.push_back("carico     UC        DN        Dint      L max     ");
        righe.push_back("max        max                  mm       m");
        for (int c = 1; c <= colonne_prospetto(n); ++c) {
            righe.push_back(cella(str_intero(p.carico_max[c], 5)) +
                            cella(p.uc_max[c] != 0 ? str_intero(p.uc_max[c], 5) : std::string(5, ' ')) +
                            cella(p.dn[c].str()) + cella(str_reale(p.d_int[c], 5, 1)) +
                            cella(p.l_max[c] != 0 ? str_reale(p.l_max[c], 5, 0) : std::string(5, ' ')));
        }
    }
    return righe;
}

std::int16_t classe_diametro_uni806(int serie, int colonna) {
    switch (serie) {
        case 2:
        case 5:
        case 6:
            if (colonna <= 3) return 1;
            if (colonna <= 6) return 4;
            break;
        case 3:
        case 7:
        case 8:
            if (colonna <= 3) return 1;
            break;
        case 4:
            if (colonna <= 2) return 1;
            if (colonna <= 5) return 4;
            break;
        default:
            break;
    }
    return static_cast<std::int16_t>(colonna);
}

namespace {

// The series a branch was given by a command, 0 when it follows the project's.
int serie_propria(const tramo& r) { return r.serie_default == 0 ? r.serie : 0; }

std::int16_t intero16(double v) {
    return static_cast<std::int16_t>(std::clamp(std::trunc(v), double(INT16_MIN), double(INT16_MAX)));
}

void report_serie_rami() {
    // the series' name whole, up to the end of the line
    const campi_tabella campi{{4, "ramo", ""}, {76, "serie", "", 2}};
    std::vector<std::string> righe;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const int s = serie_propria(rami[b]);
        if (s == 0) continue;
        riga_campi c(campi);
        c.intero(b).testo(s >= 1 && s <= 8 ? nomi_serie_uni806[s].str() : std::string());
        righe.push_back(c.str());
    }
    if (righe.empty()) return;
    scrivi_tabella_campi("serierami", "assegnazione serie tubazioni diversa da quella di default", campi,
                         righe);
    riga_separatore_tabulato();
}

// uc_max of every branch: the largest single-appliance load among the users whose branch
// lies on a path through it that no blocked branch cuts.
void uc_max_rami() {
    std::vector<std::int16_t> carico_ramo(static_cast<std::size_t>(num_rami) + 1, 0);
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const std::int32_t r = utenze[u].ramo;
        if (r < 1 || r > num_rami) continue;
        auto& c = carico_ramo[static_cast<std::size_t>(r)];
        c = std::max(c, intero16(utenze[u].portata_utenza));
    }
    for (std::int32_t b = 1; b <= num_rami; ++b) rami[b].unita_carico = 0;
    for (int p = 1; p <= num_percorsi; ++p) {
        // a user cut off by a blocked branch loads none of its path
        if (percorso_con_ramo_bloccato(p)) continue;
        const tpercorso& per = percorsi[p];
        const int n = std::clamp<int>(per.num_rami, 0, max_rami_percorso);
        std::int16_t massimo = 0;
        for (int i = 1; i <= n; ++i) {
            const std::int32_t r = per.rami[i];
            if (r >= 1 && r <= num_rami)
                massimo = std::max(massimo, carico_ramo[static_cast<std::size_t>(r)]);
        }
        for (int i = 1; i <= n; ++i) {
            const std::int32_t r = per.rami[i];
            if (r >= 1 && r <= num_rami) rami[r].unita_carico = std::max(rami[r].unita_carico, massimo);
        }
    }
}

}  // namespace

void dimensiona_uni806() {
    report_serie_rami();
    uc_max_rami();
    // a table that admits no load (not read at start-up, or emptied) sizes nothing: its
    // branches are counted and said once per series
    std::array<int, 9> senza_prospetto{};
    std::array<int, 9> oltre_prospetto{};
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        tramo& r = rami[b];
        int se = serie_propria(r);
        if (se < 1 || se > 8) {
            se = dati_generali.serie_progetto;
            r.serie = static_cast<std::uint8_t>(std::clamp<int>(se, 0, 255));
        }
        if (se < 1 || se > 8) continue;
        const tprospetto_uni806& p = prospetti_uni806[se];
        const int colonne = colonne_prospetto(se);
        bool senza_carichi = true;
        for (int c = 1; c <= colonne && senza_carichi; ++c) senza_carichi = p.carico_max[c] <= 0;
        if (senza_carichi) {
            ++senza_prospetto[static_cast<std::size_t>(se)];
            continue;
        }
        const double lunghezza = r.lunghezza;
        // the load summed like a flow: its size, whatever the drawn direction
        const double carico = std::trunc(std::fabs(r.portata));
        bool ammesso = false;
        for (int c = 1; c <= colonne; ++c) {
            if (p.carico_max[c] < carico) continue;
            if (p.uc_max[c] != 0 && p.uc_max[c] < r.unita_carico) continue;
            if (p.l_max[c] < lunghezza && p.l_max[c] > 0) continue;
            r.tubazione = c;
            // a column without a length limit leaves none from an earlier choice or command
            r.leq_aggiunta = p.l_max[c] > 0 ? p.l_max[c] : 0;
            ammesso = true;
            break;
        }
        // the branch keeps its pipe, which no column of its table gives it: named in the
        // listing, counted once per series
        if (!ammesso) {
            ++oltre_prospetto[static_cast<std::size_t>(se)];
            scrivi_riga_rossa("ramo" + str_intero(b, 5) + " carico=" + str_reale(carico, 1, 0) +
                              " UC, singola " + str_intero(r.unita_carico) + " UC, L=" +
                              str_reale(lunghezza, 1, 1) + " m: oltre il prospetto 3." + std::to_string(se));
        }
    }
    for (int se = 1; se <= 8; ++se) {
        const int n = oltre_prospetto[static_cast<std::size_t>(se)];
        if (n == 0) continue;
        const std::string riga = "prospetto 3." + std::to_string(se) + ": " + std::to_string(n) +
                                 (n == 1 ? " ramo oltre i suoi limiti" : " rami oltre i suoi limiti") +
                                 ", diametro non scelto";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
    }
    for (int se = 1; se <= 8; ++se) {
        const int n = senza_prospetto[static_cast<std::size_t>(se)];
        if (n == 0) continue;
        const std::string riga = "prospetto 3." + std::to_string(se) +
                                 " vuoto o non letto all'avvio: " + std::to_string(n) +
                                 (n == 1 ? " ramo" : " rami") + " senza diametro";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
    }
}

}  // namespace idraven

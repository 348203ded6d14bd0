/*
 * Maps each of the 120 grid rows to a rule (regola_riga), and every other function works from that
 * rule. valore_riga_opzione turns the number in opzioni[r] into cell text. scegli_riga_opzione
 * opens the row's list chooser and stores the pick. leggi_riga_opzione parses a typed cell back.
 * fine_opzioni checks every number row before reading any of them, then calls scrivi_opzioni. Row
 * 76 is the exception: it reads and writes directory_lavoro instead of opzioni.
 */
#include "shell/opzioni_griglia.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "components/accidentalita.h"
#include "components/discontinuita.h"
#include "components/fluidi.h"
#include "components/tubazioni.h"

namespace idraven {

namespace {

using g = genere_riga_opzione;

// Inclusive on both ends: fra(r, 3, 10) holds for 3 and for 10.
bool fra(int r, int a, int b) { return r >= a && r <= b; }

// The option cut to a whole number; 0 when it does not fit an int.
int valore_intero(int r) {
    double v = std::trunc(opzioni[r]);
    // The negated test also catches NaN, which fails both comparisons; 3e9 or NaN gives 0, while
    // -7.9 truncates to -7.
    if (!(v >= -2147483647.0 && v <= 2147483647.0)) return 0;
    return static_cast<int>(v);
}

// A name looked up in an archive: empty for a code the archive cannot name.
template <class F>
std::string nome_sicuro(F&& f) {
    // Any std::exception from the lookup becomes an empty name, so a stored code the archive
    // cannot name shows a blank cell instead of ending the grid.
    try {
        return f();
    } catch (const std::exception&) {
        return "";
    }
}

// The upper bound handed to the chooser for each list kind; kinds without a chooser get 0.
int massimo_elenco(genere_riga_opzione genere) {
    switch (genere) {
        case g::serie_tubi:
            return max_serie_tubi;
        case g::fluido:
            return num_fluidi;
        case g::disc_acqua:
            return num_discontinuita;
        case g::disc_aria:
            return num_accidentalita;
        default:
            return 0;
    }
}

}  // namespace

// Rows that match nothing (77, 78, and anything outside 1..120) get the default rule vuota, so
// they show nothing and are never read back. The last field of a chooser rule is the list kind
// given to scegli_da_elenco: row 11, for example, opens list 21 bounded by max_serie_tubi.
regola_riga_opzione regola_riga(int r) {
    if (r == 1 || r == 11 || r == 60) return {g::serie_tubi, 0, 0, 21};
    if (r == 2 || r == 12 || r == 61) return {g::fluido, 0, 0, 1};
    if (fra(r, 3, 10) || fra(r, 21, 52)) return {g::disc_acqua, 0, 0, 2};
    if (r == 53 || r == 54) return {g::disc_mostrata, 0, 0, 0};
    if (r == 67 || r == 68) return {g::disc_aria, 0, 0, 20};
    if (r == 62 || r == 66) return {g::si_no, 0, 0, 0};
    if (fra(r, 13, 20) || fra(r, 57, 59) || r == 64 || r == 65 || r == 69 || r == 70)
        return {g::numero, 5, 0, 0};
    // Width and decimals go straight to str_reale: row 55 shows its value in 8 characters with 6
    // decimals, rows 13..20 in 5 with none.
    if (r == 55) return {g::numero, 8, 6, 0};
    if (r == 56) return {g::numero, 6, 1, 0};
    if (r == 63) return {g::numero, 6, 2, 0};
    if (fra(r, 71, 75)) return {g::numero, 6, 3, 0};
    if (r == riga_cartella_lavoro) return {g::cartella, 0, 0, 0};
    if (fra(r, 79, righe_griglia_opzioni)) return {g::numero, 6, 2, 0};
    return {};
}

// Only the grid uses these six fixed labels; righe_stampa_opzioni calls etichetta_opzione
// directly, so printed pages show the string-table text for these rows.
std::string etichetta_riga_opzione(int r) {
    switch (r) {
        case 76:
            return "directory lavoro";
        case 80:
            return "quota geometrica default idranti[m]";
        case 81:
            return "Press alimentazione antincendio[mH2O]";
        case 82:
            return "Press min erogatori antincendio[bar]";
        case 83:
            return "idrante di default";
        case 84:
            return "perdita pressione antincendio[Pa/m]";
        default:
            return etichetta_opzione(r);
    }
}

std::string valore_riga_opzione(int r) {
    const regola_riga_opzione regola = regola_riga(r);
    // The folder row returns before valore_intero, so its text never comes from opzioni.
    if (regola.genere == g::cartella) return directory_lavoro;
    if (regola.genere == g::vuota) return "";
    const int v = valore_intero(r);
    switch (regola.genere) {
        case g::serie_tubi:
            return nome_sicuro([&] { return nome_serie_tubi(v).str(); });
        case g::fluido:
            return nome_sicuro([&] { return nome_fluido_breve(v).str(); });
        case g::disc_acqua:
        case g::disc_mostrata:
            // Code 0 means no fitting and shows blank without any lookup.
            return v == 0 ? "" : nome_sicuro([&] { return nome_disc_rete(v).str(); });
        case g::disc_aria:
            return v == 0 ? "" : nome_sicuro([&] { return nome_accidentalita_codice(v); });
        case g::si_no:
            // Any other value, such as 2, shows blank.
            return v == 1 ? "SI" : v == 0 ? "NO" : "";
        case g::numero:
            // Numbers print the stored option itself, not the truncated v.
            return str_reale(opzioni[r], regola.larghezza, regola.decimali);
        default:
            return "";
    }
}

std::optional<std::string> scegli_riga_opzione(int r) {
    const regola_riga_opzione regola = regola_riga(r);
    // A rule with no list kind has no chooser.
    if (regola.tipo_elenco == 0) return std::nullopt;
    const int scelto = scegli_da_elenco(regola.tipo_elenco, massimo_elenco(regola.genere));
    if (scelto == 0) return std::nullopt;
    // Stored at once, so the pick stays even if fine_opzioni later refuses the grid.
    opzioni[r] = scelto;
    // Water-fitting rows show the freshly picked name from nome_disc_archivio, not the
    // nome_disc_rete text that valore_riga_opzione gives.
    if (regola.genere == g::disc_acqua) return nome_sicuro([&] { return nome_disc_archivio(scelto); });
    return valore_riga_opzione(r);
}

std::string titolo_riga_opzione(int r) { return " opzione nr:" + str_intero(r, 3); }

void leggi_riga_opzione(int r, const std::string& cella) {
    const regola_riga_opzione regola = regola_riga(r);
    switch (regola.genere) {
        case g::si_no: {
            const std::string t = togli_spazi(cella);
            // Only a first non-blank S or s means yes; a blank cell, N or anything else stores 0.
            opzioni[r] = !t.empty() && (t[0] == 'S' || t[0] == 's') ? 1 : 0;
            break;
        }
        case g::numero:
            // Text that does not parse leaves the option as it was.
            if (auto v = numero_digitato(cella)) opzioni[r] = *v;
            break;
        case g::cartella:
            // Stored exactly as typed, without trimming.
            directory_lavoro = cella;
            break;
        default:
            break;
    }
}

bool fine_opzioni(const std::vector<std::string>& celle) {
    // With fewer cells than rows, only those rows are checked and read; cells beyond row 120 are
    // ignored.
    const int righe = std::min(righe_griglia_opzioni, static_cast<int>(celle.size()));
    // a number row that is no number refuses the whole grid before anything is read
    for (int r = 1; r <= righe; ++r) {
        const std::string& cella = celle[static_cast<std::size_t>(r - 1)];
        if (regola_riga(r).genere != g::numero) continue;
        const auto v = numero_digitato(cella);
        // a code or whole-number option takes a whole number in its range: a fraction or a
        // negative is refused
        const bool intera = opzione_codice(r);
        if (v && opzione_accettabile(r, *v)) continue;
        errore_input = 1;
        mostra_errore("opzione nr:" + str_intero(r, 3) + " " + etichetta_riga_opzione(r) +
                      " :valore:" + cella + " illegale! (" +
                      (intera ? testo_valori_ammessi(opzione_intera_minima, opzione_intera_massima, true)
                              : "un numero") +
                      ")");
        return false;
    }
    // This pass runs only after every number row has passed, so a refused grid changes no option.
    for (int r = 1; r <= righe; ++r) leggi_riga_opzione(r, celle[static_cast<std::size_t>(r - 1)]);
    scrivi_opzioni();
    return true;
}

std::vector<std::string> righe_stampa_opzioni() {
    std::vector<std::string> righe;
    for (int r = 1; r <= righe_griglia_opzioni; ++r)
        righe.push_back(str_intero(r, 3) + " " +
                        utf8_sinistra(utf8_riempi_destra(etichetta_opzione(r), 42), 42) + " " +
                        valore_riga_opzione(r));
    return righe;
}

}  // namespace idraven

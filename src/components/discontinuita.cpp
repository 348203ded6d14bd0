/*
 * Computes the loss value of a fitting on a branch for the project's network kind, and loads,
 * saves and lists the tables behind it. k_disc picks one of four sources: the water archive (K
 * interpolated over up to four diameter points), the fire table (equivalent length over twelve
 * diameter points times the branch's series factor), or the gas or compressed-air tables chosen by
 * diameter class. The branch's series and inner diameter come from the callbacks in
 * fonti_ramo_disc, which other units must install before a fire value or branch diameter is asked
 * for. The gas and air readers parse every line into locals before replacing a table, so a bad
 * file leaves the old values in place.
 */
#include "components/discontinuita.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "components/perdite_tubi.h"

namespace idraven {

vettore<tdiscontinuita, max_discontinuita, 0> discontinuita;
std::int32_t num_discontinuita = 0;

// Indexed [fitting][class] from 1, so the valid cells are rows 1..5 and columns 1..4; they hold
// zeros until leggi_concentrate_gas fills them.
vettore<vettore<double, 4>, 5> k_concentrate_gas{};
vettore<vettore<double, 4>, 5> k_concentrate_gpl{};
vettore<vettore<double, 7>, 8> k_conc_ariacompressa{};
vettore<string20, 8> nomi_conc_ariacompressa;
vettore<double, 7> diametri_conc_ariacompressa{};

tfonti_ramo_disc fonti_ramo_disc;

namespace {

// These counts size the file readers' loops and bound the codes accepted by k_disc_antincendio,
// k_disc_gas and k_disc_ariacompressa; fluido_gpl selects the LPG gas table.
constexpr int fitting_antincendio = 7;
constexpr int punti_antincendio = 12;
constexpr int fitting_gas = 5;
constexpr int classi_gas = 4;
constexpr int fitting_aria = 8;
constexpr int classi_aria = 7;
constexpr int fluido_gpl = 13;

// The value between two points; a zero-width interval gives the value of its first point.
double interpola(double x, double x1, double x2, double y1, double y2) {
    // Example: interpola(30, 20, 40, 2, 4) = 2 + 2 * 10 / 20 = 3. Equal points give y1 instead of
    // dividing by zero.
    double larghezza = x2 - x1;
    if (larghezza == 0) return y1;
    return y1 + (y2 - y1) * (x - x1) / larghezza;
}

// A number of the gas and compressed-air tables: the first 10 characters of the line, "."
// as the decimal point.
std::optional<double> numero_tabella(const stringa& riga) {
    return leggi_reale(utf8_sinistra(riga.str(), 10), false);
}

// Line n of the table as a number within 0..massimo; anything else names the file and the line.
double numero_tabella(const std::filesystem::path& percorso, const std::vector<stringa>& righe, int n,
                      double massimo, const std::string& cosa) {
    // n counts lines from 1, as the error message reports them.
    const stringa& riga = righe[static_cast<std::size_t>(n - 1)];
    const auto v = numero_tabella(riga);
    // The negated range test also rejects a NaN reading, and an unreadable line is rejected the
    // same way.
    if (!v || !(*v >= 0 && *v <= massimo))
        throw errore_riga_archivio(percorso, static_cast<std::size_t>(n), riga.str(),
                                   cosa + ", un numero da 0 a " + str_reale(massimo, 0, 0));
    return *v;
}


std::string cella(const std::string& testo, std::size_t larghezza) {
    // Cuts and then pads, so the cell is exactly `larghezza` characters; a longer name is
    // truncated rather than shifting the next column.
    return utf8_riempi_destra(utf8_sinistra(testo, larghezza), larghezza);
}

}  // namespace

// --- Sources of the branch ----------------------------------------------------------

int serie_tubo_ramo_disc(std::int32_t ramo) {
    // The check comes before the call so that a missing source raises the program's own range
    // error instead of calling an empty std::function.
    if (!fonti_ramo_disc.serie_tubo) throw errore_intervallo("Serie del tubo del ramo non disponibile");
    return fonti_ramo_disc.serie_tubo(ramo);
}

double diametro_ramo_disc(std::int32_t ramo) {
    if (!fonti_ramo_disc.diametro_interno) throw errore_intervallo("Diametro del ramo non disponibile");
    return fonti_ramo_disc.diametro_interno(ramo);
}

// --- Values -------------------------------------------------------------------------

double k_disc(std::int32_t codice, std::int32_t ramo, double D) {
    if (rete_antincendio()) {
        double leq = k_disc_antincendio(codice, D);
        // A zero length skips the series lookup, so a fitting outside the fire table never needs
        // the series source.
        return leq == 0 ? 0 : leq * fattore_serie_antincendio(ramo);
    }
    if (rete_gas()) return k_disc_gas(codice, D);
    if (rete_aria_compressa()) return k_disc_ariacompressa(codice, D);
    return k_disc_archivio(codice, D);
}

double k_disc_archivio(std::int32_t codice, double D) {
    const tdiscontinuita& r = discontinuita[codice];
    const auto& d = r.diametri;
    const auto& v = r.valori;
    double k0 = r.k;
    // Only the lower end is clamped; a D above the last point matches no interval and falls back
    // to k0.
    if (D < d[1]) D = d[1];
    // k0 ends as the last positive K among the valid points, or the record's fixed K when none is
    // positive.
    for (int i = 1; i <= 4 && d[i] > 0; ++i)
        if (v[i] > 0) k0 = v[i];
    // With all four points valid this stays 4, giving three intervals (d1-d2, d2-d3, d3-d4).
    int primo_non_valido = 4;
    for (int i = 1; i <= 4; ++i)
        if (d[i] <= 0) {
            primo_non_valido = i;
            break;
        }
    const int intervalli = primo_non_valido - 1;
    double k = 0;
    for (int j = 1; j <= intervalli; ++j) {
        if (d[j] == 0 || d[j + 1] == 0) continue;
        // Example: points 20 and 40 mm with K 2 and 4 and D = 30 give 3; D = 50 matches nothing
        // and returns k0 = 4; D = 10 is raised to 20 and gives 2. An interpolated K of exactly 0
        // also falls back to k0.
        if (d[j] <= D && D <= d[j + 1]) k = interpola(D, d[j], d[j + 1], v[j], v[j + 1]);
    }
    return k == 0 ? k0 : k;
}

double k_disc_antincendio(std::int32_t codice, double D) {
    if (codice < 1 || codice > fitting_antincendio) return 0;
    auto punto = [](int i) { return codici_diametri[i][2]; };
    // D is clamped at both ends, so with ascending points some interval always matches; the final
    // return 0 is reached only if the points do not ascend.
    if (D < punto(1)) D = punto(1);
    if (D > punto(punti_antincendio)) D = punto(punti_antincendio);
    const auto& l = leq_conc_antincendio[codice];
    for (int i = 1; i < punti_antincendio; ++i)
        if (punto(i) <= D && D <= punto(i + 1)) return interpola(D, punto(i), punto(i + 1), l[i], l[i + 1]);
    return 0;
}

double fattore_serie_antincendio(std::int32_t ramo) {
    // Branch 0 returns before the series source is asked.
    if (ramo <= 0) return 0;
    return fattore_leq_hazen_williams(classe_hazen_williams_serie(serie_tubo_ramo_disc(ramo)));
}

namespace {
// upper bounds (mm) of gas classes 1..3; class 4 above the last
constexpr double limiti_classi_gas[classi_gas - 1] = {22.5, 57.5, 80};
// upper bounds (mm) of compressed-air classes 1..6; class 7 above the last
constexpr double limiti_classi_aria[classi_aria - 1] = {25, 40, 50, 80, 100, 125};

int classe_per_limiti(double D, std::span<const double> limiti) {
    for (std::size_t c = 0; c < limiti.size(); ++c)
        if (D <= limiti[c]) return static_cast<int>(c) + 1;
    return static_cast<int>(limiti.size()) + 1;
}

// A bound as the tables head it: "22.5", "80".
std::string testo_limite(double limite) {
    std::string t = str_reale(limite, 0, 1);
    // str_reale gives "80.0" for 80, and this strips it to "80"; "22.5" is kept.
    return t.ends_with(".0") ? t.substr(0, t.size() - 2) : t;
}
}  // namespace

int classe_diametro_gas(double D) { return classe_per_limiti(D, limiti_classi_gas); }

std::string testo_diametro_classe(double D, int larghezza, int decimali) {
    std::span<const double> limiti;
    if (rete_gas())
        limiti = limiti_classi_gas;
    else if (rete_aria_compressa())
        limiti = limiti_classi_aria;
    // Other network kinds have no classes, so D is printed with the requested decimals only.
    if (limiti.empty()) return cifre_in_campo(D, larghezza, 3, decimali);
    const int c = classe_per_limiti(D, limiti);
    constexpr int decimali_massimi = 4;
    // Adds decimals one at a time until the printed figure, read back, falls in the same class as
    // D.
    for (int d = decimali; d <= std::max(decimali, decimali_massimi); ++d) {
        const std::string t = cifre_in_campo(D, larghezza, 3, d);
        const std::optional<double> letto = leggi_reale(t);
        if (letto && classe_per_limiti(*letto, limiti) == c) return t;
    }
    // no figure that fits reads in the class of D: just above a bound, the bound after ">"
    const std::string sopra = c > 1 ? ">" + testo_limite(limiti[static_cast<std::size_t>(c) - 2]) : "*";
    return utf8_riempi_sinistra(sopra, static_cast<std::size_t>(larghezza));
}

std::string testo_classe_diametro_gas(int classe) {
    const auto mm = [](int c) { return testo_limite(limiti_classi_gas[c - 1]); };
    if (classe <= 1) return "<=" + mm(1);
    if (classe >= classi_gas) return ">" + mm(classi_gas - 1);
    // Example: class 2 gives "22.5-57.5" and class 3 gives "57.5-80".
    return mm(classe - 1) + "-" + mm(classe);
}

double k_disc_gas(std::int32_t codice, double D) {
    if (codice < 1 || codice > fitting_gas) return 0;
    // Fluid 13 uses the LPG table; every other fluid uses the fuel-gas table.
    const auto& tabella = dati_generali.fluido == fluido_gpl ? k_concentrate_gpl : k_concentrate_gas;
    return tabella[codice][classe_diametro_gas(D)];
}

int classe_diametro_ariacompressa(double D) { return classe_per_limiti(D, limiti_classi_aria); }

double k_disc_ariacompressa(std::int32_t codice, double D) {
    if (codice < 1 || codice > fitting_aria) return 0;
    return k_conc_ariacompressa[codice][classe_diametro_ariacompressa(D)];
}

// --- Names --------------------------------------------------------------------------

std::string nome_disc_gas(std::int32_t codice) {
    switch (codice) {
        case 1:
            return "Gomito";
        case 2:
            return "Curva 90°";
        case 3:
            return "TEE";
        case 4:
            return "Croce";
        case 5:
            return "Rubinetto";
        default:
            return "";
    }
}

std::string nome_disc_archivio(std::int32_t i) { return " " + discontinuita[i].nome.str(); }

nome_discontinuita nome_disc_tipo_rete(std::int32_t codice) {
    if (codice <= 0) return {};
    // The table of a kind is used only within its code range. A larger gas or air code falls
    // through to the archive name, with archivio false because of the kind test on the last line.
    if (rete_gas() && codice <= fitting_gas) return {nome_disc_gas(codice), false};
    if (rete_aria_compressa() && codice <= fitting_aria)
        return {nomi_conc_ariacompressa[codice].str(), false};
    if (rete_antincendio())
        return {codice <= 8 ? nomi_conc_antincendio[codice].str() : std::string("disc antinc fuori campo!"),
                false};
    return {discontinuita[codice].nome.str(), !rete_gas() && !rete_aria_compressa()};
}

testo<50> nome_disc_rete(std::int32_t codice) { return nome_disc_tipo_rete(codice).nome; }

// --- Files --------------------------------------------------------------------------

void leggi_discontinuita() { leggi_discontinuita(cartella_archivi / "discontinuita.txt"); }

void leggi_discontinuita(const std::filesystem::path& percorso) {
    // The count and every slot are reset before reading, so records from a previous file never
    // remain after a shorter one.
    num_discontinuita = 0;
    discontinuita.riempi(tdiscontinuita{});
    leggi_archivio(percorso, [] {
        // Raises errore_intervallo when a 201st record starts.
        const int n = controlla_intervallo<int>(num_discontinuita + 1, 1, max_discontinuita);
        tdiscontinuita r;
        r.nome = archivio::leggi_stringa();
        r.k = archivio::leggi_reale(0, k_discontinuita_massimo, "il valore K");
        for (int j = 1; j <= 4; ++j) {
            const std::string punto = " del punto " + std::to_string(j);
            r.diametri[j] = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                                  "il diametro in mm" + punto);
            r.valori[j] = archivio::leggi_reale(0, k_discontinuita_massimo, "il valore K" + punto);
        }
        discontinuita[n] = r;
        // The count advances only after a whole record has been read, so a failure in the middle
        // of a record keeps just the complete records before it.
        num_discontinuita = n;
    });
}

void scrivi_discontinuita() {
    scrivi_archivio(cartella_archivi / "discontinuita.txt", [] {
        for (int i = 1; i <= num_discontinuita; ++i) {
            const tdiscontinuita& r = discontinuita[i];
            // Writes fields in the reader's order (name, K, then d and v for each point) so that
            // leggi_discontinuita can read the file back.
            archivio::scrivi_stringa(r.nome.str());
            archivio::scrivi_reale(8, 3, r.k);
            for (int j = 1; j <= 4; ++j) {
                archivio::scrivi_reale(5, 1, r.diametri[j]);
                archivio::scrivi_reale(5, 1, r.valori[j]);
            }
        }
    });
}

void leggi_concentrate_gas(const std::filesystem::path& percorso, int tabella) {
    // Rejects a table number other than 1 or 2 before the file is opened.
    if (tabella != 1 && tabella != 2) segnala_indice_fuori(tabella, 1, 2);
    std::vector<stringa> righe;
    if (!leggi_file_completo(percorso, [&] {
            for (int i = 0; i < fitting_gas * classi_gas; ++i) righe.push_back(archivio::leggi_stringa());
        }))
        return;
    vettore<vettore<double, classi_gas>, fitting_gas> valori{};
    int riga = 0;
    for (int f = 1; f <= fitting_gas; ++f)
        for (int c = 1; c <= classi_gas; ++c) {
            valori[f][c] = numero_tabella(percorso, righe, ++riga, lunghezza_equivalente_massima,
                                          "la lunghezza equivalente in m");
        }
    (tabella == 1 ? k_concentrate_gas : k_concentrate_gpl) = valori;
}

void leggi_conc_ariacompressa(const std::filesystem::path& percorso) {
    // A file that cannot be used throws naming it; the tables stay.
    if (controlla_file_esiste(percorso)) return;
    constexpr int num_righe = fitting_aria + classi_aria + fitting_aria * classi_aria;
    std::vector<stringa> righe;
    leggi_file_completo(percorso, [&] {
        for (int i = 0; i < num_righe; ++i) righe.push_back(archivio::leggi_stringa());
    });

    vettore<string20, fitting_aria> nomi;
    vettore<double, classi_aria> diametri{};
    vettore<vettore<double, classi_aria>, fitting_aria> valori{};
    int riga = 0;
    for (int f = 1; f <= fitting_aria; ++f) nomi[f] = utf8_sinistra(righe[riga++].str(), 10);
    for (int c = 1; c <= classi_aria; ++c)
        diametri[c] = numero_tabella(percorso, righe, ++riga, diametro_tabelle_massimo, "il diametro in mm");
    for (int f = 1; f <= fitting_aria; ++f)
        for (int c = 1; c <= classi_aria; ++c)
            valori[f][c] = numero_tabella(percorso, righe, ++riga, lunghezza_equivalente_massima,
                                          "la lunghezza equivalente in m");
    // All three tables are assigned only after the whole file parses.
    nomi_conc_ariacompressa = nomi;
    diametri_conc_ariacompressa = diametri;
    k_conc_ariacompressa = valori;
}

// --- Listing ------------------------------------------------------------------------

void mostra_archivio_concentrate() {
    azzera_tabulato(0);
    // the starts of the cells as the rows lay them out
    imposta_colonne_elenco(1, 7, 37, 43, 47, 51, 55, 59, 63, 67, 71, 75);
    tipo_elenco_archivio = 6;
    const auto n = static_cast<std::uint16_t>(num_discontinuita);
    scrivi_tabella(
        "concentrate", n,
        [](std::uint16_t i, stringa& riga) {
            // Rows past the count print as blanks.
            if (i > num_discontinuita) {
                riga = std::string(60, ' ');
                return;
            }
            const tdiscontinuita& r = discontinuita[i];
            std::string s =
                cella(str_intero(i, 5), 6) + cella(nome_disc_archivio(i), 30) + str_reale(r.k, 6, 1);
            for (int j = 1; j <= 4; ++j) s += str_reale(r.diametri[j], 4, 0) + str_reale(r.valori[j], 4, 1);
            riga = utf8_sinistra(s, 80);
        },
        [](stringa& titolo, stringa& colonne, stringa& unita) {
            titolo = "ARCHIVIO PERDITE CONCENTRATE numero:" + str_intero(num_discontinuita, 3);
            titolo_tabulato = titolo;
            colonne = "prog  DESCRIZIONE                     K     d1  v1  d2  v2  d3  v3  d4  v4      ";
            unita = std::string(60, ' ');
        });
}

}  // namespace idraven

/*
 * Writes the bill-of-quantities part of the listing. It sums pipe lengths per code (per series and
 * diameter class in sanitary networks), counts valves, detentori and terminals per archive code,
 * writes sheets of the archive rows of the components in use, and reports the plant's water volume
 * and expansion vessel. report_computi calls the sections in a fixed order, and each section
 * checks the network kind itself. voci_computo is the only shared state: report_computo_tubazioni
 * fills it, riga_computo_tubazioni reads it through the scrivi_tabella callback, and it is emptied
 * again before that function returns.
 */
#include "results/computi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "calc/prospetti_uni806.h"
#include "calc/verifiche_calcolo.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/equazioni_curve.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"

namespace idraven {

namespace {

// A cell: the text padded with blanks and cut to n characters.
std::string campo(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

// Used for the 80-character heading lines of the water-volume report.
std::string a_80(std::string_view s) { return campo(s, 80); }

// Entries of the pipe bill: as many as the pipe archive holds codes.
constexpr std::size_t max_voci_computo = max_tubi;

// One line of the pipe bill, keyed by (codice, serie); serie stays 0 outside sanitary networks, so
// there the key is the code alone.
struct tvoce_computo {
    std::int32_t codice = 0;  // pipe or duct code; the reduced diameter index in sanitary networks
    std::int32_t serie = 0;
    double lunghezza = 0;  // m
};

// Rows are read by 1-based index only while scrivi_tabella runs inside report_computo_tubazioni;
// outside that call the vector is empty.
std::vector<tvoce_computo> voci_computo;  // the pipe bill being written

// Every later entry whose key is below the key now at position j takes its place.
template <typename Chiave>
void ordina_per_scambio(std::vector<tvoce_computo>& v, Chiave chiave) {
    // Leaves v ascending by key. For keys 3,1,2: at j=0, key 1 swaps in (1,3,2); at j=1, key 2
    // swaps in (1,2,3). Equal keys are not kept in their earlier order.
    for (std::size_t j = 0; j < v.size(); ++j)
        for (std::size_t k = j + 1; k < v.size(); ++k)
            if (chiave(v[k]) < chiave(v[j])) std::swap(v[j], v[k]);
}

// The fields of the pipe bill: code, name, total length and, except in sanitary networks,
// the weight; ducts also give their outer surface. The name keeps its place at column 11.
campi_tabella campi_computo_tubazioni() {
    // Ducts have five fields; riga_computo_tubazioni reads c[3] for the weight and c[4] for the
    // surface, so the order here must match that function.
    if (rete_aeraulica())
        return {
            {4, "COD", ""}, {41, "Canale", "", 6}, {10, "L", "m"}, {10, "peso", "kg"}, {10, "Sest", "mq"}};
    campi_tabella c = {{4, "COD", ""}, {41, "TUBAZIONE", "", 6}, {10, "L", "m"}};
    // Sanitary networks get only three fields, and riga_computo_tubazioni never reads c[3] for
    // them.
    if (!rete_idrosanitaria()) c.push_back({10, "Peso", "kg"});
    return c;
}

// Heading callback for scrivi_tabella; it rebuilds the same fields as the rows, so headings and
// cells line up.
void intestazione_computo_tubazioni(stringa& titolo, stringa& colonne, stringa& unita) {
    if (rete_aeraulica())
        titolo = "Computo canali";
    else if (rete_due_tubi())
        titolo = "Computo tubazioni mandata + ritorno";
    else
        titolo = "Computo tubazioni";
    const campi_tabella c = campi_computo_tubazioni();
    colonne = riga_titoli_campi(c, false);
    unita = riga_titoli_campi(c, true);
}

void riga_computo_tubazioni(std::uint16_t k, stringa& riga) {
    // k comes 1-based from scrivi_tabella.
    const tvoce_computo& v = voci_computo[k - 1u];
    // An entry with code 0 gives an empty line.
    if (v.codice == 0) {
        riga = "";
        return;
    }
    const campi_tabella c = campi_computo_tubazioni();
    std::string nome;
    if (rete_idrosanitaria()) {
        // Series 1..8 give a name, prefixed by the DN label when the class is 1..15. Any other
        // series leaves the name empty.
        const int serie = v.serie != 0 ? v.serie : dati_generali.serie_progetto;
        if (serie >= 1 && serie <= 8) {
            const std::string etichetta =
                v.codice >= 1 && v.codice <= 15 ? prospetti_uni806[serie].dn[v.codice].str() : std::string();
            // a blank parts the label from the series name ("15 Acciaio zincato")
            nome = utf8_sinistra(etichetta, 10);
            if (!nome.empty()) nome += ' ';
            nome += nomi_serie_uni806[serie].str();
        }
    } else if (rete_aeraulica()) {
        // Called before the name and the weight and perimeter below are read for this code; the
        // pipe branch does the same with carica_tubo.
        carica_canale(v.codice);
        nome = nome_canale(v.codice).str();
    } else {
        carica_tubo(v.codice);
        nome = nome_tubo(v.codice).str();
    }
    // The code is right-aligned in its field and the length is given to 3 decimals. Weight is kg
    // per metre times length; duct surface is perimeter times length, e.g. 1.2 m x 10 m = 12 mq.
    std::string r = utf8_riempi_sinistra(str_intero(v.codice), static_cast<std::size_t>(c[0].larghezza)) +
                    cella_testo(c[1], nome) + cifre_in_campo(v.lunghezza, c[2].larghezza, 3, 3);
    if (rete_aeraulica())
        r += cifre_in_campo(massa_canale_metro(v.codice) * v.lunghezza, c[3].larghezza, 3, 2) +
             cifre_in_campo(perimetro_canale(v.codice) * v.lunghezza, c[4].larghezza, 3, 1);
    else if (!rete_idrosanitaria())
        r += cifre_in_campo(massa_tubo_metro(v.codice) * v.lunghezza, c[3].larghezza, 3, 2);
    riga = r;
}

// The fields of a bill by archive code: the code, the name and how many of it.
campi_tabella campi_computo_codici(int larghezza_codice, const char* codice, const char* nome,
                                   const char* numero) {
    return {{larghezza_codice, codice, ""}, {37, nome, "", 2}, {10, numero, ""}};
}

// A bill by archive code as a table of the index: the code, the name and the count, whole,
// one row per code counted. Nothing but a separator when nothing is counted.
void scrivi_computo_codici(std::string_view chiave, std::string_view titolo, const campi_tabella& c,
                           const std::vector<std::pair<std::int32_t, std::string>>& voci,
                           const std::vector<double>& numeri) {
    // numeri runs parallel to voci, one count per entry, written with no decimals.
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        riga_campi r(c);
        r.intero(voci[i].first).testo(voci[i].second).testo_destra(str_reale(numeri[i], 0, 0));
        righe.push_back(r.str());
    }
    // An empty bill writes only a separator, so no table with this key reaches the index.
    if (righe.empty())
        riga_separatore_tabulato();
    else
        scrivi_tabella_campi(chiave, titolo, c, righe);
}

// Codes used, ascending and once each, of the values given for 1..n.
template <typename Codice>
std::vector<std::int32_t> codici_usati(std::int32_t quanti, std::int32_t limite, Codice codice) {
    // Slots 0..limite indexed by code; values outside 1..limite are ignored, and a non-positive
    // limite gives no codes. Values 3,1,3 with limite 5 give {1,3}.
    std::vector<std::uint8_t> usato(static_cast<std::size_t>(limite > 0 ? limite : 0) + 1, 0);
    for (std::int32_t i = 1; i <= quanti; ++i) {
        const std::int32_t c = codice(i);
        if (c >= 1 && c <= limite) usato[static_cast<std::size_t>(c)] = 1;
    }
    std::vector<std::int32_t> codici;
    for (std::int32_t c = 1; c <= limite; ++c)
        if (usato[static_cast<std::size_t>(c)]) codici.push_back(c);
    return codici;
}

// A sheet of archive rows, one per code.
void scrivi_scheda(std::string_view chiave, const std::vector<std::int32_t>& codici,
                   void (*riga_archivio)(std::uint16_t, stringa&),
                   const tproc_intestazione_tabella& intestazione) {
    // Row j (1-based) is the archive row of codici[j-1]; the code is narrowed to 16 bits for the
    // archive callback.
    scrivi_tabella(
        chiave, static_cast<std::uint16_t>(codici.size()),
        [&codici, riga_archivio](std::uint16_t j, stringa& riga) {
            riga_archivio(static_cast<std::uint16_t>(codici[j - 1u]), riga);
        },
        intestazione);
}

// The column and unit lines of the fields of a sheet.
void titoli_campi(const campi_tabella& campi, stringa& colonne, stringa& unita) {
    colonne = riga_titoli_campi(campi, false);
    unita = riga_titoli_campi(campi, true);
}

// Terminal codes of the kind and their archive size: 0 for kinds without terminals.
std::int32_t num_codici_terminali() {
    // The first matching kind wins, so the order of these tests decides the archive for a network
    // that matches more than one.
    if (rete_radiatori()) return num_radiatori;
    if (rete_fancoil()) return num_fancoil;
    if (rete_aeraulica()) return num_bocchette;
    if (rete_antincendio()) return num_idranti;
    if (rete_irrigatori()) return num_irrigatori;
    if (rete_generica() || rete_acquedotto()) return num_generici;
    return 0;
}

std::string nome_terminale(std::int32_t c) {
    if (rete_radiatori()) return nome_radiatore(c).str();
    if (rete_fancoil()) return nome_fancoil(c).str();
    if (rete_aeraulica()) return bocchette[c].nome.str();
    if (rete_antincendio()) return descrizione_erogatore(c).str();
    if (rete_irrigatori()) return irrigatori[c].des.str();
    // Generic and aqueduct networks, like any kind not matched above, read generici; callers pass
    // only codes 1..n.
    return generici[c].des.str();
}

// totali is indexed by fancoil code, and only codes counted above zero get their polynomials: 1
// for thermal power, 2 for pressure drop.
void report_equazioni_fancoil(const std::vector<double>& totali) {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Equazioni fancoil");
    for (std::size_t c = 1; c < totali.size(); ++c) {
        if (!(totali[c] > 0)) continue;
        const auto codice = static_cast<std::int32_t>(c);
        scrivi_riga_tabulato("codice fancoil=" + str_intero(codice, 3));
        scrivi_riga_tabulato("potenza termica[W] " + testo_polinomio(codice, 1));
        scrivi_riga_tabulato("perdita di carico " + testo_polinomio(codice, 2));
    }
    riga_separatore_tabulato();
}

}  // namespace

void report_computo_tubazioni() {
    // Networks of kind scarichi write no pipe bill and no total weight.
    if (rete_scarichi()) return;
    const bool sanitaria = rete_idrosanitaria();
    voci_computo.clear();
    bool pieno_segnalato = false;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        // Branches whose tubo_ramo is not positive add nothing.
        if (tubo_ramo(b) <= 0) continue;
        // Sanitary networks key on series and diameter class instead of the pipe code, so branches
        // of the same class in one series share a line.
        tvoce_computo chiave{r.tubazione, 0, 0};
        if (sanitaria) {
            chiave.serie = r.serie;
            chiave.codice = classe_diametro_uni806(r.serie, r.tubazione);
        }
        tvoce_computo* voce = nullptr;
        // A linear search for an entry with the same key; a match adds this branch's length to it.
        for (auto& v : voci_computo)
            if (v.codice == chiave.codice && v.serie == chiave.serie) {
                voce = &v;
                break;
            }
        if (voce == nullptr) {
            // A new key once the vector holds max_voci_computo entries is dropped, and the warning
            // is written only the first time.
            if (voci_computo.size() >= max_voci_computo) {
                // never merged into another pipe's entry: said once, the branch left out
                if (!pieno_segnalato)
                    scrivi_riga_tabulato("@computo tubazioni: oltre " + str_intero(max_voci_computo) +
                                         " voci, rami esclusi dal computo");
                pieno_segnalato = true;
                continue;
            }
            voci_computo.push_back(chiave);
            voce = &voci_computo.back();
        }
        // Each branch counts its length times tratti_tubazioni(), the same factor the total weight
        // is multiplied by below.
        voce->lunghezza += r.lunghezza * tratti_tubazioni();
    }
    // Sorted by code, then sanitary networks again by series.
    ordina_per_scambio(voci_computo, [](const tvoce_computo& v) { return v.codice; });
    if (sanitaria) ordina_per_scambio(voci_computo, [](const tvoce_computo& v) { return v.serie; });
    if (!voci_computo.empty()) {
        // The column starts are set from the fields before the table is written.
        imposta_colonne_campi(campi_computo_tubazioni());
        scrivi_tabella("computotubi", static_cast<std::uint16_t>(voci_computo.size()), riga_computo_tubazioni,
                       intestazione_computo_tubazioni);
    }
    if (!sanitaria) {
        // The total weight always gets at least 1 decimal, more when decimali_significativi asks
        // for them.
        const double peso = peso_totale_rete() * tratti_tubazioni();
        scrivi_riga_tabulato(
            "peso totale=" + str_reale(peso, 7, std::max(1, decimali_significativi(peso, 3))) + " kg");
    }
    voci_computo.clear();
}

void report_computo_valvole() {
    // No valve bill for air, gas or scarichi networks, or when no branch has a valve.
    if (rete_aeraulica() || rete_gas() || rete_scarichi() || !rami_con_valvola()) return;
    // Counts indexed by valve code; codes outside 1..num_valvole on a branch are not counted.
    std::vector<double> totali(static_cast<std::size_t>(num_valvole > 0 ? num_valvole : 0) + 1, 0.0);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t c = rami[b].valvola;
        if (c >= 1 && c <= num_valvole) totali[static_cast<std::size_t>(c)] += 1;
    }
    std::vector<std::pair<std::int32_t, std::string>> voci;
    std::vector<double> numeri;
    for (std::int32_t c = 1; c <= num_valvole; ++c) {
        const double n = totali[static_cast<std::size_t>(c)];
        if (n <= 0) continue;
        voci.emplace_back(c, descrizione_valvola(c).str());
        numeri.push_back(n);
    }
    scrivi_computo_codici("computovalvole", "Computo           valvole",
                          campi_computo_codici(8, "COD", "Valvola", "numero"), voci, numeri);
}

void report_computo_detentori() {
    if (!rete_riscaldamento() || !rami_con_detentore()) return;
    // Counted as integers, then passed as doubles because scrivi_computo_codici takes double
    // counts.
    std::vector<std::int32_t> numeri(static_cast<std::size_t>(num_detentori > 0 ? num_detentori : 0) + 1, 0);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t c = rami[b].detentore;
        if (c >= 1 && c <= num_detentori) ++numeri[static_cast<std::size_t>(c)];
    }
    std::vector<std::pair<std::int32_t, std::string>> voci;
    std::vector<double> conteggi;
    for (std::int32_t i = 1; i <= num_detentori; ++i) {
        const std::int32_t n = numeri[static_cast<std::size_t>(i)];
        if (n <= 0) continue;
        voci.emplace_back(i, nome_detentore(i).str());
        conteggi.push_back(n);
    }
    scrivi_computo_codici("computodetentori", "COMPUTO           detentori",
                          campi_computo_codici(8, "COD", "Detentore", "numero"), voci, conteggi);
}

void report_computo_terminali() {
    // Kinds without a terminal bill still write the separator that ends the section.
    if (rete_gas() || rete_idrosanitaria() || rete_fognature() || rete_scarichi()) {
        riga_separatore_tabulato();
        return;
    }
    const std::int32_t n = num_codici_terminali();
    if (n <= 0) {
        riga_separatore_tabulato();
        return;
    }
    std::string titolo;
    if (rete_radiatori())
        titolo = "computo Radiatori";
    else if (rete_fancoil())
        titolo = "Computo    fancoil";
    else if (rete_aeraulica())
        titolo = "Computo    bocchette aria";
    else if (rete_antincendio())
        titolo = "Computo    erogatori antincendio";
    else if (rete_irrigatori())
        titolo = "Computo    irrigatori";
    else
        titolo = "Computo    utenze generiche";
    // Radiator networks total elements, other kinds one per terminal: two terminals of code 4 with
    // 10 and 12 elements give 22 elementi.
    std::vector<double> totali(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& t = utenze[u];
        // a terminal split in a closed chain counts once
        if (t.codice < 1 || t.codice > n || seconda_meta_erogatore(u)) continue;
        totali[static_cast<std::size_t>(t.codice)] += rete_radiatori() ? t.numero_elementi : 1;
    }
    std::vector<std::pair<std::int32_t, std::string>> voci;
    std::vector<double> numeri;
    for (std::int32_t c = 1; c <= n; ++c) {
        const double tot = totali[static_cast<std::size_t>(c)];
        if (!(tot > 0)) continue;
        voci.emplace_back(c, nome_terminale(c));
        numeri.push_back(tot);
    }
    scrivi_computo_codici("computoterminali", titolo,
                          campi_computo_codici(6, "codice", "tipo", rete_radiatori() ? "elementi" : "numero"),
                          voci, numeri);
    // Equations are written only for the fancoil codes counted above zero.
    if (rete_fancoil()) report_equazioni_fancoil(totali);
}

void report_dettagli_detentori() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Dettagli detentori");
    // The set describes each detentore once, in the order its code first appears along the
    // branches, with a 60-blank line after each.
    std::set<std::int32_t> descritti;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t c = rami[b].detentore;
        if (c <= 0 || !descritti.insert(c).second) continue;
        descrivi_detentore(c);
        scrivi_riga_tabulato(std::string(60, ' '));
    }
    if (descritti.empty()) scrivi_riga_tabulato("nessun detentore");
}

void report_dettagli_componenti() {
    // Sanitary and scarichi networks get no component sheets.
    if (rete_idrosanitaria() || rete_scarichi()) return;
    const bool aria = rete_aeraulica();

    if (!aria) {
        // Pipe codes used by any branch, ascending.
        const auto codici =
            codici_usati(num_rami, num_tubi, [](std::int32_t b) { return tubo_ramo(b); });
        // no sheet of no pipe (a sewer's channel sections)
        if (!codici.empty()) {
            imposta_colonne_campi(campi_archivio_tubi());
            scrivi_scheda("dettaglitubi", codici, riga_archivio_tubi, [](stringa& t, stringa& c, stringa& u) {
                t = "DETTAGLI  TUBAZIONI";
                titoli_campi(campi_archivio_tubi(), c, u);
            });
        }
    }
    riga_separatore_tabulato();

    // With n 0 no code is collected, so any sheet written from codici_terminali has no rows.
    const std::int32_t n = num_codici_terminali();
    const auto codici_terminali =
        codici_usati(num_utenze, n, [](std::int32_t u) { return utenze[u].codice; });
    if (rete_radiatori()) {
        // titolo_tabulato is set here and again in the heading callback.
        titolo_tabulato = "Dettagli corpi termici";
        imposta_colonne_campi(campi_archivio_radiatori());
        scrivi_scheda("dettaglicorpitermici", codici_terminali, riga_archivio_radiatori,
                      [](stringa& t, stringa& c, stringa& u) {
                          t = "DETTAGLI RADIATORI";
                          titolo_tabulato = t;
                          titoli_campi(campi_archivio_radiatori(), c, u);
                      });
    } else if (rete_antincendio()) {
        imposta_colonne_campi(campi_archivio_idranti());
        scrivi_scheda("dettagliidranti", codici_terminali, riga_archivio_idranti,
                      [](stringa& t, stringa& c, stringa& u) {
                          t = "Dettagli idranti ";
                          titoli_campi(campi_archivio_idranti(), c, u);
                      });
    }
    if (rete_riscaldamento()) report_dettagli_detentori();
    if (rete_generica() || rete_acquedotto()) {
        // Without coded terminals this returns before the generic sheet and also before the valve
        // sheet below.
        if (conta_utenze_con_codice() < 1) return;
        imposta_colonne_campi(campi_archivio_generici());
        scrivi_scheda("dettagligeneriche", codici_terminali, riga_archivio_generici,
                      [](stringa& t, stringa& c, stringa& u) {
                          t = "Dettagli utenze generiche";
                          // the archive stores m3/h and m3/h per bar^0.5
                          campi_tabella campi = campi_archivio_generici();
                          // Only the title of the fourth field changes; widths and units stay
                          // those of the archive fields.
                          campi[3].titolo = "KV";
                          titoli_campi(campi, c, u);
                      });
        scrivi_riga_tabulato("DP= [Q/k]^2");
    }
    if (rete_irrigatori()) {
        imposta_colonne_campi(campi_archivio_irrigatori());
        scrivi_scheda("dettagliirrigatori", codici_terminali, riga_archivio_irrigatori,
                      intestazione_irrigatori);
        scrivi_riga_tabulato("HW[bar]= Kw Q^EW  lancio[m]=KL Q^EL ");
    }
    // Valve sheets for every kind reaching here except air networks.
    if (!aria) {
        const auto valvole =
            codici_usati(num_rami, num_valvole, [](std::int32_t b) { return rami[b].valvola; });
        if (!valvole.empty()) {
            imposta_colonne_campi(campi_archivio_valvole());
            scrivi_scheda("dettaglivalvole", valvole, riga_archivio_valvole,
                          [](stringa& t, stringa& c, stringa& u) {
                              t = "DETTAGLI  VALVOLE  ";
                              titolo_tabulato = t;
                              titoli_campi(campi_archivio_valvole(), c, u);
                          });
        }
    }
}

void report_volume_acqua() {
    if (rete_aeraulica() || rete_gas() || rete_idrosanitaria() || rete_scarichi() || rete_fognature()) return;
    const double vt = volume_acqua_impianto();
    double ve = 0;  // litres in the terminals
    // Terminal water is counted only for kinds other than irrigation, generic and fire-fighting
    // networks.
    if (!rete_irrigatori() && !rete_generica() && !rete_antincendio()) {
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            const tutenza& t = utenze[u];
            if (t.codice < 1 || seconda_meta_erogatore(u)) continue;
            // With tipo_terminali 1 a terminal's water counts once per element, otherwise once.
            const double m = dati_generali.tipo_terminali == 1 ? t.numero_elementi : 1;
            double c = 0;
            if (rete_radiatori() && t.codice <= num_radiatori)
                c = archivio_radiatori[t.codice].acqua;
            else if (rete_fancoil() && t.codice <= num_fancoil)
                c = 1000 * archivio_fancoil[t.codice].acqua;  // the archive holds m3
            ve += m * c;
        }
    }
    const bool riscaldamento = rete_riscaldamento();
    const double caldaia = dati_generali.volume_caldaia;
    riga_separatore_tabulato();
    scrivi_riga_tabulato(a_80("%CALCOLO   VOLUME ACQUA IMPIANTO"));
    if (rete_due_tubi()) scrivi_riga_tabulato("tubazioni di mandata + ritorno");
    scrivi_riga_tabulato("TUBAZIONI      litri:" + str_reale(vt, 10, 3));
    if (riscaldamento) {
        scrivi_riga_tabulato("CORPI TERMICI  litri:" + str_reale(ve, 10, 3));
        scrivi_riga_tabulato("CALDAIA        litri:" + str_reale(caldaia, 10, 3));
    }
    scrivi_riga_tabulato("totale         litri:" + str_reale(ve + vt + caldaia, 10, 3));
    if (!riscaldamento) return;

    scrivi_riga_tabulato(a_80("%CALCOLO   VASO ESPANSIONE"));
    // All the water of the plant expands, the boiler's too. Heads in m of water: the static
    // head H (the precharge) and the valve setting, both absolute.
    const double totale = ve + vt + caldaia;
    const double h = dati_generali.altezza_impianto();           // highest point of the plant, m
    const double p = dati_generali.pressione_valvola_sicurezza;  // bar
    // Written as a negated test, so a NaN setting also stops here.
    if (!(p <= taratura_massima_valvola_sicurezza)) {
        // a setting above any heating valve's (most likely typed in m of water) sizes no vessel
        segnala_verifica_fallita("valvola sicurezza" + str_reale(p, 6, 2) + " bar fuori campo 0.." +
                                 str_reale(taratura_massima_valvola_sicurezza, 2, 0) +
                                 " bar: vaso non calcolato");
        return;
    }
    // The condition keeps the head ratio below 1 and the denominator positive. When the absolute
    // static head is half the absolute valve head, v = totale x 0.035 x 2; 200 litres give 14.
    if (p > 0 && metri_acqua_per_bar * p > h) {
        const double v =
            totale * 0.035 /
            (1 - (h + atmosfera_metri_acqua) / (metri_acqua_per_bar * p + atmosfera_metri_acqua));
        scrivi_riga_tabulato("Altezza massima        metri  :" + str_reale(h, 5, 1));
        scrivi_riga_tabulato("Pressione scarico valvola sicurezza bar    :" + str_reale(p, 6, 2));
        scrivi_riga_tabulato("Volume  VASO           LITRI  :" + str_reale(v, 10, 3));
        return;
    }
    // Reached with no setting (p 0 or less) or a setting whose head does not pass h; only the
    // latter is flagged as a failed check.
    scrivi_riga_tabulato("impossibile calcolare il vaso di espansione se non è stata ");
    scrivi_riga_tabulato("specificata la pressione di taratura della valvola");
    scrivi_riga_tabulato("di sicurezza");
    // a setting whose head does not pass the plant's height leaves no room for a vessel
    if (p > 0) segnala_verifica_fallita("pressione di taratura insufficiente per l altezza dell impianto");
}

void report_computi() {
    // This order is the order of the sections in the listing.
    report_computo_tubazioni();
    report_computo_valvole();
    if (rete_riscaldamento()) report_computo_detentori();
    report_computo_terminali();
    report_dettagli_componenti();
    report_volume_acqua();
}

}  // namespace idraven

/*
 * Builds the rows of each kind of list in the universal chooser from the component archives, the
 * tables in memory and a few text files, and pairs every row with the value it returns. It then
 * turns a chosen row and the parameter controls into the chooser's globals. prepara_elenco_scelta
 * gives the list, prepara_parametri_scelta seeds the controls from campo_comando_1 and
 * campo_comando_2, cambia_collegamento reacts to the pump connection radio group, and scelta_riga
 * or scelta_nessuna ends the choice. For the command list it derives the codes of each network
 * family once, by taking each family's exclusion ranges out of 1..135, and it filters them again
 * on every use.
 */
#include "editors/scelta_elenchi.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/valori_ammessi.h"
#include "cad/supercad.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/celle_archivi.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "editors/progetti_recenti.h"
#include "input/comandi_testo.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "results/riserva_piezometrica.h"

namespace idraven {

// prepara_parole_per_tipo fills only slots 1..numero_famiglie_comandi and never slot 0, which
// matches famiglia_comandi returning 0 when there are no commands.
std::vector<std::int16_t> parole_per_famiglia[numero_famiglie_comandi + 1];

namespace {

// Whole part of a real for a row text; a value beyond any row width is shown whole.
long long intero(double x) { return std::isfinite(x) && std::fabs(x) < 1e15 ? static_cast<long long>(x) : 0; }

// Pushes to righe and valori together so the two keep the same length; scelta_riga bounds-checks
// against valori and reads a row's value by the same index.
void aggiungi(elenco_scelta& e, std::string riga, std::int32_t valore) {
    e.righe.push_back(std::move(riga));
    e.valori.push_back(valore);
}

// Rows 1..n whose text is not empty; each returns its own code.
template <class Testo>
void righe_con_nome(elenco_scelta& e, int n, Testo testo) {
    // The value is the archive position i, not the row index. When names are skipped, for example
    // when only entries 1 and 3 of 3 are named, rows 0 and 1 return 1 and 3.
    for (int i = 1; i <= n; ++i) {
        std::string t = testo(i);
        if (!t.empty()) aggiungi(e, std::move(t), i);
    }
}

// Rows 1..n, every one.
template <class Testo>
void righe_tutte(elenco_scelta& e, int n, Testo testo) {
    // Empty texts are kept as rows, so the 0-based row k returns k+1.
    for (int i = 1; i <= n; ++i) aggiungi(e, testo(i), i);
}

std::optional<double> numero_campo(const stringa& campo) { return leggi_reale(campo.str()); }

// The lines of a file of the system or archives folder; none when it cannot be read.
std::vector<std::string> righe_file(const std::filesystem::path& cartella, std::string_view nome) {
    // A missing or unreadable file yields an empty vector, so kinds 60 and 222 then show an empty
    // list.
    auto righe = leggi_righe_file(risolvi_file_dati(cartella, nome));
    return righe ? *righe : std::vector<std::string>{};
}

// The excluded command codes of each family's own row, as ranges.
using intervalli = std::initializer_list<std::pair<int, int>>;
// Row 0 is empty and unused; rows 1..9 follow the family numbers of famiglia_comandi. Each pair is
// an inclusive range of codes, so {12, 18} removes seven codes.
const intervalli esclusioni_famiglia[numero_famiglie_comandi + 1] = {
    {},
    // gas (low pressure)
    {{1, 9}, {12, 18}, {21, 55}, {61, 62}, {66, 69}, {78, 94}, {97, 128}},
    // sanitary water
    {{1, 11}, {13, 19}, {21, 70}, {75, 128}},
    // heating
    {{3, 18}, {41, 47}, {51, 53}, {55, 55}, {66, 69}, {75, 77}, {87, 94}, {97, 99}, {118, 128}},
    // generic users
    {{1, 2},
     {4, 15},
     {17, 18},
     {40, 40},
     {55, 55},
     {65, 69},
     {75, 94},
     {97, 101},
     {114, 117},
     {119, 119},
     {125, 127}},
    // irrigation
    {{1, 8},
     {10, 15},
     {17, 18},
     {40, 40},
     {55, 55},
     {65, 69},
     {75, 91},
     {93, 94},
     {97, 101},
     {114, 117},
     {125, 127}},
    // fire fighting
    {{1, 5}, {8, 15}, {17, 18}, {66, 69}, {75, 92}, {97, 112}, {115, 119}, {125, 127}},
    // aqueducts
    {{1, 7},
     {9, 15},
     {17, 18},
     {40, 40},
     {55, 55},
     {65, 69},
     {75, 94},
     {97, 101},
     {114, 117},
     {119, 119},
     {125, 127}},
    // air ducts
    {{1, 16}, {21, 22}, {24, 47}, {50, 62}, {65, 65}, {75, 94}, {97, 124}},
    // drainage
    {{1, 13}, {16, 18}, {21, 47}, {49, 70}, {75, 86}, {91, 94}, {99, 128}},
};

// Scans the family's ranges with both ends inclusive. For family 3, code 54 is kept and code 55 is
// dropped by {55, 55}.
bool esclusa(int famiglia, int codice) {
    for (auto [da, a] : esclusioni_famiglia[famiglia])
        if (codice >= da && codice <= a) return true;
    return false;
}

}  // namespace

// --- Command families ---------------------------------------------------------------------

void prepara_parole_per_tipo() {
    // Clears each family before refilling it, so a second call does not duplicate codes. The codes
    // come out ascending because k rises.
    for (int f = 1; f <= numero_famiglie_comandi; ++f) {
        parole_per_famiglia[f].clear();
        for (int k = 1; k <= numero_parole_comando; ++k)
            if (!esclusa(f, k)) parole_per_famiglia[f].push_back(static_cast<std::int16_t>(k));
    }
}

// The predicates are tested in this order and the first true one decides the family. tipo_rete 11
// and 13 join family 8 by number alone.
int famiglia_comandi() {
    const int tipo = dati_generali.tipo_rete;
    if (rete_scarichi() || rete_fognature()) return 9;
    if (rete_aeraulica() || tipo == 11 || tipo == 13) return 8;
    if (rete_acquedotto()) return 7;
    if (rete_irrigatori()) return 5;
    if (rete_antincendio()) return 6;
    if (rete_generica()) return 4;
    if (rete_riscaldamento()) return 3;
    if (rete_idrosanitaria()) return 2;
    if (rete_gas()) return 1;
    // When no predicate is true the result is 0, for which elenca_comandi_famiglia adds nothing.
    return 0;
}

void elenca_comandi_famiglia(std::vector<std::string>& righe, std::vector<std::int32_t>& codici) {
    // Family 1 keeps some codes after its exclusions, so an empty list there means the table was
    // never built; it is built here on first use.
    if (parole_per_famiglia[1].empty()) prepara_parole_per_tipo();
    const int f = famiglia_comandi();
    if (f == 0) return;
    for (std::int16_t c : parole_per_famiglia[f]) {
        // nothing the kind would refuse
        const riga_linguaggio* riga = riga_composta(static_cast<std::uint16_t>(c));
        // A code with no composed row is still listed; only a code whose row exists and is refused
        // by comando_del_tipo is left out.
        if (riga != nullptr && !comando_del_tipo(*riga)) continue;
        // The row shows the code's explanation text and returns the command code itself, not the
        // row position.
        righe.push_back(spiegazioni_comandi[c].str());
        codici.push_back(c);
    }
}

// --- Recent projects ------------------------------------------------------------------------

namespace {

// A path longer than its cell keeps its end, where the project's name is.
std::string cella_percorso(const std::string& p, std::size_t n) {
    // at least one blank before the next column
    if (utf8_lunghezza(p) < n) return cella(p, n);
    // The width stays n: three dots, the last n−4 characters and a blank. With n = 45, a
    // 60-character path keeps its final 41 characters.
    return "..." + utf8_destra(p, n - 4) + " ";
}

}  // namespace

// Entries outside 1..max_progetti_recenti give an empty string. The cells are 45, 15 and 6 wide,
// followed by at most 16 characters of the date, which lines the fields up under the columns of
// intestazione_recenti.
std::string formatta_riga_recente(int voce) {
    if (voce < 1 || voce > max_progetti_recenti) return {};
    const tprogetti_recenti& r = progetti_recenti;
    return cella_percorso(r.nome[voce].str(), 45) + cella(nome_esteso_tipo_rete(r.tipo[voce]), 15) +
           cella(str_intero(r.linee[voce], 4), 6) + utf8_sinistra(r.data[voce].str(), 16);
}

// --- Lists ----------------------------------------------------------------------------------

elenco_scelta prepara_elenco_scelta(int tipo) {
    // Each case fills righe and valori in step and may also set a title, extra controls, the
    // number box caption or the list width. An unknown kind falls to default and returns an empty
    // list with only tipo set.
    elenco_scelta e;
    e.tipo = tipo;
    // This lambda only sets the title; kinds that never call it (39, 41, 60, 110, 150) keep an
    // empty title.
    auto una_scelta = [&](const char* titolo) { e.titolo = titolo; };
    switch (tipo) {
        case 1:
            una_scelta("Scelta fluido");
            righe_con_nome(e, num_fluidi, [](int i) { return nome_fluido(i).str(); });
            break;
        case 2:
            una_scelta("Scelta discontinuità ");
            righe_tutte(e, num_discontinuita, [](int i) { return nome_disc_archivio(i); });
            break;
        case 3:
            una_scelta("Scelta radiatore ");
            righe_tutte(e, num_radiatori, [](int i) {
                return str_intero(i, 3) + "  " +
                       cella(descrizione_breve_radiatore(static_cast<std::int16_t>(i)).str(), 20) +
                       str_intero(intero(archivio_radiatori[i].e50), 5);
            });
            break;
        case 4:
            una_scelta("Scelta detentore ");
            righe_con_nome(e, num_detentori, [](int i) { return detentori[i].descrizione.str(); });
            break;
        case 5:
            una_scelta("Scelta tubazione");
            righe_tutte(e, num_tubi, [](int i) {
                // carica_tubo loads entry i into tubo_corrente, so after the list is built
                // tubo_corrente holds the last pipe. carica_valvola, carica_fancoil,
                // carica_ventilatore and carica_canale below leave their globals the same way.
                carica_tubo(i);
                const int serie = tubo_corrente.serie;
                // The code and name are padded into a 30-wide cell ahead of the series name; a
                // pipe with serie below 1 shows no series text.
                return cella(str_intero(i, 3) + " " + tubo_corrente.nome.str() + " ", 30) +
                       (serie >= 1 ? nome_serie_tubi(serie).str() : std::string());
            });
            break;
        case 6:
        case 28:
        case 43:
            // Kinds 6, 28 and 43 give the same rows and values; only kind 28 gets the title
            // VALVOLE.
            una_scelta(tipo == 28 ? "VALVOLE" : "Scelta valvola");
            righe_tutte(e, num_valvole, [](int i) {
                carica_valvola(i);
                return str_intero(i, 3) + " " + valvola_corrente.descrizione.str();
            });
            break;
        case 7:
        case 77:
            una_scelta("Scelta  pompa");
            righe_tutte(e, num_pompe, [](int i) {
                stringa t;
                descrivi_pompa(i, t);
                return t.str();
            });
            // Only kind 7 gets the pump group controls; kind 77 lists the same pumps for a plain
            // one-click choice.
            if (tipo == 7) {
                e.controlli = controlli_scelta::pompa;
                e.etichetta_numero = "numero pompe:";
            }
            break;
        case 8:
            una_scelta("Scelta fancoil");
            righe_tutte(e, num_fancoil, [](int i) {
                carica_fancoil(i);
                return str_intero(i, 3) + " " + fancoil_corrente.nome.str();
            });
            break;
        case 12:
            una_scelta("SELEZIONE DIFFUSORI");
            righe_tutte(e, num_bocchette, [](int i) { return bocchette[i].nome.str(); });
            break;
        case 13:
            una_scelta("Scelta ventilatore");
            righe_tutte(e, num_ventilatori, [](int i) {
                carica_ventilatore(i);
                return str_intero(i, 3) + " " + ventilatore_corrente.nome.str();
            });
            break;
        case 14:
            una_scelta("SELEZIONE Canale");
            righe_tutte(e, num_canali, [](int i) {
                carica_canale(i);
                return nome_canale(i).str();
            });
            break;
        case 20:
            una_scelta("Discontinuita canali");
            righe_tutte(e, num_accidentalita, [](int i) {
                return "[" + str_intero(i, 3) + "]" + nome_accidentalita(i) + suggerimento_accidentalita(i);
            });
            // In scelta_riga, parametri_canale checks the parameters of a chosen row, but only
            // when the network is an air-duct network.
            e.controlli = controlli_scelta::parametri;
            break;
        case 21:
            una_scelta("Serie Tubazioni");
            // the duct series have their own list
            righe_con_nome(e, max_serie_tubi, [](int i) {
                // Blanking the names makes righe_con_nome drop the two duct series, which kind 210
                // lists instead; every other series keeps its own number as its value.
                return i == serie_canali_circolari || i == serie_canali_rettangolari
                           ? std::string()
                           : serie_tubi[i].nome.str();
            });
            break;
        case 26:
            una_scelta("cod..idrante                        K");
            righe_tutte(e, num_idranti, [](int i) {
                return str_intero(i, 3) + "  " + cella(idranti[i].des.str(), 30) +
                       str_intero(intero(idranti[i].k), 4);
            });
            break;
        case 29:
            una_scelta("DETENTORI");
            righe_tutte(e, num_detentori,
                        [](int i) { return str_intero(i, 3) + " " + detentori[i].descrizione.str(); });
            break;
        case 30:
            una_scelta("DISCONTINUITA GAS");
            righe_tutte(e, 5, [](int i) { return nome_disc_gas(i); });
            e.controlli = controlli_scelta::conteggio;
            e.etichetta_numero = "numero";
            break;
        case 31:
            una_scelta("DISCONTINUITA ANTINCENDIO");
            righe_con_nome(e, 7, [](int i) { return nomi_conc_antincendio[i].str(); });
            e.controlli = controlli_scelta::conteggio;
            e.etichetta_numero = "numero";
            break;
        case 37:
            una_scelta("DISCONTINUITA aria compressa");
            righe_tutte(e, 8, [](int i) { return nomi_conc_ariacompressa[i].str(); });
            e.controlli = controlli_scelta::conteggio;
            e.etichetta_numero = "numero";
            e.larghezza_lista_percento = 40;
            break;
        case 39:  // the pipe tables of the sanitary sizing
            righe_tutte(e, 8, [](int i) { return nomi_serie_uni806[i].str(); });
            break;
        case 41:
            righe_con_nome(e, num_bocchette, [](int i) { return bocchette[i].nome.str(); });
            break;
        case 42:
            una_scelta("Scelta discontinuità ");
            righe_tutte(e, num_discontinuita, [](int i) { return nome_disc_archivio(i); });
            e.controlli = controlli_scelta::numero;
            e.etichetta_numero = "numero";
            break;
        case 44: {
            una_scelta("tabella colonne UNI 12056");
            static const char* const voci[4] = {
                "ventilazione primaria braga a squadra", "ventilazione primaria braga ad angolo",
                "ventilazione secondaria braga a squadra", "ventilazione secondaria braga ad angolo"};
            // voci is 0-based while i runs 1..4, hence i − 1; the rows read "1 ventilazione…"
            // through "4 …".
            righe_tutte(e, 4, [](int i) { return str_intero(i, 1) + " " + voci[i - 1]; });
            break;
        }
        case 51:
            una_scelta("raccordi mandata");
            righe_tutte(e, 6, [](int i) { return descrizione_raccordo(1, i); });
            break;
        case 52:
            una_scelta("raccordi aspirazione");
            righe_tutte(e, 4, [](int i) { return descrizione_raccordo(0, i); });
            break;
        case 60: {
            const auto righe = righe_file(cartella_archivi, "elenco_file.TXT");
            // The lambda captures righe by reference and runs inside righe_tutte while righe is
            // still alive. Each file line becomes a row that returns its 1-based line number.
            righe_tutte(e, static_cast<int>(righe.size()),
                        [&](int i) { return righe[static_cast<std::size_t>(i - 1)]; });
            break;
        }
        case 71:
            una_scelta("Irrigatori");
            righe_tutte(e, num_irrigatori, [](int i) { return irrigatori[i].des.str(); });
            break;
        case 80: {
            una_scelta("diametri");
            static const char* const diametri[16] = {"D20",  "D25",  "D32",  "D40",  "D50",  "D65",
                                                     "D80",  "D100", "D125", "D150", "D200", "D250",
                                                     "D300", "D350", "D400", "D500"};
            // The value is the position in this fixed list, for example 1 for D20 and 16 for D500.
            righe_tutte(e, 16, [](int i) { return std::string(diametri[i - 1]); });
            break;
        }
        case 95:
            una_scelta("derivazione standard");
            // i = 1..6 picks the odd codes 1, 3, …, 11, and kind 96 below picks the even codes 2,
            // 4, …, 12. In both kinds the values stay 1..6, not the codes.
            righe_tutte(e, 6, [](int i) { return nome_accidentalita(2 * i - 1); });
            break;
        case 96:
            una_scelta("passaggio standard");
            righe_tutte(e, 6, [](int i) { return nome_accidentalita(2 * i); });
            break;
        case 100:
            una_scelta("tutti i  comandi ");
            // The values here are command codes, not row positions.
            elenca_comandi_famiglia(e.righe, e.valori);
            break;
        case 101:
            una_scelta("progetti recenti [doppio click per aprire]");
            // The header takes row 0 with value 0, so project k sits at row k and returns k.
            // scelta_riga keeps the chooser open when row 0 is clicked.
            e.intestazione = true;
            e.larghezza_lista_percento = 65;
            aggiungi(e, intestazione_recenti, 0);
            // Bounded by both the stored count and the array limit, so a count above
            // max_progetti_recenti lists only the first max_progetti_recenti projects.
            for (int k = 1; k <= progetti_recenti.numero && k <= max_progetti_recenti; ++k)
                aggiungi(e, formatta_riga_recente(k), k);
            break;
        case 110:
            // The value i is the position in fluidi_combustibili, not the fluid code stored there.
            // An empty name skips the row but still uses up its position.
            for (int i = 1; i <= num_fluidi_combustibili && i <= max_fluidi_combustibili; ++i) {
                std::string nome = nome_fluido(fluidi_combustibili[i]).str();
                if (!nome.empty()) aggiungi(e, std::move(nome), i);
            }
            break;
        case 120:
        case 135:
            una_scelta("Serie valvole");
            righe_tutte(e, num_serie_valvole, [](int i) { return serie_valvole[i].str(); });
            break;
        case 130:
            una_scelta("Serie detentori");
            righe_tutte(e, num_serie_detentori, [](int i) { return serie_detentori[i].str(); });
            break;
        case 133:
            una_scelta("utenze generiche");
            righe_tutte(e, num_generici, [](int i) { return generici[i].des.str(); });
            break;
        case 150: {
            static const char* const casi[4] = {"utenze più favorite", "utenze meno favorite",
                                                "utenze attive", "utenze più favorite e meno favorite"};
            righe_tutte(e, 4, [](int i) { return std::string(casi[i - 1]); });
            break;
        }
        case tipo_elenco_percorsi:
            una_scelta(
                "scegli il percorso .Numerazione del percorso seguita dai rami componenti il percorso");
            righe_con_nome(e, max_voci_scelta_percorso, [](int i) { return voci_scelta_percorso[i].str(); });
            break;
        case 210: {
            una_scelta("Serie canali");
            int posto = 0;
            // posto numbers the two series 1 (circular) and 2 (rectangular) whether or not each is
            // listed, so the rectangular series returns 2 even when the circular one has no name.
            for (int s : {serie_canali_circolari, serie_canali_rettangolari}) {
                ++posto;
                std::string nome = serie_tubi[s].nome.str();
                if (!nome.empty()) aggiungi(e, std::move(nome), posto);
            }
            break;
        }
        case 222: {
            una_scelta("scegli il comando");
            const auto righe = righe_file(cartella_sistema, "parole_chiave.txt");
            // Each line of the keyword file becomes a row that returns its 1-based line number.
            righe_tutte(e, static_cast<int>(righe.size()),
                        [&](int i) { return righe[static_cast<std::size_t>(i - 1)]; });
            break;
        }
        default:
            break;
    }
    return e;
}

// --- Parameters -----------------------------------------------------------------------------

parametri_scelta prepara_parametri_scelta(const elenco_scelta& elenco) {
    // Starts from the defaults: numero 1, collegamento −1 (no connection) and the three default
    // fitting texts.
    parametri_scelta p;
    p.etichetta_numero = elenco.etichetta_numero;
    // When campo_comando_2 reads as a number, its whole part becomes the number box, so 12.7 gives
    // 12; otherwise the box keeps 1.
    if (auto n = numero_campo(campo_comando_2)) p.numero = static_cast<int>(intero(*n));
    // Only the pump kind reads further; every other kind returns here.
    if (elenco.controlli != controlli_scelta::pompa) return p;
    // In modo_cad 2 the text being edited is decoded and in modo_cad 0 a single pump is proposed;
    // any other mode keeps what was read above.
    if (modo_cad == 2) {
        if (auto codice = numero_campo(campo_comando_1))
            indice_preselezionato = static_cast<std::int32_t>(intero(*codice));
        const std::string campo = campo_comando_2.str();
        if (!campo.empty()) {
            const char l = campo.back();
            // the pump count (or the speed percentage) stands before the connection letter
            if (auto n = leggi_reale(campo.substr(0, campo.size() - 1)))
                p.numero = static_cast<int>(intero(*n));
            if (l == 'P') p.collegamento = 1;
            if (l == 'S') p.collegamento = 2;
            if (l == 'V') p.collegamento = 3;
        }
    } else if (modo_cad == 0) {
        p.collegamento = 0;
        p.numero = 1;
    }
    return p;
}

void cambia_collegamento(parametri_scelta& p, int voce) {
    // Any voce is stored, but only 1, 2 and 3 also reset the number box; choosing 0 (Singola)
    // keeps the current number and caption.
    p.collegamento = voce;
    if (voce == 3) {
        p.etichetta_numero = "%percentuale giri";
        // Variable speed proposes 50 percent, while parallel and series propose two pumps.
        p.numero = 50;
    } else if (voce == 1 || voce == 2) {
        p.etichetta_numero = "numero pompe";
        p.numero = 2;
    }
}

namespace {

// The air-duct fitting parameters a row takes: each typed number read by the one rule within
// the range of its field of the fitting command, or a refusal naming its box; nothing is set
// until every box reads. A parameter the row does not take is 0, whatever an earlier row left.
bool parametri_canale(int riga, const parametri_scelta& p) {
    // The limits come from the fields of the DIS command, so each box uses the same minimo and
    // massimo as the command's field.
    const riga_linguaggio& comando = riga_di(parola_chiave::DIS);
    // Reads at most the first 10 characters of the box. On a refusal it shows the message itself
    // and leaves v at 0.
    const auto valore = [&](const char* nome, const std::string& t, int campo, double& v) {
        const campo_comando& c = comando.campi[static_cast<std::size_t>(campo)];
        std::string messaggio;
        const auto letto =
            valore_ammesso(nome, utf8_sinistra(t, 10), c.minimo, c.massimo, messaggio);
        if (!letto) mostra_errore(messaggio);
        v = letto.value_or(0);
        return letto.has_value();
    };
    double v1 = 0, v2 = 0;
    // riga is 0-based while the rows of kind 20 return fitting codes from 1, so row r describes
    // code r+1.
    switch (parametri_tipo_accidentalita(riga + 1).caselle) {
        case caselle_accidentalita::nessuna:
            break;
        case caselle_accidentalita::prima:
            // The first box is checked against the range of field 2, as is the second box below;
            // the third box uses field 3.
            if (!valore(etichette_caselle_canale[0], p.testo1, 2, v1)) return false;
            break;
        case caselle_accidentalita::seconda_terza:
            // The || stops at the first refusal, so only one message appears, and the third box is
            // not read when the second fails.
            if (!valore(etichette_caselle_canale[1], p.testo2, 2, v1) ||
                !valore(etichette_caselle_canale[2], p.testo3, 3, v2))
                return false;
            break;
        case caselle_accidentalita::seconda:
            if (!valore(etichette_caselle_canale[1], p.testo2, 2, v1)) return false;
            break;
    }
    parametro_discontinuita_1 = v1;
    parametro_discontinuita_2 = v2;
    return true;
}

}  // namespace

bool scelta_riga(const elenco_scelta& elenco, int riga, const parametri_scelta& p) {
    // An out-of-range row, including any row of an empty list, refuses the choice without touching
    // the globals.
    if (riga < 0 || riga >= static_cast<int>(elenco.valori.size())) return false;
    if (elenco.intestazione && riga == 0) {
        // The header row clears indice_scelto but keeps the chooser open.
        indice_scelto = 0;
        return false;
    }
    // The fitting parameters are checked only on air-duct networks. Elsewhere kind 20 chooses
    // without them and leaves the parameter globals as they were.
    if (elenco.controlli == controlli_scelta::parametri && rete_aeraulica() && !parametri_canale(riga, p))
        return false;
    indice_scelto = elenco.valori[static_cast<std::size_t>(riga)];
    // Every kind sets numero_scelto, narrowed to 16 bits, not only the kinds that show a number
    // box.
    numero_scelto = static_cast<std::uint16_t>(p.numero);
    if (elenco.controlli == controlli_scelta::pompa) {
        // The pump group is written back in the form prepara_parametri_scelta decodes: the number
        // followed by P, S or V, so two pumps in series give "2S". A single or unset connection
        // empties the field instead.
        if (p.collegamento <= 0) {
            campo_comando_2.svuota();
        } else {
            static const char lettere[4] = {' ', 'P', 'S', 'V'};
            campo_comando_2 = std::to_string(p.numero) + lettere[p.collegamento];
        }
        // campo_comando_3 is emptied on every pump choice.
        campo_comando_3.svuota();
    }
    return true;
}

// Marks the choice as cancelled through scelta_annullata and leaves no chosen value.
void scelta_nessuna() {
    indice_scelto = 0;
    scelta_annullata = 1;
}

}  // namespace idraven

/*
 * Holds the fixed catalogue of example projects (a file, a title and a category for each number),
 * orders it by category for the list shown to the user, and runs a chosen example through the
 * calculation. `ordine_esempi` maps list positions to example numbers. It is filled lazily by
 * `riempi_elenco_esempi` or `esegui_esempio`, so positions mean nothing until one of them has run.
 * The explanation file is read into `righe_spiegazioni`, with `sezioni_spiegazioni` holding the
 * first and last line of each numbered section. `spiegazione_esempio` and the keyword search read
 * only those ranges, so `leggi_spiegazioni_esempi` must have run before them.
 */
#include "shell/esempi.h"

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "calc/driver/calcola_rete.h"
#include "shell/flusso_progetto.h"

namespace idraven {

namespace {

// Both fields point at string literals of the table, so the entries live for the whole program.
struct tvoce_esempio {
    const char* file;
    const char* titolo;
};

// Example n is entry n - 1.
constexpr tvoce_esempio voci_esempi[num_esempi] = {
    {"esempio_gas_bassa_pressione.rete", "gas bassa pressione gas naturale"},                 // 1
    {"esempio_gas_media_pressione.rete", "gas media pressione"},                              // 2
    {"esempio_idro.rete", "rete idrosanitaria uni en 806"},                                   // 3
    {"esempio_radiatori.rete", "radiatori"},                                                  // 4
    {"esempio_monotubo.rete", "radiatori monotubo"},                                          // 5
    {"esempio_fancoil.rete", "fancoil inverno"},                                              // 6
    {"magliatopiualbero.rete", "magliato più albero "},                                       // 7
    {"anello_centrale.rete", "anello centrale con diramazioni ad anello ed albero "},         // 8
    {"ingressipiu.rete", "rete con sei  ingressi "},                                          // 9
    {"esempio_anello_4maglie.rete", "quattro maglie "},                                       // 10
    {"esempio_anello_grande.rete", "magliato con  3 ingressi "},                              // 11
    {"esempio_100rami.rete", "100 rami anelli+albero 3 ingressi"},                            // 12
    {"antincendio_1.rete", "sprinklers con derivazioni aperte e chiuse "},                    // 13
    {"fate2.rete", "anello con utenze attive e non attive"},                                  // 14
    {"magliatopiualbero2.rete", "maglie colegate "},                                          // 15
    {"maglie_collegate.rete", "tre maglie collegate"},                                        // 16
    {"semplice_idranti_rett.rete", "anello semplice idranti caso meno favorite"},             // 17
    {"esempio_pettine.rete", "rete a pettine"},                                               // 18
    {"esempio_pettine_anello.rete", "rete a pettine ed anello"},                              // 19
    {"griglia5x5.rete", "rete a griglia  5x5"},                                               // 20
    {"esempio_diametri.rete", "esempio con assegnazioni varie didiametri"},                   // 21
    {"settepersettepertre.rete", "rete a griglia  7x7x3"},                                    // 22
    {"ACQUEDOTTO2.rete", "generico con quote variabili"},                                     // 23
    {"irrigazione.rete", "rete irrigazione a zone "},                                         // 24
    {"catena_maglie.rete", "maglie in serie"},                                                // 25
    {"fognature_2.rete", "fognature civili"},                                                 // 26
    {"esempio_aeraulica.rete", "aeraulica primo esempio"},                                    // 27
    {"trepompe_antincendio.rete", "3 pompe su tre rami antincendio"},                         // 28
    {"due_pompe_parallelo.rete", "2 pompe parallelo"},                                        // 29
    {"due_pompe_serie.rete", "2 pompe serie"},                                                // 30
    {"irrigatori_verifica.rete", "discontinuita??"},                                          // 31
    {"esempio_antincendio_npsh.rete", "esempio con calcolo npsh antincendio"},                // 32
    {"esempio_valvole.rete", "esempio generico con valvole"},                                 // 33
    {"esempio_monotubo_2.rete", "esempio monotubo con valvole utenze"},                       // 34
    {"esempio_valvole_piniziale2.rete", "generico con valvole"},                              // 35
    {"esempio_valvole_piniziale.rete", "generico con valvole 2"},                             // 36
    {"esempio_aspirazione.rete", "rete aeraulica di aspirazione"},                            // 37
    {"esempio_mandata.rete", "rete aeraulica di aria mandata"},                               // 38
    {"esempio_misto_aria.rete", "rete aeraulica mandat+aspirazione"},                         // 39
    {"esempio_gas_bassa_pressione_gpl.rete", "gas bassa pressione GPL"},                      // 40
    {"esempio_gas_media_pressione_gpl.rete", "gas media pressione GPL"},                      // 41
    {"esempio_montanti_bilancio.rete", "radiatori con montanti verticali e  bilanciamento"},  // 42
    {"esempio_acquedotti.rete", "rete acquedotto a domanda variabile"},                       // 43
    {"solcatino.rete", "albero "},                                                            // 44
    {"girivariabili.rete", "esempio riscaldamento con  pompa a giri variabili"},              // 45
    {"esempio_bilanciamento_bm.rete", "esempio riscaldamento con bilanciamento con >B="},     // 46
    {"esempio_cross.rete", "semplice anello "},                                               // 47
    {"idranti_tre_maglie_errato.rete", "idranti 3 maglie"},                                   // 48
    {"anello_senza_uscite.rete", "anello senza uscite"},                                      // 49
    {"idranti_tre_maglie_cinque_erogatori.rete", "tre maglie"},                               // 50
    {"acquedotto3.rete", "esempio a livello serbatoi variabile(sei serbatoi)"},               // 51
    {"esempio_acquedotti_senza.rete", "esempio acquedotto"},                                  // 52
    {"tarsovelle.rete", "rete generica con    104 rami"},                                     // 53
    {"brunameno.rete", "rete con comandi TDC TMC.."},                                         // 54
    {"esempio_dc_mc_pompa.rete", "esempio con comandi assegnazione dc mc e pompa"},           // 55
    {"esempio_quote_nodi.rete", "esempio con  assegnazione quote ai nodi"},                   // 56
    {"esempio_piu_meno_favoriti.rete", "esempio con utenze più o meno favorite"},             // 57
    {"esempio_DC_MC.rete", "esempio con comandi assegnazioni diametri :DC MC"},               // 58
    {"esempio_nuovo.rete", "maglie collegate 110 rami"},                                      // 59
    {"esempio_albero_ramificato.rete", "antincendio ramificato"},                             // 60
    {"esempio_albero_ramificato_2.rete", "antincendio ramificato 2"},                         // 61
    {"esempio_xyz.rete", "esempio dati ingresso funzione dei parametri"},                     // 62
    {"esempio_acquedotto_senza.rete", "due maglie 1 ingresso"},                               // 63
    {"esempio_grande_344.rete", "grande con 344 rami"},                                       // 64
    {"esempio_grande_503.rete", "grande con 513 rami "},                                      // 65
    {"sprinkler_semplice.rete", "sprinkler semplice"},                                        // 66
    {"esempio_grande_1054.rete", "grande con 1054 rami"},                                     // 67
    {"tre_ingressi_griglia.rete", "rete con tre ingressi"},                                   // 68
    {"quattro_ingressi_anello.rete", "rete con quattro ingressi ad anello"},                  // 69
    {"anello_senza_uscite.rete", "anello che racchiude altri anelli"},                        // 70
    {"cinque_serbatoi_tre_sorgenti.rete", "5 serbatoi e 3 sorgenti con livello variabile"},   // 71
    {"treperdue.rete", "griglia tre per due"},                                                // 72
    {"trepompe_antincendio_1ingresso.rete", "tre_pompe_antincendio_ingresso"},                // 73
    {"trepompe_antincendio_parallelo.rete", "tre_pompe_antincendio_parallelo"},               // 74
    {"trepompe_antincendio_serie.rete", "tre_pompe_antincendio_serie"},                       // 75
    {"trepompe_antincendio_serie2.rete", "tre_pompe_antincendio_serie2"},                     // 76
    {"pompa_multiple.rete", "pompa giri variabili"},                                          // 77
    {"irrigatori_semplice.rete", "irrigatore due zone"},                                      // 78
    {"antincendio_verifica_tubi.rete", "antincendio con pompa giri variabili"},               // 79
    {"semplice_idranti_rett_piu_favorite.rete", "antincendio caso piu favorite"},             // 80
    {"a_prova_detentori.rete", "esempio bilanciamento"},                                      // 81
    {"a_valvole_prova.rete", "esempio valvole"},                                              // 82
    {"aaa_risc1.rete", "riscaldamento base"},                                                 // 83
    {"aaa_risc2.rete", "riscaldamento con pompa"},                                            // 84
    {"aaa_risc3.rete", "riscaldamento con bilanciamento"},                                    // 85
    {"aaa_risc4.rete", "riscaldamento giri variabili"},                                       // 86
    {"aaa_risc5.rete", "riscaldamento pompe parallelo"},                                      // 87
    {"aaa_risc6.rete", "riscaldamento pompe serie"},                                          // 88
    {"esempio_dispersioni.rete", "dispersioni canali"},                                       // 89
    {"simr.rete", "esempio piscina 1"},                                                       // 90
    {"simr2.rete", "esempio piscina 2"},                                                      // 91
    {"simr4.rete", "esempio piscina 3"},                                                      // 92
    {"piscina_ex.rete", "esempio piscina esempio"},                                           // 93
    {"piscina_ultimo2.rete", "esempio piscina 5"},                                            // 94
    {"esempio_ariacompressa.rete", "esempio aria compressa"},                                 // 95
    {"esempio_ariacompressa2.rete", "esempio aria compressa 2"},                              // 96
    {"esempio_errori.rete", "esempio con errori 1"},                                          // 97
    {"esempio_errori2.rete", "esempio con errori 2"},                                         // 98
};

// Category of example n at entry n - 1.
constexpr std::uint8_t categorie_esempi[num_esempi] = {
    0,  0,  3,  1,  1,  2,  4,  4,  4,  4,   // 1-10
    4,  4,  4,  4,  4,  4,  4,  4,  4,  4,   // 11-20
    4,  4,  10, 5,  4,  8,  7,  4,  4,  4,   // 21-30
    4,  4,  10, 1,  10, 10, 7,  7,  7,  0,   // 31-40
    0,  1,  6,  4,  1,  1,  4,  4,  10, 4,   // 41-50
    10, 6,  10, 4,  10, 10, 4,  10, 4,  4,   // 51-60
    4,  10, 10, 10, 10, 4,  10, 10, 10, 10,  // 61-70
    10, 4,  4,  4,  4,  4,  4,  5,  4,  4,   // 71-80
    1,  10, 1,  1,  1,  1,  1,  1,  7,  9,   // 81-90
    9,  9,  9,  9,  11, 11, 12, 12,          // 91-98
};

// Fills slots 1..num_esempi of the 1-based vector, so slot n of each column matches example number
// n.
template <class F>
vettore<stringa, num_esempi> colonna(F campo) {
    vettore<stringa, num_esempi> v;
    for (int n = 1; n <= num_esempi; ++n) v[n] = campo(voci_esempi[n - 1]);
    return v;
}

}  // namespace

// The two columns are built once from the constant table and never change.
const vettore<stringa, num_esempi> file_esempi = colonna([](const tvoce_esempio& e) { return e.file; });
const vettore<stringa, num_esempi> titoli_esempi = colonna([](const tvoce_esempio& e) { return e.titolo; });
// Callers treat example 0 at position 1 as not yet ordered and call `ordina_esempi` first.
vettore<tposizione_esempio, num_esempi> ordine_esempi;

const std::array<const char*, 8> esempi_esecuzione_estesa = {"esempio_gas_bassa_pressione.rete",
                                                             "esempio_radiatori.rete",
                                                             "esempio_idro.rete",
                                                             "esempio_valvole.rete",
                                                             "fate2.rete",
                                                             "magliatopiualbero.rete",
                                                             "esempio_acquedotti_senza.rete",
                                                             "irrigazione.rete"};

std::uint8_t categoria_esempio(int n) {
    // An out-of-range number goes to `segnala_indice_fuori` before the table is read.
    if (n < 1 || n > num_esempi) segnala_indice_fuori(n, 1, num_esempi);
    return categorie_esempi[n - 1];
}

// Walks categories 0 to 11 and, inside each, examples 1 to 96 in number order, then puts 97 and 98
// (category 12) last. For example, category 0 holds examples 1, 2, 40 and 41, which take positions
// 1 to 4; category 1 then starts with example 4 at position 5. Each call restarts at position 1,
// so ordering again gives the same result.
void ordina_esempi() {
    int p = 0;
    for (std::uint8_t c = 0; c <= 11; ++c)
        for (int n = 1; n <= 96; ++n)
            if (categoria_esempio(n) == c) ordine_esempi[++p] = {static_cast<std::int16_t>(n), c};
    ordine_esempi[++p] = {97, 12};
    ordine_esempi[++p] = {98, 12};
}

// Joins the folder and file name directly, while the pictures go through `risolvi_file_dati`.
std::filesystem::path percorso_esempio(int n) { return cartella_esempi / file_esempi[n].str(); }

// --- Explanations ------------------------------------------------------------------------

vettore<stringa, max_righe_spiegazioni> righe_spiegazioni;
// Count of lines filled in `righe_spiegazioni`, from 1. It also marks how far the sections may
// reach.
int num_righe_spiegazioni = 0;
vettore<tsezione_spiegazione, max_sezioni_spiegazioni> sezioni_spiegazioni;

// Reads every digit before the first ']' as one number and skips other characters: "[12]" gives
// 12, and so does "[a1b2]". A line without ']' gives 0, which the caller treats as no section.
int numero_sezione_esempi(std::string_view riga) {
    const auto chiusa = riga.find(']');
    if (chiusa == std::string_view::npos) return 0;
    int n = 0;
    for (char c : riga.substr(0, chiusa))
        if (c >= '0' && c <= '9' && n <= 100000) n = n * 10 + (c - '0');  // held above 100
    return n;
}

bool leggi_spiegazioni_esempi() {
    // Everything is cleared first, so a second read keeps no section from an earlier file.
    righe_spiegazioni.riempi(stringa());
    sezioni_spiegazioni.riempi(tsezione_spiegazione{});
    num_righe_spiegazioni = 0;
    const std::filesystem::path file = risolvi_file_dati(cartella_sistema, "spiegazioni_esempi.txt");
    const auto righe = leggi_righe_file(file);
    if (!righe) {
        mostra_errore("il file=" + file.string() + " non esiste!");
        return false;
    }
    int aperta = 0;  // the section the lines belong to
    for (const std::string& intera : *righe) {
        // Lines past `max_righe_spiegazioni` are dropped, and the open section ends at the last
        // line kept.
        if (num_righe_spiegazioni == max_righe_spiegazioni) break;
        // Each line is cut to 100 characters before storing.
        const std::string riga = utf8_sinistra(intera, 100);
        const int j = ++num_righe_spiegazioni;
        righe_spiegazioni[j] = riga;
        if (!riga.starts_with('[')) continue;
        // A new header closes the open section on the line before it, so a section holds its
        // header and its text. For lines "[3]", "a", "[5]", "b", section 3 is 1..2 and section 5
        // is 3..4.
        if (aperta != 0) sezioni_spiegazioni[aperta].ultima = j - 1;
        aperta = numero_sezione_esempi(riga);
        // A header with a number out of range leaves the lines below it in no section until the
        // next valid header, and it closes nothing later.
        if (aperta < 1 || aperta > max_sezioni_spiegazioni) {
            aperta = 0;
            continue;
        }
        // `ultima` stays 0 until the section is closed, and `sezione_presente` treats that as
        // absent. A repeated number starts the section again, so its last occurrence wins.
        sezioni_spiegazioni[aperta] = {j, 0};
    }
    // The last open section runs to the last line read.
    if (aperta != 0) sezioni_spiegazioni[aperta].ultima = num_righe_spiegazioni;
    return true;
}

std::vector<std::string> riempi_elenco_esempi() {
    // Orders lazily, so the list can be built before anything else has called `ordina_esempi`.
    if (ordine_esempi[1].esempio == 0) ordina_esempi();
    std::vector<std::string> righe;
    for (int p = 1; p <= num_esempi; ++p)
        righe.push_back(stringa(str_intero(p, 2) + "-" + titoli_esempi[ordine_esempi[p].esempio]).str());
    return righe;
}

namespace {

bool sezione_presente(int n) {
    const tsezione_spiegazione& s = sezioni_spiegazioni[n];
    // Needs both ends set and in order. A section never closed, or a number never seen, counts as
    // absent.
    return s.prima > 0 && s.ultima > 0 && s.ultima >= s.prima;
}

}  // namespace

std::vector<std::string> spiegazione_esempio(int n) {
    std::vector<std::string> righe;
    // An absent or out-of-range section gives an empty list. The lines returned include the header
    // line.
    if (n < 1 || n > max_sezioni_spiegazioni || !sezione_presente(n)) return righe;
    for (int j = sezioni_spiegazioni[n].prima; j <= sezioni_spiegazioni[n].ultima; ++j)
        righe.push_back(righe_spiegazioni[j].str());
    return righe;
}

std::filesystem::path immagine_esempio(int n) {
    // Pictures are named by example number, e.g. 7 gives "esempio7.jpg".
    const auto immagine = risolvi_file_dati(cartella_esempi, "esempio" + std::to_string(n) + ".jpg");
    std::error_code ec;
    if (std::filesystem::is_regular_file(immagine, ec)) return immagine;
    // The fallback picture is returned without checking that it exists.
    return risolvi_file_dati(cartella_esempi, "vuota.jpg");
}

// Calculates straight from the example's path, without loading it as the current project.
void esegui_file_esempio(int n) { calcola_rete(percorso_esempio(n).string(), 1); }

void esegui_esempio(int posizione) {
    // Takes a list position, not an example number; positions out of range do nothing.
    if (posizione < 1 || posizione > num_esempi) return;
    if (ordine_esempi[posizione].esempio == 0) ordina_esempi();
    const int n = ordine_esempi[posizione].esempio;
    // A new project is started before the example-run flags are set.
    nuovo_progetto();
    esecuzione_esempi = 1;
    esecuzione_tutti_gli_esempi = static_cast<std::uint8_t>(n);
    // Clears both flags on every exit, exceptions included, so a later ordinary run does not find
    // them set.
    struct fine_esecuzione {
        ~fine_esecuzione() {
            esecuzione_esempi = 0;
            esecuzione_tutti_gli_esempi = 0;
        }
    } fine;
    esegui_file_esempio(n);
}

// --- Keyword search ----------------------------------------------------------------------

namespace {

// Only ASCII letters change; accented letters are compared as they are.
char maiuscola(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Case-blind match of the word at the start of the line or after a space or tab. Only the start of
// a word is checked, so "POMP" is found in "due pompe" at index 4. An empty word never matches.
bool trova_parola(std::string_view riga, std::string_view parola) {
    const std::size_t k = parola.size(), l = riga.size();
    if (k == 0 || l < k) return false;
    for (std::size_t i = 0; i + k <= l; ++i) {
        // Positions inside a word are skipped, so "ARIA" is not found in "mandataria".
        if (i > 0 && riga[i - 1] != ' ' && riga[i - 1] != '\t') continue;
        std::size_t c = 0;
        while (c < k && maiuscola(riga[i + c]) == maiuscola(parola[c])) ++c;
        if (c == k) return true;
    }
    return false;
}

// The section's header line is marked with '#' and the matching line j with '@'. Called once per
// hit, so a section with two matching lines is written twice.
void scrivi_sezione_esempio(int sezione, int j) {
    const tsezione_spiegazione& s = sezioni_spiegazioni[sezione];
    scrivi_riga_tabulato("#" + righe_spiegazioni[s.prima]);
    for (int i = s.prima + 1; i <= s.ultima; ++i)
        scrivi_riga_tabulato(i == j ? "@" + righe_spiegazioni[i] : righe_spiegazioni[i].str());
}

void cerca_esempi_per_parola() {
    // the file and the keyword first: a missing file or no choice leaves the viewer's
    // listing as it was
    if (!leggi_spiegazioni_esempi()) return;
    // A result of 0 means nothing was chosen, and the listing is then left as it was.
    const int k = scegli_da_elenco(222, 127);
    if (k == 0) return;
    // The keyword is upper-cased and its trailing spaces are trimmed; otherwise the spaces would
    // have to follow the word in the line.
    std::string parola = maiuscolo_stringa(parole_chiave[k].str());
    while (!parola.empty() && parola.back() == ' ') parola.pop_back();
    // Output is sent to the secondary listing only after a word has been chosen.
    tabulato_su_secondario();
    // Every present section is scanned line by line, and each hit writes its whole section.
    for (int n = 1; n <= max_sezioni_spiegazioni; ++n) {
        if (!sezione_presente(n)) continue;
        for (int j = sezioni_spiegazioni[n].prima; j <= sezioni_spiegazioni[n].ultima; ++j)
            if (trova_parola(righe_spiegazioni[j].str(), parola)) scrivi_sezione_esempio(n, j);
    }
    // The reduced viewer is shown even when no line matched.
    mostra_visore_ridotto();
}

}  // namespace idraven

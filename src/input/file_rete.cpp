/*
 * Reads and writes .rete project files: a kind name, four count rows, the branch, text, picture
 * and rectangle sections, then the general-data rows. Reading parses the whole file into a
 * progetto_letto before the store changes. leggi_file_rete then replaces the store and
 * dati_generali, unisci_file_rete appends the drawing shifted by unione_dx and unione_dy, and
 * progetto_non_intero only judges bytes held in memory. Writing first checks with
 * controlla_scrivibile that every value can be written, then writes the rows in the same order
 * through file_disegno and abandons the file if anything throws. scrivi_dati_generali and
 * leggi_dati_generali must stay in step row for row.
 */
#include "input/file_rete.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/righe_progetto.h"
#include "input/stato_editor.h"
#include "input/valori_comandi.h"

namespace idraven {

// Target of scrivi_riga_rete; each scrivi_file_rete assigns and opens it anew.
tfile_testo_archivi file_disegno;
// Offsets added to every coordinate read. They are nonzero only while unisci_file_rete runs, which
// resets them on exit.
std::int32_t unione_dx = 0;
// Set from testi_predefiniti by leggi_file_rete; a merge leaves it alone.
std::vector<std::string> dati_generali_non_letti;
std::int32_t unione_dy = 0;

namespace {

// --- Kind names ------------------------------------------------------------------------

struct nome_tipo {
    const char* nome;
    std::uint8_t codice;
};

// Line 1 of the file. Kind 3 is written as RADIATORI too: the kind byte of the general data
// tells it back.
constexpr nome_tipo nomi_file_tipi[] = {
    {"GAS", 1},        {"IDRO", 2},        {"RADIATORI", 4},     {"FANCOIL", 5},
    {"GENERICO", 7},   {"ANTINCENDIO", 8}, {"AERAULICA", 10},    {"RIPRESA", 11},
    {"SCARICHI", 12},  {"MISTO", 13},      {"IDROVARIANTE", 16}, {"ACQUEDOTTI", 20},
    {"FOGNATURE", 30}, {"PISCINA", 77},    {"IRRIGATORI", 88},   {"ARIACOMPRESSA", 99},
};

// The name is upper-cased and trimmed before the exact match, so " gas " gives 1. Kind 3 has no
// name and is never returned here.
std::optional<std::uint8_t> codice_nome_tipo(std::string_view nome) {
    std::string chiave(senza_spazi_esterni_riga(maiuscolo_testo(stringa(nome).str())));
    for (const nome_tipo& t : nomi_file_tipi)
        if (chiave == t.nome) return t.codice;
    return std::nullopt;
}

// --- What a file holds, read before anything changes ----------------------------------

struct linea_file {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct testo_file {
    double x = 0, y = 0;
    testo_disegno testo;
};

struct progetto_letto {
    std::optional<std::uint8_t> tipo;  // none: the kind name was not recognised
    std::vector<linea_file> linee;
    std::vector<testo_file> testi;
    std::vector<timmagine> immagini;
    std::vector<tarea> aree;
    // the counts the file declares
    std::uint16_t linee_dichiarate = 0, testi_dichiarati = 0, immagini_dichiarate = 0, aree_dichiarate = 0;
    tdati_generali dati;
    // The fluid value; leggi_file_rete copies it into caso_calcolo.
    std::uint16_t caso = 0;
    // general-data lines that held no valid value: their fields took the default
    std::vector<std::size_t> righe_predefinite;
    std::vector<std::string> testi_predefiniti;  // a line each of them, for the calculation
    // the lines with text after the general data, and the first of them (1-based)
    std::size_t righe_oltre_la_fine = 0, prima_riga_oltre_la_fine = 0;
    std::size_t riga_altitudine = 0;  // 1-based
};

// In file order. leggi_intestazione_rete indexes this list with row numbers 1 to 4, minus one.
const char* const chiavi_conteggi[] = {"rami=", "testi=", "immagini=", "rettangoli="};

// The count of lines 2 to 5 when the line begins with its key (any letter case).
bool valore_conteggio(std::string_view riga, std::string_view chiave, double& v) {
    // The key is compared upper-cased, so "RAMI=12" and "rami=12" both give 12. A row shorter than
    // the key simply fails the comparison.
    return maiuscolo_testo(riga.substr(0, chiave.size())) == maiuscolo_testo(chiave) &&
           numero_campo(riga.substr(std::min(chiave.size(), riga.size())), v);
}

double coordinata_spostata(lettore_righe_progetto& l, double v, std::int32_t spostamento) {
    // The shift is added before the bound check, so a coordinate within bounds in the file can be
    // refused once a merge moves it.
    double r = v + spostamento;
    if (std::fabs(r) > coordinata_massima) l.errore("coordinata fuori dai limiti");
    return r;
}

// The part of a line after its key, split at the first two commas: x, y and the rest.
void dividi_posizione(lettore_righe_progetto& l, std::string_view resto, double& x, double& y,
                      std::string& coda) {
    std::size_t v1 = resto.find(',');
    // Only the first two commas split: "10,20,A, B" gives x 10, y 20 and the tail "A, B".
    std::size_t v2 = v1 == std::string_view::npos ? v1 : resto.find(',', v1 + 1);
    if (v2 == std::string_view::npos) l.errore("mancano le coordinate");
    if (!numero_campo(resto.substr(0, v1), x) || !numero_campo(resto.substr(v1 + 1, v2 - v1 - 1), y))
        l.errore("coordinata non valida");
    x = coordinata_spostata(l, x, unione_dx);
    y = coordinata_spostata(l, y, unione_dy);
    coda = std::string(resto.substr(v2 + 1));
}

linea_file leggi_riga_ramo(lettore_righe_progetto& l, std::string_view resto) {
    std::vector<double> v;
    // Branch coordinates keep their fractions here; the writer truncates them through
    // formatta_coordinata.
    if (!campi_numerici(resto, 4, true, v)) l.errore("coordinate del ramo non valide");
    return {coordinata_spostata(l, v[0], unione_dx), coordinata_spostata(l, v[1], unione_dy),
            coordinata_spostata(l, v[2], unione_dx), coordinata_spostata(l, v[3], unione_dy)};
}

testo_file leggi_riga_testo(lettore_righe_progetto& l, std::string_view resto) {
    testo_file t;
    std::string coda;
    dividi_posizione(l, resto, t.x, t.y, coda);
    // The tail becomes the text as it is, already upper-cased by leggi_sezione.
    t.testo = coda;
    return t;
}

timmagine leggi_riga_immagine(lettore_righe_progetto& l, std::string_view resto) {
    double x = 0, y = 0;
    std::string coda;
    dividi_posizione(l, resto, x, y, coda);
    timmagine m;
    // Picture positions are truncated to integers: 12.9 becomes 12 and -3.7 becomes -3.
    m.x = static_cast<std::int32_t>(std::trunc(x));
    m.y = static_cast<std::int32_t>(std::trunc(y));
    m.nome = coda;
    return m;
}

tarea leggi_riga_rettangolo(lettore_righe_progetto& l, std::string_view resto) {
    std::vector<double> v;
    if (!campi_numerici(resto, 5, true, v)) l.errore("valori dell'area non validi");
    // Only the four corners are shifted; the fifth value, the area type, is not.
    v[0] += unione_dx;
    v[1] += unione_dy;
    v[2] += unione_dx;
    v[3] += unione_dy;
    std::uint16_t w[5];
    for (int i = 0; i < 5; ++i) {
        double t = std::trunc(v[i]);
        // Each value must fit 16 bits after truncation, so a corner at 5 merged with dx -10 gives
        // -5 and refuses the file.
        if (!(t >= 0 && t <= 65535)) l.errore("valori dell'area fuori dai limiti");
        w[i] = static_cast<std::uint16_t>(t);
    }
    return {w[0], w[1], w[2], w[3], w[4]};
}

std::uint16_t leggi_conteggio(lettore_righe_progetto& l, const char* chiave) {
    std::string_view riga = l.prossima();
    std::string_view k(chiave);
    // Two separate messages: the key is absent, or it is present with a value that is not a
    // number.
    if (maiuscolo_testo(riga.substr(0, k.size())) != maiuscolo_testo(k))
        l.errore("manca \"" + std::string(k) + "\"");
    double v = 0;
    if (!valore_conteggio(riga, k, v)) l.errore("conteggio non valido");
    v = std::trunc(v);
    // Truncated, then bounded: 3.9 gives 3 and -0.5 gives 0, while -1 and NaN are refused.
    if (!(v >= 0 && v <= 65535)) l.errore("conteggio fuori dai limiti");
    return static_cast<std::uint16_t>(v);
}

// One section: exactly the declared number of lines, each with its key; the store keeps at
// most its capacity of them.
template <class T, class F>
void leggi_sezione(lettore_righe_progetto& l, std::uint16_t dichiarate, std::string_view chiave,
                   std::size_t capacita, std::vector<T>& voci, F&& leggi_riga) {
    // Every declared row is read and checked even beyond capacity, so the reader stays in step
    // with the next section. The surplus is only discarded.
    for (std::uint16_t i = 0; i < dichiarate; ++i) {
        // The whole row is upper-cased before its tail is parsed, so texts and picture names come
        // back in capitals.
        std::string riga = maiuscolo_testo(l.prossima());
        if (!riga.starts_with(chiave)) l.errore("le righe non corrispondono ai conteggi del file");
        T voce = leggi_riga(l, std::string_view(riga).substr(chiave.size()));
        if (voci.size() < capacita) voci.push_back(std::move(voce));
    }
}

// The general data of a new project: what a value that cannot be read is given.
tdati_generali dati_generali_predefiniti() {
    // The other fields keep tdati_generali's own initial values.
    tdati_generali d;
    d.velocita_ammissibile = dati_generali.velocita_ammissibile;  // kept by the project reset
    d.riservato_r3 = opzione_reale(64);
    d.riservato_r4 = opzione_reale(63);
    return d;
}

// The first characters of a drawing line of each section.
bool riga_del_disegno(std::string_view riga) {
    // Six characters cover the longest key, TESTO=.
    const std::string r = maiuscolo_testo(riga.substr(0, 6));
    for (const char* chiave : {"RAMO=", "TESTO=", "IMG=", "RET="})
        if (r.starts_with(chiave)) return true;
    return false;
}

// The 65 general-data lines, in the order of the writer. A line that does not hold a value
// of its kind gives the field its default and is noted; a missing line ends the reading.
void leggi_dati_generali(lettore_righe_progetto& l, progetto_letto& p) {
    tdati_generali& d = p.dati;
    const tdati_generali pred = dati_generali_predefiniti();
    // counts that fall short of the drawing's lines leave drawing lines where the general
    // data begin, and one more line for each at the end
    if (l.righe_restanti() > 65 && riga_del_disegno(l.successiva())) {
        l.prossima();
        l.errore("le righe non corrispondono ai conteggi del file");
    }
    // A refused value takes the given default, and its row number and text are recorded. A missing
    // row (incompleto) is rethrown and ends the whole reading.
    auto valore = [&](auto leggi, auto predefinito) -> decltype(predefinito) {
        try {
            return leggi();
        } catch (const errore_formato_progetto& e) {
            if (e.incompleto()) throw;
            p.righe_predefinite.push_back(e.riga());
            p.testi_predefiniti.push_back("dato generale alla riga " + std::to_string(e.riga()) +
                                          " del file non valido: " + std::string(l.riga(e.riga())));
            return predefinito;
        }
    };
    auto reale = [&](double v) { return valore([&] { return l.reale(); }, v); };
    auto intero = [&](std::int16_t v) { return valore([&] { return l.intero(); }, v); };
    auto byte = [&](std::uint8_t v) { return valore([&] { return l.byte(); }, v); };
    auto booleano = [&](std::uint8_t v) {
        return valore([&] { return static_cast<std::uint8_t>(l.booleano() ? 1 : 0); }, v);
    };
    // Header rows are kept upper-cased.
    auto testo = [&]() { return maiuscolo_testo(l.prossima()); };
    d.intestazione1 = testo();
    d.intestazione2 = testo();
    d.intestazione3 = testo();
    d.intestazione4 = testo();
    d.intestazione5 = testo();
    d.coefficiente_riservato = reale(pred.coefficiente_riservato);
    d.perdita_ammessa = reale(pred.perdita_ammessa);
    d.velocita_ammissibile = reale(pred.velocita_ammissibile);
    // the kind: line 1 holds it, but names both radiator kinds alike; the byte tells a
    // two-pipe project (3) from a one-pipe one (4)
    if (const std::uint8_t tipo = byte(0); d.tipo_rete == 4 && tipo == 3) d.tipo_rete = 3;
    d.modo_progetto = byte(pred.modo_progetto);
    // A stored mode of 0 becomes 1.
    if (d.modo_progetto == 0) d.modo_progetto = 1;
    d.riservato_b1 = byte(pred.riservato_b1);
    d.riservato_b2 = byte(pred.riservato_b2);
    d.serie_progetto = intero(pred.serie_progetto);
    d.fluido = intero(pred.fluido);
    d.metodo_calcolo = byte(pred.metodo_calcolo);
    d.riservato_b3 = byte(pred.riservato_b3);
    d.tipo_terminali = byte(pred.tipo_terminali);
    d.riservato_w1 = intero(pred.riservato_w1);
    d.serie_detentori = intero(pred.serie_detentori);
    d.serie_valvole = intero(pred.serie_valvole);
    d.valvola_utenze = intero(pred.valvola_utenze);
    d.diametro_minimo = reale(pred.diametro_minimo);
    d.pressione_alimentazione = reale(pred.pressione_alimentazione);
    d.pressione_valvola_sicurezza = reale(pred.pressione_valvola_sicurezza);
    d.riservato_r1 = reale(pred.riservato_r1);
    d.riservato_r2 = reale(pred.riservato_r2);
    d.temperatura_aria = reale(pred.temperatura_aria);
    d.altitudine = reale(pred.altitudine);
    // Taken right after the altitude row so that leggi_file_rete can name that row in its range
    // warning.
    p.riga_altitudine = l.riga_corrente();
    d.pressione_gas = reale(pred.pressione_gas);
    d.temperatura_mandata = reale(pred.temperatura_mandata);
    d.temperatura_esterna = reale(pred.temperatura_esterna);
    d.temperatura_esterna_canali = reale(pred.temperatura_esterna_canali);
    d.volume_caldaia = reale(pred.volume_caldaia);
    d.pressione_minima_erogatori = reale(pred.pressione_minima_erogatori);
    d.salto_termico = reale(pred.salto_termico);
    d.temperatura_ambiente = reale(pred.temperatura_ambiente);
    d.tolleranza_canali = reale(pred.tolleranza_canali);
    d.trasmittanza_canali = reale(pred.trasmittanza_canali);
    d.riservato_b4 = byte(pred.riservato_b4);
    d.tempo_funzionamento = byte(pred.tempo_funzionamento);
    d.riservato_b5 = byte(pred.riservato_b5);
    // The writer's copy of the fluid: it is read to keep the position and its value is dropped.
    byte(0);  // the fluid again
    p.caso = static_cast<std::uint16_t>(d.fluido);
    d.opzione_testi = booleano(pred.opzione_testi);
    d.monotubo = booleano(pred.monotubo);
    // Uses the kind after the 4-to-3 change, so a two-pipe project never keeps monotubo.
    if (d.tipo_rete != 4) d.monotubo = 0;
    d.pompa_giri_variabili = booleano(pred.pompa_giri_variabili);
    d.riservato_b6 = booleano(pred.riservato_b6);
    d.ottimizzazione_selezione = booleano(pred.ottimizzazione_selezione);
    d.riservato_b7 = booleano(pred.riservato_b7);
    d.ricerca_discontinuita = booleano(pred.ricerca_discontinuita);
    d.riservato_b8 = booleano(pred.riservato_b8);
    d.riservato_b9 = booleano(pred.riservato_b9);
    d.riservato_b10 = booleano(pred.riservato_b10);
    d.bilanciamento_globale = booleano(pred.bilanciamento_globale);
    d.riservato_b11 = byte(pred.riservato_b11);
    d.riservato_b12 = byte(pred.riservato_b12);
    d.riservato_b13 = byte(pred.riservato_b13);
    d.raccordo_ripresa = byte(pred.raccordo_ripresa);
    d.raccordo_mandata = byte(pred.raccordo_mandata);
    d.riservato_w2 = intero(pred.riservato_w2);
    d.riservato_r3 = reale(pred.riservato_r3);
    d.riservato_r4 = reale(pred.riservato_r4);
    d.riempimento = reale(pred.riempimento);
    d.riservato_r5 = reale(pred.riservato_r5);
    d.quota_default = reale(pred.quota_default);
    // The last row is read as a 16-bit word, with the current zone as its default.
    d.zona_da_elaborare =
        valore([&] { return l.parola(); }, static_cast<std::uint16_t>(pred.zona_da_elaborare));
    // The channel height is taken from quota_default; scrivi_file_rete does the inverse for
    // aeraulic projects.
    d.altezza_max_canali = d.quota_default;
}

// The whole file, or errore_formato_progetto. The general data start from those in memory:
// the fields the file does not hold keep their values.
progetto_letto analizza_file_rete(std::vector<std::string> righe) {
    lettore_righe_progetto l(std::move(righe));
    progetto_letto p;
    // An unknown kind name does not stop the reading: p.tipo stays empty and the kind in memory is
    // kept.
    p.tipo = codice_nome_tipo(l.prossima());
    p.linee_dichiarate = leggi_conteggio(l, chiavi_conteggi[0]);
    p.testi_dichiarati = leggi_conteggio(l, chiavi_conteggi[1]);
    p.immagini_dichiarate = leggi_conteggio(l, chiavi_conteggi[2]);
    p.aree_dichiarate = leggi_conteggio(l, chiavi_conteggi[3]);
    // Sections come in a fixed order, each with exactly its declared number of rows.
    leggi_sezione(l, p.linee_dichiarate, "RAMO=", max_linee, p.linee, leggi_riga_ramo);
    leggi_sezione(l, p.testi_dichiarati, "TESTO=", max_testi, p.testi, leggi_riga_testo);
    leggi_sezione(l, p.immagini_dichiarate, "IMG=", max_immagini, p.immagini, leggi_riga_immagine);
    leggi_sezione(l, p.aree_dichiarate, "RET=", max_aree, p.aree, leggi_riga_rettangolo);
    // General data start from memory, so fields the file lacks keep their values. The kind from
    // the first row is set before leggi_dati_generali, which may turn 4 into 3.
    p.dati = dati_generali;
    if (p.tipo) p.dati.tipo_rete = *p.tipo;
    leggi_dati_generali(l, p);
    // Blank trailing rows are ignored, and the first non-blank one is remembered. Example: text on
    // rows 80 and 83 gives a count of 2, starting at row 80.
    while (!l.finito())
        if (!senza_spazi_esterni_riga(l.prossima()).empty()) {
            if (p.righe_oltre_la_fine++ == 0) p.prima_riga_oltre_la_fine = l.riga_corrente();
        }
    return p;
}

// --- Messages ---------------------------------------------------------------------------

// A problem with a file: an error box, or in batch mode a line of the main window's panel.
void segnala_file(const std::string& testo, tipo_messaggio tipo = tipo_messaggio::errore) {
    // Batch mode writes to the panel instead of raising a box, whatever the tipo.
    if (modo_batch)
        ui().riga_pannello_principale(testo);
    else
        ui().messaggio(tipo, testo);
}

std::string messaggio_file_mancante(const std::filesystem::path& nome) {
    return "il file=" + nome.string() + " non esiste!";
}

// The lines of a project file, or nothing after the message of a missing file.
std::optional<std::vector<std::string>> righe_file_progetto(const std::filesystem::path& nome) {
    std::error_code ec;
    // Presence is tested on the path that risolvi_file_dati resolves; the size test and the read
    // use nome.
    std::filesystem::path effettivo = risolvi_file_dati(nome.parent_path(), nome.filename().string());
    if (!std::filesystem::is_regular_file(effettivo, ec)) {
        segnala_file(messaggio_file_mancante(nome));
        return std::nullopt;
    }
    // A size limit gives its own message before any read.
    if (const auto troppo = file_troppo_grande(nome)) {
        segnala_file(*troppo);
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> righe = leggi_righe_file(nome);
    if (!righe) segnala_file("il file=" + nome.string() + " non può essere letto!");
    return righe;
}

// Analyses the lines; on a fault shows its message and answers nothing.
std::optional<progetto_letto> analizza_con_messaggio(const std::filesystem::path& nome,
                                                     std::vector<std::string> righe) {
    try {
        return analizza_file_rete(std::move(righe));
    } catch (const errore_formato_progetto& e) {
        segnala_file(messaggio_file_non_valido(nome.string(), e));
        return std::nullopt;
    }
}

// The general-data lines that took their default: the warning, empty when none.
std::string testo_predefiniti(const std::filesystem::path& nome, const std::vector<std::size_t>& righe) {
    if (righe.empty()) return {};
    std::string elenco;
    // Example: rows 70 and 72 give "alle righe 70, 72"; a single row uses the singular wording.
    for (std::size_t r : righe) elenco += (elenco.empty() ? "" : ", ") + std::to_string(r);
    return righe.size() == 1 ? "il file=" + nome.string() + " ha un valore non valido alla riga " + elenco +
                                   ": è stato preso il valore predefinito"
                             : "il file=" + nome.string() + " ha valori non validi alle righe " + elenco +
                                   ": sono stati presi i valori predefiniti";
}

// Lines with text after the project's end, not read: the warning, empty when none.
std::string testo_righe_oltre_la_fine(const std::filesystem::path& nome, const progetto_letto& p) {
    if (p.righe_oltre_la_fine == 0) return {};
    // The singular or plural wording is chosen from the count.
    return "il file=" + nome.string() + " contiene " + std::to_string(p.righe_oltre_la_fine) +
           (p.righe_oltre_la_fine == 1 ? " riga" : " righe") + " dopo la fine del progetto (dalla riga " +
           std::to_string(p.prima_riga_oltre_la_fine) + "): non " +
           (p.righe_oltre_la_fine == 1 ? "è stata letta" : "sono state lette");
}

// More items than the store holds: the warning, empty when they fit.
std::string testo_eccesso(const std::filesystem::path& nome, std::uint16_t dichiarati, std::size_t capacita,
                          const char* voci) {
    // Uses the declared count, so it fires whenever leggi_sezione dropped items.
    if (dichiarati <= capacita) return {};
    return "il file=" + nome.string() + " contiene " + std::to_string(dichiarati) + " " + voci +
           ": sono stati letti i primi " + std::to_string(capacita) + ", il massimo consentito";
}

void avvisa(const std::string& testo) {
    if (!testo.empty()) segnala_file(testo, tipo_messaggio::avvertimento);
}

// What a project read whole but not as it stands is warned of, in order: more items than the
// store holds, general-data values taken by default, lines after the end. Empty when none;
// a project with any of them is not read as it stands.
std::vector<std::string> difetti_del_progetto(const std::filesystem::path& nome, const progetto_letto& p) {
    std::vector<std::string> difetti;
    // Fixed order: the four sections' excess, then defaults, then trailing rows.
    // progetto_non_intero reports only the first of them.
    for (std::string difetto :
         {testo_eccesso(nome, p.linee_dichiarate, max_linee, "rami"),
          testo_eccesso(nome, p.testi_dichiarati, max_testi, "testi"),
          testo_eccesso(nome, p.immagini_dichiarate, max_immagini, "immagini"),
          testo_eccesso(nome, p.aree_dichiarate, max_aree, "aree rettangolari"),
          testo_predefiniti(nome, p.righe_predefinite), testo_righe_oltre_la_fine(nome, p)})
        if (!difetto.empty()) difetti.push_back(std::move(difetto));
    return difetti;
}

void avvisa_righe_oltre_la_fine(const std::filesystem::path& nome, const progetto_letto& p) {
    avvisa(testo_righe_oltre_la_fine(nome, p));
}


// --- Store ------------------------------------------------------------------------------

void metti_linea(int k, const linea_file& v) {
    // Lines from a .rete always take attribute 1 and start unmarked.
    linee_x1[k] = v.x1;
    linee_y1[k] = v.y1;
    linee_x2[k] = v.x2;
    linee_y2[k] = v.y2;
    linee_marcate[k] = 0;
    linee_tipo_cad[k] = 1;
}

void metti_testo(int k, const testo_file& v) {
    testi_x[k] = v.x;
    testi_y[k] = v.y;
    testi[k] = v.testo;
    // Texts take layer 0, with all their flags and the branch link cleared.
    testi_piano[k] = 0;
    testi_marcati[k] = 0;
    testi_errore[k] = 0;
    testi_ignorati[k] = 0;
    testi_stato[k] = 0;
    testi_ramo[k] = 0;
}

// Appends the items after those of the store (which has room for them).
void accoda_voci(const progetto_letto& p) {
    // Pre-increment fills slots from the current count plus 1. The caller must have zeroed the
    // counts or checked that there is room.
    for (const linea_file& v : p.linee) metti_linea(++num_linee, v);
    for (const testo_file& v : p.testi) metti_testo(++num_testi, v);
    for (const timmagine& v : p.immagini) immagini_disegno[++num_immagini] = v;
    for (const tarea& v : p.aree) aree[++num_aree] = v;
}

// --- Writer -------------------------------------------------------------------------------

void richiedi_finito(double v, const char* cosa) {
    // Infinite and NaN values are refused.
    if (!std::isfinite(v)) throw errore_intervallo(std::string("valore non valido: ") + cosa);
}

// A coordinate that the reader takes back.
void richiedi_coordinata(double v, const char* cosa, int i) {
    // The negated comparison also refuses NaN.
    if (!(std::fabs(v) <= coordinata_massima))
        throw errore_intervallo(std::string("coordinate fuori dai limiti: ") + cosa + " " +
                                std::to_string(i));
}

// Values the format cannot hold stop the save before anything is written.
void controlla_scrivibile() {
    const tdati_generali& d = dati_generali;
    // The zone is written as a plain number and read back as a 16-bit word, hence the range.
    if (d.zona_da_elaborare < 0 || d.zona_da_elaborare > 65535)
        throw errore_intervallo("zona da elaborare fuori dai limiti: " + std::to_string(d.zona_da_elaborare));
    for (int i = 1; i <= num_linee; ++i)
        for (double v : {linee_x1[i], linee_y1[i], linee_x2[i], linee_y2[i]})
            richiedi_coordinata(v, "ramo", i);
    for (int i = 1; i <= num_testi; ++i)
        for (double v : {testi_x[i], testi_y[i]}) richiedi_coordinata(v, "testo", i);
    for (int i = 1; i <= num_immagini; ++i)
        for (double v : {immagini_disegno[i].x, immagini_disegno[i].y}) richiedi_coordinata(v, "immagine", i);
    // Every real field that scrivi_dati_generali writes is listed, so one non-finite value stops
    // the save.
    const double reali[] = {d.coefficiente_riservato,
                            d.perdita_ammessa,
                            d.velocita_ammissibile,
                            d.diametro_minimo,
                            d.pressione_alimentazione,
                            d.pressione_valvola_sicurezza,
                            d.riservato_r1,
                            d.riservato_r2,
                            d.temperatura_aria,
                            d.altitudine,
                            d.pressione_gas,
                            d.temperatura_mandata,
                            d.temperatura_esterna,
                            d.temperatura_esterna_canali,
                            d.volume_caldaia,
                            d.pressione_minima_erogatori,
                            d.salto_termico,
                            d.temperatura_ambiente,
                            d.tolleranza_canali,
                            d.trasmittanza_canali,
                            d.riservato_r3,
                            d.riservato_r4,
                            d.riempimento,
                            d.riservato_r5,
                            d.quota_default};
    for (double v : reali) richiedi_finito(v, "dati generali");
}

void scrivi_riga_rete(const std::string& riga) { file_disegno.scrivi_riga(riga); }
void scrivi_reale_rete(std::uint8_t larghezza, std::uint8_t decimali, double valore) {
    scrivi_riga_rete(testo_reale_rete(larghezza, decimali, valore));
}
void scrivi_intero_rete(std::int16_t valore) {
    // Written as its unsigned 16-bit value: -1 becomes 65535.
    scrivi_riga_rete(std::to_string(static_cast<std::uint16_t>(valore)));
}
void scrivi_byte_rete(std::uint8_t valore) { scrivi_riga_rete(std::to_string(valore)); }
// Only 1 is written as 1; 2 or any other value is written as 0.
void scrivi_booleano_rete(std::uint8_t valore) { scrivi_riga_rete(valore == 1 ? "1" : "0"); }

// The row order must match leggi_dati_generali exactly; a new field has to be added to both at the
// same position.
void scrivi_dati_generali(const tdati_generali& d) {
    scrivi_riga_rete(d.intestazione1.str());
    scrivi_riga_rete(d.intestazione2.str());
    scrivi_riga_rete(d.intestazione3.str());
    scrivi_riga_rete(d.intestazione4.str());
    scrivi_riga_rete(d.intestazione5.str());
    scrivi_reale_rete(10, 5, d.coefficiente_riservato);
    scrivi_reale_rete(10, 1, d.perdita_ammessa);
    scrivi_reale_rete(10, 5, d.velocita_ammissibile);
    scrivi_byte_rete(d.tipo_rete);
    scrivi_byte_rete(d.modo_progetto);
    scrivi_byte_rete(d.riservato_b1);
    scrivi_byte_rete(d.riservato_b2);
    scrivi_intero_rete(d.serie_progetto);
    scrivi_intero_rete(d.fluido);
    scrivi_byte_rete(d.metodo_calcolo);
    scrivi_byte_rete(d.riservato_b3);
    scrivi_byte_rete(d.tipo_terminali);
    scrivi_intero_rete(d.riservato_w1);
    scrivi_intero_rete(d.serie_detentori);
    scrivi_intero_rete(d.serie_valvole);
    scrivi_intero_rete(d.valvola_utenze);
    scrivi_reale_rete(10, 2, d.diametro_minimo);
    scrivi_reale_rete(10, 2, d.pressione_alimentazione);
    scrivi_reale_rete(10, 2, d.pressione_valvola_sicurezza);
    scrivi_reale_rete(10, 3, d.riservato_r1);
    scrivi_reale_rete(10, 3, d.riservato_r2);
    scrivi_reale_rete(10, 2, d.temperatura_aria);
    scrivi_reale_rete(10, 2, d.altitudine);
    scrivi_reale_rete(10, 2, d.pressione_gas);
    scrivi_reale_rete(10, 2, d.temperatura_mandata);
    scrivi_reale_rete(10, 2, d.temperatura_esterna);
    scrivi_reale_rete(10, 2, d.temperatura_esterna_canali);
    scrivi_reale_rete(10, 2, d.volume_caldaia);
    scrivi_reale_rete(10, 2, d.pressione_minima_erogatori);
    scrivi_reale_rete(10, 2, d.salto_termico);
    scrivi_reale_rete(10, 2, d.temperatura_ambiente);
    scrivi_reale_rete(10, 2, d.tolleranza_canali);
    scrivi_reale_rete(10, 2, d.trasmittanza_canali);
    scrivi_byte_rete(d.riservato_b4);
    scrivi_byte_rete(d.tempo_funzionamento);
    scrivi_byte_rete(d.riservato_b5);
    // a copy that the reader drops: its low 8 bits are enough
    scrivi_byte_rete(static_cast<std::uint8_t>(d.fluido));
    scrivi_booleano_rete(d.opzione_testi);
    scrivi_booleano_rete(d.monotubo);
    scrivi_booleano_rete(d.pompa_giri_variabili);
    scrivi_booleano_rete(d.riservato_b6);
    scrivi_booleano_rete(d.ottimizzazione_selezione);
    scrivi_booleano_rete(d.riservato_b7);
    scrivi_booleano_rete(d.ricerca_discontinuita);
    scrivi_booleano_rete(d.riservato_b8);
    scrivi_booleano_rete(d.riservato_b9);
    scrivi_booleano_rete(d.riservato_b10);
    scrivi_booleano_rete(d.bilanciamento_globale);
    scrivi_byte_rete(d.riservato_b11);
    scrivi_byte_rete(d.riservato_b12);
    scrivi_byte_rete(d.riservato_b13);
    scrivi_byte_rete(d.raccordo_ripresa);
    scrivi_byte_rete(d.raccordo_mandata);
    scrivi_intero_rete(d.riservato_w2);
    scrivi_reale_rete(10, 2, d.riservato_r3);
    scrivi_reale_rete(10, 2, d.riservato_r4);
    scrivi_reale_rete(10, 3, d.riempimento);
    scrivi_reale_rete(10, 3, d.riservato_r5);
    scrivi_reale_rete(10, 2, d.quota_default);
    // The zone was range-checked by controlla_scrivibile before the file was opened.
    scrivi_riga_rete(std::to_string(d.zona_da_elaborare));
}

}  // namespace

// --- Kind names -----------------------------------------------------------------------------

std::string nome_file_tipo_rete() {
    std::uint8_t tipo = dati_generali.tipo_rete;
    if (tipo == 3) return "RADIATORI";
    for (const nome_tipo& t : nomi_file_tipi)
        if (t.codice == tipo) return t.nome;
    // A kind missing from the table is written as ANTINCENDIO, which reads back as 8.
    return "ANTINCENDIO";
}

void leggi_tipo_rete(std::string_view nome) {
    // An unknown name leaves the kind as it is and does not call tipo_rete_dal_disegno.
    if (std::optional<std::uint8_t> codice = codice_nome_tipo(nome)) {
        dati_generali.tipo_rete = *codice;
        tipo_rete_dal_disegno();
    }
}

std::string nome_esteso_tipo_rete(int tipo) {
    const char* nome = "";
    switch (tipo) {
        case 1:
            nome = "gas";
            break;
        case 2:
            nome = "idrosanitaria";
            break;
        case 3:
        case 4:
        case 5:
            nome = "riscaldamento";
            break;
        case 7:
            nome = "generica";
            break;
        case 8:
            nome = "antincendio";
            break;
        case 10:
            nome = "aeraulica";
            break;
        case 12:
            nome = "fognature";
            break;
        case 20:
            nome = "acquedotto";
            break;
        case 30:
            nome = "fognature urbane";
            break;
        case 77:
            nome = "piscina";
            break;
        case 88:
            nome = "irrigatori";
            break;
        case 99:
            nome = "aria compressa";
            break;
        default:
            break;
    }
    // Padded to 40 columns; a kind with no case gives 40 spaces.
    return utf8_riempi_destra(nome, 40);
}

std::string nome_breve_tipo_rete(int tipo) {
    std::string nome = nome_esteso_tipo_rete(tipo);
    // Trims trailing spaces. For an all-space name find_last_not_of gives npos, and npos + 1 wraps
    // to 0, which empties the string.
    nome.erase(nome.find_last_not_of(' ') + 1);
    if (!nome.empty()) return nome;
    // Falls back to the file name in lower case: 11 gives "ripresa" and 13 gives "misto". A code
    // in neither list gives, for example, "tipo 6".
    for (const nome_tipo& t : nomi_file_tipi)
        if (t.codice == tipo) {
            nome = t.nome;
            for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return nome;
        }
    return "tipo " + std::to_string(tipo);
}

// --- Numbers -----------------------------------------------------------------------------------

std::string formatta_coordinata(double valore) { return togli_spazi(str_reale(std::trunc(valore), 5, 0)); }

std::string testo_reale_rete(std::uint8_t larghezza, std::uint8_t decimali, double x) {
    return archivio::testo_reale_archivio(larghezza, decimali, x);
}

// --- Writer and save ---------------------------------------------------------------------------

void scrivi_file_rete(const std::filesystem::path& nome) {
    // Aeraulic projects store their channel height in quota_default, which the reader copies back
    // into altezza_max_canali.
    if (rete_aeraulica()) dati_generali.quota_default = dati_generali.altezza_max_canali;
    // The checks run before the file is assigned or opened, so a refused value leaves any existing
    // file untouched.
    controlla_scrivibile();
    file_disegno.assegna(nome);
    file_disegno.apri_scrittura();
    // Any exception while writing abandons the file and is rethrown; chiudi is reached only after
    // the last row.
    try {
        scrivi_riga_rete(nome_file_tipo_rete());
        scrivi_riga_rete("rami=" + std::to_string(num_linee));
        scrivi_riga_rete("testi=" + std::to_string(num_testi));
        scrivi_riga_rete("immagini=" + std::to_string(num_immagini));
        scrivi_riga_rete("rettangoli=" + std::to_string(num_aree));
        for (int i = 1; i <= num_linee; ++i)
            scrivi_riga_rete("ramo=" + formatta_coordinata(linee_x1[i]) + "," +
                             formatta_coordinata(linee_y1[i]) + "," + formatta_coordinata(linee_x2[i]) + "," +
                             formatta_coordinata(linee_y2[i]));
        for (int i = 1; i <= num_testi; ++i)
            scrivi_riga_rete("testo=" + formatta_coordinata(testi_x[i]) + "," +
                             formatta_coordinata(testi_y[i]) + "," + testi[i].str());
        for (int i = 1; i <= num_immagini; ++i) {
            const timmagine& m = immagini_disegno[i];
            scrivi_riga_rete("img=" + std::to_string(m.x) + "," + std::to_string(m.y) + "," + m.nome.str());
        }
        for (int i = 1; i <= num_aree; ++i) {
            const tarea& a = aree[i];
            scrivi_riga_rete("ret=" + std::to_string(a.x1) + "," + std::to_string(a.y1) + "," +
                             std::to_string(a.x2) + "," + std::to_string(a.y2) + "," +
                             std::to_string(a.tipo));
        }
        scrivi_dati_generali(dati_generali);
    } catch (...) {
        file_disegno.abbandona();
        throw;
    }
    file_disegno.chiudi();
}

void salva_disegno() {
    // A drawing without branches is not saved.
    if (num_linee == 0) {
        ui().messaggio(tipo_messaggio::avvertimento, "nessun ramo inserito !");
        return;
    }
    std::uint8_t ok = 0;
    std::string nome;
    chiedi_file_da_salvare(3, ok, file_progetto, nome);
    if (!ok || nome.empty()) return;
    // Example: "casa" becomes "casa.rete".
    if (!nome.ends_with(".rete")) nome += ".rete";
    scrivi_file_rete(nome);
    // Set only after the write returns, since scrivi_file_rete throws when it cannot write.
    file_progetto = nome;
    segnala_progetto_recente(nome);
}

// --- Readers -----------------------------------------------------------------------------------

std::uint8_t leggi_file_rete(const std::filesystem::path& nome) {
    // Nothing in memory changes until the file has been read and analysed whole; the two failures
    // return distinct codes.
    std::optional<std::vector<std::string>> righe = righe_file_progetto(nome);
    if (!righe) return rete_mancante;
    std::optional<progetto_letto> p = analizza_con_messaggio(nome, std::move(*righe));
    if (!p) return rete_non_valida;
    // Defects are warned of but do not stop the loading.
    for (const std::string& difetto : difetti_del_progetto(nome, *p)) avvisa(difetto);
    dati_generali = p->dati;
    tipo_rete_dal_disegno();
    // kept as stored: the calculation refuses it until the general data correct it
    if (rete_di_canali() && !(dati_generali.altitudine >= altitudine_aria.minimo &&
                              dati_generali.altitudine <= altitudine_aria.massimo))
        avvisa("il file=" + nome.string() + " ha alla riga " + std::to_string(p->riga_altitudine) +
               " l'altitudine " + testo_limite(dati_generali.altitudine) + " m fuori dai limiti (" +
               testo_valori_ammessi(altitudine_aria.minimo, altitudine_aria.massimo) +
               "): il valore è conservato, va corretto nei dati generali prima del calcolo");
    dati_generali_non_letti = p->testi_predefiniti;
    caso_calcolo = p->caso;
    azzera_parametri_testi();
    // The counts go to 0 before accoda_voci so that the items fill slots from 1. The lists are
    // already capped at capacity by leggi_sezione.
    num_linee = 0;
    num_testi = 0;
    num_immagini = 0;
    num_aree = 0;
    accoda_voci(*p);
    return rete_letta;
}

std::string progetto_non_intero(std::string_view byte, const std::filesystem::path& nome) {
    try {
        // Judges bytes without touching memory. An unknown kind is a failure here, although
        // leggi_file_rete would load the file.
        const progetto_letto p = analizza_file_rete(dividi_righe(byte));
        if (!p.tipo)
            return "il file=" + nome.string() + " non è un progetto: tipo di rete sconosciuto alla riga 1";
        const std::vector<std::string> difetti = difetti_del_progetto(nome, p);
        // Only the first defect is returned; an empty answer means the project reads as it stands.
        return difetti.empty() ? std::string() : difetti.front();
    } catch (const errore_formato_progetto& e) {
        return messaggio_file_non_valido(nome.string(), e);
    }
}

std::uint8_t unisci_file_rete(const std::filesystem::path& nome, std::int32_t dx, std::int32_t dy) {
    // The destructor clears the shift on every return and on exceptions, so later readings are not
    // moved.
    struct ripristina_spostamento {
        ~ripristina_spostamento() {
            unione_dx = 0;
            unione_dy = 0;
        }
    } ripristino;
    unione_dx = dx;
    unione_dy = dy;
    std::optional<std::vector<std::string>> righe = righe_file_progetto(nome);
    if (!righe) return 0;
    std::optional<progetto_letto> p = analizza_con_messaggio(nome, std::move(*righe));
    if (!p) return 0;
    std::string eccesso;
    // The declared counts are compared, not the capped lists, and only the first kind that
    // overflows is named.
    auto controlla = [&](std::size_t presenti, std::size_t nuovi, std::size_t capacita, const char* voci) {
        if (eccesso.empty() && presenti + nuovi > capacita)
            eccesso = std::string(voci) + " supererebbero il massimo di " + std::to_string(capacita);
    };
    controlla(num_linee, p->linee_dichiarate, max_linee, "i rami");
    controlla(num_testi, p->testi_dichiarati, max_testi, "i testi");
    controlla(num_immagini, p->immagini_dichiarate, max_immagini, "le immagini");
    controlla(num_aree, p->aree_dichiarate, max_aree, "le aree rettangolari");
    if (!eccesso.empty()) {
        segnala_file("il file=" + nome.string() + " non può essere inserito: " + eccesso + "!");
        return 0;
    }
    // Only the trailing-rows warning is given here. The merged file's general data are parsed but
    // not used.
    avvisa_righe_oltre_la_fine(nome, *p);
    accoda_voci(*p);
    return 1;
}

void unisci_disegno(std::int32_t dx, std::int32_t dy) {
    inserimento_file = 0;
    // The counts before the merge; the message shows the differences, which are all 0 when nothing
    // was appended.
    std::uint16_t linee = num_linee, testi_prima = num_testi, immagini = num_immagini, aree_prima = num_aree;
    std::string nome;
    std::uint8_t ok = 0;
    chiedi_file_da_leggere(3, nome, ok);
    if (!ok) return;
    unisci_file_rete(nome, dx, dy);
    ui().messaggio(tipo_messaggio::informazione, "lettura file=" + nome +
                                                     " inseriti rami=" + str_intero(num_linee - linee, 3) +
                                                     " testi=" + str_intero(num_testi - testi_prima, 3) +
                                                     " immagini=" + str_intero(num_immagini - immagini, 3) +
                                                     " aree rett=" + str_intero(num_aree - aree_prima, 3));
}

std::uint8_t leggi_intestazione_rete(const std::filesystem::path& nome, std::string& sommario) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(risolvi_file_dati(nome.parent_path(), nome.filename().string()),
                                          ec)) {
        ui().messaggio(tipo_messaggio::errore, messaggio_file_mancante(nome));
        return 0;
    }
    // An unreadable file gives no rows. Padding to five rows keeps the indexes used below valid.
    std::vector<std::string> righe = leggi_righe_file(nome).value_or(std::vector<std::string>{});
    righe.resize(std::max<std::size_t>(righe.size(), 5));
    leggi_tipo_rete(righe[0]);
    // what the header holds; a count that cannot be read is 0
    auto conteggio = [&](int i, std::size_t capacita) -> std::uint16_t {
        double v = 0;
        if (!valore_conteggio(righe[static_cast<std::size_t>(i)], chiavi_conteggi[i - 1], v)) return 0;
        v = std::trunc(v);
        if (!(v >= 0 && v <= 65535)) return 0;
        // Clamped to capacity, so the store counts set from it never exceed the store's size.
        return static_cast<std::uint16_t>(std::min<double>(v, static_cast<double>(capacita)));
    };
    // The store counts are set from the header alone, without reading the items.
    num_linee = conteggio(1, max_linee);
    num_testi = conteggio(2, max_testi);
    num_immagini = conteggio(3, max_immagini);
    num_aree = conteggio(4, max_aree);
    // The kind name is fitted to exactly 15 columns, and each count is padded to 7.
    sommario = utf8_sinistra(utf8_riempi_destra(nome_esteso_tipo_rete(dati_generali.tipo_rete), 15), 15) +
               utf8_riempi_destra(str_intero(num_linee, 4), 7) +
               utf8_riempi_destra(str_intero(num_testi, 4), 7);
    return 1;
}

std::filesystem::path percorso_immagine_disegno(int i) {
    std::string nome = immagini_disegno[i].nome.str();
    // Backslashes become slashes first, so that "..\x.png" splits into parts and its ".." is
    // found.
    std::replace(nome.begin(), nome.end(), '\\', '/');
    // a name that climbs out of the pictures folder names no picture
    for (const auto& parte : std::filesystem::path(nome))
        if (parte == "..") return {};
    return risolvi_file_dati(cartella_immagini, nome);
}

}  // namespace idraven

/*
 * Holds the pipe archive and the pipe series read from serietubi.txt and tubazioni_nuovo.txt, and
 * answers the network's questions about a branch's pipe: whether it is in the archive, its mass
 * and cost per metre, the totals over all branches, and the archive listings. After the pipes are
 * read, ricava_serie_dai_tubi rebuilds the first and last pipe of every series from the pipes'
 * series fields. num_tubi is the highest usable code, not a count. tubo_corrente and
 * serie_corrente are shared scratch records for the readers, writers and carica_tubo.
 */
#include "components/tubazioni.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numbers>
#include <string>

#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo_velocita.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "components/canali.h"
#include "components/discontinuita.h"
#include "components/perdite_ramo.h"

namespace idraven {

vettore<ttubo, max_tubi> tubi;
// The highest code of a named pipe with an inner diameter above 0; free or unusable codes may lie
// below it.
std::int16_t num_tubi = 0;
vettore<tserie_tubi, 100, 0> serie_tubi;
std::int16_t num_serie_tubi = 0;
ttubo tubo_corrente;
tserie_tubi serie_corrente;

namespace {

// A cell: the text padded with blanks and cut to n characters.
std::string cella(std::string_view testo, std::size_t n) {
    // Cut first, then padded, so the result is always n characters.
    return utf8_riempi_destra(utf8_sinistra(testo, n), n);
}

// A number cell: never a cut digit (stars when the number does not fit).
std::string cella_numero(std::string_view testo, std::size_t n) {
    return cella(valore_in_caratteri(testo, n), n);
}

// The lines after the last record read, none of them blank-only, are what was left out.
bool restano_righe_piene() {
    // Reads every remaining line to the end of the file; only a line with something other than
    // blanks counts.
    bool piene = false;
    while (!file_testo_archivi.fine_file())
        if (togli_spazi(file_testo_archivi.leggi_riga().vista()) != "") piene = true;
    return piene;
}

}  // namespace

void imposta_serie_canali() {
    // Written after the file's series, so these two codes always hold the duct series whatever the
    // file had there.
    tserie_tubi& c = serie_tubi[serie_canali_circolari];
    c.nome = "CIRCOLARI     lam zinc";
    c.primo_tubo = 1;
    c.ultimo_tubo = 43;
    c.densita = 7850;
    c.rugosita = 200;
    tserie_tubi& r = serie_tubi[serie_canali_rettangolari];
    r.nome = "RETTANGOLARI  lam zinc";
    r.primo_tubo = 44;
    r.ultimo_tubo = 683;
    r.densita = 7850;
    r.rugosita = 200;
}

void leggi_serietubi(const std::filesystem::path& percorso) {
    // The count is rebuilt afterwards by conta_serie_tubi from the named slots.
    num_serie_tubi = 0;
    int i = 0;
    bool in_eccesso = false;
    const bool letto = leggi_archivio(percorso, [&] {
        tserie_tubi& s = serie_corrente;
        s.nome = archivio::leggi_stringa();
        s.densita = archivio::leggi_reale(0, densita_serie_tubi_massima, "la massa volumica in kg/mc");
        s.rugosita = archivio::leggi_reale(0, rugosita_serie_tubi_massima, "la rugosità in micron");
        s.primo_tubo =
            static_cast<std::int16_t>(archivio::leggi_intero(0, max_tubi, "il codice del primo tubo"));
        s.ultimo_tubo =
            static_cast<std::int16_t>(archivio::leggi_intero(0, max_tubi, "il codice dell'ultimo tubo"));
        s.classe =
            static_cast<std::int16_t>(archivio::leggi_intero(0, classe_serie_tubi_massima, "la classe"));
        // Counts every record, empty ones too, so a series' code is its position in the file;
        // unlike radiators, empty records keep their slot.
        ++i;
        if (i > max_serie_tubi) {
            // the writer's hundredth record is empty; a named one is left out
            if (!s.nome.vuoto()) in_eccesso = true;
            return;
        }
        serie_tubi[i] = s;
    });
    // On a failed reading neither the count nor the duct series are set.
    if (!letto) return;
    conta_serie_tubi();
    if (in_eccesso)
        mostra_errore("Il file :" + percorso.string() + " contiene più di " + std::to_string(max_serie_tubi) +
                      " serie: le successive non sono state lette!");
    // Comes last, so the duct series override any file record at their codes.
    imposta_serie_canali();
}

void leggi_tubazioni(const std::filesystem::path& percorso) {
    // The hooks the fitting losses use are connected before any pipe is read.
    collega_fonti_raccordi();
    // the table is the file's image: no record of an earlier reading stays beyond its end
    tubi.riempi(ttubo{});
    // On the cleared table this zeroes every series range and num_tubi, so a reading that stops
    // early leaves no stale ranges.
    ricava_serie_dai_tubi();
    int n = 0;
    bool in_eccesso = false;
    std::string incompleti;  // the named pipes no choice takes, one a line
    leggi_archivio(percorso, [&] {
        // Only the first surplus record gets this far: it reads the rest of the file, and the
        // overflow is reported only when a non-blank line was left.
        if (n >= max_tubi) {
            in_eccesso = restano_righe_piene();
            return;
        }
        ttubo& t = tubo_corrente;
        t.nome = archivio::leggi_stringa();
        t.diametro_esterno = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                                   "il diametro esterno in mm");
        t.diametro_interno = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                                   "il diametro interno in mm");
        if (!diametri_tubo_coerenti(t)) {
            // The inner diameter is the last line read; the message quotes the line before it, the
            // outer diameter.
            const std::size_t riga = file_testo_archivi.righe_lette();
            throw errore_riga_archivio(percorso, riga, file_testo_archivi.riga_n(riga),
                                       "il diametro interno in mm, non più del diametro esterno " +
                                           file_testo_archivi.riga_n(riga - 1));
        }
        // Name, outer and inner diameter take three lines, so the name sits two lines before the
        // last one read.
        const std::size_t riga_nome = file_testo_archivi.righe_lette() - 2;
        // The series is range-checked only to fit a byte; a value above max_serie_tubi just puts
        // the pipe in no series.
        t.serie = controlla_intervallo<std::uint8_t>(archivio::leggi_intero(), 0, 255);
        t.costo = archivio::leggi_reale(0, costo_tubo_massimo, "il costo al metro");
        // Counts empty records too, so each pipe's code is its position in the file.
        ++n;
        // Such a pipe is stored but tubo_in_archivio rejects it, so no branch or sizing uses it.
        if (!t.nome.vuoto() && t.diametro_interno <= 0)
            incompleti += "\ntubo " + std::to_string(n) + " \"" + t.nome.str() + "\" (riga " +
                          std::to_string(riga_nome) + ") non usato nel dimensionamento: diametro interno 0";
        tubi[n] = t;
    });
    // Rebuilds the ranges and num_tubi from the table just read.
    ricava_serie_dai_tubi();
    if (in_eccesso)
        mostra_errore("Il file :" + percorso.string() + " contiene più di " + std::to_string(max_tubi) +
                      " tubi: i successivi non sono stati letti!");
    // a record still to be completed is kept as the user left it, and said
    if (!incompleti.empty())
        ui().messaggio(tipo_messaggio::avvertimento, "Il file " + percorso.string() + ":" + incompleti);
}

void ricava_serie_dai_tubi() {
    num_tubi = 0;
    // All 100 slots are zeroed, so a series with no pipes ends as 0..0.
    for (int s = 1; s <= 100; ++s) {
        serie_tubi[s].primo_tubo = 0;
        serie_tubi[s].ultimo_tubo = 0;
    }
    for (int n = 1; n <= max_tubi; ++n) {
        const ttubo& t = tubi[n];
        // a free slot belongs to no series, whatever its series field was left holding
        if (t.nome.vuoto()) continue;
        // Example: named pipes at 3 and 7, with pipe 7 of inner diameter 0, give num_tubi = 3.
        if (t.diametro_interno > 0) num_tubi = static_cast<std::int16_t>(n);
        if (t.serie >= 1 && t.serie <= max_serie_tubi) {
            // every pipe of a series is its last one so far: a series of one pipe ends where it begins
            tserie_tubi& s = serie_tubi[t.serie];
            // A series' pipes need not be contiguous: other series may lie between its first and
            // last, which is why serie_con_tubi checks each code.
            if (s.primo_tubo == 0) s.primo_tubo = static_cast<std::int16_t>(n);
            s.ultimo_tubo = static_cast<std::int16_t>(n);
        }
    }
}

void conta_serie_tubi() {
    num_serie_tubi = 0;
    for (int s = 1; s <= max_serie_tubi; ++s)
        if (serie_tubi_nominata(s)) ++num_serie_tubi;
}

bool serie_tubi_nominata(long long serie) {
    // The bounds are tested before the index is used.
    return serie >= 1 && serie <= max_serie_tubi && !serie_tubi[static_cast<int>(serie)].nome.vuoto();
}

int ultima_serie_tubi_nominata() {
    // Scans down from the top and returns the first named series found.
    for (int s = max_serie_tubi; s >= 1; --s)
        if (serie_tubi_nominata(s)) return s;
    return 0;
}

void collega_fonti_raccordi() {
    // A branch out of range, or a pipe not in the archive, gives series 0.
    fonti_ramo_disc.serie_tubo = [](std::int32_t ramo) -> int {
        if (ramo < 1 || ramo > max_rami) return 0;
        const std::int32_t codice = rami[ramo].tubazione;
        return tubo_in_archivio(codice) ? tubi[codice].serie : 0;
    };
    fonti_ramo_disc.diametro_interno = diametro_interno_ramo;
}

void scrivi_serietubi() {
    scrivi_archivio(cartella_archivi / "serietubi.txt", [] {
        // All 100 slots are written, empty ones too, so each series keeps its code when read back.
        for (int i = 1; i <= 100; ++i) {
            serie_corrente = serie_tubi[i];
            const tserie_tubi& s = serie_corrente;
            archivio::scrivi_stringa(s.nome.vista());
            archivio::scrivi_reale(6, 1, s.densita);
            archivio::scrivi_reale(60, 1, s.rugosita);
            archivio::scrivi_intero(s.primo_tubo, 3);
            archivio::scrivi_intero(s.ultimo_tubo, 3);
            archivio::scrivi_intero(s.classe, 3);
        }
    });
}

void scrivi_tubazioni() {
    // Trailing free slots are not written; the file ends at the last named pipe.
    int ultimo = 0;
    for (int i = 1; i <= max_tubi; ++i)
        if (!tubi[i].nome.vuoto()) ultimo = i;
    scrivi_archivio(cartella_archivi / "tubazioni_nuovo.txt", [ultimo] {
        for (int i = 1; i <= ultimo; ++i) {
            // a free slot is written as an empty record, so that no later code moves
            tubo_corrente = tubi[i].nome.vuoto() ? ttubo{} : tubi[i];
            const ttubo& t = tubo_corrente;
            archivio::scrivi_stringa(t.nome.vista());
            archivio::scrivi_reale(6, 1, t.diametro_esterno);
            archivio::scrivi_reale(6, 1, t.diametro_interno);
            archivio::scrivi_byte(t.serie, 3);
            archivio::scrivi_reale(6, 2, t.costo);
        }
    });
}

bool tubo_in_archivio(std::int32_t codice) {
    // Codes above num_tubi are rejected even when their slot is named.
    if (codice < 1 || codice > num_tubi || codice > max_tubi) return false;
    const ttubo& t = tubi[codice];
    return !t.nome.vuoto() && t.diametro_interno > 0;
}

// In a sewer network every branch in range counts as having a channel section, whatever its pipe
// code.
bool ramo_con_sezione_canale(std::int32_t ramo) { return ramo >= 1 && ramo <= num_rami && rete_fognature(); }

std::int32_t tubo_ramo(std::int32_t ramo) {
    // Those branches report no pipe, so pipe totals and look-ups skip them.
    if (ramo < 1 || ramo > num_rami || ramo_con_sezione_canale(ramo)) return 0;
    return rami[ramo].tubazione;
}

std::string cella_velocita_ramo(std::int32_t ramo, double v, int w, int cifre) {
    if (ramo_con_sezione_canale(ramo)) return utf8_riempi_sinistra("----", static_cast<std::size_t>(w));
    // Three figures go through testo_velocita; any other count goes through cifre_in_campo.
    return cifre == 3 ? testo_velocita(v, w) : cifre_in_campo(v, w, cifre);
}

bool tubo_della_serie(std::int32_t codice, int serie) {
    // Series 0 never matches, not even a pipe whose series field is 0.
    return serie != 0 && tubo_in_archivio(codice) && tubi[codice].serie == serie;
}

bool serie_con_tubi(int serie) {
    if (serie < 1 || serie > max_serie_tubi) return false;
    // The range is clamped to the table, and the start to at least 1.
    const int ultimo = std::min<int>(serie_tubi[serie].ultimo_tubo, max_tubi);
    for (int c = std::max<int>(serie_tubi[serie].primo_tubo, 1); c <= ultimo; ++c)
        if (tubo_della_serie(c, serie)) return true;
    return false;
}

namespace {

bool stessi_bit(double a, double b) {
    // Compares bit patterns, so a NaN equals the same NaN and 0.0 differs from -0.0, which ==
    // would treat the other way round.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every field of the two records alike, bit for bit.
bool stesso_tubo(const ttubo& a, const ttubo& b) {
    return a.serie == b.serie && stessi_bit(a.diametro_interno, b.diametro_interno) &&
           stessi_bit(a.diametro_esterno, b.diametro_esterno) && stessi_bit(a.costo, b.costo) &&
           a.nome == b.nome;
}

}  // namespace

void carica_tubo(std::int32_t codice) {
    // a branch's losses load its pipe several times: a record already in place is not copied
    static const ttubo vuoto{};
    // A code outside the archive loads the empty record.
    const ttubo& t = tubo_in_archivio(codice) ? tubi[codice] : vuoto;
    // A copy is made only when some field differs.
    if (!stesso_tubo(tubo_corrente, t)) tubo_corrente = t;
}

testo<15> nome_tubo(std::int32_t codice) {
    carica_tubo(codice);
    // The name is padded or cut to exactly 15 characters.
    return testo<15>(cella(tubo_corrente.nome.str(), 15));
}

stringa nome_serie_tubi(int serie) { return serie_tubi[serie].nome; }

void tubi_della_serie(int serie, std::int16_t& primo, std::int16_t& ultimo) {
    // Series 0 leaves both outputs as they were.
    if (serie == 0) return;
    primo = serie_tubi[serie].primo_tubo;
    ultimo = serie_tubi[serie].ultimo_tubo;
}

double massa_tubo_metro(std::int32_t codice) {
    carica_tubo(codice);
    const double de = tubo_corrente.diametro_esterno;
    const double di = tubo_corrente.diametro_interno;
    // Ring area in mm² times density in kg/m³, scaled to kg/m: 60 and 50 mm in steel at 7850 give
    // 1100 · π · 7850 / 4000000 ≈ 6.78 kg/m.
    return (de * de - di * di) * std::numbers::pi * serie_tubi[tubo_corrente.serie].densita / 4000000.0;
}

double peso_totale_rete() {
    double peso = 0;
    for (int b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        // An air network weighs its ducts through massa_canale_metro; every other network goes
        // through the pipe archive.
        if (rete_aeraulica()) {
            // code 0 is no duct; a negative code is a circular duct outside the archive
            if (r.tubazione != 0) peso += r.lunghezza * massa_canale_metro(r.tubazione);
        } else if (tubo_in_archivio(tubo_ramo(b))) {
            peso += r.lunghezza * massa_tubo_metro(r.tubazione);
        }
    }
    return peso;
}

double costo_totale_rete() {
    // An air network has no pipe cost.
    if (rete_aeraulica()) return 0;
    double costo = 0;
    for (int b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        // Only branches whose pipe is in the archive add length times cost per metre.
        if (tubo_in_archivio(tubo_ramo(b))) costo += r.lunghezza * tubi[r.tubazione].costo;
    }
    return costo;
}

void intestazione_archivio_tubi(stringa& titolo, stringa& colonne, stringa& unita) {
    // The count printed is num_tubi, the highest usable code.
    titolo = "               ARCHIVIO TUBI      numero TUBI:" + str_intero(num_tubi, 3);
    colonne = riga_titoli_campi(campi_archivio_tubi(), false);
    unita = riga_titoli_campi(campi_archivio_tubi(), true);
}

campi_tabella campi_archivio_tubi() {
    return {{4, "cod"},         {18, "tubo", "", 2}, {7, "Dint", "mm"},      {8, "Dest", "mm"},
            {7, "spess", "mm"}, {7, "peso", "kg/m"}, {8, "costo", "euro/m"}, {21, "serie", "", 2}};
}

void riga_archivio_tubi(std::uint16_t i, stringa& riga) {
    if (i > num_tubi) {
        riga = std::string(78, ' ');
        return;
    }
    // A copy, because massa_tubo_metro below reloads tubo_corrente.
    const ttubo t = tubi[i];
    const campi_tabella c = campi_archivio_tubi();
    // the stored decimals stay, small values gain figures
    const auto numero = [&c](double x, std::size_t k, int decimali) {
        return cifre_in_campo(x, c[k].larghezza, 3, decimali);
    };
    // The thickness is half the difference of the diameters: 60 and 50 give 5.
    riga = utf8_riempi_sinistra(str_intero(i), static_cast<std::size_t>(c[0].larghezza)) +
           cella_testo(c[1], t.nome.str()) + numero(t.diametro_interno, 2, 1) +
           numero(t.diametro_esterno, 3, 2) + numero((t.diametro_esterno - t.diametro_interno) / 2, 4, 2) +
           numero(massa_tubo_metro(i), 5, 2) + numero(t.costo, 6, 2) +
           cella_testo(c[7], nome_serie_tubi(t.serie).str());
}

void mostra_archivio_tubi() {
    azzera_tabulato(0);
    imposta_colonne_campi(campi_archivio_tubi());
    tipo_elenco_archivio = 1;
    scrivi_tabella("tubazioni", static_cast<std::uint16_t>(num_tubi), riga_archivio_tubi,
                   intestazione_archivio_tubi);
}

void intestazione_archivio_serie(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "               ARCHIVIO serie nr:" + str_intero(num_serie_tubi, 3);
    // Header lines are padded or cut to 80 characters, like the rows.
    colonne = cella("cod  serie                              massa  rugos   da   a    mater", 80);
    unita = cella("                                        kg/mc  micron", 80);
}

void riga_archivio_serie(std::uint16_t i, stringa& riga) {
    // Rows up to the last named series are filled; free codes below it show an empty name.
    if (i > ultima_serie_tubi_nominata()) {
        riga = std::string(80, ' ');
        return;
    }
    const tserie_tubi& s = serie_tubi[i];
    // Cells of 5, 35, 6, 6, 6 and 6 characters, a blank and 10 for the class make 75; the whole
    // row is padded to 80.
    riga = cella(cella(str_intero(i, 3) + "  ", 5) + cella(s.nome.str(), 35) +
                     cella_numero(str_reale(s.densita, 6, 0), 6) +
                     cella_numero(str_reale(s.rugosita, 6, 0), 6) + str_intero(s.primo_tubo, 6) +
                     str_intero(s.ultimo_tubo, 6) + " " + cella(nome_classe_materiale(s.classe).str(), 10),
                 80);
}

void mostra_archivio_serie() {
    azzera_tabulato(0);
    // the cells of the rows: code, name, density, roughness, first, last pipe, class
    imposta_colonne_elenco(1, 6, 41, 47, 53, 59, 66, 76);
    tipo_elenco_archivio = 1;
    // every code up to the last named one: the free codes between named ones stay in view
    scrivi_tabella("serietubi", static_cast<std::uint16_t>(ultima_serie_tubi_nominata()), riga_archivio_serie,
                   intestazione_archivio_serie);
}

string20 nome_classe_materiale(int classe) {
    // Any class outside 1..4 gives an empty name.
    switch (classe) {
        case 1:
            return "ghisa";
        case 2:
            return "acciaio";
        case 3:
            return "inox,rame";
        case 4:
            return "plastica";
        default:
            return string20();
    }
}

}  // namespace idraven

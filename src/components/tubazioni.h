// The pipe archive (tubazioni_nuovo.txt) and the pipe series (serietubi.txt): the current
// pipe, the first and last pipe of each series, masses, network weight and cost, and
// their archive listings.
#pragma once

#include <cstdint>
#include <vector>
#include <filesystem>

#include "base/campi_tabella.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct ttubo {
    string40 nome;                // empty: a free slot
    double diametro_esterno = 0;  // mm
    double diametro_interno = 0;  // mm, the diameter of every hydraulic formula
    std::uint8_t serie = 0;       // 0 none
    double costo = 0;             // per metre
};

struct tserie_tubi {
    string40 nome;        // empty: a free slot
    double densita = 0;   // kg/m3 of the pipe material
    double rugosita = 0;  // absolute roughness, micron
    std::int16_t primo_tubo = 0;
    std::int16_t ultimo_tubo = 0;
    std::int16_t classe = 0;  // material class 1..classe_serie_tubi_massima (nome_classe_materiale), 0 none
};

// The range of a pipe's and a series' numbers, for the archive grid and the readers alike (a
// pipe's diameters within diametro_tabelle_minimo..diametro_tabelle_massimo). A pipe of inner
// diameter 0 (a free slot, or a record still to be completed) is outside the archive: no choice
// takes it.
inline constexpr double costo_tubo_massimo = 1e9;
// A pipe's inner diameter is at most its outer one.
inline bool diametri_tubo_coerenti(const ttubo& t) { return t.diametro_interno <= t.diametro_esterno; }
inline constexpr double densita_serie_tubi_massima = 30000;  // kg/m3
inline constexpr double rugosita_serie_tubi_massima = 10000;  // micron
// The material classes a series can have (0 none), for the archive grid and the reader alike.
inline constexpr int classe_serie_tubi_massima = 4;

inline constexpr int max_tubi = 1500;
inline constexpr int max_serie_tubi = 99;  // series the reader fills; the table has 0..100

extern vettore<ttubo, max_tubi> tubi;
extern std::int16_t num_tubi;  // code of the last valid pipe (named, inner diameter above 0)
extern vettore<tserie_tubi, 100, 0> serie_tubi;
extern std::int16_t num_serie_tubi;  // how many series are named: a count, never a bound on codes
extern ttubo tubo_corrente;
extern tserie_tubi serie_corrente;  // working copy of the series reader and writer

// Series 90 and 91: the circular and rectangular duct series.
inline constexpr int serie_canali_circolari = 90;
inline constexpr int serie_canali_rettangolari = 91;

// serietubi.txt, 6 lines a series, then the duct series. A density, roughness, pipe code or
// class outside its range is an unreadable archive naming the line. A missing file is fatal; records
// beyond the 99th are reported once and not kept.
void leggi_serietubi(const std::filesystem::path& percorso);
// tubazioni_nuovo.txt, 5 lines a pipe in code order (empty records keep their codes). Sets
// num_tubi and the first and last pipe of every series: a series of one pipe has it as
// both. A number outside its range, or an inner diameter above the outer one, is an
// unreadable archive naming the line. A named pipe of inner diameter 0 (a record still to be
// completed) is kept and named in one warning: no sizing takes it. A missing file is fatal; a
// series above 255 is a range violation; records beyond the 1500th are reported once and not
// read.
void leggi_tubazioni(const std::filesystem::path& percorso);
// num_tubi and the first and last pipe of every series, from the pipe table as it stands; the
// series' other fields are left. The reader ends with it, and so does every change of the table
// (the archive grid): the checks and the sizing never read the table as it was at start-up.
void ricava_serie_dai_tubi();
// num_serie_tubi: the named series 1..max_serie_tubi of the series table as it stands, for the
// reader and after every change of the table.
void conta_serie_tubi();
// A series of the table: a code 1..max_serie_tubi with a name. Codes may have gaps, so the
// number of named series bounds none of them.
bool serie_tubi_nominata(long long serie);
// The highest code of a named series (0 when none): the series listing runs to it.
int ultima_serie_tubi_nominata();
// Gives the fitting values of the branches (fonti_ramo_disc) the series of a branch's pipe
// and the branch's inner diameter; leggi_tubazioni does it first.
void collega_fonti_raccordi();
// Series 1..100 into cartella_archivi / "serietubi.txt", each with its own class: what the
// session uses is what the next start-up reads.
void scrivi_serietubi();
// Pipes 1..the last named one into cartella_archivi / "tubazioni_nuovo.txt", free slots as
// empty records, so that no code moves when the file is read back.
void scrivi_tubazioni();
// Series 90 and 91 with their names, duct code ranges, density and roughness.
void imposta_serie_canali();

// A pipe of the archive: 1 <= codice <= num_tubi, with a name and an inner diameter above 0.
bool tubo_in_archivio(std::int32_t codice);
// The branch's code is a channel-section index, not a pipe code: every branch of a sewer
// network (the section's kind stands in its `detentore`).
bool ramo_con_sezione_canale(std::int32_t ramo);
// The pipe (air networks: duct) code of a branch, 0 where its code names none (a channel
// section): what every table reads before it takes a pipe's name, diameter, weight or loss.
std::int32_t tubo_ramo(std::int32_t ramo);
// A branch's velocity v as a cell of w characters with `cifre` figures; a channel section,
// whose dimensions and so velocity are unknown, gets the listing's "----" instead.
std::string cella_velocita_ramo(std::int32_t ramo, double v, int w, int cifre = 3);
// A pipe of the archive whose series is `serie` (never series 0): the only pipes a choice
// from a series may take, whatever else lies between the series' first and last code.
bool tubo_della_serie(std::int32_t codice, int serie);
// Some pipe of the archive belongs to the series within its first and last code: a choice from
// the series has a pipe to take.
bool serie_con_tubi(int serie);
// tubo_corrente := tubi[codice] for a pipe of the archive (tubo_in_archivio); any other code
// (0, negative, above num_tubi, a free slot) gives the empty record: no name, no series,
// diameters 0, so that no figure is ever taken from the pipe loaded before.
void carica_tubo(std::int32_t codice);
// The current pipe's name in 15 characters, after carica_tubo (blanks for a code outside the
// archive).
testo<15> nome_tubo(std::int32_t codice);
stringa nome_serie_tubi(int serie);
// First and last pipe of a series; untouched for series 0.
void tubi_della_serie(int serie, std::int16_t& primo, std::int16_t& ultimo);
// kg/m of the pipe (after carica_tubo), with the density of its series.
double massa_tubo_metro(std::int32_t codice);
// Sums over the branches of length x mass per metre (ducts in air-duct networks), and of
// length x cost per metre (0 in air-duct networks). A branch without a pipe adds 0.
double peso_totale_rete();
double costo_totale_rete();

// The archive listings "tubazioni" and "serietubi" in the pager.
void mostra_archivio_tubi();
void riga_archivio_tubi(std::uint16_t i, stringa& riga);
// The fields of riga_archivio_tubi: its column and unit lines and cell starts.
campi_tabella campi_archivio_tubi();
void intestazione_archivio_tubi(stringa& titolo, stringa& colonne, stringa& unita);
void mostra_archivio_serie();
void riga_archivio_serie(std::uint16_t i, stringa& riga);
void intestazione_archivio_serie(stringa& titolo, stringa& colonne, stringa& unita);

// The material class of a pipe series: 1 "ghisa", 2 "acciaio", 3 "inox,rame", 4 "plastica";
// "" for any other class.
string20 nome_classe_materiale(int classe);

}  // namespace idraven

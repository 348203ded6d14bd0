// The command language of the drawing texts: one row per keyword with the values it takes.
// The input check, the classifier of the texts and the composing dialogs read this table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "input/valori_comandi.h"

namespace idraven {

// What one value of a command may be.
enum class genere_valore : std::uint8_t {
    numero,             // a number; a parameter letter alone or after a number is its factor
    numero_lista,       // read by the list reader: digits, "-" and "." only, or "2.5X", "X"
    numero_semplice,    // digits, "-" and "." only
    espressione,        // the value of a branch command, read by valore_del_ramo ("2X+1")
    diametro,           // a nominal-diameter keyword, "D20" .. "D500"
    diametro_cifre,     // the same, or its digits alone ("50")
    codice,             // a code: any spelling of a whole number ("221e0", "+221", "221."), no parameter
    codice_o_diametro,  // a pipe code in digits, or a nominal-diameter keyword
    numero_o_diametro,  // a number, or a nominal-diameter keyword
    modo_pompa,         // "2P" in parallel, "2S" in series, "85V" speed %
    parola,             // one of the words of the row
};

// The name of every row of the table, in its order: the coded keywords have their command
// code as value ("T=" is T = 19), the written forms without a code follow. ">D=" is Z_D, "@" is
// QUOTA, "hmax=" is hmax, the second "RUB" RUB2, "DIM=" and "RET=" are DIM_VALORI and RET_VALORI,
// "BIL" read by its head ("BILANCIO") is BILANCIO.
// The readers of the texts name a keyword by this; its spelling lives in the table only.
// clang-format off
enum class parola_chiave : std::uint16_t {
    FT = 1, VER, QH, SER, QP, IDR, SPR, FAM, IRR, N, Q, UC, FCH, US, QC, H, BO, BR, T, ST, SV, V,
    P, D20, D25, D32, D40, D50, D65, D80, D100, D125, D150, D200, D250, D300, D350, D400, D500,
    Z_D, AN, TAN, TMO, TMO2, TDER, TDEF, TIN, TUBI, TT, TDC, TAC, TMC, DIM, VU, MODO, GOM, CUR,
    CRO, TEE, SAR, RIT, CUL, DISC, DIS, RUB, DST, PST, CIR, RET, PAM, X, Y, Z, W, GAS, GPL, PAL, D,
    Z_MB, Z_B, BIL, TMA, DT, TAM, VCA, PTA, RIE, FRE, TTAB, TAB, ITER, TIRR, TIDR, TSPR, TL, LT,
    PEN, TPEN, TING, FLU, HMAX, DIR, DER, CAL, SEP, RES, ALL, RAD, SFE, CLA, SED, DFL, RUB2, Z_ST,
    Z_SV, TAMB, PTAR, VT, Z_ZO, ASP, ANE, Z_MC, TINGR, TMON2, BYP, AST, MST, QUOTA, hmax, K, Z_T,
    QA, COM, VAS, BLO, DIM_VALORI, TMON, RET_VALORI, ZONA, QT, TES, HIMP, ALT, PRE, PMIN, CANALI,
    TOL, O, R, TR, URB, COL, NAT, CITTA, VAR, OPT, AUTO, BMP, BILANCIO, ultima = BILANCIO
};
// clang-format on

// The archive whose record a code value names.
enum class archivio_codice : std::uint8_t {
    nessuno,
    tubazioni,       // pipes, ducts in air networks
    pompe,           // pumps, fans in air networks
    valvole,         // valves, dampers in air networks
    serie_tubi,      // the pipe series of a branch
    serie_progetto,  // the pipe series of the design (the sanitary tables in sanitary networks)
    serie_canali,    // the duct series of an air design
    serie_valvole,   // 0 places no valve
    serie_detentori,
    detentori,
    fluidi,
    bocchette,
    fancoil,
    discontinuita,  // the fittings of the network's kind
    idranti,        // hydrants, hose reels and sprinklers
    irrigatori,
    generici,       // the generic users with an outlet law; 0 names none
    radiatori,      // 0 names none
};

// What the messages call a record of the archive ("codice pompa inesistente"); in air
// networks its own word where it has one ("ventilatore").
std::string_view nome_archivio(archivio_codice archivio, bool aria);

inline constexpr double valore_massimo_comandi = 1e9;

// The steps of the variable-level calculation that it records: an ITER= that asks more is refused.
inline constexpr int max_passi_serbatoi = 99;

// The stack tables of drainage (kind of ventilation and junction) a TAB= or TTAB= value names,
// 1..num_tabelle_colonne.
inline constexpr int num_tabelle_colonne = 4;

// The network kinds whose reader takes a command; elsewhere the reader names it ignored, and
// its values are not refused for a range or an archive that only those kinds give them.
enum class letto_in : std::uint8_t {
    ogni_tipo,
    scarichi,                   // drainage and sewers only
    edificio,                   // building drainage only
    non_scarichi,               // every kind but drainage and sewers
    aria,                       // air ducts only (not building drainage, whose kind the air readers share)
    aria_scarichi,              // air ducts and building drainage: the kinds the air readers run in
    aria_compressa,             // compressed air only
    riscaldamento,              // heating and fan-coil networks only
    aria_riscaldamento,         // air ducts, heating and fan-coil networks only
    gas_antincendio_compressa,  // gas, fire fighting and compressed air only
    antincendio,                // fire fighting only
    idrosanitaria,              // sanitary water only
    edificio_idrosanitaria,     // building drainage and sanitary water
    non_antincendio,            // every kind but fire fighting
    non_generica,               // every kind but the generic users (the variable-level tanks' kind)
    non_aria_riscaldamento,     // every kind but air ducts and heating
    senza_quote_nodi,           // every kind whose calculation reads no node elevation (rete_con_quote_nodi)
    nessuno,                    // no kind: a form the dialogs offer that the calculation does not read
};

struct campo_comando {
    genere_valore genere = genere_valore::numero;
    double minimo = -valore_massimo_comandi;
    double massimo = valore_massimo_comandi;
    bool facoltativo = false;  // may be left empty
    // the archive that must hold a codice value
    archivio_codice archivio = archivio_codice::nessuno;
    bool positivo = false;  // must be above 0: at 0 or below the reader creates nothing
    bool intero = false;    // a count: a fraction is refused
    bool zero_ammesso = false;  // 0 (the project's value) admitted below the minimum
};

// The speed of a pump typed "85V", % of its nominal speed, as its reader keeps it (a whole
// number): below 1 it would keep none.
inline constexpr campo_comando velocita_pompa{genere_valore::numero, 1, 255};
// The pumps joined by a mode typed "2P" or "2S": one digit.
inline constexpr campo_comando pompe_collegate{genere_valore::numero, 1, 9};
// The altitude of the air above sea level, m, as ALT= and the general-data form take it: sea
// level (0) included.
inline constexpr campo_comando altitudine_aria{genere_valore::numero_lista, 0, 2000};

// Whether the archive holds the record of a code; otherwise the reason ("codice pompa
// inesistente"). Given by the caller that knows the archives read.
using codice_in_archivio = bool (*)(archivio_codice archivio, long long codice, std::string& errore);

struct riga_linguaggio {
    std::string_view chiave;  // as written, "=" included where the command has one
    std::uint16_t codice;     // the command code 1..135 of the classifier; 0 outside its tables
    std::uint8_t num_campi;   // values the command takes; 0 for the keyword alone
    std::array<campo_comando, 4> campi{};
    // the user states that may close the values ("NO", "+FAV", "-" ...), separated by blanks;
    // empty when the reader takes none
    std::string_view stati = {};
    std::string_view parole = {};  // the words of a parola field, separated by blanks
    parola_chiave nome = parola_chiave::FT;
    std::string_view didascalia = {};  // the button's caption where it is not the keyword
    // values the reader needs: fewer would be read as 0 (">MB=4" as no derivation series);
    // 0 when one is enough
    std::uint8_t campi_minimi = 0;
    letto_in tipi = letto_in::ogni_tipo;
    // the kinds whose reader takes the command and whose calculation does not use what it sets
    // (a fitting where no loss is computed): the texts table says so
    letto_in senza_effetto = letto_in::nessuno;
    // a keyword without values that its reader takes at the head of any text ("OPTIMUM" is OPT)
    bool per_prefisso = false;
    // a fitting placed on the branch: where the kind computes no loss from it, building
    // drainage says it is left out of its own calculation (nota_senza_effetto)
    bool pezzo = false;
    // a fitting word: the count its reader takes right after the word's three letters ("CUR2")
    const campo_comando* conteggio = nullptr;
};

// The values a command must be given (its first at least, campi_minimi where more): fewer
// are refused by the check, and a dialog that composes the command asks them.
inline std::size_t campi_richiesti(const riga_linguaggio& riga) {
    return riga.num_campi == 0 ? 0 : std::max<std::size_t>(1, riga.campi_minimi);
}

// Whether the reader of the current network kind takes the command of the row.
bool letto_nel_tipo(const riga_linguaggio& riga);
// The text without the blanks around it.
std::string senza_spazi(std::string_view testo);
// The row of a keyword typed alone ("CIR", "BLO"); nullptr when the text is no such keyword.
const riga_linguaggio* riga_senza_valori(std::string_view testo);
// The row of the command a text is written as: a keyword with its values, a keyword alone, or
// a text a keyword read by its head begins ("OPTIMUM"; "BILANCIO" for the balancing, which the
// air reader takes by its root): where that reader is not run only the word and its long forms,
// any other such text being a label ("AUTOCLAVE"); nullptr for none.
const riga_linguaggio* riga_del_testo(std::string_view testo);

// Every row: the 135 coded keywords in code order, then the written forms the analysis reads
// that the classifier has no code for.
std::span<const riga_linguaggio> linguaggio_comandi();
// The row of a name, and its keyword as written ("T=" for T).
const riga_linguaggio& riga_di(parola_chiave nome);
std::string_view chiave_di(parola_chiave nome);
// The keyword without its "=" ("TAN" for TAN): the prefix some readers look at first.
std::string_view radice_di(parola_chiave nome);
// The caption of a button that runs or places the command: its keyword unless the row gives
// another ("FCH" for FCH=).
std::string_view didascalia_di(parola_chiave nome);
// The row of command code c (1..135); nullptr outside.
const riga_linguaggio* riga_del_codice(std::uint16_t codice);
// The row whose keyword begins the text (upper-cased; compared upper-cased) among the rows
// that take values; nullptr when none does.
const riga_linguaggio* riga_con_valori(std::string_view testo);

// The fitting code a fitting word stands for (its first three letters) in fire-fighting and in
// gas networks; 0 for none. In compressed-air networks the fitting of the kind's own table, whose
// loss table holds no archive code; 0 for the words it has no fitting for.
int codice_pezzo_antincendio(std::string_view parola);
int codice_pezzo_gas(std::string_view parola);
int codice_pezzo_aria_compressa(std::string_view parola);
// The fitting word of some kind's reader that the text is written as: the word alone or
// followed by a count ("TEE 2", not "TEEN" nor "CALDAIA"); nullptr when none.
// pezzo_letto_nel_tipo: the fitting the reader of the current kind places for the text, by its
// first three letters ("CALDAIA" places CAL; in the kinds without their own list "RIT" only
// typed alone; compressed air the words of its own table, read as those kinds read them; air
// ducts place none: their fittings are the duct fittings of DIS=); nullptr when it places none.
const riga_linguaggio* parola_pezzo(std::string_view testo);
// The fitting words of the kinds without a list of their own, in the order of the options that
// give their archive codes (codici_disc_parole).
std::span<const parola_chiave> parole_pezzi_generiche();
const riga_linguaggio* pezzo_letto_nel_tipo(std::string_view testo);
// The fitting the kinds without a list of their own place for the text, by its first three
// letters ("RIT" only typed alone); nullptr when none.
const riga_linguaggio* pezzo_generico(std::string_view testo);
// The row of the fitting word the current kind's fitting reader takes the text for: the fitting
// the kind reads (pezzo_letto_nel_tipo), else one it keeps without a fitting of its own (building
// drainage); nullptr when that reader takes none. Blanks around the text aside, as every lookup
// of a fitting word.
const riga_linguaggio* pezzo_del_lettore(std::string_view testo);

// What follows the three letters of a fitting word, as its reader reads it from the fourth
// character on (blanks around the text aside).
enum class coda_pezzo : std::uint8_t {
    // no count typed: nothing, no digit, or the word spelled out and followed by more than a
    // number ("CUR", "CURVA", "TEE DI DERIVAZIONE", "CURVA 90°", "SARACINESCA DN80"), one
    // fitting or the length multiplier
    senza_numero,
    // a count written right after the letters, blanks around it aside ("CUR2", "CUR 2", "CUR2.5"):
    // the reader reads it whole; numero holds it as typed
    numero,
    // a count the reader would not read: the word spelled out or an "=", then a number alone
    // ("CURVA=2", "CUR=2", "GOMITO2", "CURVA 2"), or a number right after the letters with more
    // after it ("CUR2X", "CUR 2 3")
    non_valida,
};
coda_pezzo coda_del_pezzo(std::string_view testo, std::string& numero);
// How a count is written, for the line that refuses a fitting text: "(si scrive CUR2 o CUR 2)",
// with the text's own three letters.
std::string come_si_scrive_pezzi(std::string_view testo);
inline constexpr std::string_view numero_pezzi_non_valido = "numero di pezzi non valido";
// A text the kinds without a list of their own would place as a fitting ("CALDAIA", "CURVA")
// that the current kind's reader places none for (gas, fire, ducts).
bool pezzo_assente_nel_tipo(std::string_view testo);
// A fitting text the current kind keeps: placed by its reader, or in building drainage on the
// branch whatever the word.
bool pezzo_tenuto_nel_tipo(std::string_view testo);
// Whether the current kind takes the command of the row as typed alone: its letto_in and, for
// a fitting word, the kind's reader.
bool comando_del_tipo(const riga_linguaggio& riga);
// What the texts table adds to the kind of a fitting text the current kind keeps: that its
// calculation does not use it ("(escluso dal calcolo scarichi)"), or else the fitting a text
// that is not the fitting's own word is read as ("CALDAIA": "(letto come pezzo speciale CAL)");
// for a text the other kinds would read as a fitting and this kind's reader does not
// ("CALDAIA" in a gas network), nota_pezzo_assente; empty for any other text. riga: the
// fitting's row, where there is a note.
std::string nota_pezzo_nel_tipo(std::string_view testo, const riga_linguaggio*& riga);
// Whether the current kind's calculation leaves out what the command of the row sets.
bool senza_effetto_nel_tipo(const riga_linguaggio& riga);
// The echo of a command the current kind reads; where its calculation leaves the command out,
// what it would set (dato_del_comando, else the echo) and nota_senza_effetto: never as applied.
std::string eco_nel_tipo(parola_chiave nome, std::string eco);
// What a command sets, as the texts table and the red line of a kind that does not read it name
// it ("altitudine"); empty where the table has no name for it.
std::string_view dato_del_comando(parola_chiave nome);
// The texts table's name for a command the classifier has no code for: dato_del_comando, or the
// family of a written form ("comandi riscaldamento" for TES); empty where the table has none.
std::string_view nome_nell_elenco_testi(parola_chiave nome);
// The note of a command the current kind reads and leaves out of its calculation, as the texts
// table and the echo give it: nota_pezzo_escluso for a fitting in building drainage, else
// nota_non_usato.
std::string_view nota_senza_effetto(const riga_linguaggio& riga);
inline constexpr std::string_view nota_non_usato = "(non usato dal calcolo)";
// The note of a fitting building drainage places but does not calculate.
inline constexpr std::string_view nota_pezzo_escluso = "(escluso dal calcolo scarichi)";
// The note of a text read as a fitting elsewhere that the current kind reads as nothing.
inline constexpr std::string_view nota_pezzo_assente = "(assente nel tipo di rete, non letto)";
// The row of a keyword with values that the text is written as with blanks before its "=" ("P =45",
// " T=3"): no reader takes it so; nullptr for any other text.
const riga_linguaggio* riga_con_spazi_uguale(std::string_view testo);
// The keyword of a text written as a command, one word and then its "=" ("PAN=300", "Z9=ABC",
// ">X=1"), that is no command of the language: no row takes values under it, and no reader
// takes the text by its head, as a fitting or as a nominal diameter. Upper-cased ("PAN="); empty
// for any other text.
std::string chiave_sconosciuta(std::string_view testo);
// A text written as a nominal diameter ("D" and a digit, blanks between them aside) that is
// none of the keywords ("D20.", "D 20", "D15").
bool diametro_non_valido(std::string_view testo);

// The nominal-diameter keywords, in order ("D20" first): 1..16 for a keyword, 0 otherwise.
int numero_diametro_nominale(std::string_view parola);
// The nominal diameter a value names: its keyword ("D50"), or with cifre also the keyword's
// digits ("50"); any other spelling ("050", "+50", "5e1", "D050") names none. 1..16, 0 for none.
// The one rule of every diameter value, for the check and the readers alike.
int diametro_del_valore(std::string_view valore, bool cifre);
// The nominal diameter the value of a diameter command names, by its row's rule: the reader's
// way to read what the check admitted.
int diametro_del_comando(parola_chiave nome, std::string_view valore);

// Whether a user state (upper-cased) is one the row's reader takes.
bool stato_ammesso(const riga_linguaggio& riga, std::string_view stato);
// The row's states as a message lists them ("+FAV, -FAV, NO, SI, +, -").
std::string elenco_stati(const riga_linguaggio& riga);
// The range of a field as a form's message gives it: "valori ammessi da 0 a 100", or "valori
// ammessi sopra 0 fino a 100" where the field must be above 0.
std::string testo_ammessi_campo(const campo_comando& campo);
// Whether a first value read makes the reader create its user: at or above the field's
// minimum, above 0 where it must be.
bool primo_valore_crea(const campo_comando& campo, double valore);

// The reason a malformed number is refused, for every command and length alike: a value that
// a point in place of its one comma makes a number names the point the texts take.
std::string numero_non_valido(std::string_view valore);
// Whether a value is a number typed with one decimal comma ("12,5").
bool con_virgola_decimale(std::string_view valore);

// What a text that is no command gives the branch it lies beside.
enum class testo_ramo : std::uint8_t {
    lunghezza,       // a number at or above 0, a parameter letter's factor included
    altro,           // a word, a command, an empty text: no length is read from it
    numero_escluso,  // a number that is no length: below 0, not finite, a parameter not defined
    nota,            // begins as a number, with a mark no length carries: an inch or degree mark,
                     // a percent, a diameter sign, a fraction or a size ("3/4\"", "2%", "20x2")
    nota_con_spazi,  // begins as a number, is none and holds a blank ("2 rubinetti", "10 m")
    malformato,      // in one piece, begins as a number and is none ("4O", "40.5.3", "4m")
};
struct testo_ramo_letto {
    testo_ramo genere = testo_ramo::altro;
    double valore = 0;  // the length, for testo_ramo::lunghezza
};
// The reading of a text beside a branch, as the input check and the interpreter both take it.
// parametro gives the value of a parameter letter, -999 for a letter that is none.
testo_ramo_letto leggi_testo_ramo(std::string_view testo, double (*parametro)(char));

// The value of a branch command as the check and its reader both take it (blanks around it
// aside): any spelling of a number; a parameter letter alone or after a number, its factor
// ("2.5X"); or an expression of X, Y, Z or W: a factor (a number or a sign), the letter and one
// term added or subtracted ("2X+1", "X-3", "-X+0.5"). Any other text holding such a letter and
// a sign is malformed ("X+1-3", "3-X", "X+Y"), as is what begins as a number and is none. A
// parameter not above 0 gives a value that is not finite.
campo_letto valore_del_ramo(std::string_view valore, double (*parametro)(char));

// Whether one value (blanks around it aside) suits its field; otherwise the reason, as the red
// line gives it ("numero non valido", "manca il numero", "valore fuori dai limiti a..b").
// parametro gives the value of a parameter letter, -999 for a letter that is none.
// in_archivio, when given, checks the codes of an archive field. solo_forma checks the form
// only (a number, a whole code), not the range or archive: for a command the kind does not read.
bool campo_ammesso(const riga_linguaggio& riga, const campo_comando& campo, std::string_view valore,
                    double (*parametro)(char), std::string& errore, codice_in_archivio in_archivio = nullptr,
                    bool solo_forma = false);

// Whether the values of a command (the text after its keyword) suit its row: the state that
// may close a user's values aside, the fields of campi_valori, no more than the row takes
// and no fewer than it needs, each admitted by campo_ammesso; otherwise the reason of the first that is not.
bool valori_ammessi(const riga_linguaggio& riga, std::string_view valori, double (*parametro)(char),
                    std::string& errore, codice_in_archivio in_archivio = nullptr, bool solo_forma = false);

}  // namespace idraven

#include "input/linguaggio_comandi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "base/formato_numeri.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/righe_progetto.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {

using g = genere_valore;

constexpr campo_comando numero(double minimo, double massimo) { return {g::numero, minimo, massimo}; }
constexpr campo_comando lista(double minimo, double massimo) { return {g::numero_lista, minimo, massimo}; }
constexpr campo_comando semplice(double minimo, double massimo) {
    return {g::numero_semplice, minimo, massimo};
}
// the value of a branch command, an expression of a parameter included
constexpr campo_comando ramo_valore(double minimo, double massimo) {
    return {g::espressione, minimo, massimo};
}
constexpr campo_comando di_genere(genere_valore genere) { return {genere}; }

constexpr campo_comando qualsiasi = numero(-valore_massimo_comandi, valore_massimo_comandi);
constexpr campo_comando quota = numero(-1000, 10000);      // m
constexpr campo_comando portata = numero(0, 1000000);      // flow or power of a user
constexpr campo_comando portata_utenza = numero(0, 100000);  // m3/h of the users the element form composes
constexpr campo_comando codice = numero(0, 65535);         // an archive code
// the first value of an outlet command: at 0 or below its reader creates nothing
constexpr campo_comando sopra_zero(campo_comando c) {
    c.positivo = true;
    return c;
}
// a count
constexpr campo_comando intero(campo_comando c) {
    c.intero = true;
    return c;
}
// the states of a fire outlet (crea_utenza_antincendio) and of a generic user, family or tank
// (crea_utenza_generica: "NO" not active, anything else active)
constexpr std::string_view stati_erogatori = "+FAV -FAV NO SI + -";
constexpr std::string_view stati_generici = "NO SI";

// a code read whole whatever its spelling; one of an archive must be held by it
constexpr campo_comando codice_di(archivio_codice archivio, double massimo = 65535) {
    return {g::codice, 0, massimo, false, archivio};
}
constexpr campo_comando tubo = codice_di(archivio_codice::tubazioni);
constexpr campo_comando disc = codice_di(archivio_codice::discontinuita);
// an outlet's entry in its kind's outlet archive (50 entries), read whole
constexpr campo_comando idrante = sopra_zero({g::codice, 1, 50, false, archivio_codice::idranti});
constexpr campo_comando irrigatore = sopra_zero({g::codice, 1, 50, false, archivio_codice::irrigatori});
constexpr campo_comando radiatore = codice_di(archivio_codice::radiatori);
// a generic user's outlet law, 0 none
constexpr campo_comando generico = codice_di(archivio_codice::generici, 50);
constexpr campo_comando serie_detentori = codice_di(archivio_codice::serie_detentori);
// the six standard tees of the duct fittings, derivation or passage side
constexpr campo_comando tee_standard = {g::codice, 1, 6};
// a duct-fitting parameter (a ratio, an angle, an area share): a size, 0 when not given
constexpr campo_comando parametro_pezzo = numero(0, valore_massimo_comandi);
// a stack table 1..num_tabelle_colonne; 0 the project's (TAB=) or none (TTAB=)
constexpr campo_comando tabella_colonne = {g::codice, 0, num_tabelle_colonne};
// slope of a drainage branch, %: below 0.01 % no velocity can be computed; 0 takes the
// project's slope
constexpr campo_comando pendenza = {g::espressione,          0.01,  100,   false,
                                    archivio_codice::nessuno, false, false, true};
constexpr campo_comando ambiente = numero(0, 40);          // room temperature, °C
constexpr campo_comando diametro = di_genere(g::diametro);
constexpr campo_comando diametro_cifre = di_genere(g::diametro_cifre);

using k = parola_chiave;

constexpr riga_linguaggio voce(parola_chiave nome, std::string_view chiave, std::uint16_t codice,
                               std::initializer_list<campo_comando> campi = {}, std::string_view stati = {},
                               std::string_view parole = {}) {
    riga_linguaggio r{chiave, codice, static_cast<std::uint8_t>(campi.size())};
    r.nome = nome;
    std::size_t i = 0;
    for (const campo_comando& c : campi) r.campi[i++] = c;
    r.stati = stati;
    r.parole = parole;
    return r;
}

// a row whose reader needs more than its first value
constexpr riga_linguaggio almeno(std::uint8_t campi, riga_linguaggio r) {
    r.campi_minimi = campi;
    return r;
}

// a row that only some kinds read
constexpr riga_linguaggio solo(letto_in tipi, riga_linguaggio r) {
    r.tipi = tipi;
    return r;
}
constexpr letto_in scarichi = letto_in::scarichi;
constexpr letto_in edificio = letto_in::edificio;
constexpr letto_in non_scarichi = letto_in::non_scarichi;
constexpr letto_in aria = letto_in::aria;
constexpr letto_in aria_scarichi = letto_in::aria_scarichi;
constexpr letto_in aria_compressa = letto_in::aria_compressa;
constexpr letto_in riscaldamento = letto_in::riscaldamento;
constexpr letto_in aria_riscaldamento = letto_in::aria_riscaldamento;
constexpr letto_in idrosanitaria = letto_in::idrosanitaria;
constexpr letto_in nessuno = letto_in::nessuno;

// a row whose reader takes it where its calculation leaves it out
constexpr riga_linguaggio senza_effetto_in(letto_in tipi, riga_linguaggio r) {
    r.senza_effetto = tipi;
    return r;
}

// a fitting word: placed on the branch in every kind whose reader has it; building drainage and
// sanitary water, sized by discharge and load units, compute no loss from it
constexpr riga_linguaggio di_pezzo(riga_linguaggio r) {
    r.pezzo = true;
    return r;
}
// the fittings of one text on a branch's slot: a whole number the slot holds
constexpr campo_comando pezzi_sul_ramo = intero(numero(0, 255));
// the count of a fitting word, read from its fourth character on: digits, "-" and "." only
constexpr campo_comando pezzi_della_parola = intero(semplice(0, 255));
constexpr riga_linguaggio pezzo(parola_chiave nome, std::string_view chiave, std::uint16_t codice) {
    riga_linguaggio r =
        di_pezzo(senza_effetto_in(letto_in::edificio_idrosanitaria, voce(nome, chiave, codice)));
    r.conteggio = &pezzi_della_parola;
    return r;
}

// a fitting by its archive code: code, count and the two parameters of a duct fitting
constexpr riga_linguaggio pezzo_per_codice(parola_chiave nome, std::string_view chiave,
                                           std::uint16_t codice) {
    return di_pezzo(senza_effetto_in(
        letto_in::edificio_idrosanitaria,
        voce(nome, chiave, codice, {disc, pezzi_sul_ramo, parametro_pezzo, parametro_pezzo})));
}

// a nominal diameter of a branch: sanitary water sizes its pipes by load units
constexpr riga_linguaggio diametro_ramo(parola_chiave nome, std::string_view chiave, std::uint16_t codice) {
    return senza_effetto_in(idrosanitaria, voce(nome, chiave, codice));
}

// a keyword its reader takes at the head of any text
constexpr riga_linguaggio per_prefisso(riga_linguaggio r) {
    r.per_prefisso = true;
    return r;
}

constexpr riga_linguaggio con_didascalia(riga_linguaggio r, std::string_view didascalia) {
    r.didascalia = didascalia;
    return r;
}

// clang-format off
constexpr riga_linguaggio righe[] = {
    // users
    // a first value at 0 or below: the reader creates no user (a gas appliance takes at least 1)
    voce(k::FT, "FT=", 1, {sopra_zero(numero(0, 1000000)), radiatore, numero(0, 10), ambiente}),  // W, model, factor, °C
    almeno(2, voce(k::VER, "VER=", 2, {radiatore, intero(numero(1, 1000)), numero(0, 10), ambiente})),  // model, sections, ...
    voce(k::QH, "QH=", 3, {portata_utenza, quota, generico}, stati_generici),
    voce(k::SER, "SER=", 4, {numero(-100000, 100000), quota, numero(0, 1000000)}, stati_generici),  // tank: Q, level, surface
    // stm3/h, and the pressure the appliance needs, bar above atmosphere: the end pressure of its path
    almeno(2, voce(k::QP, "QP=", 5, {sopra_zero(numero(1, 100000)), sopra_zero(numero(0, 100))})),
    voce(k::IDR, "IDR=", 6, {idrante, quota}, stati_erogatori),
    voce(k::SPR, "SPR=", 7, {idrante, quota}, stati_erogatori),
    voce(k::FAM, "FAM=", 8, {intero(portata), quota, generico}, stati_generici),  // families
    voce(k::IRR, "IRR=", 9, {irrigatore, quota}, stati_erogatori),
    voce(k::N, "N=", 10, {sopra_zero(portata)}),
    voce(k::Q, "Q=", 11, {sopra_zero(portata)}),
    voce(k::UC, "UC=", 12, {sopra_zero(numero(0, 100000))}),
    con_didascalia(voce(k::FCH, "FCH=", 13, {codice_di(archivio_codice::fancoil)}), "FCH"),
    voce(k::US, "US=", 14, {sopra_zero(numero(0, 100000))}),
    voce(k::QC, "QC=", 15, {sopra_zero(numero(0, 100000))}),
    voce(k::H, "H=", 16, {numero(-1000, 2000)}),  // head at an inlet, m
    voce(k::BO, "BO=", 17, {codice_di(archivio_codice::bocchette), portata_utenza}),
    voce(k::BR, "BR=", 18, {codice_di(archivio_codice::bocchette), portata_utenza}),
    // pipes
    voce(k::T, "T=", 19, {tubo}),
    voce(k::ST, "ST=", 20, {codice_di(archivio_codice::serie_tubi)}),
    voce(k::SV, "SV=", 21, {codice_di(archivio_codice::serie_valvole, 255)}),
    voce(k::V, "V=", 22, {codice_di(archivio_codice::valvole), numero(0, 255)}),  // valve, count
    voce(k::P, "P=", 23, {codice_di(archivio_codice::pompe), di_genere(g::modo_pompa)}),
    diametro_ramo(k::D20, "D20", 24), diametro_ramo(k::D25, "D25", 25), diametro_ramo(k::D32, "D32", 26),
    diametro_ramo(k::D40, "D40", 27), diametro_ramo(k::D50, "D50", 28),
    diametro_ramo(k::D65, "D65", 29), diametro_ramo(k::D80, "D80", 30), diametro_ramo(k::D100, "D100", 31),
    diametro_ramo(k::D125, "D125", 32), diametro_ramo(k::D150, "D150", 33),
    diametro_ramo(k::D200, "D200", 34), diametro_ramo(k::D250, "D250", 35),
    diametro_ramo(k::D300, "D300", 36),
    diametro_ramo(k::D350, "D350", 37), diametro_ramo(k::D400, "D400", 38),
    diametro_ramo(k::D500, "D500", 39),
    voce(k::Z_D, ">D=", 40, {diametro_cifre}),
    voce(k::AN, "AN=", 41, {diametro}),
    voce(k::TAN, "TAN=", 42, {diametro_cifre}),
    voce(k::TMO, "TMO=", 43, {diametro}),  // read from its fifth character: "TMO=50" gives nothing
    voce(k::TMO2, "TMO2=", 44, {diametro_cifre}),
    voce(k::TDER, "TDER=", 45, {diametro_cifre}),
    voce(k::TDEF, "TDEF=", 46, {diametro_cifre}),
    voce(k::TIN, "TIN=", 47, {diametro}),  // as TMO=
    voce(k::TUBI, "TUBI=", 48, {codice_di(archivio_codice::serie_progetto)}),
    voce(k::TT, "TT=", 49, {tubo}),
    voce(k::TDC, "TDC=", 50, {tubo}),
    voce(k::TAC, "TAC=", 51, {tubo}),
    voce(k::TMC, "TMC=", 52, {tubo}),
    solo(nessuno, voce(k::DIM, "DIM", 53)),  // read written "DIM=", below
    // at 0 or below the reader sets no series
    voce(k::VU, "VU=", 54, {sopra_zero(codice_di(archivio_codice::serie_valvole))}),
    // the case of the outlets that deliver: only fire networks calculate favoured cases
    solo(letto_in::antincendio, voce(k::MODO, "MODO=", 55, {{g::codice, 1, 4}})),
    // fittings
    pezzo(k::GOM, "GOM", 56), pezzo(k::CUR, "CUR", 57), pezzo(k::CRO, "CRO", 58),
    pezzo(k::TEE, "TEE", 59), pezzo(k::SAR, "SAR", 60),
    pezzo(k::RIT, "RIT", 61), pezzo(k::CUL, "CUL", 62),
    pezzo_per_codice(k::DISC, "DISC=", 63), pezzo_per_codice(k::DIS, "DIS=", 64),
    pezzo(k::RUB, "RUB", 65),
    // offered by the dialogs; the duct fittings are placed by DIS=
    solo(nessuno, voce(k::DST, "DST=", 66, {tee_standard})),
    solo(nessuno, voce(k::PST, "PST=", 67, {tee_standard})),
    solo(aria, voce(k::CIR, "CIR", 68)), solo(aria, voce(k::RET, "RET", 69)),
    // parameters and general data
    // sanitary water sizes by load units, not by an allowed loss
    senza_effetto_in(idrosanitaria, voce(k::PAM, "PAM=", 70, {lista(0, 9999)})),
    voce(k::X, "X=", 71, {di_genere(g::numero_o_diametro)}),
    voce(k::Y, "Y=", 72, {di_genere(g::numero_o_diametro)}),
    voce(k::Z, "Z=", 73, {di_genere(g::numero_o_diametro)}),
    voce(k::W, "W=", 74, {di_genere(g::numero_o_diametro)}),
    per_prefisso(voce(k::GAS, "GAS", 75)), per_prefisso(voce(k::GPL, "GPL", 76)),
    // the supply pressure of gas and compressed air, the supply head of fire networks
    solo(letto_in::gas_antincendio_compressa, voce(k::PAL, "PAL=", 77, {lista(0, 99999)})),
    solo(nessuno, voce(k::D, "D=", 78, {codice_di(archivio_codice::detentori)})),
    almeno(2, voce(k::Z_MB, ">MB=", 79, {serie_detentori, serie_detentori})),  // of the risers, of the derivations
    voce(k::Z_B, ">B=", 80, {serie_detentori}),
    // the balancing of heating and air networks; elsewhere the series slot is another datum (the
    // suction branch of ASP=, the aqueduct's demand curve)
    solo(aria_riscaldamento, voce(k::BIL, "BIL=", 81, {serie_detentori})),
    solo(riscaldamento, voce(k::TMA, "TMA=", 82, {lista(30, 99)})),   // supply temperature, °C
    solo(riscaldamento, voce(k::DT, "DT=", 83, {lista(3, 30)})),     // temperature drop, K
    solo(riscaldamento, voce(k::TAM, "TAM=", 84, {lista(0, 30)})),    // room temperature, °C
    solo(riscaldamento, voce(k::VCA, "VCA=", 85, {lista(0, 99999)})), // boiler water, litres
    solo(riscaldamento, voce(k::PTA, "PTA=", 86, {lista(0, 100)})),   // safety valve, m H2O
    solo(scarichi, voce(k::RIE, "RIE=", 87, {lista(1, 100)})),   // drainage filling, %
    solo(scarichi, voce(k::FRE, "FRE=", 88, {lista(0.5, 1.2)})), // drainage frequency coefficient
    solo(scarichi, voce(k::TTAB, "TTAB=", 89, {tabella_colonne})),  // the project's stack table
    solo(edificio, voce(k::TAB, "TAB=", 90, {tabella_colonne})),  // the branch's stack table; 0 the project's
    // others
    // the tanks' variable levels: a tank makes the network one of generic users
    senza_effetto_in(letto_in::non_generica,
                     solo(non_scarichi, almeno(2, voce(k::ITER, "ITER=", 91,
                                                       {intero(numero(0, max_passi_serbatoi)),
                                                        numero(0, 65535)})))),  // steps, s
    voce(k::TIRR, "TIRR=", 92, {irrigatore, quota}),
    voce(k::TIDR, "TIDR=", 93, {idrante, quota}),
    voce(k::TSPR, "TSPR=", 94, {idrante, quota}),
    voce(k::TL, "TL=", 95, {numero(0, 100000)}),  // every branch's length, m
    voce(k::LT, "LT=", 96, {numero(0, 100000)}),
    // slope of a branch, %: a collector at 0 would carry nothing, and the calculation would
    // take the project's slope in its place
    solo(edificio, voce(k::PEN, "PEN=", 97, {pendenza})),  // branch slope, %; 0 the default
    solo(scarichi, voce(k::TPEN, "TPEN=", 98, {lista(0.5, 8)})),    // drainage slope, %
    voce(k::TING, "TING=", 99, {diametro_cifre}),
    voce(k::FLU, "FLU=", 100, {codice_di(archivio_codice::fluidi)}),
    // highest point of the plant, m; in air networks the height of the ducts, mm, read whole
    solo(aria_riscaldamento, voce(k::HMAX, "HMAX=", 101, {semplice(0, 10000)})),
    pezzo(k::DIR, "DIR", 102), pezzo(k::DER, "DER", 103), pezzo(k::CAL, "CAL", 104),
    pezzo(k::SEP, "SEP", 105), pezzo(k::RES, "RES", 106),
    pezzo(k::ALL, "ALL", 107), pezzo(k::RAD, "RAD", 108), pezzo(k::SFE, "SFE", 109),
    pezzo(k::CLA, "CLA", 110), pezzo(k::SED, "SED", 111),
    pezzo(k::DFL, "DFL", 112), pezzo(k::RUB2, "RUB", 113),
    voce(k::Z_ST, ">ST=", 114, {codice_di(archivio_codice::serie_progetto)}),
    // at 0 or below the reader makes no downstream record
    voce(k::Z_SV, ">SV=", 115, {sopra_zero(codice_di(archivio_codice::serie_valvole))}),
    // composed as TAM=, PTA= and VU=: the calculation reads those forms only
    solo(nessuno, voce(k::TAMB, "TAMB=", 116, {lista(0, 30)})),
    solo(nessuno, voce(k::PTAR, "PTAR=", 117, {lista(0, 100)})),
    solo(nessuno, voce(k::VT, "VT=", 118, {codice_di(archivio_codice::serie_valvole)})),
    voce(k::Z_ZO, ">ZO=", 119, {sopra_zero(lista(0, 32767))}),  // at 0 or below the reader makes no zone
    voce(k::ASP, "ASP=", 120, {ramo_valore(-1000, 10000)}),  // suction height, m
    voce(k::ANE, "ANE=", 121, {diametro}),
    voce(k::Z_MC, ">MC=", 122, {{g::codice_o_diametro, 0, 65535, false, archivio_codice::tubazioni}}),
    // the pipes of the inlet branches and of the second-level risers are set by no text
    solo(nessuno, voce(k::TINGR, "TINGR=", 123, {diametro_cifre})),
    solo(nessuno, voce(k::TMON2, "TMON2=", 124, {diametro_cifre})),
    solo(aria, voce(k::BYP, "BYP=", 125, {tubo})),
    solo(aria, voce(k::AST, "AST=", 126, {semplice(0, 255)})),
    solo(aria, voce(k::MST, "MST=", 127, {semplice(0, 255)})),
    // node elevation, m: only the kinds that list the nodes with their elevations read it
    senza_effetto_in(letto_in::senza_quote_nodi, voce(k::QUOTA, "@", 128, {quota})),
    voce(k::hmax, "hmax=", 129, {semplice(0, 10000)}),
    // duct transmittance; building drainage reads it on the branch and leaves it out
    senza_effetto_in(edificio, solo(aria_scarichi, voce(k::K, "K=", 130, {ramo_valore(0, 1000000)}))),
    voce(k::Z_T, ">T=", 131, {tubo}),
    solo(aria_compressa, voce(k::QA, "QA=", 132, {sopra_zero(portata)})),
    voce(k::COM, "COM", 133), voce(k::VAS, "VAS", 134), solo(nessuno, voce(k::BLO, "BLO", 135)),
    // written forms the analysis reads without a code of their own
    voce(k::DIM_VALORI, "DIM=", 0, {{g::numero_semplice, 0, 1000, true}, {g::numero_semplice, 0, 1000, true},
                     {g::numero_semplice, 0, 1000, true}, {g::numero_semplice, 0, 1000, true}}),
    voce(k::TMON, "TMON=", 0, {diametro_cifre}),
    almeno(4, voce(k::RET_VALORI, "RET=", 0, {codice, codice, codice, codice})),  // an area: x1, y1, x2, y2
    voce(k::ZONA, "ZONA=", 0, {di_genere(g::parola)}, {}, "T"),
    almeno(2, voce(k::QT, "QT=", 0, {sopra_zero(portata), idrante, quota})),
    // outside temperature, °C: kept with the project, no heating calculation uses it
    senza_effetto_in(riscaldamento, solo(riscaldamento, voce(k::TES, "TES=", 0, {lista(-60, 50)}))),
    voce(k::HIMP, "HIMP=", 0, {lista(0, 999)}),
    // the altitude of the air; other kinds keep other data in its slot (the suction height of
    // fire networks, which ASP= sets, the aqueduct's demand switch)
    solo(aria, voce(k::ALT, "ALT=", 0, {altitudine_aria})),
    voce(k::PRE, "PRE=", 0, {qualsiasi, qualsiasi}),
    // the outlets' minimum pressure: checked by fire networks only
    senza_effetto_in(letto_in::non_antincendio,
                     solo(non_scarichi, voce(k::PMIN, "PMIN=", 0,
                                             {lista(-valore_massimo_comandi, valore_massimo_comandi)}))),
    solo(aria, voce(k::CANALI, "CANALI=", 0, {codice_di(archivio_codice::serie_canali)})),
    solo(aria, voce(k::TOL, "TOL=", 0, {lista(-valore_massimo_comandi, valore_massimo_comandi)})),
    voce(k::O, "O=", 0, {tubo}),  // circular, rectangular and triangular duct of a branch
    voce(k::R, "R=", 0, {tubo}),
    voce(k::TR, "TR=", 0, {tubo}),
    voce(k::URB, "URB=", 0, {numero(0, 1), numero(0, 1000000)}),  // runoff coefficient, surface
    pezzo(k::COL, "COL", 0), per_prefisso(voce(k::NAT, "NAT", 0)), per_prefisso(voce(k::CITTA, "CITTA", 0)),
    // the pump check at variable speed runs in the air, drainage and heating kinds only
    senza_effetto_in(letto_in::non_aria_riscaldamento, per_prefisso(voce(k::VAR, "VAR", 0))),
    solo(aria, per_prefisso(voce(k::OPT, "OPT", 0))),
    solo(aria, per_prefisso(voce(k::AUTO, "AUTO", 0))),
    voce(k::BMP, "BMP=", 0, {qualsiasi}),  // the picture last chosen, at the text's point; the value is echoed
    // the global balancing of air networks, read by its head; heating reads BIL= only
    solo(aria, per_prefisso(voce(k::BILANCIO, "BIL", 0))),
};
// clang-format on

constexpr std::size_t numero_righe = sizeof righe / sizeof righe[0];

struct riga_archivio {
    archivio_codice archivio;
    std::string_view nome;
    std::string_view nome_aria = {};  // in air networks, where it differs
};

using a = archivio_codice;
constexpr riga_archivio archivi[] = {
    {a::nessuno, ""},
    {a::tubazioni, "tubazione", "canale"},
    {a::pompe, "pompa", "ventilatore"},
    {a::valvole, "valvola"},
    {a::serie_tubi, "serie tubi", "serie canali"},
    {a::serie_progetto, "serie tubi", "serie canali"},
    {a::serie_canali, "serie canali"},
    {a::serie_valvole, "serie valvole"},
    {a::serie_detentori, "serie detentori"},
    {a::detentori, "detentore"},
    {a::fluidi, "fluido"},
    {a::bocchette, "bocchetta"},
    {a::fancoil, "fan-coil"},
    {a::discontinuita, "discontinuità"},
    {a::idranti, "erogatore"},
    {a::irrigatori, "irrigatore"},
    {a::generici, "utenza generica"},
    {a::radiatori, "radiatore"},
};

constexpr bool archivi_in_ordine() {
    for (std::size_t i = 0; i < sizeof archivi / sizeof archivi[0]; ++i)
        if (static_cast<std::size_t>(archivi[i].archivio) != i) return false;
    return static_cast<std::size_t>(a::radiatori) + 1 == sizeof archivi / sizeof archivi[0];
}
static_assert(archivi_in_ordine(), "one row per archive, in order");

constexpr bool codici_in_ordine() {
    for (std::size_t i = 0; i < 135; ++i)
        if (righe[i].codice != i + 1) return false;
    for (std::size_t i = 135; i < numero_righe; ++i)
        if (righe[i].codice != 0) return false;
    return true;
}
static_assert(codici_in_ordine(), "the coded keywords come first, in code order");

constexpr bool nomi_in_ordine() {
    for (std::size_t i = 0; i < numero_righe; ++i)
        if (static_cast<std::size_t>(righe[i].nome) != i + 1) return false;
    return numero_righe == static_cast<std::size_t>(parola_chiave::ultima);
}
static_assert(nomi_in_ordine(), "every row is named by its parola_chiave, in order");

template <std::size_t N>
constexpr std::array<const char*, N> parole_dal_codice(std::size_t primo) {
    std::array<const char*, N> parole{};
    for (std::size_t i = 0; i < N; ++i) parole[i] = righe[primo - 1 + i].chiave.data();
    return parole;
}

char maiuscola(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool inizia_con_chiave(std::string_view testo, std::string_view chiave) {
    if (chiave.empty() || testo.size() < chiave.size()) return false;
    for (std::size_t i = 0; i < chiave.size(); ++i)
        if (maiuscola(testo[i]) != maiuscola(chiave[i])) return false;
    return true;
}

}  // namespace

std::string senza_spazi(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

namespace {

// A text or value as the readers take it: blanks around it aside, upper-cased.
std::string senza_spazi_maiuscolo(std::string_view s) { return maiuscolo_testo(senza_spazi(s)); }

// The range of a field that must be above 0 from a minimum at or below it.
std::string sopra_zero_fino_a(const campo_comando& campo) {
    return "sopra 0 fino a " + testo_limite(campo.massimo);
}

std::string fuori_dai_limiti(const campo_comando& campo) {
    const std::string limiti = testo_limite(campo.minimo) + ".." + testo_limite(campo.massimo);
    if (campo.zero_ammesso) return "valore fuori dai limiti 0 o " + limiti;
    return "valore fuori dai limiti " +
           (campo.positivo && !(campo.minimo > 0) ? sopra_zero_fino_a(campo) : limiti);
}

bool nei_limiti(const campo_comando& campo, double v, std::string& errore) {
    if (!std::isfinite(v)) {
        errore = "valore non numerico o parametro non definito";
        return false;
    }
    if (campo.positivo && !(v > 0)) {
        errore = "valore non superiore a 0";
        return false;
    }
    if ((v >= campo.minimo && v <= campo.massimo) || (campo.zero_ammesso && v == 0)) return true;
    errore = fuori_dai_limiti(campo);
    return false;
}

bool parametro_dopo_numero(const std::string& v) {
    const char ultimo = v.back();
    if (ultimo != 'X' && ultimo != 'Y' && ultimo != 'Z' && ultimo != 'W') return false;
    if (v.size() == 1) return true;
    return v.front() >= '0' && v.front() <= '9' && leggi_reale(std::string_view(v).substr(0, v.size() - 1));
}

double senza_parametri(char) { return -999; }

// Whether a word is one of a list of words separated by blanks.
bool tra_le_parole(std::string_view parole, std::string_view parola) {
    for (std::string_view resto = parole; !resto.empty();) {
        const std::size_t spazio = resto.find(' ');
        if (resto.substr(0, spazio) == parola) return true;
        resto = spazio == std::string_view::npos ? std::string_view() : resto.substr(spazio + 1);
    }
    return false;
}

// A value read by its field's reader against the field's range.
bool letto_ammesso(const campo_comando& campo, const campo_letto& v, std::string_view valore,
                   std::string& errore) {
    if (v.genere == genere_campo::numero) {
        if (!nei_limiti(campo, v.valore, errore)) return false;
        if (campo.intero && v.valore != std::trunc(v.valore)) {
            errore = "valore non intero";
            return false;
        }
        return true;
    }
    errore = v.genere == genere_campo::malformato ? numero_non_valido(valore) : "manca il numero";
    return false;
}

bool numero_ammesso(const campo_comando& campo, std::string_view valore, double (*parametro)(char),
                    std::string& errore) {
    return letto_ammesso(campo, leggi_campo(valore, parametro), valore, errore);
}

// Whether a value holds a parameter letter X, Y, Z or W and a sign: an expression.
bool con_espressione(std::string_view v) {
    return v.find_first_of("XYZW") != std::string_view::npos &&
           v.find_first_of("+-") != std::string_view::npos;
}

}  // namespace

campo_letto valore_del_ramo(std::string_view valore, double (*parametro)(char)) {
    const std::string v = senza_spazi_maiuscolo(valore);
    const campo_letto letto = leggi_campo(v, parametro);
    if (letto.genere == genere_campo::numero || !con_espressione(v)) return letto;
    constexpr campo_letto malformato{genere_campo::malformato, 0};
    const std::size_t lettera = v.find_first_of("XYZW");
    // the factor: a number, a sign alone, or nothing
    const std::string fattore = senza_spazi(std::string_view(v).substr(0, lettera));
    double f = 1;
    if (fattore == "-") {
        f = -1;
    } else if (!fattore.empty() && fattore != "+") {
        const campo_letto c = leggi_campo(fattore, senza_parametri);
        if (c.genere != genere_campo::numero || !std::isfinite(c.valore)) return malformato;
        f = c.valore;
    }
    // one term added or subtracted: an unsigned number
    const std::string resto = senza_spazi(std::string_view(v).substr(lettera + 1));
    double termine = 0;
    if (!resto.empty()) {
        if (resto.front() != '+' && resto.front() != '-') return malformato;
        const std::string numero = senza_spazi(std::string_view(resto).substr(1));
        if (numero.empty() || !((numero.front() >= '0' && numero.front() <= '9') || numero.front() == '.'))
            return malformato;
        const campo_letto c = leggi_campo(numero, senza_parametri);
        if (c.genere != genere_campo::numero || !std::isfinite(c.valore)) return malformato;
        termine = resto.front() == '+' ? c.valore : -c.valore;
    }
    const double q = parametro(v[lettera]);
    return {genere_campo::numero, (q > 0 ? q : std::numeric_limits<double>::quiet_NaN()) * f + termine};
}

bool con_virgola_decimale(std::string_view valore) {
    // one comma that, as a point, makes the value a number
    const std::size_t virgola = valore.find(',');
    if (virgola == std::string_view::npos || valore.find(',', virgola + 1) != std::string_view::npos)
        return false;
    std::string col_punto(valore);
    col_punto[virgola] = '.';
    return leggi_campo(col_punto, senza_parametri).genere == genere_campo::numero;
}

std::string numero_non_valido(std::string_view valore) {
    return con_virgola_decimale(valore) ? "numero non valido (usare il punto decimale)" : "numero non valido";
}

namespace {

// Whether a text carries a mark that no length has, however mistyped: an inch or degree mark, a
// percent, a diameter or times sign anywhere, a fraction bar or a size's x between two digits.
// A letter or sign a slip of the keys gives ("4O", "4e", "4-", "40.5.3") is no such mark.
bool segno_di_nota(std::string_view t) {
    for (const std::string_view s : {"\"", "%", "°", "Ø", "ø", "⌀", "×"})
        if (t.find(s) != std::string_view::npos) return true;
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
        if ((t[i] == '/' || t[i] == 'x' || t[i] == 'X') && cifra(t[i - 1]) && cifra(t[i + 1])) return true;
    return false;
}

}  // namespace

testo_ramo_letto leggi_testo_ramo(std::string_view testo, double (*parametro)(char)) {
    const campo_letto c = leggi_campo(testo, parametro);
    if (c.genere == genere_campo::numero) {
        if (std::isfinite(c.valore) && c.valore >= 0) return {testo_ramo::lunghezza, c.valore};
        return {testo_ramo::numero_escluso, 0};
    }
    if (c.genere != genere_campo::malformato) return {};
    if (segno_di_nota(testo)) return {testo_ramo::nota, 0};
    std::size_t a = 0, b = testo.size();
    while (a < b && testo[a] == ' ') ++a;
    while (b > a && testo[b - 1] == ' ') --b;
    if (testo.substr(a, b - a).find(' ') != std::string_view::npos) return {testo_ramo::nota_con_spazi, 0};
    return {testo_ramo::malformato, 0};
}

const std::array<const char*, 18> parole_utenze = parole_dal_codice<18>(1);
const std::array<const char*, 37> parole_tubi = parole_dal_codice<37>(19);
const std::array<const char*, 14> parole_discontinuita = parole_dal_codice<14>(56);
const std::array<const char*, 21> parole_parametri = parole_dal_codice<21>(70);
const std::array<const char*, 45> parole_varie = parole_dal_codice<45>(91);

std::span<const riga_linguaggio> linguaggio_comandi() { return righe; }

std::string_view nome_archivio(archivio_codice archivio, bool aria) {
    const riga_archivio& r = archivi[static_cast<std::size_t>(archivio)];
    return aria && !r.nome_aria.empty() ? r.nome_aria : r.nome;
}

const riga_linguaggio& riga_di(parola_chiave nome) { return righe[static_cast<std::size_t>(nome) - 1]; }

std::string_view chiave_di(parola_chiave nome) { return riga_di(nome).chiave; }

std::string_view didascalia_di(parola_chiave nome) {
    const riga_linguaggio& r = riga_di(nome);
    return r.didascalia.empty() ? r.chiave : r.didascalia;
}

std::string_view radice_di(parola_chiave nome) {
    std::string_view c = chiave_di(nome);
    if (c.ends_with('=')) c.remove_suffix(1);
    return c;
}

namespace {
bool nel_tipo(letto_in tipi) {
    const bool scarico = rete_scarichi() || rete_fognature();
    const bool canali = rete_di_canali();
    switch (tipi) {
        case letto_in::ogni_tipo:
            return true;
        case letto_in::scarichi:
            return scarico;
        case letto_in::edificio:
            return rete_scarichi();
        case letto_in::non_scarichi:
            return !scarico;
        case letto_in::aria:
            return canali;
        case letto_in::aria_scarichi:
            return rete_aeraulica();
        case letto_in::aria_compressa:
            return rete_aria_compressa();
        case letto_in::riscaldamento:
            return rete_riscaldamento();
        case letto_in::aria_riscaldamento:
            return canali || rete_riscaldamento();
        case letto_in::gas_antincendio_compressa:
            return rete_gas() || rete_antincendio() || rete_aria_compressa();
        case letto_in::antincendio:
            return rete_antincendio();
        case letto_in::idrosanitaria:
            return rete_idrosanitaria();
        case letto_in::edificio_idrosanitaria:
            return rete_scarichi() || rete_idrosanitaria();
        case letto_in::non_antincendio:
            return !rete_antincendio();
        case letto_in::non_generica:
            return !rete_generica();
        case letto_in::non_aria_riscaldamento:
            return !canali && !rete_riscaldamento();
        case letto_in::senza_quote_nodi:
            return !rete_con_quote_nodi();
        case letto_in::nessuno:
            return false;
    }
    return true;
}

struct dato_comando {
    parola_chiave nome;
    std::string_view dato;
    // a family name for the texts table only: red lines and echoes name the command itself
    bool famiglia = false;
};
// clang-format off
constexpr dato_comando dati_comandi[] = {
    {k::TTAB, "tabella default"},    {k::TPEN, "pendenza default"}, {k::PEN, "pendenza"},
    {k::FRE, "coefficiente di frequenza"}, {k::RIE, "riempimento"},
    {k::ITER, "livelli variabili"},  {k::PMIN, "pressione minima idranti"},
    {k::CANALI, "serie canali"},     {k::MST, "raccordo mandata"},
    {k::AST, "raccordo ripresa"},    {k::TOL, "tolleranza canali"},
    {k::TAB, "tabella colonna"},     {k::HMAX, "altezza massima"},
    {k::K, "trasmittanza"},          {k::BYP, "canale bypass"},
    {k::CIR, "serie canali"},        {k::RET, "serie canali"},
    {k::BIL, "bilanciamento"},       {k::PAL, "pressione alimentazione"},
    {k::BILANCIO, "bilanciamento"},  {k::MODO, "modalità calcolo"},
    {k::ALT, "altitudine"},          {k::HIMP, "pressione alimentazione"},
    {k::VAR, "pompa a giri variabili"}, {k::QUOTA, "quota nodo"},
    // the written forms of the classifier's families, named as those
    {k::O, "dimensionamento tubi", true},  {k::R, "dimensionamento tubi", true},
    {k::TR, "dimensionamento tubi", true}, {k::DIM_VALORI, "dimensionamento tubi", true},
    {k::TMON, "dimensionamento tubi", true}, {k::ZONA, "comando zone", true},
    {k::NAT, "assegnazione fluidi", true}, {k::CITTA, "assegnazione fluidi", true},
    {k::TES, "comandi riscaldamento", true}, {k::QT, "utenza", true},
};
// clang-format on

std::string_view dato_nella_tabella(parola_chiave nome, bool anche_famiglie) {
    for (const dato_comando& d : dati_comandi)
        if (d.nome == nome && (anche_famiglie || !d.famiglia)) return d.dato;
    return {};
}
}  // namespace

std::string_view dato_del_comando(parola_chiave nome) { return dato_nella_tabella(nome, false); }

std::string_view nome_nell_elenco_testi(parola_chiave nome) { return dato_nella_tabella(nome, true); }

bool letto_nel_tipo(const riga_linguaggio& riga) { return nel_tipo(riga.tipi); }

bool senza_effetto_nel_tipo(const riga_linguaggio& riga) { return nel_tipo(riga.senza_effetto); }

std::string_view nota_senza_effetto(const riga_linguaggio& riga) {
    return riga.pezzo && rete_scarichi() ? nota_pezzo_escluso : nota_non_usato;
}

std::string eco_nel_tipo(parola_chiave nome, std::string eco) {
    const riga_linguaggio& riga = riga_di(nome);
    if (!senza_effetto_nel_tipo(riga)) return eco;
    // what the command would set, not the value as if it were applied, where the table names it
    const std::string_view dato = dato_del_comando(nome);
    return (dato.empty() ? eco : std::string(dato)) + " " + std::string(nota_senza_effetto(riga));
}

bool stato_ammesso(const riga_linguaggio& riga, std::string_view stato) {
    return tra_le_parole(riga.stati, stato);
}

std::string elenco_stati(const riga_linguaggio& riga) {
    std::string elenco(riga.stati);
    for (std::size_t p = elenco.find(' '); p != std::string::npos; p = elenco.find(' ', p + 2))
        elenco.insert(p, ",");
    return elenco;
}

std::string testo_ammessi_campo(const campo_comando& campo) {
    if (campo.positivo && !(campo.minimo > 0))
        return "valori ammessi " + sopra_zero_fino_a(campo);
    return testo_valori_ammessi(campo.minimo, campo.massimo, campo.intero);
}

bool primo_valore_crea(const campo_comando& campo, double valore) {
    return valore >= campo.minimo && (!campo.positivo || valore > 0);
}

const riga_linguaggio* riga_del_codice(std::uint16_t codice) {
    return codice >= 1 && codice <= 135 ? &righe[codice - 1] : nullptr;
}

const riga_linguaggio* riga_con_valori(std::string_view testo) {
    for (const riga_linguaggio& r : righe)
        if (r.num_campi > 0 && inizia_con_chiave(testo, r.chiave)) return &r;
    return nullptr;
}

namespace {
// The fitting words of each reader with the code it gives them; the first three characters of a
// text decide.
struct pezzo_codice {
    k nome;
    int codice;
};
constexpr pezzo_codice pezzi_antincendio[] = {{k::CUR, 1}, {k::GOM, 2}, {k::CUL, 3}, {k::TEE, 4},
                                              {k::CRO, 5}, {k::SAR, 6}, {k::RIT, 7}};
constexpr pezzo_codice pezzi_gas[] = {{k::GOM, 1}, {k::CUR, 2}, {k::TEE, 3},
                                      {k::CRO, 4}, {k::RUB, 5}, {k::SAR, 5}};
// Compressed air reads the other kinds' words (RIT typed alone) as the fittings of its own table;
// its one check valve is the swing ("clapet") valve CLA names.
constexpr pezzo_codice pezzi_aria_compressa[] = {{k::DER, 1}, {k::CUR, 2}, {k::DIR, 3}, {k::SFE, 4},
                                                 {k::SAR, 5}, {k::RIT, 6}, {k::CLA, 6}, {k::GOM, 7},
                                                 {k::RES, 8}};
// The kinds without a list of their own, in the order of the options that give their archive
// codes ("COL" has no code of its own).
constexpr k parole_pezzi_altri[] = {k::GOM, k::COL, k::CUR, k::CUL, k::DIR, k::DER, k::DFL, k::RAD, k::SEP,
                                    k::CAL, k::RES, k::ALL, k::SAR, k::SFE, k::CLA, k::SED, k::RIT};

int codice_pezzo(std::span<const pezzo_codice> pezzi, std::string_view parola) {
    for (const pezzo_codice& p : pezzi)
        if (parola.substr(0, 3) == chiave_di(p.nome)) return p.codice;
    return 0;
}

// The row of the fitting of a reader's list whose keyword is tre.
const riga_linguaggio* pezzo_nell_elenco(std::span<const pezzo_codice> pezzi, std::string_view tre) {
    for (const pezzo_codice& p : pezzi)
        if (tre == chiave_di(p.nome)) return &riga_di(p.nome);
    return nullptr;
}

// The key of a text written as a fitting: three characters alone or followed by a count, not
// by more letters ("CALDAIA" is a word of its own).
std::string_view chiave_pezzo(std::string_view t) {
    if (t.size() < 3) return {};
    if (t.size() > 3) {
        const unsigned char c = static_cast<unsigned char>(t[3]);
        if (std::isalpha(c) != 0 || c >= 0x80) return {};
    }
    return t.substr(0, 3);
}
}  // namespace

int codice_pezzo_antincendio(std::string_view parola) { return codice_pezzo(pezzi_antincendio, parola); }

int codice_pezzo_gas(std::string_view parola) { return codice_pezzo(pezzi_gas, parola); }

int codice_pezzo_aria_compressa(std::string_view parola) {
    return codice_pezzo(pezzi_aria_compressa, parola);
}

std::span<const k> parole_pezzi_generiche() { return parole_pezzi_altri; }

const riga_linguaggio* parola_pezzo(std::string_view testo) {
    const std::string t = senza_spazi_maiuscolo(testo);
    const std::string_view chiave = chiave_pezzo(t);
    if (chiave.empty()) return nullptr;
    for (const k p : parole_pezzi_altri)
        if (chiave == chiave_di(p)) return &riga_di(p);
    for (const auto pezzi :
         {std::span<const pezzo_codice>(pezzi_gas), std::span<const pezzo_codice>(pezzi_antincendio)})
        for (const pezzo_codice& p : pezzi)
            if (chiave == chiave_di(p.nome)) return &riga_di(p.nome);
    return nullptr;
}

const riga_linguaggio* pezzo_letto_nel_tipo(std::string_view testo) {
    const std::string t = senza_spazi_maiuscolo(testo);
    if (t.size() < 3) return nullptr;
    const std::string_view tre = std::string_view(t).substr(0, 3);
    if (rete_gas()) return pezzo_nell_elenco(pezzi_gas, tre);
    if (rete_antincendio()) return pezzo_nell_elenco(pezzi_antincendio, tre);
    if (rete_aria_compressa()) {
        const riga_linguaggio* generico = pezzo_generico(t);
        return generico != nullptr ? pezzo_nell_elenco(pezzi_aria_compressa, generico->chiave) : nullptr;
    }
    // a duct's slots hold duct-fitting codes (DIS=): an archive fitting code there would be
    // read as another fitting
    if (nel_tipo(letto_in::aria)) return nullptr;
    return pezzo_generico(t);
}

bool pezzo_assente_nel_tipo(std::string_view testo) {
    return pezzo_generico(testo) != nullptr && pezzo_letto_nel_tipo(testo) == nullptr;
}

const riga_linguaggio* pezzo_generico(std::string_view testo) {
    const std::string t = senza_spazi_maiuscolo(testo);
    if (t.size() < 3) return nullptr;
    const std::string_view tre = std::string_view(t).substr(0, 3);
    for (const k p : parole_pezzi_altri)
        if (tre == chiave_di(p)) return p != k::RIT || t == chiave_di(k::RIT) ? &riga_di(p) : nullptr;
    return nullptr;
}

const riga_linguaggio* pezzo_del_lettore(std::string_view testo) {
    if (const riga_linguaggio* letto = pezzo_letto_nel_tipo(testo)) return letto;
    // a fitting word the kind keeps but has no fitting for ("TEE 2" in drainage)
    return pezzo_tenuto_nel_tipo(testo) ? parola_pezzo(testo) : nullptr;
}

namespace {
bool lettera(char c) { return c >= 'A' && c <= 'Z'; }
bool cifra(char c) { return c >= '0' && c <= '9'; }

// A number and nothing else: digits with a sign and decimals at most ("2", "+2", "2.5").
bool numero_semplice(std::string_view v) {
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) v.remove_prefix(1);
    const std::size_t punto = v.find('.');
    const std::string_view intera = v.substr(0, punto);
    const std::string_view decimali =
        punto == std::string_view::npos ? std::string_view() : v.substr(punto + 1);
    return !intera.empty() && std::all_of(intera.begin(), intera.end(), cifra) &&
           std::all_of(decimali.begin(), decimali.end(), cifra);
}
}  // namespace

coda_pezzo coda_del_pezzo(std::string_view testo, std::string& numero) {
    numero.clear();
    const std::string t = senza_spazi_maiuscolo(testo);
    const std::string_view coda = t.size() > 3 ? std::string_view(t).substr(3) : std::string_view();
    if (coda.find_first_of("0123456789") == std::string_view::npos) return coda_pezzo::senza_numero;
    const std::string v = senza_spazi(coda);
    // the word spelled out, then "=" or blanks and a number alone: a count the reader drops
    const std::size_t dopo_lettere = std::find_if_not(v.begin(), v.end(), lettera) - v.begin();
    const std::size_t dopo_uguale = v.find_first_not_of("= ", dopo_lettere);
    const bool separato = dopo_lettere > 0 || dopo_uguale > 0;
    if (separato && dopo_uguale != std::string::npos &&
        numero_semplice(std::string_view(v).substr(dopo_uguale)))
        return coda_pezzo::non_valida;
    // any other text after the word's letters is a label ("CURVA 90°", "SARACINESCA DN80")
    if (dopo_lettere > 0) return coda_pezzo::senza_numero;
    // a number right after the letters: the reader skips blanks and reads digits, "-" and "." up
    // to the first other character, so the count is what it reads only when nothing follows it
    if (v.find_first_not_of("0123456789-.") != std::string::npos || !leggi_reale(v))
        return coda_pezzo::non_valida;
    numero = v;
    return coda_pezzo::numero;
}

std::string come_si_scrive_pezzi(std::string_view testo) {
    const std::string tre(testo.substr(0, 3));
    return "(si scrive " + tre + "2 o " + tre + " 2)";
}

bool pezzo_tenuto_nel_tipo(std::string_view testo) {
    return pezzo_letto_nel_tipo(testo) != nullptr || rete_scarichi();
}

std::string nota_pezzo_nel_tipo(std::string_view testo, const riga_linguaggio*& riga) {
    const std::string t = senza_spazi_maiuscolo(testo);
    const riga_linguaggio* letto = pezzo_letto_nel_tipo(t);
    const riga_linguaggio* proprio = parola_pezzo(t);
    riga = letto != nullptr ? letto : proprio != nullptr && pezzo_tenuto_nel_tipo(t) ? proprio : nullptr;
    if (riga == nullptr && pezzo_assente_nel_tipo(t)) {
        riga = pezzo_generico(t);
        return std::string(nota_pezzo_assente);
    }
    if (riga == nullptr) return {};
    if (senza_effetto_nel_tipo(*riga)) return std::string(nota_senza_effetto(*riga));
    if (proprio == nullptr) return "(letto come pezzo speciale " + std::string(riga->chiave) + ")";
    return {};
}

bool comando_del_tipo(const riga_linguaggio& riga) {
    return letto_nel_tipo(riga) &&
           (parola_pezzo(riga.chiave) == nullptr || pezzo_tenuto_nel_tipo(riga.chiave));
}

bool diametro_non_valido(std::string_view testo) {
    const std::string t = senza_spazi_maiuscolo(testo);
    if (t.size() < 2 || t.front() != 'D' || numero_diametro_nominale(t) != 0) return false;
    const std::size_t cifra = t.find_first_not_of(' ', 1);
    return cifra != std::string::npos && t[cifra] >= '0' && t[cifra] <= '9';
}

const riga_linguaggio* riga_senza_valori(std::string_view testo) {
    const std::string t = senza_spazi_maiuscolo(testo);
    for (const riga_linguaggio& r : righe)
        if (r.num_campi == 0 && t == r.chiave) return &r;
    return nullptr;
}

namespace {
// The long spellings of the keywords read by their head: with the word itself, the only texts
// that are the command where its reader is not run; any other text they begin is a label there.
constexpr std::string_view forme_lunghe[] = {"OPTIMUM", "AUTOMATICO", "BILANCIO"};
}  // namespace

const riga_linguaggio* riga_del_testo(std::string_view testo) {
    if (const riga_linguaggio* r = riga_con_valori(testo)) return r;
    if (const riga_linguaggio* r = riga_senza_valori(testo)) return r;
    const std::string t = senza_spazi_maiuscolo(testo);
    const auto per_testa = [&](std::string_view radice, bool letto) {
        if (!t.starts_with(radice)) return false;
        return letto || t == radice || std::ranges::find(forme_lunghe, t) != std::end(forme_lunghe);
    };
    for (const riga_linguaggio& r : righe)
        if (r.per_prefisso && per_testa(r.chiave, letto_nel_tipo(r))) return &r;
    return nullptr;
}

const riga_linguaggio* riga_con_spazi_uguale(std::string_view testo) {
    const std::string t = maiuscolo_testo(std::string(testo));
    const std::size_t uguale = t.find('=');
    if (uguale == std::string::npos) return nullptr;
    // blanks of any kind: tabs and no-break spaces lose the command as spaces do
    const std::string chiave =
        std::string(senza_spazi_esterni_riga(std::string_view(t).substr(0, uguale))) + "=";
    if (t.starts_with(chiave)) return nullptr;  // no blank before its "="
    for (const riga_linguaggio& r : righe)
        if (r.num_campi > 0 && r.chiave == chiave) return &r;
    return nullptr;
}

std::string chiave_sconosciuta(std::string_view testo) {
    const std::string t = maiuscolo_testo(std::string(senza_spazi_esterni_riga(testo)));
    const std::size_t uguale = t.find('=');
    if (uguale == std::string::npos) return {};
    // one word right before the "=": a letter, then letters and digits, after the ">" of the
    // downstream forms; a text with a blank in it or before its "=" ("VEDI NOTA A=3", "NOTA =45")
    // is a label
    const std::string_view parola = std::string_view(t).substr(0, uguale);
    const std::string_view nome = parola.starts_with('>') ? parola.substr(1) : parola;
    const auto lettera = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    if (nome.empty() || !lettera(nome.front()) ||
        !std::all_of(nome.begin(), nome.end(), [&](char c) { return lettera(c) || cifra(c); }))
        return {};
    // a command of the table, a keyword read by its head, a fitting word by its first letters
    // (the kind's own list in gas and fire networks: "CROCE=1"), a nominal diameter: their
    // readers take or name them
    if (riga_del_testo(t) != nullptr || riga_con_spazi_uguale(t) != nullptr || parola_pezzo(t) != nullptr ||
        pezzo_generico(t) != nullptr || pezzo_letto_nel_tipo(t) != nullptr || diametro_non_valido(t))
        return {};
    return std::string(parola) + "=";
}

int numero_diametro_nominale(std::string_view parola) {
    for (int k = 1; k <= 16; ++k)
        if (parola == righe[22 + k].chiave) return k;
    return 0;
}

int diametro_del_valore(std::string_view valore, bool cifre) {
    const std::string v = senza_spazi_maiuscolo(valore);
    if (const int k = numero_diametro_nominale(v)) return k;
    // the size is the keyword's own digits ("50" for D50): "050", "+50", "5e1" name no diameter
    if (!cifre || v.empty() || v.front() < '0' || v.front() > '9') return 0;
    return numero_diametro_nominale("D" + v);
}

int diametro_del_comando(parola_chiave nome, std::string_view valore) {
    return diametro_del_valore(valore, riga_di(nome).campi[0].genere == g::diametro_cifre);
}

namespace {
// campo_ammesso with the field's range and, when given, its archive.
bool campo_nei_limiti(const riga_linguaggio& riga, const campo_comando& campo, std::string_view valore,
                      double (*parametro)(char), std::string& errore, codice_in_archivio in_archivio) {
    const std::string v = senza_spazi_maiuscolo(valore);
    errore.clear();
    if (v.empty()) {
        if (campo.facoltativo) return true;
        errore = "manca il numero";
        return false;
    }
    // no reader takes ";" as a separator, nor as part of a value
    if (v.find(';') != std::string::npos) {
        errore = "separatore ';' non valido tra i valori";
        return false;
    }
    const auto diametro = [&](bool cifre) {
        if (diametro_del_valore(v, cifre) != 0) return true;
        errore = "diametro nominale non valido";
        return false;
    };
    // a code: any spelling of a whole number ("221e0", "+221", "221."), no parameter
    const auto codice = [&] {
        const campo_letto c = leggi_campo(v, senza_parametri);
        if (c.genere != genere_campo::numero) {
            errore = c.genere == genere_campo::malformato ? numero_non_valido(v) : "manca il numero";
            return false;
        }
        if (!nei_limiti(campo, c.valore, errore)) return false;
        if (c.valore != std::trunc(c.valore)) {
            errore = "codice non intero";
            return false;
        }
        return in_archivio == nullptr ||
               in_archivio(campo.archivio, static_cast<long long>(c.valore), errore);
    };
    switch (campo.genere) {
        case g::codice:
            return codice();
        case g::numero:
            return numero_ammesso(campo, v, parametro, errore);
        case g::numero_lista:
            // a parameter letter alone, or after a number that begins with a digit
            if (parametro_dopo_numero(v)) return numero_ammesso(campo, v, parametro, errore);
            [[fallthrough]];
        case g::numero_semplice:
            // any spelling of a number, as the readers take the first value whole
            return numero_ammesso(campo, v, senza_parametri, errore);
        case g::espressione:
            if (letto_ammesso(campo, valore_del_ramo(v, parametro), v, errore)) return true;
            if (con_espressione(v) && errore == numero_non_valido(v))
                errore = "espressione non valida (es. 2X+1)";
            return false;
        case g::diametro:
            return diametro(false);
        case g::diametro_cifre:
            return diametro(true);
        case g::codice_o_diametro:
            if (numero_diametro_nominale(v) != 0) return true;
            if (codice()) return true;
            if (errore == numero_non_valido(v) || errore == "manca il numero")
                errore = "codice o diametro nominale non valido";
            return false;
        case g::numero_o_diametro:
            if (numero_diametro_nominale(v) != 0) return true;
            return numero_ammesso(campo, v, parametro, errore);
        case g::modo_pompa: {
            // one digit 1..9 before P or S; a speed in % before V
            const char ultimo = v.back();
            const std::string_view prima = std::string_view(v).substr(0, v.size() - 1);
            if ((ultimo == 'P' || ultimo == 'S') && prima.size() == 1 && prima[0] >= '0' &&
                prima[0] - '0' >= pompe_collegate.minimo && prima[0] - '0' <= pompe_collegate.massimo)
                return true;
            if (ultimo == 'V' && !prima.empty() &&
                prima.find_first_not_of(".0123456789") == std::string::npos)
                if (const auto velocita = leggi_reale(prima))
                    return nei_limiti(velocita_pompa, *velocita, errore);
            errore = "modo pompa non valido (nP, nS o giriV)";
            return false;
        }
        case g::parola:
            if (tra_le_parole(riga.parole, v)) return true;
            errore = "valore non ammesso";
            return false;
    }
    return false;
}

}  // namespace

bool campo_ammesso(const riga_linguaggio& riga, const campo_comando& campo_riga, std::string_view valore,
                   double (*parametro)(char), std::string& errore, codice_in_archivio in_archivio,
                   bool solo_forma) {
    if (!solo_forma) return campo_nei_limiti(riga, campo_riga, valore, parametro, errore, in_archivio);
    campo_comando forma = campo_riga;
    forma.minimo = -valore_massimo_comandi;
    forma.massimo = valore_massimo_comandi;
    forma.positivo = false;
    if (campo_nei_limiti(riga, forma, valore, parametro, errore, nullptr)) return true;
    // beyond any value of the form: the message gives the row's own range, not the form's
    if (errore == fuori_dai_limiti(forma)) errore = fuori_dai_limiti(campo_riga);
    return false;
}

bool valori_ammessi(const riga_linguaggio& riga, std::string_view valori, double (*parametro)(char),
                    std::string& errore, codice_in_archivio in_archivio, bool solo_forma) {
    std::string resto = senza_spazi_maiuscolo(valori);
    if (!riga.stati.empty()) {
        // a state the reader of the row does not take would be dropped without a word
        const std::string senza(senza_stato_finale(resto));
        std::string stato = resto.substr(senza.size());
        stato.erase(0, stato.find_first_not_of(", "));
        if (!stato.empty() && !stato_ammesso(riga, stato)) {
            errore = "stato " + stato + " non ammesso (" + std::string(riga.stati) + ")";
            return false;
        }
        resto = senza;
    }
    const auto campi = campi_valori(resto);
    // fields that may each be empty ("DIM=,,80") still need one value
    if (riga.num_campi > 0 &&
        std::all_of(campi.begin(), campi.end(), [](std::string_view c) { return senza_spazi(c).empty(); })) {
        errore = "manca il numero";
        return false;
    }
    for (std::size_t campo = 0; campo < campi.size(); ++campo) {
        if (campo >= riga.num_campi) {
            // the interpreter would drop it without a word ("H=5,2" read as 5)
            errore = "troppi valori, il comando ne prende " + std::to_string(riga.num_campi);
            return false;
        }
        if (!campo_ammesso(riga, riga.campi[campo], campi[campo], parametro, errore, in_archivio, solo_forma))
            return false;
    }
    if (campi.size() < campi_richiesti(riga)) {
        // the reader would take the missing ones as 0
        errore = "valori mancanti, il comando ne prende " + std::to_string(campi_richiesti(riga));
        return false;
    }
    return true;
}

}  // namespace idraven

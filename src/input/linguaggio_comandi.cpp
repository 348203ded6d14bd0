#include "input/linguaggio_comandi.h"

#include <cmath>
#include <initializer_list>

#include "base/formato_numeri.h"
#include "base/valori_ammessi.h"
#include "input/comandi_testo.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {

using g = genere_valore;

constexpr campo_comando numero(double minimo, double massimo) { return {g::numero, minimo, massimo}; }
constexpr campo_comando lista(double minimo, double massimo) { return {g::numero_lista, minimo, massimo}; }
constexpr campo_comando semplice(double minimo, double massimo) { return {g::numero_semplice, minimo, massimo}; }
constexpr campo_comando di_genere(genere_valore genere) { return {genere}; }

constexpr campo_comando qualsiasi = numero(-valore_massimo_comandi, valore_massimo_comandi);
constexpr campo_comando quota = numero(-1000, 10000);      // m
constexpr campo_comando portata = numero(0, 1000000);      // flow or power of a user
constexpr campo_comando portata_utenza = numero(0, 100000);  // m3/h of the users the element form composes
constexpr campo_comando erogatore = numero(0, 50);         // the 50 entries of the outlet archives
constexpr campo_comando codice = numero(0, 65535);         // an archive code
constexpr campo_comando codice_intero{g::intero, 0, 65535};
constexpr campo_comando codice_lista = lista(0, 65535);
constexpr campo_comando codice_di(archivio_codice archivio) {
    return {g::numero, 0, 65535, false, archivio};
}
constexpr campo_comando serie_lista = lista(0, 32767);     // a series or a 16-bit code
constexpr campo_comando byte_lista = lista(0, 255);
constexpr campo_comando intero16 = numero(-32768, 32767);
constexpr campo_comando ambiente = numero(0, 40);          // room temperature, °C
constexpr campo_comando diametro = di_genere(g::diametro);
constexpr campo_comando diametro_cifre = di_genere(g::diametro_cifre);

constexpr riga_linguaggio voce(std::string_view chiave, std::uint16_t codice,
                               std::initializer_list<campo_comando> campi = {}, bool stato = false,
                               std::string_view parole = {}) {
    riga_linguaggio r{chiave, codice, static_cast<std::uint8_t>(campi.size())};
    std::size_t i = 0;
    for (const campo_comando& c : campi) r.campi[i++] = c;
    r.stato = stato;
    r.parole = parole;
    return r;
}

// clang-format off
constexpr riga_linguaggio righe[] = {
    // users
    voce("FT=", 1, {numero(0, 1000000), codice, numero(0, 10), ambiente}),  // W, model, factor, °C
    voce("VER=", 2, {codice, numero(0, 1000), numero(0, 10), ambiente}),    // model, sections, ...
    voce("QH=", 3, {portata_utenza, quota, erogatore}, true),
    voce("SER=", 4, {numero(-100000, 100000), quota, numero(0, 1000000)}, true),  // tank: Q, level, surface
    voce("QP=", 5, {portata_utenza, numero(0, 100)}),  // stm3/h, bar
    voce("IDR=", 6, {erogatore, quota}, true),
    voce("SPR=", 7, {erogatore, quota}, true),
    voce("FAM=", 8, {portata, quota, erogatore}, true),
    voce("IRR=", 9, {erogatore, quota}, true),
    voce("N=", 10, {portata}),
    voce("Q=", 11, {portata}),
    voce("UC=", 12, {numero(0, 100000)}),
    voce("FCH=", 13, {codice}),
    voce("US=", 14, {numero(0, 100000)}),
    voce("QC=", 15, {numero(0, 100000)}),
    voce("H=", 16, {numero(-1000, 2000)}),  // head at an inlet, m
    voce("BO=", 17, {codice, portata_utenza}),
    voce("BR=", 18, {codice, portata_utenza}),
    // pipes
    voce("T=", 19, {codice_di(archivio_codice::tubazioni)}),
    voce("ST=", 20, {codice_lista}),
    voce("SV=", 21, {byte_lista}),
    voce("V=", 22, {codice, numero(0, 255)}),  // valve, count
    voce("P=", 23, {codice_di(archivio_codice::pompe), di_genere(g::modo_pompa)}),
    voce("D20", 24), voce("D25", 25), voce("D32", 26), voce("D40", 27), voce("D50", 28),
    voce("D65", 29), voce("D80", 30), voce("D100", 31), voce("D125", 32), voce("D150", 33),
    voce("D200", 34), voce("D250", 35), voce("D300", 36), voce("D350", 37), voce("D400", 38),
    voce("D500", 39),
    voce(">D=", 40, {diametro_cifre}),
    voce("AN=", 41, {diametro}),
    voce("TAN=", 42, {diametro_cifre}),
    voce("TMO=", 43, {diametro}),  // read from its fifth character: "TMO=50" gives nothing
    voce("TMO2=", 44, {diametro_cifre}),
    voce("TDER=", 45, {diametro_cifre}),
    voce("TDEF=", 46, {diametro_cifre}),
    voce("TIN=", 47, {diametro}),  // as TMO=
    voce("TUBI=", 48, {serie_lista}),
    voce("TT=", 49, {codice}),
    voce("TDC=", 50, {codice_intero}),
    voce("TAC=", 51, {codice_intero}),
    voce("TMC=", 52, {codice_intero}),
    voce("DIM", 53),  // written "DIM=", below
    voce("VU=", 54, {serie_lista}),
    voce("MODO=", 55, {numero(0, 4)}),  // calculation case
    // fittings
    voce("GOM", 56), voce("CUR", 57), voce("CRO", 58), voce("TEE", 59), voce("SAR", 60),
    voce("RIT", 61), voce("CUL", 62),
    voce("DISC=", 63, {codice, numero(0, 255), qualsiasi, qualsiasi}),  // code, count, two sizes
    voce("DIS=", 64, {codice, numero(0, 255), qualsiasi, qualsiasi}),
    voce("RUB", 65),
    voce("DST=", 66, {codice}),
    voce("PST=", 67, {codice}),
    voce("CIR", 68), voce("RET", 69),
    // parameters and general data
    voce("PAM=", 70, {lista(0, 9999)}),
    voce("X=", 71, {di_genere(g::numero_o_diametro)}),
    voce("Y=", 72, {di_genere(g::numero_o_diametro)}),
    voce("Z=", 73, {di_genere(g::numero_o_diametro)}),
    voce("W=", 74, {di_genere(g::numero_o_diametro)}),
    voce("GAS", 75), voce("GPL", 76),
    voce("PAL=", 77, {lista(0, 99999)}),
    voce("D=", 78, {codice}),
    voce(">MB=", 79, {intero16, intero16}),  // lockshield series of the risers, of the derivations
    voce(">B=", 80, {intero16}),
    voce("BIL=", 81, {serie_lista}),  // lockshield series
    voce("TMA=", 82, {lista(30, 99)}),   // supply temperature, °C
    voce("DT=", 83, {lista(3, 30)}),     // temperature drop, K
    voce("TAM=", 84, {lista(0, 30)}),    // room temperature, °C
    voce("VCA=", 85, {lista(0, 99999)}), // boiler water, litres
    voce("PTA=", 86, {lista(0, 100)}),   // safety valve, m H2O
    voce("RIE=", 87, {lista(1, 100)}),   // drainage filling, %
    voce("FRE=", 88, {lista(0.5, 1.2)}), // drainage frequency coefficient
    voce("TTAB=", 89, {byte_lista}),
    voce("TAB=", 90, {codice_lista}),
    // others
    voce("ITER=", 91, {numero(0, 255), numero(0, 65535)}),  // steps, s
    voce("TIRR=", 92, {erogatore, quota}),
    voce("TIDR=", 93, {erogatore, quota}),
    voce("TSPR=", 94, {erogatore, quota}),
    voce("TL=", 95, {numero(0, 100000)}),  // every branch's length, m
    voce("LT=", 96, {numero(0, 100000)}),
    voce("PEN=", 97, {lista(0, 100)}),     // slope of a branch, %
    voce("TPEN=", 98, {lista(0.5, 8)}),    // drainage slope, %
    voce("TING=", 99, {diametro_cifre}),
    voce("FLU=", 100, {serie_lista}),      // fluid code
    // highest point of the plant, m; in air networks the height of the ducts, mm, read whole
    voce("HMAX=", 101, {semplice(0, 10000)}),
    voce("DIR", 102), voce("DER", 103), voce("CAL", 104), voce("SEP", 105), voce("RES", 106),
    voce("ALL", 107), voce("RAD", 108), voce("SFE", 109), voce("CLA", 110), voce("SED", 111),
    voce("DFL", 112), voce("RUB", 113),
    voce(">ST=", 114, {serie_lista}),
    voce(">SV=", 115, {serie_lista}),
    voce("TAMB=", 116, {lista(0, 30)}),
    voce("PTAR=", 117, {lista(0, 100)}),
    voce("VT=", 118, {serie_lista}),
    voce(">ZO=", 119, {lista(-32768, 32767)}),
    voce("ASP=", 120, {lista(-1000, 10000)}),  // suction height, m
    voce("ANE=", 121, {diametro}),
    voce(">MC=", 122, {{g::codice_o_diametro, 0, 65535}}),
    voce("TINGR=", 123, {diametro_cifre}),
    voce("TMON2=", 124, {diametro_cifre}),
    voce("BYP=", 125, {semplice(0, 65535)}),  // read whole
    voce("AST=", 126, {semplice(0, 255)}),
    voce("MST=", 127, {semplice(0, 255)}),
    voce("@", 128, {quota}),  // node elevation, m
    voce("hmax=", 129, {semplice(0, 10000)}),
    voce("K=", 130, {lista(0, 1000000)}),  // duct transmittance
    voce(">T=", 131, {codice_lista}),
    voce("QA=", 132, {portata}),
    voce("COM", 133), voce("VAS", 134), voce("BLO", 135),
    // written forms the analysis reads without a code of their own
    voce("DIM=", 0, {{g::numero_semplice, 0, 1000, true}, {g::numero_semplice, 0, 1000, true},
                     {g::numero_semplice, 0, 1000, true}, {g::numero_semplice, 0, 1000, true}}),
    voce("TMON=", 0, {diametro_cifre}),
    voce("RET=", 0, {codice, codice, codice, codice}),  // an area: x1, y1, x2, y2
    voce("ZONA=", 0, {di_genere(g::parola)}, false, "T"),
    voce("QT=", 0, {portata, erogatore, quota}),
    voce("TES=", 0, {lista(-60, 50)}),     // outside temperature, °C
    voce("HIMP=", 0, {lista(0, 999)}),
    voce("ALT=", 0, {lista(-1000, 9000)}),
    voce("PRE=", 0, {qualsiasi, qualsiasi}),
    voce("PMIN=", 0, {lista(-valore_massimo_comandi, valore_massimo_comandi)}),
    voce("CANALI=", 0, {serie_lista}),
    voce("TOL=", 0, {lista(-valore_massimo_comandi, valore_massimo_comandi)}),
    voce("O=", 0, {codice_lista}),  // circular, rectangular and triangular duct of a branch
    voce("R=", 0, {codice_lista}),
    voce("TR=", 0, {codice_lista}),
    voce("URB=", 0, {numero(0, 1), numero(0, 1000000)}),  // runoff coefficient, surface
    voce("COL", 0), voce("NAT", 0), voce("CITTA", 0), voce("VAR", 0), voce("OPT", 0),
    voce("AUTO", 0),
};
// clang-format on

constexpr std::size_t numero_righe = sizeof righe / sizeof righe[0];

constexpr bool codici_in_ordine() {
    for (std::size_t i = 0; i < 135; ++i)
        if (righe[i].codice != i + 1) return false;
    for (std::size_t i = 135; i < numero_righe; ++i)
        if (righe[i].codice != 0) return false;
    return true;
}
static_assert(codici_in_ordine(), "the coded keywords come first, in code order");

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

std::string senza_spazi(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    std::string r(s.substr(a, b - a));
    for (char& c : r) c = maiuscola(c);
    return r;
}

bool solo_cifre(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

bool nei_limiti(const campo_comando& campo, double v, std::string& errore) {
    if (!std::isfinite(v)) {
        errore = "valore non numerico o parametro non definito";
        return false;
    }
    if (v >= campo.minimo && v <= campo.massimo) return true;
    errore = "valore fuori dai limiti " + testo_limite(campo.minimo) + ".." + testo_limite(campo.massimo);
    return false;
}

bool parametro_dopo_numero(const std::string& v) {
    const char ultimo = v.back();
    if (ultimo != 'X' && ultimo != 'Y' && ultimo != 'Z' && ultimo != 'W') return false;
    if (v.size() == 1) return true;
    return v.front() >= '0' && v.front() <= '9' && leggi_reale(std::string_view(v).substr(0, v.size() - 1));
}

// A code in digits, however long.
bool cifre_nei_limiti(const campo_comando& campo, const std::string& cifre, std::string& errore) {
    const double v = cifre.size() <= 15 ? static_cast<double>(std::stoll(cifre)) : 1e300;
    return nei_limiti(campo, v, errore);
}

bool numero_ammesso(const campo_comando& campo, std::string_view valore, double (*parametro)(char),
                    std::string& errore) {
    const campo_letto v = leggi_campo(valore, parametro);
    if (v.genere == genere_campo::numero) return nei_limiti(campo, v.valore, errore);
    errore = v.genere == genere_campo::malformato ? "numero non valido" : "manca il numero";
    return false;
}

}  // namespace

const std::array<const char*, 18> parole_utenze = parole_dal_codice<18>(1);
const std::array<const char*, 37> parole_tubi = parole_dal_codice<37>(19);
const std::array<const char*, 14> parole_discontinuita = parole_dal_codice<14>(56);
const std::array<const char*, 21> parole_parametri = parole_dal_codice<21>(70);
const std::array<const char*, 45> parole_varie = parole_dal_codice<45>(91);

std::span<const riga_linguaggio> linguaggio_comandi() { return righe; }

const riga_linguaggio* riga_del_codice(std::uint16_t codice) {
    return codice >= 1 && codice <= 135 ? &righe[codice - 1] : nullptr;
}

const riga_linguaggio* riga_con_valori(std::string_view testo) {
    for (const riga_linguaggio& r : righe)
        if (r.num_campi > 0 && inizia_con_chiave(testo, r.chiave)) return &r;
    return nullptr;
}

int numero_diametro_nominale(std::string_view parola) {
    for (int k = 1; k <= 16; ++k)
        if (parola == righe[22 + k].chiave) return k;
    return 0;
}

bool campo_ammesso(const riga_linguaggio& riga, const campo_comando& campo, std::string_view valore,
                    double (*parametro)(char), std::string& errore, codice_in_archivio in_archivio) {
    const std::string v = senza_spazi(valore);
    errore.clear();
    if (v.empty()) {
        if (campo.facoltativo) return true;
        errore = "manca il numero";
        return false;
    }
    const auto diametro = [&](bool cifre) {
        if (numero_diametro_nominale(v) != 0 || (cifre && solo_cifre(v) && numero_diametro_nominale("D" + v)))
            return true;
        errore = "diametro nominale non valido";
        return false;
    };
    if (campo.archivio != archivio_codice::nessuno) {
        // a code: any spelling of a whole number ("221e0", "+221", "221."), no parameter
        const campo_letto c = leggi_campo(v, [](char) { return -999.0; });
        if (c.genere != genere_campo::numero) {
            errore = c.genere == genere_campo::malformato ? "numero non valido" : "manca il numero";
            return false;
        }
        if (!nei_limiti(campo, c.valore, errore)) return false;
        if (c.valore != std::trunc(c.valore)) {
            errore = "codice non intero";
            return false;
        }
        return in_archivio == nullptr || in_archivio(campo.archivio, static_cast<long long>(c.valore), errore);
    }
    switch (campo.genere) {
        case g::numero:
            return numero_ammesso(campo, v, parametro, errore);
        case g::numero_lista:
            // a parameter letter alone, or after a number that begins with a digit
            if (parametro_dopo_numero(v)) return numero_ammesso(campo, v, parametro, errore);
            [[fallthrough]];
        case g::numero_semplice:
            // the list reader stops at the first other character: "1E8", "+3", ".5X" would read
            // as something else
            if (v.find_first_not_of("-.0123456789") != std::string::npos) {
                const campo_letto l = leggi_campo(v, parametro);
                // a number out of its range is named so whatever its form ("1E8")
                if (l.genere == genere_campo::numero && !nei_limiti(campo, l.valore, errore)) return false;
                errore = l.genere == genere_campo::parola ? "manca il numero" : "numero non valido";
                return false;
            }
            return numero_ammesso(campo, v, parametro, errore);
        case g::intero:
            if (solo_cifre(v)) return cifre_nei_limiti(campo, v, errore);
            errore = leggi_campo(v, parametro).genere == genere_campo::parola ? "manca il numero"
                                                                             : "numero non valido";
            return false;
        case g::diametro:
            return diametro(false);
        case g::diametro_cifre:
            return diametro(true);
        case g::codice_o_diametro:
            if (numero_diametro_nominale(v) != 0) return true;
            if (solo_cifre(v)) return cifre_nei_limiti(campo, v, errore);
            errore = "codice o diametro nominale non valido";
            return false;
        case g::numero_o_diametro:
            if (numero_diametro_nominale(v) != 0) return true;
            return numero_ammesso(campo, v, parametro, errore);
        case g::modo_pompa: {
            // one digit before P or S; a speed in % before V
            const char ultimo = v.back();
            const std::string_view prima = std::string_view(v).substr(0, v.size() - 1);
            if ((ultimo == 'P' || ultimo == 'S') && prima.size() == 1 && solo_cifre(prima)) return true;
            if (ultimo == 'V' && !prima.empty() && prima.find_first_not_of(".0123456789") == std::string::npos)
                if (const auto velocita = leggi_reale(prima))
                    return nei_limiti(campo_comando{g::numero, 0, 255}, *velocita, errore);
            errore = "modo pompa non valido (nP, nS o giriV)";
            return false;
        }
        case g::parola:
            for (std::string_view resto = riga.parole; !resto.empty();) {
                const std::size_t spazio = resto.find(' ');
                if (resto.substr(0, spazio) == v) return true;
                resto = spazio == std::string_view::npos ? std::string_view() : resto.substr(spazio + 1);
            }
            errore = "valore non ammesso";
            return false;
    }
    return false;
}

bool valori_ammessi(const riga_linguaggio& riga, std::string_view valori, double (*parametro)(char),
                    std::string& errore, codice_in_archivio in_archivio) {
    std::string resto = senza_spazi(valori);
    if (riga.stato) resto = std::string(senza_stato_finale(resto));
    // fields that may each be empty ("DIM=,,80") still need one value
    if (riga.num_campi > 0 && resto.find_first_not_of(",; ") == std::string::npos) {
        errore = "manca il numero";
        return false;
    }
    std::size_t campo = 0;
    for (std::size_t inizio = 0;; ++campo) {
        const std::size_t fine = resto.find_first_of(",;", inizio);
        if (campo >= riga.num_campi) {
            // the interpreter would drop it without a word ("H=5,2" read as 5)
            errore = "troppi valori, il comando ne prende " + std::to_string(riga.num_campi);
            return false;
        }
        if (!campo_ammesso(riga, riga.campi[campo], std::string_view(resto).substr(inizio, fine - inizio),
                           parametro, errore, in_archivio))
            return false;
        if (fine == std::string::npos) return true;
        inizio = fine + 1;
    }
}

}  // namespace idraven

#include "input/comandi_testo.h"

#include <string>

#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "cad/supercad.h"
#include "input/editazione_entita_cad.h"

namespace idraven {

const std::array<const char*, 18> parole_utenze = {
    "FT=", "VER=", "QH=", "SER=", "QP=", "IDR=", "SPR=", "FAM=", "IRR=",
    "N=",  "Q=",   "UC=", "FCH=", "US=", "QC=",  "H=",   "BO=",  "BR=",
};

const std::array<const char*, 37> parole_tubi = {
    "T=",    "ST=",   "SV=",  "V=",    "P=",   "D20",  "D25",  "D32",  "D40", "D50", "D65",   "D80",  "D100",
    "D125",  "D150",  "D200", "D250",  "D300", "D350", "D400", "D500", ">D=", "AN=", "TAN=",  "TMO=", "TMO2=",
    "TDER=", "TDEF=", "TIN=", "TUBI=", "TT=",  "TDC=", "TAC=", "TMC=", "DIM", "VU=", "MODO=",
};

const std::array<const char*, 14> parole_discontinuita = {
    "GOM", "CUR", "CRO", "TEE", "SAR", "RIT", "CUL", "DISC=", "DIS=", "RUB", "DST=", "PST=", "CIR", "RET",
};

const std::array<const char*, 21> parole_parametri = {
    "PAM=", "X=",   "Y=",  "Z=",   "W=",   "GAS",  "GPL",  "PAL=", "D=",    ">MB=", ">B=",
    "BIL=", "TMA=", "DT=", "TAM=", "VCA=", "PTA=", "RIE=", "FRE=", "TTAB=", "TAB=",
};

const std::array<const char*, 45> parole_varie = {
    "ITER=", "TIRR=", "TIDR=", "TSPR=", "TL=",  "LT=",  "PEN=", "TPEN=", "TING=",  "FLU=",   "HMAX=", "DIR",
    "DER",   "CAL",   "SEP",   "RES",   "ALL",  "RAD",  "SFE",  "CLA",   "SED",    "DFL",    "RUB",   ">ST=",
    ">SV=",  "TAMB=", "PTAR=", "VT=",   ">ZO=", "ASP=", "ANE=", ">MC=",  "TINGR=", "TMON2=", "BYP=",  "AST=",
    "MST=",  "@",     "hmax=", "K=",    ">T=",  "QA=",  "COM",  "VAS",   "BLO",
};

stringa campo_comando_1;
stringa campo_comando_2;
stringa campo_comando_3;
stringa campo_comando_4;
std::uint16_t codice_comando = 0;
stringa testo_comando;

namespace {

constexpr int numero_comandi = 135;

const char* categoria_codice(int c) {
    auto tra = [c](int a, int b) { return c >= a && c <= b; };
    if (tra(1, 15) || c == 17 || c == 18 || tra(92, 94)) return "utenza";
    if (c == 16) return "quota iniziale";
    if (c == 19 || c == 20 || tra(24, 53) || c == 99 || c == 114 || tra(121, 124))
        return "dimensionamento tubi";
    if (c == 21 || c == 22 || c == 54 || c == 115) return "valvole";
    if (c == 23) return "pompa";
    if (c == 55) return "modalità calcolo antincendio";
    if (tra(56, 67) || tra(102, 113) || c == 126 || c == 127) return "discontinuità";
    if (c == 68 || c == 69) return "assegnazione canali aria";
    if (c == 70) return "perdita ammissibile";
    if (tra(71, 74)) return "assegnazione variabili X,Y,Z,W";
    if (c == 75 || c == 76 || c == 100) return "assegnazione fluidi";
    if (c == 77) return "pressione alimentazione";
    if (tra(78, 80)) return "detentori bilanciamento";
    if (tra(81, 85) || c == 101 || tra(116, 118)) return "comandi riscaldamento";
    if (tra(87, 90) || c == 97 || c == 98) return "comandi fognature";
    if (c == 91) return "comando serbatoi livello variabile";
    if (c == 95 || c == 96) return "lunghezze";
    if (c == 119) return "comando zone";
    if (c == 120) return "alt aspirazione";
    if (c == 128) return "quota nodo";
    if (c == 130) return "trasmittanza canale";
    if (c == 131) return "assegna tubazione a valle nodo";
    if (c == 132) return "portata aria compressa";
    if (c == 200) return "nome utenza";
    if (tra(201, 204)) return "commento";
    if (c == codice_parametro_xyzw) return "lunghezza funzione parametro";
    return nullptr;
}

template <std::size_t N>
int cerca_in_tabella(const std::array<const char*, N>& tabella, const std::string& chiave) {
    for (std::size_t i = 0; i < N; ++i)
        if (chiave == tabella[i]) return static_cast<int>(i) + 1;
    return 0;
}

// The discontinuity keywords GOM, CUR and CUL also match on the first three characters.
int cerca_discontinuita(const std::string& chiave) {
    for (std::size_t i = 0; i < parole_discontinuita.size(); ++i) {
        const std::string parola = parole_discontinuita[i];
        if (chiave == parola) return static_cast<int>(i) + 1;
        const bool abbreviabile = i == 0 || i == 1 || i == 6;
        if (abbreviabile && chiave.size() >= 3 && chiave.compare(0, 3, parola) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

int cerca_ultimo_uguale(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const std::size_t p = s.rfind('=');
    return p == std::string::npos ? 0
                                  : static_cast<int>(utf8_lunghezza(std::string_view(s).substr(0, p))) + 1;
}

int cerca_prima_virgola(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const std::size_t p = s.find(',');
    return p == std::string::npos ? 0
                                  : static_cast<int>(utf8_lunghezza(std::string_view(s).substr(0, p))) + 1;
}

void dividi_campi_comando(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const std::size_t uguale = s.rfind('=');
    std::string resto = uguale == std::string::npos ? s : s.substr(uguale + 1);
    std::string campi[4];
    for (auto& campo : campi) {
        const std::size_t virgola = resto.find(',');
        if (virgola == std::string::npos) {
            campo = resto;
            break;
        }
        campo = resto.substr(0, virgola);
        resto.erase(0, virgola + 1);
    }
    campo_comando_1 = campi[0];
    campo_comando_2 = campi[1];
    campo_comando_3 = campi[2];
    campo_comando_4 = campi[3];
}

std::uint16_t classifica_testo(std::string_view testo) {
    const stringa t(testo);
    const std::string& s = t.str();
    if (termina_con_xyzw(s)) return codice_parametro_xyzw;
    const std::size_t uguale = s.rfind('=');
    std::string chiave = uguale == std::string::npos ? s : s.substr(0, uguale + 1);
    chiave = maiuscolo(string10(chiave)).str();
    int codice = 0;
    if (!s.empty()) {
        switch (s.front()) {
            case '@':
                codice = 128;
                break;
            case '!':
                codice = 200;
                break;
            case '%':
                codice = 202;
                break;
            case '&':
                codice = 203;
                break;
            case '\\':
                codice = 204;
                break;
            case '$':
                codice = 201;
                break;
            default:
                break;
        }
    }
    if (codice > 130) return static_cast<std::uint16_t>(codice);
    if (int i = cerca_in_tabella(parole_utenze, chiave)) {
        dividi_campi_comando(s);
        return static_cast<std::uint16_t>(i);
    }
    if (codice != 0) return static_cast<std::uint16_t>(codice);
    int i = 0;
    if ((i = cerca_in_tabella(parole_tubi, chiave)))
        codice = i + 18;
    else if ((i = cerca_discontinuita(chiave)))
        codice = i + 55;
    else if ((i = cerca_in_tabella(parole_parametri, chiave)))
        codice = i + 69;
    else if ((i = cerca_in_tabella(parole_varie, chiave)))
        codice = i + 90;
    if (codice != 0) dividi_campi_comando(s);
    return static_cast<std::uint16_t>(codice);
}

stringa categoria_testo(std::string_view testo) {
    const std::uint16_t codice = classifica_testo(testo);
    if (const char* categoria = categoria_codice(codice)) return stringa(categoria);
    if (codice >= 1 && codice <= numero_comandi) return stringa(parole_chiave[codice].str());
    return stringa("sconosciuto");
}

void stampa_elenco_comandi() {
    tabulato_su_secondario();
    scrivi_riga_tabulato(spiegazioni_comandi[0].str());
    for (int c = 1; c <= numero_comandi; ++c)
        scrivi_riga_tabulato("[" + str_intero(c, 3) + "] " + spiegazioni_comandi[c].str());
    mostra_visore(2);
}

bool testo_valido_campo(std::string_view testo, int gruppo) {
    const std::string s = stringa(testo).str();
    const char primo = s.empty() ? '\0' : s.front();
    if (primo == '-' || primo == '.' || (primo >= '0' && primo <= '9') || gruppo == 6) return true;
    if (primo == '%' || primo == '&' || primo == '$' || primo == '\\') return true;
    return valida_parola(s, gruppo);
}

}  // namespace idraven

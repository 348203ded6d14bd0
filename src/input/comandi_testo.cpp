/*
 * Turns a drawing text into a command code and drives the assisted composition of commands in the
 * drawing editor. classifica_testo looks the text's key up in the keyword tables, adds each
 * table's offset to get the code, and splits the value into the four shared campo_comando fields.
 * categoria_testo maps that code to a category name. riga_aiuto_comando opens the dialog that fits
 * the code and leaves the result in testo_comando. Because the dialogs start from campo_comando_1,
 * a text must be classified before its help is asked, which is the order aiuto_testo follows.
 */
#include "input/comandi_testo.h"

#include <functional>
#include <string>
#include <utility>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "input/servizi_editor.h"
#include "input/stato_editor.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "input/editazione_entita_cad.h"
#include "input/linguaggio_comandi.h"
#include "input/valori_comandi.h"

namespace idraven {

// Every call to dividi_campi_comando overwrites all four fields, and any field the value lacks
// becomes empty.
stringa campo_comando_1;
stringa campo_comando_2;
stringa campo_comando_3;
stringa campo_comando_4;
// Written by aiuto_testo; scegli_comando resets it to 0 even when a command is chosen.
std::uint16_t codice_comando = 0;
stringa testo_comando;

namespace {

// The number of explanation lines stampa_elenco_comandi prints after the heading, which is the
// highest code in parole_varie (91 + 45 - 1).
constexpr int numero_comandi = 135;

// A linear scan that needs an exact match of the whole key, "=" included, and returns a 1-based
// position (the first word gives 1) or 0 when nothing matches, so the result can be used directly
// as a truth value.
template <std::size_t N>
int cerca_in_tabella(const std::array<const char*, N>& tabella, const std::string& chiave) {
    for (std::size_t i = 0; i < N; ++i)
        if (chiave == tabella[i]) return static_cast<int>(i) + 1;
    return 0;
}

// The discontinuity keywords GOM, CUR and CUL also match on the first three characters.
int cerca_discontinuita(const std::string& chiave) {
    // Scans in table order and tries the exact match at each index first. For indices 0, 1 and 6
    // the key's first three characters are compared with the whole table word, and the earliest
    // index that matches wins.
    for (std::size_t i = 0; i < parole_discontinuita.size(); ++i) {
        const std::string parola = parole_discontinuita[i];
        if (chiave == parola) return static_cast<int>(i) + 1;
        const bool abbreviabile = i == 0 || i == 1 || i == 6;
        if (abbreviabile && chiave.size() >= 3 && chiave.compare(0, 3, parola) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// The keyword of a command code; "" outside 1..135.
std::string parola_codice(int c) {
    // Returns an empty string when riga_del_codice finds no row, so callers never dereference a
    // null pointer.
    const riga_linguaggio* r = riga_del_codice(static_cast<std::uint16_t>(c));
    return r != nullptr ? std::string(r->chiave) : std::string();
}

// The dialog opens with the first comma field of the last classified text.
bool valore(std::string_view prefisso, std::string_view richiesta, std::string_view unita) {
    return chiedi_parametro_comando(prefisso, richiesta, unita, campo_comando_1.str());
}

// The fitting list of the network kind.
bool scelta_discontinuita() {
    // The specific network kinds are tested before the duct test and the water fallback, so a kind
    // that also counts as a duct network still gets its own list.
    if (rete_gas()) return scegli_codice_comando(30, 8, chiave_di(parola_chiave::DIS));
    if (rete_aria_compressa()) return scegli_codice_comando(37, 8, chiave_di(parola_chiave::DIS));
    if (rete_antincendio()) return scegli_codice_comando(31, 8, chiave_di(parola_chiave::DIS));
    // building drainage is laid in pipes: its fittings are the water fittings
    if (rete_di_canali()) return scegli_codice_comando(20, num_accidentalita, chiave_di(parola_chiave::DIS));
    return scegli_codice_comando(42, num_discontinuita, chiave_di(parola_chiave::DIS));
}

}  // namespace

// rfind works on bytes, but the result counts UTF-8 characters up to the "=" and adds 1. For
// "QG=5", p is 2, the two characters before it give 2, and the result is 3.
int cerca_ultimo_uguale(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const std::size_t p = s.rfind('=');
    return p == std::string::npos ? 0
                                  : static_cast<int>(utf8_lunghezza(std::string_view(s).substr(0, p))) + 1;
}

// The same as cerca_ultimo_uguale, but for the first ",": "12,5" gives 3.
int cerca_prima_virgola(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const std::size_t p = s.find(',');
    return p == std::string::npos ? 0
                                  : static_cast<int>(utf8_lunghezza(std::string_view(s).substr(0, p))) + 1;
}

// "DN=20,25" gives the fields "20", "25", "" and "". Without an "=" the whole text is split.
void dividi_campi_comando(std::string_view testo) {
    const std::string s = stringa(testo).str();
    const std::size_t uguale = s.rfind('=');
    const auto campi = campi_valori(uguale == std::string::npos ? s : std::string_view(s).substr(uguale + 1));
    const auto campo = [&](std::size_t i) {
        return std::string(i < campi.size() ? campi[i] : std::string_view());
    };
    campo_comando_1 = campo(0);
    campo_comando_2 = campo(1);
    campo_comando_3 = campo(2);
    campo_comando_4 = campo(3);
}

// Only the first character is examined, so "@" inside a text does not count.
int codice_del_segno(std::string_view testo) {
    if (testo.empty()) return 0;
    switch (testo.front()) {
        case '@':
            return 128;
        case '!':
            return 200;
        case '%':
            return 202;
        case '&':
            return 203;
        case '\\':
            return 204;
        case '$':
            return 201;
        default:
            return 0;
    }
}

// The key keeps the text up to and including its last "=", so table entries must carry their "=".
// The xyzw test comes first and skips every keyword.
std::uint16_t classifica_testo(std::string_view testo) {
    const stringa t(testo);
    const std::string& s = t.str();
    if (termina_con_xyzw(s)) return codice_parametro_xyzw;
    const std::size_t uguale = s.rfind('=');
    std::string chiave = uguale == std::string::npos ? s : s.substr(0, uguale + 1);
    chiave = maiuscolo(string10(chiave)).str();
    int codice = codice_del_segno(s);
    // The comment and name signs (200–204) return at once and split no fields. "@" (128) is lower
    // than 130, so a user keyword still gets the first chance at the text.
    if (codice > 130) return static_cast<std::uint16_t>(codice);
    if (int i = cerca_in_tabella(parole_utenze, chiave)) {
        dividi_campi_comando(s);
        return static_cast<std::uint16_t>(i);
    }
    if (codice != 0) return static_cast<std::uint16_t>(codice);
    int i = 0;
    // The offsets make codes continuous across tables: the third word of parole_tubi gives 3 + 18
    // = 21, and the first discontinuity word gives 1 + 55 = 56.
    if ((i = cerca_in_tabella(parole_tubi, chiave)))
        codice = i + 18;
    else if ((i = cerca_discontinuita(chiave)))
        codice = i + 55;
    else if ((i = cerca_in_tabella(parole_parametri, chiave)))
        codice = i + 69;
    else if ((i = cerca_in_tabella(parole_varie, chiave)))
        codice = i + 90;
    // A text that matches nothing leaves the previous fields untouched.
    if (codice != 0) dividi_campi_comando(s);
    return static_cast<std::uint16_t>(codice);
}

// The tests run in order and the first range that contains the code decides the category.
stringa categoria_testo(std::string_view testo) {
    const int c = classifica_testo(testo);
    auto tra = [c](int da, int a) { return c >= da && c <= a; };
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
    // Any code in 1..135 that none of the tests above claims falls back to its own keyword as the
    // category name.
    if (c != 0 && c <= 135) return stringa(parole_chiave[c]);
    // the general supply head (or plant height) of the kinds that apply it, read by the
    // analysis and not by the classifier
    if (c == 0 && maiuscolo(stringa(testo)).str().starts_with(chiave_di(parola_chiave::HIMP))) {
        if (dati_generali.con_carico_alimentazione()) return "pressione alimentazione";
        if (dati_generali.con_altezza_impianto()) return "altezza max impianto";
    }
    return "sconosciuto";
}

void azzera_campi_comando() {
    campo_comando_1.svuota();
    campo_comando_2.svuota();
    campo_comando_3.svuota();
    campo_comando_4.svuota();
    testo_comando.svuota();
}

// The keyword is taken from the code once and used by all the branches. A return of false means
// either cancelled or nothing to ask.
bool riga_aiuto_comando(std::uint16_t codice) {
    const std::string parola = parola_codice(codice);
    auto scelta = [&](int tipo, int righe) { return scegli_codice_comando(tipo, righe, parola); };
    auto diametro = [](std::string_view prefisso) { return scegli_codice_comando(80, 16, prefisso); };
    switch (codice) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
        case 91:
            return servizi_dell_editor().chiedi_dati_elemento(codice, 1);
        case 10:
            return valore(parola, "Potenza termica", "N[kW]");
        case 11:
            if (rete_gas()) return valore(chiave_di(parola_chiave::Q), "Portata", "stmc/h");
            if (rete_aria_compressa()) return valore(chiave_di(parola_chiave::QA), "Portata", "mc/h");
            return false;
        case 12:
            return valore(parola, "unità di Carico", "UC=");
        case 13:
            return scelta(8, num_fancoil);
        case 14:
            return valore(parola, "unità di Scarico", "Us=");
        case 15:
            return valore(parola, "Portata continua", "L/s");
        case 16:
            return valore(parola, "quota geometrica", "mH2O");
        case 19:
        case 49:
            return rete_di_canali() ? scelta(14, num_canali) : scelta(5, num_tubi);
        case 20:
            if (rete_idrosanitaria()) return scelta(39, 8);
            if (rete_di_canali()) return scelta(210, 2);
            return scelta(21, max_serie_tubi);
        case 21:
        case 54:
        case 115:
            return scelta(135, num_serie_valvole);
        case 118:
            return scegli_codice_comando(135, num_serie_valvole, riga_composta(codice)->chiave);
        case 22:
            return scelta(6, num_valvole);
        case 23:  // a fan in air-duct networks
            return rete_di_canali() ? scelta(13, num_ventilatori) : scelta(7, num_pompe);
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
            // The nominal-diameter commands first store their keyword as the command, then open
            // the diameter list with no prefix. The codes in the next group pass their keyword as
            // the prefix instead.
            testo_comando = parola;
            return diametro("");
        case 40:
        case 41:
        case 42:
        case 44:
        case 45:
        case 46:
        case 47:
        case 99:
        case 121:
        case 122:
        case 123:
        case 124:
            return diametro(parola);
        case 43:
            return diametro(chiave_di(parola_chiave::TMON));
        case 48:
        case 114:
            return scelta(21, max_serie_tubi);
        case 50:
        case 51:
        case 52:
        case 131:
            return scelta(5, num_tubi);
        case 55:
            return scelta(150, 4);
        case 56:
        case 57:
        case 58:
        case 59:
        case 60:
        case 61:
        case 62:
        case 68:
        case 69:
        case 75:
        case 76:
            // The keyword alone is the whole command, so no dialog opens and the result is always
            // true.
            testo_comando = parole_chiave[codice].str();
            return true;
        case 63:
        case 64:
            return scelta_discontinuita();
        case 66:
            return scelta(95, 6);
        case 67:
            return scelta(96, 6);
        case 70:
            return valore(parola, "perdita ammissibile", "Pa/m");
        case 71:
        case 72:
        case 73:
        case 74:
            // The prompt names the parameter by the first character of the keyword.
            return valore(parola, "parametro " + parola.substr(0, 1), "");
        case 77:
            return valore(parola, "Palimentazione=", "mH2O");
        case 78:
            return scelta(4, num_detentori);
        case 79:
        case 80:
        case 81:
            return scelta(130, num_serie_detentori);
        case 82:
            return valore(parola, "temperatura di mandata", "C");
        case 83:
            return valore(parola, "salto termico", "C");
        case 84:
            return valore(parola, "temperatura ambiente", "C");
        case 85:
            return valore(parola, "volume acqua caldaia", "L");
        case 86:
            return valore(parola, "pressione taratura valvola di sicurezza", "bar");
        case 87:
            return valore(parola, "riempimento %", "");
        case 88:
            return valore(parola, "frequenza", "");
        case 89:
        case 90:
            return scelta(44, 4);
        case 92:
            return scelta(71, num_irrigatori);
        case 93:
        case 94:
            return scelta(26, num_idranti);
        case 95:
        case 96:
            return valore(parola, "lunghezza tutti i rami", "m");
        case 97:
            return valore(parola, "pendenza", "%");
        case 98:
            return valore(parola, "tutte le pendenze", "%");
        case 100:
            return scelta(1, num_fluidi);
        case 101:
            return valore(parola, "altezza massima impianto", "m");
        case 102:
        case 103:
        case 104:
        case 105:
        case 106:
        case 107:
        case 108:
        case 109:
        case 110:
        case 111:
        case 112:
        case 113:
            // An empty prefix means the typed text becomes the whole command.
            return valore("", " ", "");  // the typed text is the command
        case 116:
            return valore(riga_composta(codice)->chiave, "temperatura ambiente", "C");
        case 117:
            return valore(riga_composta(codice)->chiave, "pressione taratura valvola di sicurezza", "bar");
        case 119:
            return valore(parola, "definizione zona ", "");
        case 120:
            return valore(parola, "altezza aspirazione", "m");
        case 125:
            return valore(parola, "diametro ramo bypass", "");
        case 126:
            return scelta(52, 4);
        case 127:
            return scelta(51, 6);
        case 128:
            return valore(chiave_di(parola_chiave::QUOTA), "quota nodo", "m");
        case 130:
            return valore(parola, "trasmittanza canale", "W/mq °C");
        default:  // DIM, RUB, hmax= and the commands without value ask nothing
            return false;
    }
}

// For 116–118 the result points at a fixed row and is never null. Other codes can get nullptr, yet
// case 288 and 418 dereference the result only for codes 116–118.
const riga_linguaggio* riga_composta(std::uint16_t codice) {
    switch (codice) {
        case 116:
            return &riga_di(parola_chiave::TAM);
        case 117:
            return &riga_di(parola_chiave::PTA);
        case 118:
            return &riga_di(parola_chiave::VU);
        default:
            return riga_del_codice(codice);
    }
}

// codice_comando is reset first, so an unrecognised text leaves 0.
bool aiuto_testo(std::string_view testo) {
    codice_comando = 0;
    const std::uint16_t codice = classifica_testo(testo);
    if (codice == 0) return false;
    codice_comando = codice;
    // Codes above 131 have no dialog; the text is accepted as it stands.
    if (codice > 131) return true;
    // An "@" text splits no fields, so its elevation is copied from the second character onward:
    // for "@12.5" the value is "12.5".
    if (codice == 128) campo_comando_1 = utf8_copia(stringa(testo).str(), 2, stringa(testo).lunghezza());
    return riga_aiuto_comando(codice);
}

bool scegli_comando() {
    tastiera_attiva = 1;
    testo_comando.svuota();
    // A result of 0 means no command was picked from the 127-row list.
    const int c = scegli_da_elenco(100, 127);
    codice_comando = 0;
    if (c == 0) return false;
    bool ok = true;
    // The diameter keywords are taken alone here, without the diameter list that
    // riga_aiuto_comando opens for them.
    if (c >= 24 && c <= 39)
        testo_comando = parola_codice(c);
    else
        ok = riga_aiuto_comando(static_cast<std::uint16_t>(c));
    tastiera_attiva = 1;
    return ok;
}

// Index 0 of spiegazioni_comandi is the heading, and codes 1..135 index it directly.
void stampa_elenco_comandi() {
    tabulato_su_secondario();
    scrivi_riga_tabulato(spiegazioni_comandi[0].str());
    for (int c = 1; c <= numero_comandi; ++c)
        scrivi_riga_tabulato("[" + str_intero(c, 3) + "] " + spiegazioni_comandi[c].str());
    mostra_visore(2);
}

// An empty text gives '\0' as its first character and falls through to valida_parola. The "!" and
// "@" signs are not accepted outright, unlike the four comment signs.
bool testo_valido_campo(std::string_view testo, int gruppo) {
    const std::string s = stringa(testo).str();
    const char primo = s.empty() ? '\0' : s.front();
    if (primo == '-' || primo == '.' || (primo >= '0' && primo <= '9') || gruppo == 6) return true;
    if (primo == '%' || primo == '&' || primo == '$' || primo == '\\') return true;
    return valida_parola(s, gruppo);
}

}  // namespace idraven

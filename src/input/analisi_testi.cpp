#include "input/analisi_testi.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "input/assegnazioni_rami.h"
#include "input/biblio2.h"
#include "input/comandi_gruppi.h"
#include "input/comandi_ramo.h"
#include "input/comandi_testo.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/stato_editor.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {
using pk = parola_chiave;
}  // namespace

vettore<std::uint8_t, 200> flag_comandi;
std::uint16_t testo_corrente = 0;
double x_testo_corrente = 0;
double y_testo_corrente = 0;
stringa risposta_comando;
std::uint16_t ramo_trovato = 0;
double secondo_valore_comando = 0;
std::uint16_t num_pompe_testi = 0;

void azzera_flag_comandi() { flag_comandi.riempi(0); }

namespace {

constexpr int rami_senza_riscontro = 100;  // from this many branches no "<text>" line
constexpr int max_aree_testi = 5;          // areas that "RET=" texts may fill

// A full user work list has been reported in this analysis.
bool utenze_testo_piene_segnalate = false;

stringa maiuscola(std::string_view testo) { return maiuscolo(stringa(testo)); }

// The echo of the supply pressure in the unit the kind's calculation reads it in, with the
// decimals the value has: a head in fire networks, a relative pressure otherwise.
stringa eco_pressione_alimentazione(double v) {
    const std::string valore = testo_limite(v);
    const std::string campo = std::string(valore.size() < 7 ? 7 - valore.size() : 0, ' ') + valore;
    const std::string unita = "[" + std::string(unita_pressione_alimentazione()) + "]=";
    if (rete_antincendio()) return "   Pressione alimentazione " + unita + campo;
    return "   Pressione alimentazione relativa" + unita + campo;
}

}  // namespace

std::string_view unita_pressione_alimentazione() {
    if (rete_antincendio()) return "mH2O";
    if (rete_aria_compressa()) return "bar";
    return "kPa";
}

std::string testo_intero(std::uint16_t n) {
    if (n < 1 || n > num_testi) return "testo " + std::to_string(n);
    return maiuscola(testi[n].str()).str();
}

namespace {

// A byte as maiuscolo turns it (a..z only).
char lettera_maiuscola(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool inizia_con(const std::string& s, std::string_view chiave) {
    return !chiave.empty() && s.size() >= chiave.size() && s.compare(0, chiave.size(), chiave) == 0;
}

// The upper-cased text and, when it begins with the upper-cased key, the rest after it.
bool confronta_chiave(std::string_view testo, std::string_view chiave, std::string& resto) {
    // Most texts differ from the key in their first bytes: refused without copies. A key of up
    // to 80 bytes is its own cut, so a differing byte within it (or a shorter text) settles it.
    if (chiave.empty()) return false;
    if (chiave.size() <= stringa::capacita) {
        if (testo.size() < chiave.size()) return false;
        for (std::size_t b = 0; b < chiave.size(); ++b)
            if (lettera_maiuscola(testo[b]) != lettera_maiuscola(chiave[b])) return false;
    }
    const std::string t = maiuscola(testo).str();
    const std::string k = maiuscola(chiave).str();
    if (!inizia_con(t, k)) return false;
    resto = t.substr(k.size());
    return true;
}

// A parameter form "2X" (or the letter alone) read with its factor; false for any other text.
bool valore_parametrico(const std::string& resto, double& valore) {
    if (!termina_con_xyzw(resto)) return false;
    valore = valore_con_moltiplicatore(resto);
    return true;
}

void consuma(std::uint16_t n) {
    if (n != 0) testi_marcati[n] = 1;
}

// One more entry in the user work list; false, reported once, when it is full.
bool conta_utenza_testo(std::string_view testo) {
    if (nuova_utenza_testo()) return true;
    if (!utenze_testo_piene_segnalate) {
        utenze_testo_piene_segnalate = true;
        segnala_utenze_testo_piene(testo);
    }
    return false;
}

}  // namespace

void segnala_utenze_testo_piene(std::string_view testo) {
    const std::string motivo = "troppe utenze nei testi (massimo " + std::to_string(max_utenze_testo) + ")";
    segnala_testo_ignorato(testo_corrente, "utenza " + std::string(testo), motivo, motivo, "ignorata");
}

namespace {

std::string riga_utenza_nodo(std::string_view separatore, std::int32_t nodo) {
    return "utenza " + str_intero(num_utenze_testo, 3) + std::string(separatore) +
           "nodo=" + str_intero(nodo, 3);
}

const char* etichetta_caso(long long caso) {
    switch (caso) {
        case 1:
            return "utenze più favorite";
        case 2:
            return "utenze meno favorite";
        case 3:
            return "utenze attive";
        default:
            return "utenze più favorite e meno favorite";
    }
}

// The name of a lockshield series, empty outside the list.
std::string nome_serie_detentori(long long serie) {
    return serie >= 1 && serie <= 50 ? serie_detentori[static_cast<int>(serie)].str() : std::string();
}

// A code or count typed for a field of type T (never negative).
template <class T>
bool intero_nel_campo(double v, std::string_view testo, T& campo) {
    long long intero = 0;
    if (!valore_nel_campo(v, 0, std::numeric_limits<T>::max(), testo, intero)) return false;
    campo = static_cast<T>(intero);
    return true;
}

// "RET=x1,y1,x2,y2": a rectangle area, added once.
void area_da_testo(const std::string& testo, const std::string& resto) {
    estrai_valori(4, resto);
    long long c[4];
    for (int i = 0; i < 4; ++i)
        if (!valore_nel_campo(valori_estratti[i + 1], 0, 65535, testo, c[i])) return;
    for (int i = 1; i <= num_aree; ++i) {
        const tarea& a = aree[i];
        if (a.x1 == c[0] && a.y1 == c[1] && a.x2 == c[2] && a.y2 == c[3]) return;
    }
    if (num_aree >= max_aree_testi) {
        const std::string motivo = "troppe aree (massimo " + std::to_string(max_aree_testi) + ")";
        segnala_testo_ignorato(testo_corrente, testo, motivo, motivo);
        return;
    }
    ++num_aree;
    tarea& a = aree[num_aree];  // its kind stays as it was
    a.x1 = static_cast<std::uint16_t>(c[0]);
    a.y1 = static_cast<std::uint16_t>(c[1]);
    a.x2 = static_cast<std::uint16_t>(c[2]);
    a.y2 = static_cast<std::uint16_t>(c[3]);
}

}  // namespace

long long troncato(double v) {
    if (std::isnan(v)) return std::numeric_limits<long long>::min();
    constexpr double limite = 9.0e18;
    if (v >= limite) return static_cast<long long>(limite);
    if (v <= -limite) return -static_cast<long long>(limite);
    return static_cast<long long>(std::trunc(v));
}

bool serie_progetto_in_archivio(long long serie) {
    return serie_progetto_nell_archivio_tubi() ? serie_tubi_in_archivio(serie) : serie >= 1 && serie <= 8;
}

bool serie_progetto_esiste(long long serie) {
    if (serie_progetto_in_archivio(serie)) return true;
    segnala_serie_tubi_mancante(serie, serie_progetto_senza_tubi(serie));
    return false;
}

std::string nome_serie_progetto(long long serie) {
    if (!serie_progetto_nell_archivio_tubi()) return nomi_serie_uni806[static_cast<int>(serie)].str();
    return nome_serie_tubi(static_cast<int>(serie)).str();
}

namespace {

// "TT=": the pipe of every branch without one.
void tubo_tutti_rami(const std::string& testo, const std::string& resto) {
    estrai_valori(1, resto);
    const double v = valori_estratti[1];
    const long long codice = troncato(v);
    if (codice >= 1 && !esiste_tubazione(codice)) {
        segnala_errore_testo(testo_corrente, "codice tubazione inesistente=" + testo + " !");
        return;
    }
    risposta_comando = "Tutti i rami CODICE tubazione=" + str_reale(v, 10, 3);
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (rami[i].tubazione == 0) assegna_tubazione_ramo(i, v);
}

void scrivi_riscontro(const stringa& testo) {
    if (risposta_comando.vuoto() || num_rami >= rami_senza_riscontro) return;
    // the text in a 15-character column; a longer one whole, then a blank
    const std::string etichetta = "<" + testo.str() + ">";
    scrivi_riga_tabulato(
        (utf8_lunghezza(etichetta) <= 15 ? utf8_riempi_destra(etichetta, 15) : etichetta + " ") +
        risposta_comando.str());
}

}  // namespace

// --- Matchers ---------------------------------------------------------------------------

bool primo_numero(std::string_view resto, double& valore) {
    const campo_letto primo = leggi_campo(campi_valori(resto).front(), [](char) { return -999.0; });
    if (primo.genere != genere_campo::numero || !std::isfinite(primo.valore)) return false;
    valore = primo.valore;
    return true;
}

bool valore_parola_chiave(std::string_view testo, std::string_view chiave, double& valore) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    valore = 0;
    if (!primo_numero(resto, valore) && !valore_parametrico(resto, valore)) {
        cursore_valori = static_cast<std::uint16_t>(utf8_lunghezza(maiuscola(chiave).str()) + 1);
        leggi_numero_lista(maiuscola(testo).str(), valore);
    }
    return valore > 0;
}

bool due_valori_parola_chiave(std::string_view testo, std::string_view chiave, double& primo,
                              double& secondo) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    estrai_valori(2, resto);
    primo = valori_estratti[1];
    secondo = valori_estratti[2];
    return primo > 0;
}

bool tre_valori_parola_chiave(std::string_view testo, std::string_view chiave, double& primo, double& secondo,
                              double& terzo) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    estrai_valori(3, resto);
    primo = valori_estratti[1];
    secondo = valori_estratti[2];
    terzo = valori_estratti[3];
    return primo > 0;
}

bool valore_parola_chiave_ramo(std::string_view testo, std::string_view chiave, double& valore,
                               std::int32_t& ramo) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    ramo = cerca_ramo_punto(x_testo_corrente, y_testo_corrente);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    // the first value as the check admitted it; what it refuses is never calculated
    const campo_letto letto = valore_del_ramo(campi_valori(resto).front(), valore_parametro);
    valore = letto.genere == genere_campo::numero && std::isfinite(letto.valore) ? letto.valore : 0;
    risposta_comando = "ASSEGNO AL RAMO=" + str_intero(ramo, 3);
    return true;
}

bool quattro_valori_parola_chiave_ramo(std::string_view testo, std::string_view chiave, double& primo,
                                       std::int32_t& ramo, double& secondo, double& terzo, double& quarto) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    ramo = cerca_ramo_punto(x_testo_corrente, y_testo_corrente);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    estrai_valori(4, resto);
    primo = valori_estratti[1];
    secondo = valori_estratti[2];
    terzo = valori_estratti[3];
    quarto = valori_estratti[4];
    risposta_comando = "ramo=" + str_intero(ramo);
    return true;
}

void leggi_valore_ramo(int n, std::string_view testo) {
    const std::string t = idraven::testo<10>(testo).str();
    valore_comando = 0;
    ramo_trovato = static_cast<std::uint16_t>(cerca_ramo_punto(x_testo_corrente, y_testo_corrente));
    const int lunghezza = static_cast<int>(utf8_lunghezza(t));
    const std::string resto = n < lunghezza ? utf8_destra(t, static_cast<std::size_t>(lunghezza - n)) : "";
    if (primo_numero(resto, valore_comando) || valore_parametrico(resto, valore_comando)) return;
    cursore_valori = 1;
    leggi_numero_lista(resto, valore_comando);
}

bool valore_parola_chiave_nodo(std::string_view testo, std::string_view chiave, double& valore,
                               std::int32_t& nodo, double x, double y) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    cursore_valori = static_cast<std::uint16_t>(utf8_lunghezza(maiuscola(chiave).str()) + 1);
    estrai_valori(2, resto);
    valore = valori_estratti[1];
    secondo_valore_comando = valori_estratti[2];
    nodo = cerca_nodo_distanza(x, y);
    if (!(valore > 0) || nodo == 0 || !conta_utenza_testo(testo)) return false;
    risposta_comando = riga_utenza_nodo("  ", nodo);
    return true;
}

bool valore_utenza_parola_chiave(std::string_view testo, std::string_view chiave, double& valore,
                                 std::int32_t& nodo, double& secondo, double x, double y) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    risposta_comando.svuota();
    estrai_valori(2, resto);
    valore = valori_estratti[1];
    secondo = valori_estratti[2];
    nodo = 0;
    if (const riga_linguaggio* riga = riga_con_valori(chiave);
        riga == nullptr || !primo_valore_crea(riga->campi[0], valore))
        return false;
    nodo = cerca_nodo_distanza(x, y);
    if (nodo == 0 || !conta_utenza_testo(testo)) return false;
    risposta_comando = riga_utenza_nodo(" ", nodo);
    return true;
}

bool tre_valori_utenza_parola_chiave(std::string_view testo, std::string_view chiave, double& valore,
                                     std::int32_t& nodo, double& terzo, double& secondo, double x, double y) {
    std::string resto;
    if (!confronta_chiave(testo, chiave, resto)) return false;
    risposta_comando.svuota();
    estrai_valori(3, resto);
    valore = valori_estratti[1];
    secondo = valori_estratti[2];
    terzo = valori_estratti[3];
    nodo = cerca_nodo_distanza(x, y);
    if (nodo == 0 || !conta_utenza_testo(testo)) return false;
    risposta_comando = riga_utenza_nodo("  ", nodo);
    return true;
}

bool letto_dal_tipo(parola_chiave nome, std::uint16_t n) {
    const riga_linguaggio& riga = riga_di(nome);
    if (letto_nel_tipo(riga)) return true;
    // the kinds that read it, in full and in fewer words where the line would be too wide
    const auto dove = [&](bool breve) -> std::string {
        switch (riga.tipi) {
            case letto_in::scarichi:
                return breve ? "solo scarichi/fogne" : "solo in scarichi e fognature";
            case letto_in::edificio:
                return breve ? "solo scarichi" : "solo in scarichi";
            case letto_in::non_scarichi:
                return breve ? "non scarichi/fogne" : "non in scarichi e fognature";
            case letto_in::aria_compressa:
                return "solo in aria compressa";
            case letto_in::riscaldamento:
                return "solo in riscaldamento";
            case letto_in::aria_riscaldamento:
                return breve ? "solo aeraulica/riscald." : "solo in aeraulica e riscaldamento";
            case letto_in::gas_antincendio_compressa:
                return breve ? "solo gas/antinc./aria compr." : "solo in gas, antincendio e aria compressa";
            case letto_in::antincendio:
                return breve ? "solo antincendio" : "solo in antincendio";
            case letto_in::nessuno:
                return "non usato dal calcolo";
            default:
                return "solo in aeraulica";
        }
    };
    // what the command would set, as its red line names it
    const std::string_view nome_dato = dato_del_comando(nome);
    const std::string dato = nome_dato.empty() ? std::string("comando") : std::string(nome_dato);
    // a form that no kind reads: no later pass looks at it
    if (riga.tipi == letto_in::nessuno) consuma(n);
    const std::string testo = testo_intero(n);
    std::string breve = dato + " " + dove(true);
    // the reason in fewer words rather than the text cut
    const auto intero = [&](const std::string& motivo) {
        return testo_ignorato(n, testo, motivo, motivo).find(testo) != std::string::npos;
    };
    if (!intero(breve) && intero(dove(true))) breve = dove(true);
    segnala_testo_ignorato(n, testo, dato + " " + dove(false), breve);
    return false;
}

bool testo_non_letto(std::uint16_t n, const std::string& t) {
    const auto pezzo_assente = [&] {
        segnala_testo_ignorato(n, testo_intero(n), "pezzo speciale assente in questo tipo di rete",
                               "pezzo assente nel tipo di rete");
        return true;
    };
    if (const riga_linguaggio* pezzo = parola_pezzo(t)) {
        if (pezzo_tenuto_nel_tipo(t)) return false;
        if (!pezzo_letto_nel_tipo(pezzo->chiave)) return pezzo_assente();
        segnala_testo_ignorato(n, testo_intero(n), "numero non ammesso in questo tipo di rete",
                               "numero non ammesso");
        return true;
    }
    if (diametro_non_valido(t)) {
        segnala_testo_ignorato(n, testo_intero(n), "diametro nominale non valido (D20..D500)",
                               "diametro non valido");
        return true;
    }
    const riga_linguaggio* riga = riga_del_testo(t);
    // "CURVA" in a duct network: the other kinds would place a fitting for it, a duct places
    // none (in gas and fire networks such a text is a label: the texts table says it is not read)
    if (riga == nullptr && rete_di_canali() && pezzo_assente_nel_tipo(t)) return pezzo_assente();
    return riga != nullptr && !letto_dal_tipo(riga->nome, n);
}
bool zone_rifiutate(std::uint16_t n, std::string_view testo) {
    // a fire network's outlets draw by the fire cases, which choose them by their own state: a
    // zone run would overwrite it and solve the hydrants as irrigators
    if (!rifiutato_dal_lettore(pk::Z_ZO)) return false;
    segnala_testo_ignorato(n, testo, "zone non ammesse nella rete antincendio",
                           "zone non ammesse in antincendio");
    return true;
}

bool valvole_rifiutate(std::uint16_t n, std::string_view testo) {
    if (!rete_perdite_semplici()) return false;
    segnala_testo_ignorato(n, testo, "la rete antincendio non calcola le valvole",
                           "valvole non calcolate in antincendio");
    risposta_comando.svuota();
    return true;
}

bool rifiutato_dal_lettore(parola_chiave nome) {
    if (nome == pk::Z_ZO) return rete_antincendio();
    return rete_perdite_semplici() && (nome == pk::V || nome == pk::SV || nome == pk::Z_SV || nome == pk::VU);
}

bool valore_nel_campo(double valore, long long minimo, long long massimo, std::string_view testo,
                      long long& intero) {
    const long long v = troncato(valore);
    if (v >= minimo && v <= massimo) {
        intero = v;
        return true;
    }
    const std::string motivo =
        "valore fuori dai limiti " + std::to_string(minimo) + ".." + std::to_string(massimo);
    segnala_testo_ignorato(testo_corrente, testo, motivo, motivo);
    return false;
}

// --- Nominal diameters and parameters ------------------------------------------------------

std::int32_t codice_diametro_nominale(int k) { return static_cast<std::int32_t>(tubo_base_diametri) + k - 1; }

int indice_diametro_nominale(std::string_view parola) { return numero_diametro_nominale(parola); }

std::int32_t codice_tubo_diametro(std::string_view parola) {
    const int k = indice_diametro_nominale(maiuscola(parola).str());
    const std::int32_t codice = k == 0 ? 0 : codice_diametro_nominale(k);
    valori_estratti[1] = codice;
    return codice;
}

void assegna_parametri_xyzw(std::string_view testo, std::uint16_t n) {
    const std::string t = maiuscola(testo).str();
    static constexpr pk lettere[] = {pk::X, pk::Y, pk::Z, pk::W};
    for (int i = 1; i <= 4; ++i) {
        const std::string_view chiave = chiave_di(lettere[i - 1]);
        if (!inizia_con(t, chiave)) continue;
        const std::string resto = t.substr(chiave.size());
        double v = codice_tubo_diametro(resto);
        if (v == 0) {
            estrai_valori(1, resto);
            v = valori_estratti[1];
        }
        if (v > 0) {
            parametri_xyzw[i] = v;
            risposta_comando = std::string(chiave) + str_reale(v, 4, 0);
            consuma(n);
        }
    }
}

// --- General settings of air and heating networks --------------------------------------------

void esamina_testi_aria(std::string_view testo) {
    const std::string t = maiuscola(testo).str();
    double v = 0;
    const bool circolari = t == chiave_di(pk::CIR);
    if (circolari || t == chiave_di(pk::RET)) {
        ramo_trovato = static_cast<std::uint16_t>(cerca_ramo_punto(x_testo_corrente, y_testo_corrente));
        tramo& r = rami[ramo_trovato];
        r.serie = circolari ? 1 : 2;
        r.serie_default = 0;  // the branch keeps its series, not the project's
        risposta_comando = circolari ? "   serie=canali circolari" : "   serie=canali rettangolari";
    }
    if (valore_parola_chiave(t, chiave_di(pk::CANALI), v)) {
        const long long serie = troncato(v);
        if (!esiste_serie_tubi(serie)) return;
        dati_generali.serie_progetto = static_cast<std::int16_t>(serie);
        nome_tipo_canale(static_cast<int>(serie), risposta_comando);
    }
    if (valore_parola_chiave(t, chiave_di(pk::MST), v) &&
        intero_nel_campo(v, t, dati_generali.raccordo_mandata))
        dati_generali.ricerca_discontinuita = 1;
    if (valore_parola_chiave(t, chiave_di(pk::AST), v) &&
        intero_nel_campo(v, t, dati_generali.raccordo_ripresa))
        dati_generali.ricerca_discontinuita = 1;
    if (valore_parola_chiave(t, chiave_di(pk::TOL), v)) {
        dati_generali.tolleranza_canali = std::trunc(v);
        risposta_comando = "TOLLERANZA NEL PROGETTO CANALI=" + str_reale(v, 3, 0);
    }
    if (inizia_con(t, chiave_di(pk::OPT))) {
        dati_generali.ottimizzazione_selezione = 1;
        risposta_comando = "OTTIMIZZAZIONE NEL PROGETTO CANALI";
    }
    if (inizia_con(t, chiave_di(pk::BILANCIO))) {
        dati_generali.bilanciamento_globale = 1;
        risposta_comando = "Bilanciamento globale utenze";
    }
    if (inizia_con(t, chiave_di(pk::AUTO))) {
        dati_generali.ricerca_discontinuita = 1;
        risposta_comando = "ricerca automatica discontinuità derivazioni attiva";
    }
}

void esamina_testi_riscaldamento(std::string_view testo) {
    const std::string t = maiuscola(testo).str();
    tdati_generali& d = dati_generali;
    double v = 0;
    if (valore_parola_chiave(t, chiave_di(pk::TMA), v)) {
        d.temperatura_mandata = v;
        d.temperatura_aria = v;
        risposta_comando = "  Temperatura mandata=" + str_reale(v, 5, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::HMAX), v)) {
        d.imposta_altezza_impianto(v);
        risposta_comando = "altezza max impianto=" + str_reale(v, 5, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::BIL), v)) {
        const long long serie = troncato(v);
        if (!esiste_serie_detentori(serie)) return;
        d.bilanciamento_globale = 1;
        d.serie_detentori = static_cast<std::int16_t>(serie);
        risposta_comando = "BILANCIO CON DETENTORI=" + nome_serie_detentori(serie);
    }
    if (valore_parola_chiave(t, chiave_di(pk::TES), v)) {
        d.temperatura_esterna = v;
        risposta_comando = "temperatura esterna di progetto=" + str_reale(v, 5, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::VCA), v)) {
        d.volume_caldaia = v;
        risposta_comando = "volume acqua caldaia=" + str_reale(v, 6, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::PTA), v)) {
        d.pressione_valvola_sicurezza = v;
        risposta_comando = "pressione taratura=" + str_reale(v, 6, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::DT), v)) {
        d.salto_termico = v;
        risposta_comando = "Salto termico=" + str_reale(v, 4, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::TAM), v)) {
        d.temperatura_ambiente = v;
        d.temperatura_aria = v;
        risposta_comando = "temperatura ambiente default=" + str_reale(v, 5, 1);
    }
}

// --- The general pass ---------------------------------------------------------------------

namespace {
constexpr fluido_gas fluidi_gas[] = {
    {pk::GAS, 11, "fluido=gas naturale"},
    {pk::NAT, 11, "fluido=gas naturale"},
    {pk::GPL, 13, "fluido=GPL"},
    {pk::CITTA, 10, "fluido=Gas di città"},
};
// Names of the gas fluids that are no word of the table, as the fluid archive and the listings
// give them ("GPL propano (G31)", "gas naturale/metano"): a text of these words alone names a
// fluid the reader would not set.
constexpr std::string_view altri_nomi_fluidi_gas[] = {"METANO", "PROPANO", "BUTANO", "G30", "G31", "G110"};

// The words of an upper-cased text, the accents of its vowels dropped ("CITTÀ", "CITTà" are
// "CITTA"): runs of letters and digits; any other ASCII character parts them, any other
// character stays in its word.
std::vector<std::string> parole_senza_accenti(std::string_view t) {
    std::vector<std::string> parole(1);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            if (std::isalnum(c) != 0)
                parole.back() += static_cast<char>(std::toupper(c));
            else if (!parole.back().empty())
                parole.emplace_back();
            continue;
        }
        // U+00C0..U+00FF: two bytes, C3 and 80..BF; a vowel with its accent is the vowel
        char lettera = '#';
        if (c == 0xC3 && i + 1 < t.size()) {
            const auto b = static_cast<unsigned char>(t[i + 1]) & 0xDF;  // the capital of the pair
            if (b >= 0x80 && b <= 0x85) lettera = 'A';
            if (b >= 0x88 && b <= 0x8B) lettera = 'E';
            if (b >= 0x8C && b <= 0x8F) lettera = 'I';
            if (b >= 0x92 && b <= 0x96) lettera = 'O';
            if (b >= 0x99 && b <= 0x9C) lettera = 'U';
            if (lettera != '#') ++i;
        }
        parole.back() += lettera;
    }
    if (parole.back().empty()) parole.pop_back();
    return parole;
}

bool parola_di_fluido(std::string_view parola) {
    for (const fluido_gas& g : fluidi_gas)
        if (parola == chiave_di(g.chiave)) return true;
    return std::ranges::find(altri_nomi_fluidi_gas, parola) != std::end(altri_nomi_fluidi_gas);
}

// A text that names a gas fluid and is no command, refused in gas networks: the network would be
// sized for the fluid it already has under a calculation called OK.
void rifiuta_fluido(std::uint16_t n, const std::string& t) {
    segnala_testo_ignorato(n, t, "fluido non valido " + come_si_scrive_fluido(),
                           "fluido " + come_si_scrive_fluido());
}
}  // namespace

const fluido_gas* fluido_gas_del_testo(const std::string& t) {
    for (const fluido_gas& g : fluidi_gas)
        if (inizia_con(t, chiave_di(g.chiave))) return &g;  // GAS and NAT are one command
    return nullptr;
}

bool fluido_con_coda(const std::string& t) {
    const fluido_gas* g = fluido_gas_del_testo(t);
    return g != nullptr && senza_spazi(t) != chiave_di(g->chiave);
}

bool fluido_fuori_tabella(const std::string& t) {
    // a comment, a title, a user's name or an elevation is no fluid text
    if (codice_del_segno(t) != 0 || fluido_gas_del_testo(t) != nullptr) return false;
    const std::vector<std::string> parole = parole_senza_accenti(t);
    return !parole.empty() && std::ranges::all_of(parole, parola_di_fluido);
}

bool fluido_non_valido(const std::string& t) { return fluido_con_coda(t) || fluido_fuori_tabella(t); }

std::string come_si_scrive_fluido() {
    std::string parole;
    for (std::size_t i = 0; i < std::size(fluidi_gas); ++i) {
        if (i > 0) parole += i + 1 < std::size(fluidi_gas) ? ", " : " o ";
        parole += chiave_di(fluidi_gas[i].chiave);
    }
    return "(si scrive " + parole + ")";
}

void esamina_testi_generali(std::uint16_t n, std::string_view testo) {
    const std::string t = maiuscola(testo).str();
    tdati_generali& d = dati_generali;
    double v = 0;
    double secondo = 0;

    // a command the kind does not read, whatever its value: named, and nothing read from it
    if (const riga_linguaggio* riga = riga_con_valori(t); riga != nullptr && !letto_dal_tipo(riga->nome, n))
        return;
    // building drainage shares the air kinds' readers, not their ducts
    if (letto_nel_tipo(riga_di(pk::CIR))) esamina_testi_aria(t);
    if (inizia_con(t, chiave_di(pk::PRE))) {
        estrai_valori(2, t.substr(chiave_di(pk::PRE).size()));
        v = valori_estratti[1];
        if (v > 0) {
            pamm_griglia = v;
            risposta_comando = "calcolo diametri pamm=" + str_reale(v, 4, 0);
            consuma(n);
        }
    }
    assegna_parametri_xyzw(t, n);
    if (inizia_con(t, chiave_di(pk::MODO))) {
        estrai_valori(2, t.substr(chiave_di(pk::MODO).size()));
        v = valori_estratti[1];
        long long caso = 0;
        const campo_comando& casi = riga_di(pk::MODO).campi[0];
        if (v > 0 && valore_nel_campo(v, static_cast<long long>(casi.minimo),
                                      static_cast<long long>(casi.massimo), t, caso)) {
            caso_calcolo = static_cast<std::uint16_t>(caso);
            caso_piu_favorito = caso == 1 ? 1 : 0;
            caso_meno_favorito = caso == 2 ? 1 : 0;
            risposta_comando = std::string("modalità calcolo=") + etichetta_caso(caso);
        }
    }
    if (const fluido_gas* g = fluido_gas_del_testo(t)) {
        // the kind is decided: a gas fluid in another network is refused, and so is one with
        // more than its word ("GAS PROPANO"), whose rest would be dropped
        if (testo_del_tipo(n, t, 1)) {
            consuma(n);
            if (fluido_con_coda(t)) {
                rifiuta_fluido(n, t);
            } else {
                d.fluido = g->fluido;
                risposta_comando = g->risposta;
            }
        }
    } else if (rete_gas() && fluido_fuori_tabella(t)) {
        // a fluid named otherwise ("PROPANO", "CITTÀ"): a label elsewhere
        consuma(n);
        rifiuta_fluido(n, t);
    }
    if (rete_riscaldamento()) esamina_testi_riscaldamento(t);
    if (inizia_con(t, chiave_di(pk::LT)) || inizia_con(t, chiave_di(pk::TL))) {
        consuma(n);
        estrai_valori(1, t.substr(chiave_di(pk::TL).size()));
        v = valori_estratti[1];
        for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].lunghezza = v;
        risposta_comando = "tutti rami L=" + str_reale(v, 10, 3);
    }
    if (inizia_con(t, chiave_di(pk::TT))) {
        consuma(n);
        tubo_tutti_rami(t, t.substr(chiave_di(pk::TT).size()));
    }
    if (valore_parola_chiave(t, chiave_di(pk::PAL), v)) {
        d.pressione_gas = v;
        consuma(n);
        risposta_comando = eco_pressione_alimentazione(v);
    }
    if (inizia_con(t, chiave_di(pk::RET_VALORI)))
        area_da_testo(t, t.substr(chiave_di(pk::RET_VALORI).size()));
    if (valore_parola_chiave(t, chiave_di(pk::PAM), v)) {
        d.perdita_ammessa = v;
        d.modo_progetto = 1;
        consuma(n);
        risposta_comando = eco_nel_tipo(
            pk::PAM, (rete_gas_bassa() ? "Perdita ammissibile[Pa]=" : "Perdita ammissibile[Pa/m]=") +
                         str_reale(v, 7, 3));
    }
    if (valore_parola_chiave(t, chiave_di(pk::FLU), v)) {
        consuma(n);
        const long long fluido = troncato(v);
        if (!esiste_fluido(fluido)) return;
        d.fluido = static_cast<std::int16_t>(fluido);
        risposta_comando = "FLUIDO=" + nome_fluido(static_cast<int>(fluido)).str();
    }
    if (valore_parola_chiave(t, chiave_di(pk::TUBI), v)) {
        consuma(n);
        const long long serie = troncato(v);
        if (!serie_progetto_esiste(serie)) return;
        d.serie_progetto = static_cast<std::int16_t>(serie);
        risposta_comando = "Serie tubi=" + nome_serie_progetto(serie);
    }
    // the drainage data share their slots with other kinds' data (the outlets' minimum pressure,
    // the variable-level steps, the pumps' yearly hours): elsewhere their texts are refused
    if (valore_parola_chiave(t, chiave_di(pk::TTAB), v) &&
        letto_nel_tipo(riga_di(pk::TTAB)) &&
        intero_nel_campo(v, t, d.passi_quote_variabili))
        risposta_comando = "tabella default colonna US=" + str_reale(v, 2, 0);
    // elsewhere the datum is a supply head or a plant height: the text must not change it
    if (valore_parola_chiave(t, chiave_di(pk::TPEN), v) &&
        letto_nel_tipo(riga_di(pk::TPEN))) {
        d.imposta_pendenza_default(v);
        risposta_comando = " pendenza default=" + str_reale(v, 4, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::FRE), v) &&
        letto_nel_tipo(riga_di(pk::FRE))) {
        d.pressione_minima_erogatori = v;
        risposta_comando = " coefficiente di frequenza=" + str_reale(v, 4, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::RIE), v) &&
        letto_nel_tipo(riga_di(pk::RIE))) {
        d.riempimento = v;
        risposta_comando = " riempimento % tubazioni=" + str_reale(v, 3, 0);
    }
    // in drainage the steps' byte is the default stack table
    if (due_valori_parola_chiave(t, chiave_di(pk::ITER), v, secondo) &&
        letto_nel_tipo(riga_di(pk::ITER))) {
        long long passi = 0;
        long long passo = 0;
        if (valore_nel_campo(v, 0, 255, t, passi) &&
            valore_nel_campo(secondo, 0, std::numeric_limits<decltype(d.passo_tempo_quote)>::max(), t,
                             passo)) {
            d.passi_quote_variabili = static_cast<std::uint8_t>(passi);
            d.passo_tempo_quote = static_cast<std::int16_t>(passo);
            consuma(n);
            risposta_comando = eco_nel_tipo(pk::ITER, "Quote variabili ITERAZIONI=" + str_intero(passi, 2) +
                                                          " INTERVALLO TEMPO[SEC]=" + str_intero(passo, 3));
        }
    }
    if (valore_parola_chiave(t, chiave_di(pk::BIL), v)) {
        long long serie = 0;
        // in heating networks a lockshield series that does not exist (reported above) is not kept
        const bool accettata = valore_nel_campo(v, 0, std::numeric_limits<std::int16_t>::max(), t, serie) &&
                               (!rete_riscaldamento() || serie_detentori_presente(serie));
        if (accettata) {
            d.serie_detentori = static_cast<std::int16_t>(serie);
            d.bilanciamento_globale = 1;
            risposta_comando = "bilanciamento globale con serie detentori=" + str_reale_esponenziale(v, 3);
            consuma(n);
        }
    }
    if (rete_riscaldamento()) esamina_testi_riscaldamento(t);
    if (inizia_con(t, chiave_di(pk::VAR))) {
        d.pompa_giri_variabili = 1;
        consuma(n);
        risposta_comando = eco_nel_tipo(pk::VAR, "pompa a giri variabili");
    }
    // sea level is an altitude too: ALT=0 sets 0 (the check refuses what is out of range)
    if (std::string resto; confronta_chiave(t, chiave_di(pk::ALT), resto) &&
                           (valore_parola_chiave(t, chiave_di(pk::ALT), v) || v == 0)) {
        d.altitudine = v;
        consuma(n);
        risposta_comando = "Altezza sul livello del mare[m]=" + str_reale(v, 5, 1);
    }
    if (valore_parola_chiave(t, chiave_di(pk::HIMP), v)) {
        consuma(n);
        if (d.con_carico_alimentazione()) {
            d.imposta_carico_alimentazione(v);
            risposta_comando = "pressione alimentazione[m]=" + str_reale(v, 5, 1);
        } else if (d.con_altezza_impianto()) {
            d.imposta_altezza_impianto(v);
            risposta_comando = "altezza max impianto=" + str_reale(v, 5, 1);
        } else {
            // a slope of drainage must not take a head; other kinds have no general supply head
            segnala_testo_ignorato(n, testo_intero(n),
                                   "questo tipo di rete non ha pressione di alimentazione",
                                   "rete senza pressione di alimentazione");
        }
    }
    if (valore_parola_chiave(t, chiave_di(pk::PAL), v)) {
        d.pressione_gas = v;
        if (rete_antincendio()) d.imposta_carico_alimentazione(v);
        risposta_comando = eco_pressione_alimentazione(v);
    }
    if (inizia_con(t, std::string(chiave_di(pk::ZONA)) + std::string(riga_di(pk::ZONA).parole))) {
        consuma(n);
        if (!zone_rifiutate(n, t)) {
            d.zona_da_elaborare = 100;
            risposta_comando = "zone da elaborare =tutte";
        }
    }
    // refused where valves are not calculated whatever the value, as the check lets it through
    if (inizia_con(t, chiave_di(pk::VU)) && !valvole_rifiutate(n, t) &&
        valore_parola_chiave(t, chiave_di(pk::VU), v) && intero_nel_campo(v, t, d.serie_valvole)) {
        d.opzione_testi = 1;
        consuma(n);
        risposta_comando = "   tutte LE UTENZE  valvola serie=" + str_reale(v, 10, 1);
    }
}

// --- The driver -------------------------------------------------------------------------------

void analizza_testi(int modo) {
    if (num_testi == 0) return;
    if (modo == 1) utenze_testo_piene_segnalate = false;
    const passata_tubo_default tubo_default(modo != 1);
    const passata_indice_disegno indice;
    riga_separatore_tabulato();
    if (tabulato_esteso == 1)
        scrivi_riga_tabulato(modo == 1 ? "%Analisi testi generali input grafico"
                                       : "%Analisi testi specifici input grafico");
    if (modo != 1) leggi_zone_testi();
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        segui_tipo_rete();
        testo_corrente = n;
        if (testi_marcati[n] == 1) continue;
        const stringa testo = maiuscola(testi[n].str());
        x_testo_corrente = testi_x[n];
        y_testo_corrente = testi_y[n];
        risposta_comando.svuota();
        if (modo == 1) {
            esamina_testi_generali(n, testo.str());
        } else {
            ramo_trovato = 0;
            esamina_testi_gruppi(n, testo.str());
            esamina_testo_specifico(testo.str(), x_testo_corrente, y_testo_corrente);
            testi_ramo[n] = static_cast<std::int16_t>(ramo_trovato);
        }
        scrivi_riscontro(testo);
    }
}

void analizza_testi_generali() {
    modo_tabulato = 0;
    analizza_testi(1);
}

void analizza_testi_specifici() {
    // the values that only this pass gives start afresh, so a repeated calculation of the
    // same drawing neither keeps what a removed text gave nor lists a user name twice
    azzera_comandi_zona_rete();
    canale_bypass = 0;
    num_nomi_utenze = 0;
    aspirazione_da_testo = false;
    azzera_lunghezze_testi();
    // nothing is read from a value its row does not admit in the kind now calculated
    if (!controlla_valori_tipo_finale()) return;
    analizza_testi(0);
}

}  // namespace idraven

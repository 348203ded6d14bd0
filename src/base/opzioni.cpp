#include "base/opzioni.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

vettore<double, numero_opzioni> opzioni;
vettore<double, 18> parametri_input;
vettore<std::uint8_t, 2> interruttori_input;
std::string directory_lavoro;
std::int32_t impostazione_cad = 0;
vettore<std::uint8_t, 2, 0> opzioni_programma;
vettore<std::int32_t, 17> codici_disc_parole;
vettore<vettore<double, 4>, 17> codici_diametri;
vettore<tdiametro_pollici, 20> tabella_diametri_pollici;
vettore<string40, 50> serie_valvole;
std::int32_t num_serie_valvole = 0;
vettore<string40, 50> serie_detentori;
std::int32_t num_serie_detentori = 0;
vettore<vettore<double, 12>, 7> leq_conc_antincendio;
vettore<string20, 8> nomi_conc_antincendio;
vettore<stringa, 8> nomi_serie_uni806;
vettore<string10, 150> parole_chiave;
vettore<stringa, 198, 0> spiegazioni_comandi;

using namespace archivio;

namespace {

constexpr int riga_directory_lavoro = 76;
constexpr int prima_opzione_disc = 36;
constexpr int opzione_tolleranza = 56;
constexpr int righe_uni806 = 8;
constexpr int numero_parole_chiave = 135;
constexpr int numero_serie = 50;
constexpr const char* nome_opzioni_tutte = "opzioni_tutte.txt";

[[noreturn]] void valore_fuori(double v, const char* limiti) {
    throw errore_intervallo("Errore di intervallo: valore " + str_reale(v, 0, 0) + " fuori dai limiti " +
                            limiti);
}

// A real option truncated toward zero; a value outside the 32-bit range is a range
// violation.
std::int32_t tronca_intero(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) valore_fuori(v, "-2147483648..2147483647");
    return static_cast<std::int32_t>(v);
}

void copia_opzioni_nei_globali() {
    for (int i = 1; i <= 17; ++i) codici_disc_parole[i] = tronca_intero(opzioni[prima_opzione_disc + i - 1]);
    parametri_input[16] = std::trunc(opzioni[opzione_tolleranza]);
    dati_generali.riservato_r4 = opzioni[63];
    dati_generali.riservato_r3 = opzioni[64];
    impostazione_cad = tronca_intero(opzioni[74]);
}

// The value an option takes when its line holds a number it cannot use: the value of the
// options file the program is delivered with.
double opzione_predefinita(int k) {
    static const struct {
        int opzione;
        double valore;
    } diverse_da_zero[] = {
        {11, 1},    {36, 7},    {37, 17},   {38, 2},    {39, 35},   {40, 12},   {41, 13},
        {42, 15},   {43, 18},   {44, 20},   {45, 19},   {46, 36},   {47, 10},   {48, 28},
        {49, 23},   {50, 25},   {51, 21},   {52, 37},   {56, 15},   {57, 1},    {58, 1},
        {69, 85},   {80, 1.2},  {81, 50},   {82, 2},    {83, 1},    {84, 300},  {86, 3},
        {106, 201}, {107, 202}, {108, 203}, {109, 204}, {110, 205}, {111, 206}, {112, 207},
        {113, 208}, {114, 209}, {115, 210}, {116, 211}, {117, 211}, {118, 212},
    };
    for (const auto& o : diverse_da_zero)
        if (o.opzione == k) return o.valore;
    return 0;
}

}  // namespace

bool opzione_codice(int k) {
    return (k >= 1 && k <= 54) || (k >= 56 && k <= 62) || (k >= 65 && k <= 70) || k == 74 || k == 86 ||
           (k >= 106 && k <= 118);
}

namespace {

// Why option k cannot take v.
enum class difetto_opzione { nessuno, non_numerico, fuori_limiti, non_intero };

difetto_opzione difetto_valore_opzione(int k, double v) {
    if (!std::isfinite(v)) return difetto_opzione::non_numerico;
    if (!opzione_codice(k)) return difetto_opzione::nessuno;
    if (v < opzione_intera_minima || v > opzione_intera_massima) return difetto_opzione::fuori_limiti;
    return v == std::trunc(v) ? difetto_opzione::nessuno : difetto_opzione::non_intero;
}

}  // namespace

bool opzione_accettabile(int k, double v) { return difetto_valore_opzione(k, v) == difetto_opzione::nessuno; }

namespace {

void leggi_serie(const std::filesystem::path& percorso, vettore<string40, 50>& serie, std::int32_t& numero) {
    auto lette = serie;  // a file that cannot be read leaves the list
    std::int32_t n = 0;
    // a file with no series is unreadable: the projects name their series by number
    // a project names its series by place: a blank line inside would move every name after it
    leggi_archivio(percorso, [&] {
        stringa riga = leggi_testo("il nome della serie " + std::to_string(n + 1));
        if (n >= numero_serie) return;
        lette[++n] = riga;
    });
    serie = lette;
    numero = n;
}

void scrivi_serie(const std::filesystem::path& percorso, const vettore<string40, 50>& serie) {
    scrivi_archivio(percorso, [&] {
        for (int i = 1; i <= numero_serie; ++i)
            if (!riga_bianca(serie[i].vista())) scrivi_stringa(serie[i].str());
    });
}

// A value of a row of codici_diametri.txt: no decimals in 4 characters, then at most two
// leading blanks removed (a value of three or more digits keeps all of them).
std::string valore_codice_diametro(double v) {
    std::string s = str_reale(v, 4, 0);
    for (int i = 0; i < 2 && !s.empty() && s.front() == ' '; ++i) s.erase(0, 1);
    return s;
}

}  // namespace

double opzione_reale(int k) {
    if (k < 1 || k > numero_opzioni) return 0;
    return opzioni[k];
}

std::uint16_t opzione_intera(int k) {
    if (k < 1 || k > numero_opzioni) return 0;
    double v = std::trunc(opzioni[k]);
    if (!(v >= 0 && v <= 65535)) valore_fuori(v, "0..65535");
    return static_cast<std::uint16_t>(v);
}

void azzera_parametri_input() {
    parametri_input[17] = 0.25;
    interruttori_input.riempi(1);
}

namespace {

// The lines of the options file with the default in place of each refused line, the
// others as they were. False when the file cannot be read or written.
bool riscrivi_predefinite(const std::filesystem::path& percorso, const std::vector<int>& righe) {
    auto lette = leggi_righe_file(percorso);
    if (!lette) return false;
    std::string testo;
    for (std::size_t i = 0; i < lette->size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const bool rifiutata = std::find(righe.begin(), righe.end(), k) != righe.end();
        testo += (rifiutata ? testo_reale_archivio(12, 4, opzione_predefinita(k)) : (*lette)[i]) + "\n";
    }
    try {
        scrivi_file_sostituendo(risolvi_file_dati(percorso.parent_path(), percorso.filename().string()),
                                testo);
        ricorda_contenuto_file(percorso);
    } catch (const errore_file&) {
        return false;
    }
    return true;
}

std::string elenco_righe(const std::vector<int>& righe) {
    std::string t;
    for (int k : righe) t += (t.empty() ? "" : ", ") + std::to_string(k);
    return t;
}

}  // namespace

void leggi_opzioni(const std::filesystem::path& percorso) {
    std::vector<int> fuori;          // the lines whose number is outside the option's range
    std::vector<int> non_intere;     // the lines of a whole-number option holding a fraction
    std::vector<int> non_numeriche;  // the lines of a number option that hold no number
    int lette = 0;                   // the file's lines read: the options after them are missing
    bool letto = leggi_file_completo(percorso, [&] {
        for (int k = 1; k <= numero_opzioni && !file_testo_archivi.fine_file(); ++k) {
            lette = k;
            stringa riga = leggi_stringa();
            if (k == riga_directory_lavoro) {  // a folder's path whole, however long
                directory_lavoro = file_testo_archivi.riga_n(file_testo_archivi.righe_lette());
                continue;
            }
            const auto valore = leggi_reale(riga.str(), true);
            switch (valore ? difetto_valore_opzione(k, *valore) : difetto_opzione::non_numerico) {
                case difetto_opzione::nessuno: opzioni[k] = *valore; continue;
                case difetto_opzione::non_numerico: non_numeriche.push_back(k); break;
                case difetto_opzione::fuori_limiti: fuori.push_back(k); break;
                case difetto_opzione::non_intero: non_intere.push_back(k); break;
            }
            opzioni[k] = opzione_predefinita(k);
        }
    });
    std::vector<std::string> difetti;
    auto difetto = [&](const std::vector<int>& righe, const std::string& uno, const std::string& piu) {
        if (!righe.empty())
            difetti.push_back(righe.size() == 1 ? uno + " alla riga " + elenco_righe(righe)
                                                : piu + " alle righe " + elenco_righe(righe));
    };
    difetto(fuori, " ha un valore fuori dai limiti", " ha valori fuori dai limiti");
    difetto(non_intere, " ha un valore non intero", " ha valori non interi");
    difetto(non_numeriche, " ha un valore non numerico", " ha valori non numerici");
    std::vector<int> rifiutate = fuori;
    rifiutate.insert(rifiutate.end(), non_intere.begin(), non_intere.end());
    rifiutate.insert(rifiutate.end(), non_numeriche.begin(), non_numeriche.end());
    if (letto && lette < numero_opzioni) {
        for (int k = lette + 1; k <= numero_opzioni; ++k)
            if (k != riga_directory_lavoro) opzioni[k] = opzione_predefinita(k);
        difetti.push_back(lette == 0 ? " è vuoto"
                                     : " finisce alla riga " + std::to_string(lette) + " e non ha " +
                                           (lette + 1 == numero_opzioni
                                                ? "la riga " + std::to_string(numero_opzioni)
                                                : "le righe da " + std::to_string(lette + 1) + " a " +
                                                      std::to_string(numero_opzioni)));
    }
    if (!difetti.empty()) {
        std::string testo;
        for (std::size_t i = 0; i < difetti.size(); ++i)
            testo += (i == 0 ? "" : i + 1 == difetti.size() ? " e" : ",") + difetti[i];
        const bool uno = rifiutate.size() == 1 && difetti.size() == 1;
        const bool riscritto = letto && !rifiutate.empty() && riscrivi_predefinite(percorso, rifiutate);
        mostra_avviso(
            "il file=" + percorso.string() + testo +
            (uno ? ": è stato preso il valore predefinito" : ": sono stati presi i valori predefiniti") +
            (riscritto ? (uno ? ", scritto nel file" : ", scritti nel file") : ""));
    }
    if (letto) copia_opzioni_nei_globali();
}

void scrivi_opzioni() {
    scrivi_archivio(cartella_archivi / "opzioni.txt", [] {
        for (int k = 1; k <= numero_opzioni; ++k) {
            if (k == riga_directory_lavoro)
                file_testo_archivi.scrivi_riga(directory_lavoro);
            else
                scrivi_reale(12, 4, opzioni[k]);
        }
    });
    parametri_input[16] = std::trunc(opzioni[opzione_tolleranza]);
}

void leggi_opzioni_tutte() {
    auto percorso = cartella_archivi_base / nome_opzioni_tutte;
    // a file that cannot be read leaves the defaults
    opzioni_programma[0] = 0;
    opzioni_programma[1] = 1;
    opzioni_programma[2] = 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(risolvi_file_dati(cartella_archivi_base, nome_opzioni_tutte), ec)) {
        try {
            scrivi_opzioni_tutte();
        } catch (const errore_file&) {
            return;  // a folder that cannot be written: start-up says so once
        }
    }
    auto lette = opzioni_programma;
    // line i is switch i: a blank line inside would move the switches after it, any other
    // text than SI or NO is damage; a line missing at the end is "NO", a file with no line at
    // all holds no switch
    const std::string atteso = "\"SI\" o \"NO\"";
    leggi_file_completo(percorso, [&] {
        if (file_testo_archivi.solo_righe_vuote_restanti()) throw errore_file_incompleto(percorso, 0);
        for (int i = 0; i <= 2; ++i) {
            bool si = false;
            if (!file_testo_archivi.solo_righe_vuote_restanti()) {
                const stringa letta = leggi_testo(atteso);
                std::string_view riga = letta.vista();
                riga.remove_prefix(riga.find_first_not_of(" \t"));
                riga.remove_suffix(riga.size() - 1 - riga.find_last_not_of(" \t"));
                if (riga != "SI" && riga != "NO")
                    throw errore_riga_archivio(percorso, file_testo_archivi.righe_lette(), letta.str(),
                                               atteso);
                si = riga == "SI";
            }
            lette[i] = i == 0 ? (si ? 0 : 1) : (si ? 1 : 0);
        }
    });
    opzioni_programma = lette;
}

void scrivi_opzioni_tutte() {
    // the switches of the session that writes last win: another session's change is no edit to keep
    ricorda_contenuto_file(cartella_archivi_base / nome_opzioni_tutte);
    scrivi_archivio(cartella_archivi_base / nome_opzioni_tutte, [] {
        scrivi_stringa(opzioni_programma[0] == 0 ? "SI" : "NO");
        scrivi_stringa(opzioni_programma[1] == 1 ? "SI" : "NO");
        scrivi_stringa(opzioni_programma[2] == 1 ? "SI" : "NO");
    });
}

void scrivi_codici_diametri(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        for (int i = 1; i <= righe_codici_diametri; ++i) {
            std::string riga;
            for (int j = 1; j <= 4; ++j) {
                riga += valore_codice_diametro(codici_diametri[i][j]);
                if (j < 4) riga += ",";
            }
            scrivi_stringa(riga);
        }
    });
}

void leggi_diametri2(const std::filesystem::path& percorso) {
    auto letta = tabella_diametri_pollici;  // a file that cannot be read leaves the table
    leggi_file_completo(percorso, [&] {
        for (int i = 1; i <= righe_diametri_pollici; ++i) letta[i].nome = leggi_stringa();
        for (int i = 1; i <= righe_diametri_pollici; ++i) {
            auto& r = letta[i];
            r.diametro_min = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                                   "il diametro minimo in mm");
            r.diametro_max = archivio::leggi_reale(diametro_tabelle_minimo, diametro_tabelle_massimo,
                                                   "il diametro massimo in mm");
        }
    });
    tabella_diametri_pollici = letta;
}

void scrivi_diametri2(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        for (int i = 1; i <= righe_diametri_pollici; ++i)
            scrivi_stringa(tabella_diametri_pollici[i].nome.str());
        for (int i = 1; i <= righe_diametri_pollici; ++i) {
            scrivi_reale(7, 1, tabella_diametri_pollici[i].diametro_min);
            scrivi_reale(7, 1, tabella_diametri_pollici[i].diametro_max);
        }
    });
}

void leggi_valvole_serie(const std::filesystem::path& percorso) {
    leggi_serie(percorso, serie_valvole, num_serie_valvole);
}

void scrivi_valvole_serie(const std::filesystem::path& percorso) { scrivi_serie(percorso, serie_valvole); }

void leggi_detentori_serie(const std::filesystem::path& percorso) {
    leggi_serie(percorso, serie_detentori, num_serie_detentori);
}

void scrivi_detentori_serie(const std::filesystem::path& percorso) {
    scrivi_serie(percorso, serie_detentori);
}

void leggi_uni806(const std::filesystem::path& percorso) {
    leggi_file_completo(percorso, [] {
        for (int i = 1; i <= righe_uni806; ++i)
            nomi_serie_uni806[i] = leggi_testo("il nome di una serie di tubi");
    });
}

void leggi_parole_chiave(const std::filesystem::path& percorso) {
    leggi_file_completo(percorso, [] {
        for (int n = 1; n <= numero_parole_chiave; ++n) parole_chiave[n] = leggi_testo("una parola chiave");
    });
}

void leggi_spiegazioni_comandi(const std::filesystem::path& percorso) {
    leggi_file_completo(percorso, [] {
        for (int c = 0; c <= numero_parole_chiave; ++c)
            spiegazioni_comandi[c] = leggi_testo("una riga di testo");
    });
}

}  // namespace idraven

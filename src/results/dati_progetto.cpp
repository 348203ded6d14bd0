/*
 * Writes the project summary of a listing. It opens with a general header, then writes blocks
 * chosen by the network kind, then the lines of the parameters assigned from variable input. A
 * second report lists the per-branch choices of pipes, valves, lockshield valves and radiators
 * that depart from the defaults. Each block reads dati_generali. Some blocks also reset
 * out-of-range fields in place (project series, fire mode, iteration steps), so writing the
 * summary can change the data it reports. The mode passed to report_parametri_progetto is kept in
 * modo_riepilogo, and only the fire block reads it.
 */
#include "results/dati_progetto.h"

#include <filesystem>
#include <string>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/testo.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/livelli_serbatoi.h"
#include "calc/zone_calcolo.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/conta_bocchette.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/file_rete.h"
#include "input/valori_comandi.h"
#include "results/dati_pompa.h"

namespace idraven {

// Rain records indexed 1..100 by tempo_funzionamento in the sewer block.
vettore<tpioggia, 100> piogge;
// The supply pressure line is written only when this count is above 0.
std::int32_t ingressi_carico_generale = 0;

namespace {

// Fills a vector indexed 1..4, the range that the fire mode and the drainage column table take
// below.
vettore<string40, 4> testi(const char* a, const char* b, const char* c, const char* d) {
    vettore<string40, 4> v;
    v[1] = a;
    v[2] = b;
    v[3] = c;
    v[4] = d;
    return v;
}

}  // namespace

const vettore<string40, 4> modi_calcolo_antincendio = testi(
    "utenze più favorite", "utenze meno favorite", "utenze attive", "utenze più favorite e meno favorite");
const vettore<string40, 4> sistemi_colonne_scarico =
    testi("ventilazione primaria braga a squadra", "ventilazione primaria braga ad angolo",
          "ventilazione secondaria braga a squadra", "ventilazione secondaria braga ad angolo");

namespace {

void riga(const std::string& testo) { scrivi_riga_tabulato(testo); }

// A heading and a name: on one line when they fit the listing's width, else the name on the
// next line, indented, so that it is never cut.
void riga_con_nome(const std::string& testa, const std::string& nome) {
    // Both lengths are counted in UTF-8 characters, not bytes, and compared with the capacity of a
    // listing line.
    if (utf8_lunghezza(testa) + utf8_lunghezza(nome) <= stringa::capacita) {
        riga(testa + nome);
    } else {
        riga(testa);
        riga("  " + nome);
    }
}

std::string cella(std::string_view testo, std::size_t n) {
    return utf8_sinistra(utf8_riempi_destra(testo, n), n);
}

// Names of the tables that a stored index may leave outside them: an empty text then.
std::string nome_serie_tubi_sicuro(long long serie) {
    return serie >= 0 && serie <= 100 ? serie_tubi[serie].nome.str() : std::string();
}
std::string nome_serie_detentori(long long serie) {
    return serie >= 1 && serie <= 50 ? serie_detentori[serie].str() : std::string();
}
std::string nome_serie_valvole(long long serie) {
    return serie >= 1 && serie <= 50 ? serie_valvole[serie].str() : std::string();
}
std::string nome_pompa(long long codice) {
    return codice >= 1 && codice <= num_pompe ? pompe[codice].nome.str() : std::string();
}
std::string riga_fluido(long long codice) {
    return codice >= 1 && codice <= 200 ? componi_descrizione_fluido(static_cast<int>(codice)).str()
                                        : std::string();
}

// 0 while the summary opens a calculation listing, 1 when the main window shows it.
std::uint8_t modo_riepilogo = 0;

// A slot counts only when both its branch and its pump code are at least 1. A half-filled slot is
// skipped by the pump lines and the fire pump blocks.
bool slot_pompa_usato(int s) {
    return dati_generali.rami_pompe[s] >= 1 && dati_generali.codici_pompe[s] >= 1;
}

}  // namespace

// The file's date and size line appears only when testo_data_file returns a non-empty text. The
// pressure unit is named for every kind except drainage and sanitary.
void intestazione_dati_progetto() {
    riga_separatore_tabulato();
    riga("%Dati generali");
    riga("DATA:" + testo_data_ora());
    riga("Tipo progetto:" + nome_esteso_tipo_rete(dati_generali.tipo_rete));
    if (!file_progetto.empty()) {
        for (const std::string& r : righe_di_80("File :", file_progetto)) riga(r);
        std::string data;
        testo_data_file(std::filesystem::path(file_progetto), data);
        if (!data.empty()) riga("data e dimensione file=" + data + " bytes");
    }
    if (!rete_scarichi() && !rete_idrosanitaria())
        riga("unità di misura delle pressioni:" + etichetta_unita_pressione());
}

void riepilogo_pompe_progetto() {
    const tdati_generali& d = dati_generali;
    if (rete_riscaldamento())
        riga(d.pompa_giri_variabili == 1 ? "pompa a giri variabili" : "pompa a giri fisso");
    for (int s = 1; s <= num_slot_pompe; ++s) {
        if (!slot_pompa_usato(s)) continue;
        std::string r = "Pompa:" + str_intero(s, 2) + " cod=" + str_intero(d.codici_pompe[s], 3) + " " +
                        cella(nome_pompa(d.codici_pompe[s]), 25) + " Ramo:" + str_intero(d.rami_pompe[s], 3);
        // the speed of slot 1 as a percentage of the nominal speed (100 at fixed speed)
        if (s == 1) r += " giri=" + str_intero(d.velocita_pompe[1], 3) + "%";
        riga(r);
    }
}

void riepilogo_serie_progetto() {
    tdati_generali& d = dati_generali;
    if (rete_idrosanitaria()) {
        // The text keeps the stored number before the series is reset to 1 when outside 1..8. A
        // stored 12 is therefore printed as "12" beside the name of series 1.
        const std::string scritta = str_intero(d.serie_progetto, 2);
        // The reset is written back into dati_generali.
        if (d.serie_progetto < 1 || d.serie_progetto > 8) d.serie_progetto = 1;
        riga("Serie tubi di default nel progetto:" + scritta + ":" + nomi_serie_uni806[d.serie_progetto]);
        return;
    }
    riga("Serie tubi di default nel progetto:" + nome_serie_tubi_sicuro(d.serie_progetto));
}

void riga_pressione_alimentazione() {
    if (ingressi_carico_generale > 0)
        riga("Pressione alimentazione dati generali[mH2O] :" +
             str_reale(dati_generali.carico_alimentazione(), 7, 3));
}

void riepilogo_scarichi() {
    const tdati_generali& d = dati_generali;
    riga("Riempimento in altezza % dei tubi      =" + str_reale(d.riempimento, 4, 0));
    // Drainage reuses general fields: pressione_minima_erogatori is printed as the frequency
    // coefficient, and passi_quote_variabili picks the column table 1..4.
    riga("coefficiente di frequenza=" + str_reale(d.pressione_minima_erogatori, 3, 1));
    const int tabella = d.passi_quote_variabili;
    riga("tabella di default colonne=" +
         (tabella >= 1 && tabella <= 4 ? sistemi_colonne_scarico[tabella].str() : std::string()));
    riga("pendenza default          =" + str_reale(d.pendenza_default(), 4, 1));
}

void riepilogo_rete_aeraulica() {
    const tdati_generali& d = dati_generali;
    riga("Tolleranza nel progetto canali rettangolari:" + str_reale(d.tolleranza_canali, 5, 0));
    riga(d.ottimizzazione_selezione != 0 ? "OTTIMIZZAZIONE NELLA SELEZIONE :ATTIVA"
                                         : "OTTIMIZZAZIONE NELLA SELEZIONE :NON ATTIVA");
    riga("fluido:Aria a t=" + str_reale(d.temperatura_aria, 5, 1) +
         " Altezza SLM:" + str_reale(d.altitudine, 6, 0));
    riga(descrizione_aria().str());
    if (d.raccordo_mandata != 0)
        riga("DERIVAZIONE mandata STANDARD=" + descrizione_raccordo(1, d.raccordo_mandata));
    // the return fitting is one of the return texts
    if (d.raccordo_ripresa != 0)
        riga("DERIVAZIONE ripresa STANDARD=" + descrizione_raccordo(0, d.raccordo_ripresa));
    if (d.altezza_max_canali > 0)
        riga("altezza massima canali =" + str_reale(d.altezza_max_canali, 5, 0) + " mm");
    else
        riga("altezza massima canali non definita");
    // The outlet counts are recomputed here before they are printed.
    conta_bocchette();
    riga("Bocchette di mandata=" + str_intero(num_bocchette_mandata, 3) +
         " Bocchette di ripresa=" + str_intero(num_bocchette_ripresa, 3));
    riga(d.bilanciamento_globale != 0 ? "bilanciamento globale :ATTIVO "
                                      : "bilanciamento globale:NON ATTIVO");
}

namespace {

// The supply pressure as PAL= sets it, in the unit its echo names.
std::string pressione_alimentazione_relativa() {
    return "Pressione alimentazione=" + str_reale(dati_generali.pressione_gas, 6, 1) + "[" +
           std::string(unita_pressione_alimentazione()) + "]";
}

}  // namespace

void riepilogo_gas() {
    const tdati_generali& d = dati_generali;
    riga(pressione_alimentazione_relativa() + (rete_gas_media() ? " MEDIA pressione" : " BASSA Pressione"));
    riga("formula di calcolo delle perdite = RENOUARDT");
    // The same perdita_ammessa is a loss per metre at medium pressure and a total loss from supply
    // to users at low pressure.
    if (rete_gas_media())
        riga("Calcolo a perdita unitaria=" + str_reale(d.perdita_ammessa, 8, 2) + " Pa/m");
    else
        riga("Calcolo a perdita ammessa" + str_reale(d.perdita_ammessa, 8, 2) + " Pa" +
             " fra alimentazione e le utenze");
    riga(riga_fluido(d.fluido));
    riepilogo_serie_progetto();
}

void riepilogo_idrosanitario() {
    riga("CALCOLO secondo norma UNI 806");
    riga("diametri dalle unità di carico: le pressioni alle utenze non sono verificate");
    riepilogo_serie_progetto();
}

void riepilogo_utenze_generiche() {
    tdati_generali& d = dati_generali;
    riepilogo_serie_progetto();
    riga_pressione_alimentazione();
    riga("perdita di carico unitaria ammessa=" + str_reale(d.perdita_ammessa, 8, 2) + " Pa/m");
    riga(riga_fluido(d.fluido));
    if (d.quote_variabili == 1) {
        riga("Calcolo con quote variabili");
        if (!rete_acquedotto()) {
            // Only the step count is tested for the "[default]" mark. A zero time step is filled
            // with 60 without the mark. Both fills are stored in dati_generali.
            const bool di_default = d.passi_quote_variabili == 0;
            if (d.passi_quote_variabili == 0) d.passi_quote_variabili = 5;
            if (d.passo_tempo_quote == 0) d.passo_tempo_quote = 60;
            riga(std::string(di_default ? "[default] " : "") +
                 "numero iterazioni=" + str_intero(d.passi_quote_variabili, 3) +
                 " intervallo di tempo in sec=" + str_intero(d.passo_tempo_quote, 6));
        }
    }
    riga("formula calcolo perdite di carico DARCY-WEISBACH");
    // For the aqueduct kind, a non-zero serie_detentori is reported as variable demand.
    if (rete_acquedotto() && d.serie_detentori != 0) riga("Calcolo con domanda variabile");
    if (rete_acquedotto() && d.quota_default > 0)
        riga("Quota geometrica di default utenze:" + str_reale(d.quota_default, 5, 1) + " m");
    if (d.serie_valvole != 0) {
        riga("ASSEGNO A TUTTE LE UTENZE LA SERIE DI VALVOLE:" + str_intero(d.serie_valvole, 3));
        // The valve code line is written only inside a set valve series.
        if (d.valvola_utenze != 0)
            riga("ASSEGNO A TUTTE LE UTENZE LA VALVOLA:" + str_intero(d.valvola_utenze, 3));
    }
}

void riepilogo_riscaldamento() {
    const tdati_generali& d = dati_generali;
    riepilogo_serie_progetto();
    riga("perdita di carico unitaria ammessa nel progetto tubazioni=" + str_reale(d.perdita_ammessa, 8, 2) +
         " Pa/m");
    riga(riga_fluido(d.fluido));
    riga("formula calcolo perdite di carico :DARCY-WEISBACH");
    riga("Temperatura di mandata ai corpi termici:" + str_reale(d.temperatura_mandata, 7, 1) +
         "°C  Salto termico:" + str_reale(d.salto_termico, 6, 1) + "°C");
    riga("Temperatura ambiente:" + str_reale(d.temperatura_ambiente, 7, 1) + "°C");
    riga(std::string("Bilancio tutto:") + (d.bilanciamento_globale != 0 ? "Si" : "No"));
    const std::string detentori =
        d.serie_detentori == 0 ? "nessuna" : nome_serie_detentori(d.serie_detentori);
    riga_con_nome("Serie detentori default :", detentori);
    if (d.bilanciamento_globale != 0)
        riga_con_nome("bilanciamento globale :ATTIVO con serie detentori=", detentori);
    else
        riga("bilanciamento globale:NON ATTIVO");
    riga_con_nome("Assegno a tutte le utenze la serie di valvole:",
                  d.serie_valvole == 0 ? std::string("nessuna") : nome_serie_valvole(d.serie_valvole));
    riga("Altezza max impianto[m]                        :" + str_reale(d.altezza_impianto(), 7, 3));
    // the setting is entered in bar
    riga("Pressione taratura valvola sicurezza[bar]      :" + str_reale(d.pressione_valvola_sicurezza, 7, 3));
    riga("Volume acqua caldaia[litri]                    :" + str_reale(d.volume_caldaia, 7, 3));
    // a two-pipe circuit is drawn as its supply; the return is its mirror
    if (rete_due_tubi()) riga("ritorno uguale alla mandata disegnata: perdite, computo e acqua dei tubi x 2");
}

void riepilogo_pompe_antincendio() {
    for (int s = 1; s <= num_slot_pompe; ++s) {
        if (!slot_pompa_usato(s)) continue;
        // The separator follows only a block actually written; a pump without a curve file leaves
        // no trace.
        if (stampa_dati_pompa(dati_generali.codici_pompe[s])) riga_separatore_tabulato();
    }
}

void riepilogo_antincendio() {
    tdati_generali& d = dati_generali;
    riepilogo_serie_progetto();
    riga("perdita di carico unitaria ammessa=" + str_reale(d.perdita_ammessa, 5, 0) + " Pa/m");
    riepilogo_pompe_antincendio();
    riga_pressione_alimentazione();
    riga("pressione minima agli erogatori antincendio[bar]:" + str_reale(d.pressione_minima_erogatori, 7, 3));
    // The fluid field holds the fire mode here. Outside 1..4 it is reset to 3 and stored.
    if (d.fluido < 1 || d.fluido > 4) d.fluido = 3;
    // A calculation runs the case in force, which a MODO= text of the drawing may have changed
    // from the stored mode: its listing names that case.
    const bool caso_valido = caso_calcolo >= 1 && caso_calcolo <= 4;
    // With modo_riepilogo 0 and caso_calcolo 2, case 2 is named even when the stored mode is 1.
    // With modo_riepilogo 1, the stored mode is always named.
    const int modo = modo_riepilogo == 0 && caso_valido ? caso_calcolo : d.fluido;
    riga("modalità calcolo antincendio =" + modi_calcolo_antincendio[modo]);
    riga("tempo di funzionamento[min]=" + str_intero(d.tempo_funzionamento, 4));
}

void riepilogo_aria_compressa() {
    const tdati_generali& d = dati_generali;
    riga(pressione_alimentazione_relativa());
    riga("formula di calcolo delle perdite = Darcy");
    riga("viscosità cinematica[cst]=" + str_reale(viscosita, 4, 2) +
         "  massavolumica[kg/mc]=" + str_reale(densita, 4, 2));
    riga("Calcolo a perdita unitaria=" + str_reale(d.perdita_ammessa, 8, 2) + " Pa/m");
    // salto_termico is reused here as the simultaneity factor.
    riga("fattore di contemporaneità=" + str_reale(d.salto_termico, 4, 2));
    riepilogo_serie_progetto();
}

void riepilogo_fognature() {
    const int k = dati_generali.tempo_funzionamento;
    // A code outside 1..100 gives a default-constructed record, so the lines print its empty name
    // and default numbers.
    const tpioggia pioggia = k >= 1 && k <= 100 ? piogge[k] : tpioggia{};
    riga("%Rete fognature urbane");
    riga("Pioggia=" + pioggia.nome);
    riga("equazione pioggia=" + str_reale(pioggia.a, 5, 1) + "t^" + str_reale(pioggia.n, 5, 3) +
         "  durata pioggia=" + str_reale(pioggia.durata, 5, 0));
}

void report_parametri_progetto(std::uint8_t modo) {
    // Kept for the fire block, which reads it through riepilogo_antincendio.
    modo_riepilogo = modo;
    intestazione_dati_progetto();
    // The tests are independent, so a kind matching several predicates gets each of their blocks.
    // Aqueduct and sprinkler networks both write riepilogo_utenze_generiche, through the later
    // line and the line for generic users respectively.
    if (rete_scarichi()) riepilogo_scarichi();
    if (rete_riscaldamento() || rete_generica() || rete_antincendio() || rete_acquedotto() ||
        rete_irrigatori())
        riepilogo_pompe_progetto();
    // drainage shares the air kinds' family but has no ducts, outlets or air
    if (rete_di_canali()) riepilogo_rete_aeraulica();
    if (rete_gas()) riepilogo_gas();
    if (rete_idrosanitaria()) riepilogo_idrosanitario();
    if (rete_irrigatori() || rete_generica()) riepilogo_utenze_generiche();
    if (rete_riscaldamento()) riepilogo_riscaldamento();
    if (rete_antincendio()) riepilogo_antincendio();
    if (rete_acquedotto()) riepilogo_utenze_generiche();
    if (rete_fognature()) riepilogo_fognature();
    if (rete_aria_compressa()) riepilogo_aria_compressa();

    const char* const variabili = "assegnazione parametri in funzione di dati ingresso variabili";
    // The heading is written in any case, and written again above the two parameter lines when
    // componi_riga_parametri reports them defined.
    riga(variabili);
    stringa riga_xyzw, riga_abcd;
    std::uint8_t definiti = 0;
    componi_riga_parametri(riga_xyzw, riga_abcd, definiti);
    if (definiti == 1) {
        riga(variabili);
        riga(riga_xyzw.str());
        riga(riga_abcd.str());
    }
}

void report_assegnazioni_non_default(std::uint8_t /*modo*/) {
    // Sanitary networks have no such report; the mode is not read.
    if (rete_idrosanitaria()) return;
    const bool aria = rete_aeraulica();
    riga("%Esame assegnazioni non di default.. ");
    riga(aria ? "%Scelta canali" : "%scelta tubazioni");

    // duct series 1 and 2 are series 90 and 91 of the archive
    const int scarto = aria ? 89 : 0;
    int conta = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        std::string testo;
        if (r.serie_default == 0 && r.serie > 0) {
            testo = "serie:" + nome_serie_tubi_sicuro(r.serie + scarto);
            ++conta;
        }
        // A fixed diameter replaces the series text on the same branch, yet both conditions are
        // counted. Such a branch adds 2 to conta but prints one line.
        if (r.diametro_fisso == 1) {
            ++conta;
            if (!aria) {
                // Loads the pipe into tubo_corrente, whose series is read on the next line.
                carica_tubo(r.tubazione);
                testo = "nessun progetto: " + nome_serie_tubi_sicuro(tubo_corrente.serie + scarto) + " " +
                        nome_tubo(r.tubazione).str() + " cod=" + str_intero(r.tubazione, 3);
            } else {
                testo = "nessun progetto: " + nome_serie_tubi_sicuro(scarto + tipo_canale(r.tubazione)) +
                        " " + nome_canale(r.tubazione).str();
            }
        }
        if (!testo.empty()) riga("ramo:" + str_intero(i, 3) + "  " + testo);
    }
    riga("%TUBAZIONI:criteri di progetto");
    if (conta > 0) riga("condizioni non di default delle tubazioni=" + str_intero(conta, 3));

    // Valves, lockshield valves and radiators are examined only for calculation methods from 3 up,
    // and never for air networks.
    if (dati_generali.metodo_calcolo < 3 || aria) return;

    riga("%VALVOLE");
    conta = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        // Every branch without default valves is counted, even one that has neither a series nor a
        // valve to print.
        if (r.valvole_default != 0) continue;
        ++conta;
        if (r.serie_valvole > 0)
            riga("ramo:" + str_intero(i, 3) + "  serie valvole:" + str_intero(r.serie_valvole, 3));
        if (r.valvola > 0)
            riga("ramo:" + str_intero(i, 3) + " valvola codice:" + str_intero(r.valvola, 3) +
                 " Num:" + str_intero(r.numero_valvole, 3));
    }
    if (conta > 0) riga("condizioni non di default delle valvole=" + str_intero(conta, 3));

    // Lockshield valves are examined only for network kinds up to 7.
    if (dati_generali.tipo_rete <= 7) {
        riga("%DETENTORI");
        conta = 0;
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            const tramo& r = rami[i];
            if (r.detentori_default != 0) continue;
            ++conta;
            if (r.nessuna_serie_detentori == 0 && r.serie_detentori > 0)
                riga("ramo:" + str_intero(i, 3) + "  serie detentori:" + str_intero(r.serie_detentori, 3));
            if (r.nessuna_serie_detentori == 1)
                riga("ramo:" + str_intero(i, 3) + "  nessuna serie detentori");
        }
        if (conta > 0) riga("condizioni non di default detentori=" + str_intero(conta, 3));
    }

    if (rete_radiatori()) {
        riga("%CORPI TERMICI");
        conta = 0;
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            const tutenza& t = utenze[u];
            // Only radiators fed by a branch and whose element count was set by hand are listed.
            if (t.ramo < 1 || t.elementi_da_progetto != 0) continue;
            // the radiator is found by the branch that feeds it
            riga("ramo :" + str_intero(t.ramo, 3) +
                 "  verifica  numero elem:" + str_intero(t.numero_elementi, 3));
            ++conta;
        }
        if (conta > 0) riga("condizioni non di default tradiatori=" + str_intero(conta, 3));
    }
}

}  // namespace idraven

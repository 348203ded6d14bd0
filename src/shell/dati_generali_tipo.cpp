/*
 * Builds, edits and reads back the general-data grid of a project. Numeric network kinds are
 * grouped into families, and each family decides the grid's row count, labels, list-backed rows
 * and accepted ranges. applica_preset_tipo fills dati_generali with defaults for a kind;
 * costruisci lays out the grid from dati_generali; clic handles a click on a row by toggling a
 * flag or opening a chooser, writing the result back at once; chiudi parses the typed cells and
 * stores them only when every one is accepted. costruisci must run first, because clic and chiudi
 * rely on the tipo_ and row arrays it sets.
 */
#include "shell/dati_generali_tipo.h"

#include <cmath>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "calc/zone_calcolo.h"
#include "components/accidentalita.h"
#include "components/fluidi.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "results/computi.h"
#include "results/dati_progetto.h"
#include "results/righe_utenze.h"
#include "shell/browser_unit.h"

namespace idraven {

namespace {

// Groups of network kinds that share grid rows, presets and a help page. A kind that no case names
// falls into altra, which gets no family labels and no help page.
enum class famiglia {
    gas,
    aria_compressa,
    sanitaria,
    riscaldamento,
    generica,
    antincendio,
    aeraulica,
    scarichi,
    acquedotto,
    irrigazione,
    fognature,
    altra
};

// Several kinds share a family. For example, kinds 3, 4 and 5 are all riscaldamento, and kinds 7
// and 77 are generica, differing only in their help page.
famiglia famiglia_tipo(int tipo) {
    switch (tipo) {
        case 1:
            return famiglia::gas;
        case 99:
            return famiglia::aria_compressa;
        case 2:
        case 16:
            return famiglia::sanitaria;
        case 3:
        case 4:
        case 5:
            return famiglia::riscaldamento;
        case 7:
        case 77:
            return famiglia::generica;
        case 8:
            return famiglia::antincendio;
        case 10:
        case 11:
            return famiglia::aeraulica;
        case 12:
            return famiglia::scarichi;
        case 20:
            return famiglia::acquedotto;
        case 88:
            return famiglia::irrigazione;
        case 30:
            return famiglia::fognature;
        default:
            return famiglia::altra;
    }
}

std::string si_no(bool si) { return si ? "SI" : "NO"; }

// Without the blanks at its right (fixed-width names).
std::string senza_spazi_finali(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // Only blanks are stripped, so tabs or other trailing characters stay.
    return s;
}

// The fluid name cut by parte_sinistra to n characters, then stripped of the blanks left at its
// right.
std::string nome_fluido_corto(int codice, int n) {
    return senza_spazi_finali(parte_sinistra(nome_fluido(codice).str(), n));
}

// Supply fittings (side 1) and return fittings (side 0) of the air-duct grid.
constexpr int lato_mandata = 1;
// The side value passed to descrizione_raccordo for the return fittings; row 7 of the air-duct
// grid uses it.
constexpr int lato_ripresa = 0;
// The number of supply-fitting choices offered by list 51 on row 6.
constexpr int righe_raccordi_mandata = 6;
// The number of return-fitting choices offered by list 52 on row 7.
constexpr int righe_raccordi_ripresa = 4;

// Yearly operating hours of the pumps (the pump report's yearly energy), in the kinds whose
// grid shows them (ore_funzionamento_nel_modulo).
constexpr double ore_annue_massime = 100000;
// A new heating project's pumps run through the heating season: 15 October to 15 April
// (183 days) at up to 14 hours a day, the season of climate zone E of DPR 412/93, which holds
// most of northern Italy.
constexpr double ore_stagione_riscaldamento = 183.0 * 14.0;

}  // namespace

// --- Presets --------------------------------------------------------------------------

void applica_preset_tipo(int tipo) {
    // Only the fields named for the kind are written; everything else keeps its value, and a kind
    // with no case changes nothing. Several fields carry a kind-specific meaning: for example,
    // riempimento is yearly pump hours in some kinds and percentage fill in drains.
    tdati_generali& d = dati_generali;
    switch (tipo) {
        case 1:
            d.serie_progetto = 14;
            d.fluido = 11;
            d.perdita_ammessa = 200.0;
            d.pressione_gas = 5.0;
            break;
        case 99:
            d.serie_progetto = 14;
            d.perdita_ammessa = 350.0;
            d.pressione_gas = 7.0;
            // In compressed air, salto_termico holds the utilisation factor that the grid shows on
            // row 4.
            d.salto_termico = 0.75;
            break;
        case 2:
            d.serie_progetto = 1;
            break;
        case 3:
        case 4:
        case 5:
            // Heating kinds take their pipe series, heating parameter, valve and valve-holder
            // series and relief-valve pressure from program options 11, 113, 57, 58 and 86.
            d.serie_progetto = static_cast<std::int16_t>(opzione_intera(11));
            d.fluido = 5;
            d.perdita_ammessa = 300.0;
            d.temperatura_ambiente = 20.0;
            d.salto_termico = 10.0;
            d.parametro_riscaldamento = static_cast<std::int16_t>(opzione_intera(113));
            d.temperatura_mandata = 75.0;
            d.serie_detentori = static_cast<std::int16_t>(opzione_intera(57));
            d.serie_valvole = static_cast<std::int16_t>(opzione_intera(58));
            d.pressione_valvola_sicurezza = opzione_intera(86);
            d.pressione_gas = 0.0;
            // The yearly pump hours come to 183 × 14 = 2562 h; they are shown on row 13 when the
            // kind shows that row.
            d.riempimento = ore_stagione_riscaldamento;
            break;
        case 7:
        case 77:
            d.serie_progetto = 14;
            d.fluido = 2;
            d.perdita_ammessa = 350.0;
            // Here riempimento is the 1000 yearly hours read back on the last row, when the
            // generic kind shows that row.
            d.riempimento = 1000.0;
            break;
        case 8:
            d.serie_progetto = 16;
            d.perdita_ammessa = 300.0;
            d.imposta_carico_alimentazione(0.0);
            d.pressione_minima_erogatori = 2.0;
            // Also sets the global calculation case to 3, which the grid shows as "utenze attive".
            caso_calcolo = 3;
            // For fire-fighting, tempo_funzionamento is the run time in minutes shown on row 9.
            d.tempo_funzionamento = 60;
            break;
        case 12: {
            d.serie_progetto = 44;
            const std::uint16_t opzione = opzione_intera(69);
            // Option 69 when it is non-zero; otherwise 85.
            d.parametro_scarichi = opzione != 0 ? static_cast<double>(opzione) : 85.0;
            // For drains, riempimento is the percentage fill shown on row 2.
            d.riempimento = 50.0;
            // For drains, this field holds the frequency coefficient shown on row 3 and accepted
            // from 0.5 to 1.2.
            d.pressione_minima_erogatori = 1.0;
            break;
        }
        case 20:
            d.serie_progetto = 16;
            d.perdita_ammessa = 350.0;
            d.quota_default = 10.0;
            d.imposta_carico_alimentazione(25.0);
            d.serie_detentori = 0;
            break;
        case 30:
            d.serie_progetto = 0;
            // For urban sewers, tempo_funzionamento indexes the design rain in piogge; row 2 of
            // the grid shows it.
            d.tempo_funzionamento = 1;
            d.imposta_pendenza_default(3.0);
            break;
        case 88:
            d.serie_progetto = 16;
            d.perdita_ammessa = 300.0;
            d.quota_default = 0.0;
            d.imposta_carico_alimentazione(25.0);
            break;
        // Only kind 10 gets these duct defaults; kind 11, though in the same family, is left
        // unchanged.
        case 10:
            d.altezza_max_canali = 0.0;
            d.temperatura_esterna_canali = 20.0;
            d.trasmittanza_canali = 1.0;
            break;
        default:
            break;
    }
}

// The result is the form call's own result.
bool mostra_dati_generali() { return ui().mostra_form("TFORM_GEN"); }

// --- Texts ----------------------------------------------------------------------------

std::string testo_caso_antincendio(int caso) {
    static const char* const testi[4] = {"utenze più favorite", "utenze meno favorite", "utenze attive",
                                         "utenze più favorite e meno favorite"};
    // Cases 1 to 4 pick a text; any other case gives an empty cell.
    return caso >= 1 && caso <= 4 ? testi[caso - 1] : "";
}

std::string testo_tabella_colonne(int tabella) {
    static const char* const testi[num_tabelle_colonne] = {
        "ventilazione primaria braga a squadra", "ventilazione primaria braga ad angolo",
        "ventilazione secondaria braga a squadra", "ventilazione secondaria braga ad angolo"};
    // Tables from 1 to num_tabelle_colonne pick a text; any other value gives an empty cell.
    return tabella >= 1 && tabella <= num_tabelle_colonne ? testi[tabella - 1] : "";
}

std::string pagina_help_generali(int tipo) {
    // Urban sewers and unlisted kinds get an empty page name, and vai_help then opens nothing.
    switch (famiglia_tipo(tipo)) {
        case famiglia::gas:
            return "rete_gas.htm";
        case famiglia::sanitaria:
            return "idrosan.htm";
        case famiglia::riscaldamento:
            return "reti_riscaldamento.htm";
        case famiglia::antincendio:
            return "reti_antincendio.htm";
        case famiglia::scarichi:
            return "reti_scarico.htm";
        case famiglia::aeraulica:
            return "reti_aerauliche.htm";
        case famiglia::acquedotto:
            return "le_reti_acquedottistiche.html";
        case famiglia::generica:
            // Kind 77 gets the pool page; kind 7 gets the generic page.
            return tipo == 77 ? "reti_piscine.html" : "reti_generiche.html";
        case famiglia::irrigazione:
            return "la_rete_irrigatori.htm";
        case famiglia::aria_compressa:
            return "ariacompressa.htm";
        default:
            return "";
    }
}

std::string testo_valore_generali(double x, int w) {
    // The value is written with three decimals, then togli_zeri_decimali drops the trailing zeros;
    // a result of "-0" is shown as "0".
    std::string s = togli_zeri_decimali(str_reale(x, 0, 3));
    if (s == "-0") s = "0";
    // Left-padded with blanks up to w characters. A longer text is left as it is, and w 0 adds no
    // padding.
    if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
    return s;
}

// --- Grid -----------------------------------------------------------------------------

void griglia_generali::scrivi_cella_generali(int colonna, int riga, const std::string& testo) {
    // texts as the program writes them elsewhere: units keep their case ([Pa/m], [°C])
    if (riga < 1 || riga > num_righe()) return;
    // Rows outside 1..num_righe() are ignored, which keeps this index in range.
    const auto i = static_cast<std::size_t>(riga - 1);
    if (colonna == 0) {
        // The raw label is kept for numbering and for naming the datum in rejection messages; an
        // empty label leaves the shown cell empty too.
        grezze_[i] = testo;
        // The shown label gets its displayed number. While costruisci runs, righe_mostrate is
        // still empty, so the row's own number is used and is corrected later.
        etichette[i] = testo.empty() ? testo : "[" + str_intero(numero_mostrato(riga), 2) + "] " + testo;
    } else {
        valori[i] = testo;
        // mostrati_ keeps the text as last written. chiudi compares the cell with it, so a value
        // written here, including by clic, counts as not typed.
        mostrati_[i] = testo;
    }
}

int griglia_generali::numero_mostrato(int riga) const {
    // The displayed number is the row's position in righe_mostrate, counted from 1. For example,
    // with rows {1,2,3,5,7,9} shown, row 9 is shown as 6.
    for (std::size_t p = 0; p < righe_mostrate.size(); ++p)
        if (righe_mostrate[p] == riga) return static_cast<int>(p) + 1;
    // A row that is not listed keeps its own number.
    return riga;
}

void griglia_generali::valore(int riga, const std::string& testo) { scrivi_cella_generali(1, riga, testo); }

void griglia_generali::etichetta(int riga, const std::string& testo, bool lista) {
    scrivi_cella_generali(0, riga, testo);
    // Records whether a click on this row opens a list or toggle rather than waiting for typed
    // input.
    con_lista[static_cast<std::size_t>(riga - 1)] = lista;
}

void griglia_generali::serie_tubi_riga() {
    const int s = dati_generali.serie_progetto;
    // A series that serie_tubi_nominata rejects leaves the cell blank.
    valore(1, serie_tubi_nominata(s) ? senza_spazi_finali(nome_serie_tubi(s).str()) : "");
}

// The row of the pumps' yearly hours in the kinds that show them (ore_funzionamento_nel_modulo
// decides which): heating above its balancing switch, any other kind as its last row; 0 in
// the kinds that do not show them.
int griglia_generali::riga_ore_funzionamento() const {
    // For heating, row 13 is left empty by costruisci between the pump row and the balancing row.
    if (!ore_funzionamento_nel_modulo(tipo_)) return 0;
    // Other kinds use their last row. For example, the generic grid has 6 rows with labels on rows
    // 1 to 5, so the hours go on row 6.
    return famiglia_tipo(tipo_) == famiglia::riscaldamento ? 13 : num_righe();
}

void griglia_generali::ore_funzionamento_riga() {
    const int riga = riga_ore_funzionamento();
    if (riga == 0) return;
    etichetta(riga, "ORE ANNUE FUNZIONAMENTO [h] =");
    // The hours are the riempimento field, shown at width 7.
    valore(riga, testo_valore_generali(dati_generali.riempimento, 7));
}

void griglia_generali::leggi_ore_funzionamento() {
    const int riga = riga_ore_funzionamento();
    // Accepted from 0 to ore_annue_massime; a rejected value leaves riempimento as it was.
    if (riga > 0) leggi_valore_riga(riga, 0, ore_annue_massime, dati_generali.riempimento);
}

void griglia_generali::costruisci() {
    tdati_generali& d = dati_generali;
    // tipo_ is captured here, and clic, chiudi and vai_help all work from it, even if
    // dati_generali.tipo_rete changes later.
    tipo_ = d.tipo_rete;
    const famiglia f = famiglia_tipo(tipo_);
    // Drains, aqueducts and unlisted kinds keep the default of 5 rows.
    int righe = 5;
    switch (f) {
        case famiglia::gas:
        case famiglia::aria_compressa:
            righe = 4;
            break;
        case famiglia::sanitaria:
            righe = 1;
            break;
        case famiglia::riscaldamento:
        case famiglia::aeraulica:
            righe = 14;
            break;
        case famiglia::generica:
            righe = 6;
            break;
        case famiglia::antincendio:
            righe = 9;
            break;
        case famiglia::irrigazione:
            righe = 8;
            break;
        case famiglia::fognature:
            righe = 3;
            break;
        default:
            break;
    }
    titolo = "DATI GENERALI";
    // Every row array is resized together, so a row index valid for one is valid for all.
    etichette.assign(static_cast<std::size_t>(righe), "");
    grezze_.assign(static_cast<std::size_t>(righe), "");
    // Clearing the shown rows makes numero_mostrato fall back to row numbers until the loop at the
    // end rebuilds the list.
    righe_mostrate.clear();
    valori.assign(static_cast<std::size_t>(righe), "");
    mostrati_.assign(static_cast<std::size_t>(righe), "");
    con_lista.assign(static_cast<std::size_t>(righe), false);
    const std::string serie = "    SERIE TUBAZIONE PER IL PROGETTO ";

    switch (f) {
        case famiglia::gas:
            titolo = "Progetto rete gas  bassa/media pressione";
            etichetta(1, "   serie tubazione per il progetto", true);
            serie_tubi_riga();
            etichetta(2, "   Gas       ", true);
            valore(2, nome_fluido_corto(d.fluido, 20));
            etichetta(3, "Caduta pressione alimentazione-utenze[Pa]/ perdita ammessa progetto[Pa/m]");
            valore(3, testo_valore_generali(d.perdita_ammessa, 4));
            etichetta(4, "Pressione alimentazione rel [kPa](se >5 media pressione)=");
            valore(4, testo_valore_generali(d.pressione_gas, 4));
            break;
        case famiglia::aria_compressa:
            titolo = "Progetto rete aria compressa";
            etichetta(1, "   serie tubazione per il progetto", true);
            serie_tubi_riga();
            etichetta(2, "perdita di carico ammessa nel calcolo di progetto [Pa/m]");
            valore(2, testo_valore_generali(d.perdita_ammessa, 4));
            etichetta(3, "Pressione alimentazione  [bar]");
            valore(3, testo_valore_generali(d.pressione_gas, 4));
            etichetta(4, "fattore di utilizzo [0..1 ");
            valore(4, testo_valore_generali(d.salto_termico, 4));
            break;
        case famiglia::sanitaria:
            titolo = "PROGETTO RETE IDROSANITARIA secondo norma uni en 806";
            // An out-of-range table is corrected to 1 in the data itself, not only in the cell.
            if (d.serie_progetto < 1 || d.serie_progetto > 8) d.serie_progetto = 1;
            etichetta(1, "    Prospetto tubazioni", true);
            valore(1, str_intero(d.serie_progetto) + "=" +
                          senza_spazi_finali(nomi_serie_uni806[d.serie_progetto].str()));
            break;
        case famiglia::riscaldamento:
            // the analysis of the drawing gives every radiator project kind 4: the one-pipe
            // flag tells a one-pipe circuit
            titolo = tipo_ == 5                      ? "PROGETTO RETE con fancoil"
                     : tipo_ == 4 && d.monotubo == 1 ? "PROGETTO RETE con radiatori monotubo"
                                                     : "PROGETTO RETE con radiatori";
            etichetta(1, serie, true);
            serie_tubi_riga();
            etichetta(2, "    FLUIDO       ", true);
            valore(2, nome_fluido_corto(d.fluido, 20));
            etichetta(3, "PERDITA DI PRESSIONE AMMESSA[Pa/m]=");
            valore(3, testo_valore_generali(d.perdita_ammessa, 4));
            etichetta(4, "TEMPERATURA DI MANDATA      [°C] =");
            valore(4, testo_valore_generali(d.temperatura_mandata, 4));
            etichetta(5, "SALTO TERMICO AMMESSO       [°C] =");
            valore(5, testo_valore_generali(d.salto_termico, 4));
            etichetta(6, "Temperatura ambiente default[°C] =");
            valore(6, testo_valore_generali(d.temperatura_ambiente, 4));
            etichetta(7, "    Serie valvole utenze", true);
            // A valve series outside the known range leaves the cell blank without changing the
            // stored series.
            if (d.serie_valvole >= 1 && d.serie_valvole <= num_serie_valvole)
                valore(7, senza_spazi_finali(serie_valvole[d.serie_valvole].str()));
            etichetta(8, "    Serie detentori default", true);
            if (d.serie_detentori >= 1 && d.serie_detentori <= num_serie_detentori)
                valore(8, senza_spazi_finali(serie_detentori[d.serie_detentori].str()));
            etichetta(9, "VOLUME ACQUA CALDAIA  [litri] =");
            valore(9, testo_valore_generali(d.volume_caldaia, 5));
            etichetta(10, "ALTEZZA MAX IMPIANTO     [m]    =");
            valore(10, testo_valore_generali(d.altezza_impianto(), 5));
            etichetta(11, "PRESSIONE SCARICO VALV SICUR [bar] =");
            valore(11, testo_valore_generali(d.pressione_valvola_sicurezza, 5));
            etichetta(12, "pompa a giri variabili", true);
            valore(12, si_no(d.pompa_giri_variabili == 1));
            // Row 13 is left for the pumps' yearly hours.
            etichetta(14, "    BILANCIAMENTO GLOBALE", true);
            valore(14, si_no(d.bilanciamento_globale != 0));
            break;
        case famiglia::generica:
            titolo = "PROGETTO RETE GENERICA";
            // A missing fluid is set to code 2 in the data before it is shown.
            if (d.fluido == 0) d.fluido = 2;
            etichetta(1, serie, true);
            serie_tubi_riga();
            etichetta(2, "    FLUIDO       ", true);
            valore(2, nome_fluido_corto(d.fluido, 20));
            etichetta(3, "PERDITA DI PRESSIONE AMMESSA[Pa/m]=");
            valore(3, testo_valore_generali(d.perdita_ammessa, 6));
            etichetta(4, "velocità max aspirazione[m/s]=");
            valore(4, testo_valore_generali(velocita_max_aspirazione, 4));
            etichetta(5, "velocità max mandata    [m/s]=");
            valore(5, testo_valore_generali(velocita_max_mandata, 4));
            break;
        case famiglia::antincendio:
            titolo = "PROGETTO RETE ANTINCENDIO";
            // An out-of-range global case is corrected to 3 before it is shown.
            if (caso_calcolo < 1 || caso_calcolo > 4) caso_calcolo = 3;
            etichetta(1, serie, true);
            serie_tubi_riga();
            etichetta(2, "Perdita di pressione ammessa      [Pa/m]");
            valore(2, testo_valore_generali(d.perdita_ammessa, 4));
            etichetta(3, "pressione minima agli erogatori    [bar]");
            valore(3, testo_valore_generali(d.pressione_minima_erogatori, 6));
            // Rows 4, 6 and 8 get no label, so they are hidden and renumbered away; row 5 is shown
            // as [04].
            etichetta(5, "modalità calcolo", true);
            valore(5, testo_caso_antincendio(caso_calcolo));
            etichetta(7, "pressione di alimentazione        [mH2O]");
            valore(7, testo_valore_generali(d.carico_alimentazione(), 6));
            etichetta(9, "tempo di funzionamento           [minuti]");
            valore(9, str_intero(d.tempo_funzionamento, 5));
            break;
        case famiglia::aeraulica:
            titolo = "PROGETTO RETE AERAULICA";
            etichetta(1, serie, true);
            // Series 1 means circular ducts; any other value is shown as rectangular.
            valore(1, d.serie_progetto == 1 ? "CIRCOLARI" : "RETTANGOLARI");
            // Row 2 depends on the design mode. Mode 3 has a label but no value, and any other
            // mode leaves the row unlabelled and hidden.
            switch (d.modo_progetto) {
                case 1:
                    etichetta(2, "CADUTA DI PRESSIONE UNITARIA[Pa/m]");
                    valore(2, testo_valore_generali(d.perdita_ammessa, 5));
                    break;
                case 2:
                    etichetta(2, "VELOCITA AMMISSIBILE");
                    valore(2, testo_valore_generali(d.velocita_ammissibile, 5));
                    break;
                case 3:
                    etichetta(2, "CALCOLO A RECUPERO PRESSIONE STATICA");
                    break;
                default:
                    break;
            }
            etichetta(3, "TEMPERATURA ARIA           [°C] =");
            valore(3, testo_valore_generali(d.temperatura_aria, 5));
            etichetta(4, "ALTEZZA SLM                 [m] =");
            valore(4, testo_valore_generali(d.altitudine, 5));
            etichetta(5, "TOLLERANZA  RICERCA CANALI  [%] =");
            valore(5, testo_valore_generali(d.tolleranza_canali, 5));
            etichetta(6, "    raccordo standard mandata", true);
            valore(6, descrizione_raccordo(lato_mandata, d.raccordo_mandata));
            etichetta(7, "    raccordo standard ripresa", true);
            valore(7, descrizione_raccordo(lato_ripresa, d.raccordo_ripresa));
            etichetta(8, "    ricerca automatica discontinuità", true);
            valore(8, si_no(d.ricerca_discontinuita == 1));
            etichetta(9, "altezza max canali rettangolari");
            // Row 9 shows quota_default, copied into altezza_max_canali here; chiudi copies it
            // back, so the two fields stay equal.
            d.altezza_max_canali = d.quota_default;
            valore(9, testo_valore_generali(d.altezza_max_canali, 5));
            etichetta(10, "temperatura esterna canali °C");
            valore(10, testo_valore_generali(d.temperatura_esterna_canali, 5));
            etichetta(11, "valore default trasmittanza canali W/[mq°C]");
            valore(11, testo_valore_generali(d.trasmittanza_canali, 6));
            etichetta(14, "    BILANCIAMENTO GLOBALE", true);
            valore(14, si_no(d.bilanciamento_globale != 0));
            break;
        case famiglia::scarichi:
            titolo = "PROGETTO RETE FOGNARIA";
            // The column-table index is corrected into 1..4 before it picks a text.
            if (d.passi_quote_variabili < 1 || d.passi_quote_variabili > 4) d.passi_quote_variabili = 1;
            etichetta(1, "    Serie tubazioni per il progetto", true);
            serie_tubi_riga();
            etichetta(2, "Riempimento % in altezza dei tubi");
            valore(2, testo_valore_generali(d.riempimento, 4));
            etichetta(3, "Coefficiente di frequenza(da 0,5 a 1,2) ");
            // The drains' frequency coefficient is kept in the pressione_minima_erogatori field.
            valore(3, testo_valore_generali(d.pressione_minima_erogatori, 4));
            etichetta(4, "    Tabella colonne ", true);
            valore(4, testo_tabella_colonne(d.passi_quote_variabili));
            etichetta(5, "Pendenza % default");
            valore(5, testo_valore_generali(d.pendenza_default(), 5));
            break;
        case famiglia::acquedotto:
            titolo = "PROGETTO RETE acquedotti";
            etichetta(1, serie, true);
            serie_tubi_riga();
            etichetta(2, "Perdita di pressione ammessa      [Pa/m]=");
            valore(2, testo_valore_generali(d.perdita_ammessa, 4));
            etichetta(3, "Quota geometrica default [m]=");
            valore(3, testo_valore_generali(d.quota_default, 4));
            etichetta(4, "pressione di alimentazione        [mH2O]");
            valore(4, testo_valore_generali(d.carico_alimentazione(), 4));
            etichetta(5, "curva domanda", true);
            valore(5, si_no(d.serie_detentori == 1));
            break;
        case famiglia::irrigazione:
            titolo = "PROGETTO RETE con irrigatori";
            etichetta(1, serie, true);
            serie_tubi_riga();
            etichetta(2, "Perdita di pressione ammessa      [Pa/m]=");
            valore(2, testo_valore_generali(d.perdita_ammessa, 4));
            etichetta(6, "Quota geometrica default irrigatori[m]=");
            valore(6, testo_valore_generali(d.quota_default, 6));
            etichetta(7, "pressione di alimentazione        [mH2O]");
            valore(7, testo_valore_generali(d.carico_alimentazione(), 6));
            break;
        case famiglia::fognature:
            titolo = "PROGETTO RETE FOGNARIA urbana";
            // A rain index of 0 becomes 1 in the data itself.
            if (d.tempo_funzionamento == 0) d.tempo_funzionamento = 1;
            etichetta(1, "    Serie canali di default", true);
            serie_tubi_riga();
            etichetta(2, "    pioggia di progetto", true);
            // Indexes above 100 leave the cell blank.
            if (d.tempo_funzionamento <= 100)
                valore(2, senza_spazi_finali(piogge[d.tempo_funzionamento].nome.str()));
            etichetta(3, "pendenza default");
            valore(3, testo_valore_generali(d.pendenza_default(), 4));
            break;
        case famiglia::altra:
            break;
    }
    // The hours row is added after the family rows, so it is numbered along with them.
    ore_funzionamento_riga();
    // the rows shown: those with a label, numbered as shown (a kind without rows keeps
    // the form's empty rows)
    for (int r = 1; r <= num_righe(); ++r)
        if (!grezze_[static_cast<std::size_t>(r - 1)].empty()) righe_mostrate.push_back(r);
    // A grid with no labelled rows shows all its rows, numbered as they stand.
    if (righe_mostrate.empty())
        for (int r = 1; r <= num_righe(); ++r) righe_mostrate.push_back(r);
    // Labels are re-prefixed now that righe_mostrate is final. For example, in fire-fighting row 9
    // changes from [09] to [06].
    for (int r = 1; r <= num_righe(); ++r) {
        const std::string& g = grezze_[static_cast<std::size_t>(r - 1)];
        if (!g.empty())
            etichette[static_cast<std::size_t>(r - 1)] = "[" + str_intero(numero_mostrato(r), 2) + "] " + g;
    }
}

void griglia_generali::scegli_serie_tubi() {
    const int n = scegli_da_elenco(21, max_serie_tubi);
    // Leaving the list keeps the current series.
    if (n < 1) return;
    dati_generali.serie_progetto = static_cast<std::int16_t>(n);
    serie_tubi_riga();
}

void griglia_generali::scegli_fluido(int tipo_elenco, int massimo, bool combustibili) {
    const int n = scegli_da_elenco(tipo_elenco, massimo);
    if (n < 1) return;
    if (combustibili) {
        // The fuel list is a subset: its position is mapped through fluidi_combustibili to the
        // fluid code, and the name is shown with up to 30 characters.
        dati_generali.fluido = fluidi_combustibili[n];
        valore(2, nome_fluido_corto(dati_generali.fluido, 30));
    } else {
        // Otherwise the list position is the fluid code itself.
        dati_generali.fluido = static_cast<std::int16_t>(n);
        valore(2, nome_fluido_corto(n, 20));
    }
}

void griglia_generali::clic(int riga) {
    if (riga < 1 || riga > num_righe()) return;
    tdati_generali& d = dati_generali;
    const famiglia f = famiglia_tipo(tipo_);
    // In these families a click on row 1 picks a pipe series from the common list. Drinking water,
    // air ducts and drains handle row 1 in their own cases, and unlisted kinds ignore it.
    const bool serie_tubi_comune = f != famiglia::sanitaria && f != famiglia::aeraulica &&
                                   f != famiglia::scarichi && f != famiglia::altra;
    if (riga == 1 && serie_tubi_comune) {
        scegli_serie_tubi();
        return;
    }
    switch (f) {
        case famiglia::gas:
            if (riga == 2) scegli_fluido(110, num_fluidi_combustibili, true);
            break;
        case famiglia::sanitaria:
            if (riga == 1) {
                const int n = scegli_da_elenco(39, 8);
                if (n < 1) break;  // leaving the list keeps the table
                d.serie_progetto = static_cast<std::int16_t>(n);
                valore(1, str_intero(n) + ":" + senza_spazi_finali(nomi_serie_uni806[n].str()));
            }
            break;
        case famiglia::riscaldamento:
            switch (riga) {
                case 2:
                    scegli_fluido(1, num_fluidi, false);
                    break;
                case 7: {
                    const int n = scegli_da_elenco(120, num_serie_valvole);
                    // Leaving the list blanks the cell but keeps the stored valve series.
                    if (n >= 1) {
                        d.serie_valvole = static_cast<std::int16_t>(n);
                        valore(7, senza_spazi_finali(serie_valvole[n].str()));
                    } else {
                        valore(7, "");
                    }
                    break;
                }
                case 8: {
                    const int n = scegli_da_elenco(130, num_serie_detentori);
                    // The chooser's result is stored whatever it is, and a result below 1 shows a
                    // blank cell.
                    d.serie_detentori = static_cast<std::int16_t>(n);
                    valore(8, n >= 1 ? senza_spazi_finali(serie_detentori[n].str()) : "");
                    break;
                }
                case 12:
                    // Any value other than 1 toggles to 1.
                    d.pompa_giri_variabili = d.pompa_giri_variabili == 1 ? 0 : 1;
                    valore(12, si_no(d.pompa_giri_variabili == 1));
                    break;
                case 14:
                    d.bilanciamento_globale = d.bilanciamento_globale != 0 ? 0 : 1;
                    valore(14, si_no(d.bilanciamento_globale != 0));
                    break;
                default:
                    break;
            }
            break;
        case famiglia::generica:
            if (riga == 2) scegli_fluido(1, num_fluidi, false);
            break;
        case famiglia::antincendio:
            if (riga == 5) {
                // the cycle goes on from the case kept in the fluid field
                int caso = d.fluido;
                if (caso < 1 || caso > 4) caso = 3;
                // The case cycles from 1 up to 4 and back to 1. For example, 3 gives 3 % 4 + 1 =
                // 4, and 4 gives 1. A stored value outside 1..4 is taken as 3, so it gives 4.
                caso = caso % 4 + 1;
                caso_calcolo = static_cast<std::uint16_t>(caso);
                // The new case goes both to the global case and to the fluid field, which is where
                // the next click reads it from.
                d.fluido = static_cast<std::int16_t>(caso);
                valore(5, testo_caso_antincendio(caso));
            }
            break;
        case famiglia::aeraulica:
            switch (riga) {
                case 1:
                    // Switches between 1 (circular) and 2 (rectangular); any other value becomes
                    // 1.
                    d.serie_progetto = d.serie_progetto == 1 ? 2 : 1;
                    valore(1, d.serie_progetto == 1 ? "CIRCOLARI" : "RETTANGOLARI");
                    break;
                case 6: {
                    const int n = scegli_da_elenco(51, righe_raccordi_mandata);
                    // The fitting chosen is stored as the chooser returns it and then described on
                    // row 6.
                    d.raccordo_mandata = static_cast<std::uint8_t>(n);
                    valore(6, descrizione_raccordo(lato_mandata, n));
                    break;
                }
                case 7: {
                    const int n = scegli_da_elenco(52, righe_raccordi_ripresa);
                    d.raccordo_ripresa = static_cast<std::uint8_t>(n);
                    valore(7, descrizione_raccordo(lato_ripresa, n));
                    break;
                }
                case 8:
                    d.ricerca_discontinuita = d.ricerca_discontinuita == 1 ? 0 : 1;
                    valore(8, si_no(d.ricerca_discontinuita == 1));
                    break;
                case 14:
                    d.bilanciamento_globale = d.bilanciamento_globale != 0 ? 0 : 1;
                    valore(14, si_no(d.bilanciamento_globale != 0));
                    break;
                default:
                    break;
            }
            break;
        case famiglia::scarichi:
            if (riga == 1) {
                // Switches between series 43 and 44; any other series becomes 43.
                d.serie_progetto = d.serie_progetto == 43 ? 44 : 43;
                serie_tubi_riga();
            } else if (riga == 4) {
                const int n = scegli_da_elenco(44, num_tabelle_colonne);
                if (n >= 1) {
                    d.passi_quote_variabili = static_cast<std::uint8_t>(n);
                    valore(4, testo_tabella_colonne(n));
                }
            }
            break;
        case famiglia::acquedotto:
            if (riga == 5) {
                // In aqueducts, the valve-holder series field acts as the demand-curve switch.
                d.serie_detentori = d.serie_detentori == 1 ? 0 : 1;
                valore(5, si_no(d.serie_detentori == 1));
            }
            break;
        default:
            break;
    }
}

bool griglia_generali::leggi_valore_riga(int riga, double minimo, double massimo, double& campo,
                                         bool intero) {
    // An out-of-range row counts as accepted and leaves the field untouched.
    if (riga < 1 || riga > num_righe()) return true;
    const auto i = static_cast<std::size_t>(riga - 1);
    const std::string& cella = valori[i];
    // A row that is not shown or not edited has equal texts, so it is accepted here and its field
    // is left as it was.
    if (cella == mostrati_[i]) return true;  // a value left as it was shown keeps the field exactly
    const auto togli_spazi_esterni = [](const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        if (a == std::string::npos) return std::string();
        const auto b = s.find_last_not_of(' ');
        return s.substr(a, b - a + 1);
    };
    // the datum as its label names it, blanks collapsed, without the closing "="
    std::string dato;
    // Leading blanks are dropped and runs of blanks collapse to one. For example, "TEMPERATURA DI
    // MANDATA      [°C] =" becomes "TEMPERATURA DI MANDATA [°C]" once the trailing "=" and blank
    // are removed.
    for (char c : grezze_[i])
        if (c != ' ' || (!dato.empty() && dato.back() != ' ')) dato += c;
    while (!dato.empty() && (dato.back() == ' ' || dato.back() == '=')) dato.pop_back();
    if (dato.empty()) dato = "riga " + str_intero(numero_mostrato(riga));
    // For example, the flow temperature row reads "valori ammessi da 30 a 99".
    const std::string ammessi = std::string(intero ? "numeri interi da " : "valori ammessi da ") +
                                testo_valore_generali(minimo, 0) + " a " + testo_valore_generali(massimo, 0);
    const std::string testo = togli_spazi_esterni(cella);
    auto rifiuta = [&](const std::string& perche) {
        rifiuti_.push_back(dato + ": " + perche + " " + ammessi);
        // Only the first rejected row is recorded; every rejection is still added to the list.
        if (riga_rifiutata == 0) riga_rifiutata = riga;
        return false;
    };
    // an emptied cell is a value missing, never 0
    if (testo.empty())
        return rifiuta("VALORE MANCANTE nella riga :" + str_intero(numero_mostrato(riga), 2) + "!");
    const std::optional<double> letto = numero_digitato(cella);
    // Both unparsed text and infinite or NaN results are rejected as not numeric.
    if (!letto || !std::isfinite(*letto))
        return rifiuta("VALORE NON NUMERICO nella riga :" + str_intero(numero_mostrato(riga), 2) + " (" +
                       testo + ")!");
    if (*letto < minimo)
        return rifiuta("VALORE INRODOTTO(" + testo + ") MINORE DI:" + testo_valore_generali(minimo, 0) + "!");
    if (*letto > massimo)
        return rifiuta("VALORE INTRODOTTO(" + testo + ") MAGGIORE DI:" + testo_valore_generali(massimo, 0) +
                       "!");
    // Whole-number rows reject any fractional part; for example, 2.5 is refused.
    if (intero && *letto != std::trunc(*letto))
        return rifiuta("VALORE INTRODOTTO(" + testo + ") NON INTERO!");
    // The field is written only after every check has passed.
    campo = *letto;
    return true;
}

void griglia_generali::leggi_byte(int riga, double minimo, double massimo, std::uint8_t& campo) {
    // Starting from the current value means an untouched cell writes the same value back. The
    // callers' ranges (0..255 and 0..999) keep the cast within the field's type.
    double x = campo;
    if (leggi_valore_riga(riga, minimo, massimo, x, true)) campo = static_cast<std::uint8_t>(x);
}

void griglia_generali::leggi_intero(int riga, double minimo, double massimo, std::int16_t& campo) {
    double x = campo;
    if (leggi_valore_riga(riga, minimo, massimo, x, true)) campo = static_cast<std::int16_t>(x);
}

bool griglia_generali::chiudi() {
    tdati_generali& d = dati_generali;
    // nothing is stored unless every typed value is accepted
    const tdati_generali prima = d;
    // These globals are edited alongside dati_generali, so they are saved too for the restore.
    const double aspirazione = velocita_max_aspirazione;
    const double mandata = velocita_max_mandata;
    const auto classe = classe_pressione_gas;
    rifiuti_.clear();
    riga_rifiutata = 0;
    // the kind's own meaning of the supply datum, shown and accepted as such
    const auto leggi_significato = [&](int riga, double minimo, double massimo, double valore,
                                       void (tdati_generali::*imposta)(double)) {
        if (leggi_valore_riga(riga, minimo, massimo, valore)) (d.*imposta)(valore);
    };
    switch (famiglia_tipo(tipo_)) {
        case famiglia::gas:
            leggi_valore_riga(3, 0, 4000, d.perdita_ammessa);
            leggi_valore_riga(4, 0, 99999, d.pressione_gas);
            // The project file's copy is in Pa: for example, 5 kPa gives 5000. Above 5000 Pa the
            // global pressure class becomes 1, for example at 7 kPa; it is never lowered here.
            d.pressione_alimentazione = d.pressione_gas * 1000;  // the project file's copy
            if (d.pressione_gas * 1000 > 5000) classe_pressione_gas = 1;
            break;
        case famiglia::aria_compressa:
            leggi_valore_riga(2, 0, 4000, d.perdita_ammessa);
            leggi_valore_riga(3, 0, 30, d.pressione_gas);
            leggi_valore_riga(4, 0, 1, d.salto_termico);
            break;
        case famiglia::riscaldamento:
            leggi_valore_riga(3, 1, 9999, d.perdita_ammessa);
            leggi_valore_riga(4, 30, 99, d.temperatura_mandata);
            leggi_valore_riga(5, 3, 30, d.salto_termico);
            leggi_valore_riga(6, 0, 30, d.temperatura_ambiente);
            leggi_valore_riga(9, 0, 99999, d.volume_caldaia);
            leggi_significato(10, 0, 99, d.altezza_impianto(), &tdati_generali::imposta_altezza_impianto);
            leggi_valore_riga(11, 0, taratura_massima_valvola_sicurezza, d.pressione_valvola_sicurezza);
            break;
        case famiglia::generica:
            leggi_valore_riga(3, 1, 9999, d.perdita_ammessa);
            leggi_valore_riga(4, 1, 10, velocita_max_aspirazione);
            leggi_valore_riga(5, 1, 10, velocita_max_mandata);
            break;
        case famiglia::antincendio:
            leggi_valore_riga(2, 0, 9999, d.perdita_ammessa);
            leggi_valore_riga(3, 0, pressione_minima_erogatori_massima, d.pressione_minima_erogatori);
            leggi_significato(7, 0, 999, d.carico_alimentazione(),
                              &tdati_generali::imposta_carico_alimentazione);
            // Row 8 has no label in this grid, so its cell normally stays as shown and
            // serie_detentori is kept.
            leggi_intero(8, 0, 999, d.serie_detentori);
            leggi_byte(9, 0, 255, d.tempo_funzionamento);
            break;
        case famiglia::aeraulica:
            // Row 2 is read as a velocity in mode 2 and as a pressure loss in mode 1; mode 3 reads
            // nothing.
            if (d.modo_progetto == 2) leggi_valore_riga(2, 0.1, 99, d.velocita_ammissibile);
            if (d.modo_progetto == 1) leggi_valore_riga(2, 0.01, 999, d.perdita_ammessa);
            leggi_valore_riga(3, 0, 99, d.temperatura_aria);
            leggi_valore_riga(4, altitudine_aria.minimo, altitudine_aria.massimo, d.altitudine);
            leggi_valore_riga(5, 0, 200, d.tolleranza_canali);
            leggi_valore_riga(9, 0, 9999, d.altezza_max_canali);
            // The derived copies above run even after a rejection; the restore below undoes them.
            d.quota_default = d.altezza_max_canali;  // saved with the project
            leggi_valore_riga(10, 0, 30, d.temperatura_esterna_canali);
            leggi_valore_riga(11, 0, 100, d.trasmittanza_canali);
            break;
        case famiglia::scarichi:
            leggi_valore_riga(2, 1, 100, d.riempimento);
            leggi_valore_riga(3, 0.5, 1.2, d.pressione_minima_erogatori);
            leggi_significato(5, 0.5, 8, d.pendenza_default(), &tdati_generali::imposta_pendenza_default);
            break;
        case famiglia::acquedotto:
            leggi_valore_riga(2, 0, 9999, d.perdita_ammessa);
            leggi_valore_riga(3, 0, 999, d.quota_default);
            leggi_significato(4, 0, 100, d.carico_alimentazione(),
                              &tdati_generali::imposta_carico_alimentazione);
            break;
        case famiglia::irrigazione:
            leggi_valore_riga(2, 0, 9999, d.perdita_ammessa);
            leggi_valore_riga(6, 0, 999, d.quota_default);
            leggi_significato(7, 0, 999, d.carico_alimentazione(),
                              &tdati_generali::imposta_carico_alimentazione);
            break;
        default:
            break;
    }
    leggi_ore_funzionamento();
    if (rifiuti_.empty()) {
        // Clearing this list marks the general data as accepted by the user.
        dati_generali_non_letti.clear();  // the general data as the user has now seen and accepted them
        return true;
    }
    // On any rejection, the data and the three globals go back to the snapshot, so no partly
    // accepted values remain.
    d = prima;
    velocita_max_aspirazione = aspirazione;
    velocita_max_mandata = mandata;
    classe_pressione_gas = classe;
    std::string testo;
    // All rejections are shown together in one error message, one per line.
    for (const std::string& r : rifiuti_) testo += (testo.empty() ? "" : "\n") + r;
    ui().messaggio(tipo_messaggio::errore, testo);
    return false;
}

void griglia_generali::vai_help() const {
    const std::string pagina = pagina_help_generali(tipo_);
    // The page is looked up in cartella_documentazione and opened in the documentation browser.
    if (!pagina.empty()) apri_pagina_browser((cartella_documentazione / pagina).string());
}

}  // namespace idraven

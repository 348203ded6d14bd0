/*
 * Maps the project's network kind to one row of a fixed button table, and from that row sets up
 * the eight network-specific data buttons, checks a button press and runs the data entry of the
 * pressed button's command. famiglia_corrente picks the row from dati_generali.tipo_rete, and
 * colonna_pulsante picks the column from a button number. imposta_pulsanti_rete copies captions,
 * hints and glyphs into pulsanti_rete. scegli_pulsante records the pressed button in
 * comando_pulsante. inserisci_comando_dati then asks for that button's command at a clicked point
 * and appends the resulting text to the drawing's text arrays, so a button must be chosen before a
 * point is placed.
 */
#include "cad/comandi_dati.h"

#include <cstddef>

#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "cad/supercad.h"
#include "components/canali.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

// The eight buttons' look, in the column order of numeri_pulsanti_dati; imposta_pulsanti_rete
// fills it. Columns the altra row leaves alone keep whatever an earlier kind wrote.
std::array<aspetto_pulsante, 8> pulsanti_rete;

namespace {

// The rows of the button table: one per network kind with buttons of its own, and the row
// of the kinds without (return air, mixed, unknown codes).
enum famiglia : int {
    // Each enumerator indexes tabella_pulsanti directly, so the order here must match the order of
    // the table's rows.
    gas_bassa,
    gas_media,
    idrosanitaria,
    radiatori,
    fancoil,
    generica,
    piscina,
    antincendio,
    irrigazione,
    acquedotto,
    fognature,
    aeraulica,
    scarichi,
    aria_compressa,
    altra,
    // Not a kind: the count of rows, used as the table's size.
    numero_famiglie,
};

// non_ammessa and non_abilitato each make scegli_pulsante show its own message and refuse the
// press; nessuno lets it through.
enum class rifiuto : int { nessuno, non_ammessa, non_abilitato };

// One cell of the table: what the button shows (chiave: the caption of its command in the
// language table; another row's caption where the button shows one), whether the kind refuses
// it, the command code whose entry it runs (0: it places nothing) and the command's name.
struct voce_pulsante {
    const char* didascalia;
    const char* suggerimento;
    const char* immagine;
    rifiuto rifiutato;
    std::uint16_t codice;
    const char* nome;
};

// A null caption means imposta_pulsanti_rete takes the caption from the language row of the cell's
// command code. For example, the pipe cells (code 19) show the caption of command 19's row.
constexpr const char* chiave = nullptr;

constexpr rifiuto NO = rifiuto::nessuno;
constexpr rifiuto NA = rifiuto::non_ammessa;
constexpr rifiuto NE = rifiuto::non_abilitato;

// Hints shared by several kinds.
constexpr const char* h_tubo = "assegno al ramo la tubazione scelta";
constexpr const char* h_disc = "assegno al ramo la discontinuità scelta";
constexpr const char* h_serie = "assegno al ramo la serie tubazione scelta";
constexpr const char* h_pend = "pendenza ramo";
constexpr const char* h_pompa = "assegno al ramo la pompa scelta";
constexpr const char* h_sv = "assegno al ramo la serie valvole scelta";
constexpr const char* h_ser = "SER= altezza,superficie";
constexpr const char* h_radiatori =
    "FABBISOGNO TERMICO,CODICE RADIATORE,COEFFICIENTE DI CORREZIONE EMISSIONE TERMICA";

// Glyphs of the buttons whose glyph does not change with the kind.
constexpr const char* g_tubo = "tubo_bitbtn";
constexpr const char* g_disc = "discontinuita_bitbtn";
constexpr const char* g_serie = "serie_bitbtn";
constexpr const char* g_sv = "serie_valvole_bitbtn";
constexpr const char* g_pompa = "pompa_bitbtn";

// Column order: BitBtn22, BitBtn23, BitBtn8, BitBtn4, BitBtn9, BitBtn10, BitBtn14, BitBtn7.
using riga_pulsanti = std::array<voce_pulsante, 8>;

// clang-format off
const std::array<riga_pulsanti, numero_famiglie> tabella_pulsanti = {{
    // gas, low pressure
    {{{chiave, "potenza termica utenze[kW]", "fiamma_bitbtn", NO, 10, "potenza termica"},
      {chiave, "portata utenze [stmc/h]", "fiamma_bitbtn2", NO, 11, "portata"},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {"", h_pompa, g_pompa, NE, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // gas, medium pressure (BitBtn22 hidden)
    {{{"", "", "fiamma_bitbtn", NO, 5, "potenza termica"},
      {chiave, "portata utenze[stmc/h] e pressione(bar) ", "fiamma_bitbtn", NO, 5, "portata"},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {"", h_pompa, g_pompa, NE, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // sanitary water
    {{{chiave, "unità carico", "rubinetto_bitbtn", NO, 12, "Unità di carico"},
      {"", "", "nessuno", NA, 0, ""},
      {"", h_tubo, g_tubo, NA, 19, "tubazione o canale"},
      {"", h_disc, g_disc, NA, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {"", h_pompa, g_pompa, NE, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // radiators
    {{{chiave, h_radiatori, "radiatore_bitbtn", NO, 1, "utenze radiatori"},
      {chiave, "CODICE RADIATORE,NUMERO ELEMENTI,COEFFICIENTE DI CORREZIONE EMISSIONE TERMICA", "radiatore_bitbtn",
       NO, 2, "utenze radiatori"},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {"=", "", "nulla", NE, 0, "specifica serie detentori"},
      {chiave, h_sv, g_sv, NO, 21, "valvola"}}},
    // fan-coils
    {{{chiave, "CODICE FANCOIL", "radiatore_bitbtn", NO, 13, "Fancoil"},
      {"", "", "nessuno", NO, 0, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {"=", "", "nulla", NE, 0, "specifica serie detentori"},
      {chiave, h_sv, g_sv, NO, 21, "valvola"}}},
    // generic users
    {{{chiave, "PORTATA UTENZA , QUOTA GEOMETRICA, K utenza", "rubinetto_bitbtn", NO, 3, "utenze generica"},
      {chiave, "QUOTA GEOMETRICA nodo", "nessuno", NO, 16, "quota piezometrica"},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {chiave, h_ser, "serbatoio", NO, 4, "serbatoio"},
      {chiave, h_sv, g_sv, NO, 21, "valvola"}}},
    // pools
    {{{chiave, "PORTATA UTENZA , QUOTA GEOMETRICA", "piscina_bitbtn", NO, 3, "utenze generica"},
      {chiave, "QUOTA GEOMETRICA nodo", "nessuno", NO, 16, "quota piezometrica"},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {chiave, "scelgo valvola", "valvola", NO, 22, "serbatoio"},
      {chiave, h_sv, g_sv, NO, 21, "valvola"}}},
    // fire fighting
    {{{chiave, "CODICE IDRANTE,QUOTA GEOMETRICA,stato", "idrante_bitbtn", NO, 6, "utenze antincendio"},
      {chiave, "CODICE SPRINKLER,QUOTA GEOMETRICA,stato", "sprinkler", NO, 7, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // irrigation
    {{{chiave, "CODICE Irrigatore,QUOTA GEOMETRICA,stato", "irrigatore", NO, 9, ""},
      {"", "", "nessuno", NA, 0, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // aqueducts
    {{{chiave, "numero famiglie,QUOTA GEOMETRICA,utenza", "famiglie", NO, 8, "utenze acquedotto"},
      {"", "", "nessuno", NA, 0, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {chiave, h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {chiave, h_ser, "serbatoio", NO, 4, "serbatoio"},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // sewers: the user button has no entry
    {{{didascalia_di(parola_chiave::URB).data(), "coeff afflusso,superfice", "fognatureurbane", NO, 0,
       "utenze fognature urbane"},
      {"", "", "nessuno", NO, 0, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {"", h_disc, g_disc, NA, 64, "discontinuità"},
      {chiave, h_pend, g_serie, NO, 97, "Pendenza"},
      {"", h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // air ducts
    {{{chiave, "CODICE BOCCHETTA mandata ,PORTATA NOMINALE", "bocchetta", NO, 17, "utenze aeraulica"},
      {chiave, "CODICE BOCCHETTA ripresa,PORTATA NOMINALE", "bocchetta_ripresa", NO, 18, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, ""},
      {chiave, "assegno al ramo il ventilatore selezionato", "fan", NO, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // building drainage
    {{{chiave, "UNITA DI SCARICO UTENZE", "scarico", NO, 14, "utenze fognature civili"},
      {chiave, "portata continua", "scarico", NO, 15, "portata continua"},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, "tabella colonna", g_disc, NO, 90, "tabella colonne"},
      {chiave, h_pend, g_serie, NO, 97, "Pendenza"},
      {"", h_pompa, g_pompa, NE, 23, "pompa ventilatore"},
      {"", "", "nulla", NE, 0, ""},
      {"", h_sv, g_sv, NE, 21, "valvola"}}},
    // compressed air
    {{{didascalia_di(parola_chiave::QA).data(), "portata in mc/h", "aria_compressa_bitbtn", NO, 11, ""},
      {"", "", "nessuno", NO, 0, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {"", h_pompa, g_pompa, NO, 23, "pompa ventilatore"},
      {"", "", "valvola", NO, 22, ""},
      {"", h_sv, g_sv, NO, 0, "valvola"}}},
    // return air, mixed and unknown kinds: the user, pump and tank buttons keep their look
    {{{"", "", "", NO, 0, ""},
      {"", "", "", NO, 0, ""},
      {chiave, h_tubo, g_tubo, NO, 19, "tubazione o canale"},
      {chiave, h_disc, g_disc, NO, 64, "discontinuità"},
      {chiave, h_serie, g_serie, NO, 20, "Serie tubazioni="},
      {"", "", "", NO, 23, "pompa ventilatore"},
      {"", "", "", NE, 0, ""},
      {chiave, h_sv, g_sv, NE, 21, "valvola"}}},
}};
// clang-format on

famiglia famiglia_corrente() {
    // Unlisted codes fall to altra, whose row leaves the user, pump and tank columns untouched.
    switch (dati_generali.tipo_rete) {
        case 1:
            // Kind 1 is the only code split into two rows, and the split depends on rete_gas_media
            // at the time of the call, so the row can change without tipo_rete changing.
            return rete_gas_media() ? gas_media : gas_bassa;
        case 2:
        case 16:
            return idrosanitaria;
        case 3:
        case 4:
            return radiatori;
        case 5:
            return fancoil;
        case 7:
            return generica;
        case 77:
            return piscina;
        case 8:
            return antincendio;
        case 88:
            return irrigazione;
        case 20:
            return acquedotto;
        case 30:
            return fognature;
        case 10:
            return aeraulica;
        case 12:
            return scarichi;
        case 99:
            return aria_compressa;
        default:
            return altra;
    }
}

// Column of a button number; -1 for 100 and unknown numbers.
int colonna_pulsante(std::uint16_t numero) {
    // A linear search is enough because numeri_pulsanti_dati holds one number per button column.
    for (std::size_t i = 0; i < numeri_pulsanti_dati.size(); ++i)
        if (numeri_pulsanti_dati[i] == numero) return static_cast<int>(i);
    return -1;
}

// Null for the other-commands button and for unknown numbers. Callers treat null as "no table
// cell", not as a refusal.
const voce_pulsante* voce_corrente(std::uint16_t numero) {
    const int c = colonna_pulsante(numero);
    if (c < 0) return nullptr;
    return &tabella_pulsanti[famiglia_corrente()][static_cast<std::size_t>(c)];
}

// Informational only: the refusals in this file go through here, while the full-text error goes
// straight to ui().
void avvisa(const char* testo) { ui().messaggio(tipo_messaggio::informazione, testo); }

bool scegli_pulsante(std::uint16_t numero) {
    // Buttons work only while modo_cad is 0; in any other mode, nothing below runs and the
    // selection does not change.
    if (modo_cad != 0) {
        avvisa(messaggio_solo_ins);
        return false;
    }
    // A number with no cell (the other-commands button) skips the refusal checks and is always
    // accepted here.
    if (const voce_pulsante* v = voce_corrente(numero)) {
        if (v->rifiutato == rifiuto::non_ammessa) {
            avvisa(messaggio_scelta_non_ammessa);
            return false;
        }
        if (v->rifiutato == rifiuto::non_abilitato) {
            avvisa(messaggio_tasto_non_abilitato);
            return false;
        }
    }
    // comando_pulsante is the state that inserisci_comando_dati and descrivi_comando_corrente read
    // later, so the button must be set before either is called.
    comando_pulsante = numero;
    comando_cad = 3;
    // The other-commands flag is recomputed on every press, so choosing any table button clears
    // it.
    modo_altri_comandi = numero == pulsante_altri_comandi ? 1 : 0;
    descrivi_comando_corrente();
    evidenzia_comando_cad();
    return true;
}

// The entry of a button's command. The pipe button offers the duct archive in air-duct
// networks only: drainage pipes are pipes of the pipe archive.
bool chiedi_voce(const voce_pulsante& v) {
    // Code 19 is the one cell not routed through chiedi_dati_comando. It opens a code chooser
    // directly: list 14 over num_canali records when rete_di_canali holds, else list 5 over
    // num_tubi, both labelled with command 19's keyword.
    if (v.codice == 19) {
        const std::string_view tubo = riga_del_codice(v.codice)->chiave;
        if (rete_di_canali()) return scegli_codice_comando(14, num_canali, tubo);
        return scegli_codice_comando(5, num_tubi, tubo);
    }
    return chiedi_dati_comando(v.codice);
}

// Columns that kinds without a row of their own leave as they are.
bool colonna_tenuta(std::size_t colonna) {
    // Columns 0, 1, 5 and 6 are the user, pump and tank buttons named in the altra row's comment.
    // Every other column is rewritten for every kind.
    return colonna == 0 || colonna == 1 || colonna == 5 || colonna == 6;
}

}  // namespace

// Must be called again whenever tipo_rete or the gas pressure changes, since the row is read only
// here. It returns a copy of pulsanti_rete after the update.
std::array<aspetto_pulsante, 8> imposta_pulsanti_rete() {
    const famiglia f = famiglia_corrente();
    const riga_pulsanti& riga = tabella_pulsanti[f];
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // For altra, these columns keep caption, glyph and visibility from the previous kind,
        // including a hidden column 0.
        if (f == altra && colonna_tenuta(i)) continue;
        const riga_linguaggio* comando = riga_del_codice(riga[i].codice);
        // An explicit caption (even "") wins. Only a null caption with a known command is looked
        // up, so the sewer cell with code 0 keeps its URB caption.
        pulsanti_rete[i].didascalia = riga[i].didascalia != nullptr || comando == nullptr
                                          ? riga[i].didascalia
                                          : didascalia_di(comando->nome).data();
        pulsanti_rete[i].suggerimento = riga[i].suggerimento;
        pulsanti_rete[i].immagine = riga[i].immagine;
        pulsanti_rete[i].visibile = true;
    }
    // Applied after the loop, so column 0 is hidden for medium-pressure gas and shown for every
    // other kind, altra included.
    pulsanti_rete[0].visibile = f != gas_media;
    return pulsanti_rete;
}

// False only for the fire-fighting, compressed-air and altra rows; every other kind answers true.
bool selezione_senza_didascalie() {
    switch (famiglia_corrente()) {
        case antincendio:
        case aria_compressa:
        case altra:
            return false;
        default:
            return true;
    }
}

// One entry point per button, each passing its fixed button number; the refusal and state logic
// all live in scegli_pulsante.
bool cambia_22() { return scegli_pulsante(22); }
bool cambia_23() { return scegli_pulsante(23); }
bool cambia_8() { return scegli_pulsante(8); }
bool vai_cambia_4() { return scegli_pulsante(4); }
bool cambia_9() { return scegli_pulsante(9); }
bool cambia_10() { return scegli_pulsante(10); }
bool cambia_14() { return scegli_pulsante(14); }
bool cambia_7() { return scegli_pulsante(7); }
bool vai_altri_comandi() { return scegli_pulsante(pulsante_altri_comandi); }

// Empty when comando_pulsante has no cell, as for the other-commands button.
void descrivi_comando_corrente() {
    const voce_pulsante* v = voce_corrente(comando_pulsante);
    descrizione_comando = v ? v->nome : "";
}

// Returns true only when a non-empty command text was composed and stored as a new text at the
// point.
bool inserisci_comando_dati(double x_mondo, double y_mondo) {
    // the point and the room are checked before the value is asked, so that no answer is lost
    // NaN fails both tests
    if (!(x_mondo >= 0 && y_mondo >= 0)) return false;
    // Checked before any dialog opens, so a full text list refuses the click instead of discarding
    // a typed answer.
    if (num_testi >= max_testi) {
        ui().messaggio(tipo_messaggio::errore, messaggio_testi_pieni);
        return false;
    }
    // The fields are cleared first, so the dialog starts blank rather than showing the previous
    // command's values.
    azzera_campi_comando();
    tastiera_attiva = 1;
    bool ok = false;
    // The other-commands button opens the general command choice instead of a table cell's entry.
    if (comando_pulsante == pulsante_altri_comandi) {
        ok = scegli_comando();
    } else if (const voce_pulsante* v = voce_corrente(comando_pulsante)) {
        // A cell with code 0 places nothing. For example, the sewer user button yields false
        // without opening any dialog.
        ok = v->codice != 0 && chiedi_voce(*v);
    }
    // A confirmed dialog can still leave testo_comando empty (componi_comando_elemento returns no
    // text when its first value is not a number), and that also adds nothing.
    if (!ok || testo_comando.vuoto()) return false;
    // Texts are stored from index 1, so the new one goes at num_testi + 1; the room check above
    // keeps n at most max_testi.
    const int n = num_testi + 1;
    testi[n] = testo_comando.str();
    testi_x[n] = x_mondo;
    testi_y[n] = y_mondo;
    testi_piano[n] = static_cast<std::uint8_t>(piano_nuovi_testi);
    testi_marcati[n] = 0;
    testi_errore[n] = 0;
    testi_ignorati[n] = 0;
    testi_stato[n] = 0;
    testi_ramo[n] = 0;
    // The count grows only after every parallel array for slot n is written, so each entry up to
    // num_testi is complete.
    num_testi = static_cast<std::uint16_t>(n);
    testo_appena_inserito = static_cast<std::uint16_t>(n);
    return true;
}

}  // namespace idraven

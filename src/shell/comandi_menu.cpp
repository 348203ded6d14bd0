/*
 * Implements the main-menu commands. Each one writes the globals that its target form, chart or
 * report reads, checks a precondition such as a network in memory, a non-empty archive or an index
 * in range, and then opens the target. Forms are opened by name through apri_form_comando, which
 * tells the user when no such form exists. The archive charts and editors share one pattern: a
 * list chooser returns a position, anything below 1 ends the command, and a pump, fan or fan-coil
 * chart is followed by an offer to export that machine's data to an Excel workbook.
 */
#include "shell/comandi_menu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "base/visore.h"
#include "cad/griglia_sprinkler.h"
#include "cad/vista_comandi.h"
#include "calc/verifica_percorsi.h"
#include "calc/zone_calcolo.h"
#include "components/accidentalita.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/dimensionamento_tubi.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "editors/curve_interpolazione.h"
#include "editors/editore_detentore.h"
#include "editors/editore_discontinuita.h"
#include "editors/editore_fluido.h"
#include "editors/editore_radiatore.h"
#include "editors/editore_valvola.h"
#include "editors/griglia_input.h"
#include "editors/impostazioni_sito.h"
#include "input/righe_progetto.h"
#include "results/cartella_tabulato.h"
#include "results/pagina_html.h"
#include "shell/browser_unit.h"
#include "shell/documentazione.h"
#include "shell/elencoprogetti.h"
#include "shell/flusso_progetto.h"
#include "shell/web.h"

namespace idraven {

bool apri_form_comando(const std::string& nome) {
    // ui().mostra_form reports false when no form has this name; the user then gets an
    // informational notice and the caller also gets false.
    if (ui().mostra_form(nome)) return true;
    ui().messaggio(tipo_messaggio::informazione, "Funzione non ancora disponibile");
    return false;
}

bool connessione_internet() { return verifica_connessione_internet(); }

namespace {

// Shared notice for the modify commands when the archive they would list has no entries.
const char* const archivio_vuoto = "Non ci sono componenti di questo tipo in memoria !";

void avviso(const std::string& testo) { ui().messaggio(tipo_messaggio::informazione, testo); }

// A chart of an archive outlet or valve: indice_scelto in 1..massimo, otherwise nothing.
void grafico_indice(int tipo_elenco, int massimo, tproc_grafico pittore) {
    // The choice is stored in the global indice_scelto before the range check, so an out-of-range
    // or abandoned choice still overwrites it.
    indice_scelto = scegli_da_elenco(tipo_elenco, massimo);
    if (indice_scelto < 1 || indice_scelto > massimo) return;
    // The painter becomes the global chart procedure only for a valid choice, and only then is the
    // chart window opened.
    procedura_grafico = std::move(pittore);
    mostra_finestra_grafico();
}

}  // namespace

// Read from impostazioni_sito() on each call, so a changed setting is picked up without
// restarting.
std::string indirizzo_email_assistenza() { return impostazioni_sito().email; }

// --- FILE ---------------------------------------------------------------------------

void comando_nuovo() { avvia_progetto("", 1); }

// Same call as comando_nuovo, but with mode 0 instead of 1.
void comando_apri() { avvia_progetto("", 0); }

void comando_progetti_recenti() {
    // Chooser kind 101 is set before the list is read, and the same kind is then passed to
    // scegli_da_lista.
    tipo_scelta = 101;
    leggi_progetti_recenti();
    const int numero = progetti_recenti.numero;
    // A count outside 1..20 is treated as an empty or unreadable archive: the user gets a warning
    // and no chooser opens.
    if (numero < 1 || numero > 20) {
        ui().messaggio(tipo_messaggio::avvertimento, "Archivio recenti vuoto!!");
        return;
    }
    const int voce = ui().scegli_da_lista(101);
    // The chosen entry indexes progetti_recenti.nome from 1, so it must be no larger than the
    // entry count or max_progetti_recenti.
    if (voce < 1 || voce > numero || voce > max_progetti_recenti) return;
    const std::string nome = progetti_recenti.nome[voce].str();
    // The project file opened is the stored name plus ".rete", in mode 0 as comando_apri uses.
    avvia_progetto(nome + ".rete", 0);
}

void comando_ottimizzazione() { avviso("non ancora implementato!"); }

// --- Grafici ------------------------------------------------------------------------

void comando_schemi_grafici() {
    // Branch marks are cleared even when no network is loaded. The stop flag and exit mode are
    // reset only when the CAD form will actually open.
    azzera_marca_rami();
    if (!controlla_rete_in_memoria()) return;
    stop_calcolo = 0;
    modo_uscita = 0;
    apri_form_comando("Tcad_form1");
}

void grafico_tubazione_archivio() {
    // Only the lower bound is checked here; the index is narrowed to 16 bits for
    // grafico_perdita_tubo.
    indice_scelto = scegli_da_elenco(5, num_tubi);
    if (indice_scelto < 1) return;
    grafico_perdita_tubo(static_cast<std::int16_t>(indice_scelto));
}

void grafico_macchina_archivio(bool pompa, const std::function<void()>& grafico) {
    // The network's working-point count is saved first, because a pump chart clears it while the
    // chart runs.
    const std::uint16_t punti = num_punti_lavoro;
    numero_pompe_gruppo = 1;
    collegamento_pompe = 0;
    if (pompa) num_punti_lavoro = 0;
    // The guard's destructor runs however grafico() ends, including by an exception. It puts the
    // group settings back to 0 and, for pumps only, restores the saved working-point count.
    struct ripristino {
        std::uint16_t punti;
        bool pompa;
        ~ripristino() {
            numero_pompe_gruppo = 0;
            collegamento_pompe = 0;
            if (pompa) num_punti_lavoro = punti;
        }
    } r{punti, pompa};
    grafico();
}

void grafico_pompe_archivio() {
    // The viewer's row count is cleared before the chooser, so it is reset even if the user leaves
    // the list.
    num_righe_visore = 0;
    const int n = scegli_da_elenco(77, num_pompe);
    if (n < 1) return;
    // Marks the chart as coming from the archive; this command never clears the flag.
    grafico_da_archivio = 1;
    grafico_macchina_archivio(true, [n] { mostra_grafico_pompa(static_cast<std::int16_t>(n), 0, 1); });
    // The Excel offer comes once the chart call has returned; famiglia 1 selects the pump question
    // and writer.
    offri_dati_excel(n, 1);
}

// List 28 over the valve archive, drawn by disegna_grafico_valvola through grafico_indice.
void grafico_valvole_archivio() { grafico_indice(28, num_valvole, disegna_grafico_valvola); }

void grafico_detentori_archivio() {
    const int n = scegli_da_elenco(29, num_detentori);
    if (n < 1) return;
    mostra_grafico_detentore(n);
}

void grafico_ventilatori_archivio() {
    const int n = scegli_da_elenco(13, num_ventilatori);
    if (n < 1) return;
    grafico_da_archivio = 1;
    grafico_macchina_archivio(false, [n] { mostra_grafico_ventilatore(static_cast<std::int16_t>(n), 0); });
    offri_dati_excel(n, 2);
}

void grafico_fancoil_archivio() {
    const int n = scegli_da_elenco(8, num_fancoil);
    // Unlike the pump and fan charts, the archive flag is set before the cancel check, so it
    // becomes 1 even when the user leaves the list.
    grafico_da_archivio = 1;
    if (n < 1) return;
    mostra_grafico_fancoil(static_cast<std::int16_t>(n));
    offri_dati_excel(n, 3);
}

void grafico_idranti_archivio() { grafico_indice(26, num_idranti, disegna_grafico_idrante); }

void grafico_irrigatori_archivio() {
    // The chooser's result is narrowed to 16 bits and kept as the machine code, then mirrored into
    // indice_scelto.
    codice_macchina = static_cast<std::uint16_t>(scegli_da_elenco(71, num_irrigatori));
    if (codice_macchina < 1) return;
    indice_scelto = codice_macchina;  // the outlet the painter draws
    grafico_da_archivio = 1;
    procedura_grafico = disegna_grafico_irrigatore;
    mostra_finestra_grafico();
}

void grafico_generici_archivio() {
    codice_macchina = static_cast<std::uint16_t>(scegli_da_elenco(133, num_generici));
    if (codice_macchina < 1) return;
    indice_scelto = codice_macchina;
    grafico_da_archivio = 1;
    procedura_grafico = disegna_grafico_generico;
    mostra_finestra_grafico();
}

void grafico_bocchette_archivio() {
    const int n = scegli_da_elenco(41, num_bocchette);
    // The machine code is written before the cancel check, so leaving the list still overwrites
    // it.
    codice_macchina = static_cast<std::uint16_t>(n);
    if (n < 1) return;
    carica_bocchetta(n);
    grafico_da_archivio = 1;
    // carica_bocchetta has filled bocchetta_corrente, whose name becomes the chart caption.
    imposta_didascalia_grafico(bocchetta_corrente.nome.str());
    procedura_grafico = grafico_curve_bocchetta;
    mostra_finestra_grafico();
}

void grafico_aria_archivio() { scegli_da_elenco(20, num_accidentalita); }

void grafico_discontinuita_aria() {
    const int n = scegli_da_elenco(20, num_accidentalita);
    if (n < 1) return;
    mostra_grafico_discontinuita(static_cast<std::int16_t>(n));
}

void comando_dettagli_ramo() {
    if (num_rami <= 0) return avviso("nessun progetto in memoria!");
    std::int32_t n = 0;
    // chiedi_intero is given num_rami as its limit; only a positive n reaches the branch report.
    chiedi_intero("ramo:", num_rami, n);
    if (n > 0) mostra_dati_ramo(n);
}

void comando_percorsi_idraulici() {
    if (num_percorsi <= 0) return avviso("nessuna rete in memoria");
    std::int32_t n = 0;
    chiedi_intero("percorso=", num_percorsi, n);
    if (n > 0) verifica_cross_percorsi(1, n);
}

std::string nome_file_excel(const std::string& nome) {
    // Compares the last five characters in lower case. For example, "Dati.XLSX" gives ".xlsx" and
    // is kept as is. "dati" is shorter than five characters, so the whole name is compared, fails,
    // and becomes "dati.xlsx".
    std::string coda = nome.size() >= 5 ? nome.substr(nome.size() - 5) : nome;
    std::transform(coda.begin(), coda.end(), coda.begin(), [](unsigned char c) { return std::tolower(c); });
    return coda == ".xlsx" ? nome : nome + ".xlsx";
}

void offri_dati_excel(std::int32_t codice, int famiglia) {
    static const char* const domande[3] = {"scrittura dati pompa su file Excel?",
                                           "scrittura dati ventilatore su file Excel?",
                                           "scrittura dati fancoil su file Excel?"};
    // The range check guards the domande[famiglia - 1] lookup, so famiglia 0 or 4 does nothing.
    if (famiglia < 1 || famiglia > 3) return;
    if (!ui().domanda_si_no(domande[famiglia - 1])) return;
    std::uint8_t ok = 0;
    std::string nome;
    // Save-dialog kind 4; ok stays 0 when no file name was confirmed, and the command then ends
    // without writing.
    chiedi_file_da_salvare(4, ok, "", nome);
    if (ok == 0) return;
    nome = nome_file_excel(nome);
    switch (famiglia) {
        case 1:
            excel_dati_pompa(codice, nome);
            break;
        case 2:
            excel_dati_ventilatore(codice, nome);
            break;
        // Because the range is already checked, only famiglia 3 reaches this branch.
        default:
            excel_dati_fancoil(codice, nome);
            break;
    }
}

// --- ARCHIVI ------------------------------------------------------------------------

void archivio_tubazioni() {
    // An empty tube archive shows the support e-mail address instead of the archive.
    if (num_tubi <= 0) {
        avviso("Il numero dei tubi in memoria è zero(?). Contattare assistenza..." +
               indirizzo_email_assistenza());
        return;
    }
    // The report row count and the secondary-report flag are cleared before the tube archive is
    // shown.
    num_righe_tabulato = 0;
    tabulato_secondario = 0;
    mostra_archivio_tubi();
}

void archivio_detentori() {
    // Mode 3 opens the valve-holder form on the archive; mode 1 is used to add and mode 2 to
    // modify.
    modo_detentore = 3;
    apri_form_comando("tinputdetent");
}

void dettagli_detentori() {
    const int n = scegli_da_elenco(4, num_detentori);
    if (n < 1) return;
    descrivi_detentore(n);
}

void archivio_accidentalita_canali() {
    // The viewer mode tells the two air-fitting views apart: 1 for the archive, 2 for the printed
    // details.
    modo_visore = 1;
    mostra_archivio_accidentalita();
}

void dettagli_accidentalita_aria() {
    modo_visore = 2;
    stampa_accidentalita();
}

void tabelle_scarichi() { apri_pagina_browser((cartella_documentazione / "scarico.htm").string()); }

void lunghezze_equivalenti_gas() {
    // Output is routed to the secondary report before the two tables are printed, and the viewer
    // is then shown.
    tabulato_su_secondario();
    stampa_lunghezze_equivalenti_gas();
    stampa_formule_perdite_gas();
    ui().mostra_visore(0);
}

// --- WEB ----------------------------------------------------------------------------

std::string collegamento_email_autore() {
    // The subject is fixed; the body and attachment fields are left empty.
    return "mailto:" + indirizzo_email_assistenza() + "?Subject=software idraven&Body=&Attach=\"\"";
}

void scrivi_all_autore() { apri_url_explorer(collegamento_email_autore()); }

void blog_software() {
    // The blog form opens only after the connection test succeeds.
    if (connessione_internet())
        apri_form_comando("Tnews");
    else
        avviso("nessuna connessione ad internet! impossibile accedere al BLOG");
}

void pagina_web_software() {
    if (connessione_internet())
        apri_url_explorer(indirizzo_sito() + "index.html");
    else
        avviso("mancanza di connessione INTERNET");
}

// --- DATI ---------------------------------------------------------------------------

void aggiungo_fluido() {
    modo_fluido = 1;
    // A new fluid takes the next code after the current count, narrowed to 16 bits.
    codice_fluido = static_cast<std::uint16_t>(num_fluidi + 1);
    apri_form_comando("TINGRflu");
}

void modifico_fluido() {
    if (num_fluidi == 0) return avviso(archivio_vuoto);
    // A chooser result of 0 means no choice. Mode 2 is set only after a real choice, so leaving
    // the list keeps the previous mode.
    codice_fluido = static_cast<std::uint16_t>(scegli_da_elenco(1, num_fluidi));
    if (codice_fluido == 0) return;
    modo_fluido = 2;
    apri_form_comando("TINGRflu");
}

void aggiungo_discontinuita() {
    codice_discontinuita = num_discontinuita + 1;
    modo_discontinuita = 1;
    apri_form_comando("TINGRdisc");
}

void modifico_discontinuita() {
    if (num_discontinuita == 0) return avviso(archivio_vuoto);
    codice_discontinuita = scegli_da_elenco(2, num_discontinuita);
    if (codice_discontinuita == 0) return;
    modo_discontinuita = 2;
    apri_form_comando("TINGRdisc");
}

void aggiungo_valvola() {
    modo_valvola = 1;
    apri_form_comando("TINpvalv");
}

void modifico_valvola() {
    if (num_valvole == 0) return avviso(archivio_vuoto);
    codice_valvola = scegli_da_elenco(43, num_valvole);
    if (codice_valvola == 0) return;
    modo_valvola = 2;
    apri_form_comando("TINpvalv");
}

void aggiungo_detentore() {
    modo_detentore = 1;
    apri_form_comando("tinputdetent");
}

void modifico_detentore() {
    if (num_detentori == 0) return avviso(archivio_vuoto);
    const std::int16_t n = scegli_da_elenco(4, num_detentori);
    if (n == 0) return;
    codice_detentore = n;
    modo_detentore = 2;
    apri_form_comando("tinputdetent");
}

void aggiungo_radiatore() {
    modo_radiatore = 1;
    apri_form_comando("TINputradiat");
}

void modifico_radiatore() {
    if (num_radiatori <= 0) return avviso(archivio_vuoto);
    const int n = scegli_da_elenco(3, num_radiatori);
    if (n == 0) return;
    modo_radiatore = 2;
    codice_radiatore = n;
    apri_form_comando("TINputradiat");
}

void aggiungo_irrigatore() {
    modo_discontinuita = 10;
    // Irrigators share the discontinuity form; modes 10, 11 and 12 select its irrigator behaviour.
    apri_form_comando("TINGRdisc");
}

void modifico_irrigatore() {
    // Mode 11 is set before the archive and cancel checks, so it stays 11 when the command ends
    // early.
    modo_discontinuita = 11;
    if (num_irrigatori == 0) return avviso("Non ci sono irrigatori in memoria !");
    codice_discontinuita = scegli_da_elenco(71, num_irrigatori);
    if (codice_discontinuita == 0) return;
    // Only an actual choice moves the form to mode 12 and opens it.
    modo_discontinuita = 12;
    apri_form_comando("TINGRdisc");
}

void apri_macchina(std::uint8_t tipo, std::uint8_t modo) {
    tipo_macchina = tipo;
    modo_macchina = modo;
    if (modo == 1) {
        // Any modo other than 1 goes to the modify path. A new fan-coil also starts from a
        // default-built tfancoil.
        codice_macchina = codice_nuova_macchina();
        if (tipo == macchina_fancoil) fancoil_corrente = tfancoil{};
        apri_form_comando("Tgriglia_input");
        return;
    }
    // The defaults are list 41 over the air diffusers; these apply to tipo values other than pump,
    // fan and fan-coil.
    int lista = 41, massimo = num_bocchette;
    switch (tipo) {
        case macchina_pompa:
            lista = 77;
            massimo = num_pompe;
            break;
        case macchina_ventilatore:
            lista = 13;
            massimo = num_ventilatori;
            break;
        case macchina_fancoil:
            lista = 8;
            massimo = num_fancoil;
            break;
        default:
            break;
    }
    const int n = scegli_da_elenco(lista, massimo);
    // The code is written before the cancel check, so leaving the list still overwrites
    // codice_macchina.
    codice_macchina = static_cast<std::uint16_t>(n);
    if (n < 1) return;
    switch (tipo) {
        case macchina_pompa:
            carica_pompa(n);
            break;
        case macchina_ventilatore:
            carica_ventilatore(n);
            break;
        case macchina_fancoil:
            carica_fancoil(n);
            break;
        default:
            carica_bocchetta(n);
            break;
    }
    apri_form_comando("Tgriglia_input");
}

// --- UTILITY ------------------------------------------------------------------------

void esegui_tutti_gli_esempi() {
    // The batch flag is 1 only while calcola_tutti_gli_esempi runs.
    esecuzione_tutti_gli_esempi = 1;
    calcola_tutti_gli_esempi();
    esecuzione_tutti_gli_esempi = 0;
}

}  // namespace idraven

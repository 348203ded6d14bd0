// The main menu of the main window: every item with its caption, hint, picture and
// command. The commands live in the core (shell/comandi_menu.h); forms of the other
// subsystems are opened directly or by name.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <functional>

#include "base/forms/tform_unita.h"
#include "calc/acquedotto.h"
#include "calc/forms/tuni806.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "editors/forms/timmettonodi.h"
#include "editors/griglia_input.h"
#include "input/comandi_testo.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "results/confronto_progetti.h"
#include "results/forms/tform_confronto.h"
#include "results/forms/tvreport.h"
#include "results/tabelle_utenze.h"
#include "results/tasti_vista.h"
#include "shell/attivita.h"
#include "shell/comandi_menu.h"
#include "shell/documentazione.h"
#include "shell/esempi.h"
#include "shell/flusso_progetto.h"
#include "shell/forms/tprincip.h"

namespace idraven {

namespace {

// Adds items to the main menu for one window. Each method adds to the menu it is given and returns
// what it added, so the caller can keep it in a member or add tooltips.
struct costruttore_menu {
    // Context of every connection made by voce and the window reactivated after each command; the
    // connections end when this window is destroyed.
    Tprincip* finestra;

    // The picture name is stored as the immagine_voce property, not as an icon. Hidden items are
    // also marked with voce_nascosta_nel_form. An empty std::function leaves the item unconnected.
    QAction* voce(QMenu* menu, const char* testo, const char* immagine, std::function<void()> azione,
                  bool nascosta = false) const {
        QAction* a = menu->addAction(QString::fromUtf8(testo));
        // A null or empty picture name adds no property at all.
        if (immagine && *immagine) a->setProperty(immagine_voce, QString::fromUtf8(immagine));
        if (nascosta) {
            a->setProperty(voce_nascosta_nel_form, true);
            a->setVisible(false);
        }
        if (azione) {
            // The command and the window pointer are copied into the handler, so it stays valid
            // after voce returns.
            Tprincip* w = finestra;
            QObject::connect(a, &QAction::triggered, w, protetta([azione, w] {
                                 azione();
                                 // After a command that throws, this line is skipped, because the
                                 // exception leaves the lambda first.
                                 w->inizia();  // the window is active again
                             }));
        }
        return a;
    }
    // An item that opens a form by name; the notice when the form is not available yet.
    QAction* form(QMenu* menu, const char* testo, const char* immagine, const char* nome,
                  bool nascosta = false) const {
        // The name is copied into a std::string owned by the handler, so the handler does not keep
        // the caller's char pointer.
        const std::string n = nome;
        return voce(
            menu, testo, immagine, [n] { mostra_form_o_avviso(n); }, nascosta);
    }
    QMenu* sottomenu(QMenu* menu, const char* testo, const char* immagine) const {
        QMenu* m = menu->addMenu(QString::fromUtf8(testo));
        // A submenu shows in its parent through its menuAction, so the picture property goes
        // there.
        if (immagine && *immagine) m->menuAction()->setProperty(immagine_voce, QString::fromUtf8(immagine));
        return m;
    }
};

// A non-empty do-nothing command: items given it are still connected, so a click only calls inizia
// on the window.
const auto niente = [] {};

}  // namespace

// Fills the seven top-level menus and keeps the items the window needs later in NUOVO1, APRI1,
// PROGETTI_RECENTI1, ESECUZIONE_DIRETTA1, USCITA1 and ESEMPI_ESTESI1.
void Tprincip::costruisci_menu() {
    const costruttore_menu c{this};

    // FILE: its items are drawn by the window in a 10-point "VERDANA"
    FILE1->menuAction()->setShortcut(QKeySequence("Ctrl+F"));
    FILE1->setFont(carattere_qt("VERDANA", 10));
    NUOVO1 = c.voce(FILE1, "NUOVO", "filenuovo", comando_nuovo);
    NUOVO1->setToolTip("apre un nuovo progetto");
    NUOVO1->setStatusTip("apre un nuovo progetto");
    APRI1 = c.voce(FILE1, "APRI", "fileapri", comando_apri);
    PROGETTI_RECENTI1 = c.voce(FILE1, "PROGETTI RECENTI", "fileapri", comando_progetti_recenti);
    ESECUZIONE_DIRETTA1 = c.voce(FILE1, "ESECUZIONE &DIRETTA", "esecuzione_diretta_bmp", esecuzione_diretta);
    c.form(FILE1, "PROGETTO CON SPRINKLER", "sprinkler_rosso", "Tcostruisco");
    // Two comparison items: mode 1 is the same geometry and mode 2 a different one. Each handler
    // stores its mode in modo_confronto before opening the comparison form.
    for (const std::uint8_t modo : {1, 2})
        c.voce(FILE1, modo == 1 ? "Confronto file stessa geometria" : "Confronto file geometria diversa",
               "puntino_blu", [modo] {
                   modo_confronto = modo;
                   apri_tform_confronto();
               });
    // The same report form opens with 1 for the variables report and with 2 for the re-query.
    c.voce(FILE1, "report_variabili", "puntino_blu", [] { apri_tvreport(1); });
    c.voce(FILE1, "rinterrogazione", "punto_int", [] { apri_tvreport(2); });
    c.voce(FILE1, "ottimizzazione", "punto_int", comando_ottimizzazione);
    // Added directly rather than through voce, so ESCI is not followed by inizia.
    USCITA1 = FILE1->addAction("&USCITA");
    USCITA1->setProperty(immagine_voce, "uscita");
    connect(USCITA1, &QAction::triggered, this, protetta([this] { ESCI(); }));
    // NoRole keeps Qt's platform menu-role heuristics from moving the FILE menu's own action
    // elsewhere.
    FILE1->menuAction()->setMenuRole(QAction::NoRole);

    // Grafici
    c.voce(Grafici1, "Schemi grafici", "schema", comando_schemi_grafici);
    c.voce(Grafici1, "grafici tubazione", "tuborame", grafico_tubazione_archivio);
    c.voce(Grafici1, "GRAFICI POMPE", "pompa_bitbtn", grafico_pompe_archivio);
    c.voce(Grafici1, "grafici valvole", "valvole", grafico_valvole_archivio);
    c.voce(Grafici1, "grafici detentori", "grafico", grafico_detentori_archivio);
    c.voce(Grafici1, "Grafici ventilatori", "fan", grafico_ventilatori_archivio);
    c.voce(Grafici1, "grafici fancoils", "fancoil", grafico_fancoil_archivio);
    c.voce(Grafici1, "grafici idranti/sprinklers", "idrante", grafico_idranti_archivio);
    c.voce(Grafici1, "grafici irrigatori", "irrigatore", grafico_irrigatori_archivio);
    c.voce(Grafici1, "grafici utenze generiche", "grafico", grafico_generici_archivio);
    c.voce(Grafici1, "grafici bocchette", "bocchetta", grafico_bocchette_archivio);
    // Present but hidden and marked for the form; it still has its command.
    c.voce(Grafici1, "grafici aria", "grafico", grafico_aria_archivio, true);
    c.voce(Grafici1, "grafici discontinuità aria", "curva90", grafico_discontinuita_aria);
    c.voce(Grafici1, "istogramma curva di domanda", "grafico", istogramma_domanda_acquedotto);
    // A hidden placeholder with neither a picture nor a command.
    c.voce(Grafici1, "grafico pioggie", nullptr, niente, true);
    c.voce(Grafici1, "DETTAGLIO &RAMO", "puntino_celeste", comando_dettagli_ramo);
    c.voce(Grafici1, "PERCORSI IDRAULICI", "puntino_celeste", comando_percorsi_idraulici);

    // ARCHIVI: listings in the result viewer
    c.voce(ARCHIVI1, "TUBAZIONI", "tubazione", archivio_tubazioni);
    c.voce(ARCHIVI1, "SERIE TUBAZIONI", "tuborame", mostra_archivio_serie);
    c.voce(ARCHIVI1, "FLUIDI", "fluidi", mostra_archivio_fluidi);
    c.voce(ARCHIVI1, "POMPE", "pompa_bitbtn", mostra_archivio_pompe);
    c.voce(ARCHIVI1, "VALVOLE", "valvole", [] { mostra_archivio_valvole(); });
    c.voce(ARCHIVI1, "SERIE VALVOLE", "valvole", mostra_serie_valvole);
    c.voce(ARCHIVI1, "DETENTORI", "detentore", archivio_detentori);
    c.voce(ARCHIVI1, "SERIE DETENTORI", "detentore", mostra_serie_detentori);
    c.voce(ARCHIVI1, "DISCONTINUITA'", "curva90", mostra_archivio_concentrate);
    c.voce(ARCHIVI1, "RADIATORI", "radiatore_bitbtn", [] { mostra_archivio_radiatori(); });
    c.voce(ARCHIVI1, "FANCOIL-INVERNO", "fancoil", mostra_archivio_fancoil);
    c.voce(ARCHIVI1, "IDRANTI/SPRINKLERS", "idrante", mostra_archivio_idranti);
    c.voce(ARCHIVI1, "IRRIGATORI", "irrigatore", mostra_archivio_irrigatori);
    c.voce(ARCHIVI1, "UTENZE GENERICHE", "archivio", mostra_archivio_generici);
    c.voce(ARCHIVI1, "TABELLA UNI 806", "tabella", apri_tuni806);
    c.voce(ARCHIVI1, "CANALI ARIA", "canale_aria", mostra_archivio_canali);
    c.voce(ARCHIVI1, "BOCCHETTE ARIA", "bocchetta", mostra_archivio_bocchette);
    c.voce(ARCHIVI1, "VENTILATORI", "fan", mostra_archivio_ventilatori);
    c.voce(ARCHIVI1, "ACCIDENTALITA CANALI", "curva90", archivio_accidentalita_canali);
    c.voce(ARCHIVI1, "DETTAGLI DETENTORI", "detentore", dettagli_detentori);
    c.voce(ARCHIVI1, "DETTAGLI ACCIDENTALITA' ARIA", "archivio", dettagli_accidentalita_aria);
    c.voce(ARCHIVI1, "tabelle scarichi", "tabella", tabelle_scarichi);
    c.voce(ARCHIVI1, "lunghezze equivalenti antincendio", "tabella", apri_tabella_lunghezze_antincendio);
    c.voce(ARCHIVI1, "lunghezze equivalenti gas ", "tabella", lunghezze_equivalenti_gas);
    c.voce(ARCHIVI1, "lunghezze equivalenti aria compressa", "tabella",
           apri_tabella_lunghezze_aria_compressa);

    // WEB
    c.voce(WEB1, "SCRIVI ALL'AUTORE", "mail", scrivi_all_autore);
    c.voce(WEB1, "blog  sul software ", "blog_img", blog_software);
    c.voce(WEB1, "Pagina WEB del software", "icona_quilmarbeno", pagina_web_software);
    // The returned item gets the tooltip and status tip that c.form does not set.
    QAction* esempi_web = c.form(WEB1, "carica esempi da web", "icona_esempi", "Tform_elenco");
    esempi_web->setToolTip("CARICA UN ESEMPIO DA WEB E LO ESEGUE");
    esempi_web->setStatusTip("CARICA UN ESEMPIO DA WEB E LO ESEGUE");
    c.form(WEB1, "aggiornamenti software", "browser", "TForm17");

    // INFO
    // the page stays until its exit button: no activation after it
    QAction* informazioni = INFO1->addAction("Informazioni sistema");
    informazioni->setProperty(immagine_voce, "informazioni_sistema_bmp");
    connect(informazioni, &QAction::triggered, this,
            protetta([this] { mostra_informazioni_sistema(*this); }));
    c.voce(INFO1, "riassunto sessioni di lavoro", "punto_int", [] { elenca_sessioni_lavoro(); });
    c.voce(INFO1, "Tutti i comandi", "punto_int", stampa_elenco_comandi);

    // DATI: the archive editors
    c.voce(DATI1, "TUBAZIONI", "tuborame", apri_tabella_tubazioni);
    c.voce(DATI1, "SERIE TUBAZIONI", "tuborame", apri_tabella_serie_tubi);
    // m is reused for each submenu. In each one only the first item has a picture; the edit item
    // passes nullptr.
    QMenu* m = c.sottomenu(DATI1, "FLUIDI", "fluidi");
    c.voce(m, "AGGIUNGO", "fluidi", aggiungo_fluido);
    c.voce(m, "modifico", nullptr, modifico_fluido);
    m = c.sottomenu(DATI1, "DISCONTINUITA (acqua)", "curva90");
    c.voce(m, "aggiungo", "curva90", aggiungo_discontinuita);
    c.voce(m, "modifico", nullptr, modifico_discontinuita);
    m = c.sottomenu(DATI1, "VALVOLE", "valvole");
    c.voce(m, "AGGIUNGO", "valvole", aggiungo_valvola);
    c.voce(m, "MODIFICO", nullptr, modifico_valvola);
    c.voce(DATI1, "SERIE VALVOLE", "valvole", apri_tabella_serie_valvole);
    m = c.sottomenu(DATI1, "DETENTORI", "detentore");
    c.voce(m, "AGGIUNGO", "detentore", aggiungo_detentore);
    c.voce(m, "MODIFICO", nullptr, modifico_detentore);
    c.voce(DATI1, "SERIE DETENTORI", "detentore", apri_tabella_serie_detentori);
    m = c.sottomenu(DATI1, "POMPE", "pompa_bitbtn");
    // apri_macchina takes 1 for Aggiungo and 2 for Modifico for each of pumps, vents, fans and fan
    // coils.
    c.voce(m, "Aggiungo", "pompa_bitbtn", [] { apri_macchina(macchina_pompa, 1); });
    c.voce(m, "Modifico", nullptr, [] { apri_macchina(macchina_pompa, 2); });
    m = c.sottomenu(DATI1, "RADIATORI", "radiatore_bitbtn");
    c.voce(m, "AGGIUNGO", "radiatore_bitbtn", aggiungo_radiatore);
    c.voce(m, "MODIFICO", nullptr, modifico_radiatore);
    c.voce(DATI1, "IDRANTI", "idrante", apri_tabella_idranti);
    c.voce(DATI1, "UTENZE GENERICHE", "archivio2", apri_tabella_utenze_generiche);
    m = c.sottomenu(DATI1, "IRRIGATORI", "irrigatore");
    c.voce(m, "Aggiungo", "irrigatore", aggiungo_irrigatore);
    c.voce(m, "Modifico", nullptr, modifico_irrigatore);
    m = c.sottomenu(DATI1, "BOCCHETTE ARIA", "bocchetta");
    c.voce(m, "AGGIUNGO", "bocchetta", [] { apri_macchina(macchina_bocchetta, 1); });
    c.voce(m, "MODIFICO", nullptr, [] { apri_macchina(macchina_bocchetta, 2); });
    c.voce(DATI1, "ACCIDENTALITA ARIA", "curva90", apri_tabella_accidentalita_aria);
    m = c.sottomenu(DATI1, "VENTILATORI", "fan");
    c.voce(m, "Aggiungo", "fan", [] { apri_macchina(macchina_ventilatore, 1); });
    c.voce(m, "modifico", nullptr, [] { apri_macchina(macchina_ventilatore, 2); });
    m = c.sottomenu(DATI1, "FANCOIL", "fancoil");
    c.voce(m, "Aggiungo", "fancoil", [] { apri_macchina(macchina_fancoil, 1); });
    c.voce(m, "Modifico", nullptr, [] { apri_macchina(macchina_fancoil, 2); });
    c.voce(DATI1, "CURVA DOMANDA ACQUEDOTTO", "tabella", apri_tabella_curva_domanda);
    // These four data items are hidden placeholders that do nothing.
    c.voce(DATI1, "piogge", nullptr, niente, true);
    c.voce(DATI1, "canali a pelo libero a sezione  rettangolare", nullptr, niente, true);
    c.voce(DATI1, "canali a pelo libero a sezione trapezia", nullptr, niente, true);
    c.voce(DATI1, "canali a pelo libero a sezione circolare", nullptr, niente, true);
    c.voce(DATI1, "TABELLA ACQUEDOTTI", "tabella", apri_tabella_acquedotto);
    c.voce(DATI1, "Associazione diametri in pollici  e mmm", "tabella", mostra_tabella_diametri_pollici);
    c.voce(DATI1, "corrispondenza codici letterali  diametri ", "tabella", apri_tabella_diametri_antincendio);
    c.voce(DATI1, "K formula perdite antincendio", "tabella", apri_tabella_kantincendio);

    // UTILITY
    c.form(UTILITY1, "opzioni", nullptr, "Timmetto_opzioni", true);
    c.voce(UTILITY1, "Imp Sprinklers", nullptr, [] { mostra_help_rtf(199); });
    // Visible but with only the empty command: a click just reactivates the window. The same holds
    // for the circular open-channel item below.
    c.voce(UTILITY1, "VALVOLE", nullptr, niente);
    c.form(UTILITY1, "Perdite di carico", "strumenti", "TTITH2O");
    c.form(UTILITY1, "perdite di carico canali", "strumenti", "TTITUNO");
    c.voce(UTILITY1, "Canali  a pelo libero a sezione circolare", nullptr, niente);
    c.voce(UTILITY1, "Esegue tutti gli esempi allegati al software", "strumenti", esegui_tutti_gli_esempi);
    ESEMPI_ESTESI1 =
        c.voce(UTILITY1, "esegue in modo esteso alcuni esempi", "strumenti", esecuzione_estesa_esempi);
    c.voce(UTILITY1, "cerco i comandi negli esempi allegati", "strumenti", cerca_esempi_per_parola);
    c.voce(UTILITY1, "unità di misura pressione", "strumenti", apri_form_unita);
    c.form(UTILITY1, "help rapido ambiente grafico", "punto_int", "Thelp_rapido");
    c.voce(UTILITY1, "istruzioni ambiente visualizzazione", "punto_int", stampa_tasti_visore);
    c.form(UTILITY1, "psicro", "psicro", "Tform_psicro");
    c.form(UTILITY1, "Opzioni del programma", "opzioni_bmp", "Topzioni_form");

    // QMenu shows item tooltips only when this is on, for example those set on NUOVO1 and on
    // "carica esempi da web".
    for (QMenu* menu : {FILE1, Grafici1, ARCHIVI1, WEB1, INFO1, DATI1, UTILITY1})
        menu->setToolTipsVisible(true);
}

}  // namespace idraven

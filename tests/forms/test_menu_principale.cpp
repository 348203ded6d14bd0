// The main menu as the window shows it after its activation: every item in order, the hidden
// ones, the submenus of DATI, the hints and pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "editors/editore_fluido.h"
#include "shell/forms/tprincip.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// An item as listed: its caption, "-" before it when hidden, "> " before each item of a
// submenu.
std::vector<std::string> voci(QMenu* menu, const std::string& rientro = "") {
    // Captions are collected depth first: each submenu's items follow the item that opens it. A
    // second level would read "> > name", and a hidden submenu item "> -name".
    std::vector<std::string> r;
    for (QAction* a : menu->actions()) {
        // QAction::isVisible is the action's own visible flag, so an item hidden with
        // setVisible(false) gets "-" even when its menu has never been shown.
        r.push_back(rientro + (a->isVisible() ? "" : "-") + a->text().toStdString());
        if (a->menu())
            for (const std::string& s : voci(a->menu(), rientro + "> ")) r.push_back(s);
    }
    return r;
}

TEST(MenuPrincipale, AlberoCompletoConLeVociNascoste) {
    test::ui_registrata ui;
    // The window is shown so that the test later waits for it to be exposed and painted.
    Tprincip w;
    w.show();

    // No FILE item is hidden, and "ESECUZIONE &DIRETTA" and "&USCITA" keep their mnemonic
    // ampersand.
    EXPECT_EQ(voci(w.FILE1),
              (std::vector<std::string>{"NUOVO", "APRI", "PROGETTI RECENTI", "ESECUZIONE &DIRETTA",
                                        "PROGETTO CON SPRINKLER", "Confronto file stessa geometria",
                                        "Confronto file geometria diversa", "report_variabili",
                                        "rinterrogazione", "ottimizzazione", "&USCITA"}));
    // Only "grafici aria" and "grafico pioggie" are hidden. Captions are compared as they stand,
    // spelling included.
    EXPECT_EQ(
        voci(w.Grafici1),
        (std::vector<std::string>{
            "Schemi grafici", "grafici tubazione", "grafici pompe", "grafici valvole", "grafici detentori",
            "Grafici ventilatori", "grafici fancoils", "grafici idranti/sprinklers", "grafici irrigatori",
            "grafici utenze generiche", "grafici bocchette", "-grafici aria", "grafici discontinuità aria",
            "istogramma curva di domanda", "-grafico pioggie", "dettagli ramo", "percorsi idraulici"}));
    // "-DETTAGLI DETENTORI" is the only hidden archive. The trailing space in "lunghezze
    // equivalenti gas " is part of the caption and must match.
    EXPECT_EQ(voci(w.ARCHIVI1), (std::vector<std::string>{"TUBAZIONI",
                                                          "SERIE TUBAZIONI",
                                                          "FLUIDI",
                                                          "POMPE",
                                                          "VALVOLE",
                                                          "SERIE VALVOLE",
                                                          "DETENTORI",
                                                          "SERIE DETENTORI",
                                                          "DISCONTINUITA'",
                                                          "RADIATORI",
                                                          "FANCOIL-INVERNO",
                                                          "IDRANTI/SPRINKLERS",
                                                          "IRRIGATORI",
                                                          "UTENZE GENERICHE",
                                                          "TABELLA UNI 806",
                                                          "CANALI ARIA",
                                                          "BOCCHETTE ARIA",
                                                          "VENTILATORI",
                                                          "ACCIDENTALITA CANALI",
                                                          "-DETTAGLI DETENTORI",
                                                          "DETTAGLI ACCIDENTALITA' ARIA",
                                                          "tabelle scarichi",
                                                          "lunghezze equivalenti antincendio",
                                                          "lunghezze equivalenti gas ",
                                                          "lunghezze equivalenti aria compressa"}));
    // The double space and the trailing space in "blog  sul software " are part of the caption.
    EXPECT_EQ(voci(w.WEB1),
              (std::vector<std::string>{"SCRIVI ALL'AUTORE", "blog  sul software ", "Pagina WEB del software",
                                        "carica esempi da web", "aggiornamenti software"}));
    EXPECT_EQ(voci(w.INFO1), (std::vector<std::string>{"Informazioni sistema", "riassunto sessioni di lavoro",
                                                       "Tutti i comandi"}));
    // FLUIDI, DISCONTINUITA, VALVOLE, DETENTORI, POMPE, RADIATORI, IRRIGATORI, BOCCHETTE,
    // VENTILATORI and FANCOIL open submenus. The rain item and the three open-channel items are
    // hidden. Double spaces and "mmm" match as they stand.
    EXPECT_EQ(voci(w.DATI1), (std::vector<std::string>{"TUBAZIONI",
                                                       "SERIE TUBAZIONI",
                                                       "FLUIDI",
                                                       "> AGGIUNGO",
                                                       "> modifico",
                                                       "DISCONTINUITA (acqua)",
                                                       "> aggiungo",
                                                       "> modifico",
                                                       "VALVOLE",
                                                       "> AGGIUNGO",
                                                       "> MODIFICO",
                                                       "SERIE VALVOLE",
                                                       "DETENTORI",
                                                       "> AGGIUNGO",
                                                       "> MODIFICO",
                                                       "SERIE DETENTORI",
                                                       "POMPE",
                                                       "> Aggiungo",
                                                       "> Modifico",
                                                       "RADIATORI",
                                                       "> AGGIUNGO",
                                                       "> MODIFICO",
                                                       "IDRANTI",
                                                       "UTENZE GENERICHE",
                                                       "IRRIGATORI",
                                                       "> Aggiungo",
                                                       "> Modifico",
                                                       "BOCCHETTE ARIA",
                                                       "> AGGIUNGO",
                                                       "> MODIFICO",
                                                       "ACCIDENTALITA ARIA",
                                                       "VENTILATORI",
                                                       "> Aggiungo",
                                                       "> modifico",
                                                       "FANCOIL",
                                                       "> Aggiungo",
                                                       "> Modifico",
                                                       "CURVA DOMANDA ACQUEDOTTO",
                                                       "-piogge",
                                                       "-canali a pelo libero a sezione  rettangolare",
                                                       "-canali a pelo libero a sezione trapezia",
                                                       "-canali a pelo libero a sezione circolare",
                                                       "TABELLA ACQUEDOTTI",
                                                       "Associazione diametri in pollici  e mmm",
                                                       "corrispondenza codici letterali  diametri ",
                                                       "K formula perdite antincendio"}));
    // "-opzioni" is hidden, while the later "Opzioni del programma" is visible. Three other tools
    // are hidden too.
    EXPECT_EQ(
        voci(w.UTILITY1),
        (std::vector<std::string>{
            "-opzioni", "-Imp Sprinklers", "-VALVOLE", "Perdite di carico", "perdite di carico canali",
            "-Canali  a pelo libero a sezione circolare", "Esegue tutti gli esempi allegati al software",
            "esegue in modo esteso alcuni esempi", "cerco i comandi negli esempi allegati",
            "unità di misura pressione", "help rapido ambiente grafico",
            "istruzioni ambiente visualizzazione", "psicro", "Opzioni del programma"}));
    EXPECT_EQ(w.NUOVO1->toolTip(), "apre un nuovo progetto");
    // The shortcut sits on the menu's own action, not on the QMenu.
    EXPECT_EQ(w.FILE1->menuAction()->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_TRUE(w.menu_vuoto->isEmpty());

    // every item with a picture in the tables has it, once the window has been painted
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Handles the events queued by the first paint before icons are checked.
    QCoreApplication::processEvents();
    std::vector<std::string> senza_immagine;
    // Only the top-level actions of each menu are checked; items inside the DATI submenus are not
    // visited.
    for (QMenu* m : {w.FILE1, w.Grafici1, w.ARCHIVI1, w.WEB1, w.INFO1, w.DATI1, w.UTILITY1})
        for (QAction* a : m->actions())
            if (!a->property(immagine_voce).toString().isEmpty() && a->icon().isNull())
                senza_immagine.push_back(a->text().toStdString());
    // gtest builds the streamed message only when the expectation fails, so front() is reached
    // only when the list has a name in it.
    EXPECT_TRUE(senza_immagine.empty()) << senza_immagine.front();
    w.hide();
}

// Items of the menu reach their commands: the guard of "Schemi grafici", the recent list,
// a form that comes later gives its notice.
TEST(MenuPrincipale, LeVociRaggiungonoIComandi) {
    // Unlike the first test, this one starts the program, because the commands reached below rely
    // on it.
    avvio_programma(1024, 768, test::cartella_eseguibile());
    test::ui_registrata ui;
    Tprincip w;
    auto voce = [](QMenu* m, const QString& testo) -> QAction* {
        // Returns the first action whose caption matches exactly, or nullptr when none does.
        for (QAction* a : m->actions())
            if (a->text() == testo) return a;
        return nullptr;
    };
    // A new project leaves no network in memory, so the guard of "Schemi grafici" answers with its
    // single message.
    nuovo_progetto();
    voce(w.Grafici1, "Schemi grafici")->trigger();
    EXPECT_EQ(ui->registro.size(), 1u);
    EXPECT_EQ(ui->registro.at(0).testo, "NESSUNA RETE IN MEMORIA!");

    ui->svuota();
    // The form request is recorded as "TForm17". Because the handler returns false, the notice
    // that the function is not yet available follows.
    ui->azione_form = [](const std::string&) { return false; };
    voce(w.WEB1, "aggiornamenti software")->trigger();
    EXPECT_EQ(ui->messaggi("form"), std::vector<std::string>{"TForm17"});
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"Funzione non ancora disponibile"});

    ui->svuota();
    // Emptying azione_form brings back the default handling of form requests.
    ui->azione_form = {};
    // The first action of the FLUIDI submenu is "AGGIUNGO". It opens TINGRflu in adding mode,
    // which sets modo_fluido to 1.
    voce(w.DATI1, "FLUIDI")->menu()->actions().at(0)->trigger();
    EXPECT_EQ(ui->messaggi("form"), std::vector<std::string>{"TINGRflu"});
    EXPECT_EQ(modo_fluido, 1);
}

}  // namespace

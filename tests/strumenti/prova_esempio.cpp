// Checks an example project by hand: reads, builds, analyses and calculates it as the examples
// list does and prints the whole listing, the red lines, the messages and what the analysis
// found (kind, users, loops, inlets). Used while writing the shipped examples.
//   prova_esempio FILE.rete [--batch]
//   prova_esempio FILE.rete --riscrivi   (writes the file again as the program writes it)
#include <filesystem>
#include <iostream>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/driver/calcola_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: prova_esempio FILE.rete [--batch]\n";
        return 2;
    }
    const fs::path file = fs::absolute(argv[1]);
    const std::string opzione = argc > 2 ? argv[2] : "";
    const bool batch = opzione == "--batch";
    test::ui_registrata ui;
    // the program folder as installed (shipped copies included), a copy of this process's own
    avvio_programma(1024, 768, test::cartella_eseguibile());
    for (const auto& i : ui->registro)
        if (i.tipo == "informazione" || i.tipo == "errore" || i.tipo == "avvertimento")
            std::cout << "AVVIO " << i.tipo << ": " << i.testo << "\n";
    ui->svuota();

    nuovo_progetto();
    azzera_disegno();
    tabulato_su_secondario();
    num_righe_visore = 0;
    if (leggi_file_rete(file) != 1) {
        std::cout << "LETTURA FALLITA\n";
        return 1;
    }
    if (opzione == "--riscrivi") {
        scrivi_file_rete(file);
        std::cout << "riscritto: " << file.string() << "\n";
        return 0;
    }
    costruisci_rete();
    analizza_geometria();
    std::cout << "ANALISI: tipo=" << int(dati_generali.tipo_rete) << " utenze=" << num_utenze
              << " maglie=" << num_maglie << " ingressi=" << num_ingressi << " rami=" << num_rami
              << " stop=" << int(stop_calcolo) << "\n";
    for (const auto& r : test::righe_rosse_scritte()) std::cout << "ROSSA ANALISI: " << r << "\n";

    ui->svuota();
    nuovo_progetto();
    azzera_disegno();
    stop_calcolo = 0;
    tabulato_su_secondario();
    num_righe_visore = 0;
    modo_batch = batch ? 1 : 0;
    calcola_rete(file.string(), 1);
    modo_batch = 0;
    for (const auto& r : test::righe_visore_scritte()) std::cout << r << "\n";
    for (const auto& r : test::righe_rosse_scritte()) std::cout << "ROSSA: " << r << "\n";
    for (const auto& i : ui->registro)
        if (i.tipo == "informazione" || i.tipo == "errore" || i.tipo == "avvertimento")
            std::cout << "MESSAGGIO " << i.tipo << ": " << i.testo << "\n";
    std::cout << "ERRORI REGISTRATI: " << num_log_errori << "\n";
    return 0;
}

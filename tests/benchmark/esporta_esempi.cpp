// Writes the workbook, the Word document and the web page of every shipped example into a
// folder, each project calculated with the clock fixed, so that the exports of two builds can
// be compared file by file (the zip packages by their parts). The listings name the folder:
// give both builds the same one.
//   esporta_esempi CARTELLA
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "platform/core/file_sicuro.h"
#include "results/cartella_tabulato.h"
#include "results/documento_tabulato.h"
#include "results/pagina_html.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: esporta_esempi CARTELLA\n";
        return 2;
    }
    const fs::path uscita = fs::absolute(argv[1]);
    fs::create_directories(uscita);
    test::ui_registrata ui;
    avvio_programma(1024, 768, test::cartella_eseguibile());
    std::vector<fs::path> esempi;
    for (const auto& e : fs::directory_iterator(test::cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") esempi.push_back(e.path());
    std::sort(esempi.begin(), esempi.end());
    for (const fs::path& e : esempi) {
        const fs::path copia = uscita / e.filename();
        fs::copy_file(e, copia, fs::copy_options::overwrite_existing);
        // the listing names the project's file and its date: the same for every build
        fs::last_write_time(copia, fs::last_write_time(e));
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        test::progetto_pulito_da_capo();
        ui->svuota();
        calcola_rete(copia.string(), 1);
        const std::string nome = e.stem().string();
        try {
            if (cartella_tabelle().numero_fogli() > 0) cartella_tabelle().salva(uscita / (nome + ".xlsx"));
        } catch (const std::exception& x) {
            std::cout << nome << ": cartella " << x.what() << "\n";
        }
        scrivi_documento_word(0);
        scrivi_file_sostituendo(uscita / (nome + ".htm"), testo_pagina_html(nome));
        fs::remove(copia);
        libera_orologio();
    }
    std::cout << esempi.size() << " esempi in " << uscita.string() << "\n";
    return 0;
}

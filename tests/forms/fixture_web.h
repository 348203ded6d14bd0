// The fixture of the web tests: a local HTTP server as the maker's site, and the program's
// folders in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "editors/impostazioni_sito.h"
#include "platform/qt/http_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/server_http_test.h"

namespace idraven::test_web {

namespace fs = std::filesystem;
using server = test::server_http_test;

// Reads the whole file in binary mode, so no line ending is translated; a file that cannot be
// opened yields an empty string.
inline std::string leggi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's contents in binary mode; the temporary stream closes at the end of the
// statement, so the text is on disk before the next line runs.
inline void scrivi(const fs::path& file, const std::string& testo) {
    std::ofstream(file, std::ios::binary) << testo;
}

class Web : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any test, starting the program with a 1024x768 screen
    // and the executable's folder.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_http_qt();
        // The configured site is kept before being pointed at the local server, and TearDown puts
        // it back.
        sito_ = impostazioni_sito().sito;
        impostazioni_sito().sito = srv.indirizzo();
        for (const char* sotto : {"sistema", "archivi", "esempi", "immagini", "documentazione"})
            fs::create_directories(tmp.percorso() / sotto);
        // The order of this list is the order TearDown restores by index: 0 system, 1 archives, 2
        // examples, 3 images, 4 documentation.
        salvate_ = {cartella_sistema, cartella_archivi, cartella_esempi, cartella_immagini,
                    cartella_documentazione_base};
        cartella_sistema = tmp.percorso() / "sistema";
        cartella_archivi = tmp.percorso() / "archivi";
        cartella_esempi = tmp.percorso() / "esempi";
        cartella_immagini = tmp.percorso() / "immagini";
        cartella_documentazione_base = tmp.percorso() / "documentazione";
    }
    void TearDown() override {
        impostazioni_sito().sito = sito_;
        cartella_sistema = salvate_[0];
        cartella_archivi = salvate_[1];
        cartella_esempi = salvate_[2];
        cartella_immagini = salvate_[3];
        cartella_documentazione_base = salvate_[4];
    }
    // Drops the first character of percorso and appends the rest to the server address:
    // url("/a.zip") gives the address followed by "a.zip". An empty percorso makes substr throw.
    std::string url(const std::string& percorso) const { return srv.indirizzo() + percorso.substr(1); }

    server srv;
    test::cartella_temporanea tmp;
    test::ui_registrata ui;
    std::string sito_;
    std::vector<fs::path> salvate_;
};

}  // namespace idraven::test_web

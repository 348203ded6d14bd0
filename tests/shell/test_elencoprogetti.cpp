// The recent projects (recenti.txt), the favourites (elenco_file.txt) and the project table
// of a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "editors/scelta_elenchi.h"
#include "input/disegno.h"
#include "shell/elencoprogetti.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

struct voce_recente {
    std::string nome;
    int tipo, linee;
    std::string data;
};

std::vector<std::string> righe_di(const std::string& s) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find('\n', i);
        if (j == std::string::npos) j = s.size();
        r.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return r;
}

class ElencoProgetti : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_interfaccia(&ui_);
        base_ = cartella_archivi_base;
        archivi_ = cartella_archivi;
        cartella_archivi_base = cartella_.percorso();
        cartella_archivi = cartella_.percorso();
        data_ora d;
        d.anno = 2026, d.mese = 12, d.giorno = 12, d.ore = 21, d.minuti = 30, d.secondi = 5;
        imposta_orologio(d);
        tipo_ = dati_generali.tipo_rete;
        linee_ = num_linee;
    }
    void TearDown() override {
        libera_orologio();
        cartella_archivi_base = base_;
        cartella_archivi = archivi_;
        dati_generali.tipo_rete = tipo_;
        num_linee = linee_;
        progetti_recenti = {};
        installa_interfaccia(nullptr);
    }
    // recenti.txt of entries "/p/progetto<i>" (kind 2, i lines, a date of day i).
    void scrivi_recenti(int voci) {
        std::string s;
        for (int i = 1; i <= voci; ++i)
            s += "/p/progetto" + std::to_string(i) + "\n 2\n" + std::string(i < 10 ? "   " : "  ") +
                 std::to_string(i) + "\n" + (i < 10 ? "0" : "") + std::to_string(i) + "/11/2026 08:00:00\n";
        cartella_.scrivi("recenti.txt", s);
    }
    void salva(const std::string& file, int tipo, int linee) {
        dati_generali.tipo_rete = static_cast<std::uint8_t>(tipo);
        num_linee = static_cast<std::uint16_t>(linee);
        aggiungi_progetto_recente(file);
    }
    std::vector<std::string> nomi() {
        std::vector<std::string> n;
        for (int i = 1; i <= progetti_recenti.numero; ++i) n.push_back(progetti_recenti.nome[i].str());
        return n;
    }
    static std::vector<std::string> progetti(int da, int a) {
        std::vector<std::string> n;
        for (int i = da; i <= a; ++i) n.push_back("/p/progetto" + std::to_string(i));
        return n;
    }

    test::interfaccia_registrata ui_;
    test::cartella_temporanea cartella_;
    fs::path base_, archivi_;
    std::uint8_t tipo_ = 0;
    std::uint16_t linee_ = 0;
};

// A new project fills the list up to ten without dropping anything; at ten it drops the
// oldest and becomes the last entry. Both come back from the file as written.
TEST_F(ElencoProgetti, UnProgettoNuovoSiAccodaEDopoDieciScartaIlPiuVecchio) {
    scrivi_recenti(9);
    salva("/p/nuovo.rete", 4, 7);
    ASSERT_TRUE(leggi_progetti_recenti());
    std::vector<std::string> attesi = progetti(1, 9);
    attesi.push_back("/p/nuovo");
    EXPECT_EQ(nomi(), attesi);
    EXPECT_EQ(progetti_recenti.tipo[10], 4);
    EXPECT_EQ(progetti_recenti.linee[10], 7);
    EXPECT_EQ(progetti_recenti.data[10], "12/12/2026 21:30:05");
    const std::vector<std::string> file = righe_di(cartella_.leggi("recenti.txt"));
    ASSERT_EQ(file.size(), 40u);
    EXPECT_EQ(std::vector<std::string>(file.begin() + 36, file.end()),
              (std::vector<std::string>{"/p/nuovo", " 4", "   7", "12/12/2026 21:30:05"}));

    scrivi_recenti(10);
    salva("/p/nuovo.rete", 4, 7);
    ASSERT_TRUE(leggi_progetti_recenti());
    attesi = progetti(2, 10);
    attesi.push_back("/p/nuovo");
    EXPECT_EQ(nomi(), attesi);
    EXPECT_EQ(progetti_recenti.linee[1], 2);
    EXPECT_EQ(progetti_recenti.data[1], "02/11/2026 08:00:00");
}

// Saving a listed project keeps its place and updates kind, lines and date only.
TEST_F(ElencoProgetti, UnProgettoElencatoRestaAlSuoPosto) {
    scrivi_recenti(4);
    salva("/p/progetto2.rete", 8, 125);
    ASSERT_TRUE(leggi_progetti_recenti());
    EXPECT_EQ(nomi(), progetti(1, 4));
    EXPECT_EQ(progetti_recenti.tipo[2], 8);
    EXPECT_EQ(progetti_recenti.linee[2], 125);
    EXPECT_EQ(progetti_recenti.data[2], "12/12/2026 21:30:05");
    for (int i : {1, 3, 4}) {
        EXPECT_EQ(progetti_recenti.tipo[i], 2);
        EXPECT_EQ(progetti_recenti.linee[i], i);
    }
}

// Twelve entries read as ten: the first nine and the last one.
TEST_F(ElencoProgetti, UnFileDiDodiciVociTieneLePrimeNoveELUltima) {
    scrivi_recenti(12);
    ASSERT_TRUE(leggi_progetti_recenti());
    std::vector<std::string> attesi = progetti(1, 9);
    attesi.push_back("/p/progetto12");
    EXPECT_EQ(nomi(), attesi);
    EXPECT_EQ(progetti_recenti.linee[10], 12);
}

// A count that does not fit 16 bits (or is no number) skips its entry; the rest is read.
TEST_F(ElencoProgetti, UnConteggioFuoriMisuraSaltaLaSuaVoce) {
    cartella_.scrivi(
        "recenti.txt",
        "/p/a\n 2\n   3\nd\n/p/b\n70000\n   1\nd\n/p/c\n 2\n  -1\nd\n/p/d\n 2\nxx\nd\n/p/e\n 4\n   5\nd\n");
    ASSERT_TRUE(leggi_progetti_recenti());
    EXPECT_EQ(nomi(), (std::vector<std::string>{"/p/a", "/p/e"}));
    EXPECT_EQ(progetti_recenti.tipo[2], 4);
}

// Case matters; a long path is stored and written whole, only the shown line is cut.
TEST_F(ElencoProgetti, PercorsiInteriEMaiuscoleDistinte) {
    scrivi_recenti(1);
    salva("/p/Progetto1.rete", 2, 1);
    std::string lungo = "/progetti";
    while (lungo.size() < 115) lungo += "/cartella_di_lavoro";
    lungo = lungo.substr(0, 115);
    ASSERT_EQ(lungo.size() + 5, 120u);
    salva(lungo + ".rete", 2, 3);
    ASSERT_TRUE(leggi_progetti_recenti());
    EXPECT_EQ(nomi(), (std::vector<std::string>{"/p/progetto1", "/p/Progetto1", lungo}));
    // saved again it is found, not added
    salva(lungo + ".rete", 2, 4);
    ASSERT_TRUE(leggi_progetti_recenti());
    EXPECT_EQ(progetti_recenti.numero, 3);
    EXPECT_EQ(progetti_recenti.linee[3], 4);
    // the chooser shows the end of a long path, where the project's name is
    const std::string riga = formatta_riga_recente(3);
    EXPECT_EQ(riga.substr(0, 45), "..." + lungo.substr(lungo.size() - 41) + " ");
    EXPECT_EQ(formatta_riga_recente(1).substr(0, 45), utf8_riempi_destra("/p/progetto1", 45));
    // the path never runs into the network kind, accents or not, however near 45 it is
    for (const std::string& p :
         {std::string("/home/ing/progetti/commessa_2026/ospedale_nord/antincendio_piano_terra_v3"),
          std::string("/home/ing/progetti/idranti_lotto_più_lungo_finale"), std::string(45, 'a'),
          std::string(44, 'b')}) {
        salva(p + ".rete", 1, 7);
        ASSERT_TRUE(leggi_progetti_recenti());
        const auto n = nomi();
        const auto voce = std::find(n.begin(), n.end(), p) - n.begin() + 1;
        ASSERT_LE(voce, progetti_recenti.numero);
        const std::string r = formatta_riga_recente(static_cast<int>(voce));
        SCOPED_TRACE(r);
        EXPECT_TRUE(r.starts_with(utf8_sinistra(r, 44) + " gas")) << "no blank before the kind";
        EXPECT_TRUE(utf8_sinistra(r, 44).ends_with(utf8_destra(p, 10)));
    }
}

// The first save of an installation creates recenti.txt and is recorded in it.
TEST_F(ElencoProgetti, IlPrimoSalvataggioVieneRegistrato) {
    EXPECT_FALSE(leggi_progetti_recenti());
    EXPECT_EQ(cartella_.leggi("recenti.txt"), "");
    fs::remove(cartella_ / "recenti.txt");
    salva("/p/primo.rete", 1, 12);
    EXPECT_EQ(righe_di(cartella_.leggi("recenti.txt")),
              (std::vector<std::string>{"/p/primo", " 1", "  12", "12/12/2026 21:30:05"}));
}

// Favourites are appended as they come (twice is twice); the one chosen opens as a recent
// project does, and nothing happens when none is chosen.
TEST_F(ElencoProgetti, PreferitiSiAccodanoEQuelloSceltoSiApre) {
    cartella_.scrivi("elenco_file.txt", "/p/uno.rete");  // no line break at the end
    const std::string mancante = (cartella_ / "mancante.rete").string();
    aggiungi_preferito(mancante);
    aggiungi_preferito(mancante);
    EXPECT_EQ(cartella_.leggi("elenco_file.txt"), "/p/uno.rete\n" + mancante + "\n" + mancante + "\n");

    comando_preferiti();  // nothing chosen
    EXPECT_TRUE(ui_.messaggi("errore").empty());
    ui_.scelte = {2};
    comando_preferiti();
    EXPECT_EQ(ui_.messaggi("errore"), std::vector<std::string>{"il file=" + mancante + " non esiste!"});
}

// The table of a folder: nothing without projects; with one, the count line, the heading
// and its line, while the project in memory keeps its kind and counts.
TEST_F(ElencoProgetti, ElencoDiUnaCartella) {
    test::cartella_temporanea progetti;
    EXPECT_TRUE(elenco_progetti_cartella(progetti.percorso()).empty());

    progetti.scrivi("rete_gas.rete", "GAS\nrami=3\ntesti=2\nimmagini=1\nrettangoli=0\n");
    progetti.scrivi("note.txt", "x");
    std::tm tm{};
    tm.tm_year = 2026 - 1900, tm.tm_mon = 2, tm.tm_mday = 7, tm.tm_hour = 12;
    const auto quando = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    fs::last_write_time(progetti / "rete_gas.rete", std::chrono::file_clock::from_sys(quando));

    dati_generali.tipo_rete = 4;
    num_linee = 17;
    num_testi = 5;
    num_immagini = 2;
    num_aree = 1;
    const std::vector<std::string> righe = elenco_progetti_cartella(progetti.percorso());
    EXPECT_EQ(righe,
              (std::vector<std::string>{
                  "trovati :   1 progetti su:" + progetti.percorso().string(),
                  "FILE                                     data        tipo           rami  testi ",
                  "rete_gas.rete" + std::string(27, ' ') + " 07/03/2026  gas               3      2   "}));
    EXPECT_EQ(dati_generali.tipo_rete, 4);
    EXPECT_EQ(num_linee, 17);
    EXPECT_EQ(num_testi, 5);
    EXPECT_EQ(num_immagini, 2);
    EXPECT_EQ(num_aree, 1);
}

// Listing a folder after a calculation keeps apart the kind the drawing was given and the kind its
// texts decided. Before: the decided kind came back as the drawn one, and a generic drawing then
// refused its own texts at the next calculation.
TEST_F(ElencoProgetti, ElencoDiUnaCartellaConservaIlTipoDisegnato) {
    test::cartella_temporanea progetti;
    progetti.scrivi("rete_gas.rete", "GAS\nrami=3\ntesti=2\nimmagini=1\nrettangoli=0\n");
    for (const std::uint8_t disegnato : {codice_rete_generica, std::uint8_t{4}}) {
        SCOPED_TRACE(static_cast<int>(disegnato));
        dati_generali.tipo_rete = 4;  // as a calculation decided it
        registra_tipo_rete_deciso(disegnato);
        elenco_progetti_cartella(progetti.percorso());
        EXPECT_EQ(dati_generali.tipo_rete, 4);
        EXPECT_EQ(tipo_rete_disegnato(), disegnato);
    }
    tipo_rete_dal_disegno();
}

}  // namespace

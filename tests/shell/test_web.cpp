// The web texts of the blog, the update list and the web examples, read without a network.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "editors/impostazioni_sito.h"
#include "platform/core/http.h"
#include "shell/web.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

TEST(NewsWeb, RigheOrdinatePerNumeroEFormatoColonne) {
    const auto news = analizza_news(
        "2|Secondo|2023-02-01|redazione|1|Primo|2023-01-15|ufficio tecnico|3|Terzo|2023-03-10|assistenza|X");
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(riga_news(news[0]), "1   Primo                15/01/2023  ufficio tecnico     ");
    EXPECT_EQ(news[1].indice, 2);
    EXPECT_EQ(news[2].titolo, "Terzo");
    // a title and an author longer than their columns are cut; CR, LF and tabs vanish
    const auto lunga =
        analizza_news("7|Un titolo molto lungo davvero|2024-12-31\r\n|\tautore con un nome lunghissimo|");
    ASSERT_EQ(lunga.size(), 1u);
    EXPECT_EQ(riga_news(lunga[0]), "7   Un titolo molto lung 31/12/2024  autore con un nome l");
}

TEST(NewsWeb, CampiAvanzatiIgnoratiENumeriOltreNovantanove) {
    EXPECT_EQ(analizza_news("1|a|2023-01-01|x|2|b|2023-01-02|y|9|").size(), 2u);
    EXPECT_TRUE(analizza_news("1|a|2023-01-01").empty());
    // gaps and numbers of three digits sort by their value
    const auto news = analizza_news("100|c|2023-01-01|x|9|b|2023-01-01|x|20|a|2023-01-01|x|");
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(news[0].indice, 9);
    EXPECT_EQ(news[1].indice, 20);
    EXPECT_EQ(news[2].indice, 100);
    // a field keeps 40 characters; Windows-1252 bytes become UTF-8
    const auto w = analizza_news("1|perch\xe8|2023-01-01|" + std::string(50, 'a') + "|");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].titolo, "perch\xc3\xa8");
    EXPECT_EQ(w[0].autore, std::string(40, 'a'));
}

TEST(AggiornamentiWeb, VociCompleteAppendEMaiuscole) {
    const std::string elenco =
        "FILE=tubi_nuovi.txt\r\nCARTELLA=archivi\r\nMODO=nuovo\r\nCOMMENTO=nuovi tubi\r\nAPPEND=tubi.txt\r\n"
        "VERSIONEFILE=3.7\r\n"
        "riga senza uguale\r\nFILE=\r\nALTRO=ignorato\r\n"
        "FILE=esempio.zip\r\nCARTELLA=ESEMPI\r\nMODO=ZIP\r\nCOMMENTO=esempi\r\nVERSIONEFILE=5\r\n"
        "APPEND=tardi.txt\r\n"
        "FILE=a.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nCOMMENTO=c\r\nVERSIONEFILE=4";
    const auto voci = leggi_voci_aggiornamento(elenco);
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].file, "tubi_nuovi.txt");  // names as listed: the site and the disk care
    EXPECT_EQ(voci[0].cartella, "ARCHIVI");
    EXPECT_EQ(voci[0].modo, "NUOVO");
    EXPECT_EQ(voci[0].append, "tubi.txt");
    EXPECT_EQ(voci[0].versione, 3);
    EXPECT_EQ(voci[1].append, "");  // APPEND after the completing line
    EXPECT_EQ(voci[2].append, "tardi.txt");
    EXPECT_EQ(voci[2].versione, 4);
}

TEST(AggiornamentiWeb, ElencoInModoListaENessunaVoce) {
    test::cartella_temporanea cartella;
    const auto sistema = cartella_sistema;
    cartella_sistema = cartella.percorso() / "sistema";
    testo_aggiornamenti = "FILE=x.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\n";
    std::vector<std::string> righe;
    auto scrivi = [&](const std::string& r) { righe.push_back(r); };
    EXPECT_EQ(esamina_aggiornamenti(0, scrivi), 0);
    EXPECT_EQ(righe, std::vector<std::string>{"%Aggiornamenti  disponibili"});
    righe.clear();
    EXPECT_EQ(esamina_aggiornamenti(1, scrivi), 0);
    EXPECT_EQ(righe, std::vector<std::string>{"&    Esecuzione aggiornamento software"});
    scrivi_nuova_versione(versione_massima);
    std::ifstream in(cartella.percorso() / "nuova_versione.txt");
    std::string riga;
    std::getline(in, riga);
    EXPECT_EQ(riga, " 0");

    testo_aggiornamenti =
        "FILE=dati.txt\nCARTELLA=ARCHIVI\nMODO=NUOVO\nAPPEND=base.txt\nCOMMENTO=tubi\nVERSIONEFILE=12\n"
        "FILE=../fuori.txt\nCARTELLA=ARCHIVI\nMODO=NUOVO\nCOMMENTO=x\nVERSIONEFILE=20\n";
    righe.clear();
    EXPECT_EQ(esamina_aggiornamenti(0, scrivi), 1);
    ASSERT_EQ(righe.size(), 8u);
    EXPECT_EQ(righe[1],
              " [  1] file=dati.txt versione=12 posizione=" + (cartella_archivi / "dati.txt").string());
    EXPECT_EQ(righe[2], "contiene=TUBI");
    EXPECT_EQ(righe[3], "aggiungo al file =base.txt");
    EXPECT_EQ(righe[4], "&nome di file non ammesso: ../fuori.txt");
    EXPECT_EQ(righe[5], "%numero aggiornamenti=  1");
    EXPECT_EQ(righe[6], "%versione di aggiornamento=12");
    cartella_sistema = sistema;
}

TEST(EsempiWeb, NomiSempliciSoltanto) {
    for (const char* buono : {"rete1", "Rete_2-b", "prova.v2"}) EXPECT_TRUE(nome_semplice(buono)) << buono;
    for (const char* cattivo : {"", ".", "../x", "a/b", "a\\b", "a..b", "con spazio", "/x", "r\xc3\xa8te"})
        EXPECT_FALSE(nome_semplice(cattivo)) << cattivo;
}

TEST(SitoWeb, ImpostazioniEIndirizzi) {
    test::cartella_temporanea cartella;
    const auto file = cartella.percorso() / "sito_web.txt";
    std::ofstream(file) << "; commento\nsito = http://127.0.0.1:8080\nEMAIL=posta@esempio.invalid\n";
    const impostazioni_web w = leggi_impostazioni_web(file);
    EXPECT_EQ(w.sito, "http://127.0.0.1:8080/");
    EXPECT_EQ(w.email, "posta@esempio.invalid");
    const impostazioni_web mancante = leggi_impostazioni_web(cartella.percorso() / "nessuno.txt");
    EXPECT_EQ(mancante.sito, "http://www.idraven.invalid/");

    std::string host;
    int porta = 0;
    ASSERT_TRUE(host_porta("http://127.0.0.1:8080/php/x.php?indice=1", host, porta));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(porta, 8080);
    ASSERT_TRUE(host_porta("http://www.idraven.invalid/", host, porta));
    EXPECT_EQ(porta, 80);
    EXPECT_FALSE(host_porta("http:///x", host, porta));
}

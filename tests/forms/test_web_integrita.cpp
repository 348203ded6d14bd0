// Downloads that never leave a file that is not what the site meant: encodings not asked
// for, bodies whose end cannot be checked, archives that their reader does not read.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/unita_pressione.h"
#include "components/radiatori.h"
#include "fixture_web.h"
#include "shell/forms/tform17.h"
#include "shell/forms/tnews.h"
#include "shell/web.h"

using namespace idraven;
using namespace idraven::test_web;

namespace {

// The first bytes of a gzip stream, then filler: what a compressing server sends.
std::string compresso(std::size_t n) {
    std::string s("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    s.resize(n, '\xa7');
    return s;
}

const std::string gzip = "Content-Encoding: gzip\r\n";

}  // namespace

// Transport: an answer in an encoding that was not asked for and a body that ends only
// because the connection closed are refused; whole answers (declared length, finished
// chunks, identity named) are kept.
TEST_F(Web, CorpoAccettatoSoloIntegroEInCodificaRichiesta) {
    const std::string testo = "riga uno\r\nriga due\r\n";
    struct caso {
        const char* percorso;
        server::rotta rotta;
        const char* errore;  // "" when accepted
    };
    const caso casi[] = {
        {"/gzip",
         {200, compresso(4000), server::modo_risposta::normale, 0, -1, gzip},
         "risposta in una codifica non richiesta (gzip)"},
        {"/gzip_pezzi",
         {200, compresso(4000), server::modo_risposta::chunked, 0, -1, gzip},
         "codifica non richiesta"},
        {"/chiusura", {200, testo, server::modo_risposta::chiusura}, "risposta senza lunghezza dichiarata"},
        {"/intero", {200, testo}, ""},
        {"/pezzi", {200, testo, server::modo_risposta::chunked}, ""},
        {"/identita",
         {200, testo, server::modo_risposta::normale, 0, -1, "Content-Encoding: identity\r\n"},
         ""},
    };
    const fs::path file = tmp.percorso() / "pompe.txt";
    const std::string vecchio(47350, 'p');
    const limiti_http lim{3000, 1000, 1 << 20};
    for (const caso& k : casi) {
        srv.imposta(k.percorso, k.rotta);
        scrivi(file, vecchio);
        const risposta_http s = http().scarica(url(k.percorso), "a", file, lim);
        const risposta_http l = http().leggi(url(k.percorso), "a", lim);
        if (*k.errore == '\0') {
            EXPECT_TRUE(s.successo()) << k.percorso << ": " << s.errore;
            EXPECT_EQ(leggi(file), testo) << k.percorso;
            EXPECT_EQ(l.corpo, testo) << k.percorso;
            continue;
        }
        EXPECT_FALSE(s.successo()) << k.percorso;
        EXPECT_FALSE(l.successo()) << k.percorso;
        EXPECT_TRUE(l.corpo.empty()) << k.percorso;
        EXPECT_EQ(leggi(file), vecchio) << k.percorso;
        EXPECT_NE(s.errore.find(k.errore), std::string::npos) << k.percorso << ": " << s.errore;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.percorso()), fs::directory_iterator()), 6);
}

// An update file and a web example answered with gzip: the archive and the examples folder
// stay as they were.
TEST_F(Web, RispostaCompressaNonScriveArchivioNeEsempio) {
    const std::string vecchio(47350, 'p');
    scrivi(cartella_archivi / "pompe.txt", vecchio);
    srv.imposta("/idraven/pompe.txt", {200, compresso(1043656), server::modo_risposta::normale, 0, -1, gzip});
    std::string motivo;
    EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", "pompe.txt", {}, {}, &motivo));
    EXPECT_NE(motivo.find("codifica non richiesta (gzip)"), std::string::npos) << motivo;
    EXPECT_EQ(leggi(cartella_archivi / "pompe.txt"), vecchio);

    srv.imposta("/idraven/nuoviesempi/nuovo_web.txt",
                {200, compresso(1 << 19), server::modo_risposta::chunked, 0, -1, gzip});
    EXPECT_FALSE(carica_esempio_web("nuovo_web"));
    EXPECT_FALSE(fs::exists(cartella_esempi / "nuovo_web.rete"));
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_esempi), fs::directory_iterator()), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_archivi), fs::directory_iterator()), 1);
}

// An archive is read back by its own reader before it replaces the old one: a body cut at
// the close, and a whole answer whose content stops in the middle of a record, leave the
// radiators archive and the radiators in memory as they were; a sound file replaces both.
TEST_F(Web, ArchivioScaricatoRilettoDalSuoLettore) {
    const std::string intero = leggi(test::cartella_eseguibile() / "archivi" / "radiatori.txt");
    ASSERT_GT(intero.size(), 3000u);
    // the installed archive less its last record: the one in use
    std::size_t fine = intero.size() - 1;
    for (int righe = 0; righe < 11; ++righe) fine = intero.rfind('\n', fine - 1);
    const std::string vecchio = intero.substr(0, fine + 1);
    scrivi(cartella_archivi / "radiatori.txt", vecchio);
    const auto riga =
        std::find_if(tabella_caricamento().begin(), tabella_caricamento().end(),
                     [](const riga_caricamento& r) { return std::string(r.file) == "radiatori.txt"; });
    ASSERT_NE(riga, tabella_caricamento().end());
    riga->leggi(cartella_archivi / "radiatori.txt");
    const int in_uso = num_radiatori;

    // cut after 1,500 bytes: the middle of a record
    const std::string tronco = intero.substr(0, 1500);
    for (const server::rotta& r :
         {server::rotta{200, tronco, server::modo_risposta::chiusura}, server::rotta{200, tronco}}) {
        srv.imposta("/idraven/radiatori.txt", r);
        std::string motivo;
        EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", "radiatori.txt", {}, {}, &motivo));
        EXPECT_FALSE(motivo.empty());
        EXPECT_EQ(leggi(cartella_archivi / "radiatori.txt"), vecchio);
        EXPECT_EQ(num_radiatori, in_uso);
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella_archivi), fs::directory_iterator()), 1);
    }
    srv.imposta("/idraven/radiatori.txt", {200, intero});
    EXPECT_TRUE(scarica_file_aggiornamento("ARCHIVI", "radiatori.txt", {}));
    EXPECT_EQ(leggi(cartella_archivi / "radiatori.txt"), intero);
    EXPECT_EQ(num_radiatori, in_uso + 1);
}

namespace {

std::string impronta(const std::string& contenuto) {
    return QCryptographicHash::hash(QByteArray::fromStdString(contenuto), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace

// An archive the user changed after the installation (its content no longer the one the
// installation's manifest records) is replaced only when the user agrees, and a copy of it
// stays beside it; an archive as installed is replaced without a question.
TEST_F(Web, ArchivioModificatoDallUtenteCopiatoEChiesto) {
    const std::string installato = leggi(test::cartella_eseguibile() / "archivi" / "pompe.txt");
    ASSERT_FALSE(installato.empty());
    // one pump more (31 lines a pump): the first again, at the end
    std::size_t fine = 0;
    for (int n = 0; n < 31; ++n) fine = installato.find('\n', fine) + 1;
    const std::string nuovo = installato + installato.substr(0, fine);
    const std::string mio = "Y" + installato;    // the user's own name for it
    scrivi(tmp.percorso() / ".dati_copiati", impronta(installato) + " archivi/pompe.txt\n");
    // the copy the installation keeps: what an update is checked against
    fs::create_directories(tmp.percorso() / ".distribuiti" / "archivi");
    scrivi(tmp.percorso() / ".distribuiti" / "archivi" / "pompe.txt", installato);
    struct base_ripristinata {
        fs::path prima = cartella_archivi_base;
        ~base_ripristinata() { cartella_archivi_base = prima; }
    } base;
    cartella_archivi_base = cartella_archivi;
    srv.imposta(
        "/idraven/aggiornamenti_idraven.txt",
        {200, "FILE=pompe.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nCOMMENTO=pompe\r\nVERSIONEFILE=4\r\n"});
    srv.imposta("/idraven/pompe.txt", {200, nuovo});
    const fs::path pompe = cartella_archivi / "pompe.txt", versione = tmp.percorso() / "nuova_versione.txt";

    // the user says no: nothing replaced, no version
    scrivi(pompe, mio);
    {
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
    }
    ASSERT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_NE(ui->messaggi("domanda")[0].find(pompe.string()), std::string::npos)
        << ui->messaggi("domanda")[0];
    EXPECT_EQ(leggi(pompe), mio);
    EXPECT_FALSE(fs::exists(versione));
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_archivi), fs::directory_iterator()), 1);

    // the user says yes: the new archive in place, the user's kept beside it
    ui->svuota();
    ui->risposte_si_no.push_back(true);
    {
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
    }
    EXPECT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_EQ(leggi(pompe), nuovo);
    EXPECT_EQ(leggi(cartella_archivi / "pompe.txt.modificato"), mio);
    EXPECT_EQ(leggi(versione), " 4\n");

    // the archive as the last update left it: replaced with no question and no copy
    ui->svuota();
    fs::remove(cartella_archivi / "pompe.txt.modificato");
    {
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
    }
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(leggi(pompe), nuovo);
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_archivi), fs::directory_iterator()), 1);

    // the archive as installed (the manifest's digest): no question either
    ui->svuota();
    fs::remove(tmp.percorso() / ".aggiornamenti_scaricati");
    scrivi(pompe, installato);
    {
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
    }
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(leggi(pompe), nuovo);
}

// The blog says why its list could not be read (a 404, a server that does not answer, an
// answer too large) and leaves no empty window to open.
TEST_F(Web, BlogDiceIlMotivoENonApreUnaFinestraVuota) {
    tempi_richieste_web = {1500, 800};
    struct caso {
        server::rotta rotta;
        const char* motivo;
    };
    const caso casi[] = {
        {{404, "non trovato"}, "il server risponde HTTP 404"},
        {{200, "", server::modo_risposta::muto}, "il server non invia dati"},
        {{200, "inizio", server::modo_risposta::normale, 0, 2000000000LL}, "risposta troppo grande"},
    };
    for (const caso& k : casi) {
        srv.imposta("/php/vedo_news_tutte_text.php", k.rotta);
        ui->svuota();
        Tnews form;
        EXPECT_FALSE(form.inizia(1024, 768)) << k.motivo;
        ASSERT_EQ(ui->messaggi("informazione").size(), 1u);
        const std::string m = ui->messaggi("informazione")[0];
        EXPECT_TRUE(m.starts_with("nessuna connessione! impossibile accedere al BLOG\n")) << m;
        EXPECT_NE(m.find(k.motivo), std::string::npos) << m;
    }
    tempi_richieste_web = {};
}

// Redirects are followed within the site only: one to another host is refused and its body
// written nowhere; one to another path of the site is followed.
TEST_F(Web, RinviiSoloDentroIlSito) {
    server altro;
    altro.imposta("/pompe.txt", {200, "PREDA"});
    const std::string fuori = "http://localhost:" + std::to_string(altro.porta()) + "/pompe.txt";
    srv.imposta("/idraven/pompe.txt",
                {302, "", server::modo_risposta::normale, 0, -1, "Location: " + fuori + "\r\n"});
    srv.imposta("/idraven/nuoviesempi/rinviato.txt",
                {302, "", server::modo_risposta::normale, 0, -1, "Location: " + fuori + "\r\n"});
    const std::string vecchio(47350, 'p');
    scrivi(cartella_archivi / "pompe.txt", vecchio);
    std::string motivo;
    EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", "pompe.txt", {}, {}, &motivo));
    EXPECT_NE(motivo.find("rinvio verso un altro sito rifiutato (" + fuori + ")"), std::string::npos)
        << motivo;
    EXPECT_EQ(leggi(cartella_archivi / "pompe.txt"), vecchio);
    EXPECT_FALSE(carica_esempio_web("rinviato"));
    EXPECT_FALSE(fs::exists(cartella_esempi / "rinviato.rete"));
    EXPECT_TRUE(altro.richieste().empty());

    srv.imposta("/vecchio/elenco.txt", {301, "", server::modo_risposta::normale, 0, -1,
                                        "Location: " + url("/nuovo/elenco.txt") + "\r\n"});
    srv.imposta("/nuovo/elenco.txt", {200, "dentro il sito"});
    const risposta_http r = http().leggi(url("/vecchio/elenco.txt"), "a", limiti_http{3000, 1000, 1 << 20});
    EXPECT_TRUE(r.successo()) << r.errore;
    EXPECT_EQ(r.corpo, "dentro il sito");
}

// An archive that arrives empty, or cut where its reader still finds whole records, does not
// replace the one in use.
TEST_F(Web, ArchivioVuotoOTroncoNonSostituisceQuelloInUso) {
    for (const char* nome :
         {"pompe.txt", "radiatori.txt", "valvolame.txt", "fluidi.txt", "serietubi.txt", "ventilatori.txt"}) {
        const std::string vecchio = leggi(test::cartella_eseguibile() / "archivi" / nome);
        ASSERT_FALSE(vecchio.empty()) << nome;
        scrivi(cartella_archivi / nome, vecchio);
        srv.imposta(std::string("/idraven/") + nome, {200, ""});
        std::string motivo;
        EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", nome, {}, {}, &motivo)) << nome;
        EXPECT_NE(motivo.find("vuoto"), std::string::npos) << nome << ": " << motivo;
        EXPECT_EQ(leggi(cartella_archivi / nome), vecchio) << nome;
    }
    const std::string intero = leggi(test::cartella_eseguibile() / "archivi" / "radiatori.txt");
    ASSERT_EQ(intero.size(), 3337u);
    ASSERT_EQ(intero.substr(1660, 8), "2.830\n1\n");
    const struct {
        server::rotta rotta;
        const char* motivo;
    } casi[] = {
        // 27 whole records, the body shorter than its declared length
        {{200, intero.substr(0, 1668), server::modo_risposta::tronco}, ""},
        // the length declared right, the last line of a record cut ("2.83")
        {{200, intero.substr(0, 1665)}, "tronco"},
    };
    for (const auto& k : casi) {
        scrivi(cartella_archivi / "radiatori.txt", intero);
        srv.imposta("/idraven/radiatori.txt", k.rotta);
        std::string motivo;
        EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", "radiatori.txt", {}, {}, &motivo));
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << motivo;
        EXPECT_EQ(leggi(cartella_archivi / "radiatori.txt"), intero);
    }
}

// A redirect within the site: the length its own answer declared is not taken for the
// target's, which declares none and ends at the close.
TEST_F(Web, RinvioNonPrestaLaSuaLunghezzaAllaRisposta) {
    srv.imposta("/vecchio/dati.txt", {302, std::string(1500, 'r'), server::modo_risposta::normale, 0, -1,
                                      "Location: " + url("/nuovo/dati.txt") + "\r\n"});
    srv.imposta("/nuovo/dati.txt", {200, std::string(1500, 'd'), server::modo_risposta::chiusura});
    const fs::path file = tmp.percorso() / "dati.txt";
    scrivi(file, "vecchio");
    const risposta_http r =
        http().scarica(url("/vecchio/dati.txt"), "a", file, limiti_http{3000, 1000, 1 << 20});
    EXPECT_FALSE(r.successo());
    EXPECT_NE(r.errore.find("risposta senza lunghezza dichiarata"), std::string::npos) << r.errore;
    EXPECT_EQ(leggi(file), "vecchio");
    // a target with its own length: its body alone, none of the redirect's
    srv.imposta("/nuovo/dati.txt", {200, std::string(1200, 'd')});
    const risposta_http intera =
        http().scarica(url("/vecchio/dati.txt"), "a", file, limiti_http{3000, 1000, 1 << 20});
    EXPECT_TRUE(intera.successo()) << intera.errore;
    EXPECT_EQ(leggi(file), std::string(1200, 'd'));
}

// A file of the archives the installation never recorded (the user's own) is the user's:
// replaced only when the user agrees, with a copy kept; the same content asks nothing.
TEST_F(Web, ArchivioMaiRegistratoEDellUtente) {
    srv.imposta("/idraven/aggiornamenti_idraven.txt",
                {200,
                 "FILE=mie_valvole.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nCOMMENTO=valvole\r\n"
                 "VERSIONEFILE=4\r\n"});
    srv.imposta("/idraven/mie_valvole.txt", {200, "valvola del sito\n"});
    const fs::path mie = cartella_archivi / "mie_valvole.txt";
    const struct {
        const char* contenuto;
        bool risposta;
        std::size_t domande;
        const char* dopo;
        bool copia;
    } casi[] = {
        {"la mia valvola\n", false, 1, "la mia valvola\n", false},
        {"la mia valvola\n", true, 1, "valvola del sito\n", true},
        {"valvola del sito\n", false, 0, "valvola del sito\n", false},
    };
    for (const auto& k : casi) {
        ui->svuota();
        ui->risposte_si_no.push_back(k.risposta);
        fs::remove(tmp.percorso() / ".aggiornamenti_scaricati");
        fs::remove(cartella_archivi / "mie_valvole.txt.modificato");
        scrivi(mie, k.contenuto);
        {
            TForm17 form;
            form.inizia(1024, 768);
            form.esegui_aggiornamenti();
        }
        EXPECT_EQ(ui->messaggi("domanda").size(), k.domande) << k.contenuto;
        EXPECT_EQ(leggi(mie), k.dopo);
        EXPECT_EQ(fs::exists(cartella_archivi / "mie_valvole.txt.modificato"), k.copia);
        if (k.copia) {
            EXPECT_EQ(leggi(cartella_archivi / "mie_valvole.txt.modificato"), k.contenuto);
        }
    }
}

namespace {

// The archives as the installation shipped them (the archives folder beside the tests is
// written by other tests).
fs::path archivi_distribuiti() { return test::cartella_build() / ".distribuiti" / "archivi"; }


std::size_t file_in(const fs::path& cartella) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(cartella), fs::directory_iterator()));
}

}  // namespace

// Every shipped file of the archives folder served in place of every other, through the
// program's own client: none is installed (neither over the table the editor saves, which the
// start-up reads under another row's name, nor over a file no reader checks), and every file
// in use stays byte for byte as it was, with no temporary left; each served under its own name
// is installed.
TEST_F(Web, ArchivioAltruiMaiInstallato) {
    std::vector<std::pair<std::string, std::string>> spediti;  // name, content
    for (const auto& voce : fs::directory_iterator(archivi_distribuiti()))
        if (voce.is_regular_file())
            spediti.emplace_back(voce.path().filename().string(), leggi(voce.path()));
    ASSERT_GE(spediti.size(), 25u);
    std::vector<std::string> bersagli;
    std::map<std::string, std::string> originali;
    for (const auto& [nome, contenuto] : spediti) {
        bersagli.push_back(nome);
        originali[nome] = contenuto;
    }
    ASSERT_TRUE(originali.contains("unitascarico3.txt"));
    for (const std::string& b : bersagli) scrivi(cartella_archivi / b, originali[b]);
    ASSERT_TRUE(leggi_unitascarico3(cartella_archivi / "unitascarico3.txt"));
    const std::string prima_unita = unita_scarico[1].codice.str();
    const auto unita_in_uso = num_unita_scarico;
    int coppie = 0;
    for (const std::string& b : bersagli)
        for (const auto& [nome, contenuto] : spediti) {
            if (nome == b || contenuto == originali[b]) continue;
            srv.imposta("/idraven/" + b, {200, contenuto});
            std::string motivo;
            EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", b, {}, {}, &motivo)) << nome << " come " << b;
            ++coppie;
        }
    EXPECT_GE(coppie, 500);
    for (const std::string& b : bersagli) EXPECT_EQ(leggi(cartella_archivi / b), originali[b]) << b;
    EXPECT_EQ(file_in(cartella_archivi), bersagli.size());
    // the table in memory is still the one in use
    EXPECT_EQ(unita_scarico[1].codice.str(), prima_unita);
    EXPECT_EQ(num_unita_scarico, unita_in_uso);
    // each archive served as itself, whole, goes in
    for (const std::string b : {"pompe.txt", "fluidi.txt", "opzioni.txt", "unitascarico3.txt"}) {
        srv.imposta("/idraven/" + b, {200, originali[b]});
        std::string motivo;
        EXPECT_TRUE(scarica_file_aggiornamento("ARCHIVI", b, {}, {}, &motivo)) << b << ": " << motivo;
        EXPECT_EQ(leggi(cartella_archivi / b), originali[b]);
    }
}

// Archives the reader reads with a word, or not whole, or of another length: refused with
// their name, the archive in use as it was. Reading back writes nothing into the download.
TEST_F(Web, ArchivioLettoConAvvisoOContoDiversoRifiutato) {
    const fs::path dati = archivi_distribuiti();
    const std::string opzioni = leggi(dati / "opzioni.txt");
    const std::string fluidi = leggi(dati / "fluidi.txt");
    std::string opzioni_corte = opzioni.substr(0, opzioni.rfind('\n', opzioni.size() - 2) + 1);
    const struct {
        const char* nome;
        std::string servito;
    } casi[] = {
        {"opzioni.txt", "boh\n"},
        {"opzioni.txt", opzioni_corte},  // 119 of 120 options
        {"opzioni.txt", opzioni + "1\n"},
        {"fluidi.txt", fluidi + "intruso\nuno\n2\n3\n1\n1\n1\n"},  // a record of text in a number's place
    };
    for (const auto& k : casi) {
        const std::string vecchio = leggi(dati / k.nome);
        scrivi(cartella_archivi / k.nome, vecchio);
        srv.imposta(std::string("/idraven/") + k.nome, {200, k.servito});
        ui->svuota();
        std::string motivo;
        EXPECT_FALSE(scarica_file_aggiornamento("ARCHIVI", k.nome, {}, {}, &motivo)) << k.servito.size();
        EXPECT_NE(motivo.find(std::string("non si legge come l'archivio ") + k.nome), std::string::npos)
            << motivo;
        EXPECT_EQ(leggi(cartella_archivi / k.nome), vecchio);
        EXPECT_EQ(file_in(cartella_archivi), 1u);
        // the reader's own words are not shown: one box, the refusal
        EXPECT_EQ(ui->messaggi("avvertimento").size(), 0u);
        EXPECT_EQ(ui->messaggi("errore").size(), 1u);
        fs::remove(cartella_archivi / k.nome);
    }
}

// A link planted where a fixed temporary name would be: the update writes its own temporary
// and the file outside the folder stays as it was; the archive is a plain file.
TEST_F(Web, ScaricamentoNonSegueUnCollegamentoPiantato) {
    const std::string radiatori = leggi(archivi_distribuiti() / "radiatori.txt");
    scrivi(cartella_archivi / "radiatori.txt", radiatori);
    const fs::path fuori = tmp.percorso() / "fuori.txt";
    scrivi(fuori, "da non toccare");
    fs::create_symlink(fuori, cartella_archivi / ".radiatori.txt.scaricato");
    srv.imposta("/idraven/radiatori.txt", {200, radiatori});
    std::string motivo;
    EXPECT_TRUE(scarica_file_aggiornamento("ARCHIVI", "radiatori.txt", {}, {}, &motivo)) << motivo;
    EXPECT_EQ(leggi(fuori), "da non toccare");
    EXPECT_FALSE(fs::is_symlink(cartella_archivi / "radiatori.txt"));
    EXPECT_EQ(leggi(cartella_archivi / "radiatori.txt"), radiatori);
    // the client's own download into a file: the same writer, no temporary left
    const risposta_http r = http().scarica(url("/idraven/radiatori.txt"), "a", tmp.percorso() / "copia.txt",
                                           limiti_http{3000, 1000, 1 << 20});
    EXPECT_TRUE(r.successo()) << r.errore;
    EXPECT_EQ(leggi(tmp.percorso() / "copia.txt"), radiatori);
}

// A list of 45 entries is read whole: every file arrives, then the version is recorded.
TEST_F(Web, ElencoLungoLettoIntero) {
    std::string elenco;
    for (int i = 1; i <= 45; ++i) {
        const std::string nome = "esempio_" + std::to_string(i) + ".txt";
        elenco += "FILE=" + nome + "\r\nCARTELLA=ESEMPI\r\nMODO=NUOVO\r\nCOMMENTO=esempio\r\nVERSIONEFILE=" +
                  std::to_string(i) + "\r\n";
        srv.imposta("/idraven/" + nome, {200, "contenuto " + std::to_string(i) + "\n"});
    }
    srv.imposta("/idraven/aggiornamenti_idraven.txt", {200, elenco});
    TForm17 form;
    form.inizia(1024, 768);
    form.esegui_aggiornamenti();
    for (int i = 1; i <= 45; ++i)
        EXPECT_EQ(leggi(cartella_esempi / ("esempio_" + std::to_string(i) + ".txt")),
                  "contenuto " + std::to_string(i) + "\n");
    EXPECT_EQ(esito_ultimo_aggiornamento.aggiornati, 45);
    EXPECT_EQ(leggi(tmp.percorso() / "nuova_versione.txt"), "45\n");
}

// An append is read back as the archive it goes into: junk lines are refused and nothing is
// written; sound records go in, and an archive the user edited is asked about first.
TEST_F(Web, AccodamentoRilettoEChiesto) {
    const std::string pompe = leggi(archivi_distribuiti() / "pompe.txt");
    const fs::path archivio = cartella_archivi / "pompe.txt",
                   versione = tmp.percorso() / "nuova_versione.txt";
    srv.imposta(
        "/idraven/aggiornamenti_idraven.txt",
        {200,
         "FILE=nuove_pompe.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nAPPEND=pompe.txt\r\nCOMMENTO=pompe\r\n"
         "VERSIONEFILE=5\r\n"});
    scrivi(tmp.percorso() / ".dati_copiati", impronta(pompe) + " archivi/pompe.txt\n");
    auto esegui = [&] {
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
        return form.RichEdit1->toPlainText().toStdString();
    };
    // junk
    scrivi(archivio, pompe);
    srv.imposta("/idraven/nuove_pompe.txt", {200, "riga a caso\naltra riga\n"});
    const std::string esito = esegui();
    EXPECT_NE(esito.find("accodamento rifiutato: nuove_pompe.txt accodato a pompe.txt"), std::string::npos)
        << esito;
    EXPECT_EQ(leggi(archivio), pompe);
    EXPECT_FALSE(fs::exists(versione));
    EXPECT_EQ(file_in(cartella_archivi), 1u);

    // the archive's first two pumps (31 lines each) again: appended, no question for the
    // archive as installed
    std::size_t fine = 0;
    for (int n = 0; n < 2 * 31; ++n) fine = pompe.find('\n', fine) + 1;
    ASSERT_GT(fine, 0u);
    const std::string due = pompe.substr(0, fine);
    ui->svuota();
    srv.imposta("/idraven/nuove_pompe.txt", {200, due});
    esegui();
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(leggi(archivio), pompe + due);
    EXPECT_EQ(leggi(versione), " 5\n");

    // the user's edit of the archive: asked, and kept when the answer is no
    const std::string mio = "Y" + pompe;
    scrivi(archivio, mio);
    fs::remove(versione);
    ui->svuota();
    esegui();
    EXPECT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_EQ(leggi(archivio), mio);
    EXPECT_FALSE(fs::exists(versione));
}

// With the installation's shipped copy in place, the records an update must keep are those of
// the archive in use: a pump an earlier update added is not dropped by a download of the shipped
// archive, and the user's own edit (a pump renamed, the last one removed) is asked about, not
// blamed on the download.
TEST_F(Web, RecordDellArchivioInUsoNonDiQuelloDistribuito) {
    const std::string pompe = leggi(archivi_distribuiti() / "pompe.txt");
    ASSERT_EQ(leggi(test::cartella_eseguibile() / ".distribuiti" / "archivi" / "pompe.txt"), pompe);
    std::size_t una = 0;
    for (int n = 0; n < 31; ++n) una = pompe.find('\n', una) + 1;
    std::size_t senza_ultima = pompe.size() - 1;
    for (int n = 0; n < 31; ++n) senza_ultima = pompe.rfind('\n', senza_ultima - 1);
    const std::string prima = pompe.substr(0, una), riga_uno = pompe.substr(0, pompe.find('\n'));
    const fs::path archivio = cartella_archivi / "pompe.txt",
                   versione = tmp.percorso() / "nuova_versione.txt";
    auto esegui = [&](const std::string& elenco) {
        srv.imposta("/idraven/aggiornamenti_idraven.txt", {200, elenco});
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
        return form.RichEdit1->toPlainText().toStdString();
    };
    const std::string sostituzione =
        "FILE=pompe.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nCOMMENTO=pompe\r\nVERSIONEFILE=6\r\n";
    const std::string accodamento =
        "FILE=nuove_pompe.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nAPPEND=pompe.txt\r\nCOMMENTO=pompe\r\n"
        "VERSIONEFILE=6\r\n";
    srv.imposta("/idraven/nuove_pompe.txt", {200, prima});

    // 141 pumps, the last put there by an earlier update: the shipped 140 are refused
    const std::string con_141 = pompe + prima;
    scrivi(archivio, con_141);
    scrivi(tmp.percorso() / ".aggiornamenti_scaricati", impronta(con_141) + " archivi/pompe.txt\n");
    srv.imposta("/idraven/pompe.txt", {200, pompe});
    std::string esito = esegui(sostituzione);
    EXPECT_NE(esito.find("140 record dove l'archivio ne ha 141"), std::string::npos) << esito;
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(leggi(archivio), con_141);
    EXPECT_FALSE(fs::exists(versione));
    fs::remove(tmp.percorso() / ".aggiornamenti_scaricati");

    const struct {
        const char* caso;
        std::string mio;
        const std::string& elenco;
        std::string dopo;  // the archive after the user's yes
    } casi[] = {
        {"prima pompa rinominata, accodamento", "MIAPOMPA" + pompe.substr(riga_uno.size()), accodamento,
         "MIAPOMPA" + pompe.substr(riga_uno.size()) + prima},
        {"ultima pompa tolta, accodamento", pompe.substr(0, senza_ultima + 1), accodamento,
         pompe.substr(0, senza_ultima + 1) + prima},
        {"prima pompa rinominata, sostituzione", "MIAPOMPA" + pompe.substr(riga_uno.size()), sostituzione,
         pompe + prima},
    };
    srv.imposta("/idraven/pompe.txt", {200, pompe + prima});
    for (const auto& k : casi) {
        scrivi(archivio, k.mio);
        ui->svuota();
        esito = esegui(k.elenco);
        EXPECT_EQ(esito.find("rifiutato"), std::string::npos) << k.caso << "\n" << esito;
        EXPECT_EQ(esito.find("non si legge"), std::string::npos) << k.caso << "\n" << esito;
        ASSERT_EQ(ui->messaggi("domanda").size(), 1u) << k.caso << "\n" << esito;
        EXPECT_EQ(leggi(archivio), k.mio) << k.caso;
        EXPECT_FALSE(fs::exists(versione)) << k.caso;
        ui->svuota();
        ui->risposte_si_no.push_back(true);
        esegui(k.elenco);
        EXPECT_EQ(leggi(archivio), k.dopo) << k.caso;
        EXPECT_EQ(leggi(cartella_archivi / "pompe.txt.modificato"), k.mio) << k.caso;
        EXPECT_EQ(leggi(versione), " 6\n") << k.caso;
        fs::remove(cartella_archivi / "pompe.txt.modificato");
        fs::remove(versione);
        fs::remove(tmp.percorso() / ".aggiornamenti_scaricati");
    }
}

// Only a whole 200 answer whose content is what was asked for is used: a part (206), no
// content (204), an empty body or a web page is written nowhere.
TEST_F(Web, SoloUnaRispostaInteraDelContenutoChiesto) {
    const fs::path file = tmp.percorso() / "dati.txt";
    scrivi(file, "vecchio");
    srv.imposta("/parte.txt", {206, "solo una parte"});
    const risposta_http parte =
        http().scarica(url("/parte.txt"), "a", file, limiti_http{3000, 1000, 1 << 20});
    EXPECT_FALSE(parte.successo());
    EXPECT_NE(parte.errore.find("HTTP 206"), std::string::npos) << parte.errore;
    EXPECT_EQ(leggi(file), "vecchio");
    const struct {
        const char* nome;
        server::rotta rotta;
    } casi[] = {
        {"vuoto", {200, ""}},
        {"nessuno", {204, ""}},
        {"pagina", {200, "<!DOCTYPE html>\n<html><body>non trovato</body></html>\n"}},
        {"parte", {206, "$DATI\n"}},
    };
    for (const auto& k : casi) {
        srv.imposta(std::string("/idraven/nuoviesempi/") + k.nome + ".txt", k.rotta);
        EXPECT_FALSE(carica_esempio_web(k.nome)) << k.nome;
    }
    EXPECT_EQ(file_in(cartella_esempi), 0u);
}

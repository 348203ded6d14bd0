// Numbers typed wrong in a drawing text, values outside what a command can mean, and general
// data a file could not give: each is named in a red line with its text, nothing is calculated
// on it, and no exception cuts the listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "components/nomi_utenze.h"
#include "input/controlli_input.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/esempi_modificati.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"
#include "support/righe_mascherate.h"

using namespace idraven;

namespace {

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

struct caso {
    const char* esempio;
    std::string da, a;  // the text of the example and its replacement
    std::string rossa;  // the red line expected; without its "@", its end (the text number varies)
};

// An example of a kind whose reader takes the commands read in `tipi`.
const char* esempio_che_legge(letto_in tipi) {
    switch (tipi) {
        case letto_in::scarichi:
        case letto_in::edificio:
        case letto_in::edificio_idrosanitaria:
            return "fognature_2.rete";
        case letto_in::aria:
        case letto_in::aria_scarichi:
        case letto_in::aria_riscaldamento:
            return "esempio_aeraulica.rete";
        case letto_in::riscaldamento:
            return "esempio_radiatori.rete";
        case letto_in::gas_antincendio_compressa:
        case letto_in::antincendio:
            return "semplice_idranti_rett.rete";
        case letto_in::aria_compressa:
            return "esempio_ariacompressa.rete";
        case letto_in::idrosanitaria:
            return "esempio_idro.rete";
        default:
            return "irrigazione.rete";
    }
}

bool campo_numerico(genere_valore g) {
    return g != genere_valore::diametro && g != genere_valore::diametro_cifre &&
           g != genere_valore::modo_pompa && g != genere_valore::parola;
}

double nessun_parametro(char) { return -999; }

// A value the field admits in the kind and with the archives of the last calculation: its first
// word, a diameter, a pump mode, or the least whole number from da (at least 1) up that it takes;
// empty for none.
std::string valore_ammesso(const riga_linguaggio& r, const campo_comando& c, double da = 1) {
    switch (c.genere) {
        case genere_valore::parola:
            return std::string(r.parole.substr(0, r.parole.find(' ')));
        case genere_valore::diametro:
        case genere_valore::diametro_cifre:
            return "D50";
        case genere_valore::modo_pompa:
            return "1P";
        default:
            break;
    }
    std::string errore;
    for (double v = std::max({1.0, da, std::ceil(c.minimo)}); v <= std::min(c.massimo, 65535.0); ++v) {
        const std::string t = std::to_string(static_cast<long long>(v));
        if (campo_ammesso(r, c, t, nessun_parametro, errore, codice_presente, !letto_nel_tipo(r))) return t;
    }
    return {};
}

class ValoriTesti : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    using sostituzioni = std::vector<std::pair<std::string, std::string>>;
    // The example with one replacement, calculated as the direct run does; its listing.
    std::vector<std::string> calcola_variante(const std::string& esempio, const std::string& da,
                                              const std::string& a) {
        return calcola_variante(esempio, {{da, a}});
    }
    std::vector<std::string> calcola_variante(const std::string& esempio, const sostituzioni& s) {
        scrivi_variante(esempio, s);
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        return test::righe_visore_scritte();
    }

    // The example with its replacements, written as prova.rete.
    void scrivi_variante(const std::string& esempio, const sostituzioni& s) {
        std::ifstream f(test::cartella_eseguibile() / "esempi" / esempio, std::ios::binary);
        std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        for (const auto& [da, a] : s) {
            const auto p = testo.find(da);
            EXPECT_NE(p, std::string::npos) << da;
            if (p != std::string::npos) testo.replace(p, da.size(), a);
        }
        cartella_.scrivi("prova.rete", testo);
        ui_->svuota();
    }

    // The calculation of the case refused before it starts, the text named, nothing called OK.
    void verifica_rifiuto(const caso& c) {
        SCOPED_TRACE(c.a);
        const auto righe = calcola_variante(c.esempio, c.da, c.a);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
            return c.rossa.starts_with("@") ? r == c.rossa : r.ends_with(c.rossa);
        })) << testing::PrintToString(rosse);
        EXPECT_TRUE(
            contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_FALSE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.starts_with("%Calcolo iterativo con metodo di Cross");
        }));
        EXPECT_GT(num_log_errori, 0);
    }

    // The listing of the example with one replacement, but the lines that depend on the
    // machine or repeat the text as typed.
    std::vector<std::string> calcolo_senza_testo(const char* esempio, const std::string& da, std::string a) {
        auto righe = calcola_variante(esempio, da, a);
        std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return std::toupper(c); });
        std::erase_if(righe, [&](const std::string& r) { return r.find(a) != std::string::npos; });
        return test::righe_mascherate(righe);
    }

    // The listing of the example with text t added beside its first length, but the lines that
    // depend on the machine or name t (as typed, not within a longer text: "T=1" is not in "TT=19").
    std::vector<std::string> calcolo_con_testo(const char* esempio, std::string t) {
        std::string s = test::leggi_esempio(esempio);
        const std::size_t n = s.find("\ntesti=") + 7, fine_n = s.find('\n', n);
        s.replace(n, fine_n - n, std::to_string(std::stoi(s.substr(n, fine_n - n)) + 1));
        // the place of the first length text: a text that is a plain number
        std::string dove;
        for (std::size_t i = s.find("\ntesto="); i != std::string::npos && dove.empty();
             i = s.find("\ntesto=", i + 1)) {
            const std::string riga = s.substr(i + 7, s.find('\n', i + 1) - i - 7);
            const std::string valore = riga.substr(riga.rfind(',') + 1);
            if (!valore.empty() && valore.find_first_not_of("0123456789.") == std::string::npos)
                dove = riga.substr(0, riga.rfind(',') + 1);
        }
        EXPECT_FALSE(dove.empty()) << esempio;
        s.insert(s.find('\n', s.rfind("\ntesto=") + 1) + 1, "testo=" + dove + t + "\n");
        cartella_.scrivi("prova.rete", s);
        ui_->svuota();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        auto righe = test::righe_visore_scritte();
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
        const auto nomina = [&](const std::string& r) {
            const auto parte = [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '>';
            };
            for (std::size_t p = r.find(t); p != std::string::npos; p = r.find(t, p + 1)) {
                const std::size_t dopo = p + t.size();
                if ((p == 0 || !parte(r[p - 1])) &&
                    (dopo == r.size() || (std::isalnum(static_cast<unsigned char>(r[dopo])) == 0 &&
                                          r[dopo] != '.' && r[dopo] != ',')))
                    return true;
            }
            return false;
        };
        std::erase_if(righe, nomina);
        return test::righe_mascherate(righe);
    }

    // Refused, the red line ending with the text whole as the reader keeps it (upper-cased).
    void rifiutato(const char* esempio, const std::string& da, const std::string& a) {
        std::string rossa = ": " + a;
        std::transform(rossa.begin(), rossa.end(), rossa.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        verifica_rifiuto({esempio, da, a, rossa});
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

}  // namespace

// A letter typed for a digit, a second point, a blank inside a number, no number at all
// where a command needs one, or one value too many: none of them is read as 0 or skipped. (The reader keeps
// texts upper-cased.)
TEST_F(ValoriTesti, NumeriMalformatiNominati) {
    const char* const cross = "esempio_cross.rete";
    const char* const idro = "esempio_idro.rete";
    const caso casi[] = {
        {cross, "H=45", "H=40M", "@[ 12] linea    4 numero non valido: H=40M"},
        {cross, "H=45", "H=4O", "@[ 12] linea    4 numero non valido: H=4O"},
        {cross, "H=45", "H=40.5.3", "@[ 12] linea    4 numero non valido: H=40.5.3"},
        {cross, "H=45", "H=1E1O", "@[ 12] linea    4 numero non valido: H=1E1O"},
        {cross, "H=45", "H=4 5", "@[ 12] linea    4 numero non valido: H=4 5"},
        {cross, "H=45", "H=abc", "@[ 12] linea    4 manca il numero: H=ABC"},
        {cross, "H=45", "H=l5", "@[ 12] linea    4 manca il numero: H=L5"},
        {cross, "H=45", "H=", "@[ 12] linea    4 manca il numero: H="},
        {cross, "QH=20,35", "QH=2O,35", "@[  9] numero non valido: QH=2O,35"},
        // a value more than the command takes is not dropped
        {cross, "H=45", "H=5,2", "@[ 12] linea    4 troppi valori, il comando ne prende 1: H=5,2"},
        {cross, "QH=20,35", "QH=20,35,1,4", "@[  9] troppi valori, il comando ne prende 3: QH=20,35,1,4"},
        {idro, "UC=1\n", "UC=abc\n", "manca il numero: UC=ABC"},
        {idro, "UC=1\n", "UC=l\n", "manca il numero: UC=L"},
        {idro, "UC=1\n", "UC=\n", "manca il numero: UC="},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
}

// Values no command can mean, and general data outside their range or not read from the file.
TEST_F(ValoriTesti, ValoriFuoriDaiLimitiNominati) {
    const char* const cross = "esempio_cross.rete";
    const char* const radiatori = "esempio_radiatori.rete";
    const caso casi[] = {
        {radiatori, "FT=1500,40", "FT=-1500,40", "valore non superiore a 0: FT=-1500,40"},
        {radiatori, "FT=1500,40", "TMA=20", "valore fuori dai limiti 30..99: TMA=20"},
        // a number out of range says so whatever its form; one in range the interpreter cannot
        // read as written is not a valid number
        {radiatori, "FT=1500,40", "TMA=1E8", "valore fuori dai limiti 30..99: TMA=1E8"},
        {radiatori, "FT=1500,40", "TMA=7E2", "valore fuori dai limiti 30..99: TMA=7E2"},
        {radiatori, "\n75.00\n", "\n1e8\n",
         "@dato generale temperatura mandata=1e+08 fuori dai limiti 30..99"},
        {cross, "QH=20,35", "QH=3,10,51", "@[  9] valore fuori dai limiti 0..50: QH=3,10,51"},
        {cross, "\n350.0\n", "\nNaN\n", "@dato generale alla riga 32 del file non valido: NaN"},
        // a drainage project's supply datum is its default slope
        {"fognature_2.rete", "\n9.900\n0.0000000000000\n", "\n9.900\n2e6\n",
         "@dato generale pendenza default=2e+06 fuori dai limiti -1000..1000000"},
        // a range too long for one line goes whole on the next one
        {cross, "\n2.500\n", "\n5e9\n", "@dato generale pressione valvola sicurezza=5e+09"},
        {cross, "\n2.500\n", "\n5e9\n", "@  fuori dai limiti -1000000000..1000000000"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
    // the calculation case outside fire networks: not read whatever its value, named and counted
    const auto righe = calcola_variante(cross, "QH=20,35", "MODO=5");
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_TRUE(std::find(rosse.begin(), rosse.end(),
                          "@[  9] MODO=5 ignorato: modalità calcolo solo in antincendio") != rosse.end())
        << testing::PrintToString(rosse);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
}

// Temperatures each within its range that together leave a radiator no output (30 °C supply,
// 30 K drop, a 40 °C room): the radiator is named in a red line, a failed check in the
// verdict, whole in the error report; the listing runs to its end instead of being cut by the
// failure.
TEST_F(ValoriTesti, RadiatoreSenzaResaNominato) {
    std::ifstream f(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete", std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const auto& [da, a] : std::vector<std::pair<std::string, std::string>>{
             {"FT=1500,40", "FT=1500,40,1,40"}, {"FT=900,39", "TMA=30"}, {"FT=1100,40", "DT=30"}}) {
        const auto p = testo.find(da);
        ASSERT_NE(p, std::string::npos) << da;
        testo.replace(p, da.size(), a);
    }
    cartella_.scrivi("prova.rete", testo);
    ui_->svuota();
    ASSERT_NO_THROW(calcola_rete((cartella_ / "prova.rete").string(), 1));
    const auto righe = test::righe_visore_scritte();
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [](const std::string& r) {
        return r.starts_with("@utenza") && r.ends_with(" non dimensionabile: acqua 30.0 C ambiente 40.0 C");
    })) << testing::PrintToString(rosse);
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                            [](const std::string& r) { return r.starts_with("%report errori calcolo="); }));
    EXPECT_GT(num_log_errori, 0);
    EXPECT_GT(verifiche_fallite, 0);
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("@") && r.find(" verifiche non superate") != std::string::npos;
    })) << testing::PrintToString(righe);
    for (int i = 1; i <= num_log_errori; ++i)
        EXPECT_LE(utf8_lunghezza(log_errori[i].str()), larghezza_voce_report) << log_errori[i].str();
}

// A one-pipe loop fed at 46 °C whose last radiator stands in a room at 40 °C: sized for the
// supply, it is reached by water at 39.1 °C in the real run and gives W = 0 in the table. It is
// named in a red line, a failed check in the verdict and an entry of the error report.
TEST_F(ValoriTesti, RadiatoreMonotuboSenzaResaNominato) {
    const auto righe = calcola_variante("esempio_monotubo.rete",
                                        {{"testi=27", "testi=28"},
                                         {"testo=90,486,3\n", "testo=90,486,3\ntesto=0,700,TMA=46\n"},
                                         {"testo=1016,516,FT=700,23", "testo=1016,516,FT=700,23,1,40"}});
    ASSERT_EQ(dati_generali.temperatura_mandata, 46);
    ASSERT_EQ(calcolo_convergente, 1);
    std::vector<std::string> voci;
    for (int i = 1; i <= num_log_errori; ++i) voci.push_back(log_errori[i].str());
    int senza_resa = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (utenze[u].tipo_utenza != 1 || utenze[u].codice == 0 || utenze[u].emissione != 0) continue;
        ++senza_resa;
        const std::string nome = nome_utenza(u);
        const auto voce = std::find_if(voci.begin(), voci.end(), [&](const std::string& v) {
            return spazi_singoli(v).starts_with(spazi_singoli(nome) + " ") &&
                   v.find(" senza resa: ") != std::string::npos;
        });
        ASSERT_NE(voce, voci.end()) << nome << "\n" << testing::PrintToString(voci);
        EXPECT_TRUE(contiene(righe, "@" + *voce)) << *voce;
        EXPECT_LE(utf8_lunghezza(*voce), larghezza_voce_report) << *voce;
    }
    EXPECT_EQ(senza_resa, 1);
    int nominati = 0;
    for (const auto& v : voci) nominati += v.find(" senza resa: ") != std::string::npos;
    EXPECT_EQ(nominati, senza_resa);
    EXPECT_GE(verifiche_fallite, senza_resa);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("@") && r.find(" verifiche non superate") != std::string::npos;
    })) << testing::PrintToString(righe);
}

// Texts that were read as 0 or as their leading digits (a pump code with junk lost the pump, a
// pipe code "40.5.3" took pipe 40, a slope "l5" read 0 %), each named now, in examples of
// three kinds.
TEST_F(ValoriTesti, ValoriMalformatiDiOgniComandoNominati) {
    const char* const irrigazione = "irrigazione.rete";
    for (const char* t : {"P=abc", "P=", "P=4O", "P=45,abc", "P=45,2X"}) rifiutato(irrigazione, "P=45", t);
    for (const char* t : {"T=40.5.3", "T=4O", "T=4e", "T=4-", "T=4,5", "T=1E1O", "T=1,,2"})
        rifiutato(irrigazione, "T=221", t);
    for (const char* t : {"PEN=l5", "PEN=4O", "ASP=4O", "TAMB=", "PTAR=4O", "VT=x", "K=4O", "X=4O", "V=4O,1",
                          "DISC=29,l", "DIS=", ">ZO=O", ">MB=4,x", ">B=", ">ST=4O", ">SV=", "SV=4O", "ST=4O",
                          "AN=50", "TAN=D51", "TIN=100", "TDC=20x", ">MC=4O", "ZONA=3", "@4O"})
        rifiutato(irrigazione, ">ZO=1", t);
    // the radiator circuit's pump: one digit before P or S, a speed up to 255 before V
    for (const char* t : {"P=1,2x", "P=1,300V", "P=1,12P"}) rifiutato("aaa_risc5.rete", "P=1,2P", t);
}

// Every command of the language with a word, junk after a digit, nothing: named, and nothing
// calculated, on the irrigation example and on the radiator circuit.
TEST_F(ValoriTesti, OgniComandoConValoriMalformati) {
    for (const riga_linguaggio& r : linguaggio_comandi()) {
        if (r.num_campi == 0) continue;
        for (const char* v : {"abc", "4O", "1E1O", "", "1,,2"}) {
            // an empty field is a value of DIM= ("DIM=,,80")
            if (r.campi[0].facoltativo && std::string(v) == "1,,2") continue;
            const std::string testo = std::string(r.chiave) + v;
            rifiutato("irrigazione.rete", ">ZO=1", testo);
            rifiutato("aaa_risc5.rete", "P=1,2P", testo);
        }
    }
}

// 40e0, +40, 40. and 040 are 40 wherever the reader takes them: the inlet head, the pump and
// the pipe where the examples use them, then every number field of every row of the language,
// given in an example of a kind that reads the row; a code that is not whole is no code.
TEST_F(ValoriTesti, GrafieDelloStessoNumeroStessoCalcolo) {
    const auto calcolo = [&](const char* esempio, const std::string& da, const std::string& a) {
        return calcolo_senza_testo(esempio, da, a);
    };
    const auto base = calcolo("esempio_cross.rete", "H=45", "H=45");
    ASSERT_TRUE(contiene(base, "%Calcolo iterativo con metodo di Cross")) << testing::PrintToString(base);
    for (const char* t : {"H=45e0", "H=+45", "H=45.", "H=045", "H=4.5e1"})
        EXPECT_EQ(calcolo("esempio_cross.rete", "H=45", t), base) << t;
    const auto pompa = calcolo("irrigazione.rete", "P=45", "P=45");
    ASSERT_TRUE(contiene(pompa, "%Calcolo iterativo con metodo di Cross")) << testing::PrintToString(pompa);
    for (const char* t : {"P=045", "P=45.", "P=+45", "P=45e0", "P=4.5e1"})
        EXPECT_EQ(calcolo("irrigazione.rete", "P=45", t), pompa) << t;
    // a pipe code however spelt; one that is not whole is no code
    const auto tubo = calcolo("irrigazione.rete", "T=221", "T=221");
    for (const char* t : {"T=221e0", "T=+221", "T=221.", "T=2.21e2"})
        EXPECT_EQ(calcolo("irrigazione.rete", "T=221", t), tubo) << t;
    for (const char* t : {"T=2.21E1", "T=22.5", "P=4.55E1"})
        verifica_rifiuto({"irrigazione.rete", t[0] == 'T' ? "T=221" : "P=45", t,
                          std::string("codice non intero: ") + t});

    for (const riga_linguaggio& r : linguaggio_comandi()) {
        const char* esempio = esempio_che_legge(r.tipi);
        for (std::size_t i = 0; i < r.num_campi; ++i) {
            if (!campo_numerico(r.campi[i].genere)) continue;
            // the example's kind and archives, which say what each field admits
            calcola_variante(esempio, {});
            std::vector<std::string> valori;
            for (std::size_t j = 0; j < std::max(campi_richiesti(r), i + 1); ++j)
                valori.push_back(valore_ammesso(r, r.campi[j]));
            const auto testo = [&](const std::string& grafia) {
                std::string t(r.chiave);
                for (std::size_t j = 0; j < valori.size(); ++j)
                    t += (j > 0 ? "," : "") + (j == i ? grafia : valori[j]);
                return t;
            };
            // a text the example has already would take its echo away with the one added
            const std::string proprio = test::leggi_esempio(esempio);
            while (!valori[i].empty() && proprio.find("," + testo(valori[i]) + "\n") != std::string::npos)
                valori[i] = valore_ammesso(r, r.campi[i], std::stod(valori[i]) + 1);
            const std::string v = valori[i];
            ASSERT_FALSE(v.empty()) << r.chiave << " campo " << i + 1;
            SCOPED_TRACE(std::string(esempio) + " " + testo(v));
            const auto base = calcolo_con_testo(esempio, testo(v));
            ASSERT_FALSE(
                contiene(base, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"))
                << testing::PrintToString(test::righe_rosse_scritte());
            for (const std::string& g : {v + "e0", "+" + v, v + ".", "0" + v}) {
                const auto variante = calcolo_con_testo(esempio, testo(g));
                EXPECT_TRUE(variante == base) << g << ": " << test::prima_differenza(variante, base);
            }
        }
    }
}

// A keyword mistyped ("PAN=300" for PAM=300 in place of the pump) would drop its command under a
// calculation called OK: refused with its line, nothing calculated; typed as a note it is one.
TEST_F(ValoriTesti, ComandoSconosciutoRifiutato) {
    const std::string nota = " (per una nota scrivere % davanti)";
    for (const auto& [t, letto] : {std::pair{"PAN=300", "PAN=300"}, {"L=4O", "L=4O"}, {"Z9=abc", "Z9=ABC"}})
        verifica_rifiuto({"irrigazione.rete", "P=45", t,
                          std::string("@[  2] linea    1 comando sconosciuto: ") + letto + nota});
    const auto righe = calcola_variante("irrigazione.rete", "P=45", "%PAN=300");
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_EQ(num_log_errori, 0);
}

// A fitting word's count written anywhere but right after its three letters ("CURVA=2") would
// place one fitting under a calculation called OK: refused with its line, nothing calculated, in
// every kind whose reader takes the word. The word alone, spelled out or with its count there
// places that many. The fire example's branch 1 is 105.3 mm inside: its 90° bend is 1.40 m at the
// 105 mm point and 1.70 m at the 130 mm one (data/sistema/concentrate_antincendio.txt, first row;
// data/archivi/codici_diametri.txt), 1.4036 m between them, 2.807 m for two and 4.211 m for three.
TEST_F(ValoriTesti, NumeroDiPezziDopoLeTreLettere) {
    const char* const fuoco = "esempio_antincendio_npsh.rete";
    const char* const gas = "esempio_gas_bassa_pressione.rete";
    const char* const irrigazione = "irrigatori_verifica.rete";
    const std::string curva = "testo=-60,561,CUR\n", gomito = "testo=360,410,GOM\n";
    const std::string curve = "testo=840,312,CUR2\n";
    const auto come = [](const char* tre) {
        return std::string(" (si scrive ") + tre + "2 o " + tre + " 2)";
    };
    const caso casi[] = {
        {fuoco, curva, "testo=-60,561,CURVA=2\n", "numero di pezzi non valido: CURVA=2" + come("CUR")},
        {fuoco, curva, "testo=-60,561,CUR=2\n", "numero di pezzi non valido: CUR=2" + come("CUR")},
        {fuoco, curva, "testo=-60,561,CRO=2\n", "numero di pezzi non valido: CRO=2" + come("CRO")},
        {fuoco, curva, "testo=-60,561,GOMITO2\n", "numero di pezzi non valido: GOMITO2" + come("GOM")},
        {fuoco, curva, "testo=-60,561,CUR2.5\n", "valore non intero: CUR2.5"},
        {gas, gomito, "testo=360,410,GOMITO2\n", "numero di pezzi non valido: GOMITO2" + come("GOM")},
        {gas, gomito, "testo=360,410,TEE=3\n", "numero di pezzi non valido: TEE=3" + come("TEE")},
        {irrigazione, curve, "testo=840,312,CURVA=2\n", "numero di pezzi non valido: CURVA=2" + come("CUR")},
        {irrigazione, curve, "testo=840,312,CUR300\n", "valore fuori dai limiti 0..255: CUR300"},
        // the word spelled out, then a number alone; past the line's width the wording is
        // shortened and then the text cut, never how the count is written
        {fuoco, curva, "testo=-60,561,CURVA 2\n", "numero di pezzi non valido: CURVA 2" + come("CUR")},
        {irrigazione, curve, "testo=840,312,ALLACCIO 2\n",
         "] linea    4 numero di pezzi: ALLACCIO 2" + come("ALL")},
        {irrigazione, curve, "testo=840,312,DIRAMAZIONEPRINCIPALE=2\n",
         "] linea    4 numero di pezzi: DIRAMAZIONEPRINCI..." + come("DIR")},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
    // a word spelled out and followed by more than a number is a label: one fitting, the same
    // listing as the word alone. Where the fitting changes no figure (building drainage, sanitary
    // water) a count written anywhere is read as it was: the same listing as the count written
    // right, the lines that name the text (cut to its word in some tables) and their count aside.
    const char* const radiatori = "esempio_radiatori.rete";
    const char* const scarichi = "fognature_2.rete";
    const char* const sanitaria = "esempio_idro.rete";
    const std::tuple<const char*, const char*, const char*, const char*> come_letto[] = {
        {fuoco, "CURVA 90°", "CURVA", "CURVA"},
        {irrigazione, "SARACINESCA DN80", "SARACINESCA", "SARACINESCA"},
        {radiatori, "CALDAIA 24 KW", "CALDAIA", "CALDAIA"},
        {radiatori, "RESA 1500 W", "RESA", "RESA"},
        {radiatori, "RADIATORE 10 ELEMENTI", "RADIATORE", "RADIATORE"},
        {scarichi, "TEE=2", "TEE2", "TEE"},
        {scarichi, "CRO=2", "CRO2", "CRO"},
        {sanitaria, "CURVA=2", "CUR2", "CUR"},
    };
    for (const auto& [esempio, testo, come_questo, nome] : come_letto) {
        SCOPED_TRACE(testo);
        const std::string parola(nome);
        const auto nomina = [&](const std::string& r) {
            return r.find(parola) != std::string::npos || r.starts_with("%numero linee tabulato");
        };
        auto atteso = calcolo_con_testo(esempio, come_questo);
        EXPECT_EQ(test::righe_rosse_scritte().size(), 0u);
        auto letto = calcolo_con_testo(esempio, testo);
        EXPECT_EQ(test::righe_rosse_scritte().size(), 0u)
            << testing::PrintToString(test::righe_rosse_scritte());
        std::erase_if(atteso, nomina);
        std::erase_if(letto, nomina);
        EXPECT_EQ(letto, atteso);
    }
    // placed with the count typed: the bend's line of the fittings listing, count and length
    const std::pair<const char*, const char*> curve_poste[] = {
        {"CUR", "    2     1    1    1   105.3    1.40   1.00  Curva 90° saldata"},
        {"CURVA", "    2     1    1    1   105.3    1.40   1.00  Curva 90° saldata"},
        {"CUR2", "    2     1    1    2   105.3    2.81   1.00  Curva 90° saldata"},
        {"CUR 2", "    2     1    1    2   105.3    2.81   1.00  Curva 90° saldata"},
        {"cur 3", "    2     1    1    3   105.3    4.21   1.00  Curva 90° saldata"},
        {"CUR2.0", "    2     1    1    2   105.3    2.81   1.00  Curva 90° saldata"},
    };
    for (const auto& [testo, riga] : curve_poste) {
        SCOPED_TRACE(testo);
        const auto righe = calcola_variante(fuoco, curva, std::string("testo=-60,561,") + testo + "\n");
        const std::string attesa(riga);
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.starts_with(attesa);
        })) << testing::PrintToString(righe);
        EXPECT_EQ(test::righe_rosse_scritte().size(), 0u)
            << testing::PrintToString(test::righe_rosse_scritte());
    }
    // three tees in the gas network, a count after a blank in irrigation
    for (const auto& [esempio, da, a, eco] :
         {std::tuple{gas, gomito, "testo=360,410,TEE3\n", ",numero=  3 ,cod=  3"},
          std::tuple{irrigazione, curve, "testo=840,312,CUR 3\n", ",numero=  3 ,cod=  2"}}) {
        SCOPED_TRACE(a);
        const auto righe = calcola_variante(esempio, da, a);
        const std::string cercata(eco);
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.find(cercata) != std::string::npos;
        })) << testing::PrintToString(righe);
    }
}

// A gas fluid is written as its word: with more after it ("GAS PROPANO" in a GPL network) its
// reader took the word and dropped the rest, and the network was sized for natural gas under a
// calculation called OK. Refused with its line and how the fluid is written. The word alone sets
// its fluid: the users' 41 kW (N=28, N=6, N=7) are 41 x 3600 / PCI m3/h, 1.677 for GPL at
// 88000 kJ/m3 and 4.339 for natural gas at 34020 kJ/m3.
TEST_F(ValoriTesti, FluidoGasConPiuDellaParola) {
    const char* const gpl = "esempio_gas_bassa_pressione_gpl.rete";
    const std::string fluido = "testo=0,-150,GPL\n";
    for (const std::string testo : {"GAS PROPANO", "GAS GPL", "GASOLIO=1", "GPL=1", "NATURALE"})
        verifica_rifiuto(
            {gpl, fluido, "testo=0,-150," + testo + "\n", testo + " (si scrive GAS, NAT, GPL o CITTA)"});
    const std::tuple<const char*, double, const char*> fluidi[] = {
        {"GPL", 88000, "Fluido:GPL"}, {"gpl", 88000, "Fluido:GPL"}, {"GAS", 34020, "Fluido:Gas"}};
    for (const auto& [testo, pci, nome] : fluidi) {
        SCOPED_TRACE(testo);
        const auto righe = calcola_variante(gpl, fluido, "testo=0,-150," + std::string(testo) + "\n");
        char portata[96];
        std::snprintf(portata, sizeof portata, "portata nominale rete con le utenze tutte attive=%6.3f mc/h",
                      41 * 3600 / pci);
        EXPECT_TRUE(contiene(righe, portata)) << portata;
        const std::string inizio(nome);
        const std::string fine = "PCI[kJ/mc]=" + std::to_string(static_cast<int>(pci));
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.starts_with(inizio) && r.ends_with(fine);
        })) << testing::PrintToString(righe);
        EXPECT_EQ(num_log_errori, 0);
    }
}

// Values the calculation would not use as typed: a zone at 0 or below (no zone made) or beyond
// its field, a nominal diameter spelt other than its keyword or the keyword's digits, a length
// with its unit. Each is refused by name, with no calculation.
TEST_F(ValoriTesti, ValoriNonUsatiComeScrittiNominati) {
    const char* const irrigazione = "irrigazione.rete";
    const char* const diametri = "esempio_diametri.rete";
    const char* const cross = "esempio_cross.rete";
    const caso casi[] = {
        {irrigazione, ">ZO=2", ">ZO=0", "valore non superiore a 0: >ZO=0"},
        {irrigazione, ">ZO=2", ">ZO=-1", "valore non superiore a 0: >ZO=-1"},
        {irrigazione, ">ZO=2", ">ZO=40000", "valore fuori dai limiti sopra 0 fino a 32767: >ZO=40000"},
        {diametri, "TAN=D125", "TAN=125e0", "diametro nominale non valido: TAN=125E0"},
        {diametri, "TAN=D125", "TAN=0125", "diametro nominale non valido: TAN=0125"},
        {diametri, "TAN=D125", "TAN=+125", "diametro nominale non valido: TAN=+125"},
        {diametri, "TDER=D65", "TDER=65.", "diametro nominale non valido: TDER=65."},
        {diametri, ">D=D80", ">D=8e1", "diametro nominale non valido: >D=8E1"},
        {cross, ",286,100\n", ",286,10 m\n",
         "linea    1 numero non valido (lunghezza in metri, senza unità): 10 M"},
        {cross, ",286,100\n", ",286,10m\n",
         "linea    1 numero non valido (lunghezza in metri, senza unità): 10M"},
        {cross, ",286,100\n", ",286,12.5 metri\n",
         "linea    1 numero non valido (metri, senza unità): 12.5 METRI"},
        {cross, ",286,100\n", ",286,12,5 m\n",
         "linea    1 numero non valido (punto decimale, metri, senza unità): 12,5 M"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
    // the keyword and its digits stay one diameter
    EXPECT_EQ(calcolo_senza_testo(diametri, "TAN=D125", "TAN=125"),
              calcolo_senza_testo(diametri, "TAN=D125", "TAN=D125"));
    // blanks around a diameter the check admits are read as the check reads them: the loop at DN100
    const auto anello = calcolo_senza_testo(diametri, "AN=D100", "AN=D100");
    for (const char* t : {"AN= D100", "AN=D100 "})
        EXPECT_EQ(calcolo_senza_testo(diametri, "AN=D100", t), anello) << t;
}

// A drainage branch slope of 0 is the project's (1 % in the example): sized at it, and the echo
// says which slope the branch took.
TEST_F(ValoriTesti, PendenzaZeroQuellaDelProgetto) {
    const auto collettore = [&](const std::string& pen) {
        const sostituzioni s = {
            {"testi=34", "testi=35"},
            {"testo=0,-230,TTAB=1\n", "testo=0,-230,TTAB=1\ntesto=800,1005," + pen + "\n"}};
        auto righe = calcola_variante("fognature_2.rete", s);
        // the lines that echo the text ("PEN=1" is also the end of the example's "TPEN=1")
        std::erase_if(righe, [&](const std::string& r) {
            const std::size_t p = r.find(pen);
            return (p != std::string::npos && (p == 0 || r[p - 1] != 'T')) ||
                   r.find("pendenza%=") != std::string::npos;
        });
        return test::righe_mascherate(righe);
    };
    const auto zero = collettore("PEN=0");
    EXPECT_TRUE(
        contiene(test::righe_visore_scritte(), "<PEN=0>        ASSEGNO AL RAMO= 20  pendenza%=1.0 (default)"))
        << testing::PrintToString(test::righe_visore_scritte());
    EXPECT_EQ(zero, collettore("PEN=1"));
    EXPECT_NE(zero, collettore("PEN=2"));
}

// The other codes, read by the list reader before: series, valve series, downstream pipe and
// duct codes follow the pipe code's rule, every spelling of a whole number the same listing
// and a fraction no code.
TEST_F(ValoriTesti, OgniCodiceComeIlCodiceTubo) {
    struct caso {
        const char* esempio;
        const char* da;
        std::string base;
        std::vector<std::string> grafie;
        std::string frazione;
    };
    const caso casi[] = {
        {"irrigazione.rete", "T=221", ">T=221", {">T=221e0", ">T=+221", ">T=221.", ">T=2.21e2"}, ">T=22.1"},
        {"irrigazione.rete", "T=221", "ST=2", {"ST=2e0", "ST=+2", "ST=2.", "ST=0.2e1"}, "ST=2.5"},
        {"irrigazione.rete", "T=221", "SV=1", {"SV=1e0", "SV=+1", "SV=1.", "SV=01"}, "SV=1.5"},
        {"esempio_aeraulica.rete", "R=132", "R=132", {"R=132e0", "R=+132", "R=132.", "R=1.32e2"}, "R=13.2"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.base);
        const auto base = calcolo_senza_testo(c.esempio, c.da, c.base);
        ASSERT_TRUE(std::any_of(base.begin(), base.end(), [](const std::string& r) {
            return r.starts_with("%Calcolo iterativo con metodo di Cross");
        })) << testing::PrintToString(base);
        for (const std::string& t : c.grafie) EXPECT_EQ(calcolo_senza_testo(c.esempio, c.da, t), base) << t;
        verifica_rifiuto({c.esempio, c.da, c.frazione, "codice non intero: " + c.frazione});
    }
}

// A code its archive does not hold would leave the network without its record, or calculate it
// with one the user did not type (the series' pipe, a duct of no loss): named, and nothing
// calculated; a fraction is no code.
TEST_F(ValoriTesti, CodiceFuoriArchivioNominato) {
    for (const char* t : {"P=0", "P=00", "P=0.0", "P=9999"})
        verifica_rifiuto({"irrigazione.rete", "P=45", t, std::string("codice pompa inesistente: ") + t});
    for (const char* t : {"T=0", "T=00", "T=0.", "T=999", ">T=999", "TDC=999", "TAC=999", ">MC=999"})
        verifica_rifiuto({"irrigazione.rete", "T=221", t, std::string("codice tubazione inesistente: ") + t});
    const caso casi[] = {
        {"irrigazione.rete", "TT=219", "TT=999", "codice tubazione inesistente: TT=999"},
        {"irrigazione.rete", "TT=219", "TT=219.7", "codice non intero: TT=219.7"},
        {"irrigazione.rete", "T=221", "V=999,1", "codice valvola inesistente: V=999,1"},
        {"irrigazione.rete", "T=221", "V=2.5,1", "codice non intero: V=2.5,1"},
        {"irrigazione.rete", "T=221", "ST=999", "codice serie tubi inesistente: ST=999"},
        {"irrigazione.rete", "T=221", "TUBI=2.5", "codice non intero: TUBI=2.5"},
        {"irrigazione.rete", "T=221", ">SV=2.5", "codice non intero: >SV=2.5"},
        {"irrigazione.rete", "T=221", "VU=99", "codice serie valvole inesistente: VU=99"},
        {"irrigazione.rete", "T=221", "FLU=2.5", "codice non intero: FLU=2.5"},
        {"esempio_aeraulica.rete", "R=132", "R=999", "codice canale inesistente: R=999"},
        {"esempio_aeraulica.rete", "R=132", "R=65535", "codice canale inesistente: R=65535"},
        {"esempio_aeraulica.rete", "R=132", "O=999", "codice canale inesistente: O=999"},
        {"esempio_aeraulica.rete", "BO=4,500", "BO=4.7,500", "codice non intero: BO=4.7,500"},
        {"esempio_aeraulica.rete", "BO=4,500", "BO=999,500", "codice bocchetta inesistente: BO=999,500"},
        {"esempio_aeraulica.rete", "DIS=61", "DIS=2.5", "codice non intero: DIS=2.5"},
        {"esempio_aeraulica.rete", "DIS=61", "DISC=9999", "codice discontinuità inesistente: DISC=9999"},
        {"irrigazione.rete", "IRR=17,0", "IRR=17.5,0", "codice non intero: IRR=17.5,0"},
        {"antincendio_1.rete", "SPR=22,4", "SPR=22.7,4", "codice non intero: SPR=22.7,4"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
}

// A sanitary tree checks its lengths again when it sizes: a branch without a length is one
// error, named by its number, and the red line before the results says what it costs.
TEST_F(ValoriTesti, RamoSenzaLunghezzaUnErrore) {
    // the length text "5" of the first branch becomes a comment
    const auto righe = calcola_variante("esempio_idro.rete", "testo=90,786,5\n", "testo=90,786,%5\n");
    const auto errori = std::count_if(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("[") && r.find("lunghezza non definita nel ramo ") != std::string::npos;
    });
    EXPECT_EQ(errori, 1) << testing::PrintToString(righe);
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("@lunghezza non definita nel ramo ") &&
               r.ends_with(": perdite distribuite nulle");
    })) << testing::PrintToString(righe);
}

// The analysis of the texts run without the check before it (as a caller may): a duct code
// beyond any archive is named and ignored instead of aborting the program.
TEST_F(ValoriTesti, CodiceCanaleEnormeNominatoDallAnalisi) {
    for (const std::string& t :
         std::vector<std::string>{"R=2147483648", "O=4294967296", "TR=" + std::string(400, '9')}) {
        SCOPED_TRACE(t.substr(0, 20));
        scrivi_variante("esempio_idro.rete", {{"testo=90,786,5\n", "testo=90,786," + t + "\n"}});
        nuovo_progetto();
        azzera_disegno();
        tabulato_su_secondario();
        ASSERT_EQ(leggi_file_rete(cartella_ / "prova.rete"), rete_letta);
        costruisci_rete();
        ASSERT_NO_THROW(analizza_geometria());
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
            // a text too long for the line is cut where the line shows it, ending in "..."
            const std::string coda =
                std::string(t.size() > 20 ? "..." : "") + " ignorato: valore fuori dai limiti 0..65535";
            return r.find(" " + t.substr(0, 10)) != std::string::npos && r.ends_with(coda);
        })) << testing::PrintToString(rosse);
    }
}

// Notes that begin as a number do not stop the calculation: each is named in a line of the
// listing, nothing is read from it, and a branch it leaves without length keeps its error.
TEST_F(ValoriTesti, NoteCheInizianoComeNumeriNonFermanoIlCalcolo) {
    const auto base = calcola_variante("esempio_idro.rete", "H=45", "H=45");
    const auto note =
        calcola_variante("esempio_idro.rete", {{"testi=70\n", "testi=74\n"},
                                               {"testo=-30,782,H=45\n",
                                                "testo=-30,782,H=45\ntesto=3000,3000,1° PIANO\n"
                                                "testo=3000,3100,2 rubinetti\ntesto=3000,3200,3/4\n"
                                                "testo=3000,3300,12.5.2026\n"}});
    EXPECT_EQ(num_log_errori, 0);
    for (const char* t : {"1° PIANO", "2 RUBINETTI", "3/4", "12.5.2026"})
        EXPECT_TRUE(contiene(note, std::string("avviso: testo non letto come lunghezza: ") + t)) << t;
    EXPECT_FALSE(contiene(note, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
    // the results as without the notes, up to the table of the texts
    const auto risultati = [](std::vector<std::string> righe) {
        std::erase_if(righe, [](const std::string& r) {
            return r.find("avviso: testo non letto") != std::string::npos ||
                   r.starts_with("data e dimensione file");
        });
        righe.erase(
            std::find_if(righe.begin(), righe.end(),
                         [](const std::string& r) { return r.starts_with("%Testi ambiente grafico"); }),
            righe.end());
        righe = test::righe_mascherate(righe);
        return righe;
    };
    EXPECT_EQ(risultati(note), risultati(base));

    // the only length of its branch typed with a letter: refused with its line, as a malformed
    // value of a command is, and nothing is calculated on a length of 0
    for (const char* a : {",286,4O\n", ",286,1E1O\n", ",286,4.5.3\n"}) {
        std::string t(a + 5);
        t.pop_back();
        verifica_rifiuto({"esempio_cross.rete", ",286,100\n", a, "linea    1 numero non valido: " + t});
    }
    // with a length for every branch it is still the branch's own length mistyped: refused
    const auto con_tl =
        calcola_variante("esempio_cross.rete", {{",286,100\n", ",286,4O\n"}, {"H=45", "TL=100"}});
    EXPECT_FALSE(contiene(con_tl, "linea    1 avviso: testo non letto come lunghezza: 4O"))
        << testing::PrintToString(con_tl);
    EXPECT_TRUE(contiene(con_tl, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
    // a length with a decimal comma is a length mistyped whatever else gives the branch one:
    // refused as the only length of its branch is
    const auto virgola =
        calcola_variante("esempio_cross.rete", {{",286,100\n", ",286,4,5\n"}, {"H=45", "TL=100"}});
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [](const std::string& r) {
        return r.ends_with("linea    1 numero non valido (usare il punto decimale): 4,5");
    })) << testing::PrintToString(rosse);
    EXPECT_FALSE(contiene(virgola, "linea    1 avviso: testo non letto come lunghezza: 4,5"));
    EXPECT_TRUE(contiene(virgola, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
    EXPECT_GT(num_log_errori, 0);
    // a long note is cut with a visible sign, not at the listing's edge
    const auto lunga = calcola_variante(
        "esempio_cross.rete",
        {{",286,100\n", ",286,12,5 M TUBO MULTISTRATO DIAMETRO 20 COIBENTATO\n"}, {"H=45", "TL=100"}});
    EXPECT_TRUE(contiene(lunga, "linea    1 avviso: non letto come lunghezza: 12,5 M TUBO MULTISTRATO D..."))
        << testing::PrintToString(lunga);
}

// A command given fewer values than its reader needs is refused, not read with 0 for the
// missing ones (">MB=4" would balance the derivations with series 0); an outlet total with no
// flow is refused as an outlet with no code is; a stack table the drainage tables lack, or a
// fraction of one, is refused as for a branch.
TEST_F(ValoriTesti, ValoriMancantiEPrimoValoreNullo) {
    const caso casi[] = {
        {"esempio_montanti_bilancio.rete", "730,>MB=4,1", "730,>MB=4",
         "valori mancanti, il comando ne prende 2: >MB=4"},
        {"antincendio_1.rete", "SAR", "QT=500", "valori mancanti, il comando ne prende 2: QT=500"},
        {"antincendio_1.rete", "SAR", "QT=0,3,2", "valore non superiore a 0: QT=0,3,2"},
        {"antincendio_1.rete", "SAR", "TIDR=0,2", "valore non superiore a 0: TIDR=0,2"},
        {"fognature_2.rete", "TTAB=1", "TTAB=5", "valore fuori dai limiti 0..4: TTAB=5"},
        {"fognature_2.rete", "TTAB=1", "TTAB=2.5", "codice non intero: TTAB=2.5"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
}

// A branch slope of building drainage so small that no velocity can be computed is refused
// by range; 0 still takes the project's slope.
TEST_F(ValoriTesti, PendenzaRamoTroppoPiccola) {
    for (const char* pen : {"PEN=1E-300", "PEN=0.005", "PEN=-1"})
        verifica_rifiuto({"fognature_2.rete", "TTAB=1", pen,
                          std::string("valore fuori dai limiti 0 o 0.01..100: ") + pen});
    const auto righe = calcola_variante("fognature_2.rete", "TTAB=1", "PEN=0");
    EXPECT_FALSE(contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
    for (const auto& r : test::righe_rosse_scritte()) EXPECT_EQ(r.find("PEN="), std::string::npos) << r;
}

// QT= (flow, hydrant code, elevation; two values at least) places that hydrant at every
// derivation end with the typed flow: with the archive's nominal flow of code 10 (120 L/min)
// it gives the figures of one IDR= text of code 10 at each end. A code outside the archive, or
// not whole, is refused.
TEST_F(ValoriTesti, TotaleIdrantiComeUnIdranteAOgniTerminale) {
    // the six hydrants of the example, active (no favoured cases)
    const auto idranti = [](const std::string& primo, const std::string& altri) {
        sostituzioni s{{"MODO=4", "MODO=3"}};
        for (const char* stato : {",+FAV", ",+FAV", ",-FAV", ",-FAV", "\n", "\n"}) {
            const std::string fine = stato[0] == ',' ? std::string(stato) + "\n" : std::string(stato);
            s.push_back({"IDR=10,1.2" + fine, (s.size() == 1 ? primo : altri) + "\n"});
        }
        return s;
    };
    const auto figure = [&](const sostituzioni& s) {
        const auto righe = calcola_variante("esempio_piu_meno_favoriti.rete", s);
        EXPECT_FALSE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.starts_with("@[");
        })) << testing::PrintToString(test::righe_rosse_scritte());
        std::vector<double> v;
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            EXPECT_EQ(utenze[u].codice, 10);
            v.push_back(utenze[u].portata_calcolo);
        }
        for (std::int32_t i = 1; i <= num_rami; ++i) v.push_back(rami[i].portata);
        return std::pair{num_utenze, v};
    };
    for (const auto& [qt, quota] : {std::pair{"QT=120,10,1.2", "1.2"}, std::pair{"QT=120,10", "0"}}) {
        SCOPED_TRACE(qt);
        const auto attese = figure(idranti(std::string("IDR=10,") + quota, std::string("IDR=10,") + quota));
        ASSERT_EQ(attese.first, 6);
        const auto lette = figure(idranti(qt, "$NOTA"));
        ASSERT_EQ(lette.first, 6);
        ASSERT_EQ(lette.second.size(), attese.second.size());
        for (std::size_t k = 0; k < attese.second.size(); ++k)
            EXPECT_NEAR(lette.second[k], attese.second[k], 1e-9 * (1 + std::fabs(attese.second[k]))) << k;
    }
    // a flow other than the archive's 120 L/min: each hydrant's design flow is the typed one
    {
        const auto [n, v] = figure(idranti("QT=500,10,1.2", "$NOTA"));
        ASSERT_EQ(n, 6);
        for (int k = 0; k < n; ++k) EXPECT_NEAR(v[static_cast<std::size_t>(k)], 500, 1e-6) << k;
    }
    for (const caso& c :
         {caso{"antincendio_1.rete", "SAR", "QT=500,51,2", "valore fuori dai limiti 1..50: QT=500,51,2"},
          caso{"antincendio_1.rete", "SAR", "QT=500,10.5", "codice non intero: QT=500,10.5"}})
        verifica_rifiuto(c);
}

// A tank text in an air drawing is a command of another network: the drawing stays an air
// network, its fittings are the air fittings, and the calculation runs with the tank refused.
TEST_F(ValoriTesti, RaccordiNelTipoDelDisegno) {
    const auto righe = calcola_variante(
        "esempio_aeraulica.rete",
        {{"testi=31", "testi=32"}, {"testo=140,400,DIS=50", "testo=516,350,SER=0\ntesto=140,400,DIS=50"}});
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_EQ(rosse.front(), "@[  9] linea    4 SER=0 ignorato: comando di rete generica in rete aeraulica");
    EXPECT_EQ(num_log_errori, 1) << testing::PrintToString(rosse);
    EXPECT_FALSE(contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
    EXPECT_FALSE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.find("discontinuità inesistente") != std::string::npos;
    })) << testing::PrintToString(righe);
}

// A user text of another kind than the drawing's: the drawing keeps its kind, and the text is
// named with its line in one counted red line that keeps the text whole within the error
// report's width; the calculation is never called OK.
TEST_F(ValoriTesti, TestoCheCambiaIlTipoNominato) {
    const struct {
        const char* esempio;
        sostituzioni s;
        const char* rossa;
    } casi[] = {
        {"esempio_aeraulica.rete",
         {{"testi=31", "testi=32"},
          {"DIS=61", "%61"},
          {"DIS=50", "%50"},
          {"testo=140,400,%50", "testo=516,350,SER=0\ntesto=140,400,%50"}},
         "SER=0 ignorato: comando di rete generica in rete aeraulica"},
        // a gas text in sanitary water
        {"esempio_idro.rete",
         {{"testo=616,546,UC=1", "testo=616,546,N=5"}},
         "N=5 ignorato: comando di rete gas in rete idrosanitaria"},
        {"esempio_idro.rete",
         {{"testo=616,546,UC=1", "testo=616,546,Q=5"}},
         "Q=5 ignorato: comando di rete gas in rete idrosanitaria"},
        {"esempio_idro.rete",
         {{"testo=616,546,UC=1", "testo=616,546,QP=5,0.02"}},
         "QP=5,0.02 ignorato: comando di rete gas in rete idrosanitaria"},
        // within water: a tank is not a fire network's user
        {"antincendio_1.rete",
         {{"testi=47", "testi=48"},
          {"testo=296,456,SPR=22,4", "testo=296,456,SPR=22,4\ntesto=1556,470,SER=0,60"}},
         "SER=0,60 ignorato: comando di rete generica"},
        // a pool is not a generic network
        {"piscina_ex.rete",
         {{"testi=23", "testi=24"}, {"testo=90,386,5", "testo=90,386,5\ntesto=1116,230,SER=0,60"}},
         "SER=0,60 ignorato: comando di rete generica in rete piscina"},
        // a long text keeps its whole text: the kind names give way
        {"antincendio_1.rete",
         {{"testi=47", "testi=48"},
          {"testo=296,456,SPR=22,4",
           "testo=296,456,SPR=22,4\ntesto=1556,470,SER=0.0000000000000,60.000000000"}},
         "SER=0.0000000000000,60.000000000 ignorato: rete generica"},
        // compressed air by its name
        {"esempio_ariacompressa.rete",
         {{"testo=90,386,5", "testo=90,386,UC=1"}},
         "UC=1 ignorato: comando di rete idrosanitaria"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rossa);
        const auto righe = calcola_variante(c.esempio, c.s);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                                [&](const std::string& r) {
                                    return r.find("linea") != std::string::npos && r.ends_with(c.rossa);
                                }),
                  1)
            << testing::PrintToString(rosse);
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.starts_with("[") && r.ends_with(c.rossa) && r.size() <= 80;
        })) << testing::PrintToString(righe);
        EXPECT_GT(num_log_errori, 0);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK")) << testing::PrintToString(righe);
    }
}

// A command the kind does not read is named ignored in one red line whatever its value, and
// the calculation runs without it: the range or archive it would have in the kind that reads
// it does not make it refused elsewhere.
TEST_F(ValoriTesti, ComandoNonLettoNelTipoNominatoUnaVolta) {
    const struct {
        const char* esempio;
        const char* da;
        const char* a;
        const char* rossa;
    } casi[] = {
        {"esempio_cross.rete", "H=45", "TTAB=5",
         "TTAB=5 ignorato: tabella default solo in scarichi e fognature"},
        {"esempio_cross.rete", "H=45", "TTAB=1",
         "TTAB=1 ignorato: tabella default solo in scarichi e fognature"},
        {"irrigazione.rete", "P=45", "CANALI=5", "CANALI=5 ignorato: serie canali solo in aeraulica"},
        {"irrigazione.rete", "P=45", "CANALI=2", "CANALI=2 ignorato: serie canali solo in aeraulica"},
        // the compressed-air reader takes it in any kind, and the load of the user it replaces is lost
        {"esempio_idro.rete", "testo=616,546,UC=1", "testo=616,546,QA=5",
         "QA=5 ignorato: comando solo in aria compressa"},
        {"fognature_2.rete", "TTAB=1", "ITER=12,600",
         "ITER=12,600 ignorato: livelli variabili non scarichi/fogne"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a);
        const auto righe = calcola_variante(c.esempio, c.da, c.a);
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                                [&](const std::string& r) { return r.ends_with(c.rossa); }),
                  1)
            << testing::PrintToString(rosse);
        EXPECT_EQ(
            std::count_if(righe.begin(), righe.end(),
                          [&](const std::string& r) { return r.starts_with("[") && r.ends_with(c.rossa); }),
            1);
        EXPECT_FALSE(
            contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}

// The user code of QH= and FAM= (0 none) is refused by the check as any code is, with its line:
// beyond the range, not whole, a word, or an entry the archive does not hold (its 50th is empty).
TEST_F(ValoriTesti, CodiceUtenzaGenericaNominato) {
    const caso casi[] = {
        {"ACQUEDOTTO2.rete", "QH=6,122.1", "QH=6,122.1,51", "valore fuori dai limiti 0..50: QH=6,122.1,51"},
        {"ACQUEDOTTO2.rete", "QH=6,122.1", "QH=6,122.1,2.5", "codice non intero: QH=6,122.1,2.5"},
        {"ACQUEDOTTO2.rete", "QH=6,122.1", "QH=6,122.1,AB", "manca il numero: QH=6,122.1,AB"},
        {"ACQUEDOTTO2.rete", "QH=6,122.1", "QH=6,122.1,50",
         "codice utenza generica inesistente: QH=6,122.1,50"},
        {"esempio_acquedotti.rete", "FAM=35,80", "FAM=35,80,4O", "numero non valido: FAM=35,80,4O"},
        {"esempio_acquedotti.rete", "FAM=35,80", "FAM=35,80,50",
         "codice utenza generica inesistente: FAM=35,80,50"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
    // 0 names no code, and an entry with a law is taken
    for (const char* a : {"QH=6,122.1,0", "QH=6,122.1,4"}) {
        SCOPED_TRACE(a);
        const auto righe = calcola_variante("ACQUEDOTTO2.rete", "QH=6,122.1", a);
        EXPECT_FALSE(
            contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_FALSE(std::any_of(rosse.begin(), rosse.end(), [](const std::string& r) {
            return r.find("codice") != std::string::npos || r.find("QH=") != std::string::npos;
        })) << testing::PrintToString(rosse);
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.starts_with("%Calcolo iterativo con metodo di Cross");
        }));
    }
}

// A user text without the value its design rests on is refused by the check, not read as 0: a
// gas appliance's pressure (the end pressure of its path), a first value at which the reader
// creates no user, a fraction of a count, a state the reader does not take.
TEST_F(ValoriTesti, UtenzaSenzaValoreDiProgettoRifiutata) {
    const char* const gas = "esempio_gas_media_pressione.rete";
    const char* const acquedotti = "esempio_acquedotti.rete";
    const caso casi[] = {
        {gas, "QP=250,3.5", "QP=250", "valori mancanti, il comando ne prende 2: QP=250"},
        {gas, "QP=250,3.5", "QP=250,", "manca il numero: QP=250,"},
        {gas, "QP=250,3.5", "QP=250,0", "valore non superiore a 0: QP=250,0"},
        {gas, "QP=250,3.5", "QP=0.5,3.5", "valore fuori dai limiti 1..100000: QP=0.5,3.5"},
        {gas, "QP=250,3.5", "QP=0", "valore non superiore a 0: QP=0"},
        {"aaa_risc1.rete", "FT=1200,40", "FT=0,40", "valore non superiore a 0: FT=0,40"},
        {acquedotti, "FAM=35,80", "FAM=35.5,80", "valore non intero: FAM=35.5,80"},
        {acquedotti, "FAM=35,80", "FAM=35,80+FAV", "stato +FAV non ammesso (NO SI): FAM=35,80+FAV"},
        {acquedotti, "FAM=35,80", "FAM=35,80-FAV", "stato -FAV non ammesso (NO SI): FAM=35,80-FAV"},
        {"ACQUEDOTTO2.rete", "QH=6,122.1", "QH=6,122.1-", "stato - non ammesso (NO SI): QH=6,122.1-"},
    };
    for (const caso& c : casi) verifica_rifiuto(c);
}

// A radiator user with no radiator chosen (the element dialog writes FT= with the heat need
// alone): its heat need loads the network, but no radiator table lists it, so it is named with
// its node and branch and counted, and the verdict is not OK.
TEST_F(ValoriTesti, RadiatoreNonSceltoNominato) {
    const auto righe = calcola_variante("aaa_risc1.rete", "FT=1200,40", "FT=1200");
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                            [](const std::string& r) {
                                return r == "@[ 21] ramo 12 nodo 13 senza radiatore scelto: FT=1200";
                            }),
              1)
        << testing::PrintToString(rosse);
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.starts_with("%Calcolo iterativo con metodo di Cross");
    }));
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_GT(num_log_errori, 0);
}

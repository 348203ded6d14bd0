// The workbook of the listing tables against the listing, row by row, for a network of
// each kind: every number of a row is a number cell of its own with the listing's value,
// no word or number is cut between two cells, and the title and unit lines keep their
// words whole. The HTML page's cells are cut at the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "base/avanzamento.h"
#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "results/cartella_tabulato.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;
using tipo = valore_cella_excel::tipo;

namespace {

std::vector<std::string> parole(std::string_view s) {
    std::vector<std::string> p;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) p.push_back(w);
    return p;
}

std::string senza_segno(std::string s) {
    if (!s.empty() && (s[0] == '%' || s[0] == '&' || s[0] == '$')) s.erase(0, 1);
    return s;
}

// One word of a sheet row: the text, and the number when the cell is a number cell.
struct parola_cella {
    std::string testo;
    std::optional<double> numero;
    int colonna = 0;
};

std::vector<parola_cella> parole_riga(const cartella_excel& c, int foglio, int riga) {
    std::vector<parola_cella> p;
    for (int k = 1; k <= 40; ++k) {
        const valore_cella_excel v = c.cella(foglio, riga, k);
        if (v.genere == tipo::numero) {
            p.push_back({"", v.numero, k});
        } else if (v.genere == tipo::testo) {
            for (const std::string& w : parole(v.testo)) p.push_back({w, std::nullopt, k});
        }
    }
    return p;
}

// The listing line against the cells of its sheet row: the same words in the same order,
// each number of the listing a number cell holding it, unless it is a word of a text cell
// that holds other words; a text cell holds no numbers alone.
void confronta_riga(const cartella_excel& c, int foglio, int riga, const std::string& linea, bool titoli,
                    const std::string& dove) {
    const std::vector<std::string> attese = parole(senza_segno(linea));
    const std::vector<parola_cella> lette = parole_riga(c, foglio, riga);
    ASSERT_EQ(lette.size(), attese.size()) << dove << " riga " << riga << ": \"" << linea << "\"";
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const std::optional<double> numero = numero_cella_excel(attese[i]);
        // a number may be a word of a name ("PE 100 SDR 11"): a text cell with a word
        bool in_un_nome = false;
        for (const parola_cella& p : lette)
            if (p.colonna == lette[i].colonna && !p.numero && !numero_cella_excel(p.testo)) in_un_nome = true;
        if (numero && !titoli && !(in_un_nome && !lette[i].numero)) {
            ASSERT_TRUE(lette[i].numero.has_value()) << dove << " riga " << riga << " \"" << attese[i]
                                                     << "\" in una cella di testo: \"" << linea << "\"";
            EXPECT_DOUBLE_EQ(*lette[i].numero, *numero) << dove << " riga " << riga;
        } else if (lette[i].numero) {
            EXPECT_EQ(numero, lette[i].numero) << dove << " riga " << riga;
        } else {
            EXPECT_EQ(lette[i].testo, attese[i]) << dove << " riga " << riga << ": \"" << linea << "\"";
        }
    }
}

class FogliTabelle : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void TearDown() override {
        svuota_indice_tabelle();
        progetto_pulito::TearDown();
    }
};

class FogliTabelleTipi : public FogliTabelle, public ::testing::WithParamInterface<const char*> {};

TEST_P(FogliTabelleTipi, OgniCellaComeIlTabulato) {
    test::ui_registrata registrata;
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    modo_batch = 0;
    stop_calcolo = 0;
    calcola_rete((fs::path(IDRAVEN_FIXTURES) / GetParam()).string(), 1);
    libera_orologio();
    ASSERT_GE(num_tabelle, 1);

    const cartella_excel c = cartella_tabelle();
    int foglio = 0;
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
        if (!tabella_nel_tabulato(i)) continue;
        ++foglio;
        const ttabella_tabulato& t = indice_tabelle[i];
        const std::string dove = std::string(GetParam()) + " foglio " + t.titolo.str();
        const int ultima = ultima_riga_tabella(i);
        for (int k = t.riga_intestazione + 1; k <= ultima; ++k) {
            const std::string& linea = righe_visore[k].str();
            const bool titoli =
                k == t.riga_colonne || k == t.riga_unita || (!linea.empty() && linea[0] == '%');
            confronta_riga(c, foglio, k - t.riga_intestazione + 1, linea, titoli, dove);
        }
    }
}

// The runs of characters that the rows of a table fill, [first, last] positions; a single
// blank does not part a run ("PE 125x11,4" is one name).
std::vector<std::pair<int, int>> colonne_righe(const std::vector<std::string>& righe) {
    std::vector<bool> piena;
    for (const std::string& r : righe) {
        if (piena.size() < r.size()) piena.resize(r.size(), false);
        for (std::size_t k = 0; k < r.size(); ++k)
            if (r[k] != ' ') piena[k] = true;
    }
    std::vector<std::pair<int, int>> tratti;
    for (int k = 0; k < static_cast<int>(piena.size()); ++k) {
        if (!piena[k]) continue;
        if (!tratti.empty() && tratti.back().second >= k - 2)
            tratti.back().second = k;
        else
            tratti.push_back({k, k});
    }
    return tratti;
}

// The words of a line with their first and last positions.
std::vector<std::pair<int, int>> posizioni_parole(const std::string& s) {
    std::vector<std::pair<int, int>> p;
    for (int k = 0; k < static_cast<int>(s.size()); ++k) {
        if (s[k] == ' ') continue;
        int fine = k;
        while (fine + 1 < static_cast<int>(s.size()) && s[fine + 1] != ' ') ++fine;
        p.push_back({k, fine});
        k = fine;
    }
    return p;
}

// One byte per character: the continuation bytes of UTF-8 dropped, so that positions are
// the columns a reader sees ("°C").
std::string un_byte_per_carattere(std::string s) {
    std::erase_if(s, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    return s;
}

// The significant figures of a number as printed ("0.0276" 3, "12.9" 3, "600" 3).
int cifre_significative(std::string t) {
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.erase(0, 1);
    std::erase(t, '.');
    const std::size_t primo = t.find_first_not_of('0');
    return primo == std::string::npos ? 0 : static_cast<int>(t.size() - primo);
}

// The column line (first) and the unit lines of a table over its rows: each word stands
// over one column of the rows (it overlaps one run of characters that the rows fill), unless
// campo_vuoto says that the rows leave its field blank, and the column titles each over
// their own column.
void titoli_sulle_colonne(const std::string& dove, const std::vector<std::string>& titoli,
                          const std::vector<std::string>& righe,
                          const std::function<bool(int)>& campo_vuoto) {
    const auto colonne = colonne_righe(righe);
    for (std::size_t l = 0; l < titoli.size(); ++l) {
        const std::string linea = un_byte_per_carattere(senza_segno(titoli[l]));
        std::set<std::size_t> usate;
        for (const auto& [da, a] : posizioni_parole(linea)) {
            const std::string parola = linea.substr(da, a - da + 1);
            std::vector<std::size_t> sotto;
            for (std::size_t c = 0; c < colonne.size(); ++c)
                if (colonne[c].first <= a && colonne[c].second >= da) sotto.push_back(c);
            if (sotto.empty() && campo_vuoto(da)) continue;
            EXPECT_EQ(sotto.size(), 1u) << dove << ": \"" << parola << "\" in \"" << linea << "\"";
            if (l == 0 && sotto.size() == 1) {
                EXPECT_TRUE(usate.insert(sotto[0]).second)
                    << dove << ": \"" << parola << "\" shares a column";
            }
        }
    }
}

// The result tables of the branches, their loss components and friction, valves, nominal
// flows, radiators, fan coils, diffusers and outlets, and the archive records and fittings
// that the network uses, for a
// network of each kind: each title and unit word stands over one column of the rows (it
// overlaps one run of characters that the rows fill, and the column titles each their own),
// and each number of the rows shows at least three significant figures unless it is a
// whole number (a count, or a value printed without decimals) or zero.
TEST_P(FogliTabelleTipi, TitoliSulleColonneETreCifre) {
    test::ui_registrata registrata;
    modo_batch = 0;
    stop_calcolo = 0;
    calcola_rete((fs::path(IDRAVEN_FIXTURES) / GetParam()).string(), 1);
    const std::set<std::string> chiavi = {"report1",
                                          "report2",
                                          "reportrami",
                                          "valvole1",
                                          "reportperditefancoil",
                                          "portatenominali",
                                          "darcy",
                                          "reportradiatori2",
                                          "reportperditediffusori",
                                          "reportradiatori",
                                          "reportfancoil",
                                          "reportfancoil2",
                                          "calcoloidranti",
                                          "videoirrigatori",
                                          "utenzegen",
                                          "utenzeac",
                                          "dettaglitubi",
                                          "dettaglicorpitermici",
                                          "dettagliidranti",
                                          "dettagligeneriche",
                                          "dettagliirrigatori",
                                          "dettaglivalvole",
                                          "computotubi",
                                          "selezconc",
                                          "discselez"};
    int tabelle = 0;
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
        if (!tabella_nel_tabulato(i) || !chiavi.contains(indice_tabelle[i].titolo.str())) continue;
        ++tabelle;
        const ttabella_tabulato& t = indice_tabelle[i];
        std::vector<std::string> righe;
        for (int k = t.prima_riga; k <= ultima_riga_tabella(i); ++k)
            righe.push_back(un_byte_per_carattere(righe_visore[k].str()));
        if (colonne_righe(righe).size() <= 1) continue;  // rows of branch numbers alone
        // a title over a field that every row leaves blank (no terminal loss in any row)
        const auto campo_vuoto = [&](int da) {
            int inizio = 0, fine = 0;
            for (int c = 1; c <= 12 && t.colonne[c] > 0; ++c) {
                if (t.colonne[c] - 1 > da) {
                    fine = t.colonne[c] - 1;
                    break;
                }
                inizio = t.colonne[c] - 1;
            }
            if (fine <= inizio) return false;
            for (const std::string& r : righe)
                for (int k = inizio; k < fine && k < static_cast<int>(r.size()); ++k)
                    if (r[k] != ' ') return false;
            return true;
        };
        titoli_sulle_colonne(std::string(GetParam()) + " " + t.titolo.str(),
                             {righe_visore[t.riga_colonne].str(), righe_visore[t.riga_unita].str()}, righe,
                             campo_vuoto);
        for (const std::string& r : righe)
            for (const std::string& w : parole(r)) {
                const std::optional<double> v = leggi_reale(w);
                if (!v || *v == 0 || w.find('.') == std::string::npos) continue;
                EXPECT_GE(cifre_significative(w), 3)
                    << GetParam() << " " << t.titolo.str() << ": \"" << r << "\"";
            }
    }
    if (std::string(GetParam()) != "tipo_fognature.rete" && std::string(GetParam()) != "tipo_scarichi.rete") {
        EXPECT_GE(tabelle, 1);
    }
}

// The bills of valves, lockshield valves and terminals, tables of the listing: each
// column title over its column of the rows, every row a code, a name and a whole count.
TEST_P(FogliTabelleTipi, ComputiTitoliSulleColonne) {
    test::ui_registrata registrata;
    modo_batch = 0;
    stop_calcolo = 0;
    calcola_rete((fs::path(IDRAVEN_FIXTURES) / GetParam()).string(), 1);
    const std::set<std::string> intestazioni = {
        "%Computo           valvole",   "%COMPUTO           detentori",     "%computo Radiatori",
        "%Computo    fancoil",          "%Computo    bocchette aria",       "%Computo    irrigatori",
        "%Computo    utenze generiche", "%Computo    erogatori antincendio"};
    int computi = 0;
    for (int k = 1; k < num_righe_visore; ++k) {
        if (!intestazioni.contains(righe_visore[k].str())) continue;
        std::vector<std::string> righe;
        for (int r = k + 3; r <= num_righe_visore; ++r) {
            const std::string& s = righe_visore[r].str();
            if (s.empty() || s[0] == '-' || s[0] == '%') break;
            righe.push_back(un_byte_per_carattere(s));
        }
        if (righe.empty()) continue;
        ++computi;
        const std::string dove = std::string(GetParam()) + " " + righe_visore[k].str();
        titoli_sulle_colonne(dove, {righe_visore[k + 1].str()}, righe, [](int) { return false; });
        for (const std::string& r : righe) {
            const std::vector<std::string> p = parole(r);
            ASSERT_GE(p.size(), 3u) << dove << ": \"" << r << "\"";
            EXPECT_EQ(p.front().find_first_not_of("0123456789"), std::string::npos)
                << dove << ": \"" << r << "\"";
            EXPECT_EQ(p.back().find_first_not_of("0123456789"), std::string::npos)
                << dove << ": \"" << r << "\"";
        }
    }
    const std::set<std::string> con_computi = {"tipo_aeraulica.rete",         "tipo_antincendio.rete",
                                               "tipo_fancoil.rete",           "tipo_irrigazione.rete",
                                               "tipo_radiatori.rete",         "tipo_aeraulica_raccordi.rete",
                                               "tipo_generico_terminali.rete"};
    if (con_computi.contains(GetParam())) {
        EXPECT_GE(computi, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tipi, FogliTabelleTipi,
                         ::testing::Values("tipo_acquedotto.rete", "tipo_aeraulica.rete",
                                           "tipo_antincendio.rete", "tipo_aria_compressa.rete",
                                           "tipo_fancoil.rete", "tipo_fognature.rete", "tipo_gas_bassa.rete",
                                           "tipo_gas_media.rete", "tipo_generico.rete",
                                           "tipo_idrosanitaria.rete", "tipo_irrigazione.rete",
                                           "tipo_radiatori.rete", "tipo_scarichi.rete",
                                           // duct fittings and coded generic users
                                           "tipo_aeraulica_raccordi.rete", "tipo_generico_terminali.rete"));

// The generic users' archive holds m3/h (the flows of generic networks): the details sheet
// says so over its Qnom column.
TEST_F(FogliTabelle, UtenzeGenericheInMetriCubiOra) {
    test::ui_registrata registrata;
    modo_batch = 0;
    stop_calcolo = 0;
    calcola_rete((fs::path(IDRAVEN_FIXTURES) / "tipo_generico_terminali.rete").string(), 1);
    bool trovata = false;
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
        if (indice_tabelle[i].titolo.str() != "dettagligeneriche") continue;
        trovata = true;
        const ttabella_tabulato& t = indice_tabelle[i];
        const std::string colonne = righe_visore[t.riga_colonne].str();
        const std::string unita = righe_visore[t.riga_unita].str();
        const auto q = colonne.find("Qnom");
        ASSERT_NE(q, std::string::npos) << colonne;
        const auto mc = unita.find("mc/h");
        ASSERT_NE(mc, std::string::npos) << unita;
        EXPECT_LE(mc, q + 4) << colonne << "\n" << unita;
        EXPECT_GE(mc + 4, q) << colonne << "\n" << unita;
        EXPECT_EQ(unita.find("L/min"), std::string::npos) << unita;
    }
    EXPECT_TRUE(trovata);
}

// The progress window is closed when the listing is shown at the end of the calculation.
class avanzamento_registrato : public avanzamento_calcolo {
public:
    bool aperta = false;
    void apri() override { aperta = true; }
    void posiziona(int) override {}
    void chiudi() override { aperta = false; }
};

class visore_registrato : public test::interfaccia_registrata {
public:
    const avanzamento_registrato* finestra = nullptr;
    std::vector<bool> aperta_al_visore;
    void mostra_visore(int modo) override {
        aperta_al_visore.push_back(finestra->aperta);
        test::interfaccia_registrata::mostra_visore(modo);
    }
};

// Every shipped example, calculated: no cell of a table's rows in the workbook holds a
// number as text (the exponent form, the decimal comma) or two numbers, and no table row
// prints round-off ("-4.4E-16" flows) in place of a zero.
TEST_F(FogliTabelle, EsempiSpeditiUnNumeroPerCella) {
    test::cartella_temporanea copia;
    fs::copy(test::cartella_eseguibile() / "esempi", copia / "esempi", fs::copy_options::recursive);
    std::vector<fs::path> esempi;
    for (const auto& f : fs::directory_iterator(copia / "esempi"))
        if (f.path().extension() == ".rete") esempi.push_back(f.path());
    std::sort(esempi.begin(), esempi.end());
    ASSERT_GE(esempi.size(), 100u);
    const auto esponenziale = [](const std::string& w) {
        const std::size_t e = w.find('E');
        return e != std::string::npos && e > 0 && e + 1 < w.size() && (w[e + 1] == '-' || w[e + 1] == '+') &&
               numero_cella_excel(w.substr(0, e)).has_value();
    };
    // a number with the decimal comma ("0,25", a lockshield position's label)
    const auto virgola = [](std::string w) {
        const std::size_t v = w.find(',');
        if (v == std::string::npos) return false;
        w[v] = '.';
        return numero_cella_excel(w).has_value();
    };
    int tabelle = 0;
    for (const fs::path& file : esempi) {
        test::ui_registrata registrata;
        modo_batch = 0;
        stop_calcolo = 0;
        calcola_rete(file.string(), 1);
        const cartella_excel c = cartella_tabelle();
        int foglio = 0;
        for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
            if (!tabella_nel_tabulato(i)) continue;
            ++foglio;
            ++tabelle;
            const ttabella_tabulato& t = indice_tabelle[i];
            const std::string dove = file.filename().string() + " " + t.titolo.str();
            for (int k = t.prima_riga; k <= ultima_riga_tabella(i); ++k) {
                const std::string& linea = righe_visore[k].str();
                if (linea.empty() || linea[0] == '@' || linea[0] == '%') continue;
                for (const std::string& w : parole(linea))
                    EXPECT_FALSE(esponenziale(w) && std::fabs(std::stod(w)) < 1e-9)
                        << dove << ": \"" << linea << "\"";
                const int r = k - t.riga_intestazione + 1;
                for (int l = 1; l <= 40; ++l) {
                    const valore_cella_excel v = c.cella(foglio, r, l);
                    if (v.genere != tipo::testo) continue;
                    const std::vector<std::string> p = parole(v.testo);
                    const bool tutti_numeri =
                        !p.empty() && std::all_of(p.begin(), p.end(), [&](const std::string& w) {
                            return numero_cella_excel(w).has_value() || esponenziale(w) || virgola(w);
                        });
                    EXPECT_FALSE(tutti_numeri)
                        << dove << " cella " << l << " \"" << v.testo << "\" in \"" << linea << "\"";
                }
            }
        }
        nuovo_progetto();
        azzera_disegno();
        num_righe_visore = 0;
        svuota_indice_tabelle();
    }
    EXPECT_GE(tabelle, 100);
}

TEST_F(FogliTabelle, FinestraDiAvanzamentoChiusaAlTabulato) {
    avanzamento_registrato finestra;
    visore_registrato ui;
    ui.finestra = &finestra;
    installa_interfaccia(&ui);
    installa_avanzamento_calcolo(&finestra);
    modo_batch = 0;
    stop_calcolo = 0;
    calcola_rete((fs::path(IDRAVEN_FIXTURES) / "tipo_generico.rete").string(), 1);
    installa_avanzamento_calcolo(nullptr);
    installa_interfaccia(nullptr);
    ASSERT_FALSE(ui.aperta_al_visore.empty());
    for (bool aperta : ui.aperta_al_visore) EXPECT_FALSE(aperta);
    EXPECT_FALSE(finestra.aperta);
}

}  // namespace

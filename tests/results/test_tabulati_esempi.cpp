// Every shipped example calculated and its whole listing read as a user reads it: no title
// line of dots, every table in the table index, each title and unit word over one column of
// its table, no decimal with fewer than three significant figures in a table row, no
// name cut into another name or size, and each unit written one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/acquedotto.h"
#include "calc/driver/calcola_rete.h"
#include "calc/livelli_serbatoi.h"
#include "components/discontinuita.h"
#include "components/fluidi.h"
#include "components/insiemi_rete.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/rami_al_nodo.h"
#include "input/disegno.h"
#include "results/cartella_tabulato.h"
#include "results/pagina_html.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/celle_tabulato.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/righe_mascherate.h"

namespace fs = std::filesystem;
using namespace idraven;

namespace {

std::string senza_segno(std::string s) {
    if (!s.empty() && (s[0] == '%' || s[0] == '&' || s[0] == '$' || s[0] == '@')) s.erase(0, 1);
    return s;
}

// A word with its first and last character positions (0-based, in characters).
struct parola {
    std::string testo;
    int inizio = 0;
    int fine = 0;
};

std::vector<parola> parole(const std::string& linea) {
    std::vector<parola> p;
    int pos = -1;  // character position of the current byte
    for (std::size_t b = 0; b < linea.size(); ++b) {
        const auto c = static_cast<unsigned char>(linea[b]);
        if ((c & 0xC0) == 0x80) {  // a continuation byte: same character
            if (!p.empty() && p.back().fine == pos) p.back().testo += linea[b];
            continue;
        }
        ++pos;
        if (c == ' ') continue;
        if (!p.empty() && p.back().fine == pos - 1 && b > 0 && linea[b - 1] != ' ') {
            p.back().testo += linea[b];
            p.back().fine = pos;
        } else {
            p.push_back({std::string(1, linea[b]), pos, pos});
        }
    }
    return p;
}

bool numero(const std::string& w) {
    static const std::regex r(R"([-+]?[0-9]+(\.[0-9]+)?([Ee][-+][0-9]+)?)");
    return std::regex_match(w, r);
}

// The significant figures of a fixed-point number with decimals: 0 for a zero.
int cifre_significative(const std::string& w) {
    std::string d;
    for (char c : w)
        if (c >= '0' && c <= '9') d += c;
    const std::size_t primo = d.find_first_not_of('0');
    return primo == std::string::npos ? 0 : static_cast<int>(d.size() - primo);
}

// The cell (0-based) of a 0-based position under the 1-based starts of the table.
int cella(const ttabella_tabulato& t, int pos) {
    int c = -1;
    for (int k = 1; k <= 12 && t.colonne[k] > 0; ++k)
        if (pos + 1 >= t.colonne[k]) c = k - 1;
    return c;
}

// The lines of the listing, without their marks, and what was found in them.
class esame_tabulato {
public:
    explicit esame_tabulato(std::string nome) : nome_(std::move(nome)) {
        for (int k = 1; k <= num_righe_visore; ++k) righe_.push_back(senza_segno(righe_visore[k].str()));
    }

    const std::vector<std::string>& difetti() const { return difetti_; }

    // A title of dots: a word joined to the next by two dots or more ("Ramo....Q", "Ute..Ramo").
    void titoli_puntati() {
        static const std::regex r(R"([A-Za-z0-9\]\)][.]{2,}[A-Za-z\[(]|^[.]{2,}[A-Za-z])");
        for (std::size_t k = 0; k < righe_.size(); ++k)
            if (std::regex_search(righe_[k], r)) segnala(k, "titolo a puntini");
    }

    // The title and unit words of each indexed table over the cells of its rows.
    void tabelle_indicizzate() {
        for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
            if (!tabella_nel_tabulato(i)) continue;
            const ttabella_tabulato& t = indice_tabelle[i];
            if (t.colonne[1] == 0) continue;
            const int ultima = ultima_riga_tabella(i);
            // the cells that hold something in some row
            std::vector<bool> piena(13, false);
            for (int k = t.prima_riga; k <= ultima; ++k)
                for (const parola& w : parole(righe_[k - 1]))
                    for (int pos = w.inizio; pos <= w.fine; ++pos)
                        if (const int c = cella(t, pos); c >= 0) piena[c] = true;
            for (const int k : {static_cast<int>(t.riga_colonne), static_cast<int>(t.riga_unita)}) {
                if (k < 1 || k > static_cast<int>(righe_.size())) continue;
                for (const parola& w : parole(righe_[k - 1])) {
                    const int c = cella(t, w.inizio);
                    if (c != cella(t, w.fine))
                        segnala(k - 1, "\"" + w.testo + "\" su due colonne");
                    else if (c < 0 || !piena[c])
                        segnala(k - 1, "\"" + w.testo + "\" su nessuna colonna");
                }
            }
            for (int k = t.prima_riga; k <= ultima; ++k) riga_di_tabella(t, k - 1);
        }
    }

    // Table rows outside every indexed table: two lines running, each a number followed by
    // at least two more numbers, that no entry of the index covers.
    void righe_fuori_indice() {
        std::vector<bool> coperta(righe_.size(), false);
        for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i) {
            if (!tabella_nel_tabulato(i)) continue;
            const int ultima = ultima_riga_tabella(i);
            for (int k = indice_tabelle[i].riga_intestazione; k <= ultima; ++k) coperta[k - 1] = true;
        }
        const auto di_numeri = [&](std::size_t k) {
            if (k >= righe_.size() || coperta[k]) return false;
            const std::vector<parola> p = parole(righe_[k]);
            return p.size() >= 3 && numero(p[0].testo) &&
                   std::count_if(p.begin(), p.end(), [](const parola& w) { return numero(w.testo); }) >= 3;
        };
        for (std::size_t k = 0; k < righe_.size(); ++k) {
            if (!di_numeri(k) || !di_numeri(k + 1)) continue;
            segnala(k, "righe di tabella fuori dall'indice");
            while (di_numeri(k + 1)) ++k;
        }
    }

    // Every spelling of a unit but its one written form ("kpa", "mH2o", "m H2O", "watt", "Stmc/h").
    void unita_scritte() {
        static const struct {
            std::regex modo;
            std::vector<std::string> giusti;
        } unita[] = {
            {std::regex(R"(\b[kK][pP][aA]\b)"), {"kPa"}},
            {std::regex(R"(\b[mM]{1,2} ?[hH]2[oO]\b)"), {"mH2O", "mmH2O"}},
            {std::regex(R"(\b[wW][aA][tT][tT]\b)"), {}},
            {std::regex(R"(\b[sS][tT][mM][cC]/[hH])"), {"stmc/h"}},
            {std::regex(R"(\b[kK][wW][hH]\b)"), {"kWh"}},
        };
        for (std::size_t k = 0; k < righe_.size(); ++k) {
            for (const auto& u : unita)
                for (std::sregex_iterator m(righe_[k].begin(), righe_[k].end(), u.modo), fine; m != fine; ++m)
                    if (std::find(u.giusti.begin(), u.giusti.end(), m->str()) == u.giusti.end())
                        segnala(k, "unità scritta \"" + m->str() + "\"");
        }
    }

private:
    // Decimals with three significant figures at least and none below a thousandth, and a
    // text cell cut short: a word that ends on the cell's last character with a comma, or one
    // blank before a number.
    void riga_di_tabella(const ttabella_tabulato& t, std::size_t k) {
        const std::vector<parola> p = parole(righe_[k]);
        for (std::size_t j = 0; j < p.size(); ++j) {
            const parola& w = p[j];
            if (numero(w.testo)) {
                if (w.testo.find('.') != std::string::npos &&
                    w.testo.find_first_of("Ee") == std::string::npos) {
                    // round-off prints as a zero; a real value below a thousandth may keep
                    // two figures where its field is too narrow for three ("0.00071" in eight
                    // characters), never one, unless its sign took the second's place (its
                    // magnitude prints as "0.0000050", the value as "-0.000005", not as 0)
                    const int c = cifre_significative(w.testo);
                    const double a = std::fabs(std::stod(w.testo));
                    const int minime = a < 0.001 ? (w.testo[0] == '-' ? 1 : 2) : 3;
                    if (c > 0 && a < 5e-7)
                        segnala(k, "\"" + w.testo + "\" sotto la risoluzione");
                    else if (c > 0 && c < minime)
                        segnala(k, "\"" + w.testo + "\" con meno di tre cifre significative");
                }
                continue;
            }
            const int c = cella(t, w.fine);
            const bool fine_cella =
                c >= 0 && c + 2 <= 12 && t.colonne[c + 2] > 0 && w.fine + 2 == t.colonne[c + 2];
            if (!fine_cella) continue;
            if (w.testo.back() == ',' || w.testo.back() == 'x')
                segnala(k, "\"" + w.testo + "\" tagliato");
            else if (j + 1 < p.size() && numero(p[j + 1].testo) && p[j + 1].inizio - w.fine < 3)
                segnala(k, "\"" + w.testo + "\" a un solo spazio dal numero dopo");
        }
    }

    void segnala(std::size_t k, const std::string& cosa) {
        difetti_.push_back(nome_ + " riga " + std::to_string(k + 1) + ": " + cosa + ": \"" + righe_[k] +
                           "\"");
    }

    std::string nome_;
    std::vector<std::string> righe_;
    std::vector<std::string> difetti_;
};

class TabulatiEsempi : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

TEST_F(TabulatiEsempi, OgniTabellaSulleSueColonne) {
    std::vector<fs::path> esempi;
    for (const auto& e : fs::directory_iterator(test::cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") esempi.push_back(e.path());
    std::sort(esempi.begin(), esempi.end());
    ASSERT_GE(esempi.size(), 100u);

    std::vector<std::string> difetti;
    for (const fs::path& e : esempi) {
        // a copy: an example may write files beside itself
        const fs::path copia = cartella_.percorso() / e.filename();
        fs::copy_file(e, copia, fs::copy_options::overwrite_existing);
        ui_->svuota();
        nuovo_progetto();
        azzera_disegno();
        stop_calcolo = 0;
        calcola_rete(copia.string(), 1);
        esame_tabulato esame(e.stem().string());
        esame.titoli_puntati();
        esame.tabelle_indicizzate();
        esame.righe_fuori_indice();
        esame.unita_scritte();
        difetti.insert(difetti.end(), esame.difetti().begin(), esame.difetti().end());
        // every table in the index: none overwritten at a full index
        if (num_tabelle >= max_tabelle) difetti.push_back(e.stem().string() + ": indice delle tabelle pieno");
    }
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 60; ++i) elenco << difetti[i] << '\n';
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " difetti, i primi:\n" << elenco.str();
}

using test::testo_cella;

const ttabella_tabulato* voce(const std::string& chiave) {
    for (int i = 1; i <= std::min<int>(num_tabelle, max_tabelle); ++i)
        if (tabella_nel_tabulato(i) && indice_tabelle[i].titolo.str() == chiave) return &indice_tabelle[i];
    return nullptr;
}

// The cell of each title word of entry t.
std::map<std::string, int> colonne_per_titolo(const ttabella_tabulato& t) {
    std::map<std::string, int> m;
    for (int c = 0; c < 12 && t.colonne[c + 1] > 0; ++c) m[testo_cella(t, t.riga_colonne, c)] = c;
    return m;
}

class TabelleEsempio : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    // A shipped example, or a file of the fixtures.
    void calcola(const std::string& nome, const fs::path& cartella = test::cartella_eseguibile() / "esempi") {
        const fs::path copia = cartella_.percorso() / (nome + ".rete");
        fs::copy_file(cartella / (nome + ".rete"), copia, fs::copy_options::overwrite_existing);
        ui_->svuota();
        test::progetto_pulito_da_capo();
        calcola_rete(copia.string(), 1);
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// A duct's losses: distributed, fittings, damper and extra K add up to the total, the extra K
// counted once (the fittings' column leaves it to its own).
TEST_F(TabelleEsempio, PerditeDeiCanaliSommanoAlTotale) {
    calcola("esempio_aeraulica");
    const ttabella_tabulato* t = voce("reportrami");
    ASSERT_NE(t, nullptr);
    const auto c = colonne_per_titolo(*t);
    for (const char* n : {"Pdis", "Pcon", "Pval", "Pagg", "Ptot"}) ASSERT_TRUE(c.count(n)) << n;
    EXPECT_FALSE(c.count("Put"));  // no terminal loss in a duct
    int con_k = 0;
    for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
        const std::string tot = testo_cella(*t, k, c.at("Ptot"));
        if (tot.empty()) continue;
        double somma = 0;
        for (const char* n : {"Pdis", "Pcon", "Pval", "Pagg"})
            somma += std::stod(testo_cella(*t, k, c.at(n)));
        if (std::stod(testo_cella(*t, k, c.at("Pagg"))) > 0) ++con_k;
        // each term is printed to its third figure
        EXPECT_NEAR(somma, std::stod(tot), 0.01 * std::stod(tot) + 0.01) << righe_visore[k].str();
    }
    EXPECT_GT(con_k, 0);  // the example has ducts with an extra K
}

// One velocity per branch: the branch table and the loss details print the same figure.
TEST_F(TabelleEsempio, VelocitaUgualiNelleDueTabelle) {
    calcola("tipo_acquedotto", IDRAVEN_FIXTURES);
    const ttabella_tabulato* rami_t = voce("report2");
    const ttabella_tabulato* dettagli = voce("reportrami");
    ASSERT_TRUE(rami_t && dettagli);
    const int vr = colonne_per_titolo(*rami_t).at("vel");
    const int vd = colonne_per_titolo(*dettagli).at("vel");
    std::map<std::string, std::string> per_ramo;
    for (int k = rami_t->prima_riga; k <= rami_t->ultima_riga; ++k)
        per_ramo[testo_cella(*rami_t, k, 0)] = testo_cella(*rami_t, k, vr);
    int confrontate = 0;
    for (int k = dettagli->prima_riga; k <= dettagli->ultima_riga; ++k) {
        const std::string v = testo_cella(*dettagli, k, vd);
        const auto r = per_ramo.find(testo_cella(*dettagli, k, 0));
        if (v.empty() || r == per_ramo.end() || r->second.empty()) continue;
        EXPECT_EQ(std::stod(r->second), std::stod(v)) << "ramo " << r->first;
        ++confrontate;
    }
    EXPECT_GE(confrontate, 10);
}

// A duct's k in the branch table is the coefficient of its fittings' loss: k x density v^2/2
// gives the Pcon of the loss details, a fitting counted as often as the branch holds it.
TEST_F(TabelleEsempio, KDeiCanaliDallaPerditaDelleDiscontinuita) {
    for (const char* nome : {"esempio_aeraulica", "esempio_aspirazione", "esempio_dispersioni",
                             "esempio_mandata", "esempio_misto_aria"}) {
        SCOPED_TRACE(nome);
        calcola(nome);
        const ttabella_tabulato* rami_t = voce("report2");
        const ttabella_tabulato* dettagli = voce("reportrami");
        ASSERT_TRUE(rami_t && dettagli);
        const int ck = colonne_per_titolo(*rami_t).at("k");
        const auto cd = colonne_per_titolo(*dettagli);
        std::map<std::string, double> k_ramo;
        for (int r = rami_t->prima_riga; r <= rami_t->ultima_riga; ++r)
            k_ramo[testo_cella(*rami_t, r, 0)] = std::stod(testo_cella(*rami_t, r, ck));
        int con_k = 0;
        for (int r = dettagli->prima_riga; r <= dettagli->ultima_riga; ++r) {
            const std::string v = testo_cella(*dettagli, r, cd.at("vel"));
            const auto k = k_ramo.find(testo_cella(*dettagli, r, 0));
            ASSERT_NE(k, k_ramo.end()) << righe_visore[r].str();
            if (v.empty() || std::stod(v) == 0) continue;
            const double dinamica = densita * std::stod(v) * std::stod(v) / 2;
            const double k_perdita = std::stod(testo_cella(*dettagli, r, cd.at("Pcon"))) / dinamica;
            // k, velocity and loss are each printed to their third figure
            EXPECT_NEAR(k->second, k_perdita, 0.015 * k_perdita + 0.006) << righe_visore[r].str();
            if (k->second > 0) ++con_k;
        }
        if (std::string(nome) == "esempio_aeraulica") {
            EXPECT_EQ(con_k, 2);
        }
    }
}

// The path check: every row's residual is its static head plus the pump's minus the outlet's
// loss and the path's loss, each printed once and as a loss, in the table index.
TEST_F(TabelleEsempio, VerificaPercorsiResiduoDaiSuoiTermini) {
    for (const char* nome : {"esempio_radiatori", "acquedotto3", "antincendio_1", "esempio_aeraulica"}) {
        SCOPED_TRACE(nome);
        calcola(nome);
        const ttabella_tabulato* t = voce("verificarete");
        ASSERT_NE(t, nullptr);
        const auto c = colonne_per_titolo(*t);
        auto termine = [&](int k, std::initializer_list<const char*> nomi) {
            for (const char* n : nomi)
                if (c.count(n)) return std::stod(testo_cella(*t, k, c.at(n)));
            return 0.0;
        };
        ASSERT_GT(t->ultima_riga, t->prima_riga);
        for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
            const double hw = termine(k, {"HW"});
            const double atteso = termine(k, {"Psta"}) + termine(k, {"Hpom", "Hven"}) -
                                  termine(k, {"H ute", "H idr", "H irr", "H bocch"}) - hw;
            EXPECT_NEAR(termine(k, {"res"}), atteso, 0.002 * std::fabs(hw) + 1.0) << righe_visore[k].str();
        }
    }
}

// The tables of the sizing checks and of the sources are tables of the index, each under its
// own fields.
TEST_F(TabelleEsempio, TabelleDelleVerificheNellIndice) {
    const struct {
        const char* esempio;
        const char* chiave;
        const char* titolo;  // a title of its fields
    } casi[] = {
        {"esempio_gas_bassa_pressione", "verificaperdita", "nodo"},
        {"esempio_aeraulica", "darcy", "Reynolds"},
        {"esempio_gas_media_pressione", "verificagasmedia", "diff"},
        {"esempio_radiatori", "circuitosfavorito", "DP ramo"},
        {"esempio_aeraulica", "discselez", "descrizione"},
        {"esempio_aeraulica", "perditermichecanali", "Kappa"},
        {"esempio_ariacompressa", "progettoariacompressa", "serie"},
        {"acquedotto3", "portatesorgenti", "Q sorg1"},
        {"esempio_acquedotti", "quotepompe", "Htot"},
        {"esempio_acquedotti", "totalidomanda", "qtot"},
        {"esempio_acquedotti", "portatedomandarami", "prog.1"},
        {"esempio_acquedotti", "portatedomandautenze", "prog.8"},
        {"a_prova_detentori", "computovalvole", "Valvola"},
        {"esempio_radiatori", "computoterminali", "elementi"},
        {"antincendio_1", "computoterminali", "tipo"},
        {"a_prova_detentori", "computodetentori", "Detentore"},
        {"esempio_radiatori", "confrontoportate", "Qr"},
        {"a_prova_detentori", "posizionidetentore", "KV"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + " " + c.chiave);
        calcola(c.esempio);
        const ttabella_tabulato* t = voce(c.chiave);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(colonne_per_titolo(*t).count(c.titolo));
        EXPECT_GE(t->ultima_riga, t->prima_riga);
    }
}

// The low-pressure gas check: each path's row names the path's user and that user's node, and
// its loss is the sum of its branches' below it.
TEST_F(TabelleEsempio, VerificaPerditaGasUtenzaNodoEPerdite) {
    calcola("esempio_gas_bassa_pressione");
    const ttabella_tabulato* t = voce("verificaperdita");
    ASSERT_NE(t, nullptr);
    const auto c = colonne_per_titolo(*t);
    int percorsi_letti = 0;
    for (int k = t->prima_riga; k <= t->ultima_riga;) {
        const std::string perc = testo_cella(*t, k, c.at("perc"));
        ASSERT_FALSE(perc.empty()) << righe_visore[k].str();
        const int p = std::stoi(perc);
        const int u = std::stoi(testo_cella(*t, k, c.at("utenza")));
        EXPECT_EQ(u, percorsi[p].utenza);
        EXPECT_EQ(std::stoi(testo_cella(*t, k, c.at("nodo"))), utenze[u].nodo);
        const double perdita = std::stod(testo_cella(*t, k, c.at("perdita")));
        double somma = 0;
        for (++k; k <= t->ultima_riga && testo_cella(*t, k, c.at("perc")).empty(); ++k)
            somma += std::stod(testo_cella(*t, k, c.at("perdita")));
        EXPECT_NEAR(somma, perdita, 0.01 * perdita) << "percorso " << p;
        ++percorsi_letti;
    }
    EXPECT_GE(percorsi_letti, 3);
}

// The users' examination names the pressure class calculated.
TEST_F(TabelleEsempio, EsameUtenzeGasDellaSuaPressione) {
    for (const auto& [esempio, giusta, altra] :
         {std::tuple{"esempio_gas_media_pressione", "%Esame utenze gas media pressione",
                     "%Esame utenze gas bassa pressione"},
          std::tuple{"esempio_gas_bassa_pressione", "%Esame utenze gas bassa pressione",
                     "%Esame utenze gas media pressione"}}) {
        SCOPED_TRACE(esempio);
        calcola(esempio);
        int giuste = 0;
        int altre = 0;
        for (int k = 1; k <= num_righe_visore; ++k) {
            giuste += righe_visore[k].str() == giusta;
            altre += righe_visore[k].str() == altra;
        }
        EXPECT_EQ(giuste, 1);
        EXPECT_EQ(altre, 0);
    }
}

// The pipe sizing summary is a table of the index, its rows under their titles.
TEST_F(TabelleEsempio, ProgettoTubazioniNellIndice) {
    calcola("esempio_radiatori");
    const ttabella_tabulato* t = voce("progettotubazioni");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(righe_visore[t->riga_colonne].str(), "%ramo         Q        L  tubazione");
    EXPECT_EQ(t->ultima_riga - t->prima_riga + 1, num_rami);
    for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
        const int b = std::stoi(testo_cella(*t, k, 0));
        EXPECT_NEAR(std::stod(testo_cella(*t, k, 1)), std::fabs(rami[b].portata_nominale_salvata), 0.0006);
        EXPECT_EQ(std::stod(testo_cella(*t, k, 2)), rami[b].lunghezza);
    }
}

}  // namespace

// A fire outlet carries one number in the users summary and in the outlets' results: the
// summary's row of its node (antincendio_1 holds two users on some nodes).
TEST_F(TabelleEsempio, ErogatoriNumeratiComeNelRiepilogo) {
    calcola("antincendio_1");
    const ttabella_tabulato* riepilogo = voce("riepilogoutenze");
    const ttabella_tabulato* idranti = voce("calcoloidranti");
    ASSERT_TRUE(riepilogo && idranti);
    const auto cr = colonne_per_titolo(*riepilogo);
    const auto ci = colonne_per_titolo(*idranti);
    ASSERT_TRUE(cr.count("utenza") && cr.count("nodo") && ci.count("Ute") && ci.count("Nodo"));
    std::map<std::string, std::string> numero_del_nodo;
    for (int k = riepilogo->prima_riga; k <= riepilogo->ultima_riga; ++k)
        numero_del_nodo[testo_cella(*riepilogo, k, cr.at("nodo"))] =
            testo_cella(*riepilogo, k, cr.at("utenza"));
    int confrontati = 0;
    for (int k = idranti->prima_riga; k <= idranti->ultima_riga; ++k) {
        const std::string nodo = testo_cella(*idranti, k, ci.at("Nodo"));
        if (nodo.empty()) continue;
        ASSERT_TRUE(numero_del_nodo.count(nodo)) << righe_visore[k].str();
        EXPECT_EQ(testo_cella(*idranti, k, ci.at("Ute")), numero_del_nodo[nodo]) << righe_visore[k].str();
        ++confrontati;
    }
    EXPECT_EQ(confrontati, 12);
}

// The worst circuit's title names the path and the user that path serves (monotube: path 2
// serves user 8).
TEST_F(TabelleEsempio, CircuitoSfavoritoNominaPercorsoEUtenza) {
    calcola("esempio_monotubo");
    const ttabella_tabulato* t = voce("circuitosfavorito");
    ASSERT_NE(t, nullptr);
    const std::string titolo = senza_segno(righe_visore[t->riga_intestazione].str());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(titolo, m, std::regex(R"(PERCORSO nr:(\d+) UTENZA nr:(\d+) )"))) << titolo;
    const int p = std::stoi(m[1]);
    ASSERT_GE(p, 1);
    ASSERT_LE(p, num_percorsi);
    EXPECT_EQ(std::stoi(m[2]), percorsi[p].utenza);
    EXPECT_NE(percorsi[p].utenza, p);  // the example tells the two apart
}

// The friction table's notes say what its columns hold: the plain Reynolds number (from the
// row's flow and diameter and the viscosity given above the notes) and the loss over the
// length L of the row, not per metre.
TEST_F(TabelleEsempio, NoteDarcySulleSueColonne) {
    for (const char* esempio : {"esempio_aeraulica", "esempio_radiatori"}) {
        SCOPED_TRACE(esempio);
        calcola(esempio);
        const ttabella_tabulato* t = voce("darcy");
        ASSERT_NE(t, nullptr);
        const auto c = colonne_per_titolo(*t);
        std::vector<std::string> note;
        for (int k = t->ultima_riga + 1; k <= std::min<int>(t->ultima_riga + 6, num_righe_visore); ++k)
            note.push_back(righe_visore[k].str());
        EXPECT_EQ(std::count(note.begin(), note.end(), "reynolds x 1000"), 0);
        EXPECT_EQ(std::count(note.begin(), note.end(),
                             "f=coefficiente di attrito,Dp=perdita di carico continua sulla lunghezza L"),
                  1);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(note[0], m, std::regex(R"(\[cst\]: *([0-9.]+) .*\]: *([0-9.]+)$)")))
            << note[0];
        const double nu = std::stod(m[1]) * 1e-6;
        const double rho = std::stod(m[2]);
        int righe = 0;
        for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
            const double q = std::stod(testo_cella(*t, k, c.at("Q"))) / 3600;
            const double d = std::stod(testo_cella(*t, k, c.at("Di"))) / 1000;
            const double l = std::stod(testo_cella(*t, k, c.at("L")));
            const double f = std::stod(testo_cella(*t, k, c.at("f")));
            const double dp = std::stod(testo_cella(*t, k, c.at("Dp")));
            const double v = q / (M_PI * d * d / 4);
            // the viscosity of water is given to one decimal only
            if (std::string(esempio) == "esempio_aeraulica")
                EXPECT_NEAR(std::stod(testo_cella(*t, k, c.at("Reynolds"))), v * d / nu, 0.01 * v * d / nu)
                    << righe_visore[k].str();
            else
                EXPECT_NEAR(dp, f * l / d * rho * v * v / 2, 0.01 * dp) << righe_visore[k].str();
            ++righe;
        }
        EXPECT_GT(righe, 3);
    }
}

// The rows of the fittings placed on air ducts end with their description: no trailing blanks
// for the workbook's and the page's last cell.
TEST_F(TabelleEsempio, RaccordiSenzaSpaziInCoda) {
    calcola("esempio_aeraulica");
    const ttabella_tabulato* t = voce("discselez");
    ASSERT_NE(t, nullptr);
    ASSERT_GT(t->ultima_riga, t->prima_riga);
    for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
        const std::string r = righe_visore[k].str();
        ASSERT_FALSE(r.empty()) << k;
        EXPECT_NE(r.back(), ' ') << "\"" << r << "\"";
    }
}

// Text cells hold whole words: each fitting's description as the archive names it, and each
// fire outlet's state in full.
TEST_F(TabelleEsempio, DescrizioniEStatiInteri) {
    calcola("esempio_radiatori");
    const ttabella_tabulato* t = voce("selezconc");
    ASSERT_NE(t, nullptr);
    const auto c = colonne_per_titolo(*t);
    ASSERT_TRUE(c.count("cod") && c.count("descrizione"));
    std::set<std::string> nomi;
    for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
        std::string nome = nome_disc_archivio(std::stoi(testo_cella(*t, k, c.at("cod"))));
        nome.erase(0, nome.find_first_not_of(' '));
        nome.erase(nome.find_last_not_of(' ') + 1);
        EXPECT_EQ(testo_cella(*t, k, c.at("descrizione")), nome) << righe_visore[k].str();
        nomi.insert(nome);
    }
    EXPECT_TRUE(nomi.count("Attraversamento radiatore"));  // 25 characters

    const std::set<std::string> stati{"attivo", "non attivo", "piu favorito", "meno favorito"};
    calcola("antincendio_verifica_tubi");
    std::set<std::string> visti;
    for (const char* chiave : {"riepilogoutenze", "calcoloidranti"}) {
        SCOPED_TRACE(chiave);
        const ttabella_tabulato* u = voce(chiave);
        ASSERT_NE(u, nullptr);
        const int s = colonne_per_titolo(*u).at("stato");
        for (int k = u->prima_riga; k <= u->ultima_riga; ++k) {
            const std::string stato = testo_cella(*u, k, s);
            EXPECT_TRUE(stati.count(stato)) << righe_visore[k].str();
            visti.insert(stato);
            EXPECT_LE(utf8_lunghezza(senza_segno(righe_visore[k].str())), 80u);
        }
    }
    EXPECT_TRUE(visti.count("piu favorito") && visti.count("meno favorito"));
}

// The hourly totals of the aqueduct example are a sheet of the workbook: hour, demand and total
// flow each a number in its own cell, the flow the one the chart takes.
TEST_F(TabelleEsempio, TotaliDomandaFoglioDellaCartella) {
    calcola("esempio_acquedotti");
    const cartella_excel c = cartella_tabelle();
    int foglio = 0;
    for (int f = 1; f <= c.numero_fogli(); ++f)
        if (c.nome_foglio(f) == "totalidomanda") foglio = f;
    ASSERT_GT(foglio, 0);
    using tipo = valore_cella_excel::tipo;
    for (int ora = 1; ora <= 24; ++ora) {
        SCOPED_TRACE(ora);
        const int r = ora + 3;  // under the title, column and unit rows
        ASSERT_EQ(c.cella(foglio, r, 3).genere, tipo::numero);
        EXPECT_EQ(c.cella(foglio, r, 1).numero, ora);
        EXPECT_EQ(c.cella(foglio, r, 2).numero, x_grafico[ora]);
        EXPECT_NEAR(c.cella(foglio, r, 3).numero, y_grafico[ora], 0.0005);
    }
}

// The tanks' table of each step is a table of the index, a sheet of the workbook and a table of
// the web page; each row's DH is the step's inflow over the tank's area.
TEST_F(TabelleEsempio, QuoteSerbatoiDiOgniPassoNellIndice) {
    calcola("cinque_serbatoi_tre_sorgenti");
    const cartella_excel c = cartella_tabelle();
    int fogli = 0;
    for (int f = 1; f <= c.numero_fogli(); ++f) fogli += c.nome_foglio(f).starts_with("quoteserbatoi");
    int tabelle = 0, righe = 0;
    for (int i = 1; i <= num_tabelle; ++i) {
        if (indice_tabelle[i].titolo.str() != "quoteserbatoi") continue;
        const ttabella_tabulato& t = indice_tabelle[i];
        ++tabelle;
        const auto col = colonne_per_titolo(t);
        ASSERT_TRUE(col.count("ute") && col.count("q") && col.count("DH"));
        for (int k = t.prima_riga; k <= t.ultima_riga; ++k) {
            const tutenza& u = utenze[std::stoi(testo_cella(t, k, col.at("ute")))];
            const double q = std::stod(testo_cella(t, k, col.at("q")));
            const double atteso = dati_generali.passo_tempo_quote * q / (u.superficie * 3600);
            // within half the last printed decimal of DH
            const std::string dh = testo_cella(t, k, col.at("DH"));
            const auto decimali = static_cast<int>(dh.size() - dh.find('.') - 1);
            EXPECT_NEAR(std::stod(dh), atteso, 0.51 * std::pow(10.0, -decimali)) << righe_visore[k].str();
            ++righe;
        }
    }
    EXPECT_EQ(tabelle, 24);  // one per step
    EXPECT_EQ(righe, 24 * 5);
    EXPECT_EQ(fogli, 24);
    int pagina = 0;
    for (const std::string& r : righe_pagina_html("cinque_serbatoi_tre_sorgenti"))
        pagina += r.starts_with("<H2>portate quote e variazioni di quota(DH) iterazione=");
    EXPECT_EQ(pagina, 24);
}

// Each tank's level chart stands over the change of its level: its lowest bar above the foot
// of the axis, the axis no longer than a few times the change (the 142.00 -> 142.57 m rise
// was a sliver on top of bars from 0 m), under a caption of its own.
TEST_F(TabelleEsempio, GraficoQuoteSerbatoiSullaVariazione) {
    calcola("cinque_serbatoi_tre_sorgenti");
    test::finestre_registrate finestre;
    std::vector<std::string> didascalie;
    finestre.grafico = [&] { didascalie.push_back(didascalia_grafico); };
    ui_->svuota();
    int serbatoi = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const int passi = std::min<int>(passo_corrente, max_passi_serbatoi);
        const double prima = storia_serbatoi[1][u].livello, dopo = storia_serbatoi[passi + 1][u].livello;
        if (std::fabs(dopo - prima) < 0.01) continue;
        SCOPED_TRACE(u);
        ++serbatoi;
        didascalie.clear();
        grafico_quote_serbatoio(u);
        ASSERT_EQ(didascalie.size(), 1u);
        EXPECT_EQ(didascalie[0], "Grafico quote serbatoio nodo=" + str_intero(utenze[u].nodo, 3));
        const tdati_grafico_xy& d = dati_grafico_xy;
        ASSERT_EQ(d.n, passi + 1);
        double basso = d.valori[1], alto = d.valori[1];
        for (int i = 1; i <= d.n; ++i) {
            basso = std::min(basso, d.valori[i]);
            alto = std::max(alto, d.valori[i]);
        }
        EXPECT_LT(d.minimo, basso);
        EXPECT_GT(d.massimo, alto);
        EXPECT_LT(d.massimo - d.minimo, 3 * (alto - basso));
    }
    EXPECT_GE(serbatoi, 1);
    EXPECT_TRUE(ui_->registro.empty());
}

// The equivalent lengths of gas fittings 1..5 in diameter classes 1..4 as the shipped archive
// file holds them (20 lines, fitting by fitting, each its four classes).
std::array<std::array<double, 4>, 5> lunghezze_gas_archivio(const char* file) {
    std::ifstream in(test::cartella_eseguibile() / "sistema" / file);
    std::array<std::array<double, 4>, 5> l{};
    for (auto& fitting : l)
        for (double& v : fitting) {
            std::string riga;
            std::getline(in, riga);
            v = std::stod(riga);
        }
    return l;
}

// The gas fittings' equivalent lengths are tables of fields: in the workbook each length a
// number in its own cell under its title and unit (was text "0,2", the titles in the first
// data row, no unit), the same in the listing with a decimal point.
TEST_F(TabelleEsempio, LunghezzeEquivalentiGasNumeriSottoTitoliEUnita) {
    calcola("esempio_gas_bassa_pressione");
    const cartella_excel c = cartella_tabelle();
    using tipo = valore_cella_excel::tipo;
    const struct {
        const char* foglio;
        std::array<std::array<double, 4>, 5> lunghezze;
    } attesi[] = {{"lunghezzeequiv", lunghezze_gas_archivio("concentrate_gas.txt")},
                  {"lunghezzeequiv2", lunghezze_gas_archivio("concentrate_gpl.txt")}};
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.foglio);
        int f = 0;
        for (int k = 1; k <= c.numero_fogli(); ++k)
            if (c.nome_foglio(k) == a.foglio) f = k;
        ASSERT_GT(f, 0);
        EXPECT_EQ(c.cella(f, 2, 1).testo, "D int");
        EXPECT_EQ(c.cella(f, 3, 1).testo, "mm");
        EXPECT_EQ(c.cella(f, 2, 2).testo, "gomito");
        EXPECT_EQ(c.cella(f, 2, 6).testo, "Valvola");
        for (int k = 2; k <= 6; ++k) EXPECT_EQ(c.cella(f, 3, k).testo, "m") << k;
        EXPECT_EQ(c.cella(f, 4, 1).testo, "<=22.5");
        EXPECT_EQ(c.cella(f, 7, 1).testo, ">80");
        for (int k = 2; k <= 6; ++k) {
            ASSERT_EQ(c.cella(f, 4, k).genere, tipo::numero) << k << " \"" << c.cella(f, 4, k).testo << "\"";
            EXPECT_DOUBLE_EQ(c.cella(f, 4, k).numero, a.lunghezze[k - 2][0]) << k;
            ASSERT_EQ(c.cella(f, 7, k).genere, tipo::numero) << k;
            EXPECT_DOUBLE_EQ(c.cella(f, 7, k).numero, a.lunghezze[k - 2][3]) << k;
        }
    }
    for (int k = 1; k <= num_righe_visore; ++k) {
        const std::string r = righe_visore[k].str();
        if (r.starts_with("<=22.5") || r.starts_with("22.5-57.5") || r.starts_with("57.5-80") ||
            r.starts_with(">80")) {
            EXPECT_EQ(r.find(','), std::string::npos) << r;
        }
    }
}

// The gas equivalent-length tables give the lengths the calculation used: each fitting placed
// on a branch has, per piece, the length of its column in the row whose inner diameters hold
// the branch's diameter (esempio_gas_bassa_pressione branch 2: two elbows at 37.2 mm, 6.06 m,
// where the table said 1.5 m an elbow), and every figure is the archive file's.
TEST_F(TabelleEsempio, LunghezzeEquivalentiGasQuelleDelCalcolo) {
    for (const char* esempio : {"esempio_gas_bassa_pressione", "esempio_gas_bassa_pressione_gpl",
                                "esempio_gas_media_pressione", "esempio_gas_media_pressione_gpl"}) {
        SCOPED_TRACE(esempio);
        calcola(esempio);
        const bool gpl = std::string_view(esempio).ends_with("_gpl");
        const auto archivio = lunghezze_gas_archivio(gpl ? "concentrate_gpl.txt" : "concentrate_gas.txt");
        const ttabella_tabulato* t = voce(gpl ? "lunghezzeequiv2" : "lunghezzeequiv");
        ASSERT_NE(t, nullptr);
        // each row: its diameters (from above, up to) and the five lengths
        struct classe {
            double da, a;
            double l[5];
        };
        std::vector<classe> classi;
        for (int k = t->prima_riga; k < t->prima_riga + 4; ++k) {
            const std::string d = testo_cella(*t, k, 0);
            classe c{-1, 1e9, {}};
            if (d.starts_with("<="))
                c.a = std::stod(d.substr(2));
            else if (d.starts_with(">"))
                c.da = std::stod(d.substr(1));
            else
                c.da = std::stod(d.substr(0, d.find('-'))), c.a = std::stod(d.substr(d.find('-') + 1));
            for (int f = 0; f < 5; ++f) {
                c.l[f] = std::stod(testo_cella(*t, k, f + 1));
                EXPECT_NEAR(c.l[f], archivio[f][classi.size()], 1e-9) << d << " raccordo " << f + 1;
            }
            classi.push_back(c);
        }
        ASSERT_EQ(classi.size(), 4u);
        const ttabella_tabulato* s = voce("selezconc");
        if (std::string_view(esempio).find("media") != std::string_view::npos) continue;  // no fittings
        ASSERT_NE(s, nullptr);
        const auto col = colonne_per_titolo(*s);
        int raccordi = 0;
        for (int k = s->prima_riga; k <= s->prima_riga + 200; ++k) {
            const std::string prog = testo_cella(*s, k, 0);
            if (prog.empty() || !std::isdigit(static_cast<unsigned char>(prog[0]))) break;
            const int codice = std::stoi(testo_cella(*s, k, col.at("cod")));
            const int numero = std::stoi(testo_cella(*s, k, col.at("num")));
            const double D = std::stod(testo_cella(*s, k, col.at("Diam")));
            const double leq = std::stod(testo_cella(*s, k, col.at("Leq")));
            ASSERT_TRUE(codice >= 1 && codice <= 5) << codice;
            int nelle = 0;
            for (const classe& c : classi)
                if (D > c.da && D <= c.a) {
                    ++nelle;
                    EXPECT_NEAR(leq, numero * c.l[codice - 1], 0.005 * leq)
                        << "raccordo " << prog << " D=" << D;
                }
            EXPECT_EQ(nelle, 1) << "D=" << D;
            ++raccordi;
        }
        EXPECT_GT(raccordi, 0);
    }
}

// The air network's loss details explain the columns the table has: no Pdet or Put, which
// ducts do not have; the other kinds keep them.
TEST_F(TabelleEsempio, NoteDettagliPerditeSulleColonneDellaTabella) {
    for (const char* esempio : {"esempio_aeraulica", "a_prova_detentori"}) {
        SCOPED_TRACE(esempio);
        calcola(esempio);
        const ttabella_tabulato* t = voce("reportrami");
        ASSERT_NE(t, nullptr);
        const std::string titoli = righe_visore[t->riga_colonne].str();
        int note = 0;
        for (int k = t->ultima_riga + 1; k <= num_righe_visore && k <= t->ultima_riga + 20; ++k) {
            const std::string r = righe_visore[k].str();
            if (r.starts_with("---") || r.starts_with("%")) break;  // the next table
            const auto due_punti = r.find(':');
            if (r.starts_with("NOTE") || due_punti == std::string::npos || r.find(' ') < due_punti) continue;
            ++note;
            EXPECT_NE(titoli.find(" " + r.substr(0, due_punti)), std::string::npos) << r;
        }
        EXPECT_GE(note, 5);
    }
}

namespace {

// The figure of node n in column titolo of the node table (NaN when the node has no row).
double cella_nodo(const ttabella_tabulato& t, int n, const std::string& titolo) {
    const auto c = colonne_per_titolo(t);
    for (int k = t.prima_riga; k <= t.ultima_riga; ++k)
        if (testo_cella(t, k, c.at("Nodo")) == std::to_string(n))
            return std::stod(testo_cella(t, k, c.at(titolo)));
    return std::nan("");
}

// The notes under a table, up to the next one.
std::string note_sotto(const ttabella_tabulato& t) {
    std::string s;
    for (int k = t.ultima_riga + 1; k <= num_righe_visore && k <= t.ultima_riga + 12; ++k) {
        const std::string r = righe_visore[k].str();
        if (r.starts_with("---") || r.starts_with("%")) break;
        s += r + "\n";
    }
    return s;
}

}  // namespace

// The node table's P is the pressure the calculation gives the node. Medium-pressure gas with
// node 3 drawn at 30 m: a 30 m column of natural gas (0.7 kg/m3) is 0.7 x 9.81 x 30 = 206 Pa,
// 0.002 bar, and the calculation leaves it out: P is the gas pressure QP, about 4.55 bar(A)
// (a water column would take 2.94 bar off it). Gas oil (835 kg/m3) with node elevations: the
// calculation's heads are metres of gas oil, 835 x 9.81 = 8191.35 Pa/m, and so is the elevation
// the table takes off, as its note says. A fire outlet's node stands at the junction: the outlet's pressure
// is that less its height Hgeom as a water column.
TEST_F(TabelleEsempio, PressioneAlNodoDelSuoFluido) {
    calcola("gas_media_quota", IDRAVEN_FIXTURES);
    const ttabella_tabulato* t = voce("nodi");
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(cella_nodo(*t, 3, "QG"), 30.0);
    const double qp = cella_nodo(*t, 3, "QP");
    EXPECT_GT(qp, 4.0);
    EXPECT_NEAR(cella_nodo(*t, 3, "P"), qp, 0.003);
    EXPECT_NE(note_sotto(*t).find("colonna di gas fra le quote"), std::string::npos) << note_sotto(*t);

    calcola("quote_nodi_gasolio", IDRAVEN_FIXTURES);
    t = voce("nodi");
    ASSERT_NE(t, nullptr);
    int con_quota = 0;
    for (int n = 1; n <= num_nodi; ++n) {
        const double qg = cella_nodo(*t, n, "QG");
        if (std::isnan(qg) || qg == 0) continue;
        ++con_quota;
        EXPECT_NEAR(cella_nodo(*t, n, "P"), cella_nodo(*t, n, "QP") - qg * 0.0819135, 0.0011) << "nodo " << n;
    }
    EXPECT_GE(con_quota, 1);
    EXPECT_NE(note_sotto(*t).find("QG come colonna del liquido"), std::string::npos) << note_sotto(*t);

    calcola("antincendio_1");
    t = voce("nodi");
    const ttabella_tabulato* e = voce("calcoloidranti");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_NE(note_sotto(*t).find("Hgeom: altezza geometrica dell'utenza"), std::string::npos)
        << note_sotto(*t);
    EXPECT_NE(note_sotto(*t).find("P al nodo della rete, senza l'altezza Hgeom"), std::string::npos);
    const auto c = colonne_per_titolo(*e);  // P in bar follows Hgeom
    int erogatori = 0;
    for (int k = e->prima_riga; k <= e->ultima_riga; ++k) {
        const std::string nodo = testo_cella(*e, k, c.at("Nodo"));
        if (nodo.empty()) continue;
        const int n = std::stoi(nodo);
        const double h = std::stod(testo_cella(*e, k, c.at("Hgeom")));
        EXPECT_DOUBLE_EQ(cella_nodo(*t, n, "Hgeom"), h) << "nodo " << n;
        EXPECT_NEAR(cella_nodo(*t, n, "P") - h * 0.0981, std::stod(testo_cella(*e, k, c.at("Hgeom") + 1)),
                    0.002)
            << "nodo " << n;
        ++erogatori;
    }
    EXPECT_GE(erogatori, 10);
}

namespace {

// The number after `prefisso` on the last listing line that has it (a pump's real working point
// follows its nominal one); NaN when no line has it.
double valore_dopo(const std::string& prefisso) {
    for (int k = num_righe_visore; k >= 1; --k) {
        const std::string r = righe_visore[k].str();
        const std::size_t i = r.find(prefisso);
        if (i != std::string::npos) return std::stod(r.substr(i + prefisso.size()));
    }
    return std::nan("");
}

}  // namespace

// Gas oil (835 kg/m3) lifted by pump 37 from an inlet at 40 m to the sloping plant: the pump
// makes the curve's head at the duty flow as metres of gas oil, a pressure of H x 835 x 9.81
// Pa (35.176 m, 288135 Pa at 29.909 m3/h). The report shows it in metres of water column and
// its hydraulic power is Q x pressure / 3600 = 2394 W; the absorbed power is that over the
// efficiency.
TEST_F(TabelleEsempio, PotenzaDellaPompaColPesoDelLiquido) {
    calcola("pompa_quote_gasolio", IDRAVEN_FIXTURES);
    const double q = dati_generali.portata_pompe[1];
    EXPECT_NEAR(q, 29.909, 0.001);
    const tpompa& p = pompe_impianto[1];
    double h = 0, qi = 1;
    for (int i = 1; i <= 5; ++i, qi *= q) h += p.prevalenza[i] * qi;
    const double pressione = h * 835 * 9.81;
    EXPECT_NEAR(pressione, 288135, 30);
    EXPECT_NEAR(valore_dopo("prevalenza[mH2O]:"), pressione / 9810, 0.0006);
    EXPECT_NEAR(valore_dopo("potenza idraulica[W]="), q * pressione / 3600, 0.06);
    EXPECT_NEAR(valore_dopo("%Potenza idraulica totale="), 2394, 0.5);
    const ttabella_tabulato* t = voce("pompe");
    ASSERT_NE(t, nullptr);
    const auto c = colonne_per_titolo(*t);
    const int k = t->prima_riga;
    EXPECT_NEAR(std::stod(testo_cella(*t, k, c.at("Prev"))), pressione / 9810, 0.006);
    EXPECT_NEAR(std::stod(testo_cella(*t, k, c.at("Widr"))), 2394, 0.5);
    const double rendimento = std::stod(testo_cella(*t, k, c.at("rend")));
    EXPECT_NEAR(std::stod(testo_cella(*t, k, c.at("Wass"))), 2394 * 100 / rendimento,
                0.002 * 2394 * 100 / rendimento);
}

// Three sources at 185, 180 and 176 m feeding five tanks with gas oil: the lifting power is
// rho g Q dz over every share of a source's flow to a tank, -4160 W (a water column would
// give -4982 W).
TEST_F(TabelleEsempio, PotenzaDiSollevamentoColPesoDelLiquido) {
    calcola("sorgenti_serbatoi_gasolio", IDRAVEN_FIXTURES);
    ASSERT_EQ(num_ingressi, 3);
    const ttabella_tabulato* t = voce("portatesorgenti");
    ASSERT_NE(t, nullptr);
    double somma = 0;  // m3/h x m
    int utenze_lette = 0;
    for (int k = t->prima_riga; k <= t->ultima_riga; ++k) {
        const std::string u = testo_cella(*t, k, 0);
        if (u.empty() || !std::isdigit(static_cast<unsigned char>(u[0]))) continue;
        ++utenze_lette;
        for (int s = 1; s <= 3; ++s)
            somma += std::stod(testo_cella(*t, k, 2 * s)) *
                     (utenze[std::stoi(u)].quota - reti_ingresso[s].piniziale);
    }
    EXPECT_EQ(utenze_lette, 5);
    const double a_mano = somma * 835 * 9.81 / 3600;
    const double stampata = valore_dopo("%Potenza  assorbita per sollevamento:");
    EXPECT_NEAR(stampata, a_mano, 0.01 * std::fabs(a_mano));
    EXPECT_NEAR(stampata, -4160.4, 0.5);
}

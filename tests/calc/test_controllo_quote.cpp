// The lift check of the paths, the users held at their own level, the verdict of the batch
// summary and the pipe names of the path check, on small variants of a network of six tanks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "calc/scarichi.h"
#include "calc/verifica_percorsi.h"
#include "calc/verifiche_calcolo.h"
#include "calcolo_testo.h"
#include "components/tubazioni.h"
#include "solutore_newton.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

std::string leggi(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

std::vector<std::string> che_iniziano(const std::vector<std::string>& righe, const std::string& inizio) {
    std::vector<std::string> r;
    for (const auto& x : righe)
        if (x.starts_with(inizio)) r.push_back(x);
    return r;
}

// A row of the lift check table.
struct riga_quote {
    int percorso = 0;
    double h_fin = 0, h_iniz = 0, h_pompa = 0, h_tot = 0;
    int nodo_fin = 0, nodo_in = 0;
    std::string verifica;
};

std::vector<riga_quote> tabella_quote(const std::vector<std::string>& righe) {
    std::vector<riga_quote> r;
    auto i = std::find(righe.begin(), righe.end(), "%Controllo quote geometriche..");
    if (i == righe.end()) return r;
    for (i += 3; i != righe.end() && !i->starts_with("La prevalenza pompa"); ++i) {
        std::istringstream s(*i);
        riga_quote x;
        s >> x.percorso >> x.h_fin >> x.h_iniz >> x.h_pompa >> x.h_tot >> x.nodo_fin >> x.nodo_in;
        std::getline(s, x.verifica);
        x.verifica.erase(0, x.verifica.find_first_not_of(' '));
        r.push_back(x);
    }
    return r;
}

// Six tanks at 52, 50, 54, 49, 55 and 51 m feed three loops; four users without an outlet
// law, at 42, 41.5, 42.2 and 41.1 m, asking 40, 45, 25 and 30 m3/h.
const std::set<double> livelli_serbatoi{49, 50, 51, 52, 54, 55};
const std::vector<double> portate_chieste{40, 45, 25, 30};

class ControlloQuote : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::string originale() const {
        return leggi(test::cartella_eseguibile() / "esempi" / "ingressipiu.rete");
    }

    std::vector<std::string> calcola(const std::string& testo, bool batch = false) {
        return test::calcola_testo(cartella_, ui_, testo, batch);
    }

    // The verdict lines of a full run and of the batch summary of the same project.
    std::pair<std::vector<std::string>, std::vector<std::string>> verdetti(const std::string& testo) {
        const auto pieno = calcola(testo);
        std::vector<std::string> v;
        for (const auto& r : pieno)
            if (r.starts_with("@Il calcolo") || r.starts_with("@inoltre") || r.starts_with("@anche") ||
                r.starts_with("%Il calcolo iterativo"))
                v.push_back(r);
        const auto riepilogo = calcola(testo, true);
        std::vector<std::string> b;
        auto i = std::find_if(riepilogo.begin(), riepilogo.end(),
                              [](const std::string& r) { return r.starts_with("Tempo di calcolo="); });
        for (++i; i < riepilogo.end() && *i != "testi inseriti(escluse le lunghezze)"; ++i) b.push_back(*i);
        return {v, b};
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// A user above some tanks but below others is lifted by the higher ones: the paths from the
// lower tanks are no failure of the network. The table says which inlet lifts it, nothing is
// counted, and the closing line names the paths it excuses.
TEST_F(ControlloQuote, UtenzaSollevataDaUnAltroIngresso) {
    const auto righe = calcola(test::sostituisci(originale(), "QH=40,42", "QH=40,51.5"));
    const auto tabella = tabella_quote(righe);
    ASSERT_FALSE(tabella.empty());
    int da_altro = 0;
    for (const riga_quote& x : tabella) {
        ASSERT_TRUE(livelli_serbatoi.contains(x.h_iniz)) << x.percorso;
        EXPECT_NEAR(x.h_tot, x.h_iniz - x.h_fin, 5e-4) << x.percorso;
        if (x.h_fin == 51.5 && x.h_iniz < 51.5) {
            EXPECT_EQ(x.verifica, "altro ingr.") << x.percorso;
            ++da_altro;
        } else {
            EXPECT_EQ(x.verifica, "ok") << x.percorso;
        }
    }
    EXPECT_GT(da_altro, 0);
    EXPECT_TRUE(contiene(righe, "altro ingr.=il nodo finale ha Htot>0 da un altro ingresso"));
    // the closing line says the excused paths are left out, not that every path has its head
    const auto i = std::find(righe.begin(), righe.end(),
                             "TUTTI I PERCORSI IDRAULICI, ESCLUSI I" + str_intero(da_altro, 4) +
                                 " SERVITI DA UN ALTRO INGRESSO,");
    ASSERT_NE(i, righe.end());
    ASSERT_NE(i + 1, righe.end());
    EXPECT_EQ(*(i + 1), "HANNO PREVALENZA MAGGIORE/UGUALE A QUELLA MINIMA");
    EXPECT_EQ(che_iniziano(righe, "TUTTI I PERCORSI IDRAULICI HANNO"), std::vector<std::string>{});
    EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
    EXPECT_EQ(che_iniziano(righe, "VI SONO"), std::vector<std::string>{});
}

// A user at or above every tank is lifted by none: each of its paths is "insufficiente" in the
// table and the count line says as many; the user gets nothing and is counted once, "non
// servita", its paths named beside it and not counted again. A lift of exactly nought lifts
// nothing either.
TEST_F(ControlloQuote, UtenzaCheNessunIngressoSolleva) {
    for (const double quota : {55.0, 56.0}) {
        SCOPED_TRACE(quota);
        const std::string testo =
            test::sostituisci(originale(), "QH=40,42", "QH=40," + str_reale(quota, 1, 1));
        const auto righe = calcola(testo);
        std::vector<int> attesi;
        for (const riga_quote& x : tabella_quote(righe)) {
            if (x.h_fin != quota) {
                EXPECT_EQ(x.verifica, "ok") << x.percorso;
                continue;
            }
            EXPECT_LE(x.h_iniz, quota);
            EXPECT_EQ(x.verifica, "insufficiente") << x.percorso;
            attesi.push_back(x.percorso);
        }
        ASSERT_FALSE(attesi.empty());
        EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
        const auto nominati = che_iniziano(righe, "percorso");
        ASSERT_EQ(nominati.size(), attesi.size());
        for (std::size_t i = 0; i < nominati.size(); ++i) {
            EXPECT_TRUE(nominati[i].starts_with("percorso" + str_intero(attesi[i], 4) + " nodo finale"))
                << nominati[i];
            EXPECT_TRUE(nominati[i].ends_with(" m: utenza non servita")) << nominati[i];
        }
        EXPECT_TRUE(contiene(righe, "VI SONO " + str_intero(static_cast<int>(attesi.size()), 4) +
                                        " PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE"));
        EXPECT_EQ(utenze_non_servite, 1);
        EXPECT_EQ(verifiche_fallite, 0);
        EXPECT_EQ(num_log_errori, 1);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}

// The batch summary gives the full run's verdict, cause for cause and count for count, in its
// own shorter words: a run that ends well, one with failed checks, and one whose data logged
// an error (which the summary used to call OK).
TEST_F(ControlloQuote, RiepilogoConIlVerdettoDelCalcolo) {
    std::string con_errore = test::sostituisci(originale(), "testi=31", "testi=32");
    con_errore =
        test::sostituisci(con_errore, "testo=612,300,300\n", "testo=612,300,300\ntesto=900,300,H=60\n");
    const std::string alta = test::sostituisci(originale(), "QH=40,42", "QH=40,56");
    const auto [pieno_ok, riepilogo_ok] = verdetti(originale());
    EXPECT_EQ(pieno_ok, std::vector<std::string>{"%Il calcolo iterativo è OK"});
    EXPECT_EQ(riepilogo_ok, std::vector<std::string>{"il procedimento di calcolo iterativo=OK!"});

    // the user above every tank gets nothing: one fault, whose paths are not counted again
    const auto [pieno_alta, riepilogo_alta] = verdetti(alta);
    EXPECT_EQ(pieno_alta, std::vector<std::string>{
                              "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"});
    EXPECT_EQ(riepilogo_alta, std::vector<std::string>{"@la rete non serve tutte le utenze: 1 non servite"});

    const auto [pieno_errore, riepilogo_errore] = verdetti(con_errore);
    EXPECT_EQ(pieno_errore, std::vector<std::string>{
                                "@Il calcolo converge ma con 1 errori registrati: vedi report errori"});
    EXPECT_EQ(riepilogo_errore, std::vector<std::string>{"@calcolo eseguito con 1 errori registrati"});
}

// Users without an outlet law are held at their level and draw what the network brings there:
// the listing counts those that draw more than they ask and names the one with the largest
// excess with both flows. The flows are those of the test tree's own solver of the network,
// the demands those of the drawing.
TEST_F(ControlloQuote, UtenzeSenzaLeggeConLaPortataDellaRete) {
    const auto righe = calcola(originale());
    ASSERT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
    const auto i = std::find(righe.begin(), righe.end(),
                             "utenze senza legge di erogazione (codice 0): il nodo resta alla quota data");
    ASSERT_NE(i, righe.end());
    ASSERT_GE(righe.end() - i, 4);
    EXPECT_EQ(*(i + 1), "e la portata è quella che la rete vi porta, non quella richiesta");
    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    ASSERT_EQ(num_utenze, static_cast<int>(portate_chieste.size()));
    int oltre = 0, maggiore = 0;
    double eccesso = 0;
    for (int u = 1; u <= num_utenze; ++u) {
        const double q = s.portate_utenze[static_cast<std::size_t>(u)];
        const double chiesta = portate_chieste[static_cast<std::size_t>(u - 1)];
        if (q <= 1.01 * chiesta) continue;
        ++oltre;
        if (q - chiesta > eccesso) {
            eccesso = q - chiesta;
            maggiore = u;
        }
    }
    ASSERT_GT(oltre, 1);
    EXPECT_EQ(*(i + 2), "utenze a quota fissa oltre la richiesta:" + str_intero(oltre, 5) + "; la maggiore:");
    const std::string inizio =
        "utenza" + str_intero(maggiore, 4) + " nodo" + str_intero(utenze[maggiore].nodo, 5) + " Q=";
    const std::string& riga = *(i + 3);
    ASSERT_TRUE(riga.starts_with(inizio)) << riga;
    const double q = s.portate_utenze[static_cast<std::size_t>(maggiore)];
    EXPECT_NEAR(std::stod(riga.substr(inizio.size())), q, 0.005 * q) << riga;
    EXPECT_TRUE(
        riga.ends_with(" di" + str_reale(portate_chieste[static_cast<std::size_t>(maggiore - 1)], 9, 3)))
        << riga;
    // no per-user lines: the user tables give each one's flow
    EXPECT_EQ(che_iniziano(righe, "utenza").size(), 1u);
    EXPECT_EQ(che_iniziano(righe, "@"), std::vector<std::string>{});
}

// The path check names a sewer branch by its channel section, never by the pipe its code
// would be in the pipe archive.
TEST_F(ControlloQuote, TratteDiFognaturaConLaLoroSezione) {
    ui_->svuota();
    calcola_rete((std::filesystem::path(IDRAVEN_FIXTURES) / "fognatura_zone.rete").string(), 1);
    ASSERT_GE(num_percorsi, 1);
    ASSERT_GE(percorsi[1].num_rami, 1);
    const std::int32_t b = percorsi[1].rami[1];
    rami[b].detentore = 4;  // an egg-shaped section
    rami[b].tubazione = 3;  // its index, which is also a pipe of the archive
    const std::string sezione = etichetta_sezione_ramo(b).str();
    ASSERT_FALSE(sezione.empty());
    ASSERT_NE(nome_tubo(3).str(), sezione);
    tabulato_su_secondario();
    num_righe_visore = 0;
    stampa_verifica_percorso(1);
    const std::string riga = "   1" + std::string(2, ' ') + str_intero(b, 4);
    const auto righe = test::righe_visore_scritte();
    const auto r =
        std::find_if(righe.begin(), righe.end(), [&](const std::string& x) { return x.starts_with(riga); });
    ASSERT_NE(r, righe.end());
    EXPECT_EQ(r->substr(27, 14), ("   " + sezione).substr(0, 14)) << *r;
    EXPECT_EQ(r->find(testo<15>(nome_tubo(3)).str().substr(0, 6)), std::string::npos) << *r;
}

// One inlet at 20 m, a pump on one side of a ring: the user at 40 m is lifted by the path through
// the pump, not by the other one. No other inlet exists to name: the row says another path.
TEST_F(ControlloQuote, SollevataDaUnAltroPercorsoConUnIngresso) {
    const auto righe =
        calcola(leggi(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_pompa_un_ingresso.rete"));
    std::vector<std::string> verifiche;
    for (const riga_quote& x : tabella_quote(righe))
        if (x.h_fin == 40) verifiche.push_back(x.verifica);
    EXPECT_EQ(verifiche, (std::vector<std::string>{"ok", "altro perc."}));
    EXPECT_TRUE(contiene(righe, "altro perc.=il nodo finale ha Htot>0 da un altro percorso"));
    EXPECT_TRUE(contiene(righe, "TUTTI I PERCORSI IDRAULICI, ESCLUSI I   1 SERVITI DA UN ALTRO PERCORSO,"));
    EXPECT_EQ(che_iniziano(righe, "altro ingr."), std::vector<std::string>{});
    EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
}

// A tank at 130 m over an inlet at 106 m feeds the ring; the other tank is replaced by a user at
// `quota` asking 5 m3/h. The tank's paths are shown as a tank's and counted by nothing; a user
// below the tank is lifted by it, one above it is not (its paths are short).
// A pump lifts the inlet's water to a tank at 130 m; a user at 110 m hangs on another branch of
// the inlet, with no pump. The tank cannot feed it back through the pump: the user's path is
// short, not excused by the tank.
TEST_F(ControlloQuote, SerbatoioRiempitoDaUnaPompaNonServeLUtenza) {
    const auto righe =
        calcola(leggi(std::filesystem::path(IDRAVEN_FIXTURES) / "serbatoio_riempito_da_pompa.rete"));
    const auto tabella = tabella_quote(righe);
    ASSERT_EQ(tabella.size(), 2u);
    for (const riga_quote& x : tabella)
        EXPECT_EQ(x.verifica, x.h_fin == 130 ? "ok" : "insufficiente") << x.h_fin;
    EXPECT_TRUE(contiene(righe, "VI SONO    1 PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE"));
    EXPECT_FALSE(contiene(righe, "HANNO PREVALENZA MAGGIORE/UGUALE A QUELLA MINIMA"));
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
}

TEST_F(ControlloQuote, SerbatoioSopraLIngresso) {
    for (const double quota : {110.0, 135.0}) {
        std::string testo = leggi(test::cartella_eseguibile() / "esempi" / "anello_senza_uscite.rete");
        testo = test::sostituisci(testo, "SER=13,82,0", "SER=13,130,0");
        testo = test::sostituisci(testo, "SER=16,76,0", "QH=5," + str_reale(quota, 1, 0));
        const auto righe = calcola(testo);
        const auto tabella = tabella_quote(righe);
        ASSERT_EQ(tabella.size(), 4u) << quota;
        int sotto = 0;
        for (const riga_quote& x : tabella) {
            if (x.h_fin == 130) {
                EXPECT_EQ(x.verifica, "serbatoio") << quota;
            } else {
                EXPECT_EQ(x.h_fin, quota);
                EXPECT_EQ(x.verifica, quota < 130 ? "da serbatoio" : "insufficiente") << quota;
                ++sotto;
            }
        }
        EXPECT_EQ(sotto, 2);
        EXPECT_TRUE(contiene(righe, "serbatoio=il serbatoio è più alto dell'ingresso: alimenta la rete"));
        if (quota < 130) {
            EXPECT_TRUE(contiene(
                righe, "TUTTI I PERCORSI IDRAULICI, ESCLUSI I   4 DI SERBATOI O SERVITI DA ALTRA FONTE,"));
            EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
            EXPECT_EQ(verifiche_fallite, 0);
            EXPECT_EQ(utenze_non_servite, 0);
            EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
        } else {
            // the user above the tank gets nothing: counted once, its two short paths beside it
            EXPECT_TRUE(contiene(righe, "VI SONO    2 PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE"));
            EXPECT_EQ(utenze_non_servite, 1);
            EXPECT_EQ(verifiche_fallite, 0);
        }
    }
}

// A parametric-study case blocks the branch of the one tank (55 m) that lifts a user at 54.5 m:
// the paths through it are not solved, so they lift nothing; the user's paths from the lower
// tanks are short, and the table does not say every path has its head. The user gets nothing:
// counted once, as not served.
TEST_F(ControlloQuote, RamoBloccatoNonSolleva) {
    studio_corrente = tparametri{};
    studio_corrente.in_studio = 1;
    studio_corrente.ramo_bloccato = 15;
    const auto righe = calcola(test::sostituisci(originale(), "QH=40,42", "QH=40,54.5"));
    studio_corrente = tparametri{};
    ramo_bloccato_studio = 0;
    ASSERT_EQ(rami[15].bloccato, 1);
    const auto tabella = tabella_quote(righe);
    ASSERT_FALSE(tabella.empty());
    int corti = 0;
    for (const riga_quote& x : tabella) {
        const tpercorso& p = percorsi[x.percorso];
        for (int j = 1; j <= p.num_rami; ++j) EXPECT_NE(p.rami[j], 15) << x.percorso;
        EXPECT_NE(x.h_iniz, 55) << x.percorso;
        EXPECT_NE(x.verifica, "altro ingr.") << x.percorso;
        if (x.h_fin == 54.5) {
            EXPECT_EQ(x.verifica, "insufficiente") << x.percorso;
            ++corti;
        }
    }
    ASSERT_GT(corti, 0);
    EXPECT_TRUE(contiene(
        righe, "VI SONO " + str_intero(corti, 4) + " PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE"));
    EXPECT_EQ(che_iniziano(righe, "TUTTI I PERCORSI"), std::vector<std::string>{});
    // the paths through the blocked branch are left out, and said so
    EXPECT_EQ(che_iniziano(righe, "esclus").size(), 1u);
    EXPECT_TRUE(che_iniziano(righe, "esclus").at(0).find(" con un ramo bloccato: non port") !=
                std::string::npos);
    // the user gets nothing: one fault, counted once, its short paths named beside it
    EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
    EXPECT_EQ(utenze_non_servite, 1);
    EXPECT_EQ(verifiche_fallite, 0);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
}

}  // namespace

namespace {

// The error report as a list.
std::vector<std::string> report_errori() {
    std::vector<std::string> r;
    for (int j = 1; j <= num_log_errori; ++j) r.push_back(log_errori[j].str());
    return r;
}

// The verdict lines of a full run.
std::vector<std::string> righe_verdetto(const std::vector<std::string>& righe) {
    std::vector<std::string> v;
    for (const auto& r : righe)
        if (r.starts_with("@Il calcolo") || r.starts_with("@inoltre") ||
            r.starts_with("%Il calcolo iterativo"))
            v.push_back(r);
    return v;
}

}  // namespace

// A user above every inlet is one fault: it is counted once, as "non servita", and its paths,
// short by the same cause, keep their "insufficiente" rows and are named beside it, not counted
// again. The flows are those of the test tree's solver of the same network.
TEST_F(ControlloQuote, UtenzaSopraOgniIngressoContataUnaVolta) {
    struct caso {
        const char* nome;
        std::string testo;
        double quota;  // the level of the user above the inlet
    };
    const auto esempio = [](const char* nome) {
        return leggi(test::cartella_eseguibile() / "esempi" / nome);
    };
    const caso casi[] = {
        {"anello, utenza senza legge sopra l'ingresso a 58 m",
         test::sostituisci(esempio("anello_centrale.rete"), "QH=18,43.8", "QH=20,63"), 63},
        {"anello, erogatore sopra l'ingresso",
         test::sostituisci(esempio("anello_centrale.rete"), "QH=22,41.6", "QH=22,60,1"), 60},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola(c.testo);
        std::vector<int> corti;
        for (const riga_quote& x : tabella_quote(righe))
            if (x.h_fin == c.quota) {
                EXPECT_EQ(x.verifica, "insufficiente") << x.percorso;
                corti.push_back(x.percorso);
            }
        ASSERT_GE(corti.size(), 1u);
        const int n_corti = static_cast<int>(corti.size());
        EXPECT_TRUE(contiene(righe, "VI SONO " + str_intero(n_corti, 4) +
                                        " PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE"));
        // each short path named once, black beside the unserved user
        const auto nominati = che_iniziano(righe, "percorso");
        std::size_t trovati = 0;
        for (const int k : corti)
            for (const auto& r : nominati)
                trovati += r.starts_with("percorso" + str_intero(k, 4) + " nodo finale") &&
                           r.ends_with(" m: utenza non servita");
        EXPECT_EQ(trovati, corti.size());
        const auto report = report_errori();
        // one fault, one count
        EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
        EXPECT_EQ(utenze_non_servite, 1);
        EXPECT_EQ(verifiche_fallite, 0);
        ASSERT_EQ(report.size(), 1u);
        EXPECT_TRUE(report[0].ends_with(": utenza non servita")) << report[0];
        EXPECT_EQ(righe_verdetto(righe),
                  std::vector<std::string>{
                      "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"});

        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const auto tq = [](double q) { return std::max(0.001, 0.005 * std::fabs(q)); };
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tq(s.portate_rami[b])) << "ramo " << b;
        for (int u = 1; u <= num_utenze; ++u)
            EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tq(s.portate_utenze[u]))
                << "utenza " << u;
    }
}

// The lift table checks the paths that carry this case's water; the open paths it leaves out
// (listed by the nominal heads above it) are counted with the reason.
TEST_F(ControlloQuote, PercorsiNonAttiviDetti) {
    const auto righe =
        calcola(leggi(test::cartella_eseguibile() / "esempi" / "esempio_albero_ramificato.rete"));
    const auto inizio = std::find(righe.begin(), righe.end(), "%Prevalenze nominali percorsi aperti");
    ASSERT_NE(inizio, righe.end());
    int nominali = 0;
    for (auto i = inizio + 3; i != righe.end() && !i->starts_with("---"); ++i) ++nominali;
    const int controllati = static_cast<int>(tabella_quote(righe).size());
    int attivi = 0;
    for (int k = 1; k <= num_percorsi; ++k) attivi += percorsi[k].chiuso != 1 && percorsi[k].attivo != 0;
    EXPECT_EQ(controllati, attivi);
    ASSERT_GT(nominali, controllati);
    EXPECT_TRUE(contiene(righe, "esclusi" + str_intero(nominali - controllati, 4) +
                                    " percorsi non attivi: le loro utenze non erogano in questo calcolo"));
}

// The cases of the most and least favoured hydrants each check their own hydrants' paths: a
// hydrant set above what the pump lifts is short in its case only, and the other case neither
// lists nor counts it. It gets nothing: its paths and its pressure are named with it, counted
// once as the hydrant not served.
TEST_F(ControlloQuote, CasiFavoritiContanoUnaVoltaOgniPercorso) {
    const std::string piu_favorite = "%------------Calcolo con utenze più favorite-------------------";
    const std::string meno_favorite = "%------------Calcolo con utenze meno favorite------------------";
    struct caso {
        const char* nome;
        const char* da;
        const char* a;
        std::string intestazione;  // the case whose hydrant is set above the pump
        std::string prefisso;      // its name on the lines decided after the users' check
    };
    const caso casi[] = {
        {"idrante favorito a 80 m", "testo=30,116,IDR=10,1.2,+FAV", "testo=30,116,IDR=10,80,+FAV",
         piu_favorite, "+favorite: "},
        {"idrante meno favorito a 80 m", "testo=1416,350,IDR=10,1.2,-FAV", "testo=1416,350,IDR=10,80,-FAV",
         meno_favorite, "-favorite: "},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola(test::sostituisci(
            leggi(test::cartella_eseguibile() / "esempi" / "esempio_piu_meno_favoriti.rete"), c.da, c.a));
        const auto tabella = [&](const std::string& intestazione) {
            const auto i = std::find(righe.begin(), righe.end(), intestazione);
            return tabella_quote(std::vector<std::string>(i == righe.end() ? righe.end() : i, righe.end()));
        };
        const auto corto = tabella(c.intestazione);
        const auto altro = tabella(c.intestazione == piu_favorite ? meno_favorite : piu_favorite);
        ASSERT_FALSE(corto.empty());
        ASSERT_FALSE(altro.empty());
        std::set<int> corti;
        for (const riga_quote& x : corto)
            if (x.h_fin == 80) {
                EXPECT_EQ(x.verifica, "insufficiente") << x.percorso;
                EXPECT_NEAR(x.h_tot, x.h_pompa + x.h_iniz - 80, 5e-4) << x.percorso;
                corti.insert(x.percorso);
            }
        ASSERT_FALSE(corti.empty());
        for (const riga_quote& x : altro) {
            EXPECT_FALSE(corti.contains(x.percorso)) << x.percorso;
            EXPECT_EQ(x.verifica, "ok") << x.percorso;
        }
        // the hydrant gets nothing: counted once as not served; its short paths and its pressure
        // below the minimum are named beside it, after its case's name, and not counted again
        EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
        std::set<std::string> nominati;
        for (const auto& r : che_iniziano(righe, c.prefisso + "percorso"))
            if (r.ends_with(" m: utenza non servita")) nominati.insert(r);
        EXPECT_EQ(nominati.size(), corti.size());
        std::size_t pressioni_rosse = 0, pressioni_nominate = 0;
        for (const auto& r : righe) {
            pressioni_rosse += r.starts_with("@") && r.find(" pressione=") != std::string::npos;
            pressioni_nominate += r.starts_with(c.prefisso + "utenza") &&
                                  r.ends_with(" pressione=0.000 < minima=2.000 bar: non servita");
        }
        EXPECT_EQ(pressioni_rosse, 0u);
        EXPECT_EQ(pressioni_nominate, 1u);
        // the hydrant's own line names the case whose flow it judges, as the lines beside it do
        const auto rosse = che_iniziano(righe, "@" + c.prefisso + "utenza");
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_TRUE(rosse[0].ends_with(" Q=0.000: utenza non servita")) << rosse[0];
        EXPECT_EQ(report_errori(), std::vector<std::string>{rosse[0].substr(1)});
        EXPECT_EQ(utenze_non_servite, 1);
        EXPECT_EQ(verifiche_fallite, 0);
        EXPECT_EQ(righe_verdetto(righe),
                  std::vector<std::string>{
                      "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"});
    }
}

// A user 1 m above the inlet, fed in part by a tank above both: its paths run to the inlet, yet
// the tank's level lifts it ("da serbatoio"), and the tank above the inlet feeds the network
// ("serbatoio"): no path is a failed check. The users' check counts the user once, "servita in
// parte". The flows are those of the test tree's solver of the same network.
TEST_F(ControlloQuote, UtenzaServitaInParteContataUnaVolta) {
    std::string testo = leggi(test::cartella_eseguibile() / "esempi" / "anello_senza_uscite.rete");
    testo = test::sostituisci(testo, "SER=13,82,0", "SER=13,110,0");
    testo = test::sostituisci(testo, "SER=16,76,0", "QH=0.2,107,1");
    const auto righe = calcola(testo);
    ASSERT_EQ(calcolo_convergente, 1);

    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    const auto tq = [](double q) { return std::max(0.001, 0.005 * std::fabs(q)); };
    for (int b = 1; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tq(s.portate_rami[b])) << "ramo " << b;
    std::int32_t utente = 0;
    for (int u = 1; u <= num_utenze; ++u) {
        EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tq(s.portate_utenze[u])) << "utenza " << u;
        if (utenze[u].quota == 107) utente = u;
    }
    ASSERT_NE(utente, 0);
    // the solver's flow: a share of what the user asks, well above nought
    const double q = s.portate_utenze[utente];
    ASSERT_GT(q, 0.02);
    ASSERT_LT(q, 0.99 * 0.2);

    int utenza = 0, serbatoio = 0;
    for (const riga_quote& x : tabella_quote(righe)) {
        if (x.h_fin == 107) {
            EXPECT_EQ(x.verifica, "da serbatoio") << x.percorso;
            ++utenza;
        } else if (x.h_fin == 110) {
            EXPECT_EQ(x.verifica, "serbatoio") << x.percorso;
            ++serbatoio;
        }
    }
    ASSERT_GT(utenza, 0);
    ASSERT_GT(serbatoio, 0);
    const auto parziali = che_iniziano(righe, "@utenza");
    ASSERT_EQ(parziali.size(), 1u);
    EXPECT_TRUE(parziali[0].ends_with("%): servita in parte")) << parziali[0];
    EXPECT_EQ(che_iniziano(righe, "@percorso"), std::vector<std::string>{});
    EXPECT_EQ(che_iniziano(righe, "percorso"), std::vector<std::string>{});
    EXPECT_EQ(utenze_non_servite, 0);
    EXPECT_EQ(verifiche_fallite, 1);
    EXPECT_EQ(
        righe_verdetto(righe),
        std::vector<std::string>{"@Il calcolo converge ma 1 verifiche non superate: vedi report errori"});
}

// A branch blocked on the way to a least favoured hydrant: in the case of the most favoured ones
// its paths carry nothing because that hydrant does not deliver there, whatever their branches,
// and are counted with the other inactive paths; in its own case they are left out for the
// blocked branch. Each path is counted under one reason.
TEST_F(ControlloQuote, PercorsoNonAttivoConRamoBloccatoUnaRagione) {
    const std::string testo =
        leggi(test::cartella_eseguibile() / "esempi" / "esempio_piu_meno_favoriti.rete");
    calcola(testo);
    // a least favoured hydrant and the branch it hangs from
    std::int32_t idrante = 0;
    for (int u = 1; u <= num_utenze; ++u)
        if (utenze[u].stato == 4 && idrante == 0) idrante = u;
    ASSERT_NE(idrante, 0);
    std::int32_t ramo = 0;
    int al_nodo = 0;
    for (int b = 1; b <= num_rami; ++b)
        if (rami[b].nodo_fin == utenze[idrante].nodo || rami[b].nodo_iniz == utenze[idrante].nodo) {
            ramo = b;
            ++al_nodo;
        }
    ASSERT_EQ(al_nodo, 1);  // the hydrant's own stub: no other user's path crosses it

    studio_corrente = tparametri{};
    studio_corrente.in_studio = 1;
    studio_corrente.ramo_bloccato = static_cast<std::int16_t>(ramo);
    const auto righe = calcola(testo);
    studio_corrente = tparametri{};
    ramo_bloccato_studio = 0;
    ASSERT_EQ(rami[ramo].bloccato, 1);
    int aperti = 0, bloccati = 0;
    for (int k = 1; k <= num_percorsi; ++k) {
        if (percorsi[k].chiuso == 1) continue;
        ++aperti;
        for (int j = 1; j <= percorsi[k].num_rami; ++j) bloccati += percorsi[k].rami[j] == ramo;
    }
    ASSERT_GT(bloccati, 0);
    const auto dopo = [&](const std::string& intestazione) {
        const auto i = std::find(righe.begin(), righe.end(), intestazione);
        EXPECT_NE(i, righe.end()) << intestazione;
        return std::vector<std::string>(i, righe.end());
    };
    const auto piu = dopo("%------------Calcolo con utenze più favorite-------------------");
    const auto meno = dopo("%------------Calcolo con utenze meno favorite------------------");
    const auto esclusi = [](const std::vector<std::string>& r) {
        const auto fine = std::find_if(r.begin(), r.end(), [](const std::string& x) {
            return x.starts_with("VI SONO") || x.starts_with("TUTTI I PERCORSI");
        });
        return che_iniziano(std::vector<std::string>(r.begin(), fine), "esclus");
    };
    const int elencati_piu = static_cast<int>(tabella_quote(piu).size());
    const int elencati_meno = static_cast<int>(tabella_quote(meno).size());
    EXPECT_EQ(esclusi(piu), std::vector<std::string>{"esclusi" + str_intero(aperti - elencati_piu, 4) +
                                                     " percorsi non attivi: le loro utenze non erogano in "
                                                     "questo calcolo"});
    const std::string con_ramo = bloccati == 1 ? "escluso   1 percorso con un ramo bloccato: non porta acqua"
                                               : "esclusi" + str_intero(bloccati, 4) +
                                                     " percorsi con un ramo bloccato: non portano acqua";
    EXPECT_EQ(esclusi(meno),
              (std::vector<std::string>{"esclusi" + str_intero(aperti - elencati_meno - bloccati, 4) +
                                            " percorsi non attivi: le loro utenze non erogano in "
                                            "questo calcolo",
                                        con_ramo}));
}

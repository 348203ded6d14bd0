// Outlets cut off by a blocked branch: every path from the inlets to them crosses it, so they
// get nothing. Each is named "non servita" and counted, its table flow is 0, and every other
// flow is that of the network without the branch, as the test tree's Newton solver gives it
// with the branch closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/portate_utenze.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"
#include "components/insiemi_rete.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class UtenzeTagliate : public test::calcolo_esempi {
protected:
    // The users every path of which crosses a blocked branch.
    static std::vector<std::int32_t> utenze_isolate() {
        std::vector<std::int32_t> r;
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            int arrivano = 0, liberi = 0;
            for (std::int32_t p = 1; p <= num_percorsi; ++p) {
                if (percorsi[p].chiuso != 0 || percorsi[p].nodo_finale != utenze[u].nodo) continue;
                ++arrivano;
                if (!percorso_con_ramo_bloccato(p)) ++liberi;
            }
            if (arrivano > 0 && liberi == 0) r.push_back(u);
        }
        return r;
    }

    static void come_la_soluzione_esatta(const std::vector<std::int32_t>& isolate) {
        test::problema_rete p = test::problema_senza_rami_bloccati();
        // the law of an outlet of the same record that the model solves
        for (const std::int32_t u : isolate) {
            auto& x = p.utenze[static_cast<std::size_t>(u - 1)];
            for (std::int32_t v = 1; v <= num_utenze && !x.legge; ++v)
                if (utenze[v].codice == utenze[u].codice && p.utenze[static_cast<std::size_t>(v - 1)].legge) {
                    x.legge = p.utenze[static_cast<std::size_t>(v - 1)].legge;
                    x.non_ritorno = true;
                }
            ASSERT_TRUE(static_cast<bool>(x.legge)) << u;
        }
        // the outlets of the other case draw nothing in this one
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            auto& x = p.utenze[static_cast<std::size_t>(u - 1)];
            if (!x.legge) x.domanda = 0;
        }
        const test::soluzione_rete s = test::risolvi_newton(p);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const double tolleranza = rete_antincendio() ? 0.001 / 0.06 : 0.001;  // 0.001 m3/h
        for (std::int32_t b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[static_cast<std::size_t>(b)],
                        std::max(tolleranza, 0.002 * std::fabs(s.portate_rami[static_cast<std::size_t>(b)])))
                << "ramo " << b;
        for (const std::int32_t u : isolate) {
            EXPECT_NEAR(s.portate_utenze[static_cast<std::size_t>(u)], 0, tolleranza) << u;
            EXPECT_EQ(utenze[u].portata_utenza, 0) << u;
        }
    }
};

// Six hydrants, two most and two least favoured at the far end of the trunk. Blocking the
// trunk branch before the far end cuts both least favoured ones off, in the case of the
// active users and in that of the least favoured ones; blocking the last stub cuts one.
struct caso_bloccato {
    const char* modo;
    int ramo;
    int isolate;  // least favoured hydrants cut off
};

class UtenzeTagliateCasi : public UtenzeTagliate, public ::testing::WithParamInterface<caso_bloccato> {};

INSTANTIATE_TEST_SUITE_P(Antincendio, UtenzeTagliateCasi,
                         ::testing::Values(caso_bloccato{"MODO=3", 7, 2}, caso_bloccato{"MODO=4", 7, 2},
                                           caso_bloccato{"MODO=4", 13, 1}, caso_bloccato{"MODO=2", 13, 1}));

TEST_P(UtenzeTagliateCasi, NonServiteEContate) {
    const caso_bloccato c = GetParam();
    const auto righe =
        calcola_bloccato(con_sostituzione("esempio_piu_meno_favoriti.rete", "testo=0,-200,MODO=4",
                                          std::string("testo=0,-200,") + c.modo),
                         c.ramo);
    ASSERT_EQ(rami[c.ramo].bloccato, 1);
    const std::vector<std::int32_t> isolate = utenze_isolate();
    ASSERT_EQ(static_cast<int>(isolate.size()), c.isolate);
    std::vector<std::string> report;
    for (int j = 1; j <= num_log_errori; ++j) report.push_back(log_errori[j].str());
    for (const std::int32_t u : isolate) {
        EXPECT_EQ(utenze[u].stato, 4) << u;
        // named once, after the name of its case where the run has cases
        const std::string caso = std::string(c.modo) == "MODO=3" ? "" : "-favorite: ";
        const std::string riga = caso + nome_utenza(u) + " Q=0.000: utenza non servita";
        EXPECT_EQ(
            std::count_if(report.begin(), report.end(),
                          [&](const std::string& x) { return spazi_singoli(x) == spazi_singoli(riga); }),
            1)
            << riga;
    }
    EXPECT_EQ(utenze_non_servite, c.isolate);
    // a case whose users are all cut off has no flow through the pump: its users name the fault,
    // no curve line of the pump counts it again
    if (std::string(c.modo) == "MODO=4" && c.isolate == 2) {
        EXPECT_EQ(std::count_if(report.begin(), report.end(),
                                [](const std::string& x) { return x.starts_with("-favorite: pompa"); }),
                  0)
            << testing::PrintToString(report);
    }
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"), 0);
    const std::string verdetto = "@Il calcolo converge ma la rete non serve tutte le utenze (" +
                                 str_intero(c.isolate) + " non servite)";
    EXPECT_EQ(std::count(righe.begin(), righe.end(), verdetto), 1) << verdetto;
    if (c.isolate < 2 || std::string(c.modo) == "MODO=3") come_la_soluzione_esatta(isolate);
}

// A parametric-study case of a generic network blocks the stub of the user at 35 m: that user
// gets nothing and is counted; the others keep the network's flows without the stub.
TEST_F(UtenzeTagliate, StudioConRamoBloccato) {
    const auto righe = calcola_bloccato(esempio("bloccato1.rete"), 6);
    ASSERT_EQ(rami[6].bloccato, 1);
    const std::vector<std::int32_t> isolate = utenze_isolate();
    ASSERT_EQ(isolate.size(), 1u);
    EXPECT_EQ(utenze[isolate[0]].quota, 35);
    std::vector<std::string> report;
    for (int j = 1; j <= num_log_errori; ++j) report.push_back(log_errori[j].str());
    EXPECT_EQ(
        std::count(report.begin(), report.end(), nome_utenza(isolate[0]) + " Q=0.000: utenza non servita"),
        1);
    EXPECT_EQ(utenze_non_servite, 1);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"), 0);
    come_la_soluzione_esatta(isolate);
}

// Two rings fed from one inlet (branch 13), a user on a stub off each far corner (branches 14
// and 15). Whichever ring branch is blocked, both users are reached round it: neither is "non
// servita", the blocked branch carries nothing and is in no path, and every flow is that of the
// Newton solver on the network without the branch, with the calculation "OK".
TEST_F(UtenzeTagliate, AnelloConRamoBloccatoAggirato) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "due_anelli_due_utenze.rete");
    std::stringstream testo;
    testo << f.rdbuf();
    for (const char* utenza : {"QH=2,80", "QH=13,80"})
        for (int ramo = 1; ramo <= 12; ++ramo) {
            SCOPED_TRACE(std::string(utenza) + " ramo " + std::to_string(ramo));
            const auto righe = calcola_bloccato(test::sostituisci(testo.str(), "QH=2,80", utenza), ramo);
            ASSERT_EQ(rami[ramo].bloccato, 1);
            ASSERT_EQ(calcolo_convergente, 1);
            // only what the network without the branch fails (a user served in part) is reported
            for (int j = 1; j <= num_log_errori; ++j)
                EXPECT_NE(log_errori[j].str().find("servita in parte"), std::string::npos)
                    << log_errori[j].str();
            for (std::int32_t p = 1; p <= num_percorsi; ++p) EXPECT_FALSE(percorso_con_ramo_bloccato(p)) << p;
            EXPECT_EQ(rami[ramo].portata, 0);
            test::confronta_con_newton(true);
            EXPECT_EQ(std::count(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"),
                      num_log_errori == 0);
        }
    // the network drawn without the blocked branch is the same network: the same flows
    std::string senza = testo.str();
    for (const auto& [da, a] : {std::pair<const char*, const char*>{"rami=15\ntesti=18", "rami=14\ntesti=17"},
                                {"ramo=0,0,800,0\n", ""},
                                {"testo=390,-14,450\n", ""}})
        senza = test::sostituisci(senza, da, a);
    calcola(senza);
    std::vector<double> attese;
    for (std::int32_t b = 1; b <= num_rami; ++b) attese.push_back(rami[b].portata);
    calcola_bloccato(testo.str(), 1);
    ASSERT_EQ(num_rami, static_cast<std::int32_t>(attese.size()) + 1);
    for (std::int32_t b = 2; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, attese[static_cast<std::size_t>(b - 2)], 0.001) << "ramo " << b;
}

// Sanitary and low-pressure gas networks judge no outlet by its flow: a user that a blocked
// branch cuts off is named and counted by a red line of its own, and neither its load nor its
// largest appliance is laid on the branches it cannot reach; the trunk carries the others'.
TEST_F(UtenzeTagliate, SanitarioEGasNominanoLeIsolate) {
    struct caso {
        const char* esempio;
        int ramo;
        std::vector<std::int32_t> isolate;
    };
    for (const caso& c :
         {caso{"esempio_idro.rete", 5, {1}}, caso{"esempio_gas_bassa_pressione.rete", 4, {5, 6}},
          caso{"esempio_gas_bassa_pressione.rete", 2, {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(std::string(c.esempio) + " ramo " + std::to_string(c.ramo));
        const auto righe = calcola_bloccato(esempio(c.esempio), c.ramo);
        ASSERT_EQ(rami[c.ramo].bloccato, 1);
        EXPECT_EQ(utenze_isolate(), c.isolate);
        std::vector<std::string> report;
        for (int j = 1; j <= num_log_errori; ++j) report.push_back(spazi_singoli(log_errori[j].str()));
        for (const std::int32_t u : c.isolate) {
            const std::string riga = spazi_singoli(nome_utenza(u) + ": isolata dal ramo bloccato " +
                                                   std::to_string(c.ramo) + ", non alimentata");
            EXPECT_EQ(std::count(report.begin(), report.end(), riga), 1) << riga;
        }
        EXPECT_EQ(num_log_errori, static_cast<int>(c.isolate.size()));
        const std::string verdetto =
            "@verifiche non superate: " + std::to_string(c.isolate.size()) + ", vedi report errori";
        EXPECT_EQ(std::count(righe.begin(), righe.end(), verdetto), 1) << verdetto;
        double servite = 0;
        for (std::int32_t u = 1; u <= num_utenze; ++u)
            if (std::find(c.isolate.begin(), c.isolate.end(), u) == c.isolate.end())
                servite += utenze[u].portata_utenza;
        EXPECT_NEAR(std::fabs(rami[1].portata), servite, 1e-9);
        EXPECT_EQ(rami[c.ramo].portata, 0);
        if (std::string(c.esempio) == "esempio_idro.rete") {
            EXPECT_EQ(rami[c.ramo].unita_carico, 0);
        }
    }
}

// Two inner loops each sharing the two diagonals (branches 9 and 10) with the outer ring. With
// either diagonal blocked, the two loops through it combine into the outer and the inner ring:
// the case keeps one more loop and every flow is the Newton solver's without the diagonal.
TEST_F(UtenzeTagliate, DiagonaleBloccataLasciaDueAnelli) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anelli_due_diagonali.rete");
    std::stringstream testo;
    testo << f.rdbuf();
    for (const int ramo : {9, 10}) {
        SCOPED_TRACE("ramo " + std::to_string(ramo));
        calcola_bloccato(testo.str(), ramo);
        ASSERT_EQ(rami[ramo].bloccato, 1);
        ASSERT_EQ(calcolo_convergente, 1);
        EXPECT_EQ(anelli_senza_equazione(), 0);
        for (int j = 1; j <= num_log_errori; ++j)
            EXPECT_EQ(log_errori[j].str().find("senza equazione"), std::string::npos) << log_errori[j].str();
        EXPECT_EQ(rami[ramo].portata, 0);
        test::confronta_con_newton(true);
    }
}

// The gas loss check judges no path of a user cut off as passed: its row says the user is not
// served, while every other user's path is judged by its loss.
TEST_F(UtenzeTagliate, GasPerditaNonVerificaLeIsolate) {
    const auto righe = calcola_bloccato(esempio("esempio_gas_bassa_pressione.rete"), 4);
    const std::vector<std::int32_t> isolate = utenze_isolate();
    ASSERT_EQ(isolate, (std::vector<std::int32_t>{5, 6}));
    const auto inizio = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
        return r.find("VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE") != std::string::npos;
    });
    ASSERT_NE(inizio, righe.end());
    std::vector<std::int32_t> non_servite;
    int righe_utenza = 0;
    for (auto it = inizio; it != righe.end() && it->rfind("---", 0) != 0; ++it) {
        std::istringstream campi(*it);
        std::string perc, utenza, nodo, perdita, esito;
        if (!(campi >> perc >> utenza >> nodo >> perdita) || !std::getline(campi, esito)) continue;
        if (esito.find("ervit") == std::string::npos && esito.find("erificato") == std::string::npos)
            continue;
        ++righe_utenza;
        if (spazi_singoli(esito) == " Non servita" || spazi_singoli(esito) == "Non servita")
            non_servite.push_back(std::stoi(utenza));
        else
            EXPECT_EQ(std::find(isolate.begin(), isolate.end(), std::stoi(utenza)), isolate.end()) << *it;
    }
    EXPECT_EQ(righe_utenza, num_utenze);
    EXPECT_EQ(non_servite, isolate);
}

// A ring between two inlets at fixed heads, a tank on a stub (branch 14) the only user. With the
// stub blocked no path joins the two inlets: the flow between them is in no equation, and a
// counted red line says so, never "OK". With one inlet turned into a user, the tank cut off by
// the stub is named, and the rest is the Newton solver's.
TEST_F(UtenzeTagliate, SerbatoioTagliatoEIngressiSenzaEquazione) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_due_ingressi_serbatoio.rete");
    std::stringstream testo;
    testo << f.rdbuf();
    auto righe = calcola_bloccato(testo.str(), 14);
    ASSERT_EQ(rami[14].bloccato, 1);
    auto rosse = [] {
        std::vector<std::string> r;
        for (int j = 1; j <= num_log_errori; ++j) r.push_back(spazi_singoli(log_errori[j].str()));
        return r;
    };
    const std::string senza = "rami bloccati: 1 anelli senza equazione, risultati non attendibili";
    const auto prima = rosse();
    EXPECT_EQ(std::count(prima.begin(), prima.end(), senza), 1);
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"), 0);

    std::string un_ingresso =
        test::sostituisci(testo.str(), "ramo=1900,1200,1600,1200", "ramo=1600,1200,1900,1200");
    un_ingresso = test::sostituisci(un_ingresso, "testo=1916,1216,H=100", "testo=1916,1216,QH=5,80");
    righe = calcola_bloccato(un_ingresso, 14);
    const auto r = rosse();
    EXPECT_EQ(std::count(r.begin(), r.end(), senza), 0);
    EXPECT_EQ(std::count(r.begin(), r.end(),
                         spazi_singoli(nome_utenza(1) + ": isolata dal ramo bloccato 14, non alimentata")),
              1);
    EXPECT_EQ(num_log_errori, 1);
    test::confronta_con_newton(true);
}

// Heating: a user cut off by a blocked branch draws nothing, the blocked branch carries
// nothing, and the trunk carries only the users still served (in the one-pipe example the
// whole series circuit behind the block is cut off, the trunk feeds the other circuit).
TEST_F(UtenzeTagliate, RiscaldamentoSenzaPortataOltreIlBlocco) {
    struct caso {
        const char* esempio;
        int ramo;
        std::vector<std::int32_t> isolate;
        std::vector<std::int32_t> serviti;  // branches that together carry the trunk's flow
        bool due_tubi;                      // the trunk carries the sum of the users' flows
    };
    for (const caso& c : {caso{"esempio_radiatori.rete", 5, {1}, {4, 6, 10, 11, 12}, true},
                          caso{"esempio_fancoil.rete", 5, {1}, {6, 7, 8, 9, 10}, true},
                          caso{"esempio_monotubo.rete", 5, {1, 2, 3, 4}, {7}, false}}) {
        SCOPED_TRACE(std::string(c.esempio) + " ramo " + std::to_string(c.ramo));
        calcola_bloccato(esempio(c.esempio), c.ramo);
        ASSERT_EQ(rami[c.ramo].bloccato, 1);
        EXPECT_EQ(rami[c.ramo].portata, 0);
        double servite = 0;
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            if (std::find(c.isolate.begin(), c.isolate.end(), u) != c.isolate.end()) {
                EXPECT_EQ(utenze[u].portata_utenza, 0) << u;
                continue;
            }
            EXPECT_GT(utenze[u].portata_utenza, 0) << u;
            servite += utenze[u].portata_utenza;
        }
        double rami_serviti = 0;
        for (const std::int32_t b : c.serviti) rami_serviti += std::fabs(rami[b].portata);
        EXPECT_NEAR(std::fabs(rami[1].portata), rami_serviti, 1e-6);
        if (c.due_tubi) {
            EXPECT_NEAR(std::fabs(rami[1].portata), servite, 1e-6);
        }
        EXPECT_GE(num_log_errori, 1);
    }
}

// Derivations share their first node: a user standing there is still fed by the derivation
// that is not cut off, and keeps its flow.
TEST_F(UtenzeTagliate, RiscaldamentoNodoCondivisoResta) {
    calcola_bloccato(esempio("esempio_monotubo.rete"), 5);
    std::int32_t condiviso = 0;
    for (int i = 1; i <= num_derivazioni && condiviso == 0; ++i) {
        if (derivazioni[i].nodi_memorizzati() < 1 || !derivazione_tagliata(i)) continue;
        for (int k = 1; k <= num_derivazioni && condiviso == 0; ++k)
            if (k != i && derivazioni[k].nodi_memorizzati() >= 1 && !derivazione_tagliata(k))
                for (int j = 1; j <= derivazioni[k].nodi_memorizzati(); ++j)
                    if (derivazioni[k].nodo[j] == derivazioni[i].nodo[1]) condiviso = derivazioni[i].nodo[1];
    }
    ASSERT_NE(condiviso, 0);
    std::int32_t servita = 0;
    for (std::int32_t u = 1; u <= num_utenze && servita == 0; ++u)
        if (utenze[u].portata_utenza > 0) servita = u;
    ASSERT_NE(servita, 0);
    utenze[servita].nodo = condiviso;
    utenze[servita].portata_utenza = 0.1;
    assegna_portate_riscaldamento();
    EXPECT_EQ(utenze[servita].portata_utenza, 0.1);
}

}  // namespace

// The path verification listing after a Hardy Cross solution: the walk's orientation, the
// signed branch losses against the library's own loss laws, the head balance that must show
// the residual the iteration left, closed and inactive paths, fire and compressed-air
// variants, the hydrant line and the refusal of a path that does not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/note_tabelle.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/verifica_idraulica.h"
#include "calc/verifica_percorsi.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::linea;

namespace {

class VerificaPercorsi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        prepara(7);
    }
    void TearDown() override {
        archivi_.ripristina();
        progetto_pulito::TearDown();
    }

    static void prepara(std::uint8_t tipo) {
        dati_generali.tipo_rete = tipo;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        test::acqua_in_tubi_acciaio();
        generici[1].k = 2.0;
        generici[1].des = "rubinetto";
        num_generici = 1;
        test::senza_pompe_impianto();
    }
    static void costruisci(std::initializer_list<std::pair<double, int>> dati) {
        costruisci_rete();
        int i = 0;
        for (const auto& [l, t] : dati) {
            ++i;
            rami[i].lunghezza = l;
            rami[i].tubazione = t;
        }
        ASSERT_EQ(i, num_rami);
    }
    static int utente(int nodo, int ramo, double q) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].nodo = nodo;
        utenze[u].ramo = ramo;
        utenze[u].codice = 1;
        utenze[u].portata_utenza = q;
        utenze[u].stato = 1;
        return u;
    }
    static int percorso(int nodo_finale, std::initializer_list<int> r, int utenza = 0, bool chiuso = false) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};
        azzera_percorso(p);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].utenza = static_cast<std::int16_t>(utenza);
        percorsi[p].chiuso = chiuso ? 1 : 0;
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        return p;
    }
    static void ingresso(int nodo, double h) {
        num_ingressi = 1;
        reti_ingresso[1].nodoiniz = static_cast<std::uint16_t>(nodo);
        reti_ingresso[1].piniziale = h;
    }
    static void calcola() {
        assegna_portate_utenze();
        assegna_quote_utenze_percorsi();
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(0, 0, 500);
        ASSERT_EQ(calcolo_convergente, 1);
    }
    static double tubo(int codice, double l, double q) {
        return perdita_unitaria_tubo(codice, std::fabs(q)) * l;
    }

    // The lines written from `da` on.
    static std::vector<std::string> righe_da(int da) {
        std::vector<std::string> r;
        for (int i = da; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    // Field k (0-based) of a value line cut in 12-character cells.
    static std::string cella(const std::string& riga, int k) {
        std::string c = riga.substr(static_cast<std::size_t>(12 * k), 12);
        const auto a = c.find_first_not_of(' ');
        const auto b = c.find_last_not_of(' ');
        return a == std::string::npos ? "" : c.substr(a, b - a + 1);
    }
    // The value line of the block that starts at `da` (the line after the "Pa......" units).
    static std::string riga_valori(int da) {
        const auto r = righe_da(da);
        for (std::size_t i = 0; i + 1 < r.size(); ++i)
            if (r[i].starts_with("Pa..........")) return r[i + 1];
        ADD_FAILURE() << "nessuna riga di valori";
        return std::string(80, ' ');
    }

    test::ui_registrata ui_;

private:
    test::archivi_calcolo archivi_;
};

}  // namespace

// The walk from the inlet end: a branch drawn toward the inlet is walked backwards, the next
// one chains on the pair the walk kept, a branch touching neither node leaves the pair.
TEST_F(VerificaPercorsi, VersoDelRamoLungoIlCammino) {
    num_rami = 5;
    const int nodi_rami[6][2] = {{0, 0}, {1, 2}, {3, 2}, {3, 4}, {8, 9}, {5, 4}};
    for (int b = 1; b <= 5; ++b) {
        rami[b].nodo_iniz = nodi_rami[b][0];
        rami[b].nodo_fin = nodi_rami[b][1];
    }
    // path from the user end: 5, 4 (unrelated), 3, 2, 1 at the inlet
    struct passo {
        int posizione, ramo;
        std::uint8_t verso;
    };
    const passo cammino[] = {{5, 1, 1}, {4, 2, 0}, {3, 3, 1}, {2, 4, 1}, {1, 5, 0}};
    for (const auto& p : cammino) {
        SCOPED_TRACE(p.ramo);
        EXPECT_EQ(verso_ramo_percorso(p.posizione, 5, p.ramo), p.verso);
    }
}

// A ring feeding one outlet (generic network, one branch drawn backwards): the open path's
// branch losses are the pipe law at the solved flows, the outlet counts once (PU) and the
// residual is within the iteration's tolerance; the closed path has no elevation and no
// user flow.
TEST_F(VerificaPercorsi, BilancioDelPercorsoApertoEChiuso) {
    linea(0, 0, 100, 0);        // 1: inlet 1 -> 2
    linea(100, 0, 200, 0);      // 2: 2 -> 3
    linea(100, 0, 100, 100);    // 3: 2 -> 4
    linea(200, 100, 100, 100);  // 4: 5 -> 4 (drawn backwards)
    linea(200, 100, 200, 0);    // 5: 5 -> 3
    linea(200, 0, 300, 0);      // 6: 3 -> user 6
    costruisci({{20, 2}, {30, 1}, {20, 1}, {30, 1}, {20, 1}, {10, 1}});
    const int u = utente(6, 6, 1.0);
    percorso(6, {6, 2, 1}, u);
    percorso(0, {2, 5, 4, 3}, 0, true);
    ingresso(1, 40);
    calcola();

    const int inizio = num_righe_visore + 1;
    verifica_cross_percorsi(0, 0);
    const auto r = righe_da(inizio);
    ASSERT_GE(r.size(), 10u);
    EXPECT_EQ(r[0], "percorso=   1[aperto] QG2=  0.000 m QG1= 40.000 m nodo finale=  6 rami=   3");
    EXPECT_EQ(r[1], "prog..ramo..Q........L......tubazione.........HW.......");
    EXPECT_EQ(r[2], "            mc/h     m                        Pa");
    // inlet first; flows along the walk
    EXPECT_TRUE(r[3].starts_with("   3     1  ")) << r[3];
    EXPECT_TRUE(r[5].starts_with("   1     6  ")) << r[5];
    EXPECT_EQ(r[3].substr(27, 20), "   DN40          +  ");

    const double q1 = rami[1].portata, q2 = rami[2].portata, q6 = rami[6].portata;
    const double hw = tubo(2, 20, q1) + tubo(1, 30, q2) + tubo(1, 10, q6);
    const std::string v = riga_valori(inizio);
    EXPECT_EQ(cella(v, 0), "-392400");
    EXPECT_NEAR(std::stod(cella(v, 1)), hw, 0.1);
    EXPECT_NEAR(std::stod(cella(v, 2)), q6, 0.001);
    EXPECT_NEAR(std::stod(cella(v, 3)), generici[1].perdita(q6), 0.1);
    EXPECT_EQ(cella(v, 4), "0");
    EXPECT_LT(std::fabs(std::stod(cella(v, 5))), tolleranza_percorsi());

    // the closed path
    int chiuso = 0;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].starts_with("percorso=   2")) chiuso = inizio + static_cast<int>(i);
    ASSERT_GT(chiuso, 0);
    EXPECT_EQ(righe_visore[chiuso].str(), "percorso=   2[chiuso] rami=   4");
    const std::string vc = riga_valori(chiuso);
    EXPECT_EQ(cella(vc, 0), "0");
    EXPECT_EQ(cella(vc, 2), "----");
    EXPECT_LT(std::fabs(std::stod(cella(vc, 5))), tolleranza_percorsi());
    // the legend closes the listing
    EXPECT_EQ(righe_visore[num_righe_visore].str(), "delta=residuo=[QG2-QG1+HP-HW-PU] portate in mc/h");
    EXPECT_EQ(percorsi[1].hw, 0);
}

// Fire fighting: flows with one decimal in L/min, an inactive path warned about and still
// listed; the hydrant line only for fire networks.
TEST_F(VerificaPercorsi, AntincendioPercorsoNonAttivoERigaIdranti) {
    prepara(8);
    linea(0, 0, 100, 0);
    costruisci({{10, 1}});
    rami[1].portata = 123.456;
    const int p = percorso(2, {1});
    percorsi[p].attivo = 0;
    verifica_cross_percorsi(0, p);
    const auto r = righe_da(1);
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0], " Percorso non attivo risultati non congruenti");
    EXPECT_EQ(r[3], "            l/m      m                        Pa");
    EXPECT_EQ(r[4].substr(12, 8), "  123.5 ");
    EXPECT_TRUE(r.back().ends_with("]portate in L/m"));

    dati_generali.pressione_minima_erogatori = 2.5;
    const int n = num_righe_visore;
    stampa_idranti_non_verificati(3);
    EXPECT_EQ(righe_da(n + 1),
              (std::vector<std::string>{"Idranti non verificati:  3",
                                        " pressione minima agli erogatori ammessa= 2.500 bar"}));
    prepara(7);
    stampa_idranti_non_verificati(3);
    EXPECT_EQ(num_righe_visore, 0);
}

// Compressed air: the supply pressure drives the path as a head does, so a path without
// flow shows the whole pressure as its residual (negative, as for an inlet above the user);
// no pump column.
TEST_F(VerificaPercorsi, AriaCompressaPressioneComeAltezzaMotrice) {
    prepara(99);
    dati_generali.pressione_gas = 6;
    linea(0, 0, 100, 0);
    costruisci({{10, 1}});
    const int p = percorso(2, {1});
    stampa_verifica_percorso(p);
    const auto r = righe_da(1);
    EXPECT_EQ(r[r.size() - 4], "QG..........HW..........Qutenza.....PU.........delta");
    const std::string v = r[r.size() - 2];
    EXPECT_EQ(cella(v, 0), "-600000");
    EXPECT_EQ(cella(v, 4), "-600000.0");
}

// A path number outside the network is refused with a message; with the show flag the
// listing is shown after each path and at the end.
TEST_F(VerificaPercorsi, PercorsoInesistenteEVisore) {
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    costruisci({{10, 1}, {10, 1}});
    percorso(2, {1});
    percorso(3, {2, 1});
    for (int quale : {3, -1}) {
        ui_->svuota();
        verifica_cross_percorsi(1, quale);
        EXPECT_EQ(ui_->messaggi("errore").size(), 1u) << quale;
        EXPECT_EQ(num_righe_visore, 0);
    }
    ui_->svuota();
    verifica_cross_percorsi(1, 0);
    int visore = 0;
    for (const auto& i : ui_->registro) visore += i.tipo == "visore";
    EXPECT_EQ(visore, 3);
}

// Notes below a table: "N" lists the drainage appliances then a separator (only the
// separator for an empty table); page n its lines; a page without lines nothing.
TEST_F(VerificaPercorsi, NoteDelleTabelle) {
    const auto appar = unita_scarico;
    const std::int32_t n_appar = num_unita_scarico;
    const auto righe = righe_progetti;
    const std::int16_t inizio = inizio_pagine_progetti[43], fine = fine_pagine_progetti[43];
    const std::string separatore(72, '-');

    num_unita_scarico = 0;
    stampa_note_tabella('N');
    EXPECT_EQ(test::righe_visore_scritte(), std::vector<std::string>{separatore});

    num_righe_visore = 0;
    num_unita_scarico = 2;
    unita_scarico[1].codice = "WC";
    unita_scarico[1].descrizione = "vaso con cassetta";
    unita_scarico[2].codice = "LAV";
    unita_scarico[2].descrizione = "lavabo";
    stampa_note_tabella('N');
    EXPECT_EQ(test::righe_visore_scritte(),
              (std::vector<std::string>{"WC=vaso con cassetta", "LAV=lavabo", separatore}));

    num_righe_visore = 0;
    righe_progetti[998] = "prima riga della nota";
    righe_progetti[999] = "seconda riga";
    inizio_pagine_progetti[43] = 998;
    fine_pagine_progetti[43] = 999;
    stampa_note_tabella(43);
    EXPECT_EQ(test::righe_visore_scritte(),
              (std::vector<std::string>{"prima riga della nota", "seconda riga"}));
    num_righe_visore = 0;
    inizio_pagine_progetti[43] = 0;
    stampa_note_tabella(43);
    EXPECT_EQ(num_righe_visore, 0);

    unita_scarico = appar;
    num_unita_scarico = n_appar;
    righe_progetti = righe;
    inizio_pagine_progetti[43] = inizio;
    fine_pagine_progetti[43] = fine;
}

// One chart per slot with both a pump code and a branch; a group at full speed sets the
// chart's group, parallel when the slot says so; an air network opens the fan chart.
TEST_F(VerificaPercorsi, GraficiDellePompeDegliSlot) {
    std::vector<std::string> aperti;
    test::finestre_registrate finestre;
    finestre.grafico = [&aperti] { aperti.push_back(didascalia_grafico); };
    const std::uint16_t gruppo = numero_pompe_gruppo;
    const std::uint8_t collegamento = collegamento_pompe;
    numero_pompe_gruppo = 0;
    collegamento_pompe = 0;
    dati_generali.codici_pompe[2] = 1;
    dati_generali.rami_pompe[2] = 3;
    dati_generali.numero_pompe[2] = 2;
    dati_generali.velocita_pompe[2] = 100;
    dati_generali.pompe_in_parallelo[2] = 1;
    dati_generali.codici_pompe[4] = 1;  // no branch: no chart
    dati_generali.codici_pompe[6] = 2;
    dati_generali.rami_pompe[6] = 1;
    dati_generali.numero_pompe[6] = 3;
    dati_generali.velocita_pompe[6] = 80;  // reduced speed: the group is left as it was
    grafici_pompe_rete();
    EXPECT_EQ(aperti, (std::vector<std::string>{"GRAFICO POMPA", "GRAFICO POMPA"}));
    EXPECT_EQ(numero_pompe_gruppo, 2);
    EXPECT_EQ(collegamento_pompe, 1);
    EXPECT_EQ(posizione_pompa_grafico, 6);

    aperti.clear();
    prepara(10);
    dati_generali.codici_pompe[1] = 1;
    dati_generali.rami_pompe[1] = 1;
    grafici_pompe_rete();
    EXPECT_EQ(aperti, std::vector<std::string>{"GRAFICO VENTILATORE"});

    numero_pompe_gruppo = gruppo;
    collegamento_pompe = collegamento;
}

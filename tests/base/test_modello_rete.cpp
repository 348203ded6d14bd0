// The network model: defaults after a new project, resets and queries.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "base/errori.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "cad/supercad.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/sottoreti.h"
#include "components/dimensionamento_tubi.h"
#include "components/perdite_ramo.h"
#include "components/pompe_rete.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Reads the field through a lambda at check time, so each field is taken after nuovo_progetto has
// run. Integer and floating fields of any type are compared as double.
struct caso_campo {
    const char* nome;
    std::function<double()> valore;
    double atteso;
};

// One EXPECT_DOUBLE_EQ per field, named in the message so a failure points at the field.
void verifica_campi(const std::vector<caso_campo>& casi) {
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(c.valore(), c.atteso) << c.nome;
}

class ModelloRete : public test::progetto_pulito<> {
protected:
    // studio_corrente is cleared before the model is reset, because nuovo_progetto applies the
    // current study. A study left behind would block a branch and fill parametri_xyzw.
    void SetUp() override {
        studio_corrente = tparametri{};
        alloca_modello();
        test::progetto_pulito_da_capo();
    }
    // The study and the error count are global and outlive the test, so they are cleared for the
    // tests that follow.
    void TearDown() override {
        studio_corrente = tparametri{};
        num_log_errori = 0;
    }

    // Appends a branch with only its end nodes set. num_rami goes up first because branches are
    // numbered from 1.
    static void aggiungi_ramo(std::int32_t da, std::int32_t a) {
        ++num_rami;
        rami[num_rami].nodo_iniz = da;
        rami[num_rami].nodo_fin = a;
    }
};

}  // namespace

TEST_F(ModelloRete, DatiGeneraliDopoNuovoProgetto) {
    // Options 63 and 64 are copied by nuovo_progetto into riservato_r4 and riservato_r3, as the
    // checks below expect.
    opzioni[63] = 2.5;
    opzioni[64] = 7.25;
    // tipo_rete and velocita_ammissibile survive the reset and must come back as written here.
    dati_generali.tipo_rete = 8;
    dati_generali.velocita_ammissibile = 1.7;
    // every field written away from its default
    dati_generali.intestazione1 = "A";
    dati_generali.intestazione2 = "B";
    dati_generali.intestazione3 = "C";
    dati_generali.intestazione4 = "D";
    dati_generali.intestazione5 = "E";
    dati_generali.perdita_ammessa = 1;
    dati_generali.serie_progetto = 99;
    dati_generali.fluido = 1;
    dati_generali.temperatura_mandata = 1;
    dati_generali.riservato_b13 = 0;
    dati_generali.zona_da_elaborare = 100;
    dati_generali.parametro_scarichi = 5;
    nuovo_progetto();

    EXPECT_TRUE(dati_generali.intestazione1.vuoto());
    EXPECT_TRUE(dati_generali.intestazione2.vuoto());
    EXPECT_TRUE(dati_generali.intestazione3.vuoto());
    EXPECT_TRUE(dati_generali.intestazione4.vuoto());
    EXPECT_TRUE(dati_generali.intestazione5.vuoto());
    const auto& g = dati_generali;
    verifica_campi({
        {"altezza_max_canali", [&] { return g.altezza_max_canali; }, 0},
        {"coefficiente_riservato", [&] { return g.coefficiente_riservato; }, 0.025},
        {"perdita_ammessa", [&] { return g.perdita_ammessa; }, 350.0},
        {"velocita_ammissibile (kept)", [&] { return g.velocita_ammissibile; }, 1.7},
        {"tipo_rete (kept)", [&] { return g.tipo_rete; }, 8},
        {"modo_progetto", [&] { return g.modo_progetto; }, 1},
        {"riservato_b1", [&] { return g.riservato_b1; }, 5},
        {"riservato_b2", [&] { return g.riservato_b2; }, 6},
        {"serie_progetto", [&] { return g.serie_progetto; }, 6},
        {"fluido", [&] { return g.fluido; }, 14},
        {"metodo_calcolo", [&] { return g.metodo_calcolo; }, 3},
        {"riservato_b3", [&] { return g.riservato_b3; }, 1},
        {"tipo_terminali", [&] { return g.tipo_terminali; }, 1},
        {"riservato_w1", [&] { return g.riservato_w1; }, 1},
        {"serie_detentori", [&] { return g.serie_detentori; }, 0},
        {"serie_valvole", [&] { return g.serie_valvole; }, 0},
        {"valvola_utenze", [&] { return g.valvola_utenze; }, 0},
        {"diametro_minimo", [&] { return g.diametro_minimo; }, 9.9},
        {"pressione_alimentazione", [&] { return g.pressione_alimentazione; }, 0},
        {"pressione_valvola_sicurezza", [&] { return g.pressione_valvola_sicurezza; }, 2.5},
        {"riservato_r1", [&] { return g.riservato_r1; }, 1.25},
        {"riservato_r2", [&] { return g.riservato_r2; }, 1.25},
        {"temperatura_aria", [&] { return g.temperatura_aria; }, 20.0},
        {"altitudine", [&] { return g.altitudine; }, 0},
        {"pressione_gas", [&] { return g.pressione_gas; }, 0},
        {"temperatura_mandata", [&] { return g.temperatura_mandata; }, 75.0},
        {"temperatura_esterna", [&] { return g.temperatura_esterna; }, -5.0},
        {"temperatura_esterna_canali", [&] { return g.temperatura_esterna_canali; }, 20.0},
        {"volume_caldaia", [&] { return g.volume_caldaia; }, 0},
        {"pressione_minima_erogatori", [&] { return g.pressione_minima_erogatori; }, 1.73},
        {"salto_termico", [&] { return g.salto_termico; }, 10.0},
        {"temperatura_ambiente", [&] { return g.temperatura_ambiente; }, 20.0},
        {"tolleranza_canali", [&] { return g.tolleranza_canali; }, 40.0},
        {"trasmittanza_canali", [&] { return g.trasmittanza_canali; }, 0},
        {"tempo_funzionamento", [&] { return g.tempo_funzionamento; }, 1},
        {"riservato_b5", [&] { return g.riservato_b5; }, 2},
        {"riservato_b7", [&] { return g.riservato_b7; }, 1},
        {"riservato_b11", [&] { return g.riservato_b11; }, 19},
        {"riservato_b12", [&] { return g.riservato_b12; }, 19},
        {"riservato_b13", [&] { return g.riservato_b13; }, 21},
        {"raccordo_ripresa", [&] { return g.raccordo_ripresa; }, 1},
        {"raccordo_mandata", [&] { return g.raccordo_mandata; }, 1},
        {"passo_tempo_quote", [&] { return g.passo_tempo_quote; }, 0},
        {"riservato_r3 (option 64)", [&] { return g.riservato_r3; }, 7.25},
        {"riservato_r4 (option 63)", [&] { return g.riservato_r4; }, 2.5},
        {"riempimento", [&] { return g.riempimento; }, 100.0},
        {"riservato_r5", [&] { return g.riservato_r5; }, 85.0},
        {"quota_default", [&] { return g.quota_default; }, 0},
        {"zona_da_elaborare", [&] { return g.zona_da_elaborare; }, 0},
        {"quote_variabili", [&] { return g.quote_variabili; }, 0},
        {"parametro_scarichi", [&] { return g.parametro_scarichi; }, 0},
    });
    // All eight pump slots are emptied, with speed back to 100.
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(g.codici_pompe[s], 0);
        EXPECT_EQ(g.rami_pompe[s], 0);
        EXPECT_EQ(g.portata_pompe[s], 0);
        EXPECT_EQ(g.velocita_pompe[s], 100);
    }
    // The user copy of the supply temperature follows the new default of 75.
    EXPECT_DOUBLE_EQ(temperatura_mandata_utenze, 75.0);
    // tipo_rete and the two options survive nuovo_progetto and are shared, so they are put back
    // for later tests.
    dati_generali.tipo_rete = 0;
    opzioni[63] = opzioni[64] = 0;
}

TEST_F(ModelloRete, RamiNodiEUtenzeAzzeratiDaNuovoProgetto) {
    // Index 5000 is the last branch, user and node; the 5001 checks below throw.
    tramo& r = rami[5000];
    r.lunghezza = 12;
    r.portata = -3;
    r.nodo_iniz = 4;
    r.tubazione = 9;
    r.serie_default = 0;
    r.criterio_default = 0;
    r.marcato = 1;
    r.codici_disc[6] = 33;
    r.param2_disc[1] = 0.5;
    r.bloccato = 1;
    r.in_maglia = 1;
    r.portata_nominale_salvata = 8;
    // Set to 0 so that the 1 read later shows the reset wrote it.
    rami_usati[5000] = 0;
    nodi[5000] = tnodo{1, 2, 3, 4, 5};
    utenze[5000].codice = 3;
    utenze[5000].stato = 1;
    utenze[5000].percentuale = 50;
    nomi_utenze[5000].nome = "BAGNO";
    nomi_utenze[5000].nodo = 7;
    pressioni_nodi[5000] = 1e5;
    nuovo_progetto();

    const tramo& d = rami[5000];
    verifica_campi({
        {"lunghezza", [&] { return d.lunghezza; }, 0},
        {"portata", [&] { return d.portata; }, 0},
        {"perdita_ammessa", [&] { return d.perdita_ammessa; }, 350.0},
        {"nodo_iniz", [&] { return d.nodo_iniz; }, 0},
        {"tubazione", [&] { return d.tubazione; }, 0},
        {"serie_default", [&] { return d.serie_default; }, 1},
        {"valvole_default", [&] { return d.valvole_default; }, 1},
        {"detentori_default", [&] { return d.detentori_default; }, 1},
        {"criterio_default", [&] { return d.criterio_default; }, 1},
        {"criterio_progetto", [&] { return d.criterio_progetto; }, 0},
        {"marcato", [&] { return d.marcato; }, 0},
        {"codici_disc[6]", [&] { return d.codici_disc[6]; }, 0},
        {"param2_disc[1]", [&] { return d.param2_disc[1]; }, 0},
        {"bloccato", [&] { return d.bloccato; }, 0},
        {"in_maglia", [&] { return d.in_maglia; }, 0},
        {"portata_nominale_salvata", [&] { return d.portata_nominale_salvata; }, 0},
        {"rami_usati", [&] { return rami_usati[5000]; }, 1},
        {"pressioni_nodi", [&] { return pressioni_nodi[5000]; }, 0},
    });
    EXPECT_EQ(nodi[5000].x, 0);
    EXPECT_EQ(nodi[5000].y, 0);
    EXPECT_EQ(nodi[5000].quota, 0);
    EXPECT_EQ(nodi[5000].quota_testo, 0);

    const tutenza& u = utenze[5000];
    verifica_campi({
        {"codice", [&] { return u.codice; }, 0},
        {"flag", [&] { return u.flag_riservato; }, 1},
        {"molteplicita", [&] { return u.molteplicita; }, 1},
        {"temperatura_ingresso", [&] { return u.temperatura_ingresso; }, 75.0},
        {"temperatura_uscita", [&] { return u.temperatura_uscita; }, 75.0},
        {"percentuale", [&] { return u.percentuale; }, 100},
        {"stato", [&] { return u.stato; }, 2},
        {"elementi_da_progetto", [&] { return u.elementi_da_progetto; }, 1},
        {"temperatura_ambiente_default", [&] { return u.temperatura_ambiente_default; }, 1},
        {"salto_termico_default", [&] { return u.salto_termico_default; }, 1},
        {"potenza_default", [&] { return u.potenza_default; }, 1},
        {"comando", [&] { return u.comando; }, 0},
    });
    EXPECT_TRUE(nomi_utenze[5000].nome.vuoto());
    EXPECT_EQ(nomi_utenze[5000].nodo, 0);
}

TEST_F(ModelloRete, StatoDegliAltriModuliAzzeratoDaNuovoProgetto) {
    dati_generali.codici_pompe[3] = 5;
    dati_generali.velocita_pompe[3] = 60;
    pompe_impianto[3].nome = "P1";
    num_rami = num_nodi = num_utenze = 9;
    num_percorsi = 4;
    caso_calcolo = 1;
    caso_piu_favorito = caso_meno_favorito = 1;
    num_zone = 3;
    stop_calcolo = 1;
    sottrai_pompe_ramo = 0;
    riduzione_giri_pompa = 80;
    velocita_max_aspirazione = velocita_max_mandata = 9;
    tastiera_attiva = 0;
    vista_attiva = 2;
    num_log_errori = 4;
    num_tabelle = 30;
    indice_tabelle[30].righe_valide = 12;
    numero_immagini_progetto = 3;
    schermata_presente[3] = 1;
    classe_pressione_gas = 1;
    parametri_input[17] = 9;
    num_utenze_testo = 5;
    utenze_testo[5].stato = 3;
    num_derivazioni = 7;
    derivazioni[7].nr = 4;
    nuovo_progetto();

    EXPECT_EQ(num_rami, 0);
    EXPECT_EQ(num_nodi, 0);
    EXPECT_EQ(num_utenze, 0);
    EXPECT_EQ(num_percorsi, 0);
    // The calculation case goes back to 3, not to 0.
    EXPECT_EQ(caso_calcolo, 3);
    EXPECT_EQ(caso_piu_favorito, 0);
    EXPECT_EQ(caso_meno_favorito, 0);
    EXPECT_EQ(num_zone, 0);
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_EQ(sottrai_pompe_ramo, 1);
    // The speed reduction goes back to 1, and the inlet and outlet velocity limits to 3.0 and 3.5.
    EXPECT_EQ(riduzione_giri_pompa, 1);
    EXPECT_DOUBLE_EQ(velocita_max_aspirazione, 3.0);
    EXPECT_DOUBLE_EQ(velocita_max_mandata, 3.5);
    EXPECT_EQ(tastiera_attiva, 1);
    EXPECT_EQ(vista_attiva, 0);
    EXPECT_EQ(num_log_errori, 0);
    EXPECT_EQ(num_tabelle, 0);
    EXPECT_EQ(indice_tabelle[30].righe_valide, 0);
    EXPECT_EQ(numero_immagini_progetto, 0);
    EXPECT_EQ(schermata_presente[3], 0);
    EXPECT_EQ(classe_pressione_gas, 0);
    // parametri_input[17] defaults to 0.25.
    EXPECT_DOUBLE_EQ(parametri_input[17], 0.25);
    EXPECT_EQ(num_utenze_testo, 0);
    // A text user's state defaults to 1.
    EXPECT_EQ(utenze_testo[5].stato, 1);
    EXPECT_EQ(num_derivazioni, 0);
    EXPECT_EQ(derivazioni[7].nr, 0);
    // the pump slots
    EXPECT_EQ(num_pompe_presenti(), 0);
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(pompe_impianto[s].nome, "nessuna");
        EXPECT_EQ(dati_generali.velocita_pompe[s], 100);
    }
}

TEST_F(ModelloRete, SenzaReteAvvisoETestiVuoti) {
    test::ui_registrata ui;
    // With no branches the check fails. It sends one warning to the interface and stores the same
    // text as the first logged error.
    EXPECT_FALSE(controlla_rete_in_memoria());
    EXPECT_EQ(ui->messaggi("avvertimento"), std::vector<std::string>{"NESSUNA RETE IN MEMORIA!"});
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1], "NESSUNA RETE IN MEMORIA!");
    EXPECT_EQ(conta_rami(), 0);
    // With no branches the next free branch and node are both 1.
    EXPECT_EQ(prossimo_ramo(), 1);
    EXPECT_EQ(conta_nodi_rami(), 0);
    EXPECT_EQ(prossimo_nodo(), 1);
    EXPECT_EQ(num_pompe_presenti(), 0);

    aggiungi_ramo(1, 2);
    ui->svuota();
    // One branch is enough: the check passes without any message.
    EXPECT_TRUE(controlla_rete_in_memoria());
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(prossimo_ramo(), 2);
}

TEST_F(ModelloRete, ContaNodiDistintiNonIlMassimo) {
    aggiungi_ramo(1, 2);
    aggiungi_ramo(2, 3);
    // Nodes 1, 2, 3 are counted once each, even though node 2 ends one branch and starts the
    // other.
    EXPECT_EQ(conta_nodi_rami(), 3);
    EXPECT_EQ(prossimo_nodo(), 4);

    nuovo_progetto();
    aggiungi_ramo(10, 20);
    aggiungi_ramo(20, 30);
    aggiungi_ramo(0, 40);    // no start node: not counted
    aggiungi_ramo(50, 0);    // no end node: not counted
    aggiungi_ramo(6000, 7);  // beyond the capacity: not counted, no range error
    // Only 10, 20 and 30 are counted. Any branch with an end of 0 or beyond the capacity adds
    // neither of its nodes, so 40, 50 and 7 are left out too.
    EXPECT_EQ(conta_nodi_rami(), 3);
}

TEST_F(ModelloRete, PompePresentiContaGliSlotOccupati) {
    dati_generali.codici_pompe[1] = 3;
    dati_generali.codici_pompe[8] = -1;
    // Any nonzero code marks a slot as occupied, negative ones included: codes 3 and -1 give 2.
    EXPECT_EQ(num_pompe_presenti(), 2);
    azzera_pompe_rete();
    EXPECT_EQ(num_pompe_presenti(), 0);
}

TEST_F(ModelloRete, AzzeraRamoPrendeLaPerditaAmmessaDelMomento) {
    dati_generali.perdita_ammessa = 200;
    rami[7].perdita_ammessa = 999;
    // azzera_ramo copies the allowed loss from the general data as it stands at the call, here
    // 200.
    azzera_ramo(7);
    EXPECT_DOUBLE_EQ(rami[7].perdita_ammessa, 200);
}

TEST_F(ModelloRete, UtenzaAzzerataConLaTemperaturaDellUltimoAzzeramento) {
    // The reset of a user takes its temperature from the copy set by the last nuovo_progetto (75),
    // not from this later 90.
    dati_generali.temperatura_mandata = 90;  // after the reset: the copy stays 75
    utenze[3].stato = 1;
    utenze[3].temperatura_ingresso = 40;
    nomi_utenze[3].nome = "CUCINA";
    azzera_utenza(3);
    EXPECT_EQ(utenze[3].stato, 2);
    EXPECT_EQ(utenze[3].percentuale, 100);
    EXPECT_DOUBLE_EQ(utenze[3].temperatura_ingresso, 75);
    EXPECT_DOUBLE_EQ(utenze[3].temperatura_uscita, 75);
    EXPECT_TRUE(nomi_utenze[3].nome.vuoto());

    nuovo_progetto();
    dati_generali.temperatura_mandata = 60;
    nuovo_progetto();  // the new project gives back 75 to the general data
    EXPECT_DOUBLE_EQ(temperatura_mandata_utenze, 75);
}

TEST_F(ModelloRete, SegmentoValido) {
    struct caso {
        double x1, y1, x2, y2;
        bool atteso;
    };
    const caso casi[] = {
        {0, 0, 4, 4, false},     {0, 0, 5, 0, true},     {0, 0, 0, 5, true},     {10, 10, 14.9, 14.9, false},
        {10, 10, 5, 10, true},   {-1, 0, 50, 50, false}, {0, -1, 50, 50, false}, {0, 0, -50, 50, false},
        {0, 0, 50, -0.1, false}, {7, 7, 7, 7, false},
    };
    // Among these cases only axis-parallel segments of nonzero length with no negative coordinate
    // are accepted. Diagonals, a point and segments reaching below 0 are refused.
    for (const auto& c : casi)
        EXPECT_EQ(segmento_valido(c.x1, c.y1, c.x2, c.y2), c.atteso)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST_F(ModelloRete, UtenzaDelRamoDaLIndiceMinore) {
    num_utenze = 4;
    utenze[2].ramo = 7;
    utenze[4].ramo = 7;
    utenze[3].ramo = 5;
    // Users 2 and 4 both lie on branch 7; the lower index wins.
    EXPECT_EQ(utenza_del_ramo(7), 2);
    EXPECT_EQ(utenza_del_ramo(5), 3);
    EXPECT_EQ(utenza_del_ramo(9), 0);
    EXPECT_TRUE(ramo_ha_utenza(7));
    EXPECT_FALSE(ramo_ha_utenza(9));
    utenze[5].ramo = 9;  // above the count: never read
    EXPECT_EQ(utenza_del_ramo(9), 0);
}

TEST_F(ModelloRete, ValidiEdElementiDeiRami) {
    num_rami = 3;
    num_nodi = 2;
    // A branch is valid from 1 to num_rami, and a node up to num_nodi.
    EXPECT_FALSE(ramo_valido(0));
    EXPECT_TRUE(ramo_valido(1));
    EXPECT_TRUE(ramo_valido(3));
    EXPECT_FALSE(ramo_valido(4));
    EXPECT_FALSE(nodo_valido(-1));
    EXPECT_TRUE(nodo_valido(2));
    EXPECT_FALSE(nodo_valido(3));

    EXPECT_FALSE(rami_con_valvola());
    EXPECT_FALSE(rami_con_detentore());
    rami[4].valvola = 2;  // above the count
    // Only branches up to num_rami are scanned, so the valve on branch 4 is not seen.
    EXPECT_FALSE(rami_con_valvola());
    rami[3].valvola = 2;
    rami[1].detentore = 1;
    EXPECT_TRUE(rami_con_valvola());
    EXPECT_TRUE(rami_con_detentore());
}

TEST_F(ModelloRete, PercorsiAzzeratiESvuotati) {
    tpercorso& p = percorsi[9000];
    p.nodo_iniziale = 3;
    p.nodo_finale = 4;
    p.utenza = 2;
    p.num_rami = 2;
    p.attivo = 0;
    p.rami[1] = 7;
    p.rami[250] = 8;
    p.quota_iniziale = 5;
    p.hw = 100;
    p.dq = 0.5;
    p.chiuso = 1;
    p.aggiunto = 1;
    // azzera_percorso clears the branch list, heights and the added mark, and sets the path
    // active. It keeps the end nodes, the user, dq and the closed mark.
    azzera_percorso(9000);
    EXPECT_EQ(p.num_rami, 0);
    EXPECT_EQ(p.attivo, 1);
    EXPECT_EQ(p.rami[1], 0);
    EXPECT_EQ(p.rami[250], 0);
    EXPECT_EQ(p.quota_iniziale, 0);
    EXPECT_EQ(p.hw, 0);
    EXPECT_EQ(p.aggiunto, 0);
    // left as they were
    EXPECT_EQ(p.nodo_iniziale, 3);
    EXPECT_EQ(p.nodo_finale, 4);
    EXPECT_EQ(p.utenza, 2);
    EXPECT_EQ(p.dq, 0.5);
    EXPECT_EQ(p.chiuso, 1);

    p.rami[5] = 9;
    p.num_rami = 5;
    // Index 0 is ignored rather than refused.
    svuota_percorso(0);  // nothing happens
    EXPECT_EQ(p.num_rami, 5);
    // Emptying clears the branch list and the start node but keeps the end node.
    svuota_percorso(9000);
    EXPECT_EQ(p.num_rami, 0);
    EXPECT_EQ(p.rami[5], 0);
    EXPECT_EQ(p.nodo_iniziale, 0);
    EXPECT_EQ(p.nodo_finale, 4);

    // a new project leaves every record as a fresh one, whatever was written in it and
    // wherever; a second reset with nothing written in between too
    percorsi[1].nodo_iniziale = 6;
    percorsi[1].attivo = 0;
    percorsi[37].h_utenza = 2;
    percorsi[37].aspirazione = 1;
    num_percorsi = 1;
    for (int volta = 0; volta < 2; ++volta) {
        nuovo_progetto();
        EXPECT_EQ(num_percorsi, 0);
        int diversi = 0;
        // Compares every one of the max_percorsi records, through the const access, with a
        // default-built tpercorso.
        for (int i = 1; i <= max_percorsi; ++i) diversi += !(std::as_const(percorsi)[i] == tpercorso{});
        EXPECT_EQ(diversi, 0) << volta;
    }
}

TEST_F(ModelloRete, AzzeraNodiRamiSoloGliEstremi) {
    rami[1].nodo_iniz = 1;
    rami[1].nodo_fin = 2;
    rami[5000].nodo_fin = 9;
    rami[1].lunghezza = 4;
    // Only the end nodes of every branch up to 5000 are cleared; lengths and other fields stay.
    azzera_nodi_rami();
    EXPECT_EQ(rami[1].nodo_iniz, 0);
    EXPECT_EQ(rami[1].nodo_fin, 0);
    EXPECT_EQ(rami[5000].nodo_fin, 0);
    EXPECT_EQ(rami[1].lunghezza, 4);
}

TEST_F(ModelloRete, CasoDiStudioPassaPerIlNuovoProgetto) {
    parametri_xyzw[1] = 11;
    parametri_abcd[2] = 5;
    nuovo_progetto();
    // Values set in these tables do not survive a reset when there is no study.
    EXPECT_EQ(parametri_xyzw[1], 0);  // no study: what a drawing text set does not reach it
    EXPECT_EQ(parametri_abcd[2], 0);

    // With a study set, nuovo_progetto copies its first four values into parametri_xyzw, blocks
    // branch 7 and keeps the value 80.
    studio_corrente = tparametri{1, 2, 3, 4, 0, 0, 0, 0, 1, 7, 80};
    nuovo_progetto();
    EXPECT_EQ(parametri_xyzw[1], 1);
    EXPECT_EQ(parametri_xyzw[2], 2);
    EXPECT_EQ(parametri_xyzw[3], 3);
    EXPECT_EQ(parametri_xyzw[4], 4);
    EXPECT_EQ(ramo_bloccato_studio, 7);
    EXPECT_EQ(valore_studio, 80);
    EXPECT_EQ(rami[7].bloccato, 1);
    EXPECT_EQ(rami[6].bloccato, 0);

    // a branch number beyond the capacity blocks nothing and the reset completes
    studio_corrente.ramo_bloccato = 6000;
    caso_piu_favorito = 1;
    // caso_piu_favorito still goes back to 0, showing the rest of the reset ran after the
    // out-of-range branch.
    EXPECT_NO_THROW(nuovo_progetto());
    EXPECT_EQ(ramo_bloccato_studio, 6000);
    EXPECT_EQ(caso_piu_favorito, 0);
    // parametri_xyzw is not cleared by TearDown, so it is emptied here.
    parametri_xyzw.riempi(0);
}

TEST_F(ModelloRete, IndiciFuoriCapacitaInterrompono) {
    // Branches, users and the spare users start at index 0, while nodes, node pressions, user
    // names and paths start at 1. Branches, users and nodes hold 5000, paths 9000, a path's branch
    // list 250 and the branch codes 6.
    EXPECT_NO_THROW(rami[0]);
    EXPECT_NO_THROW(utenze[0]);
    EXPECT_NO_THROW(utenze_appoggio[0]);
    EXPECT_THROW(rami[5001], errore_intervallo);
    EXPECT_THROW(utenze[5001], errore_intervallo);
    EXPECT_THROW(nodi[0], errore_intervallo);
    EXPECT_THROW(nodi[5001], errore_intervallo);
    EXPECT_THROW(pressioni_nodi[0], errore_intervallo);
    EXPECT_THROW(rami_usati[5001], errore_intervallo);
    EXPECT_THROW(nomi_utenze[0], errore_intervallo);
    EXPECT_THROW(nodi_rami_salvati[5001], errore_intervallo);
    EXPECT_THROW(percorsi[0], errore_intervallo);
    EXPECT_THROW(percorsi_sorgente[9001], errore_intervallo);
    EXPECT_THROW(percorsi_lavoro[9001], errore_intervallo);
    EXPECT_NO_THROW(percorsi_lavoro[9000]);
    EXPECT_THROW(percorsi[1].rami[251], errore_intervallo);
    EXPECT_THROW(rami[1].codici_disc[7], errore_intervallo);
    EXPECT_THROW(dati_generali.codici_pompe[0], errore_intervallo);
    EXPECT_THROW(azzera_ramo(0), errore_intervallo);
    EXPECT_THROW(azzera_percorso(9001), errore_intervallo);
}

TEST_F(ModelloRete, AllocazioneUnaSolaVolta) {
    rami[12].lunghezza = 3;
    // A second allocation keeps the data already in the tables.
    alloca_modello();
    EXPECT_EQ(rami[12].lunghezza, 3);
}

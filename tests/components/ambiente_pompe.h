// The pump, fan and diffuser archives and the pump-group state, saved before each test and
// put back after it, with small records worked by hand.
#pragma once

#include <string>
#include <string_view>

#include "base/unita_pressione.h"
#include "components/diffusori.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/ventilatori.h"
#include "stato_componenti.h"

namespace idraven::test {

// The s_ members are initialised from the globals when gtest constructs the fixture, which is
// before SetUp runs. TearDown copies them back.
class AmbientePompe : public StatoComponenti {
protected:
    // The base SetUp runs first, so the clean project and the archive folder are in place before
    // the pump-group counters are zeroed.
    void SetUp() override {
        StatoComponenti::SetUp();
        numero_pompe_gruppo = 0;
        collegamento_pompe = 0;
        pompa_in_calcolo = 0;
        npsh_disponibile = 0;
        npsh_richiesto = 0;
    }
    // The pump, fan and diffuser globals are restored first and the base TearDown runs last, the
    // reverse of the order in SetUp.
    void TearDown() override {
        pompe = s_pompe;
        num_pompe = s_num_pompe;
        pompa_corrente = s_pompa;
        ventilatori = s_ventilatori;
        num_ventilatori = s_num_ventilatori;
        ventilatore_corrente = s_ventilatore;
        bocchette = s_bocchette;
        num_bocchette = s_num_bocchette;
        bocchetta_corrente = s_bocchetta;
        pompe_impianto = s_impianto;
        unita_gruppi = s_unita;
        // The group counters are zeroed rather than restored, the same as in SetUp.
        numero_pompe_gruppo = 0;
        collegamento_pompe = 0;
        pompa_in_calcolo = 0;
        npsh_disponibile = 0;
        npsh_richiesto = 0;
        StatoComponenti::TearDown();
    }

    // H = 30 - 0.01 Q^2 m between qmin and qmax m3/h.
    static tpompa pompa_quadratica(double qmin = 5, double qmax = 50) {
        // prevalenza[1] is the constant term and prevalenza[3] the Q² term, while prevalenza[2]
        // keeps its default. At Q = 10 this gives H = 30 − 1 = 29 m, and at Q = 50 it gives H = 30
        // − 25 = 5 m.
        tpompa p;
        p.nome = "prova quadratica";
        p.attacco = "DN50";
        p.prevalenza[1] = 30;
        p.prevalenza[3] = -0.01;
        p.qmin = qmin;
        p.qmax = qmax;
        return p;
    }
    // Pump 1 of the archive, loaded.
    static void una_pompa(const tpompa& p) {
        // Sets the count to 1, so any record still held in a later slot lies outside the archive.
        // carica_pompa(1) is called only after the slot and the count are set.
        pompe[1] = p;
        num_pompe = 1;
        carica_pompa(1);
    }

private:
    vettore<tpompa, max_pompe> s_pompe = pompe;
    std::int16_t s_num_pompe = num_pompe;
    tpompa s_pompa = pompa_corrente;
    vettore<tventilatore, max_ventilatori> s_ventilatori = ventilatori;
    std::int16_t s_num_ventilatori = num_ventilatori;
    tventilatore s_ventilatore = ventilatore_corrente;
    vettore<tbocchetta, max_bocchette> s_bocchette = bocchette;
    std::int16_t s_num_bocchette = num_bocchette;
    tbocchetta s_bocchetta = bocchetta_corrente;
    vettore<tpompa, 8> s_impianto = pompe_impianto;
    vettore<std::uint8_t, numero_gruppi_unita> s_unita = unita_gruppi;
};

}  // namespace idraven::test

// Saves the terminal and valve archives (outlets, valves, lockshield valves, fan-coils,
// radiators) with the state their laws read, and puts them back after each test.
#pragma once

#include <string>
#include <vector>

#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/acquedotto.h"
#include "components/detentori.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/radiatori.h"
#include "components/valvole.h"
#include "stato_componenti.h"

namespace idraven::test {

// There is no SetUp override, so the base SetUp alone prepares the test. The archives are saved at
// construction and restored in TearDown.
class StatoUtenze : public StatoComponenti {
protected:
    // The terminal and valve globals are restored before StatoComponenti::TearDown, so the base
    // cleanup runs last, as it does in the other fixtures.
    void TearDown() override {
        idranti = s_idranti;
        generici = s_generici;
        irrigatori = s_irrigatori;
        num_idranti = s_num_idranti;
        num_generici = s_num_generici;
        num_irrigatori = s_num_irrigatori;
        valvolame = s_valvolame;
        num_valvole = s_num_valvole;
        valvola_grafico = s_valvola_grafico;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        archivio_fancoil = s_fancoil;
        num_fancoil = s_num_fancoil;
        archivio_radiatori = s_radiatori;
        num_radiatori = s_num_radiatori;
        serie_valvole = s_serie_valvole;
        num_serie_valvole = s_num_serie_valvole;
        serie_detentori = s_serie_detentori;
        num_serie_detentori = s_num_serie_detentori;
        ora_domanda = s_ora;
        domanda_oraria = s_domanda;
        num_utenze = s_num_utenze;
        // Archive listings set tipo_elenco_archivio (the air-fitting listing sets it to 7), so it
        // is put back to the value seen at construction.
        tipo_elenco_archivio = s_tipo_elenco;
        StatoComponenti::TearDown();
    }

    // The lines of the main listing from line `da` on.
    static std::vector<std::string> righe_da(int da) {
        std::vector<std::string> r;
        for (int i = da; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }

private:
    vettore<tidrante, max_erogatori> s_idranti = idranti;
    vettore<tgenerico, max_erogatori> s_generici = generici;
    vettore<tirrigatore, max_erogatori> s_irrigatori = irrigatori;
    std::int16_t s_num_idranti = num_idranti;
    std::int16_t s_num_generici = num_generici;
    std::int16_t s_num_irrigatori = num_irrigatori;
    vettore<tvalvola, max_valvole> s_valvolame = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    std::int32_t s_valvola_grafico = valvola_grafico;
    vettore<tdetentore, max_detentori, 0> s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;
    vettore<tfancoil, max_fancoil> s_fancoil = archivio_fancoil;
    std::int16_t s_num_fancoil = num_fancoil;
    vettore<tradiatore, max_radiatori> s_radiatori = archivio_radiatori;
    std::int32_t s_num_radiatori = num_radiatori;
    vettore<string40, 50> s_serie_valvole = serie_valvole;
    std::int32_t s_num_serie_valvole = num_serie_valvole;
    vettore<string40, 50> s_serie_detentori = serie_detentori;
    std::int32_t s_num_serie_detentori = num_serie_detentori;
    std::int16_t s_ora = ora_domanda;
    vettore<std::int32_t, 24> s_domanda = domanda_oraria;
    std::int32_t s_num_utenze = num_utenze;
    // Saved together with the other archives when gtest constructs the fixture, before any test
    // code runs.
    std::uint16_t s_tipo_elenco = tipo_elenco_archivio;
};

}  // namespace idraven::test

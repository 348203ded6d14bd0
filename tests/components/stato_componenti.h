// Saves the archives and the calculation state that the component tests change, and puts
// them back after each test, on a clean project before and after it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

namespace idraven::test {

// The s_ members copy the globals at construction, before SetUp. cartella and ui are declared
// first, so they are built before the copies are taken.
class StatoComponenti : public progetto_pulito<> {
protected:
    // The clean project is set up first. The listing and message counters are then zeroed and the
    // archives are pointed at the temporary folder.
    void SetUp() override {
        progetto_pulito::SetUp();
        num_righe_tabulato = 0;
        num_messaggi = 0;
        cartella_archivi = cartella.percorso();
    }
    // Every saved value is restored before the base TearDown runs, mirroring SetUp, where the base
    // runs first.
    void TearDown() override {
        fluidi = s_fluidi;
        num_fluidi = s_num_fluidi;
        fluidi_combustibili = s_combustibili;
        num_fluidi_combustibili = s_num_combustibili;
        tubi = s_tubi;
        num_tubi = s_num_tubi;
        serie_tubi = s_serie;
        num_serie_tubi = s_num_serie;
        canali = s_canali;
        num_canali = s_num_canali;
        quota_aria = s_quota_aria;
        densita = s_densita;
        viscosita = s_viscosita;
        coefficiente_renouard = s_renouard;
        fattore_densita_gas = s_fattore_gas;
        dati_generali = s_dati;
        coefficienti_hw = s_hw;
        // This puts back the path that was current at construction, before SetUp redirected it to
        // the temporary folder.
        cartella_archivi = s_archivi;
        num_righe_tabulato = 0;
        num_messaggi = 0;
        progetto_pulito::TearDown();
    }

    // New lines go to an empty calculation listing, where the tables enter the index.
    static void tabulato_di_calcolo() {
        // Zeroing the pager line count and the table count makes the next lines and tables start
        // again from the beginning.
        tabulato_secondario = 1;
        num_righe_visore = 0;
        num_tabelle = 0;
    }

    // One pipe in slot `codice`.
    static void metti_tubo(int codice, const char* nome, double de, double di, int serie, double costo = 0) {
        // The aggregate order must match ttubo's fields (name, outer diameter, inner diameter,
        // series, cost). The series is cast to uint8_t, so 300 would be stored as 44.
        tubi[codice] = ttubo{nome, de, di, static_cast<std::uint8_t>(serie), costo};
    }
    static void metti_serie(int s, const char* nome, double densita_materiale, double scabrezza,
                            int classe = 0) {
        // Neither this helper nor metti_tubo changes num_serie_tubi or num_tubi; the caller sets
        // the counts.
        serie_tubi[s].nome = nome;
        serie_tubi[s].densita = densita_materiale;
        serie_tubi[s].rugosita = scabrezza;
        serie_tubi[s].classe = static_cast<std::int16_t>(classe);
    }
    static void svuota_archivi_tubi() {
        // Every pipe and series slot is given a default value and both counts are set to 0.
        tubi.riempi(ttubo{});
        serie_tubi.riempi(tserie_tubi{});
        num_tubi = 0;
        num_serie_tubi = 0;
    }
    // Row k of a table shown in the pager (lines 1..3 are its header).
    static std::string riga_tabella(int k) { return righe_tabulato[3 + k].str(); }

    cartella_temporanea cartella;
    ui_registrata ui;

private:
    vettore<tfluido, max_fluidi> s_fluidi = fluidi;
    std::int16_t s_num_fluidi = num_fluidi;
    vettore<std::int16_t, max_fluidi_combustibili> s_combustibili = fluidi_combustibili;
    std::int16_t s_num_combustibili = num_fluidi_combustibili;
    vettore<ttubo, max_tubi> s_tubi = tubi;
    std::int16_t s_num_tubi = num_tubi;
    vettore<tserie_tubi, 100, 0> s_serie = serie_tubi;
    std::int16_t s_num_serie = num_serie_tubi;
    vettore<tcanale, max_canali> s_canali = canali;
    std::int16_t s_num_canali = num_canali;
    double s_quota_aria = quota_aria;
    double s_densita = densita;
    double s_viscosita = viscosita;
    double s_renouard = coefficiente_renouard;
    double s_fattore_gas = fattore_densita_gas;
    tdati_generali s_dati = dati_generali;
    vettore<std::uint16_t, 4> s_hw = coefficienti_hw;
    // Copied before SetUp replaces cartella_archivi, so this is the folder in use before the test.
    std::filesystem::path s_archivi = cartella_archivi;
};

}  // namespace idraven::test

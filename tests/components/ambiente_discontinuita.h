// Common state of the fitting tests: the fitting tables, the network kind and the branch
// answers (inner diameter, pipe series) of a small hand-made network, all put back after.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

namespace idraven::test {

class AmbienteDiscontinuita : public ::testing::Test {
protected:
    // SetUp calls alloca_modello() before it copies any global, so the saved values are the ones
    // present after allocation. cartella_archivi is copied before it is pointed at the temporary
    // folder, which lets TearDown put the earlier folder back.
    void SetUp() override {
        alloca_modello();
        dati_salvati_ = dati_generali;
        archivi_salvati_ = cartella_archivi;
        codici_salvati_ = codici_diametri;
        leq_salvate_ = leq_conc_antincendio;
        nomi_antincendio_salvati_ = nomi_conc_antincendio;
        gas_salvato_ = k_concentrate_gas;
        gpl_salvato_ = k_concentrate_gpl;
        aria_salvata_ = k_conc_ariacompressa;
        nomi_aria_salvati_ = nomi_conc_ariacompressa;
        diametri_aria_salvati_ = diametri_conc_ariacompressa;
        num_rami_salvato_ = num_rami;
        cartella_archivi = cartella.percorso();
        // Both lambdas use std::map::operator[], so a branch with no entry is inserted with 0
        // (diameter 0.0, series 0) instead of failing. They capture this, so they must not outlive
        // the fixture.
        fonti_ramo_disc.diametro_interno = [this](std::int32_t r) { return diametro[r]; };
        fonti_ramo_disc.serie_tubo = [this](std::int32_t r) { return serie[r]; };
        // Empties the fitting archive and zeroes the listing counters, so each test starts from
        // the same state whatever the saved globals held.
        svuota_archivio();
        azzera_tabulati();
        stop_calcolo = 0;
    }

    void TearDown() override {
        dati_generali = dati_salvati_;
        cartella_archivi = archivi_salvati_;
        codici_diametri = codici_salvati_;
        leq_conc_antincendio = leq_salvate_;
        nomi_conc_antincendio = nomi_antincendio_salvati_;
        k_concentrate_gas = gas_salvato_;
        k_concentrate_gpl = gpl_salvato_;
        k_conc_ariacompressa = aria_salvata_;
        nomi_conc_ariacompressa = nomi_aria_salvati_;
        diametri_conc_ariacompressa = diametri_aria_salvati_;
        // Clears branches 1..num_rami using the count the test left, before num_rami is restored.
        // Swapping the two lines would clear only the saved number of branches.
        for (int r = 1; r <= num_rami; ++r) azzera_ramo(r);
        num_rami = num_rami_salvato_;
        num_accidentalita = 0;
        // Resetting the callbacks drops the lambdas that hold this, so they cannot be called after
        // the fixture is destroyed.
        fonti_ramo_disc = {};
        svuota_archivio();
        azzera_tabulati();
        stop_calcolo = 0;
    }

    // Gives every record a default-built tdiscontinuita and sets the count to 0.
    static void svuota_archivio() {
        discontinuita.riempi(tdiscontinuita{});
        num_discontinuita = 0;
    }
    static void azzera_tabulati() {
        num_righe_tabulato = 0;
        num_righe_visore = 0;
        tabulato_secondario = 0;
        modo_batch = 0;
        num_tabelle = 0;
        tipo_elenco_archivio = 0;
        titolo_tabulato = "";
    }

    // Record n of the archive: name, fixed K and up to four diameter points.
    static void metti_record(int n, const std::string& nome, double k, std::vector<double> d = {},
                             std::vector<double> v = {}) {
        // The record arrays are 1-based: d = {20, 25} puts 20 in diametri[1] and 25 in
        // diametri[2], and the other places keep their defaults.
        tdiscontinuita r;
        r.nome = nome;
        r.k = k;
        for (std::size_t j = 0; j < d.size(); ++j) r.diametri[static_cast<long long>(j) + 1] = d[j];
        for (std::size_t j = 0; j < v.size(); ++j) r.valori[static_cast<long long>(j) + 1] = v[j];
        discontinuita[n] = r;
        // The count only grows. Writing record 5 into an empty archive makes the count 5 and
        // leaves records 1..4 as defaults. Writing record 3 afterwards keeps the count at 5.
        if (n > num_discontinuita) num_discontinuita = n;
    }

    // The lines of the main listing, without the listing's line 0.
    static std::vector<std::string> righe_tabulato_scritte() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }

    // These are the values the callbacks set in SetUp return for each branch number.
    std::map<std::int32_t, double> diametro;  // inner diameter of each branch, mm
    std::map<std::int32_t, int> serie;        // series of each branch's pipe
    cartella_temporanea cartella;
    ui_registrata ui;

private:
    tdati_generali dati_salvati_;
    std::filesystem::path archivi_salvati_;
    decltype(codici_diametri) codici_salvati_;
    decltype(leq_conc_antincendio) leq_salvate_;
    decltype(nomi_conc_antincendio) nomi_antincendio_salvati_;
    decltype(k_concentrate_gas) gas_salvato_;
    decltype(k_concentrate_gpl) gpl_salvato_;
    decltype(k_conc_ariacompressa) aria_salvata_;
    decltype(nomi_conc_ariacompressa) nomi_aria_salvati_;
    decltype(diametri_conc_ariacompressa) diametri_aria_salvati_;
    std::int32_t num_rami_salvato_ = 0;
};

}  // namespace idraven::test

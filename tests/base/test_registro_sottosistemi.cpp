// The subsystems' registry: named operations per step, the calculation's start step, and the
// load table's numbering.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/avvio_programma.h"
#include "base/stato_casi_calcolo.h"
#include "base/registro_sottosistemi.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "calc/calcolo_cross.h"
#include "calc/verifiche_calcolo.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "input/valori_comandi.h"
#include "results/dati_progetto.h"

using namespace idraven;

// Every value is set to what a previous calculation could leave; after the step each goes back to
// zero or empty, except tabulato_esteso, which the step sets to 1, so the reset is not a plain
// zeroing.
TEST(RegistroFasi, InizioCalcoloAzzeraCioCheUnCalcoloPrecedenteLascia) {
    calcolo_convergente = 1;
    iterazioni_cross = 40;
    caso_non_convergente = true;
    utenze_non_servite = 3;
    verifiche_fallite = 2;
    ingressi_carico_generale = 5;
    parametri_xyzw[1] = 7.5;
    parametri_abcd[2] = 1.5;
    tabulato_esteso = 0;
    num_comandi_serie = 4;
    num_punti_lavoro = 2;
    punto_richiesto_pompa.portata = 12;
    passo_portate_rami = "ora 24";
    zona_corrente = 3;
    unita_pressione_corrente = 2;

    // esegui_fase runs every operation registered for the step, which is how one call reaches
    // state spread over base, components, input, calculation and results.
    esegui_fase(fase_registro::inizio_calcolo);

    EXPECT_EQ(calcolo_convergente, 0);
    EXPECT_EQ(iterazioni_cross, 0);
    EXPECT_FALSE(caso_non_convergente);
    EXPECT_EQ(utenze_non_servite, 0);
    EXPECT_EQ(verifiche_fallite, 0);
    EXPECT_EQ(ingressi_carico_generale, 0);
    EXPECT_EQ(parametri_xyzw[1], 0);
    EXPECT_EQ(parametri_abcd[2], 0);
    EXPECT_EQ(tabulato_esteso, 1);
    EXPECT_EQ(num_comandi_serie, 0);
    EXPECT_EQ(num_punti_lavoro, 0);
    EXPECT_EQ(punto_richiesto_pompa.portata, 0);
    EXPECT_TRUE(passo_portate_rami.empty());
    EXPECT_EQ(zona_corrente, 0);
    EXPECT_EQ(unita_pressione_corrente, 0);
}

// What each step resets, floor by floor from the ground up: the list the program can show.
TEST(RegistroFasi, ElencaLeOperazioniDiOgniFaseNellOrdineInCuiGirano) {
    // The expected order is also the order of execution: base first, then components, input,
    // calculation and results.
    EXPECT_EQ(operazioni_fase(fase_registro::inizio_calcolo),
              (std::vector<std::string>{
                  "base: casi, zone, comandi in serie, punti di lavoro",
                  "base: unità di pressione",
                  "base: tabulato esteso",
                  "componenti: punto richiesto della pompa, passo delle portate",
                  "input: parametri dei testi",
                  "input: tipo di rete dei valori controllati",
                  "calcolo: convergenza e iterazioni",
                  "calcolo: utenze non servite e verifiche fallite",
                  "risultati: carico generale e potenza di sollevamento",
              }));
    EXPECT_EQ(operazioni_fase(fase_registro::pompe),
              (std::vector<std::string>{"componenti: pompe della rete", "calcolo: ramo di bypass"}));
    // Counting from 0 to numero_fasi assumes the steps are consecutive values with numero_fasi as
    // their count; an empty step fails with its name shown.
    for (int f = 0; f < static_cast<int>(fase_registro::numero_fasi); ++f) {
        const auto fase = static_cast<fase_registro>(f);
        EXPECT_FALSE(operazioni_fase(fase).empty()) << nome_fase(fase);
    }
    EXPECT_EQ(nome_fase(fase_registro::inizio_calcolo), "calcola_rete/inizio");
}

// Each rejected registration must throw and leave the step's list as it was: a name the step
// already holds, an empty name, and a null operation.
TEST(RegistroFasi, UnNomeRipetutoOUnOperazioneVuotaSonoRifiutati) {
    const auto prima = operazioni_fase(fase_registro::contatori);
    EXPECT_THROW(registra_operazione(fase_registro::contatori, "calcolo: zone", [] {}), std::logic_error);
    EXPECT_THROW(registra_operazione(fase_registro::contatori, "", [] {}), std::logic_error);
    EXPECT_THROW(registra_operazione(fase_registro::contatori, "vuota", nullptr), std::logic_error);
    // An unchanged list shows a refused call adds no partial entry.
    EXPECT_EQ(operazioni_fase(fase_registro::contatori), prima);
}

// The registered table has 38 rows, numbered from 1 without gaps, from progetti.txt first to
// opzioni_tutte.txt last.
TEST(TabellaCaricamento, LaTabellaRegistrataENumerataDaUnoSenzaBuchi) {
    const auto& righe = righe_caricamento_registrate();
    ASSERT_EQ(righe.size(), 38u);
    EXPECT_NO_THROW(verifica_righe_caricamento());
    EXPECT_STREQ(righe.front().file, "progetti.txt");
    EXPECT_STREQ(righe.back().file, "opzioni_tutte.txt");
}

// Registration is all or nothing: row 39 alone would fit, but a second row reusing 12 from the
// table or 39 from the same batch makes the whole call throw and adds neither.
TEST(TabellaCaricamento, UnNumeroGiaRegistratoNonRegistraNessunaRiga) {
    const auto leggi = [](const std::filesystem::path&) {};
    EXPECT_THROW(
        registra_righe_caricamento({{39, "nuova.txt", riga_caricamento::archivi, se_manca::avviso, leggi},
                                    {12, "doppia.txt", riga_caricamento::archivi, se_manca::avviso, leggi}}),
        std::logic_error);
    EXPECT_THROW(
        registra_righe_caricamento({{39, "nuova.txt", riga_caricamento::archivi, se_manca::avviso, leggi},
                                    {39, "doppia.txt", riga_caricamento::archivi, se_manca::avviso, leggi}}),
        std::logic_error);
    EXPECT_EQ(righe_caricamento_registrate().size(), 38u);
    EXPECT_NO_THROW(verifica_righe_caricamento());
}

// The rows' read functions are empty because only the numbering is checked.
TEST(TabellaCaricamento, NumeriFuoriSequenzaSonoUnErroreDiAvvio) {
    const auto tabella = [](std::initializer_list<int> numeri) {
        std::vector<riga_caricamento> t;
        for (int n : numeri) t.push_back({n, "f.txt", riga_caricamento::archivi, se_manca::avviso, {}});
        return t;
    };
    EXPECT_NO_THROW(verifica_numeri_righe(tabella({})));
    EXPECT_NO_THROW(verifica_numeri_righe(tabella({1, 2, 3})));
    // Each table breaks numbering from 1 in steps of one: {2,3} lacks 1, {1,3} has a gap, {1,1,2}
    // repeats, {0,1} starts at zero; an empty table passes.
    for (const auto& errata : {tabella({2, 3}), tabella({1, 3}), tabella({1, 1, 2}), tabella({0, 1})})
        EXPECT_THROW(verifica_numeri_righe(errata), std::logic_error);
}

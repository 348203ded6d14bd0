// A service a result depends on, missing at its call, stops the action with an error that
// names it; nothing is written and nothing is claimed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/grafaria.h"
#include "base/servizi_calcolo.h"
#include "base/servizi_esportazione.h"
#include "base/servizi_grafici.h"
#include "base/tabulato.h"
#include "results/confronto_progetti.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/servizi_sostituiti.h"

using namespace idraven;

namespace {

using senza_calcolo = test::servizi_sostituiti<servizi_calcolo, installa_servizi_calcolo>;
using senza_esportazione = test::servizi_sostituiti<servizi_esportazione, installa_servizi_esportazione>;
using senza_grafici = test::servizi_sostituiti<servizi_grafici, installa_servizi_grafici>;

struct punto_di_ingresso {
    const char* nome;
    const char* servizio;  // in the error's text
    std::function<void()> esegui;
};

}  // namespace

TEST(ServiziMancanti, OgniPuntoDiIngressoSiFermaConLErroreCheLiNomina) {
    test::ui_registrata ui;
    // Each guard is built with nullptr, so the computation, export and chart services are all
    // absent for the whole test.
    const senza_calcolo nessun_calcolo(nullptr);
    const senza_esportazione nessuna_esportazione(nullptr);
    const senza_grafici nessun_pittore(nullptr);
    test::finestre_registrate finestre;
    int grafici_mostrati = 0;
    // Counting calls of the chart window lets the end of the test prove that no chart was opened,
    // even for an action stopped by its error.
    finestre.grafico = [&] { ++grafici_mostrati; };
    // Batch mode and the picture count are saved first, so their values after the actions can be
    // checked against them.
    const std::uint8_t batch = modo_batch;
    const std::uint16_t immagini = numero_immagini_progetto;
    const punto_di_ingresso punti[] = {
        {"calcolo di un file", "servizi_calcolo", [] { esegui_calcolo_rete("progetto.rete", 1); }},
        {"confronto di progetti", "servizi_calcolo", [] { calcola_file_confronto(1, "progetto.rete"); }},
        {"immagine del progetto", "servizi_esportazione", [] { aggiungi_immagine_progetto(); }},
        {"grafico di una pompa", "servizi_grafici", [] { mostra_grafico_pompa(9, 1, 1); }},
        {"grafico di un fancoil", "servizi_grafici", [] { mostra_grafico_fancoil(3); }},
    };
    for (const auto& p : punti) {
        // The listing's line count before each action: an action stopped by a missing service must
        // add no line.
        const std::uint16_t righe = num_righe_tabulato;
        try {
            p.esegui();
            // Reaching this line means the action returned without throwing.
            ADD_FAILURE() << p.nome << ": nessun errore";
        } catch (const servizio_mancante& e) {
            // Only servizio_mancante is caught; any other exception escapes and fails the test.
            EXPECT_NE(std::string(e.what()).find(p.servizio), std::string::npos)
                << p.nome << ": " << e.what();
        }
        EXPECT_EQ(num_righe_tabulato, righe) << p.nome;
        // Batch mode is put back after every action, so a change made by one action cannot alter
        // how the next one runs.
        modo_batch = batch;
    }
    // the picture is not counted, no message claims it was saved, no empty chart is shown
    EXPECT_EQ(numero_immagini_progetto, immagini);
    EXPECT_EQ(grafici_mostrati, 0);
    EXPECT_TRUE(ui->registro.empty());
}

TEST(ServiziMancanti, LaRegistrazioneDiAvvioLiInstallaTutti) {
    // Without the nullptr guards, each accessor must return without throwing, so startup
    // registration installed all three services.
    EXPECT_NO_THROW(servizi_del_calcolo());
    EXPECT_NO_THROW(servizi_di_esportazione());
    EXPECT_NO_THROW(pittori_grafico());
}

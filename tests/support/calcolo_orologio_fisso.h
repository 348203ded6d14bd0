// The fixture of the tests that calculate whole projects: the program started once per
// suite, the clock fixed while each test runs (so listings compare line by line), and a
// clean project before and after it.
#pragma once

#include <gtest/gtest.h>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

namespace idraven::test {

template <class Base = ::testing::Test>
class calcolo_orologio_fisso : public Base {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        progetto_pulito_da_capo();
    }
    void TearDown() override {
        libera_orologio();
        progetto_pulito_da_capo();
    }
};

}  // namespace idraven::test

// A project started from a clean state, for the tests that build or calculate one: the
// project reset through nuovo_progetto, what a calculation resets before it runs, an empty
// drawing and the listing back on its main buffer.
#pragma once

#include <gtest/gtest.h>

#include "base/modello_rete.h"

namespace idraven::test {

// What a calculation resets before it runs (its verdict, counters and what an earlier
// calculation, case or study left).
void azzera_avvio_calcolo();

// A new project from a clean state: nuovo_progetto, the calculation's start resets (the
// animation back on, as a calculation leaves it), the topology's sets and switches, the zone
// and command tables, an empty drawing, the listing on its main buffer with no viewer lines,
// batch mode and report assembly off. The archives and the network kind are left as they are.
void progetto_pulito_da_capo();

// The fixture: the model allocated once per suite, and a clean project before and after
// each test. A fixture that restores archives in its own TearDown does it first, then calls
// progetto_pulito::TearDown.
template <class Base = ::testing::Test>
class progetto_pulito : public Base {
protected:
    static void SetUpTestSuite() { alloca_modello(); }
    void SetUp() override { progetto_pulito_da_capo(); }
    void TearDown() override { progetto_pulito_da_capo(); }
};

}  // namespace idraven::test

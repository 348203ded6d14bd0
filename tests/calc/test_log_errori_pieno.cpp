// The error log past its capacity: the count stays every error logged (the verdict's figure), the
// log keeps the first lines and says how many more there were, and every listing that prints it
// reads only the lines it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/tabulato.h"
#include "input/controlli_input.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

// The listing's error report at, just past and well past the capacity.
TEST(LogErroriCapacita, RapportoDelTabulato) {
    struct caso {
        int errori, righe;
        std::string ultima;
    };
    const std::vector<caso> casi = {
        {1, 1, "errore 1"},
        {300, 300, "errore 300"},
        {301, 300, "altri 2 errori registrati non elencati"},
        {700, 300, "altri 401 errori registrati non elencati"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.errori);
        num_log_errori = 0;
        for (int i = 1; i <= c.errori; ++i) registra_errore("errore " + std::to_string(i));
        EXPECT_EQ(num_log_errori, c.errori);
        ASSERT_EQ(righe_log_errori(), c.righe);
        EXPECT_EQ(log_errori[c.righe].str(), c.ultima);
        num_righe_visore = 0;
        const std::uint8_t secondario = tabulato_secondario;
        tabulato_secondario = 1;
        stampa_errori_calcolo();
        tabulato_secondario = secondario;
        const std::vector<std::string> righe = test::righe_visore_scritte();
        ASSERT_EQ(static_cast<int>(righe.size()), c.righe + 2);  // the separator and the title
        EXPECT_EQ(righe[1], "%report errori calcolo=" + str_intero(c.errori, 3));
        EXPECT_EQ(righe.back(), "[" + str_intero(c.righe, 3) + "] " + c.ultima);
    }
    num_log_errori = 0;
}

}  // namespace

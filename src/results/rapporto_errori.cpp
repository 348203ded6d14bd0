#include "results/rapporto_errori.h"

#include <algorithm>

#include "base/tabulato.h"

namespace idraven {

void report_errori() {
    if (num_errori_rapporto < 1) return;
    // only lines the log holds now: a count beyond it names no error
    const int n = std::min<int>(num_errori_rapporto, righe_log_errori());
    scrivi_riga_tabulato("%RAPPORTO SUGLI ERRORI");
    for (int k = 1; k <= n; ++k) scrivi_riga_tabulato(log_errori[k].str());
}

}  // namespace idraven

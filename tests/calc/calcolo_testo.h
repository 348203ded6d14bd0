// A project's text calculated as a file in a temporary folder, for the calculation tests.
#pragma once

#include <string>
#include <vector>

#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

namespace idraven::test {

// `testo` written as prova.rete in `cartella` and calculated in full, or with `batch` as the
// batch run (its summary on the secondary listing); the viewer's lines.
inline std::vector<std::string> calcola_testo(cartella_temporanea& cartella, ui_registrata& ui,
                                              const std::string& testo, bool batch = false) {
    cartella.scrivi("prova.rete", testo);
    ui->svuota();
    if (batch) {
        modo_batch = 1;
        tabulato_su_secondario();
        num_righe_visore = 0;
    }
    calcola_rete((cartella / "prova.rete").string(), 1);
    modo_batch = 0;
    return righe_visore_scritte();
}

}  // namespace idraven::test

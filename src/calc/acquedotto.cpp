#include "calc/acquedotto.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/testo.h"

namespace idraven {

std::int16_t ora_domanda = 0;
ttabella_acquedotto tabella_acquedotto;
vettore<std::int32_t, 24> domanda_oraria;

namespace {

// A line of at most 10 characters as a real with "." as decimal point, truncated; a line
// that is not a number gives 0.
long long valore_riga(const std::string& riga) {
    double v = leggi_reale(utf8_sinistra(riga, 10)).value_or(0.0);
    if (!(std::fabs(v) < 9.0e18)) return v < 0 ? INT64_MIN : INT64_MAX;  // out of every range
    return static_cast<long long>(std::trunc(v));
}

void segnala_incompleto(const std::filesystem::path& percorso) {
    ui().messaggio(tipo_messaggio::errore, stringa("il file=" + percorso.string() + " è incompleto!").str());
}

}  // namespace

void leggi_acquedotto(const std::filesystem::path& percorso) {
    if (file_esiste_avviso(percorso) != 0) return;
    auto righe = leggi_righe_file(percorso);
    if (!righe || righe->size() % 2 != 0) {
        segnala_incompleto(percorso);
        return;
    }
    ttabella_acquedotto letta = tabella_acquedotto;
    int record = 0;
    for (std::size_t i = 0; i + 1 < righe->size(); i += 2) {
        if (record < 100) ++record;
        letta.famiglie[record] = controlla_intervallo<std::uint16_t>(valore_riga((*righe)[i]), 0, 65535);
        letta.coefficiente[record] =
            controlla_intervallo<std::uint16_t>(valore_riga((*righe)[i + 1]), 0, 65535);
    }
    tabella_acquedotto = letta;
}

void leggi_domanda_acquedotto(const std::filesystem::path& percorso) {
    if (file_esiste_avviso(percorso) != 0) return;
    auto righe = leggi_righe_file(percorso);
    if (!righe || righe->size() < 24) {
        segnala_incompleto(percorso);
        return;
    }
    vettore<std::int32_t, 24> letta;
    int ora = 0;
    for (const auto& r : *righe) {
        if (ora < 24) ++ora;
        letta[ora] = controlla_intervallo<std::int32_t>(valore_riga(r), INT32_MIN, INT32_MAX);
    }
    domanda_oraria = letta;
}

}  // namespace idraven

#include "editors/editori_archivi.h"

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"

namespace idraven {

bool tasto_numerico_ammesso(char32_t tasto) {
    return (tasto >= U'0' && tasto <= U'9') || tasto == U'.' || tasto == tasto_backspace;
}

bool filtra_tasto_numerico(char32_t tasto) {
    if (tasto_numerico_ammesso(tasto)) return true;
    ui().segnale_acustico();
    return false;
}

bool testo_vuoto(std::string_view testo) { return testo.find_first_not_of(" \t") == std::string_view::npos; }

void teditore_archivio::messaggio(const std::string& testo) {
    ui().messaggio(tipo_messaggio::informazione, testo);
    riattiva();
}

void teditore_archivio::errore(const std::string& testo) {
    ui().messaggio(tipo_messaggio::errore, testo);
    riattiva();
}

void teditore_archivio::riattiva() {
    if (!chiudi) iniziarc();
}

bool teditore_archivio::rifiutato() {
    if (!errore_input) return false;
    riattiva();
    return true;
}

std::string testo_reale_editore(double x, int w, int d, int blank) {
    std::string t = str_reale(x, w, d);
    for (int i = 0; i < blank && !t.empty() && t.front() == ' '; ++i) t.erase(0, 1);
    return t;
}

}  // namespace idraven

/*
 * Fixed-width text cells for the component archive listings, plus the overflow helpers of the
 * archive readers. cella pads or cuts any text. cella_numero and primi_caratteri_numero fit a
 * number text to the width without losing a whole digit.
 */
#include "components/celle_archivi.h"

#include "base/file_testo_archivi.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"

namespace idraven {

std::string cella(std::string_view testo, std::size_t n) {
    return utf8_riempi_destra(utf8_sinistra(testo, n), n);
}

std::string cella_numero(std::string_view testo, std::size_t n) {
    std::string t(testo);
    while (utf8_lunghezza(t) > n && !t.empty() && t.front() == ' ') t.erase(0, 1);
    const std::size_t punto = t.find('.');
    while (utf8_lunghezza(t) > n && punto != std::string::npos && t.size() > punto + 1) t.pop_back();
    if (utf8_lunghezza(t) > n && !t.empty() && t.back() == '.') t.pop_back();
    if (utf8_lunghezza(t) > n) t = std::string(n, '*');
    return cella(t, n);
}

std::string primi_caratteri_numero(std::string_view testo, std::size_t n) {
    const std::size_t punto = testo.find('.');
    const std::size_t intero = punto == std::string_view::npos ? testo.size() : punto;
    if (intero <= n) return cella(testo, n);
    return cella_numero(testo, n);
}

bool restano_righe_piene() {
    bool piene = false;
    // Reads on to the end of the file, so no line is left for the caller once this returns.
    while (!file_testo_archivi.fine_file())
        if (togli_spazi(file_testo_archivi.leggi_riga().vista()) != "") piene = true;
    return piene;
}

void segnala_archivio_pieno(const std::filesystem::path& percorso, int massimo, std::string_view cosa) {
    mostra_errore("Il file :" + percorso.string() + " contiene più di " + std::to_string(massimo) + " " +
                  std::string(cosa) + ": i successivi non sono stati letti!");
}

}  // namespace idraven

#include "results/file_ese.h"

#include <cmath>
#include <fstream>
#include <vector>

#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "input/righe_progetto.h"
#include "platform/core/file_sicuro.h"
#include "results/studio_parametrico.h"

namespace idraven {

std::string nome_file_ese(const std::string& nome) {
    // The suffix check ignores case: "a.ese" is kept, "a" becomes "a.ESE", and "ese" becomes
    // "ese.ESE".
    if (nome.size() >= 4 && maiuscolo_testo(nome.substr(nome.size() - 4)) == ".ESE") return nome;
    return nome + ".ESE";
}

bool leggi_file_ese(const std::string& file) {
    if (const auto troppo = file_troppo_grande(file)) {
        ui().messaggio(tipo_messaggio::errore, *troppo);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ui().messaggio(tipo_messaggio::errore, "il file " + file + " non si apre");
        return false;
    }
    // The script is cleared only once the file opens; grid entries the file lacks keep their old
    // text.
    script_studio.clear();
    std::string riga;
    for (int n = 1; std::getline(in, riga); ++n) {
        // Strips the carriage return of CRLF line endings.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (n == 1) {
            script_studio.push_back(riga);
        } else if (n <= 11) {
            const int r = n - 2;
            // The raw text is stored even when it does not parse; a bad value only gives a
            // warning.
            griglia_studio[static_cast<std::size_t>(r)] = riga;
            std::string errore;
            if (!leggi_valore_griglia(r, riga, errore))
                ui().messaggio(tipo_messaggio::avvertimento,
                               file + ", riga " + std::to_string(n) + ": " + errore);
        } else if (n == 12) {
            const std::string t = togli_spazi(riga);
            // Any other text leaves q_assegnata unchanged.
            if (t == "0") q_assegnata = 0;
            if (t == "1") q_assegnata = 1;
        } else if (n == 13) {
            const auto v = leggi_reale(togli_spazi(riga));
            // The value is truncated: "2.7" chooses 2, "-0.5" chooses 0, and 4 is rejected.
            if (v && std::trunc(*v) >= 0 && std::trunc(*v) <= 3)
                scegli_ciclo_studio(static_cast<int>(std::trunc(*v)));
            else
                ui().messaggio(tipo_messaggio::avvertimento,
                               file + ", riga 13: scelta del ciclo non valida (0..3): " + riga);
        } else if (!riga.empty()) {
            script_studio.push_back(riga);
        }
    }
    return true;
}

bool scrivi_file_ese(const std::string& file) {
    std::string testo = (script_studio.empty() ? std::string() : script_studio.front()) + '\n';
    for (const std::string& v : griglia_studio) testo += v + '\n';
    testo += std::string(q_assegnata ? "1" : "0") + '\n';
    testo += std::to_string(ciclo_studio_scelto()) + '\n';
    for (std::size_t i = 1; i < script_studio.size(); ++i) testo += script_studio[i] + '\n';
    testo += '\n';
    try {
        scrivi_file_sostituendo(file, testo);
    } catch (const errore_file&) {
        ui().messaggio(tipo_messaggio::errore, "il file " + file + " non si scrive");
        return false;
    }
    return true;
}

}  // namespace idraven

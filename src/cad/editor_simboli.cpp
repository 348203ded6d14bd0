/*
 * Picks and draws the fitting symbols attached to drawing texts, and draws the drawing's pictures
 * from their files. The network type decides how a text maps to a symbol name. Fire networks use a
 * piece code from the first three letters, with a keyword-plus-digit override. Water-type networks
 * read an integer after the last '=', and gas uses a piece code; other networks get no symbol.
 * Both drawing routines scale by scala_stampante.
 */
#include "cad/editor_simboli.h"

#include <filesystem>
#include <system_error>

#include "base/formato_numeri.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "cad/supercad.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "input/primitive_disegno.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {

// by fitting code
const char* const simboli_antincendio[8] = {"",    "curva45", "curva90",     "gomito90",
                                            "tee", "croce",   "saracinesca", "nonritorno"};
// Index 0 is empty, so a code of 0 draws nothing.
const char* const simboli_gas[6] = {"", "gomito90", "curva90", "tee", "croce", "saracinesca"};

// Unlisted codes give no symbol; some codes share one, e.g. 4 and 5 both give "curva90".
std::string simbolo_codice_acqua(std::int32_t k) {
    switch (k) {
        case 2:
            return "brusco_restr";
        case 3:
            return "brusco_all";
        case 4:
        case 5:
            return "curva90";
        case 6:
        case 10:
            return "curva45";
        case 9:
        case 11:
            return "gomito90";
        case 13:
            return "piega";
        case 16:
            return "saracinesca";
        case 21:
            return "nonritorno";
        default:
            return "";
    }
}

}  // namespace

std::int32_t valore_comando_intero(std::string_view testo) {
    // The first value field after the last '=' is parsed. A value that is not an integer, or lies
    // outside int32, gives 0, which maps to no symbol.
    const int uguale = cerca_ultimo_uguale(testo);
    const auto n = leggi_intero(campi_valori(testo.substr(static_cast<std::size_t>(uguale))).front());
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return 0;
    return static_cast<std::int32_t>(*n);
}

std::string simbolo_discontinuita(std::string_view testo_dato) {
    const std::string t = maiuscolo(stringa(testo_dato)).str();
    if (t.empty()) return "";
    const std::string_view tre = std::string_view(t).substr(0, 3);
    if (rete_antincendio()) {
        // With the DIS keyword followed by a digit 1 to 7, the digit picks the entry directly,
        // e.g. 3 gives "gomito90", overriding the piece code.
        if (t.size() < 3) return "";
        std::string simbolo = simboli_antincendio[codice_pezzo_antincendio(tre)];
        const std::string_view dis = chiave_di(parola_chiave::DIS);
        if (t.size() > dis.size() && t.starts_with(dis) && t[dis.size()] >= '1' && t[dis.size()] <= '7')
            simbolo = simboli_antincendio[t[dis.size()] - '0'];
        return simbolo;
    }
    if (rete_riscaldamento() || rete_generica() || rete_irrigatori() || rete_acquedotto()) {
        if (!t.starts_with(chiave_di(parola_chiave::DIS)) && !t.starts_with(chiave_di(parola_chiave::DISC)))
            return "";
        return simbolo_codice_acqua(valore_comando_intero(t));
    }
    // Gas needs no minimum length; substr on a shorter text takes what there is.
    if (rete_gas_bassa()) return simboli_gas[codice_pezzo_gas(tre)];
    return "";
}

scala_dispositivo scala_stampante(int dispositivo) {
    // Devices up to 2, or an unset screen size, get a default scale. Otherwise a 3840-pixel device
    // on a 1920 screen gives 2.0.
    if (dispositivo <= 2 || larghezza_schermo <= 0 || altezza_schermo <= 0) return {};
    const dispositivo_grafico& d = tela_dispositivo(dispositivo);
    return {static_cast<double>(d.larghezza()) / larghezza_schermo,
            static_cast<double>(d.altezza()) / altezza_schermo};
}

void disegna_simbolo(const std::string& nome, int dispositivo, std::int32_t x, std::int32_t y) {
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    const auto [sx, sy] = scala_stampante(dispositivo);
    d.immagine(x, y, nome, origine_immagine::risorsa, sx, sy);
}

void disegna_simboli_discontinuita(int dispositivo) {
    for (int i = 1; i <= num_testi; ++i) {
        if (testi[i].vuoto()) continue;
        const std::string simbolo = simbolo_discontinuita(testi[i].str());
        if (simbolo.empty()) continue;
        disegna_simbolo(simbolo, dispositivo, converti_x_video(testi_x[i]), converti_y_video(testi_y[i]));
    }
}

void disegna_immagini(int dispositivo) {
    // Views 12, 14 and 15 show no pictures.
    if (vista_corrente == 12 || vista_corrente == 14 || vista_corrente == 15) return;
    dispositivo_grafico& d = tela_dispositivo(dispositivo);
    const auto [sx, sy] = scala_stampante(dispositivo);
    for (int i = 1; i <= num_immagini; ++i) {
        const std::filesystem::path percorso = percorso_immagine_disegno(i);
        std::error_code errore;
        // With the error_code overload, a missing or unreadable path is skipped instead of
        // throwing.
        if (percorso.empty() || !std::filesystem::is_regular_file(percorso, errore)) continue;
        d.immagine(converti_x_video(immagini_disegno[i].x), converti_y_video(immagini_disegno[i].y),
                   percorso.string(), origine_immagine::file, sx, sy);
    }
}

}  // namespace idraven

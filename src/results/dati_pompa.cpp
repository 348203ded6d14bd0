/*
 * Writes a listing's pump data block. It reads the pump's curve file from the archives folder and
 * prints the name, the connection and a ten-row table of four columns, then the head equation
 * built from the pump's archive coefficients. After the first two lines, the file holds the table
 * column by column, ten lines per column. When the listing keeps a table index, an entry is added
 * before the rows are written and patched afterwards with the lines actually written.
 */
#include "results/dati_pompa.h"

#include <cmath>
#include <system_error>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/pompe.h"

namespace idraven {

namespace {

constexpr int punti_curva = 10;
constexpr int colonne_curva = 4;

// Pads and then cuts to exactly n characters counted in UTF-8, so the columns stay aligned. For
// example, "12.5" with n=10 becomes "12.5" followed by six spaces.
std::string cella(std::string_view testo, std::size_t n) {
    return utf8_sinistra(utf8_riempi_destra(testo, n), n);
}

}  // namespace

std::string nome_file_curve_pompa(std::int32_t codice) { return "pompa_" + str_intero(codice, 3) + ".pom"; }

// Coefficient k multiplies Q^(k-1). A "+" goes only before a positive term that follows another,
// since a negative value carries its own sign. Values of 0.001 or more get 3 decimals, and any
// others get 6, negatives included.
std::string equazione_pompa(std::int32_t codice) {
    std::string eq = "H=";
    if (codice < 1 || codice > num_pompe) return eq;
    static const char* const potenze[5] = {"", "Q", "Q^2 ", "Q^3 ", "Q^4"};
    bool primo = true;
    for (int k = 1; k <= 5; ++k) {
        const double c = pompe[codice].prevalenza[k];
        if (std::fabs(c) < 1e-6) continue;
        if (c > 0 && !primo) eq += "+";
        eq += togli_spazi(str_reale(c, 9, c >= 0.001 ? 3 : 6));
        eq += potenze[k - 1];
        primo = false;
    }
    return eq;
}

bool stampa_dati_pompa(std::int32_t codice) {
    const auto percorso = risolvi_file_dati(cartella_archivi, nome_file_curve_pompa(codice));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(percorso, ec)) return false;

    // name, connection, then the cells column by column; a short file leaves them empty
    std::vector<std::string> righe;
    try {
        tfile_testo_archivi f;
        f.assegna(percorso);
        f.apri_lettura();
        // Stops at 2 + 10*4 = 42 lines; any lines past the table are not read.
        while (!f.fine_file() && righe.size() < 2 + punti_curva * colonne_curva)
            righe.push_back(f.leggi_riga().str());
        f.chiudi();
    } catch (const errore_file& e) {
        // an unreadable file is noted and the listing goes on without the block
        registra_errore(e.what());
        return false;
    }
    // A short file is padded with empty strings, so every index used below exists and prints as a
    // blank cell.
    righe.resize(2 + punti_curva * colonne_curva);

    scrivi_riga_tabulato("%Dati della pompa codice=" + str_intero(codice, 4));
    // num_righe_visore right after a write is the number of that line, here the title's.
    const std::uint16_t riga_titolo = num_righe_visore;
    // Only the calculation listing has an index; the entry's lines are set below to those
    // really written, the column starts to the cells of the point rows.
    const bool in_indice = indice_tabelle_attivo();
    std::uint16_t voce = 0;
    if (in_indice) {
        aggiungi_titolo_tabella("datipompa" + str_intero(codice), "", "", "", punti_curva, 5, 1, 8, 18, 28,
                                38, 48, 0, 0, 0, 0, 0, 0);
        // The entry just added is the last in the index; its number is kept so it can be patched
        // after the rows.
        voce = num_tabelle;
    }

    scrivi_riga_tabulato("Denominazione pompa=" + righe[0]);
    scrivi_riga_tabulato("Diametro attacco   =" + righe[1]);
    scrivi_riga_tabulato("punto..Q.........H..........R%........Npsh");
    const std::uint16_t riga_colonne = num_righe_visore;
    scrivi_riga_tabulato(".......mc/h.......mH2O.................mH2O");
    const std::uint16_t riga_unita = num_righe_visore;
    for (int p = 1; p <= punti_curva; ++p) {
        std::string riga = "  " + str_intero(p, 2) + "   ";
        for (int c = 1; c <= colonne_curva; ++c)
            riga += cella(righe[2 + (c - 1) * punti_curva + (p - 1)], 10);
        scrivi_riga_tabulato(riga);
    }
    if (in_indice) {
        ttabella_tabulato& e = indice_tabelle[voce];
        e.riga_intestazione = riga_titolo;
        e.riga_colonne = riga_colonne;
        e.riga_unita = riga_unita;
        // The data rows start right after the units line and end at the last point row, so the
        // equation lines stay outside the table.
        e.prima_riga = static_cast<std::uint16_t>(riga_unita + 1);
        e.ultima_riga = num_righe_visore;
    }

    scrivi_riga_tabulato("equazione pompa");
    scrivi_riga_tabulato(equazione_pompa(codice));
    return true;
}

}  // namespace idraven

/*
 * Keeps the data logic behind the machine curve editor for pumps, fans, fan-coils and diffusers.
 * Three globals, set before the form opens, steer every function: the family, the mode and the
 * code. They choose the row and column counts, the headings, the curve file's name and which
 * current record is reset or read. inizia_griglia_curve empties the grid, then either resets the
 * record and assigns a new code or loads the curve file and overlays the record's fields.
 * scrivi_file_curve and leggi_file_curve share one line layout: two edit boxes, four more for
 * fan-coils, then the cells column by column.
 */
#include "editors/griglia_input.h"

#include <cmath>
#include <stdexcept>
#include <system_error>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "components/diffusori.h"
#include "components/fancoil.h"
#include "components/pompe.h"
#include "components/ventilatori.h"
#include "editors/editori_archivi.h"

namespace idraven {

// The defaults are the pump family, add mode and code 0; with code 0, scrivi_file_curve writes
// nothing.
std::uint8_t tipo_macchina = macchina_pompa;
std::uint8_t modo_macchina = 1;
std::uint16_t codice_macchina = 0;

int righe_punti_famiglia(std::uint8_t tipo) { return tipo == macchina_fancoil ? 4 : righe_griglia_curve; }

int colonne_dati_famiglia(std::uint8_t tipo) {
    return tipo == macchina_pompa || tipo == macchina_bocchetta ? 4 : 3;
}

// Only pumps and fans change the column 3 heading with the check box. Column 4 has a heading only
// for pumps and diffusers, and any other column or family gives an empty heading.
std::string intestazione_colonna_curve(std::uint8_t tipo, int colonna, bool potenza_assorbita) {
    switch (tipo) {
        case macchina_pompa:
        case macchina_ventilatore:
            if (colonna == 1) return "Q[mc/h]";
            if (colonna == 2) return tipo == macchina_pompa ? "H[mH2O]" : "H[Pa]";
            if (colonna == 3) return potenza_assorbita ? "W ass[W]" : "rendim %";
            if (colonna == 4 && tipo == macchina_pompa) return "NPSH(mH2O)";
            return "";
        case macchina_fancoil:
            if (colonna == 1) return "Q% ";
            if (colonna == 2) return "W%";
            if (colonna == 3) return "H%";
            return "";
        case macchina_bocchetta:
            if (colonna == 1) return "Q[mc/h]";
            if (colonna == 2) return "H[Pa]";
            if (colonna == 3) return "lancio[m]";
            if (colonna == 4) return "db";
            return "";
        default:
            return "";
    }
}

// The code is the family's archive count plus one: with 12 pumps a new pump gets code 13. An
// unknown family gets 1.
std::uint16_t codice_nuova_macchina() {
    switch (tipo_macchina) {
        case macchina_pompa:
            return static_cast<std::uint16_t>(num_pompe + 1);
        case macchina_ventilatore:
            return static_cast<std::uint16_t>(num_ventilatori + 1);
        case macchina_fancoil:
            return static_cast<std::uint16_t>(num_fancoil + 1);
        case macchina_bocchetta:
            return static_cast<std::uint16_t>(num_bocchette + 1);
        default:
            return 1;
    }
}

std::string nome_file_curve(std::uint8_t tipo, std::uint16_t codice) {
    const std::string numero = str_intero(codice, 3);
    // Any family other than fan, fan-coil or diffuser, unknown ones included, gets the pump name
    // and extension.
    switch (tipo) {
        case macchina_ventilatore:
            return "ventilatore_" + numero + ".ven";
        case macchina_fancoil:
            return "fancoil_" + numero + ".fan";
        case macchina_bocchetta:
            return "bocchetta_" + numero + ".boc";
        default:
            return "pompa_" + numero + ".pom";
    }
}

std::filesystem::path percorso_file_curve(std::uint8_t tipo, std::uint16_t codice) {
    return risolvi_file_dati(cartella_archivi, nome_file_curve(tipo, codice));
}

void azzera_griglia_curve(tdati_griglia& g) {
    // Index 0 of the edit boxes and the heading row and column are left as they are; only boxes
    // 1..7 and cells rows 1..10, columns 1..4 are cleared.
    for (int i = 1; i <= 7; ++i) g.edit[i].clear();
    for (int r = 1; r <= righe_griglia_curve; ++r)
        for (int c = 1; c <= colonne_griglia_curve; ++c) g.cella(r, c).clear();
}

void pulisci_griglia_curve(tdati_griglia& g) { azzera_griglia_curve(g); }

namespace {

// Values go into rows 1, 2, … of the column in order; rows past the list keep their contents. More
// values than grid rows would make cella throw out_of_range.
void riempi_colonna(tdati_griglia& g, int colonna, std::initializer_list<const char*> valori) {
    int r = 1;
    for (const char* v : valori) g.cella(r++, colonna) = v;
}

void svuota_righe(tdati_griglia& g, int ultima) {
    for (int r = 1; r <= ultima; ++r)
        for (int c = 1; c <= colonne_griglia_curve; ++c) g.cella(r, c).clear();
}

}  // namespace

// Sample data for the current family: a description, a few points per column and, for fan-coils,
// the nominal boxes. An unknown family leaves the grid unchanged.
void carica_prova(tdati_griglia& g) {
    switch (tipo_macchina) {
        case macchina_pompa:
            svuota_righe(g, 4);
            g.edit[1] = "prova";
            riempi_colonna(g, 1, {"10", "20", "30", "40", "50", "60", "70", "80"});
            riempi_colonna(g, 2, {"60", "57", "55", "52", "49", "45", "43", "36"});
            riempi_colonna(g, 3, {"20", "44", "60", "69", "74", "79", "79", "74"});
            riempi_colonna(g, 4, {"1", "1.1", "1.15", "1.5", "1.7", "2", "3", "4.5"});
            break;
        case macchina_ventilatore:
            g.edit[1] = "prova";
            riempi_colonna(g, 1, {"5000", "6000", "7000", "8000", "9000", "10000"});
            riempi_colonna(g, 2, {"300", "250", "200", "150", "100", "60"});
            riempi_colonna(g, 3, {"60", "70", "72", "65", "50", "35"});
            break;
        case macchina_fancoil:
            svuota_righe(g, 3);
            g.edit[1] = "prova";
            g.edit[2] = "2\"";
            g.edit[3] = "215";
            g.edit[4] = "2400";
            g.edit[5] = "0.089";
            g.edit[6] = "0.5";
            riempi_colonna(g, 1, {"30", "60", "100", "140"});
            riempi_colonna(g, 2, {"60", "83", "100", "110"});
            riempi_colonna(g, 3, {"33", "55", "100", "145"});
            break;
        case macchina_bocchetta:
            svuota_righe(g, 4);
            g.edit[1] = "gardair 500x200";
            // The diffuser sample shows the nominal flow of the current diffuser record rather
            // than a fixed number.
            g.edit[3] = str_reale(bocchetta_corrente.qnom, 6, 0);
            riempi_colonna(g, 1, {"680", "1370"});
            riempi_colonna(g, 2, {"5", "20"});
            riempi_colonna(g, 3, {"3.7", "7.4"});
            riempi_colonna(g, 4, {"30", "47"});
            break;
        default:
            break;
    }
}

bool scrivi_file_curve(const tdati_griglia& g) {
    // Code 0 means no machine to store, so the function reports success without touching any file.
    if (codice_macchina == 0) return true;
    const int righe = righe_punti_famiglia(tipo_macchina);
    // Fans and fan-coils still write a line for column 4, left empty, so every family's file has
    // the same layout. A pump file has 2 + 4×10 = 42 lines, and a fan-coil file has 2 + 4 + 4×4 =
    // 22.
    const bool con_colonna_4 = colonne_dati_famiglia(tipo_macchina) >= 4;
    try {
        tfile_testo_archivi f;
        f.assegna(percorso_file_curve(tipo_macchina, codice_macchina));
        f.apri_scrittura();
        f.scrivi_riga(g.edit[1]);
        // Fans have no second box value, but an empty line keeps the following lines where the
        // reader expects them.
        f.scrivi_riga(tipo_macchina == macchina_ventilatore ? std::string() : g.edit[2]);
        if (tipo_macchina == macchina_fancoil)
            for (int i = 3; i <= 6; ++i) f.scrivi_riga(g.edit[i]);
        for (int c = 1; c <= colonne_griglia_curve; ++c)
            for (int r = 1; r <= righe; ++r)
                f.scrivi_riga(c == 4 && !con_colonna_4 ? std::string() : g.cella(r, c));
        f.chiudi();
    } catch (const std::exception& e) {
        ui().messaggio(tipo_messaggio::errore,
                       "impossibile scrivere il file delle curve: " + std::string(e.what()));
        return false;
    }
    // the file keeps the cells as typed; a cell that is no number is named once, by the fit
    return true;
}

void leggi_file_curve(tdati_griglia& g) {
    // Only modify mode with a code of 1 or more reads a file. Add mode, code 0 or a path that is
    // no regular file leaves the grid as it is.
    if (modo_macchina != 2 || codice_macchina < 1) return;
    const auto percorso = percorso_file_curve(tipo_macchina, codice_macchina);
    std::error_code ec;
    // The error_code overload does not throw; an error while checking the path counts as no file.
    if (!std::filesystem::is_regular_file(percorso, ec)) return;
    const int righe = righe_punti_famiglia(tipo_macchina);
    try {
        tfile_testo_archivi f;
        f.assegna(percorso);
        f.apri_lettura();
        // Past the end of the file every read gives an empty string, so a short file leaves the
        // remaining boxes and cells empty rather than failing.
        auto riga = [&f]() { return f.fine_file() ? std::string() : f.leggi_riga().str(); };
        g.edit[1] = riga();
        g.edit[2] = riga();
        // Only fan-coils read four more box lines; for the other families boxes 3..6 keep their
        // contents.
        if (tipo_macchina == macchina_fancoil)
            for (int i = 3; i <= 6; ++i) g.edit[i] = riga();
        // The point rows are emptied before reading, so no cell of an earlier machine survives
        // where the file has none.
        svuota_righe(g, righe);
        for (int c = 1; c <= colonne_griglia_curve; ++c)
            for (int r = 1; r <= righe; ++r) g.cella(r, c) = riga();
        f.chiudi();
    } catch (const errore_file& e) {
        ui().messaggio(tipo_messaggio::errore, e.what());
    }
}

std::string inizia_griglia_curve(tdati_griglia& g) {
    // Both modes start from empty boxes and cells, so nothing of the machine shown last remains.
    azzera_griglia_curve(g);
    std::string didascalia;
    if (modo_macchina != 2) {
        // a new machine starts from an empty record, not from the one shown last
        switch (tipo_macchina) {
            case macchina_pompa:
                pompa_corrente = tpompa{};
                break;
            case macchina_ventilatore:
                ventilatore_corrente = tventilatore{};
                break;
            case macchina_fancoil:
                fancoil_corrente = tfancoil{};
                break;
            case macchina_bocchetta:
                bocchetta_corrente = tbocchetta{};
                break;
            default:
                break;
        }
        // The new code is taken after the reset and is shown in the caption.
        codice_macchina = codice_nuova_macchina();
        // The family value indexes the titles directly; index 4 belongs to no family and gives an
        // empty title, and values above 5 give one too.
        static const char* const titoli[] = {"",
                                             "immissione dati nuova pompa codice:",
                                             "immissione dati nuovo ventilatore  codice:",
                                             "immissione dati nuovo fancoil  codice:",
                                             "",
                                             "immissione dati nuova bocchetta codice:"};
        didascalia = tipo_macchina <= 5 ? titoli[tipo_macchina] : "";
    } else {
        // The curve file is read first, and the record's fields are then written over boxes 1 and
        // 2, so the archive record's name wins over the file's first line.
        leggi_file_curve(g);
        switch (tipo_macchina) {
            case macchina_pompa:
                g.edit[1] = pompa_corrente.nome.str();
                g.edit[2] = pompa_corrente.attacco.str();
                break;
            case macchina_ventilatore:
                g.edit[1] = ventilatore_corrente.nome.str();
                break;
            case macchina_fancoil:
                g.edit[1] = fancoil_corrente.nome.str();
                g.edit[2] = fancoil_corrente.attacco.str();
                // the boxes are read back when the curves are stored: every digit is shown
                g.edit[3] = testo_reale_mostrato(fancoil_corrente.qnom, 0, 0);
                g.edit[4] = testo_reale_mostrato(fancoil_corrente.wnom, 0, 0);
                g.edit[5] = testo_reale_mostrato(fancoil_corrente.hnom, 0, 3);
                // The water content is shown ×1000 and rounded to 9 decimals to drop floating
                // noise: 0.000089 becomes 1e12×0.000089 = 89000000, then ÷1e9 = 0.089.
                g.edit[6] =
                    testo_reale_mostrato(std::round(1e12 * fancoil_corrente.acqua) / 1e9, 0, 3);  // litres
                break;
            case macchina_bocchetta:
                g.edit[1] = bocchetta_corrente.nome.str();
                g.edit[3] = testo_reale_mostrato(bocchetta_corrente.qnom, 5, 0);
                break;
            default:
                break;
        }
        static const char* const titoli[] = {"",
                                             "modifica dati  pompa codice:",
                                             "modifica dati  ventilatore codice:",
                                             "modifica dati fancoil  codice:",
                                             "",
                                             "modifica dati  bocchetta codice:"};
        didascalia = tipo_macchina <= 5 ? titoli[tipo_macchina] : "";
    }
    // The caption ends with the code: modifying pump 7 gives the modify title followed by
    // str_intero(7, 3).
    return didascalia + str_intero(codice_macchina, 3);
}

}  // namespace idraven

// The element-data table: the rows of each element kind, their prefill from the command
// fields, the archive choosers of the list rows, the status cycle of hydrants and
// sprinklers, and the composition of the command text from the value cells.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/testo.h"

namespace idraven {

// The archive code chosen in this showing of the dialog; 0 until a record is chosen.
extern std::uint16_t codice_scelto;

inline constexpr int max_righe_elemento = 4;

// What a row opens when clicked.
enum class riga_lista : std::uint8_t {
    nessuna,   // a plain value
    archivio,  // an archive chooser (tipo_elenco)
    stato,     // the status cycle of hydrants and sprinklers
};

struct riga_elemento {
    const char* etichetta = "";
    riga_lista lista = riga_lista::nessuna;
    int tipo_elenco = 0;  // chooser list kind of an archive row
};

struct forma_elemento {
    int righe = 0;                                       // 0: the kind has no table
    std::array<riga_elemento, max_righe_elemento> riga;  // rows 1..righe at 0..righe-1
    const char* nome = nullptr;                          // descrizione_comando; nullptr leaves it
};

// The table of an element kind (1..9, 17, 18, 91); a table of 0 rows for any other kind.
const forma_elemento& forma_elemento_tipo(std::uint16_t tipo);

// The value cells (column 1) of rows 1..4.
using celle_elemento = std::array<stringa, max_righe_elemento>;
using campi_elemento = std::array<stringa, 4>;

// Activation: codice_scelto := 0, descrizione_comando := the element's name, and the cells
// prefilled from campo_comando_1..4 (an archive row shows the name of the record its
// field codes, empty when the field codes no record); the status cell of hydrants and
// sprinklers becomes "SI" unless it holds SI, NO, +, -, +FAV or -FAV (any case).
celle_elemento inizia_dati_elemento(std::uint16_t tipo);

// A click on row riga (1-based). An archive row opens its chooser on the current code of
// its field; a record chosen sets codice_scelto, the field (1 to 3 digits) and the cell
// (the record's name). The status row cycles. True when the cell changed.
bool esamina_riga_elemento(std::uint16_t tipo, int riga, celle_elemento& celle);

// The state after stato among the states of the kind's command, from the row's last back to its
// first and round (a hydrant: SI -> NO -> -FAV -> +FAV -> SI); an empty or any other value
// gives the first of the cycle (SI).
stringa stato_successivo(std::uint16_t tipo, std::string_view stato);

// The composition of one element: the command text (at most 40 characters, empty when
// the required first value is no number or the kind has no table) and the fields after it.
struct comando_elemento {
    stringa testo;
    campi_elemento campi;
};
// celle are the value cells, campi the command fields before the composition, codice the
// code chosen in this showing (0 none), tipo_rete the network kind and portata_nominale the
// nominal flow of the chosen diffuser (m3/h). A middle field that is no number followed by a
// later field is written "0", so the fields keep their places.
comando_elemento componi_comando_elemento(std::uint16_t tipo, const celle_elemento& celle,
                                          const campi_elemento& campi, std::uint16_t codice,
                                          std::uint8_t tipo_rete, double portata_nominale);

// The check of "conferma": every value row that is filled must be a number (with the
// decimal point) in its range, a required row must be filled, a required archive row must
// name a record (codice_scelto, else the code of its field), and a status typed must be one
// the command takes. Empty when the cells are acceptable; else the message naming the
// field and its range, and in riga the row (1-based) to correct.
std::string controlla_dati_elemento(std::uint16_t tipo, const celle_elemento& celle, int& riga);

// "conferma" of the dialog: the check, then the composition. A refused value is shown in
// an error box and nothing is composed (false): the dialog stays open with the cells.
bool conferma_dati_elemento(std::uint16_t tipo, const celle_elemento& celle, int& riga);

// "conferma": scelta_annullata := 0, then testo_comando and campo_comando_1..4 from the cells,
// with codice_scelto, the project's network kind and the chosen diffuser's nominal flow.
void componi_dati_elemento(std::uint16_t tipo, const celle_elemento& celle);

}  // namespace idraven

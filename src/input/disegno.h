// The drawing store: lines (future branches), texts (commands and comments), pictures and
// rectangle areas, in fixed-capacity parallel arrays numbered from 1.
#pragma once

#include <cstdint>

#include "base/linee_marcate.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

constexpr int max_testi = 5000;
constexpr int max_immagini = 50;
constexpr int max_aree = 10;

// A picture placed on the drawing.
struct timmagine {
    stringa nome;  // picture file name
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A rectangle area: kind 1 marks the most favoured fire outlets inside it, 2 the least.
struct tarea {
    std::uint16_t x1 = 0;
    std::uint16_t y1 = 0;
    std::uint16_t x2 = 0;
    std::uint16_t y2 = 0;
    std::uint16_t tipo = 0;
};

// A drawing text as the project keeps it, whatever brought it in (the file, the editor, the
// dialogs, an import): without the blanks around it, cut to 60 characters. The check, the
// interpreter and the lists all read these characters.
class testo_disegno : public string60 {
public:
    testo_disegno() = default;
    testo_disegno(std::string_view s);
    testo_disegno(const char* s) : testo_disegno(std::string_view(s ? s : "")) {}
    testo_disegno(const std::string& s) : testo_disegno(std::string_view(s)) {}
    template <std::size_t M>
    testo_disegno(const testo<M>& s) : testo_disegno(s.vista()) {}

    testo_disegno& operator+=(std::string_view altro) { return *this = str() + std::string(altro); }
};

// Lines: first end point (the branch's start node) and second end point.
extern vettore_globale<double, max_linee> linee_x1;
extern vettore_globale<double, max_linee> linee_y1;
extern vettore_globale<double, max_linee> linee_x2;
extern vettore_globale<double, max_linee> linee_y2;
extern vettore_globale<std::uint8_t, max_linee> linee_tipo_cad;  // attribute 1..7 of an old drawing, else 1
extern std::uint16_t num_linee;

// Texts.
extern vettore_globale<double, max_testi> testi_x;
extern vettore_globale<double, max_testi> testi_y;
extern vettore_globale<testo_disegno, max_testi> testi;
extern vettore_globale<std::uint8_t, max_testi> testi_piano;    // layer 0..7 (0 and above 7 count as 1)
extern vettore_globale<std::uint8_t, max_testi> testi_marcati;  // selected; during the analysis, consumed
extern vettore_globale<std::uint8_t, max_testi> testi_errore;   // 1 = the text produced an error
extern vettore_globale<std::uint8_t, max_testi> testi_ignorati;  // 1 = the calculation refused the text
extern vettore_globale<std::uint8_t, max_testi> testi_stato;    // 3, 5, 6: see the input checks
extern vettore_globale<std::int16_t, max_testi> testi_ramo;     // branch the text was bound to
extern std::uint16_t num_testi;

extern vettore<timmagine, max_immagini> immagini_disegno;
extern std::uint16_t num_immagini;

extern vettore<tarea, max_aree> aree;
extern std::uint16_t num_aree;

// Allocates the arrays once (called by alloca_modello) and empties them.
void alloca_disegno();
// Empties the store for a new project: every slot's coordinates, text and attributes back
// to their defaults, the four counts 0.
void azzera_disegno();

}  // namespace idraven

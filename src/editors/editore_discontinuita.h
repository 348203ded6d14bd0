// The fitting and irrigator editor: a water fitting (fixed K and K at up to four diameters)
// into discontinuita.txt, or an irrigator from up to four test points, with its pressure
// and throw laws fitted, listed and charted, into irrigatori.txt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/vettore.h"
#include "components/discontinuita.h"
#include "editors/editori_archivi.h"

namespace idraven {

// 1 add a fitting, 2 modify a fitting, 10 add an irrigator, 11 while one is being picked,
// 12 modify an irrigator.
extern std::uint8_t modo_discontinuita;
extern std::int32_t codice_discontinuita;
extern tdiscontinuita discontinuita_lavoro;  // the fitting being edited
// Flows, pressures and throws read from the grid (rows 1-4).
extern vettore<double, 24> portate_irrigatore;
extern vettore<double, 24> pressioni_irrigatore;
extern vettore<double, 24> lanci_irrigatore;

bool modo_irrigatori();

// Edit1 description, Edit2 fixed K or nominal flow; grid rows 1..4, columns 1..2 (diameter,
// K) for fittings, 1..3 (P, q, R) for irrigators.
class teditore_discontinuita : public teditore_archivio {
public:
    std::array<std::array<std::string, 4>, 5> celle{};
    std::array<std::array<std::string, 4>, 5> celle_mostrate{};  // the grid as filled

    void iniziarc() override;
    // The headings of the grid (row 0) and the label of Edit2.
    static std::array<std::string, 4> intestazioni();
    static std::string etichetta_valore();
    void datidiprova();
    void pulisci();
    // "&Archivia": every value against its range; a refused one is reported and nothing is
    // stored, the form staying open with what was typed. Boxes and cells left as they were
    // keep the stored values.
    void ACCETTOVALORI();
    // The irrigator fit for irrigator n from the form, its listing, its chart and its file.
    // False, with nothing fitted or stored, when a box or cell is refused (see below).
    bool interpola_irrigatore(std::int32_t n);

private:
    // The nominal flow (Edit2) and the test points (rows 1..4: P, q, R) into qnom and the
    // three work arrays; an empty box or cell is 0. A text that is no number, or out of its
    // range (from 0), is refused with an error box naming the field, the row and the range:
    // false.
    bool leggi_punti_irrigatore(double& qnom);
};

}  // namespace idraven

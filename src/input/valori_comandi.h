// Values of the drawing-text commands.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// The parameters X, Y, Z, W of the text language, in this order; defined when above 0.
extern vettore<double, 4> parametri_xyzw;
// The parameters A, B, C, D, set by the parametric study.
extern vettore<double, 4> parametri_abcd;

// The values split by estrai_valori; entries beyond those requested keep their contents.
extern vettore<double, 20> valori_estratti;
// The words split by estrai_parole, at most 10 characters each.
extern vettore<string20, 15> parole_estratte;
// 1-based position of the next character to read from a value text.
extern std::uint16_t cursore_valori;
// The value of the command being interpreted; valore_con_moltiplicatore leaves its factor here.
extern double valore_comando;

// The value of parameter X, Y, Z, W, A, B, C or D (upper case only); -999 for any other
// character.
double valore_parametro(char lettera);

// One field of a value list: a number, a parameter letter alone, or a number followed by a
// defined parameter letter, which multiplies it ("2.5X" with X = 4 gives 10). A letter whose
// parameter is not above 0 is not replaced, and the field then reads as 0.
double valore_con_moltiplicatore(std::string_view testo);

// valori_estratti[1..n] := 0, then the fields separated by "," fill them in order; fields
// after the n-th are ignored, missing fields stay 0.
void estrai_valori(int n, std::string_view testo);

// The word from cursore_valori up to the next ";" (passed, not kept), at most 10 characters.
void leggi_parola_lista(std::string_view testo, string20& parola);
// parole_estratte[1..n] := the words of the text separated by ";", from its start.
void estrai_parole(int n, std::string_view testo);

}  // namespace idraven

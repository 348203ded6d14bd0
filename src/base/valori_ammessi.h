// The typed values checked against their range, and the texts of their messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace idraven {

// A limit as the messages write it: at most 6 decimals, trailing zeros removed.
std::string testo_limite(double x);

// "valori ammessi da 0.5 a 1000" ("numeri interi da 1 a 1000" for whole numbers), the limits
// without trailing zeros.
std::string testo_valori_ammessi(double minimo, double massimo, bool intero = false);

// The one rule for a number typed in a form or a grid cell: blanks around it, an optional
// sign, digits with "." or "," as the decimal point, an optional exponent ("1e-2",
// "-0,5", "2.5E3"); nothing for any other text.
std::optional<double> numero_digitato(std::string_view testo);

// Why a typed value is refused (difetto_nessuno when it is admitted), and its words:
// "valore mancante", "valore non numerico", "non è un numero intero", "fuori dai limiti".
enum difetto_valore {
    difetto_nessuno,
    valore_mancante,
    valore_non_numerico,
    valore_non_intero,
    fuori_limiti
};
difetto_valore verifica_valore(std::string_view testo, double minimo, double massimo, bool intero, double& v);
std::string testo_difetto(difetto_valore d);

// A typed value of a field against its range. The number when it reads (numero_digitato)
// and lies in minimo..massimo (a whole number when asked); else nothing, and messaggio
// names the field, what is wrong and the range. An empty text is refused as missing, a
// fraction in a whole-number field as not a whole number, whatever its range.
std::optional<double> valore_ammesso(std::string_view campo, std::string_view testo, double minimo,
                                     double massimo, std::string& messaggio, bool intero = false);

}  // namespace idraven

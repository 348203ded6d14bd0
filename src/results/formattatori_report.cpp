#include "results/formattatori_report.h"

#include <cmath>

#include "base/formato_numeri.h"

namespace idraven {

std::string valore_in_caratteri(std::string_view testo, std::size_t n) {
    const std::size_t lunghezza = utf8_lunghezza(testo);
    if (lunghezza <= n) return std::string(testo);
    const std::size_t in_piu = lunghezza - n;
    if (utf8_sinistra(testo, in_piu).find_first_not_of(' ') == std::string::npos)
        return utf8_destra(testo, n);
    return std::string(n, '*');
}

stringa testo_valore_larghezza(int w, double x) {
    const double a = std::fabs(x);
    const int decimali = a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return stringa(valore_in_caratteri(str_reale(x, w, decimali), 10));
}

string20 nome_classe_materiale(int classe) {
    switch (classe) {
        case 1:
            return "ghisa";
        case 2:
            return "acciaio";
        case 3:
            return "inox,rame";
        case 4:
            return "plastica";
        default:
            return string20();
    }
}

}  // namespace idraven

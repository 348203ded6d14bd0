#include "shell/documentazione.h"

#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"

namespace idraven {

std::string file_help;

void stampa_formule_perdite_gas() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Formule impiegate per il calcolo delle perdite di carico");
    scrivi_riga_tabulato("d*=(d/1.22) (22/v)^-0.2  densità fittizia");
    scrivi_riga_tabulato("K renouardt=2320000 d*");
    scrivi_riga_tabulato("d=densità kg/mc  v=viscosità cinematica [cst]  Q[Stmc/h] D[mm] L[m]");
    scrivi_riga_tabulato("reti gas in bassa pressione(fino a p<=5 kpa)");
    scrivi_riga_tabulato("K =2320000 d*");
    scrivi_riga_tabulato("DP[Pa]=k x L x  Q^1.82/D^4.82  ");
    scrivi_riga_tabulato("reti gas in media pressione(fino a p<=400 kpa)");
    scrivi_riga_tabulato("K =26,071 d*");
    scrivi_riga_tabulato("P1^2-P2^2=[ K x L x Q^1.82/D^4.82]");
    scrivi_riga_tabulato(" P1,P2[bar]");
}

namespace {

struct tabella_lunghezze_gas {
    const char* chiave;
    const char* titolo;
    const char* righe[4];
};

constexpr tabella_lunghezze_gas tabelle_lunghezze_gas[] = {
    {"lunghezzeequiv",
     "Lunghezze equivalenti delle discontinuità calcolo gas naturale/metano",
     {"<=20          1          0,2        0,8        1,5        0,3",
      "25-50         1,5        0,5        2          4          0,8",
      "65-80         3          0,8        4          8          1,5",
      ">80           4,5        1,5        6,5        13         2"}},
    {"lunghezzeequiv2",
     "Lunghezze equivalenti delle discontinuità calcolo GPL",
     {"<=20          1          0,2        1           2          0,3",
      "25-50         2          0,5        2.5         5          0,8",
      "65-80         3          1          4,5         9          1,5",
      ">80           5          1,5        7,5        15          2"}},
};

// The index counts the rows from the third line under the title: the heading and the four
// rows, so the exported table keeps its last row.
constexpr std::uint16_t righe_tabella_lunghezze = 5;
constexpr const char* intestazione_lunghezze_gas =
    "DN            gomito     curva 90°  pezzo a T  Croce      Valvola";

}  // namespace

void stampa_lunghezze_equivalenti_gas(std::uint8_t registra) {
    riga_separatore_tabulato();
    for (const auto& t : tabelle_lunghezze_gas) {
        scrivi_riga_tabulato(std::string("%") + t.titolo);
        if (registra == 1)
            aggiungi_titolo_tabella(t.chiave, t.titolo, intestazione_lunghezze_gas, "",
                                    righe_tabella_lunghezze, 6, 1, 15, 26, 37, 48, 59, 71, 0, 0, 0, 0, 0);
        scrivi_riga_tabulato("");
        scrivi_riga_tabulato("");
        scrivi_riga_tabulato(intestazione_lunghezze_gas);
        for (const char* r : t.righe) scrivi_riga_tabulato(r);
    }
}

}  // namespace idraven

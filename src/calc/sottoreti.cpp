#include "calc/sottoreti.h"

namespace idraven {

tinsieme_reti derivazioni;
tinsieme_reti reti_ingresso;
tinsieme_reti maglie;
tinsieme_reti montanti;
tinsieme_reti montanti2;
tinsieme_reti reti_riserva;

std::uint16_t num_derivazioni = 0;
std::uint16_t num_maglie = 0;
std::uint16_t num_montanti = 0;
std::uint16_t num_montanti2 = 0;
std::uint16_t num_derivazioni_chiuse = 0;
std::uint16_t num_derivazioni_aperte = 0;

void trete::azzera() {
    nr = 0;
    nn = 0;
    nd = 0;
    nodoiniz = 0;
    nodofinale = 0;
    tipo = 0;
    piede = 0;
    numingr = 0;
    chiusa = false;
    piniziale = 0;
    valido = true;
    ramo.riempi(0);
    nodo.riempi(0);
    nodoingressorete.riempi(0);
}

void crea_sottoreti() {
    derivazioni.alloca();
    reti_ingresso.alloca();
    maglie.alloca();
    montanti.alloca();
    montanti2.alloca();
    reti_riserva.alloca();
}

void azzera_sottoreti() {
    for (int i = 1; i <= max_sottoreti; ++i) {
        derivazioni[i].azzera();
        reti_ingresso[i].azzera();
        maglie[i].azzera();
        montanti[i].azzera();
        montanti2[i].azzera();
    }
    num_maglie = 0;
    num_montanti2 = 0;
    num_montanti = 0;
    num_derivazioni = 0;
    num_derivazioni_chiuse = 0;
    num_derivazioni_aperte = 0;
}

}  // namespace idraven

/*
 * Builds the one-line key help of the result view by appending key groups to a common base,
 * picking each group from the network-kind checks and whether more than one zone is calculated.
 */
#include "calc/tasti_vista.h"

#include "base/tipi_rete.h"
#include "calc/casi_calcolo.h"

namespace idraven {

std::string testo_tasti_visualizzazione() {
    const bool zone = num_zone > 1;
    std::string t = zone ? "ESC=Uscita T=testi G=geometria Q1.. Q2..=portate D=Diametri L=Lunghezze"
                         : "ESC=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze";
    const bool scarichi = rete_scarichi();
    // Sewer and sanitary networks show no loss, velocity or discontinuity keys.
    const bool senza_perdite = scarichi || rete_idrosanitaria();
    if (!senza_perdite) t += zone ? " H1..H2..=perdite V=velocità" : " H=perdite V=velocità";
    if (rete_generica() || rete_piscina() || rete_irrigatori() || rete_antincendio() || rete_acquedotto())
        t += " K=pressioni nodi I=quote nodi ";
    if (rete_generica() || rete_piscina() || rete_irrigatori() || rete_acquedotto() || rete_riscaldamento())
        t += " X=valvole";
    if (!senza_perdite) t += " S=discontinuità";
    if (rete_riscaldamento()) t += " Y=detentori W=posizione_detentori";
    // S means discharge units here: the S=discontinuità group above is skipped for sewers, so the
    // key never appears twice.
    if (scarichi) t += " J=pendenze collettori S=unità di scarico";
    t += " +=zoom+ -=zoom- Inizio=adatta E=errori F10=stampa ";
    if (rete_antincendio()) t += " Q+ ,H+, V+ +fav Q-,H-,V- -fav";
    t += " ?+click=help testi";
    return t;
}

}  // namespace idraven

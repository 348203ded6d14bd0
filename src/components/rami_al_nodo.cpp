#include "components/rami_al_nodo.h"

#include "base/modello_rete.h"

namespace idraven {

vettore<trami_nodo, 5000> tabella_rami_nodo;
vettore<std::uint16_t, 10> rami_nodo{};
std::uint8_t includi_derivazioni_chiuse = 0;
std::int32_t num_ingressi = 0;
vettore<std::uint8_t, 5000> rami_visitati;

void costruisci_tabella_rami_nodo() {
    const std::int32_t nodi_tabella = num_nodi < max_nodi ? num_nodi : max_nodi;
    // nodes beyond this network keep nothing of an earlier, larger one
    for (std::int32_t j = 1; j <= max_nodi; ++j) tabella_rami_nodo[j] = trami_nodo{};
    if (nodi_tabella < 1) return;
    // one walk over the branches in their order: each end that is a node of the table takes
    // the branch while the node has room (a branch from a node to itself once, as a start)
    const auto aggiungi = [](std::int32_t j, std::int32_t r, std::uint8_t lato) {
        trami_nodo& t = tabella_rami_nodo[j];
        if (t.num >= max_rami_per_nodo) return;
        ++t.num;
        t.rami[t.num] = static_cast<std::uint16_t>(r);
        t.lato[t.num] = lato;
    };
    for (std::int32_t r = 1; r <= num_rami; ++r) {
        const tramo& b = rami[r];
        if (b.nodo_iniz >= 1 && b.nodo_iniz <= nodi_tabella) aggiungi(b.nodo_iniz, r, 1);
        if (b.nodo_fin != b.nodo_iniz && b.nodo_fin >= 1 && b.nodo_fin <= nodi_tabella)
            aggiungi(b.nodo_fin, r, 0);
    }
}

void rami_al_nodo(std::int32_t nodo, std::int32_t ramo, std::uint16_t& n, std::uint8_t escludi_derivazioni,
                  std::uint8_t escludi_ingressi, std::uint8_t escludi_ramo, std::uint8_t escludi_montanti) {
    n = 0;
    if (nodo == 0) return;
    if (nodo >= 1 && nodo <= max_nodi) {
        const trami_nodo& t = tabella_rami_nodo[nodo];
        for (int i = 1; i <= t.num; ++i) {
            const std::uint16_t r = t.rami[i];
            if (r < 1) continue;
            const tramo& b = rami[r];
            bool tenuto = true;
            if (escludi_derivazioni == 1 && b.in_derivazione == 1) tenuto = false;
            if (b.derivazione_chiusa == 1) tenuto = includi_derivazioni_chiuse == 1;
            if (escludi_ramo == 1 && ramo > 0 && r == ramo) tenuto = false;
            if (escludi_ingressi == 1 && b.in_ingresso == 1) tenuto = false;
            if (escludi_montanti == 1 && b.in_montante == 1) tenuto = false;
            if (tenuto) rami_nodo[++n] = r;
        }
    }
    for (int i = n + 1; i <= max_rami_per_nodo; ++i) rami_nodo[i] = 0;
}

}  // namespace idraven

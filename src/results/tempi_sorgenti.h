// Per-source flows of the users and travel times from the sources, for networks fed by
// more than one inlet. Both reports read the source paths (percorsi_sorgente).
#pragma once

#include <cstdint>
#include <optional>

namespace idraven {

// W: the power spent lifting the users' water from the sources, left by
// report_portate_per_sorgente for the energy summary of the same calculation.
extern double potenza_sollevamento;

// Sets potenza_sollevamento to 0; the calculation driver calls it at the start of every
// calculation, so that no value outlives its calculation or project.
void azzera_potenza_sollevamento();

// The table of each user's flow split by source (complete mixing at every node) and the
// lifting power. traccia selects nothing further.
void report_portate_per_sorgente(std::uint8_t traccia);
// Aqueducts: seconds from each source to each user along the source paths; nothing for
// the other kinds.
void report_tempi_percorrenza();

// The first inlet 1..num_ingressi whose chain begins with the branch; 0 when none.
std::int32_t ingresso_del_ramo(std::int32_t ramo);
// Seconds along source path p: the sum of length / velocity over its branches; empty when
// a branch has no velocity (no flow, or a pipe without inner diameter).
std::optional<double> tempo_percorso_sorgente(std::int32_t p);
// One step of the mixing walk from the source: branch l carries water into its downstream
// node, c is the next branch of the path; `portata` is what reaches c from the source.
void ripartisci_portata_nodo(std::int32_t l, std::int32_t c, double& portata);
// The flow (m3/h) that source path p brings to its user, walking from the source; a path of
// one branch brings the whole flow of that branch.
double portata_percorso_sorgente(std::int32_t p);

}  // namespace idraven

// The branch result table of the listing, one variant per network kind, and the comparison
// of nominal and real flows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/testo.h"

namespace idraven {

// The branch table: nominale 1 for the nominal calculation ("report1"; calcolo_reale := 1,
// then the flows are saved), 0 for the real one ("report2", then the comparison of flows).
// Heating, air, generic, compressed-air and fire tables refresh every branch's perdita.
// When portate_calcolate (by default for the real table, and for the nominal one where the
// nominal flows are design flows: portate_nominali_stimate), each row marked for a velocity
// above 10 m/s is a failed check (segnala_verifica_fallita naming branch and velocity, after
// caso: the zone or step whose table it is).
void report_calcolo_rami(std::uint8_t nominale);
void report_calcolo_rami(std::uint8_t nominale, bool portate_calcolate, std::string_view caso = {});
// Whether the last branch table counted branch i's velocity above 10 m/s as a failed check:
// a later check of the same velocity does not count it again.
bool velocita_ramo_contata(std::int32_t i);

// portata_nominale_salvata := portata for branches 1..num_rami.
void salva_portate_nominali();

// The table comparing saved nominal and current flows, after a separator; only the
// separator for low-pressure gas, sanitary and drainage networks or without branches.
void confronto_portate_nominali_reali();

// The cells of a branch's flow (signed; the whole load units in sanitary tables), length and
// loss (p in Pa, as a magnitude in the display unit) as the current kind's branch table
// prints them, in their fields' widths: the figures every drawing of the results shows.
std::string cella_portata(double q);
std::string cella_lunghezza(double l);
std::string cella_perdita(double p);
// The unit the current kind's branch table gives its loss cells in (its "Pt" or "Ptot" field).
std::string unita_perdita_rami();

// The total loss and velocity cells of branch i as the low-pressure gas branch table prints
// them (in fields of 10 and 8; a velocity the table leaves blank is empty), with the loss's
// unit label.
struct celle_ramo {
    std::string perdita;
    std::string velocita;
    std::string unita;
};
celle_ramo celle_ramo_gas_bassa(std::int32_t i);

// The velocity cell of branch i as the current kind's branch table prints it, in 8 characters
// (signed where the table signs it): empty where the row leaves it out (no table, no flow, no
// bore), "----" where the velocity is undefined (no mean or supply pressure). The figure every
// drawing and the branch report show.
std::string cella_velocita_tabella(std::int32_t i);
// The loss (Pa) of branch i as the current kind's branch table prints it in its "Pt" or "Ptot"
// cell, signed by the flow where the loss service signs it.
double perdita_ramo_tabella(std::int32_t i);

// The pipe of branch i as the branch table names it: the duct ("200X200", "D=250") in air
// networks, the series and its DN in sanitary ones, the stack's diameter ("100") in drainage
// ones, the archive pipe otherwise; whole, before the table's cell cuts it.
std::string nome_tubazione_ramo(std::int32_t i);
// The loss (Pa) of medium-pressure gas branch i as its branch table prints it: the loss law at
// the branch's mean pressure.
double perdita_ramo_gas_media(std::int32_t i);

// Header procedures.
void intestazione_rami(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_rami_gas(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_rami_nominale(stringa& titolo, stringa& colonne, stringa& unita);

// Row procedures of branch i (1..num_rami).
void riga_rami_idrosanitaria(std::uint16_t i, stringa& riga);
void riga_rami_riscaldamento(std::uint16_t i, stringa& riga);
void riga_rami_aeraulica(std::uint16_t i, stringa& riga);
void riga_rami_gas(std::uint16_t i, stringa& riga);
void riga_rami_antincendio(std::uint16_t i, stringa& riga);
void riga_rami_generica(std::uint16_t i, stringa& riga);
void riga_rami_aria_compressa(std::uint16_t i, stringa& riga);

}  // namespace idraven

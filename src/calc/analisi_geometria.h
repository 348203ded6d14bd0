// The geometry analysis: from the built network to users, topology and paths, in a fixed
// order of passes.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

extern std::uint16_t percorsi_ingresso_precedente;  // num_percorsi after the last inlet summary

// Unless in batch mode, one line (cut to 80 characters) in the main window's progress box.
void mostra_avanzamento(const std::string& testo);

// Every switch, counter, set and branch mark of the topology as at the first run.
void azzera_stato_topologia();
void analizza_geometria();
// The project-wide commands, then every user examiner in its fixed order.
void esame_comandi_grafici();
// The per-inlet summary; nothing in batch mode.
void riassunto_geometria_ingresso(std::uint16_t ingresso);
// Puts each label on the first other user standing at its node.
void allinea_nomi_utenze();
void scambia_nomi_utenze(std::int32_t a, std::int32_t b);
// Fire networks: the users whose node lies inside a rectangle area get state 3 (area kind 1,
// most favoured) or 4 (kind 2, least favoured), each with a listing line.
void esamina_erogatori_aree();

}  // namespace idraven

// Input checks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/vettore.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

// Per branch: 0 none, 1 length not defined, 2 diameter not defined, 4 not connected.
extern vettore<std::uint8_t, 5000> errori_rami;

// Whether the archives read hold the record of a code; otherwise the reason ("codice pompa
// inesistente"). The check of every code value of the texts.
bool codice_presente(archivio_codice archivio, long long codice, std::string& errore);

// A drawing text that cannot be used: text n (0 none) is marked as wrong, the message enters
// the error log and the listing gets the red line "[  n] " + message.
// A message of text n already in the error log is not written again: one line per fault,
// however many passes meet it.
void segnala_errore_testo(std::uint16_t n, std::string_view messaggio);
// The line of a command of text n that is not used: "linea    5 " (the text's line, as every
// check of the texts gives it) + what + " ignorato: " + why; where that is wider than the error
// report shows, the same with the shorter reason, which keeps the name of the datum, and where
// still too wide, what cut to fit and ended in "...". `ignorato` is the word after what
// ("utenza ... ignorata").
std::string testo_ignorato(std::uint16_t n, std::string_view cosa, std::string_view motivo,
                           std::string_view motivo_breve, std::string_view ignorato = "ignorato");
// Text n (0 none) refused: marked in testi_ignorati, and its testo_ignorato line reported by
// segnala_errore_testo. Every refusal of a text goes through here.
void segnala_testo_ignorato(std::uint16_t n, std::string_view cosa, std::string_view motivo,
                            std::string_view motivo_breve, std::string_view ignorato = "ignorato");
// A command of networks of kind tipo_testo in a network of kind tipo_rete, in ever fewer words.
std::array<std::string, 3> parole_comando_altro_tipo(int tipo_testo, int tipo_rete);
// The line of text n whose name is kept only in part: "linea    5 nome " + the text +
// " tagliato a 20 caratteri: " + the kept name (its length in characters); where that is wider
// than the error report shows, "linea    5 " + the text + " tagliato: " + the kept name, the
// text cut as testo_ignorato cuts it.
std::string nome_tagliato(std::uint16_t n, std::string_view testo, std::string_view tenuto);
// A network fault: the message enters the error log (n is not used).
void segnala_errore_rete(std::uint16_t n, std::string_view messaggio);

// Text n: every value admitted by the row of its command in the language table (a plain number
// is a branch length); otherwise the red line naming the text and its line (unless nomina is
// false: the text was already named), and false.
bool valori_testo_validi(std::uint16_t n, bool nomina = true);

// The checks of the drawn network (nothing for building drainage): no inlet (reported, not a
// failure), terminal users, lengths, users and pump codes; true when the last three pass.
bool controlla_rete_disegnata();
// "lunghezza non definita nel ramo 2" ("nei rami 2, 5, ..."), the branches without a length
// above 0 by number, as many as fit in larghezza characters; empty when there is none.
std::string riga_rami_senza_lunghezza(std::size_t larghezza);
// True when every branch has a length above 0 (always for drainage or an empty drawing);
// the others are marked 1 in errori_rami and listed in the error log.
bool controlla_lunghezze();
// True when every branch shares a node with another; the others are marked 4 and logged.
bool controlla_collegamenti();
// A line for each derivation end node without a user (not in fire networks); trovato keeps
// the last derivation's answer.
void controlla_nodi_terminali(bool& trovato);
// The same over the end nodes of the paths, for every network kind.
void controlla_terminali_percorsi(bool& trovato);
// Lines for the derivations that `negativa` finds drawing backwards, then the hints.
void controlla_portate_negative(bool (*negativa)(int d));
// Whether node suits a user command (modo 1: a derivation end node, or any node after the
// first of a derivation in radiator networks) or an inlet command (modo 0: the first node
// of an inlet chain).
bool nodo_adatto_utenza(int modo, std::int32_t nodo);
// The kinds whose flows are the users' loads summed branch by branch towards the supply (gas,
// sanitary, drainage, air ducts): they calculate no split around a loop.
bool rete_calcolata_ad_albero();
// The drawing's first loop by its branches (empty for a tree), leaving out branch `escluso`.
std::vector<std::int32_t> prima_maglia_disegno(std::int32_t escluso = 0);
// Whether node lies on a loop of the drawing.
bool nodo_su_maglia(std::int32_t nodo);
// Whether a user away from a terminal node is left in place with its listing line, as the
// network's own refusal (a loop, a second inlet) names what is wrong there: in the kinds
// calculated as a tree, a node that is no junction of three branches or more, or lies on a loop.
bool utenza_lasciata_alla_rete(std::int32_t nodo);
// nodo_adatto_utenza, with a listing line when it does not.
void verifica_nodo_utenza(int modo, std::int32_t nodo, std::uint16_t n, std::string_view testo, bool& ok);
// Every number of the drawing texts and of the general data within its plausible range and
// finite: a text whose value is not is named (text number, drawing line, text) in a red line,
// a general datum likewise; false when any was found, and the calculation must not run.
bool controlla_valori_comandi();
// The texts the specific pass is about to read, checked again when the user texts changed the
// network kind after controlla_valori_comandi (a tank text makes a drawing a generic network,
// whose fittings are another archive): a text its row no longer admits gets its red line, and
// false. Once per check; valori_rifiutati_nel_tipo_finale then holds until the next check.
bool controlla_valori_tipo_finale();
extern bool valori_rifiutati_nel_tipo_finale;
// Forgets the kind of the last check passed, and its verdict.
void azzera_controllo_tipo();
// Called as the analysis takes up each text (testo_corrente still the one before): a change of
// the network kind since the last call is put down to that text. Where the last such text
// made a drawing of one medium (air, gas, drainage, water) a network of another,
// controlla_valori_tipo_finale names it in a red line counted among the errors.
void segui_tipo_rete();

// The error report at the end of the listing.
void stampa_errori_calcolo();

// True when another branch of the network shares a node (either end) with branch i.
bool ramo_collegato(std::int16_t i);

}  // namespace idraven

// Network kinds: the codes of tipo_rete, the predicates every routine branches on, the
// setters with their defaults and the kind names.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

extern std::uint8_t classe_pressione_gas;  // 0 low pressure, 1 medium (kind 1 only)

// The generic-users kind: a drawing of this kind takes its kind from its user texts.
inline constexpr std::uint8_t codice_rete_generica = 7;

// The kind the drawing was given (as loaded, or as the user set it), which every calculation
// starts from; after a calculation dati_generali.tipo_rete holds the kind its texts decided.
std::uint8_t tipo_rete_disegnato();
// The calculation decided the kind now in dati_generali for a drawing of kind `disegnato`.
void registra_tipo_rete_deciso(std::uint8_t disegnato);
// The kind now in dati_generali is the drawn kind (a project loaded or reset, a kind chosen).
void tipo_rete_dal_disegno();

bool rete_gas();
bool rete_gas_bassa();
bool rete_gas_media();
bool rete_idrosanitaria();
bool rete_radiatori();
bool rete_riscaldamento();
bool rete_fancoil();
// Two-pipe heating (radiators other than a one-pipe loop, fan-coils): the drawing holds the
// supply only and the return is taken as its mirror, with the same lengths, pipes and
// fittings.
bool rete_due_tubi();
bool rete_generica();
bool rete_piscina();
bool rete_antincendio();
bool rete_antincendio_bis();
bool rete_aeraulica();
bool rete_scarichi();
// Ducts, duct fittings and fans: air networks, not building drainage (which shares their
// readers but is laid in pipes).
bool rete_di_canali();
bool rete_acquedotto();
bool rete_fognature();
bool rete_irrigatori();
bool rete_aria_compressa();
// Whether the calculation reads the node elevations of the "@" texts: the generic, aqueduct and
// fire calculations list every node with its elevation, medium-pressure gas too and may take a
// branch's loss from them; a generic or aqueduct network only where it is solved in one case,
// not step by step with variable tank levels nor zone by zone (num_zone, whole before the
// specific pass reads the "@" texts). The one rule of the node table and of the note of the
// "@" texts.
bool rete_con_quote_nodi();
// The same predicates for a kind code other than the current one: the predicates above that
// the kind alone decides read the current kind through these.
bool rete_gas(std::uint8_t tipo);
bool rete_idrosanitaria(std::uint8_t tipo);
bool rete_riscaldamento(std::uint8_t tipo);
bool rete_generica(std::uint8_t tipo);
bool rete_piscina(std::uint8_t tipo);
bool rete_scarichi(std::uint8_t tipo);
bool rete_acquedotto(std::uint8_t tipo);
bool rete_fognature(std::uint8_t tipo);
bool rete_fancoil(std::uint8_t tipo);
bool rete_antincendio(std::uint8_t tipo);
bool rete_aeraulica(std::uint8_t tipo);
bool rete_di_canali(std::uint8_t tipo);
bool rete_irrigatori(std::uint8_t tipo);
bool rete_aria_compressa(std::uint8_t tipo);

void imposta_rete_gas_bassa();
void imposta_rete_gas_media();
void imposta_rete_idrosanitaria();
void imposta_rete_radiatori();
void imposta_rete_fancoil();
void imposta_rete_generica();
void imposta_rete_antincendio();
void imposta_rete_aeraulica();
void imposta_rete_scarichi();
void imposta_rete_acquedotto();
void imposta_rete_irrigatori();
void imposta_tipo_rete(std::uint8_t codice);

std::string testo_tipo_rete(int codice);
std::string nome_tipo_rete();

}  // namespace idraven

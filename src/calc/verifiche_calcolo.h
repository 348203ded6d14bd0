// Checks and short labels of the calculation: the velocity check at the nominal flows, the
// derivations whose flow came out negative, the water content of the pipes with the
// delivered flow, and the labels of the calculation case and of a user's state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace idraven {

// The short name of the favoured (1) and least-favoured (2) case: "+favorite", "-favorite".
const char* nome_breve_caso(int caso);

// The label of caso_calcolo: 1 "+favorite", 2 "-favorite", 3 "attive", 4
// "+favorite/-favorite"; empty for any other value.
void testo_caso_calcolo(std::string& testo);

// The state of user u (1..num_utenze) in whole words after a blank, as the users' summary
// names it: " attivo" (0 or 1), " non attivo", " piu favorito", " meno favorito"; empty for
// any other state or user.
void testo_stato_utenza(std::int32_t utenza, std::string& testo);

// One listing line for each branch faster than 10 m/s at its flow, then the two closing
// lines when any. A branch without a valid pipe (duct in air networks) is not checked; a
// compressed-air network without a supply pressure is not checked at all (one line says so).
void verifica_velocita_nominali();

// The users the network does not serve (generic, aqueduct, irrigation and fire networks, at
// fixed or variable levels; tanks are not users): each active outlet with no flow or a
// reversed one (the head reaching it is below the one it asks) gets a red line naming it and
// enters the error report; the count of them. A user that gets no more than
// portata_trascurabile is "non servita", whatever the sign of its round-off. In the cases of
// the most and least favoured users each line starts with the name of the case whose flow it
// judges ("-favorite: "), as the checks queued below do.
// Also kept in utenze_non_servite (0 at the start of each calculation) for the closing verdict.
// A generic or aqueduct user served with less than 99 % of the flow its text asks, an
// irrigator below its record's lowest working point (its nominal flow when the record lists
// none), fails a check (verifiche_fallite); its line names what it was judged against: the
// share of the flow asked (" Q=0.368 di 0.700 (52.6%)"), or the catalogue flow (" Q=0.368 <
// catalogo 0.610"); a part-circle irrigator, held to the share of that flow it asks, names
// both (" Q=0.368 < minimo 0.784 (catalogo 0.610)"). A line wider than the error report shows
// is written without the padding of its numbers (then without the catalogue's figure beside
// the minimum), or else with the share alone (" Q=52.6% della richiesta", "% del minimo").
// A user is judged against what it was asked in the run whose flow is judged: in an hour of a
// demand run, the hour's share of its flow where its outlet law follows the demand.
// After runs recorded by registra_passo_utenze (zones, variable-level steps, hours) each user
// short in some run is named once, on its worst settled one, its line after that run's prefix,
// and counted once, whether or not the last run settled; else, after a calculation by zones
// (zona_corrente > 0) none of which settled, or one that did not converge, it checks nothing
// more and returns the count it has.
int segnala_utenze_non_servite();
// A counted red line for each path whose branches do not follow one another, each user reached
// only round a blocked branch and for the loops a blocked branch leaves without their equation:
// results the iteration did not solve.
void segnala_rami_bloccati_aggirati();
// The kinds whose users the check above judges: their outlets draw what the head brings them.
bool rete_con_verifica_utenze();
// Records, for each user the check above judges, the current (settled) flows of a run named by
// `prefisso` ("zona  z: ", "passo  n: ", "ora  h: ", "" for the design run) when they serve it
// worse than any run recorded before by more than the iteration's error on the flows (else the
// earliest).
void registra_passo_utenze(const std::string& prefisso);
// The same for the settled run of zone `zona` ("zona  z: ").
void registra_zona_utenze(int zona);
// Before the hours of a demand run: records the design run's flows, unless runs were recorded
// already (variable-level steps, whose first is at the starting levels), zones judged the users,
// or the flows did not settle.
void registra_progetto_utenze();
// Forgets the runs recorded: the users are judged on the current flows again.
void azzera_passi_utenze();
// A run named by `prefisso` ("zona  z: ", "ora  h: ", ...) whose iteration did not settle: a
// failed check.
void segnala_non_convergente(const std::string& prefisso);
extern int utenze_non_servite;
// No user counted: at the start of each calculation.
void azzera_utenze_non_servite();
// A check of user u decided after the users' check (or at a calculation's early end):
// segnala_verifiche_differite writes `riga` + `esito` as a failed check, unless the users' check
// counted the user: then in black, not counted again (one fault, one count), `riga` +
// `non_servita` for a user "non servita", `riga` + ": utenza servita in parte" for one served
// in part. In the cases of the most and least favoured users `riga` is queued after its
// case's name ("+favorite: ", "-favorite: "): the user's own (a favoured or least favoured
// one), else the case being computed.
void differisci_verifica_utenza(std::int32_t u, const std::string& riga, const std::string& esito,
                                const std::string& non_servita = ": utenza non servita");
void segnala_verifiche_differite();
// Forgets the queued checks: at the start of each calculation.
void azzera_verifiche_differite();
// The failed checks are counted by segnala_verifica_fallita (base/tabulato.h).
// The closing verdict of an iterated calculation: converged, serving every user, passing
// every check and with no error logged, or why not; `riepilogo`: the same outcome in the
// shorter words of the batch summary.
std::string verdetto_calcolo(bool riepilogo = false);
// The failures the verdict's first line leaves unnamed, a red line each with its count: the
// failed checks after users not served, the other logged errors after either. Nothing when
// the iteration did not converge.
std::vector<std::string> altre_cause_verdetto();
// The verdict of the kinds that do not iterate (gas, sanitary, drainage): a red line when a
// check failed or the data logged an error, followed by the failures it leaves unnamed as in
// altre_cause_verdetto; empty when all is well (they close without a verdict line).
std::vector<std::string> verdetto_verifiche();
// Whether the first branch of derivation d draws backwards beyond round-off, a tank or an inlet
// beyond its junction excepted (they feed the network by right). A closed derivation is listed
// with the others but never the reason for the report.
bool derivazione_negativa(int d);
// The report of the derivations whose first branch carries a negative flow, with the detail
// of the paths of their end nodes (at most 10). Nothing with variable tank levels or when no
// open derivation has a negative flow.
void stampa_portate_negative();

// Each pump whose branch leads, through nodes where only two branches meet, to a dead end that
// is no inlet and has no user on the way: no flow can pass it (air networks aside, whose free
// ends are open to the air). A failed check names the slot, the code, the branch and the dead
// end; then one line says how an inlet is drawn: from its free end towards the network (the
// same line drawn the other way is no inlet, and its pump pushes into the dead end).
void segnala_pompe_su_rami_ciechi();

// The flow the users deliver, counted once per node (the first user at the node); in fire
// networks inactive users are left out, and only the users of the case being computed
// count.
double portata_erogata_totale();

// The water content of the pipes (litres) and, in fire networks, the delivered flow, for
// the kinds that carry water to be delivered.
void volume_acqua_rete();

// Two-pipe heating: each drawn pipe is laid twice, supply and mirrored return.
double tratti_tubazioni();
// Water content of the pipes, litres: sum of L * pi * Di^2 / 4 over the branches (twice in
// two-pipe heating).
double volume_acqua_impianto();

}  // namespace idraven

#include "calc/verifiche_calcolo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/servizi_calcolo.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "calc/acquedotto.h"
#include "calc/calcolo_cross.h"
#include "calc/geometria_rete.h"
#include "calc/percorsi.h"
#include "calc/portate_utenze.h"
#include "calc/pressioni_nodi.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "calc/utenze_rete.h"
#include "calc/zone_calcolo.h"
#include "components/canali.h"
#include "components/dimensionamento_rami.h"
#include "components/erogatori.h"
#include "components/perdite_ramo.h"
#include "components/tubazioni.h"
#include "input/utenze_testo.h"

namespace idraven {


namespace {

// The text padded with blanks and cut to the width.
std::string colonna(std::string_view s, std::size_t larghezza) {
    return utf8_sinistra(utf8_riempi_destra(s, larghezza), larghezza);
}

}  // namespace

const char* nome_breve_caso(int caso) { return caso == 1 ? "+favorite" : "-favorite"; }

namespace {

// What a line about user u's checks starts with: in the cases of the most and least favoured
// users, the short name of the case whose flows it is judged on ("+favorite: "): its own when it
// is a favoured or least favoured user (a run of both cases keeps each one's flows), else the
// case being computed; nothing in other runs.
std::string prefisso_caso(std::int32_t u) {
    if (caso_piu_favorito == 0 && caso_meno_favorito == 0) return {};
    const std::uint8_t stato = u >= 1 && u <= num_utenze ? utenze[u].stato : 0;
    const bool piu = stato == 3 || (stato != 4 && caso_piu_favorito != 0);
    return std::string(nome_breve_caso(piu ? 1 : 2)) + ": ";
}
}  // namespace

void testo_caso_calcolo(std::string& testo) {
    switch (caso_calcolo) {
        case 1:
        case 2:
            testo = nome_breve_caso(caso_calcolo);
            break;
        case 3:
            testo = "attive";
            break;
        case 4:
            testo = std::string(nome_breve_caso(1)) + "/" + nome_breve_caso(2);
            break;
        default:
            testo.clear();
            break;
    }
}

void testo_stato_utenza(std::int32_t utenza, std::string& testo) {
    const std::string nome = nome_stato_utenza(utenza);
    testo = nome.empty() ? nome : " " + nome;
}

void verifica_velocita_nominali() {
    const double pressione = dati_generali.pressione_gas;
    if (rete_aria_compressa() && pressione <= 0) {
        scrivi_riga_tabulato("verifica velocità non eseguita: pressione di alimentazione nulla");
        return;
    }
    int n = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        const double q = std::fabs(r.portata);
        if (rete_aeraulica() ? r.tubazione < 1 || r.tubazione > num_canali : !tubo_in_archivio(r.tubazione))
            continue;
        const double v = velocita_idraulica(r.tubazione, q);
        if (std::fabs(v) <= 10) continue;
        ++n;
        scrivi_riga_tabulato("ramo=" + str_intero(i, 4) + " VEL=" + str_reale(v, 4, 1) +
                             " >10 m/s ! D=" + nome_tubo(r.tubazione).str());
    }
    if (n == 0) return;
    scrivi_riga_tabulato(std::string("con le portate nominali vi ") + (n == 1 ? " è " : " sono ") +
                         str_intero(n, 4) + (n == 1 ? " ramo" : " rami ") +
                         " con velocità superiore a 10 m/s!");
    scrivi_riga_tabulato("forse per dimensionamento assente o errato dei diametri ");
}

int utenze_non_servite = 0;

namespace {
// What the last check of the users counted for each user (1..num_utenze).
enum class esito_utenza : std::uint8_t { servita, in_parte, non_servita };
std::vector<esito_utenza> esiti_utenze;

esito_utenza esito_contato(std::int32_t u) {
    return u >= 1 && static_cast<std::size_t>(u) < esiti_utenze.size()
               ? esiti_utenze[static_cast<std::size_t>(u)]
               : esito_utenza::servita;
}
}  // namespace

namespace {
struct verifica_differita {
    std::int32_t utenza = 0;
    std::string riga;
    std::string esito;
    std::string non_servita;
};
std::vector<verifica_differita> verifiche_differite;
}  // namespace

void differisci_verifica_utenza(std::int32_t u, const std::string& riga, const std::string& esito,
                                const std::string& non_servita) {
    // moved after the cases, the line says which one it belongs to
    verifiche_differite.push_back({u, prefisso_caso(u) + riga, esito, non_servita});
}

void segnala_verifiche_differite() {
    // a user the users' check counted is one fault: its other checks are named beside it
    for (const verifica_differita& x : verifiche_differite) {
        switch (esito_contato(x.utenza)) {
            case esito_utenza::non_servita:
                scrivi_riga_tabulato(x.riga + x.non_servita);
                break;
            case esito_utenza::in_parte:
                scrivi_riga_tabulato(x.riga + ": utenza servita in parte");
                break;
            case esito_utenza::servita:
                segnala_verifica_fallita(x.riga + x.esito);
                break;
        }
    }
    verifiche_differite.clear();
}

void azzera_verifiche_differite() { verifiche_differite.clear(); }

std::string verdetto_calcolo(bool riepilogo) {
    // each outcome in the words of the listing and in the shorter ones of the batch summary
    const auto detto = [riepilogo](std::string listato, std::string sommario) {
        return riepilogo ? sommario : listato;
    };
    if (calcolo_convergente != 1)
        return detto("@Il calcolo iterativo non converge",
                     "@Il procedimento di calcolo iterativo non converge!");
    const std::string non_servite = str_intero(utenze_non_servite);
    if (utenze_non_servite > 0)
        return detto(
            "@Il calcolo converge ma la rete non serve tutte le utenze (" + non_servite + " non servite)",
            "@la rete non serve tutte le utenze: " + non_servite + " non servite");
    const std::string fallite = str_intero(verifiche_fallite);
    if (verifiche_fallite > 0)
        return detto("@Il calcolo converge ma " + fallite + " verifiche non superate: vedi report errori",
                     "@verifiche non superate: " + fallite);
    if (!tabella_incompleta.empty())
        return detto(
            // within the listing's 80 columns for the source paths' table
            "@Il calcolo converge ma tabella " + tabella_incompleta + " incompleta: vedi report errori",
            "@tabella " + tabella_incompleta + " incompleta");
    // an error the data logged (a value refused, a text out of place) leaves a result the
    // calculation cannot stand behind either
    const std::string errori = str_intero(num_log_errori);
    if (num_log_errori > 0)
        return detto("@Il calcolo converge ma con " + errori + " errori registrati: vedi report errori",
                     "@calcolo eseguito con " + errori + " errori registrati");
    return detto("%Il calcolo iterativo è OK", "il procedimento di calcolo iterativo=OK!");
}

namespace {

// The failures a verdict's first line leaves unnamed, whichever kind gave that line.
std::vector<std::string> cause_dopo_la_prima() {
    std::vector<std::string> righe;
    if (utenze_non_servite > 0 && verifiche_fallite > 0)
        righe.push_back("@inoltre " + str_intero(verifiche_fallite) +
                        " verifiche non superate: vedi report errori");
    const bool prima_altra = utenze_non_servite > 0 || verifiche_fallite > 0;
    // a table cut after the results is named even when the verdict gives another reason
    if (prima_altra && !tabella_incompleta.empty())
        righe.push_back("@anche la tabella " + tabella_incompleta + " è incompleta: vedi report errori");
    // each user not served, each failed check and the cut table is also a logged error
    const int altri =
        num_log_errori - utenze_non_servite - verifiche_fallite - (tabella_incompleta.empty() ? 0 : 1);
    if (prima_altra && altri > 0)
        righe.push_back("@inoltre " + str_intero(altri) + " altri errori registrati: vedi report errori");
    return righe;
}

}  // namespace

std::vector<std::string> altre_cause_verdetto() {
    if (calcolo_convergente != 1) return {};
    return cause_dopo_la_prima();
}

std::vector<std::string> verdetto_verifiche() {
    std::vector<std::string> righe;
    if (verifiche_fallite > 0)
        righe.push_back("@verifiche non superate: " + str_intero(verifiche_fallite) + ", vedi report errori");
    else if (!tabella_incompleta.empty())
        righe.push_back("@tabella " + tabella_incompleta + " incompleta: vedi report errori");
    // as in the iterated kinds, an error the data logged leaves a result not to be stood behind
    else if (num_log_errori > 0)
        righe.push_back("@calcolo eseguito con " + str_intero(num_log_errori) +
                        " errori registrati: vedi report errori");
    if (righe.empty()) return righe;
    const std::vector<std::string> altre = cause_dopo_la_prima();
    righe.insert(righe.end(), altre.begin(), altre.end());
    return righe;
}

namespace {

// The share of its flow that user u is asked in the current run: in an hour of a demand run,
// the hour's demand (per cent) where its outlet law follows the demand; else all of it.
double quota_domanda(std::int32_t u) {
    return segue_domanda_oraria(u) ? quota_ora_domanda() : 1.0;
}

// The flow a user of a generic, aqueduct or irrigation network asks in a run where it is asked
// `quota` of it (its text's, m3/h: an irrigator's is its nominal flow), 0 when it asks none.
double portata_richiesta(std::int32_t u, double quota) {
    if (!rete_generica() && !rete_acquedotto() && !rete_irrigatori()) return 0;
    const tutenza& x = utenze[u];
    const bool irrigatore = rete_irrigatori() && x.tipo_utenza == 12;
    if (x.tipo_utenza != 10 && x.tipo_utenza != 20 && !irrigatore) return 0;
    if (x.comando < 1 || x.comando > std::min<std::int32_t>(num_utenze_testo, max_utenze_testo)) return 0;
    return utenze_testo[x.comando].portata * quota;
}

// A red line about user u after `prefisso` (a zone's, a step's): prefisso + nome_utenza(u) +
// resto fitted to the error report (voce_report), else prefisso + the user + `breve`.
std::string riga_utenza(const std::string& prefisso, std::int32_t u, const std::string& resto,
                        const std::string& breve) {
    return voce_report(prefisso + nome_utenza(u) + resto, spazi_singoli(prefisso + nome_utenza(u)) + breve);
}

// The flow of the lowest working point of the record of user u's irrigator in an irrigation
// network (where a user's code is its irrigator's), as the catalogue gives it; 0 when the
// record gives none, or has no nominal flow to share it by.
double portata_catalogo_record(std::int32_t u) {
    const std::int32_t c = utenze[u].codice;
    if (!rete_irrigatori() || c < 1 || c > std::min<int>(num_irrigatori, max_erogatori)) return 0;
    const tirrigatore& e = irrigatori[c];
    return e.qnom > 0 ? e.portata_minima_catalogo() : 0;
}

// The least flow such an irrigator is held to: that catalogue flow (the sprinkler works within
// its catalogue down to there), in the share of the record's nominal flow that the user asks
// (a part-circle sprinkler asks a part of it); 0 when the record gives none.
double portata_catalogo_utenza(std::int32_t u, double richiesta) {
    const double minima = portata_catalogo_record(u);
    return minima > 0 ? minima * richiesta / irrigatori[utenze[u].codice].qnom : 0;
}

// The least flow that serves user u asked `quota` of its flow: the catalogue's least flow, else
// the flow it asks; 0 when it asks none.
double portata_minima_servita(std::int32_t u, double quota) {
    const double richiesta = portata_richiesta(u, quota);
    if (!(richiesta > 0)) return 0;
    const double catalogo = portata_catalogo_utenza(u, richiesta);
    return catalogo > 0 ? catalogo : richiesta;
}

// A user that delivers less than the least flow that serves it by more than 1 % (the
// iteration's error on the flows, 0.1 %, with a margin) fails the check; its line names what
// it was judged against: that catalogue flow, or the share it gets of the flow it asks.
constexpr double tolleranza_servita = 0.01;

// True when it fails.
bool segnala_servita_in_parte(const std::string& prefisso, std::int32_t u, double q, double quota) {
    const double minima = portata_minima_servita(u, quota);
    if (!(minima > 0) || q >= (1 - tolleranza_servita) * minima) return false;
    const double richiesta = portata_richiesta(u, quota);
    const bool catalogo = portata_catalogo_utenza(u, richiesta) > 0;
    const std::string portata = " Q=" + str_reale(q, 1, 3);
    const std::string servita = ": servita in parte";
    if (!catalogo) {
        const std::string breve = " Q=" + str_reale(100 * q / minima, 1, 1) + "% della richiesta" + servita;
        segnala_verifica_fallita(riga_utenza(prefisso, u,
                                             portata + " di " + str_reale(richiesta, 1, 3) + " (" +
                                                 str_reale(100 * q / richiesta, 1, 1) + "%)" + servita,
                                             breve));
        return true;
    }
    // the catalogue's own figure, or the share of it the user asks beside that figure; the share
    // alone where the figures leave no room
    const std::string record = str_reale(portata_catalogo_record(u), 1, 3);
    const std::string proprio = str_reale(minima, 1, 3);
    if (proprio == record) {
        segnala_verifica_fallita(
            riga_utenza(prefisso, u, portata + " < catalogo " + record + servita,
                        " Q=" + str_reale(100 * q / minima, 1, 1) + "% del catalogo" + servita));
        return true;
    }
    const std::string breve = " Q=" + str_reale(100 * q / minima, 1, 1) + "% del minimo" + servita;
    std::string riga = riga_utenza(
        prefisso, u, portata + " < minimo " + proprio + " (catalogo " + record + ")" + servita, "");
    if (riga == spazi_singoli(prefisso + nome_utenza(u)))
        riga = riga_utenza(prefisso, u, portata + " < minimo " + proprio + servita, breve);
    segnala_verifica_fallita(riga);
    return true;
}

// Whether user u is one the users' check judges: an active outlet of a kind whose users
// draw by the head reaching them (no tank, no second half of a split outlet).
bool utenza_giudicata(std::int32_t u) {
    const tutenza& x = utenze[u];
    return x.ramo != 0 && x.stato != 2 && !utenza_serbatoio(u) && !seconda_meta_erogatore(u);
}

// Judges user u at flow q, in a run where it is asked `quota` of its flow, after `prefisso`: a
// red line when it is not served (counted by the caller) or served in part (a failed check).
esito_utenza giudica_utenza(const std::string& prefisso, std::int32_t u, double q, double quota) {
    // the flow an outlet gives follows from the head reaching it: none (no more than
    // portata_trascurabile, a reversed one included) means the head there is not above the one
    // the user asks
    if (q > portata_trascurabile())
        return segnala_servita_in_parte(prefisso, u, q, quota) ? esito_utenza::in_parte
                                                               : esito_utenza::servita;
    const std::string resto = " Q=" + str_reale(q, 1, 3) + ": utenza non servita";
    const std::string riga = riga_utenza(prefisso, u, resto, resto);
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    return esito_utenza::non_servita;
}

// The users without an outlet law (code 0) held at their own level: each draws what the
// network brings there, not the flow its text asks. Those that draw more than they ask (less
// is a failed check) are counted, and the one with the largest excess kept for its line.
struct eccessi_quota_fissa {
    int n = 0;
    double eccesso = 0;
    std::string maggiore;

    void aggiungi(const std::string& prefisso, std::int32_t u, double q, double quota) {
        if (utenze[u].codice != 0) return;
        const double richiesta = portata_richiesta(u, quota);
        if (!(richiesta > 0) || q <= (1 + tolleranza_servita) * richiesta) return;
        if (++n == 1 || q - richiesta > eccesso) {
            eccesso = q - richiesta;
            maggiore =
                prefisso + nome_utenza(u) + " Q=" + str_reale(q, 8, 3) + " di " + str_reale(richiesta, 8, 3);
        }
    }

    // Two lines on why their flow is not the one asked, then how many and the largest (on a
    // line of its own: both do not fit the listing's width); the user tables give each one's flow.
    void stampa() const {
        if (n == 0) return;
        scrivi_riga_tabulato("utenze senza legge di erogazione (codice 0): il nodo resta alla quota data");
        scrivi_riga_tabulato("e la portata è quella che la rete vi porta, non quella richiesta");
        scrivi_riga_tabulato("utenze a quota fissa oltre la richiesta:" + str_intero(n, 5) +
                             "; la maggiore:");
        scrivi_riga_tabulato(maggiore);
    }
};

}  // namespace

bool rete_con_verifica_utenze() {
    return rete_generica() || rete_acquedotto() || rete_irrigatori() || rete_antincendio();
}

namespace {

// A user's worst settled run among those recorded (zones, variable-level steps, hours of
// demand, the design run before the hours): the prefix naming it, the flow it gave and the
// share of its flow it was asked there.
struct passo_utenza {
    bool registrato = false;
    std::string prefisso;
    double q = 0;
    double quota = 1;
};
// By user; empty when no run was recorded.
std::vector<passo_utenza> peggiori_passi;

// How far flow q falls short at user u asked `quota` of its flow: below 0 not served, else the
// share of the least flow that serves it (1 for a user that asks none).
double misura_servizio(std::int32_t u, double q, double quota) {
    if (!(q > portata_trascurabile())) return -1;
    const double minima = portata_minima_servita(u, quota);
    return minima > 0 ? q / minima : 1;
}

// Whether share s (misura_servizio) is worse than s0 by more than the iteration's error on the
// flows: runs closer than that are equal, and the earliest of them is the one named.
bool serve_peggio(double s, double s0) {
    if (s0 < 0) return false;
    return s < 0 || peggiore_oltre_errore(s, s0);
}

}  // namespace

void segnala_rami_bloccati_aggirati() {
    segnala_percorsi_non_continui();
    if (!rete_con_verifica_utenze() || calcolo_convergente != 1 || !ramo_bloccato_presente()) return;
    // the paths are laid through the blocked branch: a user reached only round it, or a loop left
    // without its equation, has flows the iteration did not solve
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (!utenza_eroga_nel_caso(u)) continue;
        const std::int32_t b = ramo_bloccato_utenza(u);
        if (b == 0 || utenza_isolata(u)) continue;
        segnala_verifica_fallita(nome_utenza(u) + ": percorsi per il ramo bloccato " + str_intero(b) +
                                 ", Q non attendibili");
    }
    if (const std::int32_t n = anelli_senza_equazione(); n > 0)
        segnala_verifica_fallita("rami bloccati:" + str_intero(n, 3) +
                                 " anelli senza equazione, risultati non attendibili");
}

void azzera_passi_utenze() { peggiori_passi.clear(); }

void azzera_utenze_non_servite() {
    utenze_non_servite = 0;
    esiti_utenze.clear();
}

void registra_passo_utenze(const std::string& prefisso) {
    if (!rete_con_verifica_utenze()) return;
    peggiori_passi.resize(static_cast<std::size_t>(std::max<std::int32_t>(num_utenze, 0)) + 1);
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (!utenza_giudicata(u)) continue;
        passo_utenza& p = peggiori_passi[static_cast<std::size_t>(u)];
        const double q = portata_erogatore(u);
        const double quota = quota_domanda(u);
        if (!p.registrato || serve_peggio(misura_servizio(u, q, quota), misura_servizio(u, p.q, p.quota)))
            p = {true, prefisso, q, quota};
    }
}

void registra_progetto_utenze() {
    if (!peggiori_passi.empty() || zona_corrente > 0 || calcolo_convergente != 1) return;
    registra_passo_utenze({});
}

int segnala_utenze_non_servite() {
    if (peggiori_passi.empty()) {
        // after a calculation by zones no zone settled; flows that did not settle are no result
        // to check a user on
        if (zona_corrente > 0 || calcolo_convergente != 1) return utenze_non_servite;
        utenze_non_servite = 0;
        esiti_utenze.assign(static_cast<std::size_t>(std::max<std::int32_t>(num_utenze, 0)) + 1,
                            esito_utenza::servita);
        if (!rete_con_verifica_utenze()) return 0;
        eccessi_quota_fissa senza_legge;
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            if (!utenza_giudicata(u)) continue;
            const double q = portata_erogatore(u);
            const double quota = quota_domanda(u);
            const esito_utenza e = giudica_utenza(prefisso_caso(u), u, q, quota);
            esiti_utenze[static_cast<std::size_t>(u)] = e;
            if (e == esito_utenza::non_servita) ++utenze_non_servite;
            senza_legge.aggiungi(prefisso_caso(u), u, q, quota);
        }
        senza_legge.stampa();
        return utenze_non_servite;
    }
    // runs recorded (settled ones only, whether or not the last one settled): each user once,
    // on its worst
    int n = 0;
    esiti_utenze.assign(static_cast<std::size_t>(std::max<std::int32_t>(num_utenze, 0)) + 1,
                        esito_utenza::servita);
    eccessi_quota_fissa senza_legge;
    for (std::int32_t u = 1; u <= num_utenze && u < static_cast<std::int32_t>(peggiori_passi.size()); ++u) {
        const passo_utenza& p = peggiori_passi[static_cast<std::size_t>(u)];
        if (!p.registrato) continue;
        const std::string prefisso = prefisso_caso(u) + p.prefisso;
        const esito_utenza e = giudica_utenza(prefisso, u, p.q, p.quota);
        esiti_utenze[static_cast<std::size_t>(u)] = e;
        if (e == esito_utenza::non_servita) ++n;
        senza_legge.aggiungi(prefisso, u, p.q, p.quota);
    }
    senza_legge.stampa();
    utenze_non_servite = n;
    return utenze_non_servite;
}

void registra_zona_utenze(int zona) { registra_passo_utenze("zona" + str_intero(zona, 3) + ": "); }

void segnala_non_convergente(const std::string& prefisso) {
    segnala_verifica_fallita(prefisso + "calcolo iterativo non convergente");
}

namespace {
std::int32_t ramo_iniziale_derivazione(int d) {
    const trete& t = derivazioni[d];
    return t.nr >= 1 ? t.ramo[1] : 0;
}

// A tank or an inlet beyond the junction (node 1) feeds the network through the derivation: its
// flow comes back by right.
bool derivazione_alimentata(int d) {
    const trete& t = derivazioni[d];
    for (int j = 2; j <= t.nodi_memorizzati(); ++j) {
        const std::int32_t nodo = t.nodo[j];
        if (ingresso_del_nodo(static_cast<std::int16_t>(nodo)) != 0) return true;
        for (std::int32_t u = 1; u <= num_utenze; ++u)
            if (utenze[u].nodo == nodo && utenza_serbatoio(u)) return true;
    }
    return false;
}

// The dead end that the branch reaches from `nodo` through nodes of two branches, when it is
// no inlet and no user stands on the way; 0 otherwise.
std::int32_t estremo_cieco(std::int32_t ramo, std::int32_t nodo) {
    for (std::int32_t passi = 0; passi <= num_rami; ++passi) {
        if (nodo < 1 || nodo > std::min(num_nodi, max_nodi) || utenza_al_nodo(nodo)) return 0;
        const trami_nodo& t = tabella_rami_nodo[nodo];
        if (t.num == 1) {
            for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_ingressi, max_ingressi); ++i)
                if (nodo_ingresso[i] == nodo) return 0;
            return nodo;
        }
        if (t.num != 2) return 0;
        ramo = t.rami[1] == ramo ? t.rami[2] : t.rami[1];
        nodo = nodo_oltre_ramo(ramo, nodo);
    }
    return 0;
}

}  // namespace

void segnala_pompe_su_rami_ciechi() {
    // a free end of an air or drainage network is open to the air: a fan (P= in both) may blow
    // through it
    if (rete_aeraulica()) return;
    bool trovate = false;
    for (int k = 1; k <= num_slot_pompe; ++k) {
        const std::int32_t ramo = dati_generali.rami_pompe[k];
        if (dati_generali.codici_pompe[k] == 0 || ramo < 1 || ramo > std::min(num_rami, max_rami)) continue;
        std::int32_t cieco = estremo_cieco(ramo, rami[ramo].nodo_fin);
        if (cieco == 0) cieco = estremo_cieco(ramo, rami[ramo].nodo_iniz);
        if (cieco == 0) continue;
        const std::string nome =
            "pompa" + str_intero(k, 2) + " cod." + str_intero(dati_generali.codici_pompe[k]);
        segnala_verifica_fallita(voce_report(
            nome + " ramo " + str_intero(ramo) + " cieco: il nodo " + str_intero(cieco) +
                " non ha utenza, portata nulla",
            nome + " ramo " + str_intero(ramo) + " cieco nel nodo " + str_intero(cieco) + ": portata nulla"));
        trovate = true;
    }
    if (trovate) scrivi_riga_tabulato("un ingresso si disegna dal suo estremo libero verso la rete");
}

bool derivazione_negativa(int d) {
    const std::int32_t r = ramo_iniziale_derivazione(d);
    return r >= 1 && r <= num_rami && rami[r].portata < -portata_trascurabile() && !derivazione_alimentata(d);
}

void stampa_portate_negative() {
    if (dati_generali.quote_variabili == 1) return;
    int n = 0;
    for (int d = 1; d <= num_derivazioni; ++d)
        if (!derivazioni[d].chiusa && derivazione_negativa(d)) ++n;
    if (n == 0) return;

    riga_separatore_tabulato();
    // one failed check a calculation: the batch summary repeats the report
    const std::string titolo = "portate delle derivazioni negative";
    if (errore_nel_log(titolo))
        scrivi_riga_rossa(titolo);
    else
        segnala_verifica_fallita(titolo);
    scrivi_riga_tabulato("%..ramo....Q.........Tubo......nodo....QG....");
    scrivi_riga_tabulato(std::string("      ") + (rete_antincendio() ? " L/m" : " mc/h") + "    " +
                         "......................." + "m");
    int percorsi_trovati[10] = {};
    int num_trovati = 0;
    for (int d = 1; d <= num_derivazioni; ++d) {
        if (!derivazione_negativa(d)) continue;
        const std::int32_t r = ramo_iniziale_derivazione(d);
        const tramo& b = rami[r];
        std::string nome;
        if (b.tubazione != 0) nome = "  " + nome_tubo(b.tubazione).str();
        std::string quota;
        for (std::int32_t u = 1; u <= num_utenze; ++u)
            if (utenze[u].ramo == r) {
                quota = " " + str_reale(utenze[u].quota, 5, 2);
                break;
            }
        scrivi_riga_tabulato(colonna("  " + str_intero(r, 4), 8) +
                             colonna("  " + str_reale(b.portata, 7, 3), 10) + colonna(nome, 10) +
                             colonna("  " + str_intero(b.nodo_fin, 4), 8) + colonna(quota, 8) + "  Q<0!");
        const std::int32_t p = percorso_del_nodo(b.nodo_fin);
        if (p >= 1 && num_trovati < 10) percorsi_trovati[num_trovati++] = p;
    }
    for (int k = 0; k < num_trovati; ++k) {
        riga_separatore_tabulato();
        scrivi_riga_tabulato("dettaglio del percorso  a cui appartiene  la derivazione");
        riga_separatore_tabulato();
        servizi_del_calcolo().verifica_percorso_derivazione(0, percorsi_trovati[k]);
    }
    riga_separatore_tabulato();
    scrivi_riga_tabulato("le portate negative delle utenze sono dovute o a diametri troppo piccoli");
    scrivi_riga_tabulato("o a errata assegnazione di quote geometriche finali");
    riga_separatore_tabulato();
}

double portata_erogata_totale() {
    for (std::int32_t i = 1; i <= num_nodi; ++i) nodi_visitati[i] = 0;
    double totale = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& ut = utenze[u];
        if (rete_antincendio() && !utenza_eroga_nel_caso(u)) continue;
        if (ut.nodo < 1 || ut.nodo > num_nodi || nodi_visitati[ut.nodo] != 0) continue;
        nodi_visitati[ut.nodo] = 1;
        double q = 0;
        std::int32_t codice = 0;
        somma_portata_utenza_nodo(ut.nodo, q, codice);
        totale += q;
    }
    return totale;
}

void volume_acqua_rete() {
    // sewers: the channel sections carry no volume the program knows
    if (rete_irrigatori() || rete_riscaldamento() || rete_aeraulica() || rete_idrosanitaria() || rete_gas() ||
        rete_generica() || rete_fognature())
        return;
    const double v = volume_acqua_impianto();
    const double d = portata_erogata_totale();
    scrivi_riga_tabulato("volume acqua nelle tubazioni=" + str_reale(v, 8, 1) + " litri");
    if (!rete_antincendio()) return;
    scrivi_riga_tabulato("portata erogata totale      =" + str_reale(d, 8, 1) + " L/min");
    scrivi_riga_tabulato("portata erogata totale      =" + str_reale(d * 0.06, 8, 1) + " mc/h");
}

double tratti_tubazioni() { return rete_due_tubi() ? 2 : 1; }

double volume_acqua_impianto() {
    double volume = 0;  // m3
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        if (!(r.lunghezza > 0)) continue;
        carica_tubo(tubo_ramo(b));
        const double d = tubo_corrente.diametro_interno / 1000;
        volume += r.lunghezza * std::numbers::pi * d * d / 4;
    }
    return volume * 1000 * tratti_tubazioni();
}

}  // namespace idraven

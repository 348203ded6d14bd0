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
#include "calc/calcolo_cross.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "calc/utenze_rete.h"
#include "calc/zone_calcolo.h"
#include "components/canali.h"
#include "components/dimensionamento_rami.h"
#include "components/erogatori.h"
#include "components/tubazioni.h"
#include "input/utenze_testo.h"

namespace idraven {


namespace {

// The text padded with blanks and cut to the width.
std::string colonna(std::string_view s, std::size_t larghezza) {
    return utf8_sinistra(utf8_riempi_destra(s, larghezza), larghezza);
}

}  // namespace

void testo_caso_calcolo(std::string& testo) {
    switch (caso_calcolo) {
        case 1:
            testo = "+favorite";
            break;
        case 2:
            testo = "-favorite";
            break;
        case 3:
            testo = "attive";
            break;
        case 4:
            testo = "+favorite/-favorite";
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
        double v = 0;
        if (rete_aeraulica()) {
            if (r.tubazione < 1 || r.tubazione > num_canali) continue;
            v = velocita_canale(r.tubazione, q);
        } else {
            if (!tubo_in_archivio(r.tubazione)) continue;
            carica_tubo(r.tubazione);
            const double d = tubo_corrente.diametro_interno;
            v = rete_antincendio() ? q * 21.18 / (d * d) : q * 353 / (d * d);
            if (rete_aria_compressa()) v = q * 353 / (d * d * pressione);
        }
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

std::string verdetto_calcolo() {
    if (calcolo_convergente != 1) return "@Il calcolo iterativo non converge";
    if (utenze_non_servite > 0)
        return "@Il calcolo converge ma la rete non serve tutte le utenze (" + str_intero(utenze_non_servite) +
               " non servite)";
    if (verifiche_fallite > 0)
        return "@Il calcolo converge ma " + str_intero(verifiche_fallite) +
               " verifiche non superate: vedi report errori";
    if (!tabella_incompleta.empty())
        return "@Il calcolo converge ma la tabella " + tabella_incompleta + " è incompleta: vedi report errori";
    // an error the data logged (a value refused, a text out of place) leaves a result the
    // calculation cannot stand behind either
    if (num_log_errori > 0)
        return "@Il calcolo converge ma con " + str_intero(num_log_errori) +
               " errori registrati: vedi report errori";
    return "%Il calcolo iterativo è OK";
}

std::vector<std::string> altre_cause_verdetto() {
    std::vector<std::string> righe;
    if (calcolo_convergente != 1) return righe;
    if (utenze_non_servite > 0 && verifiche_fallite > 0)
        righe.push_back("@inoltre " + str_intero(verifiche_fallite) + " verifiche non superate: vedi report errori");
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

std::string verdetto_verifiche() {
    if (verifiche_fallite > 0)
        return "@verifiche non superate: " + str_intero(verifiche_fallite) + ", vedi report errori";
    if (!tabella_incompleta.empty()) return "@tabella " + tabella_incompleta + " incompleta: vedi report errori";
    // as in the iterated kinds, an error the data logged leaves a result not to be stood behind
    if (num_log_errori > 0)
        return "@calcolo eseguito con " + str_intero(num_log_errori) + " errori registrati: vedi report errori";
    return {};
}

namespace {

// The flow a user of a generic, aqueduct or irrigation network asks (its text's, m3/h: an
// irrigator's is its nominal flow), 0 when it asks none.
double portata_richiesta(std::int32_t u) {
    if (!rete_generica() && !rete_acquedotto() && !rete_irrigatori()) return 0;
    const tutenza& x = utenze[u];
    const bool irrigatore = rete_irrigatori() && x.tipo_utenza == 12;
    if (x.tipo_utenza != 10 && x.tipo_utenza != 20 && !irrigatore) return 0;
    if (x.comando < 1 || x.comando > std::min<std::int32_t>(num_utenze_testo, max_utenze_testo)) return 0;
    return utenze_testo[x.comando].portata;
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

// The least flow that serves user u: the catalogue's least flow, else the flow it asks; 0 when
// it asks none.
double portata_minima_servita(std::int32_t u) {
    const double richiesta = portata_richiesta(u);
    if (!(richiesta > 0)) return 0;
    const double catalogo = portata_catalogo_utenza(u, richiesta);
    return catalogo > 0 ? catalogo : richiesta;
}

// A user that delivers less than the least flow that serves it, by more than the iteration's
// error on the flows (0.1 %, with a margin), fails the check; its line names what it was
// judged against: that catalogue flow, or the share it gets of the flow it asks.
constexpr double tolleranza_servita = 0.01;

void segnala_servita_in_parte(const std::string& prefisso, std::int32_t u, double q) {
    const double minima = portata_minima_servita(u);
    if (!(minima > 0) || q >= (1 - tolleranza_servita) * minima) return;
    const double richiesta = portata_richiesta(u);
    const bool catalogo = portata_catalogo_utenza(u, richiesta) > 0;
    const std::string portata = " Q=" + str_reale(q, 1, 3);
    const std::string servita = ": servita in parte";
    if (!catalogo) {
        const std::string breve = " Q=" + str_reale(100 * q / minima, 1, 1) + "% della richiesta" + servita;
        segnala_verifica_fallita(riga_utenza(
            prefisso, u,
            portata + " di " + str_reale(richiesta, 1, 3) + " (" + str_reale(100 * q / richiesta, 1, 1) + "%)" + servita,
            breve));
        return;
    }
    // the catalogue's own figure, or the share of it the user asks beside that figure; the share
    // alone where the figures leave no room
    const std::string record = str_reale(portata_catalogo_record(u), 1, 3);
    const std::string proprio = str_reale(minima, 1, 3);
    if (proprio == record) {
        segnala_verifica_fallita(riga_utenza(prefisso, u, portata + " < catalogo " + record + servita,
                                             " Q=" + str_reale(100 * q / minima, 1, 1) + "% del catalogo" + servita));
        return;
    }
    const std::string breve = " Q=" + str_reale(100 * q / minima, 1, 1) + "% del minimo" + servita;
    std::string riga = riga_utenza(prefisso, u, portata + " < minimo " + proprio + " (catalogo " + record + ")" + servita,
                                   "");
    if (riga == spazi_singoli(prefisso + nome_utenza(u))) riga = riga_utenza(prefisso, u, portata + " < minimo " + proprio + servita, breve);
    segnala_verifica_fallita(riga);
}

// Whether user u is one the users' check judges: an active outlet of a kind whose users
// draw by the head reaching them (no tank, no second half of a split outlet).
bool utenza_giudicata(std::int32_t u) {
    const tutenza& x = utenze[u];
    return x.ramo != 0 && x.stato != 2 && !utenza_serbatoio(u) && !seconda_meta_erogatore(u);
}

// Judges user u at flow q after `prefisso`: a red line when it is not served (counted in the
// answer) or served in part (a failed check). True when not served.
bool giudica_utenza(const std::string& prefisso, std::int32_t u, double q) {
    // the flow an outlet gives follows from the head reaching it: none (nought, whatever the
    // sign of its round-off) means the head there is not above the one the user asks
    if (q > portata_trascurabile()) {
        segnala_servita_in_parte(prefisso, u, q);
        return false;
    }
    const std::string resto = " Q=" + str_reale(q, 1, 3) + ": utenza non servita";
    const std::string riga = riga_utenza(prefisso, u, resto, resto);
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    return true;
}

bool rete_con_verifica_utenze() {
    return rete_generica() || rete_acquedotto() || rete_irrigatori() || rete_antincendio();
}

}  // namespace

namespace {

// The active users the current flows do not serve, each named in a red line that starts with
// `prefisso`; their count.
int conta_utenze_non_servite(const std::string& prefisso) {
    if (!rete_con_verifica_utenze()) return 0;
    int n = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenza_giudicata(u) && giudica_utenza(prefisso, u, portata_erogatore(u))) ++n;
    return n;
}

// A user's worst settled step of a variable-level run: the step (0 none) and the flow it gave.
struct passo_utenza {
    int passo = 0;
    double q = 0;
};
// By user; empty when no variable-level step was recorded.
std::vector<passo_utenza> peggiori_passi;

// How far flow q falls short at user u: below 0 not served, else the share of the least flow
// that serves it (1 for a user that asks none).
double misura_servizio(std::int32_t u, double q) {
    if (!(q > portata_trascurabile())) return -1;
    const double minima = portata_minima_servita(u);
    return minima > 0 ? q / minima : 1;
}

}  // namespace

void azzera_passi_utenze() { peggiori_passi.clear(); }

void registra_passo_utenze(int passo) {
    if (!rete_con_verifica_utenze()) return;
    peggiori_passi.resize(static_cast<std::size_t>(std::max<std::int32_t>(num_utenze, 0)) + 1);
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (!utenza_giudicata(u)) continue;
        passo_utenza& p = peggiori_passi[static_cast<std::size_t>(u)];
        const double q = portata_erogatore(u);
        // the earliest of equally bad steps
        if (p.passo == 0 || misura_servizio(u, q) < misura_servizio(u, p.q)) p = {passo, q};
    }
}

int segnala_utenze_non_servite() {
    // after a calculation by zones each zone has checked its own users; flows that did not
    // settle are no result to check a user on
    if (zona_corrente > 0 || calcolo_convergente != 1) return utenze_non_servite;
    if (peggiori_passi.empty()) {
        utenze_non_servite = conta_utenze_non_servite({});
        return utenze_non_servite;
    }
    // variable levels: each user on its worst settled step
    int n = 0;
    for (std::int32_t u = 1; u <= num_utenze && u < static_cast<std::int32_t>(peggiori_passi.size()); ++u) {
        const passo_utenza& p = peggiori_passi[static_cast<std::size_t>(u)];
        if (p.passo > 0 && giudica_utenza("passo" + str_intero(p.passo, 3) + ": ", u, p.q)) ++n;
    }
    utenze_non_servite = n;
    return utenze_non_servite;
}

void segnala_utenze_non_servite_zona(int zona) {
    utenze_non_servite += conta_utenze_non_servite("zona" + str_intero(zona, 3) + ": ");
}

void stampa_portate_negative() {
    if (dati_generali.quote_variabili == 1) return;
    auto ramo_iniziale = [](int d) -> std::int32_t {
        const trete& t = derivazioni[d];
        return t.nr >= 1 ? t.ramo[1] : 0;
    };
    // a flow within the round-off of nought is none, not a negative one
    auto negativo = [](std::int32_t r) {
        return r >= 1 && r <= num_rami && rami[r].portata < -portata_trascurabile();
    };
    int n = 0;
    for (int d = 1; d <= num_derivazioni; ++d)
        if (!derivazioni[d].chiusa && negativo(ramo_iniziale(d))) ++n;
    if (n == 0) return;

    riga_separatore_tabulato();
    scrivi_riga_tabulato("@portate delle derivazioni negative");
    scrivi_riga_tabulato("%..ramo....Q.........Tubo......nodo....QG....");
    scrivi_riga_tabulato(std::string("      ") + (rete_antincendio() ? " L/m" : " mc/h") + "    " +
                         "......................." + "m");
    int percorsi_trovati[10] = {};
    int num_trovati = 0;
    for (int d = 1; d <= num_derivazioni; ++d) {
        const std::int32_t r = ramo_iniziale(d);
        if (!negativo(r)) continue;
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
        if (rete_antincendio()) {
            if (ut.stato == 2) continue;
            if (caso_piu_favorito != 0 && ut.stato != 3) continue;
            if (caso_meno_favorito != 0 && ut.stato != 4) continue;
        }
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
    if (rete_irrigatori() || rete_riscaldamento() || rete_aeraulica() || rete_idrosanitaria() || rete_gas() ||
        rete_generica())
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
        carica_tubo(r.tubazione);
        const double d = tubo_corrente.diametro_interno / 1000;
        volume += r.lunghezza * std::numbers::pi * d * d / 4;
    }
    return volume * 1000 * tratti_tubazioni();
}

}  // namespace idraven

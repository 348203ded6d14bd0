#include "calc/driver/dimensionamento_progetto.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_incomplete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "calc/gas_media_pressione.h"
#include "calc/imposta_gas.h"
#include "calc/portate_utenze.h"
#include "calc/pressioni_nodi.h"
#include "calc/prospetti_uni806.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"
#include "components/canali.h"
#include "components/dimensionamento_rami.h"
#include "components/dimensionamento_tubi.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "results/dati_progetto.h"
#include "results/formattatori_report.h"
#include "results/tabelle_rami.h"
#include "results/tabelle_terminali.h"
#include "results/tabelle_utenze.h"

namespace idraven {

std::uint16_t num_riepiloghi = 0;

namespace {

constexpr double perdita_ramo_senza_tubo = 250;  // Pa/m, a branch left without a pipe
constexpr double perdita_serie_default = 300;    // Pa/m, the series choice without a design loss

// Sizes one branch as the project sizing does, at `perdita` Pa/m in place of the project's value.
void dimensiona_ramo_a(std::int32_t ramo, double perdita, bool report) {
    const double progetto = dati_generali.perdita_ammessa;
    dati_generali.perdita_ammessa = perdita;
    dimensiona_ramo(ramo, report);
    dati_generali.perdita_ammessa = progetto;
}

}  // namespace

void scrivi_riga_corta(std::string_view testo) { scrivi_riga_tabulato(utf8_sinistra(testo, 80)); }

void dimensiona_tubazioni() {
    for (std::int32_t b = 1; b <= num_rami; ++b) rami[b].portata_nominale_salvata = rami[b].portata;
    mostra_avanzamento("dimensionamento tubazioni..");
    imposta_fluido_rete();
    formula_attrito = 0;
    if (!rete_riscaldamento()) assegna_portate_utenze();
    if (rete_gas()) {
        imposta_gas();
        return;
    }
    // compressed air keeps the air at its supply pressure set just above
    if (!rete_antincendio() && !rete_aeraulica() && !rete_aria_compressa()) {
        densita = densita_fluido(dati_generali.fluido);
        viscosita = viscosita_fluido(dati_generali.fluido);
    }

    const double pam = dati_generali.perdita_ammessa;
    if (pam > 0) {
        const bool aria = rete_aeraulica();
        const campi_tabella campi{{4, "ramo", ""},
                                  {10, "Q", rete_antincendio() ? "L/min" : "mc/h"},
                                  {9, "L", "m"},
                                  {30, aria ? "canale" : "tubazione", "", 2}};
        std::vector<std::string> righe;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            // a branch of fixed size keeps its pipe and has no row
            const bool riga = ramo_valido(b) && !(rami[b].diametro_fisso != 0 && rami[b].tubazione > 0);
            dimensiona_ramo(b, false);
            if (!riga) continue;
            const tramo& r = rami[b];
            riga_campi c(campi);
            c.intero(b).numero(std::fabs(r.portata), 4).numero(r.lunghezza, 3);
            c.testo(aria ? nome_canale(r.tubazione).str() : nome_tubo(r.tubazione).str());
            righe.push_back(c.str());
        }
        scrivi_tabella_campi(
            "progettotubazioni",
            "Progetto tubazioni con una perdita di carico assegnata di " + str_reale(pam, 0, 0) + " Pa/m",
            campi, righe);
        scrivi_riga_tabulato("dimensionate " + str_intero(conta_rami_da_dimensionare(), 4) +
                             " tubazioni a pam=" + str_reale(pam, 6, 0) + " Pa/m");
        riga_separatore_tabulato();
    }

    if (!rete_aeraulica()) {
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            if (rami[b].tubazione != 0) continue;
            rami[b].portata_nominale_salvata = rami[b].portata;
            dimensiona_ramo_a(b, perdita_ramo_senza_tubo, false);
            scrivi_riga_tabulato("ramo=" + str_intero(b, 4) +
                                 " con dimensionamento assente,progetto con pam=250 Pa/m Diam=" +
                                 nome_tubo(rami[b].tubazione).str());
            std::int32_t codice = 0;
            scegli_tubo_serie(dati_generali.serie_progetto, b, codice, pam > 0 ? pam : perdita_serie_default,
                              std::fabs(rami[b].portata));
            if (codice > 0) rami[b].tubazione = codice;
        }
    }
    report_calcolo_rami(1);
    for (std::int32_t b = 1; b <= num_rami; ++b)
        if (rami[b].bloccato == 1) scrivi_riga_tabulato("ramo:" + str_intero(b, 4) + " bloccato");
}

void calcolo_rete_gas() {
    // the medium-pressure sizing sizes at gradients of its own; the project keeps the loss it
    // was given, so that a second calculation (and the saved project) is the same as the first
    const double perdita_progetto = dati_generali.perdita_ammessa;
    controlla_lunghezze();
    imposta_gas();
    if (stop_calcolo != 0) return;  // no loss law for the fluid: no figure can be given
    report_parametri_progetto(0);
    const bool media = classe_pressione_gas == 1;
    if (media) {
        dimensiona_gas_media();
        iterazione_gas_media(400);
    }
    // the medium-pressure sizing works at each path's own gradient; the low-pressure sizing
    // and its check at the drop the user allows
    dati_generali.perdita_ammessa = perdita_progetto;
    if (media)
        assegna_valvole_utenze();
    else
        dimensiona_rete_gas();
    report_calcolo_rami(0);
    if (media) verifica_gas_media();
    report_carichi_utenze();
    if (rete_con_quote_nodi()) calcola_pressioni_nodi();
    elenca_selezconc();
    if (!media)
        for (const perdita_non_verificata& x : verifica_perdita_utenze()) {
            segnala_verifica_fallita(
                "percorso" + str_intero(x.percorso, 4) + " " + nome_utenza(percorsi[x.percorso].utenza) +
                " perdita=" + str_reale(x.perdita, 1, 3) +
                " Pa > ammessa=" + str_reale(dati_generali.perdita_ammessa, 1, 3) + " Pa");
        }
    stampa_formule_perdite_gas();
    stampa_lunghezze_equivalenti_gas();
    dati_generali.perdita_ammessa = perdita_progetto;
}

void calcolo_rete_idrosanitaria() {
    controlla_lunghezze();
    report_parametri_progetto(0);
    dimensiona_uni806();
    report_calcolo_rami(0);
    report_carichi_utenze();
}

void calcolo_corpi_termici() {
    controlla_lunghezze();
    double totale = 0;
    calcolo_reale = 0;
    report_emissione_corpi_termici(1, totale, 1);
    if (!riscaldamento_senza_pompe()) {
        calcolo_reale = 1;
        report_emissione_corpi_termici(0, totale, 1);
    }
    if (rete_fancoil()) report_perdite_fancoil();
}

double prevalenza_minima_ramo(std::int32_t ramo) {
    double h = 0;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        if (dati_generali.rami_pompe[i] < 1 || dati_generali.codici_pompe[i] == 0 ||
            dati_generali.rami_pompe[i] != ramo)
            continue;
        carica_pompa(dati_generali.codici_pompe[i]);
        // the group's head at the foot of its range, as the calculation reads it
        double qlo = 0, qhi = 0;
        range_pompa_slot(i, qlo, qhi);
        h = prevalenza_pompa_slot(i, qlo);
        // speed 0 is no speed law (the affinity law has no head at rest), as for the plant pumps
        const int v = dati_generali.velocita_pompe[i];
        if (v > 0 && v < 100) break;
    }
    return h;
}

namespace {

// A path whose lift is not above this (m) lifts nothing: water just reaches the level with no
// head to move it, and a level equal to the head is not taken as above it by its round-off.
constexpr double prevalenza_nulla = 1e-6;

}  // namespace

void controlla_quote_pompe() {
    const campi_tabella campi{{8, "percorso", ""},  {10, "H fin", "m"},     {10, "H iniz", "m"},
                              {10, "H pompa", "m"}, {10, "Htot", "m"},      {9, "nodo fin", ""},
                              {8, "nodo in", ""},   {15, "verifica", "", 2}};
    // the active open paths (in the cases of the most and least favoured users, that case's
    // users' paths: each path is checked in one case only); each one's lift, and the best lift
    // a path the iteration solves gives to each end node: a node lifted from one inlet is served
    // whatever another, lower inlet (or a path through a blocked branch) could give it
    const auto elencato = [](std::int32_t k) { return percorsi[k].chiuso != 1 && percorsi[k].attivo != 0; };
    // the paths of the tanks the iteration reaches
    std::vector<std::int32_t> percorsi_serbatoi;
    const auto serbatoio_finale = [](const tpercorso& p) {
        return p.utenza >= 1 && p.utenza <= num_utenze && utenza_serbatoio(p.utenza);
    };
    std::vector<double> h_tot(static_cast<std::size_t>(std::max<std::int32_t>(num_percorsi, 0)) + 1, 0.0);
    std::vector<double> h_pompa(h_tot.size(), 0.0);
    std::vector<std::uint8_t> sollevato(static_cast<std::size_t>(max_nodi) + 1, 0);
    // the inlet node of the first path that lifts each node, and whether paths from another
    // inlet lift it too
    std::vector<std::int32_t> ingresso_sollevante(sollevato.size(), 0);
    std::vector<std::uint8_t> sollevato_da_piu(sollevato.size(), 0);
    auto indice_nodo = [](std::int32_t nodo) {
        return nodo >= 1 && nodo <= max_nodi ? static_cast<std::size_t>(nodo) : std::size_t{0};
    };
    // an open path left out carries nothing for one reason: its users do not deliver in this
    // case (whatever its branches), or else a blocked branch cuts it
    std::vector<std::uint8_t> nodo_erogante(sollevato.size(), 0);
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenza_eroga_nel_caso(u) && indice_nodo(utenze[u].nodo) != 0)
            nodo_erogante[indice_nodo(utenze[u].nodo)] = 1;
    int non_attivi = 0, con_ramo_bloccato = 0;
    for (std::int32_t k = 1; k <= num_percorsi; ++k) {
        if (!elencato(k)) {
            if (percorsi[k].chiuso == 1) continue;
            const bool alimentato = nodo_erogante[indice_nodo(percorsi[k].nodo_finale)] != 0;
            ++(alimentato && primo_ramo_bloccato(k) != 0 ? con_ramo_bloccato : non_attivi);
            continue;
        }
        const tpercorso& p = percorsi[k];
        const std::size_t i = static_cast<std::size_t>(k);
        const int n = std::clamp<int>(p.num_rami, 0, max_rami_percorso);
        for (int j = 1; j <= n; ++j) h_pompa[i] += prevalenza_minima_ramo(p.rami[j]);
        h_tot[i] = h_pompa[i] - p.quota_finale + p.quota_iniziale;
        const std::size_t n_fin = indice_nodo(p.nodo_finale);
        if (h_tot[i] > prevalenza_nulla && percorso_risolto(k) && n_fin != 0) {
            if (sollevato[n_fin] == 0)
                ingresso_sollevante[n_fin] = p.nodo_iniziale;
            else if (ingresso_sollevante[n_fin] != p.nodo_iniziale)
                sollevato_da_piu[n_fin] = 1;
            sollevato[n_fin] = 1;
        }
        // a tank the iteration reaches holds its level: a head for the nodes below it that are
        // fed from the same inlet
        if (serbatoio_finale(p) && percorso_risolto(k)) percorsi_serbatoi.push_back(k);
    }
    // whether a tank of the same inlet, above the end of path k, feeds it: the route from the
    // tank to that end (the branches of one of the two paths only) holds no pump, which would
    // stand against the water coming back from the tank
    const auto servito_da_serbatoio = [&](std::int32_t k) {
        const tpercorso& p = percorsi[k];
        const auto rami_di = [](const tpercorso& x) {
            const int n = std::clamp<int>(x.num_rami, 0, max_rami_percorso);
            return std::vector<std::int32_t>(x.rami.begin() + 1, x.rami.begin() + 1 + n);
        };
        const std::vector<std::int32_t> propri = rami_di(p);
        for (const std::int32_t t : percorsi_serbatoi) {
            const tpercorso& s = percorsi[t];
            if (s.nodo_iniziale != p.nodo_iniziale || !(s.quota_finale > p.quota_finale + prevalenza_nulla))
                continue;
            const std::vector<std::int32_t> del_serbatoio = rami_di(s);
            const auto fuori = [](const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
                return std::any_of(a.begin(), a.end(), [&b](std::int32_t r) {
                    return std::find(b.begin(), b.end(), r) == b.end() && prevalenza_minima_ramo(r) != 0;
                });
            };
            if (!fuori(propri, del_serbatoio) && !fuori(del_serbatoio, propri)) return true;
        }
        return false;
    };
    std::vector<std::string> righe;
    int insufficienti = 0, da_altro_ingresso = 0, da_altro_percorso = 0, serbatoi = 0, da_serbatoio = 0;
    for (std::int32_t k = 1; k <= num_percorsi; ++k) {
        if (!elencato(k)) continue;
        const tpercorso& p = percorsi[k];
        const std::size_t i = static_cast<std::size_t>(k);
        const bool bloccato = !percorso_risolto(k);
        const std::size_t n_fin = indice_nodo(p.nodo_finale);
        const char* verifica = "ok";
        if (bloccato || !(h_tot[i] > prevalenza_nulla)) {
            if (n_fin != 0 && sollevato[n_fin] != 0) {
                // with one inlet the node is lifted by another of its paths
                const bool altro =
                    sollevato_da_piu[n_fin] != 0 || ingresso_sollevante[n_fin] != p.nodo_iniziale;
                verifica = altro ? "altro ingr." : "altro perc.";
                ++(altro ? da_altro_ingresso : da_altro_percorso);
            } else if (!bloccato && serbatoio_finale(p)) {
                // a tank above the inlet's head feeds the network: its level is not a head it asks
                verifica = "serbatoio";
                ++serbatoi;
            } else if (!bloccato && servito_da_serbatoio(k)) {
                verifica = "da serbatoio";
                ++da_serbatoio;
            } else {
                verifica = "insufficiente";
                ++insufficienti;
                // a path through a blocked branch lifts nothing, whatever its levels
                differisci_verifica_utenza(p.utenza,
                                           "percorso" + str_intero(k, 4) + " nodo finale" +
                                               str_intero(p.nodo_finale, 5) +
                                               (bloccato ? std::string(" ramo bloccato")
                                                         : " Htot=" + str_reale(h_tot[i], 1, 3) + " m"),
                                           ": prevalenza insufficiente");
            }
        }
        riga_campi c(campi);
        c.intero(k).testo_destra(cifre_in_campo(p.quota_finale, 10, 3, 3));
        c.testo_destra(cifre_in_campo(p.quota_iniziale, 10, 3, 3))
            .testo_destra(cifre_in_campo(h_pompa[i], 10, 3, 3));
        c.testo_destra(cifre_in_campo(h_tot[i], 10, 3, 3)).intero(p.nodo_finale).intero(p.nodo_iniziale);
        c.testo(verifica);
        righe.push_back(c.str());
    }
    scrivi_tabella_campi("quotepompe", "Controllo quote geometriche..", campi, righe);
    scrivi_riga_tabulato("La prevalenza pompa >[quota geometrica finale -quota geometrica iniziale]");
    scrivi_riga_tabulato("con la portata minima della pompa");
    scrivi_riga_tabulato("H pompa=prevalenza pompa ");
    scrivi_riga_tabulato("H fin=quota geometrica finale H iniz=quota geometrica iniziale");
    scrivi_riga_tabulato("H tot=H pompa+ Hiniz-H finale");
    if (da_altro_ingresso > 0)
        scrivi_riga_tabulato("altro ingr.=il nodo finale ha Htot>0 da un altro ingresso");
    if (da_altro_percorso > 0)
        scrivi_riga_tabulato("altro perc.=il nodo finale ha Htot>0 da un altro percorso");
    if (serbatoi > 0)
        scrivi_riga_tabulato("serbatoio=il serbatoio è più alto dell'ingresso: alimenta la rete");
    if (da_serbatoio > 0)
        scrivi_riga_tabulato("da serbatoio=il nodo finale è più basso di un serbatoio dello stesso ingresso");
    // the table checks the water of this case: the paths that carry none are named by count
    if (non_attivi == 1)
        scrivi_riga_tabulato("escluso   1 percorso non attivo: la sua utenza non eroga in questo calcolo");
    else if (non_attivi > 1)
        scrivi_riga_tabulato("esclusi" + str_intero(non_attivi, 4) +
                             " percorsi non attivi: le loro utenze non erogano in questo calcolo");
    if (con_ramo_bloccato == 1)
        scrivi_riga_tabulato("escluso   1 percorso con un ramo bloccato: non porta acqua");
    else if (con_ramo_bloccato > 1)
        scrivi_riga_tabulato("esclusi" + str_intero(con_ramo_bloccato, 4) +
                             " percorsi con un ramo bloccato: non portano acqua");
    // each short path is counted after the users' check, once with its user
    if (insufficienti > 0) {
        scrivi_riga_tabulato("VI SONO " + str_intero(insufficienti, 4) +
                             " PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE");
    } else if (const int esclusi = da_altro_ingresso + da_altro_percorso + serbatoi + da_serbatoio;
               esclusi > 0) {
        const char* motivo = " DI SERBATOI O SERVITI DA ALTRA FONTE,";
        if (esclusi == da_altro_ingresso) motivo = " SERVITI DA UN ALTRO INGRESSO,";
        if (esclusi == da_altro_percorso) motivo = " SERVITI DA UN ALTRO PERCORSO,";
        scrivi_riga_tabulato("TUTTI I PERCORSI IDRAULICI, ESCLUSI I" + str_intero(esclusi, 4) + motivo);
        scrivi_riga_tabulato("HANNO PREVALENZA MAGGIORE/UGUALE A QUELLA MINIMA");
        riga_separatore_tabulato();
    } else {
        scrivi_riga_tabulato("TUTTI I PERCORSI IDRAULICI HANNO PREVALENZA MAGGIORE/UGUALE A QUELLA MINIMA");
        riga_separatore_tabulato();
    }
}

namespace {

std::string etichetta_tipo_rete() {
    std::string t;
    if (rete_idrosanitaria()) t = "idrosanitario";
    if (rete_gas_bassa()) t = "gas bp";
    if (rete_gas_media()) t = "gas mp";
    if (rete_radiatori()) t = "radiatori";
    if (rete_fancoil()) t = "fancoil";
    if (rete_generica() && !rete_piscina()) t = "generico";
    if (rete_piscina()) t = "piscina";
    if (rete_antincendio()) t = "antincendio";
    if (rete_irrigatori()) t = "irrigatori";
    if (rete_di_canali()) t = "aeraulica ";
    if (rete_scarichi()) t = "fognature civili ";
    if (rete_acquedotto()) t = "acquedotti ";
    return t;
}

}  // namespace

void riepilogo_calcolo() {
    const std::uint8_t batch = modo_batch;
    ++num_riepiloghi;
    modo_batch = 0;
    scrivi_riga_corta(std::string(54, '-'));
    scrivi_riga_corta("Esame della rete:[" + str_intero(num_riepiloghi, 3) + "]=" + file_progetto);
    scrivi_riga_corta("rami         =" + str_intero(num_rami, 4));
    scrivi_riga_corta("percorsi     =" + str_intero(num_percorsi, 4));
    scrivi_riga_corta("derivazioni  =" + str_intero(num_derivazioni, 4));
    scrivi_riga_corta("Maglie       =" + str_intero(num_maglie, 4));
    scrivi_riga_corta("utenze       =" + str_intero(num_utenze, 4));
    scrivi_riga_corta("tipo di rete=" + etichetta_tipo_rete());
    const bool senza_iterazione = rete_gas() || rete_scarichi() || rete_idrosanitaria();
    // refused before any iteration, in every kind: the cause is in the errors below
    const bool rifiutato = calcolo_senza_risultati != 0 && iterazioni_cross == 0;
    const char* const non_eseguito = "@calcolo non eseguito: cause negli errori elencati sotto";
    if (!senza_iterazione) scrivi_riga_corta("pompe=" + str_intero(num_pompe_presenti(), 3));
    std::string tempo = "Tempo di calcolo=" + tempo_trascorso() + " secondi";
    if (!rete_gas_bassa()) tempo += " numero iterazioni=" + str_intero(iterazioni_cross, 4);
    scrivi_riga_corta(tempo);
    if (rifiutato ||
        (!senza_iterazione && calcolo_convergente != 1 && iterazioni_cross == 0 && num_log_errori > 0)) {
        scrivi_riga_corta(non_eseguito);
    } else if (!senza_iterazione) {
        // the full run's verdict, in the summary's words
        scrivi_riga_corta(verdetto_calcolo(true));
        for (const std::string& r : altre_cause_verdetto()) scrivi_riga_corta(r);
    } else {
        for (const std::string& r : verdetto_verifiche()) scrivi_riga_corta(r);
    }

    scrivi_riga_corta("testi inseriti(escluse le lunghezze)");
    std::array<std::string, 3> righe;
    for (int i = 1; i <= num_testi; ++i) {
        const std::string t = testi[i].str();
        if (t.empty() || std::isdigit(static_cast<unsigned char>(t[0]))) continue;
        for (auto& r : righe)
            if (utf8_lunghezza(r) + utf8_lunghezza(t) <= 75) {
                r += " " + t;
                break;
            }
    }
    for (const auto& r : righe)
        if (!r.empty()) scrivi_riga_corta(r);

    for (int j = 1; j <= righe_log_errori(); ++j)
        scrivi_riga_corta("$[" + str_intero(j, 3) + "] " + log_errori[j].str());
    stampa_portate_negative();
    modo_batch = batch;
}

void stampa_formule_perdite_gas() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Formule impiegate per il calcolo delle perdite di carico");
    scrivi_riga_tabulato("d*=(d/1.22) (22/v)^-0.2  densità fittizia");
    scrivi_riga_tabulato("K renouardt=2320000 d*");
    scrivi_riga_tabulato("d=densità kg/mc  v=viscosità cinematica [cst]  Q[stmc/h] D[mm] L[m]");
    scrivi_riga_tabulato("reti gas in bassa pressione(fino a p<=5 kPa)");
    scrivi_riga_tabulato("K =2320000 d*");
    scrivi_riga_tabulato("DP[Pa]=k x L x  Q^1.82/D^4.82  ");
    scrivi_riga_tabulato("reti gas in media pressione(fino a p<=400 kPa)");
    scrivi_riga_tabulato("K =26,071 d*");
    scrivi_riga_tabulato("P1^2-P2^2=[ K x L x Q^1.82/D^4.82]");
    scrivi_riga_tabulato(" P1,P2[bar]");
}

namespace {

const campi_tabella campi_lunghezze_gas = {{14, "D int", "mm", 0},      {11, "gomito", "m"},
                                           {11, "curva 90°", "m"}, {11, "pezzo a T", "m"},
                                           {11, "Croce", "m"},     {11, "Valvola", "m"}};

}  // namespace

void stampa_lunghezze_equivalenti_gas() {
    // the lengths the calculation uses for each fuel, by the inner diameter classes it uses
    const struct {
        const char* chiave;
        const char* titolo;
        const vettore<vettore<double, 4>, 5>& lunghezze;
    } tabelle[] = {
        {"lunghezzeequiv", "Lunghezze equivalenti delle discontinuità calcolo gas naturale/metano",
         k_concentrate_gas},
        {"lunghezzeequiv2", "Lunghezze equivalenti delle discontinuità calcolo GPL", k_concentrate_gpl},
    };
    for (const auto& t : tabelle) {
        std::vector<std::string> righe;
        for (int c = 1; c <= 4; ++c) {
            riga_campi riga(campi_lunghezze_gas);
            riga.testo(testo_classe_diametro_gas(c));
            for (int f = 1; f <= 5; ++f) riga.numero(t.lunghezze[f][c], 3);
            righe.push_back(riga.str());
        }
        scrivi_tabella_campi(t.chiave, t.titolo, campi_lunghezze_gas, righe);
    }
}

}  // namespace idraven

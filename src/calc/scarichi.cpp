#include "calc/scarichi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/servizi_calcolo.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/catene_ingresso.h"
#include "calc/note_tabelle.h"
#include "calc/verifiche_calcolo.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"

namespace idraven {

vettore<tsezione_canale, max_sezioni_canale> sezioni_circolari;
vettore<tsezione_canale, max_sezioni_canale> sezioni_rettangolari;
vettore<tsezione_canale, max_sezioni_canale> sezioni_trapezoidali;

namespace {

constexpr double diametri_colonna[num_diametri_colonna] = {60, 70, 80, 90, 100, 125, 150, 200};

// EN 12056-2 stack capacities: primary ventilation with square and with swept entries,
// secondary ventilation with square and with swept entries.
constexpr double portate_colonne[num_tabelle_colonne][num_diametri_colonna] = {
    {0.5, 1.5, 2.0, 2.7, 4.0, 5.8, 9.5, 16.0},
    {0.7, 2.0, 2.6, 3.5, 5.2, 7.6, 12.4, 21.0},
    {0.7, 2.0, 2.6, 3.5, 5.6, 7.6, 12.4, 21.0},
    {0.9, 2.6, 3.4, 4.6, 7.3, 10.0, 18.3, 27.3},
};

constexpr int num_diametri_collettore = 7;
constexpr double diametri_collettore[num_diametri_collettore] = {100, 125, 150, 200, 225, 250, 300};

constexpr const char* sezioni_ovoidali[num_sezioni_ovoidali] = {
    "30x45", "40x60", "50x75", "60x90", "70x105", "80x120", "90x135", "100x150", "110x165"};

// Steps of the walk down a stack.
constexpr int passi_colonna = 30;

// EN 12056-2 (System I, whose discharge units and 50 % filling the sizing uses): a stack or a
// branch drain with WCs is at least DN 90, whose pipes have an inner diameter of at least
// 79 mm (Table 1), for at most two WCs; with more it is at least DN 100, 96 mm inside. A
// user text gives only its discharge units; the appliance is the one its name at the node
// gives ("!WC", "!LAV bagno"): the name's first word a code of the appliance archive. A user
// without such a name is taken to have a WC when its units reach a WC's (the smallest of the
// archive's "WC" records, 2.0 by the standard's Table 2), on the safe side.
constexpr int wc_massimi_dn90 = 2;

// The smallest nominal diameter and inner diameter (mm) a pipe carrying `wc` WCs may have
// (0 without WCs).
double dn_minimo_wc(int wc) { return wc == 0 ? 0 : wc <= wc_massimi_dn90 ? 90 : 100; }
double diametro_interno_minimo_wc(int wc) { return wc == 0 ? 0 : wc <= wc_massimi_dn90 ? 79 : 96; }

double unita_wc() {
    double minimo = 0;
    for (int i = 1; i <= num_unita_scarico; ++i) {
        const tunita_scarico& a = unita_scarico[i];
        if (a.valore1 > 0 && a.descrizione.str().find("WC") != std::string::npos &&
            (minimo == 0 || a.valore1 < minimo))
            minimo = a.valore1;
    }
    return minimo > 0 ? minimo : 2.0;
}

// 1 for a WC, 0 for another appliance of the archive, -1 when the name gives none.
int wc_dal_nome(const std::string& nome) {
    const std::string codice = nome.substr(0, nome.find_first_of(" ,"));
    if (codice.empty()) return -1;
    for (int i = 1; i <= num_unita_scarico; ++i) {
        const tunita_scarico& a = unita_scarico[i];
        if (a.codice.str() == codice) return a.descrizione.str().find("WC") != std::string::npos ? 1 : 0;
    }
    return -1;
}

// For each user, 1 when it is a WC, 0 when not, -1 when only its units say: the k-th name at
// a node is the k-th appliance's there (a user with units; a continuous flow takes none).
std::vector<int> wc_utenze() {
    std::vector<std::vector<std::string>> nomi(static_cast<std::size_t>(num_nodi) + 1);
    for (std::int32_t i = 1; i <= num_nomi_utenze; ++i) {
        const std::int32_t n = nomi_utenze[i].nodo;
        if (n >= 1 && n <= num_nodi) nomi[static_cast<std::size_t>(n)].push_back(nomi_utenze[i].nome.str());
    }
    std::vector<int> wc(static_cast<std::size_t>(num_utenze) + 1, -1);
    std::vector<std::size_t> visti(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const std::int32_t n = utenze[u].nodo;
        if (n < 1 || n > num_nodi || !(utenze[u].portata_utenza > 0)) continue;
        const auto& elenco = nomi[static_cast<std::size_t>(n)];
        std::size_t& k = visti[static_cast<std::size_t>(n)];
        if (k < elenco.size()) wc[static_cast<std::size_t>(u)] = wc_dal_nome(elenco[k]);
        ++k;
    }
    return wc;
}

// Users whose WC was guessed from their units in the last sizing (those a pipe carries).
int wc_dalle_unita = 0;

// The users of the last sizing whose discharge no pipe carries: their node starts no branch
// of any path (the outfall, or a text bound there from afar).
std::vector<std::int32_t> utenze_non_portate;

// The WCs whose discharge each branch carries, down their drainage chains.
std::vector<int> rami_con_wc;

int wc_ramo(std::int32_t ramo) {
    return ramo >= 1 && static_cast<std::size_t>(ramo) < rami_con_wc.size()
               ? rami_con_wc[static_cast<std::size_t>(ramo)]
               : 0;
}

double portata_scarico(double unita, double continua) {
    return dati_generali.pressione_minima_erogatori * std::sqrt(std::max(0.0, unita)) + continua;
}

// The stack table a branch asks for: its own when not 0, else the project's.
long long tabella_richiesta(std::int32_t ramo) {
    const double propria = rami[ramo].leq_aggiunta;
    if (propria != 0) return static_cast<long long>(std::trunc(propria));
    return dati_generali.passi_quote_variabili;
}

bool tabella_valida(long long t) { return t >= 1 && t <= num_tabelle_colonne; }

// The branch's slope: its own when not 0, else the project's default.
double pendenza_ramo(std::int32_t ramo) {
    const double propria = rami[ramo].posizione_detentore;
    return propria != 0 ? propria : dati_generali.pendenza_default();
}

}  // namespace

double diametro_colonna(int indice) {
    return indice >= 1 && indice <= num_diametri_colonna ? diametri_colonna[indice - 1] : 0;
}

double portata_massima_colonna(int tabella, int indice) {
    if (!tabella_valida(tabella) || indice < 1 || indice > num_diametri_colonna) return 0;
    return portate_colonne[tabella - 1][indice - 1];
}

double diametro_collettore(int indice) {
    return indice >= 1 && indice <= num_diametri_collettore ? diametri_collettore[indice - 1] : 0;
}

void dimensiona_scarichi() {
    analizza_testi_generali();
    analizza_testi_specifici();
    num_percorsi = 0;
    for (std::int32_t r = 1; r <= num_rami; ++r) rami[r].velocita_scarico = -1;
    percorsi_scarichi(0);
    if (stop_calcolo != 0) return;
    servizi_del_calcolo().report_parametri_scarichi();
    somma_unita_scarico(0);
    report_tubazioni_scarico();
    rami_con_wc.clear();  // the marks hold for this sizing only
}

void somma_unita_scarico(std::uint8_t traccia) {
    for (std::int32_t r = 1; r <= num_rami; ++r) {
        rami[r].portata = 0;
        rami[r].perdita = 0;
    }
    // For every node, the first path (in path order) with a branch starting there, and the
    // first such position in that path.
    std::vector<std::pair<std::int32_t, int>> primo(static_cast<std::size_t>(num_nodi) + 1, {0, 0});
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& c = percorsi[p];
        const int n = std::clamp<int>(c.num_rami, 0, max_rami_percorso);
        for (int j = 1; j <= n; ++j) {
            const std::int32_t b = c.rami[j];
            if (b < 1 || b > num_rami) continue;
            const std::int32_t k = rami[b].nodo_iniz;
            if (k < 1 || k > num_nodi) continue;
            auto& voce = primo[static_cast<std::size_t>(k)];
            if (voce.first == 0) voce = {p, j};
        }
    }
    rami_con_wc.assign(static_cast<std::size_t>(num_rami) + 1, 0);
    utenze_non_portate.clear();
    const double unita = unita_wc();
    const std::vector<int> apparecchi = wc_utenze();
    wc_dalle_unita = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& t = utenze[u];
        const int apparecchio = apparecchi[static_cast<std::size_t>(u)];
        const bool wc = apparecchio == 1 || (apparecchio == -1 && t.portata_utenza >= unita);
        const std::int32_t k = t.nodo;
        const auto voce = k >= 1 && k <= num_nodi ? primo[static_cast<std::size_t>(k)] : std::pair{0, 0};
        if (traccia == 1)
            scrivi_riga_tabulato("utenza=" + str_intero(u, 4) + " nodo=" + str_intero(k, 4) +
                                 " percorso=" + str_intero(voce.first, 4));
        if (voce.first == 0) {
            if (t.portata_utenza > 0 || t.fattore_correttivo > 0) utenze_non_portate.push_back(u);
            continue;
        }
        if (wc && apparecchio == -1) ++wc_dalle_unita;
        const tpercorso& c = percorsi[voce.first];
        const int n = std::clamp<int>(c.num_rami, 0, max_rami_percorso);
        for (int j = voce.second; j <= n; ++j) {
            const std::int32_t b = c.rami[j];
            if (b < 1 || b > num_rami) continue;
            rami[b].portata += t.portata_utenza;
            rami[b].perdita += t.fattore_correttivo;
            if (wc) ++rami_con_wc[static_cast<std::size_t>(b)];
        }
    }
}

double portata_totale_scarico(std::int32_t ramo) {
    return portata_scarico(rami[ramo].portata, rami[ramo].perdita);
}

double velocita_tubo_pieno(double d, double j) {
    const double diametro = d / 1000;
    const double pendenza = j / 100;
    if (!(diametro > 0) || !(pendenza > 0)) return 0;
    const double u = std::sqrt(2 * 9.81 * diametro * pendenza);
    return -2 * u *
           std::log10(scabrezza_scarichi / (3.71 * diametro) + 2.51 * viscosita_scarichi / (diametro * u));
}

void sezione_parziale(std::int32_t codice, double h, double& r, double& a, double& d) {
    const double di = tubo_in_archivio(codice) ? tubi[codice].diametro_interno : 0;
    const double raggio = di / 2;
    d = 2 * raggio;
    r = 0;
    a = 0;
    if (!(raggio > 0) || !(h > 0) || h > 2 * raggio) return;
    // circular segment of central angle theta below the water line
    const double theta = 2 * std::acos(std::clamp((raggio - h) / raggio, -1.0, 1.0));
    a = 0.5 * raggio * raggio * (theta - std::sin(theta));
    const double perimetro = raggio * theta;
    r = perimetro > 0 ? a / perimetro : 0;
}

void portata_riempimento(std::int32_t codice, double riempimento, double pendenza, double& q, double& v) {
    q = 0;
    v = 0;
    const double di = tubo_in_archivio(codice) ? tubi[codice].diametro_interno : 0;
    double r = 0;
    double a = 0;
    double d = 0;
    sezione_parziale(codice, riempimento * di / 100, r, a, d);
    if (!(a > 0) || !(r > 0)) return;
    v = velocita_tubo_pieno(4 * r, pendenza);
    q = a * v / 1000;
}

bool dimensiona_collettore(std::int32_t ramo, std::int32_t& codice, double& v, double& q, bool* da_minimo) {
    const double richiesta = portata_totale_scarico(ramo);
    const double riempimento = dati_generali.riempimento;
    const double pendenza = pendenza_ramo(ramo);
    const double minimo_wc = diametro_interno_minimo_wc(wc_ramo(ramo));
    std::int32_t piu_grande = 0;
    codice = 0;
    v = 0;
    q = 0;
    if (da_minimo) *da_minimo = false;
    for (std::int32_t c = primo_tubo_scarico; c <= ultimo_tubo_scarico; ++c) {
        if (!tubo_in_archivio(c)) continue;
        if (piu_grande == 0 || tubi[c].diametro_interno > tubi[piu_grande].diametro_interno) piu_grande = c;
        double qc = 0;
        double vc = 0;
        portata_riempimento(c, riempimento, pendenza, qc, vc);
        if (tubi[c].diametro_interno < minimo_wc) {
            // big enough for the flow, not for a WC
            if (qc >= richiesta && da_minimo) *da_minimo = true;
            continue;
        }
        if (qc >= richiesta) {
            codice = c;
            q = qc;
            v = vc;
            rami[ramo].tubazione = c;
            return true;
        }
    }
    if (piu_grande != 0) {
        codice = piu_grande;
        portata_riempimento(piu_grande, riempimento, pendenza, q, v);
        rami[ramo].tubazione = piu_grande;
    }
    return false;
}

bool dimensiona_colonna(std::int32_t ramo, int& tabella, std::string& diametro, double& qc, double& q,
                        bool* da_minimo) {
    // Down the stack to its foot: at each node the last stack branch leaving it downstream.
    double unita = rami[ramo].portata;
    qc = rami[ramo].perdita;
    int wc = wc_ramo(ramo);
    std::int32_t nodo = rami[ramo].nodo_fin;
    for (int passo = 1; passo <= passi_colonna && nodo != 0; ++passo) {
        std::uint16_t n = 0;
        rami_al_nodo(nodo, 0, n, 0, 0, 0, 0);
        std::int32_t scelto = 0;
        for (int k = 1; k <= std::min<int>(n, max_rami_per_nodo); ++k) {
            const std::int32_t b = rami_nodo[k];
            if (b < 1 || b > num_rami || rami[b].nodo_iniz != nodo) continue;
            if (orientazione_ramo(b) == orientazione_collettore) continue;
            scelto = b;
        }
        if (scelto == 0) break;
        unita = rami[scelto].portata;
        qc = rami[scelto].perdita;
        wc = wc_ramo(scelto);
        nodo = rami[scelto].nodo_fin;
    }
    q = portata_scarico(unita, qc);

    const long long richiesta = tabella_richiesta(ramo);
    tabella = tabella_valida(richiesta) ? static_cast<int>(richiesta) : 1;
    int indice = 0;
    for (int i = 1; i <= num_diametri_colonna && indice == 0; ++i)
        if (portata_massima_colonna(tabella, i) > q) indice = i;
    const bool sufficiente = indice != 0;
    if (!sufficiente) indice = num_diametri_colonna;
    if (da_minimo) *da_minimo = false;
    // the WCs the stack carries at its foot, as its flow
    const double minimo_wc = dn_minimo_wc(wc);
    if (minimo_wc > 0)
        for (int i = 1; i <= num_diametri_colonna && diametro_colonna(indice) < minimo_wc; ++i)
            if (diametro_colonna(i) >= minimo_wc) {
                indice = i;
                if (da_minimo) *da_minimo = true;
            }
    rami[ramo].tubazione = indice;
    diametro = str_reale(diametro_colonna(indice), 3, 0);
    return sufficiente;
}

void report_tubazioni_scarico() {
    if (!rete_scarichi()) return;
    // Diam holds the archive's drainage names whole ("110x3,2 PVC"); tab at most "1 min"
    const campi_tabella campi{{5, "ramo", "", -1},  {5, "tipo", "", 1},    {7, "US", "", -1},
                              {8, "Qc", "L/s", -1}, {8, "Qt", "L/s", -1},  {12, "Diam", "", 1},
                              {6, "pend", "%", -1}, {5, "riem", "%", -1},  {8, "Vel", "m/s", 1},
                              {6, "tab", "", 1},    {9, "Qmax", "L/s", -1}};
    std::vector<std::string> righe;
    const double riempimento = dati_generali.riempimento;
    std::vector<std::string> avvisi;
    std::vector<std::string> sostituiti;
    if (!(riempimento > 0 && riempimento <= 100))
        avvisi.push_back("riempimento tubi" + str_reale(riempimento, 4, 0) +
                         " % fuori campo (oltre 0 e fino a 100): collettori non verificati");

    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        const int o = orientazione_ramo(b);
        const double qt = portata_totale_scarico(b);
        riga_campi riga(campi);
        // the velocity the table prints, kept for the branch (none for a stack)
        rami[b].velocita_scarico = -1;
        riga.intero(b).testo(o == orientazione_collettore ? "coll" : o == orientazione_colonna ? "colo" : "");
        riga.numero(r.portata, 3).numero(r.perdita, 3).numero(qt, 4);
        if (o == orientazione_collettore) {
            if (rami[b].posizione_detentore == 0)
                rami[b].posizione_detentore = dati_generali.pendenza_default();
            const double pendenza = rami[b].posizione_detentore;
            std::int32_t codice = 0;
            double v = 0;
            double q = 0;
            bool minimo = false;
            // a pipe the user assigned is kept and verified
            const bool assegnato = r.diametro_fisso == 1 && tubo_in_archivio(r.tubazione);
            bool sufficiente = false;
            if (assegnato) {
                codice = r.tubazione;
                portata_riempimento(codice, riempimento, pendenza, q, v);
                sufficiente = q >= qt;
            } else {
                sufficiente = dimensiona_collettore(b, codice, v, q, &minimo);
            }
            riga.testo(codice != 0 ? tubi[codice].nome.str() : "").numero(pendenza, 3);
            riga.testo_destra(str_reale(riempimento, 0, 0));
            if (codice != 0) rami[b].velocita_scarico = v;
            riga.testo(codice != 0 ? "<" + str_reale(v, 0, decimali_significativi(v, 3)) : "");
            riga.testo(assegnato ? "T=" : minimo ? "min" : "");
            if (codice != 0) riga.numero(q, 4);
            const int wc = wc_ramo(b);
            if (codice == 0)
                avvisi.push_back("ramo" + str_intero(b, 4) + ": nessun tubo di scarico in archivio (codici " +
                                 str_intero(primo_tubo_scarico) + "-" + str_intero(ultimo_tubo_scarico) +
                                 ")");
            else if (assegnato && !sufficiente)
                avvisi.push_back("ramo" + str_intero(b, 4) + ": il tubo assegnato " +
                                 tubi[codice].nome.str() + " porta " + str_reale(q, 1, 3) +
                                 " < Qt=" + str_reale(qt, 1, 3) + " L/s");
            else if (assegnato && tubi[codice].diametro_interno < diametro_interno_minimo_wc(wc))
                avvisi.push_back("ramo" + str_intero(b, 4) + ": il tubo assegnato " +
                                 tubi[codice].nome.str() + " è sotto il DN" +
                                 str_reale(dn_minimo_wc(wc), 1, 0) + " di " + str_intero(wc) + " WC");
            else if (!sufficiente)
                avvisi.push_back("ramo" + str_intero(b, 4) + ": nessun collettore porta Qt=" +
                                 str_reale(qt, 7, 3) + " L/s; assegnato " + tubi[codice].nome.str());
        } else if (o == orientazione_colonna) {
            const long long richiesta = tabella_richiesta(b);
            int tabella = 1;
            std::string diametro;
            double qc = 0;
            double q = 0;
            bool minimo = false;
            const std::int32_t assegnato =
                r.diametro_fisso == 1 && tubo_in_archivio(r.tubazione) ? r.tubazione : 0;
            const bool sufficiente = dimensiona_colonna(b, tabella, diametro, qc, q, &minimo);
            // stacks take the diameters of their capacity table: an assigned pipe is not kept
            if (assegnato != 0)
                sostituiti.push_back("ramo" + str_intero(b, 4) + ": colonna dimensionata D" +
                                     utf8_sinistra(diametro, 3) + ", il tubo assegnato " +
                                     tubi[assegnato].nome.str() + " non è usato");
            riga.testo(diametro).vuoto().vuoto().vuoto();
            riga.testo(str_intero(tabella) + (minimo ? " min" : ""));
            if (!tabella_valida(richiesta))
                avvisi.push_back("ramo" + str_intero(b, 4) + ": tabella colonne " + str_intero(richiesta) +
                                 " inesistente (da 1 a 4): usata la tabella 1");
            if (!sufficiente)
                avvisi.push_back("ramo" + str_intero(b, 4) + ": nessuna colonna porta Qt=" +
                                 str_reale(q, 7, 3) + " L/s (tab." + str_intero(tabella, 2) +
                                 "); assegnato D" + str_reale(diametro_colonna(num_diametri_colonna), 4, 0));
        }
        righe.push_back(riga.str());
    }
    scrivi_tabella_campi("reportscarico", "Tubazioni di scarico", campi, righe);
    for (const std::string& a : sostituiti) scrivi_riga_tabulato(a);
    // a pipe that does not carry its flow, or one left unverified, is a failed check
    for (const std::string& a : avvisi) segnala_verifica_fallita(a);
    stampa_note_tabella(1);
    if (std::any_of(rami_con_wc.begin(), rami_con_wc.end(), [](int n) { return n > 0; }))
        scrivi_riga_tabulato("min: con WC almeno DN 90, fino a " + str_intero(wc_massimi_dn90) +
                             " WC; con più WC almeno DN 100");
    if (wc_dalle_unita > 0)
        scrivi_riga_tabulato("WC dalle US>=" + str_reale(unita_wc(), 1, 1) + " per" +
                             str_intero(wc_dalle_unita, 4) + (wc_dalle_unita == 1 ? " utenza" : " utenze") +
                             " senza nome di apparecchio (!WC, !LAV...)");
    // an appliance at a node that starts no pipe (the outfall) loads none: named, not counted
    for (const std::int32_t u : utenze_non_portate) {
        const tutenza& t = utenze[u];
        std::string carico = t.portata_utenza > 0 ? "US=" + str_reale(t.portata_utenza, 1, 1) : std::string{};
        if (t.fattore_correttivo > 0)
            carico += (carico.empty() ? "QC=" : " QC=") + str_reale(t.fattore_correttivo, 1, 3);
        scrivi_riga_tabulato("utenza " + carico + " al nodo" + str_intero(t.nodo, 4) +
                             ": nessun tubo ne porta lo scarico");
    }
}

testo<10> etichetta_scarico_ramo(std::int32_t ramo) {
    const int o = orientazione_ramo(ramo);
    const std::int32_t t = rami[ramo].tubazione;
    if (o == orientazione_colonna && t >= 1 && t <= num_diametri_colonna)
        return testo<10>(str_reale(diametro_colonna(t), 4, 0));
    if (o == orientazione_collettore && t >= 1 && t <= num_diametri_collettore)
        return testo<10>(str_reale(diametro_collettore(t), 4, 0));
    return {};
}

testo<40> descrizione_sezione(int tipo, int indice) {
    if (tipo == 4)
        return indice >= 1 && indice <= num_sezioni_ovoidali
                   ? testo<40>(std::string(" ovoidale ") + sezioni_ovoidali[indice - 1])
                   : testo<40>();
    if (tipo < 1 || tipo > 3 || indice < 1 || indice > max_sezioni_canale) return {};
    if (tipo == 1) {
        const tsezione_canale& s = sezioni_circolari[indice];
        if (s.nome.vuoto()) return {};
        return testo<40>(s.nome + " circolare D=" + str_reale(s.diametro, 4, 0));
    }
    const tsezione_canale& s = tipo == 2 ? sezioni_rettangolari[indice] : sezioni_trapezoidali[indice];
    if (s.larghezza == 0) return {};
    return testo<40>(std::string(tipo == 2 ? "rettangolare " : "trapezoidale ") +
                     str_reale(s.larghezza, 4, 0) + "x" + str_reale(s.altezza, 4, 0));
}

testo<40> etichetta_sezione_ramo(std::int32_t ramo) {
    const std::int32_t indice = rami[ramo].tubazione;
    return descrizione_sezione(rami[ramo].detentore, indice == 0 ? 4 : indice);
}

}  // namespace idraven

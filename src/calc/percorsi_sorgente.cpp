/*
 * Builds, for each user, the chain of branches its water comes through, climbing from the user's
 * node against the signs of the computed branch flows until a node that starts an inlet. Path j is
 * seeded with user j's own branch, and risali_a_sorgente climbs it node by node. At each node it
 * appends the first feeding branch to the current path and opens a fork copy for every other one.
 * The forks are climbed afterwards in phases. The climb and the fork creation share
 * percorso_corrente and ultimo_percorso, so each climb always extends the path that is current.
 */
#include "calc/percorsi_sorgente.h"

#include <algorithm>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"

namespace idraven {

std::uint16_t num_percorsi_sorgente = 0;

namespace {

constexpr int max_passi_risalita = 15;
constexpr int max_fasi_estensione = 11;
constexpr int max_rami_alimentazione = 6;

std::int32_t percorso_corrente = 0;  // the source path being climbed
std::int32_t ultimo_percorso = 0;    // source paths so far
bool tabella_sorgenti_piena = false;

// A node is a source when some inlet starts at it; node 0 never is.
bool nodo_sorgente(std::int32_t nodo) { return nodo != 0 && nodo_iniziale_ingressi(nodo) != 0; }

// The node from which the user's branch brings the water: its end away from the user.
std::int32_t nodo_partenza_utenza(const tutenza& u) {
    const tramo& r = rami[u.ramo];
    if (u.nodo == r.nodo_fin) return r.nodo_iniz;
    if (u.nodo == r.nodo_iniz) return r.nodo_fin;
    // When the user's node is neither end of its branch, nodo_iniz is taken.
    return r.nodo_iniz;
}

void svuota_percorso_sorgente(std::int32_t p) {
    tpercorso& s = percorsi_sorgente[p];
    s.num_rami = 0;
    s.nodo_finale = 0;
    s.rami.riempi(0);
}

// A new fork path; false when the table is full.
bool nuovo_percorso_sorgente() {
    if (ultimo_percorso >= max_percorsi) {
        tabella_report_piena("percorsi sorgente", max_percorsi);
        // This flag stops both loops of costruisci_percorsi_sorgente.
        tabella_sorgenti_piena = true;
        return false;
    }
    ++ultimo_percorso;
    return true;
}

void stampa_percorso_sorgente(std::int32_t p) {
    const tpercorso& s = percorsi_sorgente[p];
    std::string riga =
        "percorso sorgente=" + str_intero(p, 4) + " nodo=" + str_intero(s.nodo_finale, 4) + " rami:";
    for (int k = 1; k <= s.num_rami; ++k) riga += " " + str_intero(s.rami[k]);
    scrivi_riga_tabulato_testo(riga);
}

}  // namespace

void aggiungi_ramo_percorso_sorgente(std::int32_t p, std::int32_t ramo, std::int32_t nodo,
                                     std::uint8_t /*traccia*/) {
    if (p < 1 || p > max_percorsi) return;
    tpercorso& s = percorsi_sorgente[p];
    if (s.num_rami >= max_rami_percorso) {
        interrompi_calcolo("percorso sorgente=" + str_intero(p, 4) + " oltre " +
                           str_intero(max_rami_percorso) + " rami, calcolo interrotto");
        return;
    }
    s.rami[++s.num_rami] = ramo;
    // Records the node the branch was reached at, so a fork phase can find the branch's far end
    // with altro_nodo_ramo.
    s.nodo_finale = static_cast<std::int16_t>(nodo);
}

void copia_percorso_sorgente(std::int32_t destinazione, std::int32_t da, std::uint8_t /*traccia*/) {
    if (destinazione < 1 || destinazione > max_percorsi || da < 1 || da > max_percorsi) return;
    const tpercorso& origine = percorsi_sorgente[da];
    // An empty source leaves the destination as it was.
    if (origine.num_rami < 1 || origine.num_rami > max_rami_percorso) return;
    tpercorso& copia = percorsi_sorgente[destinazione];
    copia.rami.riempi(0);
    // The last branch is dropped because the current path has already taken alimentanti[0] at this
    // node. Example: the current path [u, b1] copies to [u], which then receives b2.
    copia.num_rami = static_cast<std::int16_t>(origine.num_rami - 1);
    for (int k = 1; k <= copia.num_rami; ++k) copia.rami[k] = origine.rami[k];
    copia.nodo_finale = origine.nodo_finale;
}

void nodo_uscita_ramo(std::int32_t nodo, std::int32_t ramo, bool& entra, std::int32_t& altro) {
    entra = false;
    altro = 0;
    if (nodo < 1 || nodo > num_nodi || ramo < 1 || ramo > num_rami) return;
    const tramo& r = rami[ramo];
    // A positive flow runs from nodo_iniz to nodo_fin. Example: for a branch from 3 to 7 with
    // portata 2, the flow enters node 7 and altro is 3; with portata -2 it enters node 3 and altro
    // is 7.
    if (r.nodo_fin == nodo && r.portata > 0) {
        entra = true;
        altro = r.nodo_iniz;
    } else if (r.nodo_iniz == nodo && r.portata < 0) {
        entra = true;
        altro = r.nodo_fin;
    }
}

void risali_a_sorgente(std::int32_t nodo, std::int32_t ramo, std::uint8_t traccia) {
    std::int32_t n = nodo;
    std::int32_t arrivo = ramo;
    for (int passo = 1; passo <= max_passi_risalita; ++passo) {
        std::uint16_t k = 0;
        rami_al_nodo_filtrati(n, arrivo, k, 0, 0, 1, 0, 0);
        std::int32_t alimentanti[max_rami_alimentazione] = {};
        std::int32_t altri[max_rami_alimentazione] = {};
        int num_alimentanti = 0;
        // At most 6 feeding branches count per node; any further ones are ignored.
        for (int i = 1; i <= k && num_alimentanti < max_rami_alimentazione; ++i) {
            bool entra = false;
            std::int32_t altro = 0;
            nodo_uscita_ramo(n, rami_nodo[i], entra, altro);
            if (!entra) continue;
            alimentanti[num_alimentanti] = rami_nodo[i];
            altri[num_alimentanti] = altro;
            ++num_alimentanti;
        }
        if (num_alimentanti == 0) return;  // nothing feeds the node: the climb ends here

        aggiungi_ramo_percorso_sorgente(percorso_corrente, alimentanti[0], n, traccia);
        for (int i = 1; i < num_alimentanti; ++i) {
            if (!nuovo_percorso_sorgente()) return;
            copia_percorso_sorgente(ultimo_percorso, percorso_corrente, traccia);
            aggiungi_ramo_percorso_sorgente(ultimo_percorso, alimentanti[i], n, traccia);
        }
        // The climb goes on only along the first feeding branch; the forks wait for the phases of
        // costruisci_percorsi_sorgente.
        arrivo = alimentanti[0];
        n = altri[0];
        // The climb also ends after 15 steps, even when no source has been reached.
        if (nodo_sorgente(n)) return;
    }
}

void costruisci_percorsi_sorgente(std::uint8_t traccia) {
    tabella_sorgenti_piena = false;
    const std::int32_t utenti = std::clamp<std::int32_t>(num_utenze, 0, max_utenze);
    // Empties as many paths as the larger of the previous run's count and the user count, so forks
    // left from the last run do not survive.
    const std::int32_t vecchi = std::max<std::int32_t>(num_percorsi_sorgente, utenti);
    for (std::int32_t p = 1; p <= std::min<std::int32_t>(vecchi, max_percorsi); ++p)
        svuota_percorso_sorgente(p);
    const std::int32_t percorsi_utenze = std::min<std::int32_t>(utenti, max_percorsi);
    // Fork paths are numbered after the paths of the users.
    ultimo_percorso = percorsi_utenze;
    percorso_corrente = 0;

    for (std::int32_t j = 1; j <= percorsi_utenze && !tabella_sorgenti_piena; ++j) {
        percorso_corrente = j;
        const tutenza& u = utenze[j];
        // A user without a valid branch keeps an empty path j.
        if (u.ramo < 1 || u.ramo > num_rami) continue;
        const std::int32_t s = nodo_partenza_utenza(u);
        aggiungi_ramo_percorso_sorgente(j, u.ramo, s, traccia);
        // When the start node is already a source, the path is just the user's branch.
        if (!nodo_sorgente(s)) risali_a_sorgente(s, u.ramo, traccia);
    }

    // The forks climb in their turn, phase by phase.
    for (int fase = 1; fase <= max_fasi_estensione && !tabella_sorgenti_piena; ++fase) {
        // Each phase climbs the forks that existed when it began; forks opened during the phase
        // wait for the next one. After 11 phases, any forks still left stay unclimbed.
        if (percorso_corrente >= ultimo_percorso) break;
        const std::int32_t fine = ultimo_percorso;
        for (std::int32_t p = percorso_corrente + 1; p <= fine && !tabella_sorgenti_piena; ++p) {
            percorso_corrente = p;
            const tpercorso& s = percorsi_sorgente[p];
            if (s.num_rami < 1) continue;
            const std::int32_t b = s.rami[s.num_rami];
            // The climb resumes at the far end of the path's last branch, arriving through that
            // branch.
            const std::int32_t nodo = altro_nodo_ramo(b, s.nodo_finale);
            if (!nodo_sorgente(nodo)) risali_a_sorgente(nodo, b, traccia);
        }
    }

    // The count includes both the user paths and the forks.
    num_percorsi_sorgente = static_cast<std::uint16_t>(ultimo_percorso);
    if (traccia == 1)
        for (std::int32_t p = 1; p <= ultimo_percorso; ++p) stampa_percorso_sorgente(p);
    riga_separatore_tabulato();
    scrivi_riga_tabulato("Percorsi effettivi=" + str_intero(num_percorsi_sorgente, 3));
}

}  // namespace idraven

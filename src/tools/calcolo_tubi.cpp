/*
 * Turns the form's box texts into a water-pipe loss page. leggi_caselle_tubi commits the numbers
 * to calcolatore_tubi only when every box reads, then sets viscosita and densita for water at the
 * temperature read, so it must run before any loss is computed. perdite_tubo_calcolatore feeds
 * those properties, the length and k through the shared pipe-loss routines and leaves
 * fattore_attrito, reynolds and rugosita_relativa behind for the page. Design scans the chosen
 * series for the first passing code and makes it the chosen pipe. Verification checks the chosen
 * pipe. Both write their lines with riga_pagina_perdite and show them under one title.
 */
#include "tools/calcolo_tubi.h"

#include <limits>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "components/dimensionamento_tubi.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "tools/perdite_comuni.h"

namespace idraven {

// The one state every function here reads and writes; it outlives each call, so a design's pick
// becomes the pipe a later verification or chart uses.
tcalcolatore_tubi calcolatore_tubi;

namespace {

constexpr const char* titolo_pagina_tubi = "calcolo perdite carico acqua";
constexpr const char* nessun_tubo = "nessuna tubazione secondo i criteri assegnati!";
// Names the series of tubo_corrente, the pipe last loaded, not of any code passed in.
std::string serie_del_tubo() { return nome_serie_tubi(tubo_corrente.serie).str(); }

// The boxes into the calculator's numbers, water at the temperature read into viscosita
// and densita. Nothing changes when a box is no number.
bool leggi_caselle_tubi(const tcaselle_tubi& c) {
    // Boxes are read into a copy, so a box that fails leaves every earlier value in
    // calcolatore_tubi untouched.
    tcalcolatore_tubi letto = calcolatore_tubi;
    // liquid water of the property tables; positive flow, allowable value and length, each
    // below a physical bound, so that every figure of the page stays finite
    const tintervallo_casella acqua{0, 100};
    const tintervallo_casella portata{0, massimo_portata_casella, true};
    const tintervallo_casella ammissibile{0, massimo_ammissibile_casella, true};
    const tintervallo_casella k{0, massimo_k_casella};
    const tintervallo_casella lunghezza{0, massimo_lunghezza_casella, true};
    // The || chain stops at the first failing box, which shows its own message; later boxes are
    // not read.
    if (!leggi_casella_intervallo(etichetta_temperatura_acqua, c.temperatura, letto.temperatura, acqua) ||
        !leggi_casella_intervallo(etichetta_portata_tubi, c.portata, letto.portata, portata) ||
        !leggi_casella_intervallo(c.etichetta_ammissibile, c.ammissibile, letto.ammissibile, ammissibile) ||
        !leggi_casella_intervallo(etichetta_k_tubi, c.k, letto.k, k) ||
        !leggi_casella_intervallo(etichetta_lunghezza_tubi, c.lunghezza, letto.lunghezza, lunghezza))
        return false;
    calcolatore_tubi = letto;
    // Must follow the commit, because the losses and the page read viscosita and densita set here.
    imposta_acqua_temperatura(letto.temperatura);
    return true;
}

}  // namespace

std::vector<std::string> elenco_tubi_calcolatore() {
    std::vector<std::string> righe;
    righe.reserve(tubi_calcolatore);
    for (int i = 1; i <= tubi_calcolatore; ++i) {
        // List row i - 1 carries code i.
        const std::string nome = nome_tubo(i).str();
        righe.push_back(utf8_sinistra(serie_del_tubo(), 30) + "  diam=" + nome);
    }
    return righe;
}

std::vector<std::string> elenco_serie_calcolatore() {
    std::vector<std::string> righe;
    for (int s = 1; s <= serie_calcolatore; ++s) righe.push_back(nome_serie_tubi(s).str());
    return righe;
}

std::string testo_rugosita_serie(int serie) {
    // A series outside 0..100 falls back to entry 0, so -1 and 101 both show the roughness of
    // entry 0.
    if (serie < 0 || serie > 100) serie = 0;
    return str_reale(serie_tubi[serie].rugosita, 10, 1);
}

void imposta_calcolatore_tubi() {
    // Set-up also resets the allowable value through the criterion, to 300.
    calcolatore_tubi.tubo_scelto = 100;
    calcolatore_tubi.serie_scelta = 8;
    carica_tubo(calcolatore_tubi.tubo_scelto);
    imposta_criterio_tubi(criterio_perdita_ammissibile);
}

void scegli_tubo_calcolatore(std::int32_t codice) {
    calcolatore_tubi.tubo_scelto = codice;
    carica_tubo(codice);
}

void scegli_serie_calcolatore(int serie) { calcolatore_tubi.serie_scelta = serie; }

void imposta_criterio_tubi(int criterio) {
    // Any value other than 2 is taken as the loss criterion; for example, 3 gives criterion 1 with
    // 300.
    calcolatore_tubi.criterio = criterio == criterio_velocita_ammissibile ? criterio_velocita_ammissibile
                                                                          : criterio_perdita_ammissibile;
    calcolatore_tubi.ammissibile = calcolatore_tubi.criterio == criterio_velocita_ammissibile ? 1 : 300;
}

const char* etichetta_criterio_tubi(int criterio) {
    return criterio == criterio_velocita_ammissibile ? "vel amm[m/s]" : "Perd amm[Pa/m]";
}

const char* testo_criterio_tubi(int criterio) {
    return criterio == criterio_velocita_ammissibile ? "1" : "300";
}

tperdite_tubo perdite_tubo_calcolatore(std::int32_t codice, double q) {
    // no figure of an earlier pipe or flow stays on the page
    fattore_attrito = 0;
    reynolds = 0;
    rugosita_relativa = 0;
    tperdite_tubo p;
    // The unit loss in Pa/m times the length gives Pa; for example, 200 Pa/m over 10 m is 2000 Pa.
    p.distribuita = perdita_unitaria_tubo(codice, q, fluido_tubo::acqua) * calcolatore_tubi.lunghezza;
    p.velocita = velocita_tubo(codice, q, fluido_tubo::acqua);
    // This is k times the dynamic pressure ρv²/2. With k = 2, v = 1.5 m/s and ρ = 998 kg/m3: 2 ·
    // 0.5 · 998 · 2.25 ≈ 2245.5 Pa.
    p.concentrata = p.velocita * p.velocita * (calcolatore_tubi.k * 0.5 * densita);
    p.totale = p.distribuita + p.concentrata;
    return p;
}

bool progetta_tubi(const tcaselle_tubi& caselle) {
    svuota_pagina_perdite();
    if (!leggi_caselle_tubi(caselle)) return false;
    const tcalcolatore_tubi& c = calcolatore_tubi;
    // Only the lower bound of the series is checked here; tubi_della_serie reports limits it
    // cannot find.
    if (c.serie_scelta < 1) {
        avviso_perdite("serie<1!");
        return false;
    }
    std::int16_t primo = 0;
    std::int16_t ultimo = 0;
    // primo and ultimo are filled by reference; a zero in either means the series has no range.
    tubi_della_serie(c.serie_scelta, primo, ultimo);
    if (primo == 0 || ultimo == 0) {
        avviso_perdite("limiti non trovati!");
        return false;
    }
    std::int32_t scelto = 0;
    // The loop ends at the first code that passes, so the pick is the lowest passing code between
    // the limits.
    for (std::int32_t i = primo; i <= ultimo && scelto == 0; ++i) {
        // a free code or another series' pipe between the limits is no choice
        if (!tubo_della_serie(i, c.serie_scelta)) continue;
        const tperdite_tubo p = perdite_tubo_calcolatore(i, c.portata);
        // Too fast a pipe is skipped under either criterion, not reported as it is in
        // verification.
        if (p.velocita > velocita_massima_acqua) continue;
        // the allowable loss is per metre of the stretch, as its label says
        const double confronto =
            c.criterio == criterio_velocita_ammissibile ? p.velocita : p.totale / c.lunghezza;
        if (confronto <= c.ammissibile) scelto = i;
    }
    if (scelto == 0) {
        avviso_perdite(nessun_tubo);
        return false;
    }

    // The pick becomes the chosen pipe, so a later verification or chart works on it.
    scegli_tubo_calcolatore(scelto);
    // Computed again so that the friction factor, Reynolds number and relative roughness on the
    // page belong to this pipe at this flow.
    const tperdite_tubo p = perdite_tubo_calcolatore(scelto, c.portata);
    // Kept before carica_tubo runs, so the page shows the roughness the loss was computed with.
    const double rugosita_usata = rugosita;
    // Reloaded so tubo_corrente gives the diameter and series lines for the picked pipe.
    carica_tubo(scelto);
    riga_pagina_perdite("TUBAZIONE selezionata    =" + nome_tubo(scelto).str());
    riga_pagina_perdite("SERIE=" + serie_del_tubo());
    riga_pagina_perdite("DIAMETRO INTERNO        [mm] " + valore(tubo_corrente.diametro_interno, 2));
    riga_pagina_perdite("temperatura ACQUA       [°C] " + valore(c.temperatura, 1));
    riga_pagina_perdite("ACQUA VISCOSITA        [cst] " + valore(viscosita, 4));
    riga_pagina_perdite("MASSA VOLUMICA       [kg/mc] " + valore(densita, 1));
    riga_pagina_perdite("PORTATA               [mc/h] " + valore(c.portata, 3));
    riga_pagina_perdite("VELOCITA               [m/s] " + valore(p.velocita, 3));
    riga_pagina_perdite("lunghezza tubazione      [m] " + valore(c.lunghezza, 1));
    riga_pagina_perdite("k(perdite concentrate)       " + valore(c.k, 1));
    riga_pagina_perdite("Lamda                =" + valore(fattore_attrito, 4));
    riga_pagina_perdite("NUMERO DI  REYNOLDS  =" + valore(reynolds, 0));
    riga_pagina_perdite("RUGOSITA ASSOLUTA[micron]=" + valore(rugosita_usata, 1));
    riga_pagina_perdite("RUGOSITA  RELATIVA   =" + valore(rugosita_relativa, 4));
    if (c.criterio == criterio_velocita_ammissibile)
        riga_pagina_perdite("velocita assegnata[m/s]    =" + valore(c.ammissibile, 1));
    else
        riga_pagina_perdite("PERDITA assegnata [Pa/m]   =" + valore(c.ammissibile, 1));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN mH2O   =" + valore(p.totale / pascal_colonna_acqua, 3));
    // Dividing by 9.81 turns Pa into mmH2O; for example, 9810 Pa gives 1000.
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN mmH2O  =" + valore(p.totale / 9.81, 1));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN Pa     =" + valore(p.totale, 1));
    riga_pagina_perdite("PERDITA DI CARICO distribuita IN Pa=" + valore(p.distribuita, 1));
    riga_pagina_perdite("PERDITA DI CARICO concentrata IN Pa=" + valore(p.concentrata, 1));
    // Design sets modo_uscita to 0 before showing the page; verification leaves it as it finds it.
    modo_uscita = 0;
    mostra_pagina_perdite(titolo_pagina_tubi);
    return true;
}

bool verifica_tubo(const tcaselle_tubi& caselle) {
    svuota_pagina_perdite();
    if (!leggi_caselle_tubi(caselle)) return false;
    const tcalcolatore_tubi& c = calcolatore_tubi;
    // The chosen code is loaded afresh; a code with no pipe has no positive inner diameter and
    // stops with a message.
    carica_tubo(c.tubo_scelto);
    if (tubo_corrente.diametro_interno <= 0) {
        avviso_perdite("tubazione non definita!");
        return false;
    }
    const tperdite_tubo p = perdite_tubo_calcolatore(c.tubo_scelto, c.portata);
    // A velocity above the water limit ends with an error message and no page.
    if (p.velocita > velocita_massima_acqua) {
        ui().messaggio(tipo_messaggio::errore,
                       messaggio_velocita_eccessiva("la tubazione " + nome_tubo(c.tubo_scelto).str(),
                                                    p.velocita, velocita_massima_acqua));
        return false;
    }
    // Read after the loss computation and before the reload, so the printed roughness matches the
    // one used.
    const double rugosita_usata = rugosita;
    carica_tubo(c.tubo_scelto);
    riga_pagina_perdite("TUBAZIONE=" + nome_tubo(c.tubo_scelto).str());
    riga_pagina_perdite("SERIE=" + serie_del_tubo());
    riga_pagina_perdite("DIAMETRO INTERNO        [mm] " + valore(tubo_corrente.diametro_interno, 2));
    riga_pagina_perdite("ACQUA VISCOSITA        [cst] " + valore(viscosita, 4));
    riga_pagina_perdite("MASSA VOLUMICA       [kg/mc] " + valore(densita, 1));
    riga_pagina_perdite("temperatura ACQUA       [°C] " + valore(c.temperatura, 1));
    riga_pagina_perdite("PORTATA [mc/h] " + valore(c.portata, 3));
    riga_pagina_perdite("lunghezza tubazione      [m] " + valore(c.lunghezza, 2));
    riga_pagina_perdite("k(perdite concentrate       " + valore(c.k, 1));
    riga_pagina_perdite("VELOCITA[m/s]      =" + valore(p.velocita, 3));
    riga_pagina_perdite("Lamda              =" + valore(fattore_attrito, 4));
    riga_pagina_perdite("NUMERO DI  REYNOLDS=" + valore(reynolds, 0));
    riga_pagina_perdite("RUGOSITA ASSOLUTA=" + valore(rugosita_usata, 1));
    riga_pagina_perdite("RUGOSITA  RELATIVA =" + valore(rugosita_relativa, 4));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN mH2O=" + valore(p.totale / pascal_colonna_acqua, 3));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN mmH2O=" + valore(p.totale / 9.81, 1));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN Pa=" + valore(p.totale, 1));
    riga_pagina_perdite("PERDITA DI CARICO distribuita IN Pa=" + valore(p.distribuita, 1));
    riga_pagina_perdite("PERDITA DI CARICO concentrata IN Pa=" + valore(p.concentrata, 1));
    mostra_pagina_perdite(titolo_pagina_tubi);
    return true;
}

void grafico_tubo_calcolatore() {
    // A chosen code below 1 draws nothing.
    if (calcolatore_tubi.tubo_scelto < 1) return;
    grafico_perdita_tubo(static_cast<std::int16_t>(calcolatore_tubi.tubo_scelto), fluido_tubo::acqua);
}

}  // namespace idraven

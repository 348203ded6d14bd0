/*
 * Checks and sizes air ducts for the loss page around the global calcolatore_canali.
 * leggi_caselle_canali fills it from the form boxes and also sets the shared air globals:
 * viscosita, quota_aria and the air temperature. verifica_canale reports the chosen duct.
 * progetta_canali scans the duct codes of one family under one of three criteria. Both build on
 * perdite_canale_calcolatore, which adds the friction loss over the length to the k-weighted
 * dynamic pressure. The friction factor, Reynolds number and relative roughness are globals reset
 * at the start of each loss computation, so the page lines read whatever the last computed duct
 * left in them.
 */
#include "tools/calcolo_canali.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/proprieta_aria_acqua.h"
#include "tools/perdite_comuni.h"

namespace idraven {

tcalcolatore_canali calcolatore_canali;

namespace {

constexpr const char* titolo_pagina_canali = "calcolo perdite carico aria";
constexpr const char* nessun_canale = "nessuna tubazione secondo i criteri assegnati!";

// The boxes into the calculator's numbers (the tolerance only for the design), then the air
// at the temperature and altitude read: viscosita (m2/s), quota_aria, the calculator's
// density, and densita. Nothing changes when a box is no number, and nothing is computed
// when the viscosity is not above zero.
bool leggi_caselle_canali(const tcaselle_canali& c, bool progetto) {
    // Reading into copies means a box that fails leaves the calculator and the altitude as they
    // were.
    tcalcolatore_canali letto = calcolatore_canali;
    double quota = quota_aria;
    // air of the property formulas, the altitude range, positive flow, length and allowable
    // value, no negative roughness or k, each below a physical bound, so that every figure of
    // the page stays finite
    const tintervallo_casella aria{-50, 60};
    const tintervallo_casella quote{-250, 3000};
    const tintervallo_casella portata{0, massimo_portata_casella, true};
    const tintervallo_casella ammissibile{0, massimo_ammissibile_casella, true};
    const tintervallo_casella k{0, massimo_k_casella};
    const tintervallo_casella lunghezza{0, massimo_lunghezza_casella, true};
    const tintervallo_casella rugosita{0, massimo_rugosita_casella};
    const tintervallo_casella percento{0, 100, true};
    if (!leggi_casella_intervallo(etichetta_temperatura_aria, c.temperatura, letto.temperatura, aria) ||
        !leggi_casella_intervallo(etichetta_quota_canali, c.quota, quota, quote) ||
        !leggi_casella_intervallo(etichetta_portata_canali, c.portata, letto.portata, portata) ||
        !leggi_casella_intervallo(c.etichetta_ammissibile, c.ammissibile, letto.ammissibile, ammissibile) ||
        !leggi_casella_intervallo(etichetta_k_canali, c.k, letto.k, k) ||
        !leggi_casella_intervallo(etichetta_lunghezza_canali, c.lunghezza, letto.lunghezza, lunghezza) ||
        !leggi_casella_intervallo(etichetta_rugosita_canali, c.rugosita, letto.rugosita, rugosita) ||
        (progetto &&
         !leggi_casella_intervallo(etichetta_tolleranza_canali, c.tolleranza, letto.tolleranza, percento)))
        return false;
    const double t = letto.temperatura;
    // the viscosity formula is the sea-level one: the kinematic viscosity goes as 1 / pressure
    const double viscosita_t = viscosita_aria(t) / 1000000 * 760 / pressione_atmosferica_quota(quota);
    // The globals are committed before the viscosity check, so a viscosity of zero or less still
    // leaves them updated when false is returned.
    quota_aria = quota;
    letto.densita_aria = densita_aria(t);
    calcolatore_canali = letto;
    imposta_aria_temperatura(t);
    viscosita = viscosita_t;
    if (viscosita <= 0) {
        avviso_perdite("viscosita=0!");
        return false;
    }
    return true;
}

// The calculator's air as the page describes it, in the project's air format.
std::string descrizione_aria_calcolatore() {
    const tcalcolatore_canali& c = calcolatore_canali;
    // The viscosity goes back to the page times a million.
    return "t=" + str_reale(c.temperatura, 3, 0) + " Viscosità[cst]:" + str_reale(viscosita * 1000000, 8, 2) +
           " massa vol[kg/mc]:" + str_reale(c.densita_aria, 8, 3);
}

// A duct that meets the loss criterion: its total loss and its deviation from the target.
struct candidato_canale {
    std::int32_t codice;
    double totale;
    double deviazione;  // %
};

}  // namespace

std::vector<std::string> elenco_canali_calcolatore() {
    std::vector<std::string> righe;
    // Line n of the list is duct code n + 1.
    for (int i = 1; i <= num_canali; ++i) righe.push_back(nome_canale(i).str());
    return righe;
}

std::string testo_rugosita_canali() { return str_reale(calcolatore_canali.rugosita, 10, 1); }

void imposta_calcolatore_canali() {
    // Duct 10, the loss criterion (which sets 0.8 Pa/m) and the circular family.
    calcolatore_canali.canale_scelto = 10;
    imposta_criterio_canali(criterio_canali_perdita);
    imposta_famiglia_canali(famiglia_canali_circolari);
}

void scegli_canale_calcolatore(std::int32_t codice) {
    calcolatore_canali.canale_scelto = codice;
    carica_canale(codice);
}

void imposta_criterio_canali(int criterio) {
    // A criterion outside the range is ignored; the regain criterion keeps the allowable value as
    // it was.
    if (criterio < criterio_canali_perdita || criterio > criterio_canali_recupero) return;
    calcolatore_canali.criterio = criterio;
    if (criterio == criterio_canali_perdita) calcolatore_canali.ammissibile = 0.8;
    if (criterio == criterio_canali_velocita) calcolatore_canali.ammissibile = 1;
}

const char* etichetta_criterio_canali(int criterio) {
    // No label for the regain criterion: null.
    if (criterio == criterio_canali_perdita) return "Perd amm[Pa/m]";
    if (criterio == criterio_canali_velocita) return "vel amm[m/s]";
    return nullptr;
}

const char* testo_criterio_canali(int criterio) {
    if (criterio == criterio_canali_perdita) return "0.8";
    if (criterio == criterio_canali_velocita) return "1";
    return nullptr;
}

void imposta_famiglia_canali(int famiglia) {
    // Any value other than the rectangular family becomes circular.
    calcolatore_canali.famiglia =
        famiglia == famiglia_canali_rettangolari ? famiglia_canali_rettangolari : famiglia_canali_circolari;
}

double perdita_unitaria_calcolatore(std::int32_t codice, double q) {
    // Reset before every early return, so a zero result leaves the page figures at 0.
    fattore_attrito = 0;
    reynolds = 0;
    rugosita_relativa = 0;
    if (codice < 1) return 0;
    // the diameter of a circular duct, the equivalent one of a rectangular duct
    const double D = diametro_equivalente_canale(codice);
    if (D <= 0) return 0;
    // The roughness in the box divided by the diameter in mm times 1000: 150 over a 250 mm duct
    // gives 0.0006.
    const double e = calcolatore_canali.rugosita / (D * 1000);
    rugosita_relativa = e;
    if (viscosita <= 0) return 0;
    // the round duct of the equivalent diameter carries the same flow at its own velocity
    return perdita_darcy_canale(D, e, q, calcolatore_canali.densita_aria);
}

tperdite_canale perdite_canale_calcolatore(std::int32_t codice, double q) {
    const tcalcolatore_canali& c = calcolatore_canali;
    tperdite_canale p;
    p.distribuita = perdita_unitaria_calcolatore(codice, q) * c.lunghezza;
    p.velocita = velocita_canale(codice, q);
    // The concentrated loss is k times the dynamic pressure: density 1.2, 5 m/s and k = 2 give 30
    // Pa.
    p.concentrata = 0.5 * c.densita_aria * p.velocita * p.velocita * c.k;
    p.totale = p.distribuita + p.concentrata;
    return p;
}

bool verifica_canale(const tcaselle_canali& caselle) {
    svuota_pagina_perdite();
    if (!leggi_caselle_canali(caselle, false)) return false;
    const tcalcolatore_canali& c = calcolatore_canali;
    const std::int32_t i = c.canale_scelto;
    // The chosen code must exist with a positive area.
    if (i < 1 || area_canale(i) <= 0) {
        avviso_perdite("canale non definito!");
        return false;
    }
    const tperdite_canale p = perdite_canale_calcolatore(i, c.portata);
    // A velocity above the limit gives only the message, with no page.
    if (p.velocita > velocita_massima_aria) {
        ui().messaggio(tipo_messaggio::errore,
                       messaggio_velocita_eccessiva("il canale " + nome_canale(i).str(), p.velocita,
                                                    velocita_massima_aria));
        return false;
    }
    riga_pagina_perdite(utf8_sinistra("canale:" + nome_canale(i).str(), 22));
    riga_pagina_perdite("DIAMETRO equivalente[mm] :" + valore(diametro_equivalente_canale(i), 0));
    riga_pagina_perdite("TEMPERATURA aria[°C]     :" + valore(c.temperatura, 1));
    riga_pagina_perdite(descrizione_aria_calcolatore());
    riga_pagina_perdite("PORTATA [mc/h]           :" + valore(c.portata, 1));
    riga_pagina_perdite("Lunghezza canale(m)      :" + valore(c.lunghezza, 1));
    riga_pagina_perdite("k(perdite concentrate    :" + valore(c.k, 1));
    riga_pagina_perdite("VELOCITA[m/s]            :" + valore(p.velocita, 3));
    riga_pagina_perdite("Coefficiente di attrito  :" + valore(fattore_attrito, 4));
    riga_pagina_perdite("NUMERO DI  REYNOLDS      :" + valore(reynolds, 0));
    riga_pagina_perdite("RUGOSITA ASSOLUTA          :" + caselle.rugosita);
    riga_pagina_perdite("RUGOSITA  RELATIVA       :" + valore(rugosita_relativa, 5));
    // Pa divided by 9.81 is the loss in mm of water.
    riga_pagina_perdite("PERDITA DI CARICO TOTALE[mmH2O]  :" + valore(p.totale / 9.81, 3));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE[Pa]     :" + valore(p.totale, 3));
    riga_pagina_perdite("PERDITA DI CARICO distribuita[Pa]:" + valore(p.distribuita, 3));
    riga_pagina_perdite("PERDITA DI CARICO concentrata[Pa]:" + valore(p.concentrata, 3));
    mostra_pagina_perdite(titolo_pagina_canali);
    return true;
}

bool progetta_canali(const tcaselle_canali& caselle) {
    svuota_pagina_perdite();
    if (!leggi_caselle_canali(caselle, true)) return false;
    // the design runs with what it read, whatever a set-up restores meanwhile
    const tcalcolatore_canali c = calcolatore_canali;
    std::int32_t primo = 1;
    // Circular codes run from 1 to ultimo_canale_circolare (capped at num_canali), rectangular
    // ones from the next code to the last.
    std::int32_t ultimo = std::min<std::int32_t>(ultimo_canale_circolare, num_canali);
    if (c.famiglia == famiglia_canali_rettangolari) {
        primo = ultimo_canale_circolare + 1;
        ultimo = num_canali;
    }
    std::int32_t scelto = 0;

    std::vector<candidato_canale> candidati;
    if (c.criterio == criterio_canali_perdita) {
        // The target is the allowable loss per metre times the length: 0.8 × 20 gives 16 Pa. A
        // duct losing 17 Pa deviates by 6.25% and is kept when the tolerance is at least that.
        const double obiettivo = c.ammissibile * c.lunghezza;
        if (obiettivo == 0) {
            avviso_perdite("perdita ammissibile x lunghezza = 0!");
            return false;
        }
        for (std::int32_t i = primo; i <= ultimo; ++i) {
            const tperdite_canale p = perdite_canale_calcolatore(i, c.portata);
            // Ducts above the velocity limit are never candidates.
            if (p.velocita > velocita_massima_aria) continue;
            const double totale = p.totale;
            const double deviazione = (totale - obiettivo) * 100 / obiettivo;
            if (std::fabs(deviazione) <= c.tolleranza) candidati.push_back({i, totale, deviazione});
        }
        // Only the first candidati_massimi_canali candidates are listed. This criterion chooses no
        // duct, so it ends below with true when any was found.
        for (std::size_t n = 0; n < candidati.size() && n < candidati_massimi_canali; ++n) {
            const candidato_canale& k = candidati[n];
            riga_pagina_perdite(nome_canale(k.codice).str() + " perdita[Pa]=" + str_reale(k.totale, 9, 3) +
                                " assegnata=" + str_reale(obiettivo, 9, 3) +
                                " Toll%=" + str_reale(k.deviazione, 9, 2));
        }
    } else if (c.criterio == criterio_canali_velocita) {
        // The first code in order whose velocity stays within both the allowable value and the
        // limit.
        for (std::int32_t i = primo; i <= ultimo && scelto == 0; ++i)
            if (velocita_canale(i, c.portata) <= std::min(c.ammissibile, velocita_massima_aria)) scelto = i;
    } else {
        // static regain: the first duct whose regain from the upstream velocity covers the
        // loss of its stretch
        const double u = c.ammissibile;
        for (std::int32_t i = primo; i <= ultimo && scelto == 0; ++i) {
            const tperdite_canale p = perdite_canale_calcolatore(i, c.portata);
            if (p.velocita > velocita_massima_aria) continue;
            // The regain is the drop in dynamic pressure from the velocity given: density 1.2, 8
            // m/s upstream and 6 m/s here give 0.6 × 28 = 16.8 Pa.
            const double recupero = 0.5 * c.densita_aria * (u * u - p.velocita * p.velocita);
            if (recupero >= p.totale) scelto = i;
        }
    }

    mostra_pagina_perdite(titolo_pagina_canali);
    if (scelto == 0) {
        if (c.criterio != criterio_canali_perdita || candidati.empty()) {
            avviso_perdite(nessun_canale);
            return false;
        }
        return true;
    }

    // carica_canale makes canale_corrente describe the chosen duct, which the diameter lines below
    // read.
    calcolatore_canali.canale_scelto = scelto;
    // Computed again so that the friction globals printed below describe the chosen duct, not the
    // last one scanned.
    const tperdite_canale p = perdite_canale_calcolatore(scelto, c.portata);
    carica_canale(scelto);
    riga_pagina_perdite(utf8_sinistra("TUBAZIONE selezionata =" + nome_canale(scelto).str(), 38));
    // A side b of 0 is printed as a round duct with its inner diameter.
    if (canale_corrente.lato_b == 0)
        riga_pagina_perdite("DIAMETRO INTERNO:[mm] " + valore(canale_corrente.lato_a, 0));
    else
        riga_pagina_perdite("DIAMETRO equivalente[mm] :" + valore(diametro_equivalente_canale(scelto), 0));
    riga_pagina_perdite("TEMPERATURA ARIA[°C] " + valore(c.temperatura, 1));
    riga_pagina_perdite("ARIA VISCOSITA         [cst] " + valore(viscosita * 1000000, 4));
    riga_pagina_perdite("MASSA VOLUMICA [kg/mc] " + valore(c.densita_aria, 1));
    riga_pagina_perdite("PORTATA [mc/h] " + valore(c.portata, 1));
    riga_pagina_perdite("VELOCITA[m/s]=" + valore(p.velocita, 3));
    riga_pagina_perdite("lunghezza canale[m]=" + valore(c.lunghezza, 1));
    riga_pagina_perdite("k(perdite concentrate) =" + valore(c.k, 2));
    riga_pagina_perdite("Lamda=" + valore(fattore_attrito, 4));
    riga_pagina_perdite("NUMERO DI  REYNOLDS=" + valore(reynolds, 0));
    riga_pagina_perdite("RUGOSITA ASSOLUTA[micron]=" + caselle.rugosita);
    riga_pagina_perdite("RUGOSITA  RELATIVA=" + valore(rugosita_relativa, 4));
    if (c.criterio == criterio_canali_velocita)
        riga_pagina_perdite("velocita assegnata[m/s]=" + valore(c.ammissibile, 3));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN mmH2O=" + valore(p.totale / 9.81, 1));
    riga_pagina_perdite("PERDITA DI CARICO TOTALE IN Pa=" + valore(p.totale, 1));
    riga_pagina_perdite("PERDITA DI CARICO distribuita IN Pa=" + valore(p.distribuita, 3));
    riga_pagina_perdite("PERDITA DI CARICO concentrata IN Pa=" + valore(p.concentrata, 3));
    mostra_pagina_perdite(titolo_pagina_canali);
    return true;
}

void grafico_canale_calcolatore() {
    // Nothing is drawn while no duct is chosen.
    if (calcolatore_canali.canale_scelto < 1) return;
    grafico_perdita_canale(static_cast<std::int16_t>(calcolatore_canali.canale_scelto));
}

}  // namespace idraven

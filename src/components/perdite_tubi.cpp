#include "components/perdite_tubi.h"

#include <cmath>
#include <numbers>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/fluidi.h"
#include "components/tubazioni.h"

namespace idraven {

double reynolds = 0;
double rugosita = 0;
double rugosita_relativa = 0;
double fattore_attrito = 0;
double coefficiente_renouard = 0;
double fattore_densita_gas = 0;
double pressione_media_gas = 0;

namespace {

constexpr double pressione_atmosferica_pa = 101325;
// EN 12845's 6.05e5 bar/m as Pa/m
constexpr double costante_hazen_williams_pa = 6.05e10;
constexpr double pressione_atmosferica_bar = 1.01325;

// A condition that makes a loss meaningless: noted in the messages, the calculation stops.
double segnala_dato_nullo(const char* testo) {
    aggiungi_messaggio(testo);
    stop_calcolo = 1;
    return 0;
}

double colebrook_membro_sinistro(double f) { return 1 / std::sqrt(f); }

double colebrook_membro_destro(double f, double re, double e_d) {
    if (f == 0 || re <= 0) return 0;
    return -2 * log_decimale(2.51 / (std::sqrt(f) * re) + e_d / 3.7);
}

double bisezione_colebrook(double re, double e_d) {
    double basso = 0.001;
    double alto = 0.5;
    double medio;
    do {
        medio = (basso + alto) / 2;
        if (colebrook_membro_sinistro(medio) - colebrook_membro_destro(medio, re, e_d) >= 0)
            basso = medio;
        else
            alto = medio;
    } while (alto - basso > 1e-5);
    return medio;
}

}  // namespace

double velocita_diametro(double q, double d) {
    // 4e6 / (3600 pi) = 353.6776: m3/h over the bore's area, D in mm
    return d > 0 ? 353.677 * q / (d * d) : 0;
}

double velocita_tubo(std::int32_t codice, double q, fluido_tubo fluido) {
    carica_tubo(codice);
    const double d = tubo_corrente.diametro_interno;
    if (d <= 0) return 0;
    // fire flows in L/min: m3/s over the bore's area in m2
    if (fluido == fluido_tubo::progetto && rete_antincendio())
        return q / 60000 / (std::numbers::pi / 4 * (d / 1000) * (d / 1000));
    return velocita_diametro(q, d);
}

namespace {

constexpr double reynolds_turbolento = 4000;

// The turbulent law at Re and its derivative by Re.
void attrito_turbolento(double re, double& f, double& df) {
    if (rugosita <= 0) {
        if (re <= 100000) {
            f = 0.316 / potenza(re, 0.25);
            df = -0.25 * f / re;
        } else {
            f = 0.221 / potenza(re, 0.237) + 0.0032;
            df = -0.237 * (f - 0.0032) / re;
        }
        return;
    }
    const double x = 20000 * rugosita_relativa + 1e6 / re;
    f = 0.0055 * (1 + potenza(x, 0.3333));
    df = 0.0055 * 0.3333 * potenza(x, 0.3333 - 1) * (-1e6 / (re * re));
}

}  // namespace

void calcola_attrito() {
    if (reynolds <= 0) return;
    if (reynolds <= reynolds_laminare) {
        fattore_attrito = 64 / reynolds;
        return;
    }
    double f = 0, df = 0;
    if (reynolds >= reynolds_turbolento) {
        attrito_turbolento(reynolds, f, df);
        fattore_attrito = f;
        return;
    }
    // Transition: the cubic in r = Re / 2000 that meets the laminar law (value and slope) at
    // r = 1 and the turbulent one at r = 2, so that the loss has no step for the iteration.
    attrito_turbolento(reynolds_turbolento, f, df);
    const double fa = f;
    const double fb = 2 * fa + 2 * reynolds_laminare * df;
    const double r = reynolds / reynolds_laminare;
    const double x1 = 7 * fa - fb;
    const double x2 = 0.128 - 17 * fa + 2.5 * fb;
    const double x3 = -0.128 + 13 * fa - 2 * fb;
    const double x4 = 0.032 - 3 * fa + 0.5 * fb;
    fattore_attrito = x1 + r * (x2 + r * (x3 + r * x4));
}

double attrito_colebrook(double numero_reynolds, double scabrezza_relativa) {
    reynolds = numero_reynolds;
    rugosita_relativa = scabrezza_relativa;
    return bisezione_colebrook(numero_reynolds, scabrezza_relativa);
}

double perdita_unitaria_tubo(std::int32_t codice, double q, fluido_tubo fluido) {
    carica_tubo(codice);
    const std::uint8_t s = tubo_corrente.serie;
    if (s == 0) return 0;
    rugosita = serie_tubi[s].rugosita;
    const double d = tubo_corrente.diametro_interno;
    // a loss per metre is a size: the flow's sign is the caller's
    q = std::fabs(q);
    const bool progetto = fluido == fluido_tubo::progetto;

    if (progetto && rete_gas_bassa()) {
        if (d <= 0) return 0;
        return coefficiente_renouard * potenza(q, 1.82) / potenza(d, 4.82);
    }
    if (progetto && rete_gas_media()) {
        const double p = dati_generali.pressione_gas;
        if (p == 0 || d <= 0) return 0;
        // the supply pressure, kPa above the atmosphere, as bar absolute; the law gives bar
        const double assoluta = (p * 1000 + pressione_atmosferica_pa) / 100000;
        return perdita_gas_renouard(codice, 1, q, assoluta) * 100000;
    }

    if (d <= 0) return 0;
    rugosita_relativa = rugosita / (d * 1000);
    double v = velocita_tubo(codice, q, fluido);
    if (progetto && rete_aria_compressa()) {
        if (dati_generali.pressione_gas <= 0) return segnala_dato_nullo("pressione aria compressa=0!");
        v = v / dati_generali.pressione_gas;
    }
    if (viscosita <= 0) return segnala_dato_nullo("viscosita=0!");
    reynolds = 1000 * v * d / viscosita;
    calcola_attrito();
    return 500 * densita * fattore_attrito * v * v / d;
}

std::uint8_t classe_hazen_williams_serie(int serie) {
    if (serie < 1 || serie > max_serie_tubi) return classe_hw_predefinita;
    const int classe = serie_tubi[serie].classe;
    return classe >= 1 && classe <= classe_serie_tubi_massima ? static_cast<std::uint8_t>(classe)
                                                              : classe_hw_predefinita;
}

std::uint8_t classe_hazen_williams() { return classe_hazen_williams_serie(tubo_corrente.serie); }

double fattore_leq_hazen_williams(std::uint8_t classe) {
    switch (classe) {
        case 1:
            return 0.713;
        case 3:
            return 1.33;
        case 4:
            return 1.51;
        default:
            return 1.0;
    }
}

double perdita_hazen_williams(std::int32_t codice, std::int32_t ramo, double q) {
    carica_tubo(codice);
    const std::uint8_t classe = classe_hazen_williams();
    rami[ramo].classe_hw = classe;
    const double d = tubo_corrente.diametro_interno;
    if (d <= 0) return 0;
    const double c = coefficienti_hw[classe];
    if (c <= 0) return segnala_dato_nullo("coefficiente Hazen-Williams=0!");
    // EN 12845: p = 6.05e5 Q^1.85 / (C^1.85 d^4.87) bar/m with Q in L/min and d in mm; the
    // same in Pa/m, with the standard's constant exactly (no cut, no gravity factor)
    return costante_hazen_williams_pa * potenza(std::fabs(q), 1.85) / (potenza(c, 1.85) * potenza(d, 4.87));
}

double perdita_concentrata_ramo(std::int32_t codice, std::int32_t ramo, double k_forzato, double q) {
    // the fittings on pipe `codice` only: a code outside the archive has no diameter and
    // no loss, never the diameter of the branch's or of another pipe
    carica_tubo(codice);
    const double d = tubo_corrente.diametro_interno;
    if (d <= 0) return 0;

    double somma = 0;
    if (k_forzato > 0) {
        somma = k_forzato;
    } else if (k_forzato == 0) {
        somma = somma_k_ramo_al_diametro(ramo, d);
    }

    // equivalent lengths, m: the unit loss of the kind along them
    if (rete_gas() || rete_aria_compressa()) return perdita_unitaria_tubo(codice, q) * somma;
    if (rete_antincendio()) {
        const double j = perdita_hazen_williams(codice, ramo, q);
        // the slots' lengths already carry the material factor of the branch's series; a
        // length given for the branch is a C = 120 length
        const double fattore = k_forzato > 0 ? fattore_leq_hazen_williams(classe_hazen_williams()) : 1.0;
        return j * somma * fattore;
    }
    // K values on the dynamic pressure
    const double v = velocita_diametro(q, d);
    return somma * densita * v * v / 2;
}

double perdita_ramo_tubo(std::int32_t ramo) {
    if (!ramo_valido(ramo)) return 0;
    const tramo& r = rami[ramo];
    if (r.tubazione < 1) return 0;
    return perdita_unitaria_tubo(r.tubazione, r.portata) * (r.lunghezza + somma_k_ramo(ramo));
}

double perdita_gas_renouard(std::int32_t codice, double lunghezza, double q, double p) {
    carica_tubo(codice);
    if (tubo_corrente.serie < 1) return 0;
    if (p < pressione_atmosferica_bar) p = pressione_atmosferica_bar;
    const double d = tubo_corrente.diametro_interno;
    if (d <= 0 || q <= 0) return 0;
    return coefficiente_renouard * lunghezza * potenza(q, 1.82) / potenza(d, 4.82) / p;
}

double perdita_unitaria_gas(std::int32_t codice, double q, double pressione) {
    q = std::fabs(q);
    if (rete_gas_media() && pressione > 0) return perdita_gas_renouard(codice, 1, q, pressione) * 100000;
    return perdita_unitaria_tubo(codice, q);
}

double perdita_concentrata_gas(std::int32_t ramo, std::int32_t codice, double q, double pressione) {
    if (!ramo_valido(ramo)) return 0;
    carica_tubo(codice);
    const double d = tubo_corrente.diametro_interno;
    if (d <= 0) return 0;
    const double lunghezze = rami[ramo].leq_aggiunta + somma_k_ramo_al_diametro(ramo, d);
    return perdita_unitaria_gas(codice, q, pressione) * lunghezze;
}

double perdita_ramo_gas(std::int32_t ramo, std::int32_t codice, double q, double pressione) {
    if (!ramo_valido(ramo) || codice < 1) return 0;
    return perdita_unitaria_gas(codice, q, pressione) * rami[ramo].lunghezza +
           perdita_concentrata_gas(ramo, codice, q, pressione);
}

}  // namespace idraven

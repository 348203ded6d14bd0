/*
 * Computes the psychrometric process chosen by processo_psicro from the form's fields and writes
 * its results page into righe_psicro, with the labelled chart points. calcola_processo_psicro
 * empties the page, clears the rifiutato and cifre_non_finite flags and builds a lettore over the
 * fields. It then runs one process. Each process reads all its fields through that lettore and
 * stops at the first refused one. It then computes with the moist-air functions at
 * pressione_psicro, writes lines through the riga helpers, fills punti_grafico_psicro and calls a
 * chart. The flags set along the way decide whether the closing note and pressure line follow, and
 * converti_altezza_psicro changes the pressure every later run uses.
 */
#include "tools/psicro_processi.h"

#include <cmath>
#include <limits>
#include <optional>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "platform/core/file_sicuro.h"
#include "tools/diagramma_psicro.h"
#include "tools/perdite_comuni.h"
#include "tools/psicro_aria.h"

namespace idraven {

// The process calcola_processo_psicro runs: 4 point properties (the start value), 1 mixing, 2
// sensible exchange, 3 water humidification, 13 steam humidification, 5 cooling with condensation,
// 6 summer cycle, 21 summer check, 7 winter cycle with water, 17 winter cycle with steam; any
// other code leaves the page empty.
std::uint8_t processo_psicro = 4;
// The altitude last set by converti_altezza_psicro, m; empty until then, and the page's pressure
// line names an altitude only when this holds one.
std::optional<double> quota_psicro;
// The results page of the last calculation, one string per line; lines starting with "@ " carry a
// refusal or a warning.
std::vector<std::string> righe_psicro;

namespace {

void riga(const std::string& testo) { righe_psicro.push_back(testo); }

// Set when a figure of the page was no finite number: the page then says so.
bool cifre_non_finite = false;

// Str(x:w:d); a value that is no number shows as dashes.
std::string numero(double valore, int larghezza, int decimali) {
    // One NaN or infinite figure marks the whole page, so calcola_processo_psicro adds its closing
    // note once, however many figures failed.
    if (!std::isfinite(valore)) {
        cifre_non_finite = true;
        // The dashes are given the field's width through utf8_riempi_sinistra, as a number gets it
        // through str_reale.
        return utf8_riempi_sinistra("-----", static_cast<std::size_t>(larghezza));
    }
    return str_reale(valore, larghezza, decimali);
}

// The page shows decimal commas: every '.' of the formatted figure becomes ','; the dashes of a
// non-finite value pass unchanged and still set cifre_non_finite.
std::string numero_virgola(double valore, int larghezza, int decimali) {
    std::string t = numero(valore, larghezza, decimali);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// Both go to the user interface's message box: errore for refusals, avviso for information after
// which the calculation goes on.
void errore(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }
void avviso(const std::string& testo) { ui().messaggio(tipo_messaggio::informazione, testo); }

// Set when the process refused a value or a case: the page holds no result.
bool rifiutato = false;

// A case that cannot be computed: the reason in a box and on the results page.
void non_calcolabile(const std::string& testo) {
    // With the flag set, calcola_processo_psicro skips the closing note and pressure line, though
    // the page keeps the lines written before the refusal and this one.
    rifiutato = true;
    errore(testo);
    riga("@ NON CALCOLABILE: " + testo);
}

// The largest double, upper end of the range that lets any finite humidity through to its own
// check.
constexpr double senza_limite = std::numeric_limits<double>::max();
// The ranges of the fields: air of the property equations, percentages, liquid water,
// steam, positive flows, fractions, powers; flows and powers below a physical bound, so
// that every figure of the page stays finite.
const tintervallo_casella temperatura_aria{-50, 60};
const tintervallo_casella percentuale{0, 100};
const tintervallo_casella temperatura_acqua{0, 100};
const tintervallo_casella temperatura_vapore{0, 200};
// positivo excludes 0 itself, non_negativo includes it: mixing takes one stream at 0, while the
// sensible exchange and the coil need a flow of their own.
const tintervallo_casella positivo{0, massimo_portata_casella, true};
const tintervallo_casella non_negativo{0, massimo_portata_casella};
// Bounds bypass factors and the outdoor-to-total air ratio, both ends included.
const tintervallo_casella frazione{0, 1};
const tintervallo_casella potenza{-massimo_potenza_casella, massimo_potenza_casella};
// the humidity field before its own range is applied
const tintervallo_casella qualsiasi{std::numeric_limits<double>::lowest(), senza_limite};

// The fields a process reads, read all before it runs.
class lettore {
public:
    // Keeps a reference, not a copy: the fields must outlive the lettore, as they do in
    // calcola_processo_psicro where E lives for one call.
    explicit lettore(const tcampi_psicro& campi) : campi_(campi) {}

    // Field k (1-based) within its range: false, with the error box, when its text is not a
    // number or the number lies outside the range (the box and the page name the field and
    // the range).
    bool operator()(int k, double& valore, const tintervallo_casella& intervallo) const {
        // k counts from 1; field 1 is index 0 of didascalie and testi.
        const auto i = static_cast<std::size_t>(k - 1);
        double letto = 0;
        // A text that is no number fails here with leggi_casella's own box; rifiutato stays unset,
        // and since every process reads before writing, the page stays empty and
        // calcola_processo_psicro adds nothing.
        if (!leggi_casella(campi_.didascalie[i], campi_.testi[i], letto)) return false;
        // A number outside the range, NaN and infinities included, is refused by fuori, which
        // names the range on the page as well.
        if (!dentro(letto, intervallo)) {
            fuori(k, letto, intervallo);
            return false;
        }
        // valore is written only after both checks pass, so a refused field leaves the caller's
        // variable as it was.
        valore = letto;
        return true;
    }

    // The message of field k out of its range, in a box and on the page.
    void fuori(int k, double letto, const tintervallo_casella& intervallo,
               const std::string& prima = "") const {
        // prima goes before the range message, to give a reason such as the coil having to be
        // colder than the air.
        const auto i = static_cast<std::size_t>(k - 1);
        const std::string testo = prima + messaggio_fuori_intervallo(campi_.didascalie[i], letto, intervallo);
        // Set here as in non_calcolabile, so a range refusal also keeps the pressure line off the
        // page.
        rifiutato = true;
        errore(testo);
        riga("@ " + testo);
    }

    // Field k, a humidity typed as the first radio group says, at t: relative 0..100 %, or
    // specific from 0 to saturation.
    bool umidita(int k, double t, double& phi, double& x) const {
        double valore = 0;
        // This first check only asks for a non-negative finite number up to
        // massimo_portata_casella; the tighter range depends on the radio group and on t.
        if (!(*this)(k, valore, non_negativo)) return false;
        if (campi_.umidita == 1) {
            // The upper end comes from umidita_saturazione at the temperature already read, so the
            // caller must read and check t first.
            const tintervallo_casella fino_a_saturazione{0, umidita_saturazione(t)};
            if (!dentro(valore, fino_a_saturazione)) {
                fuori(k, valore, fino_a_saturazione);
                return false;
            }
            // Whichever form is typed, both phi and x come back, computed at the current
            // pressione_psicro.
            x = valore;
            phi = umidita_relativa(t, x);
        } else {
            if (!dentro(valore, percentuale)) {
                fuori(k, valore, percentuale);
                return false;
            }
            phi = valore;
            x = umidita_specifica(t, phi);
        }
        return true;
    }

    // portata 1 means the flows are typed as mass, kg/h; otherwise they are volume flows, m3/h.
    bool portata_ponderale() const { return campi_.portata == 1; }
    bool umidita_specifica_digitata() const { return campi_.umidita == 1; }

    // With positivo, 0 fails and 1e7 passes; with non_negativo 0 passes. A NaN fails every
    // comparison, and isfinite also turns away infinities for a range as wide as qualsiasi.
    static bool dentro(double v, const tintervallo_casella& i) {
        const bool sopra_minimo = i.minimo_escluso ? v > i.minimo : v >= i.minimo;
        const bool sotto_massimo = i.massimo_escluso ? v < i.massimo : v <= i.massimo;
        return std::isfinite(v) && sopra_minimo && sotto_massimo;
    }

private:
    const tcampi_psicro& campi_;
};

// Tolerances of the degenerate cases: loads in W, enthalpies in kJ/kg, temperatures in K.
constexpr double potenza_trascurabile = 1e-6;
// Differences under these count as zero: the cycles refuse such a case rather than divide by it;
// the power tolerance is applied relative to the loads.
constexpr double entalpia_trascurabile = 0.01;
constexpr double temperatura_trascurabile = 0.01;

// A flow that is no positive finite number cannot be stood behind.
bool portata_valida(double m) { return std::isfinite(m) && m > 0; }

// The water above saturation that a state carries as fog, g/kg: a line only when there is
// some.
void riga_nebbia(double nebbia, const char* nota = "") {
    // Fog shows with two decimals; nota tells where the water goes, for instance into a coil's
    // condensate.
    if (nebbia > 0) riga_valore_psicro(7, 2, "nebbia             :", std::string(" g/kg") + nota, nebbia);
}

// Entries not written keep what they held, so the processes that draw a fresh set call
// azzera_punti_grafico first.
void punto_grafico(int k, double t, double x, const char* etichetta) {
    punti_grafico_psicro[k].t_punto = t;
    punti_grafico_psicro[k].x_punto = x;
    punti_grafico_psicro[k].etichetta_punto = etichetta;
}

// --- Processes ------------------------------------------------------------------------

void proprieta_punto(const lettore& E) {
    // Field 2 is read with no range first, so a value above the admitted maximum gets its own
    // reason before the range message; a negative one gets only the range message.
    double t = 0, u = 0;
    if (!E(1, t, temperatura_aria) || !E(2, u, qualsiasi)) return;
    const bool specifica = E.umidita_specifica_digitata();
    const tintervallo_casella ammesso =
        specifica ? tintervallo_casella{0, umidita_saturazione(t)} : percentuale;
    if (!lettore::dentro(u, ammesso)) {
        std::string prima;
        // The prefix names the limit passed: saturation at t for a specific humidity, 100 % for a
        // relative one.
        if (u > ammesso.massimo)
            prima =
                specifica
                    ? "umidità specifica superiore a quella limite!(=" + numero(ammesso.massimo, 5, 2) + ") "
                    : "l umidità relativa non può essere maggiore di 100! ";
        E.fuori(2, u, ammesso, prima);
        return;
    }
    double phi = 0, x = 0;
    // Read again only to get both phi and x: the value already lies within the range umidita
    // applies, so this read succeeds and its result needs no check.
    E.umidita(2, t, phi, x);
    riga("       PROPRIETA DEL PUNTO");
    righe_punto(t, phi);
    const double twb = temperatura_bulbo_umido(t, x);
    // Air without vapour (phi 0) has no dew point: the line then shows dashes and the R point is
    // left out.
    const std::optional<double> td = temperatura_rugiada(t, phi);
    riga("temperatura bulbo umido :" + numero_virgola(twb, 5, 2) + " °C");
    riga("temperatura rugiada     :" + (td ? numero_virgola(*td, 5, 2) : std::string("-----")) + " °C");
    azzera_punti_grafico();
    punto_grafico(1, t, x, "P");
    if (td) punto_grafico(2, *td, x, "R");
    // The wet-bulb point lies on the saturation curve at twb, where adiabatic saturation carries
    // P.
    punto_grafico(3, twb, umidita_saturazione(twb), "BU");
    grafico_psicro_punto();
}

void miscelazione(const lettore& E) {
    double t1 = 0, F1 = 0, t2 = 0, F2 = 0;
    double phi1 = 0, x1 = 0, phi2 = 0, x2 = 0;
    if (!E(1, t1, temperatura_aria) || !E.umidita(2, t1, phi1, x1) || !E(3, F1, non_negativo) ||
        !E(4, t2, temperatura_aria) || !E.umidita(5, t2, phi2, x2) || !E(6, F2, non_negativo))
        return;
    // Converts whichever flow was typed into the other: mass = volume / specific volume.
    const double vs1 = volume_specifico(t1, x1), vs2 = volume_specifico(t2, x2);
    double m1 = 0, m2 = 0, V1 = 0, V2 = 0;
    // Mass flows typed: volume follows, e.g. 1000 kg/h at 0.85 m3/kg is 850 m3/h; typed volumes
    // divide the other way, 1000 m3/h giving 1176.5 kg/h.
    if (E.portata_ponderale()) {
        m1 = F1;
        m2 = F2;
        V1 = m1 * vs1;
        V2 = m2 * vs2;
    } else {
        V1 = F1;
        V2 = F2;
        m1 = V1 / vs1;
        m2 = V2 / vs2;
    }
    double tM = 0, phiM = 0, hM = 0, xM = 0, nebbia = 0;
    // Two zero flows are refused before mixing; miscela_adiabatica gets the volume flows,
    // recomputes the masses itself and also answers false on a zero or non-finite sum.
    if (!portata_valida(m1 + m2) ||
        !miscela_adiabatica(t1, phi1, V1, t2, phi2, V2, tM, phiM, hM, xM, &nebbia)) {
        non_calcolabile("miscelazione impossibile: la somma delle portate dei due punti è nulla");
        return;
    }
    const double vM = volume_specifico(tM, xM);
    riga("       MISCELAZIONE");
    riga("        punto 1");
    righe_punto(t1, phi1);
    riga("portata ponderale  :" + numero_virgola(m1, 6, 1) + " kg/h");
    riga("portata volumetrica:" + numero_virgola(V1, 6, 1) + " mc/h");
    riga("        punto 2");
    righe_punto(t2, phi2);
    riga("portata ponderale  :" + numero_virgola(m2, 6, 1) + " kg/h");
    riga("portata volumetrica:" + numero_virgola(V2, 6, 1) + " mc/h");
    riga("        punto M");
    // Shown from t and x, not phi, because the mixture may have been brought to saturation with
    // fog.
    righe_punto_x(tM, xM);
    riga_nebbia(nebbia, " (acqua oltre la saturazione)");
    riga("------------------");
    riga("portata ponderale  :" + numero_virgola(m1 + m2, 6, 2) + " kg/h");
    // Total volume flow at the mixture's own specific volume, so it can differ from V1 + V2.
    riga("portata volumetrica:" + numero_virgola((m1 + m2) * vM, 6, 2) + " mc/h");
    punto_grafico(1, t1, x1, "E");
    punto_grafico(2, t2, x2, "A");
    punto_grafico(3, tM, xM, "M");
    grafico_psicro_fisso();
}

void sensibile(const lettore& E) {
    double t1 = 0, F = 0, t2 = 0, phi1 = 0, x1 = 0;
    if (!E(1, t1, temperatura_aria) || !E.umidita(2, t1, phi1, x1) || !E(3, F, positivo) ||
        !E(4, t2, temperatura_aria))
        return;
    // below the inlet's dew point the air would condense: not a sensible exchange
    if (umidita_saturazione(t2) < x1) {
        // Reached when saturation at t2 holds less water than x1; the dew point only feeds the
        // message, with t1 standing in should it be missing.
        const std::optional<double> td = temperatura_rugiada(t1, phi1);
        non_calcolabile(
            "la temperatura 2 (" + numero_virgola(t2, 1, 1) +
            " °C) è sotto il punto di rugiada dell'ingresso (" + numero_virgola(td.value_or(t1), 1, 2) +
            " °C): l'aria condensa e lo scambio non è solo sensibile (usare il raffreddamento con "
            "condensazione)");
        return;
    }
    // The exchange needs a mass flow: a typed volume flow is converted at the inlet's specific
    // volume.
    const double m = E.portata_ponderale() ? F : F / volume_specifico(t1, x1);
    double x = 0, phi2 = 0, h1 = 0, h2 = 0, Q = 0;
    // x stays x1 across the exchange; Q = (h2 - h1) m / 3600 in kW, negative when t2 is below t1.
    scambio_sensibile(t1, phi1, m, t2, x, phi2, h1, h2, Q);
    riga("       RISCALDAMENTO SENSIBILE");
    riga("       INGRESSO");
    righe_punto(t1, phi1);
    riga("       USCITA");
    righe_punto_x(t2, x);
    riga_risultato_psicro("SALTO ENTALPICO", " kJ/kg", 10, 2, h2 - h1);
    riga_risultato_psicro("PORTATA  ", " kg/h", 10, 3, m);
    riga_risultato_psicro("POTENZA TERMICA", " kW", 10, 3, Q);
    azzera_punti_grafico();
    punto_grafico(1, t1, x, "I");
    punto_grafico(2, t2, x, "U");
    grafico_psicro_fisso();
}

void umidificazione_acqua(const lettore& E) {
    double t1 = 0, tw = 0, eff = 0, phi1 = 0, x1 = 0;
    if (!E(1, t1, temperatura_aria) || !E.umidita(2, t1, phi1, x1) || !E(3, tw, temperatura_acqua) ||
        !E(4, eff, percentuale))
        return;
    double t2 = 0, x2 = 0;
    // eff scales the temperature drop toward the saturation the humidifier reaches: eff 0 leaves
    // t2 = t1, eff 100 brings the air to that saturation temperature.
    umidifica_con_acqua(t1, phi1, tw, eff, t2, x2);
    riga("    UMIDIFICAZIONE CON ACQUA");
    riga("temperatura acqua umidificazione:" + numero_virgola(tw, 7, 1));
    riga("Efficienza % umidificazione     :" + numero_virgola(eff, 7, 1));
    riga("INGRESSO");
    righe_punto_x(t1, x1);
    riga("USCITA");
    righe_punto_x(t2, x2);
    riga_risultato_psicro("Salto di umidità specifica", "g/kg", 7, 3, x2 - x1);
    punto_grafico(1, t1, x1, "");
    punto_grafico(2, t2, x2, "");
    grafico_psicro_fisso();
}

// Relative humidity after steam brings air at (t1, x1) to x2.
double umidita_dopo_vapore(double t1, double x1, double tv, double x2) {
    // x2 is a copy: umidifica_con_vapore writes it back as given, and only the outlet temperature
    // is needed.
    double t2 = 0;
    umidifica_con_vapore(t1, x1, tv, t2, x2);
    return umidita_relativa(t2, x2);
}

void umidificazione_vapore(const lettore& E) {
    double t1 = 0, x1 = 0, tv = 0, x2 = 0;
    if (!E(1, t1, temperatura_aria)) return;
    // The initial humidity is always typed as specific here, from 0 to saturation at t1, whatever
    // the radio group says.
    const tintervallo_casella iniziale{0, umidita_saturazione(t1)};
    if (!E(2, x1, iniziale) || !E(3, tv, temperatura_vapore) || !E(4, x2, non_negativo)) return;
    // steam adds water: from the initial specific humidity up to saturation
    if (umidita_dopo_vapore(t1, x1, tv, x2) > 100 || x2 < x1) {
        // Bisects for the largest x2 whose outlet stays at or below 100 %: 50 halvings of a 100
        // g/kg span leave under 1e-13 g/kg, and basso keeps the last value that passed.
        double basso = x1, alto = x1 + 100;
        for (int n = 0; n < 50; ++n) {
            const double m = (basso + alto) / 2;
            (umidita_dopo_vapore(t1, x1, tv, m) > 100 ? alto : basso) = m;
        }
        E.fuori(4, x2, tintervallo_casella{x1, basso});
        return;
    }
    double t2 = 0;
    umidifica_con_vapore(t1, x1, tv, t2, x2);
    riga("    UMIDIFICAZIONE CON VAPORE");
    riga("temperatura vapore:" + numero_virgola(tv, 7, 1) + " °C");
    riga("INGRESSO");
    righe_punto_x(t1, x1);
    riga("USCITA");
    righe_punto_x(t2, x2);
    riga_risultato_psicro("Salto di umidità specifica", "g/kg", 7, 3, x2 - x1);
    punto_grafico(1, t1, x1, "");
    punto_grafico(2, t2, x2, "");
    grafico_psicro_fisso();
}

void raffreddamento_condensazione(const lettore& E) {
    double t1 = 0, F = 0, tb = 0, BF = 0, phi1 = 0, x1 = 0;
    if (!E(1, t1, temperatura_aria) || !E.umidita(2, t1, phi1, x1) || !E(3, F, positivo) ||
        !E(4, tb, temperatura_aria) || !E(5, BF, frazione))
        return;
    // A coil at or above the air temperature cannot cool; the message gives the range from -50 up
    // to t1, t1 excluded.
    if (tb >= t1) {
        E.fuori(4, tb, tintervallo_casella{-50, t1, false, true},
                "la batteria deve essere più fredda dell'aria: ");
        return;
    }
    const double vs1 = volume_specifico(t1, x1);
    double V = 0, m = 0;
    if (E.portata_ponderale()) {
        m = F;
        V = m * vs1;
    } else {
        V = F;
        m = V / vs1;
    }
    double t2 = 0, x2 = 0, nebbia = 0;
    // The outlet lies toward the coil by 1 - BF; a supersaturated outlet is brought to saturation,
    // and its fog leaves the air with the condensate.
    batteria_con_bypass(t1, x1, tb, BF, t2, x2, &nebbia);
    riga("    RAFFREDDAMENTO CONDENSATIVO");
    riga("temperatura batteria:" + numero_virgola(tb, 7, 1) + " °C");
    riga_risultato_psicro("fattore bypass", " ", 10, 3, BF);
    riga_risultato_psicro("PORTATA VOLUMETRICA", " mc/h", 10, 1, V);
    riga_risultato_psicro("PORTATA PONDERALE", " kg/h", 10, 1, m);
    riga("         INGRESSO");
    righe_punto(t1, phi1);
    riga("         USCITA");
    righe_punto_x(t2, x2);
    riga_nebbia(nebbia, " (compresa nell'acqua condensata)");
    // For a dry coil batteria_con_bypass leaves x2 equal to x1, and the outlet stays below
    // saturation, so the exact comparison tells that case.
    if (x2 == x1) riga("batteria sopra il punto di rugiada dell'aria: batteria secca, nessuna condensa");
    riga_risultato_psicro("Salto di umidità specifica", "g/kg", 7, 3, x1 - x2);
    // g/kg times kg/h over 1000 gives kg/h of water: 5 g/kg on 1000 kg/h is 5 kg/h.
    riga_risultato_psicro("PORTATA ACQUA CONDENSATA", "kg/h", 7, 3, (x1 - x2) * m / 1000);
    azzera_punti_grafico();
    punto_grafico(1, tb, umidita_saturazione(tb), "B");
    punto_grafico(2, t2, x2, "U");
    punto_grafico(3, t1, x1, "I");
    grafico_psicro_fisso();
}

// Room A, outdoor E and their mixture M in the ratio r of outdoor to total air, with the
// blocks of the cycles.
struct punti_ciclo {
    // a is the room, e the outdoor air: x in g/kg, h in kJ/kg, v in m3/kg; tM through nebbia hold
    // the mixture as miscela_adiabatica answers it.
    double xa = 0, ha = 0, va = 0, xe = 0, he = 0, ve = 0;
    double tM = 0, phiM = 0, hM = 0, xM = 0, nebbia = 0;
};

// The room, outdoor and ratio fields (1 to 5) of every cycle.
bool leggi_ciclo(const lettore& E, double& ta, double& phia, double& te, double& phie, double& r) {
    // Humidities here are always relative, whatever the radio group says; evaluation stops at the
    // first refused field.
    return E(1, ta, temperatura_aria) && E(2, phia, percentuale) && E(3, te, temperatura_aria) &&
           E(4, phie, percentuale) && E(5, r, frazione);
}

bool miscela_ciclo(double ta, double phia, double te, double phie, double r, punti_ciclo& c) {
    c.xa = umidita_specifica(ta, phia);
    c.ha = entalpia_aria(ta, c.xa);
    c.va = volume_specifico(ta, c.xa);
    c.xe = umidita_specifica(te, phie);
    c.he = entalpia_aria(te, c.xe);
    c.ve = volume_specifico(te, c.xe);
    // r is the outdoor share and 1 - r the room's, passed as the two flows: only their ratio
    // matters to the mixing.
    if (!miscela_adiabatica(ta, phia, 1 - r, te, phie, r, c.tM, c.phiM, c.hM, c.xM, &c.nebbia)) {
        non_calcolabile(
            "miscela dell'aria ambiente con l'aria esterna impossibile: la somma delle portate è nulla "
            "(rapporto aria est/totale)");
        return false;
    }
    return true;
}

bool potenze_nulle(double Qs, double Ql) {
    // The sum counts as zero relative to the loads' size: Qs 1000 W and Ql -1000 W sum to 0,
    // within 1e-6 times 2000; tiny loads are compared with 1 W instead. R = Qs / (Qs + Ql) would
    // otherwise divide by about zero.
    if (std::fabs(Qs + Ql) > potenza_trascurabile * std::max(1.0, std::fabs(Qs) + std::fabs(Ql)))
        return false;
    non_calcolabile(
        "la somma delle potenze termiche sensibile e latente è nulla: fattore termico ambiente non "
        "calcolabile");
    return true;
}

// R near 0 would make the room line's slope (1 - R) / (2490 R) divide by zero.
bool fattore_nullo(double R) {
    if (std::fabs(R) > 1e-9) return false;
    non_calcolabile("potenza termica sensibile nulla: la retta del fattore termico ambiente non è definita");
    return true;
}

// The mass flow that carries the room loads (W) with the enthalpy difference dh
// (kJ/kg) between supply and room: positive, or the case is named and false returned.
bool portata_carichi(double Q, double dh, double& m) {
    if (std::fabs(dh) < entalpia_trascurabile) {
        non_calcolabile("l'entalpia del punto di immissione coincide con quella ambiente (differenza " +
                        numero_virgola(dh, 1, 3) + " kJ/kg): la portata d'aria non è calcolabile");
        return false;
    }
    // W times 3.6 gives kJ/h, over kJ/kg gives kg/h: 3600 W with dh 10 kJ/kg is 1296 kg/h. A
    // negative or non-finite flow means the supply cannot carry these loads.
    m = Q * 3.6 / dh;
    if (!portata_valida(m)) {
        non_calcolabile("l'aria immessa non può coprire i carichi: la portata risulterebbe " +
                        numero_virgola(m, 1, 0) + " kg/h (differenza di entalpia immissione-ambiente " +
                        numero_virgola(dh, 1, 2) + " kJ/kg di segno opposto ai carichi)");
        return false;
    }
    return true;
}

void ciclo_estivo(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, Qs = 0, tb = 0, Ql = 0;
    // Summer fields after the first five: 6 sensible load, 7 coil temperature, 8 latent load,
    // loads in W.
    if (!leggi_ciclo(E, ta, phia, te, phie, r) || !E(6, Qs, potenza) || !E(7, tb, temperatura_aria) ||
        !E(8, Ql, potenza))
        return;
    azzera_punti_grafico();
    // The points are cleared before the load check, so a refused cycle shows none from an earlier
    // run.
    if (potenze_nulle(Qs, Ql)) return;
    // Sensible heat factor: Qs 8000 W and Ql 2000 W give R 0.8.
    const double R = Qs / (Qs + Ql);
    riga("CICLO ESTIVO");
    riga("valori di ingresso");
    riga_valore_psicro(8, 0, "Potenza termica sensibile", " W", Qs);
    riga_valore_psicro(8, 0, "Potenza termica latente  ", " W", Ql);
    riga_valore_psicro(8, 3, "Rapporto aria est/totale ", "", r);
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    blocco_punto("      Punto ambiente", ta, phia);
    blocco_punto("      Punto esterno", te, phie);
    blocco_punto("      Batteria     ", tb, 100);
    // The mixture's humidity and enthalpy are recomputed from tM and phiM for the rest of the
    // cycle.
    const double xM = umidita_specifica(c.tM, c.phiM);
    const double hM = entalpia_aria(c.tM, xM);
    const double tM = c.tM;
    blocco_punto("      Punto di miscela", tM, c.phiM);
    riga_nebbia(c.nebbia);
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tb, umidita_specifica(tb, 100), "B");
    punto_grafico(4, tM, xM, "M");
    if (fattore_nullo(R)) return;
    // Room line through the room point, x/1000 = aR t + bR: latent over sensible is (1 - R)/R,
    // with 2490 kJ/kg per kg/kg of humidity against about 1 kJ/kg K; R 0.8 gives 0.2 / 1992, about
    // 1.0e-4 kg/kg per K.
    const double aR = (1 - R) / (2490 * R);
    const double bR = c.xa / 1000 - aR * ta;
    // The coil must be colder than the mixture by 0.01 K or more, or the coil line below has no
    // defined slope.
    if (tM - tb < temperatura_trascurabile) {
        non_calcolabile("la temperatura della batteria (" + numero_virgola(tb, 1, 1) +
                        " °C) non è inferiore alla temperatura di miscela (" + numero_virgola(tM, 1, 2) +
                        " °C): la batteria non raffredda");
        return;
    }
    const double xsb = umidita_saturazione(tb);
    // A coil whose saturation humidity reaches the mixture's cannot dehumidify, and its line would
    // not fall toward the coil.
    if (xsb >= xM) {
        non_calcolabile("la batteria a " + numero_virgola(tb, 1, 1) +
                        " °C è sopra il punto di rugiada della miscela (" +
                        numero_virgola(temperatura_rugiada(tM, c.phiM).value_or(tM), 1, 2) +
                        " °C): non deumidifica e il ciclo non è calcolabile");
        return;
    }
    // Coil line from the coil's saturation point (tb, xsb) to the mixture (tM, xM), in the same
    // units as the room line.
    const double aC = (xM - xsb) * 0.001 / (tM - tb);
    const double bC = 0.001 * xsb - aC * tb;
    double tC = 0, xC = 0;
    bool incontro = false;
    // The lines meet only when the room line is the flatter one; the crossing must lie between the
    // coil and the mixture, with 0.01 K of slack above tM.
    if (aR < aC) {
        tC = (bR - bC) / (aC - aR);
        xC = 1000 * (aC * tC + bC);
        // the coil outlet lies between the coil point and the mixture
        incontro = std::isfinite(tC) && tC >= tb && tC <= tM + temperatura_trascurabile;
    }
    double BF = 0, tP = 0, xP = 0, hP = 0;
    // Without a crossing the user gives a bypass factor; P sits on the coil line at tb + (tM - tb)
    // BF (tb 10, tM 28, BF 0.2 give 13.6 C), and the supply C is where the room line reaches P's
    // humidity, after post-heating.
    if (!incontro) {
        avviso("nessun incontro fra la retta del fattore termico ambiente e quella della batteria");
        const auto risposta = ui().chiedi_testo("Immettere fattore di bypass batteria:", "", "");
        const auto valore = risposta ? numero_digitato(*risposta) : std::nullopt;
        // A cancelled prompt, a text that is no number or a value outside 0..1 each stop the
        // cycle.
        if (!valore || !(*valore >= 0 && *valore <= 1)) {
            non_calcolabile("fattore di bypass non valido: serve un numero da 0 a 1; il ciclo non prosegue");
            return;
        }
        BF = *valore;
        tP = tb + (tM - tb) * BF;
        xP = 1000 * (aC * tP + bC);
        const double nebbia = porta_a_saturazione(tP, xP);
        hP = entalpia_aria(tP, xP);
        blocco_punto("      Punto uscita batteria:", tP, umidita_relativa(tP, xP));
        riga_nebbia(nebbia, " (compresa nell'acqua condensata)");
        // With no latent load the room line is flat and the division for tC would be by about
        // zero.
        if (std::fabs(aR) < 1e-12) {
            non_calcolabile(
                "potenza termica latente nulla: la retta ambiente non raggiunge l'umidità specifica "
                "dell'uscita batteria");
            return;
        }
        xC = xP;
        tC = (xP / 1000 - bR) / aR;
        // C colder than P would need cooling after the coil, a step this cycle does not have.
        if (!(tC >= tP - temperatura_trascurabile)) {
            non_calcolabile("il punto di immissione sulla retta ambiente (" + numero_virgola(tC, 1, 2) +
                            " °C) è più freddo dell'uscita batteria (" + numero_virgola(tP, 1, 2) +
                            " °C): servirebbe un postraffreddamento");
            return;
        }
    }
    // A crossing beyond saturation, with 1e-9 of relative slack, is no state the coil's outlet can
    // take; on the prompted path P was already brought to saturation.
    if (incontro && xC > umidita_saturazione(tC) * (1 + 1e-9)) {
        non_calcolabile(
            "l'incontro fra la retta del fattore termico ambiente e quella della batteria (" +
            numero_virgola(tC, 1, 2) + " °C, " + numero_virgola(xC, 1, 2) +
            " g/kg) cade oltre la saturazione: l'aria non può uscire dalla batteria in quello stato");
        return;
    }
    const double hC = entalpia_aria(tC, xC);
    blocco_punto("      Punto immissione in ambiente", tC, umidita_relativa(tC, xC));
    punto_grafico(5, tC, xC, "C");
    if (!incontro) punto_grafico(6, tP, xP, "P");
    double m = 0;
    // Room minus supply enthalpy: positive for a cooler supply that carries positive loads.
    if (!portata_carichi(Qs + Ql, c.ha - hC, m)) return;
    if (xC > xM) {
        non_calcolabile("l'umidità specifica di immissione (" + numero_virgola(xC, 1, 2) +
                        " g/kg) supera quella di miscela: la batteria non può aggiungere acqua");
        return;
    }
    const double me = m * r, ma = m * (1 - r);
    const double vC = volume_specifico(tC, xC);
    riga_trattini_psicro();
    riga_risultato_psicro("portata volumetrica aria amb", "mc/h", 7, 0, ma * c.va);
    riga_risultato_psicro("portata volumetrica aria est", "mc/h", 7, 0, me * c.ve);
    riga_risultato_psicro("portata volumetrica totale", "mc/h", 7, 0, m * vC);
    riga_risultato_psicro("portata ponderale aria amb", "kg/h", 7, 0, ma);
    riga_risultato_psicro("portata ponderale aria est", "kg/h", 7, 0, me);
    riga_risultato_psicro("portata ponderale totale", "kg/h", 7, 0, me + ma);
    riga_risultato_psicro("Fattore termico ambiente", "", 7, 3, R);
    // Cooling power from the mixture down to C at a crossing, or down to the coil outlet P without
    // one, with post-heating from P to C listed apart.
    riga_risultato_psicro("Potenza frigorifera     ", "W", 7, 0,
                          ((incontro ? hM - hC : hM - hP)) * m / 3.6);
    riga_risultato_psicro("Potenza frigorifera aria esterna", "W", 7, 0, (c.he - hC) * me / 3.6);
    riga_risultato_psicro("acqua condensata                ", "kg/h", 7, 3, m * 0.001 * (xM - xC));
    if (incontro) {
        // Bypass factor from the crossing: tb 10, tM 28, tC 13 give 3 / 18, 0.167.
        riga_risultato_psicro("FATTORE BYPASS                  ", "", 7, 3, (tC - tb) / (tM - tb));
    } else {
        riga_risultato_psicro("FATTORE BYPASS                  ", "", 7, 3, BF);
        riga_risultato_psicro("Potenza postriscaldamento     ", "W", 7, 0, (hC - hP) * m / 3.6);
    }
    grafico_psicro_fisso();
}

void verifica_estiva(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, tb = 0, m = 0, BF = 0;
    // Fields after the first five: 7 coil temperature, 8 mass flow in kg/h, 9 bypass factor.
    if (!leggi_ciclo(E, ta, phia, te, phie, r) || !E(7, tb, temperatura_aria) || !E(8, m, positivo) ||
        !E(9, BF, frazione))
        return;
    azzera_punti_grafico();
    riga("CICLO ESTIVO-VERIFICA");
    riga("valori di ingresso");
    riga_valore_psicro(8, 0, "Portata aria             ", " kg/h", m);
    riga_valore_psicro(8, 3, "Rapporto aria est/totale ", "", r);
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    blocco_punto("      Punto ambiente", ta, phia);
    blocco_punto("      Punto esterno", te, phie);
    blocco_punto("      Batteria     ", tb, 100);
    const double tM = c.tM;
    const double xM = umidita_specifica(tM, c.phiM);
    blocco_punto("      Punto di miscela", tM, c.phiM);
    riga_nebbia(c.nebbia);
    if (tM - tb < temperatura_trascurabile) {
        non_calcolabile("la temperatura della batteria (" + numero_virgola(tb, 1, 1) +
                        " °C) non è inferiore alla temperatura di miscela (" + numero_virgola(tM, 1, 2) +
                        " °C): la batteria non raffredda");
        return;
    }
    // a coil above the mixture's dew point cools it dry
    double tP = 0, xP = 0, nebbia = 0;
    // The coil works on the mixture with the typed bypass factor, not one derived from loads.
    batteria_con_bypass(tM, xM, tb, BF, tP, xP, &nebbia);
    const double hP = entalpia_aria(tP, xP);
    blocco_punto("      Punto uscita batteria:", tP, umidita_relativa(tP, xP));
    riga_nebbia(nebbia, " (compresa nell'acqua condensata)");
    const double me = m * r, ma = m * (1 - r);
    const double vP = volume_specifico(tP, xP);
    // Total power runs from the room's enthalpy down to the coil outlet; the sensible part uses
    // the drop from room to outlet temperature, and the latent part is the rest.
    const double QT = (c.ha - hP) * m / 3.6;
    const double QS = m * 1.04 * (ta - tP) / 3.6;
    riga_trattini_psicro();
    riga_risultato_psicro("portata volumetrica aria amb", "mc/h", 7, 0, ma * c.va);
    riga_risultato_psicro("portata volumetrica aria est", "mc/h", 7, 0, me * c.ve);
    riga_risultato_psicro("portata volumetrica totale", "mc/h", 7, 0, m * vP);
    riga_risultato_psicro("portata ponderale aria amb", "kg/h", 7, 0, ma);
    riga_risultato_psicro("portata ponderale aria est", "kg/h", 7, 0, me);
    riga_risultato_psicro("portata ponderale totale", "kg/h", 7, 0, me + ma);
    riga_risultato_psicro("Potenza frigorifera TOT  ", "W", 7, 0, QT);
    riga_risultato_psicro("Potenza frigorifera sens  ", "W", 7, 0, QS);
    riga_risultato_psicro("Potenza frigorifera lat  ", "W", 7, 0, QT - QS);
    riga_risultato_psicro("Potenza frigorifera aria esterna", "W", 7, 0, (c.he - hP) * me / 3.6);
    riga_risultato_psicro("acqua condensata                ", "kg/h", 7, 3, m * 0.001 * (xM - xP));
    riga_risultato_psicro("FATTORE BYPASS                  ", "", 7, 3, BF);
    riga_trattini_psicro();
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tb, umidita_specifica(tb, 100), "B");
    punto_grafico(4, tM, xM, "M");
    punto_grafico(5, tP, xP, "P");
    grafico_psicro_verifica();
}

// The first input lines of both winter cycles.
void inizio_ciclo_invernale(double Qs, double Ql, double r) {
    riga("CICLO INVERNALE");
    riga("Valori di ingresso");
    riga_valore_psicro(8, 0, "Potenza termica sensibile", " W", Qs);
    riga_valore_psicro(8, 0, "Potenza termica latente  ", " W", Ql);
    riga_valore_psicro(8, 3, "Rapporto aria est/totale ", "", r);
    riga("(potenze positive: calore da fornire all'ambiente)");
}

void ciclo_invernale(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, Qs = 0, Ql = 0, tpre = 0, tpost = 0, eff = 0;
    if (!leggi_ciclo(E, ta, phia, te, phie, r) || !E(6, Qs, potenza) || !E(7, Ql, potenza) ||
        !E(8, tpre, temperatura_aria) || !E(9, tpost, temperatura_aria) || !E(10, eff, percentuale))
        return;
    // Must be set before temperatura_preriscaldamento, which reads the wanted efficiency from this
    // global.
    efficienza_umidificazione = eff;
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    const double tM = c.tM, xM = c.xM, hM = c.hM;
    inizio_ciclo_invernale(Qs, Ql, r);
    riga_valore_psicro(8, 1, "Temperatura preriscaldamento", " °C", tpre);
    riga_valore_psicro(8, 1, "Temperatura postriscaldamento", " °C", tpost);
    riga_valore_psicro(8, 1, "Efficienza umidificazione", " %", efficienza_umidificazione);
    blocco_punto("    Ingresso", ta, phia);
    blocco_punto("    Esterno", te, phie);
    blocco_punto("    Miscela", tM, c.phiM);
    riga_nebbia(c.nebbia);
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tM, xM, "M");
    // The mixture's block and points come before the load check, so a null load still shows them
    // beside the refusal.
    if (potenze_nulle(Qs, Ql)) return;
    const double R = Qs / (Qs + Ql);
    // a post-heating temperature of 0 or below: the cycle stops at the mixture
    if (tpost > 0) {
        if (fattore_nullo(R)) return;
        // Room line as in the summer cycle, with 2480 in place of 2490; xI is its humidity at the
        // post-heating temperature.
        const double a = (1 - R) / (2480 * R);
        const double b = c.xa / 1000 - a * ta;
        const double xI = 1000 * (a * tpost + b);
        // The humidifier only adds water, so the supply must be more humid than the mixture.
        if (!(xI > xM)) {
            non_calcolabile("l'umidità specifica di immissione (" + numero_virgola(xI, 1, 2) +
                            " g/kg) non supera quella di miscela (" + numero_virgola(xM, 1, 2) +
                            " g/kg): l'umidificatore non ha acqua da aggiungere");
            return;
        }
        // Searched upward from the mixture temperature in 0.05 K steps to tM + 25, the span the
        // message names.
        const std::optional<double> preriscaldamento = temperatura_preriscaldamento(xI, tM, xM);
        if (!preriscaldamento) {
            non_calcolabile("nessuna temperatura di preriscaldamento da " + numero_virgola(tM, 1, 1) + " a " +
                            numero_virgola(tM + 25, 1, 1) + " °C porta l'umidificatore con efficienza " +
                            numero_virgola(efficienza_umidificazione, 1, 0) +
                            " % all'umidità di immissione " + numero_virgola(xI, 1, 2) + " g/kg");
            return;
        }
        const double tP = *preriscaldamento;
        const double tw = temperatura_bulbo_umido(tP, xM);
        // The humidifier moves the air from tP toward the wet bulb by the efficiency: tP 30, tw 15
        // and 80 % give tU 18 C.
        const double tU = tP - efficienza_umidificazione / 100 * (tP - tw);
        blocco_punto("FINE pre-riscaldamento", tP, umidita_relativa(tP, xM));
        blocco_punto("FINE umidificazione ", tU, umidita_relativa(tU, xI));
        blocco_punto("FINE POSTriscaldamento ", tpost, umidita_relativa(tpost, xI));
        riga_trattini_psicro();
        const double hP = entalpia_aria(tP, xM), hU = entalpia_aria(tU, xI), hI = entalpia_aria(tpost, xI);
        double m = 0;
        // Supply minus room enthalpy: positive for a warmer supply carrying loads typed as heat to
        // give.
        if (!portata_carichi(Qs + Ql, hI - c.ha, m)) return;
        const double vM = volume_specifico(tM, xM);
        riga_risultato_psicro("Portata ponderale totale", "kg/h", 7, 0, m);
        riga_risultato_psicro("Portata ponderale aria est", "kg/h", 7, 0, m * r);
        riga_risultato_psicro("Portata ponderale aria int", "kg/h", 7, 0, (1 - r) * m);
        riga_risultato_psicro("Portata volumetrica totale", "mc/h", 7, 0, m * vM);
        riga_risultato_psicro("Portata volumetrica aria est", "mc/h", 7, 0, m * r * c.ve);
        riga_risultato_psicro("Portata volumetrica aria int", "mc/h", 7, 0, (1 - r) * m * c.va);
        riga_risultato_psicro("Potenza preriscaldamento", "W", 7, 0, (hP - hM) * m / 3.6);
        riga_risultato_psicro("Potenza riscaldamento totale", "W", 7, 0, (hP - hM + hI - hU) * m / 3.6);
        riga_risultato_psicro("Portata acqua umidificazione", "kg/h", 7, 1, (xI - xM) * m / 1000);
        // given to the room, as the loads are typed
        riga_risultato_psicro("Verifica potenza termica latente", "W", 7, 1,
                              (entalpia_aria(ta, xI) - entalpia_aria(ta, c.xa)) * m / 3.6);
        riga_risultato_psicro("Verifica potenza termica sensibile", "W", 7, 1,
                              (entalpia_aria(tpost, xI) - entalpia_aria(ta, xI)) * m / 3.6);
        punto_grafico(4, tP, xM, "P");
        punto_grafico(5, tU, xI, "U");
        punto_grafico(6, tpost, xI, "I");
        // Entry 7 goes to (0, 0), which marks it empty, since this cycle does not clear the points
        // first.
        punto_grafico(7, 0, 0, "");
    }
    grafico_psicro_inverno();
}

void ciclo_invernale_vapore(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, Qs = 0, Ql = 0, tH = 0, tv = 0;
    // Fields after the first five: 6 and 7 the loads, 8 the heating temperature, 9 the steam
    // temperature.
    if (!leggi_ciclo(E, ta, phia, te, phie, r) || !E(6, Qs, potenza) || !E(7, Ql, potenza) ||
        !E(8, tH, temperatura_aria) || !E(9, tv, temperatura_vapore))
        return;
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    const double tM = c.tM, xM = c.xM, hM = c.hM;
    inizio_ciclo_invernale(Qs, Ql, r);
    riga_valore_psicro(8, 1, "Temperatura riscaldamento", " °C", tH);
    blocco_punto("    Ingresso", ta, phia);
    blocco_punto("    Esterno", te, phie);
    blocco_punto("    Miscela", tM, c.phiM);
    riga_nebbia(c.nebbia);
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tM, xM, "M");
    // Heating cannot leave the air below the mixture temperature.
    if (tH < tM) {
        non_calcolabile("la temperatura di riscaldamento (" + numero_virgola(tH, 1, 1) +
                        " °C) è inferiore alla temperatura di miscela (" + numero_virgola(tM, 1, 2) + " °C)");
        return;
    }
    blocco_punto("FINE riscaldamento", tH, umidita_relativa(tH, xM));
    punto_grafico(4, tH, xM, "P");
    if (potenze_nulle(Qs, Ql)) return;
    const double R = Qs / (Qs + Ql);
    double t = tH, x = xM;
    bool raggiunto = false;
    // Each pass first tests the current point's sensible share of its enthalpy difference from the
    // room against R within 0.01, then adds 0.05 g/kg of steam; 300 passes add at most 15 g/kg.
    for (int passo = 1; passo <= 300 && !raggiunto; ++passo) {
        // Sensible and latent enthalpy differences from the room, kJ/kg, split as entalpia_aria
        // splits them.
        const double S = 1.004 * (t - ta);
        const double L = (1.926 * t + 2490) * (x - c.xa) / 1000;
        // A zero S + L cannot give a share, so it counts as not reached.
        raggiunto = S + L != 0 && std::fabs(S / (S + L) - R) <= 0.01;
        double x2 = x + 0.05;
        // t goes in as inlet and comes back as outlet; x2 carries the target humidity.
        umidifica_con_vapore(t, x, tv, t, x2);
        x = x2;
    }
    blocco_punto("Punto Immissione in ambiente", t, umidita_relativa(t, x));
    riga_trattini_psicro();
    punto_grafico(5, t, x, "I");
    if (!raggiunto) {
        non_calcolabile("dopo 300 passi di umidificazione (15 g/kg) il fattore termico ambiente " +
                        numero_virgola(R, 1, 3) + " non è raggiunto: punto di immissione non determinato");
        return;
    }
    if (umidita_relativa(t, x) > 100) {
        non_calcolabile(
            "il punto di immissione supera la saturazione: umidificazione a vapore non possibile");
        return;
    }
    const double hI = entalpia_aria(t, x);
    double m = 0;
    // the sign of the loads as in the winter cycle with water: heat given to the room
    if (!portata_carichi(Qs + Ql, hI - c.ha, m)) return;
    const double vM = volume_specifico(tM, xM);
    riga_risultato_psicro("Portata ponderale totale", "kg/h", 7, 0, m);
    riga_risultato_psicro("Portata ponderale aria est", "kg/h", 7, 0, m * r);
    riga_risultato_psicro("Portata ponderale aria int", "kg/h", 7, 0, (1 - r) * m);
    riga_risultato_psicro("Portata volumetrica totale", "mc/h", 7, 0, m * vM);
    riga_risultato_psicro("Portata volumetrica aria est", "mc/h", 7, 0, m * r * c.ve);
    riga_risultato_psicro("Portata volumetrica aria int", "mc/h", 7, 0, (1 - r) * m * c.va);
    // Heating power from the mixture to tH at the mixture's humidity.
    riga_risultato_psicro("Potenza riscaldamento", "W", 7, 0, (entalpia_aria(tH, xM) - hM) * m / 3.6);
    riga_risultato_psicro("Portata vapore umidificazione", "kg/h", 7, 1, (x - xM) * m / 1000);
    grafico_psicro_inverno();
}

}  // namespace

// A line of 44 dashes separating the page's blocks.
void riga_trattini_psicro() { riga(std::string(44, '-')); }

void riga_valore_psicro(int larghezza, int decimali, const std::string& etichetta, const std::string& unita,
                        double valore) {
    const std::string cifra = numero_virgola(valore, larghezza, decimali);
    // a figure wider than its field is kept apart from its label
    const bool attaccata = !etichetta.empty() && etichetta.back() != ' ' && etichetta.back() != ':' &&
                           !cifra.empty() && cifra.front() != ' ';
    // A label ending in a letter, followed by a figure that fills its width, gets a blank between
    // them; a figure starting with a blank, or a label ending in a blank or ':', is joined as it
    // is.
    riga(etichetta + (attaccata ? " " : "") + cifra + unita);
}

void riga_risultato_psicro(const std::string& etichetta, const std::string& unita, int larghezza,
                           int decimali, double valore) {
    // The label is padded with 35 blanks and passed to tronca_stringa at 34, then a ':', the
    // figure, a blank and the unit.
    riga(tronca_stringa(etichetta + std::string(35, ' '), 34) + ":" +
         numero_virgola(valore, larghezza, decimali) + " " + unita);
}

// A state given by t and x: relative humidity is derived, which suits saturated states and those
// built from specific humidity.
void righe_punto_x(double t, double x) {
    riga_valore_psicro(7, 1, "Temperatura        :", " °C", t);
    riga_valore_psicro(7, 1, "umidita relativa   :", " %", umidita_relativa(t, x));
    riga_valore_psicro(7, 2, "umidita specifica  :", " g/kg ", x);
    riga_valore_psicro(7, 1, "Entalpia           :", " kJ/kg ", entalpia_aria(t, x));
    riga_valore_psicro(7, 3, "volume specifico   :", " mc/kg", volume_specifico(t, x));
}

// A state given by t and phi: phi is printed as given and x derived from it at pressione_psicro.
void righe_punto(double t, double phi) {
    const double x = umidita_specifica(t, phi);
    riga_valore_psicro(7, 1, "Temperatura        :", " °C", t);
    riga_valore_psicro(7, 1, "umidita relativa   :", " %", phi);
    riga_valore_psicro(7, 2, "umidita specifica  :", " g/kg ", x);
    riga_valore_psicro(7, 1, "Entalpia           :", " kJ/kg ", entalpia_aria(t, x));
    riga_valore_psicro(7, 3, "volume specifico   :", " mc/kg", volume_specifico(t, x));
}

void blocco_punto(const std::string& titolo, double t, double phi) {
    riga_trattini_psicro();
    riga(titolo);
    righe_punto(t, phi);
}

void calcola_processo_psicro(const tcampi_psicro& campi) {
    // Page and flags are reset before each run, so nothing of a previous calculation carries over.
    righe_psicro.clear();
    rifiutato = false;
    cifre_non_finite = false;
    const lettore E(campi);
    switch (processo_psicro) {
        case 4:
            proprieta_punto(E);
            break;
        case 1:
            miscelazione(E);
            break;
        case 2:
            sensibile(E);
            break;
        case 3:
            umidificazione_acqua(E);
            break;
        case 13:
            umidificazione_vapore(E);
            break;
        case 5:
            raffreddamento_condensazione(E);
            break;
        case 6:
            ciclo_estivo(E);
            break;
        case 21:
            verifica_estiva(E);
            break;
        case 7:
            ciclo_invernale(E);
            break;
        case 17:
            ciclo_invernale_vapore(E);
            break;
        default:
            return;
    }
    // A refusal, or a process that wrote nothing because a text was no number, ends the page
    // without the note and the pressure line.
    if (rifiutato || righe_psicro.empty()) return;
    if (cifre_non_finite)
        riga(
            "@ i valori indicati con ----- non sono numeri finiti: i dati portano fuori dal campo delle "
            "formule");
    riga_trattini_psicro();
    // Pa over 100 gives mbar; the altitude appears only once converti_altezza_psicro has set one.
    riga("pressione atmosferica di calcolo:" + numero_virgola(pressione_psicro / 100, 9, 2) + " mbar" +
         (quota_psicro ? " (altezza s.l.m." + numero(*quota_psicro, 6, 0) + " m)" : std::string()));
}

void converti_altezza_psicro() {
    // The prompt offers "0"; a cancelled prompt changes nothing.
    const auto risposta = ui().chiedi_testo("ALTEZZA S.l:m: (metri):", "", "0");
    if (!risposta) return;
    // the altitude table's range; a text that is not a number is refused naming the field
    const tintervallo_casella quote{-250, 3000};
    double altezza = 0;
    if (!leggi_casella_intervallo("ALTEZZA S.L.M. (metri)", *risposta, altezza, quote)) return;
    // The altitude-pressure conversion gives mm of mercury, here turned to Pa.
    const double p = pressione_pa_da_quota(altezza);
    // every property from now on at this pressure
    pressione_psicro = p;
    quota_psicro = altezza;
    // patm.txt lies in the parent folder of cartella_archivi_base; its content is replaced by the
    // pressure written in exponential form.
    const std::filesystem::path file = cartella_archivi_base.parent_path() / "patm.txt";
    try {
        scrivi_file_sostituendo(file, str_reale_esponenziale(p, 23) + "\n");
    } catch (const errore_file& e) {
        // The new pressure already holds for this session when the write fails; only the notice is
        // skipped.
        errore(e.what());
        return;
    }
    avviso("pressione atmosferica:" + str_reale(p / 100, 8, 3) + " mbar");
}

}  // namespace idraven

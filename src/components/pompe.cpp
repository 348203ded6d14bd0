/*
 * Keeps the pump archive (pompe, indexed 1..num_pompe), reads it from and writes it to pompe.txt,
 * and copies one pump at a time into pompa_corrente. The curve functions read only that copy, so a
 * pump must be loaded with carica_pompa before any head, efficiency, power or NPSH is evaluated.
 * The slot functions read a project slot's pump count, connection and speed from dati_generali and
 * choose the one-pump, parallel, series or reduced-speed curve to match. verifica_npsh finds the
 * pump that the suction branch feeds and stores the available and required NPSH in globals, which
 * disegna_grafico_pompa later draws beside the curves and working points. The remaining functions
 * use the same curves to build the archive listing, the description line and the best-efficiency
 * report.
 */
#include "components/pompe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/interfaccia_utente.h"
#include "base/metodi_numerici.h"
#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "components/equazioni_curve.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/ventilatori.h"

namespace idraven {

// Slots 1..num_pompe hold pumps, since every loop and the reader's pre-increment start at 1.
vettore<tpompa, max_pompe> pompe;
std::int16_t num_pompe = 0;
tpompa pompa_corrente;

std::uint16_t numero_pompe_gruppo = 0;
std::uint8_t collegamento_pompe = 0;
std::uint16_t pompa_in_calcolo = 0;

double curva_impianto_q = 0;
double curva_impianto_h = 0;
double curva_impianto_h0 = 0;

double npsh_disponibile = 0;
double npsh_richiesto = 0;
bool aspirazione_da_testo = false;
tpunto_richiesto_pompa punto_richiesto_pompa;

namespace {

// c1 + c2 x + ... + c5 x^4
double polinomio(const vettore<double, 5>& c, double x) {
    double somma = 0;
    // Adds c[i]·x^(i-1); for c = {1, 2, 0, 0, 0} and x = 3 this gives 1 + 6 = 7.
    for (int i = 1; i <= 5; ++i) somma += c[i] * potenza_intera(i - 1, x);
    return somma;
}

// The flow held at the top of the range first, then at its foot.
double flusso_limitato(double q, double minimo, double massimo) {
    // The order decides the case minimo > massimo: with range 10..5 and q = 7, q becomes 5 on this
    // line and then 10 on the next, so the minimum wins.
    if (q >= massimo) q = massimo;
    if (q <= minimo) q = minimo;
    return q;
}

// The slot speed that replaces the group law: 0 when none applies.
std::uint16_t velocita_slot_attiva() {
    // A slot outside 1..num_slot_pompe has no speed of its own.
    if (pompa_in_calcolo < 1 || pompa_in_calcolo > num_slot_pompe) return 0;
    const std::uint8_t s = dati_generali.velocita_pompe[pompa_in_calcolo];
    // Speeds of 0 and of 100 or more both mean the nominal speed, so they return 0.
    return s > 0 && s < 100 ? s : 0;
}

bool restano_righe_piene() {
    // Consumes lines up to and including the first non-empty one, and returns as soon as it finds
    // it, leaving later lines unread.
    while (!file_testo_archivi.fine_file())
        if (!file_testo_archivi.leggi_riga().vuoto()) return true;
    return false;
}

// Both texts are seven characters wide, so two of them fill the REND..NPSH column of the archive
// row.
std::string si_no(std::uint8_t flag) { return flag ? "..SI..." : "..NO..."; }

// q / d, or "----" in a cell of w characters when d is 0.
std::string rapporto_cella(double q, double d, int w, int decimali) {
    // The test is an exact comparison with zero; any other divisor, however small, is divided.
    if (d == 0) return utf8_riempi_sinistra("----", static_cast<std::size_t>(w));
    return str_reale(q / d, w, decimali);
}

}  // namespace

// --- Archive ------------------------------------------------------------------------

void leggi_pompe(const std::filesystem::path& percorso) {
    // Resets the count so that reading again replaces the archive instead of appending to it.
    num_pompe = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        // Once 250 pumps are stored, a further call only checks whether a non-empty line remains,
        // so that blank trailing lines at the end of the file raise no warning.
        if (num_pompe >= max_pompe) {
            in_eccesso = restano_righe_piene();
            return;
        }
        // Fields are read into pompa_corrente and then copied, so after reading the last pump read
        // stays loaded as the current pump.
        tpompa& p = pompa_corrente;
        p.nome = archivio::leggi_stringa();
        p.attacco = archivio::leggi_stringa();
        p.con_npsh = archivio::leggi_booleano() ? 1 : 0;
        p.con_potenza = archivio::leggi_booleano() ? 1 : 0;
        p.con_rendimento = archivio::leggi_booleano() ? 1 : 0;
        // The file interleaves the curves: for each index j, the j-th coefficient of head, NPSH,
        // power and efficiency follow one another, which gives 20 lines per pump.
        for (int j = 1; j <= 5; ++j) {
            const std::string c = " " + std::to_string(j);
            p.prevalenza[j] = leggi_coefficiente_curva("il coefficiente" + c + " della prevalenza");
            p.npsh[j] = leggi_coefficiente_curva("il coefficiente" + c + " dell'NPSH");
            p.potenza[j] = leggi_coefficiente_curva("il coefficiente" + c + " della potenza");
            p.rendimento[j] = leggi_coefficiente_curva("il coefficiente" + c + " del rendimento");
        }
        p.q_ottimale = archivio::leggi_reale();
        p.h_ottimale = archivio::leggi_reale();
        p.rendimento_massimo = archivio::leggi_reale();
        // Both flow limits must lie in 0..portata_pompa_massima; the reader is given the
        // description used for that range check.
        p.qmin = archivio::leggi_reale(0, portata_pompa_massima, "la portata minima in mc/h");
        p.qmax = archivio::leggi_reale(0, portata_pompa_massima, "la portata massima in mc/h");
        p.riserva = archivio::leggi_reale();
        // The pre-increment stores the first pump at index 1.
        pompe[++num_pompe] = p;
    });
    if (in_eccesso)
        mostra_errore("Il file :" + percorso.string() + " contiene più di " + std::to_string(max_pompe) +
                      " pompe: le successive non sono state lette!");
}

void scrivi_pompe() {
    // Writing always targets the base archive folder, and the shared cartella_archivi is reset to
    // it as a side effect.
    cartella_archivi = cartella_archivi_base;
    // Fields are written in exactly the order leggi_pompe reads them; changing one without the
    // other breaks loading.
    scrivi_archivio(cartella_archivi / "pompe.txt", [] {
        for (int i = 1; i <= num_pompe; ++i) {
            const tpompa& p = pompe[i];
            archivio::scrivi_stringa(p.nome.vista());
            archivio::scrivi_stringa(p.attacco.vista());
            archivio::scrivi_booleano(p.con_npsh);
            archivio::scrivi_booleano(p.con_potenza);
            archivio::scrivi_booleano(p.con_rendimento);
            for (int j = 1; j <= 5; ++j) {
                archivio::scrivi_reale(15, 7, p.prevalenza[j]);
                archivio::scrivi_reale(15, 7, p.npsh[j]);
                archivio::scrivi_reale(15, 7, p.potenza[j]);
                archivio::scrivi_reale(15, 7, p.rendimento[j]);
            }
            // Coefficients are written with width 15 and 7 decimals; these six values use width 10
            // and 4 decimals.
            for (double v : {p.q_ottimale, p.h_ottimale, p.rendimento_massimo, p.qmin, p.qmax, p.riserva})
                archivio::scrivi_reale(10, 4, v);
        }
    });
}

void carica_pompa(std::int32_t n) {
    // An invalid code keeps the previous pump loaded, so callers that go on to read pompa_corrente
    // work on that previous pump.
    if (n < 1 || n > num_pompe) return;
    pompa_corrente = pompe[n];
}

// --- Curves -------------------------------------------------------------------------

double prevalenza_pompa(double q) {
    const tpompa& p = pompa_corrente;
    // The flow is held in [qmin, qmax] before evaluation, so the head is flat beyond the curve's
    // ends.
    const double h = polinomio(p.prevalenza, flusso_limitato(q, p.qmin, p.qmax));
    // Only this one-pump head is clamped at zero; the group and speed variants can return negative
    // values.
    return h < 0 ? 0 : h;
}

double calcola_prevalenza_pompa(double q) { return prevalenza_pompa(q); }

double prevalenza_pompe_parallelo(std::int32_t n, double q) {
    // A count below 1 is treated as one pump.
    if (n < 1) n = 1;
    const tpompa& p = pompa_corrente;
    // The group's range is n times one pump's; for example qmin 2, qmax 10 and n = 3 give 6..30.
    q = flusso_limitato(q, n * p.qmin, n * p.qmax);
    double somma = 0;
    for (int i = 1; i <= 5; ++i)
        somma += p.prevalenza[i] * potenza_intera(i - 1, 1.0 / n) * potenza_intera(i - 1, q);
    return somma * pascal_colonna_acqua;
}

double prevalenza_pompe_serie(std::int32_t n, double q) {
    const tpompa& p = pompa_corrente;
    // In series the flow passes through every pump, so the head is n times one pump's head at the
    // same flow.
    return n * polinomio(p.prevalenza, flusso_limitato(q, p.qmin, p.qmax)) * pascal_colonna_acqua;
}

double prevalenza_pompa_giri(std::uint16_t s, double q) {
    const tpompa& p = pompa_corrente;
    const double r = s / 100.0;
    // At speed s the range scales by r; for s = 80 a range of 2..10 becomes 1.6..8.
    q = flusso_limitato(q, r * p.qmin, r * p.qmax);
    double somma = 0;
    for (int i = 1; i <= 5; ++i)
        somma += p.prevalenza[i] * potenza_intera(3 - i, r) * potenza_intera(i - 1, q);
    return somma * pascal_colonna_acqua;
}

double metri_colonna_per_metro_liquido() {
    // Air networks keep a factor of 1; other networks use the ratio of Pa per metre of liquid to
    // Pa per metre of water.
    return rete_aeraulica() ? 1.0 : pascal_per_metro_liquido() / pascal_colonna_acqua;
}

void range_pompa_slot(int slot, double& qlo, double& qhi) {
    const tpompa& p = pompa_corrente;
    const std::uint8_t s = dati_generali.velocita_pompe[slot];
    const std::int32_t n = dati_generali.numero_pompe[slot];
    // Only a parallel group of two or more pumps widens the range; a single pump or a series keeps
    // qmin..qmax.
    double fattore = n >= 2 && dati_generali.pompe_in_parallelo[slot] == 1 ? n : 1;
    // A reduced slot speed overrides the group factor entirely; for example n = 3 in parallel at
    // 50 % gives 0.5·qmin..0.5·qmax, not 3·qmin.
    if (s > 0 && s < 100) fattore = s / 100.0;
    qlo = fattore * p.qmin;
    qhi = fattore * p.qmax;
}

double prevalenza_pompa_slot(int slot, double q) {
    double qlo = 0, qhi = 0;
    range_pompa_slot(slot, qlo, qhi);
    q = flusso_limitato(q, qlo, qhi);
    const std::int32_t n = dati_generali.numero_pompe[slot];
    const std::uint8_t collegamento = dati_generali.pompe_in_parallelo[slot];
    const std::uint8_t s = dati_generali.velocita_pompe[slot];
    double h = 0;
    // Only n = 0 or 1 reaches this case alone; the later checks overwrite it when they apply.
    if (n < 2) h = prevalenza_pompa(q);
    // With n = 1 and collegamento 1, the parallel formula still replaces the clamped one-pump head
    // with the unclamped one.
    if (n >= 1 && collegamento == 1) h = prevalenza_pompe_parallelo(n, q) / pascal_colonna_acqua;
    // Every collegamento other than 1 is treated as series, including n = 1.
    if (n >= 1 && collegamento == 0) h = prevalenza_pompe_serie(n, q) / pascal_colonna_acqua;
    // The speed rule comes last so that it overrides the group, matching range_pompa_slot.
    if (s > 0 && s < 100) h = prevalenza_pompa_giri(s, q) / pascal_colonna_acqua;
    return h;
}

double pendenza_pompa_slot(int slot, double q) {
    double qlo = 0, qhi = 0;
    range_pompa_slot(slot, qlo, qhi);
    q = flusso_limitato(q, qlo, qhi);
    // prevalenza_pompa_slot clamps q ± 0.5 again, so at q = qlo the difference spans only
    // qlo..qlo+0.5 and comes out smaller.
    return prevalenza_pompa_slot(slot, q - 0.5) - prevalenza_pompa_slot(slot, q + 0.5);
}

double pendenza_curva_pompe(std::int32_t n, double q) {
    // This loads and evaluates fan n through carica_ventilatore and pressione_ventilatore;
    // pompa_corrente is not read.
    carica_ventilatore(n);
    return pressione_ventilatore(q - 5) - pressione_ventilatore(q + 5);
}

double rendimento_pompa(double q) {
    const tpompa& p = pompa_corrente;
    // Flows within 10 % below qmin are read at qmin; with qmin 10, q = 9.5 is evaluated as 10.
    if (q > 0.9 * p.qmin && q < p.qmin) q = p.qmin;
    // With qmax 50, q = 54 is evaluated at 50, while q = 56 falls to the next line and returns 0.
    if (q > p.qmax && q < 1.1 * p.qmax) q = p.qmax;
    if (q < 0.9 * p.qmin || q > 1.1 * p.qmax) return 0;
    return polinomio(p.rendimento, q);
}

double portata_una_pompa(std::int32_t numero, std::uint8_t collegamento, double q) {
    // For 3 pumps in parallel carrying 30 m³/h, each pump carries 10.
    return numero > 1 && collegamento == 1 ? q / numero : q;
}

double rendimento_gruppo_pompe(double q) {
    // This reads the group set in the globals numero_pompe_gruppo and collegamento_pompe, which
    // disegna_grafico_pompa fills from the slot.
    return rendimento_pompa(portata_una_pompa(numero_pompe_gruppo, collegamento_pompe, q));
}

double rendimento_massimo_pompa(std::int32_t n) {
    carica_pompa(n);
    const tpompa& p = pompa_corrente;
    double massimo = rendimento_pompa(p.qmin);
    // Together with the sample at qmin, this makes 21 evenly spaced samples with step (qmax −
    // qmin)/20.
    for (int k = 1; k <= 20; ++k) {
        const double r = rendimento_pompa(p.qmin + k * (p.qmax - p.qmin) / 20);
        if (r > massimo) massimo = r;
    }
    return massimo;
}

double npsh_pompa(double q) { return polinomio(pompa_corrente.npsh, q); }

double calcola_npsh_pompa(double q) { return npsh_pompa(q); }

double potenza_assorbita_pompa(double q) {
    const vettore<double, 5>& c = pompa_corrente.potenza;
    // Only c1..c4 form the cubic; c5 multiplies it and the result is divided by 1000.
    return (c[1] + c[2] * q + c[3] * q * q + c[4] * q * q * q) * c[5] / 1000;
}

std::int16_t giri_pompa_per_prevalenza(std::int32_t n, double ht, double q) {
    carica_pompa(n);
    int inferiore = 0;
    // The search runs on whole percentages, starting at the midpoint s = 50.
    int superiore = 100;
    int s = 0;
    for (int tentativi = 1; tentativi <= 50; ++tentativi) {
        s = (superiore + inferiore) / 2;
        const double h = prevalenza_pompa_giri(static_cast<std::uint16_t>(s), q) / pascal_colonna_acqua;
        // A head that is too low raises the lower bound; this relies on the head growing with
        // speed, for example target 30 against h(50) = 20 moves the bounds to 50..100 and the next
        // try is s = 75.
        if (ht > h) inferiore = s;
        if (ht < h) superiore = s;
        // within 5 % of the target (a target of 0 is met only by a head of 0)
        if (std::fabs(h - ht) <= 0.05 * std::fabs(ht)) break;
    }
    // The last speed tried is returned even when 50 tries end without meeting the 5 % tolerance.
    return static_cast<std::int16_t>(s);
}

// --- Texts --------------------------------------------------------------------------

void descrivi_pompa(std::int32_t n, stringa& testo) {
    carica_pompa(n);
    const tpompa& p = pompa_corrente;
    const std::string testa = "cod=" + str_intero(n, 3) + " " + p.nome;
    // H min is the head at qmax and H max the head at qmin, as the labels are printed.
    testo = utf8_riempi_destra(utf8_sinistra(testa, 31), 31) + " Q min=" + str_reale(p.qmin, 6, 2) +
            " max=" + str_reale(p.qmax, 6, 2) + " H min=" + str_reale(prevalenza_pompa(p.qmax), 5, 1) +
            " max=" + str_reale(prevalenza_pompa(p.qmin), 5, 1);
}

void intestazione_archivio_pompe(stringa& titolo, stringa& colonne, stringa& unita) {
    // the units line is printed above the column names
    titolo = "ARCHIVIO POMPE      numero pompe:" + str_intero(num_pompe, 3);
    colonne = "                         mc/h    mc/h    m     m                ";
    unita = "cod   modello            Qmin    QMax    Hmin  Hmax    REND..NPSH";
}

void riga_archivio_pompe(std::uint16_t i, stringa& riga) {
    if (i > num_pompe) {
        // A row past the last pump is left blank, 60 spaces wide.
        riga = std::string(60, ' ');
        return;
    }
    // Building a row loads pump i, so listing the archive changes pompa_corrente.
    carica_pompa(i);
    const tpompa& p = pompa_corrente;
    riga = utf8_riempi_destra(str_intero(i, 3), 5) + utf8_riempi_destra(utf8_sinistra(p.nome.str(), 18), 18) +
           str_reale(p.qmin, 8, 2) + str_reale(p.qmax, 8, 2) + str_reale(prevalenza_pompa(p.qmax), 8, 2) +
           str_reale(prevalenza_pompa(p.qmin), 8, 2) + si_no(p.con_rendimento) + si_no(p.con_npsh);
}

void mostra_archivio_pompe() {
    azzera_tabulato(1);
    imposta_colonne_elenco(1, 6, 24, 32, 40, 48, 56, 63, 70);
    tipo_elenco_archivio = 10;
    // scrivi_tabella builds the table by calling the two callbacks above, for the header and for
    // each row.
    scrivi_tabella("pompearch", static_cast<std::uint16_t>(num_pompe), riga_archivio_pompe,
                   intestazione_archivio_pompe);
}

// --- Best-efficiency analysis -------------------------------------------------------

void analizza_pompa(std::int32_t n) {
    // With code 0 the pump already loaded is analysed and the code is left out of the heading.
    if (n != 0) carica_pompa(n);
    const tpompa& p = pompa_corrente;
    num_righe_tabulato = 0;
    tabulato_secondario = 0;

    scrivi_riga_tabulato("POMPA:" + p.nome + "  codice:" + (n != 0 ? str_intero(n, 3) : std::string()));
    // Either curve flag is enough to run the efficiency analysis.
    const bool con_curva = p.con_rendimento || p.con_potenza;
    const double soglia = 0.95 * p.rendimento_massimo;
    // the flow between a and b where the efficiency meets 95 % of the best
    auto portata_soglia = [&](double a, double b) {
        // The search starts at a; bisezione_intersezione updates x, and its convergence flag is
        // not checked.
        double x = a;
        double fx = 0;
        std::uint8_t convergenza = 0;
        bisezione_intersezione(
            rendimento_pompa, [soglia](double) { return soglia; }, x, a, b, 0.001, fx, convergenza);
        return x;
    };
    double q1 = 0;
    // The lower band edge is searched between qmin and the best-efficiency flow, the upper one
    // between that flow and qmax.
    if (con_curva) q1 = portata_soglia(p.qmin, p.q_ottimale);

    scrivi_riga_tabulato("Q min  curva caratteristica:" + str_reale(p.qmin, 7, 3) + "  mc/h");
    scrivi_riga_tabulato("Q max  curva caratteristica:" + str_reale(p.qmax, 7, 3) + "  mc/h");
    if (con_curva) {
        scrivi_riga_tabulato("Q  max rendimento  :" + str_reale(p.q_ottimale, 7, 3) + "  mc/h");
        scrivi_riga_tabulato("H  max rendimento  :" + str_reale(p.h_ottimale, 7, 3) + "  mt");
        scrivi_riga_tabulato("max rendimento     :" + str_reale(p.rendimento_massimo, 7, 3) + "  %");
        const double h1 = prevalenza_pompa(q1);
        const double q2 = portata_soglia(p.q_ottimale, p.qmax);
        const double h2 = prevalenza_pompa(q2);
        scrivi_riga_tabulato("campo di portata con rendimento>=95%");
        scrivi_riga_tabulato("da :" + str_reale(q1, 7, 3) + "  mc/h   a " + str_reale(q2, 7, 3));
        scrivi_riga_tabulato("campo di prevalenza con rendimento>=95%");
        scrivi_riga_tabulato("da:" + str_reale(h1, 7, 3) + "  a:" + str_reale(h2, 7, 3) + " mt");
        const double dq = q2 - q1;
        // On a falling curve q1 < q2 gives h1 > h2, so dh is taken as h1 − h2 to keep it positive.
        const double dh = h1 - h2;
        scrivi_riga_tabulato("ampiezza campo di portata dQ:" + str_reale(dq, 9, 3) + "  mc/h");
        scrivi_riga_tabulato("ampiezza campo prevalenza dH:" + str_reale(dh, 9, 3) + "  mt");
        // a zero best flow, best head or band has no ratio: "----"
        scrivi_riga_tabulato("dQ/Qopt:" + rapporto_cella(100 * dq, p.q_ottimale, 7, 2));
        scrivi_riga_tabulato("dH/Hopt:" + rapporto_cella(100 * dh, p.h_ottimale, 7, 2));
        scrivi_riga_tabulato("elasticita     DH/DQ :" + rapporto_cella(dh, dq, 10, 3));
        const bool percentuali = p.q_ottimale != 0 && p.h_ottimale != 0;
        // When either best value is 0, both percentages become 0 and the next ratio prints "----".
        const double dq_perc = percentuali ? 100 * dq / p.q_ottimale : 0;
        const double dh_perc = percentuali ? 100 * dh / p.h_ottimale : 0;
        scrivi_riga_tabulato("elasticita%   DH%/DQ%:" + rapporto_cella(dh_perc, dq_perc, 10, 3));
    }
    mostra_tabulato_rtf();
}

// --- NPSH check ---------------------------------------------------------------------

namespace {

// The pump slot fed through branch b: the slot on b itself, else the first pump met walking
// downstream from b along the flows (a branch of no flow is not walked; b itself, when it has
// none, is taken in its drawn direction). 0 when no pump is met, -1 when more than one is.
int slot_pompa_a_valle(std::int32_t b) {
    // The first slot, in slot order, holding a non-zero pump code on branch r.
    auto slot_sul_ramo = [](std::int32_t r) {
        for (int i = 1; i <= num_slot_pompe; ++i)
            if (dati_generali.codici_pompe[i] != 0 && dati_generali.rami_pompe[i] == r) return i;
        return 0;
    };
    if (const int s = slot_sul_ramo(b)) return s;
    // For every node, the branches that leave it in the direction of their flow; branches with no
    // flow or with an invalid end node are left out.
    std::vector<std::vector<std::int32_t>> uscenti(static_cast<std::size_t>(std::max(num_nodi, 0)) + 1);
    auto nodo_valido = [](std::int32_t n) { return n >= 1 && n <= num_nodi; };
    for (std::int32_t r = 1; r <= num_rami; ++r) {
        const tramo& x = rami[r];
        if (x.portata == 0 || !nodo_valido(x.nodo_iniz) || !nodo_valido(x.nodo_fin)) continue;
        uscenti[static_cast<std::size_t>(x.portata > 0 ? x.nodo_iniz : x.nodo_fin)].push_back(r);
    }
    std::vector<std::uint8_t> visto(static_cast<std::size_t>(num_rami) + 1, 0);
    // Marking b as seen keeps a loop in the network from walking back through the suction branch.
    visto[static_cast<std::size_t>(b)] = 1;
    std::vector<std::int32_t> nodi{rami[b].portata < 0 ? rami[b].nodo_iniz : rami[b].nodo_fin};
    int trovato = 0;
    // Depth-first walk using a stack of nodes; each branch is entered at most once.
    while (!nodi.empty()) {
        const std::int32_t n = nodi.back();
        nodi.pop_back();
        if (!nodo_valido(n)) continue;
        for (const std::int32_t r : uscenti[static_cast<std::size_t>(n)]) {
            if (visto[static_cast<std::size_t>(r)]) continue;
            visto[static_cast<std::size_t>(r)] = 1;
            if (const int s = slot_sul_ramo(r)) {
                // A second, different slot ends the search at once with −1; meeting the same slot
                // again is accepted.
                if (trovato != 0 && trovato != s) return -1;
                trovato = s;
                // The walk stops at a pump branch and does not continue past it.
                continue;
            }
            nodi.push_back(rami[r].portata > 0 ? rami[r].nodo_fin : rami[r].nodo_iniz);
        }
    }
    return trovato;
}

}  // namespace

void verifica_npsh() {
    // Without an ASP= text no check is made and nothing is reported.
    if (!aspirazione_da_testo) return;
    const std::int32_t b = dati_generali.serie_detentori;
    const double z = dati_generali.altitudine;
    // a check asked for and not made is no check passed: it is counted as not passed
    if (b == 0) {
        segnala_verifica_fallita("testo ASP=" + togli_spazi(str_reale(z, 5, 2)) +
                                 " su nessun ramo: verifica NPSH non eseguita");
        return;
    }
    if (!ramo_valido(b)) {
        segnala_verifica_fallita("ramo aspirazione=" + str_intero(b, 4) +
                                 " inesistente: verifica NPSH non eseguita");
        return;
    }
    const int slot = slot_pompa_a_valle(b);
    if (slot <= 0) {
        segnala_verifica_fallita("ramo aspirazione=" + str_intero(b, 4) +
                                 (slot == 0 ? " senza pompa a valle" : " con più pompe a valle") +
                                 ": verifica NPSH non eseguita");
        return;
    }
    const std::int16_t codice = dati_generali.codici_pompe[slot];
    scrivi_riga_principale("Calcolo NPSH");

    // Cleared before the branch loss is computed.
    sottrai_pompe_ramo = 0;
    // the whole loss of the suction branch as the network was balanced and the branch table
    // shows it: a fire branch with its fittings (a foot valve among them) as equivalent
    // lengths; magnitudes, since a branch drawn against the flow gives a negative loss and flow
    const double perdita =
        std::fabs(rete_perdite_semplici() ? calcola_perdita_ramo_semplice(b) : calcola_perdita_ramo(b));
    const double q = std::fabs(rami[b].portata);  // L/min
    // Available NPSH in Pa: a fixed constant, minus the suction loss, minus a second fixed
    // constant, minus the suction height converted with pascal_colonna_acqua.
    npsh_disponibile = 101337 - perdita - 2354 - z * pascal_colonna_acqua;

    // An invalid code keeps the previous pump; the test further down rejects that case before any
    // comparison is made.
    carica_pompa(codice);
    // each pump of a group in parallel draws its share of the suction flow
    const double q_pompa =
        portata_una_pompa(dati_generali.numero_pompe[slot], dati_generali.pompe_in_parallelo[slot], 0.06 * q);
    npsh_richiesto = npsh_pompa(q_pompa) * pascal_colonna_acqua;

    const std::string unita = etichetta_unita_pressione();
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Verifica NPSH");
    scrivi_riga_tabulato("tensione vapore=0,24 m  t=20°C");
    scrivi_riga_tabulato("ramo aspirazione=" + str_intero(b, 4) + " dislivello[m]=" + str_reale(z, 5, 2));
    scrivi_riga_tabulato("portata[L/m]=" + str_reale(q, 7, 3) + " [mc/h] =" + str_reale(0.06 * q, 7, 3));
    scrivi_riga_tabulato("perdite di carico ramo aspirazione[" + unita +
                         "]=" + testo_pressione(perdita).str());

    // The header lines are already written at this point, so a failed check still shows the
    // branch, flow and loss.
    if (codice < 1 || codice > num_pompe || !pompa_corrente.con_npsh) {
        segnala_verifica_fallita("NPSH available=" + testo_pressione(npsh_disponibile).str() + " " + unita +
                                 "  pompa senza curva NPSH: verifica non eseguita");
        return;
    }
    // each value under its own label; a margin that is not positive is an alarm
    const std::string disponibile = testo_pressione(npsh_disponibile).str();
    const std::string richiesto = testo_pressione(npsh_richiesto).str();
    // The comparison sign is chosen from the stored Pa values, not from the rounded texts.
    const char* confronto = npsh_disponibile > npsh_richiesto   ? " >"
                            : npsh_disponibile < npsh_richiesto ? " <"
                                                                : " =";
    const std::string riga =
        "NPSH available=" + disponibile + confronto + "NPSH Richiesto=" + richiesto + " " + unita;
    // Equal values also fail, because only a strictly larger available NPSH passes.
    if (npsh_disponibile > npsh_richiesto)
        scrivi_riga_tabulato("%" + riga);
    else
        segnala_verifica_fallita(riga);
}

// --- Pump chart ---------------------------------------------------------------------

void disegna_grafico_pompa() {
    const std::int16_t codice = oggetto_grafico;
    if (codice == 0) return;
    // The static head of the system curve is the highest starting head over all paths, 0 when
    // there are none.
    curva_impianto_h0 = max_quota_iniziale_percorsi();
    carica_pompa(codice);
    const tpompa& p = pompa_corrente;
    const bool da_archivio = grafico_pompa_da_archivio == 1;

    // the group of the slot, and its speed when one applies
    const std::int16_t slot = da_archivio ? 0 : posizione_pompa_grafico;
    // Archive charts and out-of-range positions use slot 0, which means no group and no speed.
    pompa_in_calcolo = static_cast<std::uint16_t>(slot >= 1 && slot <= num_slot_pompe ? slot : 0);
    numero_pompe_gruppo = pompa_in_calcolo > 0 ? dati_generali.numero_pompe[pompa_in_calcolo] : 0;
    collegamento_pompe = pompa_in_calcolo > 0 ? dati_generali.pompe_in_parallelo[pompa_in_calcolo] : 0;
    const std::uint16_t giri = velocita_slot_attiva();
    // An empty group is drawn as one pump.
    const std::int32_t n = numero_pompe_gruppo >= 1 ? numero_pompe_gruppo : 1;
    const bool parallelo = n > 1 && collegamento_pompe == 1;

    // working points
    double q = 0;
    double q2 = 0;
    if (!da_archivio) {
        // Other networks take the absolute flow of the chart's branch; fire networks take up to
        // two working points, converted with the same 0.06 factor as the NPSH check.
        if (!rete_antincendio()) {
            if (ramo_valido(oggetto_grafico2)) q = std::fabs(rami[oggetto_grafico2].portata);
        } else {
            if (num_punti_lavoro >= 1) q = 0.06 * punti_lavoro_q[1];
            if (num_punti_lavoro >= 2) q2 = 0.06 * punti_lavoro_q[2];
        }
    }
    // the duty the network asks of this pump, when the calculation found one
    const tpunto_richiesto_pompa& richiesto = punto_richiesto_pompa;
    // The required duty is shown only for a heating network's chart of the same branch, with a
    // positive flow and a finite, positive head.
    const bool con_richiesto = !da_archivio && rete_riscaldamento() && richiesto.ramo != 0 &&
                               richiesto.ramo == oggetto_grafico2 && richiesto.portata > 0 &&
                               std::isfinite(richiesto.prevalenza) && richiesto.prevalenza > 0;

    numero_assi_y = 1;
    std::string titolo = p.nome + " cod." + std::to_string(codice);
    if (!da_archivio && giri > 0) titolo += " giri%=" + str_intero(giri, 3);
    // the caption names the curves drawn: "prevalenza", "prevalenza e rendimento",
    // "prevalenza, rendimento e NPSH"
    std::vector<std::string> curve{"prevalenza"};
    // Either flag adds the efficiency name to the title and counts an extra y axis.
    if (p.con_rendimento || p.con_potenza) {
        curve.emplace_back("rendimento");
        ++numero_assi_y;
    }
    if (p.con_npsh) {
        curve.emplace_back("NPSH");
        ++numero_assi_y;
    }
    if (curve.size() > 1) {
        titolo += ": " + curve[0];
        for (std::size_t k = 1; k < curve.size(); ++k)
            titolo += (k + 1 == curve.size() ? " e " : ", ") + curve[k];
    }
    titolo = utf8_sinistra(titolo, 80);

    // ranges: a network pump's are its slot group's (one pump where the chart has no slot)
    const int slot_curva = da_archivio ? 0 : pompa_in_calcolo;
    auto testa = [slot_curva](double x) {
        return slot_curva > 0 ? prevalenza_pompa_slot(slot_curva, x) : prevalenza_pompa(x);
    };
    double qa = p.qmin;
    double qb = p.qmax;
    if (slot_curva > 0) range_pompa_slot(slot_curva, qa, qb);
    // The head window is taken from both ends of the range, so it holds whether the curve rises or
    // falls.
    double ha = std::min(testa(qa), testa(qb));
    double hb = std::max(testa(qa), testa(qb));
    const double npsh_alto = p.con_npsh ? 1.1 * npsh_pompa(p.qmax) : 0;
    // a network's pump in metres of water column, as its report shows it; an archive pump's
    // curve as the catalogue gives it
    const double scala = da_archivio ? 1.0 : metri_colonna_per_metro_liquido();
    // Only heads are scaled; the flows and the NPSH values keep their own units.
    ha *= scala;
    hb *= scala;
    curva_impianto_h0 *= scala;
    // the duty inside the window, whatever the curve's ranges
    if (con_richiesto) {
        qa = std::min(qa, richiesto.portata);
        qb = std::max(qb, richiesto.portata);
        ha = std::min(ha, scala * richiesto.prevalenza);
        hb = std::max(hb, scala * richiesto.prevalenza);
    }
    // Adds a 5 % margin below and above the head window.
    ha *= 0.95;
    hb *= 1.05;

    auto prevalenza = [&testa, scala](double x) { return testa(x) * scala; };
    disegna_assi_grafico("mc/h", "mH2O", 0, qa, ha, qb, hb);
    disegna_griglia_grafico();
    traccia_funzione(prevalenza, 0, qa, qb);

    // the legend names each curve and point drawn, with the points' values
    auto numero = [](double v) { return formatta_etichetta_asse(std::round(v * 1000) / 1000, 0.001); };
    std::vector<tvoce_legenda> legenda{{"prevalenza [mH2O]", 0, 0}};
    if (p.con_rendimento) legenda.push_back({"rendimento [%]", 4, 0});
    if (p.con_npsh) legenda.push_back({"NPSH pompa [m]", 1, 0});

    // scala_attiva is set to 1 before each mark or text that is placed on the head axis.
    if (con_richiesto) {
        imposta_colore_penna(2);
        scala_attiva = 1;
        disegna_rombo(richiesto.portata, scala * richiesto.prevalenza);
        legenda.push_back({"punto richiesto Q=" + numero(richiesto.portata) +
                               " mc/h H=" + numero(scala * richiesto.prevalenza) + " m",
                           2, 6});
    }

    if (!da_archivio && q > 0) {
        imposta_colore_penna(1);
        const double h = prevalenza(q);
        disegna_simbolo(1, q, h);
        const bool due_casi = due_casi_favoriti();
        legenda.push_back({std::string(due_casi ? "punto di lavoro +favoriti Q=" : "punto di lavoro Q=") +
                               numero(q) + " mc/h H=" + numero(h) + " m",
                           1, 1});
        if (due_casi) {
            // A parabola through (0, h0) and the working point; with h0 10, h 30, q 20 it gives 15
            // at x = 10.
            auto curva_impianto = [](double x) {
                return curva_impianto_h0 + (curva_impianto_h - curva_impianto_h0) * (x / curva_impianto_q) *
                                               (x / curva_impianto_q);
            };
            // The system curve reads these globals, so they must be set before tracing it, and
            // they are set again for the second point.
            curva_impianto_q = q;
            curva_impianto_h = h;
            scala_attiva = 1;
            scrivi_testo_grafico("=+favoriti", 1.05 * q, h);
            traccia_funzione(curva_impianto, 1, qa, qb);
            legenda.push_back({"curva impianto +favoriti", 1, 0});
            if (q2 > 0) {
                imposta_colore_penna(4);
                const double h2 = prevalenza(q2);
                disegna_simbolo(1, q2, h2);
                scrivi_testo_grafico("=-favoriti", 1.05 * q2, h2);
                curva_impianto_q = q2;
                curva_impianto_h = h2;
                traccia_funzione(curva_impianto, 4, qa, qb);
                legenda.push_back(
                    {"punto di lavoro -favoriti Q=" + numero(q2) + " mc/h H=" + numero(h2) + " m", 4, 1});
                legenda.push_back({"curva impianto -favoriti", 4, 0});
            }
        }
    }

    if (p.con_rendimento) {
        auto rendimento = [da_archivio](double x) {
            // An archive chart shows one pump's efficiency; a network chart evaluates each pump at
            // its share of the group flow.
            return da_archivio ? rendimento_pompa(x) : rendimento_gruppo_pompe(x);
        };
        // 30 to 80 %, widened to the curve and the working points where they lie outside
        // (an efficiency of 0 is no efficiency: beyond the curve's flows)
        double basso = 30;
        double alto = 80;
        allarga_intervallo_funzione(
            [&](double x) {
                const double e = rendimento(x);
                // NaN marks the flows outside the efficiency curve, so they do not pull the axis
                // down to 0.
                return e > 0 ? e : std::numeric_limits<double>::quiet_NaN();
            },
            qa, qb, basso, alto);
        const double e_lavoro =
            q > 0 && !da_archivio ? rendimento_pompa(portata_una_pompa(n, collegamento_pompe, q)) : 0;
        const double e_lavoro2 = q2 > 0 ? rendimento_pompa(q2) : 0;
        for (double e : {e_lavoro, e_lavoro2}) {
            if (e > 0) {
                basso = std::min(basso, e);
                alto = std::max(alto, e);
            }
        }
        disegna_asse_y(2, "REND %", 4, basso, alto);
        traccia_funzione(rendimento, 4, qa, qb);
        if (!da_archivio && q > 0) {
            const double e = e_lavoro;
            if (e > 0) {
                imposta_colore_penna(4);
                disegna_simbolo(1, q, e);
            }
        }
        // on the efficiency scale only
        if (q2 > 0) {
            imposta_colore_penna(4);
            disegna_simbolo(1, q2, rendimento_pompa(q2));
        }
    }

    if (p.con_npsh) {
        // A parallel group's NPSH is drawn against one pump's flows; for example a group range of
        // 6..30 with 3 pumps gives 2..10.
        const double diviso = !da_archivio && parallelo ? n : 1;
        // 0 to 10 m beside an efficiency axis, else to the NPSH top; widened to the curve,
        // the working points and the NPSH available where they lie outside
        double basso = 0;
        // Without an efficiency axis, the NPSH axis starts at 0..1.1·NPSH(qmax); a pump without a
        // curve never reaches this block.
        double alto = p.con_rendimento ? 10 : npsh_alto;
        allarga_intervallo_funzione(npsh_pompa, qa / diviso, qb / diviso, basso, alto);
        std::vector<double> livelli;
        if (!da_archivio && q > 0)
            livelli.push_back(npsh_pompa(portata_una_pompa(n, collegamento_pompe, q)));
        if (q2 > 0) livelli.push_back(npsh_pompa(q2));
        // The available NPSH is stored in Pa and shown in metres of water.
        if (npsh_disponibile > 0) livelli.push_back(npsh_disponibile / pascal_colonna_acqua);
        for (double l : livelli) {
            // Non-finite levels are skipped so they cannot widen the axis.
            if (!std::isfinite(l)) continue;
            basso = std::min(basso, l);
            alto = std::max(alto, l);
        }
        disegna_asse_y(p.con_rendimento ? 3 : 2, "NPSH[m]", 1, basso, alto);
        traccia_funzione(npsh_pompa, 1, qa / diviso, qb / diviso);
        if (!da_archivio && q > 0) {
            const double qp = portata_una_pompa(n, collegamento_pompe, q);
            imposta_colore_penna(1);
            disegna_simbolo(1, qp, npsh_pompa(qp));
        }
        if (q2 > 0) {
            imposta_colore_penna(1);
            disegna_simbolo(1, q2, npsh_pompa(q2));
            scala_attiva = 1;
            scrivi_testo_grafico("punti Npsh di lavoro pompa", q2, npsh_pompa(q2));
        }
        if (npsh_disponibile > 0) {
            // the NPSH available to the pump, from the last NPSH check
            const double livello = npsh_disponibile / pascal_colonna_acqua;
            scala_attiva = 1;
            imposta_colore_penna(1);
            // A horizontal line across the whole flow window.
            traccia_segmento(qa, livello, qb, livello);
            scrivi_testo_grafico("NPSHa", qa, livello);
        }
    }

    // The legend and title are drawn with scaling switched off and pen 0.
    scala_attiva = 0;
    disegna_legenda_grafico(legenda);
    imposta_colore_penna(0);
    scrivi_titolo_grafico(titolo);
}

// --- Main window panel --------------------------------------------------------------

void scrivi_riga_principale(std::string_view testo) {
    // In batch mode the panel is not used at all.
    if (modo_batch != 0) return;
    ui().riga_pannello_principale(utf8_sinistra(testo, 80));
}

bool verifica_codici_pompe() {
    bool ok = true;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        const std::int16_t codice = dati_generali.codici_pompe[i];
        // Code 0 marks an empty slot; only codes above num_pompe are reported, and every such slot
        // is logged before the function returns.
        if (codice == 0 || codice <= num_pompe) continue;
        registra_errore("pompa codice=" + str_intero(codice, 3) + " inesistente nell archivio");
        ok = false;
    }
    return ok;
}

double max_quota_iniziale_percorsi() {
    double massimo = 0;
    for (int k = 1; k <= num_percorsi; ++k)
        if (percorsi[k].quota_iniziale > massimo) massimo = percorsi[k].quota_iniziale;
    return massimo;
}

}  // namespace idraven

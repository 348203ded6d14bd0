/*
 * Keeps the radiator archive in a table numbered from 1, filled from and written back to
 * radiatori.txt, and computes terminal outputs from a model's e50 and exponent. Every calculation
 * first copies the chosen model into radiatore_corrente with carica_radiatore, and resa_sezioni
 * reads only that copy, so the load has to come before any output call. The listing functions read
 * archivio_radiatori directly and pass row and header callbacks to the pager.
 */
#include "components/radiatori.h"

#include <cmath>

#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/utilita.h"
#include "components/celle_archivi.h"

namespace idraven {

// Codes 1..num_radiatori are in use; a new reading does not clear the slots above the new count.
vettore<tradiatore, max_radiatori> archivio_radiatori;
std::int32_t num_radiatori = 0;
// Also the read buffer of leggi_radiatori, so reading the archive overwrites whatever model was
// loaded.
tradiatore radiatore_corrente;

namespace {

bool radiatore_valido(std::int32_t codice) { return codice >= 1 && codice <= num_radiatori; }

// Output of n sections of the current radiator at the difference d between the mean water
// temperature and the room.
double resa_sezioni(double n, double f, double d) {
    const tradiatore& r = radiatore_corrente;
    // Example: 10 sections, e50 = 100 W, f = 1 and d = 50 give 1000 W; with d = 25 and exponent
    // 1.3 they give 1000 · 0.5^1.3 ≈ 406 W.
    return n * r.e50 * f * potenza(d / 50, r.esponente);
}

// Any code other than 1, 2 or 3 gives an empty cell.
std::string nome_materiale(std::uint8_t materiale) {
    switch (materiale) {
        case 1:
            return "Ac";
        case 2:
            return "Al";
        case 3:
            return "Gh";
        default:
            return "";
    }
}

}  // namespace

void leggi_radiatori(const std::filesystem::path& percorso) {
    // The count restarts, so a reading replaces the archive and does not append to it.
    num_radiatori = 0;
    bool in_eccesso = false;
    // The callback reads one record of 11 lines into radiatore_corrente and then decides whether
    // to keep it.
    leggi_archivio(percorso, [&] {
        tradiatore& r = radiatore_corrente;
        r.nome = archivio::leggi_stringa();
        // a record without a name is skipped: its numbers are read, not checked
        const bool saltato = r.nome.vuoto();
        // A skipped record's numbers are read without a range check, so an unnamed record holding
        // odd values never stops the reading.
        const auto misura = [&](const char* cosa) {
            return saltato
                       ? archivio::leggi_intero()
                       : static_cast<std::int16_t>(archivio::leggi_intero(1, misura_radiatore_massima, cosa));
        };
        const auto reale = [&](double minimo, double massimo, const char* cosa) {
            return saltato ? archivio::leggi_reale() : archivio::leggi_reale(minimo, massimo, cosa);
        };
        r.altezza = misura("l'altezza in mm");
        r.interasse = misura("l'interasse in mm");
        r.profondita = misura("la profondità in mm");
        r.larghezza = misura("la larghezza in mm");
        r.attacco = archivio::leggi_stringa();
        r.e50 = reale(e50_radiatore_minimo, e50_radiatore_massimo, "l'emissione nominale in W");
        r.esponente = reale(esponente_radiatore_minimo, esponente_radiatore_massimo, "l'esponente");
        r.acqua = reale(0, acqua_radiatore_massima, "il contenuto d'acqua in litri");
        r.peso = reale(0, peso_radiatore_massimo, "il peso in kg");
        r.materiale = archivio::leggi_byte();
        // Skipped records still use up their lines, so the next record starts on its own name
        // line.
        if (saltato) return;
        // A record past the limit has already been read in full, so the following records stay
        // aligned; the overflow is reported once, after the reading.
        if (num_radiatori >= max_radiatori) {
            in_eccesso = true;
            return;
        }
        // The pre-increment stores the first kept record at code 1, and codes close up over the
        // skipped ones.
        archivio_radiatori[++num_radiatori] = r;
    });
    if (in_eccesso) segnala_archivio_pieno(percorso, max_radiatori, "radiatori");
}

void scrivi_radiatori(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        // Fields go out in the order leggi_radiatori reads them; riserva is not written.
        for (int i = 1; i <= num_radiatori; ++i) {
            const tradiatore& r = archivio_radiatori[i];
            archivio::scrivi_stringa(r.nome.vista());
            archivio::scrivi_intero(r.altezza, 7);
            archivio::scrivi_intero(r.interasse, 7);
            archivio::scrivi_intero(r.profondita, 7);
            archivio::scrivi_intero(r.larghezza, 7);
            archivio::scrivi_stringa(r.attacco.vista());
            archivio::scrivi_reale(7, 1, r.e50);
            archivio::scrivi_reale(7, 3, r.esponente);
            archivio::scrivi_reale(7, 2, r.acqua);
            archivio::scrivi_reale(7, 2, r.peso);
            archivio::scrivi_byte(r.materiale, 3);
        }
    });
}

void carica_radiatore(std::int32_t n) {
    // Only the lower end is checked here; callers test the upper end with radiatore_valido.
    if (n >= 1) radiatore_corrente = archivio_radiatori[n];
}

string20 nome_radiatore(std::int32_t n) {
    // A code of 0 or below returns the name of whichever model is already loaded.
    carica_radiatore(n);
    return radiatore_corrente.nome;
}

string30 descrizione_breve_radiatore(std::int16_t n) {
    if (n > num_radiatori) return string30(std::string(30, ' '));
    return string30(archivio_radiatori[n].nome);
}

void elementi_radiatore(std::int32_t codice, std::uint16_t& n, double p, double t, double t_ambiente,
                        double salto, double f) {
    // Applied before the code check, so f = 0 always works as 1.
    if (f == 0) f = 1;
    if (!radiatore_valido(codice)) return;
    carica_radiatore(codice);
    // Mean water temperature minus the room: T = 70, drop 10 and room 20 give d = 45.
    const double d = t - salto / 2 - t_ambiente;
    const double resa_sezione = resa_sezioni(1, f, d);
    const std::string radiatore =
        "radiatore cod=" + std::to_string(codice) + " " + radiatore_corrente.nome.str();
    // The negated test also rejects a NaN output, not only 0 or below.
    if (!(resa_sezione > 0))
        throw errore_intervallo(radiatore + ": nessuna resa con acqua a " + str_reale(t, 0, 1) +
                                " C e ambiente a " + str_reale(t_ambiente, 0, 1) + " C!");
    // the fewest sections that give at least the power: never fewer than it needs (an
    // output within rounding error of the power meets it)
    const double basta = p * (1 - 1e-9);
    // Example: P = 1000 and 125 W a section give ceil(8) = 8; 7 sections give 875 W, below basta,
    // and 8 give 1000 W, so N = 8. If rounding makes the quotient 8.0000000001, ceil gives 9 and
    // the next line brings it back to 8.
    double elementi = std::ceil(p / resa_sezione);
    if (elementi > 0 && elementi <= 65536 && resa_sezioni(elementi - 1, f, d) >= basta) elementi -= 1;
    // Covers the opposite rounding, where the count from the quotient falls just short of the
    // power.
    if (elementi >= 0 && elementi < 65536 && resa_sezioni(elementi, f, d) < basta) elementi += 1;
    // Also catches an infinite or NaN count, for example from a non-finite power.
    if (!(elementi >= 0 && elementi <= 65535))
        throw errore_intervallo(radiatore + ": numero di elementi " + str_reale(elementi, 0, 0) +
                                " fuori dai limiti 0..65535!");
    n = static_cast<std::uint16_t>(elementi);
}

void potenza_radiatore(std::int32_t codice, double& w, std::uint16_t n, double t, double t_ambiente,
                       double salto, double f) {
    if (f == 0) f = 1;
    if (!radiatore_valido(codice)) return;
    carica_radiatore(codice);
    // No test of the output here: W is whatever resa_sezioni returns for this difference.
    w = resa_sezioni(n, f, t - salto / 2 - t_ambiente);
}

bool verifica_radiatore_monotubo(std::int32_t codice, std::uint16_t n, double& t_media, double& w, double p,
                                 double q, double t_ambiente, double t, double f, double& t_uscita) {
    // Loaded before any test: a code of 0 or below keeps the model loaded earlier.
    carica_radiatore(codice);
    // The radiator's share of the flow: |Q| = 0.5 m3/h and p = 40 give Qr = 0.2.
    const double qr = std::fabs(q) * p / 100;
    if (f == 0) f = 1;
    if (!(t > t_ambiente)) {
        // water no warmer than the room gives nothing and leaves as it came
        w = 0;
        t_media = t;
        t_uscita = t;
        return false;
    }
    const double salto_ambiente = t - t_ambiente;
    // The threshold grows with the sections, the factor and e50, so a larger radiator needs a
    // larger flow before it counts as giving heat.
    const double soglia = 0.001 * f * n * radiatore_corrente.e50 *
                          potenza(salto_ambiente / 100, radiatore_corrente.esponente) / salto_ambiente;
    if (!(qr > soglia)) {
        w = 0;
        t_media = t_ambiente;
        t_uscita = t_ambiente;
        return false;
    }
    double basso = t_ambiente;
    double alto = t;
    double t_radiatore = t;
    // the residual falls with the bracket; the cap only guards against a residual that the
    // precision of the temperatures cannot bring under 2.5 W
    for (int giro = 0; giro < 200; ++giro) {
        // Bisection step: the first pass tries the midpoint of room and inlet temperatures.
        t_radiatore = (basso + alto) / 2;
        w = resa_sezioni(n, f, (t + t_radiatore) / 2 - t_ambiente);
        const double residuo = w - 1163 * qr * (t - t_radiatore);
        if (std::fabs(residuo) < 2.5) break;
        // The residual rises with the outlet temperature (more output, less heat carried away), so
        // a negative residual moves the lower end up.
        if (residuo < 0)
            basso = t_radiatore;
        else
            alto = t_radiatore;
    }
    // Example: T = 80 and an outlet of 60 give Tm = 70.
    t_media = (t + t_radiatore) / 2;
    // Continuing the example with p = 40: Tu = 80 · 0.6 + 60 · 0.4 = 72.
    t_uscita = t * (100 - p) / 100 + t_radiatore * p / 100;
    return true;
}

std::string testo_misura_radiatore(std::int16_t valore) {
    // Example: 1200 takes 4 characters, 450 takes 3, 35 takes 2.
    return str_intero(valore, valore >= 1000 ? 4 : valore >= 100 ? 3 : 2);
}

campi_tabella campi_archivio_radiatori() {
    return {{4, "cod"}, {22, "modello", "", 2}, {7, "E50", "W"}, {18, "AltxLarxProfxInt", "mm", 2},
            {7, "m"},   {7, "massa", "h2o"},    {7, "peso", "kg"},  {6, "tipo", "", 2}};
}

void intestazione_archivio_radiatori(stringa& titolo, stringa& colonne, stringa& unita) {
    // The count is printed in 3 characters.
    titolo = "ARCHIVIO radiatori      numero radiatori:" + str_intero(num_radiatori, 3);
    colonne = riga_titoli_campi(campi_archivio_radiatori(), false);
    unita = riga_titoli_campi(campi_archivio_radiatori(), true);
}

void riga_archivio_radiatori(std::uint16_t i, stringa& riga) {
    // Rows past the last radiator come out blank.
    if (i > num_radiatori) {
        riga = std::string(60, ' ');
        return;
    }
    const tradiatore& r = archivio_radiatori[i];
    const campi_tabella c = campi_archivio_radiatori();
    // Printed as height x width x depth x centre distance, which is not the record's field order.
    const std::string misure = testo_misura_radiatore(r.altezza) + "x" + testo_misura_radiatore(r.larghezza) +
                               "x" + testo_misura_radiatore(r.profondita) + "x" +
                               testo_misura_radiatore(r.interasse);
    // the stored decimals stay, small values gain figures
    riga = utf8_riempi_sinistra(str_intero(i), static_cast<std::size_t>(c[0].larghezza)) +
           cella_testo(c[1], descrizione_breve_radiatore(static_cast<std::int16_t>(i)).str()) +
           cifre_in_campo(r.e50, c[2].larghezza, 3) + cella_testo(c[3], misure) +
           cifre_in_campo(r.esponente, c[4].larghezza, 3, 2) + cifre_in_campo(r.acqua, c[5].larghezza, 3, 2) +
           cifre_in_campo(r.peso, c[6].larghezza, 3, 2) + cella_testo(c[7], nome_materiale(r.materiale));
}

void mostra_archivio_radiatori() {
    azzera_tabulato(0);
    imposta_colonne_campi(campi_archivio_radiatori());
    tipo_elenco_archivio = 12;
    // The row count is capped at 65535 to fit the pager's 16-bit argument.
    scrivi_tabella("radiatori", static_cast<std::uint16_t>(num_radiatori > 65535 ? 65535 : num_radiatori),
                   riga_archivio_radiatori, intestazione_archivio_radiatori);
}

}  // namespace idraven

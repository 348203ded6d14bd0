/*
 * Loads and saves the fan-coil archive and works out a unit's water-side loss and heat output, all
 * through the single record fancoil_corrente. leggi_fancoil fills that record field by field and
 * copies it into archivio_fancoil at the next code. scrivi_fancoil copies each archive entry back
 * into it before writing. The laws read nothing but fancoil_corrente, so a caller runs
 * carica_fancoil or nome_fancoil first; disegna_grafico_fancoil does this itself. Listing rows
 * read archivio_fancoil directly and need no loaded copy.
 */
#include "components/fancoil.h"

#include <cmath>

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/tabelle_tabulato.h"
#include "base/utilita.h"
#include "components/celle_archivi.h"
#include "components/equazioni_curve.h"

namespace idraven {

vettore<tfancoil, max_fancoil> archivio_fancoil;
std::int16_t num_fancoil = 0;
tfancoil fancoil_corrente;

// The count is reset first, so a second read replaces the archive instead of appending to it. The
// overflow notice is given once, after the whole file has been read.
void leggi_fancoil(const std::filesystem::path& percorso) {
    num_fancoil = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        // Once 300 units are held, no field of the record is read; the only check left is whether
        // filled lines remain, which decides the notice.
        if (num_fancoil >= max_fancoil) {
            in_eccesso = restano_righe_piene();
            return;
        }
        tfancoil& f = fancoil_corrente;
        f.nome = archivio::leggi_stringa();
        f.attacco = archivio::leggi_stringa();
        f.wnom = archivio::leggi_reale(potenza_fancoil_minima, potenza_fancoil_massima,
                                       "la potenza nominale in W");
        f.qnom = archivio::leggi_reale(portata_fancoil_minima, portata_fancoil_massima,
                                       "la portata nominale in l/h");
        f.hnom = archivio::leggi_reale(0, prevalenza_fancoil_massima, "la prevalenza nominale in m");
        f.acqua = archivio::leggi_reale(0, acqua_fancoil_massima, "il contenuto d'acqua in mc");
        // The content's line is remembered here because its check has to wait for the
        // constant-output flag, which comes last. Example: acqua 0 with flag 0 gives a minimum of
        // denorm_min, 0 is below it and the record is refused; with flag 1 the minimum is 0 and
        // the record is kept.
        const std::size_t riga_acqua = file_testo_archivi.righe_lette();
        // Read with no range check; only stored and written back.
        f.riserva = archivio::leggi_reale();
        for (int j = 1; j <= 5; ++j)
            f.resa[j] = leggi_coefficiente_curva("il coefficiente " + std::to_string(j) + " della resa");
        f.qmin = archivio::leggi_reale(0, portata_punto_fancoil_massima, "la portata minima in l/h");
        f.qmax = archivio::leggi_reale(0, portata_punto_fancoil_massima, "la portata massima in l/h");
        f.k = leggi_coefficiente_curva("il coefficiente k della perdita di carico");
        f.n = leggi_coefficiente_curva("l'esponente n della perdita di carico");
        f.potenza_costante = archivio::leggi_booleano() ? 1 : 0;
        // the flag comes after the water content: a refusal names the content's line
        if (f.acqua < acqua_fancoil_minima(f.potenza_costante))
            throw errore_riga_archivio(file_testo_archivi.percorso(), riga_acqua,
                                       file_testo_archivi.riga_n(riga_acqua),
                                       "il contenuto d'acqua in mc, un numero maggiore di 0 (0 solo per "
                                       "un'unità a potenza costante)");
        // Pre-increment puts the first unit at code 1. A refused record throws before this line,
        // so num_fancoil counts only accepted units.
        archivio_fancoil[++num_fancoil] = f;
    });
    if (in_eccesso) segnala_archivio_pieno(percorso, max_fancoil, "ventilconvettori");
}

// Writes the same 17 lines in the same order the reader expects: 2 strings, 5 reals, 5 output
// coefficients, qmin, qmax, k, n and the flag. Afterwards fancoil_corrente holds the last unit
// written.
void scrivi_fancoil() {
    scrivi_archivio(cartella_archivi / "fancoil.txt", [] {
        for (int i = 1; i <= num_fancoil; ++i) {
            fancoil_corrente = archivio_fancoil[i];
            const tfancoil& f = fancoil_corrente;
            archivio::scrivi_stringa(f.nome.vista());
            archivio::scrivi_stringa(f.attacco.vista());
            archivio::scrivi_reale(7, 1, f.wnom);
            archivio::scrivi_reale(7, 1, f.qnom);
            archivio::scrivi_reale(7, 1, f.hnom);
            archivio::scrivi_reale(7, 2, f.acqua);
            archivio::scrivi_reale(7, 1, f.riserva);
            for (int j = 1; j <= 5; ++j) archivio::scrivi_reale(15, 7, f.resa[j]);
            archivio::scrivi_reale(10, 4, f.qmin);
            archivio::scrivi_reale(10, 4, f.qmax);
            archivio::scrivi_reale(10, 5, f.k);
            archivio::scrivi_reale(10, 5, f.n);
            archivio::scrivi_booleano(f.potenza_costante);
        }
    });
}

void carica_fancoil(std::int32_t n) {
    if (n >= 1 && n <= num_fancoil) fancoil_corrente = archivio_fancoil[n];
}

// Returns the current copy's name, which is unit n only when n is in 1..num_fancoil.
testo<25> nome_fancoil(std::int32_t n) {
    carica_fancoil(n);
    return fancoil_corrente.nome;
}

// The absolute flow makes a reverse flow give the same positive loss. Example: k 0.0001, n 2, q
// -500 gives 0.0001 x 250000 = 25 m.
double perdita_fancoil(double q) { return fancoil_corrente.k * potenza(std::fabs(q), fancoil_corrente.n); }

// The constant-output test comes before the water test, so a constant-output unit holding no water
// still gives wnom. resa[5] is not read. Example: coefficients 10, 2, 0, 0 at Q 400 give 10 + 800
// = 810 W.
double resa_fancoil(double q) {
    const tfancoil& f = fancoil_corrente;
    if (f.potenza_costante == 1) return f.wnom;
    if (f.acqua == 0) return 0;
    return f.resa[1] + f.resa[2] * q + f.resa[3] * potenza_intera(2, q) + f.resa[4] * potenza_intera(3, q);
}

void resa_uscita_fancoil(std::int32_t, double& w, double& t_uscita, double q, double t_ingresso,
                         double t_ambiente) {
    const double portata = std::fabs(q);
    if (portata == 0) {
        // no water through the unit: nothing is given up
        w = 0;
        t_uscita = t_ingresso;
        return;
    }
    // q is in m3/h and the cubic takes l/h, hence the factor 1000; the 50 K output is scaled
    // linearly by the actual difference. Example: Tin 70, Ta 20, q 0.2 and resa(200) 1000 W give w
    // = 50 x 1000 / 50 = 1000 W and Tout = 70 - 1000 / 232.4 ≈ 65.7.
    w = (t_ingresso - t_ambiente) * resa_fancoil(1000 * portata) / 50;
    t_uscita = t_ingresso - w / (1162 * portata);
}

void intestazione_archivio_fancoil(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO ventilconv      numero ventilconv:" + str_intero(num_fancoil, 3);
    colonne = "cod   modello                  Dman...Wnom...Qmin...Qmax...Qnom...Hnom...H2O  ";
    unita = "                               mm     W      l/h    l/h    l/h    mH2O  .L";
}

void riga_archivio_fancoil(std::uint16_t i, stringa& riga) {
    // Rows past the count are 60 blanks, so the pager shows empty lines there.
    if (i > num_fancoil) {
        riga = std::string(60, ' ');
        return;
    }
    const tfancoil& f = archivio_fancoil[i];
    // The water content is multiplied by 1000 to show litres under the ".L" unit.
    riga = cella(str_intero(i, 3), 5) + cella("  " + f.nome + " ", 25) + "  " + cella(f.attacco.str(), 7) +
           cella_numero(str_reale(f.wnom, 5, 0), 7) + cella_numero(str_reale(f.qmin, 6, 0), 7) +
           cella_numero(str_reale(f.qmax, 6, 0), 7) + cella_numero(str_reale(f.qnom, 6, 0), 7) +
           cella_numero(str_reale(f.hnom, 6, 2), 7) + cella_numero(str_reale(1000 * f.acqua, 5, 0), 5);
}

void mostra_archivio_fancoil() {
    azzera_tabulato(0);
    // the cells of the rows: code, name, connection, output, flows, head, water content
    imposta_colonne_elenco(1, 6, 33, 40, 47, 54, 61, 68, 75);
    tipo_elenco_archivio = 13;
    scrivi_tabella("fancoil", static_cast<std::uint16_t>(num_fancoil), riga_archivio_fancoil,
                   intestazione_archivio_fancoil);
}

// Loads unit n first; for an n out of range the chart draws whatever copy is current. The x axis
// runs from 0.85 qmin to 1.25 qmax, around the traced span qmin..qmax.
void disegna_grafico_fancoil(std::int32_t n, std::uint8_t) {
    carica_fancoil(n);
    const tfancoil& f = fancoil_corrente;
    const std::string titolo =
        utf8_sinistra(f.nome + " cod." + std::to_string(n), 80) + ": resa termica e perdite di carico";
    numero_assi_y = 2;
    prepara_dispositivo_grafico();
    disegna_assi_grafico("Q[l/H]", "RESA[W]", 0, 0.85 * f.qmin, 0.9 * resa_fancoil(f.qmin), 1.25 * f.qmax,
                         1.1 * resa_fancoil(f.qmax));
    traccia_funzione(resa_fancoil, 0, f.qmin, f.qmax);
    scala_attiva = 1;
    scrivi_testo_grafico("Q", f.qmax, resa_fancoil(f.qmax));
    // The second y axis is scaled from the loss at the two ends of the flow span.
    disegna_asse_y(2, "h[m]", 4, 0.9 * perdita_fancoil(f.qmin), 1.1 * perdita_fancoil(f.qmax));
    traccia_funzione(perdita_fancoil, 1, f.qmin, f.qmax);
    scala_attiva = 1;
    scrivi_testo_grafico("H", f.qmax, perdita_fancoil(f.qmax));
    scrivi_titolo_grafico(titolo);
    imposta_didascalia_grafico(utf8_sinistra("fancoil:" + f.nome, 33));
}

}  // namespace idraven

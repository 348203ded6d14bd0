/*
 * Keeps the fan archive as a 1-based table that is read from and written to a text file, plus one
 * working record, ventilatore_corrente, which every evaluation reads. A fan reaches that record
 * through carica_ventilatore, or through the archive reader, which parses each fan into it. The
 * pressure, efficiency and chart-limit functions then work on that record alone, so a caller must
 * load a fan before asking for its values. The listing row builder and the chart painter each load
 * the fan they show, which replaces whatever fan was current. Reading and writing use the same
 * field order, so changing either one alone breaks the file.
 */
#include "components/ventilatori.h"

#include <algorithm>
#include <utility>

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/equazioni_curve.h"

namespace idraven {

// Fans sit at indices 1..num_ventilatori. The reader fills each slot by pre-incrementing the
// count, so a fan's slot index is its code.
vettore<tventilatore, max_ventilatori> ventilatori;
std::int16_t num_ventilatori = 0;
// The only record the evaluation functions read. leggi_ventilatori also uses it as scratch space,
// so after reading the archive it holds the last fan read.
tventilatore ventilatore_corrente;

namespace {

// Evaluates c1 + c2 x + ... + c5 x^4, where term i is coefficient i times x to the power i - 1.
// For example, c = {1, 2, 0, 0, 0} and x = 3 give 1 + 2*3 = 7.
double polinomio(const vettore<double, 5>& c, double x) {
    double somma = 0;
    for (int i = 1; i <= 5; ++i) somma += c[i] * potenza_intera(i - 1, x);
    return somma;
}

// Consumes lines up to the first non-blank one or the end of the file. It returns true when at
// least one more non-blank line follows a full table.
bool restano_righe_piene() {
    while (!file_testo_archivi.fine_file())
        if (!file_testo_archivi.leggi_riga().vuoto()) return true;
    return false;
}

}  // namespace

void leggi_ventilatori(const std::filesystem::path& percorso) {
    num_ventilatori = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        // Once max_ventilatori fans are stored, the rest of the file is only scanned for leftover
        // content. The overflow is then reported once after reading, and nothing is stored past
        // the table.
        if (num_ventilatori >= max_ventilatori) {
            in_eccesso = restano_righe_piene();
            return;
        }
        tventilatore& v = ventilatore_corrente;
        v.nome = archivio::leggi_stringa();
        // Each of the five groups holds, in this order, the pressure coefficient, the two reserve
        // values and the efficiency coefficient of the same degree. scrivi_ventilatori writes them
        // in the same interleaved order.
        for (int j = 1; j <= 5; ++j) {
            const std::string c = " " + std::to_string(j);
            v.pressione[j] = leggi_coefficiente_curva("il coefficiente" + c + " della pressione");
            v.riserva1[j] = archivio::leggi_reale();
            v.riserva2[j] = archivio::leggi_reale();
            v.rendimento[j] = leggi_coefficiente_curva("il coefficiente" + c + " del rendimento");
        }
        v.riserva_a = archivio::leggi_reale();
        v.riserva_b = archivio::leggi_reale();
        v.scala_rendimento = archivio::leggi_reale();
        // The flow limits are read with the range 0..portata_ventilatore_massima.
        // limiti_colonna_curve puts the same bound on the curve editor's flow column.
        v.qmin = archivio::leggi_reale(0, portata_ventilatore_massima, "la portata minima in mc/h");
        v.qmax = archivio::leggi_reale(0, portata_ventilatore_massima, "la portata massima in mc/h");
        // The fan enters the table only after all 26 of its values have been read.
        ventilatori[++num_ventilatori] = v;
    });
    if (in_eccesso)
        mostra_errore("Il file :" + percorso.string() + " contiene più di " +
                      std::to_string(max_ventilatori) + " ventilatori: i successivi non sono stati letti!");
}

void scrivi_ventilatori() {
    // Coefficients are written with 9 decimals in 15 characters, and the five trailing values with
    // 4 decimals in 10. The order mirrors leggi_ventilatori value for value.
    scrivi_archivio(cartella_archivi / "ventilatori.txt", [] {
        for (int i = 1; i <= num_ventilatori; ++i) {
            const tventilatore& v = ventilatori[i];
            archivio::scrivi_stringa(v.nome.vista());
            for (int j = 1; j <= 5; ++j) {
                archivio::scrivi_reale(15, 9, v.pressione[j]);
                archivio::scrivi_reale(15, 9, v.riserva1[j]);
                archivio::scrivi_reale(15, 9, v.riserva2[j]);
                archivio::scrivi_reale(15, 9, v.rendimento[j]);
            }
            for (double x : {v.riserva_a, v.riserva_b, v.scala_rendimento, v.qmin, v.qmax})
                archivio::scrivi_reale(10, 4, x);
        }
    });
}

// n is used directly as the 1-based table index; nothing here checks it against num_ventilatori.
void carica_ventilatore(std::int32_t n) { ventilatore_corrente = ventilatori[n]; }

// The flow is clamped to qmax first and then to qmin. With qmin = 500 and qmax = 5000, a flow of
// 6000 is evaluated at 5000 and a flow of 200 at 500.
double pressione_ventilatore(double q) {
    const tventilatore& v = ventilatore_corrente;
    if (q > v.qmax) q = v.qmax;
    if (q < v.qmin) q = v.qmin;
    return polinomio(v.pressione, q);
}

// A zero constant term marks a fan without an efficiency curve. elabora_curve leaves a fan in this
// state when it zeroes all five efficiency coefficients.
bool ventilatore_con_rendimento() { return ventilatore_corrente.rendimento[1] != 0; }

double rendimento_ventilatore(double q) { return polinomio(ventilatore_corrente.rendimento, q); }

void limiti_grafico_ventilatore(double& qmin, double& qmax, double& pmin, double& pmax, double& rmin,
                                double& rmax) {
    const tventilatore& v = ventilatore_corrente;
    qmin = v.qmin;
    qmax = v.qmax;
    // The lower pressure bound comes from qmax and the upper from qmin. For example, p(qmin) = 800
    // and p(qmax) = 300 give 270..880. The swap below keeps the order when p(qmax) is the larger.
    pmin = 0.9 * pressione_ventilatore(v.qmax);
    pmax = 1.1 * pressione_ventilatore(v.qmin);
    if (pmin > pmax) std::swap(pmin, pmax);
    // Both efficiency limits get the same value. disegna_grafico_ventilatore raises the top of the
    // axis from the sampled curve.
    rmin = rmax = ventilatore_con_rendimento() ? v.scala_rendimento : 0;
}

void intestazione_archivio_ventilatori(stringa& titolo, stringa& colonne, stringa& unita) {
    // the units line is printed above the column names
    titolo = "ARCHIVIO VENTILATORI      numero :" + str_intero(num_ventilatori, 3);
    colonne = "                                   mc/h    mc/h    Pa      Pa    ";
    unita = "cod  modello                       Qmin    QMax    Hmin    Hmax  ";
}

void riga_archivio_ventilatori(std::uint16_t i, stringa& riga) {
    // A row index past the last fan gives a blank row of 60 spaces.
    if (i > num_ventilatori) {
        riga = std::string(60, ' ');
        return;
    }
    // Evaluating the pressures needs the fan loaded, so listing the archive leaves the last listed
    // fan as the current one.
    carica_ventilatore(i);
    const tventilatore& v = ventilatore_corrente;
    // The row is laid out as the code in 3 characters, two spaces, the name cut or padded to 30,
    // then qmin, qmax, Hmin = p(qmax) and Hmax = p(qmin), each 8 wide with no decimals.
    riga = str_intero(i, 3) + "  " + utf8_riempi_destra(utf8_sinistra(v.nome.str(), 30), 30) +
           str_reale(v.qmin, 8, 0) + str_reale(v.qmax, 8, 0) +
           str_reale(pressione_ventilatore(v.qmax), 8, 0) + str_reale(pressione_ventilatore(v.qmin), 8, 0);
}

void mostra_archivio_ventilatori() {
    azzera_tabulato(0);
    imposta_colonne_elenco(1, 6, 36, 44, 52, 60, 71);
    tipo_elenco_archivio = 11;
    scrivi_tabella("ventilatoriarch", static_cast<std::uint16_t>(num_ventilatori), riga_archivio_ventilatori,
                   intestazione_archivio_ventilatori);
}

// Loading the fan makes it the current one, and it stays current after the chart is drawn.
void disegna_grafico_ventilatore(std::int16_t codice, std::int16_t ramo, double q) {
    if (codice < 1) return;
    carica_ventilatore(codice);
    const tventilatore& v = ventilatore_corrente;
    // The title starts as the name and code cut to 25 characters. The curve labels and
    // working-point values are appended after that cut.
    std::string titolo = utf8_sinistra(v.nome.str() + " cod=" + std::to_string(codice), 25);
    numero_assi_y = 1;
    if (ventilatore_con_rendimento()) {
        titolo += ": Prev e rend%";
        numero_assi_y = 2;
    } else {
        titolo += ":PREV";
    }

    double qmin, qmax, pmin, pmax, rmin, rmax;
    limiti_grafico_ventilatore(qmin, qmax, pmin, pmax, rmin, rmax);
    disegna_assi_grafico("Q[mc/h]", "H[Pa]", 2, qmin, pmin, qmax, pmax);
    traccia_funzione(pressione_ventilatore, 0, qmin, qmax);

    // With a branch, the flow argument is replaced by the branch's flow. The pressure shown comes
    // from pressione_ventilatore, which clamps the flow to the fan's range.
    if (ramo != 0) {
        q = rami[ramo].portata;
        const double p = pressione_ventilatore(q);
        disegna_simbolo(1, q, p);
        titolo += " Q[mc/h]=" + str_reale(q, 6, 0) + " H[Pa]" + str_reale(p, 6, 1);
    }

    if (numero_assi_y > 1) {
        // the axis runs from 0 to the fan's efficiency scale, or higher when the curve
        // rises above it
        double alto = rmax;
        // Samples 21 evenly spaced flows, for example every 100 m3/h over 0..2000. The axis top
        // becomes 1.1 times the highest efficiency whenever that exceeds rmax.
        for (int k = 0; k <= 20; ++k)
            alto = std::max(alto, 1.1 * rendimento_ventilatore(qmin + k * (qmax - qmin) / 20));
        // A fan whose scale and sampled efficiencies are all zero or negative still gets a 0..100
        // efficiency axis.
        if (alto <= 0) alto = 100;
        disegna_asse_y(2, "REND[%]", 4, 0, alto);
        traccia_funzione(rendimento_ventilatore, 4, qmin, qmax);
        // The efficiency point is drawn only for a positive flow inside the fan's range, because
        // rendimento_ventilatore does not clamp the flow.
        if (q > 0 && q >= qmin && q <= qmax) {
            const double e = rendimento_ventilatore(q);
            disegna_simbolo(1, q, e);
            titolo += " R%=" + str_reale(e, 6, 1);
        }
    }
    scala_attiva = 0;
    scrivi_titolo_grafico(titolo);
}

}  // namespace idraven

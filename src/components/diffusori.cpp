/*
 * Keeps the diffuser archive and evaluates a diffuser's drop, throw and noise as k times
 * potenza(Q, n) of its three laws, after loading the model into the shared bocchetta_corrente. The
 * file holds 11 lines a diffuser: the name, the nominal, least and greatest flows, six
 * coefficients and the extract flag. Reading and writing use the same order. The listing passes
 * scrivi_tabella the row builder and the heading builder defined here.
 */
#include "components/diffusori.h"

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/equazioni_curve.h"

namespace idraven {

vettore<tbocchetta, max_bocchette> bocchette;
std::int16_t num_bocchette = 0;
tbocchetta bocchetta_corrente;

namespace {

bool restano_righe_piene() {
    // Only a line whose vuoto() is false counts, and the scan stops at the first such line.
    while (!file_testo_archivi.fine_file())
        if (!file_testo_archivi.leggi_riga().vuoto()) return true;
    return false;
}

// The text padded with blanks or cut to w characters.
std::string cella(const std::string& testo, std::size_t w) {
    return utf8_riempi_destra(utf8_sinistra(testo, w), w);
}

}  // namespace

void leggi_diffusori(const std::filesystem::path& percorso) {
    num_bocchette = 0;
    bool in_eccesso = false;
    leggi_archivio(percorso, [&] {
        // Past 500 records the callback only checks for leftover lines, and the overflow error is
        // shown once, after the whole read.
        if (num_bocchette >= max_bocchette) {
            in_eccesso = restano_righe_piene();
            return;
        }
        tbocchetta& b = bocchetta_corrente;
        b.nome = archivio::leggi_stringa();
        // The nominal flow is read before the least and greatest flows, unlike the order of the
        // fields in tbocchetta.
        b.qnom = archivio::leggi_reale(0, portata_bocchetta_massima, "la portata nominale in mc/h");
        b.qmin = archivio::leggi_reale(0, portata_bocchetta_massima, "la portata minima in mc/h");
        b.qmax = archivio::leggi_reale(0, portata_bocchetta_massima, "la portata massima in mc/h");
        b.k_perdita = leggi_coefficiente_curva("il coefficiente k della perdita di carico");
        b.n_perdita = leggi_coefficiente_curva("l'esponente n della perdita di carico");
        b.k_lancio = leggi_coefficiente_curva("il coefficiente k del lancio");
        b.n_lancio = leggi_coefficiente_curva("l'esponente n del lancio");
        b.k_rumore = leggi_coefficiente_curva("il coefficiente k del rumore");
        b.n_rumore = leggi_coefficiente_curva("l'esponente n del rumore");
        b.ripresa = archivio::leggi_booleano() ? 1 : 0;
        bocchette[++num_bocchette] = b;
    });
    if (in_eccesso)
        mostra_errore("Il file :" + percorso.string() + " contiene più di " + std::to_string(max_bocchette) +
                      " diffusori: i successivi non sono stati letti!");
}

void scrivi_diffusori() {
    scrivi_archivio(cartella_archivi / "diffusori.txt", [] {
        for (int i = 1; i <= num_bocchette; ++i) {
            const tbocchetta& b = bocchette[i];
            archivio::scrivi_stringa(b.nome.vista());
            archivio::scrivi_reale(6, 1, b.qnom);
            archivio::scrivi_reale(6, 1, b.qmin);
            archivio::scrivi_reale(6, 1, b.qmax);
            for (double x : {b.k_perdita, b.n_perdita, b.k_lancio, b.n_lancio, b.k_rumore, b.n_rumore})
                archivio::scrivi_reale(12, 6, x);
            archivio::scrivi_booleano(b.ripresa);
        }
    });
}

void carica_bocchetta(std::int32_t n) {
    // An out-of-range n leaves the previous diffuser loaded, so the three law functions then
    // evaluate that one.
    if (n < 1 || n > num_bocchette) return;
    bocchetta_corrente = bocchette[n];
}

double perdita_bocchetta(std::int32_t n, double q) {
    carica_bocchetta(n);
    return bocchetta_corrente.k_perdita * potenza(q, bocchetta_corrente.n_perdita);
}

double lancio_bocchetta(std::int32_t n, double q) {
    carica_bocchetta(n);
    return bocchetta_corrente.k_lancio * potenza(q, bocchetta_corrente.n_lancio);
}

double rumore_bocchetta(std::int32_t n, double q) {
    carica_bocchetta(n);
    return bocchetta_corrente.k_rumore * potenza(q, bocchetta_corrente.n_rumore);
}

void intestazione_archivio_bocchette(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Archivio bocchette aria  Numero:" + str_intero(num_bocchette, 3);
    colonne = "cod....descrizione         Qnom...Qmin...Qmax...tipo";
    unita = "                           mc/h   mc/h   mc/h ";
}

void riga_archivio_bocchette(std::uint16_t i, stringa& riga) {
    if (i > num_bocchette) {
        // Rows past the end of the archive come back as 60 blanks.
        riga = std::string(60, ' ');
        return;
    }
    const tbocchetta& b = bocchette[i];
    // Cells of 7, 20, 7, 7, 7 and 8 characters start at columns 1, 8, 28, 35, 42 and 49, matching
    // the columns set in mostra_archivio_bocchette. The flows print without decimals.
    riga = cella(str_intero(i, 3), 7) + cella(b.nome.str(), 20) + cella(str_reale(b.qnom, 7, 0), 7) +
           cella("  " + str_reale(b.qmin, 5, 0), 7) + cella("  " + str_reale(b.qmax, 5, 0), 7) +
           cella(b.ripresa ? " ripresa" : " mandata", 8);
}

void mostra_archivio_bocchette() {
    azzera_tabulato(0);
    imposta_colonne_elenco(1, 8, 28, 35, 42, 49, 57);
    tipo_elenco_archivio = 14;
    scrivi_tabella("diffusori", static_cast<std::uint16_t>(num_bocchette), riga_archivio_bocchette,
                   intestazione_archivio_bocchette);
}

}  // namespace idraven

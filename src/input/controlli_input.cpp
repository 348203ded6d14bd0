#include "input/controlli_input.h"

#include <algorithm>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "calc/geometria_rete.h"
#include "calc/pressioni_nodi.h"
#include "calc/sottoreti.h"
#include "components/pompe.h"
#include "input/disegno.h"

namespace idraven {

vettore<std::uint8_t, 5000> errori_rami;

namespace {

const char* const testo_nessun_ingresso = "?nessun ingresso nella rete!";

std::string a_destra(std::string s, std::size_t larghezza) { return utf8_riempi_destra(s, larghezza); }

void riga_nodo_senza_utenza(std::int32_t nodo) {
    scrivi_riga_tabulato("nel nodo terminale=" + str_intero(nodo, 4) + " nessuna utenza definita");
}

bool utenza_nel_nodo(std::int32_t nodo) {
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenze[u].nodo == nodo) return true;
    return false;
}

// The message text of a network without inlet, once in the drawing; also once when the text
// came back from a saved project (read upper-cased, without its state).
void segna_nessun_ingresso() {
    const stringa messaggio = maiuscolo(stringa(testo_nessun_ingresso));
    for (std::uint16_t t = 1; t <= num_testi; ++t)
        if (maiuscolo(stringa(testi[t].str())) == messaggio) {
            testi_stato[t] = 5;
            return;
        }
    if (num_testi >= max_testi) return;
    ++num_testi;
    testi[num_testi] = testo_nessun_ingresso;
    testi_x[num_testi] = 10;
    testi_y[num_testi] = 10;
    testi_stato[num_testi] = 5;
}

}  // namespace

void segnala_errore_testo(std::uint16_t n, std::string_view messaggio) {
    if (n != 0) testi_errore[n] = 1;
    registra_errore(messaggio);
    scrivi_riga_rossa("[" + str_intero(n, 3) + "] " + std::string(messaggio));
}

void segnala_errore_rete(std::uint16_t, std::string_view messaggio) { registra_errore(messaggio); }

bool controlla_lunghezze() {
    if (rete_scarichi() || num_linee == 0) return true;
    bool ok = true;
    std::string elenco;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (rami[i].lunghezza > 0) continue;
        elenco += str_intero(i, 3) + " ";
        if (errori_rami[i] == 0) errori_rami[i] = 1;
        ok = false;
    }
    if (!ok) segnala_errore_rete(0, utf8_sinistra(" rami con lunghezza non definita=" + elenco, 80));
    return ok;
}

bool controlla_collegamenti() {
    bool ok = true;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (ramo_collegato(static_cast<std::int16_t>(i))) continue;
        ok = false;
        errori_rami[i] = 4;
        segnala_errore_rete(0, "Ramo:" + str_intero(i, 4) + " non collegato!");
    }
    return ok;
}

void controlla_nodi_terminali(bool& trovato) {
    for (int d = 1; d <= num_derivazioni; ++d) {
        const std::int32_t nodo = derivazioni[d].nodofinale;
        trovato = utenza_nel_nodo(nodo);
        if (!trovato && !rete_antincendio()) riga_nodo_senza_utenza(nodo);
    }
}

void controlla_terminali_percorsi(bool& trovato) {
    for (int p = 1; p <= num_percorsi; ++p) {
        const std::int32_t nodo = percorsi[p].nodo_finale;
        trovato = utenza_nel_nodo(nodo);
        if (!trovato) riga_nodo_senza_utenza(nodo);
    }
}

bool controlla_rete_disegnata() {
    if (rete_scarichi()) return true;
    if (num_ingressi < 1) {
        segna_nessun_ingresso();
        registra_errore("nessun ingresso nella rete!");
    }
    bool trovato = false;
    if (rete_aeraulica())
        controlla_terminali_percorsi(trovato);
    else
        controlla_nodi_terminali(trovato);
    riga_separatore_tabulato();
    const bool lunghezze = controlla_lunghezze();
    bool utenze_ok = true;
    if (num_utenze < 1) {
        scrivi_riga_rossa("Non sono state definite utenze");
        registra_errore("Non sono state definite utenze");
        utenze_ok = false;
    }
    const bool pompe = verifica_codici_pompe();
    return lunghezze && utenze_ok && pompe;
}

void controlla_portate_negative() {
    if (num_rami < 1 || dati_generali.quote_variabili == 1) return;
    bool scritte = false;
    for (int d = 1; d <= num_derivazioni; ++d) {
        const std::uint16_t b = derivazioni[d].ramo[1];
        if (b == 0 || rami[b].portata >= 0) continue;
        scrivi_riga_tabulato(
            "nel ramo derivazione=" + a_destra(str_intero(b, 4), 7) +
            "(utenza) portata negativa(?)=" + a_destra(str_reale(rami[b].portata, 7, 3), 10));
        scritte = true;
    }
    if (!scritte) return;
    scrivi_riga_tabulato("portate negative nelle utenze sono dovute a prevalenze insufficienti");
    scrivi_riga_tabulato("dovute a quote di uscita che, anche se minori di quelle di ingresso");
    scrivi_riga_tabulato("si rivelano troppo elevate in presenza delle perdite di carico");
    scrivi_riga_tabulato(" deve risultare QG1-perdite>=QG2");
    scrivi_riga_tabulato("QG1=quota di ingresso QG2=quota di uscita");
    riga_separatore_tabulato();
}

void verifica_nodo_utenza(int modo, std::int32_t nodo, std::uint16_t, std::string_view, bool& ok) {
    ok = false;
    if (modo == 0) {
        for (int i = 1; i <= std::min<int>(num_ingressi, max_sottoreti) && !ok; ++i)
            ok = reti_ingresso[i].nn > 0 && reti_ingresso[i].nodo[1] == nodo;
        if (!ok)
            scrivi_riga_tabulato("nodo=" + str_intero(nodo, 4) +
                                 " I comandi utenza andrebbero collocati nei nodi ingresso");
        return;
    }
    for (int d = 1; d <= num_derivazioni && !ok; ++d) {
        const trete& t = derivazioni[d];
        if (t.nodofinale == nodo) ok = true;
        if (rete_radiatori())
            for (int k = 2; k <= t.nodi_memorizzati() && !ok; ++k) ok = t.nodo[k] == nodo;
    }
    if (!ok && !rete_antincendio())
        scrivi_riga_tabulato("nodo=" + str_intero(nodo, 4) +
                             " I comandi utenza andrebbero collocati nei nodi terminali di uscita");
}

void stampa_errori_calcolo() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%report errori calcolo=" + str_intero(num_log_errori, 3));
    for (int i = 1; i <= std::min<int>(num_log_errori, 300); ++i)
        scrivi_riga_tabulato("[" + str_intero(i, 3) + "] " + log_errori[i].str());
}

}  // namespace idraven

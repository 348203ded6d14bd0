#include "calc/statistiche_geometria.h"

#include <algorithm>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"

namespace idraven {

namespace {

constexpr int larghezza_riga = 80;

std::int32_t rami_in_tabella() { return std::clamp<std::int32_t>(num_rami, 0, max_rami); }

// Left-aligned in n characters: filled with blanks or cut.
std::string campo(const std::string& testo, std::size_t n) {
    return utf8_riempi_destra(utf8_sinistra(testo, n), n);
}

void intestazione_utenze() {
    const bool riscaldamento = rete_riscaldamento();
    if (riscaldamento) scrivi_riga_tabulato("utenze riscaldamento");
    if (rete_gas_bassa()) scrivi_riga_tabulato("utenze gas");
    if (rete_gas_media()) {
        scrivi_riga_tabulato("utenza..ramo....nodo....Q.......P");
        scrivi_riga_tabulato("                        stmc/h..bar");
    }
    if (riscaldamento || rete_gas_bassa()) {
        scrivi_riga_tabulato("utenza..ramo....nodo....Q.......");
        scrivi_riga_tabulato("                        mc/h");
    }
    if (rete_antincendio()) {
        scrivi_riga_tabulato("utenze antincendio");
        scrivi_riga_tabulato("utenza..ramo....nodo......Q......H      stato....tipo");
        scrivi_riga_tabulato("..........................L/min..m H2O");
    }
    if (rete_idrosanitaria()) scrivi_riga_tabulato("utenza..ramo....nodo......UC");
    if (rete_irrigatori()) {
        scrivi_riga_tabulato("Irrigatori");
        scrivi_riga_tabulato("utenza..ramo....nodo......Q......quota..DP ");
        scrivi_riga_tabulato("..........................mc/h ..m      m");
    }
    if (rete_aria_compressa()) {
        scrivi_riga_tabulato("utenza..ramo....nodo......Q......");
        scrivi_riga_tabulato("..........................mc/h");
    }
    if (rete_acquedotto()) {
        scrivi_riga_tabulato("utenza..ramo....nodo....fam.....Q.......H..geom Ute");
        scrivi_riga_tabulato("................................mc/h ...m H2O      ");
    }
}

// The row of user u, the number shown being `numero`.
std::string riga_utenza(std::int32_t u, std::int32_t numero) {
    const tutenza& ut = utenze[u];
    const bool antincendio = rete_antincendio();
    const bool irrigazione = rete_irrigatori();
    std::string riga =
        campo(str_intero(numero, 4), 8) + campo(str_intero(ut.ramo, 4), 8) + campo(str_intero(ut.nodo, 4), 8);
    if (rete_idrosanitaria()) return riga + str_reale(ut.portata_utenza, 7, 1);

    double portata = ut.portata_utenza;
    std::int32_t codice = ut.codice;
    if (antincendio || irrigazione) somma_portata_utenza_nodo(ut.nodo, portata, codice);
    const std::string q = campo(str_reale(portata, 7, rete_gas_media() ? 0 : 3), 9);
    const bool senza_quota = rete_riscaldamento() || rete_gas_bassa() || rete_aria_compressa();
    const std::string h = senza_quota ? std::string() : campo(str_reale(ut.quota, 5, 2), 8);
    std::string nome;
    if (antincendio) testo_stato_utenza(u, nome);
    if (rete_acquedotto() && codice >= 1 && codice <= std::min<int>(num_generici, max_erogatori))
        nome = utf8_sinistra(generici[codice].des.str(), 20);

    if (rete_acquedotto()) return riga + campo(str_reale(ut.portata_utenza / 0.36, 4, 0), 8) + q + h + nome;
    riga += q + h + nome;
    if (antincendio) {
        if (ut.tipo_utenza == 10) riga += "  idrante";
        if (ut.tipo_utenza == 11) riga += "  sprinkle";
    }
    if (irrigazione && codice >= 1 && codice <= max_erogatori)
        riga += campo(str_reale(irrigatori[codice].perdita(portata) / 9810, 7, 3), 7);
    return riga;
}

}  // namespace

void statistiche_rami(const std::string& titolo, std::uint8_t traccia) {
    const std::int32_t n = rami_in_tabella();
    if (traccia == 1) scrivi_riga_tabulato(titolo);
    int derivazione = 0, ingresso = 0, montante = 0, montante2 = 0, anello = 0, chiusa = 0;
    for (std::int32_t r = 1; r <= n; ++r) {
        const tramo& b = rami[r];
        if (traccia == 1)
            scrivi_riga_tabulato("ramo=" + str_intero(r, 4) + " D=" + str_intero(b.in_derivazione) +
                                 " I=" + str_intero(b.in_ingresso) + " M=" + str_intero(b.in_montante) +
                                 " M2=" + str_intero(b.in_montante2) + " A=" + str_intero(b.in_maglia) +
                                 " DC=" + str_intero(b.derivazione_chiusa));
        derivazione += b.in_derivazione == 1;
        ingresso += b.in_ingresso == 1;
        montante += b.in_montante == 1;
        montante2 += b.in_montante2 == 1;
        anello += b.in_maglia == 1;
        chiusa += b.derivazione_chiusa == 1;
    }
    scrivi_riga_tabulato("Rami  Derivazioni  =" + str_intero(derivazione, 3));
    scrivi_riga_tabulato("  \"   Ingressi     =" +
                         (ingresso == 0 ? std::string("nessuno!") : str_intero(ingresso, 3)));
    scrivi_riga_tabulato("  \"   Montanti     =" + str_intero(montante, 3));
    scrivi_riga_tabulato("  \"   Montanti 2   =" + str_intero(montante2, 3));
    scrivi_riga_tabulato("  \"   Anelli/maglie=" + str_intero(anello, 3));
    scrivi_riga_tabulato("  \"  derivazioni chiuse=" + str_intero(chiusa, 3));
    for (std::int32_t r = 1; r <= n; ++r)
        if (rami[r].in_ingresso == 1) rami[r].in_montante2 = 0;
}

void riga_derivazioni() {
    const int n = std::min<int>(num_derivazioni, max_sottoreti);
    std::uint16_t chiuse = 0;
    for (int i = 1; i <= n; ++i) chiuse += derivazioni[i].chiusa ? 1 : 0;
    num_derivazioni_chiuse = chiuse;
    num_derivazioni_aperte = static_cast<std::uint16_t>(n - chiuse);
    scrivi_riga_tabulato("derivazioni=" + str_intero(num_derivazioni, 3) +
                         " aperte=" + str_intero(num_derivazioni_aperte, 3) +
                         " chiuse=" + str_intero(num_derivazioni_chiuse, 3));
}

void riepilogo_utenze() {
    if (num_utenze <= 0 || rete_generica()) return;
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Riepilogo utenze introdotte con le portate e  rami e nodi associati");
    intestazione_utenze();

    const std::int32_t n = std::min<std::int32_t>(num_utenze, max_utenze);
    const double quota_default = dati_generali.quota_default;
    if ((rete_irrigatori() || rete_acquedotto()) && quota_default != 0)
        for (std::int32_t u = 1; u <= n; ++u)
            if (!(utenze[u].quota > 0)) utenze[u].quota = quota_default;

    double famiglie = 0;
    std::int32_t righe = 0;
    bool prima = true;
    std::int32_t nodo_precedente = 0;
    for (std::int32_t u = 1; u <= n; ++u) {
        famiglie += utenze[u].portata_utenza / 0.36;
        if (!prima && utenze[u].nodo == nodo_precedente) continue;
        prima = false;
        nodo_precedente = utenze[u].nodo;
        ++righe;
        scrivi_riga_tabulato(utf8_sinistra(riga_utenza(u, rete_antincendio() ? righe : u), larghezza_riga));
    }
    if (rete_acquedotto()) scrivi_riga_tabulato("famiglie totali=" + str_reale(famiglie, 5, 0));
}

}  // namespace idraven

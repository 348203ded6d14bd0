/*
 * Checks whether archive codes typed in drawing texts exist, and writes the pipe, valve,
 * lockshield and series commands into the branch records of rami. Most checks come in two forms: a
 * silent answer, and an esiste_* form that reports a failure on testo_corrente. The network kind
 * (rete_di_canali, rete_aeraulica, rete_idrosanitaria) decides which archive count bounds a code.
 * The assigners do nothing for branch 0 or a code below 1. The valve and lockshield assigners also
 * set flags that put the imposed item outside every series.
 */
#include "input/assegnazioni_rami.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "input/analisi_testi.h"
#include "input/biblio2.h"
#include "input/controlli_input.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

namespace {

// An archive code typed as a real, truncated; beyond the 32-bit field a range violation.
std::int32_t codice_troncato(double codice) {
    // The cap at 1e18 keeps the cast to long long in range for huge or infinite codes; the 32-bit
    // limits are then left to controlla_intervallo. Callers reach this only with codes of at least
    // 1.
    return controlla_intervallo<std::int32_t>(static_cast<long long>(std::min(std::trunc(codice), 1e18)),
                                              std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::uint16_t tubo_base_diametri = 0;
vettore<std::uint16_t, 12> codici_tubo_diametri;

void imposta_parametri_griglia() {
    // A value outside 0..65535 (or no number) is held at the nearest end and reported once
    // for all the options of the call, so a bad options file never stops the start-up.
    std::string fuori;
    // fuori collects the numbers of the options that were held, each after a blank. A NaN option
    // fails both comparisons and becomes 0.
    auto parola = [&fuori](int opzione) -> std::uint16_t {
        const double v = std::trunc(opzione_reale(opzione));
        if (v >= 0 && v <= 65535) return static_cast<std::uint16_t>(v);
        fuori += " " + std::to_string(opzione);
        return v > 65535 ? 65535 : 0;
    };
    // Example: option 108 at 70000 and option 112 at -1 become 65535 and 0, and the one warning
    // ends "opzioni 108 112".
    tubo_base_diametri = parola(106);
    for (int i = 1; i <= 12; ++i) codici_tubo_diametri[i] = parola(106 + i);
    if (!fuori.empty())
        mostra_avviso("codici tubo dei diametri fuori dai limiti 0..65535, ricondotti nei limiti: opzioni" +
                      fuori);
}

void assegna_tubazione_tipo_ramo(std::int32_t ramo, int tipo, double codice) {
    // !(codice >= 1) also turns away a NaN code. The pipe is assigned first, and detentore records
    // the kind only when a pipe command was issued.
    if (ramo == 0 || !(codice >= 1)) return;
    assegna_tubazione_ramo(ramo, codice);
    rami[ramo].detentore = tipo;
}

void assegna_serie_tubi_ramo(std::int32_t ramo, int serie) {
    if (ramo == 0 || serie == 0) return;
    tramo& r = rami[ramo];
    // A branch with diametro_fisso 1 keeps its imposed pipe and ignores the series.
    if (r.diametro_fisso == 1) return;
    // The series goes through controlla_intervallo's 0..255 bounds so that it fits the 8-bit
    // field.
    r.serie = controlla_intervallo<std::uint8_t>(serie, 0, 255);
    r.serie_default = 0;
}

// Building drainage shares the air kinds' family but is laid in pipes.
bool esiste_tubazione(long long codice) {
    const long long ultimo = rete_di_canali() ? num_canali : num_tubi;
    return codice >= 1 && codice <= ultimo;
}

bool pompa_in_archivio(long long codice) {
    // During the examples run, a code beyond num_pompe becomes 128 and is then bounded like any
    // other code. With num_pompe 130, code 200 passes as 128; with num_pompe 100 it still fails.
    // In duct networks the bound is num_ventilatori.
    if (esempi_in_corso != 0 && codice > num_pompe) codice = 128;
    return codice >= 1 && codice <= (rete_di_canali() ? num_ventilatori : num_pompe);
}

bool esiste_pompa(long long codice) {
    // Bounded directly, without the examples-run mapping of pompa_in_archivio.
    if (codice >= 1 && codice <= (rete_di_canali() ? num_ventilatori : num_pompe)) return true;
    segnala_errore_testo(testo_corrente,
                         std::string(rete_di_canali() ? " codice ventilatore=" : "codice pompa=") +
                             str_intero(codice, 3) + "  inesistente");
    return false;
}

bool valvola_in_archivio(long long codice) {
    const long long ultimo = rete_aeraulica() ? num_serrande : num_valvole;
    return codice >= 1 && codice <= ultimo;
}

bool esiste_valvola(long long codice) {
    if (valvola_in_archivio(codice)) return true;
    segnala_errore_testo(testo_corrente, "codice valvola=" + str_intero(codice, 3) + " inesistente");
    return false;
}

void assegna_valvola_ramo(std::int32_t ramo, double codice, double numero) {
    if (ramo == 0 || !(codice >= 1)) return;
    // A count below 1, or NaN, means one valve; any other count is truncated. So 2.7 gives 2, and
    // 300 is refused below.
    const double n = numero >= 1 ? std::trunc(numero) : 1;
    if (!(n <= 255)) {
        segnala_errore_testo(testo_corrente,
                             "numero valvole=" + str_reale(n, 3, 0) + " oltre 255: valvola non assegnata");
        return;
    }
    const std::int32_t c = codice_troncato(codice);
    tramo& r = rami[ramo];
    // nessuna_serie_valvole 1 together with serie_valvole 0 places the valve outside every valve
    // series.
    r.nessuna_serie_valvole = 1;
    r.serie_valvole = 0;
    r.valvola = c;
    r.numero_valvole = static_cast<std::uint8_t>(n);
    r.valvole_default = 0;
}

void assegna_detentore_ramo(std::int32_t ramo, double codice) {
    if (ramo == 0 || !(codice >= 1)) return;
    const std::int32_t c = codice_troncato(codice);
    tramo& r = rami[ramo];
    // As for valves: the lockshield is held outside every lockshield series.
    r.nessuna_serie_detentori = 1;
    r.detentori_default = 0;
    r.serie_detentori = 0;
    r.detentore = c;
}

bool detentore_in_archivio(long long codice) { return codice >= 1 && codice <= num_detentori; }

bool esiste_detentore(long long codice) {
    if (detentore_in_archivio(codice)) return true;
    segnala_errore_testo(testo_corrente, "codice detentore=" + str_intero(codice, 3) + "  inesistente");
    return false;
}

std::string testo_numero_breve(long long n) { return std::to_string(n); }

void testo_numero_breve(long long n, std::string& testo) { testo = testo_numero_breve(n); }

bool fluido_in_archivio(long long codice) { return codice >= 1 && codice <= num_fluidi; }

bool esiste_fluido(long long codice) {
    if (fluido_in_archivio(codice)) return true;
    segnala_errore_testo(testo_corrente, "codice fluido=" + str_intero(codice, 3) + "  inesistente");
    return false;
}

bool serie_valvole_in_archivio(long long serie) {
    // The range is tested before serie_valvole is indexed, so an out-of-range series never reaches
    // the cast. Series 0 passes because it places no valves.
    return serie == 0 || (serie >= 1 && serie <= num_serie_valvole &&
                          !serie_valvole[static_cast<std::size_t>(serie)].vuoto());
}

bool bocchetta_in_archivio(long long codice) { return codice >= 1 && codice <= num_bocchette; }

bool fancoil_in_archivio(long long codice) { return codice >= 1 && codice <= num_fancoil; }

bool serie_canali_in_archivio(long long serie) { return serie >= 1 && serie <= 2; }

bool serie_tubi_in_archivio(long long serie) {
    // drainage is laid in pipes
    if (rete_di_canali()) return serie_canali_in_archivio(serie);
    // In pipe networks a series must both have a name and hold at least one pipe.
    return serie_tubi_nominata(serie) && serie_con_tubi(static_cast<int>(serie));
}

rifiuto_serie_tubi serie_tubi_senza_tubi(long long serie) {
    // Only a named pipe series without pipes gets a reason and its quoted name. Duct networks,
    // unnamed series and series with pipes get the empty refusal, which
    // segnala_serie_tubi_mancante turns into the plain message.
    if (rete_di_canali() || !serie_tubi_nominata(serie) || serie_con_tubi(static_cast<int>(serie))) return {};
    return {"serie tubi=" + std::to_string(serie) + " senza tubi in archivio",
            "\"" + nome_serie_tubi(static_cast<int>(serie)).str() + "\""};
}

bool serie_progetto_nell_archivio_tubi() { return !rete_idrosanitaria(); }

rifiuto_serie_tubi serie_progetto_senza_tubi(long long serie) {
    return serie_progetto_nell_archivio_tubi() ? serie_tubi_senza_tubi(serie) : rifiuto_serie_tubi{};
}

void segnala_serie_tubi_mancante(long long serie, const rifiuto_serie_tubi& r) {
    // The width is larghezza_voce_report less 6, and r.riga drops the name when reason, ": " and
    // name exceed it. For example, a 30-character reason and a 20-character name against a width
    // of 50 give the reason alone.
    segnala_errore_testo(testo_corrente, r.motivo.empty()
                                             ? "Serie tubi=" + str_intero(serie, 3) + "  inesistente"
                                             : r.riga(larghezza_voce_report - 6));
}

bool esiste_serie_tubi(long long serie) {
    if (serie_tubi_in_archivio(serie)) return true;
    segnala_serie_tubi_mancante(serie, serie_tubi_senza_tubi(serie));
    return false;
}

}  // namespace idraven

namespace idraven {

bool serie_detentori_presente(long long serie) {
    if (serie < 1) return false;  // 0 is no series, whatever a record left unset holds
    // A series exists when any lockshield record 1..num_detentori carries it, found by a linear
    // scan of the archive.
    for (std::int32_t i = 1; i <= num_detentori; ++i)
        if (detentori[i].serie == serie) return true;
    return false;
}

bool esiste_serie_detentori(long long serie) {
    if (serie_detentori_presente(serie)) return true;
    segnala_errore_testo(testo_corrente, "Serie detentori=" + str_intero(serie, 3) + "  inesistente");
    return false;
}

}  // namespace idraven

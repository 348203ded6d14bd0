/*
 * Interprets the group pipe texts, which give one pipe to every loop, inlet, riser, second riser
 * or derivation. The pipe comes from a nominal-diameter word after the key, from an archive code
 * (TDC=, TAC=, TMC=), or from the four values of the DIM key. The file also handles the
 * default-pipe TDEF texts and the minimum outlet pressure. esamina_testi_gruppi runs for each
 * text: the pressure command first, then esamina_tubi_gruppi, then applica_tubo_default. While a
 * passata_tubo_default object lives, applica_tubo_default reads the TDEF texts once and revisits
 * only the branches it has not settled.
 */
#include "input/comandi_gruppi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "components/insiemi_rete.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {
using pk = parola_chiave;
}  // namespace

namespace {

void consuma(std::uint16_t n) {
    // Text 0 is no drawing text, so nothing is marked. The DIM values call the handlers with 0, so
    // those calls leave the DIM text unmarked.
    if (n != 0) testi_marcati[n] = 1;
}

// Every branch the set stores gets the pipe.
void assegna_codici(const trete& t, std::int32_t codice) { t.assegna_codici(codice); }

bool inizia(std::string_view testo, std::string_view prefisso) { return testo.starts_with(prefisso); }

// TDC=, TAC=, TMC=: the pipe code, a whole number however spelt. A code that
// is not in the archive is reported and gives nothing.
void codice_gruppo(std::uint16_t n, std::string_view testo, std::string_view chiave,
                   void (*gruppo)(std::uint16_t, std::string_view, std::int32_t)) {
    if (!inizia(testo, chiave)) return;
    double valore = 0;
    // A text whose first field is not a number is silently left to the other commands. A code
    // beyond the archive is reported together with the whole text, and so is a value that troncato
    // leaves out of range.
    if (!primo_numero(testo.substr(chiave.size()), valore)) return;
    const long long codice = troncato(valore);
    if (!esiste_tubazione(codice)) {
        segnala_errore_testo(n, "codice tubazione inesistente=" + std::string(testo) + " !");
        return;
    }
    gruppo(n, testo, static_cast<std::int32_t>(codice));
}

}  // namespace

int diametro_dopo_chiave(std::string_view testo, std::string_view chiave) {
    // positions count characters
    return diametro_del_valore(testo.substr(utf8_byte_di(testo, utf8_lunghezza(chiave))), true);
}

void tubo_tutti_anelli(std::uint16_t n, std::string_view, std::int32_t codice) {
    consuma(n);
    // The text is consumed even when there are no loops, but the feedback is then left unset.
    if (num_maglie == 0) return;
    for (int m = 1; m <= num_maglie; ++m) {
        const trete& t = maglie[m];
        // A loop stores at most posti_lista branches, so a larger nr is clamped. Branches of a
        // closed derivation keep their pipe.
        const int nr = std::min<int>(t.nr, trete::posti_lista);
        for (int k = 1; k <= nr; ++k)
            if (rami[t.ramo[k]].derivazione_chiusa == 0) assegna_tubazione_ramo(t.ramo[k], codice);
    }
    risposta_comando = "tutti gli anelli tubazione=" + nome_tubo(codice).str();
}

void tubo_tutti_ingressi(std::uint16_t n, std::string_view, std::int32_t codice) {
    consuma(n);
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (rami[i].in_ingresso == 1) assegna_tubazione_ramo(i, codice);
    risposta_comando = "tutti gli ingressi tubazione=" + nome_tubo(codice).str();
}

void tubo_tutti_montanti(std::uint16_t n, std::string_view, std::int32_t codice) {
    consuma(n);
    if (num_montanti == 0) return;
    for (int m = 1; m <= num_montanti; ++m) assegna_codici(montanti[m], codice);
    risposta_comando = "tutti i montanti tubazione=" + nome_tubo(codice).str();
}

void tubo_tutti_montanti2(std::uint16_t n, std::string_view, std::int32_t codice) {
    consuma(n);
    if (num_montanti2 == 0) return;
    for (int m = 1; m <= num_montanti2; ++m) assegna_codici(montanti2[m], codice);
    risposta_comando = "tutti i montanti2 tubazione=" + nome_tubo(codice).str();
}

void tubo_tutte_derivazioni(std::uint16_t n, std::string_view, std::int32_t codice) {
    consuma(n);
    if (num_derivazioni == 0) return;
    for (int d = 1; d <= num_derivazioni; ++d) assegna_codici(derivazioni[d], codice);
    risposta_comando = "tutte le derivazioni tubazione=" + nome_tubo(codice).str();
}

void esamina_tubi_gruppi(std::uint16_t n, std::string_view testo) {
    int k = 0;
    // Each test is independent. The prefix is checked on the root while the diameter is read after
    // the full key, so a text matching several roots runs every command whose diameter reads above
    // 0.
    if (inizia(testo, radice_di(pk::TAN)) && (k = diametro_dopo_chiave(testo, chiave_di(pk::TAN))) > 0)
        tubo_tutti_anelli(n, testo, codice_diametro_nominale(k));
    if (inizia(testo, radice_di(pk::TIN)) && (k = diametro_dopo_chiave(testo, chiave_di(pk::TING))) > 0)
        tubo_tutti_ingressi(n, testo, codice_diametro_nominale(k));
    if (inizia(testo, radice_di(pk::TMO)) && (k = diametro_dopo_chiave(testo, chiave_di(pk::TMON))) > 0)
        tubo_tutti_montanti(n, testo, codice_diametro_nominale(k));
    if (inizia(testo, radice_di(pk::TMO2)) && (k = diametro_dopo_chiave(testo, chiave_di(pk::TMO2))) > 0)
        tubo_tutti_montanti2(n, testo, codice_diametro_nominale(k));
    if (inizia(testo, radice_di(pk::TDER)) && (k = diametro_dopo_chiave(testo, chiave_di(pk::TDER))) > 0)
        tubo_tutte_derivazioni(n, testo, codice_diametro_nominale(k));
    codice_gruppo(n, testo, chiave_di(pk::TDC), tubo_tutte_derivazioni);
    codice_gruppo(n, testo, chiave_di(pk::TAC), tubo_tutti_anelli);
    codice_gruppo(n, testo, chiave_di(pk::TMC), tubo_tutti_montanti);
    // The DIM values go, in order, to derivations, risers, loops and inlets. Each value becomes a
    // "D" word (width 2 below 100, 3 from 100, no decimals) and assigns a pipe only when that word
    // is in the table. Every value read is echoed as " D=" and left in valori_estratti, and a
    // missing one leaves 0 there.
    if (inizia(testo, chiave_di(pk::DIM_VALORI))) {
        risposta_comando = "Dim=";
        const auto campi = campi_valori(testo.substr(chiave_di(pk::DIM_VALORI).size()));
        for (int i = 1; i <= 4; ++i) {
            // a missing value assigns nothing and writes nothing
            const auto letto = i <= static_cast<int>(campi.size()) ? leggi_reale(campi[i - 1]) : std::nullopt;
            valori_estratti[i] = letto ? *letto : 0;
            if (!letto) continue;
            const double v = *letto;
            const std::string parola = "D" + str_reale(v, v < 100 ? 2 : 3, 0);
            const int d = indice_diametro_nominale(parola);
            if (d > 0) {
                const std::int32_t codice = codice_diametro_nominale(d);
                if (i == 1) tubo_tutte_derivazioni(0, testo, codice);
                if (i == 2) tubo_tutti_montanti(0, testo, codice);
                if (i == 3) tubo_tutti_anelli(0, testo, codice);
                if (i == 4) tubo_tutti_ingressi(0, testo, codice);
            }
            risposta_comando += " D=" + parola;
        }
    }
}

namespace {

// The diameter index of the default pipe of text i, 0 when it is no "TDEF=" text.
int diametro_tubo_default(std::uint16_t i) {
    // looks at the first four characters before copying
    const std::string_view grezzo = testi[i].vista();
    const std::string_view radice = radice_di(pk::TDEF);
    // A text shorter than the root gives 0, and so does a TDEF text whose diameter does not read
    // above 0.
    if (grezzo.size() < radice.size() ||
        !inizia(maiuscolo(stringa(grezzo.substr(0, radice.size()))).vista(), radice))
        return 0;
    const stringa t = maiuscolo(stringa(grezzo));
    return std::max(0, diametro_dopo_chiave(t.vista(), chiave_di(pk::TDEF)));
}

// The state of a pass of passata_tubo_default.
struct tpassata_tubo_default {
    // attiva: an owning passata_tubo_default is alive. letti: the TDEF diameters have already been
    // read in this pass.
    bool attiva = false;
    bool letti = false;
    std::vector<int> diametri;  // of the TDEF texts, in text order
    std::int32_t rami_visti = 0;
    std::vector<std::int32_t> senza_tubo;  // of the branches 1..rami_visti
};

tpassata_tubo_default passata;

}  // namespace

// Only an active object created while no pass is running owns the state. A nested object therefore
// neither resets the outer pass nor clears it when it ends.
passata_tubo_default::passata_tubo_default(bool attiva) : proprietaria_(attiva && !passata.attiva) {
    if (!proprietaria_) return;
    passata = tpassata_tubo_default{};
    passata.attiva = true;
}

passata_tubo_default::~passata_tubo_default() {
    if (proprietaria_) passata = tpassata_tubo_default{};
}

void applica_tubo_default() {
    if (!passata.attiva) {
        // Outside a pass, every call reads all the texts again and visits every branch.
        for (std::uint16_t i = 1; i <= num_testi; ++i) {
            const int k = diametro_tubo_default(i);
            if (k <= 0) continue;
            for (std::int32_t r = 1; r <= num_rami; ++r)
                if (rami[r].tubazione < 1) assegna_tubazione_ramo(r, codice_diametro_nominale(k));
        }
        return;
    }
    if (!passata.letti) {
        for (std::uint16_t i = 1; i <= num_testi; ++i)
            if (const int k = diametro_tubo_default(i); k > 0) passata.diametri.push_back(k);
        passata.letti = true;
    }
    if (passata.diametri.empty()) return;
    // Only new branches and those still without a pipe are visited. With rami_visti 10, num_rami
    // 14 and senza_tubo {3}, da_vedere is {3, 11, 12, 13, 14} and rami_visti becomes 14. The swap
    // empties senza_tubo before it is refilled.
    std::vector<std::int32_t> da_vedere;
    da_vedere.swap(passata.senza_tubo);
    for (std::int32_t r = passata.rami_visti + 1; r <= num_rami; ++r) da_vedere.push_back(r);
    passata.rami_visti = std::max(passata.rami_visti, num_rami);
    for (const int k : passata.diametri)
        for (const std::int32_t r : da_vedere)
            if (r <= num_rami && rami[r].tubazione < 1)
                assegna_tubazione_ramo(r, codice_diametro_nominale(k));
    for (const std::int32_t r : da_vedere)
        if (r <= num_rami && rami[r].tubazione < 1) passata.senza_tubo.push_back(r);
}

void esamina_testi_gruppi(std::uint16_t n, std::string_view testo) {
    double v = 0;
    // in drainage the slot is the frequency coefficient
    if (valore_parola_chiave(testo, chiave_di(pk::PMIN), v) &&
        letto_dal_tipo(pk::PMIN, n)) {
        dati_generali.pressione_minima_erogatori = v;
        consuma(n);
        risposta_comando =
            eco_nel_tipo(pk::PMIN, " pressione minima richiesta agli idranti=" + str_reale(v, 4, 2));
    }
    // The default pipes are applied after every text, once that text's group commands have run.
    esamina_tubi_gruppi(n, testo);
    applica_tubo_default();
}

}  // namespace idraven

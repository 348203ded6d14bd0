#include "input/utenze_testo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "components/diffusori.h"
#include "components/dimensionamento_rami.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/insiemi_rete.h"
#include "components/radiatori.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {

// Runs `segnala`, the examiners' report of a user left out or kept with a fault, and adds the
// errors it logged to avvisi_utenze.
template <typename F>
void conta_avvisi_utenze(F&& segnala) {
    const auto prima = num_log_errori;
    segnala();
    avvisi_utenze = static_cast<std::uint16_t>(avvisi_utenze + (num_log_errori - prima));
}
using pk = parola_chiave;
}  // namespace

namespace {
void scrivi_intestazione_in_attesa();
}  // namespace

vettore<tutenza_testo, max_utenze_testo> utenze_testo;
std::int32_t num_utenze_testo = 0;
std::uint16_t avvisi_utenze = 0;
std::vector<terogatore_senza_legge> erogatori_senza_legge;

std::vector<std::uint16_t> codici_senza_legge() {
    std::vector<std::uint16_t> codici;
    for (const terogatore_senza_legge& e : erogatori_senza_legge)
        if (std::find(codici.begin(), codici.end(), e.codice) == codici.end()) codici.push_back(e.codice);
    return codici;
}

void azzera_utenze_testo() {
    num_utenze_testo = 0;
    erogatori_senza_legge.clear();
    for (auto& u : utenze_testo) {
        u.nodo = 0;
        u.codice = 0;
        u.tipo_utenza = 0;
        u.stato = 1;
        u.portata = 0;
        u.quota = 0;
    }
}

bool nuova_utenza_testo() {
    if (num_utenze_testo >= max_utenze_testo) return false;
    ++num_utenze_testo;
    utenze_testo[num_utenze_testo] = tutenza_testo{};
    utenze_testo[num_utenze_testo].testo = testo_corrente;
    return true;
}

void registra_utenza_testo(std::uint16_t tipo, std::uint16_t codice, std::int32_t nodo, std::int32_t ramo,
                           std::uint8_t stato, double quota, double portata, double portata_bis,
                           double superficie) {
    scrivi_intestazione_in_attesa();
    tutenza_testo& u = utenze_testo[num_utenze_testo];
    u.tipo_utenza = tipo;
    u.codice = codice;
    u.nodo = static_cast<std::uint16_t>(nodo);
    u.ramo = static_cast<std::uint16_t>(ramo);
    u.stato = stato;
    u.quota = quota;
    u.portata = portata;
    u.portata_bis = portata_bis;
    u.superficie = superficie;
}

double portata_da_potenza_gas(double potenza) {
    if (dati_generali.fluido == 0) dati_generali.fluido = 11;  // natural gas by default
    const double pci = pci_fluido(dati_generali.fluido);
    return pci > 0 ? potenza * 3600.0 / pci : 0;
}

namespace {

bool inizia_con(const std::string& s, std::string_view chiave) {
    return s.size() >= chiave.size() && s.compare(0, chiave.size(), chiave) == 0;
}

bool finisce_con(const std::string& s, std::string_view fine) {
    return s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
}

// The upper-cased text n, made current for the matchers.
std::string prendi_testo(std::uint16_t n) {
    segui_tipo_rete();
    testo_corrente = n;
    x_testo_corrente = testi_x[n];
    y_testo_corrente = testi_y[n];
    return maiuscolo(stringa(testi[n].str())).str();
}

// The heading of the examination under way, written before the first text it recognises: an
// examiner that finds nothing of its kind writes nothing.
std::string intestazione_in_attesa;

void scrivi_intestazione_in_attesa() {
    if (intestazione_in_attesa.empty()) return;
    if (tabulato_esteso == 1) scrivi_riga_tabulato(intestazione_in_attesa);
    intestazione_in_attesa.clear();
}

void consuma(std::uint16_t n) {
    scrivi_intestazione_in_attesa();
    testi_marcati[n] = 1;
}

void intestazione(std::string_view riga) { intestazione_in_attesa = std::string(riga); }

std::uint16_t troncato16(double v) {
    if (!(v > 0)) return 0;
    return static_cast<std::uint16_t>(std::min(std::trunc(v), 65535.0));
}

std::int16_t troncato_con_segno16(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<std::int16_t>(std::clamp(std::trunc(v), -32768.0, 32767.0));
}

// Whether a node suits a user (mode 1) or an inlet command (mode 0); the check writes its
// listing line when it does not.
bool verifica_nodo(int modo, std::int32_t nodo) {
    bool ok = false;
    verifica_nodo_utenza(modo, nodo, 0, "", ok);
    return ok;
}

// A user of text n away from a terminal node is not created: the entry just counted is given
// back and the text named ignored, its red line the only one. The network is calculated
// without it. A user of the kind's own commands (`propria`) may be left in place where the
// network's own refusal names the fault.
bool nel_nodo_terminale(std::uint16_t n, const std::string& t, std::int32_t nodo, bool propria = false) {
    if (nodo_adatto_utenza(1, nodo)) return true;
    if (propria && utenza_lasciata_alla_rete(nodo)) {
        // a node on a loop: the loop's refusal is the one line about it (an air network's
        // bypass loop is calculated, its nodes keep the advice)
        if (rete_aeraulica() || !nodo_su_maglia(nodo)) verifica_nodo(1, nodo);
        return true;
    }
    --num_utenze_testo;
    const std::string motivo = "nodo " + std::to_string(nodo) + " non terminale di uscita";
    conta_avvisi_utenze([&] { segnala_testo_ignorato(n, "utenza " + t, motivo, motivo, "ignorata"); });
    return false;
}

// A full work list has been reported in this examination.
bool utenze_piene_segnalate = false;

// One more entry for the command text t; false, reported once, when the list is full.
bool apri_utenza(const std::string& t) {
    if (nuova_utenza_testo()) return true;
    if (!utenze_piene_segnalate) {
        utenze_piene_segnalate = true;
        segnala_utenze_testo_piene(t);
    }
    return false;
}

// Outlet families of the fire and irrigation commands.
enum class famiglia { idranti, irrigatori };

// The nominal flow of outlet `codice`, or false, reported on the current text, when the
// code is not one of the loaded outlets.
bool portata_erogatore(famiglia f, double valore, const std::string& testo, double& qnom,
                       std::uint16_t& codice, std::int32_t nodo = 0) {
    const double c = std::trunc(valore);
    const long long intero = troncato(c);
    if (!(f == famiglia::idranti ? idrante_in_archivio(intero) : irrigatore_in_archivio(intero))) {
        const std::string motivo =
            std::string(nome_archivio(
                f == famiglia::idranti ? archivio_codice::idranti : archivio_codice::irrigatori, false)) +
            " inesistente";
        segnala_testo_ignorato(testo_corrente, testo, motivo, motivo);
        return false;
    }
    // an outlet without its law would draw its flow at no loss: refused, not calculated
    const auto k = static_cast<std::size_t>(c);
    const bool senza_legge = f == famiglia::idranti ? !idranti[k].con_legge() : !irrigatori[k].con_legge();
    if (senza_legge) {
        const auto famiglia_legge =
            f == famiglia::idranti ? famiglia_erogatore::idranti : famiglia_erogatore::irrigatori;
        const std::string motivo = erogatore_senza_legge(famiglia_legge, static_cast<std::int32_t>(k));
        // where the width allows, the node of the outlet left out of the calculation
        const std::string nominato =
            erogatore_senza_legge(famiglia_legge, static_cast<std::int32_t>(k), nodo);
        conta_avvisi_utenze([&] { segnala_testo_ignorato(testo_corrente, testo, nominato, motivo); });
        erogatori_senza_legge.push_back({static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(nodo),
                                         nodo > 0 ? stato_da_testo(testo) : std::uint8_t{1}});
        return false;
    }
    codice = static_cast<std::uint16_t>(c);
    qnom = f == famiglia::idranti ? idranti[codice].qnom : irrigatori[codice].qnom;
    return true;
}

// "TSPR=" (every node of every derivation) and the other totals (the end node of every
// derivation): fresh entries after the work list is emptied.
void aggiungi_sprinkler_derivazioni(const std::string& t, std::uint16_t codice, double quota, double qnom) {
    for (int d = 1; d <= num_derivazioni; ++d) {
        const trete& r = derivazioni[d];
        const int nn = std::min<int>(r.nn, trete::posti_lista);
        for (int j = 1; j <= nn; ++j) {
            if (!apri_utenza(t)) return;
            const std::int32_t ramo = j + 1 <= trete::posti_lista ? r.ramo[j + 1] : 0;
            registra_utenza_testo(11, codice, r.nodo[j], ramo, 1, quota, qnom, qnom, 0);
        }
    }
}

void aggiungi_idranti_derivazioni(const std::string& t, std::uint16_t codice, double quota, bool quota_data,
                                  double portata) {
    for (int d = 1; d <= num_derivazioni; ++d) {
        const trete& r = derivazioni[d];
        const int nn = std::min<int>(r.nn, trete::posti_lista);
        if (nn < 1) continue;
        if (!apri_utenza(t)) return;
        const std::int32_t ramo = nn >= 2 ? r.ramo[nn - 1] : 0;
        registra_utenza_testo(10, codice, r.nodo[nn], ramo, 1, quota, portata, portata, 0);
        utenze_testo[num_utenze_testo].quota_data = quota_data;
    }
}

}  // namespace

std::uint8_t stato_da_testo(const std::string& t) {
    std::uint8_t stato = 1;
    if (finisce_con(t, "NO")) stato = 2;
    if (finisce_con(t, "SI")) stato = 1;
    if (utf8_lunghezza(t) > 4) {
        if (finisce_con(t, "+FAV")) stato = 3;
        if (finisce_con(t, "-FAV")) stato = 4;
    }
    if (finisce_con(t, "+")) stato = 3;
    if (finisce_con(t, "-")) stato = 4;
    return stato;
}

namespace {

void crea_utenza_antincendio(const std::string& t, std::uint16_t tipo, std::uint16_t codice,
                             std::int32_t nodo, double quota, double portata) {
    // whether the reader of the text's values was given its level
    const bool quota_data = valori_dati[2] == 1;
    registra_utenza_testo(tipo, codice, nodo, ramo_per_nodo_testo(1, nodo), stato_da_testo(t), quota, portata,
                          portata, 0);
    utenze_testo[num_utenze_testo].quota_data = quota_data;
}

void crea_utenza_generica(const std::string& t, std::uint16_t tipo, std::int32_t nodo, double q, double h,
                          double s, bool con_codice) {
    // whether the reader of the text's values was given its level
    const bool quota_data = valori_dati[2] == 1;
    if (rete_acquedotto()) {
        q *= 0.36;
        s = std::trunc(s);
    }
    const std::uint8_t stato = finisce_con(t, "NO") ? 2 : 1;
    registra_utenza_testo(tipo, 0, nodo, ramo_per_nodo_testo(1, nodo), stato, h, q, q, s);
    tutenza_testo& u = utenze_testo[num_utenze_testo];
    u.codice = con_codice && s > 0 ? troncato16(s) : 0;
    u.codice_utente = con_codice && s > 0 ? troncato_con_segno16(s) : 0;
    u.quota_data = quota_data;
}

// FC and TAMB of a heating terminal.
void fattore_e_ambiente(tutenza_testo& u, double fc, double tamb) {
    u.fattore = fc > 0 ? fc : 1;
    if (tamb > 0) {
        u.temperatura_ambiente = tamb;
        u.tamb_default = 0;
    } else {
        u.tamb_default = 1;
    }
}

// A new heating entry bound to the node nearest to the current text.
bool registra_utenza_calore(const std::string& t) {
    const std::int32_t nodo = cerca_nodo_distanza(x_testo_corrente, y_testo_corrente);
    if (nodo == 0 || !apri_utenza(t)) return false;
    tutenza_testo& u = utenze_testo[num_utenze_testo];
    u.nodo = static_cast<std::uint16_t>(nodo);
    u.ramo = static_cast<std::uint16_t>(ramo_per_nodo_testo(1, nodo));
    u.elementi_da_progetto = 1;
    u.riservato = 0;
    verifica_nodo(1, nodo);
    return true;
}

// "BO=" (modo 1, supply) and "BR=" (modo 0, return).
void registra_bocchetta(std::uint16_t n, const std::string& t, int modo) {
    consuma(n);
    imposta_rete_aeraulica();
    estrai_valori(2, t.substr(chiave_di(modo == 1 ? pk::BO : pk::BR).size()));
    const double codice = std::trunc(valori_estratti[1]);
    const double q = valori_estratti[2];
    const std::int32_t nodo = cerca_nodo_distanza(x_testo_corrente, y_testo_corrente);
    if (nodo == 0) return;
    if (!bocchetta_in_archivio(troncato(codice))) {
        const std::string motivo =
            std::string(nome_archivio(archivio_codice::bocchette, false)) + " inesistente";
        segnala_testo_ignorato(n, t, motivo, motivo);
        return;
    }
    if (!apri_utenza(t)) return;
    // a supply diffuser feeds the end of its duct; an extract grille starts a suction path
    if (modo == 1 && !nel_nodo_terminale(n, t, nodo, true)) return;
    tutenza_testo& u = utenze_testo[num_utenze_testo];
    u.codice = static_cast<std::uint16_t>(codice);
    u.elementi_da_progetto = 1;
    u.riservato = 0;
    u.nodo = static_cast<std::uint16_t>(nodo);
    u.stato = 1;
    carica_bocchetta(u.codice);
    u.portata = q > 0 ? q : bocchetta_corrente.qnom;
    if (modo == 0) verifica_nodo(modo, nodo);
    u.ramo = static_cast<std::uint16_t>(ramo_per_nodo_testo(modo, nodo));
    imposta_rete_aeraulica();
    u.tipo_utenza = modo == 1 ? 1 : 2;
}

}  // namespace

// --- Totals of fire and irrigation networks ---------------------------------------------

void esamina_totali_antincendio() {
    utenze_piene_segnalate = false;  // the first examiner of a calculation
    intestazione_in_attesa.clear();  // nothing pending from the last calculation's examiners
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        const bool totale = inizia_con(t, chiave_di(pk::QT)) || inizia_con(t, chiave_di(pk::TIDR)) ||
                            inizia_con(t, chiave_di(pk::TSPR)) || inizia_con(t, chiave_di(pk::TIRR));
        if (!totale) continue;
        consuma(n);
        intestazione("%Esame comandi TSPR TIDR TIRR utenze antincendio/irrigatori");
        double a = 0;
        double b = 0;
        double c = 0;
        double qnom = 0;
        std::uint16_t codice = 0;
        // a command read sets the kind; only a known outlet empties the list and fills it again
        if (due_valori_parola_chiave(t, chiave_di(pk::TSPR), a, b)) {
            imposta_rete_antincendio();
            if (portata_erogatore(famiglia::idranti, a, t, qnom, codice)) {
                num_utenze_testo = 0;
                aggiungi_sprinkler_derivazioni(t, codice, b, qnom);
            }
        }
        if (due_valori_parola_chiave(t, chiave_di(pk::TIDR), a, b)) {
            imposta_rete_antincendio();
            if (portata_erogatore(famiglia::idranti, a, t, qnom, codice)) {
                num_utenze_testo = 0;
                aggiungi_idranti_derivazioni(t, codice, b, valori_dati[2] == 1, qnom);
            }
        }
        if (tre_valori_parola_chiave(t, chiave_di(pk::QT), a, b, c) &&
            portata_erogatore(famiglia::idranti, b, t, qnom, codice)) {
            num_utenze_testo = 0;
            aggiungi_idranti_derivazioni(t, codice, c, valori_dati[3] == 1, a);
        }
        if (due_valori_parola_chiave(t, chiave_di(pk::TIRR), a, b)) {
            imposta_rete_irrigatori();
            if (portata_erogatore(famiglia::irrigatori, a, t, qnom, codice)) {
                num_utenze_testo = 0;
                aggiungi_idranti_derivazioni(t, codice, b, valori_dati[2] == 1, qnom);
            }
        }
    }
}

// --- Hydrants, sprinklers, irrigators -------------------------------------------------------

void esamina_utenze_antincendio() {
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        const bool idr = inizia_con(t, chiave_di(pk::IDR));
        const bool spr = inizia_con(t, chiave_di(pk::SPR));
        const bool irr = inizia_con(t, chiave_di(pk::IRR));
        if (!idr && !spr && !irr) continue;
        consuma(n);
        if (spr) imposta_rete_antincendio();
        const std::string_view chiave = chiave_di(idr ? pk::IDR : spr ? pk::SPR : pk::IRR);
        double valore = 0;
        double quota = 0;
        std::int32_t nodo = 0;
        // the values without the state at the end, which crea_utenza_antincendio reads
        const std::string valori(senza_stato_finale(t));
        if (!valore_utenza_parola_chiave(valori, chiave, valore, nodo, quota, x_testo_corrente,
                                         y_testo_corrente))
            continue;
        if (idr) imposta_rete_antincendio();
        if (irr) imposta_rete_irrigatori();
        double qnom = 0;
        std::uint16_t codice = 0;
        if (!portata_erogatore(irr ? famiglia::irrigatori : famiglia::idranti, valore, t, qnom, codice,
                               nodo)) {
            --num_utenze_testo;  // the entry just counted is given back
            continue;
        }
        crea_utenza_antincendio(t, idr ? 10 : spr ? 11 : 12, codice, nodo, quota, qnom);
        verifica_nodo(1, nodo);
    }
}

// --- Gas ----------------------------------------------------------------------------------------

void esamina_utenze_gas() {
    intestazione("%Esame utenze gas");
    bool nota_scritta = false;
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        const bool qp = inizia_con(t, chiave_di(pk::QP));
        const bool q = inizia_con(t, chiave_di(pk::Q));
        const bool np = inizia_con(t, chiave_di(pk::N));
        if (!qp && !q && !np) continue;
        dati_generali.tipo_rete = 1;  // the pressure class is left to a text that records a user
        consuma(n);
        double valore = 0;
        double secondo = 0;
        std::int32_t nodo = 0;
        if (qp && valore_utenza_parola_chiave(t, chiave_di(pk::QP), valore, nodo, secondo, x_testo_corrente,
                                              y_testo_corrente)) {
            imposta_rete_gas_media();
            classe_pressione_gas = 1;
            const std::int32_t ramo = ramo_per_nodo_testo(1, nodo);
            ramo_trovato = static_cast<std::uint16_t>(ramo);
            if (nel_nodo_terminale(n, t, nodo, true))
                registra_utenza_testo(1, 1, nodo, ramo, 1, secondo, valore, valore, 0);
        }
        if (q && valore_parola_chiave_nodo(t, chiave_di(pk::Q), valore, nodo, x_testo_corrente,
                                           y_testo_corrente)) {
            imposta_rete_gas_bassa();
            classe_pressione_gas = 0;
            if (nel_nodo_terminale(n, t, nodo, true)) {
                tutenza_testo& u = utenze_testo[num_utenze_testo];
                u.nodo = static_cast<std::uint16_t>(nodo);
                u.ramo = static_cast<std::uint16_t>(ramo_per_nodo_testo(1, nodo));
                u.portata = valore;
                u.potenza = valore;
            }
        }
        if (np && valore_parola_chiave_nodo(t, chiave_di(pk::N), valore, nodo, x_testo_corrente,
                                            y_testo_corrente)) {
            imposta_rete_gas_bassa();
            classe_pressione_gas = 0;
            if (nel_nodo_terminale(n, t, nodo, true))
                registra_utenza_testo(1, 1, nodo, ramo_per_nodo_testo(1, nodo), 1, 0,
                                      portata_da_potenza_gas(valore), valore, 0);
        }
        if (!nota_scritta) {
            scrivi_riga_tabulato(classe_pressione_gas == 1 ? "%Esame utenze gas media pressione"
                                                           : "%Esame utenze gas bassa pressione");
            nota_scritta = true;
        }
    }
}

// --- Sanitary ------------------------------------------------------------------------------------

void esamina_utenze_idro() {
    intestazione("%Esame utenze idro");
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        double valore = 0;
        std::int32_t nodo = 0;
        if (!valore_parola_chiave_nodo(t, chiave_di(pk::UC), valore, nodo, x_testo_corrente,
                                       y_testo_corrente))
            continue;
        imposta_rete_idrosanitaria();
        if (!nel_nodo_terminale(n, t, nodo, true)) continue;
        registra_utenza_testo(1, 1, nodo, ramo_per_nodo_testo(1, nodo), 1, 0, valore, valore, 0);
    }
}

// --- Heating ------------------------------------------------------------------------------------

namespace {

// A radiator ("VER=", code 0 allowed: sections without output) or fan-coil ("FCH=") code
// that names no loaded terminal is reported and gives no user: an empty slot would give no
// output, and a fan-coil code outside the archive would take the one loaded last.
bool terminale_caricato(std::uint16_t n, const std::string& t, bool ver, bool fch) {
    if (!ver && !fch) return true;
    estrai_valori(1, t.substr(chiave_di(ver ? pk::VER : pk::FCH).size()));
    const double c = std::trunc(valori_estratti[1]);
    const bool esiste = ver ? c == 0 || (c >= 1 && c <= num_radiatori) : fancoil_in_archivio(troncato(c));
    if (esiste) return true;
    const std::string motivo = std::string(ver ? "radiatore" : "fan-coil") + " inesistente";
    segnala_testo_ignorato(n, t, motivo, motivo);
    return false;
}

}  // namespace

void esamina_utenze_riscaldamento() {
    intestazione("%Esame utenze riscaldamento");
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        if (testi_marcati[n] == 1) continue;
        const std::string t = prendi_testo(n);
        const bool ft = inizia_con(t, chiave_di(pk::FT));
        const bool ver = inizia_con(t, chiave_di(pk::VER));
        const bool fch = inizia_con(t, chiave_di(pk::FCH));
        if (!ft && !ver && !fch) continue;
        consuma(n);
        dati_generali.tipo_rete = 3;
        if (!terminale_caricato(n, t, ver, fch)) continue;
        if (!registra_utenza_calore(t)) continue;
        tutenza_testo& u = utenze_testo[num_utenze_testo];
        if (ft) {
            estrai_valori(4, t.substr(chiave_di(pk::FT).size()));
            imposta_rete_radiatori();
            dati_generali.tipo_terminali = 1;
            u.tipo_utenza = 1;
            u.potenza = valori_estratti[1];
            u.codice = troncato16(valori_estratti[2]);
            fattore_e_ambiente(u, valori_estratti[3], valori_estratti[4]);
            // its heat need loads the branch, but no radiator is chosen for it: the radiator tables
            // and their totals leave it out
            if (u.codice == 0) {
                conta_avvisi_utenze([&] {
                    segnala_errore_testo(n, "ramo " + std::to_string(u.ramo) + " nodo " +
                                                std::to_string(u.nodo) + " senza radiatore scelto: " + t);
                });
            }
        } else if (ver) {
            estrai_valori(4, t.substr(chiave_di(pk::VER).size()));
            imposta_rete_radiatori();
            dati_generali.tipo_terminali = 1;
            u.tipo_utenza = 1;
            u.numero_elementi = troncato_con_segno16(valori_estratti[2]);
            u.elementi_da_progetto = 0;
            u.codice = troncato16(valori_estratti[1]);
            if (u.codice != 0) {
                carica_radiatore(u.codice);
                u.potenza = u.numero_elementi * radiatore_corrente.e50;
            }
            fattore_e_ambiente(u, valori_estratti[3], valori_estratti[4]);
        } else {
            estrai_valori(1, t.substr(chiave_di(pk::FCH).size()));
            imposta_rete_fancoil();
            dati_generali.tipo_terminali = 2;
            u.tipo_utenza = 2;
            u.codice = troncato16(valori_estratti[1]);
        }
    }
}

// --- Drainage ------------------------------------------------------------------------------------

namespace {
// the entries the drainage texts counted in utenze_testo: [prima, ultima]
std::int32_t prima_voce_scarico = 1;
std::int32_t ultima_voce_scarico = 0;
// the drainage texts read
std::vector<std::uint16_t> testi_scarico;

bool testo_scarico(const std::string& t) {
    return inizia_con(t, chiave_di(pk::US)) || inizia_con(t, chiave_di(pk::QC));
}

void scarta_utenze_scarico();
}  // namespace

std::uint16_t decidi_tipo_rete() {
    // the kind the texts make, as the examiners run: heating, then drainage, then air; the last
    // examiner with texts of its own decides, and its first text is the one that made it
    std::uint16_t riscaldamento = 0;
    std::uint8_t terminali = 0;
    std::uint16_t scarico = 0;
    std::uint16_t aria = 0;
    bool utenze_generiche = false;
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = maiuscolo(stringa(testi[n].str())).str();
        const bool fch = inizia_con(t, chiave_di(pk::FCH));
        if (fch || inizia_con(t, chiave_di(pk::FT)) || inizia_con(t, chiave_di(pk::VER))) {
            if (riscaldamento == 0) riscaldamento = n;
            terminali = fch ? 2 : 1;
        }
        if (scarico == 0 && testo_scarico(t)) scarico = n;
        if (aria == 0 && (inizia_con(t, chiave_di(pk::BO)) || inizia_con(t, chiave_di(pk::BR)))) aria = n;
        // families and tanks take the drawing only where their node is checked
        if (inizia_con(t, chiave_di(pk::FAM)) || inizia_con(t, chiave_di(pk::SER))) utenze_generiche = true;
    }
    // a generic drawing takes its kind from its texts; any other header word fixes it, and a
    // drainage text in it is a command of another network
    const std::uint8_t prima = dati_generali.tipo_rete;
    scarichi_nel_tipo = prima == 7 || rete_scarichi() || rete_fognature();
    if (utenze_generiche) return 0;
    if (aria != 0) {
        if (prima != 7) return 0;
        imposta_rete_aeraulica();
        return aria;
    }
    if (scarico != 0) {
        if (!scarichi_nel_tipo) return 0;
        imposta_rete_scarichi();
        return dati_generali.tipo_rete == prima ? 0 : scarico;
    }
    if (riscaldamento != 0 && prima == 7) {
        if (terminali == 2)
            imposta_rete_fancoil();
        else
            imposta_rete_radiatori();
        dati_generali.tipo_terminali = terminali;
        return riscaldamento;
    }
    return 0;
}

void esamina_utenze_scarico() {
    intestazione("%Esame utenze scarichi fognari");
    num_utenze = 0;
    prima_voce_scarico = num_utenze_testo + 1;
    testi_scarico.clear();
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        if (!testo_scarico(t)) continue;
        const bool us = inizia_con(t, chiave_di(pk::US));
        testi_scarico.push_back(n);
        // a text of another network is refused below, under no heading of this examiner
        if (!scarichi_nel_tipo) {
            testi_marcati[n] = 1;
            continue;
        }
        consuma(n);
        imposta_rete_scarichi();
        double valore = 0;
        std::int32_t nodo = 0;
        if (!valore_parola_chiave_nodo(t, chiave_di(us ? pk::US : pk::QC), valore, nodo, x_testo_corrente,
                                       y_testo_corrente))
            continue;
        if (num_utenze >= max_utenze) {
            segnala_testo_ignorato(n, t, "troppe utenze", "troppe utenze");
            continue;
        }
        ++num_utenze;
        azzera_utenza(num_utenze);
        tutenza& u = utenze[num_utenze];
        u.nodo = nodo;
        utenze_cambiate();
        if (us)
            u.portata_utenza = valore;
        else
            u.fattore_correttivo = valore;
    }
    ultima_voce_scarico = num_utenze_testo;
    if (!scarichi_nel_tipo) scarta_utenze_scarico();
}

// --- Air ----------------------------------------------------------------------------------------

void esamina_utenze_aria() {
    intestazione("%Esame utenze aeraulica");
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        if (testi_marcati[n] == 1) continue;
        const std::string t = prendi_testo(n);
        if (inizia_con(t, chiave_di(pk::BO)))
            registra_bocchetta(n, t, 1);
        else if (inizia_con(t, chiave_di(pk::BR)))
            registra_bocchetta(n, t, 0);
    }
}

// --- Generic users, families, tanks ---------------------------------------------------------

namespace {
// The users and the counted entries of the drainage texts, dropped; the later entries move down.
void scarta_utenze_scarico() {
    const std::int32_t scartate = ultima_voce_scarico - prima_voce_scarico + 1;
    if (scartate > 0) {
        for (std::int32_t i = ultima_voce_scarico + 1; i <= num_utenze_testo; ++i)
            utenze_testo[i - scartate] = utenze_testo[i];
        num_utenze_testo -= scartate;
    }
    prima_voce_scarico = 1;
    ultima_voce_scarico = 0;
    // each text refused with its own line, unless its reader already refused it; the network is
    // calculated without them
    const std::uint8_t tipo = dati_generali.tipo_rete;
    imposta_rete_scarichi();
    const std::string altra = "comando di rete " + nome_breve_tipo_rete(dati_generali.tipo_rete);
    dati_generali.tipo_rete = tipo;
    conta_avvisi_utenze([&] {
        for (const std::uint16_t n : testi_scarico)
            if (testi_ignorati[n] == 0)
                segnala_testo_ignorato(n, maiuscolo(stringa(testi[n].str())).str(),
                                       altra + " in rete " + nome_breve_tipo_rete(dati_generali.tipo_rete),
                                       altra);
    });
    testi_scarico.clear();
    if (num_utenze == 0) return;
    num_utenze = 0;
    utenze_cambiate();
}
}  // namespace

void esamina_utenze_generiche() {
    intestazione("%Esame utenze generico");
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        double q = 0;
        double h = 0;
        double s = 0;
        std::int32_t nodo = 0;
        const double x = x_testo_corrente;
        const double y = y_testo_corrente;
        // the values without the "NO" at the end, which crea_utenza_generica reads
        const std::string valori(senza_stato_finale(t));
        if (tre_valori_utenza_parola_chiave(valori, chiave_di(pk::QH), q, nodo, s, h, x, y)) {
            if (nel_nodo_terminale(n, t, nodo)) {
                consuma(n);
                crea_utenza_generica(t, 10, nodo, q, h, s, true);
            }
        }
        // the heading goes before the first user recorded: a refused text does not write it
        if (tre_valori_utenza_parola_chiave(valori, chiave_di(pk::FAM), q, nodo, s, h, x, y)) {
            testi_marcati[n] = 1;
            if (nel_nodo_terminale(n, t, nodo)) {
                imposta_rete_acquedotto();
                crea_utenza_generica(t, 20, nodo, q, h, s, true);
            }
        }
        if (tre_valori_utenza_parola_chiave(valori, chiave_di(pk::SER), q, nodo, s, h, x, y)) {
            testi_marcati[n] = 1;
            // the node is checked in the generic network a tank makes; a tank refused there leaves
            // the kind as it was
            const auto tipo = dati_generali.tipo_rete;
            imposta_rete_generica();
            if (nel_nodo_terminale(n, t, nodo)) {
                serbatoi_presenti = 1;
                crea_utenza_generica(t, 30, nodo, q, h, s, false);
                if (s > 0) dati_generali.quote_variabili = 1;
            } else {
                dati_generali.tipo_rete = tipo;
            }
        }
    }
    // the drainage users go straight into utenze: where a tank took the drawing back to a
    // generic network, their texts are named and refused and no user of theirs is solved
    if (!rete_scarichi() && !rete_fognature()) scarta_utenze_scarico();
}

// --- Compressed air -------------------------------------------------------------------------

void esamina_utenze_aria_compressa() {
    intestazione("%Esame utenze aria compressa");
    bool nota_scritta = false;
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        if (!inizia_con(t, chiave_di(pk::QA))) continue;
        consuma(n);
        if (!letto_dal_tipo(pk::QA, n)) continue;
        double q = 0;
        std::int32_t nodo = 0;
        if (valore_parola_chiave_nodo(t, chiave_di(pk::QA), q, nodo, x_testo_corrente, y_testo_corrente)) {
            tutenza_testo& u = utenze_testo[num_utenze_testo];
            u.nodo = static_cast<std::uint16_t>(nodo);
            u.ramo = static_cast<std::uint16_t>(ramo_per_nodo_testo(1, nodo));
            u.portata = q;
            u.potenza = q;
            const double denominatore = 0.0093 * dati_generali.pressione_gas + 0.0091;
            u.fattore = denominatore > 0 ? std::sqrt(q / 60.0 / denominatore) : 0;
            classe_pressione_gas = 0;
        }
        if (!nota_scritta) {
            scrivi_riga_tabulato("%Esame utenze aria compressa");
            nota_scritta = true;
        }
    }
}

}  // namespace idraven

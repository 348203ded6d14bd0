#include "input/utenze_testo.h"

#include <algorithm>
#include <array>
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
bool utenza_del_tipo(std::uint16_t n, const std::string& t, std::uint8_t tipo_testo);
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

// The nominal flow of outlet `codice`, or false, reported on the current text, when the
// code is not one of the loaded outlets.
bool portata_erogatore(famiglia_erogatore f, double valore, const std::string& testo, double& qnom,
                       std::uint16_t& codice, std::int32_t nodo = 0) {
    const double c = std::trunc(valore);
    const long long intero = troncato(c);
    if (!(f == famiglia_erogatore::idranti ? idrante_in_archivio(intero) : irrigatore_in_archivio(intero))) {
        const std::string motivo =
            std::string(nome_archivio(
                f == famiglia_erogatore::idranti ? archivio_codice::idranti : archivio_codice::irrigatori,
                false)) +
            " inesistente";
        segnala_testo_ignorato(testo_corrente, testo, motivo, motivo);
        return false;
    }
    // an outlet without its law would draw its flow at no loss: refused, not calculated
    const auto k = static_cast<std::size_t>(c);
    const bool senza_legge =
        f == famiglia_erogatore::idranti ? !idranti[k].con_legge() : !irrigatori[k].con_legge();
    if (senza_legge) {
        const std::string motivo = erogatore_senza_legge(f, static_cast<std::int32_t>(k));
        // where the width allows, the node of the outlet left out of the calculation
        const std::string nominato = erogatore_senza_legge(f, static_cast<std::int32_t>(k), nodo);
        conta_avvisi_utenze([&] { segnala_testo_ignorato(testo_corrente, testo, nominato, motivo); });
        erogatori_senza_legge.push_back({static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(nodo),
                                         nodo > 0 ? stato_da_testo(testo) : std::uint8_t{1}});
        return false;
    }
    codice = static_cast<std::uint16_t>(c);
    qnom = f == famiglia_erogatore::idranti ? idranti[codice].qnom : irrigatori[codice].qnom;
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
                          double s, bool con_codice, bool acquedotto) {
    // whether the reader of the text's values was given its level
    const bool quota_data = valori_dati[2] == 1;
    if (acquedotto) {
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
        // hydrant totals (QT=) are read in every kind
        if (!inizia_con(t, chiave_di(pk::QT)) &&
            !utenza_del_tipo(n, t, inizia_con(t, chiave_di(pk::TIRR)) ? 88 : 8))
            continue;
        consuma(n);
        intestazione("%Esame comandi TSPR TIDR TIRR utenze antincendio/irrigatori");
        double a = 0;
        double b = 0;
        double c = 0;
        double qnom = 0;
        std::uint16_t codice = 0;
        // only a known outlet empties the list and fills it again
        if (due_valori_parola_chiave(t, chiave_di(pk::TSPR), a, b)) {
            if (portata_erogatore(famiglia_erogatore::idranti, a, t, qnom, codice)) {
                num_utenze_testo = 0;
                aggiungi_sprinkler_derivazioni(t, codice, b, qnom);
            }
        }
        if (due_valori_parola_chiave(t, chiave_di(pk::TIDR), a, b)) {
            if (portata_erogatore(famiglia_erogatore::idranti, a, t, qnom, codice)) {
                num_utenze_testo = 0;
                aggiungi_idranti_derivazioni(t, codice, b, valori_dati[2] == 1, qnom);
            }
        }
        if (tre_valori_parola_chiave(t, chiave_di(pk::QT), a, b, c) &&
            portata_erogatore(famiglia_erogatore::idranti, b, t, qnom, codice)) {
            num_utenze_testo = 0;
            aggiungi_idranti_derivazioni(t, codice, c, valori_dati[3] == 1, a);
        }
        if (due_valori_parola_chiave(t, chiave_di(pk::TIRR), a, b)) {
            if (portata_erogatore(famiglia_erogatore::irrigatori, a, t, qnom, codice)) {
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
        if (!utenza_del_tipo(n, t, irr ? 88 : 8)) continue;
        consuma(n);
        const std::string_view chiave = chiave_di(idr ? pk::IDR : spr ? pk::SPR : pk::IRR);
        double valore = 0;
        double quota = 0;
        std::int32_t nodo = 0;
        // the values without the state at the end, which crea_utenza_antincendio reads
        const std::string valori(senza_stato_finale(t));
        if (!valore_utenza_parola_chiave(valori, chiave, valore, nodo, quota, x_testo_corrente,
                                         y_testo_corrente))
            continue;
        double qnom = 0;
        std::uint16_t codice = 0;
        if (!portata_erogatore(irr ? famiglia_erogatore::irrigatori : famiglia_erogatore::idranti, valore, t,
                               qnom, codice, nodo)) {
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
        if (!utenza_del_tipo(n, t, 1)) continue;
        consuma(n);
        double valore = 0;
        double secondo = 0;
        std::int32_t nodo = 0;
        if (qp && valore_utenza_parola_chiave(t, chiave_di(pk::QP), valore, nodo, secondo, x_testo_corrente,
                                              y_testo_corrente)) {
            const std::int32_t ramo = ramo_per_nodo_testo(1, nodo);
            ramo_trovato = static_cast<std::uint16_t>(ramo);
            if (nel_nodo_terminale(n, t, nodo, true))
                registra_utenza_testo(1, 1, nodo, ramo, 1, secondo, valore, valore, 0);
        }
        if (q && valore_parola_chiave_nodo(t, chiave_di(pk::Q), valore, nodo, x_testo_corrente,
                                           y_testo_corrente)) {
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
        if (!inizia_con(t, chiave_di(pk::UC)) || !utenza_del_tipo(n, t, 2)) continue;
        if (!valore_parola_chiave_nodo(t, chiave_di(pk::UC), valore, nodo, x_testo_corrente,
                                       y_testo_corrente))
            continue;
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
        if (!utenza_del_tipo(n, t, fch ? 5 : 4)) continue;
        consuma(n);
        if (!terminale_caricato(n, t, ver, fch)) continue;
        if (!registra_utenza_calore(t)) continue;
        tutenza_testo& u = utenze_testo[num_utenze_testo];
        if (ft) {
            estrai_valori(4, t.substr(chiave_di(pk::FT).size()));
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
            u.tipo_utenza = 2;
            u.codice = troncato16(valori_estratti[1]);
        }
    }
}

// --- Drainage ------------------------------------------------------------------------------------

namespace {
bool testo_scarico(const std::string& t) {
    return inizia_con(t, chiave_di(pk::US)) || inizia_con(t, chiave_di(pk::QC));
}
}  // namespace

int famiglia_tipo_rete(int tipo) {
    const auto t = static_cast<std::uint8_t>(tipo);
    if (rete_riscaldamento(t)) return 3;
    if (rete_idrosanitaria(t)) return 2;
    if (rete_piscina(t)) return 77;
    if (rete_generica(t) || rete_acquedotto(t)) return codice_rete_generica;
    if (rete_scarichi(t) || rete_fognature(t)) return 12;
    return tipo;
}

namespace {

// The examiners in the order they run (the general pass's fluid words first): the last one
// with a text of its own decides a generic drawing's kind.
enum passo_esame : int { fluido, totali, erogatori, gas, idro, calore, scarico, aria, generiche, num_passi };

// The kind a text makes as its examiner reads it, with the pressure class of a gas user its
// reader accepted (-1 none) and the terminals of a heating text.
struct tipo_di_testo {
    int passo = -1;
    std::uint8_t tipo = 0;
    int classe_gas = -1;
    std::uint8_t terminali = 0;
};

// Whether the user reader `leggi` accepts the current text; the work list and the feedback are
// left as they were.
template <typename F>
bool letto_dal_lettore(F&& leggi) {
    const std::int32_t voci = num_utenze_testo;
    const stringa risposta = risposta_comando;
    num_utenze_testo = 0;
    const bool ok = leggi();
    num_utenze_testo = voci;
    risposta_comando = risposta;
    return ok;
}

// The kind text n (upper-cased in t) makes. Families and tanks make one only where their node
// is checked on the derivations (`con_nodi`).
tipo_di_testo tipo_del_testo(std::uint16_t n, const std::string& t, bool con_nodi) {
    const double x = testi_x[n];
    const double y = testi_y[n];
    double a = 0;
    double b = 0;
    double c = 0;
    std::int32_t nodo = 0;
    const std::string valori(senza_stato_finale(t));
    const auto nodo_letto = [&](pk chiave, bool stato) {
        return letto_dal_lettore([&] {
            return valore_parola_chiave_nodo(stato ? valori : t, chiave_di(chiave), a, nodo, x, y);
        });
    };
    const auto utenza_letta = [&](pk chiave, bool stato) {
        return letto_dal_lettore([&] {
            return valore_utenza_parola_chiave(stato ? valori : t, chiave_di(chiave), a, nodo, b, x, y);
        });
    };
    const auto famiglia_letta = [&](pk chiave) {
        return con_nodi && letto_dal_lettore([&] {
                   return tre_valori_utenza_parola_chiave(valori, chiave_di(chiave), a, nodo, c, b, x, y);
               }) && nodo_adatto_utenza(1, nodo);
    };
    if (fluido_gas_del_testo(t)) return {fluido, 1, 0, 0};
    if (due_valori_parola_chiave(t, chiave_di(pk::TSPR), a, b) ||
        due_valori_parola_chiave(t, chiave_di(pk::TIDR), a, b))
        return {totali, 8};
    if (due_valori_parola_chiave(t, chiave_di(pk::TIRR), a, b)) return {totali, 88};
    if (inizia_con(t, chiave_di(pk::SPR)) ||
        (inizia_con(t, chiave_di(pk::IDR)) && utenza_letta(pk::IDR, true)))
        return {erogatori, 8};
    if (inizia_con(t, chiave_di(pk::IRR)) && utenza_letta(pk::IRR, true)) return {erogatori, 88};
    if (inizia_con(t, chiave_di(pk::QP))) return {gas, 1, utenza_letta(pk::QP, false) ? 1 : -1};
    for (const pk chiave : {pk::Q, pk::N})
        if (inizia_con(t, chiave_di(chiave))) return {gas, 1, nodo_letto(chiave, false) ? 0 : -1};
    if (inizia_con(t, chiave_di(pk::UC)) && nodo_letto(pk::UC, false)) return {idro, 2};
    if (inizia_con(t, chiave_di(pk::FCH))) return {calore, 5, -1, 2};
    if (inizia_con(t, chiave_di(pk::FT)) || inizia_con(t, chiave_di(pk::VER))) return {calore, 4, -1, 1};
    if (testo_scarico(t)) return {scarico, 12};
    if (inizia_con(t, chiave_di(pk::BO)) || inizia_con(t, chiave_di(pk::BR))) return {aria, 10};
    if (famiglia_letta(pk::FAM)) return {generiche, 20};
    if (famiglia_letta(pk::SER)) return {generiche, codice_rete_generica};
    return {};
}

}  // namespace

std::uint16_t decidi_tipo_rete(bool prima_dell_analisi) {
    // every decision starts from the drawn kind, not from the one an earlier decision made
    const std::uint8_t disegnato = tipo_rete_disegnato();
    dati_generali.tipo_rete = disegnato;
    const std::uint8_t prima = disegnato;
    std::array<std::uint16_t, num_passi> primo{};
    std::array<tipo_di_testo, num_passi> ultimo{};
    int classe_utenze = -1;
    std::uint8_t terminali = 0;
    bool utenze_generiche = false;
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = maiuscolo(stringa(testi[n].str())).str();
        if (inizia_con(t, chiave_di(pk::FAM)) || inizia_con(t, chiave_di(pk::SER))) utenze_generiche = true;
        const tipo_di_testo k = tipo_del_testo(n, t, !prima_dell_analisi);
        if (k.passo < 0) continue;
        if (primo[k.passo] == 0) primo[k.passo] = n;
        ultimo[k.passo] = k;
        if (k.passo == gas && k.classe_gas >= 0) classe_utenze = k.classe_gas;
        if (k.terminali != 0) terminali = k.terminali;
    }
    // families and tanks are judged on the derivations: before the analysis nothing is decided
    if (!(prima_dell_analisi && utenze_generiche)) {
        // a generic drawing takes the kind of the last examiner with texts of its own; any other
        // kind stays, its own texts choosing within it, and the texts of another are refused
        for (int p = num_passi - 1; p >= 0; --p) {
            if (primo[p] == 0) continue;
            const bool proprio = famiglia_tipo_rete(ultimo[p].tipo) == famiglia_tipo_rete(disegnato);
            if (disegnato != codice_rete_generica && !proprio) continue;
            dati_generali.tipo_rete = ultimo[p].tipo;
            if (rete_riscaldamento()) dati_generali.tipo_terminali = terminali;
            if (rete_gas() && (classe_utenze >= 0 || primo[fluido] != 0))
                classe_pressione_gas = static_cast<std::uint8_t>(std::max(classe_utenze, 0));
            break;
        }
    }
    std::uint16_t da_testo = 0;
    if (dati_generali.tipo_rete != prima)
        for (int p = num_passi - 1; p >= 0 && da_testo == 0; --p)
            if (primo[p] != 0 && ultimo[p].tipo == dati_generali.tipo_rete) da_testo = primo[p];
    registra_tipo_rete_deciso(disegnato);
    if (!prima_dell_analisi && da_testo != 0) {
        // named as the text that made the kind
        testo_corrente = da_testo;
        segui_tipo_rete();
    }
    return da_testo;
}

bool testo_del_tipo(std::uint16_t n, const std::string& t, std::uint8_t tipo_testo) {
    if (famiglia_tipo_rete(tipo_testo) == famiglia_tipo_rete(dati_generali.tipo_rete)) return true;
    testi_marcati[n] = 1;
    if (testi_ignorati[n] != 0) return false;
    const std::array<std::string, 3> parole = parole_comando_altro_tipo(tipo_testo, dati_generali.tipo_rete);
    // the reason in fewer words rather than the text cut
    const std::string& breve =
        testo_ignorato(n, t, parole[1], parole[1]).find(t) != std::string::npos ? parole[1] : parole[2];
    segnala_testo_ignorato(n, t, parole[0], breve);
    return false;
}

namespace {
// A user text of the kind calculated; one of another kind is refused, counted with the users
// left out.
bool utenza_del_tipo(std::uint16_t n, const std::string& t, std::uint8_t tipo_testo) {
    bool del_tipo = true;
    conta_avvisi_utenze([&] { del_tipo = testo_del_tipo(n, t, tipo_testo); });
    return del_tipo;
}
}  // namespace

void esamina_utenze_scarico() {
    intestazione("%Esame utenze scarichi fognari");
    num_utenze = 0;
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = prendi_testo(n);
        if (!testo_scarico(t)) continue;
        const bool us = inizia_con(t, chiave_di(pk::US));
        // a text of another network is refused under no heading of this examiner
        if (!utenza_del_tipo(n, t, 12)) continue;
        consuma(n);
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
}

// --- Air ----------------------------------------------------------------------------------------

void esamina_utenze_aria() {
    intestazione("%Esame utenze aeraulica");
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        if (testi_marcati[n] == 1) continue;
        const std::string t = prendi_testo(n);
        const bool bo = inizia_con(t, chiave_di(pk::BO));
        if (!bo && !inizia_con(t, chiave_di(pk::BR))) continue;
        if (utenza_del_tipo(n, t, 10)) registra_bocchetta(n, t, bo ? 1 : 0);
    }
}

// --- Generic users, families, tanks ---------------------------------------------------------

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
                crea_utenza_generica(t, 10, nodo, q, h, s, true, rete_acquedotto());
            }
        }
        // the heading goes before the first user recorded: a refused text does not write it
        if (tre_valori_utenza_parola_chiave(valori, chiave_di(pk::FAM), q, nodo, s, h, x, y)) {
            testi_marcati[n] = 1;
            // a family counts in families, a tank in cubic metres an hour, in either kind
            if (!utenza_del_tipo(n, t, 20))
                --num_utenze_testo;
            else if (nel_nodo_terminale(n, t, nodo))
                crea_utenza_generica(t, 20, nodo, q, h, s, true, true);
        }
        if (tre_valori_utenza_parola_chiave(valori, chiave_di(pk::SER), q, nodo, s, h, x, y)) {
            testi_marcati[n] = 1;
            if (!utenza_del_tipo(n, t, codice_rete_generica)) {
                --num_utenze_testo;
            } else if (nel_nodo_terminale(n, t, nodo)) {
                serbatoi_presenti = 1;
                crea_utenza_generica(t, 30, nodo, q, h, s, false, false);
                if (s > 0) dati_generali.quote_variabili = 1;
            }
        }
    }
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

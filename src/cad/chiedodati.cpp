#include "cad/chiedodati.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "cad/supercad.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"
#include "components/radiatori.h"
#include "input/assegnazioni_rami.h"
#include "input/comandi_testo.h"
#include "input/elenchi_disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/righe_progetto.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"

namespace idraven {

std::uint16_t codice_scelto = 0;

namespace {

using rl = riga_lista;

// A value row. Its range, whether it must be given and whether it is a count are those of its
// field in the command's row of the language table.
constexpr riga_elemento valore(const char* etichetta) { return {etichetta, rl::nessuna, 0}; }
// An archive row.
constexpr riga_elemento archivio(const char* etichetta, int tipo_elenco) {
    return {etichetta, rl::archivio, tipo_elenco};
}
constexpr riga_elemento stato(const char* etichetta) { return {etichetta, rl::stato, 0}; }


// Chooser list kinds of the archives.
constexpr int elenco_radiatori = 3;
constexpr int elenco_diffusori = 12;
constexpr int elenco_idranti = 26;
constexpr int elenco_irrigatori = 71;
constexpr int elenco_generici = 133;

const forma_elemento forma_radiatore_ft = {
    4,
    {valore("FABBISOGNO TERMICO[W]"), archivio("      RADIATORE", elenco_radiatori),
     valore("FATTORE CORREZIONE"), valore("TEMPERATURA AMBIENTE")},
    "utenze  radiatore FT/VER"};
const forma_elemento forma_radiatore_ver = {
    4,
    {archivio("    RADIATORE", elenco_radiatori),
     valore("NUMERO ELEMENTI"), valore("FATTORE CORREZIONE"),
     valore("TEMPERATURA AMBIENTE")},
    "utenze  radiatore FT/VER"};
const forma_elemento forma_generico = {
    3,
    {valore("PORTATA         [mc/h]"),
     valore("QUOTA nodo    [m]"), archivio("utenza", elenco_generici)},
    "utenze  generico"};
const forma_elemento forma_serbatoio = {
    3,
    {valore("Q[mc/h]"), valore("quota [m]"),
     valore("Sup[mq]")},
    "utenze  generico"};
const forma_elemento forma_gas_media = {
    2, {valore("Q=[stmc/h]"), valore("P [bar]")}, nullptr};
const forma_elemento forma_idrante = {
    3,
    {archivio("    IDRANTE", elenco_idranti), valore("QUOTA  [m]"),
     stato("Stato[attivo,non attivo +fav -fav]")},
    "utenze  idranti/sprinklers"};
const forma_elemento forma_sprinkler = {3,
                                        {archivio("    SPRINKLER", elenco_idranti),
                                         valore("QUOTA  [m]"), stato("ATTIVO")},
                                        "utenze  idranti/sprinklers"};
const forma_elemento forma_famiglie = {
    3,
    {valore("numero famiglie"), valore("QUOTA nodo   [m]"),
     archivio("utenza", elenco_generici)},
    "utenza acquedotto"};
const forma_elemento forma_irrigatore = {2,
                                         {archivio("    codice irrigatore=", elenco_irrigatori),
                                          valore("quota [m]")},
                                         "utenze  irrigatori"};
const forma_elemento forma_mandata = {2,
                                      {archivio("    BOCCHETTA mandata", elenco_diffusori),
                                       valore("PORTATA     [mc/h]")},
                                      "utenze  bocchette mandata"};
const forma_elemento forma_ripresa = {2,
                                      {archivio("    BOCCHETTA RIPRESA", elenco_diffusori),
                                       valore("PORTATA     [mc/h]")},
                                      "utenze  bocchette ripresa"};
const forma_elemento forma_iterazioni = {2,
                                         {valore("iterazioni"),
                                          valore("passo temporale in secondi")},
                                         "comando ITER"};
const forma_elemento forma_vuota = {};

stringa& campo(int n) {
    switch (n) {
        case 1:
            return campo_comando_1;
        case 2:
            return campo_comando_2;
        case 3:
            return campo_comando_3;
        default:
            return campo_comando_4;
    }
}

// The number of records of an archive list and the name of record n (empty outside it).
int conta_archivio(int tipo_elenco) {
    switch (tipo_elenco) {
        case elenco_radiatori:
            return std::min<int>(num_radiatori, max_radiatori);
        case elenco_diffusori:
            return std::min<int>(num_bocchette, max_bocchette);
        case elenco_idranti:
            return std::min<int>(num_idranti, max_erogatori);
        case elenco_irrigatori:
            return std::min<int>(num_irrigatori, max_erogatori);
        case elenco_generici:
            return std::min<int>(num_generici, max_erogatori);
        default:
            return 0;
    }
}

stringa nome_archivio(int tipo_elenco, long long n) {
    if (n < 1 || n > conta_archivio(tipo_elenco)) return {};
    const auto i = static_cast<std::int32_t>(n);
    switch (tipo_elenco) {
        case elenco_radiatori:
            return archivio_radiatori[i].nome;
        case elenco_diffusori:
            return bocchette[i].nome;
        case elenco_idranti:
            return idranti[i].des;
        case elenco_irrigatori:
            return irrigatori[i].des;
        case elenco_generici:
            return generici[i].des;
        default:
            return {};
    }
}

// A cell without the blanks around it, as a drawing text keeps them.
std::string togli_spazi_esterni(std::string_view s) { return std::string(senza_spazi_esterni_riga(s)); }

// The code that field r of a kind's command holds, read by the command check's rule for the field
// (any spelling of a whole number); 0 when the rule does not take it. A number the rule refuses
// ("17.9", "1.7.9") leaves its reason in motivo; a word or an empty field leaves motivo empty.
// The parameter letters the element dialog gives: none.
double nessun_parametro(char) { return -999.0; }

long long codice_campo(std::uint16_t tipo, int r, std::string* motivo = nullptr) {
    if (motivo) motivo->clear();
    const riga_linguaggio* comando = riga_del_codice(tipo);
    if (comando == nullptr || r < 1 || r > comando->num_campi) return 0;
    const campo_letto letto = leggi_campo(togli_spazi_esterni(maiuscolo(campo(r)).str()), nessun_parametro);
    if (letto.genere == genere_campo::parola) return 0;
    // the form only: the range is the archive's, as the records loaded give it
    if (std::string errore; !campo_ammesso(*comando, comando->campi[r - 1], campo(r).str(), nessun_parametro,
                                           errore, nullptr, true)) {
        if (motivo) *motivo = errore;
        return 0;
    }
    if (!std::isfinite(letto.valore) || std::fabs(letto.valore) > 2e9) return 0;
    return static_cast<long long>(letto.valore);
}

// The state typed in a cell in the spelling of the command's states, or empty when the
// command's reader does not take it.
std::string stato_del_comando(std::uint16_t tipo, std::string_view cella) {
    const riga_linguaggio* comando = riga_del_codice(tipo);
    const std::string stato = togli_spazi_esterni(maiuscolo(stringa(cella)).str());
    return comando && !stato.empty() && stato_ammesso(*comando, stato) ? stato : std::string();
}

// Blanks around a cell dropped, a typed decimal comma written as the point the command
// reads, then its first 10 characters.
std::string cella(const stringa& s) {
    std::string t = togli_spazi_esterni(s.str());
    if (numero_digitato(t))
        for (char& c : t)
            if (c == ',') c = '.';
    return utf8_sinistra(t, 10);
}

}  // namespace

const forma_elemento& forma_elemento_tipo(std::uint16_t tipo) {
    switch (tipo) {
        case 1:
            return forma_radiatore_ft;
        case 2:
            return forma_radiatore_ver;
        case 3:
            return forma_generico;
        case 4:
            return forma_serbatoio;
        case 5:
            return forma_gas_media;
        case 6:
            return forma_idrante;
        case 7:
            return forma_sprinkler;
        case 8:
            return forma_famiglie;
        case 9:
            return forma_irrigatore;
        case 17:
            return forma_mandata;
        case 18:
            return forma_ripresa;
        case 91:
            return forma_iterazioni;
        default:
            return forma_vuota;
    }
}

celle_elemento inizia_dati_elemento(std::uint16_t tipo) {
    codice_scelto = 0;
    const forma_elemento& forma = forma_elemento_tipo(tipo);
    if (forma.nome) descrizione_comando = forma.nome;
    celle_elemento celle{};
    for (int r = 1; r <= forma.righe; ++r) {
        const riga_elemento& riga = forma.riga[r - 1];
        stringa& c = celle[r - 1];
        switch (riga.lista) {
            case rl::archivio:
                c = nome_archivio(riga.tipo_elenco, codice_campo(tipo, r));
                break;
            case rl::stato:
                c = stato_del_comando(tipo, campo(r).str()).empty() ? stringa("SI") : campo(r);
                break;
            case rl::nessuna:
                c = campo(r);
                break;
        }
    }
    return celle;
}

stringa stato_successivo(std::uint16_t tipo, std::string_view stato) {
    const riga_linguaggio* comando = riga_del_codice(tipo);
    if (comando == nullptr) return "SI";
    // the row's states in words, from its last (SI) back to its first; a sign alone ("+") stands
    // where the interpreter reads it, at its word
    std::vector<std::string_view> giro;
    for (std::string_view resto = comando->stati; !resto.empty();) {
        const std::size_t spazio = resto.find(' ');
        if (const std::string_view s = resto.substr(0, spazio); s.size() > 1) giro.push_back(s);
        resto = spazio == std::string_view::npos ? std::string_view() : resto.substr(spazio + 1);
    }
    if (giro.empty()) return "SI";
    std::reverse(giro.begin(), giro.end());
    const std::string m = stato_del_comando(tipo, stato);
    const auto letto = [](std::string_view s) { return stato_da_testo("," + std::string(s)); };
    const auto attuale = m.empty() ? giro.end()
                                   : std::find_if(giro.begin(), giro.end(),
                                                  [&](std::string_view s) { return letto(s) == letto(m); });
    if (attuale == giro.end() || std::next(attuale) == giro.end()) return stringa(std::string(giro.front()));
    return stringa(std::string(*std::next(attuale)));
}

bool esamina_riga_elemento(std::uint16_t tipo, int riga, celle_elemento& celle) {
    const forma_elemento& forma = forma_elemento_tipo(tipo);
    if (riga < 1 || riga > forma.righe) return false;
    const riga_elemento& r = forma.riga[riga - 1];
    stringa& c = celle[riga - 1];
    if (r.lista == rl::stato) {
        c = stato_successivo(tipo, c.str());
        return true;
    }
    if (r.lista != rl::archivio) return false;
    const int righe = conta_archivio(r.tipo_elenco);
    const long long attuale = codice_campo(tipo, riga);
    indice_preselezionato = attuale >= 1 && attuale <= righe ? static_cast<std::int32_t>(attuale) : 0;
    const std::int16_t n = scegli_da_elenco(r.tipo_elenco, righe);
    indice_preselezionato = 0;
    if (n < 1) return false;
    codice_scelto = static_cast<std::uint16_t>(n);
    campo(riga) = testo_numero_breve(n);
    c = nome_archivio(r.tipo_elenco, n);
    return true;
}

comando_elemento componi_comando_elemento(std::uint16_t tipo, const celle_elemento& celle,
                                          const campi_elemento& campi, std::uint16_t codice,
                                          std::uint8_t tipo_rete, double portata_nominale) {
    comando_elemento esito{{}, campi};
    auto& f = esito.campi;
    const std::string r1 = cella(celle[0]), r2 = cella(celle[1]), r3 = cella(celle[2]), r4 = cella(celle[3]);
    // the code of the list row: chosen now, else the one the field held
    auto codice_riga = [&](int n) { return codice != 0 ? testo_numero_breve(codice) : f[n - 1].str(); };
    if (forma_elemento_tipo(tipo).righe == 0) return esito;
    // the keyword of the element's command
    const std::string chiave(riga_del_codice(tipo)->chiave);
    std::string t;
    switch (tipo) {
        case 1:
        case 2: {
            const bool n3 = testo_numerico(r3), n4 = testo_numerico(r4);
            if (tipo == 1) {
                if (!testo_numerico(r1)) return esito;
                // no radiator: no code, or 0 when a later field follows (never a bare comma)
                std::string c = codice_riga(2);
                if (c.empty() && (n3 || n4)) c = "0";
                t = chiave + r1;
                if (!c.empty()) t += "," + c;
                f[0] = r1;
                f[1] = c;
            } else {
                // the model, then the sections, as the calculation reads them
                const std::string c = codice_riga(1);
                if (c.empty() || !testo_numerico(r2)) return esito;
                t = chiave + c + "," + r2;
                f[0] = c;
                f[1] = r2;
            }
            if (n3 || n4) {
                f[2] = n3 ? r3 : "0";
                t += "," + f[2].str();
            }
            if (n4) {
                f[3] = r4;
                t += "," + r4;
            }
            break;
        }
        case 3:
        case 8: {
            if (tipo == 8 && !testo_numerico(r1)) return esito;
            const std::string c = codice != 0 ? testo_numero_breve(codice) : f[2].str();
            // an empty elevation before a user code is written 0
            const std::string quota = r2.empty() && (tipo == 8 || !c.empty()) ? "0" : r2;
            t = chiave + r1;
            if (!quota.empty()) t += "," + quota;
            if (!c.empty()) t += "," + c;
            f[0] = r1;
            f[1] = quota;
            f[2] = c;
            break;
        }
        case 4: {
            if (!testo_numerico(r1)) return esito;
            const bool n2 = testo_numerico(r2), n3 = testo_numerico(r3);
            t = chiave + r1;
            f[0] = r1;
            f[1] = n2 || !n3 ? r2 : "0";
            f[2] = r3;
            if (n2 || n3) t += "," + f[1].str();
            if (n3) t += "," + r3;
            break;
        }
        case 5:
            if (!testo_numerico(r1)) return esito;
            t = chiave + r1 + "," + r2;
            f[0] = r1;
            f[1] = r2;
            break;
        case 6:
        case 7: {
            const std::string c = codice_riga(1);
            const std::string quota = testo_numerico(r2) ? r2 : "0";
            t = chiave + c + "," + quota;
            const std::string stato = stato_del_comando(tipo, r3);
            if (!stato.empty()) t += "," + stato;
            f[0] = c;
            f[1] = quota;
            f[2] = r3;
            break;
        }
        case 9: {
            const std::string c = codice_riga(1);
            const std::string quota = testo_numerico(r2) ? r2 : "0";
            t = chiave + c + "," + quota;
            f[0] = c;
            f[1] = quota;
            break;
        }
        case 17:
        case 18: {
            const std::string c = codice_riga(1);
            std::string q = r2;
            // air-duct networks (and building drainage, which shares their kind): the chosen
            // diffuser's nominal flow
            const bool aeraulica = rete_aeraulica(tipo_rete);
            if (q.empty() && aeraulica && codice != 0 && std::isfinite(portata_nominale) &&
                std::fabs(portata_nominale) < 2e9)
                q = std::to_string(static_cast<long long>(std::trunc(portata_nominale)));
            t = chiave + c;
            if (!q.empty()) t += "," + q;
            f[0] = c;
            f[1] = q;
            break;
        }
        case 91:
            t = chiave + r1 + "," + r2;
            f[0] = r1;
            f[1] = r2;
            break;
        default:
            return esito;
    }
    esito.testo = utf8_sinistra(t, 40);
    return esito;
}

std::string controlla_dati_elemento(std::uint16_t tipo, const celle_elemento& celle, int& riga) {
    riga = 0;
    const forma_elemento& forma = forma_elemento_tipo(tipo);
    const riga_linguaggio* comando = riga_del_codice(tipo);
    for (int r = 1; r <= forma.righe; ++r) {
        const riga_elemento& e = forma.riga[r - 1];
        const auto i = static_cast<std::size_t>(r - 1);
        const bool richiesto = i < campi_richiesti(*comando) && !comando->campi[i].facoltativo;
        const std::string t = togli_spazi_esterni(celle[r - 1].str());
        riga = r;
        if (e.lista == rl::stato) {
            // the states the command's reader takes, in either case
            if (!t.empty() && stato_del_comando(tipo, t).empty())
                return togli_spazi_esterni(e.etichetta) + ": stato " + t + " non ammesso! Valori ammessi: " +
                       elenco_stati(*comando) + " (un clic sulla riga li propone)";
            continue;
        }
        if (e.lista == rl::archivio) {
            // the record the command begins with: chosen now, or the one the field codes
            std::string motivo;
            const long long c = codice_scelto != 0 ? codice_scelto : codice_campo(tipo, r, &motivo);
            std::string nome = togli_spazi_esterni(e.etichetta);
            if (nome.ends_with('=')) nome.pop_back();
            // a code the command check refuses ("17.9"), given or not
            if (!motivo.empty()) return nome + ": " + motivo + "! Un clic sulla riga apre l'elenco";
            // an optional code typed: a word, a number out of the field's range or a code the
            // archive does not hold is refused, never composed
            const std::string codice = togli_spazi_esterni(campo(r).str());
            if (!richiesto && codice_scelto == 0 && !codice.empty()) {
                std::string errore;
                const bool ammesso = campo_ammesso(*comando, comando->campi[i], codice, nessun_parametro,
                                                   errore, nullptr, c == 0);
                if (ammesso && c != 0 && (c < 1 || c > conta_archivio(e.tipo_elenco)))
                    errore = "non presente in archivio";
                if (!ammesso || !errore.empty())
                    return nome + ": codice " + codice + " non valido (" + errore +
                           ")! Un clic sulla riga apre l'elenco";
            }
            if (!richiesto || (c >= 1 && c <= conta_archivio(e.tipo_elenco))) continue;
            return nome + ": nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco";
        }
        if (t.empty() && !richiesto) continue;
        std::string messaggio;
        const campo_comando& limiti = comando->campi[i];
        const auto v =
            valore_ammesso(e.etichetta, t, limiti.minimo, limiti.massimo, messaggio, limiti.intero);
        // the range as the command's field gives it
        const std::string ammessi = testo_valori_ammessi(limiti.minimo, limiti.massimo, limiti.intero);
        // every refusal of a value gives the field's range
        const auto con_ammessi = [&](const std::string& m) {
            return m.ends_with(ammessi) ? m.substr(0, m.size() - ammessi.size()) + testo_ammessi_campo(limiti)
                                        : m;
        };
        if (!v) return con_ammessi(messaggio);
        if (!primo_valore_crea(limiti, *v))
            return togli_spazi_esterni(e.etichetta) + ": valore " + t + " fuori dai limiti! " +
                   testo_ammessi_campo(limiti);
        // the command keeps 10 characters of a value
        if (utf8_lunghezza(t) > 10)
            return togli_spazi_esterni(e.etichetta) + ": valore " + t +
                   " troppo lungo (al massimo 10 caratteri)!";
        // the value as composed, by the field's rule the check of the command applies ("1e-320")
        // ("1e-320"): refused as any malformed value
        if (std::string errore;
            !campo_ammesso(*comando, limiti, cella(celle[r - 1]), nessun_parametro, errore)) {
            // the reader's text of a value that is no number, with this value in it
            const std::string segnaposto = "\x01";
            valore_ammesso(e.etichetta, segnaposto, limiti.minimo, limiti.massimo, messaggio, limiti.intero);
            if (const auto p = messaggio.find(segnaposto); p != std::string::npos) messaggio.replace(p, 1, t);
            return con_ammessi(messaggio);
        }
    }
    riga = 0;
    return {};
}

bool conferma_dati_elemento(std::uint16_t tipo, const celle_elemento& celle, int& riga) {
    const std::string rifiuto = controlla_dati_elemento(tipo, celle, riga);
    if (!rifiuto.empty()) {
        ui().messaggio(tipo_messaggio::errore, rifiuto);
        return false;
    }
    componi_dati_elemento(tipo, celle);
    return true;
}

void componi_dati_elemento(std::uint16_t tipo, const celle_elemento& celle) {
    scelta_annullata = 0;
    testo_comando.svuota();
    const double portata = codice_scelto >= 1 && codice_scelto <= conta_archivio(elenco_diffusori)
                               ? bocchette[codice_scelto].qnom
                               : 0;
    const campi_elemento campi = {campo_comando_1, campo_comando_2, campo_comando_3, campo_comando_4};
    const comando_elemento esito =
        componi_comando_elemento(tipo, celle, campi, codice_scelto, dati_generali.tipo_rete, portata);
    testo_comando = esito.testo;
    for (int n = 1; n <= 4; ++n) campo(n) = esito.campi[n - 1];
}

}  // namespace idraven

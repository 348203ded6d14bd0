#include "input/controlli_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "components/discontinuita_rami.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/insiemi_rete.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "input/parti_nodi.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"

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

// A plain number is a branch length, m.
constexpr riga_linguaggio riga_lunghezza{"", 0, 1, {campo_comando{genere_valore::numero, 0, 100000}}};
// Any other number of a text with "=" only needs to be finite and within valore_massimo.
constexpr double valore_massimo = valore_massimo_comandi;

// X, Y, Z, W as the study gave them and the drawing's own texts set them.
double parametri_visti[4] = {};

// The value of parameter X, Y, Z, W (as seen in the texts) or A, B, C, D; -999 for any other
// letter.
double parametro(char lettera) {
    switch (lettera) {
        case 'X':
            return parametri_visti[0];
        case 'Y':
            return parametri_visti[1];
        case 'Z':
            return parametri_visti[2];
        case 'W':
            return parametri_visti[3];
        case 'A':
        case 'B':
        case 'C':
        case 'D':
            return valore_parametro(lettera);
        default:
            return -999;
    }
}

}  // namespace

// A code the archives read lack: the text would be analysed without its record, or with a
// record the user did not type.
bool codice_presente(archivio_codice archivio, long long codice, std::string& errore) {
    const auto presente = [&]() -> bool {
        switch (archivio) {
            case archivio_codice::nessuno:
                return true;
            case archivio_codice::tubazioni:
                return esiste_tubazione(codice);
            case archivio_codice::pompe:
                return pompa_in_archivio(codice);
            case archivio_codice::valvole:
                return valvola_in_archivio(codice);
            case archivio_codice::serie_tubi:
                return serie_tubi_in_archivio(codice);
            case archivio_codice::serie_progetto:
                return serie_progetto_in_archivio(codice);
            case archivio_codice::serie_canali:
                return serie_canali_in_archivio(codice);
            case archivio_codice::serie_valvole:
                return serie_valvole_in_archivio(codice);
            case archivio_codice::serie_detentori:
                return serie_detentori_presente(codice);
            case archivio_codice::detentori:
                return detentore_in_archivio(codice);
            case archivio_codice::fluidi:
                return fluido_in_archivio(codice);
            case archivio_codice::bocchette:
                return bocchetta_in_archivio(codice);
            case archivio_codice::fancoil:
                return fancoil_in_archivio(codice);
            case archivio_codice::discontinuita:
                return codice <= 1000000 && esiste_disc_rete(static_cast<std::int32_t>(codice));
            case archivio_codice::idranti:
                return idrante_in_archivio(codice);
            case archivio_codice::irrigatori:
                return irrigatore_in_archivio(codice);
            case archivio_codice::radiatori:
                return codice == 0 || codice <= num_radiatori;
            // a record without its outlet law is refused with its user by the calculation
            case archivio_codice::generici:
                return codice <= std::min<int>(num_generici, max_erogatori);
        }
        return true;
    };
    if (presente()) return true;
    // a named series whose pipes the archive has lost is named as such
    rifiuto_serie_tubi vuota;
    if (archivio == archivio_codice::serie_tubi) vuota = serie_tubi_senza_tubi(codice);
    if (archivio == archivio_codice::serie_progetto) vuota = serie_progetto_senza_tubi(codice);
    errore = vuota.motivo.empty()
                 ? "codice " + std::string(nome_archivio(archivio, rete_di_canali())) + " inesistente"
                 : vuota.motivo;
    return false;
}

namespace {

// A value as typed for a message: 3 decimals, or 4 significant figures with an exponent when
// that would be long.
std::string testo_valore_dato(double v) {
    if (std::fabs(v) < 1e6) return str_reale(v, 1, 3);
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.4g", v);
    return testo;
}

// The row of text t, and the part of it that holds the values; a text with "=" that is no
// command of the language gets no row (libero); false when the text carries no value (a
// name, a keyword alone, a word).
bool campo_del_testo(const std::string& t, const riga_linguaggio*& riga, bool& libero, std::string& resto) {
    libero = false;
    riga = riga_con_valori(t);
    if (riga != nullptr) {
        resto = t.substr(riga->chiave.size());
        return true;
    }
    if (const std::size_t uguale = t.find('='); uguale != std::string::npos) {
        libero = true;
        resto = t.substr(uguale + 1);
        return true;
    }
    // a number (with its parameter letter) is a branch length; a lone letter may be a mark
    const campo_letto v = leggi_campo(t, parametro);
    if (v.genere != genere_campo::numero || (t.size() == 1 && std::isnan(v.valore))) return false;
    riga = &riga_lunghezza;
    resto = t;
    return true;
}

// The words around a text in a line that names it.
struct parti_riga {
    std::string prima;
    std::string dopo;
};

// prima + testo + dopo of the whole wording where the error report shows it whole, else of the
// shorter one; where that is still too wide the text is cut to fit and ends in "...": the
// report would cut the line with no sign.
std::string riga_del_testo(std::string_view testo, const parti_riga& intera, const parti_riga& breve) {
    const auto fisso = [](const parti_riga& p) { return utf8_lunghezza(p.prima) + utf8_lunghezza(p.dopo); };
    const std::size_t lunghezza = utf8_lunghezza(testo);
    if (fisso(intera) + lunghezza <= larghezza_voce_report)
        return intera.prima + std::string(testo) + intera.dopo;
    if (fisso(breve) + lunghezza <= larghezza_voce_report)
        return breve.prima + std::string(testo) + breve.dopo;
    constexpr std::string_view taglio = "...";
    const std::size_t occupato = fisso(breve) + taglio.size();
    const std::size_t resta = occupato < larghezza_voce_report ? larghezza_voce_report - occupato : 0;
    return breve.prima + utf8_sinistra(testo, resta) + std::string(taglio) + breve.dopo;
}

std::string testo_linea(std::uint16_t n) {
    const std::int32_t l = linea_del_testo(n);
    return l > 0 ? "linea" + str_intero(l, 5) + " " : std::string();
}

// The branches that have their length from a text, and whether a length is given for every
// branch: read from all the texts on the first question and kept, since the texts, the branches
// and the parameters stay as they are while the texts are checked.
class lunghezze_dei_testi {
public:
    // Whether branch ramo has its length from a text. The text that asks is no length and no
    // length for every branch, so it never answers for itself.
    bool del_ramo(std::int32_t ramo) {
        if (!letto_) leggi();
        return per_ogni_ramo_ || (ramo > 0 && static_cast<std::size_t>(ramo) < rami_.size() &&
                                  rami_[static_cast<std::size_t>(ramo)]);
    }

private:
    void leggi() {
        letto_ = true;
        for (std::uint16_t m = 1; m <= num_testi; ++m) {
            const std::string testo = testi[m].str();
            const riga_linguaggio* riga = nullptr;
            bool libero = false;
            std::string resto;
            if (!campo_del_testo(testo, riga, libero, resto) || libero) continue;
            if (riga->nome == parola_chiave::TL || riga->nome == parola_chiave::LT) {
                per_ogni_ramo_ = true;
                return;
            }
            if (riga != &riga_lunghezza || leggi_testo_ramo(testo, parametro).genere != testo_ramo::lunghezza)
                continue;
            const std::int32_t ramo = cerca_ramo_punto(testi_x[m], testi_y[m]);
            if (ramo <= 0) continue;
            const auto r = static_cast<std::size_t>(ramo);
            if (rami_.size() <= r) rami_.resize(r + 1);
            rami_[r] = true;
        }
    }

    bool letto_ = false;
    bool per_ogni_ramo_ = false;
    std::vector<bool> rami_;
};

// The units a length may be typed with: a length is typed in metres, without its unit.
constexpr std::string_view unita_lunghezza[] = {"M", "MT", "ML", "METRI", "METRO", "CM", "MM"};

// A number followed by a unit of length ("10 m", "10M", "2.5 metri", "12,5 m"): whether the
// number has a decimal comma; nullopt when the text is no such length.
std::optional<bool> lunghezza_con_unita(std::string_view t) {
    const std::size_t fine = t.find_first_not_of("0123456789.,+- ");
    if (fine == std::string_view::npos || fine == 0) return std::nullopt;
    const std::string unita = maiuscolo_testo(senza_spazi(t.substr(fine)));
    const auto& u = unita_lunghezza;
    if (std::find(std::begin(u), std::end(u), unita) == std::end(u)) return std::nullopt;
    const std::string numero = senza_spazi(t.substr(0, fine));
    if (leggi_campo(numero, parametro).genere == genere_campo::numero) return false;
    if (con_virgola_decimale(numero)) return true;
    return std::nullopt;
}

// A fitting word's count, where the kind's fitting reader takes text n: written right after the
// word's three letters and within its field, or none at all ("CURVA", "CURVA 90°"). A count the
// reader would not read ("CURVA=2") would place one fitting under a calculation called OK; where
// the fitting changes no figure (building drainage) the text passes as its reader takes it.
bool pezzi_del_testo(std::uint16_t n, bool nomina) {
    const std::string t = maiuscolo(stringa(testi[n].str())).str();
    const riga_linguaggio* pezzo = pezzo_del_lettore(t);
    if (pezzo == nullptr || senza_effetto_nel_tipo(*pezzo)) return true;
    std::string numero, errore;
    const coda_pezzo coda = coda_del_pezzo(t, numero);
    if (coda == coda_pezzo::senza_numero ||
        (coda == coda_pezzo::numero && campo_ammesso(*pezzo, *pezzo->conteggio, numero, parametro, errore)))
        return true;
    if (!nomina) return false;
    const std::string linea = testo_linea(n);
    if (coda == coda_pezzo::numero) {
        const parti_riga parti{linea + errore + ": ", ""};
        segnala_errore_testo(n, riga_del_testo(testi[n].str(), parti, parti));
        return false;
    }
    // how the count is written stays on the line: the wording is shortened, then the text cut
    const std::string consiglio = " " + come_si_scrive_pezzi(pezzo->chiave);
    segnala_errore_testo(
        n, riga_del_testo(testi[n].str(), {linea + std::string(numero_pezzi_non_valido) + ": ", consiglio},
                          {linea + "numero di pezzi: ", consiglio}));
    return false;
}

// A gas fluid text with more than its word ("GAS PROPANO", "GASOLIO=1") or named by no word of
// the table ("PROPANO", "CITTÀ") where the kind reads the fluid: the network would be sized for
// another fluid than the one written, under a calculation called OK.
bool fluido_del_testo(std::uint16_t n, bool nomina) {
    if (!rete_gas() || !fluido_non_valido(maiuscolo(stringa(testi[n].str())).str())) return true;
    if (!nomina) return false;
    const std::string linea = testo_linea(n);
    const std::string consiglio = " " + come_si_scrive_fluido();
    segnala_errore_testo(n, riga_del_testo(testi[n].str(), {linea + "fluido non valido: ", consiglio},
                                           {linea + "fluido: ", consiglio}));
    return false;
}

// The check of text n; lunghezze is shared by the texts of one check.
bool valori_del_testo(std::uint16_t n, bool nomina, lunghezze_dei_testi& lunghezze) {
    const std::string t = testi[n].str();
    const riga_linguaggio* riga = nullptr;
    bool libero = false;
    std::string resto;
    if (t.empty()) return true;
    if (!pezzi_del_testo(n, nomina) || !fluido_del_testo(n, nomina)) return false;
    if (!campo_del_testo(t, riga, libero, resto)) {
        // a text that begins as a number and is none: a note where a mark shows it ("3/4\"", "2%"),
        // where it lies beside no branch, or where it holds a blank ("2 rubinetti") and its branch
        // needs no length from it (drainage needs none); otherwise a length mistyped ("4O"), and
        // so is a number with a decimal comma ("4,5") anywhere
        const testo_ramo genere = leggi_testo_ramo(t, parametro).genere;
        if (genere != testo_ramo::nota && genere != testo_ramo::nota_con_spazi &&
            genere != testo_ramo::malformato)
            return true;
        const std::int32_t ramo = cerca_ramo_punto(testi_x[n], testi_y[n]);
        // whether the branch has its length from another text: asked only where it decides
        const auto altra = [&] { return ramo != 0 && (rete_scarichi() || lunghezze.del_ramo(ramo)); };
        if (!con_virgola_decimale(t) &&
            (genere == testo_ramo::nota || ramo == 0 || (genere == testo_ramo::nota_con_spazi && altra()))) {
            scrivi_riga_tabulato(
                riga_del_testo(t, {testo_linea(n) + "avviso: testo non letto come lunghezza: ", ""},
                               {testo_linea(n) + "avviso: non letto come lunghezza: ", ""}));
            return true;
        }
        if (nomina) {
            const std::string linea = testo_linea(n);
            const auto con_unita = lunghezza_con_unita(t);
            // where the branch has its length elsewhere the text may be a note: the line says how
            // one is written, unless it is a number with a decimal comma
            const bool consiglio = !con_virgola_decimale(t) && !con_unita.value_or(false) && altra();
            const std::string nota = consiglio ? " (per una nota scrivere % davanti)" : "";
            const std::string nota_breve = consiglio ? " (nota: % davanti)" : "";
            if (con_unita) {
                const std::string prima = *con_unita ? "usare il punto decimale, " : "";
                const std::string breve = *con_unita ? "punto decimale, " : "";
                const std::string metri = linea + "numero non valido (" + breve + "metri, senza unità): ";
                const std::string in_metri =
                    linea + "numero non valido (" + prima + "lunghezza in metri, senza unità): ";
                // with the note's mark the unit is named where the line holds both
                const parti_riga intera =
                    consiglio ? parti_riga{metri, nota_breve} : parti_riga{in_metri, ""};
                const parti_riga corta =
                    consiglio ? parti_riga{linea + "numero non valido: ", nota_breve} : parti_riga{metri, ""};
                segnala_errore_testo(n, riga_del_testo(t, intera, corta));
            } else {
                segnala_errore_testo(n, riga_del_testo(t, {linea + numero_non_valido(t) + ": ", nota},
                                                       {linea + "numero non valido: ", nota_breve}));
            }
        }
        return false;
    }
    std::string errore;
    if (!libero) {
        // a command the kind does not read is named ignored by its reader: only the form of its
        // values is checked, not the range or archive of the kinds that read it
        if (valori_ammessi(*riga, resto, parametro, errore, codice_presente,
                           !letto_nel_tipo(*riga) || rifiutato_dal_lettore(riga->nome)))
            return true;
    } else if (const riga_linguaggio* spazi = riga_con_spazi_uguale(t)) {
        // no reader takes a keyword with a blank before its "=": the command would be lost
        errore = "spazi prima di '=' (il comando si scrive " + std::string(spazi->chiave) + ")";
    } else if (const std::string chiave = chiave_sconosciuta(t); !chiave.empty()) {
        // written as a command and none ("PAN=300" for PAM=300): its reader would pass over it
        // under a calculation called OK; a note is written after "%"
        if (nomina) {
            const std::string radice = chiave.substr(0, chiave.size() - 1);
            const std::string motivo = riga_senza_valori(radice) != nullptr
                                           ? "comando senza valori (si scrive " + radice + ")"
                                           : std::string("comando sconosciuto");
            const std::string testa = testo_linea(n) + motivo + ": ";
            segnala_errore_testo(n, riga_del_testo(t, {testa, " (per una nota scrivere % davanti)"},
                                                   {testa, " (nota: % davanti)"}));
        }
        return false;
    } else {
        // a text that is no command: words pass, numbers need only be finite and within
        // valore_massimo
        const auto fuori = [&](std::string_view campo) {
            const campo_letto v = leggi_campo(campo, parametro);
            if (v.genere != genere_campo::numero ||
                (std::isfinite(v.valore) && std::fabs(v.valore) <= valore_massimo))
                return false;
            errore = std::isfinite(v.valore) ? "valore fuori dai limiti " + testo_limite(-valore_massimo) +
                                                   ".." + testo_limite(valore_massimo)
                                             : "valore non numerico o parametro non definito";
            return true;
        };
        const auto campi = campi_valori(resto);
        if (std::none_of(campi.begin(), campi.end(), fuori)) return true;
    }
    if (nomina) {
        const parti_riga parti{testo_linea(n) + errore + ": ", ""};
        segnala_errore_testo(n, riga_del_testo(t, parti, parti));
    }
    return false;
}

}  // namespace

bool valori_testo_validi(std::uint16_t n, bool nomina) {
    lunghezze_dei_testi lunghezze;
    return valori_del_testo(n, nomina, lunghezze);
}

namespace {

// The general data with their plausible ranges.
struct dato_generale {
    const char* nome;
    double tdati_generali::*campo;
    double minimo;
    double massimo;
};
// Fields whose meaning changes with the kind have the ranges of the heating form in heating
// networks (where they are temperatures, heights and volumes); elsewhere physical bounds, or
// only finite and within valore_massimo.
constexpr dato_generale dati_con_limiti[] = {
    {"perdita ammessa", &tdati_generali::perdita_ammessa, 0, 100000},
    {"pressione gas", &tdati_generali::pressione_gas, 0, 100000},
    {"diametro minimo", &tdati_generali::diametro_minimo, 0, valore_massimo},
    {"pressione valvola sicurezza", &tdati_generali::pressione_valvola_sicurezza, -valore_massimo,
     valore_massimo},
    {"temperatura aria", &tdati_generali::temperatura_aria, -100, 1000},
    {"altitudine", &tdati_generali::altitudine, -1000, 9000},
    {"temperatura mandata", &tdati_generali::temperatura_mandata, -100, 1000},
    {"temperatura esterna", &tdati_generali::temperatura_esterna, -100, 100},
    {"volume caldaia", &tdati_generali::volume_caldaia, 0, valore_massimo},
    {"pressione minima erogatori", &tdati_generali::pressione_minima_erogatori, -valore_massimo,
     valore_massimo},
    {"salto termico", &tdati_generali::salto_termico, -valore_massimo, valore_massimo},
    {"temperatura ambiente", &tdati_generali::temperatura_ambiente, -100, 1000},
    {"riempimento", &tdati_generali::riempimento, -valore_massimo, valore_massimo},
};
constexpr dato_generale dati_riscaldamento[] = {
    {"temperatura mandata", &tdati_generali::temperatura_mandata, 30, 99},
    {"salto termico", &tdati_generali::salto_termico, 3, 30},
    {"temperatura ambiente", &tdati_generali::temperatura_ambiente, 0, 30},
    {"altezza max impianto", &tdati_generali::pressione_alimentazione, 0, 99},
    {"volume caldaia", &tdati_generali::volume_caldaia, 0, 99999},
    {"pressione valvola sicurezza", &tdati_generali::pressione_valvola_sicurezza, 0, 100},
};

bool dato_nei_limiti(const dato_generale& d) {
    const double v = dati_generali.*d.campo;
    if (std::isfinite(v) && v >= d.minimo && v <= d.massimo) return true;
    if (!std::isfinite(v)) {
        const std::string riga = std::string("dato generale ") + d.nome + " non numerico";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        return false;
    }
    // a large value or range goes on a second line rather than being cut, here and in the
    // error report ("[nnn] " before it)
    const std::string dato = std::string("dato generale ") + d.nome + "=" + testo_valore_dato(v);
    const std::string limiti = "fuori dai limiti " + testo_limite(d.minimo) + ".." + testo_limite(d.massimo);
    if (dato.size() + 1 + limiti.size() <= larghezza_voce_report) {
        scrivi_riga_rossa(dato + " " + limiti);
        registra_errore(dato + " " + limiti);
    } else {
        scrivi_riga_rossa(dato);
        scrivi_riga_rossa("  " + limiti);
        registra_errore(dato + " fuori dai limiti");
    }
    return false;
}

// A general datum that is a code into an archive: outside it the calculation would find no
// record (no pipes to size, no valves to place).
bool codice_nel_archivio(const char* nome, long long codice, bool presente) {
    if (presente) return true;
    const std::string riga =
        std::string("dato generale ") + nome + "=" + str_intero(codice, 0) + " inesistente";
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    return false;
}

// The series of the general data that names a series the pipe archive has lost the pipes of.
bool serie_progetto_con_tubi(long long serie) {
    const rifiuto_serie_tubi vuota = serie_progetto_senza_tubi(serie);
    if (vuota.motivo.empty()) return true;
    const std::string dato = "dato generale ";
    const std::size_t larghezza = larghezza_voce_report - dato.size();
    // the series' name on a line of its own where the line would be too wide
    if (vuota.nome_nella_riga(larghezza)) {
        scrivi_riga_rossa(dato + vuota.riga(larghezza));
    } else {
        scrivi_riga_rossa(dato + vuota.motivo + ":");
        scrivi_riga_rossa("  " + vuota.nome);
    }
    registra_errore(dato + vuota.motivo);
    return false;
}

bool codici_archivi_validi() {
    const tdati_generali& d = dati_generali;
    bool validi = serie_progetto_con_tubi(d.serie_progetto) &&
                  codice_nel_archivio("serie tubi", d.serie_progetto,
                                      serie_progetto_in_archivio(d.serie_progetto));
    // 0 places no valve
    if (!codice_nel_archivio("serie valvole", d.serie_valvole, serie_valvole_in_archivio(d.serie_valvole)))
        validi = false;
    // codes up to 0 take the kind's fluid; fire, air and aqueduct networks set their own, and
    // gas names a fluid it has not
    if (!rete_antincendio() && !rete_aeraulica() && !rete_acquedotto() && !rete_gas() &&
        !codice_nel_archivio("fluido", d.fluido, d.fluido <= num_fluidi))
        validi = false;
    // the slot is a lockshield series only where heating balances with it
    if (rete_riscaldamento() && d.bilanciamento_globale == 1 &&
        !codice_nel_archivio("serie detentori", d.serie_detentori,
                             serie_detentori_presente(d.serie_detentori)))
        validi = false;
    return validi;
}
}  // namespace

void segnala_errore_testo(std::uint16_t n, std::string_view messaggio) {
    // a pass that meets the same fault of the text again
    if (n != 0 && testi_errore[n] == 1 && errore_nel_log(messaggio)) return;
    if (n != 0) testi_errore[n] = 1;
    registra_errore(messaggio);
    scrivi_riga_rossa("[" + str_intero(n, 3) + "] " + std::string(messaggio));
}

std::string testo_ignorato(std::uint16_t n, std::string_view cosa, std::string_view motivo,
                           std::string_view motivo_breve, std::string_view ignorato) {
    const std::string linea = testo_linea(n);
    const std::string coda = " " + std::string(ignorato) + ": ";
    return riga_del_testo(cosa, {linea, coda + std::string(motivo)},
                          {linea, coda + std::string(motivo_breve)});
}

void segnala_testo_ignorato(std::uint16_t n, std::string_view cosa, std::string_view motivo,
                            std::string_view motivo_breve, std::string_view ignorato) {
    if (n != 0) testi_ignorati[n] = 1;
    segnala_errore_testo(n, testo_ignorato(n, cosa, motivo, motivo_breve, ignorato));
}

std::string nome_tagliato(std::uint16_t n, std::string_view testo, std::string_view tenuto) {
    const std::string linea = testo_linea(n);
    const std::string kept = " " + std::string(tenuto);
    const std::string caratteri = std::to_string(utf8_lunghezza(tenuto));
    return riga_del_testo(testo, {linea + "nome ", " tagliato a " + caratteri + " caratteri:" + kept},
                          {linea, " tagliato:" + kept});
}

void segnala_errore_rete(std::uint16_t, std::string_view messaggio) { registra_errore(messaggio); }

std::string riga_rami_senza_lunghezza(std::size_t larghezza) {
    std::vector<std::int32_t> senza;
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (!(rami[i].lunghezza > 0)) senza.push_back(i);
    if (senza.empty()) return {};
    std::string riga =
        senza.size() == 1 ? "lunghezza non definita nel ramo" : "lunghezza non definita nei rami";
    for (std::size_t k = 0; k < senza.size(); ++k) {
        const std::string numero = (k == 0 ? " " : ", ") + str_intero(senza[k]);
        const bool ultimo = k + 1 == senza.size();
        if (riga.size() + numero.size() + (ultimo ? 0 : 5) > larghezza) {
            riga += ", ...";
            break;
        }
        riga += numero;
    }
    return riga;
}

bool controlla_lunghezze() {
    if (rete_scarichi() || num_linee == 0) return true;
    const std::string riga = riga_rami_senza_lunghezza(larghezza_voce_report);
    if (riga.empty()) return true;
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (!(rami[i].lunghezza > 0) && errori_rami[i] == 0) errori_rami[i] = 1;
    // the sizing of some kinds checks again: one error per fault
    if (!errore_nel_log(riga)) segnala_errore_rete(0, riga);
    return false;
}

namespace {

// For each node number 0..the highest end, the branches that meet it (a branch from a node to
// itself once); empty when an end lies outside 0..1,000,000.
std::vector<std::int32_t> rami_per_estremo() {
    const std::int32_t massimo = estremo_massimo_rami();
    if (massimo < 0) return {};
    std::vector<std::int32_t> conteggio(static_cast<std::size_t>(massimo) + 1, 0);
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        ++conteggio[static_cast<std::size_t>(r.nodo_iniz)];
        if (r.nodo_fin != r.nodo_iniz) ++conteggio[static_cast<std::size_t>(r.nodo_fin)];
    }
    return conteggio;
}

}  // namespace

bool controlla_collegamenti() {
    bool ok = true;
    // a branch is connected when another branch meets one of its ends
    const std::vector<std::int32_t> conteggio =
        num_rami > 0 ? rami_per_estremo() : std::vector<std::int32_t>{};
    const auto collegato = [&](std::int32_t i) {
        if (conteggio.empty()) return ramo_collegato(static_cast<std::int16_t>(i));
        const tramo& r = rami[i];
        return conteggio[static_cast<std::size_t>(r.nodo_iniz)] > 1 ||
               conteggio[static_cast<std::size_t>(r.nodo_fin)] > 1;
    };
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (collegato(i)) continue;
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
    // after an analysis stopped at a capacity the users were not examined: nothing to say;
    // outlets refused for a record without its law are named by their refusal, not missing
    if (num_utenze < 1 && stop_calcolo == 0) {
        if (erogatori_senza_legge.empty()) {
            scrivi_riga_rossa("Non sono state definite utenze");
            registra_errore("Non sono state definite utenze");
        }
        utenze_ok = false;
    }
    const bool pompe = verifica_codici_pompe();
    return lunghezze && utenze_ok && pompe;
}

void controlla_portate_negative(bool (*negativa)(int d)) {
    if (num_rami < 1 || dati_generali.quote_variabili == 1) return;
    bool scritte = false;
    for (int d = 1; d <= num_derivazioni; ++d) {
        const std::uint16_t b = derivazioni[d].ramo[1];
        if (b == 0 || !negativa(d)) continue;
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

bool nodo_adatto_utenza(int modo, std::int32_t nodo) {
    if (modo == 0) {
        for (int i = 1; i <= std::min<int>(num_ingressi, max_sottoreti); ++i)
            if (reti_ingresso[i].nn > 0 && reti_ingresso[i].nodo[1] == nodo) return true;
        return false;
    }
    for (int d = 1; d <= num_derivazioni; ++d) {
        const trete& t = derivazioni[d];
        if (t.nodofinale == nodo) return true;
        if (rete_radiatori())
            for (int k = 2; k <= t.nodi_memorizzati(); ++k)
                if (t.nodo[k] == nodo) return true;
    }
    return false;
}

bool rete_calcolata_ad_albero() {
    return rete_gas() || rete_idrosanitaria() || rete_scarichi() || rete_aeraulica();
}

// The first loop of the drawing by its branches, empty for a tree: a branch whose two ends
// the branches before it already join closes the loop of itself and the way between its
// ends.
std::vector<std::int32_t> prima_maglia_disegno(std::int32_t escluso) {
    const auto valido = [](std::int32_t n) { return n >= 1 && n <= num_nodi; };
    const auto indice = [](std::int32_t n) { return static_cast<std::size_t>(n); };
    // the branches taken so far, by node
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> vicini(indice(num_nodi) + 1);
    parti_nodi parti(num_nodi);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t a = rami[b].nodo_iniz;
        const std::int32_t c = rami[b].nodo_fin;
        if (b == escluso || !valido(a) || !valido(c)) continue;
        if (parti.unisci(a, c)) {
            vicini[indice(a)].emplace_back(c, b);
            vicini[indice(c)].emplace_back(a, b);
            continue;
        }
        // the way from a to c over the branches taken: a walk from a marking how each node was reached
        std::vector<std::int32_t> da_ramo(indice(num_nodi) + 1, 0);
        std::vector<std::int32_t> da_nodo(indice(num_nodi) + 1, 0);
        std::vector<std::int32_t> coda{a};
        da_nodo[indice(a)] = a;
        for (std::size_t i = 0; i < coda.size() && da_nodo[indice(c)] == 0; ++i)
            for (const auto& [m, r] : vicini[indice(coda[i])])
                if (da_nodo[indice(m)] == 0) {
                    da_nodo[indice(m)] = coda[i];
                    da_ramo[indice(m)] = r;
                    coda.push_back(m);
                }
        std::vector<std::int32_t> anello{b};
        for (std::int32_t n = c; n != a && da_ramo[indice(n)] != 0; n = da_nodo[indice(n)])
            anello.push_back(da_ramo[indice(n)]);
        return anello;
    }
    return {};
}

// Two branches at the node joined by the branches away from it.
bool nodo_su_maglia(std::int32_t nodo) {
    if (nodo < 1 || nodo > num_nodi) return false;
    parti_nodi parti(num_nodi);
    const auto valido = [](std::int32_t n) { return n >= 1 && n <= num_nodi; };
    std::vector<std::int32_t> vicini;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t a = rami[b].nodo_iniz;
        const std::int32_t c = rami[b].nodo_fin;
        if (!valido(a) || !valido(c) || a == c) continue;
        if (a == nodo || c == nodo) {
            vicini.push_back(a == nodo ? c : a);
            continue;
        }
        parti.unisci(a, c);
    }
    for (std::size_t i = 0; i < vicini.size(); ++i)
        for (std::size_t j = i + 1; j < vicini.size(); ++j)
            if (parti.radice(vicini[i]) == parti.radice(vicini[j])) return true;
    return false;
}

bool utenza_lasciata_alla_rete(std::int32_t nodo) {
    if (!rete_calcolata_ad_albero()) return false;
    int rami_nodo = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b)
        if (rami[b].nodo_iniz == nodo || rami[b].nodo_fin == nodo) ++rami_nodo;
    return rami_nodo < 3 || nodo_su_maglia(nodo);
}

void verifica_nodo_utenza(int modo, std::int32_t nodo, std::uint16_t, std::string_view, bool& ok) {
    ok = nodo_adatto_utenza(modo, nodo);
    if (ok) return;
    if (modo == 0)
        scrivi_riga_tabulato("nodo=" + str_intero(nodo, 4) +
                             " I comandi utenza andrebbero collocati nei nodi ingresso");
    else if (!rete_antincendio())
        scrivi_riga_tabulato("nodo=" + str_intero(nodo, 4) +
                             " I comandi utenza andrebbero collocati nei nodi terminali di uscita");
}

void stampa_errori_calcolo() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%report errori calcolo=" + str_intero(num_log_errori, 3));
    for (int i = 1; i <= righe_log_errori(); ++i)
        scrivi_riga_tabulato("[" + str_intero(i, 3) + "] " + log_errori[i].str());
}

}  // namespace idraven

namespace idraven {

bool valori_rifiutati_nel_tipo_finale = false;

namespace {
constexpr const char* riga_valori_non_ammessi =
    "valori non ammessi nei testi o nei dati generali: calcolo non eseguito";
// the kind the texts of the calculation under way were checked under; -1 none
std::int16_t tipo_controllato = -1;
// the kind last seen by segui_tipo_rete, and every change of it since the check: the text that
// made it and the kind it made
std::int16_t tipo_seguito = -1;
std::vector<std::pair<std::uint16_t, std::int16_t>> cambi_tipo;

}  // namespace

std::array<std::string, 3> parole_comando_altro_tipo(int tipo_testo, int tipo_rete) {
    const std::string altra = nome_breve_tipo_rete(tipo_testo);
    return {"comando di rete " + altra + " in rete " + nome_breve_tipo_rete(tipo_rete),
            "comando di rete " + altra, "rete " + altra};
}

namespace {

// The message of a text that changed the kind, text first: the kind names are shortened, never
// the text, to fit the error report.
std::string messaggio_cambio_tipo(std::uint16_t n, std::int16_t controllato, std::int16_t fatto,
                                  bool finale) {
    const std::string testa = testo_linea(n) + maiuscolo(stringa(testi[n].str())).str() + ": ";
    const std::string disegnata = nome_breve_tipo_rete(controllato);
    const std::string altra = nome_breve_tipo_rete(fatto);
    const std::array<std::string, 3> code = finale ? std::array<std::string, 3>{
                                                        "rete " + disegnata + " calcolata come " + altra,
                                                        disegnata + " calcolata come " + altra,
                                                        "calcolata come " + altra,
                                                    }
                                                  : parole_comando_altro_tipo(fatto, controllato);
    for (const std::string& c : code)
        if (utf8_lunghezza(testa) + c.size() <= larghezza_voce_report) return testa + c;
    return testa + code[2];
}

// The kind an imposta_rete_* gives, the current kind left as it was.
std::int16_t tipo_impostato_da(void (*imposta)()) {
    const std::uint8_t prima = dati_generali.tipo_rete;
    imposta();
    const std::int16_t tipo = dati_generali.tipo_rete;
    dati_generali.tipo_rete = prima;
    return tipo;
}

// Generic users (QH=) and hydrant totals (QT=) are read in every kind without setting one: in a
// kind of another medium they are named, and counted, as a text that changed the kind. A text
// already refused has its one red line.
void segnala_utenze_di_altro_tipo(std::int16_t controllato) {
    const auto t = static_cast<std::uint8_t>(controllato);
    const bool legge_qh = rete_generica(t) || rete_acquedotto(t) || rete_scarichi(t) || rete_fognature(t);
    const std::int16_t antincendio = tipo_impostato_da(imposta_rete_antincendio);
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        if (testi_ignorati[n] == 1) continue;
        const riga_linguaggio* riga = riga_con_valori(maiuscolo(stringa(testi[n].str())).str());
        if (riga == nullptr) continue;
        if (riga->nome == parola_chiave::QH && !legge_qh)
            segnala_errore_testo(
                n, messaggio_cambio_tipo(n, controllato, tipo_impostato_da(imposta_rete_generica), false));
        else if (riga->nome == parola_chiave::QT && controllato != antincendio)
            segnala_errore_testo(n, messaggio_cambio_tipo(n, controllato, antincendio, false));
    }
}

// Every text that made the drawing a network of another kind than drawn: named, and counted
// in the verdict, whether the kind stayed or a later text set it back.
void segnala_cambi_tipo(std::int16_t controllato) {
    segui_tipo_rete();
    const int finale = famiglia_tipo_rete(dati_generali.tipo_rete);
    std::vector<std::uint16_t> nominati;
    for (const auto& [n, fatto] : cambi_tipo) {
        if (famiglia_tipo_rete(fatto) == famiglia_tipo_rete(controllato)) continue;
        if (std::find(nominati.begin(), nominati.end(), n) != nominati.end()) continue;
        nominati.push_back(n);
        const bool resta = famiglia_tipo_rete(fatto) == finale;
        // a text refused for a kind that did not stay has its one red line
        if (!resta && testi_ignorati[n] == 1) continue;
        segnala_errore_testo(
            n, messaggio_cambio_tipo(n, controllato, resta ? dati_generali.tipo_rete : fatto, resta));
    }
    segnala_utenze_di_altro_tipo(controllato);
}
}  // namespace

void azzera_controllo_tipo() {
    tipo_controllato = -1;
    valori_rifiutati_nel_tipo_finale = false;
    tipo_seguito = -1;
    cambi_tipo.clear();
}

void segui_tipo_rete() {
    if (tipo_seguito >= 0 && dati_generali.tipo_rete != tipo_seguito && testo_corrente >= 1 &&
        testo_corrente <= num_testi)
        cambi_tipo.emplace_back(testo_corrente, dati_generali.tipo_rete);
    tipo_seguito = dati_generali.tipo_rete;
}

bool controlla_valori_comandi() {
    azzera_controllo_tipo();
    // the texts bind to the drawing through one index of it
    const passata_indice_disegno indice;
    // the texts are checked as texts of the kind the drawing is calculated as; a drawing its
    // texts made of another kind is named as such
    const std::int16_t disegnato = tipo_rete_disegnato();
    const std::uint16_t da_testo = decidi_tipo_rete(true);
    // the parameters first: a text may use one set by a later text
    for (int i = 1; i <= 4; ++i) parametri_visti[i - 1] = parametri_xyzw[i];
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = maiuscolo(stringa(testi[n].str())).str();
        static constexpr parola_chiave lettere[] = {parola_chiave::X, parola_chiave::Y, parola_chiave::Z,
                                                    parola_chiave::W};
        const auto definita = std::find_if(std::begin(lettere), std::end(lettere), [&](parola_chiave p) {
            return t.size() > chiave_di(p).size() && t.starts_with(chiave_di(p));
        });
        if (definita == std::end(lettere)) continue;
        const auto k = static_cast<std::size_t>(definita - std::begin(lettere));
        const campo_letto v = leggi_campo(t.substr(chiave_di(*definita).size()), parametro);
        // a nominal-diameter word defines it too
        parametri_visti[k] = v.genere != genere_campo::numero ? 1 : std::isfinite(v.valore) ? v.valore : 0;
    }
    bool validi = true;
    lunghezze_dei_testi lunghezze;
    for (std::uint16_t n = 1; n <= num_testi; ++n)
        if (!valori_del_testo(n, true, lunghezze)) validi = false;
    const auto proprio_del_riscaldamento = [](const dato_generale& d) {
        return std::any_of(std::begin(dati_riscaldamento), std::end(dati_riscaldamento),
                           [&](const dato_generale& r) { return r.campo == d.campo; });
    };
    for (dato_generale d : dati_con_limiti) {
        // an altitude in air-duct networks, with the one range of the text, the form and the
        // project reader (the field holds other data in other kinds)
        if (d.campo == &tdati_generali::altitudine && rete_di_canali()) {
            d.minimo = altitudine_aria.minimo;
            d.massimo = altitudine_aria.massimo;
        }
        if (!(rete_riscaldamento() && proprio_del_riscaldamento(d)) && !dato_nei_limiti(d)) validi = false;
    }
    // the supply datum under the name of what it is in the kind (heating's below)
    if (!rete_riscaldamento() &&
        !dato_nei_limiti(
            {dati_generali.con_pendenza_default() ? "pendenza default" : "pressione alimentazione",
             &tdati_generali::pressione_alimentazione, -1000, 1000000}))
        validi = false;
    if (rete_riscaldamento())
        for (const dato_generale& d : dati_riscaldamento)
            if (!dato_nei_limiti(d)) validi = false;
    if (!codici_archivi_validi()) validi = false;
    for (const std::string& riga : dati_generali_non_letti) {
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        validi = false;
    }
    if (!validi) {
        // the values were checked as the kind the texts made: that is named before the stop
        if (da_testo != 0) {
            cambi_tipo.emplace_back(da_testo, dati_generali.tipo_rete);
            segnala_cambi_tipo(disegnato);
        }
        scrivi_riga_rossa(riga_valori_non_ammessi);
    } else {
        tipo_controllato = disegnato;
        tipo_seguito = dati_generali.tipo_rete;
        if (da_testo != 0) cambi_tipo.emplace_back(da_testo, dati_generali.tipo_rete);
    }
    return validi;
}

bool controlla_valori_tipo_finale() {
    const std::int16_t controllato = std::exchange(tipo_controllato, -1);
    if (controllato < 0) return true;
    segnala_cambi_tipo(controllato);
    if (dati_generali.tipo_rete == controllato) return true;
    // a code's archive depends on the kind, and whether the kind reads the command at all
    const auto con_archivio = [](std::uint16_t n) {
        const riga_linguaggio* riga = riga_con_valori(maiuscolo(stringa(testi[n].str())).str());
        return riga != nullptr &&
               (riga->tipi != letto_in::ogni_tipo ||
                std::any_of(riga->campi.begin(), riga->campi.begin() + riga->num_campi,
                            [](const campo_comando& c) { return c.archivio != archivio_codice::nessuno; }));
    };
    bool validi = true;
    lunghezze_dei_testi lunghezze;
    // a text its reader already named is refused without a second line
    for (std::uint16_t n = 1; n <= num_testi; ++n)
        if (testi_marcati[n] == 0 && con_archivio(n) && !valori_del_testo(n, testi_errore[n] == 0, lunghezze))
            validi = false;
    if (!validi) scrivi_riga_rossa(riga_valori_non_ammessi);
    valori_rifiutati_nel_tipo_finale = !validi;
    return validi;
}

bool ramo_collegato(std::int16_t i) {
    const tramo& r = rami[i];
    for (std::int32_t j = 1; j <= num_rami; ++j) {
        if (j == i) continue;
        const tramo& a = rami[j];
        if (a.nodo_iniz == r.nodo_iniz || a.nodo_iniz == r.nodo_fin || a.nodo_fin == r.nodo_iniz ||
            a.nodo_fin == r.nodo_fin)
            return true;
    }
    return false;
}

}  // namespace idraven

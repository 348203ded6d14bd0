/*
 * Reads drawings and general data of the earlier project format into the drawing store and
 * dati_generali. analizza_cad parses a whole .cad file into a cad_letto (kind, valid lines, texts)
 * before anything changes. applica_cad then replaces the store's lines and texts, while
 * accoda_file_cad appends them only when all of them fit. A .tit file is read by leggi_dati_tit
 * into a copy of dati_generali, and the copy is assigned only when the whole file was read.
 * converti_vecchio_formato reads both files, applies them and writes the result with
 * scrivi_file_rete.
 */
#include "input/file_cad.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/righe_progetto.h"

namespace idraven {

namespace {

// One kept line of a .cad file, with its coordinates already truncated.
struct linea_cad {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<std::uint8_t> attributo;  // none: the slot keeps its attribute
};

struct testo_cad {
    double x = 0, y = 0;
    std::optional<std::uint8_t> piano;  // none: the slot keeps its layer
    testo_disegno testo;
};

// The declared counts are kept apart from the vectors: linee has fewer entries when some lines
// fail linea_cad_valida, while testi has one entry for each declared text.
struct cad_letto {
    std::uint8_t tipo = 0;
    std::uint16_t linee_dichiarate = 0;
    std::uint16_t testi_dichiarati = 0;
    std::vector<linea_cad> linee;  // the valid ones
    std::vector<testo_cad> testi;
};

// The first n values of the next line, or the line is refused.
std::vector<double> valori_riga(lettore_righe_progetto& l, std::size_t n) {
    std::vector<double> v;
    // Each call consumes exactly one row of the reader, so the sections stay in step with the
    // declared counts.
    if (!campi_numerici(l.prossima(), n, false, v)) l.errore("valori non validi");
    return v;
}

double coordinata_cad(lettore_righe_progetto& l, double v) {
    if (std::fabs(v) > coordinata_massima) l.errore("coordinata fuori dai limiti");
    return v;
}

std::uint16_t conteggio_cad(lettore_righe_progetto& l, double v) {
    // Truncation comes first: 12.9 gives 12 and -0.5 gives 0, which passes. The negated test also
    // refuses NaN.
    v = std::trunc(v);
    if (!(v >= 0 && v <= 65535)) l.errore("conteggio fuori dai limiti");
    return static_cast<std::uint16_t>(v);
}

// An attribute or layer above 0 and at most 7, truncated.
std::optional<std::uint8_t> valore_piano(double v) {
    // Example: 3.6 gives 3, while 0, 8 and negative values give none.
    if (v > 0 && v <= 7) return static_cast<std::uint8_t>(std::trunc(v));
    return std::nullopt;
}

cad_letto analizza_cad(std::vector<std::string> righe) {
    lettore_righe_progetto l(std::move(righe));
    cad_letto c;
    std::vector<double> v = valori_riga(l, 3);
    double tipo = std::trunc(v[0]);
    // The kind is truncated and must fit a byte: 8.7 becomes 8, and 300 is refused.
    if (!(tipo >= 0 && tipo <= 255)) l.errore("tipo di rete fuori dai limiti");
    c.tipo = static_cast<std::uint8_t>(tipo);
    c.linee_dichiarate = conteggio_cad(l, v[1]);
    c.testi_dichiarati = conteggio_cad(l, v[2]);
    for (std::uint16_t j = 0; j < c.linee_dichiarate; ++j) {
        v = valori_riga(l, 5);
        // All four coordinates are bound-checked before the validity test. An out-of-range line
        // therefore refuses the whole file, while an invalid line would only be skipped.
        for (int i = 0; i < 4; ++i) coordinata_cad(l, v[i]);
        // A line that fails linea_cad_valida is dropped, but its row has still been consumed by
        // valori_riga.
        if (!linea_cad_valida(v[0], v[1], v[2], v[3])) continue;
        linea_cad linea{std::trunc(v[0]), std::trunc(v[1]), std::trunc(v[2]), std::trunc(v[3]), std::nullopt};
        // An attribute of 0 or above 7 becomes 1. A negative one leaves attributo empty, so on a
        // whole load metti_linea_cad keeps the slot's previous attribute. Example: 3.6 gives 3 and
        // 9 gives 1.
        if (v[4] == 0 || v[4] > 7)
            linea.attributo = 1;
        else
            linea.attributo = valore_piano(v[4]);
        c.linee.push_back(linea);
    }
    for (std::uint16_t j = 0; j < c.testi_dichiarati; ++j) {
        // Each text takes two rows: first x, y and layer, then the text itself, taken whole by
        // l.prossima.
        v = valori_riga(l, 3);
        testo_cad t;
        // Text positions are bound-checked and truncated but, unlike lines, never dropped.
        t.x = std::trunc(coordinata_cad(l, v[0]));
        t.y = std::trunc(coordinata_cad(l, v[1]));
        t.piano = valore_piano(v[2]);
        t.testo = l.prossima();
        c.testi.push_back(t);
    }
    return c;
}

// The .cad read whole, or nothing after its message.
std::optional<cad_letto> leggi_cad(const std::filesystem::path& nome) {
    // Presence is tested before reading, so the message names a missing file rather than a read
    // failure.
    if (!file_presente(nome)) {
        ui().messaggio(tipo_messaggio::errore, "il file:" + nome.string() + " non esiste!");
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> righe = leggi_righe_file(nome);
    if (!righe) {
        // file_troppo_grande gives its own message when size is the cause; otherwise the generic
        // unreadable message is used.
        ui().messaggio(tipo_messaggio::errore, file_troppo_grande(nome).value_or("il file:" + nome.string() +
                                                                                 " non può essere letto!"));
        return std::nullopt;
    }
    // A format error raised while parsing becomes one message naming the file; the caller sees
    // only an empty result.
    try {
        return analizza_cad(std::move(*righe));
    } catch (const errore_formato_progetto& e) {
        ui().messaggio(tipo_messaggio::errore, messaggio_file_non_valido(nome.string(), e));
        return std::nullopt;
    }
}

// Fields are read in the fixed order of the .tit layout, one row each. A refused row ends the
// whole reading, and analizza_tit catches it.
void leggi_dati_tit(lettore_righe_progetto& l, tdati_generali& d) {
    d.intestazione1 = l.prossima();
    d.intestazione2 = l.prossima();
    d.intestazione3 = l.prossima();
    d.intestazione4 = l.prossima();
    d.intestazione5 = l.prossima();
    // Pump slots run from 1 to num_slot_pompe, each taking a code row and then a branch row.
    for (int s = 1; s <= num_slot_pompe; ++s) {
        d.codici_pompe[s] = l.intero();
        d.rami_pompe[s] = l.intero();
    }
    d.coefficiente_riservato = l.reale();
    d.perdita_ammessa = l.reale();
    d.velocita_ammissibile = l.reale();
    d.tipo_rete = l.byte();
    d.modo_progetto = l.byte();
    d.riservato_b1 = l.byte();
    d.riservato_b2 = l.byte();
    d.serie_progetto = l.intero();
    d.fluido = l.intero();
    d.metodo_calcolo = l.byte();
    d.riservato_b3 = l.byte();
    d.tipo_terminali = l.byte();
    d.riservato_w1 = l.intero();
    d.serie_detentori = l.intero();
    d.serie_valvole = l.intero();
    d.valvola_utenze = l.intero();
    // The pointer lists fix the read order of these fields; reordering them would shift every
    // later row.
    for (double* r : {&d.diametro_minimo, &d.pressione_alimentazione, &d.pressione_valvola_sicurezza,
                      &d.riservato_r1, &d.riservato_r2, &d.temperatura_aria, &d.altitudine, &d.pressione_gas,
                      &d.temperatura_mandata, &d.temperatura_esterna, &d.temperatura_esterna_canali,
                      &d.volume_caldaia, &d.pressione_minima_erogatori, &d.salto_termico,
                      &d.temperatura_ambiente, &d.tolleranza_canali, &d.trasmittanza_canali})
        *r = l.reale();
    d.riservato_b4 = l.byte();
    d.tempo_funzionamento = l.byte();
    d.riservato_b5 = l.byte();
    for (std::uint8_t* f : {&d.opzione_testi, &d.monotubo, &d.utenze_su_ramo_vicino, &d.riservato_b6,
                            &d.ottimizzazione_selezione, &d.riservato_b7, &d.ricerca_discontinuita,
                            &d.riservato_b8, &d.riservato_b9, &d.riservato_b10, &d.bilanciamento_globale})
        *f = l.booleano();
    d.riservato_b11 = l.byte();
    d.riservato_b12 = l.byte();
    d.riservato_b13 = l.byte();
    d.raccordo_ripresa = l.byte();
    d.raccordo_mandata = l.byte();
    d.riservato_w2 = l.intero();
    d.riservato_r3 = l.reale();
    d.riservato_r4 = l.reale();
    d.riempimento = l.reale();
    d.riservato_r5 = l.reale();
    d.quota_default = l.reale();
    // line 80 holds a value that nothing uses
    if (d.tipo_rete != 4) d.monotubo = 0;
}

// The general data of a .tit file over those in memory; nothing when it is missing (found
// true) or not readable (found true, after its message).
std::optional<tdati_generali> analizza_tit(const std::filesystem::path& nome, bool& trovato) {
    // trovato separates a missing file (nothing said, nothing returned) from an unreadable one
    // (message shown, nothing returned).
    trovato = file_presente(nome);
    if (!trovato) return std::nullopt;
    std::optional<std::vector<std::string>> righe = leggi_righe_file(nome);
    if (!righe) {
        ui().messaggio(tipo_messaggio::errore, file_troppo_grande(nome).value_or("il file=" + nome.string() +
                                                                                 " non può essere letto!"));
        return std::nullopt;
    }
    // Parsing starts from the current general data, so fields the .tit layout does not hold, such
    // as pompa_giri_variabili and zona_da_elaborare, keep their values. dati_generali itself is
    // not changed here.
    tdati_generali d = dati_generali;
    try {
        lettore_righe_progetto l(std::move(*righe));
        leggi_dati_tit(l, d);
    } catch (const errore_formato_progetto& e) {
        ui().messaggio(tipo_messaggio::errore, messaggio_file_non_valido(nome.string(), e));
        return std::nullopt;
    }
    return d;
}

// k is a 1-based slot. With con_attributo false (appending) the attribute is forced to 1; with
// true, an empty attributo keeps whatever the slot held.
void metti_linea_cad(int k, const linea_cad& v, bool con_attributo) {
    linee_x1[k] = v.x1;
    linee_y1[k] = v.y1;
    linee_x2[k] = v.x2;
    linee_y2[k] = v.y2;
    linee_marcate[k] = 0;
    if (!con_attributo)
        linee_tipo_cad[k] = 1;
    else if (v.attributo)
        linee_tipo_cad[k] = *v.attributo;
}

// Same scheme as metti_linea_cad: appending forces layer 0, and a whole load keeps the slot's
// layer when piano is empty. Every per-text flag and the branch link are reset.
void metti_testo_cad(int k, const testo_cad& v, bool con_piano) {
    testi_x[k] = v.x;
    testi_y[k] = v.y;
    testi[k] = v.testo;
    testi_marcati[k] = 0;
    testi_errore[k] = 0;
    testi_ignorati[k] = 0;
    testi_stato[k] = 0;
    testi_ramo[k] = 0;
    if (!con_piano)
        testi_piano[k] = 0;
    else if (v.piano)
        testi_piano[k] = *v.piano;
}

void avvisa_eccesso_cad(const std::filesystem::path& nome, std::size_t presenti, std::size_t capacita,
                        const char* voci) {
    // Example: 1200 items present with a capacity of 1000 give one warning that the first 1000
    // were read.
    if (presenti <= capacita) return;
    ui().messaggio(tipo_messaggio::avvertimento,
                   "il file=" + nome.string() + " contiene " + std::to_string(presenti) + " " + voci +
                       ": sono stati letti i primi " + std::to_string(capacita) + ", il massimo consentito");
}

// The drawing of a .cad file in place of the store's lines and texts, with the kind rules.
void applica_cad(const std::filesystem::path& nome, const cad_letto& c) {
    tdati_generali& d = dati_generali;
    d.tipo_rete = c.tipo;
    tipo_rete_dal_disegno();
    // Kinds 8 and 9 force their terminal types; kind 5 sets fluid 5 only when no fluid is set.
    if (c.tipo == 8) d.tipo_terminali = 11;
    if (c.tipo == 9) d.tipo_terminali = 12;
    if (c.tipo == 5 && d.fluido == 0) d.fluido = 5;
    // The warnings come before loading and count the valid lines, not the declared ones.
    avvisa_eccesso_cad(nome, c.linee.size(), max_linee, "rami validi");
    avvisa_eccesso_cad(nome, c.testi.size(), max_testi, "testi");
    num_linee = 0;
    for (const linea_cad& v : c.linee) {
        // Pre-increment fills slots 1 to num_linee, and the break keeps num_linee at max_linee at
        // most.
        if (num_linee == max_linee) break;
        metti_linea_cad(++num_linee, v, true);
    }
    num_testi = 0;
    for (const testo_cad& v : c.testi) {
        if (num_testi == max_testi) break;
        metti_testo_cad(++num_testi, v, true);
    }
}

}  // namespace

// Delegates the test to segmento_valido.
bool linea_cad_valida(double x1, double y1, double x2, double y2) { return segmento_valido(x1, y1, x2, y2); }

std::uint8_t leggi_file_tit(const std::filesystem::path& nome) {
    bool trovato = false;
    std::optional<tdati_generali> d = analizza_tit(nome, trovato);
    // stop_calcolo is cleared before the result is tested, so every outcome resets it.
    stop_calcolo = 0;
    if (!trovato) return tit_mancante;
    if (!d) return tit_non_valido;
    dati_generali = *d;
    tipo_rete_dal_disegno();
    return tit_letto;
}

std::uint8_t leggi_file_cad(const std::filesystem::path& nome) {
    std::optional<cad_letto> c = leggi_cad(nome);
    if (!c) return 0;
    applica_cad(nome, *c);
    return 1;
}

std::uint8_t accoda_file_cad(const std::filesystem::path& nome) {
    std::optional<cad_letto> c = leggi_cad(nome);
    if (!c) return 0;
    // All or nothing: the present items plus the valid new ones are checked against both
    // capacities before any slot is written.
    if (num_linee + c->linee.size() > max_linee || num_testi + c->testi.size() > max_testi) {
        ui().messaggio(tipo_messaggio::errore,
                       "il file:" + nome.string() +
                           " non può essere inserito: il disegno supererebbe il massimo di " +
                           std::to_string(max_linee) + " rami o " + std::to_string(max_testi) + " testi!");
        return 0;
    }
    // Appending passes false, so the file's attributes and layers are ignored: lines get attribute
    // 1 and texts get layer 0.
    for (const linea_cad& v : c->linee) metti_linea_cad(++num_linee, v, false);
    for (const testo_cad& v : c->testi) metti_testo_cad(++num_testi, v, false);
    ui().messaggio(tipo_messaggio::informazione,
                   "Lettura file=" + nome.string() +
                       " Rami=" + str_intero(static_cast<long long>(c->linee.size()), 4) +
                       " testi=" + str_intero(static_cast<long long>(c->testi.size()), 4));
    return 1;
}

bool converti_vecchio_formato(const std::string& nome) {
    ui().titolo_finestra_principale("");
    std::string base = nome;
    // A four-character extension is stripped: "impianto.cad" and "impianto.tit" both give the base
    // "impianto". A name without a dot in that place is used as given.
    if (base.size() >= 4 && base[base.size() - 4] == '.') base.resize(base.size() - 4);
    const std::string file_tit = base + ".tit";
    const std::string file_cad = base + ".cad";
    const std::string file_rete = base + ".rete";
    nuovo_progetto();
    azzera_disegno();
    // both files are read before the project changes
    bool tit_trovato = false;
    std::optional<tdati_generali> dati = analizza_tit(file_tit, tit_trovato);
    stop_calcolo = 0;
    // A missing .tit is accepted and keeps the general data left by nuovo_progetto. An unreadable
    // one stops the conversion before the .cad is read.
    if (tit_trovato && !dati) return false;
    std::optional<cad_letto> disegno = leggi_cad(file_cad);
    if (!disegno) return false;
    // The .tit data are assigned before applica_cad, which then sets the kind from the .cad and
    // may change terminals and fluid.
    if (dati) dati_generali = *dati;
    applica_cad(file_cad, *disegno);
    ui().titolo_finestra_principale("scrivo=" + file_rete);
    // scrivi_file_rete can throw errore_intervallo, which then passes out of this function.
    scrivi_file_rete(file_rete);
    ui().messaggio(tipo_messaggio::informazione, "il file=" + file_tit + " e =" + file_cad +
                                                     " sono stati convertiti nel nuovo formato=" + file_rete);
    return true;
}

}  // namespace idraven

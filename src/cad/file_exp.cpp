/*
 * Writes the calculated network as the .exp text that the double-line schema reads.
 * scrivi_file_exp first checks that there are results, that no junction has more than four
 * branches and that the project has a file name. It then builds the whole text in memory in
 * formato_exp's order: kind, then nodes, branches, users, pumps and inlets, each section a header,
 * a count line and that many data lines. It replaces the file in one write. Branch figures come
 * from the listing's cell formatters, so the schema shows them as the listing prints them.
 */
#include "cad/file_exp.h"

#include <algorithm>
#include <cmath>

#include "base/dialoghi_file.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "cad/formato_exp.h"
#include "cad/schema_dxf.h"
#include "calc/acquedotto.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/scarichi.h"
#include "calc/sottoreti.h"
#include "components/canali.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "input/primitive_disegno.h"
#include "platform/core/file_sicuro.h"
#include "results/prevalenze_percorsi.h"
#include "results/tabelle_rami.h"

namespace idraven {

namespace {

namespace fx = formato_exp;

// The air-duct kinds (supply and return): the damper marker, duct names and terminal words.
bool rete_canali_exp() { return dati_generali.tipo_rete == 10 || dati_generali.tipo_rete == 11; }

// The pipe of branch i as the listing's branch table names it (a return-air network, which
// has no listing, its duct), each run of blanks one blank.
std::string nome_tubazione_exp(std::int32_t i) {
    // Blanks are collapsed while copying: a blank is kept only after a non-blank, so "PE  100 "
    // becomes "PE 100 " and the trailing blank is then trimmed; campo_testo escapes commas and
    // semicolons last.
    const std::string nome =
        dati_generali.tipo_rete == 11 ? nome_canale(rami[i].tubazione).str() : nome_tubazione_ramo(i);
    std::string c;
    for (const char k : nome)
        if (k != ' ' || (!c.empty() && c.back() != ' ')) c += k;
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return fx::campo_testo(c);
}

// Air-duct users of type 1 and 2 and fire-fighting users of type 10..12 get a fixed word; any
// other type, and every user of the other kinds, gets its escaped name.
std::string etichetta_utenza_exp(std::int32_t i) {
    const std::uint8_t tipo = utenze[i].tipo_utenza;
    if (rete_canali_exp()) {
        if (tipo == 1) return "MANDATA";
        if (tipo == 2) return "RIPRESA";
    } else if (rete_antincendio()) {
        if (tipo == 10) return "IDRANTE";
        if (tipo == 11) return "SPRINKLER";
        if (tipo == 12) return "NASPO";
    }
    return fx::campo_testo(nomi_utenze[i].nome.str());
}

// Head of the pump group of slot s at the branch's flow, in metres of water column as the
// pump report gives it.
double prevalenza_slot_exp(int s, double portata) {
    // A slot with no pump code, or one outside 1..num_pompe, gives head 0; otherwise the pump of
    // that code is loaded, then its head is read at the flow.
    const std::int32_t codice = dati_generali.codici_pompe[s];
    if (codice < 1 || codice > num_pompe) return 0;
    carica_pompa(codice);
    // pump curves take m3/h; fire-fighting flows are in L/min
    const double q = std::fabs(portata) * (rete_antincendio() ? 0.06 : 1.0);
    return prevalenza_pompa_slot(s, q) * metri_colonna_per_metro_liquido();
}

}  // namespace

// Widths and decimals come from formato_exp, so writer and reader agree on the field sizes.
std::string testo_reale_exp(double x) { return str_reale(x, fx::larghezza_reale, fx::decimali_reale); }
std::string testo_intero_exp(std::int64_t n) { return str_intero(n, fx::larghezza_intero); }

void aggiungi_reale_exp(std::string& riga, double x) {
    riga += testo_reale_exp(x);
    riga += fx::separatore;
}
void aggiungi_intero_exp(std::string& riga, std::int64_t n) {
    riga += testo_intero_exp(n);
    riga += fx::separatore;
}

bool nodi_max_quattro_rami() {
    // Junctions past max_punti_tripli are not looked at when there are more nodes than table
    // entries.
    const std::int32_t n = std::min<std::int32_t>(num_nodi, max_punti_tripli);
    for (std::int32_t i = 1; i <= n; ++i)
        if (punti_tripli[i].num > 4) return false;
    return true;
}

bool ramo_con_rubinetto(std::int32_t ramo) {
    // Fitting slots 1..num_slot_discontinuita are checked; the first tap code found answers true.
    for (int k = 1; k <= num_slot_discontinuita; ++k)
        if (rami[ramo].codici_disc[k] == fx::codice_rubinetto) return true;
    return false;
}

std::filesystem::path nome_file_exp(const std::string& progetto) {
    // An empty name gives an empty path, which scrivi_file_exp takes as a project with no file.
    if (progetto.empty()) return {};
    constexpr std::string_view fine_rete = ".rete";
    std::filesystem::path p(progetto);
    // The size test keeps a name that is only ".rete" out of the substring branch;
    // replace_extension then treats it as a stem and gives ".rete.exp". "a/impianto.rete" and
    // "a/impianto.dat" both give "a/impianto.exp".
    if (progetto.size() > fine_rete.size() && progetto.ends_with(fine_rete))
        p = progetto.substr(0, progetto.size() - fine_rete.size()) + ".exp";
    else
        p.replace_extension(".exp");
    // a shipped example's schema is written and read in the projects folder
    return fuori_dagli_esempi(p);
}

bool scrivi_file_exp() {
    // All three checks run before anything is built, so a refused export leaves any old file as it
    // was.
    if (calcolo_senza_risultati != 0) {
        mostra_errore("schema bifilare non disponibile: calcolo non eseguito, nessun risultato da disegnare");
        return false;
    }
    if (!nodi_max_quattro_rami()) {
        mostra_errore(
            "Per questo progetto non è possibile la visualizzazione in formato bifilare[più di 4 rami "
            "affluenti al "
            "nodo]");
        return false;
    }
    const std::filesystem::path file = nome_file_exp(file_progetto);
    if (file.empty() || !file.has_filename()) {
        mostra_errore("Il progetto non ha un nome di file: salvarlo prima di scrivere il file .exp");
        return false;
    }

    // the losses in the unit of the schema's title
    scegli_unita_pressione();
    std::string s;
    // Every header, count and data line ends with a newline; the whole file stays in s until the
    // single write at the end.
    auto riga = [&s](const std::string& r) {
        s += r;
        s += '\n';
    };
    riga(str_intero(dati_generali.tipo_rete, fx::larghezza_tipo_rete));

    riga(fx::sezione_nodi);
    riga(testo_intero_exp(num_nodi));
    for (std::int32_t i = 1; i <= num_nodi; ++i) {
        std::string r;
        aggiungi_reale_exp(r, nodi[i].x);
        aggiungi_reale_exp(r, nodi[i].y);
        riga(r);
    }

    riga(fx::sezione_rami);
    riga(testo_intero_exp(num_rami));
    // Only air-duct networks look for the damper branch; when the search gives 0 no branch line
    // carries the marker.
    const std::int32_t ramo_serranda = rete_canali_exp() ? cerca_ramo_fra_nodi_tripli() : 0;
    // slot_mostrato picks the case or zone shown; above 0 the loss is read from that zone's table,
    // otherwise from perdita_ramo_schema.
    const int slot = slot_mostrato();
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& b = rami[i];
        std::string r;
        aggiungi_intero_exp(r, b.nodo_iniz);
        aggiungi_intero_exp(r, b.nodo_fin);
        // the figures of the listing's branch table, as it prints them, flow and loss of the
        // one case or zone the drawings show (a drainage network's total flow); a kind whose
        // listing gives no loss has none
        const std::string portata = cella_portata_ramo(i, portata_mostrata(i));
        const std::string perdita =
            !perdite_dei_rami() ? std::string()
                                : cella_perdita(slot > 0 ? perdite_zone[slot][i] : perdita_ramo_schema(i));
        // Leading blanks of each cell are cut. find_first_not_of gives npos on an empty or
        // all-blank cell, and the clamp to its size writes that field empty. E.g. "  12.50"
        // becomes "12.50".
        for (const std::string& cella : {cella_lunghezza(b.lunghezza), portata, perdita}) {
            r += cella.substr(std::min(cella.find_first_not_of(' '), cella.size()));
            r += fx::separatore;
        }
        // Only the damper branch has the marker field, so its line has one field more before the
        // valve field.
        if (ramo_serranda != 0 && i == ramo_serranda) aggiungi_intero_exp(r, fx::marcatore_serranda);
        // Gas branches write the tap code or 0 in the valve field; other kinds write the branch's
        // own valve value.
        if (rete_gas())
            aggiungi_intero_exp(r, ramo_con_rubinetto(i) ? fx::codice_rubinetto : 0);
        else
            aggiungi_intero_exp(r, rami[i].valvola);
        r += nome_tubazione_exp(i);
        riga(r);
    }

    riga(fx::sezione_utenze);
    riga(testo_intero_exp(num_utenze));
    for (std::int32_t i = 1; i <= num_utenze; ++i) {
        // The label comes first as a text field; the comma after the branch leaves the empty
        // fourth field.
        std::string r = etichetta_utenza_exp(i) + fx::separatore;
        aggiungi_intero_exp(r, utenze[i].nodo);
        aggiungi_intero_exp(r, utenze[i].ramo);
        riga(r);
    }

    riga(fx::sezione_pompe);
    // Pumps are counted first because the count line comes before the data; both loops skip slots
    // with branch 0, so the count matches the lines written.
    int pompe = 0;
    for (int k = 1; k <= num_slot_pompe; ++k)
        if (dati_generali.rami_pompe[k] != 0) ++pompe;
    riga(testo_intero_exp(pompe));
    for (int k = 1; k <= num_slot_pompe; ++k) {
        const std::int32_t ramo = dati_generali.rami_pompe[k];
        if (ramo == 0) continue;
        // A pump on a branch that ramo_valido rejects gets flow 0, and so its head at zero flow.
        const double q = ramo_valido(ramo) ? portata_mostrata(ramo) : 0;
        std::string r;
        aggiungi_intero_exp(r, ramo);
        aggiungi_intero_exp(r, dati_generali.codici_pompe[k]);
        aggiungi_reale_exp(r, q);
        aggiungi_reale_exp(r, prevalenza_slot_exp(k, q));
        riga(r);
    }

    riga(fx::sezione_ingressi);
    riga(testo_intero_exp(num_ingressi));
    for (std::int32_t i = 1; i <= num_ingressi; ++i) {
        std::string r;
        aggiungi_intero_exp(r, reti_ingresso[i].nodo[1]);
        aggiungi_intero_exp(r, reti_ingresso[i].ramo[1]);
        // The tank flag is the last field and has no comma after it; it is "1" only for a
        // compensation-tank inlet of a pool network.
        r += rete_piscina() && ingresso_vasca_compenso(i) ? fx::vasca_compenso_si : fx::vasca_compenso_no;
        riga(r);
    }

    // A write failure leaves through the exception of scrivi_file_sostituendo, not through a false
    // return.
    scrivi_file_sostituendo(file, s);
    return true;
}

}  // namespace idraven

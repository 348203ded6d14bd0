/*
 * Holds the fluid archive read from fluidi.txt, the list of fuels (fluids with a heating value
 * above 0) built while reading, and the working density and viscosity used by the network
 * calculation. leggi_fluidi fills fluido_corrente for each record and copies it to the next code;
 * scrivi_fluidi writes entries back through the same copy. Lookups by code give 0 or an empty name
 * outside their range. imposta_fluido_acqua and imposta_acqua_temperatura set densita and
 * viscosita, which pascal_per_metro_liquido reads to turn a metre of column into pascals.
 */
#include "components/fluidi.h"

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "components/proprieta_aria_acqua.h"

namespace idraven {

vettore<tfluido, max_fluidi> fluidi;
std::int16_t num_fluidi = 0;
tfluido fluido_corrente;
vettore<std::int16_t, max_fluidi_combustibili> fluidi_combustibili{};
std::int16_t num_fluidi_combustibili = 0;

// Indexed by the formula number 1..6 stored in tfluido::formula; the reader accepts only
// 1..numero_formule_fluido.
const vettore<string40, numero_formule_fluido> nomi_formule_fluido = [] {
    vettore<string40, numero_formule_fluido> n;
    n[1] = "DARCY";
    n[2] = "RENOUARDT";
    n[3] = "HAZEN-WILLIAMS ghisa";
    n[4] = "HAZEN-WILLIAMS acciaio";
    n[5] = "HAZEN-WILLIAMS inox";
    n[6] = "HAZEN-WILLIAMS plastica";
    return n;
}();

// Working values, 0 until set; pascal_per_metro_liquido treats a density not above 0 as a water
// column.
double densita = 0;
double viscosita = 0;

namespace {

// Bounds a code by the archive's capacity rather than by the count read; viscosita_fluido alone
// checks num_fluidi.
bool codice_in_archivio(int codice) { return codice >= 1 && codice <= max_fluidi; }

// The fuel list grows with each fuel read: the first 18 keep their places, every later one
// takes place 19.
void aggiungi_combustibile(std::int16_t codice) {
    if (num_fluidi_combustibili < max_fluidi_combustibili) ++num_fluidi_combustibili;
    // When the list is full the count stays put, so the last place always holds the most recent
    // fuel read.
    fluidi_combustibili[num_fluidi_combustibili] = codice;
}

}  // namespace

// Every field is read and range-checked before the capacity test, so records past the limit are
// still parsed but not stored.
void leggi_fluidi(const std::filesystem::path& percorso) {
    num_fluidi = 0;
    num_fluidi_combustibili = 0;
    int in_eccesso = 0;
    leggi_archivio(percorso, [&] {
        tfluido& f = fluido_corrente;
        f.nome = archivio::leggi_stringa();
        f.viscosita = archivio::leggi_reale(viscosita_fluido_minima, viscosita_fluido_massima,
                                            "la viscosità cinematica in cSt");
        f.densita = archivio::leggi_reale(densita_fluido_minima, densita_fluido_massima,
                                          "la massa volumica in kg/mc");
        f.pci = archivio::leggi_reale(0, pci_fluido_massimo, "il potere calorifico in kJ/mc");
        f.formula = static_cast<std::uint8_t>(
            archivio::leggi_intero(1, numero_formule_fluido, "il numero della formula delle perdite"));
        // The two stored codes are read and dropped: codes are reassigned from the record's
        // position, so file order decides every code.
        archivio::leggi_intero();
        archivio::leggi_intero();
        if (num_fluidi >= max_fluidi) {
            ++in_eccesso;
            return;
        }
        const std::int16_t n = ++num_fluidi;
        f.codice = n;
        f.codice2 = n;
        fluidi[n] = f;
        // Only a fluid with a heating value above 0 enters the fuel list, under its new code.
        if (f.pci > 0) aggiungi_combustibile(n);
    });
    // One message for all records past the limit, whatever their number.
    if (in_eccesso > 0)
        mostra_errore("Il file :" + percorso.string() + " contiene più di " + std::to_string(max_fluidi) +
                      " fluidi: i successivi non sono stati letti!");
}

void scrivi_fluidi() {
    // Seven lines per fluid, in the reader's order; both codes written equal the position,
    // matching what the reader assigns.
    scrivi_archivio(cartella_archivi / "fluidi.txt", [] {
        for (int i = 1; i <= num_fluidi; ++i) {
            fluido_corrente = fluidi[i];
            const tfluido& f = fluido_corrente;
            archivio::scrivi_stringa(f.nome.vista());
            archivio::scrivi_reale(12, 5, f.viscosita);
            archivio::scrivi_reale(9, 2, f.densita);
            archivio::scrivi_reale(9, 2, f.pci);
            archivio::scrivi_byte(f.formula, 2);
            archivio::scrivi_intero(f.codice, 5);
            archivio::scrivi_intero(f.codice2, 5);
        }
    });
}

double densita_fluido(int codice) { return codice_in_archivio(codice) ? fluidi[codice].densita : 0; }

double pci_fluido(int codice) { return codice_in_archivio(codice) ? fluidi[codice].pci : 0; }

double viscosita_fluido(int codice) {
    return codice >= 1 && codice <= num_fluidi ? fluidi[codice].viscosita : 0;
}

string30 nome_fluido(int codice) { return codice_in_archivio(codice) ? fluidi[codice].nome : string30(); }

string20 nome_fluido_breve(int codice) { return string20(nome_fluido(codice)); }

stringa componi_descrizione_fluido(int codice) {
    // Code 0 gives an empty description.
    if (codice == 0) return stringa();
    const tfluido& f = fluidi[codice];
    std::string visc = str_reale(f.viscosita, 6, 1);
    // a gas's density needs its three digits
    std::string dens = str_reale(f.densita, 6, f.densita < 10 ? 3 : 1);
    // A non-fuel has no PCI text, and componi adds no PCI part for it.
    std::string pci = f.pci > 0 ? str_reale(f.pci, 6, 0) : "";
    std::string nome = utf8_sinistra(f.nome.str(), 12);
    auto componi = [&] {
        std::string d = "Fluido:" + nome + " Viscosità[cst]:" + visc + " massa volumica[kg/mc]:" + dens;
        if (f.pci > 0) d += " PCI[kJ/mc]=" + pci;
        return d;
    };
    // The line holds 80 characters and no figure may lose a digit: a fuel's line first drops
    // the blanks before its numbers, then shortens the name.
    std::string d = componi();
    if (utf8_lunghezza(d) > 80) {
        visc = togli_spazi(visc);
        dens = togli_spazi(dens);
        pci = togli_spazi(pci);
        d = componi();
    }
    // Example: a line of 85 characters after the blanks are removed has an excess of 5, so a
    // 12-character name keeps 7. An excess at least as long as the name empties it.
    if (utf8_lunghezza(d) > 80) {
        const std::size_t eccesso = utf8_lunghezza(d) - 80;
        const std::size_t lunghezza_nome = utf8_lunghezza(nome);
        nome = utf8_sinistra(nome, lunghezza_nome > eccesso ? lunghezza_nome - eccesso : 0);
        d = componi();
    }
    return stringa(d);
}

// Widens the byte code to the int that componi_descrizione_fluido takes.
stringa descrizione_fluido(std::uint8_t codice) { return componi_descrizione_fluido(codice); }

void intestazione_archivio_fluidi(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "   ARCHIVIO FLUIDI      numero fluidi:" + str_intero(num_fluidi, 3);
    colonne = "cod  descrizione            viscos   m vol    PCI  ";
    unita = "                            cst      kg/mc  kJ/mc  ";
}

void riga_archivio_fluidi(std::uint16_t i, stringa& riga) {
    if (i > num_fluidi) {
        // Rows past the count are 49 blanks.
        riga = std::string(49, ' ');
        return;
    }
    const tfluido& f = fluidi[i];
    // Density decimals follow its size: above 100 one, below 10 three, otherwise two; the name is
    // cut and padded to 23 characters so the numeric columns stay aligned.
    riga = str_intero(i, 3) + "  " + utf8_riempi_destra(utf8_sinistra(f.nome.str(), 23), 23) +
           str_reale(f.viscosita, 7, 2) +
           str_reale(f.densita, 7,
                     f.densita > 100  ? 1
                     : f.densita < 10 ? 3
                                      : 2) +
           str_reale(f.pci, 7, 0);
}

void mostra_archivio_fluidi() {
    azzera_tabulato(0);
    // the cells of the rows: code, name, viscosity, density, heating value
    imposta_colonne_elenco(1, 6, 29, 36, 43, 50);
    tipo_elenco_archivio = 3;
    scrivi_tabella("fluidi", static_cast<std::uint16_t>(num_fluidi), riga_archivio_fluidi,
                   intestazione_archivio_fluidi);
}

void imposta_fluido_acqua() {
    // Fire-fighting and air networks leave the working values untouched. A water-supply network
    // forces the project's fluid to code 2 before its values are read.
    if (rete_antincendio() || rete_aeraulica()) return;
    if (rete_acquedotto()) dati_generali.fluido = 2;
    densita = densita_fluido(dati_generali.fluido);
    viscosita = viscosita_fluido(dati_generali.fluido);
}

// Density and viscosity come from the water-property laws at temperature t, replacing the archive
// values.
void imposta_acqua_temperatura(double t) {
    viscosita = viscosita_acqua(t);
    densita = densita_acqua(t);
}

// A liquid counts as water from 917 to 1000 kg/mc, with viscosity up to 1.8 cSt.
bool liquido_acqua(double densita_kg_m3, double viscosita_cst) {
    return densita_kg_m3 >= 917 && densita_kg_m3 <= 1000 && viscosita_cst <= 1.8;
}

// Fire-fighting, gas, compressed-air and air networks always use the water column.
double pascal_per_metro_liquido() {
    if (rete_antincendio() || rete_gas() || rete_aria_compressa() || rete_aeraulica())
        return pascal_colonna_acqua;
    if (densita <= 0 || liquido_acqua(densita, viscosita)) return pascal_colonna_acqua;
    // Example: an oil of 850 kg/mc and 30 cSt is outside the water band and gives 850 x 9.81 =
    // 8338.5 Pa per metre.
    return densita * 9.81;
}

void mostra_tabulato_rtf() {
    // The page length is set to the listing's whole line count before the copy, so the viewer gets
    // every line of the listing as one page.
    num_righe_pagina = num_righe_tabulato;
    tabulato_secondario = 1;
    num_righe_visore = num_righe_pagina;
    copia_tabulato_su_visore("");
}

}  // namespace idraven

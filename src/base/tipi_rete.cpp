/*
 * Answers every question about the network kind from dati_generali.tipo_rete, plus the gas
 * pressure class and a few flags of dati_generali, and sets the kind either bare or with its
 * defaults. A small record keeps the drawn kind apart from the kind a calculation writes over it.
 * A calculation stores its decided kind in tipo_rete first, then calls registra_tipo_rete_deciso
 * with the drawn kind. Any later write that changes tipo_rete makes that new value the drawn kind
 * again.
 */
#include "base/tipi_rete.h"

#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"

namespace idraven {

// Read only together with kind 1; any other kind ignores it.
std::uint8_t classe_pressione_gas = 0;

namespace {

// Every predicate without an argument reads the current kind live through this, so it follows each
// write to tipo_rete at once.
std::uint8_t tipo() { return dati_generali.tipo_rete; }

// The last kind a calculation decided and the drawn kind it was decided for.
bool deciso_registrato = false;
// Meaningful only while deciso_registrato is true; tipo_rete_dal_disegno clears that flag but
// leaves both values.
std::uint8_t disegnato_registrato = 0;
std::uint8_t deciso = 0;

}  // namespace

// A kind written since the decision by anyone else is the drawn kind.
std::uint8_t tipo_rete_disegnato() {
    // Example: drawn 7, decided 8. While tipo_rete stays 8 this returns 7; after a write of 10 it
    // returns 10. A write of 8 itself cannot be told from the decision.
    return deciso_registrato && tipo() == deciso ? disegnato_registrato : tipo();
}

// Precondition: tipo_rete already holds the decided kind, since deciso is copied from it here.
void registra_tipo_rete_deciso(std::uint8_t disegnato) {
    deciso_registrato = true;
    disegnato_registrato = disegnato;
    deciso = tipo();
}

void tipo_rete_dal_disegno() { deciso_registrato = false; }

bool rete_gas(std::uint8_t t) { return t == 1; }
bool rete_gas() { return rete_gas(tipo()); }
// Both tests need kind 1; a class other than 0 or 1 makes both false.
bool rete_gas_bassa() { return tipo() == 1 && classe_pressione_gas == 0; }
bool rete_gas_media() { return tipo() == 1 && classe_pressione_gas == 1; }
bool rete_idrosanitaria(std::uint8_t t) { return t == 2 || t == 16; }
bool rete_idrosanitaria() { return rete_idrosanitaria(tipo()); }
// Kind 4 counts only with tipo_terminali 1; kind 3 counts whatever the terminals.
bool rete_radiatori() { return tipo() == 3 || (tipo() == 4 && dati_generali.tipo_terminali == 1); }
bool rete_riscaldamento(std::uint8_t t) { return t == 3 || t == 4 || t == 5; }
bool rete_riscaldamento() { return rete_riscaldamento(tipo()); }
bool rete_fancoil(std::uint8_t t) { return t == 5; }
bool rete_fancoil() { return rete_fancoil(tipo()); }
// Every heating kind except kind 4 set as a one-pipe loop (monotubo 1), so fan-coils (5) always
// count.
bool rete_due_tubi() { return rete_riscaldamento() && !(tipo() == 4 && dati_generali.monotubo == 1); }
// Pool networks (77) count as generic as well.
bool rete_generica(std::uint8_t t) { return t == codice_rete_generica || t == 77; }
bool rete_generica() { return rete_generica(tipo()); }
bool rete_piscina(std::uint8_t t) { return t == 77; }
bool rete_piscina() { return rete_piscina(tipo()); }
bool rete_antincendio(std::uint8_t t) { return t == 8; }
bool rete_antincendio() { return rete_antincendio(tipo()); }
bool rete_antincendio_bis() { return tipo() == 8; }
bool rete_aeraulica(std::uint8_t t) { return t == 10 || t == 12; }
bool rete_aeraulica() { return rete_aeraulica(tipo()); }
bool rete_scarichi(std::uint8_t t) { return t == 12; }
bool rete_scarichi() { return rete_scarichi(tipo()); }
bool rete_di_canali(std::uint8_t t) { return rete_aeraulica(t) && !rete_scarichi(t); }
bool rete_di_canali() { return rete_di_canali(tipo()); }
bool rete_acquedotto(std::uint8_t t) { return t == 20; }
bool rete_acquedotto() { return rete_acquedotto(tipo()); }
bool rete_fognature(std::uint8_t t) { return t == 30; }
bool rete_fognature() { return rete_fognature(tipo()); }
bool rete_irrigatori(std::uint8_t t) { return t == 88; }
bool rete_irrigatori() { return rete_irrigatori(tipo()); }
bool rete_aria_compressa(std::uint8_t t) { return t == 99; }
bool rete_aria_compressa() { return rete_aria_compressa(tipo()); }
bool rete_con_quote_nodi() {
    if (rete_antincendio() || rete_gas_media()) return true;
    // Generic or aqueduct networks need both: no variable elevations and no zones.
    return (rete_generica() || rete_acquedotto()) && dati_generali.quote_variabili == 0 && num_zone == 0;
}

// Unlike imposta_tipo_rete, these setters write only the code. They apply no defaults and leave
// the decided-kind record, so a new code other than the decided one becomes the drawn kind.
void imposta_rete_gas_bassa() {
    dati_generali.tipo_rete = 1;
    classe_pressione_gas = 0;
}
void imposta_rete_gas_media() {
    dati_generali.tipo_rete = 1;
    classe_pressione_gas = 1;
}
void imposta_rete_idrosanitaria() { dati_generali.tipo_rete = 2; }
void imposta_rete_radiatori() { dati_generali.tipo_rete = 4; }
void imposta_rete_fancoil() { dati_generali.tipo_rete = 5; }
void imposta_rete_generica() { dati_generali.tipo_rete = codice_rete_generica; }
void imposta_rete_antincendio() { dati_generali.tipo_rete = 8; }
void imposta_rete_aeraulica() { dati_generali.tipo_rete = 10; }
void imposta_rete_scarichi() { dati_generali.tipo_rete = 12; }
void imposta_rete_acquedotto() { dati_generali.tipo_rete = 20; }
void imposta_rete_irrigatori() { dati_generali.tipo_rete = 88; }

// Applies the defaults of the new kind, then writes it; codes without a case (1, 3, 4, 5…) only
// get written.
void imposta_tipo_rete(std::uint8_t codice) {
    tdati_generali& d = dati_generali;
    switch (codice) {
        case 2:
            d.metodo_calcolo = 2;
            break;
        case 7:
            d.ricerca_discontinuita = 0;
            d.metodo_calcolo = 3;
            break;
        case 8:
        case 88:
            d.perdita_ammessa = 0;
            d.serie_progetto = 16;
            d.ricerca_discontinuita = 0;
            d.metodo_calcolo = 3;
            d.tipo_terminali = codice == 8 ? 11 : 111;
            d.monotubo = 0;
            d.fluido = 1;
            break;
        case 10:
            d.perdita_ammessa = 1.0;
            d.ricerca_discontinuita = 0;
            d.serie_progetto = 1;
            d.bilanciamento_globale = 0;
            d.tolleranza_canali = 10.0;
            break;
        case 12:
            d.serie_progetto = 44;
            d.riempimento = 50.0;
            d.pressione_minima_erogatori = 1.0;
            d.passi_quote_variabili = 2;
            d.imposta_pendenza_default(3.0);
            break;
        case 20:
            d.imposta_carico_alimentazione(35.0);
            d.perdita_ammessa = 300.0;
            d.quota_default = 10.0;
            d.serie_progetto = 16;
            d.ricerca_discontinuita = 0;
            d.metodo_calcolo = 3;
            d.tipo_terminali = 50;
            break;
        default:
            break;
    }
    // Runs before tipo_rete changes, so it tests the kind being left. It also runs after the
    // switch, so leaving 10 or 12 ends with serie_progetto 1 whatever the case set.
    if (rete_aeraulica()) d.serie_progetto = 1;  // leaving (or staying in) an air or drainage kind
    d.tipo_rete = codice;
    // The chosen kind is the drawn kind: any earlier decision is forgotten.
    tipo_rete_dal_disegno();
}

// Codes without a label (16, 30, 77, 99 among them) give "".
std::string testo_tipo_rete(int codice) {
    switch (codice) {
        case 1:
            return "Rete  Gas bassa/media pressione";
        case 2:
            return "      Idrosanitaria norma UNI 806";
        case 3:  // the kind the chooser gives radiator networks
        case 4:
            return "      Radiatori";
        case 5:
            return "      Fancoil riscaldamento";
        case 7:
            return "      Utenze generiche";
        case 8:
            return "      Antincendio con idranti/sprinklers";
        case 10:
            return "      Aeraulica";
        case 12:
            return "      Fognature edifici civili norma UNI 12056";
        case 20:
            return "      Acquedotti";
        case 88:
            return "      Irrigatori";
        default:
            return "";
    }
}

std::string nome_tipo_rete() {
    std::string nome = testo_tipo_rete(dati_generali.tipo_rete);
    // The suffix depends on pressione_gas above 5, not on classe_pressione_gas, so the two can
    // disagree.
    if (rete_gas()) nome += dati_generali.pressione_gas > 5 ? " media pressione" : " bassa pressione";
    return nome;
}

}  // namespace idraven

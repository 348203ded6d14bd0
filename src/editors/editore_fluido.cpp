/*
 * Sets up the fluid form and stores what it holds. iniziarc either readies a new code with every
 * box marked to be read, or copies fluidi[codice_fluido] into the boxes and remembers them.
 * processo_dati reads the changed boxes into a copy of fluido_lavoro, puts it in fluidi and
 * rewrites the file. If the write fails, it restores memory and passes the error on. modo_fluido
 * and codice_fluido must be set before iniziarc runs, and processo_dati relies on that set-up to
 * tell which boxes were changed.
 */
#include "editors/editore_fluido.h"

#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/utilita.h"

namespace idraven {

std::uint8_t modo_fluido = 1;
std::uint16_t codice_fluido = 0;
tfluido fluido_lavoro{};

void teditore_fluido::iniziarc() {
    if (modo_fluido == 1) {
        // A new fluid takes the code after the last one: with 12 fluids stored it is 13, and
        // processo_dati raises num_fluidi to match once it stores.
        codice_fluido = static_cast<std::uint16_t>(num_fluidi + 1);
        didascalia = "  Aggiunta nuova fluido codice:" + str_intero(codice_fluido, 3);
        // a new fluid starts empty: an empty heating value is 0, not another gas's
        fluido_lavoro = tfluido{};
        formula_scelta = 0;
        for (int i = 1; i <= 4; ++i) edit[i].clear();
        leggi_tutti();
        return;
    }
    didascalia = "  Editazione fluido  codice:" + str_intero(codice_fluido, 3);
    // A code of 0 or past the stored count sets errore_input and leaves the boxes unfilled.
    if (codice_fluido == 0 || codice_fluido > num_fluidi) {
        errore_input = 1;
        return;
    }
    fluido_lavoro = fluidi[codice_fluido];
    edit[1] = fluido_lavoro.nome.str();
    edit[2] = testo_reale_editore(fluido_lavoro.viscosita, 7, 3, 2);
    edit[3] = testo_reale_editore(fluido_lavoro.densita, 8, 3, 2);
    edit[4] = testo_reale_editore(fluido_lavoro.pci, 8, 3, 2);
    // The stored formula is 1-based and the group 0-based; a formula of 0 falls back to the first
    // group.
    formula_scelta = fluido_lavoro.formula >= 1 ? fluido_lavoro.formula - 1 : 0;
    ricorda_mostrati();
}

void teditore_fluido::processo_dati() {
    const auto testi = edit;
    const int formula = formula_scelta;
    chiudi = false;
    errore_input = 0;
    tfluido f = fluido_lavoro;
    f.formula = static_cast<std::uint8_t>(formula + 1);
    f.nome = testi[1];
    if (testo_vuoto(testi[1])) {
        errore("campo descrizione vuoto!");
        errore_input = 1;
        return;
    }
    // a box left as it was keeps the stored value; a zero viscosity or density has no loss law
    if (!campo_reale("viscosita cinematica [cst]", testi, 2, f.viscosita, viscosita_fluido_minima,
                     viscosita_fluido_massima))
        return;
    if (!campo_reale("massa volumica [kg/mc]", testi, 3, f.densita, densita_fluido_minima,
                     densita_fluido_massima))
        return;
    // An emptied Pci box stores 0; one that was empty already keeps the stored value.
    if (testo_vuoto(testi[4])) {
        if (cambiato(4, testi)) f.pci = 0;
    } else if (!campo_reale("Pci [kJ/mc]", testi, 4, f.pci, 0, pci_fluido_massimo)) {
        return;
    }
    // The limit is checked before anything in memory changes, so a refusal leaves the archive as
    // it was.
    if (modo_fluido == 1 && num_fluidi >= max_fluidi) {
        errore("Impossibile archiviare,raggiunto il numero massimo di fluidi");
        errore_input = 1;
        return;
    }
    // the archive as it was, kept in memory when the file cannot be written
    const std::int16_t num_prima = num_fluidi;
    const tfluido record_prima = fluidi[codice_fluido];
    const tfluido lavoro_prima = fluido_lavoro;
    if (modo_fluido == 1) ++num_fluidi;
    f.codice = f.codice2 = static_cast<std::int16_t>(codice_fluido);
    fluido_lavoro = f;
    fluidi[codice_fluido] = f;
    try {
        scrivi_fluidi();
    } catch (const errore_file&) {
        num_fluidi = num_prima;
        fluidi[codice_fluido] = record_prima;
        fluido_lavoro = lavoro_prima;
        // Rethrown with chiudi still false, so the form stays open.
        throw;
    }
    chiudi = true;
    messaggio("scrittura fluido codice:" + str_intero(codice_fluido, 3));
}

}  // namespace idraven

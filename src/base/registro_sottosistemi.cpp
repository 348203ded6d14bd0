/*
 * Keeps, in two function-local tables, the operations each subsystem registers for each step and
 * the rows of the start-up load table. Registration comes first: esegui_fase refuses to run while
 * nothing at all is registered, then runs a step's operations in the order registra_operazione
 * stored them. Load-table rows are checked for repeated numbers before any of them is stored, and
 * they are kept sorted by number. verifica_righe_caricamento then checks that the numbers run
 * without gaps.
 */
#include "base/registro_sottosistemi.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/avvio_programma.h"

namespace idraven {

namespace {

struct operazione_registrata {
    std::string nome;
    std::function<void()> esegui;
};

using elenco_operazioni = std::vector<operazione_registrata>;
constexpr std::size_t numero_fasi = static_cast<std::size_t>(fase_registro::numero_fasi);

// A function-local static is built on first use, so registration works from any point of start-up.
std::array<elenco_operazioni, numero_fasi>& operazioni() {
    static std::array<elenco_operazioni, numero_fasi> elenco;
    return elenco;
}

std::vector<riga_caricamento>& righe() {
    static std::vector<riga_caricamento> elenco;
    return elenco;
}

// True only when no step has an operation and no load-table row is registered; one step without
// operations is not a fault for esegui_fase.
bool registro_vuoto() {
    for (const auto& e : operazioni())
        if (!e.empty()) return false;
    return righe().empty();
}

}  // namespace

std::string nome_fase(fase_registro fase) {
    static constexpr std::array<const char*, numero_fasi> nomi{
        "alloca_modello",
        "avvio_programma",
        "avvio_programma/dopo_archivi",
        "nuovo_progetto/stato_esecuzione",
        "nuovo_progetto/tabelle_lavoro",
        "nuovo_progetto/contatori",
        "nuovo_progetto/caso_calcolo",
        "nuovo_progetto/utenze",
        "nuovo_progetto/pompe",
        "nuovo_progetto/parametri",
        "nuovo_progetto/sottoreti",
        "calcola_rete/inizio",
    };
    // at throws std::out_of_range for numero_fasi or any value past the last step; the names
    // follow the enum's order, one per step.
    return nomi.at(static_cast<std::size_t>(fase));
}

void registra_operazione(fase_registro fase, std::string nome, std::function<void()> operazione) {
    // The step index is checked first, so an invalid step throws out_of_range before the name and
    // operation checks run.
    auto& elenco = operazioni().at(static_cast<std::size_t>(fase));
    if (nome.empty() || !operazione)
        throw std::logic_error("operazione senza nome o vuota nella fase " + nome_fase(fase));
    if (std::any_of(elenco.begin(), elenco.end(), [&](const auto& o) { return o.nome == nome; }))
        throw std::logic_error("operazione \"" + nome + "\" registrata due volte nella fase " +
                               nome_fase(fase));
    elenco.push_back({std::move(nome), std::move(operazione)});
}

void esegui_fase(fase_registro fase) {
    if (registro_vuoto())
        throw std::logic_error(
            "nessun sottosistema registrato: registra_sottosistemi() non è stata chiamata");
    for (const auto& operazione : operazioni().at(static_cast<std::size_t>(fase))) operazione.esegui();
}

std::vector<std::string> operazioni_fase(fase_registro fase) {
    std::vector<std::string> nomi;
    for (const auto& o : operazioni().at(static_cast<std::size_t>(fase))) nomi.push_back(o.nome);
    return nomi;
}

void registra_righe_caricamento(std::vector<riga_caricamento> nuove) {
    auto& r = righe();
    // Each new number is checked against the stored rows and against the earlier rows of the same
    // batch; nothing is appended until the whole batch passes, so a fault leaves the table
    // unchanged.
    for (std::size_t i = 0; i < nuove.size(); ++i) {
        const int numero = nuove[i].numero;
        const auto stesso = [numero](const riga_caricamento& x) { return x.numero == numero; };
        if (std::any_of(r.begin(), r.end(), stesso) ||
            std::any_of(nuove.begin(), nuove.begin() + static_cast<std::ptrdiff_t>(i), stesso))
            throw std::logic_error("riga " + std::to_string(numero) + " (" + nuove[i].file +
                                   ") della tabella di caricamento registrata due volte");
    }
    for (auto& riga : nuove) r.push_back(std::move(riga));
    // stable_sort keeps the table ordered by number across batches registered in any order.
    std::stable_sort(r.begin(), r.end(), [](const riga_caricamento& a, const riga_caricamento& b) {
        return a.numero < b.numero;
    });
}

const std::vector<riga_caricamento>& righe_caricamento_registrate() { return righe(); }

void verifica_numeri_righe(const std::vector<riga_caricamento>& elenco) {
    // Example: numbers 1, 2, 4 throw at position 3, reporting row 4; an empty table passes.
    for (std::size_t i = 0; i < elenco.size(); ++i)
        if (elenco[i].numero != static_cast<int>(i) + 1)
            throw std::logic_error("tabella di caricamento: al posto " + std::to_string(i + 1) +
                                   " c'è la riga " + std::to_string(elenco[i].numero) + " (" +
                                   elenco[i].file + ")");
}

void verifica_righe_caricamento() { verifica_numeri_righe(righe()); }

}  // namespace idraven

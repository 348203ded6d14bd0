#include "base/registro_sottosistemi.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/avvio_programma.h"

namespace idraven {

namespace {

using elenco_operazioni = std::vector<std::function<void()>>;

std::array<elenco_operazioni, static_cast<std::size_t>(fase_registro::numero_fasi)>& operazioni() {
    static std::array<elenco_operazioni, static_cast<std::size_t>(fase_registro::numero_fasi)> elenco;
    return elenco;
}

std::vector<riga_caricamento>& righe() {
    static std::vector<riga_caricamento> elenco;
    return elenco;
}

bool registro_vuoto() {
    for (const auto& e : operazioni())
        if (!e.empty()) return false;
    return righe().empty();
}

}  // namespace

void registra_operazione(fase_registro fase, std::function<void()> operazione) {
    operazioni().at(static_cast<std::size_t>(fase)).push_back(std::move(operazione));
}

void esegui_fase(fase_registro fase) {
    if (registro_vuoto())
        throw std::logic_error(
            "nessun sottosistema registrato: registra_sottosistemi() non è stata chiamata");
    for (const auto& operazione : operazioni().at(static_cast<std::size_t>(fase))) operazione();
}

void registra_righe_caricamento(std::vector<riga_caricamento> nuove) {
    auto& r = righe();
    for (auto& riga : nuove) r.push_back(std::move(riga));
    std::stable_sort(r.begin(), r.end(), [](const riga_caricamento& a, const riga_caricamento& b) {
        return a.numero < b.numero;
    });
}

const std::vector<riga_caricamento>& righe_caricamento_registrate() { return righe(); }

}  // namespace idraven

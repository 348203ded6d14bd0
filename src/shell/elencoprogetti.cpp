#include "shell/elencoprogetti.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "input/disegno.h"

namespace idraven {

tprogetti_recenti progetti_recenti;

namespace {

const char* const nome_file_recenti = "recenti.txt";

std::filesystem::path percorso_recenti() { return cartella_archivi_base / nome_file_recenti; }

// A count line: the whole number it holds, 0 when it holds none that fits 16 bits.
std::uint16_t numero_riga(const std::string& riga) {
    std::optional<double> v = leggi_reale(riga);
    if (!v) return 0;
    double n = std::trunc(*v);
    return n >= 0 && n <= 65535 ? static_cast<std::uint16_t>(n) : 0;
}

std::string adesso_testo() { return testo_data_ora_breve(adesso()); }

}  // namespace

bool leggi_progetti_recenti() {
    tprogetti_recenti& r = progetti_recenti;
    r.numero = 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(risolvi_file_dati(cartella_archivi_base, nome_file_recenti), ec)) {
        scrivi_archivio(percorso_recenti(), [] {});
        return false;
    }
    std::optional<std::vector<std::string>> righe = leggi_righe_file(percorso_recenti());
    if (!righe) return false;
    auto riga = [&](std::size_t i) { return i < righe->size() ? (*righe)[i] : std::string(); };
    for (std::size_t i = 0; i < righe->size(); i += 4) {
        int voce = r.numero < max_progetti_recenti ? r.numero + 1 : max_progetti_recenti;
        imposta_progetto_recente(voce, riga(i), riga(i + 3), numero_riga(riga(i + 1)),
                                 numero_riga(riga(i + 2)));
        r.numero = static_cast<std::uint16_t>(voce);
    }
    return true;
}

void scrivi_progetti_recenti() {
    scrivi_archivio(percorso_recenti(), [] {
        const tprogetti_recenti& r = progetti_recenti;
        for (int i = 1; i <= r.numero; ++i) {
            std::string nome = r.nome[i].str();
            if (nome.size() > 5 && nome.ends_with(".rete")) nome.resize(nome.size() - 5);
            file_testo_archivi.scrivi_riga(nome);
            file_testo_archivi.scrivi_riga(str_intero(r.tipo[i], 2));
            file_testo_archivi.scrivi_riga(str_intero(r.linee[i], 4));
            file_testo_archivi.scrivi_riga(r.data[i].str());
        }
    });
}

int cerca_progetto_recente(const std::string& nome_file) {
    tprogetti_recenti& r = progetti_recenti;
    if (r.numero == 0) return 0;
    std::string chiave = nome_file.size() >= 5 ? nome_file.substr(0, nome_file.size() - 5) : std::string();
    for (int e = 1; e <= r.numero; ++e) {
        if (r.nome[e] == chiave) {
            r.data[e] = adesso_testo();
            scrivi_progetti_recenti();
            return e;
        }
    }
    return 0;
}

void imposta_progetto_recente(int voce, const std::string& nome, const std::string& data, std::uint16_t tipo,
                              std::uint16_t linee) {
    if (voce < 1 || voce > max_progetti_recenti) return;
    tprogetti_recenti& r = progetti_recenti;
    r.nome[voce] = nome;
    r.data[voce] = data;
    r.tipo[voce] = tipo;
    r.linee[voce] = linee;
}

void scorri_progetti_recenti() {
    tprogetti_recenti& r = progetti_recenti;
    for (int i = 1; i < max_progetti_recenti; ++i)
        imposta_progetto_recente(i, r.nome[i + 1].str(), r.data[i + 1].str(), r.tipo[i + 1], r.linee[i + 1]);
}

void aggiungi_progetto_recente(const std::string& nome_file) {
    if (!leggi_progetti_recenti()) return;
    tprogetti_recenti& r = progetti_recenti;
    std::string nome = stringa(nome_file).str();
    std::string data = adesso_testo();
    std::uint16_t tipo = dati_generali.tipo_rete;
    std::uint16_t linee = num_linee;
    int e = cerca_progetto_recente(nome);
    if (e > 0) {
        imposta_progetto_recente(e, nome, data, tipo, linee);
    } else if (r.numero < max_progetti_recenti) {
        ++r.numero;
        imposta_progetto_recente(r.numero, nome, data, tipo, linee);
    } else {
        scorri_progetti_recenti();
        imposta_progetto_recente(max_progetti_recenti, nome, data, tipo, linee);
    }
    scrivi_progetti_recenti();
}

}  // namespace idraven

/*
 * Shows the result pictures, names output files after the project and writes the DXF scheme.
 * nome_file_uscita gives esporta_dxf its file name. dxf_etichette is the switch table that
 * esporta_dxf sets just before scrivi_schema_dxf runs.
 */
#include "results/schermate.h"

#include <string>
#include <utility>

#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/errori.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/servizi_esportazione.h"
#include "calc/verifica_percorsi.h"

namespace idraven {

// Zero at start; indices 1..6 are set by esporta_dxf.
vettore<std::uint8_t, 10> dxf_etichette{};

std::uint16_t raccogli_schermate() {
    ui().mostra_form("Tcad_form1");
    grafici_pompe_rete();
    return numero_immagini_progetto;
}

std::optional<std::filesystem::path> nome_file_uscita(std::string_view estensione, std::string_view filtro) {
    // A project saved to a file never prompts for a name: its output takes the project name with
    // the extension replaced.
    if (!file_progetto.empty()) {
        std::filesystem::path nome(file_progetto);
        nome.replace_extension(estensione);
        return fuori_dagli_esempi(nome);
    }
    const std::string proposto = "progetto" + std::string(estensione);
    const auto scelto = ui().chiedi_file_da_salvare("nome del file", std::string(filtro),
                                                    cartella_progetti.string(), proposto);
    if (!scelto || scelto->empty()) return std::nullopt;
    std::filesystem::path nome(*scelto);
    // A typed name without an extension gets `estensione`; a name with any other extension keeps
    // it.
    if (!nome.has_extension()) nome += estensione;
    return nome;
}

void apri_file_scritto(const std::filesystem::path& file, std::string_view non_aperto) {
    if (ui().apri_documento(file.string()))
        ui().messaggio(tipo_messaggio::informazione, "scritto il file=" + file.string());
    else
        ui().messaggio(tipo_messaggio::avvertimento,
                       "scritto il file=" + file.string() + "\n" + std::string(non_aperto));
}

void esporta_dxf(int etichette) {
    servizi_esportazione& esporta = servizi_di_esportazione();  // before the name is asked
    const auto nome = nome_file_uscita(".DXF", "disegno dxf|*.DXF");
    if (!nome) return;
    // Cleared every time, so labels chosen earlier do not carry over and any other item leaves
    // them all off.
    dxf_etichette.riempi(0);
    switch (etichette) {
        case 0:
            dxf_etichette[1] = dxf_etichette[2] = dxf_etichette[3] = 1;
            break;
        case 1:
            dxf_etichette[1] = dxf_etichette[4] = dxf_etichette[5] = 1;
            break;
        case 2:
            dxf_etichette[1] = dxf_etichette[5] = dxf_etichette[6] = 1;
            break;
        default:
            break;
    }
    ui().messaggio(tipo_messaggio::informazione, "scrittura file DXF=" + nome->string());
    // Only errore_file is turned into a message; other exceptions from the writer propagate to the
    // caller.
    try {
        esporta.scrivi_schema_dxf(*nome, 1);
    } catch (const errore_file& e) {
        // a full disk or a read-only folder: the old drawing, if any, stays as it was
        ui().messaggio(tipo_messaggio::errore, e.what());
    }
}

}  // namespace idraven

#include "editors/testo_gest.h"

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/interfaccia_utente.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/file_utente.h"
#include "editors/impostazioni_sito.h"
#include "results/pagina_html.h"

namespace idraven {

std::uint8_t tipo_testo = 0;
std::filesystem::path file_testo_gest;

std::string nome_file_testo(int tipo) {
    switch (tipo) {
        case 2:
            return "concentr_utente.txt";
        case 11:
            return "radiatori.txt";
        case 12:
            return "VALVOLAME.txt";
        case 13:
            return "IDRANTI.txt";
        case 14:
            return "SPRINKLER.txt";
        default:
            return {};
    }
}

std::filesystem::path percorso_file_testo(int tipo) {
    const std::string nome = nome_file_testo(tipo);
    if (nome.empty()) return cartella_archivi;
    return risolvi_file_dati(cartella_archivi, nome);
}

std::string titolo_testo_gest(int tipo) {
    if (tipo == 20) return "file:";
    return "file:" + percorso_file_testo(tipo).string();
}

std::vector<std::string> carica_testo_gest(int tipo) {
    file_testo_gest = percorso_file_testo(tipo);
    std::vector<std::string> righe;
    if (tipo == 20 || nome_file_testo(tipo).empty()) return righe;
    const auto lette = leggi_righe_file(file_testo_gest);
    if (!lette) {
        ui().messaggio(tipo_messaggio::errore, "impossibile leggere il file:" + file_testo_gest.string());
        return righe;
    }
    // a blank line is data in two files: it ends the user fittings, and it is an empty field
    // (a radiator's connection) of a record read line by line; dropping it there would shift
    // what follows, so those two keep it and lose only the blank lines at their end
    const bool righe_vuote_dati = tipo == 2 || tipo == 11;
    for (const std::string& r : *lette)
        if (righe_vuote_dati || !r.empty()) righe.push_back(r);
    if (righe_vuote_dati)
        while (!righe.empty() && riga_bianca(righe.back())) righe.pop_back();
    return righe;
}

bool salva_testo_gest(int tipo, const std::vector<std::string>& righe) {
    if (tipo == 20) {
        apri_url_explorer(indirizzo_sito() + "aggiunte.zip");
        return false;
    }
    if (nome_file_testo(tipo).empty()) return true;
    file_testo_gest = percorso_file_testo(tipo);
    tfile_testo_archivi file;
    file.assegna(file_testo_gest);
    try {
        file.apri_scrittura();
        for (const std::string& r : righe) file.scrivi_riga(r);
        file.chiudi();
    } catch (const errore_file& e) {
        file.abbandona();
        ui().messaggio(tipo_messaggio::errore, e.what());
        return false;
    }
    if (tipo == 2) {
        // the pager shows this save's lines alone, titled by the listing's first line
        titolo_tabulato = "elaboro il file:concentr_utente.txt";
        azzera_tabulato(0);
        scrivi_riga_tabulato("%" + titolo_tabulato.str());
        scrivi_riga_tabulato("");
        scrivi_riga_tabulato("");
        leggi_concentrate_utente();
        ui().mostra_tabulato();
    }
    return true;
}

}  // namespace idraven

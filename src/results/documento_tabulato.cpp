#include "results/documento_tabulato.h"

#include <algorithm>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "calc/acquedotto.h"
#include "platform/core/documento_word.h"
#include "results/schermate.h"

namespace idraven {

const char* const avviso_word_non_installato = " WORD non installato!";

namespace {

// Titles in the rows' size: a bold line of the same monospaced font keeps its columns over
// the rows below it.
constexpr double dimensione_testo = 10;
constexpr double dimensione_titolo = dimensione_testo;

// Runs the action when the scope ends.
template <class Azione>
class alla_fine {
public:
    explicit alla_fine(Azione azione) : azione_(std::move(azione)) {}
    ~alla_fine() { azione_(); }
    alla_fine(const alla_fine&) = delete;
    alla_fine& operator=(const alla_fine&) = delete;

private:
    Azione azione_;
};

}  // namespace

void esporta_word(const std::function<void(const std::string&)>& didascalia) {
    scrivi_documento_word(raccogli_schermate(), didascalia);
}

stringa riga_visore(int i) { return righe_visore[i]; }

intestazione_continuata titolo_continuato(int i, int ultima) {
    const std::string& testa = righe_visore[i].str();
    ultima = std::min<int>(ultima, num_righe_visore);
    // the files a heading of the listing names: the project, the compared files
    std::vector<std::string> file{file_progetto};
    for (int k = 1; k <= 5; ++k) file.push_back(nomi_confronto[k].str());
    for (const std::string& f : file) {
        if (f.empty()) continue;
        // the lines righe_di_80 writes for the heading and the file, when it continues them
        const std::vector<std::string> righe = righe_di_80(testa, f);
        const int n = static_cast<int>(righe.size());
        if (n < 2 || righe.front() != testa || i + n - 1 > ultima) continue;
        bool uguali = true;
        for (int k = 1; uguali && k < n; ++k)
            uguali = righe[static_cast<std::size_t>(k)] == righe_visore[i + k].str();
        if (uguali) return {togli_percento(righe_visore[i]).str() + f, n};
    }
    return {togli_percento(righe_visore[i]).str(), 1};
}

void word_scrivi_titolo(documento_word& documento, const std::string& testo) {
    documento.imposta_grassetto(true);
    documento.imposta_dimensione(dimensione_titolo);
    documento.scrivi_testo(testo);
    word_nuovi_paragrafi(documento, 1);
    documento.imposta_grassetto(false);
    documento.imposta_dimensione(dimensione_testo);
}

void word_nuovi_paragrafi(documento_word& documento, int n) {
    for (int k = 0; k < n; ++k) documento.nuovo_paragrafo();
}

void scrivi_documento_word(int n, const std::function<void(const std::string&)>& didascalia) {
    const auto mostra = [&](const std::string& testo) {
        if (didascalia) didascalia(testo);
    };
    mostra("lancio word..");
    const alla_fine ripristino([&] { mostra("opzioni esportazione"); });

    const auto file = nome_file_uscita(".docx", "documento Word|*.docx");
    if (!file) return;

    documento_word documento;
    const std::filesystem::path logo = risolvi_file_dati(cartella_archivi, "logo.jpg");
    if (std::filesystem::is_regular_file(logo)) documento.aggiungi_immagine(logo);
    documento.imposta_carattere("Courier New");
    const int righe = std::min<int>(num_righe_visore, righe_massime_tabulato);
    for (int i = 1; i <= righe; ++i) {
        documento.imposta_grassetto(false);
        documento.imposta_dimensione(dimensione_testo);
        const stringa riga = riga_visore(i);
        if (riga.str().empty()) continue;
        if (riga.str().front() == '%' && riga.str().find_first_not_of(' ', 1) == std::string::npos) {
            // a heading line with no text (a table's empty units line): a line of its own,
            // never a stray "%"
            word_nuovi_paragrafi(documento, 1);
        } else if (riga.str().front() == '%') {
            const intestazione_continuata titolo = titolo_continuato(i, righe);
            word_scrivi_titolo(documento, titolo.testo);
            i += titolo.righe - 1;
        } else {
            documento.scrivi_testo(riga.str());
            word_nuovi_paragrafi(documento, 1);
        }
    }
    for (int i = 1; i <= n; ++i) {
        const std::string nome = file_immagine_progetto(i).filename().string();
        try {
            documento.aggiungi_immagine(risolvi_file_dati(cartella_progetti, nome));
        } catch (const errore_file&) {
            // the rest of the document is worth more than one picture
            documento.imposta_grassetto(false);
            documento.imposta_dimensione(dimensione_testo);
            documento.scrivi_testo("immagine " + std::to_string(i) + " non inserita: il file " + nome +
                                   " manca o non è un'immagine JPEG leggibile");
            word_nuovi_paragrafi(documento, 1);
        }
    }

    try {
        documento.salva(*file);
    } catch (const errore_file& e) {
        // a full disk or a read-only folder, not a missing program
        ui().messaggio(tipo_messaggio::errore, e.what());
        return;
    }
    apri_file_scritto(*file, avviso_word_non_installato);
}

void avvia_documento_word(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file))
        throw errore_file("Il file " + file.string() + " non esiste!");
    if (!ui().apri_documento(file.string())) throw errore_file(avviso_word_non_installato);
}

}  // namespace idraven

/*
 * Builds the HTML page of the calculation listing as one string, then writes it together with its
 * pictures. testo_pagina_html walks the stored listing once. It hands the stretch before each
 * valid index table to pagina::blocco_pre and the table itself to pagina::tabella, then adds a
 * picture or a notice for each project picture. righe_pagina_html splits that same text into
 * lines. scrivi_pagina_html writes the text first and only then calls copia_immagini_pagina, which
 * uses the page's nome_immagine_pagina names and its immagine_non_inseribile test, so the pictures
 * it copies are exactly those the page links. esporta_html gathers the screen pictures first and
 * shows a file error as a message instead of letting it escape.
 */
#include "results/pagina_html.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "platform/core/documento_word.h"
#include "platform/core/file_sicuro.h"
#include "platform/core/jpeg.h"
#include "results/cartella_tabulato.h"
#include "results/documento_tabulato.h"
#include "results/schermate.h"

namespace idraven {

std::string testo_html(std::string_view testo) { return testo_xml(testo); }

namespace {

// A file name as a relative URL: every byte but the unreserved ones percent-encoded.
std::string url_relativo(const std::string& nome) {
    // Each escaped byte becomes '%' and two capital hex digits, high nibble first: a space (0x20)
    // gives "%20", so "piano 1.jpg" becomes "piano%201.jpg". Each byte of a multi-byte UTF-8
    // character is escaped on its own, so "è" gives "%C3%A8".
    static const char* const cifre = "0123456789ABCDEF";
    std::string url;
    for (unsigned char c : nome) {
        const bool libero = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~';
        if (libero) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += cifre[c >> 4];
            url += cifre[c & 15];
        }
    }
    return url;
}

// The page's text, each line ended by "\n": one string, whatever the listing's length.
class pagina {
public:
    std::string testo;

    // Every piece of the page goes through here, so the text always ends with '\n';
    // righe_pagina_html relies on that.
    void riga(std::string_view s) {
        testo += s;
        testo += '\n';
    }

    // Lines a..b of the listing (bounded by the stored lines), "%" lines in bold.
    void blocco_pre(int a, int b) {
        riga("<pre><font size=\"3\">");
        // b is cut to the stored lines and a is raised to 1, so an empty or reversed range still
        // writes the <pre> pair with nothing inside.
        b = std::min<int>(b, num_righe_visore);
        for (int i = std::max(a, 1); i <= b; ++i) {
            const std::string& s = righe_visore[i].str();
            if (s.empty()) continue;
            if (s[0] == '%') {
                // a heading continued on the next lines whole, as one
                const intestazione_continuata titolo = titolo_continuato(i, b);
                testo += "<b>";
                testo +=
                    titolo.righe > 1 ? testo_html(titolo.testo) : testo_html(std::string_view(s).substr(1));
                riga("</b>");
                i += titolo.righe - 1;
            } else {
                riga(testo_html(s));
            }
        }
        riga("</font></pre>");
    }

    // The lines of entry i cut where the workbook cuts them; a column empty in every line is
    // left out at the right.
    void tabella(int i) {
        const ttabella_tabulato& t = indice_tabelle[i];
        const std::vector<std::int32_t> inizi = inizi_celle_tabella(t);
        const stringa titolo = togli_percento(togli_percento(righe_visore[t.riga_intestazione]));
        riga("<H2>" + testo_html(titolo.str()) + "</H2>");
        riga("<table border=\"1\" width=\"80%\" >");
        int ultima = ultima_riga_tabella(i);
        if (t.righe_valide != 0) ultima = std::min<int>(ultima, t.prima_riga + t.righe_valide - 1);
        ultima = std::min<int>(ultima, num_righe_visore);
        struct riga_tabella {
            std::vector<std::string> celle;
            bool testata;
        };
        std::vector<riga_tabella> righe_tabella;
        // usate ends as one past the rightmost column that holds a non-blank cell in any kept row.
        // Cells "a", "  " and "" in every row give 1, so the two blank columns get no cells at
        // all.
        std::size_t usate = 0;
        for (int j = std::max<int>(t.riga_colonne, 1); j <= ultima; ++j) {
            const std::string& s = righe_visore[j].str();
            // Blank lines and "noprint" markers inside the table's range produce no row.
            if (s.empty() || s == "noprint") continue;
            // The column-names line and the units line become header rows, written with th instead
            // of td.
            riga_tabella r{celle_linea_tabella(t, s, inizi), j == t.riga_colonne || j == t.riga_unita};
            for (std::size_t k = 0; k < r.celle.size(); ++k)
                if (r.celle[k].find_first_not_of(' ') != std::string::npos) usate = std::max(usate, k + 1);
            righe_tabella.push_back(std::move(r));
        }
        for (const riga_tabella& r : righe_tabella) {
            const std::string_view apri = r.testata ? "<th ALIGN=\"center\">" : "<td ALIGN=\"center\">";
            const std::string_view chiudi = r.testata ? "</th>" : "</td>";
            riga("<tr>");
            for (std::size_t k = 0; k < usate; ++k) {
                riga(apri);
                riga(testo_html(r.celle[k]));
                riga(chiudi);
            }
            riga("</tr>");
        }
        riga("</table>");
        // A notice follows the table when tabella_troncata reports that its lines were cut.
        if (tabella_troncata(i)) riga("<p>" + testo_html(avviso_tabella_troncata) + "</p>");
    }
};

// An index entry whose lines lie within the stored listing.
bool tabella_valida(const ttabella_tabulato& t) {
    // testo_pagina_html skips entries that fail this test, so blocco_pre and tabella only see
    // headings within 1..num_righe_visore.
    return t.riga_intestazione >= 1 && t.riga_intestazione <= num_righe_visore &&
           t.ultima_riga >= t.riga_intestazione && t.riga_colonne >= t.riga_intestazione;
}

// Where the project keeps picture k.
std::filesystem::path file_origine_immagine(int k) {
    // Only the file name of file_immagine_progetto(k) is kept; it is looked up through
    // risolvi_file_dati in cartella_progetti.
    return risolvi_file_dati(cartella_progetti, file_immagine_progetto(k).filename().string());
}

// Why picture k cannot go on the page ("manca", "non è un'immagine JPEG leggibile"); ""
// when it can.
std::string immagine_non_inseribile(int k) {
    const std::filesystem::path origine = file_origine_immagine(k);
    std::error_code e;
    // The error_code overload keeps an access error from throwing; any such case counts as
    // "manca".
    if (!std::filesystem::is_regular_file(origine, e)) return "manca";
    try {
        // The whole file is decoded only to learn whether it can be; copia_immagini_pagina reads
        // it again as raw bytes.
        leggi_file_jpeg(origine);
    } catch (const errore_file&) {
        return "non è un'immagine JPEG leggibile";
    }
    return "";
}

}  // namespace

std::string nome_immagine_pagina(const std::string& progetto, int k) {
    return progetto + "_disegno" + std::to_string(k) + ".jpg";
}

std::string testo_pagina_html(const std::string& progetto) {
    pagina p;
    // room for a table row's tags around each line: a long page is not copied as it grows
    std::size_t stima = 4096;
    // For example, 1000 lines of 60 bytes reserve 4096 + 1000 × 380 = 384096 bytes.
    for (int i = 1; i <= num_righe_visore; ++i) stima += righe_visore[i].str().size() + 320;
    p.testo.reserve(stima);
    p.riga("<!DOCTYPE html>");
    p.riga("<html lang=\"it\">");
    p.riga("<head>");
    p.riga("<meta charset=\"utf-8\">");
    p.riga("<title>" + testo_html(progetto) + "</title>");
    p.riga("<style>");
    p.riga("H1 {font: 16pt \"Times New Roman\", serif}");
    p.riga("P {font: 14pt \"Courier New\", monospace}");
    p.riga("</style>");
    p.riga("</head>");
    p.riga("<BODY style=\"background-image: url(ch35.jpg);\">");
    p.riga("<H1>" + testo_html(progetto) + "</H1>");

    // prossima is the first listing line not yet written. The text before each table goes in a
    // <pre> block, and after the table prossima moves past ultima_riga_tabella.
    int prossima = 1;
    bool tabelle = false;
    // Entries beyond max_tabelle are never read, whatever num_tabelle says.
    const int n = std::min<int>(num_tabelle, max_tabelle);
    for (int i = 1; i <= n; ++i) {
        const ttabella_tabulato& t = indice_tabelle[i];
        if (!tabella_valida(t)) continue;
        p.blocco_pre(prossima, t.riga_intestazione - 1);
        p.tabella(i);
        prossima = ultima_riga_tabella(i) + 1;
        tabelle = true;
    }
    // Writes the tail after the last table, or the whole listing when there are no tables; a
    // listing with no lines and no tables gets no block.
    if (tabelle || num_righe_visore >= 1) p.blocco_pre(prossima, num_righe_visore);

    // the pictures beside the page, as wide as the window at most; one that is missing or
    // unreadable is named instead
    for (int k = 1; k <= numero_immagini_progetto; ++k) {
        const std::string numero = std::to_string(k);
        const std::string motivo = immagine_non_inseribile(k);
        if (!motivo.empty()) {
            p.riga("<p>immagine " + numero + " non inserita: il file " +
                   testo_html(file_immagine_progetto(k).filename().string()) + " " + testo_html(motivo) +
                   "</p>");
            continue;
        }
        // The name is percent-encoded for the URL and then escaped for the attribute; it is the
        // same name copia_immagini_pagina writes beside the page.
        p.riga("<IMG SRC=\"" + testo_html(url_relativo(nome_immagine_pagina(progetto, k))) +
               "\" BORDER=\"5\" alt=\"immagine " + numero + "\" style=\"max-width: 100%; height: auto\">");
        p.riga("<p>immagine:" + numero + "</p>");
    }
    p.riga("</body>");
    p.riga("</html>");
    return std::move(p.testo);
}

std::vector<std::string> righe_pagina_html(const std::string& progetto) {
    const std::string testo = testo_pagina_html(progetto);
    std::vector<std::string> righe;
    // Every line of the text ends with '\n', so find always succeeds and the loop stops once a
    // passes the last newline, adding no empty line at the end.
    for (std::size_t a = 0, b; a < testo.size(); a = b + 1) {
        b = testo.find('\n', a);
        righe.emplace_back(testo, a, b - a);
    }
    return righe;
}

void copia_immagini_pagina(const std::filesystem::path& file) {
    // Picture names come from the page's stem, matching what testo_pagina_html wrote into the page
    // for that same stem.
    const std::string progetto = file.stem().string();
    for (int k = 1; k <= numero_immagini_progetto; ++k) {
        const std::filesystem::path origine = file_origine_immagine(k);
        const std::filesystem::path copia = file.parent_path() / nome_immagine_pagina(progetto, k);
        // This is the same test the page used, so a picture the page calls missing or unreadable
        // is never copied.
        if (!immagine_non_inseribile(k).empty()) continue;  // named on the page instead
        std::error_code e;
        // When the copy would be the source file itself, it is left alone instead of being read
        // and replaced with itself.
        if (std::filesystem::equivalent(origine, copia, e)) continue;
        std::ifstream in(origine, std::ios::binary);
        const std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reading to the end sets eof together with the fail bit, which counts as success. A file
        // that fails to open, or stops short without eof, raises errore_file.
        if (!in && !in.eof()) throw errore_file("Impossibile leggere il file " + origine.string());
        scrivi_file_sostituendo(copia, dati);
    }
}

void scrivi_pagina_html(const std::filesystem::path& file) {
    stop_calcolo = 0;
    // The page is written before the pictures, so if a copy fails the new page stays written and
    // the error goes to the caller.
    scrivi_file_sostituendo(file, testo_pagina_html(file.stem().string()));
    copia_immagini_pagina(file);
    ui().messaggio(tipo_messaggio::informazione, "scritto il file=" + file.string());
    apri_url_explorer(file.string());
}

void esporta_html() {
    const auto nome = nome_file_uscita(".htm", "pagina web|*.htm");
    if (!nome) return;
    // The screen pictures are gathered before the page is built, because both the page's picture
    // list and the copies are taken at writing time.
    raccogli_schermate();
    try {
        scrivi_pagina_html(*nome);
    } catch (const errore_file& e) {
        // a full disk or a read-only folder: the old page, if any, stays as it was
        ui().messaggio(tipo_messaggio::errore, e.what());
    }
}

void apri_url_explorer(const std::string& indirizzo) {
    // A false return from apri_documento becomes a warning, never an exception.
    if (!ui().apri_documento(indirizzo))
        ui().messaggio(tipo_messaggio::avvertimento, "nessun browser ha aperto " + indirizzo);
}

}  // namespace idraven

#include "results/pagina_html.h"

#include <algorithm>

#include "base/cartelle.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "cad/schema_dxf.h"
#include "results/cartella_tabulato.h"
#include "results/schermate.h"

namespace idraven {

std::string testo_html(std::string_view testo) {
    std::string s;
    s.reserve(testo.size());
    for (char c : testo) {
        switch (c) {
            case '&':
                s += "&amp;";
                break;
            case '<':
                s += "&lt;";
                break;
            case '>':
                s += "&gt;";
                break;
            case '"':
                s += "&quot;";
                break;
            default:
                s += c;
        }
    }
    return s;
}

namespace {

// A local file as a file URL: every byte but the unreserved ones and "/" percent-encoded.
std::string url_file(const std::filesystem::path& percorso) {
    static const char* const cifre = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : std::filesystem::absolute(percorso).lexically_normal().string()) {
        const bool libero = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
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

class pagina {
public:
    std::vector<std::string> righe;

    void riga(std::string s) { righe.push_back(std::move(s)); }

    // Lines a..b of the listing (bounded by the stored lines), "%" lines in bold.
    void blocco_pre(int a, int b) {
        riga("<pre><font size=\"3\">");
        b = std::min<int>(b, num_righe_visore);
        for (int i = std::max(a, 1); i <= b; ++i) {
            const std::string& s = righe_visore[i].str();
            if (s.empty()) continue;
            if (s[0] == '%')
                riga("<b>" + testo_html(std::string_view(s).substr(1)) + "</b>");
            else
                riga(testo_html(s));
        }
        riga("</font></pre>");
    }

    // The table's lines cut where the workbook cuts them; a column empty in every line is
    // left out at the right.
    void tabella(const ttabella_tabulato& t) {
        const std::vector<std::int32_t> inizi = inizi_celle_tabella(t);
        const stringa titolo = togli_percento(togli_percento(righe_visore[t.riga_intestazione]));
        riga("<H2>" + testo_html(titolo.str()) + "</H2>");
        riga("<table border=\"1\" width=\"80%\" >");
        int ultima = t.ultima_riga;
        if (t.righe_valide != 0) ultima = std::min<int>(ultima, t.prima_riga + t.righe_valide - 1);
        ultima = std::min<int>(ultima, num_righe_visore);
        struct riga_tabella {
            std::vector<std::string> celle;
            bool testata;
        };
        std::vector<riga_tabella> righe_tabella;
        std::size_t usate = 0;
        for (int j = std::max<int>(t.riga_colonne, 1); j <= ultima; ++j) {
            const std::string& s = righe_visore[j].str();
            if (s.empty() || s == "noprint") continue;
            riga_tabella r{celle_riga(s, inizi), j == t.riga_colonne || j == t.riga_unita};
            for (std::size_t k = 0; k < r.celle.size(); ++k)
                if (r.celle[k].find_first_not_of(' ') != std::string::npos) usate = std::max(usate, k + 1);
            righe_tabella.push_back(std::move(r));
        }
        for (const riga_tabella& r : righe_tabella) {
            const std::string apri = r.testata ? "<th ALIGN=\"center\">" : "<td ALIGN=\"center\">";
            const std::string chiudi = r.testata ? "</th>" : "</td>";
            riga("<tr>");
            for (std::size_t k = 0; k < usate; ++k) {
                riga(apri);
                riga(testo_html(r.celle[k]));
                riga(chiudi);
            }
            riga("</tr>");
        }
        riga("</table>");
    }
};

// An index entry whose lines lie within the stored listing.
bool tabella_valida(const ttabella_tabulato& t) {
    return t.riga_intestazione >= 1 && t.riga_intestazione <= num_righe_visore &&
           t.ultima_riga >= t.riga_intestazione && t.riga_colonne >= t.riga_intestazione;
}

}  // namespace

std::vector<std::string> righe_pagina_html(const std::string& titolo) {
    pagina p;
    p.riga("<html lang=\"ita\">");
    p.riga("<head>");
    p.riga("<meta http-equiv=\"Content-Language\" content=\"it\">");
    p.riga("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    p.riga("<title>tabulato calcolo</title>");
    p.riga("</head> ");
    p.riga("<style> ");
    p.riga("H1 {font: 16 pt TIMES NEW ROMAN}");
    p.riga("P {font: 14 pt COURIER NEW}");
    p.riga("</style>");
    p.riga("<BODY style=\"background-image: url(ch35.jpg);\" alink=\"#ff0000\">");
    p.riga("<H1>" + testo_html(titolo) + "</H1>");

    int prossima = 1;
    bool tabelle = false;
    const int n = std::min<int>(num_tabelle, max_tabelle);
    for (int i = 1; i <= n; ++i) {
        const ttabella_tabulato& t = indice_tabelle[i];
        if (!tabella_valida(t)) continue;
        p.blocco_pre(prossima, t.riga_intestazione - 1);
        p.tabella(t);
        prossima = t.ultima_riga + 1;
        tabelle = true;
    }
    if (tabelle || num_righe_visore >= 1) p.blocco_pre(prossima, num_righe_visore);

    for (int k = 1; k <= numero_immagini_progetto; ++k) {
        const std::string numero = std::to_string(k);
        p.riga("<IMG SRC=\"" + testo_html(url_file(cartella_progetti / ("disegno" + numero + ".jpg"))) +
               "\" BORDER=\"5\" >");
        p.riga("<p>immagine:" + numero + "</p>");
    }
    p.riga("</body>");
    p.riga("</html>");
    return std::move(p.righe);
}

void scrivi_pagina_html(const std::filesystem::path& file) {
    stop_calcolo = 0;
    std::string contenuto;
    for (const auto& r : righe_pagina_html(file.string())) contenuto += r + "\n";
    scrivi_file_sostituendo(file, contenuto);
    ui().messaggio(tipo_messaggio::informazione, "scritto il file=" + file.string());
    apri_url_explorer(file.string());
}

void esporta_html() {
    const auto nome = nome_file_uscita(".htm", "pagina web|*.htm");
    if (!nome) return;
    raccogli_schermate();
    scrivi_pagina_html(*nome);
}

void apri_url_explorer(const std::string& indirizzo) {
    if (!ui().apri_documento(indirizzo))
        ui().messaggio(tipo_messaggio::avvertimento, "nessun browser ha aperto " + indirizzo);
}

}  // namespace idraven

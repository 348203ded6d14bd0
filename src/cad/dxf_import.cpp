#include "cad/dxf_import.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "input/disegno.h"

namespace idraven {

namespace {

// Bytes kept of one file line: far more than the 80 characters any use of a line needs;
// the rest of a longer line is skipped.
constexpr std::size_t byte_massimi_riga = 1024;

// The file read line by line (LF or CR LF), each line cut to byte_massimi_riga bytes and
// taken as UTF-8 or, when it is not valid UTF-8, as Windows-1252. One line can be put back.
class lettore_righe_dxf {
public:
    explicit lettore_righe_dxf(std::ifstream& f) : f_(f), buffer_(1 << 16) {}

    // The next line; nothing at the end of the file.
    std::optional<std::string> leggi() {
        if (rimessa_) {
            std::optional<std::string> r = std::move(rimessa_);
            rimessa_.reset();
            return r;
        }
        std::string riga;
        bool trovata = false;
        bool cr_finale = false;
        for (;;) {
            if (pos_ == letti_) {
                if (fine_) break;
                f_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
                letti_ = static_cast<std::size_t>(f_.gcount());
                pos_ = 0;
                if (letti_ == 0) {
                    fine_ = true;
                    break;
                }
            }
            trovata = true;
            const char c = buffer_[pos_++];
            if (c == '\n') break;
            cr_finale = c == '\r';
            if (riga.size() < byte_massimi_riga) riga.push_back(c);
        }
        if (!trovata) return std::nullopt;
        if (cr_finale && !riga.empty() && riga.back() == '\r') riga.pop_back();
        return normalizza_riga(riga);
    }
    void rimetti(std::string riga) { rimessa_ = std::move(riga); }

private:
    std::ifstream& f_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t letti_ = 0;
    bool fine_ = false;
    std::optional<std::string> rimessa_;
};

// A group value: lines are read until one is the code or the code after one blank, at most
// 20 lines; the next line is the value (the 21st line when the code was not found).
std::string leggi_gruppo_dxf(lettore_righe_dxf& file, std::string_view codice) {
    const std::string con_spazio = " " + std::string(codice);
    for (int i = 1; i <= 20; ++i) {
        const auto riga = file.leggi();
        if (!riga) return {};
        if (*riga == codice || *riga == con_spazio) break;
    }
    return file.leggi().value_or(std::string{});
}

double valore_gruppo(lettore_righe_dxf& file, std::string_view codice) {
    return leggi_numero_dxf(leggi_gruppo_dxf(file, codice));
}

// The group code of a code line: a whole number between blanks; nothing otherwise.
std::optional<int> codice_gruppo(std::string_view riga) {
    const auto inizio = riga.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return std::nullopt;
    riga.remove_prefix(inizio);
    riga = riga.substr(0, riga.find_last_not_of(' ') + 1);
    int codice = 0;
    const auto [fine, errore] = std::from_chars(riga.data(), riga.data() + riga.size(), codice);
    if (errore != std::errc{} || fine != riga.data() + riga.size()) return std::nullopt;
    return codice;
}

// The text of a TEXT (code 1) or MTEXT (codes 3, then 1) entity: its remaining (code,
// value) pairs up to its code 0, which is left to the scan.
std::string testo_entita(lettore_righe_dxf& file, bool mtext) {
    std::string parti, finale;
    for (;;) {
        auto riga_codice = file.leggi();
        if (!riga_codice) break;
        const auto codice = codice_gruppo(*riga_codice);
        if (!codice || *codice == 0) {
            file.rimetti(std::move(*riga_codice));
            break;
        }
        auto valore = file.leggi();
        if (!valore) break;
        if (*codice == 1) {
            finale = std::move(*valore);
        } else if (*codice == 3 && mtext && parti.size() < 4 * byte_massimi_riga) {
            parti += *valore;
        }
    }
    return utf8_sinistra(parti + finale, 60);
}

bool coordinata_valida(double v) { return std::fabs(v) <= limite_coordinata_dxf; }

std::string coordinata(double v) { return utf8_sinistra(str_reale(v, 8, 3), 10); }

void elenca_linee(int da, int a) {
    for (int i = da; i <= a; ++i) {
        const double l = std::hypot(linee_x2[i] - linee_x1[i], linee_y2[i] - linee_y1[i]);
        scrivi_riga_tabulato("linea[" + str_intero(i, 4) + "] x1=" + coordinata(linee_x1[i]) +
                             " y1=" + coordinata(linee_y1[i]) + " x2=" + coordinata(linee_x2[i]) +
                             " y2=" + coordinata(linee_y2[i]) + " L=" + str_reale(l, 7, 3));
    }
}

void elenca_testi(int da, int a) {
    for (int i = da; i <= a; ++i)
        scrivi_riga_tabulato("testo[" + str_intero(i, 4) + "] x1=" + coordinata(testi_x[i]) +
                             " y1=" + coordinata(testi_y[i]) + " testo=" + testi[i].str());
}

// A fit figure: 6 wide with 1 decimal, or below 1 as a percentage 3 wide.
std::string cifra_adattamento(double f) { return f < 1 ? str_reale(f * 100, 3, 1) : str_reale(f, 6, 1); }

void nuova_linea(double x1, double y1, double x2, double y2) {
    const int i = ++num_linee;
    linee_x1[i] = std::trunc(x1);
    linee_y1[i] = std::trunc(y1);
    linee_x2[i] = std::trunc(x2);
    linee_y2[i] = std::trunc(y2);
    linee_marcate[i] = 0;
    linee_tipo_cad[i] = 1;
}

void nuovo_testo(double x, double y, const std::string& t) {
    const int i = ++num_testi;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
    testi_piano[i] = 0;
    testi_marcati[i] = 0;
    testi_errore[i] = 0;
    testi_stato[i] = 0;
    testi_ramo[i] = 0;
}

}  // namespace

double leggi_numero_dxf(std::string_view riga) {
    std::string numero;
    std::size_t i = 0;
    auto salta_spazi = [&] {
        while (i < riga.size() && riga[i] == ' ') ++i;
    };
    for (;; ++i) {
        salta_spazi();
        if (i >= riga.size()) break;
        const char c = riga[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            numero.push_back(c);
            continue;
        }
        if ((c == 'E' || c == 'e') && !numero.empty()) {
            std::size_t j = i + 1;
            std::string esponente = "e";
            while (j < riga.size() && riga[j] == ' ') ++j;
            if (j < riga.size() && (riga[j] == '+' || riga[j] == '-')) esponente.push_back(riga[j++]);
            bool cifre = false;
            for (;; ++j) {
                while (j < riga.size() && riga[j] == ' ') ++j;
                if (j >= riga.size() || riga[j] < '0' || riga[j] > '9') break;
                esponente.push_back(riga[j]);
                cifre = true;
            }
            if (cifre) numero += esponente;
        }
        break;
    }
    double valore = 0;
    const char* fine = numero.data() + numero.size();
    const auto [p, errore] = std::from_chars(numero.data(), fine, valore);
    if (p != fine) return 0;
    if (errore == std::errc::result_out_of_range) {
        // too large a magnitude (a value too small to hold is 0)
        const auto e = numero.find('e');
        const bool esponente_negativo =
            e != std::string::npos && e + 1 < numero.size() && numero[e + 1] == '-';
        if (esponente_negativo) return 0;
        return numero[0] == '-' ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
    }
    if (errore != std::errc{}) return 0;
    return valore;
}

bool scala_disegno_dxf(double fattore) {
    constexpr double limite = std::numeric_limits<std::int32_t>::max();
    bool entro = fattore > 0 && std::isfinite(fattore);
    auto controlla = [&](double v) {
        if (!(std::fabs(v * fattore) <= limite)) entro = false;
    };
    for (int i = 1; entro && i <= num_linee; ++i) {
        controlla(linee_x1[i]);
        controlla(linee_y1[i]);
        controlla(linee_x2[i]);
        controlla(linee_y2[i]);
    }
    for (int i = 1; entro && i <= num_testi; ++i) {
        controlla(testi_x[i]);
        controlla(testi_y[i]);
    }
    if (!entro) {
        mostra_errore(
            "fattore moltiplicativo non accettato: deve essere maggiore di 0 e lasciare il disegno "
            "entro i limiti delle coordinate; il disegno non è stato modificato");
        return false;
    }
    for (int i = 1; i <= num_linee; ++i) {
        linee_x1[i] *= fattore;
        linee_y1[i] *= fattore;
        linee_x2[i] *= fattore;
        linee_y2[i] *= fattore;
    }
    for (int i = 1; i <= num_testi; ++i) {
        testi_x[i] *= fattore;
        testi_y[i] *= fattore;
    }
    return true;
}

void leggi_file_dxf(const std::filesystem::path& nome) {
    stop_calcolo = 1;
    tabulato_su_secondario();
    const int linee_prima = num_linee;
    const int testi_prima = num_testi;
    const std::string nome_file = nome.string();

    std::error_code ec;
    if (!std::filesystem::exists(nome, ec)) {
        mostra_errore("Il file :" + nome_file + " non esiste!");
        return;
    }
    std::ifstream f;
    if (!std::filesystem::is_directory(nome, ec)) f.open(nome, std::ios::binary);
    if (!f.is_open()) {
        ui().messaggio(tipo_messaggio::avvertimento,
                       "Errore di accesso al file:" + nome_file + "(aperto in AUTOCAD?)");
        return;
    }

    // The scan: each line compared whole, upper-cased, with the three entity names.
    lettore_righe_dxf file(f);
    int righe_lette = 0;
    int linee_ignorate = 0;      // beyond the store's capacity
    int testi_ignorati = 0;      // beyond the store's capacity
    int entita_fuori_scala = 0;  // a coordinate beyond limite_coordinata_dxf
    while (auto riga = file.leggi()) {
        ++righe_lette;
        const std::string parola = maiuscolo(stringa(*riga)).str();
        if (parola == "LINE") {
            const double x1 = valore_gruppo(file, "10");
            const double y1 = valore_gruppo(file, "20");
            const double x2 = valore_gruppo(file, "11");
            const double y2 = valore_gruppo(file, "21");
            if (x1 == x2 && y1 == y2) continue;
            if (!coordinata_valida(x1) || !coordinata_valida(y1) || !coordinata_valida(x2) ||
                !coordinata_valida(y2)) {
                ++entita_fuori_scala;
            } else if (num_linee >= max_linee) {
                ++linee_ignorate;
            } else {
                nuova_linea(x1, y1, x2, y2);
            }
        } else if (parola == "TEXT" || parola == "MTEXT") {
            const double x = valore_gruppo(file, "10");
            const double y = valore_gruppo(file, "20");
            if (x == 0 && y == 0) continue;
            const std::string t = testo_entita(file, parola == "MTEXT");
            if (!coordinata_valida(x) || !coordinata_valida(y)) {
                ++entita_fuori_scala;
            } else if (num_testi >= max_testi) {
                ++testi_ignorati;
            } else {
                nuovo_testo(x, y, t);
            }
        }
    }
    f.close();

    // The extremes of the added elements, from 0 (from the first added line's start when the
    // drawing had no line; none at all without lines), and the added elements moved once to
    // positive coordinates.
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    if (num_linee > 0) {
        if (linee_prima == 0) {
            min_x = max_x = linee_x1[1];
            min_y = max_y = linee_y1[1];
        }
        auto punto = [&](double x, double y) {
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
        };
        for (int i = linee_prima + 1; i <= num_linee; ++i) {
            punto(linee_x1[i], linee_y1[i]);
            punto(linee_x2[i], linee_y2[i]);
        }
        for (int i = testi_prima + 1; i <= num_testi; ++i) punto(testi_x[i], testi_y[i]);
    }
    const double dx = min_x < 0 ? -min_x : 0;
    const double dy = min_y < 0 ? -min_y : 0;
    if (dx > 0 || dy > 0) {
        for (int i = linee_prima + 1; i <= num_linee; ++i) {
            linee_x1[i] += dx;
            linee_x2[i] += dx;
            linee_y1[i] += dy;
            linee_y2[i] += dy;
        }
        for (int i = testi_prima + 1; i <= num_testi; ++i) {
            testi_x[i] += dx;
            testi_y[i] += dy;
        }
        min_x += dx;
        max_x += dx;
        min_y += dy;
        max_y += dy;
    }

    // What was left out, first: a long listing may not keep its end.
    if (linee_ignorate > 0)
        scrivi_riga_tabulato("@raggiunto il limite di " + str_intero(max_linee) + " linee: ignorate " +
                             str_intero(linee_ignorate) + " linee del file dxf");
    if (testi_ignorati > 0)
        scrivi_riga_tabulato("@raggiunto il limite di " + str_intero(max_testi) + " testi: ignorati " +
                             str_intero(testi_ignorati) + " testi del file dxf");
    if (entita_fuori_scala > 0)
        scrivi_riga_tabulato("@ignorate " + str_intero(entita_fuori_scala) +
                             " entità del file dxf con coordinate oltre 1E15");

    // The lists, the y axis turned, the lists again.
    scrivi_riga_tabulato("%rami prima");
    elenca_linee(linee_prima + 1, num_linee);
    scrivi_riga_tabulato("%testi");
    elenca_testi(testi_prima + 1, num_testi);
    for (int i = linee_prima + 1; i <= num_linee; ++i) {
        linee_y1[i] = 1.1 * max_y - linee_y1[i];
        linee_y2[i] = 1.1 * max_y - linee_y2[i];
    }
    for (int i = testi_prima + 1; i <= num_testi; ++i) testi_y[i] = 1.1 * max_y - testi_y[i];
    scrivi_riga_tabulato("%rami ");
    elenca_linee(linee_prima + 1, num_linee);
    scrivi_riga_tabulato("%testi");
    elenca_testi(testi_prima + 1, num_testi);

    // The summary.
    scrivi_riga_tabulato("%lettura file dxf=" + nome_file);
    scrivi_riga_tabulato("TROVATE LINEE TESTO:" + str_intero(righe_lette, 4));
    scrivi_riga_tabulato("TESTI        :" + str_intero(num_testi - testi_prima, 4));
    scrivi_riga_tabulato("RAMI LETTI        :" + str_intero(num_linee - linee_prima, 4));
    scrivi_riga_tabulato("minimo x=" + str_reale(min_x, 10, 3) + " massimo x=" + str_reale(max_x, 10, 3));
    scrivi_riga_tabulato("minimo y=" + str_reale(min_y, 10, 3) + " massimo y=" + str_reale(max_y, 10, 3));
    // Decimal commas in the added texts that begin with a digit.
    int corretti = 0;
    for (int i = testi_prima + 1; i <= num_testi; ++i) {
        std::string t = testi[i].str();
        if (utf8_lunghezza(t) <= 1 || t[0] < '0' || t[0] > '9' || t.find(',') == std::string::npos) continue;
        for (char& c : t)
            if (c == ',') c = '.';
        testi[i] = t;
        ++corretti;
    }
    if (corretti > 0)
        scrivi_riga_tabulato("%! Ho trovato e corretto " + str_intero(corretti, 3) +
                             " lunghezze con la virgola anzichè il punto decimale");

    // The drawing against the screen (no figure for an axis whose largest value is 0).
    if (max_x > 0) {
        const double fx = larghezza_schermo / max_x;
        if (fx <= 1)
            scrivi_riga_tabulato("il disegno dxf occupa la frazione orizzontale =" + cifra_adattamento(fx) +
                                 " dello schermo");
        else
            scrivi_riga_tabulato("il video del PC occupa in orizzontale =" + cifra_adattamento(fx) +
                                 " volte il disegno dxf");
    }
    if (max_y > 0) {
        const double fy = altezza_schermo / max_y;
        if (fy <= 1)
            scrivi_riga_tabulato("il disegno dxf occupa la frazione verticale   =" + cifra_adattamento(fy) +
                                 " dello schermo");
        else
            scrivi_riga_tabulato("il video del PC occupa in verticale   =" + cifra_adattamento(fy) +
                                 " volte il disegno dxf");
    }

    // The scale of the whole drawing.
    const std::string richiesta =
        "immetti il fattore moltiplicativo( se minore di 1 riduci le dimensioni originarie,maggiore di1 "
        "aumenti)";
    if (const auto risposta = ui().chiedi_testo(richiesta, richiesta, "")) {
        if (const auto fattore = leggi_reale(*risposta, true)) scala_disegno_dxf(*fattore);
    }

    // The report.
    mostra_visore(2);
}

}  // namespace idraven

#include "calc/file_utente.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/metodi_numerici.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "components/discontinuita.h"

namespace idraven {

namespace {

// Every line of a user file of the archives folder; a file that cannot be read aborts the
// action with its name.
std::vector<std::string> righe_file_utente(const std::filesystem::path& percorso) {
    std::optional<std::vector<std::string>> righe = leggi_righe_file(percorso);
    if (righe) return *righe;
    std::error_code ec;
    if (!std::filesystem::exists(percorso, ec))
        throw errore_file("il file=" + percorso.string() + " non esiste!");
    throw errore_file("Impossibile leggere il file " + percorso.string());
}

std::string senza_spazi_ai_lati(std::string_view s) {
    const auto primo = s.find_first_not_of(" \t");
    if (primo == std::string_view::npos) return {};
    const auto ultimo = s.find_last_not_of(" \t");
    return std::string(s.substr(primo, ultimo - primo + 1));
}

std::string cella(std::string_view testo, std::size_t larghezza) {
    return utf8_riempi_destra(utf8_sinistra(testo, larghezza), larghezza);
}

// The record number of a record line: the whole number after the first "=" of an "R="
// line (its first 10 characters; any other text 0); 0 for "NUOVO" and any other line.
long long numero_record(const std::string& riga) {
    const std::string inizio = maiuscolo(stringa(utf8_sinistra(riga, 5))).str();
    if (inizio.rfind("R=", 0) != 0) return 0;
    const std::string campo = utf8_sinistra(riga.substr(riga.find('=') + 1), 10);
    return leggi_intero(campo).value_or(0);
}

constexpr std::size_t max_valori_utente = 10;  // one K, or five pairs D, K

// The fields of a value line, separated by "," or ";"; a separator that ends the line opens
// no field.
std::vector<std::string> campi_riga_file_utente(const std::string& riga) {
    std::vector<std::string> campi;
    std::size_t inizio = 0;
    while (inizio <= riga.size()) {
        std::size_t fine = riga.find_first_of(",;", inizio);
        if (fine == std::string::npos) fine = riga.size();
        std::string campo = senza_spazi_ai_lati(std::string_view(riga).substr(inizio, fine - inizio));
        if (campo.empty() && fine == riga.size()) break;
        campi.push_back(std::move(campo));
        inizio = fine + 1;
    }
    return campi;
}

struct tvalori_utente {
    std::vector<double> numeri;  // an empty field is 0
    std::string errore;          // the first field that is no number
};

tvalori_utente leggi_valori_utente(const std::vector<std::string>& campi) {
    tvalori_utente v;
    for (const std::string& campo : campi) {
        if (campo.empty()) {
            v.numeri.push_back(0);
        } else if (std::optional<double> x = leggi_reale(campo)) {
            v.numeri.push_back(*x);
        } else {
            v.errore = campo;
            break;
        }
    }
    return v;
}

// A user fitting: its record line, name and value fields.
struct tvoce_utente {
    std::string record;
    std::string nome;
    std::vector<std::string> campi;
};

struct tvoci_utente {
    std::vector<tvoce_utente> voci;
    std::size_t riga_incompleta = 0;  // a last fitting cut short starts here; 0 none
};

// The fittings of the file, three lines each, up to its end or an empty record line. A value
// line with more fields than a record takes makes the whole file unreadable: a line joined
// to another or shifted would give wrong K values, so nothing of the file is used.
tvoci_utente voci_utente(const std::filesystem::path& percorso, const std::vector<std::string>& righe) {
    tvoci_utente r;
    for (std::size_t i = 0; i < righe.size() && !riga_bianca(righe[i]); i += 3) {
        if (i + 2 >= righe.size()) {
            r.riga_incompleta = i + 1;
            break;
        }
        tvoce_utente v{righe[i], righe[i + 1], campi_riga_file_utente(righe[i + 2])};
        if (v.campi.size() > max_valori_utente)
            throw errore_riga_archivio(percorso, i + 3, righe[i + 2],
                                       "al più 10 valori: un k, o fino a cinque coppie D,K");
        r.voci.push_back(std::move(v));
    }
    return r;
}

struct tcoppia {
    double d = 0;
    double k = 0;
};

std::string riga_rifiuto(const std::string& motivo) { return motivo + ": discontinuità non memorizzata"; }

}  // namespace

void stampa_opzioni_utente() {
    for (const std::string& riga :
         righe_file_utente(risolvi_file_dati(cartella_archivi, "opzioni_utente.txt")))
        scrivi_riga_tabulato_testo(riga);
}

void leggi_concentrate_utente() {
    const std::filesystem::path percorso = risolvi_file_dati(cartella_archivi, "concentr_utente.txt");
    const tvoci_utente file = voci_utente(percorso, righe_file_utente(percorso));
    bool archivio_cambiato = false;
    bool fermata = false;
    for (const tvoce_utente& voce : file.voci) {
        long long n = numero_record(voce.record);
        const string30 nome(voce.nome);
        const tvalori_utente valori = leggi_valori_utente(voce.campi);

        scrivi_riga_tabulato_testo("discontinuita=" + nome.str());
        if (n == 0) {
            bool esiste = false;
            for (std::int32_t j = 1; j <= num_discontinuita && !esiste; ++j)
                esiste = discontinuita[j].nome == nome;
            if (esiste) {
                scrivi_riga_tabulato_testo(nome.str() + "  esiste già!");
                continue;
            }
            if (num_discontinuita >= max_discontinuita) {
                scrivi_riga_rossa(riga_rifiuto("archivio discontinuità pieno (" +
                                               std::to_string(max_discontinuita) + " record)"));
                fermata = true;
                break;
            }
            n = num_discontinuita + 1;
        } else if (n < 1 || n > std::min<long long>(num_discontinuita + 1LL, max_discontinuita)) {
            scrivi_riga_rossa(
                riga_rifiuto("RECORD=" + str_intero(n, 3) + " fuori dall'archivio (1.." +
                             std::to_string(std::min(num_discontinuita + 1, max_discontinuita)) + ")"));
            continue;
        }
        scrivi_riga_tabulato("RECORD=" + str_intero(n, 3));
        if (!valori.errore.empty()) {
            scrivi_riga_rossa(riga_rifiuto("valore non numerico=" + valori.errore));
            continue;
        }
        if (valori.numeri.empty()) {
            scrivi_riga_rossa(riga_rifiuto("nessun valore k"));
            continue;
        }

        // one number is K itself; two or more are pairs D, K, of which only those with both
        // values above 0 count
        std::vector<tcoppia> coppie;
        for (std::size_t c = 0; c + 1 < valori.numeri.size(); c += 2)
            if (valori.numeri[c] > 0 && valori.numeri[c + 1] > 0)
                coppie.push_back({valori.numeri[c], valori.numeri[c + 1]});
        const std::size_t m = coppie.size();
        double k_fisso = valori.numeri[0];
        if (valori.numeri.size() >= 2 && m == 0) {
            scrivi_riga_rossa(riga_rifiuto("nessuna coppia D,K con valori sopra 0"));
            continue;
        }
        if (m == 0 && k_fisso < 0) {
            scrivi_riga_rossa(riga_rifiuto("valore k negativo"));
            continue;
        }
        if (m == 1) k_fisso = coppie[0].k;
        if (m >= 2) {
            vettore_punti x{}, y{};
            for (std::size_t c = 0; c < m; ++c) {
                x[static_cast<int>(c) + 1] = coppie[c].d;
                y[static_cast<int>(c) + 1] = coppie[c].k;
            }
            vettore_coefficienti coeff{};
            regressione_polinomiale(x, y, m <= 3 ? 1 : 2, static_cast<std::int32_t>(m), coeff);
            const double k1 = static_cast<double>(coeff[1]);
            const double k2 = static_cast<double>(coeff[2]);
            const double k3 = m <= 3 ? 0.0 : static_cast<double>(coeff[3]);
            k_fisso = k1;
            scrivi_riga_tabulato("DIAM    VALORE   valore int");
            for (const tcoppia& p : coppie)
                scrivi_riga_tabulato(str_reale(p.d, 10, 4) + "  " + str_reale(p.k, 10, 4) + "  " +
                                     str_reale(k1 + k2 * p.d + k3 * p.d * p.d, 10, 4));
            scrivi_riga_tabulato("k1=" + str_reale(k1, 10, 4));
            scrivi_riga_tabulato("k2=" + str_reale(k2, 10, 4));
            scrivi_riga_tabulato("k3=" + str_reale(k3, 10, 4));
        } else {
            scrivi_riga_tabulato("valore k= " + str_reale(k_fisso, 10, 1));
        }

        // the pairs become the diameter points of the record, ascending; the fixed K is
        // used only by a record without points
        std::stable_sort(coppie.begin(), coppie.end(),
                         [](const tcoppia& a, const tcoppia& b) { return a.d < b.d; });
        tdiscontinuita r;
        r.nome = nome;
        r.k = k_fisso;
        for (std::size_t c = 0; c < coppie.size(); ++c) {
            if (c >= 4) {
                scrivi_riga_rossa("coppia D=" + str_reale(coppie[c].d, 1, 1) +
                                  " non memorizzata: l'archivio tiene 4 coppie D,K");
                continue;
            }
            r.diametri[static_cast<int>(c) + 1] = coppie[c].d;
            r.valori[static_cast<int>(c) + 1] = coppie[c].k;
        }
        discontinuita[static_cast<int>(n)] = r;
        if (n > num_discontinuita) num_discontinuita = static_cast<std::int32_t>(n);
        archivio_cambiato = true;
    }
    if (file.riga_incompleta != 0 && !fermata)
        scrivi_riga_rossa("discontinuità incompleta alla riga " + std::to_string(file.riga_incompleta) +
                          ": servono il record, il nome e i valori");
    if (archivio_cambiato) scrivi_discontinuita();
}

void stampa_lunghezze_equivalenti_antincendio() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("Lunghezze equivalenti perdite concentrate");
    // the columns are those of the nominal diameters of rows 1..12 of the diameter table,
    // the points on which the calculation reads the lengths
    std::string riga = cella("DN", 20);
    for (int c = 1; c <= 12; ++c) riga += str_reale(codici_diametri[c][1], 5, 0);
    scrivi_riga_tabulato_testo(riga);
    for (int f = 1; f <= 7; ++f) {
        riga = cella(nomi_conc_antincendio[f].str(), 20);
        for (int c = 1; c <= 12; ++c) riga += str_reale(leq_conc_antincendio[f][c], 5, 1);
        scrivi_riga_tabulato_testo(riga);
    }
    riga_separatore_tabulato();
}

}  // namespace idraven

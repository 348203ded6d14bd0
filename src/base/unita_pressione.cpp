#include "base/unita_pressione.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tipi_rete.h"
#include "base/valori_ammessi.h"

namespace idraven {

const char* const nomi_gruppi_unita[numero_gruppi_unita] = {
    "Gas bassa pressione", "Gas media pressione", "riscaldamento", "reti generiche",
    "antincendio",         "acquedotti",          "irrigatori"};
const char* const nomi_voci_unita[numero_voci_unita] = {"Pa", "kPa", "bar", "mmH2O", "mH2O"};

vettore<std::uint8_t, numero_gruppi_unita> unita_gruppi;
std::uint8_t unita_pressione_corrente = 0;

vettore<std::uint16_t, 4> coefficienti_hw = [] {
    vettore<std::uint16_t, 4> c;
    c[1] = 100;
    c[2] = 120;
    c[3] = 140;
    c[4] = 150;
    return c;
}();

vettore<tunita_scarico, numero_unita_scarico> unita_scarico;
vettore<testo<3>, numero_unita_scarico> codici_unita_scarico;
std::int32_t num_unita_scarico = 0;

namespace {

constexpr int righe_kantincendio = 4;

void avvisa_file_mancante(const std::filesystem::path& percorso) {
    ui().messaggio(tipo_messaggio::informazione, " il file =" + percorso.string() + " non esiste!");
}

// The first n lines of a settings file, line i a whole number in minimo..massimo
// (archivio::leggi_intero), cosa(i) naming it; a line that is not, or a file of fewer
// lines, throws naming the file (and the line), so that no value is taken from the wrong line.
// Lines after the n-th are not read.
template <class F>
std::vector<long long> interi_file(const std::filesystem::path& percorso, int n, long long minimo,
                                   long long massimo, F&& cosa) {
    std::vector<long long> valori;
    leggi_file_di_righe(
        percorso, static_cast<std::size_t>(n),
        [&](std::size_t i) {
            valori.push_back(archivio::leggi_intero(minimo, massimo, cosa(static_cast<int>(i))));
        },
        righe_oltre::ignorate);
    return valori;
}

}  // namespace

std::uint8_t gruppo_unita_pressione() {
    std::uint8_t g = 0;
    if (rete_aeraulica() || rete_gas_bassa()) g = 1;
    if (rete_riscaldamento()) g = 3;
    if (rete_antincendio()) g = 5;
    if (rete_generica()) g = 4;
    if (rete_acquedotto()) g = 6;
    if (rete_irrigatori()) g = 7;
    if (rete_gas_media()) g = 2;
    if (rete_aria_compressa()) g = 2;
    return g;
}

int codice_unita_da_voce(int voce) {
    switch (voce) {
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            return 0;
        case 4:
            return 4;
        case 5:
            return 3;
        default:
            return -1;
    }
}

std::string nome_voce_unita(int voce) {
    if (voce < 1 || voce > numero_voci_unita) return "";
    return nomi_voci_unita[voce - 1];
}

void scegli_unita_pressione() {
    if (rete_idrosanitaria()) return;
    const std::uint8_t g = gruppo_unita_pressione();
    if (g == 0) return;
    const int codice = codice_unita_da_voce(unita_gruppi[g]);
    if (codice >= 0) unita_pressione_corrente = static_cast<std::uint8_t>(codice);
}

double valore_unita_pressione(std::uint8_t u, double p) {
    switch (u) {
        case 0:
            return p / 100000;
        case 1:
            return p / 1000;
        case 3:
            return p / pascal_colonna_acqua;
        case 4:
            return p / (pascal_colonna_acqua / 1000);
        default:
            return p;  // Pa, also for a code outside 0..4
    }
}

double converti_pressione(double p) {
    scegli_unita_pressione();
    return unita_pressione_corrente <= 4 ? valore_unita_pressione(unita_pressione_corrente, p) : 0;
}

string10 formatta_valore_schema(double x) {
    if (rete_idrosanitaria()) {
        if (std::fabs(x) < 0.0001) return {};
        return string10(valore_in_caratteri("UC=" + str_reale(x, 3, 0), 10));
    }
    // only round-off goes unlabelled: a real small value (a 0.93 Pa loss) keeps its figures
    if (std::fabs(x) < risoluzione_tabelle) return {};
    // below a hundredth, three decimals would leave one figure or none (0.000403 bar as
    // "0.000"): three significant figures instead
    if (std::fabs(x) < 0.01) return string10(cifre_in_larghezza(x, 9, 3));
    return string10(testo_valore_larghezza(6, x));
}

string10 testo_pressione(double p) { return formatta_valore_schema(converti_pressione(p)); }

std::string etichetta_unita_pressione() {
    scegli_unita_pressione();
    switch (unita_pressione_corrente) {
        case 0:
            return "bar";
        case 1:
            return "kPa";
        case 2:
            return "Pa";
        case 3:
            return "mH2O";
        case 4:
            return "mmH2O";
        default:
            return "";
    }
}

std::vector<std::string> righe_unita_gruppi() {
    std::vector<std::string> righe;
    for (int g = 1; g <= numero_gruppi_unita; ++g)
        righe.push_back(utf8_riempi_destra(nomi_gruppi_unita[g - 1], 20) +
                        utf8_riempi_destra(nome_voce_unita(unita_gruppi[g]), 10));
    return righe;
}

void leggi_unita_pressione(const std::filesystem::path& percorso) {
    if (!file_presente(percorso)) {
        // never no unit at all: the options form would write 0 back
        for (int g = 1; g <= numero_gruppi_unita; ++g) unita_gruppi[g] = unita_gruppi_predefinite[g - 1];
        throw errore_file_mancante(percorso, "Il file " + percorso.string() + " non esiste.",
                                   "Si usano le unità di pressione predefinite.");
    }
    const auto valori = interi_file(percorso, numero_gruppi_unita, 1, numero_voci_unita, [](int g) {
        return "l'unità di pressione del gruppo " + std::to_string(g) + " (" + nomi_gruppi_unita[g - 1] + ")";
    });
    for (int g = 1; g <= numero_gruppi_unita; ++g)
        unita_gruppi[g] = static_cast<std::uint8_t>(valori[static_cast<std::size_t>(g - 1)]);
}

void scrivi_unita_pressione(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        for (int g = 1; g <= numero_gruppi_unita; ++g) archivio::scrivi_stringa(str_intero(unita_gruppi[g]));
    });
}

void leggi_kantincendio(const std::filesystem::path& percorso) {
    if (!file_presente(percorso)) {
        try {
            crea_kantincendio(percorso);
        } catch (const errore_file&) {
            // reported below as a missing file; the defaults stay in memory
        }
    }
    if (!file_presente(percorso)) {
        avvisa_file_mancante(percorso);
        return;
    }
    const auto valori =
        interi_file(percorso, righe_kantincendio, coefficiente_hw_minimo, coefficiente_hw_massimo,
                    [](int k) { return "il coefficiente C della classe " + std::to_string(k); });
    for (int k = 1; k <= righe_kantincendio; ++k)
        coefficienti_hw[k] = static_cast<std::uint16_t>(valori[static_cast<std::size_t>(k - 1)]);
}

void crea_kantincendio(const std::filesystem::path& percorso) {
    coefficienti_hw[1] = 100;
    coefficienti_hw[2] = 120;
    coefficienti_hw[3] = 140;
    coefficienti_hw[4] = 150;
    scrivi_kantincendio(percorso);
}

void scrivi_kantincendio(const std::filesystem::path& percorso) {
    scrivi_archivio(percorso, [] {
        for (int k = 1; k <= righe_kantincendio; ++k)
            archivio::scrivi_stringa(str_intero(coefficienti_hw[k], 3));
    });
}

void leggi_unitascarico2(const std::filesystem::path& percorso) {
    // The editor writes unitascarico3.txt: reading it back keeps the user's table across
    // runs, where an empty table would be written over it at the next save.
    std::filesystem::path salvata = risolvi_file_dati(percorso.parent_path(), "unitascarico3.txt");
    std::error_code ec;
    if (std::filesystem::is_regular_file(salvata, ec)) leggi_unitascarico3(salvata);
}

void scrivi_unitascarico3() {
    scrivi_archivio(cartella_archivi / "unitascarico3.txt", [] {
        for (int i = 1; i <= numero_unita_scarico; ++i) {
            const tunita_scarico& r = unita_scarico[i];
            archivio::scrivi_stringa(r.codice + "," + str_reale(r.valore1, 3, 1) + "," +
                                     str_reale(r.valore2, 4, 1) + "," + r.descrizione);
        }
    });
}

namespace {
// The range of a load unit (l/s): the largest of the drainage standard's tables is 2.5.
constexpr double unita_scarico_massima = 10;
}  // namespace

bool leggi_unitascarico3(const std::filesystem::path& percorso) {
    if (!file_presente(percorso)) {
        avvisa_file_mancante(percorso);
        return false;
    }
    auto letta = unita_scarico;  // a file that cannot be read leaves the table
    letta.riempi(tunita_scarico{});
    const std::string atteso = "codice, due unità di scarico in l/s da 0 a " +
                               testo_limite(unita_scarico_massima) + " e descrizione separati da virgole";
    leggi_file_di_righe(
        percorso, numero_unita_scarico,
        [&](std::size_t i) {
            const stringa riga_letta = file_testo_archivi.leggi_riga();
            // the writer gives an empty slot its commas: a blank line inside moves every line after it
            if (riga_bianca(riga_letta.vista()))
                throw errore_riga_archivio(percorso, i, riga_letta.str(), atteso);
            stringa riga = riga_letta;
            // code and both values each end at a comma (an empty slot too): a line with fewer
            // is cut, and its last value may be cut inside
            auto campo = [&] {
                if (utf8_cerca(riga.vista(), ",") == 0)
                    throw errore_riga_archivio(percorso, i, riga_letta.str(), atteso);
                return estrai_campo_virgola(riga);
            };
            auto valore = [&] {
                const std::optional<double> v = leggi_reale(campo().str());
                if (!v || !(*v >= 0 && *v <= unita_scarico_massima))
                    throw errore_riga_archivio(percorso, i, riga_letta.str(), atteso);
                return *v;
            };
            tunita_scarico& r = letta[static_cast<int>(i)];
            r.codice = campo();
            r.valore1 = valore();
            r.valore2 = valore();
            r.descrizione = riga;
        });
    unita_scarico = letta;
    num_unita_scarico = 0;
    for (int i = 1; i <= numero_unita_scarico; ++i) {
        codici_unita_scarico[i] = unita_scarico[i].codice;
        if (!unita_scarico[i].codice.vuoto()) num_unita_scarico = i;
    }
    return true;
}

stringa estrai_campo_virgola(stringa& riga) {
    const std::size_t virgola = utf8_cerca(riga.vista(), ",");
    if (virgola == 0) {
        stringa campo = riga;
        riga.svuota();
        return campo;
    }
    stringa campo(utf8_copia(riga.vista(), 1, virgola - 1));
    riga = stringa(utf8_copia(riga.vista(), virgola + 1, riga.lunghezza()));
    return campo;
}

}  // namespace idraven

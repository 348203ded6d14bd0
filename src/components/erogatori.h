// Outlets that end a branch and draw water in proportion to the pressure: hydrants, hose
// reels and sprinklers (idranti.txt), generic users (utenze_generiche.txt) and irrigation
// sprinklers (irrigatori.txt), 50 of each kind; their loss and throw laws, archives,
// listings and the irrigator table of the bill of quantities.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/campi_tabella.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// A hydrant: the loss in bar is (q / k)^2, q in the network's flow unit (L/min in fire
// fighting), so k is the outlet's K factor.
class tidrante {
public:
    string40 des;
    double qnom = 0;  // nominal flow
    double k = 0;

    void vedo() const {}
    // Loss in Pa: (|q| / k)^2 x 100000, 0 without an outlet law.
    double perdita(double q) const;
    // Whether the record is an outlet law (K above 0); an outlet without one is not calculated.
    bool con_legge() const { return k > 0; }
};

// The range of a hydrant's or generic user's numbers, for the archive grid and the reader
// alike (0: a free slot).
inline constexpr double portata_erogatore_massima = 100000;
inline constexpr double k_erogatore_massimo = 100000;

// The largest value of an irrigator's nominal flow and test points, P[bar], q[mc/h], R[m], for
// the irrigator form and the archive reader alike; 0 is a value not given. A typed test
// pressure below pressione_minima_irrigatore is no irrigator's (a slip such as 0.01 typed for
// 1 would still give a rising law).
inline constexpr double pressione_minima_irrigatore = 0.1;
inline constexpr double pressione_massima_irrigatore = 100;
inline constexpr double portata_massima_irrigatore = 1000;
inline constexpr double lancio_massimo_irrigatore = 1000;

// The flow unit of the kind per m3/h (L/min in fire networks).
double unita_portata();
// The flow below which a change or a delivery is nought: a ten-thousandth of a m3/h (in the
// kind's unit). The iteration stops on it; a user that gets no more is not served.
double portata_trascurabile();

// The least coefficient of a generic user that is an outlet law (m3/h at 1 bar).
inline constexpr double k_minimo_generico = 0.01;

// A generic user (a tap or device of coefficient k, m3/h at 1 bar); always handled as its
// own class.
class tgenerico : public tidrante {
public:
    // Loss in Pa with k scaled by quota_ora_domanda: (|q| / K)^2 x 100000; 0 when k itself is
    // not above k_minimo_generico (no outlet law, whatever the hour) or the hour asks nothing.
    double perdita(double q) const;
    // Whether its archive coefficient is an outlet law (above k_minimo_generico).
    bool con_legge() const { return k > k_minimo_generico; }
    // Whether user code c (1 and above) names a loaded record with an outlet law.
    static bool codice_con_legge(std::int32_t c);
};

// An irrigation sprinkler: pressure and throw as power laws of the flow in m3/h.
class tirrigatore : public tidrante {
public:
    double aq = 0;  // p = aq q^bq, bar
    double bq = 0;
    double al = 0;  // radius = al q^bl, m
    double bl = 0;
    vettore<double, 4> q{};  // measured flows, m3/h
    vettore<double, 4> p{};  // measured pressures, bar
    vettore<double, 4> r{};  // measured throw radii, m

    // Loss in Pa: aq x 100000 x q^bq for q > 0, else 0.
    double perdita(double portata) const;
    // Whether the record is a pressure law (both terms above 0).
    bool con_legge() const { return aq > 0 && bq > 0; }
    // Throw radius in m: al x q^bl, q in m3/h; 0 for q not above 0.
    double lancio(double portata) const;
    // The flow of its lowest measured working point (the least measured flow above 0, m3/h):
    // below it the sprinkler works outside its catalogue; 0 when no point is measured.
    double portata_minima_catalogo() const;
};

inline constexpr int max_erogatori = 50;

// The outlet families of the user commands: a network kind calculates one of them.
enum class famiglia_erogatore { idranti, irrigatori, generici };
// The family of the network kind: hydrants in fire fighting, irrigators in irrigation,
// generic users elsewhere.
famiglia_erogatore famiglia_della_rete();
// An outlet refused for a record without its law, as the listing names it ("erogatore 12 senza
// coefficiente K"), with ": utenza al nodo N non calcolata" when its node is given.
std::string erogatore_senza_legge(famiglia_erogatore f, std::int32_t codice, std::int32_t nodo = 0);

// The 50 objects of each kind live for the whole run; crea_erogatori gives each a fresh
// object with every field 0, and the readers and editors overwrite them in place.
extern vettore<tidrante, max_erogatori> idranti;
extern vettore<tgenerico, max_erogatori> generici;
extern vettore<tirrigatore, max_erogatori> irrigatori;
extern std::int16_t num_idranti;
extern std::int16_t num_generici;
extern std::int16_t num_irrigatori;

// The power law the irrigator chart traces: coefficiente_curva x q^esponente_curva.
extern double coefficiente_curva;
extern double esponente_curva;

void crea_erogatori();

// Whether the archive read holds entry `codice` (1..its count, at most 50).
bool idrante_in_archivio(long long codice);
bool irrigatore_in_archivio(long long codice);

// The description of hydrant n (1..50, a range violation outside).
string40 descrizione_erogatore(std::int32_t n);
// Users 1..num_utenze whose terminal code is not 0.
std::uint16_t conta_utenze_con_codice();

// idranti.txt: 3 lines a hydrant, at most 50 (more are reported once and not read);
// num_idranti counts the records read, empty descriptions included.
void leggi_idranti(const std::filesystem::path& percorso);
// utenze_generiche.txt: every record of the file, at most 50 (more are reported once and
// not read); num_generici is the highest entry with a description.
void leggi_utenze_generiche(const std::filesystem::path& percorso);
// irrigatori.txt: 18 lines a sprinkler, at most 50 (more are reported once and not read).
void leggi_irrigatori(const std::filesystem::path& percorso);
// All 50 hydrants (generic users), num_idranti (num_generici) := the highest entry with a
// description.
void scrivi_idranti(const std::filesystem::path& percorso);
void scrivi_utenze_generiche(const std::filesystem::path& percorso);
// Sprinklers 1..num_irrigatori.
void scrivi_irrigatori(const std::filesystem::path& percorso);

// The listings "idrantiarch" and "genericoarch" in the pager.
void mostra_archivio_idranti();
void mostra_archivio_generici();
// The fields of the outlet archive rows: their column and unit lines and cell starts.
campi_tabella campi_archivio_idranti();
campi_tabella campi_archivio_generici();
campi_tabella campi_archivio_irrigatori();
void riga_archivio_idranti(std::uint16_t n, stringa& riga);
void riga_archivio_generici(std::uint16_t n, stringa& riga);
void riga_archivio_irrigatori(std::uint16_t n, stringa& riga);
void intestazione_archivio_idranti(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_archivio_generici(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_irrigatori(stringa& titolo, stringa& colonne, stringa& unita);

// The least and greatest of the measured flows of irrigator n (zero entries included).
void limiti_misure_irrigatore(std::int32_t n, double& qmin, double& qmax);
// coefficiente_curva x q^esponente_curva.
double curva_irrigatore(double q);

// Chart painters of the outlet indice_scelto (nothing for a code outside 1..50): pressure
// in m of water against flow around the nominal flow, for hydrants (L/min) and generic
// users (m3/h); pressure and throw against the measured flows for irrigators, with the
// measured points when grafico_da_archivio is 0.
void disegna_grafico_idrante();
void disegna_grafico_generico();
void disegna_grafico_irrigatore();

// The water-supply demand curve: the hour being computed (0 none) and the demand of each
// hour, % of the maximum, hours 1..24.
extern std::int16_t ora_domanda;
extern vettore<std::int32_t, 24> domanda_oraria;
// The share of its flow a generic user draws in the hour ora_domanda (its demand / 100); 1
// outside a demand run.
double quota_ora_domanda();

}  // namespace idraven

// Assignments of the drawing texts to branches, the existence checks of the archive codes
// typed in texts, and the pipe codes of the nominal-diameter words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/vettore.h"
#include "components/dimensionamento_rami.h"  // assegna_tubazione_ramo

namespace idraven {

// The pipe code of "D20" and those of the twelve words after it (D25 .. D250).
extern std::uint16_t tubo_base_diametri;
extern vettore<std::uint16_t, 12> codici_tubo_diametri;

// Options 106..118, each truncated, into tubo_base_diametri and codici_tubo_diametri. A value
// outside 0..65535 is held at the nearest end, and one warning names the options so held.
void imposta_parametri_griglia();

// The pipe command of a designation kind (1 "T=", 2 "R=", 3 "TR=", 4 "O="): nothing for
// branch 0 or a code below 1; otherwise the pipe command, and the branch's `detentore` holds
// the kind (the section shape of sewer branches).
void assegna_tubazione_tipo_ramo(std::int32_t ramo, int tipo, double codice);
// The pipe-series command: nothing for branch 0, series 0, or a branch whose pipe was
// imposed (an imposed pipe wins over a series); otherwise the branch takes the series.
void assegna_serie_tubi_ramo(std::int32_t ramo, int serie);

// Existence of archive codes typed in texts. The checks with a message report a failure on
// the text being analysed (testo_corrente) and answer false.
// Pipe code 1..num_tubi (1..num_canali in air networks); no message.
bool esiste_tubazione(long long codice);
// Fluid 1..num_fluidi: "codice fluido=" + code (3) + "  inesistente".
bool esiste_fluido(long long codice);
bool fluido_in_archivio(long long codice);
// Pipe series 1..max_serie_tubi that has a name (1..2 in air networks): "Serie tubi=" +
// series (3) + "  inesistente".
bool esiste_serie_tubi(long long serie);
// The same without a line. A named series the pipe archive holds no pipe of is none: nothing
// could be sized on it.
bool serie_tubi_in_archivio(long long serie);
// The refusal of a named pipe series without pipes in the archive: the reason, "serie tubi=N
// senza tubi in archivio", and the series' name in quotes; both empty for any other series.
struct rifiuto_serie_tubi {
    std::string motivo;
    std::string nome;
    // The reason, ": " and the name make at most `larghezza` characters.
    bool nome_nella_riga(std::size_t larghezza) const { return motivo.size() + 2 + nome.size() <= larghezza; }
    // The reason, with the name where it fits in `larghezza` characters.
    std::string riga(std::size_t larghezza) const {
        return nome_nella_riga(larghezza) ? motivo + ": " + nome : motivo;
    }
};
rifiuto_serie_tubi serie_tubi_senza_tubi(long long serie);
// The project's series is a series of the pipe archive and is checked against it; in a
// sanitary network the project's series 1..8 are the network's own, not the archive's.
bool serie_progetto_nell_archivio_tubi();
// serie_tubi_senza_tubi for the project's series: no refusal where it is not of the archive.
rifiuto_serie_tubi serie_progetto_senza_tubi(long long serie);
// A series typed in a text that is not in the archive, reported on the current text: the
// refusal `r` where it has one, else "Serie tubi=" + series (3) + "  inesistente".
void segnala_serie_tubi_mancante(long long serie, const rifiuto_serie_tubi& r);
// Duct series 1 (circular) or 2 (rectangular).
bool serie_canali_in_archivio(long long serie);
// Some lockshield valve 1..num_detentori of the series (series 0 is none): "Serie
// detentori=" + series (3) + "  inesistente". serie_detentori_presente answers the same
// without a message.
bool esiste_serie_detentori(long long serie);
bool serie_detentori_presente(long long serie);
// Pump 1..num_pompe (fan 1..num_ventilatori in air networks): "codice pompa=" (" codice
// ventilatore=") + code (3) + "  inesistente".
bool esiste_pompa(long long codice);
// The same without a line; in the run of all the examples a code beyond the archive stands
// for its pump 128.
bool pompa_in_archivio(long long codice);
// Valve 1..num_valvole (damper 1..num_serrande in air networks): "codice valvola=" + code (3) +
// " inesistente".
bool esiste_valvola(long long codice);
bool valvola_in_archivio(long long codice);
// Valve series 1..num_serie_valvole that holds valves; 0 places none.
bool serie_valvole_in_archivio(long long serie);
// Outlet 1..num_bocchette, fan-coil 1..num_fancoil of the archives read.
bool bocchetta_in_archivio(long long codice);
bool fancoil_in_archivio(long long codice);

// The valve command: nothing for branch 0 or a code below 1; otherwise the branch takes
// `numero` valves (1 when below 1) of the code, imposed outside every valve series. A count
// above 255 does not fit the branch: it is reported on the text being analysed and nothing
// is assigned.
void assegna_valvola_ramo(std::int32_t ramo, double codice, double numero);
// The lockshield-valve command: nothing for branch 0 or a code below 1; otherwise the branch
// takes the lockshield valve (truncated), imposed outside every lockshield series.
void assegna_detentore_ramo(std::int32_t ramo, double codice);
// Lockshield valve 1..num_detentori: "codice detentore=" + code (3) + "  inesistente".
bool esiste_detentore(long long codice);
bool detentore_in_archivio(long long codice);

// The decimal digits of n, without blanks.
std::string testo_numero_breve(long long n);
void testo_numero_breve(long long n, std::string& testo);

}  // namespace idraven

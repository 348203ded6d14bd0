/*
 * Loads the duct table from wcanali.txt, turns a duct code into canale_corrente (a table entry, or
 * a negative code read as a round duct), and derives from it the section, perimeter, equivalent
 * diameter, velocity and mass per metre. Friction losses follow Darcy on the equivalent diameter,
 * with the laminar law or Colebrook. Fitting losses use the branch's sum of K, and progetta_canale
 * keeps the first duct of a series whose losses fit the allowance. Every call that takes a code
 * overwrites canale_corrente, and loss calls read the global viscosita and densita, so
 * imposta_aria_temperatura or descrizione_aria must run first; reynolds and fattore_attrito are
 * left set as side effects. The file also lists the archive, draws the loss chart, and carries air
 * temperatures along the paths to sum the heat losses.
 */
#include "components/canali.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/linee_marcate.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/accidentalita.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"
#include "components/proprieta_aria_acqua.h"
#include "components/tubazioni.h"

namespace idraven {

vettore<tcanale, max_canali> canali;
std::int16_t num_canali = 0;
// Scratch record filled by carica_canale: any function given a code replaces it, so a caller
// cannot keep it across another such call.
tcanale canale_corrente;
double quota_aria = 0;
std::int16_t canale_grafico = 0;

namespace {

// Adding tipo_canale (1 round, 2 rectangular) gives serie_tubi entries 90 and 91, whose roughness
// the loss uses.
constexpr int serie_base_canali = 89;           // + shape: the duct series 90 and 91
constexpr double calore_specifico_aria = 1004;  // J/(kg C)

// Truncates first and then pads, so every cell is exactly `larghezza` characters and the columns
// line up.
std::string cella(const std::string& testo, std::size_t larghezza) {
    return utf8_riempi_destra(utf8_sinistra(testo, larghezza), larghezza);
}

// Each name is padded to 10 characters; any code other than 2, 3 or 4 reads as galvanised sheet.
std::string nome_materiale(std::uint8_t materiale) {
    switch (materiale) {
        case 2:
            return "LAM NERA  ";
        case 3:
            return "RAME      ";
        case 4:
            return "ALLUMIN   ";
        default:
            return "LAM ZINC  ";
    }
}

}  // namespace

// --- Air ------------------------------------------------------------------------------

double pressione_barometrica_quota(double quota) { return pressione_atmosferica_quota(quota); }

// viscosita_aria's value is divided by 1e6 to store viscosita; descrizione_aria multiplies it back
// to show it in cSt.
void imposta_aria_temperatura(double t) {
    viscosita = viscosita_aria(t) / 1000000;
    densita = densita_aria(t);
}

// Besides building the text, it sets quota_aria and the global air properties from the general
// data.
stringa descrizione_aria() {
    quota_aria = dati_generali.altitudine;
    const double t = dati_generali.temperatura_aria;
    imposta_aria_temperatura(t);
    return stringa("t=" + str_reale(t, 3, 0) + " Viscosità[cst]:" + str_reale(viscosita * 1000000, 8, 2) +
                   " massa vol[kg/mc]:" + str_reale(densita, 8, 3));
}

// --- The duct table and one duct ------------------------------------------------------

namespace {
// The range of a duct record's numbers in wcanali.txt: a side (or diameter) up to 10 m, a
// sheet up to 10 mm, the four materials, a class that fits its byte.
constexpr long long lato_canale_massimo = 10000;     // mm
// Hundredths of a millimetre, which is why massa_canale_metro divides by 100000 to get metres.
constexpr long long spessore_canale_massimo = 1000;  // 1/100000 m
constexpr long long materiale_canale_massimo = 4;
constexpr long long classe_canale_massima = 255;
}  // namespace

// Reads into a copy of the table, so an archive that fails part way leaves canali and num_canali
// as they were. Each record is six integers, and the fourth is read without a range check.
void leggi_wcanali(const std::filesystem::path& percorso) {
    vettore<tcanale, max_canali> letti = canali;
    const bool letto = leggi_file_completo(percorso, [&] {
        for (int n = 1; n <= canali_in_tabella; ++n) {
            tcanale& c = letti[n];
            // a duct without its first side has no section
            c.lato_a = static_cast<std::uint16_t>(
                archivio::leggi_intero(1, lato_canale_massimo, "il lato a (o il diametro) in mm"));
            c.lato_b = static_cast<std::uint16_t>(archivio::leggi_intero(
                0, lato_canale_massimo, "il lato b in mm (0 per un canale circolare)"));
            c.spessore = static_cast<std::int16_t>(archivio::leggi_intero(
                0, spessore_canale_massimo, "lo spessore della lamiera in centesimi di mm"));
            c.riserva = archivio::leggi_intero();
            c.materiale = static_cast<std::uint8_t>(
                archivio::leggi_intero(1, materiale_canale_massimo, "il materiale"));
            c.classe =
                static_cast<std::uint8_t>(archivio::leggi_intero(0, classe_canale_massima, "la classe"));
        }
    });
    if (!letto) return;
    canali = letti;
    // The count is always the fixed table size, not the number of non-empty records.
    num_canali = canali_in_tabella;
}

// Codes 1..num_canali copy a table record; every other code first resets the record to empty.
void carica_canale(std::int32_t codice) {
    if (codice >= 1 && codice <= num_canali) {
        canale_corrente = canali[codice];
        return;
    }
    // nothing of the duct loaded before is kept: a code outside the table is no duct at
    // all, a negative code -d a circular galvanised duct of d mm and nothing more
    canale_corrente = tcanale{};
    // Example: code -200 gives lato_a 200, lato_b 0 (round) and material 1; codes below -65535
    // would not fit lato_a and stay an empty duct.
    if (codice < 0 && codice >= -65535) {
        canale_corrente.lato_a = static_cast<std::uint16_t>(-codice);
        canale_corrente.materiale = 1;
    }
}

// The shape comes from the code range alone: 43 gives 1 (round), 44..632 give 2 (rectangular), 633
// and above 1 again.
int tipo_canale(std::int32_t codice) { return codice < 44 || codice > 632 ? 1 : 2; }

// Any other series leaves `testo` unchanged.
void nome_tipo_canale(int serie, stringa& testo) {
    if (serie == 1 || serie == serie_canali_circolari) testo = "Circol  Lam Zinc";
    if (serie == 2 || serie == serie_canali_rettangolari) testo = "rettang Lam Zinc";
}

testo<15> nome_canale(std::int32_t codice) {
    carica_canale(codice);
    const tcanale& c = canale_corrente;
    // An empty duct (a code that loads nothing) has an empty name.
    if (c.lato_a == 0) return testo<15>("");
    // Fields are padded to 5 digits and togli_spazi is applied, so 400 by 300 becomes "400X300"
    // and a 200 mm round duct "D=200".
    const std::string nome = c.lato_b != 0 ? str_intero(c.lato_a, 5) + "X" + str_intero(c.lato_b, 5)
                                           : "D=" + str_intero(c.lato_a, 5);
    return testo<15>(togli_spazi(nome));
}

double area_canale(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a;
    const double b = canale_corrente.lato_b;
    // Area in mm², with 0.785398 as pi/4: D 200 gives 31416, 400x300 gives 120000.
    return b == 0 ? 0.785398 * a * a : a * b;
}

double perimetro_canale(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a / 1000.0;
    const double b = canale_corrente.lato_b / 1000.0;
    // Perimeter in metres, since the sides are converted from mm.
    return canale_corrente.lato_b == 0 ? std::numbers::pi * a : 2 * (a + b);
}

double diametro_equivalente_canale(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a;
    const double b = canale_corrente.lato_b;
    if (b <= 0) return a;
    // Result in mm. Example: 400x300 gives 1.3 * 120000^0.625 / 700^0.25 = 1.3 * 1494 / 5.14,
    // about 378 mm.
    return 1.3 * potenza(a * b, 0.625) / potenza(a + b, 0.25);
}

double velocita_canale(std::int32_t codice, double q) {
    // Codes below 1 give 0, so a round duct given by a negative code has no velocity here.
    if (codice < 1) return 0;
    const double area = area_canale(codice);
    if (area == 0) return 0;
    // q in m³/h over an area in mm² gives m/s: 1000 m³/h in 120000 mm² is 277.77 * 1000 / 120000,
    // about 2.31 m/s.
    return 277.77 * q / area;
}

double massa_canale_metro(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a / 1000.0;
    const double b = canale_corrente.lato_b / 1000.0;
    const double s = canale_corrente.spessore / 100000.0;
    // Metal section in m², the outer minus the inner outline; multiplied by the sheet density it
    // gives kg per metre.
    const double sezione = canale_corrente.lato_b == 0
                               ? (a * a - (a - 2 * s) * (a - 2 * s)) * 0.7853981633974483
                               : a * b - (a - 2 * s) * (b - 2 * s);
    double densita_lamiera = 8000;
    if (canale_corrente.materiale == 3) densita_lamiera = 9000;
    if (canale_corrente.materiale == 4) densita_lamiera = 2800;
    return sezione * densita_lamiera;
}

bool canale_oltre_hmax(std::int32_t codice) {
    const double hmax = dati_generali.altezza_max_canali;
    // An hmax of 0 disables the limit. Only lato_b in mm is compared, so a round duct (lato_b 0)
    // never exceeds a positive hmax.
    if (hmax == 0) return false;
    carica_canale(codice);
    return hmax < canale_corrente.lato_b;
}

// --- Losses ---------------------------------------------------------------------------

double perdita_unitaria_canale(std::int32_t codice, double q) {
    if (codice < 1) return 0;
    carica_canale(codice);
    const int forma = tipo_canale(codice);
    // Sets the global roughness from series 90 or 91 before the relative roughness is formed from
    // it.
    rugosita = serie_tubi[serie_base_canali + forma].rugosita;
    // a rectangular duct loses as the round duct of its equivalent diameter (equal friction
    // at equal flow) carrying the same flow, at that round duct's own velocity
    const double D = diametro_equivalente_canale(codice);
    if (viscosita <= 0) {
        aggiungi_messaggio("viscosita=0!");
        stop_calcolo = 1;
        return 0;
    }
    // A duct with no size resets reynolds and returns no loss, leaving fattore_attrito as it was.
    if (D <= 0) {
        reynolds = 0;
        return 0;
    }
    // a loss per metre is a size: the flow's sign is the caller's
    return perdita_darcy_canale(D, rugosita / (D * 1000), q, densita);
}

double perdita_darcy_canale(double D, double e_d, double q, double densita_fluido) {
    // D is in mm here: the velocity reuses the mm² area formula, the Reynolds number divides D by
    // 1000, and 500 * rho * f * v² / D is f * (rho * v² / 2) / (D / 1000), in Pa per metre.
    const double v = 277.77 * std::fabs(q) / (0.785398 * D * D);
    reynolds = v * D / (1000 * viscosita);
    rugosita_relativa = e_d;
    if (reynolds > 0)
        fattore_attrito = reynolds <= reynolds_laminare ? 64 / reynolds : attrito_colebrook(reynolds, e_d);
    return 500 * densita_fluido * fattore_attrito * v * v / D;
}

double perdita_concentrata_canale(std::int32_t codice, std::int32_t ramo, double q) {
    if (ramo < 1 || codice < 1) return 0;
    // The branch's added equivalent coefficient, leq_aggiunta, is summed together with the
    // fittings' K.
    const double somma = somma_k_accidentali_ramo(ramo) + rami[ramo].leq_aggiunta;
    const double v = velocita_canale(codice, q);
    // Half rho v² times the sum of K: v 5 m/s, sum 1.5, rho 1.2 gives 25 * 1.5 * 1.2 / 2 = 22.5
    // Pa.
    return v * v * somma * densita / 2;
}

void progetta_canale(std::int32_t ramo, int forma, std::int32_t& codice, double perdita_ammessa, double q) {
    (void)q;  // the candidates are tried at the branch's own flow
    std::int32_t primo = 0;
    std::int32_t ultimo = -1;
    // Round candidates are codes 1..ultimo_canale_circolare and rectangular ones the rest of the
    // table. Any other shape leaves the range empty, so codice and the branch are untouched.
    if (forma == 1 || forma == serie_canali_circolari) {
        primo = 1;
        ultimo = ultimo_canale_circolare;
    } else if (forma == 2 || forma == serie_canali_rettangolari) {
        primo = ultimo_canale_circolare + 1;
        ultimo = num_canali;
    }
    tramo& t = rami[ramo];
    for (std::int32_t k = primo; k <= ultimo; ++k) {
        // Ducts taller than the allowed height are skipped without becoming codice.
        if (canale_oltre_hmax(k)) continue;
        codice = k;
        const double portata = std::fabs(t.portata);
        const double distribuita = perdita_unitaria_canale(k, portata) * t.lunghezza;
        const double concentrata = perdita_concentrata_canale(k, ramo, portata);
        // The allowance per metre times the length is compared with the whole branch loss,
        // friction plus fittings. The first candidate strictly under it is kept, so table order
        // decides the choice.
        const double ammessa = perdita_ammessa * t.lunghezza;
        if (ammessa > distribuita + concentrata) {
            t.tubazione = k;
            // When no candidate fits, t.tubazione is unchanged while codice holds the last duct
            // tried.
            return;
        }
    }
}

// --- Listing --------------------------------------------------------------------------

void riga_archivio_canali(std::uint16_t i, stringa& riga) {
    if (i < 1 || i > num_canali) {
        riga = "";
        return;
    }
    // nome_canale reloads canale_corrente; the numeric fields are then read straight from
    // canali[i].
    const std::string nome = nome_canale(i).str();
    const tcanale& c = canali[i];
    riga = str_intero(i, 3) + "  " + cella(nome, 15) + str_intero(c.lato_a, 6) + "    " +
           str_intero(c.lato_b, 6) + "  " + str_intero(c.spessore, 4) + "   " + str_intero(c.classe, 4) +
           "   " + nome_materiale(c.materiale) + str_reale(diametro_equivalente_canale(i), 6, 1) + "  ";
}

void intestazione_archivio_canali(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO CANALI  numero:" + str_intero(num_canali, 4);
    colonne = "cod..descrizione....D[lato A] lato B  spess CLASSE  mater      diam eq";
    unita = utf8_riempi_destra("                         mm    mm      dec", 76);
}

void mostra_archivio_canali() {
    azzera_tabulato(0);
    // These column starts match the header text built by intestazione_archivio_canali.
    imposta_colonne_elenco(1, 6, 21, 31, 39, 45, 53, 63, 72);
    tipo_elenco_archivio = 2;
    scrivi_tabella("canaliaria", static_cast<std::uint16_t>(num_canali), riga_archivio_canali,
                   intestazione_archivio_canali);
}

// --- Chart ----------------------------------------------------------------------------

void grafico_perdita_canale(std::int16_t codice) {
    // The code is kept in a global because the drawing is done later, through procedura_grafico,
    // when the window is shown.
    canale_grafico = codice;
    procedura_grafico = disegna_grafico_canale;
    mostra_finestra_grafico();
}

void disegna_grafico_canale() {
    carica_canale(canale_grafico);
    quota_aria = 0;
    // The chart works at 20 °C and altitude 0, and these global air settings stay in force for
    // later loss calls.
    imposta_aria_temperatura(20);
    vettore<double, 24> portate{};
    vettore<double, 24> perdite{};
    constexpr int punti = 10;
    const double area = area_canale(canale_grafico);
    if (area <= 0) {
        // a code outside the table: no duct, no chart
        imposta_didascalia_grafico("Perdita di carico distribuita : canale inesistente");
        return;
    }
    for (int i = 1; i <= punti; ++i) {
        // The formula reduces to v = i, so the points are 1, 2, ... 10 m/s; 120000 mm² at 1 m/s is
        // 432 m³/h.
        const double v = 1 + (10.0 - 1) * (i - 1) / 9;
        portate[i] = area * v * 3600 / 1000000;
        perdite[i] = perdita_unitaria_canale(canale_grafico, portate[i]);
    }
    imposta_didascalia_grafico("Perdita di carico distribuita :" + nome_canale(canale_grafico) +
                               " T=20 C  ALTITUDINE=0 M SLM");
    numero_assi_y = 1;
    // The axes span from the first to the tenth point; slots 11..23 of the 24-entry arrays stay
    // unused.
    disegna_assi_grafico("mc/h", "Pa", 0, portate[1], perdite[1], portate[punti], perdite[punti]);
    traccia_serie_24(punti, portate, perdite, true, false, 0, 1);
}

// --- Heat losses ----------------------------------------------------------------------

namespace {

double superficie_ramo(std::int32_t b) {
    const tramo& t = rami[b];
    // Surface in m², the perimeter in metres times the branch length.
    if (t.tubazione == 0) return 0;  // no duct: no surface
    return perimetro_canale(t.tubazione) * t.lunghezza;
}

// Heat capacity rate in W/K, with the flow in m³/h turned into kg/s.
double capacita_termica(double q, double rho) { return rho * std::fabs(q) * calore_specifico_aria / 3600; }

// Reads the inlet temperature and the outlet temperature that calcola_dispersioni_canali stores in
// posizione_detentore, so it must run after it. W is C * (T1 - T2), positive when the air cools.
void tabella_dispersioni_canali() {
    const campi_tabella campi{{6, "ramo", ""},           {9, "portata", "mc/h"}, {9, "Sup", "mq"},
                              {8, "T1", "°C"},           {8, "T2", "°C"},        {9, "W", "W"},
                              {10, "Kappa", "W/(mq°C)"}, {8, "", "", 2}};
    std::vector<std::string> righe;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& t = rami[b];
        const double C = capacita_termica(t.portata, densita);
        riga_campi r(campi);
        r.intero(b).numero(t.portata, 3).numero(superficie_ramo(b), 3);
        r.numero(t.temperatura_ingresso_aria, 3).numero(t.posizione_detentore, 3);
        r.numero(C * (t.temperatura_ingresso_aria - t.posizione_detentore), 3).numero(t.trasmittanza, 3);
        r.testo(ramo_ha_utenza(b) ? "utenza" : "");
        righe.push_back(r.str());
    }
    scrivi_tabella_campi("perditermichecanali", "Perdite termiche canali", campi, righe);
    scrivi_riga_tabulato("T1=temperatura aria ingresso al ramo T2=temperatura uscita");
    scrivi_riga_tabulato("SUP=superfice esterna canale  W=dispersioni termiche");
    scrivi_riga_tabulato("Kappa=trasmittanza ramo");
    riga_separatore_tabulato();
}

}  // namespace

// Solves C (t1 - t2) = u s ((t1 + t2) / 2 - te). Example: t1 40, te 10, us 20, C 100 gives (90 *
// 40 + 20 * 10) / 110, about 34.5. At us = 2C the formula itself gives te, so the cap joins it
// without a jump.
double temperatura_uscita_canale(double t1, double te, double u, double s, double q, double rho) {
    const double C = capacita_termica(q, rho);
    const double us = u * s;
    // no air moving: it keeps its temperature
    if (C <= 0) return t1;
    // past this the linearised law would carry the air beyond the outside temperature
    if (us >= 2 * C) return te;
    return ((C - us / 2) * t1 + us * te) / (C + us / 2);
}

void calcola_dispersioni_canali() {
    scrivi_riga_tabulato("Temperatura aria canali=" + str_reale(dati_generali.temperatura_aria, 5, 1) +
                         " Temperatura esterna=" + str_reale(dati_generali.temperatura_esterna_canali, 5, 1));
    scrivi_riga_tabulato("Valore trasmittanza di deafult=" +
                         str_reale(dati_generali.trasmittanza_canali, 6, 3));
    // Clearing the marks first means only branches lying on some path enter the total.
    for (std::int32_t b = 1; b <= num_rami; ++b) linee_marcate[b] = 0;
    const double te = dati_generali.temperatura_esterna_canali;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& percorso = percorsi[p];
        double t1 = dati_generali.temperatura_aria;
        temperatura_mandata_utenze = t1;
        // a path holds its terminal end first on supply and its fan end first on suction:
        // either way the air enters at its last entry and runs back to the first
        for (int i = percorso.num_rami; i >= 1; --i) {
            const std::int32_t b = percorso.rami[i];
            if (b < 1 || b > max_rami) segnala_indice_fuori(b, 1, max_rami);
            tramo& t = rami[b];
            double u = t.trasmittanza;
            // A zero transmittance is replaced by the default and written back into the branch, so
            // later runs find it already set.
            if (u == 0) u = dati_generali.trasmittanza_canali;
            t.trasmittanza = u;
            t.trasmittanza_usata = u;
            t.temperatura_ingresso_aria = t1;
            const double s = superficie_ramo(b);
            const double t2 = temperatura_uscita_canale(t1, te, u, s, t.portata, densita);
            t.posizione_detentore = t2;
            linee_marcate[b] = 1;
            // The outlet temperature becomes the next branch's inlet along the path.
            t1 = t2;
        }
    }
    // each branch counts once, with the figures the table shows (a branch shared by several
    // paths keeps the last path's)
    double totale = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        if (linee_marcate[b] != 1) continue;
        const tramo& t = rami[b];
        // The absolute value makes each branch's heat count as a loss whether the air cools or
        // warms.
        totale += std::fabs(capacita_termica(t.portata, densita) *
                            (t.temperatura_ingresso_aria - t.posizione_detentore));
    }
    tabella_dispersioni_canali();
    scrivi_riga_tabulato("dispersioni totali[W]:" + str_reale(totale, 7, 1));
}

}  // namespace idraven

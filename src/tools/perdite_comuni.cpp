/*
 * Shared helpers of the loss calculators: reading a box as a number with or without an allowed
 * range, wording that range and the refusal messages, and building a results page in the global
 * report lines before it goes to the viewer. Range checks report through ui() and return false,
 * leaving the target unchanged. Page lines are added after svuota_pagina_perdite and shown by
 * mostra_pagina_perdite.
 */
#include "tools/perdite_comuni.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/visore.h"

namespace idraven {

bool leggi_casella(std::string_view etichetta, std::string_view testo, double& valore) {
    // errore_input is cleared before and after the read, so success depends only on this box and
    // no error is left for the next reader; with the whole double range, leggi_campo_reale refuses
    // nothing for being out of range.
    errore_input = 0;
    leggi_campo_reale(etichetta, testo, valore, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max());
    const bool letta = errore_input == 0;
    errore_input = 0;
    return letta;
}

namespace {

// A limit as the user would type it: no trailing zeros.
std::string limite(double x) {
    // Trailing zeros are stripped only when there is a point: 2.500000 gives 2.5 and 300.000000
    // gives 300, while an integer text such as 300 is kept whole.
    std::string t = str_reale(x, 1, 6);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

// A refused value in a few significant figures: a figure of hundreds of digits would push
// the allowed range off the line.
std::string valore_rifiutato(double x) {
    const double a = std::fabs(x);
    // Zero and magnitudes from 1e-4 up to below 1e9 use the plain form; others, such as 1e300,
    // become the %.6g text 1e+300, and NaN, failing every comparison, prints as nan.
    if (a == 0 || (a >= 1e-4 && a < 1e9)) return limite(x);
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.6g", x);
    return testo;
}

}  // namespace

std::string testo_intervallo(const tintervallo_casella& i) {
    // A bound equal to lowest() or max() counts as absent.
    const bool basso = i.minimo > std::numeric_limits<double>::lowest();
    const bool alto = i.massimo < std::numeric_limits<double>::max();
    if (basso && alto) {
        if (!i.minimo_escluso && !i.massimo_escluso)
            return "da " + limite(i.minimo) + " a " + limite(i.massimo);
        return std::string("da ") + limite(i.minimo) + (i.minimo_escluso ? " (escluso)" : "") + " a " +
               limite(i.massimo) + (i.massimo_escluso ? " (escluso)" : "");
    }
    if (basso) {
        if (i.minimo == 0 && !i.minimo_escluso) return "non negativo";
        return (i.minimo_escluso ? "maggiore di " : "non minore di ") + limite(i.minimo);
    }
    if (alto) return (i.massimo_escluso ? "minore di " : "non maggiore di ") + limite(i.massimo);
    return "qualsiasi";
}

std::string nome_casella(std::string_view etichetta) {
    std::string nome;
    for (const char c : etichetta) {
        // Leading spaces and runs of spaces collapse, and trailing spaces and colons are dropped:
        // "  PERD  AMM [Pa/m]: " becomes "PERD AMM [Pa/m]".
        if (c == ' ' && (nome.empty() || nome.back() == ' ')) continue;
        nome += c;
    }
    while (!nome.empty() && (nome.back() == ' ' || nome.back() == ':')) nome.pop_back();
    return nome;
}

std::string messaggio_fuori_intervallo(std::string_view etichetta, double valore,
                                       const tintervallo_casella& intervallo) {
    return "valore fuori intervallo nel campo \"" + nome_casella(etichetta) +
           "\": " + valore_rifiutato(valore) + "; intervallo ammesso: " + testo_intervallo(intervallo) +
           ". Nessun calcolo eseguito.";
}

std::string messaggio_velocita_eccessiva(std::string_view tratto, double velocita, double massimo) {
    return "portata troppo grande per " + std::string(tratto) + ": velocità " + valore_rifiutato(velocita) +
           " m/s, oltre le " + limite(massimo) + " m/s che può portare. Nessun calcolo eseguito.";
}

bool leggi_casella_intervallo(std::string_view etichetta, std::string_view testo, double& valore,
                              const tintervallo_casella& intervallo) {
    // Reading into a copy leaves valore as it was on any refusal.
    double letto = valore;
    if (!leggi_casella(etichetta, testo, letto)) return false;
    // The tests are written negated so a NaN counts as outside the range; isfinite also refuses
    // infinities.
    const bool sotto =
        intervallo.minimo_escluso ? !(letto > intervallo.minimo) : !(letto >= intervallo.minimo);
    const bool sopra =
        intervallo.massimo_escluso ? !(letto < intervallo.massimo) : !(letto <= intervallo.massimo);
    if (sotto || sopra || !std::isfinite(letto)) {
        ui().messaggio(tipo_messaggio::errore, messaggio_fuori_intervallo(etichetta, letto, intervallo));
        return false;
    }
    valore = letto;
    return true;
}

std::string valore(double x, int decimali) { return str_reale(x, 10, decimali); }

void avviso_perdite(std::string_view testo) {
    ui().messaggio(tipo_messaggio::informazione, std::string(testo));
}

void svuota_pagina_perdite() { num_righe_pagina = 0; }

void riga_pagina_perdite(std::string_view riga) {
    // Lines are stored from index 1; once righe_massime_pagina_perdite lines are in, each new one
    // overwrites the last slot.
    if (num_righe_pagina < righe_massime_pagina_perdite) ++num_righe_pagina;
    righe_tabulato[num_righe_pagina] = riga;
}

void mostra_pagina_perdite(std::string_view titolo) {
    tabulato_secondario = 1;
    num_righe_visore = num_righe_pagina;
    copia_tabulato_su_visore(titolo);
}

}  // namespace idraven

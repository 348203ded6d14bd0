/*
 * Holds the drawing editor's shared state and the two dialogs that compose a command's text into
 * testo_comando. The numeric entry checks the user's answer the same way the calculation will,
 * through the language row that riga_con_valori finds for the composed text. The archive entry
 * turns the chooser's row and number box into a comma-separated command. Both dialogs set
 * tastiera_attiva back to 1. Both return false, leaving testo_comando empty or unchanged, when
 * there is nothing to compose.
 */
#include "input/stato_editor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/dispositivo_grafico.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/parametri_scelta.h"
#include "input/comandi_testo.h"
#include "input/linguaggio_comandi.h"
#include "input/servizi_editor.h"
#include "input/valori_comandi.h"
#include "input/vista.h"

namespace idraven {

std::uint8_t tastiera_attiva = 1;
tscala_stampa scala_stampa;
stringa immagine_scelta;
std::uint16_t larghezza_pulsante = 0;

std::uint8_t modo_cad = 0;
std::uint8_t comando_cad = 0;
std::uint16_t comando_pulsante = 0;
std::uint8_t piano_corrente = 1;
std::uint8_t inserimento_file = 0;
std::int32_t spostamento_x = 0;
std::int32_t spostamento_y = 0;
vettore<std::uint8_t, 7> operazioni_cad_in_corso;
string40 descrizione_comando;

void torna_a_inserimento_cad() { servizi_dell_editor().torna_a_inserimento(); }

static std::int32_t converti_video(double v, std::int32_t origine, double scala) {
    double d = v - origine;
    if (dispositivo_disegno > 2) d = std::trunc(scala * d);
    d = std::trunc(d);
    // NaN fails both tests
    if (!(d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max()))
        throw errore_intervallo("Errore di intervallo: coordinata fuori dai limiti del disegno");
    return static_cast<std::int32_t>(d);
}

std::int32_t converti_x_video(double x) { return converti_video(x, origine_x, scala_stampa.x); }
std::int32_t converti_y_video(double y) { return converti_video(y, origine_y, scala_stampa.y); }

bool chiedi_parametro_comando(std::string_view prefisso, std::string_view richiesta, std::string_view unita,
                              std::string_view valore_corrente) {
    descrizione_comando = richiesta;
    tastiera_attiva = 1;
    const std::string titolo = std::string(richiesta) + " " + std::string(unita);
    const auto risposta = ui().chiedi_testo(titolo, titolo, std::string(valore_corrente));
    if (!risposta) return false;
    const std::string valore = maiuscolo(stringa(*risposta)).str();
    if (!unita.empty()) {
        // "2X" is checked as the number "2", and "X" alone skips the numeric test. Any other text
        // in the box must parse as a real number.
        const bool lettera_sola = valore.size() == 1 && termina_con_xyzw(valore);
        const std::string numero = termina_con_xyzw(valore) ? valore.substr(0, valore.size() - 1) : valore;
        if (!lettera_sola && !leggi_reale(numero)) {
            // the comma separates a command's fields: a decimal comma gets the point shown
            std::string col_punto = numero;
            std::replace(col_punto.begin(), col_punto.end(), ',', '.');
            // An answer such as "1,5" fails to parse, but its copy "1.5" does, so the message
            // names both forms rather than the bare refusal.
            mostra_errore(numero.find(',') != std::string::npos && leggi_reale(col_punto)
                              ? "valore non numerico! Il separatore decimale è il punto: " + col_punto +
                                    ", non " + numero
                              : std::string("valore non numerico!"));
            testo_comando.svuota();
            return false;
        }
    }
    // the command as the calculation will check it; a parameter letter counts as defined here,
    // the calculation sees whether a text defines it
    const std::string testo = std::string(prefisso) + valore;
    // The check sees only what follows the row's key. Parameter letters get a value that passes,
    // so only malformed or out-of-range numbers are refused here.
    if (const riga_linguaggio* riga = riga_con_valori(testo)) {
        const auto parametro = [](char c) {
            return std::string_view("XYZW").find(c) != std::string_view::npos ? 1.0 : -999.0;
        };
        if (std::string errore;
            !valori_ammessi(*riga, testo.substr(riga->chiave.size()), parametro, errore)) {
            mostra_errore(errore + ": " + testo);
            testo_comando.svuota();
            return false;
        }
    }
    testo_comando = testo;
    return true;
}

bool scegli_codice_comando(int tipo_elenco, int righe, std::string_view prefisso_dato) {
    const std::string prefisso = string10(prefisso_dato).str();
    tastiera_attiva = 1;
    if (modo_cad == 0) {
        azzera_campi_comando();
    } else if (modo_cad == 2) {
        // In edit mode the chooser opens on the code already in the first field. Only codes from 0
        // to 5000 are taken, and anything else leaves the preselection as it was.
        if (auto codice = leggi_reale(campo_comando_1.str()))
            if (*codice >= 0 && *codice <= 5000) indice_preselezionato = static_cast<std::int32_t>(*codice);
    }
    const int riga = scegli_da_elenco(tipo_elenco, righe);
    if (riga == 0) return false;
    // The chosen row becomes the code, and the chooser's number box follows after a comma. For
    // example, prefix "VAL=", row 3 and count 2 give "VAL=3,2".
    const std::string codice = prefisso + std::to_string(riga);
    const std::string numero = std::to_string(numero_scelto);
    switch (tipo_elenco) {
        case 2:
        case 30:
        case 31:
        case 42:
        case 43:
            if (numero_scelto == 0) return false;
            testo_comando = codice + "," + numero;
            break;
        case 6:
        case 37:
            testo_comando = numero_scelto == 0 ? codice : codice + "," + numero;
            break;
        // With parameter 1 = 0 and parameter 2 = 1.5, the zero is still written so that 1.5 stays
        // in second place. With parameter 1 = 2 and parameter 2 = 0, only one parameter follows
        // the count.
        case 20: {
            // a parameter left at 0 reads as one not given: only trailing ones are left out
            std::string t = codice + "," + numero;
            if (parametro_discontinuita_1 != 0 || parametro_discontinuita_2 != 0)
                t += "," + reale_esatto(parametro_discontinuita_1);
            if (parametro_discontinuita_2 != 0) t += "," + reale_esatto(parametro_discontinuita_2);
            testo_comando = t;
            break;
        }
        case 80:
            // Rows 1 to 16 map to entries 5 to 20 of parole_tubi. Later rows compose nothing.
            if (riga > 16) return false;
            testo_comando = prefisso + parole_tubi[static_cast<std::size_t>(riga + 4)];
            break;
        case 7:
            testo_comando = campo_comando_2.vuoto() ? codice : codice + "," + campo_comando_2.str();
            break;
        default:
            testo_comando = codice;
            break;
    }
    tastiera_attiva = 1;
    return true;
}

bool termina_con_xyzw(std::string_view testo) {
    stringa t(testo);
    const std::string& s = t.str();
    if (s.empty()) return false;
    const char ultimo = s.back();
    if (ultimo != 'X' && ultimo != 'Y' && ultimo != 'Z' && ultimo != 'W') return false;
    // "2X" and "12.5Z" are accepted because their first character is a digit, as is the lone "X".
    // "AX" and "-2X" are rejected.
    return s.size() == 1 || (s.front() >= '0' && s.front() <= '9');
}

}  // namespace idraven

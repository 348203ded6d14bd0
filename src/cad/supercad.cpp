#include "cad/supercad.h"

#include <cmath>
#include <limits>

#include "base/errori.h"
#include "base/testo.h"
#include "input/disegno.h"
#include "input/vista.h"

namespace idraven {

std::int32_t vista_attiva = 0;
std::uint8_t tastiera_attiva = 1;
std::int32_t impostazione_cad = 0;
std::uint16_t dispositivo_disegno = 0;
tscala_stampa scala_stampa;
std::uint16_t larghezza_pulsante = 0;

std::uint8_t modo_cad = 0;
std::uint8_t comando_cad = 0;
std::uint16_t comando_pulsante = 0;
std::uint8_t piano_corrente = 1;
std::uint8_t inserimento_file = 0;
std::int32_t spostamento_x = 0;
std::int32_t spostamento_y = 0;
vettore<std::uint8_t, 7> operazioni_cad_in_corso;
std::function<void()> aggiorna_editor_cad;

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

static void aggiorna() {
    if (aggiorna_editor_cad) aggiorna_editor_cad();
}

void imposta_modo_ins() {
    modo_cad = 0;
    aggiorna();
}

void imposta_comando_ramo() {
    comando_cad = 0;
    comando_pulsante = 0;
    aggiorna();
}

void evidenzia_comando_cad() { aggiorna(); }

void azzera_stato_cad() {
    operazioni_cad_in_corso.riempi(0);
    spostamento_x = 0;
    spostamento_y = 0;
    if (linee_marcate.allocato())
        for (int i = 1; i <= max_linee; ++i) linee_marcate[i] = 0;
    if (testi_marcati.allocato())
        for (int i = 1; i <= max_testi; ++i) testi_marcati[i] = 0;
    modo_cad = 0;
    comando_cad = 0;
    comando_pulsante = 0;
    aggiorna();
}

bool termina_con_xyzw(std::string_view testo) {
    stringa t(testo);
    const std::string& s = t.str();
    if (s.empty()) return false;
    const char ultimo = s.back();
    if (ultimo != 'X' && ultimo != 'Y' && ultimo != 'Z' && ultimo != 'W') return false;
    return s.size() == 1 || (s.front() >= '0' && s.front() <= '9');
}

}  // namespace idraven

#include "shell/fishino.h"

namespace idraven {

std::unique_ptr<TANIMAZIONE> animazione_avvio;
std::int32_t passo_animazione = 0;
std::uint8_t verso_animazione = 0;
std::uint8_t animazione_abilitata = 1;

void TANIMAZIONE::esegui_FISHINO(dispositivo_grafico&, double, double, double w, double h, double) {
    WF = static_cast<std::int32_t>(w);
    HF = static_cast<std::int32_t>(h);
    // The scene itself (vessels, pump, pipes, fish) is not drawn yet.
}

void avanza_animazione_avvio(dispositivo_grafico& tela, double x0, double y0, double w, double h) {
    if (animazione_abilitata == 0) return;
    if (passo_animazione < 0) passo_animazione = 0;
    if (animazione_avvio) animazione_avvio->esegui_FISHINO(tela, x0, y0, w, h, passo_animazione * 5.0);
    if (verso_animazione == 1)
        ++passo_animazione;
    else
        --passo_animazione;
    if (passo_animazione > 20) {
        passo_animazione = 20;
        verso_animazione = 0;
    }
    if (passo_animazione == 20) verso_animazione = 0;
    if (passo_animazione == 0) verso_animazione = 1;
}

}  // namespace idraven

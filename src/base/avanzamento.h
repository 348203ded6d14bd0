// The calculation progress window as the calculation sees it: the forms library installs
// the window; outside batch runs the driver opens it, moves its bar through fixed
// milestones and closes it at the end.
#pragma once

#include <cstdint>

namespace idraven {

class avanzamento_calcolo {
public:
    virtual ~avanzamento_calcolo() = default;
    virtual void apri() = 0;                    // creates and shows the window, not modal
    virtual void posiziona(int posizione) = 0;  // moves the bar (0..100)
    virtual void chiudi() = 0;                  // closes and releases the window
};

// Installs the window (not owned); nullptr leaves none, and the calls below do nothing.
void installa_avanzamento_calcolo(avanzamento_calcolo* finestra);

// Opening and moving do nothing while modo_batch is set; closing closes a window that
// is open.
void apri_finestra_avanzamento();
void avanza_barra_calcolo(int posizione);  // posizione is held in 0..100
void chiudi_finestra_avanzamento();

// 0 while a calculation runs: the start-screen animation's timer ticks do nothing.
extern std::uint8_t animazione_abilitata;

}  // namespace idraven

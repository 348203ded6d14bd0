// The drawing editor laid out for a screen size, drawing on a recording device and asking
// through the recording user interface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "cad/supercad.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "support/dispositivo_registrato.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

namespace idraven::test {

class AmbienteEditor : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        imposta_tipo_rete(3);
        file_progetto.clear();
        imposta_tela_dispositivo(1, &tela);
        apri(1280, 1024);
    }
    void TearDown() override {
        imposta_tela_dispositivo(1, nullptr);
        azzera_disegno();
    }

    // The editor shown on a W x H screen.
    void apri(int W, int H) {
        iniziadisegno2(W, H);
        tela.chiamate.clear();
        ui_->svuota();
    }

    static int linea(double x1, double y1, double x2, double y2, std::uint8_t tipo = 1) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
        linee_tipo_cad[i] = tipo;
        return i;
    }
    static int testo(double x, double y, const char* t, std::uint8_t piano = 1) {
        const int i = ++num_testi;
        testi_x[i] = x;
        testi_y[i] = y;
        testi[i] = t;
        testi_piano[i] = piano;
        return i;
    }
    // The texts written on the canvas, as "x,y testo".
    std::vector<std::string> testi_scritti() const {
        std::vector<std::string> r;
        for (const std::string& c : tela.chiamate)
            if (c.rfind("testo ", 0) == 0) r.push_back(c.substr(6));
        return r;
    }
    bool scritto(const std::string& voce) const {
        const auto t = testi_scritti();
        return std::find(t.begin(), t.end(), voce) != t.end();
    }

    dispositivo_registrato tela{1280, 1024};
    ui_registrata ui_;
};

}  // namespace idraven::test

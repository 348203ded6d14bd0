// The pipe choices keep the duct series inside the duct archive and of their own shape.
#include <gtest/gtest.h>

#include "components/canali.h"
#include "components/dimensionamento_tubi.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

class SerieCanaliDimensionamento : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
        // every slot a 1 mm pipe: no flow of 100 m3/h meets a velocity limit, so every
        // choice by velocity runs to the last code of the series; a choice takes only the
        // pipes of its series, so codes 1..43 are of series 90 and the others of series 91
        for (int k = 1; k <= max_tubi; ++k)
            metti_tubo(k, "capillare", 2, 1, k <= 43 ? serie_canali_circolari : serie_canali_rettangolari);
        num_tubi = max_tubi;
        imposta_serie_canali();  // 90: 1..43, 91: 44..683
        num_canali = 631;
    }
};

}  // namespace

TEST_F(SerieCanaliDimensionamento, Serie91FinoAllUltimoCanaleLetto) {
    std::int32_t k = 0;
    scegli_tubo_velocita(serie_canali_rettangolari, k, 100);
    EXPECT_EQ(k, 631);  // not 683
    num_canali = 48;
    scegli_tubo_velocita(serie_canali_rettangolari, k, 100);
    EXPECT_EQ(k, 48);
}

TEST_F(SerieCanaliDimensionamento, Serie90SoloCircolari) {
    serie_tubi[serie_canali_circolari].ultimo_tubo = 44;  // code 44 is rectangular
    std::int32_t k = 0;
    scegli_tubo_velocita(serie_canali_circolari, k, 100);
    EXPECT_EQ(k, 43);
    serie_tubi[serie_canali_rettangolari].primo_tubo = 40;  // codes 40..43 are circular
    scegli_tubo_velocita(serie_canali_rettangolari, k, 0);
    EXPECT_EQ(k, 44);  // no flow: the first code, the first rectangular duct
}

TEST_F(SerieCanaliDimensionamento, SerieVuotaNessunCodice) {
    serie_tubi[serie_canali_rettangolari].primo_tubo = 0;
    serie_tubi[serie_canali_rettangolari].ultimo_tubo = 0;
    std::int32_t k = 5;
    scegli_tubo_velocita(serie_canali_rettangolari, k, 100);
    EXPECT_EQ(k, 0);
}

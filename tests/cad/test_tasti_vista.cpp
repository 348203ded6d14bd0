// The key help line of the result view for each network kind, with and without zones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/modello_rete.h"
#include "calc/casi_calcolo.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/tasti_vista.h"

using namespace idraven;

namespace {

// Start of every expected line, used when a network has fewer than two zones.
const std::string testa = "ESC=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze";
// Replaces "Q=portate" with per-zone keys; expected only where num_zone is 2 or more, as in the
// cases (2,3), (12,2) and (88,4).
const std::string testa_zone = "ESC=Uscita T=testi G=geometria Q1.. Q2..=portate D=Diametri L=Lunghezze";
// Follows the kind-specific keys in every case; only kind 8 inserts extra favoured/unfavoured keys
// between it and aiuto.
const std::string coda = " +=zoom+ -=zoom- Inizio=adatta E=errori F10=stampa ";
const std::string aiuto = " ?+click=help testi";

// The test overwrites the globals dati_generali.tipo_rete and num_zone, so this fixture saves them
// before each test and puts them back after it.
class TastiVista : public ::testing::Test {
protected:
    void SetUp() override {
        tipo_ = dati_generali.tipo_rete;
        zone_ = num_zone;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_;
        num_zone = zone_;
    }
    // Holds the values saved by SetUp; the zero initialisers are always overwritten before use.
    std::uint8_t tipo_ = 0;
    std::int32_t zone_ = 0;
};

}  // namespace

TEST_F(TastiVista, TestoPerTipoDiRete) {
    struct caso {
        std::uint8_t tipo;
        std::int32_t zone;
        std::string atteso;
    };
    // Each row gives a network kind, a zone count and the whole expected line. Kinds with the same
    // keys (3/4/5, 7/77/20) are listed separately. Case (88,1) checks that a single zone still
    // gets testa.
    const caso casi[] = {
        {1, 0, testa + " H=perdite V=velocità S=discontinuità" + coda + aiuto},
        {2, 0, testa + coda + aiuto},
        {2, 3, testa_zone + coda + aiuto},
        {3, 0,
         testa + " H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori" + coda +
             aiuto},
        {4, 0,
         testa + " H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori" + coda +
             aiuto},
        {5, 0,
         testa + " H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori" + coda +
             aiuto},
        {7, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {77, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {8, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  S=discontinuità" + coda +
             " Q+ ,H+, V+ +fav Q-,H-,V- -fav" + aiuto},
        {10, 0, testa + " H=perdite V=velocità S=discontinuità" + coda + aiuto},
        {12, 0, testa + " J=pendenze collettori S=unità di scarico" + coda + aiuto},
        {12, 2, testa_zone + " J=pendenze collettori S=unità di scarico" + coda + aiuto},
        {20, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        // one zone is no zone
        {88, 1,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {88, 4,
         testa_zone +
             " H1..H2..=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {99, 0, testa + " H=perdite V=velocità S=discontinuità" + coda + aiuto},
    };
    for (const caso& c : casi) {
        dati_generali.tipo_rete = c.tipo;
        num_zone = c.zone;
        // The kind is cast to int because a std::uint8_t would stream as a character.
        EXPECT_EQ(testo_tasti_visualizzazione(), c.atteso) << int(c.tipo) << " zone=" << c.zone;
    }
}

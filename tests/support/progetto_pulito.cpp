#include "support/progetto_pulito.h"

#include "base/campi_tabella.h"
#include "base/avanzamento.h"
#include "base/registro_sottosistemi.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/dimensionamento_progetto.h"
#include "calc/verifiche_calcolo.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "input/disegno.h"
#include "input/valori_comandi.h"
#include "input/vista.h"
#include "results/dati_progetto.h"
#include "results/tempi_sorgenti.h"

namespace idraven::test {

void azzera_avvio_calcolo() { esegui_fase(fase_registro::inizio_calcolo); }

void progetto_pulito_da_capo() {
    nuovo_progetto();
    azzera_avvio_calcolo();
    animazione_abilitata = 1;  // as every calculation leaves it
    azzera_stato_topologia();
    azzera_comandi_zona_rete();
    azzera_disegno();
    origine_x = 0;
    origine_y = 0;
    tabulato_secondario = 0;
    num_righe_visore = 0;
    azzera_testi_tagliati();
    modo_uscita = 0;
    modo_batch = 0;
    num_riepiloghi = 0;
    // the liquid as at the start: each calculation sets it from its project, a test may not
    densita = 0;
    viscosita = 0;
}

}  // namespace idraven::test

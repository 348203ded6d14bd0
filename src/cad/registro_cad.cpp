/*
 * Makes the drawing editor's export and editor services available to the base, and registers a
 * run-state reset. registra_cad installs one export object that writes the DXF schema and saves
 * the document image as JPEG. It installs one editor object that asks for an element's data and
 * returns to branch insertion. It then registers an operation for fase_registro::stato_esecuzione
 * that turns the view and examples off and the keyboard on.
 */
#include "cad/registro_cad.h"

#include "base/registro_sottosistemi.h"
#include "base/servizi_esportazione.h"
#include "cad/input_dalgrafico.h"
#include "cad/schema_dxf.h"
#include "cad/supercad.h"
#include "input/biblio2.h"
#include "input/comandi_testo.h"
#include "input/servizi_editor.h"
#include "results/cattura_schermo.h"

namespace idraven {

namespace {

class esportazione_del_cad : public servizi_esportazione {
public:
    void scrivi_schema_dxf(const std::filesystem::path& file, int modo) override {
        idraven::scrivi_schema_dxf(file, modo);
    }
    void salva_schermata(const std::filesystem::path& file) override { salva_immagine_documento_jpg(file); }
};

class editor_del_cad : public servizi_editor {
public:
    bool chiedi_dati_elemento(std::uint16_t tipo, double valore) override {
        return idraven::chiedi_dati_elemento(tipo, valore);
    }
    void torna_a_inserimento() override {
        imposta_modo_ins();
        imposta_comando_ramo();
    }
};

}  // namespace

void registra_cad() {
    // The objects are function statics because only their addresses are handed over; they must
    // outlive every later use of the installed services.
    static esportazione_del_cad esportazione;
    installa_servizi_esportazione(&esportazione);
    static editor_del_cad editor;
    installa_servizi_editor(&editor);
    // Registered here and run later by the base at the run-state phase, not now.
    registra_operazione(fase_registro::stato_esecuzione, "cad: vista, esempi, tastiera", [] {
        vista_attiva = 0;
        esempi_in_corso = 0;
        tastiera_attiva = 1;
    });
}

}  // namespace idraven

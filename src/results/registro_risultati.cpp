#include "results/registro_risultati.h"

#include "base/grafaria.h"
#include "base/registro_sottosistemi.h"
#include "results/cattura_schermo.h"
#include "results/rapporto_errori.h"

namespace idraven {

void registra_risultati() {
    installa_salva_schermata([](const std::string& file) { salva_immagine_documento_jpg(file); });
    registra_operazione(fase_registro::stato_esecuzione, [] { num_errori_rapporto = 0; });
}

}  // namespace idraven

#include "base/servizi_finestre.h"

#include <utility>

namespace idraven {

namespace {

finestre_assenti assenti;
servizi_finestre* installate = nullptr;

}  // namespace

servizi_finestre& finestre() { return installate ? *installate : assenti; }

servizi_finestre* installa_servizi_finestre(servizi_finestre* servizi) {
    return std::exchange(installate, servizi);
}

}  // namespace idraven

/*
 * Keeps the window services in a slot that falls back to finestre_assenti, so calls made before
 * installation do nothing.
 */
#include "base/servizi_finestre.h"

#include "base/servizi.h"

namespace idraven {

namespace {

constinit punto_servizi_facoltativi<servizi_finestre, finestre_assenti> punto;

}  // namespace

servizi_finestre& finestre() { return punto(); }

servizi_finestre* installa_servizi_finestre(servizi_finestre* servizi) { return punto.installa(servizi); }

}  // namespace idraven

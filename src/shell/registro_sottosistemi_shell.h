// Start-up registration of every subsystem with the base, from the ground up. Every program
// that starts the base (the program, the tests, the benchmarks, the fuzz targets) calls it
// first; a second call does nothing.
#pragma once

namespace idraven {

void registra_sottosistemi();

}  // namespace idraven

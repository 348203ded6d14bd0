// Sizes and thread CPU times of the last Hardy Cross run, by stage, for the benchmarks that
// split the cost of an iteration.
#pragma once

#include <cstddef>

namespace idraven {

struct misure_calcolo_cross {
    std::size_t percorsi = 0;     // the paths solved together
    std::size_t passi = 0;        // their branches, counted along each path
    std::size_t rami = 0;         // the branches they walk
    std::size_t nnz_matrice = 0;  // lower triangle of the factorized matrix
    std::size_t nnz_fattore = 0;  // its factor L, strictly below the diagonal
    // seconds
    double bloccati = 0;    // heads of the inlet ends, the paths left out by a blocked branch
    double sistema = 0;     // the paths' steps and groups (costruisci_sistema)
    double valuta = 0;      // residuals and slopes at the current flows, line search included
    double fattorizza = 0;  // the pattern where it is new, the values, the factorization
    double risolvi = 0;     // the solve refined on J, the fallback included
    double applica = 0;     // the changes the corrections make, the steps applied
    double finale = 0;      // the closing evaluation and the users cut off
};

const misure_calcolo_cross& misure_ultimo_calcolo_cross();

}  // namespace idraven

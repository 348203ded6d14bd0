// Fixed-capacity arrays numbered from BASE (1, or 0 where slot 0 is kept).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "base/errori.h"

namespace idraven {

[[noreturn]] void segnala_indice_fuori(long long indice, long long primo, long long ultimo);

// Inline storage: for small arrays and arrays inside records.
template <class T, int N, int BASE = 1>
class vettore {
public:
    static constexpr int primo = BASE;
    static constexpr int ultimo = N;
    static constexpr std::size_t dimensione = static_cast<std::size_t>(N - BASE + 1);

    T& operator[](long long i) { return dati_[posizione(i)]; }
    const T& operator[](long long i) const { return dati_[posizione(i)]; }

    void riempi(const T& valore) { dati_.fill(valore); }
    T* begin() { return dati_.data(); }
    T* end() { return dati_.data() + dimensione; }
    const T* begin() const { return dati_.data(); }
    const T* end() const { return dati_.data() + dimensione; }

    bool operator==(const vettore&) const = default;

private:
    static std::size_t posizione(long long i) {
        if (i < BASE || i > N) segnala_indice_fuori(i, BASE, N);
        return static_cast<std::size_t>(i - BASE);
    }
    std::array<T, dimensione> dati_{};
};

// Heap storage allocated once (at start-up, or at its first access) and never grown or
// freed: the model's and the archives' large arrays. Any access before `alloca` (or
// `alloca_al_primo_uso`) is a range violation.
template <class T, int N, int BASE = 1>
class vettore_globale {
public:
    static constexpr int primo = BASE;
    static constexpr int ultimo = N;
    static constexpr std::size_t dimensione = static_cast<std::size_t>(N - BASE + 1);

    vettore_globale() = default;
    // An array that waits for its first access from the start, as after `alloca_al_primo_uso`.
    struct al_primo_uso_t {};
    static constexpr al_primo_uso_t al_primo_uso{};
    constexpr explicit vettore_globale(al_primo_uso_t) : differito_(true) {}

    void alloca() {
        if (!dati_) dati_ = std::make_unique<T[]>(dimensione);
    }
    // The allocation waits for the first access, which allocates the array value-initialised:
    // a large table that a session may never use costs nothing until then.
    void alloca_al_primo_uso() { differito_ = true; }
    bool allocato() const { return static_cast<bool>(dati_); }
    // Every record back to its value-initialised state; an array still waiting for its first
    // access holds nothing else.
    void azzera() {
        if (dati_)
            std::fill_n(dati_.get(), dimensione, T{});
        else if (!differito_)
            segnala_indice_fuori(BASE, BASE, BASE - 1);
    }
    void azzera(long long i) {
        if (dati_ || !differito_)
            dati_[posizione(i)] = T{};
        else if (i < BASE || i > N)
            segnala_indice_fuori(i, BASE, N);
    }

    T& operator[](long long i) { return dati_[posizione(i)]; }
    const T& operator[](long long i) const { return dati_[posizione(i)]; }

private:
    std::size_t posizione(long long i) const {
        if (!dati_ && differito_ && i >= BASE && i <= N) dati_ = std::make_unique<T[]>(dimensione);
        if (!dati_ || i < BASE || i > N) segnala_indice_fuori(i, BASE, dati_ || differito_ ? N : BASE - 1);
        return static_cast<std::size_t>(i - BASE);
    }
    mutable std::unique_ptr<T[]> dati_;
    bool differito_ = false;
};

// A vettore_globale that keeps the highest record handed out for writing since the last
// dimentica_toccati: every record beyond toccati() still holds what the last reset left.
template <class T, int N, int BASE = 1>
class vettore_segnato : public vettore_globale<T, N, BASE> {
public:
    T& operator[](long long i) {
        T& r = vettore_globale<T, N, BASE>::operator[](i);
        if (i > toccati_) toccati_ = static_cast<int>(i);
        return r;
    }
    const T& operator[](long long i) const { return vettore_globale<T, N, BASE>::operator[](i); }
    int toccati() const { return toccati_; }
    // After every record up to toccati() has been reset.
    void dimentica_toccati() { toccati_ = 0; }

private:
    int toccati_ = 0;
};

// A counter kept inside a range: assigning outside it is a range violation, like a
// Pascal subrange or a 16-bit word under range checking.
template <class T>
T controlla_intervallo(long long valore, long long minimo, long long massimo) {
    if (valore < minimo || valore > massimo) segnala_indice_fuori(valore, minimo, massimo);
    return static_cast<T>(valore);
}

}  // namespace idraven

// The nodes 1..n joined part by part as branches are taken: each part is known by its
// smallest node.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace idraven {

class parti_nodi {
public:
    explicit parti_nodi(std::int32_t n) : capo_(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)) + 1) {
        std::iota(capo_.begin(), capo_.end(), 0);
    }

    // The smallest node of n's part.
    std::int32_t radice(std::int32_t n) {
        while (capo_[indice(n)] != n) n = capo_[indice(n)] = capo_[indice(capo_[indice(n)])];
        return n;
    }

    // Joins the parts of a and c; false when they were one part already.
    bool unisci(std::int32_t a, std::int32_t c) {
        const std::int32_t ra = radice(a);
        const std::int32_t rc = radice(c);
        if (ra == rc) return false;
        capo_[indice(std::max(ra, rc))] = std::min(ra, rc);
        return true;
    }

private:
    static std::size_t indice(std::int32_t n) { return static_cast<std::size_t>(n); }
    std::vector<std::int32_t> capo_;
};

}  // namespace idraven

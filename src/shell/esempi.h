// The example projects shipped in the examples folder: file, title and category of each,
// the order of the examples list, and the files of the extended run.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

constexpr int num_esempi = 98;

// Example n (1..98): its file in cartella_esempi and its title as the list shows it.
extern const vettore<stringa, num_esempi> file_esempi;
extern const vettore<stringa, num_esempi> titoli_esempi;

// A position of the examples list: the example shown there and its category (icon).
struct tposizione_esempio {
    std::int16_t esempio = 0;
    std::uint8_t categoria = 0;
};
// List position 1..98, filled by ordina_esempi.
extern vettore<tposizione_esempio, num_esempi> ordine_esempi;

// Category 0..12 of example n: 0 gas, 1 radiators, 2 fan-coils, 3 sanitary water,
// 4 meshed networks, hydrants, sprinklers and pumps, 5 irrigation, 6 aqueducts, 7 air ducts,
// 8 sewers, 9 pools, 10 generic users, 11 compressed air, 12 examples with errors.
// n outside 1..98 is a range violation.
std::uint8_t categoria_esempio(int n);

// Categories 0..11 in turn, each with its examples 1..96 by number; then 97 and 98 with
// category 12.
void ordina_esempi();

// cartella_esempi + the file of example n.
std::filesystem::path percorso_esempio(int n);

// The examples of the extended run, in their order.
extern const std::array<const char*, 8> esempi_esecuzione_estesa;

}  // namespace idraven

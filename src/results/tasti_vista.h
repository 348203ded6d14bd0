// The key help of the result view: the line shown as its caption, and the key list the
// viewer prints.
#pragma once

#include <string>

namespace idraven {

// The keys of the result view for the current network kind and zone count: the common
// keys (with the per-zone flow and loss keys when num_zone > 1), the kind's own keys, the
// zoom, error and print keys, the fire-fighting case keys and the text help key.
std::string testo_tasti_visualizzazione();

// The keys of the result view, in the result buffer: the keys common to every kind, then,
// for the kinds 1, 2, 4, 5, 7, 8, 10, 12, 20 and 88, the kind's name and its own keys; then
// the reduced viewer shows it. The project's network kind is left as it was.
void stampa_tasti_visore();

}  // namespace idraven

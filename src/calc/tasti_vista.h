// The key help of the result view: the line shown as its caption and printed by the
// viewer's key list.
#pragma once

#include <string>

namespace idraven {

// The keys of the result view for the current network kind and zone count: the common
// keys (with the per-zone flow and loss keys when num_zone > 1), the kind's own keys, the
// zoom, error and print keys, the fire-fighting case keys and the text help key.
std::string testo_tasti_visualizzazione();

}  // namespace idraven

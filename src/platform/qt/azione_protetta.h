// Slots and event handlers run as protected user actions: a range violation aborts the
// action with an error box and control goes back to the event loop.
#pragma once

#include <type_traits>

#include "base/errori.h"

namespace idraven {

// The action as a slot or event handler that runs as one protected user action.
template <class Azione>
auto protetta(Azione azione) {
    return [azione](auto&&... argomenti) {
        esegui_protetto([&] {
            if constexpr (std::is_invocable_v<const Azione&, decltype(argomenti)...>)
                azione(argomenti...);
            else
                azione();  // a signal's arguments that the action does not take
        });
    };
}

}  // namespace idraven

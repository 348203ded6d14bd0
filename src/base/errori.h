// Range and capacity violations, and the one boundary that turns them into an error box.
#pragma once

#include <stdexcept>
#include <string>

namespace idraven {

// Thrown by every checked index, bounded counter and capacity test. It aborts the
// current user action, never the program.
class errore_intervallo : public std::runtime_error {
public:
    explicit errore_intervallo(const std::string& messaggio) : std::runtime_error(messaggio) {}
};

// A data file that cannot be opened, read or written. Its message names the file; like a
// range violation it aborts the current user action.
class errore_file : public std::runtime_error {
public:
    explicit errore_file(const std::string& messaggio) : std::runtime_error(messaggio) {}
};

// Reading past the last line of a data file.
class errore_fine_file : public errore_file {
public:
    explicit errore_fine_file(const std::string& messaggio) : errore_file(messaggio) {}
};

// Runs one user action (an event handler, a menu command). A range violation or any
// other exception ends the action and is shown in an error box; the caller goes back
// to the event loop. Returns false when the action was aborted.
template <class Azione>
bool esegui_protetto(Azione&& azione);

void mostra_errore_eccezione(const std::string& testo);

template <class Azione>
bool esegui_protetto(Azione&& azione) {
    try {
        azione();
        return true;
    } catch (const errore_intervallo& e) {
        mostra_errore_eccezione(e.what());
    } catch (const errore_file& e) {
        mostra_errore_eccezione(e.what());
    } catch (const std::exception& e) {
        mostra_errore_eccezione(std::string("Errore: ") + e.what());
    }
    return false;
}

}  // namespace idraven

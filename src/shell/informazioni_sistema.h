// The page of facts about the computer (INFO > "Informazioni sistema"): the platform
// gathers the facts, the lines are formatted here.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace idraven {

// Free and total bytes of a mounted file system; -1 and -1 when it cannot be read.
struct spazio_disco {
    std::string nome;  // its mount point
    std::int64_t libero = -1;
    std::int64_t totale = -1;
};

struct fatti_sistema {
    int larghezza_schermo = 0;
    int altezza_schermo = 0;
    bool stampante = false;    // a default printer exists
    int larghezza_pagina = 0;  // its page in printer units
    int altezza_pagina = 0;
    spazio_disco disco_principale;  // the root file system
    double memoria_dinamica = 0;    // heap in use by the program, bytes
    std::string nome_computer;
    std::string nome_sistema;  // the operating system's name
    std::string utente;        // the user's account name
    std::string nomi_reti;
    std::uint32_t indirizzo_ip = 0x7F000001;  // most significant byte first
    double memoria_installata = 0;            // bytes
    std::vector<spazio_disco> dischi;         // the root first, then the other mounts
};

inline constexpr std::size_t massimo_dischi_informazioni = 11;

// "a.b.c.d", most significant byte first.
std::string testo_indirizzo_ip(std::uint32_t indirizzo);
std::string versione_sistema_operativo(const std::string& nome_sistema, const std::string& utente);
// The page, one line (at most 80 characters) each.
std::vector<std::string> righe_informazioni_sistema(const fatti_sistema& f);

// PRETTY_NAME of an os-release file (NAME when it lacks one), unquoted.
std::string nome_da_os_release(std::istream& testo);
// Mount points of the file systems of a mount table (/proc/mounts) that live on a device
// ("/dev/..."): "/" first, each once, at most `massimo`.
std::vector<std::string> montaggi_reali(std::istream& tabella, std::size_t massimo);

}  // namespace idraven

/*
 * Builds the lines of the system information page and reads two Linux text sources for it.
 * righe_informazioni_sistema turns a fatti_sistema into labelled lines, each passed through
 * utf8_sinistra with lunghezza_riga. nome_da_os_release takes the system name from an os-release
 * stream. montaggi_reali lists the mount points of /dev devices from a mount table, decoding its
 * octal escapes.
 */
#include "shell/informazioni_sistema.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "base/formato_numeri.h"
#include "base/testo.h"

namespace idraven {

namespace {

constexpr std::size_t lunghezza_riga = 80;

// A mount table escapes blanks and a few other characters as "\ooo".
std::string decodifica_montaggio(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only a backslash with three octal digits after it is decoded, and i + 3 < size
        // guarantees they exist: "a\040b" becomes "a b", character 32. A shorter or non-octal tail
        // is copied as it is.
        if (s[i] == '\\' && i + 3 < s.size() &&
            std::all_of(s.begin() + static_cast<long>(i) + 1, s.begin() + static_cast<long>(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            r += static_cast<char>(std::stoi(s.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

std::string togli_virgolette(std::string v) {
    // Quotes are stripped only when the first and last characters are the same quote mark: "x"
    // gives x, while "x' is kept whole.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::string testo_indirizzo_ip(std::uint32_t a) {
    char b[20];
    std::snprintf(b, sizeof b, "%d.%d.%d.%d", static_cast<int>(a >> 24 & 0xFF),
                  static_cast<int>(a >> 16 & 0xFF), static_cast<int>(a >> 8 & 0xFF),
                  static_cast<int>(a & 0xFF));
    return b;
}

std::string versione_sistema_operativo(const std::string& nome_sistema, const std::string& utente) {
    return "versione SO=" + nome_sistema + " utente=" + utente;
}

std::vector<std::string> righe_informazioni_sistema(const fatti_sistema& f) {
    std::vector<std::string> righe;
    auto aggiungi = [&](const std::string& r) { righe.push_back(utf8_sinistra(r, lunghezza_riga)); };
    aggiungi("      Informazioni di sistema:");
    aggiungi("Risoluzione schermo=" + str_intero(f.larghezza_schermo, 5) + " X" +
             str_intero(f.altezza_schermo, 5));
    // Without a printer the page goes on.
    aggiungi(f.stampante ? "Risoluzione stampante=" + str_intero(f.larghezza_pagina, 6) + " X" +
                               str_intero(f.altezza_pagina, 6)
                         : std::string("Risoluzione stampante=n.d."));
    const spazio_disco& c = f.disco_principale;
    // These sizes use millions of bytes, while the per-disc lines below divide by 1048576.
    aggiungi("Disco " + c.nome + " capacità[MB]=" + str_intero(c.totale / 1000000, 12) +
             " spazio libero=" + str_intero(c.libero / 1000000, 12));
    aggiungi("Memoria dinamica usata dal software in  mbytes: " + str_reale(f.memoria_dinamica / 1e6, 7, 3));
    aggiungi("Nome pc=" + f.nome_computer);
    aggiungi(versione_sistema_operativo(f.nome_sistema, f.utente));
    aggiungi("Rete internet=" + f.nomi_reti + " IP=" + utf8_sinistra(testo_indirizzo_ip(f.indirizzo_ip), 20));
    // 1073741824 is 2 to the 30th, so this is in binary gigabytes.
    aggiungi("Ram installata[GBytes]:" + str_reale(f.memoria_installata / 1073741824.0, 10, 3));
    std::size_t n = 0;
    for (const spazio_disco& d : f.dischi) {
        // n counts every entry, including those skipped below, so at most
        // massimo_dischi_informazioni discs are examined, not printed.
        if (n++ == massimo_dischi_informazioni) break;
        if (d.totale <= 0) continue;  // missing, or without a medium
        // Integer division: 30 free of 120 gives 25 %.
        aggiungi("Disco " + d.nome + "  spazio libero=" + str_intero(d.libero * 100 / d.totale) +
                 " % =" + str_intero(d.libero / 1048576, 12) + " Mbyte liberi ");
    }
    return righe;
}

std::string nome_da_os_release(std::istream& testo) {
    std::string riga, nome, bello;
    while (std::getline(testo, riga)) {
        // Drops the carriage return of files with CRLF line ends.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        const std::string chiave = riga.substr(0, uguale);
        const std::string valore = togli_virgolette(riga.substr(uguale + 1));
        if (chiave == "PRETTY_NAME") bello = valore;
        if (chiave == "NAME") nome = valore;
    }
    // A non-empty PRETTY_NAME wins over NAME. A repeated key keeps its last value, and with
    // neither key the result is empty.
    return bello.empty() ? nome : bello;
}

std::vector<std::string> montaggi_reali(std::istream& tabella, std::size_t massimo) {
    // "/" is always first, so a table line for "/" is not added again. A massimo of 1 keeps only
    // "/", and 0 gives an empty list.
    std::vector<std::string> punti{"/"};
    std::string riga;
    while (std::getline(tabella, riga)) {
        std::istringstream campi(riga);
        std::string dispositivo, punto;
        if (!(campi >> dispositivo >> punto)) continue;
        // Keeps only lines whose first field starts with "/dev/"; lines with fewer than two fields
        // were skipped above.
        if (dispositivo.rfind("/dev/", 0) != 0) continue;
        punto = decodifica_montaggio(punto);
        if (std::find(punti.begin(), punti.end(), punto) == punti.end()) punti.push_back(punto);
    }
    if (punti.size() > massimo) punti.resize(massimo);
    return punti;
}

}  // namespace idraven

/*
 * Gathers facts about the machine through POSIX and Linux calls, with Qt for the screen and the
 * printer. raccogli_fatti_sistema fills a fatti_sistema field by field. Each helper returns a
 * fallback (empty, -1 or loopback) on failure, so a failed query leaves its field at that value
 * without stopping the rest.
 */
#include "shell/forms/informazioni_sistema_qt.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>
#include <fstream>

#include "base/utilita.h"

namespace idraven {

namespace {

spazio_disco spazio(const std::string& punto) {
    // -1 marks free and total space as unknown when statvfs fails.
    spazio_disco d{punto, -1, -1};
    struct statvfs s {};
    if (::statvfs(punto.c_str(), &s) == 0) {
        // Counts the blocks available to unprivileged users times the fragment size: 1000 blocks
        // of 4096 give 4,096,000 bytes.
        d.libero = static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
        d.totale = static_cast<std::int64_t>(s.f_blocks) * static_cast<std::int64_t>(s.f_frsize);
    }
    return d;
}

std::string nome_host() {
    char b[256] = {};
    // The zeroed buffer and the size minus one keep the name terminated even when gethostname
    // truncates it.
    if (::gethostname(b, sizeof b - 1) != 0) return {};
    return b;
}

std::uint32_t indirizzo_host(const std::string& host) {
    std::uint32_t a = 0x7F000001;
    addrinfo richiesta{};
    richiesta.ai_family = AF_INET;
    addrinfo* risposta = nullptr;
    if (!host.empty() && ::getaddrinfo(host.c_str(), nullptr, &richiesta, &risposta) == 0 && risposta) {
        a = ntohl(reinterpret_cast<sockaddr_in*>(risposta->ai_addr)->sin_addr.s_addr);
        ::freeaddrinfo(risposta);
    }
    return a;
}

// The interfaces that are up, the loopback aside, each once.
std::string nomi_reti() {
    std::string nomi;
    ifaddrs* elenco = nullptr;
    if (::getifaddrs(&elenco) != 0) return nomi;
    std::vector<std::string> visti;
    for (ifaddrs* i = elenco; i; i = i->ifa_next) {
        // getifaddrs lists an interface once per address, so repeated names are skipped; the names
        // are joined without a separator.
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const std::string n = i->ifa_name;
        if (std::find(visti.begin(), visti.end(), n) != visti.end()) continue;
        visti.push_back(n);
        nomi += n;
    }
    ::freeifaddrs(elenco);
    return nomi;
}

std::string nome_utente() {
    if (const passwd* p = ::getpwuid(::getuid()); p && p->pw_name) return p->pw_name;
    return {};
}

}  // namespace

fatti_sistema raccogli_fatti_sistema(QScreen* schermo) {
    fatti_sistema f;
    // A null screen falls back to the primary one; with neither, the screen size keeps its
    // default.
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    if (schermo) {
        f.larghezza_schermo = schermo->size().width();
        f.altezza_schermo = schermo->size().height();
    }
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) {
        QPrinter stampante(predefinita, QPrinter::HighResolution);
        const QRect pagina = stampante.pageLayout().paintRectPixels(stampante.resolution());
        // stampante is true only for a page with a positive area; the sizes are in printer pixels
        // at high resolution.
        f.stampante = pagina.width() > 0 && pagina.height() > 0;
        f.larghezza_pagina = pagina.width();
        f.altezza_pagina = pagina.height();
    }
    f.disco_principale = spazio("/");
    const struct mallinfo2 heap = ::mallinfo2();
    // Bytes in allocated chunks plus bytes in mmapped blocks.
    f.memoria_dinamica = static_cast<double>(heap.uordblks + heap.hblkhd);
    f.nome_computer = nome_host();
    std::ifstream os("/etc/os-release");
    // /usr/lib/os-release is the fallback location that the os-release convention defines.
    if (!os) os.open("/usr/lib/os-release");
    f.nome_sistema = nome_da_os_release(os);
    f.utente = nome_utente();
    f.nomi_reti = nomi_reti();
    f.indirizzo_ip = indirizzo_host(f.nome_computer);
    const long pagine = ::sysconf(_SC_PHYS_PAGES), dimensione = ::sysconf(_SC_PAGE_SIZE);
    // Physical pages times page size: 2,000,000 pages of 4096 bytes give 8,192,000,000.
    if (pagine > 0 && dimensione > 0) f.memoria_installata = static_cast<double>(pagine) * dimensione;
    std::ifstream montaggi("/proc/mounts");
    // Each mount point that montaggi_reali returns from /proc/mounts gets its own disk entry.
    for (const std::string& punto : montaggi_reali(montaggi, massimo_dischi_informazioni))
        f.dischi.push_back(spazio(punto));
    return f;
}

}  // namespace idraven

// The page of the system information, from given facts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/informazioni_sistema.h"

using namespace idraven;

namespace {

// Builds one fixed set of facts whose full page is spelled out in PaginaCompleta; the other tests
// copy it and change only the fields they probe.
fatti_sistema fatti_di_prova() {
    fatti_sistema f;
    f.larghezza_schermo = 1024;
    f.altezza_schermo = 768;
    f.stampante = true;
    f.larghezza_pagina = 4958;
    f.altezza_pagina = 7017;
    // Sizes are in bytes: the capacity line divides by 1,000,000 (250'000'000'000 gives 250000),
    // while each later disk line divides free bytes by 1,048,576 (62'500'000'000 gives 59604) and
    // shows free over capacity as a percentage, here 25.
    f.disco_principale = {"/", 62'500'000'000, 250'000'000'000};
    // Expected as 12.346, so the bytes are divided by 1,000,000 and shown with three decimals.
    f.memoria_dinamica = 12'345'678;
    f.nome_computer = "officina";
    f.nome_sistema = "Debian GNU/Linux 12 (bookworm)";
    f.utente = "mario";
    f.nomi_reti = "eth0";
    f.indirizzo_ip = 0xC0A8010A;                // 192.168.1.10
    f.memoria_installata = 8.0 * 1073741824.0;  // 8 GiB
    // The drive with zero capacity gets no line on the expected page, so the 11 rows are nine
    // fixed lines plus the two readable disks.
    f.dischi = {{"/", 62'500'000'000, 250'000'000'000},
                {"/media/cdrom", 0, 0},  // a drive without a medium
                {"/home", 1'073'741'824, 4'294'967'296}};
    return f;
}

}  // namespace

TEST(InformazioniSistema, PaginaCompleta) {
    const std::vector<std::string> attese{
        "      Informazioni di sistema:",
        "Risoluzione schermo= 1024 X  768",
        "Risoluzione stampante=  4958 X  7017",
        "Disco / capacità[MB]=      250000 spazio libero=       62500",
        "Memoria dinamica usata dal software in  mbytes:  12.346",
        "Nome pc=officina",
        "versione SO=Debian GNU/Linux 12 (bookworm) utente=mario",
        "Rete internet=eth0 IP=192.168.1.10",
        "Ram installata[GBytes]:     8.000",
        "Disco /  spazio libero=25 % =       59604 Mbyte liberi ",
        "Disco /home  spazio libero=25 % =        1024 Mbyte liberi ",
    };
    EXPECT_EQ(righe_informazioni_sistema(fatti_di_prova()), attese);
}

TEST(InformazioniSistema, SenzaStampanteLaPaginaProsegue) {
    fatti_sistema f = fatti_di_prova();
    f.stampante = false;
    const auto righe = righe_informazioni_sistema(f);
    // Without a printer only the resolution text changes to n.d.; the row count and the order of
    // the later rows stay the same.
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[2], "Risoluzione stampante=n.d.");
    EXPECT_EQ(righe[3].rfind("Disco / capacità[MB]=", 0), 0u);
}

TEST(InformazioniSistema, CasiAiMargini) {
    fatti_sistema f = fatti_di_prova();
    // a root that cannot be read: -1 shown as 0 after the division
    f.disco_principale = {"/", -1, -1};
    f.indirizzo_ip = 0x7F000001;
    f.nome_computer = std::string(100, 'x');
    f.dischi.clear();
    // Fourteen disks with 50 of 100 bytes free each show 50 % and 0 Mbyte; only
    // massimo_dischi_informazioni of them are listed, the last expected being /m10.
    for (int i = 0; i < 14; ++i) f.dischi.push_back({"/m" + std::to_string(i), 50, 100});
    const auto righe = righe_informazioni_sistema(f);
    EXPECT_EQ(righe[3], "Disco / capacità[MB]=           0 spazio libero=           0");
    // "Nome pc=" takes 8 characters, so 72 of the 100 fit within 80.
    EXPECT_EQ(righe[5], "Nome pc=" + std::string(72, 'x'));  // lines of at most 80 characters
    EXPECT_EQ(righe[7], "Rete internet=eth0 IP=127.0.0.1");
    ASSERT_EQ(righe.size(), 9u + massimo_dischi_informazioni);
    EXPECT_EQ(righe.back(), "Disco /m10  spazio libero=50 % =           0 Mbyte liberi ");
    EXPECT_EQ(testo_indirizzo_ip(0xFFFFFFFF), "255.255.255.255");
}

TEST(InformazioniSistema, LetturaDiOsReleaseEDeiMontaggi) {
    std::istringstream os(
        "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n");
    // PRETTY_NAME wins over NAME; the second stream has only NAME, whose single quotes are
    // stripped.
    EXPECT_EQ(nome_da_os_release(os), "Debian GNU/Linux 12 (bookworm)");
    std::istringstream solo_nome("ID=alpine\nNAME='Alpine Linux'\n");
    EXPECT_EQ(nome_da_os_release(solo_nome), "Alpine Linux");

    std::istringstream montaggi(
        "overlay / overlay rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "/dev/sda1 /boot ext4 rw 0 0\n"
        "/dev/sdb1 /media/chiavetta\\040USB vfat rw 0 0\n"
        "/dev/sda2 / ext4 rw 0 0\n"
        "/dev/sda1 /boot ext4 rw 0 0\n"
        "/dev/sdc1 /mnt/c ext4 rw 0 0\n");
    // proc and tmpfs are dropped, \040 becomes a space, a repeated mount point appears once, and
    // the list stops at the three entries asked for.
    EXPECT_EQ(montaggi_reali(montaggi, 3), (std::vector<std::string>{"/", "/boot", "/media/chiavetta USB"}));
}

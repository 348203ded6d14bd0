// The archive editors in the main window: the curve editor and the record editors as named
// forms, the DATI items that open them, the lockshield browse of ARCHIVI and the diffuser
// chart of Grafici.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "editors/curve_interpolazione.h"
#include "editors/editore_detentore.h"
#include "editors/editore_discontinuita.h"
#include "editors/editore_fluido.h"
#include "editors/editore_radiatore.h"
#include "editors/editore_valvola.h"
#include "editors/forms/tgriglia_input.h"
#include "editors/forms/tingrdisc.h"
#include "editors/forms/tingrflu.h"
#include "editors/forms/tinputdetent.h"
#include "editors/forms/tinputradiat.h"
#include "editors/forms/tinpvalv.h"
#include "editors/griglia_input.h"
#include "platform/qt/interfaccia_qt.h"
#include "platform/qt/risorse_qt.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"

namespace idraven {

namespace {

const char* const archivio_vuoto = "Non ci sono componenti di questo tipo in memoria !";

void avviso(const char* testo) { ui().messaggio(tipo_messaggio::informazione, testo); }

QAction* voce(QMenu* menu, const char* testo, const char* immagine, std::function<void()> azione) {
    QAction* a = menu->addAction(QString::fromUtf8(testo));
    if (immagine && *immagine) {
        const QImage img = immagine_risorsa(immagine);
        if (!img.isNull()) a->setIcon(QIcon(QPixmap::fromImage(img)));
    }
    QObject::connect(a, &QAction::triggered, menu, protetta([azione] { azione(); }));
    return a;
}

QMenu* sottomenu(QMenu* menu, const char* testo, const char* immagine) {
    QMenu* m = menu->addMenu(QString::fromUtf8(testo));
    const QImage img = immagine_risorsa(immagine);
    if (!img.isNull()) m->setIcon(QIcon(QPixmap::fromImage(img)));
    return m;
}

// The curve editor for a family: add, or modify the machine chosen from its list.
void apri_macchina(std::uint8_t tipo, std::uint8_t modo, int lista) {
    tipo_macchina = tipo;
    modo_macchina = modo;
    if (modo == 1) {
        codice_macchina = codice_nuova_macchina();
        if (tipo == macchina_fancoil) fancoil_corrente = tfancoil{};
        ui().mostra_form("Tgriglia_input");
        return;
    }
    int massimo = 0;
    switch (tipo) {
        case macchina_pompa:
            massimo = num_pompe;
            break;
        case macchina_ventilatore:
            massimo = num_ventilatori;
            break;
        case macchina_fancoil:
            massimo = num_fancoil;
            break;
        default:
            massimo = num_bocchette;
            break;
    }
    const int n = scegli_da_elenco(lista, massimo);
    codice_macchina = static_cast<std::uint16_t>(n);
    if (n < 1) return;
    switch (tipo) {
        case macchina_pompa:
            carica_pompa(n);
            break;
        case macchina_ventilatore:
            carica_ventilatore(n);
            break;
        case macchina_fancoil:
            carica_fancoil(n);
            break;
        default:
            carica_bocchetta(n);
            break;
    }
    ui().mostra_form("Tgriglia_input");
}

void grafico_bocchette() {
    const int n = scegli_da_elenco(41, num_bocchette);
    codice_macchina = static_cast<std::uint16_t>(n);
    if (n < 1) return;
    carica_bocchetta(n);
    grafico_da_archivio = 1;
    imposta_didascalia_grafico(bocchetta_corrente.nome.str());
    procedura_grafico = grafico_curve_bocchetta;
    mostra_finestra_grafico();
}

}  // namespace

void registra_forms_editori(mappa_form& forms) {
    forms["Tgriglia_input"] = apri_tgriglia_input;
    forms["TINGRflu"] = apri_tingrflu;
    forms["TINputradiat"] = apri_tinputradiat;
    forms["tinputdetent"] = apri_tinputdetent;
    forms["TINpvalv"] = apri_tinpvalv;
    forms["TINGRdisc"] = apri_tingrdisc;
}

void voci_menu_editori(Tprincip& principale) {
    QMenu* dati = principale.DATI1;

    QMenu* m = sottomenu(dati, "FLUIDI", "fluidi");
    voce(m, "AGGIUNGO", "fluidi", [] {
        modo_fluido = 1;
        codice_fluido = static_cast<std::uint16_t>(num_fluidi + 1);
        ui().mostra_form("TINGRflu");
    });
    voce(m, "modifico", nullptr, [] {
        if (num_fluidi == 0) return avviso(archivio_vuoto);
        codice_fluido = static_cast<std::uint16_t>(scegli_da_elenco(1, num_fluidi));
        if (codice_fluido == 0) return;
        modo_fluido = 2;
        ui().mostra_form("TINGRflu");
    });

    m = sottomenu(dati, "DISCONTINUITA (acqua)", "curva90");
    voce(m, "aggiungo", "curva90", [] {
        codice_discontinuita = num_discontinuita + 1;
        modo_discontinuita = 1;
        ui().mostra_form("TINGRdisc");
    });
    voce(m, "modifico", nullptr, [] {
        if (num_discontinuita == 0) return avviso(archivio_vuoto);
        codice_discontinuita = scegli_da_elenco(2, num_discontinuita);
        if (codice_discontinuita == 0) return;
        modo_discontinuita = 2;
        ui().mostra_form("TINGRdisc");
    });

    m = sottomenu(dati, "VALVOLE", "valvole");
    voce(m, "AGGIUNGO", "valvole", [] {
        modo_valvola = 1;
        ui().mostra_form("TINpvalv");
    });
    voce(m, "MODIFICO", nullptr, [] {
        if (num_valvole == 0) return avviso(archivio_vuoto);
        codice_valvola = scegli_da_elenco(43, num_valvole);
        if (codice_valvola == 0) return;
        modo_valvola = 2;
        ui().mostra_form("TINpvalv");
    });

    m = sottomenu(dati, "DETENTORI", "detentore");
    voce(m, "AGGIUNGO", "detentore", [] {
        modo_detentore = 1;
        ui().mostra_form("tinputdetent");
    });
    voce(m, "MODIFICO", nullptr, [] {
        if (num_detentori == 0) return avviso(archivio_vuoto);
        const std::int16_t n = scegli_da_elenco(4, num_detentori);
        if (n == 0) return;
        codice_detentore = n;
        modo_detentore = 2;
        ui().mostra_form("tinputdetent");
    });

    m = sottomenu(dati, "POMPE", "pompa_bitbtn");
    voce(m, "Aggiungo", "pompa_bitbtn", [] { apri_macchina(macchina_pompa, 1, 77); });
    voce(m, "Modifico", nullptr, [] { apri_macchina(macchina_pompa, 2, 77); });

    m = sottomenu(dati, "RADIATORI", "radiatore_bitbtn");
    voce(m, "AGGIUNGO", "radiatore_bitbtn", [] {
        modo_radiatore = 1;
        ui().mostra_form("TINputradiat");
    });
    voce(m, "MODIFICO", nullptr, [] {
        if (num_radiatori <= 0) return avviso(archivio_vuoto);
        const int n = scegli_da_elenco(3, num_radiatori);
        if (n == 0) return;
        modo_radiatore = 2;
        codice_radiatore = n;
        ui().mostra_form("TINputradiat");
    });

    m = sottomenu(dati, "IRRIGATORI", "irrigatore");
    voce(m, "Aggiungo", "irrigatore", [] {
        modo_discontinuita = 10;
        ui().mostra_form("TINGRdisc");
    });
    voce(m, "Modifico", nullptr, [] {
        modo_discontinuita = 11;
        if (num_irrigatori == 0) return avviso("Non ci sono irrigatori in memoria !");
        codice_discontinuita = scegli_da_elenco(71, num_irrigatori);
        if (codice_discontinuita == 0) return;
        modo_discontinuita = 12;
        ui().mostra_form("TINGRdisc");
    });

    m = sottomenu(dati, "BOCCHETTE ARIA", "bocchetta");
    voce(m, "AGGIUNGO", "bocchetta", [] { apri_macchina(macchina_bocchetta, 1, 41); });
    voce(m, "MODIFICO", nullptr, [] { apri_macchina(macchina_bocchetta, 2, 41); });

    m = sottomenu(dati, "VENTILATORI", "fan");
    voce(m, "Aggiungo", "fan", [] { apri_macchina(macchina_ventilatore, 1, 13); });
    voce(m, "modifico", nullptr, [] { apri_macchina(macchina_ventilatore, 2, 13); });

    m = sottomenu(dati, "FANCOIL", "fancoil");
    voce(m, "Aggiungo", "fancoil", [] { apri_macchina(macchina_fancoil, 1, 8); });
    voce(m, "Modifico", nullptr, [] { apri_macchina(macchina_fancoil, 2, 8); });

    voce(principale.ARCHIVI1, "DETENTORI", "detentore", [] {
        modo_detentore = 3;
        ui().mostra_form("tinputdetent");
    });
    voce(principale.Grafici1, "grafici bocchette", "bocchetta", grafico_bocchette);
}

}  // namespace idraven

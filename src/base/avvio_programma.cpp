#include "base/avvio_programma.h"

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/acquedotto.h"
#include "calc/assegnazioni_rami.h"
#include "calc/prospetti_uni806.h"
#include "calc/sottoreti.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "shell/fishino.h"

namespace idraven {

std::int16_t larghezza_schermo_avvio = 0;
double scala_x = 0;
double scala_y = 0;
data_ora inizio_sessione;
data_ora fine_sessione;
std::uint8_t stampa_storia = 0;

vettore<testo<50>, 1000> righe_progetti;
vettore<testo<50>, 1000> righe_stringhe;
vettore<std::int16_t, 300> inizio_pagine_progetti;
vettore<std::int16_t, 300> fine_pagine_progetti;
vettore<std::int16_t, 300> inizio_sezioni_stringhe;
std::int16_t num_sezioni_stringhe = 0;
std::int16_t num_righe_testi = 0;

namespace {

// Every line of the open file into righe (first 50 characters), at most 1000.
void leggi_righe_testo(vettore<testo<50>, 1000>& righe) {
    num_righe_testi = 0;
    while (!file_testo_archivi.fine_file()) {
        stringa riga = file_testo_archivi.leggi_riga();
        if (num_righe_testi < 1000) righe[++num_righe_testi] = riga;
    }
}

}  // namespace

void leggi_progetti_txt(const std::filesystem::path& percorso) {
    if (controlla_file_esiste(percorso)) {
        ui().messaggio(
            tipo_messaggio::informazione,
            "Il file progetti.txt è inesistente.La probabile  causa dell errore è dovuta al fatto che il "
            "file eseguibile è stato collocato nella cartella " +
                cartella_archivi.string() + " ,diversa da quella di installazione originale");
        arresta_se_fatale();
        return;
    }
    leggi_archivio(percorso, [] { leggi_righe_testo(righe_progetti); });
    inizio_pagine_progetti.riempi(0);
    fine_pagine_progetti.riempi(0);
    int pagina = 0;
    for (int i = 1; i <= num_righe_testi; ++i) {
        const std::string& riga = righe_progetti[i].str();
        if (!riga.empty() && riga[0] == '&') {
            int n = numero_sezione(stringa(riga));
            // a header outside 1..300 opens no page: its lines belong to none
            pagina = n >= 1 && n <= 300 ? n : 0;
            if (pagina > 0) inizio_pagine_progetti[pagina] = static_cast<std::int16_t>(i + 1);
        }
        if (pagina > 0) fine_pagine_progetti[pagina] = static_cast<std::int16_t>(i);
    }
}

void leggi_stringhe(const std::filesystem::path& percorso) {
    if (!leggi_archivio(percorso, [] { leggi_righe_testo(righe_stringhe); })) return;
    num_sezioni_stringhe = 0;
    inizio_sezioni_stringhe.riempi(0);
    for (int i = 1; i <= num_righe_testi; ++i) {
        const std::string& riga = righe_stringhe[i].str();
        if (!riga.empty() && riga[0] == '@' && num_sezioni_stringhe < 300)
            inizio_sezioni_stringhe[++num_sezioni_stringhe] = static_cast<std::int16_t>(i + 1);
    }
}

std::string etichetta_opzione(int k) {
    if (k < 1 || k > 120 || num_sezioni_stringhe < 14) return "";
    int riga = inizio_sezioni_stringhe[14] + k - 1;
    if (riga < 1 || riga > 1000) return "";
    return righe_stringhe[riga].str();
}

const std::vector<riga_caricamento>& tabella_caricamento() {
    using r = riga_caricamento;
    static const std::vector<riga_caricamento> righe = {
        {1, "progetti.txt", r::sistema, se_manca::lettore, leggi_progetti_txt},
        {2, "STRINGHE.txt", r::sistema, se_manca::fatale_fine, leggi_stringhe},
        {3, "opzioni.txt", r::archivi, se_manca::fatale_fine, leggi_opzioni},
        {4, "discontinuita.txt", r::archivi, se_manca::fatale_fine,
         [](const std::filesystem::path&) { leggi_discontinuita(); }},
        {5, "concentrate_antincendio.txt", r::sistema, se_manca::fatale_fine, leggi_concentrate_antincendio},
        {6, "codici_diametri.txt", r::archivi, se_manca::fatale_fine, leggi_codici_diametri},
        {7, "diametri2.txt", r::archivi, se_manca::fatale_fine, leggi_diametri2},
        {8, "fluidi.txt", r::archivi, se_manca::fatale_fine, leggi_fluidi},
        {9, "concval.txt", r::archivi, se_manca::fatale_fine, leggi_concval},
        {10, "concentrate_gas.txt", r::sistema, se_manca::fatale_fine,
         [](const std::filesystem::path& p) { leggi_concentrate_gas(p, 1); }},
        {11, "concentrate_gpl.txt", r::sistema, se_manca::fatale_fine,
         [](const std::filesystem::path& p) { leggi_concentrate_gas(p, 2); }},
        {12, "conc_ariacompressa.txt", r::sistema, se_manca::fatale_continua, leggi_conc_ariacompressa},
        {13, "serietubi.txt", r::archivi, se_manca::fatale_fine, leggi_serietubi},
        {14, "tubazioni_nuovo.txt", r::archivi, se_manca::fatale_fine, leggi_tubazioni},
        {16, "detentori.txt", r::archivi, se_manca::fatale_fine, leggi_detentori},
        {17, "radiatori.txt", r::archivi, se_manca::fatale_fine, leggi_radiatori},
        {18, "valvolame.txt", r::archivi, se_manca::fatale_fine, leggi_valvolame},
        {19, "idranti.txt", r::archivi, se_manca::fatale_fine, leggi_idranti},
        {20, "irrigatori.txt", r::archivi, se_manca::fatale_fine, leggi_irrigatori},
        {21, "utenze_generiche.txt", r::archivi, se_manca::fatale_fine, leggi_utenze_generiche},
        {22, "fancoil.txt", r::archivi, se_manca::fatale_fine, leggi_fancoil},
        {23, "unitascarico2.txt", r::archivi, se_manca::lettore, leggi_unitascarico2},
        {25, "accidentalita.txt", r::archivi, se_manca::fatale_fine, leggi_accidentalita},
        {27, "wcanali.txt", r::sistema, se_manca::fatale_fine, leggi_wcanali},
        {28, "kantincendio.txt", r::archivi, se_manca::lettore, leggi_kantincendio},
        {29, "detentori_serie.txt", r::archivi, se_manca::fatale_fine, leggi_detentori_serie},
        {30, "valvole_serie.txt", r::archivi, se_manca::fatale_fine, leggi_valvole_serie},
        {31, "uni806.txt", r::sistema, se_manca::fatale_fine, leggi_uni806},
        {32, "prospetto1.txt", r::sistema, se_manca::lettore,
         [](const std::filesystem::path&) { leggi_prospetti_uni806(); }},
        {33, "acquedotto.txt", r::archivi, se_manca::avviso, leggi_acquedotto},
        {34, "domanda_acquedotto.txt", r::archivi, se_manca::avviso, leggi_domanda_acquedotto},
        {35, "parole_chiave.txt", r::sistema, se_manca::fatale_fine, leggi_parole_chiave},
        {36, "parole_chiave_spiegazioni.txt", r::sistema, se_manca::fatale_fine, leggi_spiegazioni_comandi},
        {37, "unita_pressione.txt", r::sistema, se_manca::lettore, leggi_unita_pressione},
        {38, "opzioni_tutte.txt", r::archivi_base, se_manca::lettore,
         [](const std::filesystem::path&) { leggi_opzioni_tutte(); }},
    };
    return righe;
}

void carica_archivi_avvio() {
    for (const auto& riga : tabella_caricamento()) {
        const std::filesystem::path& cartella = riga.cartella == riga_caricamento::sistema ? cartella_sistema
                                                : riga.cartella == riga_caricamento::archivi
                                                    ? cartella_archivi
                                                    : cartella_archivi_base;
        std::filesystem::path percorso = cartella / riga.file;
        switch (riga.mancante) {
            case se_manca::fatale_fine:
                if (controlla_file_esiste(percorso)) {
                    arresta_se_fatale();
                    continue;
                }
                break;
            case se_manca::fatale_continua:
                if (controlla_file_esiste(percorso)) continue;
                break;
            case se_manca::avviso:
                if (file_esiste_avviso(percorso) != 0) continue;
                break;
            case se_manca::lettore:
                break;
        }
        riga.leggi(percorso);
    }
}

void avvio_programma(int larghezza, int altezza, const std::filesystem::path& cartella_programma) {
    stampa_storia = 1;
    imposta_schermo(larghezza, altezza);
    larghezza_schermo_avvio = larghezza_schermo;
    scala_x = larghezza / 640.0;
    scala_y = altezza / 480.0;
    imposta_cartelle(cartella_programma);
    alloca_modello();
    if (!animazione_avvio) animazione_avvio = std::make_unique<TANIMAZIONE>();
    crea_erogatori();
    crea_sottoreti();
    carica_archivi_avvio();
    imposta_parametri_griglia();
    nuovo_progetto();
    inizio_sessione = adesso();
    stampa_storia = 0;
}

}  // namespace idraven

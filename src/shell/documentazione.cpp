/*
 * Turns help codes into documentation file names and opens the help form only when that file
 * exists in the documentation folder. It also names the pictures of the quick-start and guide
 * pages and gives the captions and the sprinkler help text. mostra_help_rtf stores the chosen name
 * in file_help before checking it, so the name is set even when the file turns out to be missing.
 */
#include "shell/documentazione.h"

#include <map>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/interfaccia_utente.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"

namespace idraven {

// The current pages of the quick-start and guide viewers, both starting at 1.
int pagina_rapido = 1;
int pagina_guida = 1;

namespace {

// Known help codes and their files. Several codes share one file, for example 156 and 157, or 203
// and 204.
const std::map<int, const char*> documenti_help = {
    {101, "introduzione.rtf"},
    {102, "tipi_calcolo.rtf"},
    {104, "icomandi.rtf"},
    {150, "help_datigen_gas.rtf"},
    {151, "help_datigen_idro.rtf"},
    {152, "help_datigen_radiat.rtf"},
    {153, "help_datigen_fancoil.rtf"},
    {154, "help_datigen_generico.rtf"},
    {155, "help_datigen_ANTINC.rtf"},
    {156, "help_datigen_Aria.rtf"},
    {157, "help_datigen_Aria.rtf"},
    {158, "help_datigen_fogne.rtf"},
    {159, "help_datigen_pannelli.rtf"},
    {170, "helpco_teoriacorpi.rtf"},
    {171, "helpco_valvole.rtf"},
    {179, "helpco_valvole.rtf"},
    {172, "helpco_detentori.rtf"},
    {173, "helpco_pompe.rtf"},
    {174, "helpco_fancoilrisc.rtf"},
    {175, "helpco_ventilatori.rtf"},
    {176, "helpco_discontinuita.rtf"},
    {177, "helpco_fancoilref.rtf"},
    {178, "helpco_bocchette.rtf"},
    {184, "helpco_bocchette.rtf"},
    {180, "perditecarico.rtf"},
    {181, "help_regressione.rtf"},
    {182, "help_fognature.rtf"},
    {183, "helpco_idranti.rtf"},
    {185, "helpco_seriet.rtf"},
    {187, "help_valvole_3vie.rtf"},
    {190, "comandi_tastiera.rtf"},
    {193, "dim_antincendio.rtf"},
    {199, "informo_scuola.rtf"},
    {200, "informo.rtf"},
    {201, "helpcad_gas.rtf"},
    {202, "helpcad_idro.rtf"},
    {203, "helpcad_rad.rtf"},
    {204, "helpcad_rad.rtf"},
    {205, "helpcad_fancoil.rtf"},
    {206, "helpcad_fancoil.rtf"},
    {207, "helpcad_generica.rtf"},
    {208, "helpcad_antincendio.rtf"},
    {209, "helpcad_antincendio.rtf"},
    {210, "helpcad_aeraulica.rtf"},
    {211, "helpcad_aeraulica.rtf"},
    {212, "helpcad_fogne.rtf"},
    {213, "helpcad_scambIATORI.rtf"},
    {381, "comandi_generali.rtf"},
    {382, "helpcad_gas_media.rtf"},
    {383, "helpco_scambiatori.rtf"},
    {400, "help_popup.rtf"},
    {405, "istruzioni_valvole.rtf"},
    {500, "tasti_nuovocad.rtf"},
    {510, "tasti_supercad.rtf"},
};

}  // namespace

// Codes not in the table fall back to a built name, so 999 gives "helpgener_999.rtf". The result
// is never empty, but it may name a file that does not exist.
std::string nome_help_rtf(int codice) {
    auto it = documenti_help.find(codice);
    if (it != documenti_help.end()) return it->second;
    return "helpgener_" + std::to_string(codice) + ".rtf";
}

// True only when the file exists and the help form reports success; a missing file is reported as
// a fatal error and gives false.
bool mostra_help_rtf(int codice) {
    // Set first so the help form can read which document to load.
    file_help = nome_help_rtf(codice);
    std::error_code ec;
    // The existence check uses the path from risolvi_file_dati, and a filesystem error counts as
    // "not a regular file" instead of throwing.
    if (!std::filesystem::is_regular_file(risolvi_file_dati(cartella_documentazione, file_help), ec)) {
        // The message shows the folder joined with the file name, which need not be the path that
        // was actually checked.
        errore_fatale("Il file :" + (cartella_documentazione / file_help).string() + " non esiste! ");
        return false;
    }
    return ui().mostra_form("Tform_help_rtf");
}

// Pages 1 to 3 show key-use pictures, and later pages are renumbered from 1: page 2 gives
// "uso_tasti_2.jpg" and page 5 gives "input_2.jpg". Any page up to 3, including 0 or negative
// ones, takes the first form.
std::string immagine_pagina_rapido(int pagina) {
    if (pagina <= 3) return "uso_tasti_" + std::to_string(pagina) + ".jpg";
    return "input_" + std::to_string(pagina - 3) + ".jpg";
}

// Pages 1 to 14 have captions of one to three lines each.
std::vector<std::string> didascalia_pagina_rapido(int pagina) {
    switch (pagina) {
        case 1:
            return {"il programma presenta una interfaccia grafica in cui",
                    "vengono immessi sia i rami che i dati associati", "ai rami o generali"};
        case 2:
            return {"cliccando sul bottone [INS] si commuta sui tre stati",
                    "[CANC] [EDIT] e sul bottone [RAMO] si commuta", "a [TESTO]"};
        case 3:
            return {"Esempio di comando"};
        case 4:
            return {"Nuovo progetto:scelta tipologia"};
        case 5:
            return {"I dati generali del progetto"};
        case 6:
            return {"Ambiente grafico:immetto i rami"};
        case 7:
            return {"Ambiente grafico:immetto le lunghezze dei rami"};
        case 8:
            return {"Ambiente grafico:immetto le discontinuità"};
        case 9:
            return {"Ambiente grafico:quota piezometrica iniziale"};
        case 10:
            return {"Ambiente grafico:immetto le utenze "};
        case 11:
            return {"Ambiente grafico:i versi dei rami assunti .Bisogna rispettare",
                    "i versi per i rami di ingresso ed uscita",
                    "il verso dei rami degli anelli verrà poi stabilito dal calcolo"};
        case 12:
            return {"Ambiente grafico:i versi dei rami risultanti dal calcolo"};
        case 13:
            return {"Ambiente grafico:immiss  ione di una pompa"};
        case 14:
            return {"immissione dati idranti:cliccando su stato commuta fra:",
                    "attivo non attivo + favorito - favorito",
                    "Il calcolo può riguardare: 1-ATTIVI 2:+FAVORITI 3:-FAVORITI 4:+FAVORITI e - FAVORITI"};
        // Pages outside 1 to 14 get an empty caption.
        default:
            return {};
    }
}

// Guide pictures follow the page number directly, with no range check.
std::string immagine_pagina_guida(int pagina) { return "primo_" + std::to_string(pagina) + ".jpg"; }

// Fixed help lines shown for the sprinkler network builder.
std::vector<std::string> righe_aiuto_sprinkler() {
    return {"Costruisce una rete da 1 a 3 anelli  con derivazioni",
            "chiuse di sprinklers    il     dimensionamento viene",
            "fatto in base alla perdita di carico specificata",
            "max=500 sprinklers se il   multiplo=1 lo schema  ",
            "occupa tutto schermo sel il multiplo è 2 lo  schema ",
            "occuperà il doppio e così via.Il tempo di calcolo è  circa 92 ",
            "secondi per una griglia di 500 sprinklers"};
}

}  // namespace idraven

#include "base/avvio_programma.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/registro_sottosistemi.h"
#include "base/schermo.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"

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

// The section of STRINGHE.txt with the option labels: the last.
constexpr int sezione_etichette_opzioni = 14;

// Every line of the open file into righe (first 50 characters), at most 1000.
void leggi_righe_testo(vettore<testo<50>, 1000>& righe) {
    num_righe_testi = 0;
    while (!file_testo_archivi.fine_file()) {
        stringa riga = file_testo_archivi.leggi_riga();
        if (num_righe_testi < 1000) righe[++num_righe_testi] = riga;
    }
}

// The page table of progetti.txt: page n from the line after its header "&n" to the line
// before the next header (or the last line); 0 for a page the file has not.
struct tpagine_progetti {
    vettore<std::int16_t, 300> inizio{};
    vettore<std::int16_t, 300> fine{};
    // The lines of page n, its header aside.
    int righe(int n) const { return inizio[n] == 0 ? 0 : fine[n] - inizio[n] + 1; }
};

template <class F>
tpagine_progetti pagine_progetti(int righe, F&& riga_n) {
    tpagine_progetti p;
    int pagina = 0;
    for (int i = 1; i <= std::min(righe, 1000); ++i) {
        const std::string riga = riga_n(i);
        if (!riga.empty() && riga[0] == '&') {
            int n = numero_sezione(stringa(riga));
            // a header outside 1..300 opens no page: its lines belong to none
            pagina = n >= 1 && n <= 300 ? n : 0;
            if (pagina > 0) p.inizio[pagina] = static_cast<std::int16_t>(i + 1);
        }
        if (pagina > 0) p.fine[pagina] = static_cast<std::int16_t>(i);
    }
    return p;
}

// The installation's copy of a data file of the folder sotto of the program folder radice.
std::filesystem::path copia_distribuita(const std::filesystem::path& radice,
                                        const std::filesystem::path& sotto, const std::string& nome) {
    return radice / ".distribuiti" / sotto / nome;
}

// progetti.txt holds the pages of the notes the program ships: a page missing or shorter than
// in the shipped copy is a file cut short, unreadable. Without a shipped copy nothing is checked.
void controlla_pagine_distribuite(const std::filesystem::path& percorso, const tpagine_progetti& pagine,
                                  int righe) {
    const std::filesystem::path cartella = percorso.parent_path();
    const auto testo = leggi_righe_file(
        copia_distribuita(cartella.parent_path(), cartella.filename(), percorso.filename().string()));
    if (!testo) return;
    const auto distribuite = pagine_progetti(
        static_cast<int>(testo->size()), [&](int i) { return (*testo)[static_cast<std::size_t>(i - 1)]; });
    for (int n = 1; n <= 300; ++n) {
        if (distribuite.inizio[n] == 0 || pagine.righe(n) >= distribuite.righe(n)) continue;
        const std::string inizio = "Il file " + percorso.string() + " è incompleto: ";
        if (pagine.inizio[n] == 0)
            throw errore_archivio_illeggibile(percorso,
                                              inizio + "manca la pagina &" + std::to_string(n) +
                                                  " delle note, che la copia distribuita ha (il file "
                                                  "finisce alla riga " +
                                                  std::to_string(righe) + ").");
        throw errore_archivio_illeggibile(
            percorso, inizio + "la pagina &" + std::to_string(n) + " delle note finisce alla riga " +
                          std::to_string(pagine.fine[n]) + " con " + std::to_string(pagine.righe(n)) +
                          (pagine.righe(n) == 1 ? " riga" : " righe") + ", dove la copia distribuita ne ha " +
                          std::to_string(distribuite.righe(n)) + ".");
    }
}

}  // namespace

void leggi_progetti_txt(const std::filesystem::path& percorso) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(
            risolvi_file_dati(percorso.parent_path(), percorso.filename().string()), ec)) {
        // without the shipped copy either, the folder itself is likely not the program's
        const std::filesystem::path cartella = percorso.parent_path();
        const bool distribuito = std::filesystem::is_regular_file(
            copia_distribuita(cartella.parent_path(), cartella.filename(), percorso.filename().string()), ec);
        throw errore_file_mancante(percorso, "Il file " + percorso.string() + " non esiste." +
                                                 (distribuito ? "" : " " + causa_cartella_senza_dati()));
    }
    leggi_archivio(percorso, [] { leggi_righe_testo(righe_progetti); });
    // blank lines at the end of the file belong to no page
    int righe = num_righe_testi;
    while (righe > 0 && riga_bianca(righe_progetti[righe].vista())) --righe;
    const auto pagine = pagine_progetti(righe, [](int i) { return righe_progetti[i].str(); });
    controlla_pagine_distribuite(percorso, pagine, righe);
    inizio_pagine_progetti = pagine.inizio;
    fine_pagine_progetti = pagine.fine;
}

void leggi_stringhe(const std::filesystem::path& percorso) {
    if (!leggi_archivio(percorso, [] { leggi_righe_testo(righe_stringhe); })) return;
    int ultima = num_righe_testi;  // blank lines at the end aside
    while (ultima > 0 && togli_spazi(righe_stringhe[ultima].str()).empty()) --ultima;
    num_sezioni_stringhe = 0;
    inizio_sezioni_stringhe.riempi(0);
    for (int i = 1; i <= ultima; ++i) {
        const std::string& riga = righe_stringhe[i].str();
        // line k of a section is text k: a blank line inside would move the texts after it
        if (togli_spazi(riga).empty())
            throw errore_riga_archivio(percorso, static_cast<std::size_t>(i), riga, "una riga di testo");
        if (riga[0] == '@' && num_sezioni_stringhe < 300)
            inizio_sezioni_stringhe[++num_sezioni_stringhe] = static_cast<std::int16_t>(i + 1);
    }
    // the last section holds the option labels, one for each option, and ends the file
    const int etichette = ultima - inizio_sezioni_stringhe[sezione_etichette_opzioni] + 1;
    if (num_sezioni_stringhe != sezione_etichette_opzioni || etichette < numero_opzioni)
        throw errore_file_incompleto(percorso, static_cast<std::size_t>(ultima));
    if (etichette > numero_opzioni) {
        const int riga = inizio_sezioni_stringhe[sezione_etichette_opzioni] + numero_opzioni;
        throw errore_righe_in_piu(percorso, static_cast<std::size_t>(riga - 1),
                                  static_cast<std::size_t>(riga), righe_stringhe[riga].str());
    }
}

std::string etichetta_opzione(int k) {
    if (k < 1 || k > numero_opzioni || num_sezioni_stringhe < sezione_etichette_opzioni) return "";
    int riga = inizio_sezioni_stringhe[sezione_etichette_opzioni] + k - 1;
    if (riga < 1 || riga > 1000) return "";
    return righe_stringhe[riga].str();
}

void registra_base() {
    using r = riga_caricamento;
    registra_righe_caricamento({
        {1, "progetti.txt", r::sistema, se_manca::lettore, leggi_progetti_txt},
        {2, "STRINGHE.txt", r::sistema, se_manca::fatale_fine, leggi_stringhe},
        {3, "opzioni.txt", r::archivi, se_manca::fatale_fine, leggi_opzioni},
        {7, "diametri2.txt", r::archivi, se_manca::fatale_fine, leggi_diametri2},
        {23, "unitascarico2.txt", r::archivi, se_manca::lettore, leggi_unitascarico2},
        {28, "kantincendio.txt", r::archivi, se_manca::lettore, leggi_kantincendio},
        {29, "detentori_serie.txt", r::archivi, se_manca::fatale_fine, leggi_detentori_serie},
        {30, "valvole_serie.txt", r::archivi, se_manca::fatale_fine, leggi_valvole_serie},
        {31, "uni806.txt", r::sistema, se_manca::fatale_fine, leggi_uni806},
        {35, "parole_chiave.txt", r::sistema, se_manca::fatale_fine, leggi_parole_chiave},
        {36, "parole_chiave_spiegazioni.txt", r::sistema, se_manca::fatale_fine, leggi_spiegazioni_comandi},
        {37, "unita_pressione.txt", r::sistema, se_manca::lettore, leggi_unita_pressione},
        {38, "opzioni_tutte.txt", r::archivi_base, se_manca::lettore,
         [](const std::filesystem::path&) { leggi_opzioni_tutte(); }},
    });
    registra_operazione(fase_registro::inizio_calcolo, "base: casi, zone, comandi in serie, punti di lavoro",
                        [] {
                            caso_non_convergente = false;
                            zona_corrente = 0;
                            num_comandi_serie = 0;
                            num_punti_lavoro = 0;
                        });
    // bar: the kinds without a unit group keep it
    registra_operazione(fase_registro::inizio_calcolo, "base: unità di pressione",
                        [] { unita_pressione_corrente = 0; });
    registra_operazione(fase_registro::inizio_calcolo, "base: tabulato esteso", [] { tabulato_esteso = 1; });
}

namespace {

// A free name beside the file for setting it aside: "<name>.illeggibile", then ".2", ".3"...
std::filesystem::path nome_da_parte(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    p += ".illeggibile";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(p, ec)); ++n) {
        p = file;
        p += ".illeggibile." + std::to_string(n);
    }
    return p;
}

// A file replaced by its shipped copy, said once the row has been read with it.
struct ripresa {
    std::filesystem::path danneggiato;
    std::filesystem::path distribuito;
    std::filesystem::path utente;
    std::filesystem::path da_parte;  // where the user's file was set aside; empty: none
    std::string motivo;
    std::string esito;
};

// A data file the program cannot read whole or that is missing (danneggiato, read by the
// row's reader): the user's file is set aside and the shipped copy (kept by the installation
// in .distribuiti) takes its place; when the folder cannot be written, the row's own file is
// read from the shipped copy where it lies (da_leggere). What was done goes into fatte; false
// without a shipped copy.
bool metti_copia_distribuita(const std::filesystem::path& percorso, const std::filesystem::path& danneggiato,
                             const std::string& motivo, std::filesystem::path& da_leggere,
                             std::vector<ripresa>& fatte) {
    const std::filesystem::path cartella = danneggiato.parent_path();
    const std::string nome = danneggiato.filename().string();
    if (cartella != percorso.parent_path()) return false;
    const std::filesystem::path distribuito =
        copia_distribuita(cartella.parent_path(), cartella.filename(), nome);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(distribuito, ec)) return false;
    const std::filesystem::path utente = risolvi_file_dati(cartella, nome);
    ripresa r{danneggiato, distribuito, utente, {}, motivo, {}};
    const bool c_e = std::filesystem::exists(std::filesystem::symlink_status(utente, ec));
    ec.clear();  // a missing file is no error here
    if (c_e) {
        r.da_parte = nome_da_parte(utente);
        std::filesystem::rename(utente, r.da_parte, ec);
    }
    if (!ec) std::filesystem::copy_file(distribuito, utente, ec);
    if (!ec) {
        r.esito =
            "Il programma parte con la copia distribuita di " + nome +
            (r.da_parte.empty() ? "."
                                : "; il file modificato è conservato come " + r.da_parte.string() + ".");
    } else {
        if (!r.da_parte.empty() && std::filesystem::exists(r.da_parte) && !std::filesystem::exists(utente))
            std::filesystem::rename(r.da_parte, utente, ec);
        if (danneggiato.filename() != percorso.filename()) return false;
        r.da_parte.clear();
        r.utente.clear();  // nothing was put in the user's folder
        da_leggere = distribuito;
        r.esito = "Il programma parte con la copia distribuita di " + nome + " (" + distribuito.string() +
                  "); il file modificato resta com'è, perché la cartella non si può scrivere.";
    }
    fatte.push_back(std::move(r));
    return true;
}

// A file of the row's own that cannot be read and has no shipped copy (a file the program
// writes itself, as opzioni_tutte.txt): when the row's reader knows what to do without its
// file, the file is set aside and the reader runs again as for a missing file (its default
// values). False when that cannot be done, or was done already.
bool metti_da_parte_senza_copia(const riga_caricamento& riga, const std::filesystem::path& percorso,
                                const std::filesystem::path& danneggiato, const std::string& motivo,
                                std::vector<ripresa>& fatte) {
    if (riga.mancante != se_manca::lettore) return false;
    const std::filesystem::path cartella = danneggiato.parent_path();
    const std::string nome = danneggiato.filename().string();
    if (cartella != percorso.parent_path() || danneggiato.filename() != percorso.filename()) return false;
    for (const ripresa& r : fatte)
        if (r.danneggiato == danneggiato) return false;
    const std::filesystem::path utente = risolvi_file_dati(cartella, nome);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(utente, ec)) return false;
    ripresa r{danneggiato, {}, utente, nome_da_parte(utente), motivo, {}};
    std::filesystem::rename(utente, r.da_parte, ec);
    if (ec) return false;
    r.esito = "Il programma parte con i valori predefiniti di " + nome +
              "; il file modificato è conservato come " + r.da_parte.string() + ".";
    fatte.push_back(std::move(r));
    return true;
}

// The shipped copy put in place of r.danneggiato cannot be read either: the user's file goes
// back where it was, and one message names both faults.
std::string anche_la_copia_illeggibile(const ripresa& r, const std::string& motivo_copia) {
    std::error_code ec;
    if (!r.utente.empty()) {
        std::filesystem::remove(r.utente, ec);
        if (!r.da_parte.empty()) std::filesystem::rename(r.da_parte, r.utente, ec);
    }
    const std::string copia = r.distribuito.empty() ? "il file scritto con i valori predefiniti"
                                                    : "la copia distribuita " + r.distribuito.string();
    return r.motivo + "\nNon si legge neppure " + copia + ": " + motivo_copia +
           "\nIl programma non può partire.";
}

// Runs the row's reader; each file it cannot read (and the row's own file when mancante
// says it is missing) is replaced by its shipped copy and the reader runs again; the
// replacements are said once the reader has read the copies. A file the reader finds missing
// (errore_file_mancante) without a shipped copy is said and start-up goes on; anything else
// that cannot be recovered goes on to the caller; false when the missing file has no shipped
// copy.
bool leggi_riga_caricamento(const riga_caricamento& riga, const std::filesystem::path& percorso,
                            const std::string* mancante = nullptr) {
    std::filesystem::path da_leggere = percorso;
    std::vector<ripresa> fatte;
    auto avvisa = [&] {
        for (const ripresa& r : fatte)
            ui().messaggio(tipo_messaggio::avvertimento, r.motivo + "\n" + r.esito);
    };
    // a shipped copy that cannot be read either is no cure
    auto riprendi = [&](const std::filesystem::path& danneggiato, const std::string& motivo) {
        for (const ripresa& r : fatte)
            if (r.danneggiato == danneggiato) throw errore_file(anche_la_copia_illeggibile(r, motivo));
        return metti_copia_distribuita(percorso, danneggiato, motivo, da_leggere, fatte);
    };
    if (mancante && !riprendi(percorso, *mancante)) return false;
    for (;;) {
        try {
            riga.leggi(da_leggere);
            avvisa();
            return true;
        } catch (const errore_file& e) {
            const auto* nominato = dynamic_cast<const file_nominato*>(&e);
            const std::filesystem::path danneggiato = nominato ? nominato->file() : da_leggere;
            if (!riprendi(danneggiato, e.what())) {
                if (!dynamic_cast<const errore_file_mancante*>(&e) &&
                    metti_da_parte_senza_copia(riga, percorso, danneggiato, e.what(), fatte))
                    continue;
                avvisa();
                if (const auto* m = dynamic_cast<const errore_file_mancante*>(&e)) {
                    ui().messaggio(tipo_messaggio::informazione,
                                   m->senza_copia().empty() ? e.what() : e.what() + (" " + m->senza_copia()));
                    return true;
                }
                throw;
            }
        } catch (const errore_intervallo& e) {
            const std::string motivo = "Il file " + da_leggere.string() + " non si legge: " + e.what();
            if (!riprendi(da_leggere, motivo)) {
                if (metti_da_parte_senza_copia(riga, percorso, da_leggere, motivo, fatte)) continue;
                avvisa();
                throw errore_file(motivo);
            }
        }
    }
}

}  // namespace

bool cartella_scrivibile(const std::filesystem::path& cartella) {
    struct statvfs fs;
    if (::access(cartella.c_str(), W_OK) != 0 || ::statvfs(cartella.c_str(), &fs) != 0) return false;
    return (fs.f_flag & ST_RDONLY) == 0 && fs.f_bavail > 0;
}

void avvisa_se_cartella_non_scrivibile(const std::filesystem::path& cartella) {
    if (cartella_scrivibile(cartella)) return;
    ui().messaggio(
        tipo_messaggio::avvertimento,
        "La cartella " + cartella.string() +
            " non si può scrivere (sola lettura o disco pieno): in questa sessione non sarà "
            "salvato nulla di quanto si cambia negli archivi, nelle opzioni e nelle impostazioni.");
}

std::filesystem::path archivio_distribuito(const std::string& file) {
    return copia_distribuita(cartella_archivi_base.parent_path(), "archivi", file);
}

const std::vector<riga_caricamento>& tabella_caricamento() { return righe_caricamento_registrate(); }

const std::vector<riga_caricamento>& archivi_letti_da_altre_righe() {
    static const std::vector<riga_caricamento> righe = {
        {23, "unitascarico3.txt", riga_caricamento::archivi, se_manca::lettore,
         [](const std::filesystem::path& percorso) { leggi_unitascarico3(percorso); }},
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
        // a required file that is missing (or a folder in its place) is put back from the
        // shipped copy, where there is one
        std::error_code ec;
        if (riga.mancante != se_manca::lettore &&
            !std::filesystem::is_regular_file(risolvi_file_dati(cartella, riga.file), ec)) {
            const std::string manca = "Il file " + percorso.string() + " non esiste.";
            if (leggi_riga_caricamento(riga, percorso, &manca)) continue;
        }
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
        leggi_riga_caricamento(riga, percorso);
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
    esegui_fase(fase_registro::avvio);
    carica_archivi_avvio();
    avvisa_se_cartella_non_scrivibile(cartella_archivi_base);
    esegui_fase(fase_registro::avvio_dopo_archivi);
    nuovo_progetto();
    inizio_sessione = adesso();
    stampa_storia = 0;
}

}  // namespace idraven

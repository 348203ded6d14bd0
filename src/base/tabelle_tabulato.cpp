#include "base/tabelle_tabulato.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/campi_tabella.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"

namespace idraven {

// 2 MB that only a listing with tables uses: allocated at its first entry
constinit vettore_globale<ttabella_tabulato, max_tabelle> indice_tabelle{
    vettore_globale<ttabella_tabulato, max_tabelle>::al_primo_uso};
std::uint16_t num_tabelle = 0;
vettore<std::uint16_t, 12> colonne_tabella{};
bool colonne_tabella_campi = false;
std::uint16_t colonne_tabella_virgola = 0;
const char* const avviso_tabella_troncata =
    "TABELLA TRONCATA: le righe seguenti superano il numero massimo di righe del tabulato";

stringa titolo_tabulato;
std::uint8_t modo_tabulato = 0;
std::uint16_t tipo_elenco_archivio = 0;

std::uint16_t righe_pagina = 30;
std::uint16_t pagina_tabulato = 1;
std::uint16_t num_pagine_tabulato = 0;

namespace {

// The entry the next registration fills.
int prossima_tabella() {
    if (num_tabelle < max_tabelle) ++num_tabelle;
    return num_tabelle;
}

void copia_colonne(ttabella_tabulato& e) {
    int ultima = 0;
    for (int i = 1; i <= 12; ++i) {
        e.colonne[i] = colonne_tabella[i];
        if (colonne_tabella[i] > 0) ultima = i;
    }
    e.num_colonne = static_cast<std::uint16_t>(std::max(0, ultima - 1));
    e.colonne_campi = colonne_tabella_campi;
    e.colonne_virgola = colonne_tabella_campi ? colonne_tabella_virgola : 0;
}

// Line numbers of an entry whose title takes line v and whose rows end at line fine, held
// within the listing's capacity. False when not even its title line is stored.
bool imposta_righe_voce(ttabella_tabulato& e, int v, int fine) {
    if (v < 1 || v > righe_massime_tabulato) return false;
    const auto riga = [](int r) { return static_cast<std::uint16_t>(std::min(r, righe_massime_tabulato)); };
    e.riga_intestazione = riga(v);
    e.riga_colonne = riga(v + 1);
    e.riga_unita = riga(v + 2);
    e.prima_riga = riga(v + 3);
    e.troncata = fine > righe_massime_tabulato;
    e.ultima_riga = riga(fine);
    return true;
}

// The builder over the rows in the order given (row numbers 1..n), then the notes: the texts
// cut in the rows, whole, and the lines of `note`. The listing's capacity rule for a table is
// here alone: a row or note lost past it marks the entry cut, and the truncation notice that
// then takes the last line is neither a row nor a note of the table.
void scrivi_righe_tabella(std::string_view titolo, std::uint16_t n, const std::vector<std::uint16_t>& ordine,
                          const tproc_riga_tabella& riga, const tproc_intestazione_tabella& intestazione,
                          const std::vector<std::string>& note) {
    riga_separatore_tabulato();
    stringa testo_titolo, testo_colonne, testo_unita;
    intestazione(testo_titolo, testo_colonne, testo_unita);

    // Only the tables of the calculation listing enter the index: a table shown directly
    // stands in the main listing, where no entry could point.
    const bool diretta = tabulato_secondario == 0;
    const int voce = diretta ? 0 : registra_tabella(titolo, n);
    // a row cap preset for a table left out of the index must not pass to the next one
    if (voce == 0 && num_tabelle < max_tabelle) indice_tabelle[num_tabelle + 1].righe_valide = 0;
    if (diretta) azzera_tabulato(0);

    scrivi_riga_tabulato("%" + testo_titolo);
    scrivi_riga_tabulato("%" + testo_colonne);
    scrivi_riga_tabulato("%" + testo_unita);

    bool perse = false;  // rows or notes dropped at the listing's capacity
    // Writes a line; the line it took, 0 when none.
    const auto scrivi = [&perse](std::string_view linea) {
        const std::uint16_t prima = num_righe_visore;
        scrivi_riga_tabulato(linea);
        if (num_righe_visore != prima) return static_cast<int>(num_righe_visore);
        if (modo_batch == 0) perse = true;
        return 0;
    };
    int ultima_scritta = 0;
    for (std::uint16_t i : ordine) {
        stringa linea;
        riga(i, linea);
        if (linea.vuoto()) continue;
        if (const int k = scrivi(linea.str())) ultima_scritta = k;
        if (modo_batch == 0) segna_testi_tagliati(linea.str());
    }
    // the notes, under the table and outside its rows
    const int prima_nota = num_righe_visore + 1;
    int ultima_nota = 0;
    std::vector<std::string> tutte_le_note = note_testi_tagliati();
    tutte_le_note.insert(tutte_le_note.end(), note.begin(), note.end());
    for (const std::string& nota : tutte_le_note)
        if (const int k = scrivi(nota)) ultima_nota = k;
    // a line lost at the capacity puts the truncation notice on the last line: that line is
    // neither a row nor a note of the table
    if (perse) {
        ultima_scritta = std::min(ultima_scritta, righe_massime_tabulato - 1);
        ultima_nota = std::min(ultima_nota, righe_massime_tabulato - 1);
    }

    if (voce > 0) {
        // The entry ends at the last row really written, never in the table that follows.
        ttabella_tabulato& e = indice_tabelle[voce];
        int ultima = ultima_scritta > 0 ? ultima_scritta : e.prima_riga - 1;
        if (e.righe_valide > 0) ultima = std::min(ultima, e.riga_unita + static_cast<int>(e.righe_valide));
        e.ultima_riga = static_cast<std::uint16_t>(std::min(ultima, righe_massime_tabulato));
        // a row or a note lost: the table as printed is not whole
        e.troncata = perse;
        // notes that follow the entry's last row belong to it
        if (ultima_nota >= prima_nota && prima_nota == e.ultima_riga + 1) {
            e.prima_nota = static_cast<std::uint16_t>(prima_nota);
            e.ultima_nota = static_cast<std::uint16_t>(ultima_nota);
        }
    } else if (diretta) {
        mostra_tabulato(0);
    }
}

}  // namespace

void imposta_colonne_elenco(std::uint16_t c1, std::uint16_t c2, std::uint16_t c3, std::uint16_t c4,
                            std::uint16_t c5, std::uint16_t c6, std::uint16_t c7, std::uint16_t c8,
                            std::uint16_t c9, std::uint16_t c10, std::uint16_t c11, std::uint16_t c12) {
    const std::uint16_t c[12] = {c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12};
    for (int i = 1; i <= 12; ++i) colonne_tabella[i] = c[i - 1];
    colonne_tabella_campi = false;
    colonne_tabella_virgola = 0;
}

bool indice_tabelle_attivo() { return tabulato_secondario != 0 && modo_batch == 0; }

void svuota_indice_tabelle() {
    indice_tabelle.azzera();
    num_tabelle = 0;
    azzera_testi_tagliati();
}

bool tabella_nel_tabulato(int i) {
    if (i < 1 || i > std::min<int>(num_tabelle, max_tabelle)) return false;
    const ttabella_tabulato& e = indice_tabelle[i];
    return e.riga_intestazione >= 1 && e.riga_intestazione <= num_righe_visore &&
           e.ultima_riga >= e.riga_intestazione;
}

namespace {

// Line k held at the last stored line, and before it when it is the truncation notice that
// a line written past the capacity puts there.
std::uint16_t prima_dell_avviso(std::uint16_t k) {
    k = std::min(k, num_righe_visore);
    if (k == righe_massime_tabulato && righe_visore[k] == avviso_tabulato_troncato) --k;
    return k;
}

}  // namespace

std::uint16_t ultima_riga_tabella(int i) {
    if (i < 1 || i > max_tabelle) return 0;
    return prima_dell_avviso(indice_tabelle[i].ultima_riga);
}

std::uint16_t ultima_nota_tabella(int i) {
    if (i < 1 || i > max_tabelle || indice_tabelle[i].prima_nota == 0) return 0;
    return prima_dell_avviso(indice_tabelle[i].ultima_nota);
}

bool tabella_troncata(int i) {
    if (i < 1 || i > max_tabelle) return false;
    const ttabella_tabulato& e = indice_tabelle[i];
    return e.troncata || ultima_riga_tabella(i) < std::min(e.ultima_riga, num_righe_visore) ||
           (e.prima_nota > 0 && ultima_nota_tabella(i) < std::min(e.ultima_nota, num_righe_visore));
}

std::uint16_t registra_tabella(std::string_view titolo, std::uint16_t n) {
    if (modo_batch == 1) return 0;
    const int v = num_righe_visore + 1;
    if (v > righe_massime_tabulato) return 0;
    const int voce = prossima_tabella();
    ttabella_tabulato& e = indice_tabelle[voce];
    e.titolo = titolo;
    e.prima_nota = e.ultima_nota = 0;
    const int righe = e.righe_valide > 0 && e.righe_valide < n ? e.righe_valide : n;
    imposta_righe_voce(e, v, v + 2 + righe);
    copia_colonne(e);
    return static_cast<std::uint16_t>(voce);
}

std::uint16_t aggiungi_titolo_tabella(std::string_view titolo, std::string_view, std::string_view,
                                      std::string_view, std::uint16_t n, std::uint16_t num_colonne,
                                      std::uint16_t c1, std::uint16_t c2, std::uint16_t c3, std::uint16_t c4,
                                      std::uint16_t c5, std::uint16_t c6, std::uint16_t c7, std::uint16_t c8,
                                      std::uint16_t c9, std::uint16_t c10, std::uint16_t c11,
                                      std::uint16_t c12) {
    if (modo_batch == 1) return 0;
    const int t = num_righe_visore;
    if (t < 1) return 0;
    const int voce = prossima_tabella();
    ttabella_tabulato& e = indice_tabelle[voce];
    e.titolo = titolo;
    e.prima_nota = e.ultima_nota = 0;
    imposta_righe_voce(e, t, t + n + 2);
    e.num_colonne = std::min<std::uint16_t>(num_colonne, 12);
    imposta_colonne_elenco(c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12);
    for (int i = 1; i <= 12; ++i) e.colonne[i] = colonne_tabella[i];
    e.colonne_campi = false;
    e.colonne_virgola = 0;
    return static_cast<std::uint16_t>(voce);
}

void scrivi_tabella(std::string_view titolo, std::uint16_t n, const tproc_riga_tabella& riga,
                    const tproc_intestazione_tabella& intestazione, const std::vector<std::string>& note) {
    std::vector<std::uint16_t> ordine(n);
    std::iota(ordine.begin(), ordine.end(), std::uint16_t{1});
    scrivi_righe_tabella(titolo, n, ordine, riga, intestazione, note);
}

std::vector<std::uint16_t> ordine_utenze_tabella(std::uint16_t n) {
    std::vector<std::uint16_t> ordine(n);
    std::iota(ordine.begin(), ordine.end(), std::uint16_t{1});
    if (n > 500) return ordine;
    // the flow of the outlet: both halves of one split in a closed chain
    std::vector<double> portate(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::uint16_t u = 1; u <= n; ++u) portate[u] = std::fabs(portata_erogatore(u));
    auto q = [&portate](std::uint16_t u) { return portate[u]; };
    for (std::size_t p = 0; p + 1 < ordine.size(); ++p)
        for (std::size_t k = p + 1; k < ordine.size(); ++k)
            if (q(ordine[p]) <= q(ordine[k])) std::swap(ordine[p], ordine[k]);
    return ordine;
}

void scrivi_tabella_ordinata(std::string_view titolo, std::uint16_t n, const tproc_riga_tabella& riga,
                             const tproc_intestazione_tabella& intestazione) {
    scrivi_righe_tabella(titolo, n, ordine_utenze_tabella(n), riga, intestazione, {});
}

void azzera_tabulato(std::uint8_t modo) {
    num_righe_tabulato = 0;
    tabulato_secondario = 0;
    modo_tabulato = modo;
}

void mostra_tabulato(std::uint8_t modo) {
    if (num_righe_tabulato < 2) return;
    if (modo == 1) modo_tabulato = 1;
    ui().mostra_tabulato();
}

// --- The pager ----------------------------------------------------------------------

std::string pagina_aiuto_elenco(int tipo) {
    static const char* const pagine[] = {
        "tubazioni.htm",
        "canali.htm",
        "fluidi.htm",
        "idranti.htm",
        "irrigatori.htm",
        "discontinuita_acqua.htm",
        "discontinuita_aria.htm",
        "valvole.htm",
        "detentori.htm",
        "pompe.htm",
        "ventilatori.htm",
        "radiatori.htm",
        "fancoil.htm",
        "bocchette.htm",
        "utenze_generiche.htm",
    };
    if (tipo < 1 || tipo > 15) return {};
    return pagine[tipo - 1];
}

std::uint16_t righe_pagina_schermo(int altezza) { return altezza == 1024 ? 44 : 30; }

std::uint16_t pagine_attivazione_tabulato(int L, int P) {
    if (L < 4 || P < 1) return 0;
    return static_cast<std::uint16_t>((L - 3) / P);
}

calcolo_pagina calcola_pagina_tabulato(int L, int P, std::uint8_t modo, int pagina, int num_pagine) {
    calcolo_pagina c;
    const int righe = std::max(0, L - 3);
    if (modo == 0) num_pagine = (L < 4 || P < 1) ? 0 : (righe + P - 1) / P;
    c.num_pagine = static_cast<std::uint16_t>(num_pagine);
    if (modo == 0) {
        if (num_pagine > 1) {
            c.prima = (pagina - 1) * P + 1;
            c.ultima = std::min(pagina * P, righe);
        } else {
            c.prima = 1;
            c.ultima = righe;
        }
    }
    const bool paginabile = L >= 25;
    c.avanti = paginabile && pagina != num_pagine;
    c.indietro = paginabile && pagina != 1;
    return c;
}

void inizia_tabulato(int altezza_schermo) {
    righe_pagina = righe_pagina_schermo(altezza_schermo);
    num_pagine_tabulato = pagine_attivazione_tabulato(num_righe_tabulato, righe_pagina);
    pagina_tabulato = 1;
}

pagina_tabulato_piena riempi_pagina_tabulato() {
    pagina_tabulato_piena p;
    const int L = num_righe_tabulato;
    const calcolo_pagina c =
        calcola_pagina_tabulato(L, righe_pagina, modo_tabulato, pagina_tabulato, num_pagine_tabulato);
    num_pagine_tabulato = c.num_pagine;
    p.avanti = c.avanti;
    p.indietro = c.indietro;

    auto aggiungi = [&](int k) {
        const stringa& linea = righe_tabulato[k];
        if (linea.vuoto()) return;
        if (linea.lunghezza() > 1 && linea.str()[0] == '%')
            p.righe.push_back({togli_percento(linea).str(), true});
        else
            p.righe.push_back({linea.str(), false});
    };
    if (modo_tabulato == 0) {
        if (L >= 1) p.titolo = togli_percento(righe_tabulato[1]).str();
        // the header lines that the listing holds (a listing of 2 lines has no third)
        for (int k = 1; k <= std::min(3, L); ++k) aggiungi(k);
        for (int r = c.prima; r <= c.ultima; ++r) aggiungi(r + 3);
    } else {
        for (int k = 1; k <= L; ++k) aggiungi(k);
    }
    return p;
}

bool avanti_tabulato() {
    if (modo_tabulato == 1) return false;
    const int ultima = std::max<int>(num_pagine_tabulato, 1);
    pagina_tabulato = static_cast<std::uint16_t>(std::min<int>(pagina_tabulato + 1, ultima));
    return true;
}

bool indietro_tabulato() {
    if (modo_tabulato == 1) return false;
    pagina_tabulato = static_cast<std::uint16_t>(std::max(pagina_tabulato - 1, 1));
    return true;
}

}  // namespace idraven

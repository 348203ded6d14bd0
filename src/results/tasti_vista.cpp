/*
 * Builds the key help of the result view and prints it kind by kind. testo_tasti_visualizzazione
 * assembles the caption from the network-kind tests and num_zone. stampa_tasti_visore sets each
 * listed kind in dati_generali.tipo_rete in turn. It strips the common and zoom keys from that
 * kind's caption with tasti_propri_tipo and writes what is left. ripristino_tipo_rete puts the
 * project's kind back before the reduced viewer opens.
 */
#include "results/tasti_vista.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/visore.h"
#include "calc/zone_calcolo.h"

namespace idraven {

namespace {

constexpr std::uint8_t tipi_tasti_visore[] = {1, 2, 4, 5, 7, 8, 10, 12, 20, 88};
constexpr std::string_view tasti_comuni = "ESC=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze";
constexpr std::string_view tasti_comuni_zone =
    "ESC=Uscita T=testi G=geometria Q1.. Q2..=portate D=Diametri L=Lunghezze";
// Kept with its trailing blank and without a leading one, so erasing it from the caption leaves a
// doubled blank that the word split skips.
constexpr std::string_view tasti_zoom = "+=zoom+ -=zoom- Inizio=adatta E=errori F10=stampa ";

// Puts the network kind back however the print ends.
class ripristino_tipo_rete {
public:
    ripristino_tipo_rete() : tipo_(dati_generali.tipo_rete) {}
    ~ripristino_tipo_rete() { dati_generali.tipo_rete = tipo_; }
    // Copying is deleted so the saved kind is written back exactly once, by the one object that
    // took it.
    ripristino_tipo_rete(const ripristino_tipo_rete&) = delete;
    ripristino_tipo_rete& operator=(const ripristino_tipo_rete&) = delete;

private:
    std::uint8_t tipo_;
};

// The key help with the common keys taken out: the kind's own keys in their order, single
// blanks between them, in lines of at most 80 characters broken between keys (a key begins
// with a word holding "=", or with the fire cases' "Q+"); none when the kind has no keys.
std::vector<std::string> tasti_propri_tipo(std::string_view tasti) {
    // Only one head is removed: the zone head when num_zone > 1, otherwise the plain one; a text
    // with neither keeps its head.
    std::string t(tasti);
    for (std::string_view testa : {tasti_comuni_zone, tasti_comuni})
        if (t.starts_with(testa)) {
            t.erase(0, testa.size());
            break;
        }
    if (const auto p = t.find(tasti_zoom); p != std::string::npos) t.erase(p, tasti_zoom.size());
    std::vector<std::string> chiavi;
    std::size_t inizio = 0;
    while (inizio < t.size()) {
        const std::size_t fine = std::min(t.find(' ', inizio), t.size());
        const std::string parola = t.substr(inizio, fine - inizio);
        inizio = fine + 1;
        // Doubled blanks give empty words that are skipped: one is left where the zoom keys were
        // erased, another between "nodi " and " X=valvole".
        if (parola.empty()) continue;
        // A word joins the previous key unless it holds "=" or is "Q+"; the first word always
        // opens a key. Example: "K=pressioni" and "nodi" become "K=pressioni nodi", and the
        // fire-case words from "Q+" to "-fav" become one key.
        if (chiavi.empty() || parola.find('=') != std::string::npos || parola == "Q+")
            chiavi.push_back(parola);
        else
            chiavi.back() += " " + parola;
    }
    std::vector<std::string> righe;
    for (const std::string& tasto : chiavi) {
        // Lengths count UTF-8 characters; a single key longer than 80 is cut to 80 by
        // utf8_sinistra.
        if (!righe.empty() && utf8_lunghezza(righe.back()) + 1 + utf8_lunghezza(tasto) <= 80)
            righe.back() += " " + tasto;
        else
            righe.push_back(utf8_sinistra(tasto, 80));
    }
    return righe;
}

}  // namespace


std::string testo_tasti_visualizzazione() {
    const bool zone = num_zone > 1;
    std::string t = zone ? "ESC=Uscita T=testi G=geometria Q1.. Q2..=portate D=Diametri L=Lunghezze"
                         : "ESC=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze";
    const bool scarichi = rete_scarichi();
    const bool senza_perdite = scarichi || rete_idrosanitaria();
    if (!senza_perdite) t += zone ? " H1..H2..=perdite V=velocità" : " H=perdite V=velocità";
    if (rete_generica() || rete_piscina() || rete_irrigatori() || rete_antincendio() || rete_acquedotto())
        t += " K=pressioni nodi I=quote nodi ";
    if (rete_generica() || rete_piscina() || rete_irrigatori() || rete_acquedotto() || rete_riscaldamento())
        t += " X=valvole";
    // "S" means discontinuities here and drainage units below; the two never meet, since scarichi
    // makes senza_perdite true.
    if (!senza_perdite) t += " S=discontinuità";
    if (rete_riscaldamento()) t += " Y=detentori W=posizione_detentori";
    if (scarichi) t += " J=pendenze collettori S=unità di scarico";
    t += " +=zoom+ -=zoom- Inizio=adatta E=errori F10=stampa ";
    if (rete_antincendio()) t += " Q+ ,H+, V+ +fav Q-,H-,V- -fav";
    t += " ?+click=help testi";
    return t;
}

void stampa_tasti_visore() {
    tabulato_su_secondario();
    scrivi_riga_tabulato("%Comune a tutte le tipologie");
    scrivi_riga_tabulato("<ESC>=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze");
    scrivi_riga_tabulato(tasti_zoom);
    {
        // The scope closes before mostra_visore_ridotto, so the project's kind is back before the
        // viewer opens.
        const ripristino_tipo_rete ripristino;
        for (const std::uint8_t tipo : tipi_tasti_visore) {
            // The caption is built for the kind set here while num_zone stays the project's, so
            // the zone forms of the keys appear only when the project has zones.
            dati_generali.tipo_rete = tipo;
            scrivi_riga_tabulato("%" + nome_tipo_rete());
            for (const std::string& riga : tasti_propri_tipo(testo_tasti_visualizzazione()))
                scrivi_riga_tabulato(riga);
        }
    }
    mostra_visore_ridotto();
}

}  // namespace idraven

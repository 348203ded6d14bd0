// The data commands of the drawing editor: the eight data buttons, whose caption, hint,
// glyph, refusal, entry and name depend on the project's network kind, and the "altri
// comandi" mode that offers every command of the language.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "input/comandi_testo.h"  // azzera_campi_comando, riga_aiuto_comando, testo_comando

namespace idraven {

// What a data button shows.
struct aspetto_pulsante {
    std::string didascalia, suggerimento, immagine;  // immagine: resource name, empty none
    bool visibile = true;
};

// The data buttons from the top of the column: BitBtn22, BitBtn23, BitBtn8, BitBtn4,
// BitBtn9, BitBtn10, BitBtn14, BitBtn7; the number is the button's comando_pulsante.
inline constexpr std::array<std::uint16_t, 8> numeri_pulsanti_dati = {22, 23, 8, 4, 9, 10, 14, 7};
inline constexpr std::uint16_t pulsante_altri_comandi = 100;

// The buttons as last set. Kinds without a row of their own (11 return air, 13 mixed) set
// only the pipe, fitting, series and valve-series buttons and keep the other four as they
// are here.
extern std::array<aspetto_pulsante, 8> pulsanti_rete;

// Captions, hints, glyphs and visibility of the data buttons for the project's kind, in
// the order of numeri_pulsanti_dati; also stored in pulsanti_rete.
std::array<aspetto_pulsante, 8> imposta_pulsanti_rete();
// True when "Selezione +" and "Selezione -" show no caption in the project's kind.
bool selezione_senza_didascalie();

// Messages of the button handlers.
inline constexpr const char* messaggio_solo_ins =
    "la scelta dei   comandi è possibile solo nella modalità INS!";
inline constexpr const char* messaggio_scelta_non_ammessa = "scelta non ammessa!";
inline constexpr const char* messaggio_tasto_non_abilitato = "tasto non abilitato!";
inline constexpr const char* messaggio_testi_pieni =
    "raggiunto il numero massimo di testi (5000): il comando non è stato inserito!";

// The "altri comandi" mode: the legend bar's text and glyph while it is entered (until the
// next mouse move over the drawing).
inline constexpr const char* testo_legenda_altri_comandi =
    "Altri comandi <clicca su punto di inserimento e poi seleziona><ESC>=esci dalla modalità altri comandi";
inline constexpr const char* immagine_altri_comandi = "altricomandi";

// Button handlers (also the F4 and F5 keys). Outside INS mode, or for a button the kind
// does not use, a message and no change; otherwise comando_pulsante := the button,
// comando_cad := 3, the command's name in descrizione_comando and the buttons repainted
// (evidenzia_comando_cad). True when the button was chosen.
bool cambia_22();
bool cambia_23();
bool cambia_8();
bool vai_cambia_4();
bool cambia_9();
bool cambia_10();
bool cambia_14();
bool cambia_7();
// The legend bar: enters the "altri comandi" mode (comando_pulsante 100, modo_altri_comandi
// 1; any other button leaves it); the caller shows testo_legenda_altri_comandi with
// immagine_altri_comandi.
bool vai_altri_comandi();

// A click of the chosen data command at a world point (the caller converts the device
// point): asks the command's value for the button and kind and adds the composed text, cut
// to 60 characters, on layer piano_nuovi_testi. True when a text was added (the caller
// draws it and redraws); false when the entry was left or composed nothing. A point with a
// negative coordinate, or a full text table (with a message), is refused before any value
// is asked. Afterwards the caller puts back the legend bar for every button but the "altri
// comandi" mode.
bool inserisci_comando_dati(double x_mondo, double y_mondo);

// The name of the chosen command for the status line, in descrizione_comando.
void descrivi_comando_corrente();

// The entry of one command of the language by its code; the composed text is left in
// testo_comando. False when left or when the code asks nothing.
inline bool chiedi_dati_comando(std::uint16_t codice) { return riga_aiuto_comando(codice); }

}  // namespace idraven

// The clicks of the drawing editor: the state machine of modes and commands, the insertion
// of lines, texts, pictures and rectangle areas, deletion with confirmation, text editing,
// the selection with copy, move and delete, the multiple text and the file insertion; the
// items of its popup menu. Points are device pixels of the editor's canvas; every point is
// kept in world units (device + view origin) from the moment it is clicked.
#pragma once

#include <cstdint>

namespace idraven {

// Messages of the full drawing store.
extern const char* const messaggio_linee_piene;
extern const char* const messaggio_testi_pieni_cad;
extern const char* const messaggio_immagini_piene;
extern const char* const messaggio_aree_piene;

// A press of the mouse (pulsante 1 left, 2 right). True when the popup menu must open.
bool gestisci_mouse(int pulsante, std::int32_t x, std::int32_t y);
// A mouse move over the drawing: the legend with the position; the copy or move preview
// (true when the drawing must be redrawn for it).
bool movimento_mouse(std::int32_t x, std::int32_t y);
// A double click, which arrives in place of the second press: the texts of the line under
// the mouse in the listing; no line is added.
void FormDblClick(std::int32_t x, std::int32_t y);

// The actions of the clicks (world points).
void inserisci_ramo(double x1, double y1, double& x2, double& y2);
void cancella_entita_cliccata(double x, double y);
void inserisci_o_modifica_testo(double x, double y);
void seleziona_linea_cliccata(double x, double y);
void seleziona_testo_cliccato(double x, double y);
void chiudi_area_rettangolare(double x, double y);
void cancella_aree_punto(double x, double y);
void piazza_testo_multiplo(double x, double y);
bool chiedi_testo_multiplo();
void inserisci_immagine_disegno(double x, double y);
// The pending copy, move and delete operations with the offset (spostamento_x, _y), in the
// order copy lines, move lines, delete lines, copy texts, move texts, delete texts.
void esegui_operazioni_selezione();
// ESC at the end of a selection: a delete is applied at once, a copy or move asks its two
// points (with nothing marked it is abandoned).
void chiudi_selezione();
// ESC: the end of a selection, or the reset.
void tasto_esc_cad();

// Buttons: "Copia" (17), "Sposta" (16), "cancella" (11) start a selection; "testo mult"
// (6) the multiple text; "Selezione +" (19) and "Selezione -" (5) the rectangle of outlets;
// "BMP" (25) the picture command.
void avvia_selezione(int pulsante);
void avvia_testo_multiplo();
void avvia_selezione_favoriti(int pulsante);
void scegli_comando_immagine();
void commuta_ramo_testo();
void cicla_modo_cad();

// Popup menu items.
void video_informazioni();
bool vai_riepilogo_entita();  // true: the text grid must be shown
void inseriscifile();
void filecad();
void vaidxfimport();
void vai_centra_disegno();
void vai_sposta();
void sposta_verticale();
void vai_stampa_cad();
void vai_datigen();

}  // namespace idraven

// The windows of the drawing editor and of the result view as the drawing core calls them:
// repaints, the view's closing and cursor, the print of the view. The forms' registrar
// installs them at start-up; without a window the editor's redraw draws on the device that
// is set and every other service does nothing (vista_senza_finestre).
#pragma once

namespace idraven {

class servizi_vista {
public:
    virtual ~servizi_vista() = default;
    // The editor repaints its buttons and status after a change of its state.
    virtual void aggiorna_editor() {}
    // The editor's redraw on a device (1 the editor, 3 the printer): the printer set-up,
    // the picture, the repaint; without the form, the drawing on tela_dispositivo.
    virtual void ridisegna_editor(int dispositivo);
    // The result view: closing (Esc), the help cursor, the repaint after a pan by key.
    virtual void chiudi_vista() {}
    virtual void cursore_vista(bool aiuto) { (void)aiuto; }
    virtual void ridisegna_vista_tasti() {}
    // The printer of a print of the view (devices 3 and 4): the set-up (false when cancelled
    // or without a printer: nothing is drawn) sets the device's canvas and scala_stampa; the
    // end closes the document.
    virtual bool inizia_stampa_vista(int dispositivo) {
        (void)dispositivo;
        return false;
    }
    virtual void termina_stampa_vista(int dispositivo) { (void)dispositivo; }
};

// The do-nothing windows: the services in use until the forms install theirs.
class vista_senza_finestre : public servizi_vista {};

servizi_vista& finestre_vista();
// Installs the services (not owned); nullptr goes back to vista_senza_finestre. Returns the
// ones installed before (nullptr when none were).
servizi_vista* installa_servizi_vista(servizi_vista* servizi);

}  // namespace idraven

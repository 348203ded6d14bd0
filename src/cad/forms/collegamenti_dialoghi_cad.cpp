#include <QInputDialog>

#include "shell/forms/collegamenti_forms.h"

namespace idraven {

void registra_forms_dialoghi_cad(mappa_form& forms) { (void)forms; }

std::optional<std::string> chiedi_testo_qt(const std::string& titolo, const std::string& richiesta,
                                           const std::string& proposta) {
    bool ok = false;
    const QString t =
        QInputDialog::getText(nullptr, QString::fromStdString(titolo), QString::fromStdString(richiesta),
                              QLineEdit::Normal, QString::fromStdString(proposta), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
}

}  // namespace idraven

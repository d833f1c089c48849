/*
 * Handles Enter and Escape before QDialog can turn them into accept or reject, and calls the
 * activation hook from the first show event.
 */
#include "dialogs/classic_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

КлассическийДиалог::КлассическийДиалог(QWidget* родитель, Qt::WindowFlags флаги)
    : QDialog(родитель, флаги) {
    setModal(true);
    setSizeGripEnabled(false);
}

void КлассическийДиалог::БезУмолчания(std::initializer_list<QPushButton*> кнопки) {
    for (QPushButton* кнопка : кнопки) {
        // Push buttons in a QDialog are auto-default from the start, so clearing the default flag
        // alone would not last.
        кнопка->setAutoDefault(false);
        кнопка->setDefault(false);
    }
}

void КлассическийДиалог::showEvent(QShowEvent* событие) {
    QDialog::showEvent(событие);
    if (активирован_) return;
    // Set before the call, so a show event that arrives during Form_Activate cannot enter it
    // again.
    активирован_ = true;
    Form_Activate();
}

void КлассическийДиалог::keyPressEvent(QKeyEvent* событие) {
    switch (событие->key()) {
    case Qt::Key_Escape:
        событие->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* кнопка = qobject_cast<QPushButton*>(focusWidget())) кнопка->click();
        событие->accept();
        return;
    default:
        QDialog::keyPressEvent(событие);
    }
}

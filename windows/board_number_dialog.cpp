/*
 * Shows the current board's number ready for copying and takes another one to play. OK with an
 * empty field closes the window as a cancel, a refused number keeps it open with the reason shown,
 * and a good one is stored in выбран_ before the window accepts. Спросить runs the window modally
 * and returns that number, or nothing.
 */
#include "windows/board_number_dialog.h"

#include "platform/entry_parsing.h"
#include "dialogs/classic_dialog.h"
#include "dialogs/line_reading.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ОкноНомера::ОкноНомера(std::uint64_t текущий, const QString& размер, QWidget* родитель)
    : QDialog(родитель, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    setWindowTitle(QCoreApplication::translate("ОкноНомера", "Номер поля"));
    Текущий = new QLineEdit(QString::number(текущий), this);
    Текущий->setReadOnly(true);
    Текущий->setObjectName(QStringLiteral("Текущий"));
    Номер = new QLineEdit(this);
    Номер->setObjectName(QStringLiteral("Номер"));
    Номер->setPlaceholderText(QStringLiteral("0 … 18446744073709551615"));
    auto* ярлыкТекущего =
        new QLabel(QCoreApplication::translate("ОкноНомера", "&Номер этого поля:"), this);
    // The buddy makes the letter after & in the label a shortcut to the field, here Alt+Н.
    ярлыкТекущего->setBuddy(Текущий);
    auto* ярлыкНомера =
        new QLabel(QCoreApplication::translate("ОкноНомера", "&Сыграть поле с номером:"), this);
    ярлыкНомера->setBuddy(Номер);
    // The spoken names go without the label's & and colon.
    Текущий->setAccessibleName(QCoreApplication::translate("ОкноНомера", "Номер этого поля"));
    Номер->setAccessibleName(QCoreApplication::translate("ОкноНомера", "Сыграть поле с номером"));
    auto* размерПоля = new QLabel(
        QCoreApplication::translate("ОкноНомера", "Поле того же размера: %1.").arg(размер), this);
    Номер->setAccessibleDescription(размерПоля->text());
    Ошибка = new QLabel(this);
    Ошибка->setObjectName(QStringLiteral("Ошибка"));
    Ошибка->setWordWrap(true);
    Ошибка->setStyleSheet(QStringLiteral("QLabel { color: #A00000; }"));
    // While hidden it takes no room in the layout; the size constraint set below makes the window
    // grow when it is shown.
    Ошибка->hide();

    OKButton = new QPushButton(QCoreApplication::translate("ОкноНомера", "OK"), this);
    CancelButton = new QPushButton(QCoreApplication::translate("ОкноНомера", "Отмена"), this);
    // Enter in either field presses OK.
    OKButton->setDefault(true);

    auto* поля = new QFormLayout;
    поля->addRow(ярлыкТекущего, Текущий);
    поля->addRow(ярлыкНомера, Номер);
    auto* кнопки = new QHBoxLayout;
    кнопки->addStretch();
    кнопки->addWidget(OKButton);
    кнопки->addWidget(CancelButton);
    auto* всё = new QVBoxLayout(this);
    всё->addLayout(поля);
    всё->addWidget(размерПоля);
    всё->addWidget(Ошибка);
    всё->addLayout(кнопки);
    всё->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the longest number without scrolling.
    const int ширина = Текущий->fontMetrics().horizontalAdvance(QStringLiteral("0").repeated(22));
    // 22 zeros against the 20 digits of 18446744073709551615 leave two to spare.
    Текущий->setMinimumWidth(ширина);
    Номер->setMinimumWidth(ширина);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The number ready to copy as the window opens: Ctrl+C takes it at once.
    Текущий->selectAll();
    Текущий->setFocus(Qt::OtherFocusReason);
    ЧитатьСтрелками(this, {ярлыкТекущего, ярлыкНомера, размерПоля, Ошибка});
}

void ОкноНомера::OKButton_Click() {
    // Nothing typed: the player only came for the number shown.
    if (Номер->text().trimmed().isEmpty()) return reject();
    // Passed untrimmed, so the parser decides about spaces around the digits. A refusal is an
    // empty optional, not 0, which the message below counts as a valid number.
    const auto номер = Главный::НомерИзПоля(Номер->text().toStdString());
    if (!номер) {
        Ошибка->setText(QCoreApplication::translate(
            "ОкноНомера", "Номер поля — целое число от 0 до 18446744073709551615, без "
                          "других знаков. Введите его ещё раз."));
        Ошибка->show();
        // Takes the place of the size text, and does so before the focus moves, so that a screen
        // reader reading the field then finds the reason.
        Номер->setAccessibleDescription(Ошибка->text());
        Номер->setFocus(Qt::OtherFocusReason);
        // Selected, so that typing replaces the refused number.
        Номер->selectAll();
        return;
    }
    выбран_ = номер;
    accept();
}

std::optional<std::uint64_t> ОкноНомера::Спросить(std::uint64_t текущий, const QString& размер,
                                                  QWidget* родитель) {
    const auto ответ = СпроситьМодально<ОкноНомера>([](ОкноНомера& окно) { return окно.Выбран(); },
                                                    текущий, размер, родитель);
    // Two kinds of empty become one: no answer from the window, or an answer that holds no number.
    return ответ ? *ответ : std::nullopt;
}

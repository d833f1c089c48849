// The sound scheme dialog, laid out in twips as designed.
#include "sound/sound_dialog.h"

#include "core/twips.h"
#include "dialogs/fonts.h"
#include "dialogs/line_reading.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

int Пикс(int твипы) {
    return ВПиксели(твипы);
}

// Each of the four twip values is converted to pixels on its own, so callers pass the design's
// numbers unchanged.
QRect Место(int лево, int верх, int ширина, int высота) {
    return {Пикс(лево), Пикс(верх), Пикс(ширина), Пикс(высота)};
}

} // namespace

// Builds the controls and their wiring without reading the current scheme; Form_Activate selects
// the matching option later.
НастройкаЗвука::НастройкаЗвука(Игра& игра, QWidget* родитель)
    : КлассическийДиалог(родитель, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint),
      игра_(игра) {
    // "Звуа", one letter short: the caption players have always seen, kept as it is.
    setWindowTitle(QCoreApplication::translate("НастройкаЗвука", "Настройка Звуа"));
    setGeometry(Место(2760, 3750, 6030, 3195));
    setFixedSize(Пикс(6030), Пикс(3195));

    Label1 = new QLabel(QCoreApplication::translate("НастройкаЗвука", "Схемы озвучивания"), this);
    Label1->setFont(Шрифты::ЗаголовкаЗвука());
    Label1->setGeometry(Место(360, 240, 3375, 375));

    Frame1 = new QGroupBox(this);
    // The three options are children of this box, so their places count from its corner: Option1
    // at 240, 240 stands 600 twips from the dialog's left and 960 from its top. Sharing a parent
    // also makes them exclusive: checking one unchecks the others.
    Frame1->setGeometry(Место(360, 720, 3375, 1695));
    Option1 =
        new QRadioButton(QCoreApplication::translate("НастройкаЗвука", "Первая схема"), Frame1);
    Option1->setGeometry(Место(240, 240, 3015, 375));
    Option1->setChecked(true);
    Option2 =
        new QRadioButton(QCoreApplication::translate("НастройкаЗвука", "Вторая схема"), Frame1);
    Option2->setGeometry(Место(240, 720, 3015, 375));
    Option3 = new QRadioButton(QCoreApplication::translate("НастройкаЗвука", "Нет звука"), Frame1);
    Option3->setGeometry(Место(240, 1200, 2775, 375));

    OKButton = new QPushButton(QCoreApplication::translate("НастройкаЗвука", "OK"), this);
    OKButton->setGeometry(Место(4680, 120, 1215, 375));
    CancelButton = new QPushButton(QCoreApplication::translate("НастройкаЗвука", "Cancel"), this);
    CancelButton->setGeometry(Место(4680, 600, 1215, 375));
    БезУмолчания({OKButton, CancelButton});

    // Each call puts its second widget right after its first, so the calls must follow the chain
    // from OK to Option3.
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    // The group is one tab stop, its selected option, as the arrows move within it.
    for (QRadioButton* о : {Option1, Option2, Option3})
        connect(о, &QRadioButton::toggled, this, [this] { ОдинТабВГруппе(); });
    // Option1 was checked before the signals were connected, so the first policies are set by
    // hand.
    ОдинТабВГруппе();

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    ЧитатьСтрелками(this, {Label1});
}

void НастройкаЗвука::ОдинТабВГруппе() {
    // A change of choice fires toggled on two buttons and runs this twice; it works from the
    // current states, so repeating it does no harm.
    for (QRadioButton* о : {Option1, Option2, Option3})
        о->setFocusPolicy(о->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void НастройкаЗвука::Показать(Игра& игра, QWidget* родитель) {
    ПоказатьМодально<НастройкаЗвука>(игра, родитель);
}

// Modal, the dialog becomes the active window as it opens and stays so until it closes.
void НастройкаЗвука::Form_Activate() {
    // A value outside 0 to 2 matches no test and leaves the selection as it was, Option1 in a new
    // dialog.
    if (игра_.СхемаЗвука == 0) Option3->setChecked(true);
    if (игра_.СхемаЗвука == 1) Option1->setChecked(true);
    if (игра_.СхемаЗвука == 2) Option2->setChecked(true);
    OKButton->setFocus(Qt::OtherFocusReason);
}

void НастройкаЗвука::OKButton_Click() {
    // Silence is the starting value, so Option3 needs no test: with neither scheme checked, 0
    // stays.
    игра_.СхемаЗвука = 0;
    if (Option1->isChecked()) игра_.СхемаЗвука = 1;
    if (Option2->isChecked()) игра_.СхемаЗвука = 2;
    accept();
}

void НастройкаЗвука::CancelButton_Click() {
    // Nothing has been written to игра_ by this point, so the previous scheme stays in force.
    reject();
}

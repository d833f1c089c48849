/*
 * Lays out a small fixed-size dialog in twips, fills its three boxes from the game's current
 * board, and reads them back on OK. The three texts are parsed together, giving either a refusal
 * or a complete size. A refusal leaves the dialog open on the box at fault; a size is applied to
 * the game before the dialog accepts. Cancel rejects without writing to the game.
 */
#include "windows/field_size_dialog.h"

#include "core/twips.h"
#include "dialogs/line_reading.h"
#include "platform/entry_parsing.h"
#include "rules/rules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
QRect Место(int лево, int верх, int ширина, int высота) {
    return QRect(ВПиксели(лево), ВПиксели(верх), ВПиксели(ширина), ВПиксели(высота));
}

// Keeps a place for the sign: 8 becomes " 8" and -3 stays "-3". A box left untouched hands this
// space back on OK, so the parser gets it too.
QString Число(std::int16_t значение) {
    return (значение >= 0 ? QStringLiteral(" ") : QString()) + QString::number(значение);
}
} // namespace

Dialog::Dialog(Игра& игра, QWidget* родитель)
    : КлассическийДиалог(родитель, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                       Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      игра_(игра) {
    setWindowTitle(QCoreApplication::translate("Dialog", "Размер игрового поля"));
    setGeometry(Место(2760, 3750, 3810, 1305));
    // Freezes the size that setGeometry has just set, so it has to come after it.
    setFixedSize(size());

    auto ярлык = [this](const QString& текст, QRect место) {
        auto* л = new QLabel(текст, this);
        л->setGeometry(место);
        return л;
    };
    auto поле = [this](const char* текст, QRect место) {
        auto* п = new QLineEdit(QString::fromUtf8(текст), this);
        п->setGeometry(место);
        return п;
    };
    auto кнопка = [this](const QString& текст, QRect место) {
        auto* к = new QPushButton(текст, this);
        к->setGeometry(место);
        БезУмолчания({к});
        return к;
    };
    Label1 = ярлык(QCoreApplication::translate("Dialog", "&Высота"), Место(120, 240, 1095, 255));
    Label2 = ярлык(QCoreApplication::translate("Dialog", "&Ширина"), Место(120, 600, 1215, 255));
    Label3 = ярлык(QCoreApplication::translate("Dialog", "&Число мин"), Место(120, 960, 1215, 255));
    // These starting texts are replaced by the game's values in Form_Activate.
    Text1 = поле("8", Место(1200, 240, 975, 285));
    Text2 = поле("8", Место(1200, 600, 975, 285));
    Text3 = поле("10", Место(1200, 960, 975, 285));
    OKButton = кнопка(QCoreApplication::translate("Dialog", "OK"), Место(2520, 240, 1215, 375));
    CancelButton =
        кнопка(QCoreApplication::translate("Dialog", "Отмена"), Место(2520, 840, 1215, 375));
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);

    // Tab goes OK, Cancel, height, width, mines. Without these calls Qt would follow creation
    // order and start at the boxes.
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    ЧитатьСтрелками(this, {Label1, Label2, Label3});

    сообщить = [this](const QString& текст) { QMessageBox::warning(this, windowTitle(), текст); };
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void Dialog::Показать(Игра& игра, QWidget* родитель) {
    ПоказатьМодально<Dialog>(игра, родитель);
}

void Dialog::ПоказатьПараметры() {
    Text1->setText(Число(игра_.Высота));
    Text2->setText(Число(игра_.Ширина));
    Text3->setText(Число(игра_.ЧислоМин));
}

void Dialog::Form_Activate() {
    ПоказатьПараметры();
    OKButton->setFocus(Qt::OtherFocusReason);
}

void Dialog::OKButton_Click() {
    const auto прочитано = Главный::ПрочитатьРазмер(
        Text1->text().toStdString(), Text2->text().toStdString(), Text3->text().toStdString());
    if (const auto* отказ = std::get_if<Главный::ОтказВвода>(&прочитано)) {
        QLineEdit* поля[] = {Text1, Text2, Text3};
        // The refusal's field number is used as an index, so its values must run 0, 1, 2 in the
        // order height, width, mines.
        QLineEdit* поле = поля[static_cast<int>(отказ->поле)];
        сообщить(QCoreApplication::translate("Dialog", отказ->шаблон));
        // Done after the message, which takes the focus while it is up; the selection lets the
        // next typing replace the refused entry.
        поле->setFocus(Qt::OtherFocusReason);
        поле->selectAll();
        return;
    }
    const auto& р = std::get<Главный::РазмерИзВвода>(прочитано);
    // Width goes first here, although the boxes and the parser take height first.
    Главный::УстановитьРазмерПоля(игра_, р.ширина, р.высота, р.мины);
    accept();
}

void Dialog::CancelButton_Click() {
    reject();
}

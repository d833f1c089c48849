#include "windows/victory_window.h"

#include "core/twips.h"
#include "drawing/chart_painter.h"
#include "dialogs/classic_dialog.h"
#include "dialogs/fonts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
const QColor ФонГрафика = ВQColor(0xC00000);

QRect Место(int лево, int верх, int ширина, int высота) {
    return QRect(ВПиксели(лево), ВПиксели(верх), ВПиксели(ширина), ВПиксели(высота));
}

int Пиксели(float твипы) {
    return ВПиксели(твипы);
}


// The inside of the chart box: the retained image of the bars, with the two axes above it.
class Холст final : public QWidget {
  public:
    Холст(const ПоверхностьQt& картинка, QWidget* родитель)
        : QWidget(родитель), картинка_(картинка) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ФонГрафика);
        if (!картинка_.Картинка().isNull())
            p.drawImage(QRect(QPoint(0, 0), картинка_.ЛогическийРазмер()), картинка_.Картинка());
        // Line1 and Line2, 2 pixels wide, in the highlight-text colour of the labels.
        const Графический::ОсиГрафика оси;
        p.setPen(QPen(palette().color(QPalette::HighlightedText), 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(Пиксели(оси.миныX), Пиксели(оси.миныY1), Пиксели(оси.миныX),
                   Пиксели(оси.миныY2));
        p.drawLine(Пиксели(оси.времяX1), Пиксели(оси.времяY), Пиксели(оси.времяX2),
                   Пиксели(оси.времяY));
    }

  private:
    const ПоверхностьQt& картинка_;
};
} // namespace

КонецИгры::КонецИгры(Игра& игра, QWidget* родитель)
    : QDialog(родитель, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      игра_(игра) {
    setWindowTitle(QCoreApplication::translate("КонецИгры", "Примите поздравления !!!"));
    setGeometry(Место(2760, 3750, 6030, 3180));
    setFixedSize(size());

    Picture1 = new QFrame(this);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setGeometry(Место(240, 240, 4815, 2655));

    картинка_ = std::make_unique<ПоверхностьQt>([] { return ФонГрафика; }, Шрифты::Победы(8.25));
    холст_ = new Холст(*картинка_, Picture1);
    холст_->setGeometry(Picture1->contentsRect());
    картинка_->приИзменении = [this](const QRect& r) { холст_->update(r); };

    auto ярлык = [this](const QString& текст, QRect место, qreal пункты) {
        auto* л = new QLabel(текст, холст_);
        л->setGeometry(место);
        л->setFont(Шрифты::Победы(пункты));
        л->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        л->setAutoFillBackground(true);
        QPalette п = л->palette();
        п.setColor(QPalette::Window, ФонГрафика);
        п.setColor(QPalette::WindowText, п.color(QPalette::HighlightedText));
        л->setPalette(п);
        return л;
    };
    Label1_0 =
        ярлык(QCoreApplication::translate("КонецИгры", "История"), Место(1845, 0, 975, 375), 9.75);
    Label2[1] = ярлык(
        QCoreApplication::translate("КонецИгры", "Все", "the top of the mines axis: all the mines"),
        Место(0, 240, 375, 255), 8.25);
    Label2[4] = ярлык(QCoreApplication::translate(
                          "КонецИгры", "М", "1st of the 4 letters of the mines axis, top down"),
                      Место(120, 720, 255, 255), 8.25);
    Label2[13] = ярлык(
        QCoreApplication::translate("КонецИгры", "и", "2nd of the 4 letters of the mines axis"),
        Место(120, 960, 135, 255), 8.25);
    Label2[14] = ярлык(
        QCoreApplication::translate("КонецИгры", "н", "3rd of the 4 letters of the mines axis"),
        Место(120, 1320, 135, 255), 8.25);
    Label2[15] = ярлык(
        QCoreApplication::translate("КонецИгры", "ы", "4th of the 4 letters of the mines axis"),
        Место(120, 1680, 135, 255), 8.25);
    Label2[2] = ярлык(QStringLiteral("0"), Место(240, 2280, 135, 255), 8.25);
    Label2[0] =
        ярлык(QCoreApplication::translate("КонецИгры", "Время", "the name of the time axis"),
              Место(2040, 2400, 585, 195), 8.25);
    Label2[3] = ярлык(Label2[0]->text(), Место(4080, 2400, 585, 195), 8.25);

    OKButton = new QPushButton(QCoreApplication::translate("КонецИгры", "OK"), this);
    OKButton->setGeometry(Место(5160, 240, 735, 495));
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
}

void КонецИгры::Показать(Игра& игра, QWidget* родитель) {
    ПоказатьМодально<КонецИгры>(игра, родитель);
}

void КонецИгры::keyPressEvent(QKeyEvent* событие) {
    if (событие->key() == Qt::Key_Escape) {
        событие->accept();
        return;
    }
    QDialog::keyPressEvent(событие);
}

void КонецИгры::showEvent(QShowEvent* событие) {
    QDialog::showEvent(событие);
    if (показан_) return;
    показан_ = true;
    Form_Activate();
}

void КонецИгры::Form_Activate() {
    // The unit after the seconds: a Latin "c" in the source, for "секунды".
    const QString единица =
        QCoreApplication::translate("КонецИгры", "c", "the unit after the game's time in seconds");
    Label2[3]->setText(
        QString::fromStdString(Графический::ПодписьВремени(игра_.Секунды, единица.toStdString())));
    картинка_->Размер(холст_->size(), холст_->devicePixelRatioF());
    Графический::НарисоватьИсторию(игра_, *картинка_);
    холст_->update();
}

void КонецИгры::OKButton_Click() {
    accept();
}

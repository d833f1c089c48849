/*
 * Shows the congratulations and the history chart of a won game. The bars live in a retained
 * image: Form_Activate sizes it and has the history drawn into it at the first show, and Холст
 * copies it at each repaint and lays the axes over it. The captions are labels sitting on that
 * canvas, their places given in twips and turned into pixels. For assistive technology
 * ИнтерфейсГрафика tells the same canvas in words, with the spelled-out axis name folded into one
 * label. The image must exist before the canvas, which keeps a reference to it.
 */
#include "windows/victory_window.h"

#include "core/twips.h"
#include "drawing/chart_painter.h"
#include "dialogs/classic_dialog.h"
#include "dialogs/fonts.h"
#include "dialogs/line_reading.h"
#include "platform/speech.h"
#include "windows/accessible_board.h"

#include <QAccessibleWidget>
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
    // The game and the image are held by reference, so the dialog has to keep them.
    // WA_OpaquePaintEvent tells Qt not to clear the background, which obliges paintEvent to fill
    // the whole rectangle.
    Холст(const Игра& игра_, const ПоверхностьQt& картинка, QWidget* родитель)
        : QWidget(родитель), игра(игра_), картинка_(картинка) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    const Игра& игра;
    // The letters after the first of the mines axis: its first label reads the whole word.
    QList<QWidget*> буквы;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ФонГрафика);
        // While the image is null the chart shows its background and axes. The target is given in
        // logical size, so an image with more device pixels is not enlarged by the screen's
        // density.
        if (!картинка_.Картинка().isNull())
            p.drawImage(QRect(QPoint(0, 0), картинка_.ЛогическийРазмер()), картинка_.Картинка());
        // Line1 and Line2, 2 pixels wide, in the highlight-text colour of the labels.
        const Графический::ОсиГрафика оси;
        // Painted at each repaint rather than into the image, so redrawing the bars cannot wipe
        // the axes. Flat caps end the lines at their coordinates.
        p.setPen(QPen(palette().color(QPalette::HighlightedText), 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(Пиксели(оси.миныX), Пиксели(оси.миныY1), Пиксели(оси.миныX),
                   Пиксели(оси.миныY2));
        p.drawLine(Пиксели(оси.времяX1), Пиксели(оси.времяY), Пиксели(оси.времяX2),
                   Пиксели(оси.времяY));
    }

  private:
    const ПоверхностьQt& картинка_;
};

// The chart for assistive technology: the history in words, and its labels without the
// single letters of the mines axis.
class ИнтерфейсГрафика final : public QAccessibleWidget {
  public:
    explicit ИнтерфейсГрафика(Холст* холст) : QAccessibleWidget(холст, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("КонецИгры", "История");
        if (t != QAccessible::Description) return QAccessibleWidget::text(t);
        // The first part is the heading and the rest become a list: parts A, B and C read "A. B;
        // C". front() needs at least one part. Computed at each request, so it follows the game's
        // current state.
        const auto части = Озвучка::ОписаниеГрафика(Холст_()->игра);
        QStringList отрезки;
        for (std::size_t i = 1; i < части.size(); ++i)
            отрезки << Прочитать(части[i]);
        return Прочитать(части.front()) + QStringLiteral(". ") + отрезки.join(QStringLiteral("; "));
    }
    int childCount() const override { return static_cast<int>(Дети().size()); }
    QAccessibleInterface* child(int i) const override {
        const auto дети = Дети();
        return i >= 0 && i < дети.size() ? QAccessible::queryAccessibleInterface(дети[i]) : nullptr;
    }
    // A null interface, or one whose object is no widget, gives -1: the failed cast looks for a
    // null pointer, which Дети does not list.
    int indexOfChild(const QAccessibleInterface* i) const override {
        return i ? static_cast<int>(Дети().indexOf(qobject_cast<QWidget*>(i->object()))) : -1;
    }

  private:
    Холст* Холст_() const { return static_cast<Холст*>(widget()); }
    // childCount, child and indexOfChild all number the children through this list, so leaving the
    // letters out here keeps their indexes in step.
    QList<QWidget*> Дети() const {
        QList<QWidget*> дети;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !Холст_()->буквы.contains(w))
                дети << w;
        return дети;
    }
};

// Tested by type, not by the class name passed in: Холст has no Q_OBJECT, so its meta-object calls
// it QWidget. Null for other objects leaves them to Qt's other factories.
QAccessibleInterface* ФабрикаГрафика(const QString&, QObject* o) {
    auto* холст = dynamic_cast<Холст*>(o);
    return холст ? new ИнтерфейсГрафика(холст) : nullptr;
}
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
    static const bool фабрика = [] {
        QAccessible::installFactory(ФабрикаГрафика);
        return true;
    }();
    (void)фабрика;
    auto* холст = new Холст(игра_, *картинка_, Picture1);
    холст_ = холст;
    // Asked for while its constructor ran, the chart got a plain interface: dropped for ours.
    if (auto* i = QAccessible::queryAccessibleInterface(холст);
        i && !dynamic_cast<ИнтерфейсГрафика*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    холст_->setGeometry(Picture1->contentsRect());
    // Passes on just the changed area, so a small change in the image does not repaint the whole
    // chart.
    картинка_->приИзменении = [this] { холст_->update(картинка_->ВзятьИзменённое()); };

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
    // Label2 is a sparse map: operator[] creates a missing entry with a null pointer, so an index
    // not filled here would hand back no label.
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
    // Read as one word, not as four letters.
    Label2[4]->setAccessibleName(QCoreApplication::translate(
        "КонецИгры", "Мины", "the mines axis as a screen reader reads it, in one word"));
    // Of the nine labels on the canvas six remain its accessible children; Label2[4] stays among
    // them because it carries the whole word.
    холст->буквы = {Label2[13], Label2[14], Label2[15]};
    Label2[2] = ярлык(QStringLiteral("0"), Место(240, 2280, 135, 255), 8.25);
    Label2[0] =
        ярлык(QCoreApplication::translate("КонецИгры", "Время", "the name of the time axis"),
              Место(2040, 2400, 585, 195), 8.25);
    // Holds the axis name until Form_Activate writes the time of the game.
    Label2[3] = ярлык(Label2[0]->text(), Место(4080, 2400, 585, 195), 8.25);

    OKButton = new QPushButton(QCoreApplication::translate("КонецИгры", "OK"), this);
    OKButton->setGeometry(Место(5160, 240, 735, 495));
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    // Top down, as the eye reads the chart: its title, the bars in words, then the axes.
    ЧитатьСтрелками(this, {Label1_0, холст_, Label2[1], Label2[4], Label2[2], Label2[0], Label2[3]});
}

void КонецИгры::Показать(Игра& игра, QWidget* родитель) {
    ПоказатьМодально<КонецИгры>(игра, родитель);
}

void КонецИгры::keyPressEvent(QKeyEvent* событие) {
    // QDialog would answer Escape with reject() and close the window, so the key stops here.
    if (событие->key() == Qt::Key_Escape) {
        событие->accept();
        return;
    }
    QDialog::keyPressEvent(событие);
}

void КонецИгры::showEvent(QShowEvent* событие) {
    QDialog::showEvent(событие);
    // A window can be shown again after being hidden; the flag keeps the drawing to the first
    // show.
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
    // What is read has the unit a screen reader can say: the drawn "c" is a Latin letter.
    Label2[3]->setAccessibleName(Прочитать(Озвучка::ВремяИгры(игра_.Секунды)));
    // Size first, then draw: the bars need an image that already has the canvas's size and the
    // screen's density.
    картинка_->Размер(холст_->size(), холст_->devicePixelRatioF());
    Графический::НарисоватьИсторию(игра_, *картинка_);
    холст_->update();
}

void КонецИгры::OKButton_Click() {
    accept();
}

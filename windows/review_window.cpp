/*
 * Replays a played game press by press in a dialog. The constructor judges the whole log once and
 * keeps the verdicts in the log's order, so one index picks both a press and its verdict. Перейти
 * is the hub: the arrow, Home and End keys of the view and of the dialog end there, and it hands
 * the view a board, writes the text and updates what a screen reader gets. With n presses there
 * are n + 1 steps, the last telling how the game ended. The log is held by reference and has to
 * outlive the dialog.
 */
#include "windows/review_window.h"

#include "core/tr_noop.h"
#include "dialogs/line_reading.h"
#include "rules/hint.h"
#include "windows/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The context here must match the one in the MIRVAK_TR_NOOP marks below: Qt looks a text up by
// context and source together, and shows the source when the pair is not found.
QString Тр(const char* текст) {
    return QCoreApplication::translate("ОкноРазбора", текст);
}

QString Число(long long n) {
    return QString::number(n);
}

} // namespace

// The board at one step: as the player saw it, the press framed, and for an avoidable guess
// the proven safe cell framed in green. It holds the keyboard focus and speaks the step.
class ВидРазбора final : public QWidget {
  public:
    explicit ВидРазбора(ОкноРазбора* окно) : QWidget(окно), окно_(окно) {
        setFocusPolicy(Qt::StrongFocus);
        setObjectName(QStringLiteral("ДоскаРазбора"));
    }
    // The board arrives by value and is moved in, so repaints work from the view's own copy. A
    // coordinate of 0 means there is nothing to frame.
    void Показать(Игра игра, int x, int y, int безопасноX, int безопасноY) {
        игра_ = std::move(игра);
        x_ = x, y_ = y, бx_ = безопасноX, бy_ = безопасноY;
        // The longer side gets about 560 pixels, within 10 to 24 a cell: 30 by 16 gives 560 / 30 =
        // 18, 9 by 9 gives 62, cut to 24. The max with 1 keeps a board without size from dividing
        // by zero.
        клетка_ = std::clamp(560 / std::max<int>(1, std::max<int>(игра_.Ширина, игра_.Высота)),
                             10, 24);
        setFixedSize(игра_.Ширина * клетка_ + 2, игра_.Высота * клетка_ + 2);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        static const QColor цвета[9] = {{0, 0, 0},       {0, 0, 255},   {0, 128, 0},
                                         {255, 0, 0},     {0, 0, 128},   {128, 0, 0},
                                         {0, 128, 128},   {0, 0, 0},     {128, 128, 128}};
        QFont шрифт = font();
        шрифт.setBold(true);
        шрифт.setPixelSize(клетка_ * 2 / 3);
        p.setFont(шрифт);
        for (int x = 1; x <= игра_.Ширина; ++x)
            for (int y = 1; y <= игра_.Высота; ++y) {
                // Cells count from 1 and are one pixel short of their pitch, so the grey fill
                // shows through as the grid: at 18 pixels column 2 starts at 19 and covers 17.
                const QRect r(1 + (x - 1) * клетка_, 1 + (y - 1) * клетка_, клетка_ - 1,
                              клетка_ - 1);
                const auto код = игра_.Поле(x, y);
                if (Клетки::Открыта(код)) {
                    p.fillRect(r, QColor(224, 224, 224));
                    const int n = Логический::ЧислоМинВБлоке(игра_, x, y);
                    if (n > 0) {
                        // The count indexes the colours directly, so the nine entries cover 0 to
                        // 8; a 0 is left blank.
                        p.setPen(цвета[n]);
                        p.drawText(r, Qt::AlignCenter, QString::number(n));
                    }
                } else if (игра_.ПодорванаX == x && игра_.ПодорванаY == y) {
                    p.fillRect(r, QColor(255, 0, 0));
                    p.setBrush(Qt::black);
                    p.setPen(Qt::NoPen);
                    p.drawEllipse(r.adjusted(клетка_ / 4, клетка_ / 4, -клетка_ / 4, -клетка_ / 4));
                } else {
                    p.fillRect(r, QColor(192, 192, 192));
                    p.setPen(Qt::white);
                    p.drawLine(r.topLeft(), r.topRight());
                    p.drawLine(r.topLeft(), r.bottomLeft());
                    if (Клетки::ПодФлагом(код)) {
                        p.setPen(QColor(255, 0, 0));
                        p.drawText(r, Qt::AlignCenter, QStringLiteral("F"));
                    } else if (игра_.Вопросы(x, y)) {
                        p.setPen(Qt::black);
                        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
                    }
                }
            }
        auto рамка = [&](int x, int y, QColor цвет) {
            if (x < 1 || y < 1) return;
            // The brush may still be black from the mine drawn above; without this reset the
            // frames would come out as filled squares.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(цвет, 3));
            p.drawRect(QRect(1 + (x - 1) * клетка_, 1 + (y - 1) * клетка_, клетка_ - 1,
                             клетка_ - 1));
        };
        // Drawn after the cells, or their fills would cover the lines. Green comes first, so where
        // both name the same cell the blue of the press stays on top.
        рамка(бx_, бy_, QColor(0, 200, 0));
        рамка(x_, y_, QColor(0, 0, 255));
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    // A handled key stays accepted, so Qt does not pass it on to the dialog, whose handler would
    // step a second time. The ends need no check here, as Перейти clamps.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Left: return окно_->Перейти(окно_->Шаг() - 1);
        case Qt::Key_Right: return окно_->Перейти(окно_->Шаг() + 1);
        case Qt::Key_Home: return окно_->Перейти(0);
        case Qt::Key_End: return окно_->Перейти(окно_->Шагов());
        default: QWidget::keyPressEvent(e);
        }
    }

  private:
    ОкноРазбора* окно_;
    Игра игра_;
    int x_ = 0, y_ = 0, бx_ = 0, бy_ = 0, клетка_ = 20;
};

ОкноРазбора::ОкноРазбора(const Логический::ЖурналПартии& журнал, QWidget* родитель)
    : QDialog(родитель), журнал_(журнал) {
    setObjectName(QStringLiteral("ОкноРазбора"));
    setWindowTitle(Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Разбор партии")));
    // Judged before anything is shown: Шагов() is the number of verdicts, and until they are in
    // place Перейти would clamp to 0 and describe an empty game.
    for (std::size_t k = 0; k < журнал.Нажатия().size(); ++k)
        оценки_.push_back(Логический::ОценитьНажатие(журнал, k));

    auto* слои = new QVBoxLayout(this);
    auto* подсказка = new QLabel(Тр(MIRVAK_TR_NOOP("ОкноРазбора", "← и → — ход назад и вперёд, Home и End — начало и конец")));
    подсказка->setWordWrap(true);
    слои->addWidget(подсказка);
    вид_ = new ВидРазбора(this);
    слои->addWidget(вид_, 0, Qt::AlignHCenter);
    описание_ = new QLabel;
    описание_->setObjectName(QStringLiteral("Описание"));
    описание_->setWordWrap(true);
    описание_->setMinimumWidth(360);
    слои->addWidget(описание_);
    итог_ = new QLabel;
    итог_->setObjectName(QStringLiteral("Итог"));
    итог_->setWordWrap(true);
    слои->addWidget(итог_);
    auto* кнопки = new QDialogButtonBox;
    auto* закрыть = кнопки->addButton(Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Закрыть")), QDialogButtonBox::AcceptRole);
    закрыть->setObjectName(QStringLiteral("Закрыть"));
    закрыть->setAutoDefault(false);
    connect(кнопки, &QDialogButtonBox::accepted, this, &QDialog::accept);
    слои->addWidget(кнопки);

    // The summary goes in before the first step, because Перейти reads it from the label for the
    // view's accessible description. Перейти(0) does its work since шаг_ starts at -1; from 0 it
    // would return at once as unchanged.
    итог_->setText(Итог());
    итог_->setAccessibleName(итог_->text());
    Перейти(0);
    вид_->setFocus();
    ЧитатьСтрелками(this, {подсказка, описание_, итог_});
}

// Joins the number, the action, the verdict and the mine, the last two if present. Press 3 of 12,
// a left press at 4, 5 judged safe, gives "Ход 3 из 12: открыта клетка 4, 5 (столбец, ряд) —
// безопасный ход".
QString ОкноРазбора::ТекстНажатия(const Логический::Нажатие& н,
                                  const Логический::ОценкаНажатия& о, int номер, int всего) {
    using Логический::ВидНажатия;
    using Вид = Логический::ОценкаНажатия::Вид;
    QString что;
    switch (н.вид) {
    case ВидНажатия::Левая:
        что = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "открыта клетка %1, %2 (столбец, ряд)")).arg(н.x).arg(н.y);
        break;
    case ВидНажатия::Аккорд:
        что = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "открытие вокруг числа %1, %2 (столбец, ряд)")).arg(н.x).arg(н.y);
        break;
    case ВидНажатия::Правая:
        // The flag count alone tells the cases apart: 4 to 5 is a flag set, 5 to 4 a flag removed,
        // and an unchanged count takes the question mark's text.
        что = н.флаговПосле > н.флаговДо   ? Тр(MIRVAK_TR_NOOP("ОкноРазбора", "флаг на клетку %1, %2 (столбец, ряд)"))
              : н.флаговПосле < н.флаговДо ? Тр(MIRVAK_TR_NOOP("ОкноРазбора", "снят флаг с клетки %1, %2 (столбец, ряд)"))
                                           : Тр(MIRVAK_TR_NOOP("ОкноРазбора", "знак вопроса на клетке %1, %2 (столбец, ряд)"));
        что = что.arg(н.x).arg(н.y);
        break;
    case ВидНажатия::Пробел:
        что = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "пробел: флаги вокруг разобранных чисел"));
        break;
    }
    QString оценка;
    const QString процент = Число(Логический::Процент(о.шанс));
    switch (о.вид) {
    case Вид::Безопасное: оценка = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "безопасный ход")); break;
    case Вид::Вынужденное:
        оценка = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "вынужденная догадка: безопасной клетки не было, мина с вероятностью %1 %"))
                     .arg(процент);
        break;
    case Вид::Избежимое:
        оценка = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "догадку можно было избежать: безопасной была клетка %1, %2; мина с "
                    "вероятностью %3 %"))
                     .arg(о.безопасноX)
                     .arg(о.безопасноY)
                     .arg(процент);
        break;
    case Вид::ЛожныйФлаг: оценка = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "неверный флаг: мины там нет")); break;
    // The verdict stays empty here, and the dash before it is then left out as well.
    case Вид::Флаг: break;
    case Вид::Неизвестно: оценка = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "доску не сосчитать быстро")); break;
    }
    QString текст = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Ход %1 из %2: %3")).arg(номер).arg(всего).arg(что);
    if (!оценка.isEmpty()) текст += QStringLiteral(" — ") + оценка;
    if (о.мина) текст += QStringLiteral("; ") + Тр(MIRVAK_TR_NOOP("ОкноРазбора", "там была мина, партия проиграна"));
    return текст;
}

QString ОкноРазбора::Описание() const {
    const int всего = Шагов();
    if (шаг_ < всего)
        return ТекстНажатия(журнал_.Нажатия()[static_cast<std::size_t>(шаг_)],
                            оценки_[static_cast<std::size_t>(шаг_)], шаг_ + 1, всего);
    // Must come before back(), which may not be called on an empty list.
    if (всего == 0) return Тр(MIRVAK_TR_NOOP("ОкноРазбора", "В партии не было ни одного хода"));
    const auto& последнее = журнал_.Нажатия().back();
    // A game that has stopped is lost if a blown cell was recorded, 0 meaning none, and won
    // otherwise; one still running after the last press is unfinished.
    const bool проиграна = последнее.идётПосле == 0 && последнее.подорванаXПосле != 0;
    const bool выиграна = последнее.идётПосле == 0 && !проиграна;
    return выиграна    ? Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Конец партии: победа"))
           : проиграна ? Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Конец партии: проигрыш"))
                       : Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Конец партии: не окончена"));
}

QString ОкноРазбора::Итог() const {
    const auto и = Логический::Подытожить(оценки_);
    QString текст = Тр(MIRVAK_TR_NOOP("ОкноРазбора", "Итог: безопасных ходов %1, вынужденных догадок %2, избежимых догадок %3, "
                       "неверных флагов %4"))
                        .arg(и.безопасных)
                        .arg(и.вынужденных)
                        .arg(и.избежимых)
                        .arg(и.ложныхФлагов);
    if (и.неизвестных) текст += QStringLiteral("; ") + Тр(MIRVAK_TR_NOOP("ОкноРазбора", "не сосчитано %1")).arg(и.неизвестных);
    return текст;
}

void ОкноРазбора::Перейти(int шаг) {
    // With 12 presses the range is 0 to 12. Left at step 0 asks for -1, becomes 0 and returns as
    // unchanged, so nothing is redrawn or spoken.
    шаг = std::clamp(шаг, 0, Шагов());
    if (шаг == шаг_) return;
    шаг_ = шаг;
    int x = 0, y = 0, бx = 0, бy = 0;
    if (шаг_ < Шагов()) {
        const auto& н = журнал_.Нажатия()[static_cast<std::size_t>(шаг_)];
        const auto& о = оценки_[static_cast<std::size_t>(шаг_)];
        x = н.x, y = н.y, бx = о.безопасноX, бy = о.безопасноY;
    }
    // At the last step the index equals the number of presses, so ДоНажатия has to accept one past
    // the last press; the coordinates are then still 0 and no frame is drawn.
    вид_->Показать(журнал_.ДоНажатия(static_cast<std::size_t>(шаг_)), x, y, бx, бy);
    const QString текст = Описание();
    описание_->setText(текст);
    вид_->setAccessibleName(текст);
    // The opening reads the step and the summary; a step on is spoken as the view's
    // description, the summary again at the end.
    const bool первый = вид_->accessibleDescription().isEmpty();
    // An empty description marks the first call, so it is tested before being set here. From then
    // on it holds text.
    вид_->setAccessibleDescription(первый          ? итог_->text()
                                   : шаг_ == Шагов() ? текст + QStringLiteral(". ") + итог_->text()
                                                     : текст);
    QAccessibleEvent событие(вид_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&событие);
    if (!первый && QAccessible::isActive())
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(вид_))
            Объявитель::ОписаниеИзменилось(i);
}

void ОкноРазбора::keyPressEvent(QKeyEvent* e) {
    // The keys step whatever has the focus, save the button's own Enter and Space.
    switch (e->key()) {
    case Qt::Key_Left: return Перейти(шаг_ - 1);
    case Qt::Key_Right: return Перейти(шаг_ + 1);
    case Qt::Key_Home: return Перейти(0);
    case Qt::Key_End: return Перейти(Шагов());
    default: QDialog::keyPressEvent(e);
    }
}

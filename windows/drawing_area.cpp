#include "windows/drawing_area.h"

#include "core/twips.h"
#include "drawing/contrast.h"
#include "drawing/hint_ring.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

ОбластьРисования::ОбластьРисования(QWidget* родитель, const ПоверхностьQt& поверхность,
                                   Нажатие нажатие)
    : QWidget(родитель), поверхность_(поверхность), нажатие_(std::move(нажатие)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    for (QScreen* экран : QGuiApplication::screens())
        СледитьЗаЭкраном(экран);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* экран) {
        СледитьЗаЭкраном(экран);
        ПоказатьОтложенное();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this](QScreen*) { ПоказатьОтложенное(); });
}

void ОбластьРисования::СледитьЗаЭкраном(QScreen* экран) {
    connect(экран, &QScreen::geometryChanged, this, [this](const QRect&) { ПоказатьОтложенное(); });
}

QRegion ОбластьРисования::Видимое() const {
    QRegion экраны;
    for (const QScreen* экран : QGuiApplication::screens())
        экраны += экран->geometry();
    return экраны.translated(-mapToGlobal(QPoint(0, 0))) & rect();
}

void ОбластьРисования::Обновить(const QRect& логический) {
    // Before the window is shown its first paint covers it all.
    if (!isVisible()) return update(логический);
    const QRegion видно = Видимое();
    update(QRegion(логический) & видно);
    отложено_ += QRegion(логический) - видно;
}

void ОбластьРисования::ПоказатьОтложенное() {
    if (отложено_.isEmpty() || !isVisible()) return;
    const QRegion теперь = отложено_ & Видимое();
    if (теперь.isEmpty()) return;
    отложено_ -= теперь;
    update(теперь);
}

void ОбластьРисования::showEvent(QShowEvent*) {
    // The window's moves come to the window, not to the area inside it.
    if (QObject* окно = window(); окно != следимЗаОкном_ && окно != this) {
        if (следимЗаОкном_) следимЗаОкном_->removeEventFilter(this);
        окно->installEventFilter(this);
        следимЗаОкном_ = окно;
    }
    ПоказатьОтложенное();
}

void ОбластьРисования::resizeEvent(QResizeEvent*) {
    ПоказатьОтложенное();
}

void ОбластьРисования::moveEvent(QMoveEvent*) {
    // Scrolled in its window: what comes into view may have been put off.
    ПоказатьОтложенное();
}

bool ОбластьРисования::eventFilter(QObject* что, QEvent* e) {
    if (что == следимЗаОкном_ && (e->type() == QEvent::Move || e->type() == QEvent::Show))
        ПоказатьОтложенное();
    return false;
}

void ОбластьРисования::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const qreal dpr = поверхность_.ПлотностьПикселей();
    QRect r = e->rect();
    // Into the window's backing store (not a grab): only what is on a screen, the rest as it
    // comes into view. The largest board's first frame would otherwise raster and copy all of
    // an image larger than any screen.
    const QBackingStore* хранилище = window()->backingStore();
    if (хранилище && p.paintEngine() &&
        p.paintEngine()->paintDevice() == const_cast<QBackingStore*>(хранилище)->paintDevice()) {
        const QRegion видно = Видимое();
        отложено_ += QRegion(r) - видно;
        r &= видно.boundingRect();
        отложено_ -= QRegion(r); // painted now, from the image as it is
    }
    // Device pixels one to one: the logical rectangle maps onto the image unscaled.
    const QRectF источник(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    const QImage& картинка = поверхность_.Часть(источник.toAlignedRect());
    p.drawImage(QRectF(r), картинка, источник);
    // Beyond the board's image (a window widened for its menu bar): the window's background.
    const QRect доска(QPoint(0, 0), поверхность_.ЛогическийРазмер());
    const QRegion вне = QRegion(r) - QRegion(доска);
    for (const QRect& часть : вне)
        p.fillRect(часть, palette().color(QPalette::Window));
    if (!панель_.isEmpty() && r.intersects(панель_)) {
        p.fillRect(панель_, palette().color(QPalette::Window));
        // The first line large, in the middle; what follows it smaller, just below.
        const qsizetype перенос = текстПанели_.indexOf(QLatin1Char('\n'));
        const QString заголовок = текстПанели_.left(перенос < 0 ? текстПанели_.size() : перенос);
        const QString ниже = перенос < 0 ? QString() : текстПанели_.mid(перенос + 1);
        QFont шрифт = font();
        шрифт.setPixelSize(std::max(12, std::min(24, панель_.height() / 6)));
        p.setFont(шрифт);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(панель_, Qt::AlignCenter, заголовок);
        if (!ниже.isEmpty()) {
            const int середина = панель_.center().y() + QFontMetrics(шрифт).height() / 2 + 4;
            QFont мелкий = font();
            мелкий.setBold(false);
            мелкий.setPixelSize(std::max(9, шрифт.pixelSize() / 2));
            p.setFont(мелкий);
            p.drawText(QRect(панель_.left() + 2, середина, панель_.width() - 4,
                             панель_.bottom() - середина),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, ниже);
        }
    } else if (!подсказка_.isEmpty() && r.intersects(подсказка_)) {
        const auto к = Графический::КольцоНаКлетке(подсказка_.x(), подсказка_.y(),
                                                   подсказка_.width(), подсказка_.height());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ВQColor(цветПодсказки_), qreal(к.толщина)));
        p.drawRect(QRectF(qreal(к.x), qreal(к.y), qreal(к.ширина), qreal(к.высота)));
    }
    if (!(!панель_.isEmpty() && r.intersects(панель_)) && !курсор_.isEmpty() &&
        r.intersects(курсор_)) {
        // Two pixels of yellow just inside the cell's grid lines, and one of black inside
        // them, so that it shows on the light cells as on the dark ones.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ВQColor(Графический::КурсорСнаружи), 2));
        p.drawRect(QRectF(курсор_).adjusted(2, 2, -1, -1));
        p.setPen(QPen(ВQColor(Графический::КурсорВнутри), 1));
        p.drawRect(QRectF(курсор_).adjusted(3.5, 3.5, -2.5, -2.5));
    }
    // For the start-up benchmark: the moment the first frame is painted, on demand only.
    static bool сообщено = false;
    if (!сообщено && qEnvironmentVariableIsSet("MIRVAK_REPORT_FIRST_FRAME")) {
        сообщено = true;
        std::fprintf(stderr, "first-frame %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::steady_clock::now().time_since_epoch())
                                                .count()));
    }
    показана_ = true;
    // Queued: the frame reaches the screen when this paint returns, before the callback runs.
    if (приПервомКадре) QTimer::singleShot(0, this, std::exchange(приПервомКадре, nullptr));
}

void ОбластьРисования::ПоказатьКурсор(const QRect& клетка) {
    if (клетка == курсор_) return;
    update(курсор_);
    курсор_ = клетка;
    update(курсор_);
}

void ОбластьРисования::ПоказатьПодсказку(const QRect& клетка, Графический::Цвет цвет) {
    if (клетка == подсказка_ && цвет == цветПодсказки_) return;
    update(подсказка_);
    подсказка_ = клетка;
    цветПодсказки_ = цвет;
    update(подсказка_);
}

void ОбластьРисования::ПоказатьПанель(const QRect& панель, const QString& текст) {
    if (панель == панель_ && текст == текстПанели_) return;
    update(панель_);
    панель_ = панель;
    текстПанели_ = текст;
    update(панель_);
}

void ОбластьРисования::mousePressEvent(QMouseEvent* e) {
    std::int16_t кнопка = 0;
    switch (e->button()) {
    case Qt::LeftButton:
        кнопка = 1;
        break;
    case Qt::RightButton:
        кнопка = 2;
        break;
    case Qt::MiddleButton:
        кнопка = 4;
        break;
    default:
        return;
    }
    std::int16_t shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF p = e->position();
    const bool обе = (e->buttons() & Qt::LeftButton) && (e->buttons() & Qt::RightButton);
    const Масштаб& м = поверхность_.МасштабТвипов();
    нажатие_(кнопка, shift, м.ВТвипы(p.x()), м.ВТвипы(p.y()), обе);
}

void ОбластьРисования::mouseReleaseEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::NoButton && приОтпускании) приОтпускании();
}

КнопкаКартинка::КнопкаКартинка(QWidget* родитель, std::function<void()> щелчок)
    : QLabel(родитель), щелчок_(std::move(щелчок)) {
    setScaledContents(true);
}

void КнопкаКартинка::mousePressEvent(QMouseEvent* e) {
    нажата_ = e->button() == Qt::LeftButton;
}

void КнопкаКартинка::mouseReleaseEvent(QMouseEvent* e) {
    const bool щёлк = нажата_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
    нажата_ = false;
    if (щёлк) щелчок_();
}

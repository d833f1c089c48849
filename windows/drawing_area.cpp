#include "windows/drawing_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <utility>

ОбластьРисования::ОбластьРисования(QWidget* родитель, const ПоверхностьQt& поверхность,
                                   Нажатие нажатие)
    : QWidget(родитель), поверхность_(поверхность), нажатие_(std::move(нажатие)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ОбластьРисования::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& картинка = поверхность_.Картинка();
    const qreal dpr = поверхность_.ПлотностьПикселей();
    const QRect r = e->rect();
    // Device pixels one to one: the logical rectangle maps onto the image unscaled.
    const QRectF источник(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    p.drawImage(QRectF(r), картинка, источник);
    // For the start-up benchmark: the moment the first frame is painted, on demand only.
    static bool сообщено = false;
    if (!сообщено && qEnvironmentVariableIsSet("MIRVAK_REPORT_FIRST_FRAME")) {
        сообщено = true;
        std::fprintf(stderr, "first-frame %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                std::chrono::steady_clock::now().time_since_epoch())
                                                .count()));
    }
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
    нажатие_(кнопка, shift, static_cast<float>(p.x() * 15.0), static_cast<float>(p.y() * 15.0));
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

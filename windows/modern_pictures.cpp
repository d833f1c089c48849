/*
 * Paints pictures with QPainter from fractions of a target box, so one set of numbers serves every
 * size. Both entry points wrap their box in a converter from unit coordinates to painter
 * coordinates and pass it to a helper; only the question mark works from the box itself, as it has
 * to fit a font's outline. Board pictures go into the caller's painter, with its state saved and
 * restored around them. A button face gets an image of its own, where plate, disc and features are
 * laid down in that order, each over the last.
 */
#include "windows/modern_pictures.h"

#include <QFont>
#include <QPainterPath>
#include <algorithm>

namespace {

// Designs are laid out on a unit square: (0, 0) top left, (1, 1) bottom right of the box.
struct Единица {
    // Held by reference, so the box must outlive the converter: build it only beside a named box,
    // not from a temporary.
    const QRectF& box;
    QPointF operator()(double x, double y) const {
        return {box.left() + x * box.width(), box.top() + y * box.height()};
    }
    // Lengths follow the shorter side while positions stretch with each axis, so circles stay
    // round in an oblong box. In a 20 × 10 box at the origin, (0.5, 0.5) lands on (10, 5) and the
    // length 0.1 is 1.
    double operator()(double d) const { return d * std::min(box.width(), box.height()); }
    QRectF Прямоугольник(double x1, double y1, double x2, double y2) const {
        return {(*this)(x1, y1), (*this)(x2, y2)};
    }
};

const QColor Древко(0x2B, 0x2B, 0x30);
const QColor Полотнище(0xE0, 0x24, 0x1B);
const QColor ТёмнаяМина(0x1E, 0x1E, 0x24);
const QColor КрасныйКрест(0xC8, 0x10, 0x10);

void Флаг(QPainter& p, const Единица& е) {
    p.setPen(Qt::NoPen);
    p.setBrush(Древко);
    // The foot, the pole, and the cloth blowing to the right.
    p.drawRect(е.Прямоугольник(0.14, 0.82, 0.78, 0.94));
    p.drawRect(е.Прямоугольник(0.28, 0.74, 0.64, 0.84));
    // The parts overlap on purpose: the pole ends at 0.80, inside the step that starts at 0.74,
    // and the step ends at 0.84, inside the foot that starts at 0.82. Antialiased edges that
    // merely met could show a seam.
    p.drawRect(е.Прямоугольник(0.40, 0.06, 0.50, 0.80));
    QPainterPath полотнище;
    полотнище.moveTo(е(0.50, 0.06));
    полотнище.lineTo(е(0.94, 0.30));
    полотнище.lineTo(е(0.50, 0.54));
    полотнище.closeSubpath();
    p.setBrush(Полотнище);
    p.drawPath(полотнище);
}

void Мина(QPainter& p, const Единица& е) {
    const QPointF центр = е(0.5, 0.5);
    // Eight spikes, then the body over their roots, then a glint.
    QPen шип(ТёмнаяМина, е(0.09), Qt::SolidLine, Qt::RoundCap);
    p.setPen(шип);
    p.drawLine(е(0.5, 0.04), е(0.5, 0.96));
    p.drawLine(е(0.04, 0.5), е(0.96, 0.5));
    // The diagonals stop at 0.17 and 0.83 to match the straight spikes: 0.33 × √2 is about 0.47
    // from the centre, against 0.46 for the others.
    p.drawLine(е(0.17, 0.17), е(0.83, 0.83));
    p.drawLine(е(0.83, 0.17), е(0.17, 0.83));
    p.setPen(Qt::NoPen);
    p.setBrush(ТёмнаяМина);
    p.drawEllipse(центр, е(0.31), е(0.31));
    p.setBrush(QColor(0xF4, 0xF4, 0xF8));
    // The glint stays within the body: its centre is about 0.16 from the middle, and with its
    // radius of 0.08 it reaches 0.24 of the body's 0.31.
    p.drawEllipse(е(0.39, 0.39), е(0.08), е(0.08));
}

void Крест(QPainter& p, const Единица& е) {
    // A round cap adds half the pen's width, 0.065, beyond each end, so arms that start at 0.1
    // still keep inside the box.
    p.setPen(QPen(КрасныйКрест, е(0.13), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(е(0.1, 0.1), е(0.9, 0.9));
    p.drawLine(е(0.9, 0.1), е(0.1, 0.9));
}

// Eyes and mouth of each face, over the yellow disc.
void Черты(QPainter& p, const Единица& е, Лицо лицо) {
    const QColor тёмный(0x2A, 0x20, 0x00);
    p.setBrush(тёмный);
    p.setPen(Qt::NoPen);
    QPen линия(тёмный, е(0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A positive bend puts the control point lower and gives a smile, a negative one a frown. The
    // curve goes only half way to that point: 0.62 with a bend of 0.16 is lowest at 0.70. It
    // leaves the line pen and no brush set, so each face that uses it draws its mouth last.
    auto рот = [&](double y, double изгиб) {
        QPainterPath путь;
        путь.moveTo(е(0.33, y));
        путь.quadTo(е(0.5, y + изгиб), е(0.67, y));
        p.setPen(линия);
        p.setBrush(Qt::NoBrush);
        p.drawPath(путь);
    };
    switch (лицо) {
    case Лицо::Улыбка:
        p.drawEllipse(е(0.38, 0.40), е(0.055), е(0.055));
        p.drawEllipse(е(0.62, 0.40), е(0.055), е(0.055));
        рот(0.62, 0.16);
        break;
    case Лицо::Напряжение:
        // Wide eyes and a small round mouth.
        p.setBrush(Qt::white);
        p.setPen(QPen(тёмный, е(0.035)));
        p.drawEllipse(е(0.37, 0.40), е(0.09), е(0.09));
        p.drawEllipse(е(0.63, 0.40), е(0.09), е(0.09));
        p.setBrush(тёмный);
        p.setPen(Qt::NoPen);
        // The pupils sit 0.01 below the centres of the whites.
        p.drawEllipse(е(0.37, 0.41), е(0.04), е(0.04));
        p.drawEllipse(е(0.63, 0.41), е(0.04), е(0.04));
        p.drawEllipse(е(0.5, 0.69), е(0.07), е(0.08));
        break;
    case Лицо::Проигрыш:
        p.setPen(линия);
        for (double x : {0.38, 0.62}) {
            // Each cross fills a square of 0.14 centred at height 0.40, where the smiling face has
            // its round eyes.
            p.drawLine(е(x - 0.07, 0.33), е(x + 0.07, 0.47));
            p.drawLine(е(x + 0.07, 0.33), е(x - 0.07, 0.47));
        }
        рот(0.74, -0.14);
        break;
    case Лицо::Победа: {
        // Sunglasses: two dark lenses on a bridge, and a broad smile.
        QPainterPath очки;
        очки.addRoundedRect(е.Прямоугольник(0.24, 0.34, 0.47, 0.49), е(0.05), е(0.05));
        очки.addRoundedRect(е.Прямоугольник(0.53, 0.34, 0.76, 0.49), е(0.05), е(0.05));
        // The pen is still off from the top of the function, so the lenses are filled without an
        // outline.
        p.setBrush(QColor(0x10, 0x10, 0x18));
        p.drawPath(очки);
        p.setPen(QPen(QColor(0x10, 0x10, 0x18), е(0.04)));
        // One bar from 0.20 to 0.80 in the lenses' own colour: it shows only between and beside
        // them, as bridge and arms.
        p.drawLine(е(0.20, 0.38), е(0.80, 0.38));
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xB0), е(0.025), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(е(0.28, 0.37), е(0.33, 0.37));
        p.drawLine(е(0.57, 0.37), е(0.62, 0.37));
        рот(0.62, 0.2);
        break;
    }
    }
}

// White with a dark edge: it reads on the classic dark blue and the modern light grey alike.
void Вопрос(QPainter& p, const QRectF& box) {
    QFont шрифт(QStringLiteral("DejaVu Sans"));
    шрифт.setBold(true);
    // This size only sets the detail of the outline, which is scaled to the box below. The floor
    // of 1 matters for a box less than about 0.87 high, where the cast would give 0, a size QFont
    // does not accept.
    шрифт.setPixelSize(std::max(1, static_cast<int>(box.height() * 1.15)));
    QPainterPath знак;
    знак.addText(0, 0, шрифт, QStringLiteral("?"));
    const QRectF r = знак.boundingRect();
    const double масштаб = std::min(box.width() / r.width(), box.height() / r.height());
    // Read these from the last to the first: the glyph's centre goes to the origin, is scaled
    // there, then moves to the box's centre. They change the painter's transform, which the
    // caller's restore() undoes.
    p.translate(box.center());
    p.scale(масштаб, масштаб);
    p.translate(-r.center());
    p.setPen(QPen(QColor(0x10, 0x10, 0x18), std::max(1.0, r.height() / 9), Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(знак);
}

} // namespace

void НарисоватьРисунок(QPainter& p, const QRectF& box, Графический::Рисунок рисунок) {
    // The hint, pen, brush and transform set below would otherwise leak into whatever the caller
    // paints next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Единица е{box};
    switch (рисунок) {
    case Графический::Рисунок::Флаг:
        Флаг(p, е);
        break;
    case Графический::Рисунок::Мина:
        Мина(p, е);
        break;
    case Графический::Рисунок::Крест:
        Крест(p, е);
        break;
    case Графический::Рисунок::Вопрос:
        Вопрос(p, box);
        break;
    }
    p.restore();
}

// Works in device pixels throughout: 32 × 30 at a ratio of 1.5 becomes 48 × 45. The ratio is set
// on the image only at the end, because a painter opened on an image that already has one would
// scale every coordinate again.
QImage КартинкаЛица(Лицо лицо, QSize логический, qreal dpr) {
    QImage картинка(QSize(qRound(логический.width() * dpr), qRound(логический.height() * dpr)),
                    QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the rounded plate are never
    // painted.
    картинка.fill(Qt::transparent);
    QPainter p(&картинка);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF весь(QPointF(0, 0), QSizeF(картинка.size()));
    // The button: a light rounded square with a soft edge, as the modern board's closed cells.
    const double край = std::max(1.0, dpr);
    p.setPen(QPen(QColor(110, 120, 134), край));
    p.setBrush(QColor(222, 228, 236));
    // Half the pen's width lies outside the path, so the path is drawn in by that much to keep the
    // edge from being cut off.
    p.drawRoundedRect(весь.adjusted(край / 2, край / 2, -край / 2, -край / 2), 4 * dpr, 4 * dpr);
    // The face: a square box in the middle, so the disc stays round on the 32 × 30 button.
    const double сторона = std::min(весь.width(), весь.height()) - 4 * dpr;
    const QRectF box(весь.center().x() - сторона / 2, весь.center().y() - сторона / 2, сторона,
                     сторона);
    const Единица е{box};
    p.setPen(QPen(QColor(0x6B, 0x52, 0x00), е(0.05)));
    p.setBrush(QColor(0xFF, 0xD4, 0x3B));
    // The disc's outline reaches 0.025 beyond its path, less than the 0.04 inset, so it stays
    // within the box.
    p.drawEllipse(box.adjusted(е(0.04), е(0.04), -е(0.04), -е(0.04)));
    Черты(p, е, лицо);
    p.end();
    картинка.setDevicePixelRatio(dpr);
    return картинка;
}

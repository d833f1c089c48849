/*
 * Keeps the board as one retained image and draws into it late. The image is divided into square
 * tiles; a drawing call in twips becomes a fill or a stamp in device pixels, queued on each tile
 * it touches, and a tile is rastered when its part of the image is asked for or its queue grows
 * too long. The box of what changed gathers alongside, until ВзятьИзменённое hands it over in
 * logical pixels. Сверить takes another path: it draws at once on tiles with nothing waiting and
 * reports only the pixels that came out different. Queued stamps are held by pointer into the
 * caches, so the queues must be drawn or dropped before a cache is cleared.
 */
#include "windows/qt_surface.h"

#include "core/twips.h"
#include "windows/modern_pictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Графический::Цвет has red in its low byte, then green, then blue, the reverse of QRgb: 0x0000FF
// becomes 0xFFFF0000, opaque red.
QRgb ВQRgb(Графический::Цвет цвет) {
    return qRgb(static_cast<int>(цвет & 0xFF), static_cast<int>((цвет >> 8) & 0xFF),
                static_cast<int>((цвет >> 16) & 0xFF));
}
} // namespace

QColor ВQColor(Графический::Цвет цвет) {
    return QColor(static_cast<int>(цвет & 0xFF), static_cast<int>((цвет >> 8) & 0xFF),
                  static_cast<int>((цвет >> 16) & 0xFF));
}

// The way back from ВQColor; the alpha of the QColor is dropped.
Графический::Цвет ИзQColor(const QColor& цвет) {
    return Графический::RGB(цвет.red(), цвет.green(), цвет.blue());
}

// The side of a tile is a divisor throughout, hence at least 1.
ПоверхностьQt::ПоверхностьQt(std::function<QColor()> фон, QFont шрифт, int сторонаПлитки)
    : фон_(std::move(фон)), шрифт_(std::move(шрифт)), сторона_(std::max(1, сторонаПлитки)) {}

// Makes a new image when the size, the density or the scale differs, and returns false when the
// present one still fits. The device size is rounded up so that no logical pixel is cut: 101 at a
// density of 1.25 is 126.25, so 127.
bool ПоверхностьQt::Размер(QSize логический, qreal dpr, double увеличение) {
    const Масштаб масштаб = Масштаб::Для(dpr, увеличение);
    if (логический == логический_ && dpr == dpr_ && масштаб == масштаб_ && !картинка_.isNull())
        return false;
    ++поколение_;
    const QSize устройства(static_cast<int>(std::ceil(логический.width() * dpr)),
                           static_cast<int>(std::ceil(логический.height() * dpr)));
    QImage новая(устройства, QImage::Format_RGB32);
    // The old pixels are worth keeping only if something was drawn since the last clearing and the
    // scale is the same; at another scale they would be the wrong size.
    const bool сохранить = нарисовано_ && !картинка_.isNull() && масштаб == масштаб_;
    if (сохранить) {
        // Draws what still waits, because Разбить below replaces the tiles together with their
        // queues.
        Картинка();
        // The new image may be larger than the old one, and the copy leaves the rest untouched.
        новая.fill(фон_());
        QPainter p(&новая);
        p.drawImage(0, 0, картинка_);
    } else {
        нарисовано_ = false;
    }
    картинка_ = std::move(новая);
    // Comes after the new image is in place, since the grid is computed from its size.
    Разбить();
    // A change not yet taken was in the old image's pixels: all of the new one is as new.
    if (!изменено_.isEmpty()) изменено_ = картинка_.rect();
    // Nothing to keep: each tile takes the background as it is first rastered.
    незаполнена_ = !сохранить;
    for (auto& плитка : плитки_)
        плитка.залить = !сохранить;
    логический_ = логический;
    if (!(масштаб == масштаб_)) { // nothing waits on the old stamps now
        // The key of a count's stamp holds its value and colour but not the scale, so a stamp left
        // here would be found again and laid at its old size.
        штампы_.clear();
        картинки_.clear();
        заливки_.clear();
        // It points into заливки_, just emptied.
        последняяЗаливка_ = nullptr;
    }
    dpr_ = dpr;
    масштаб_ = масштаб;
    return true;
}

// Both divisions round up, so the last column and row may hold partial tiles: a width of 130 with
// a side of 64 gives (130 + 63) / 64 = 3 columns, the third 2 pixels wide.
void ПоверхностьQt::Разбить() {
    плитокВРяду_ = (картинка_.width() + сторона_ - 1) / сторона_;
    const int рядов = (картинка_.height() + сторона_ - 1) / сторона_;
    плитки_.assign(static_cast<std::size_t>(плитокВРяду_) * static_cast<std::size_t>(рядов),
                   Плитка{});
}

QRect ПоверхностьQt::МестоПлитки(int номер) const {
    return QRect((номер % плитокВРяду_) * сторона_, (номер / плитокВРяду_) * сторона_, сторона_,
                 сторона_)
        .intersected(картинка_.rect());
}

// Gives the tiles of a new image their background colour, once. It has to run before anything is
// recorded: a fill over a whole tile is kept in the same field, заливка, and would be overwritten
// by a later run.
void ПоверхностьQt::Подготовить() const {
    if (!незаполнена_) return;
    незаполнена_ = false;
    const QRgb фон = фон_().rgb();
    for (auto& плитка : плитки_)
        плитка.заливка = фон;
}

// Brings one tile up to date: first its fill, then the waiting operations in the order they were
// called, each cut to the tile. An operation across several tiles waits on each of them and is
// drawn piece by piece.
void ПоверхностьQt::Растрировать(int номер) const {
    Плитка& плитка = плитки_[static_cast<std::size_t>(номер)];
    if (!плитка.залить && плитка.ждут.empty()) return;
    const QRect место = МестоПлитки(номер);
    if (плитка.залить) ЗалитьСразу(место, плитка.заливка);
    плитка.залить = false;
    for (const Операция& оп : плитка.ждут) {
        // The stamp's own corner goes in uncut, as it tells which pixel of the stamp belongs
        // where; only the area to draw is cut to the tile.
        if (оп.штамп)
            НаложитьСразу(*оп.штамп, оп.где.topLeft(), оп.где.intersected(место));
        else
            ЗалитьСразу(оп.где.intersected(место), оп.цвет);
    }
    // A long list once (a whole board's first drawing) need not hold its memory for good.
    if (плитка.ждут.capacity() > 1024)
        std::vector<Операция>().swap(плитка.ждут);
    else
        плитка.ждут.clear();
}

// Returns the whole image, but only the tiles that touch the box asked for are sure to be up to
// date; for a box outside the image nothing is rastered.
const QImage& ПоверхностьQt::Часть(const QRect& нужно) const {
    Подготовить();
    const QRect r = нужно.intersected(картинка_.rect());
    if (r.isEmpty()) return картинка_;
    // QRect's right and bottom are the last pixels inside, so both ends count: with a side of 64,
    // pixels 60 to 70 lie in tiles 0 and 1.
    const int x0 = r.left() / сторона_, x1 = r.right() / сторона_;
    const int y0 = r.top() / сторона_, y1 = r.bottom() / сторона_;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Растрировать(y * плитокВРяду_ + x);
    return картинка_;
}

// Queues an operation on each tile that r touches. r must be cut to the image and not empty, or
// the tile numbers would fall outside плитки_; the box in оп may reach further.
void ПоверхностьQt::Записать(const Операция& оп, const QRect& r) {
    const int x0 = r.left() / сторона_, x1 = r.right() / сторона_;
    const int y0 = r.top() / сторона_, y1 = r.bottom() / сторона_;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int номер = y * плитокВРяду_ + x;
            Плитка& плитка = плитки_[static_cast<std::size_t>(номер)];
            // An opaque fill over the whole tile makes whatever waited there moot.
            if (!оп.штамп && r.left() <= x * сторона_ && r.top() <= y * сторона_ &&
                r.right() >= std::min((x + 1) * сторона_, картинка_.width()) - 1 &&
                r.bottom() >= std::min((y + 1) * сторона_, картинка_.height()) - 1) {
                // The queue starts again from this colour, so repeated full repaints do not pile
                // up.
                плитка.ждут.clear();
                плитка.залить = true;
                плитка.заливка = оп.цвет;
                continue;
            }
            плитка.ждут.push_back(оп);
            // Bounds the length of a queue that nobody asks to see.
            if (плитка.ждут.size() >= ПределОжидания) Растрировать(номер);
        }
}

int ПоверхностьQt::Пиксель(float твипы) const {
    // Rounded to the nearest pixel, so the 10-twip inset of a cell keeps the grid in view.
    return масштаб_.Устройства(твипы);
}

// Adds a device box to the pending change. приИзменении is called only when the box goes from
// empty to filled, so after one call it stays quiet until ВзятьИзменённое has emptied the box.
void ПоверхностьQt::Изменено(const QRect& устройства) {
    нарисовано_ = true;
    ++поколение_;
    if (изменено_.isEmpty()) {
        изменено_ = устройства;
        if (приИзменении) приИзменении();
        return;
    }
    // The union by hand: a cascade's thousands of cells each pass here.
    изменено_.setCoords(std::min(изменено_.left(), устройства.left()),
                        std::min(изменено_.top(), устройства.top()),
                        std::max(изменено_.right(), устройства.right()),
                        std::max(изменено_.bottom(), устройства.bottom()));
}

// Hands over the pending change and empties it. The box is rounded outwards to whole logical
// pixels: at a density of 1.5, device pixels 4 to 6 span 2.67 to 4.67, giving 2 up to 5.
QRect ПоверхностьQt::ВзятьИзменённое() {
    const QRect r = std::exchange(изменено_, QRect()).intersected(картинка_.rect());
    if (r.isEmpty()) return {};
    const QRectF логический(r.x() / dpr_, r.y() / dpr_, r.width() / dpr_, r.height() / dpr_);
    return логический.toAlignedRect();
}

// All plain fills pass here. Under Сверить, on tiles that can be compared, the fill is drawn at
// once and not reported, as the comparison will do that; otherwise it is queued and its box
// reported.
void ПоверхностьQt::Закрасить(const QRect& устройства, QRgb цвет) {
    Подготовить();
    const QRect r = устройства.intersected(картинка_.rect());
    if (r.isEmpty()) return;
    if (Сверяется(r)) return ЗалитьСразу(r, цвет);
    Записать({r, цвет, nullptr}, r);
    Изменено(r);
}

// Tells whether a call within Сверить may draw at once, which needs every tile it touches to be
// comparable. сверяемые_ holds per tile: -2 not yet touched, -1 takes calls through the queue, -3
// was comparable but no longer is, and from 0 up the index of its earlier pixels in прежние_.
// Since it saves those pixels, it must be called before the drawing.
bool ПоверхностьQt::Сверяется(const QRect& r) {
    if (!сверка_) return false;
    const int x0 = r.left() / сторона_, x1 = r.right() / сторона_;
    const int y0 = r.top() / сторона_, y1 = r.bottom() / сторона_;
    bool всеСверяются = true;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const auto номер = static_cast<std::size_t>(y * плитокВРяду_ + x);
            int& индекс = сверяемые_[номер];
            if (индекс == -2) { // first seen: current when nothing waits on it
                const Плитка& плитка = плитки_[номер];
                // With a fill or operations waiting, the pixels in the image are not what the tile
                // stands for, so a copy of them would be no basis for comparison.
                if (плитка.залить || !плитка.ждут.empty()) {
                    индекс = -1;
                } else {
                    индекс = static_cast<int>(прежние_.size());
                    прежние_.push_back(картинка_.copy(МестоПлитки(static_cast<int>(номер))));
                }
            }
            if (индекс < 0) всеСверяются = false;
        }
    if (всеСверяются) return true;
    // A call across a tile that waits and one that does not: from here on both take calls as
    // they come, and what the second had drawn at once counts as changed whole.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int& индекс = сверяемые_[static_cast<std::size_t>(y * плитокВРяду_ + x)];
            // Pixels already drawn at once stay in the image, and later calls queue on top of
            // them, so the order holds. Сверить finds the -3 and reports the whole tile.
            if (индекс >= 0) индекс = -3;
        }
    return false;
}

// Runs a repaint that may well change little and reports only the real differences. Each
// comparable tile is set against its saved pixels, while calls on the others were reported as they
// came.
void ПоверхностьQt::Сверить(const std::function<void()>& рисовать) {
    Подготовить();
    сверка_ = true;
    сверяемые_.assign(плитки_.size(), -2);
    прежние_.clear();
    рисовать();
    сверка_ = false;
    for (std::size_t номер = 0; номер < плитки_.size(); ++номер) {
        const int индекс = сверяемые_[номер];
        const QRect место = МестоПлитки(static_cast<int>(номер));
        if (индекс == -3) Изменено(место);
        // Untouched tiles and those that went through the queue have no saved pixels.
        if (индекс < 0) continue;
        const QImage& прежде = прежние_[static_cast<std::size_t>(индекс)];
        // The box of the rows and columns that differ.
        int верх = -1, низ = -1, лево = место.width(), право = -1;
        for (int y = 0; y < место.height(); ++y) {
            const auto* было = reinterpret_cast<const QRgb*>(прежде.constScanLine(y));
            const auto* стало =
                reinterpret_cast<const QRgb*>(картинка_.constScanLine(место.top() + y)) +
                место.left();
            if (std::equal(было, было + место.width(), стало)) continue;
            if (верх < 0) верх = y;
            низ = y;
            int л = 0, п = место.width() - 1;
            // No bound is needed in either loop: the rows were found unequal just above, so a
            // differing pixel stops both.
            while (было[л] == стало[л])
                ++л;
            while (было[п] == стало[п])
                --п;
            лево = std::min(лево, л);
            право = std::max(право, п);
        }
        if (верх >= 0)
            Изменено(QRect(место.left() + лево, место.top() + верх, право - лево + 1,
                           низ - верх + 1));
    }
    сверяемые_.clear();
    прежние_.clear();
}

// Writes a fill straight into the pixels. r must lie within the image, as nothing is cut here.
void ПоверхностьQt::ЗалитьСразу(const QRect& r, QRgb rgb) const {
    if (r.isEmpty()) return;
    // bits() once: scanLine() per row checks for sharing each time, which dominated the grid.
    const qsizetype шаг = картинка_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // шаг counts pixels, not bytes, and goes from one row to the next, including any padding at a
    // row's end.
    QRgb* ряд = reinterpret_cast<QRgb*>(картинка_.bits()) + r.top() * шаг + r.left();
    QRgb* const конец = ряд + r.height() * шаг;
    const int ширина = r.width();
    // The grid lines and the cells' edges are a pixel or a few wide and hundreds of rows
    // high: their rows cost more to set up than to fill.
    if (ширина == 1) {
        for (; ряд != конец; ряд += шаг)
            *ряд = rgb;
    } else {
        for (; ряд != конец; ряд += шаг)
            std::fill_n(ряд, ширина, rgb);
    }
}

// Draws a filled box, a frame or a line between two points in twips; the points may come in any
// order.
void ПоверхностьQt::Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
                          Графический::Вид вид) {
    const int px1 = Пиксель(x1), py1 = Пиксель(y1), px2 = Пиксель(x2), py2 = Пиксель(y2);
    // Each end is a square of единица device pixels: a line is that wide, a box takes it in.
    const int е = масштаб_.единица;
    // With единица 2, ends at 10 and 20 give pixels 10 to 21: the far square adds е - 1 to the
    // last pixel.
    const QRect коробка(QPoint(std::min(px1, px2), std::min(py1, py2)),
                        QPoint(std::max(px1, px2) + е - 1, std::max(py1, py2) + е - 1));
    const QRgb c = ВQRgb(цвет);
    switch (вид) {
    case Графический::Вид::Заливка:
        Закрасить(коробка, c);
        break;
    case Графический::Вид::Рамка:
        // Four strips lying inside the box. With е 2 and a bottom of 21, the lower one starts at
        // 21 - 2 + 1 = 20. The corners are filled twice, harmless with one opaque colour.
        Закрасить(QRect(коробка.left(), коробка.top(), коробка.width(), е), c);
        Закрасить(QRect(коробка.left(), коробка.bottom() - е + 1, коробка.width(), е), c);
        Закрасить(QRect(коробка.left(), коробка.top(), е, коробка.height()), c);
        Закрасить(QRect(коробка.right() - е + 1, коробка.top(), е, коробка.height()), c);
        break;
    case Графический::Вид::Линия:
        // A level or upright line is the box itself and can wait in the queue like a fill.
        if (px1 == px2 || py1 == py2) {
            Закрасить(коробка, c);
        } else {
            // Rare (the modern look's mine): drawn at once over the tiles it crosses.
            const QRect r = коробка.intersected(картинка_.rect());
            // Asked before the drawing, while the earlier pixels are still there to be saved.
            const bool сверяется = !r.isEmpty() && Сверяется(r);
            // What waits on these tiles was called before the line; left waiting, it would later
            // be drawn over it.
            Часть(коробка);
            QPainter p(&картинка_);
            // A pen of width 0 is cosmetic in Qt: one device pixel wide.
            p.setPen(QPen(QColor(c), е > 1 ? е : 0));
            const QPointF пол(е / 2.0 - 0.5, е / 2.0 - 0.5); // the middle of each end's square
            p.drawLine(QPointF(px1, py1) + пол, QPointF(px2, py2) + пол);
            if (!сверяется) Изменено(коробка);
        }
        break;
    }
}

// Besides drawing its square, it leaves the position in текст_, where Печать puts the count's
// upper left corner.
void ПоверхностьQt::Точка(float x, float y, Графический::Цвет цвет) {
    текст_ = QPoint(Пиксель(x), Пиксель(y));
    Закрасить(QRect(текст_, QSize(масштаб_.единица, масштаб_.единица)), ВQRgb(цвет));
}

// Finds or draws the picture of a count in the current text colour. The key has the value above
// bit 32 and the colour in the low 24 bits; going through uint16_t keeps a negative value from
// spreading its sign over the upper bits.
const QImage& ПоверхностьQt::Штамп(std::int16_t значение) {
    const std::uint64_t ключ =
        (static_cast<std::uint64_t>(static_cast<std::uint16_t>(значение)) << 32) |
        static_cast<std::uint64_t>(цветТекста_.rgb() & 0xFFFFFFu);
    if (const auto найден = штампы_.find(ключ); найден != штампы_.end()) return найден->second;
    if (штампы_.size() >= 256) { // only nine counts in a few colours are usual
        // Waiting operations point at these stamps, so they are drawn before the stamps go.
        Картинка();
        штампы_.clear();
    }

    // A number that is not negative keeps a blank in its sign position.
    const QString текст =
        (значение >= 0 ? QStringLiteral(" ") : QString()) + QString::number(значение);
    QFont шрифт = шрифт_;
    // The count grows with the cell, at the device's own pixels.
    const double наПиксель = масштаб_.клетка * double{ТвиповНаПиксель} / Геометрия::Клетка;
    // наПиксель is the drawn cell against its plain size in pixels: at 2, a font of 11 pixels
    // becomes 22. A font set in points reports -1 for its pixel size, hence the fallback of 11,
    // and a size below 1 is not accepted by Qt.
    шрифт.setPixelSize(std::max(
        1, static_cast<int>(std::lround((шрифт_.pixelSize() > 0 ? шрифт_.pixelSize() : 11) *
                                        наПиксель))));
    const QFontMetrics м(шрифт);
    QImage штамп(QSize(м.horizontalAdvance(текст) + 1, м.height()),
                 QImage::Format_ARGB32_Premultiplied);
    штамп.fill(Qt::transparent);
    {
        // The block ends the painter before the image is moved into the cache.
        QPainter p(&штамп);
        p.setFont(шрифт);
        p.setPen(цветТекста_);
        p.drawText(штамп.rect(), Qt::AlignLeft | Qt::AlignTop, текст);
    }
    return штампы_.emplace(ключ, std::move(штамп)).first->second;
}

// Sends a stamp the same way as Закрасить sends a fill: cut, then drawn at once or queued and
// reported. The queue keeps the stamp's address, so it must be one held in a cache, not a
// temporary.
void ПоверхностьQt::Наложить(const QImage& штамп, QPoint где) {
    Подготовить();
    const QRect место = QRect(где, штамп.size()).intersected(картинка_.rect());
    if (место.isEmpty()) return;
    if (Сверяется(место)) return НаложитьСразу(штамп, где, место);
    Записать({QRect(где, штамп.size()), 0, &штамп}, место);
    Изменено(место);
}

// Copies an opaque stamp or blends a premultiplied one. место must lie within both the image and
// the stamp's box, as the rows are reached by plain pointer arithmetic.
void ПоверхностьQt::НаложитьСразу(const QImage& штамп, QPoint где, const QRect& место) const {
    if (место.isEmpty()) return;
    auto* пиксели = reinterpret_cast<QRgb*>(картинка_.bits());
    const auto ширина = static_cast<std::ptrdiff_t>(картинка_.bytesPerLine() / 4);
    if (штамп.format() == QImage::Format_RGB32) { // opaque: copied
        for (int y = место.top(); y <= место.bottom(); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(штамп.constScanLine(y - где.y())) +
                            (место.left() - где.x()),
                        место.width(), пиксели + y * ширина + место.left());
        return;
    }
    for (int y = место.top(); y <= место.bottom(); ++y) {
        // Shifted left by the stamp's position, so that the image's own x serves as the index in
        // both rows.
        const auto* источник =
            reinterpret_cast<const QRgb*>(штамп.constScanLine(y - где.y())) - где.x();
        QRgb* ряд = пиксели + y * ширина;
        for (int x = место.left(); x <= место.right(); ++x) {
            const QRgb s = источник[x];
            const int a = qAlpha(s);
            if (a == 0) continue;
            const QRgb d = ряд[x];
            // Premultiplied source over an opaque image.
            const int k = 255 - a;
            // The + 127 rounds to nearest: half-covering red, 128 with alpha 128, over a red of
            // 100 gives 128 + (100 * 127 + 127) / 255 = 178. As a premultiplied channel is at most
            // its alpha, the sum cannot pass 255.
            ряд[x] =
                qRgb(qRed(s) + (qRed(d) * k + 127) / 255, qGreen(s) + (qGreen(d) * k + 127) / 255,
                     qBlue(s) + (qBlue(d) * k + 127) / 255);
        }
    }
}

void ПоверхностьQt::Печать(std::int16_t значение) {
    Наложить(Штамп(значение), текст_);
}

// Draws a vector picture once for each kind and pixel size and stamps it from then on. The key
// packs the kind from bit 40 up, then 20 bits each of width and height; the position stays out of
// it.
void ПоверхностьQt::Картинка(Графический::Рисунок рисунок, float x1, float y1, float x2,
                             float y2) {
    const int px1 = Пиксель(x1), py1 = Пиксель(y1), px2 = Пиксель(x2), py2 = Пиксель(y2);
    const int е = масштаб_.единица;
    const QRect коробка(QPoint(std::min(px1, px2), std::min(py1, py2)),
                        QPoint(std::max(px1, px2) + е - 1, std::max(py1, py2) + е - 1));
    const std::uint64_t ключ = (static_cast<std::uint64_t>(рисунок) << 40) |
                               (static_cast<std::uint64_t>(коробка.width() & 0xFFFFF) << 20) |
                               static_cast<std::uint64_t>(коробка.height() & 0xFFFFF);
    auto найден = картинки_.find(ключ);
    if (найден == картинки_.end()) {
        if (картинки_.size() >= 64) {
            Картинка();
            картинки_.clear();
        }
        QImage штамп(коробка.size(), QImage::Format_ARGB32_Premultiplied);
        штамп.fill(Qt::transparent);
        {
            QPainter p(&штамп);
            НарисоватьРисунок(p, QRectF(QPointF(0, 0), QSizeF(коробка.size())), рисунок);
        }
        найден = картинки_.emplace(ключ, std::move(штамп)).first;
    }
    Наложить(найден->second, коробка.topLeft());
}

std::size_t ПоверхностьQt::ХэшЗаливок::operator()(const КлючЗаливок& к) const {
    std::size_t h = 1469598103934665603ull;
    // The cast to unsigned comes first, so a negative number does not fill the upper half with
    // ones.
    for (const int ч : к.числа)
        h = (h ^ static_cast<std::size_t>(static_cast<unsigned>(ч))) * 1099511628211ull;
    return h;
}

// Turns the fills of one cell into a single stamp, so that a cell costs one operation instead of
// several. Up to five boxes lying within the image are taken; others go to the base class. So does
// an empty list, because QRect::contains is false for a null box.
void ПоверхностьQt::Заливки(std::span<const Графический::Заливка> заливки) {
    constexpr std::size_t Наибольшее = 5;
    QRect места[Наибольшее];
    QRect всё;
    const int е = масштаб_.единица;
    // The boxes of a cell share their edges: each twip is rounded once.
    float твипы[4 * Наибольшее];
    int пиксели[4 * Наибольшее];
    std::size_t известно = 0;
    // A linear search suffices for so few values, and the arrays cannot overflow: five boxes bring
    // at most 20 coordinates.
    const auto пиксель = [&](float т) {
        for (std::size_t k = 0; k < известно; ++k)
            if (твипы[k] == т) return пиксели[k];
        твипы[известно] = т;
        return пиксели[известно++] = Пиксель(т);
    };
    for (std::size_t i = 0; i < заливки.size() && i < Наибольшее; ++i) {
        const auto& з = заливки[i];
        const int px1 = пиксель(з.x1), py1 = пиксель(з.y1), px2 = пиксель(з.x2),
                  py2 = пиксель(з.y2);
        места[i] = QRect(QPoint(std::min(px1, px2), std::min(py1, py2)),
                         QPoint(std::max(px1, px2) + е - 1, std::max(py1, py2) + е - 1));
        всё |= места[i];
    }
    // More boxes than a key holds, or a whole not within the image: each as a call.
    if (заливки.size() > Наибольшее || !картинка_.rect().contains(всё))
        return Поверхность::Заливки(заливки);
    КлючЗаливок ключ;
    for (std::size_t i = 0; i < заливки.size(); ++i) {
        // Measured from the corner of the whole, so equal cells share a key wherever they lie: 40
        // to 55 in a whole starting at 40 becomes 0 to 15.
        const QRect м = места[i].translated(-всё.topLeft());
        const std::size_t к = i * 5;
        ключ.числа[к] = м.left();
        ключ.числа[к + 1] = м.top();
        ключ.числа[к + 2] = м.right();
        ключ.числа[к + 3] = м.bottom();
        ключ.числа[к + 4] = static_cast<int>(заливки[i].цвет);
    }
    // Cell after cell the same shape comes: the last one found is tried first.
    if (последняяЗаливка_ && ключ == последняяЗаливка_->first)
        return Наложить(последняяЗаливка_->second, всё.topLeft());
    auto найден = заливки_.find(ключ);
    if (найден == заливки_.end()) {
        if (заливки_.size() >= 64) { // stamps of a few shapes are usual; nothing waits on these now
            // Draws what still waits on the stamps about to be dropped.
            Картинка();
            заливки_.clear();
            последняяЗаливка_ = nullptr;
        }
        QImage штамп(всё.size(), QImage::Format_ARGB32_Premultiplied);
        штамп.fill(Qt::transparent);
        // In the order of the list, so a later box covers an earlier one as separate calls would.
        // Pixels that no box covers stay transparent and let the image show through.
        for (std::size_t i = 0; i < заливки.size(); ++i) {
            const QRgb c = ВQRgb(заливки[i].цвет);
            const QRect м = места[i].translated(-всё.topLeft());
            for (int y = м.top(); y <= м.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(штамп.scanLine(y)) + м.left(), м.width(), c);
        }
        // Covered whole, it is copied rather than blended.
        bool сплошной = true;
        for (int y = 0; y < штамп.height() && сплошной; ++y) {
            const auto* ряд = reinterpret_cast<const QRgb*>(штамп.constScanLine(y));
            сплошной = std::all_of(ряд, ряд + штамп.width(), [](QRgb p) { return qAlpha(p) == 255; });
        }
        // НаложитьСразу knows an opaque stamp by this format.
        if (сплошной) штамп = std::move(штамп).convertToFormat(QImage::Format_RGB32);
        найден = заливки_.emplace(ключ, std::move(штамп)).first;
    }
    // Holds the address of the map's element, so each clearing of заливки_ must reset it too.
    последняяЗаливка_ = &*найден;
    Наложить(найден->second, всё.topLeft());
}

// Returns all to the background without touching a pixel: queues are dropped and each tile is
// marked for filling when next rastered.
void ПоверхностьQt::Очистить() {
    незаполнена_ = false;
    std::fill(сверяемые_.begin(), сверяемые_.end(), -1); // nothing left to compare with
    const QRgb фон = фон_().rgb();
    for (auto& плитка : плитки_) {
        плитка.ждут.clear();
        плитка.залить = true;
        плитка.заливка = фон;
    }
    Изменено(картинка_.rect());
    // Must follow Изменено, which sets the flag to true. Left true, it would make Размер copy a
    // blank image into the new one.
    нарисовано_ = false;
}

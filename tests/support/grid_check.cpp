/*
 * Locates a board in a picture by colour, then tests each inner grid line by brightness. The
 * rectangle from the first step is the frame the second divides into equal cells, so an error in
 * it shifts every expected line. Both work on an RGB32 copy and keep no state between calls.
 */
#include "tests/support/grid_check.h"

#include <algorithm>
#include <cmath>

namespace {

int Яркость(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

// The ranges leave room for scaling and rounding: 0,0,128 passes, while grey 192,192,192 fails on
// every channel.
bool ТёмноСиний(QRgb c) {
    return qBlue(c) >= 96 && qBlue(c) <= 170 && qRed(c) < 48 && qGreen(c) < 48;
}

// A pixel of a line: well darker than the cells beside it (a line blended half away by a
// compositor's scaling counts as gone).
bool Темнее(QRgb линия, QRgb рядом1, QRgb рядом2) {
    // Integer form of "at most 60%": beside cells of 128 a line of 76 passes (760 <= 768) and 77
    // does not.
    return Яркость(линия) * 10 <= std::min(Яркость(рядом1), Яркость(рядом2)) * 6;
}

} // namespace

QRect НайтиДоску(const QImage& снимок) {
    const QImage к = снимок.convertToFormat(QImage::Format_RGB32);
    // Inverted bounds, so the first match sets all four; право still -1 means no match.
    int лево = к.width(), верх = к.height(), право = -1, низ = -1;
    for (int y = 0; y < к.height(); ++y) {
        const auto* ряд = reinterpret_cast<const QRgb*>(к.constScanLine(y));
        for (int x = 0; x < к.width(); ++x)
            if (ТёмноСиний(ряд[x])) {
                лево = std::min(лево, x);
                право = std::max(право, x);
                верх = std::min(верх, y);
                низ = std::max(низ, y);
            }
    }
    if (право < 0) return {};
    return QRect(QPoint(лево, верх), QPoint(право, низ));
}

QStringList ПропущенныеЛинии(const QImage& снимок, const QRect& доска, int ширина, int высота) {
    QStringList нет;
    if (доска.isEmpty() || ширина < 1 || высота < 1) return {QStringLiteral("no board")};
    const QImage к = снимок.convertToFormat(QImage::Format_RGB32);
    const double шагX = доска.width() / double(ширина), шагY = доска.height() / double(высота);
    // Near a line: a fifth of a cell each way, clear of the counts in the cells.
    const int околоX = std::max(1, static_cast<int>(шагX / 5)),
              околоY = std::max(1, static_cast<int>(шагY / 5));
    // Always farther out than the search reaches, so a candidate is never compared with itself.
    const int вглубьX = std::max(2, static_cast<int>(шагX / 3)),
              вглубьY = std::max(2, static_cast<int>(шагY / 3));
    const auto пиксель = [&](int x, int y) {
        return к.pixel(std::clamp(x, 0, к.width() - 1), std::clamp(y, 0, к.height() - 1));
    };
    for (int i = 1; i < ширина; ++i) {
        // Rounded from the exact step, so errors don't add up: 170 px over 8 cells puts i = 3 at
        // 63.75, hence 64.
        const int место = доска.left() + static_cast<int>(std::lround(i * шагX));
        bool есть = false;
        for (int x = место - околоX; x <= место + околоX && !есть; ++x) {
            есть = true;
            for (int j = 0; j < высота && есть; ++j) {
                // Mid-cell, because on a crossing line the neighbours would be dark too.
                const int y = доска.top() + static_cast<int>((j + 0.5) * шагY);
                есть = Темнее(пиксель(x, y), пиксель(место - вглубьX, y), пиксель(место + вглубьX, y));
            }
        }
        // Numbered by the cell after the line, so the first is 2.
        if (!есть) нет << QStringLiteral("column line %1").arg(i + 1);
    }
    for (int j = 1; j < высота; ++j) {
        const int место = доска.top() + static_cast<int>(std::lround(j * шагY));
        bool есть = false;
        for (int y = место - околоY; y <= место + околоY && !есть; ++y) {
            есть = true;
            for (int i = 0; i < ширина && есть; ++i) {
                const int x = доска.left() + static_cast<int>((i + 0.5) * шагX);
                есть = Темнее(пиксель(x, y), пиксель(x, место - вглубьY), пиксель(x, место + вглубьY));
            }
        }
        if (!есть) нет << QStringLiteral("row line %1").arg(j + 1);
    }
    return нет;
}

// How the twips of the drawing area become device pixels at a screen's density and a zoom:
// one rule for the surface, the mouse, the widgets over the board and assistive technology.
#pragma once

#include "core/geometry.h"
#include "core/twips.h"

#include <algorithm>
#include <array>
#include <cmath>

// Where the device pixels per logical pixel reach a whole number of two or more, the picture
// is the one of the plain density with each of its pixels a square of that many: every line and
// every gap between two squares is then at least a logical pixel wide, and a compositor that
// scales the buffer down to a fraction (2 to 1.5) still keeps each of them. Below two, lines
// are one device pixel. A cell is a whole number of those squares, so every cell of the board
// is drawn with the same pixels.
struct Масштаб {
    double плотность = 1.0; // device pixels per logical pixel
    int единица = 1;        // device pixels of one pixel of the plain picture
    int клетка = 20;        // device pixels of a cell of Геометрия::Клетка twips

    // плотность × увеличение device pixels per logical pixel of the plain picture, rounded down
    // to a whole cell.
    static Масштаб Для(double плотность, double увеличение = 1.0) {
        Масштаб м;
        м.плотность = плотность > 0 ? плотность : 1.0;
        const double d = м.плотность * (увеличение > 0 ? увеличение : 1.0);
        м.единица = std::max(1, static_cast<int>(std::floor(d + 1e-9)));
        const double вКлетке = d * Геометрия::Клетка / ТвиповНаПиксель / м.единица;
        м.клетка = м.единица * std::max(1, static_cast<int>(std::floor(вКлетке + 1e-9)));
        return м;
    }

    // The device pixel a twip coordinate lands on: the first of its square.
    int Устройства(double твипы) const {
        return единица *
               static_cast<int>(std::lround(твипы * клетка / (Геометрия::Клетка * единица)));
    }
    // The last device pixel of a box's edge at твипы: boxes take in their far edge.
    int ДоКрая(double твипы) const { return Устройства(твипы) + единица - 1; }
    // Logical pixels, for widgets and rectangles over the picture.
    int Логические(double твипы) const {
        // At the plain zoom the widgets stand exactly where they always have.
        if (std::abs(клетка * ТвиповНаПиксель - Геометрия::Клетка * плотность) < 1e-9)
            return ВПиксели(твипы);
        return static_cast<int>(std::lround(Устройства(твипы) / плотность));
    }
    // The twips under a logical position, as the mouse gives it: the inverse of Устройства, so a
    // press anywhere on a cell's pixels lands in that cell.
    float ВТвипы(double логические) const {
        return static_cast<float>(логические * плотность * Геометрия::Клетка / клетка);
    }
    // The zoom actually drawn, against the plain picture at this density.
    double Увеличение() const {
        return клетка * ТвиповНаПиксель / (плотность * Геометрия::Клетка);
    }
    friend bool operator==(const Масштаб&, const Масштаб&) = default;
};

// The smallest zoom a board is shrunk to so that its window fits the screen: the counts stay
// legible. A board too large even so scrolls in its window.
inline constexpr double НаименьшееУвеличение = 0.75;

// The zoom at which a drawing area of ширина × высота logical pixels at zoom 1 fits within
// доступно × доступноВысоты: хочется where it fits, less where it must, never below the
// smallest (and then прокрутка).
struct Вписано {
    double увеличение;
    bool прокрутка;
};
inline Вписано Вписать(double ширина, double высота, double доступноШирины,
                       double доступноВысоты, double хочется) {
    double z = хочется;
    if (ширина > 0 && ширина * z > доступноШирины) z = доступноШирины / ширина;
    if (высота > 0 && высота * z > доступноВысоты) z = std::min(z, доступноВысоты / высота);
    if (z >= хочется) return {хочется, false};
    if (z < НаименьшееУвеличение) return {std::min(хочется, НаименьшееУвеличение), true};
    return {z, false};
}

// The player's zoom, in percent: Игра → Масштаб steps through these.
namespace Увеличения {
inline constexpr std::array<int, 4> Шаги{100, 150, 200, 300};
inline constexpr int Обычное = 100;

inline bool Допустимо(int проценты) {
    for (const int ш : Шаги)
        if (ш == проценты) return true;
    return false;
}
// The next step up or down from проценты (any value, a step or not); the end steps stay.
inline int Крупнее(int проценты) {
    for (const int ш : Шаги)
        if (ш > проценты) return ш;
    return Шаги.back();
}
inline int Мельче(int проценты) {
    for (auto i = Шаги.size(); i-- > 0;)
        if (Шаги[i] < проценты) return Шаги[i];
    return Шаги.front();
}
} // namespace Увеличения

// The board's geometry in twips of the main window's drawing area (x to the right, y down),
// in one place for the rules, the painters, the tests, the benchmarks and, through the
// mirvak_geometry tool, the program tests' scripts.
#pragma once

namespace Геометрия {

// The strip of the counters and the picture button above row 1.
inline constexpr int Полоса = 300;
// The cell size every new game sets (РазмерКлетки).
inline constexpr int Клетка = 300;
// A cell's count is printed from the point set this far inside its top-left corner.
inline constexpr int ОтступТекста = 45;
// The classic frame that a new game's outer size counts: 4-pixel borders, a title bar and a
// menu bar of 19 pixels each. Taking it off leaves the drawing area below the menu bar.
inline constexpr int РамкаПоШирине = 2 * 60;
inline constexpr int РамкаПоВысоте = 2 * 60 + 285 + 285;

// The widths of the two counters and of the new-game picture in the strip.
inline constexpr int ШиринаСчётчика = 795;
inline constexpr int ШиринаКартинки = 480;

struct Точка {
    float x, y;
};

// Cell (x, y) covers x·s .. x·s + s across and y·s + 300 .. y·s + s + 300 down.
constexpr Точка Угол(int x, int y, int s = Клетка) {
    return {static_cast<float>(x * s), static_cast<float>(y * s + Полоса)};
}
constexpr Точка ТочкаТекста(int x, int y, int s = Клетка) {
    const Точка у = Угол(x, y, s);
    return {у.x + ОтступТекста, у.y + ОтступТекста};
}
constexpr Точка Центр(int x, int y, int s = Клетка) {
    return {static_cast<float>(x * s + s / 2), static_cast<float>(y * s + Полоса + s / 2)};
}

} // namespace Геометрия

/*
 * Paints one classic cell: a box in the caller's colour until it is open, then the background with
 * the count of mines around it.
 */
#include "core/geometry.h"
#include "drawing/painters.h"

namespace Графический {

// Blue is the high byte here, red the low one; counts from 6 up are black.
Цвет ЦветЧисла(std::int16_t число) {
    switch (число) {
    case 1:
        return 0xFF0000; // blue
    case 2:
        return 0x00FF00; // green
    case 3:
        return 0x0000FF; // red
    case 4:
        return 0x00FFFF; // yellow
    case 5:
        return 0xFF00FF; // magenta
    default:
        return Чёрный;
    }
}

void НарисоватьЧисло(Игра& игра, std::int16_t число) {
    auto& окно = игра.Окно();
    окно.ЦветТекста(ЦветЧисла(число));
    окно.Печать(число);
}

void НарисоватьКлетку(Игра& игра, int x, int y, Цвет цвет) {
    auto& окно = игра.Окно();
    const int s = игра.РазмерКлетки;
    const auto [x0, y0] = Геометрия::Угол(x, y, s);
    // With s = 300 the box spans 10 to 290, which leaves the grid lines uncovered.
    const auto край = static_cast<float>(s - 10);
    if (игра.Поле(x, y) != Код::Открыта) {
        окно.Линия(x0 + 10, y0 + 10, x0 + край, y0 + край, цвет, Вид::Заливка);
        return;
    }
    const Цвет фон = окно.ЦветФона();
    окно.Линия(x0 + 10, y0 + 10, x0 + край, y0 + край, фон, Вид::Заливка);
    const auto текст = Геометрия::ТочкаТекста(x, y, s);
    // Sets the text position for Печать; in the background colour the point itself does not show.
    окно.Точка(текст.x, текст.y, фон);
    const auto n = Логический::ЧислоМинВБлоке(игра, x, y);
    if (n > 0) НарисоватьЧисло(игра, n);
}

} // namespace Графический

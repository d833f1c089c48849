/*
 * Marks a cell open before painting it with its block's mine count; an open cell only returns that
 * count.
 */
#include "drawing/painters.h"
#include "rules/rules.h"

namespace Логический {

std::int16_t ОткрытьКлетку(Игра& игра, int x, int y) {
    const auto число = ЧислоМинВБлоке(игра, x, y);
    if (Клетки::Открыта(игра.Поле(x, y))) return число;

    игра.Поле(x, y) = Код::Открыта;
    Графический::НарисоватьОткрытую(игра, x, y, число);
    return число;
}

} // namespace Логический

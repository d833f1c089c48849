#include "drawing/painters.h"
#include "rules/rules.h"

namespace Логический {

void ПроверитьПобеду(Игра& игра) {
    // Only a game in progress can be won, so a cleared board is won once.
    if (игра.ИдётИгра != -1) return;
    int открыто = 0;
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (Клетки::Открыта(игра.Поле(x, y))) ++открыто;
    const auto нужно =
        В16(В16(static_cast<long long>(игра.Высота) * игра.Ширина) - игра.ЧислоФлагов);
    if (открыто != нужно) return;
    игра.форма->Часы(false);
    игра.ИдётИгра = 0;
    игра.форма->ПоказатьПобеду();
}

void Проигрыш(Игра& игра) {
    if (игра.ИдётИгра == 0) return;
    // The game ends before the mines are painted, so that a painter sees a lost game.
    игра.ИдётИгра = 0;
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y) {
            const auto код = игра.Поле(x, y);
            if (Клетки::Закрыта(код) && Клетки::ЕстьМина(код))
                Графический::НарисоватьКлетку(игра, x, y, Графический::Оливковый);
        }
    игра.форма->Часы(false);
}

} // namespace Логический

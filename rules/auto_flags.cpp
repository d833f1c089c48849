#include "drawing/painters.h"
#include "rules/rules.h"

namespace Логический {

void АвтоФлаги(Игра& игра, int x, int y) {
    if (!Клетки::Открыта(игра.Поле(x, y))) return;
    int закрытыхМин = 0;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        const auto код = игра.Поле(nx, ny);
        if (Клетки::Закрыта(код) && Клетки::ЕстьМина(код)) ++закрытыхМин;
    });
    // Nine only when the whole block lies on the board and holds no unmined closed cell.
    if (закрытыхМин + ЧислоОткрытыхСоседей(игра, x, y) != 9) return;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        const auto код = игра.Поле(nx, ny);
        if (!Клетки::Закрыта(код) || !Клетки::ЕстьМина(код) || игра.ЧислоФлагов >= игра.ЧислоМин)
            return;
        игра.Поле(nx, ny) = В16(код + 3);
        Графический::НарисоватьКлетку(игра, nx, ny, Графический::Красный);
        игра.ЧислоФлагов = В16(игра.ЧислоФлагов + 1);
    });
}

} // namespace Логический

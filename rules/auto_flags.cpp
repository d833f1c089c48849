#include "drawing/painters.h"
#include "rules/rules.h"

namespace Логический {

void АвтоФлаги(Игра& игра, int x, int y) {
    if (игра.Поле(x, y) != Код::Открыта) return;
    int закрытыхМин = 0;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (игра.Поле(nx, ny) == Код::Мина) ++закрытыхМин;
    });
    // Nine only when the whole block lies on the board and holds no unmined closed cell.
    if (закрытыхМин + ЧислоОткрытыхСоседей(игра, x, y) != 9) return;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (игра.Поле(nx, ny) != Код::Мина || игра.ЧислоФлагов >= игра.ЧислоМин) return;
        Графический::НарисоватьКлетку(игра, nx, ny, Графический::Красный);
        игра.Поле(nx, ny) = В16(игра.Поле(nx, ny) + 3);
        игра.ЧислоФлагов = В16(игра.ЧислоФлагов + 1);
    });
}

} // namespace Логический

#include "core/geometry.h"
#include "drawing/painters.h"
#include "rules/rules.h"

namespace Логический {

namespace {

// The first cell in board order whose square, edges included, holds the point: a border
// belongs to the cell left of it or above it. 0 when none does.
int Попадание(float координата, int клеток, int s) {
    for (int i = 1; i <= клеток; ++i)
        if (static_cast<float>(i * s) <= координата && координата <= static_cast<float>(i * s + s))
            return i;
    return 0;
}

} // namespace

std::pair<int, int> КлеткаПодТочкой(const Игра& игра, float X, float Y) {
    const int s = игра.РазмерКлетки;
    const int x = Попадание(X, игра.Ширина, s);
    const int y = Попадание(Y - static_cast<float>(Геометрия::Полоса), игра.Высота, s);
    if (x == 0 || y == 0) return {0, 0};
    return {x, y};
}

void ОбновитьСчётчикМин(Игра& игра) {
    игра.форма->Подпись(0, Формат000(В16(игра.ЧислоМин - игра.ЧислоФлагов)));
}

void НажатиеМыши(Игра& игра, std::int16_t кнопка, std::int16_t, float X, float Y) {
    if (игра.ИдётИгра == 0) return;
    игра.форма->Часы(true);
    ПроверитьПобеду(игра);
    if (игра.ИдётИгра == 0) return; // won by the early test: nothing more to do on this board

    const auto [x, y] = КлеткаПодТочкой(игра, X, Y);
    if (x == 0) return;

    const auto код = игра.Поле(x, y);
    if (Клетки::Открыта(код)) return;

    if (Клетки::Закрыта(код) && кнопка == 1) {
        const auto открыто = ЧислоОткрытыхСоседей(игра, x, y);
        if (!Клетки::ЕстьМина(код) && открыто == 8) {
            // The quiet open: no sound and no region, but the press still counts and tests.
            игра.Поле(x, y) = Код::Открыта;
            Графический::НарисоватьКлетку(игра, x, y, игра.Окно().ЦветФона());
        } else if (Клетки::ЕстьМина(код)) {
            игра.звуки->ИгратьЗвук("ошибка");
            игра.ПодорванаX = static_cast<std::int16_t>(x);
            игра.ПодорванаY = static_cast<std::int16_t>(y);
            Проигрыш(игра);
            return;
        } else {
            игра.звуки->ИгратьЗвук("ход");
            if (ОткрытьКлетку(игра, x, y) == 0) {
                ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
                    if (!Клетки::ПодФлагом(игра.Поле(nx, ny))) ОткрытьКлетку(игра, nx, ny);
                });
                ОткрытьПустые(игра);
            }
        }
    } else if (кнопка == 2) {
        игра.звуки->ИгратьЗвук("флаг");
        // The code changes before the paint, so that a painter may read what the cell became.
        if (Клетки::Закрыта(код)) {
            if (игра.ЧислоФлагов < игра.ЧислоМин) {
                игра.Поле(x, y) = В16(код + 3); // a flag is the code + 3, on purpose
                Графический::НарисоватьКлетку(игра, x, y, Графический::Красный);
                игра.ЧислоФлагов = В16(игра.ЧислоФлагов + 1);
            }
        } else {
            игра.Поле(x, y) = В16(код - 3);
            Графический::НарисоватьКлетку(игра, x, y, Графический::ТёмноСиний);
            игра.ЧислоФлагов = В16(игра.ЧислоФлагов - 1);
        }
    }

    ОбновитьСчётчикМин(игра);
    ПроверитьПобеду(игра);
}

void НажатиеКлавиши(Игра& игра, std::int16_t код) {
    if (код != 32 || игра.ИдётИгра != -1) return;
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            АвтоФлаги(игра, x, y);
    ОбновитьСчётчикМин(игра);
    ПроверитьПобеду(игра);
}

} // namespace Логический

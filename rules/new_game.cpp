#include "core/geometry.h"
#include "drawing/painters.h"
#include "rules/rules.h"

#include <algorithm>
#include <string>

namespace Логический {

void ПроверитьРазмер(const Игра& игра) {
    const int W = игра.Ширина, H = игра.Высота, мины = игра.ЧислоМин;
    if (W < 1 || W > НаибольшаяШирина || H < 1 || H > НаибольшаяВысота)
        throw std::invalid_argument("поле " + std::to_string(W) + " × " + std::to_string(H) +
                                    " вне 1..106 × 1..103");
    if (мины < 0 || мины > W * H)
        throw std::invalid_argument(std::to_string(мины) + " мин не помещаются на поле " +
                                    std::to_string(W) + " × " + std::to_string(H));
}

Раскладка РаскладкаОкна(const Игра& игра) {
    const auto s = игра.РазмерКлетки;
    const auto ширинаПоля = В16(static_cast<long long>(В16(игра.Ширина + 1)) * s);
    const auto высотаПоля = В16(static_cast<long long>(В16(игра.Высота + 5)) * s);
    return Раскладка{
        .левоСчётчикаМин = static_cast<float>(s),
        .левоСекунд = static_cast<float>(В16(ширинаПоля - 730)),
        .левоКартинки = static_cast<float>(static_cast<double>(ширинаПоля) / 2.0 - 80.0),
        .внешняяШирина = static_cast<float>(В16(ширинаПоля + 400)),
        .внешняяВысота = static_cast<float>(В16(высотаПоля + 100)),
    };
}

Раскладка РазвестиСчётчики(Раскладка р, int s) {
    using Геометрия::ШиринаКартинки, Геометрия::ШиринаСчётчика;
    const auto нахлёст = [&] {
        return р.левоСчётчикаМин + ШиринаСчётчика > р.левоКартинки ||
               р.левоКартинки + ШиринаКартинки > р.левоСекунд;
    };
    // A column more moves the seconds by a cell and the picture by half of one. The bound only
    // guards against a cell size of nothing.
    for (int колонок = 0; нахлёст() && колонок < 64; ++колонок) {
        р.левоСекунд += static_cast<float>(s);
        р.левоКартинки += static_cast<float>(s) / 2;
        р.внешняяШирина = std::max(р.внешняяШирина, р.левоСекунд + 730 + 400);
    }
    return р;
}

namespace {

// Rejection sampling as the game always laid mines.
void ЗаложитьМины(Игра& игра) {
    for (int n = 0; n < игра.ЧислоМин; ++n) {
        const auto [x, y] =
            СлучайнаяКлетка(игра, [&](int i, int j) { return игра.Поле(i, j) == Код::Закрыта; });
        if (x != 0) игра.Поле(x, y) = Код::Мина;
    }
}

} // namespace

void НоваяИгра(Игра& игра) {
    ПроверитьРазмер(игра);
    if (!игра.случайные) throw std::logic_error("игре не дан источник случайных чисел");
    игра.звуки->ИгратьЗвук("началоигры");
    игра.случайные->Засеять();
    игра.Секунды = 0;
    игра.форма->Часы(false);
    игра.ИдётИгра = -1;
    игра.РазмерКлетки = Геометрия::Клетка;
    игра.ЧислоФлагов = 0;
    игра.ПодорванаX = 0;
    игра.ПодорванаY = 0;
    игра.форма->Подпись(1, "000");
    игра.форма->Разместить(РаскладкаОкна(игра));
    ОбновитьСчётчикМин(игра);
    // История is not cleared: each second overwrites its own entry, and the chart reads only
    // the seconds of this game. Kept as the game always did.
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y) {
            игра.Поле(x, y) = 0;
            игра.Пометки(x, y) = 0;
            игра.Вопросы(x, y) = 0;
        }
    Графический::НарисоватьПоле(игра);
    ЗаложитьМины(игра);
}

} // namespace Логический

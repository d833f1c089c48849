// The boards the benchmarks play on, and the bounded sweep the work-list cascade replaced,
// kept here only as the yardstick it is measured against.
#pragma once

#include "core/geometry.h"
#include "core/random.h"
#include "rules/rules.h"

#include <cstdint>

namespace Доски {

// W × H, all closed, a game in progress; three mines in the bottom-right corner, so a press in
// the top-left corner opens every other cell in one region.
inline void МиныВУглу(Игра& игра, int W, int H) {
    игра.Ширина = static_cast<std::int16_t>(W);
    игра.Высота = static_cast<std::int16_t>(H);
    игра.РазмерКлетки = 300;
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            игра.Поле(x, y) = Код::Закрыта;
            игра.Пометки(x, y) = 0;
        }
    игра.Поле(W, H) = Код::Мина;
    игра.Поле(W - 1, H) = Код::Мина;
    игра.Поле(W, H - 1) = Код::Мина;
    игра.ЧислоМин = 3;
    игра.ЧислоФлагов = 0;
    игра.ИдётИгра = -1;
}

// A new game as the player gets one, from a fixed seed.
inline void НоваяСлучайная(Игра& игра, int W, int H, int мины, std::uint64_t семя) {
    ГенераторСлучайных случайные(семя);
    auto* прежние = игра.случайные;
    игра.случайные = &случайные;
    игра.Ширина = static_cast<std::int16_t>(W);
    игра.Высота = static_cast<std::int16_t>(H);
    игра.ЧислоМин = static_cast<std::int16_t>(мины);
    Логический::НоваяИгра(игра);
    игра.случайные = прежние;
}

// Every cell without a mine open: the most a repaint or the Space key can have to do.
inline void ВсёОткрыто(Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (игра.Поле(x, y) == Код::Закрыта) игра.Поле(x, y) = Код::Открыта;
}

// The twips of the centre of cell (x, y) as the mouse handler receives them.
inline float X(int x) {
    return Геометрия::Центр(x, 1).x;
}
inline float Y(int y) {
    return Геометрия::Центр(1, y).y;
}

} // namespace Доски

namespace Образец {

// One sweep: two passes over the whole board, columns left to right, then right to left; every
// open cell not yet expanded is recounted in each pass.
inline void ОткрытьПустыеПроходами(Игра& игра) {
    int первый = 1, последний = игра.Ширина, шаг = 1;
    for (int проход = 0; проход < 2; ++проход) {
        for (int x = первый; x != последний + шаг; x += шаг)
            for (int y = 1; y <= игра.Высота; ++y) {
                if (игра.Поле(x, y) != Код::Открыта || игра.Пометки(x, y) == Код::Разобрана)
                    continue;
                if (Логический::ОткрытьКлетку(игра, x, y) != 0) continue;
                игра.Пометки(x, y) = Код::Разобрана;
                Логический::ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
                    const auto код = игра.Поле(nx, ny);
                    if (код == Код::Закрыта || код == Код::Мина)
                        Логический::ОткрытьКлетку(игра, nx, ny);
                });
            }
        первый = игра.Ширина;
        последний = 1;
        шаг = -1;
    }
}

// A left press on the closed cell (x, y) without a mine, with a sweep after each block cell.
inline void НажатиеПроходами(Игра& игра, int x, int y) {
    Логический::ПроверитьПобеду(игра);
    игра.звуки->ИгратьЗвук("ход");
    if (Логический::ОткрытьКлетку(игра, x, y) == 0)
        Логический::ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
            const auto код = игра.Поле(nx, ny);
            if (код != Код::Флаг && код != Код::ФлагНаМине) Логический::ОткрытьКлетку(игра, nx, ny);
            ОткрытьПустыеПроходами(игра);
        });
    Логический::ОбновитьСчётчикМин(игра);
    Логический::ПроверитьПобеду(игра);
}

} // namespace Образец

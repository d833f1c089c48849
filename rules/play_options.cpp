#include "rules/play_options.h"

#include "rules/rules.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Логический {

namespace {

using Клетки::ЕстьМина;

// A cell a moved mine may land on: closed or flagged, without a mine.
bool Свободна(std::int16_t код) {
    return !Клетки::Открыта(код) && !ЕстьМина(код);
}

bool ВБлоке(int x, int y, int cx, int cy) {
    return std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1;
}

// A free cell outside the excluded ones, drawn as a new game draws a mine's cell.
template <class Исключена> std::pair<int, int> СвободнаяКлетка(Игра& игра, Исключена&& исключена) {
    return СлучайнаяКлетка(
        игра, [&](int x, int y) { return !исключена(x, y) && Свободна(игра.Поле(x, y)); });
}

void Перенести(Игра& игра, int откуда_x, int откуда_y, std::pair<int, int> куда) {
    auto& из = игра.Поле(откуда_x, откуда_y);
    из = Клетки::ПодФлагом(из) ? Код::Флаг : Код::Закрыта;
    auto& в = игра.Поле(куда.first, куда.second);
    в = Клетки::ПодФлагом(в) ? Код::ФлагНаМине : Код::Мина;
}

bool ЕстьОткрытые(const Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (Клетки::Открыта(игра.Поле(x, y))) return true;
    return false;
}

} // namespace

void ОсвободитьБлок(Игра& игра, int x, int y) {
    if (!игра.случайные) throw std::logic_error("игре не дан источник случайных чисел");
    std::vector<std::pair<int, int>> мины;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (ЕстьМина(игра.Поле(nx, ny))) мины.emplace_back(nx, ny);
    });
    if (мины.empty()) return;

    std::size_t местВне = 0;
    for (int i = 1; i <= игра.Ширина; ++i)
        for (int j = 1; j <= игра.Высота; ++j)
            if (!ВБлоке(i, j, x, y) && Свободна(игра.Поле(i, j))) ++местВне;

    if (местВне >= мины.size()) {
        for (const auto& [mx, my] : мины)
            Перенести(игра, mx, my,
                      СвободнаяКлетка(игра, [&](int i, int j) { return ВБлоке(i, j, x, y); }));
        return;
    }
    if (!ЕстьМина(игра.Поле(x, y))) return;
    const auto куда = СвободнаяКлетка(игра, [&](int i, int j) { return i == x && j == y; });
    if (куда.first != 0) Перенести(игра, x, y, куда); // a board of mines only: nowhere to go
}

bool ОткрытьВокругЧисла(Игра& игра, int x, int y) {
    if (!Клетки::Открыта(игра.Поле(x, y))) return false;
    int флагов = 0;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (Клетки::ПодФлагом(игра.Поле(nx, ny))) ++флагов;
    });
    if (флагов != ЧислоМинВБлоке(игра, x, y)) return false;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        const auto код = игра.Поле(nx, ny); // as the earlier presses of this walk left it
        if (игра.ИдётИгра != -1 || !Клетки::Закрыта(код)) return;
        const auto центр = ЦентрКлетки(игра, nx, ny);
        НажатиеМыши(игра, 1, 0, центр.X, центр.Y);
    });
    return true;
}

void НажатиеСВариантами(Игра& игра, const Варианты& варианты, std::int16_t кнопка,
                        std::int16_t shift, float X, float Y) {
    const auto [x, y] = КлеткаПодТочкой(игра, X, Y);
    if (варианты.БезопасныйПервыйХод && игра.ИдётИгра == -1 && кнопка == 1 && x != 0) {
        if (Клетки::Закрыта(игра.Поле(x, y)) && !ЕстьОткрытые(игра))
            ОсвободитьБлок(игра, x, y);
    }
    НажатиеМыши(игра, кнопка, shift, X, Y);
    if (варианты.ОткрытиеВокругЧисла && кнопка == 4 && x != 0 && игра.ИдётИгра == -1)
        ОткрытьВокругЧисла(игра, x, y);
}

void ОткрытьПодКурсором(Игра& игра, const Варианты& варианты, const Курсор& курсор) {
    if (!курсор.виден || !ВПределах(игра, курсор.x, курсор.y)) return;
    const bool вокруг =
        варианты.ОткрытиеВокругЧисла && Клетки::Открыта(игра.Поле(курсор.x, курсор.y));
    const auto центр = ЦентрКлетки(игра, курсор.x, курсор.y);
    НажатиеСВариантами(игра, варианты, вокруг ? 4 : 1, 0, центр.X, центр.Y);
}

void ФлагПодКурсором(Игра& игра, const Варианты& варианты, const Курсор& курсор) {
    if (!курсор.виден || !ВПределах(игра, курсор.x, курсор.y)) return;
    const auto центр = ЦентрКлетки(игра, курсор.x, курсор.y);
    НажатиеСВариантами(игра, варианты, 2, 0, центр.X, центр.Y);
}

} // namespace Логический

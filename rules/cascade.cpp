#include "rules/rules.h"

#include <utility>
#include <vector>

namespace Логический {

// A work list, not repeated sweeps: a region of any shape opens whole in one call, and each
// cell is expanded once.
void ОткрытьПустые(Игра& игра) {
    std::vector<std::pair<int, int>> ждут;
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (Клетки::Открыта(игра.Поле(x, y)) && игра.Пометки(x, y) != Код::Разобрана &&
                ЧислоМинВБлоке(игра, x, y) == 0)
                ждут.emplace_back(x, y);

    while (!ждут.empty()) {
        const auto [x, y] = ждут.back();
        ждут.pop_back();
        if (игра.Пометки(x, y) == Код::Разобрана) continue;
        игра.Пометки(x, y) = Код::Разобрана;
        ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
            if (!Клетки::Закрыта(игра.Поле(nx, ny))) return; // flags and open cells stay
            if (ОткрытьКлетку(игра, nx, ny) == 0) ждут.emplace_back(nx, ny);
        });
    }
}

} // namespace Логический

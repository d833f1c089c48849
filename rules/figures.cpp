/*
 * Measures a board by the fewest left presses it needs, then combines that count with the presses
 * made and the time taken. The caller carries the count from the first function to the second;
 * they share no state.
 */
#include "rules/figures.h"

#include <cmath>
#include <vector>

namespace Логический {

int ТриБВ(const Игра& игра) {
    const int W = игра.Ширина, H = игра.Высота;
    if (W < 1 || H < 1) return 0;
    auto И = [W](int x, int y) { return static_cast<std::size_t>((y - 1) * W + (x - 1)); };
    std::vector<std::uint8_t> пуста(static_cast<std::size_t>(W * H), 0);
    std::vector<std::uint8_t> учтена(пуста.size(), 0);
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y)
            пуста[И(x, y)] = ЧислоМинВБлоке(игра, x, y) == 0;

    int счёт = 0;
    std::vector<std::pair<int, int>> ждут;
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            if (!пуста[И(x, y)] || учтена[И(x, y)]) continue;
            // One press opens the region and its numbered rim.
            ++счёт;
            // Cells are marked when queued, not when taken, so none is queued or counted twice.
            учтена[И(x, y)] = 1;
            ждут.emplace_back(x, y);
            while (!ждут.empty()) {
                const auto [cx, cy] = ждут.back();
                ждут.pop_back();
                ОбойтиБлок(игра, cx, cy, [&](int nx, int ny) {
                    if (учтена[И(nx, ny)]) return;
                    учтена[И(nx, ny)] = 1;
                    // A numbered cell is marked but not expanded: the fill stops at the rim, and
                    // the final loop does not count it again.
                    if (пуста[И(nx, ny)]) ждут.emplace_back(nx, ny);
                });
            }
        }
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y)
            if (!учтена[И(x, y)] && !Клетки::ЕстьМина(игра.Поле(x, y))) ++счёт;
    return счёт;
}

Показатели Посчитать(int триБВ, const Нажатия& нажатия, std::int64_t миллисекунд) {
    Показатели п;
    п.триБВ = триБВ;
    п.нажатия = нажатия;
    // A count of 30 in 15000 ms gives 2.0 a second; zero or negative time leaves the field empty.
    if (миллисекунд > 0) п.вСекунду = триБВ * 1000.0 / static_cast<double>(миллисекунд);
    if (нажатия.Всего() > 0)
        п.эффективность = static_cast<int>(std::lround(100.0 * триБВ / нажатия.Всего()));
    return п;
}

} // namespace Логический

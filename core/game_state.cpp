/*
 * Range-checks 16-bit values, formats numbers and counts cells in a 3 × 3 block, both counts
 * sharing one walk clipped to the board.
 */
#include "core/game_state.h"

#include <cstdio>

std::int16_t В16(long long значение) {
    // Tested before narrowing, so 32768 throws instead of wrapping to -32768.
    if (значение < -32768 || значение > 32767)
        throw std::overflow_error("переполнение 16-битного числа: " + std::to_string(значение));
    return static_cast<std::int16_t>(значение);
}

// The minus sign is extra to the three digits: 7 gives 007, -5 gives -005.
std::string Формат000(int значение) {
    char буфер[16];
    if (значение < 0)
        std::snprintf(буфер, sizeof буфер, "-%03d", -значение);
    else
        std::snprintf(буфер, sizeof буфер, "%03d", значение);
    return буфер;
}

namespace Логический {

bool ВПределах(const Игра& игра, int x, int y) {
    return 1 <= x && x <= игра.Ширина && 1 <= y && y <= игра.Высота;
}

// A flag on a cell without a mine (code 3) is not counted.
std::int16_t ЧислоОткрытыхСоседей(const Игра& игра, int x, int y) {
    std::int16_t n = 0;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (Клетки::Разрешена(игра.Поле(nx, ny))) ++n;
    });
    return n;
}

std::int16_t ЧислоМинВБлоке(const Игра& игра, int x, int y) {
    std::int16_t n = 0;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (Клетки::ЕстьМина(игра.Поле(nx, ny))) ++n;
    });
    return n;
}

} // namespace Логический

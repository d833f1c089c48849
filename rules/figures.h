// The figures players compare after a win: 3BV, the presses made, 3BV a second and efficiency.
#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <optional>

namespace Логический {

// The least number of left presses that clear the board of the game's mines, with no flag and
// no chord: each empty region (8-connected cells without a mine and without a mine beside
// them) counts one, and each other cell without a mine that borders no such region counts one.
// Open cells hold no mine: the count is the same before, during and after a game.
int ТриБВ(const Игра& игра);

// The presses on the board's cells while a game was in progress, whether or not they changed
// anything: a chord is the middle press (or both buttons, or Enter on an open number).
struct Нажатия {
    int левых = 0;
    int правых = 0;
    int аккордов = 0;
    int Всего() const { return левых + правых + аккордов; }
    bool operator==(const Нажатия&) const = default;
};

struct Показатели {
    int триБВ = 0;
    Нажатия нажатия;
    // 3BV over the seconds of the game; none for a game of no time.
    std::optional<double> вСекунду;
    // 3BV over the presses, in whole percent (above 100 with chords); none without a press.
    std::optional<int> эффективность;
};

Показатели Посчитать(int триБВ, const Нажатия& нажатия, std::int64_t миллисекунд);

} // namespace Логический

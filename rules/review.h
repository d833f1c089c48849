// The look back at a game over: each kept press judged by what the exact solver knew from the
// board as the player saw it just before.
#pragma once

#include "rules/game_log.h"

#include <vector>

namespace Логический {

struct ОценкаНажатия {
    enum class Вид : std::uint8_t {
        Безопасное,  // every cell it opened was proven safe (or the safe first press made it so)
        Вынужденное, // no cell was proven safe: a guess no player could avoid, шанс of a mine
        Избежимое,   // a guess while a proven safe cell existed: (безопасноX, безопасноY)
        ЛожныйФлаг,  // a flag put on a cell without a mine
        Флаг,        // a flag put on a mine, or taken off, or the Space key's flags
        Неизвестно,  // the board was too tangled to count in time
    };
    Вид вид = Вид::Неизвестно;
    double шанс = 0;             // of a mine under the press (the riskiest cell of a chord)
    int безопасноX = 0, безопасноY = 0; // for an avoidable guess: the first proven safe cell
    bool мина = false;           // the press hit a mine: the game was lost by it
};

// Press k of the journal. Presses that open cells are guesses or safe; flags are judged by
// the mine beneath, which the game knows and the player did not.
ОценкаНажатия ОценитьНажатие(const ЖурналПартии& журнал, std::size_t k);

struct ИтогРазбора {
    int безопасных = 0, вынужденных = 0, избежимых = 0, ложныхФлагов = 0, флагов = 0,
        неизвестных = 0;
};

ИтогРазбора Подытожить(const std::vector<ОценкаНажатия>& оценки);

} // namespace Логический

// The hint and the look back at a loss: only what the solver proves from the board as shown.
#pragma once

#include "core/game_state.h"
#include "rules/play_options.h"

namespace Логический {

struct Подсказка {
    enum class Вид {
        Нет,       // no game in progress, or the board too tangled to count in time
        Безопасна, // (x, y) is proven safe
        Мина,      // no safe cell left, but every closed cell is a proven mine: flag (x, y)
        Догадка,   // no safe cell: (x, y) has the lowest chance of a mine, шанс
    };
    Вид вид = Вид::Нет;
    int x = 0, y = 0;
    double шанс = 0;
    // A guess under the player's flag: the flag is wrong with the chance 1 − шанс.
    bool подФлагом = false;
};

// One safe closed cell of a game in progress, the first in board order, an unflagged one before
// a flagged one; else the cell with the lowest chance of a mine. Before the first press with the
// safe first press on (no_guess implies it), every cell is safe by that rule: the centre.
// A guess weighs every closed cell, flagged or not: a flag is the player's guess, no fact, and
// the least risky cell may lie under one.
Подсказка НайтиПодсказку(const Игра& игра, const Варианты& варианты);

struct РазборПроигрыша {
    bool известен = false; // false when the board was too tangled to count in time
    bool вынужден = false; // no safe cell was left when the mine was pressed
    int x = 0, y = 0;      // one safe cell that was left, when not forced
    double шанс = 0;       // the chance of a mine in the pressed cell
};

// After a loss: the board is as it was when the mine was pressed (a loss changes no code), and
// ПодорванаX, ПодорванаY name the pressed mine.
РазборПроигрыша РазобратьПроигрыш(const Игра& игра);

// A percentage for the player: whole, and never 0 or 100 for a chance that is neither. A chance
// that is an exact fraction on a half percent (1/8) rounds up as the fraction does, though its
// double may fall a hair below.
int Процент(double шанс);

} // namespace Логический

// What the player can prove from the board as shown: the safe cells, the mines, and every other
// closed cell's chance of a mine. Exact: every arrangement of mines that agrees with the numbers
// and the total is counted, never a set of patterns. Flags are the player's guesses and are
// not used.
#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <vector>

namespace Решатель {

// What the player sees. Cells row by row from the top left: −1 closed, 0..8 an open cell's count.
struct Вид {
    int ширина = 0;
    int высота = 0;
    int мин = 0;
    std::vector<std::int8_t> число;
    // Empty, or one entry a cell: closed cells already proven to hold a mine. Only a shortcut for
    // a caller that keeps its own proofs; the answer is the same without it.
    std::vector<std::uint8_t> доказанаМина;

    int Индекс(int x, int y) const { return (y - 1) * ширина + (x - 1); }
};

// The board of a game as its player sees it: open cells with their counts, everything else closed.
Вид ВидИгры(const Игра& игра);

enum class Знание : std::uint8_t { Открыта, Неизвестна, Безопасна, Мина };

struct Итог {
    // False when no arrangement agrees with the view (never for a view of a real game).
    bool согласован = false;
    std::vector<Знание> знание;
    // The chance of a mine, 0 for open and safe cells, 1 for mines.
    std::vector<double> шанс;
    // False when counting would have passed its bound of work: then no closed cell is told safe
    // or a mine beyond the proven mines of the view, and the chances are not known (NaN).
    bool полный = true;
    // Steps of the count, for a caller that measures or bounds its own.
    long long работа = 0;
};

// Enough for every position of real play on the boards of the field size dialog; a board
// opened in scattered spots all over can tie its closed cells into one mesh whose exact count
// no method finishes in time, and the bound keeps that from hanging the game.
constexpr long long ПределРаботы = 20'000'000;

Итог Решить(const Вид& вид, long long предел = ПределРаботы);

// An open number as a caller that keeps its own board hands it over: its closed, unproven
// neighbours, by any indices the caller likes, and how many mines they still hold.
struct Связь {
    std::vector<int> клетки;
    int нужно = 0;
};

struct ИтогСвязей {
    bool согласован = false;
    bool полный = true;
    std::vector<int> клетки;    // every cell of the numbers, ascending
    std::vector<Знание> знание; // of each: Безопасна, Мина or Неизвестна
    int меньше = 0, больше = 0; // the fewest and the most mines the cells can hold together
    long long работа = 0;
};

// What the numbers alone prove, with no total of mines: the exact count of Решить over the
// groups they tie their cells into.
ИтогСвязей РешитьСвязи(const std::vector<Связь>& связи, long long предел = ПределРаботы);

} // namespace Решатель

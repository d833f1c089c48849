// The rules of play: the field-size rule, opening and cascade, flags, win and loss, the
// clock, a new game, and the board's mouse and key handlers.
#pragma once

#include "core/game_state.h"
#include "core/geometry.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Главный {

// Takes width, height and mines in 0..32767 (the callers keep them there); caps the mines at
// half the cells and clears the window unless all three are already current.
void УстановитьРазмерПоля(Игра& игра, int ширина, int высота, int мины);

// Whether УстановитьРазмерПоля leaves exactly this board, its mines not capped; a board the
// settings file gave may hold more.
bool РазмерБезИзменений(int ширина, int высота, int мины);

} // namespace Главный

namespace Логический {

// (x, y) on the board. Opens and paints the cell unless it is open; returns its mine count.
std::int16_t ОткрытьКлетку(Игра& игра, int x, int y);

// Opens every empty region that has an open, unexpanded cell, whole, with its numbered rim.
void ОткрытьПустые(Игра& игра);

// (x, y) on the board. Flags the closed mines around an open, fully resolved interior cell.
void АвтоФлаги(Игра& игра, int x, int y);

// Ends a game in progress whose every unflagged cell is open, and shows the victory window.
void ПроверитьПобеду(Игра& игра);

// Ends a game in progress and shows its closed mines.
void Проигрыш(Игра& игра);

// Throws std::invalid_argument, changing nothing, for a board the game cannot lay out.
void ПроверитьРазмер(const Игра& игра);

// Writes ЧислоМин − ЧислоФлагов into the mines-left counter, as "000".
void ОбновитьСчётчикМин(Игра& игра);

// The cell a press at (X, Y) hits, in the handler's order and with its inclusive borders;
// {0, 0} when none. X and Y as the handler receives them.
std::pair<int, int> КлеткаПодТочкой(const Игра& игра, float X, float Y);

// A cell of the board for which подходит(x, y) holds, drawn as the game always laid its mines:
// the column, then the row, from the game's random source, again until one fits. After
// 64·W·H + 64 draws (a generator that keeps returning taken cells) the first such cell in board
// order; {0, 0} when there is none. The game's random source must be set.
template <class Подходит> std::pair<int, int> СлучайнаяКлетка(Игра& игра, Подходит&& подходит) {
    auto& случайные = *игра.случайные;
    const int W = игра.Ширина, H = игра.Высота;
    const long long попыток = 64LL * W * H + 64;
    for (long long попытка = 0; попытка < попыток; ++попытка) {
        const float r1 = случайные.Следующее();
        const int x = std::min(W, static_cast<int>(static_cast<float>(W) * r1) + 1);
        const float r2 = случайные.Следующее();
        const int y = std::min(H, static_cast<int>(static_cast<float>(H) * r2) + 1);
        if (x >= 1 && y >= 1 && подходит(x, y)) return {x, y};
    }
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y)
            if (подходит(x, y)) return {x, y};
    return {0, 0};
}

// The handlers of the main window's board events.
void НоваяИгра(Игра& игра);
// Button 1 left, 2 right, 4 middle; X and Y in twips from the top-left of the drawing area.
void НажатиеМыши(Игра& игра, std::int16_t кнопка, std::int16_t shift, float X, float Y);
void НажатиеКлавиши(Игра& игра, std::int16_t код);
void ТикЧасов(Игра& игра);

// The window sizes of a new game for the current board, in 16-bit arithmetic.
Раскладка РаскладкаОкна(const Игра& игра);

// The counters and the picture kept from covering one another: where a new game's places make
// them overlap (boards under 7 columns), the places they take on the narrowest board where they
// do not, and that board's outer width when it is wider. Other layouts come back unchanged.
Раскладка РазвестиСчётчики(Раскладка раскладка, int s = Геометрия::Клетка);

} // namespace Логический

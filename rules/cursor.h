// The keyboard's cursor over the board: the cell that Enter and the flag key act on.
#pragma once

#include "core/game_state.h"

namespace Логический {

enum class ХодКурсора {
    Влево,
    Вправо,
    Вверх,
    Вниз,
    ПерваяКолонка,    // Home
    ПоследняяКолонка, // End
    ПервыйРяд,        // Page Up
    ПоследнийРяд,     // Page Down
};

struct Курсор {
    bool виден = false;
    int x = 0; // column; hidden, the cell it appears on (0: the centre)
    int y = 0; // row
    friend bool operator==(const Курсор&, const Курсор&) = default;
};

// During a game: a hidden cursor appears on the cell it keeps, the last one pressed with the
// mouse, or else on the centre cell (Home, End, Page Up and Page Down then go on to their edge);
// a shown one moves, stopping at the board's edges. Without a game in progress, or on an empty
// board, the cursor stays as it is.
Курсор Сдвинуть(const Игра& игра, Курсор курсор, ХодКурсора ход);

// A shown cursor kept on the board after a new game changed its size; a hidden one forgets its
// cell, so the next game's cursor starts from the centre.
Курсор НаДоске(const Игра& игра, Курсор курсор);

// After a mouse press at (X, Y), as the handler receives them: hidden, keeping the pressed cell
// for the next cursor key (a press off the board keeps the cell kept before).
Курсор ПослеНажатия(const Игра& игра, Курсор курсор, float X, float Y);

// The point, in twips from the top-left of the drawing area, of a press at the centre of cell
// (x, y): what the mouse handler receives for it.
struct ТочкаНажатия {
    float X;
    float Y;
};
ТочкаНажатия ЦентрКлетки(const Игра& игра, int x, int y);

} // namespace Логический

// The play options, off by default: the safe first press, opening around a number, the win by
// opening and question marks. With all off the board's mouse handler is exactly НажатиеМыши.
#pragma once

#include "core/game_state.h"
#include "core/options.h"
#include "rules/cursor.h"

#include <cstdint>
#include <utility>

namespace Логический {

// The options the rules read; the same struct as options.ini and the menu keep.
using Варианты = ПараметрыИгры;

// (x, y) on the board. Moves the mines of its block to cells without a mine outside the block,
// drawn from the game's random source as a new game lays mines; when the board has too few such
// cells, only the mine of (x, y) itself moves, to any cell without a mine. A flagged mine leaves
// its flag behind (4 becomes 3, and a flag it lands on becomes 4), so the mine and flag counts
// stay as they were. Paints nothing: closed cells look alike with or without a mine.
void ОсвободитьБлок(Игра& игра, int x, int y);

// (x, y) on the board. When it is open and the flags of its block match its mine count, presses
// every closed, unflagged cell of the block with the left button, in block order, through
// НажатиеМыши. Returns whether the flags matched.
bool ОткрытьВокругЧисла(Игра& игра, int x, int y);

// Some cell is open: the board has had its first press.
bool ЕстьОткрытые(const Игра& игра);

// Every cell without a mine is open, whatever the flags.
bool ВсеБезМинОткрыты(const Игра& игра);

// The win by opening: during a game whose every cell without a mine is open, flags every mine
// still closed (painted as a flag, the counter to 0) and runs the win test, which then wins.
void ПобедитьОткрытием(Игра& игра);

// A right press with question marks, on (x, y) on the board: a flag becomes a question mark, a
// question mark a closed cell, a closed cell a flag (a question mark when no flag is left); the
// press otherwise as НажатиеМыши gives it (its sound, the counter, the win test).
void ПраваяСВопросами(Игра& игра, std::int16_t shift, float X, float Y);

// Takes the marks off the cells that are no longer closed: opened (the cascade, a left press)
// or flagged (the Space key).
void СнятьЛишниеВопросы(Игра& игра);
// The option turned off: every mark of the board goes (the caller repaints it).
void СнятьВсеВопросы(Игра& игра);

// The board's mouse handler with the options. The safe first press acts on a left press on a
// closed, unflagged cell while no cell of the board is open yet; opening around a number on a
// middle press (the window also sends one for the left and right buttons pressed together),
// after the press has done what НажатиеМыши does with it. With boards without guessing, that
// first press lays one (ЗаложитьБезУгадывания) instead; returns true when it could not, and
// the board is the safe first press's only.
bool НажатиеСВариантами(Игра& игра, const Варианты& варианты, std::int16_t кнопка,
                        std::int16_t shift, float X, float Y);

// The cell whose board a press would lay without guessing before it opens (see above), {0, 0}
// when it lays none: for a caller that lays it elsewhere, then presses with the options
// ПослеЗакладки gives.
std::pair<int, int> ЗакладкаПриНажатии(const Игра& игра, const Варианты& варианты,
                                       std::int16_t кнопка, float X, float Y);
// The options for the presses of a board laid already: the safe first press in place of the
// board without guessing, which would lay it again.
Варианты ПослеЗакладки(Варианты варианты);

// The key handler with the options: НажатиеКлавиши, then what the options add to a press.
void КлавишаСВариантами(Игра& игра, const Варианты& варианты, std::int16_t код);

// Enter: the left press at the centre of the cursor's cell; with opening around a number, on an
// open cell the middle press, which the keyboard has no other way to give. Nothing while the
// cursor is hidden. Returns what НажатиеСВариантами returns.
bool ОткрытьПодКурсором(Игра& игра, const Варианты& варианты, const Курсор& курсор);

// The flag key: the right press at the centre of the cursor's cell.
void ФлагПодКурсором(Игра& игра, const Варианты& варианты, const Курсор& курсор);

} // namespace Логический

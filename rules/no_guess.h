// Boards that logic alone wins: every position from the first press on has a cell that can be
// proven safe, until every cell without a mine is open.
#pragma once

#include "core/game_state.h"

#include <atomic>

namespace Логический {

// How many boards a first press may lay before it gives up: a count, not a clock, so a board
// stays the same for its seed and first press on any machine.
constexpr int ПопытокДоски = 300;
// How many times the last of those boards may be mended after that, where its probe stuck.
constexpr int ПопытокПочинки = 300;

// (x, y) on the board, before any cell is open. Makes the board one that the press at (x, y)
// opens as an empty cell and that is won from there without guessing: first the board as the
// safe first press leaves it (ОсвободитьБлок), then boards laid afresh from the game's random
// source, every mine outside the block of (x, y), until one qualifies; when none did within
// ПопытокДоски boards, the last one mended where the player would have had to guess (its mines
// moved from there), up to ПопытокПочинки times. Flags stay where they are. Returns false when
// that did not qualify either, or the board has too few cells outside the block: then the
// board is one the safe first press alone would give. With отмена
// set from elsewhere it stops between two boards and returns false, the board half laid.
bool ЗаложитьБезУгадывания(Игра& игра, int x, int y, const std::atomic<bool>* отмена = nullptr);

// Whether the board of a game is won without guessing from a press at (x, y), judged from the
// mines as laid, before any cell is open. The press must open an empty cell.
bool БезУгадывания(const Игра& игра, int x, int y);

// Plays a game in progress as a player who never guesses: the left press at (x, y), then every
// cell the solver proves safe from the board as shown, through the board's mouse handler, until
// none is left; then flags every mine. Returns whether that won the game. What the tests and the
// benchmark mean by "won without guessing".
bool СыгратьБезУгадывания(Игра& игра, int x, int y);

} // namespace Логический

// What a screen reader reads of the game: a cell, the counters, the end of a game and the victory
// chart, as templates in the source language with their numbers apart (the Qt side translates).
#pragma once

#include "core/game_state.h"
#include "platform/texts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Озвучка {

// Cell (x, y) of the board by its state: closed, a flag, a question mark, a number, empty; the
// mines and the wrong flags only once a game is lost, so nothing read gives a mine away.
Сообщение ИмяКлетки(const Игра& игра, int x, int y);
// "строка 3, столбец 5": y the row, x the column, as the table counts them from 1.
Сообщение МестоКлетки(int x, int y);

// The table's own name and its size in words.
Сообщение ИмяДоски();
Сообщение ОписаниеДоски(const Игра& игра);

// The counters as numbers, not as the three digits they show.
Сообщение ОсталосьМин(int мин);
Сообщение Время(int секунды);

// Read once for what a single press or Space changed beyond one cell.
Сообщение ОткрытоКлеток(int клеток);
Сообщение ПоставленоФлагов(int флагов);

// A game's end. время: the time of the win as the records write it ("12,3 с").
Сообщение Победа(std::string время);
Сообщение Проигрыш();
// The loss as spoken: with the cell of the mine.
Сообщение ПроигрышНа(int x, int y);

// What a key that changes no cell did: a new game and its size, the sound, a pause ended.
Сообщение НоваяИгра(const Игра& игра);
Сообщение Звук(bool включён);
Сообщение Продолжение();

// The zoom of Игра → Масштаб, in percent, as it changes.
Сообщение Масштаб(int проценты);

// The victory window: the game's time with the unit, and the chart in words, a summary and then
// one piece for each run of seconds with the same number of flagged mines.
Сообщение ВремяИгры(std::int16_t секунды);
std::vector<Сообщение> ОписаниеГрафика(const Игра& игра);

} // namespace Озвучка

// Painting cells, counts and the whole board through the surface of the game.
#pragma once

#include "core/game_state.h"

#include <cstdint>

namespace Графический {

// Colour of a printed count.
Цвет ЦветЧисла(std::int16_t число);

// (x, y) on the board. An open cell shows its count; any other cell a square in цвет.
void НарисоватьКлетку(Игра& игра, int x, int y, Цвет цвет);

// Prints число (above 0) at the text position in its colour.
void НарисоватьЧисло(Игра& игра, std::int16_t число);

void НарисоватьПоле(Игра& игра);

// The board's edges in twips, left, top, right and bottom: the grid runs from one to the other.
struct Края {
    float L, T, R, B;
};
Края КраяПоля(const Игра& игра);

// The frame around the board, the same in both looks.
void НарисоватьРамку(Игра& игра);

// The cell (x, y) that ОткрытьКлетку has just opened, with its mine count число.
void НарисоватьОткрытую(Игра& игра, int x, int y, std::int16_t число);

// The same calls in the modern look; the ones above hand over to these when the surface asks
// for it. The modern cell is drawn from its code and the game, not from the caller's colour.
namespace Современный {
void НарисоватьКлетку(Игра& игра, int x, int y);
void НарисоватьЧисло(Игра& игра, std::int16_t число);
void НарисоватьПоле(Игра& игра);
void НарисоватьОткрытую(Игра& игра, int x, int y, std::int16_t число);
} // namespace Современный

} // namespace Графический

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

} // namespace Графический

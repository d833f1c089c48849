// Painting cells, counts and the whole board through the surface of the game.
#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <vector>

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

// All that НарисоватьПоле reads from the game and its surface: while this stays equal and
// nothing else is drawn, the whole board drawn again would come out as it is.
struct ИсточникПоля {
    int ширина = 0, высота = 0, клетка = 0, идётИгра = 0, подорванаX = 0, подорванаY = 0;
    int оформление = 0;
    Цвет фон = 0;
    std::vector<std::int16_t> коды; // code and question mark of each cell, column by column
    bool operator==(const ИсточникПоля&) const = default;
};
ИсточникПоля ИсточникДля(const Игра& игра);

// The same calls in the modern look; the ones above hand over to these when the surface asks
// for it. The modern cell is drawn from its code and the game, not from the caller's colour.
namespace Современный {
void НарисоватьКлетку(Игра& игра, int x, int y);
void НарисоватьЧисло(Игра& игра, std::int16_t число);
void НарисоватьПоле(Игра& игра);
void НарисоватьОткрытую(Игра& игра, int x, int y, std::int16_t число);
} // namespace Современный

} // namespace Графический

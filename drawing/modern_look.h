// The modern look of the board: its colours and where its pictures sit in a cell. The same
// cells, calls and sizes as the classic look; only what is painted in them differs.
#pragma once

#include "core/surface.h"

#include <array>
#include <cstdint>

namespace Графический::Современный {

constexpr Цвет Фон = RGB(150, 158, 170);   // under the cells: shows in their margins
constexpr Цвет Сетка = RGB(120, 128, 140); // the grid lines
constexpr Цвет Закрытая = RGB(184, 194, 208);
constexpr Цвет Блик = RGB(236, 240, 246); // the raised edge, top and left
constexpr Цвет Тень = RGB(110, 120, 134); // and bottom and right
constexpr Цвет Открытая = RGB(238, 240, 243);
constexpr Цвет Подрыв = RGB(226, 46, 40); // the ground of the mine that was opened

// Counts 1..8. Each reads at 4.5 : 1 or better on Открытая, and they stay apart for the common
// colour-vision deficiencies too: lightness and the blue-yellow axis separate them, not red
// against green alone.
constexpr std::array<Цвет, 8> ЦветаЧисел = {
    RGB(0x00, 0x51, 0xFC), // 1 blue
    RGB(0x11, 0x7A, 0x4C), // 2 green
    RGB(0x8F, 0x0E, 0x06), // 3 dark red
    RGB(0x67, 0x00, 0xA8), // 4 purple
    RGB(0x9C, 0x5B, 0x00), // 5 ochre
    RGB(0x2F, 0x3B, 0x76), // 6 indigo
    RGB(0x1E, 0x1E, 0x1E), // 7 near black
    RGB(0x6B, 0x63, 0x79), // 8 grey
};

// The colour of a count; anything outside 1..8 in the colour of 7.
Цвет ЦветЧисла(std::int16_t число);

// Twips from a cell's edge: its raised edge, the flag's box and the mine's box.
constexpr int ПолеКлетки = 10; // the margin both looks leave around a cell
constexpr int Кромка = 30;
constexpr int ОтступФлага = 60;
constexpr int ОтступМины = 50;

} // namespace Графический::Современный

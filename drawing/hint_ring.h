// The hint's ring: an outline just inside the closed cell it points at, over the board, in the
// colour of the hint's kind: none is another kind's, the cursor's or a closed cell's.
#pragma once

#include "core/surface.h"

namespace Графический {

inline constexpr Цвет КольцоБезопасной = RGB(0, 255, 0);
inline constexpr Цвет КольцоДогадки = RGB(255, 128, 0);
inline constexpr Цвет КольцоМины = RGB(255, 0, 255);

// The outline's rectangle and pen width, in the logical pixels the cell has.
struct Обводка {
    float x, y, ширина, высота;
    float толщина;
};

// The ring of the cell whose pixels start at (x, y): inside its grid lines and the keyboard
// cursor's outline, so that both show at once.
constexpr Обводка КольцоНаКлетке(int x, int y, int ширина, int высота) {
    return {float(x) + 6, float(y) + 6, float(ширина) - 11, float(высота) - 11, 2};
}

} // namespace Графический

// How far apart two colours are for the eye: the contrast ratio of their relative luminances.
#pragma once

#include "core/surface.h"

namespace Графический {

// 0 for black to 1 for white, from the sRGB components with their gamma undone.
double ОтносительнаяЯркость(Цвет цвет);

// (lighter + 0.05) / (darker + 0.05): 1 for equal luminance up to 21 for black on white.
double Контраст(Цвет a, Цвет b);

// The keyboard's cursor: a yellow outline with a black one just inside it. Yellow alone fades on
// the near-white cells and black alone on the dark blue ones; one of the two stands out at
// 4.4 : 1 or better on any colour at all.
inline constexpr Цвет КурсорСнаружи = RGB(255, 255, 0);
inline constexpr Цвет КурсорВнутри = RGB(0, 0, 0);

// How well the cursor stands out on a cell of that colour: the better of its two outlines.
double КонтрастКурсора(Цвет клетка);

} // namespace Графический

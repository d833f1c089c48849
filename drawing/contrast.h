// How far apart two colours are for the eye: the contrast ratio of their relative luminances.
#pragma once

#include "core/surface.h"

namespace Графический {

// 0 for black to 1 for white, from the sRGB components with their gamma undone.
double ОтносительнаяЯркость(Цвет цвет);

// (lighter + 0.05) / (darker + 0.05): 1 for equal luminance up to 21 for black on white.
double Контраст(Цвет a, Цвет b);

} // namespace Графический

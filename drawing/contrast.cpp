/*
 * Undoes the sRGB gamma of each component, weights the three into a luminance and compares two
 * luminances as a ratio.
 */
#include "drawing/contrast.h"

#include <algorithm>
#include <cmath>

namespace Графический {

namespace {
double Линейная(std::uint32_t компонента) {
    const double c = static_cast<double>(компонента) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double ОтносительнаяЯркость(Цвет цвет) {
    const double r = Линейная(цвет & 0xFF), g = Линейная((цвет >> 8) & 0xFF),
                 b = Линейная((цвет >> 16) & 0xFF);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double Контраст(Цвет a, Цвет b) {
    const double la = ОтносительнаяЯркость(a), lb = ОтносительнаяЯркость(b);
    // Taking max and min makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double КонтрастКурсора(Цвет клетка) {
    // On white, yellow gives about 1.07 and black 21, so the result is 21.
    return std::max(Контраст(КурсорСнаружи, клетка), Контраст(КурсорВнутри, клетка));
}

} // namespace Графический

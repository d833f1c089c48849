// The board's geometry in logical pixels of the drawing area, for the widget tests: the same
// numbers the game draws with and mirvak_geometry gives the program tests' scripts.
#pragma once

#include "core/geometry.h"
#include "core/scale.h"
#include "core/twips.h"

#include <QPoint>

// The pixel of the centre of cell (x, y), where a click on it lands.
inline QPoint ЦентрКлеткиВПикселях(int x, int y) {
    const Геометрия::Точка ц = Геометрия::Центр(x, y);
    return {ВПиксели(ц.x), ВПиксели(ц.y)};
}

// The same at the zoom a window draws with.
inline QPoint ЦентрКлеткиВПикселях(int x, int y, const Масштаб& м) {
    const Геометрия::Точка ц = Геометрия::Центр(x, y);
    return {м.Логические(ц.x), м.Логические(ц.y)};
}

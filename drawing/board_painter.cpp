/*
 * Paints the classic board in layers, each over the one before: a dark blue ground, the grid
 * lines, the cells that differ from the ground, and last the frame. A surface set to the modern
 * look goes to that look's painter instead. Both looks and the frame take their edges from
 * КраяПоля.
 */
#include "core/geometry.h"
#include "drawing/painters.h"

namespace Графический {

// Cells count from 1, so with s = 300 and W = 8 the board runs from 300 to 2700. The product is
// widened first, so int cannot overflow before В16.
Края КраяПоля(const Игра& игра) {
    const int s = игра.РазмерКлетки, W = игра.Ширина, H = игра.Высота;
    return {static_cast<float>(s), static_cast<float>(В16(s + Геометрия::Полоса)),
            static_cast<float>(В16(static_cast<long long>(W + 1) * s)),
            static_cast<float>(В16(static_cast<long long>(H + 1) * s + Геометрия::Полоса))};
}

void НарисоватьРамку(Игра& игра) {
    auto& окно = игра.Окно();
    const auto [L, T, R, B] = КраяПоля(игра);
    // Grey outlines that fade from the board into the window.
    for (int k = 10; k <= 50; ++k) {
        // Starts at 220 for k = 10; from k = 13 the value passes 255 and RGB clamps it to white.
        const int g = 100 + 12 * k;
        const auto d = static_cast<float>(k);
        окно.Линия(L - d, T - d, R + d, B + d, RGB(g, g, g), Вид::Рамка);
    }
}

void НарисоватьПоле(Игра& игра) {
    auto& окно = игра.Окно();
    if (окно.оформление == Оформление::Современное) return Современный::НарисоватьПоле(игра);
    const int s = игра.РазмерКлетки, W = игра.Ширина, H = игра.Высота;
    const auto [L, T, R, B] = КраяПоля(игра);

    окно.Линия(L, T, R, B, ТёмноСиний, Вид::Заливка);
    for (int i = 1; i <= W; ++i) {
        const auto x = static_cast<float>(i * s);
        окно.Линия(x, T, x, B, Чёрный, Вид::Линия);
    }
    for (int j = 1; j <= H; ++j) {
        const auto y = Геометрия::Угол(0, j, s).y;
        окно.Линия(L, y, R, y, Чёрный, Вид::Линия);
    }
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            const auto код = игра.Поле(x, y);
            const Цвет цвет = Клетки::ПодФлагом(код) ? Красный : ТёмноСиний;
            if (Клетки::Открыта(код) || Клетки::ПодФлагом(код)) НарисоватьКлетку(игра, x, y, цвет);
            // Tested before the question mark, so after the game a closed mine is olive even if it
            // carries one.
            if (игра.ИдётИгра == 0 && Клетки::Закрыта(код) && Клетки::ЕстьМина(код))
                НарисоватьКлетку(игра, x, y, Оливковый);
            else if (Клетки::ПодВопросом(игра, x, y))
                НарисоватьКлетку(игра, x, y, ТёмноСиний);
        }
    НарисоватьРамку(игра);
}

} // namespace Графический

// The modern look behind the painters' calls: raised closed cells, flat open ones, readable
// counts, and pictures for flags and mines.
#include "core/geometry.h"
#include "drawing/modern_look.h"
#include "drawing/painters.h"

#include <algorithm>

namespace Графический::Современный {

Цвет ЦветЧисла(std::int16_t число) {
    return число >= 1 && число <= 8 ? ЦветаЧисел[static_cast<std::size_t>(число - 1)]
                                    : ЦветаЧисел[6];
}

namespace {

// A cell's square on the surface: its top-left corner and its edge, in twips.
struct Квадрат {
    Поверхность& окно;
    float x0, y0, s;

    Квадрат(Игра& игра, int x, int y)
        : окно(игра.Окно()), x0(Геометрия::Угол(x, y, игра.РазмерКлетки).x),
          y0(Геометрия::Угол(x, y, игра.РазмерКлетки).y),
          s(static_cast<float>(игра.РазмерКлетки)) {}

    // A filled box inset by отступ on the left and top, and by справа on the right and bottom.
    void Залить(float отступ, float справа, Цвет цвет) const {
        окно.Линия(x0 + отступ, y0 + отступ, x0 + s - справа, y0 + s - справа, цвет, Вид::Заливка);
    }
    void Картинка(Рисунок рисунок, float отступ) const {
        окно.Картинка(рисунок, x0 + отступ, y0 + отступ, x0 + s - отступ, y0 + s - отступ);
    }

    // The shadow on the bottom and the right, the light edge on the top and the left, then the
    // face, each over the edge of the one before: the same pixels as a shadow under the whole
    // square, a light square over it and the face, at a third of the pixels written.
    void Закрытая() const {
        constexpr float п = ПолеКлетки, к = ПолеКлетки + Кромка;
        const Заливка части[] = {
            {x0 + s - к, y0 + п, x0 + s - п, y0 + s - п, Тень},
            {x0 + п, y0 + s - к, x0 + s - п, y0 + s - п, Тень},
            {x0 + п, y0 + п, x0 + s - к, y0 + к, Блик},
            {x0 + п, y0 + п, x0 + к, y0 + s - к, Блик},
            {x0 + к, y0 + к, x0 + s - к, y0 + s - к, Современный::Закрытая},
        };
        окно.Заливки(части);
    }
    // The count, if any, follows at the text position set here.
    void Открытая(Цвет цвет = Современный::Открытая) const {
        Залить(ПолеКлетки, ПолеКлетки, цвет);
        окно.Точка(x0 + Геометрия::ОтступТекста, y0 + Геометрия::ОтступТекста, цвет);
    }
    void Флаг() const {
        Закрытая();
        Картинка(Рисунок::Флаг, ОтступФлага);
    }
    void ЛожныйФлаг() const {
        Флаг();
        Картинка(Рисунок::Крест, ОтступФлага - 15);
    }
    void Мина(bool подорвана) const {
        Залить(ПолеКлетки, ПолеКлетки, подорвана ? Подрыв : Современный::Открытая);
        Картинка(Рисунок::Мина, ОтступМины);
    }
};

bool Подорвана(const Игра& игра, int x, int y) {
    return x == игра.ПодорванаX && y == игра.ПодорванаY;
}

void ОткрытаяСЧислом(Игра& игра, int x, int y, std::int16_t число) {
    Квадрат(игра, x, y).Открытая();
    if (число > 0) НарисоватьЧисло(игра, число);
}

// The cell as its code and the game's end show it: the mines only once the game is over, a
// wrong flag crossed only after a loss (a win needs every mine flagged).
void Клетка(Игра& игра, int x, int y) {
    const auto код = игра.Поле(x, y);
    if (Клетки::Открыта(код))
        return ОткрытаяСЧислом(игра, x, y, Логический::ЧислоМинВБлоке(игра, x, y));
    const Квадрат клетка(игра, x, y);
    const bool кончена = игра.ИдётИгра == 0;
    if (Клетки::ПодФлагом(код)) {
        if (Клетки::ЛожныйФлаг(код) && кончена && игра.ПодорванаX != 0)
            клетка.ЛожныйФлаг();
        else
            клетка.Флаг();
    } else if (Клетки::ЕстьМина(код) && кончена) {
        клетка.Мина(Подорвана(игра, x, y));
    } else {
        клетка.Закрытая();
        if (Клетки::ПодВопросом(игра, x, y)) клетка.Картинка(Рисунок::Вопрос, ОтступФлага);
    }
}

} // namespace

void НарисоватьЧисло(Игра& игра, std::int16_t число) {
    auto& окно = игра.Окно();
    окно.ЦветТекста(ЦветЧисла(число));
    окно.Печать(число);
}

void НарисоватьКлетку(Игра& игра, int x, int y) {
    Клетка(игра, x, y);
}

void НарисоватьОткрытую(Игра& игра, int x, int y, std::int16_t число) {
    ОткрытаяСЧислом(игра, x, y, число);
}

void НарисоватьПоле(Игра& игра) {
    auto& окно = игра.Окно();
    const int s = игра.РазмерКлетки, W = игра.Ширина, H = игра.Высота;
    const auto [L, T, R, B] = КраяПоля(игра);

    // The margins between the cells in the background colour, then the grid lines down their
    // middles; the cells cover the rest. A background under the whole board gave the same
    // picture, but wrote every pixel of it twice.
    constexpr float п = ПолеКлетки;
    for (int i = 1; i <= W + 1; ++i) {
        const auto x = static_cast<float>(i * s);
        окно.Линия(std::max(x - п, L), T, std::min(x + п, R), B, Фон, Вид::Заливка);
    }
    for (int j = 1; j <= H + 1; ++j) {
        const auto y = Геометрия::Угол(0, j, s).y;
        окно.Линия(L, std::max(y - п, T), R, std::min(y + п, B), Фон, Вид::Заливка);
    }
    for (int i = 1; i <= W; ++i) {
        const auto x = static_cast<float>(i * s);
        окно.Линия(x, T, x, B, Сетка, Вид::Линия);
    }
    for (int j = 1; j <= H; ++j) {
        const auto y = Геометрия::Угол(0, j, s).y;
        окно.Линия(L, y, R, y, Сетка, Вид::Линия);
    }
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y)
            Клетка(игра, x, y);
    // The classic frame: it already fades from the board into the window.
    НарисоватьРамку(игра);
}

} // namespace Графический::Современный

#include "drawing/chart_painter.h"

#include <cmath>
#include <stdexcept>

namespace Графический {

std::string ПодписьВремени(std::int16_t секунды, std::string_view единица) {
    return (секунды >= 0 ? " " : "") + std::to_string(секунды) + std::string(единица);
}

int ОкруглитьКЧётному(float значение) {
    const double v = значение;
    const double пол = std::floor(v);
    const double остаток = v - пол;
    double итог = пол;
    if (остаток > 0.5 || (остаток == 0.5 && std::fmod(пол, 2.0) != 0.0)) итог = пол + 1;
    return static_cast<int>(итог);
}

Цвет ЦветСтолбца(float r1, float r2) {
    // Both components are worked in single precision and rounded only at the end.
    return RGB(ОкруглитьКЧётному(r1 * 255.0f), ОкруглитьКЧётному(255.0f - r2 * 255.0f), 40);
}

void НарисоватьИсторию(Игра& игра, Поверхность& картинка, const ОсиГрафика& оси) {
    if (игра.Секунды < 0 || игра.Секунды > 999)
        throw std::out_of_range("Секунды вне 0..999: " + std::to_string(игра.Секунды));
    if (игра.ЧислоМин < 0)
        throw std::out_of_range("ЧислоМин меньше 0: " + std::to_string(игра.ЧислоМин));
    if (!игра.случайные) throw std::logic_error("игре не дан генератор случайных чисел");

    const int столбцов = В16(игра.Секунды + 1);
    const float длина = оси.времяX2 - оси.времяX1;
    const float dy =
        std::fabs(оси.миныY1 - оси.миныY2 + 100) / static_cast<float>(В16(игра.ЧислоМин + 1));

    // Each edge is placed from the axis's own ends rather than by a running sum, so the bars
    // meet without gaps and the last one ends exactly on the end of the axis.
    auto край = [&](int k) {
        return static_cast<float>(оси.времяX1 + static_cast<double>(длина) * k / столбцов);
    };
    for (int k = 0; k < столбцов; ++k) {
        const float r1 = игра.случайные->Следующее();
        const float r2 = игра.случайные->Следующее();
        const Цвет цвет = ЦветСтолбца(r1, r2);
        const float h = игра.ИсторияВ(k);
        картинка.Линия(край(k), ОснованиеСтолбцов, край(k + 1), ОснованиеСтолбцов - dy * h, цвет,
                       Вид::Заливка);
    }
}

} // namespace Графический

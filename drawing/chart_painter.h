// The victory window's history chart: one bar a second, drawn through a surface in twips.
#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Графический {

// The chart's axes inside the chart box, in twips.
struct ОсиГрафика {
    float времяX1 = 480, времяX2 = 4680, времяY = 2280; // Line2, the time axis
    float миныX = 480, миныY1 = 240, миныY2 = 2280;     // Line1, the mines axis
};
constexpr float ОснованиеСтолбцов = 2250; // 30 twips above the time axis

// The game's time as its label shows it: the sign position, the digits and the unit (a Latin
// "c" for секунды in the source texts; a translation gives its own).
std::string ПодписьВремени(std::int16_t секунды, std::string_view единица = "c");

// Half to the even integer, as every colour component of the chart is rounded.
int ОкруглитьКЧётному(float значение);

// The colour of one bar from two draws of the generator, r1 then r2.
Цвет ЦветСтолбца(float r1, float r2);

// Секунды in 0..999, ЧислоМин at least 0. Draws the bars of История(0..Секунды) on картинка,
// each in a colour drawn from игра.случайные; the last bar ends on the axis's end.
void НарисоватьИсторию(Игра& игра, Поверхность& картинка, const ОсиГрафика& оси = {});

} // namespace Графический

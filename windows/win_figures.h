// The line below the board after a win: its time and figures.
#pragma once

#include "platform/texts.h"
#include "rules/figures.h"

#include <cstdint>

// "Победа за 12,3 с: 3BV 42, 3BV/с 3,41, нажатий 48 (левых 40, правых 6, аккордов 2),
// эффективность 88 %". A figure that cannot be had (no time, no press) shows as "—".
Сообщение СообщениеПобеды(std::int64_t мс, const Логический::Показатели& п);

// "3,41": whole hundredths, rounded; шаблон %1 the whole part, %2 the hundredths.
std::string ТекстСотых(double значение, std::string_view шаблон);

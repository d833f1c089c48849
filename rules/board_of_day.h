// The board of the day: at each preset level, one board number a date, the same for every
// player on every machine and build, so that a day's board can be shared and compared.
#pragma once

#include <cstdint>
#include <string>

namespace Логический {

struct Дата {
    int год = 0, месяц = 0, день = 0;
    bool operator==(const Дата&) const = default;
};

// The local date now.
Дата Сегодня();

// The board number of the day at a preset level (1..3): from the date and the level alone,
// integer arithmetic only, below a billion so that it is short to share. Any other level is
// given the number of level 1's day.
std::uint64_t НомерПоляДня(const Дата& дата, int уровень);

// "2027-01-04"
std::string ДатаСтрокой(const Дата& дата);

} // namespace Логический

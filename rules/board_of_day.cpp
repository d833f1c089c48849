#include "rules/board_of_day.h"

#include <cstdio>
#include <ctime>

namespace Логический {

Дата Сегодня() {
    const std::time_t t = std::time(nullptr);
    std::tm местное{};
#ifdef _WIN32
    localtime_s(&местное, &t);
#else
    localtime_r(&t, &местное);
#endif
    return {местное.tm_year + 1900, местное.tm_mon + 1, местное.tm_mday};
}

std::uint64_t НомерПоляДня(const Дата& дата, int уровень) {
    if (уровень < 1 || уровень > 3) уровень = 1;
    // splitmix64's finaliser over the date and the level: neighbouring days and levels get
    // unrelated numbers. Never to change: every shared number depends on it.
    std::uint64_t z = static_cast<std::uint64_t>(дата.год) * 10000u +
                      static_cast<std::uint64_t>(дата.месяц) * 100u +
                      static_cast<std::uint64_t>(дата.день);
    z = z * 4u + static_cast<std::uint64_t>(уровень) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return z % 1'000'000'000u;
}

std::string ДатаСтрокой(const Дата& дата) {
    char буфер[32];
    std::snprintf(буфер, sizeof буфер, "%04d-%02d-%02d", дата.год % 10000, дата.месяц % 100,
                  дата.день % 100);
    return буфер;
}

} // namespace Логический

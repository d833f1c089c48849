/*
 * Picks which of three phrase templates goes with a number, by the rule of a language kept in one
 * file-wide string that starts as Russian.
 */
#include "platform/plural.h"

#include <string>

namespace {
std::string языкЧисел = "ru";
} // namespace

ФормаЧисла Форма(std::string_view язык, long long число) {
    const long long n = число < 0 ? -число : число;
    if (язык == "ru") {
        if (n % 10 == 1 && n % 100 != 11) return ФормаЧисла::Одна;
        // 22 has 22 % 100 = 22 and takes Несколько; 12 lies within 12..14 and falls through to
        // Много.
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
            return ФормаЧисла::Несколько;
        return ФормаЧисла::Много;
    }
    return n == 1 ? ФормаЧисла::Одна : ФормаЧисла::Много;
}

void УстановитьЯзыкЧисел(std::string_view язык) {
    языкЧисел = язык;
}

const char* ПоЧислу(long long число, const char* одна, const char* несколько, const char* много) {
    switch (Форма(языкЧисел, число)) {
    case ФормаЧисла::Одна:
        return одна;
    case ФормаЧисла::Несколько:
        return несколько;
    case ФормаЧисла::Много:
        break;
    }
    return много;
}

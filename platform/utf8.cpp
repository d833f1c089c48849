// UTF-8, one code point at a time.
#include "platform/utf8.h"

std::optional<char32_t> Следующий(std::string_view текст, std::size_t& i) {
    // i must be below the text's size, as this read comes before any check.
    const auto c0 = static_cast<unsigned char>(текст[i]);
    if (c0 < 0x80) {
        ++i;
        return c0;
    }
    int длина = 0;
    char32_t код = 0;
    if ((c0 & 0xE0) == 0xC0) {
        длина = 2;
        код = c0 & 0x1F;
    } else if ((c0 & 0xF0) == 0xE0) {
        // The lead byte gives the top bits and each later byte adds six: E2 82 AC starts as 2,
        // becomes 0x82, then 0x20AC.
        длина = 3;
        код = c0 & 0x0F;
    } else if ((c0 & 0xF8) == 0xF0) {
        длина = 4;
        код = c0 & 0x07;
    } else {
        // A stray continuation byte (80 to BF) or F8 and above cannot begin a sequence.
        ++i;
        return std::nullopt;
    }
    if (i + длина > текст.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k < длина; ++k) {
        const auto c = static_cast<unsigned char>(текст[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is passed, so a good character after it survives: C3 41 gives
            // nothing, then "A".
            ++i;
            return std::nullopt;
        }
        код = (код << 6) | (c & 0x3F);
    }
    constexpr char32_t Наименьший[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Each length has a smallest value, which catches overlong forms: C0 AF decodes to 0x2F, below
    // the 0x80 that two bytes require.
    if (код < Наименьший[длина] || код > 0x10FFFF || (код >= 0xD800 && код <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += длина;
    return код;
}

void Добавить(std::string& куда, char32_t код) {
    if (код < 0x80) {
        куда += static_cast<char>(код);
    } else if (код < 0x800) {
        куда += static_cast<char>(0xC0 | (код >> 6));
        куда += static_cast<char>(0x80 | (код & 0x3F));
    } else if (код < 0x10000) {
        // U+20AC is split into 2, 2 and 0x2C, giving E2 82 AC.
        куда += static_cast<char>(0xE0 | (код >> 12));
        куда += static_cast<char>(0x80 | ((код >> 6) & 0x3F));
        куда += static_cast<char>(0x80 | (код & 0x3F));
    } else {
        куда += static_cast<char>(0xF0 | (код >> 18));
        куда += static_cast<char>(0x80 | ((код >> 12) & 0x3F));
        куда += static_cast<char>(0x80 | ((код >> 6) & 0x3F));
        куда += static_cast<char>(0x80 | (код & 0x3F));
    }
}

bool Управляющий(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

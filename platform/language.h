// Which language the game speaks, from the desktop's list of languages (no Qt).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Язык {

// The game's texts are written in Russian; a translation replaces them.
inline constexpr std::string_view Исходный = "ru";

struct Выбор {
    std::string язык; // "ru" (the source texts) or a language with a translation
    bool изЛокали;    // false when no entry of the list named a language we speak
};

// `языки`: the desktop's languages, best first, as BCP 47 tags or locale names ("en-US",
// "ru_RU", "C"); `переводы`: the languages with a translation ("en"). The first entry whose
// language is Russian or has a translation wins; without one the source texts stay.
Выбор Выбрать(const std::vector<std::string>& языки, const std::vector<std::string>& переводы);

// The language part of a tag, in small letters: "en-Latn-US" and "EN_us.UTF-8" give "en".
std::string ЧастьЯзыка(std::string_view тег);

} // namespace Язык

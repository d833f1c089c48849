/*
 * Reduces each desktop entry to its bare language and takes the first one the game can show,
 * falling back to the source texts.
 */
#include "platform/language.h"

#include <algorithm>

namespace Язык {

std::string ЧастьЯзыка(std::string_view тег) {
    std::string часть;
    for (char c : тег) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        часть += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return часть;
}

Выбор Выбрать(const std::vector<std::string>& языки, const std::vector<std::string>& переводы) {
    for (const auto& тег : языки) {
        const std::string язык = ЧастьЯзыка(тег);
        // "C" and "POSIX" name no language: the next entry may.
        if (язык.empty() || язык == "c" || язык == "posix") continue;
        // Needs no entry in переводы: de, ru_RU, en with only en translated gives ru, since de is
        // passed over and ru comes before en.
        if (язык == Исходный) return {язык, true};
        if (std::find(переводы.begin(), переводы.end(), язык) != переводы.end())
            return {язык, true};
    }
    return {std::string(Исходный), false};
}

} // namespace Язык

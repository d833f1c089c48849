// UTF-8 as the game's text files hold it, one code point at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char32_t Замена = 0xFFFD;

// Decodes one code point at текст[i], moving i past it; a malformed sequence (overlong, a
// surrogate, beyond U+10FFFF, cut short) gives nothing and moves i by one byte.
std::optional<char32_t> Следующий(std::string_view текст, std::size_t& i);

// Appends код in UTF-8.
void Добавить(std::string& куда, char32_t код);

// A control character, line and paragraph separators included: never shown as it is.
bool Управляющий(char32_t c);

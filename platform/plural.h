// A number before a noun: "1 мина, 3 мины, 5 мин" in Russian, "1 mine, 3 mines" in English.
// The code names the three Russian forms of a template; the rule of the player's language
// picks one, and its translation carries that language's own form.
#pragma once

#include <string_view>

enum class ФормаЧисла { Одна, Несколько, Много };

// The form a whole number takes in язык ("ru"; "en" and every other language with a singular
// and a plural, by the English rule).
ФормаЧисла Форма(std::string_view язык, long long число);

// The language whose rule ПоЧислу follows: set with the translation at the start ("ru" until
// then, the source language).
void УстановитьЯзыкЧисел(std::string_view язык);

// одна, несколько or много (three MIRVAK_TR_NOOP templates), as число takes it in the player's
// language. In English the translations of одна and много are the singular and the plural;
// that of несколько is never asked for.
const char* ПоЧислу(long long число, const char* одна, const char* несколько, const char* много);

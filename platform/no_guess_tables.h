// The tables of the boards laid without guessing: their times do not compare with those of the
// boards that may need a guess, so they are kept apart, in files of their own beside
// records.ini, statistics.ini and figures.ini, in the same lines. A build that knows nothing of
// them reads its own files as before; a player who never plays such a board never has them.
#pragma once

#include <string_view>

namespace БезУгадывания {

inline constexpr std::string_view ФайлРекордов = "records-no-guess.ini";
inline constexpr std::string_view ФайлСтатистики = "statistics-no-guess.ini";
inline constexpr std::string_view ФайлПоказателей = "figures-no-guess.ini";

} // namespace БезУгадывания

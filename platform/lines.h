// The game's text files read line by line: LF, CR LF or a lone CR (as old Mac editors end a
// line), the last line with or without its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A blank within a line of the game's text files and entries: a space or a tab.
constexpr bool Пробел(char c) {
    return c == ' ' || c == '\t';
}

// текст without the blanks at either end.
constexpr std::string_view БезПробелов(std::string_view текст) {
    while (!текст.empty() && Пробел(текст.front()))
        текст.remove_prefix(1);
    while (!текст.empty() && Пробел(текст.back()))
        текст.remove_suffix(1);
    return текст;
}

class Строки {
  public:
    explicit Строки(std::string_view текст) : текст_(текст) {}

    // The next line without its end; false once the text is used up (an end of line as the
    // last byte starts no further line).
    bool Следующая(std::string_view& строка) {
        if (позиция_ >= текст_.size()) return false;
        std::size_t конец = текст_.find_first_of("\r\n", позиция_);
        if (конец == std::string_view::npos) конец = текст_.size();
        строка = текст_.substr(позиция_, конец - позиция_);
        позиция_ = конец + 1;
        if (конец + 1 < текст_.size() && текст_[конец] == '\r' && текст_[конец + 1] == '\n')
            ++позиция_;
        return true;
    }

  private:
    std::string_view текст_;
    std::size_t позиция_ = 0;
};

// A text read with a bound (at most предел + 1 bytes) that came out longer than предел keeps
// only its whole lines, so a value cut at the edge is never read as a shorter one.
inline void ОставитьЦелыеСтроки(std::string& текст, std::size_t предел) {
    if (текст.size() <= предел) return;
    const std::size_t конец =
        предел == 0 ? std::string::npos : текст.find_last_of("\r\n", предел - 1);
    текст.resize(конец == std::string::npos ? 0 : конец + 1);
}

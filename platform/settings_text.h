// game.ini: the five settings kept between runs. Plain C++, no Qt, so tests and fuzzers link it.
#pragma once

#include "platform/atomic_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ФайлНастроек {

inline constexpr std::string_view ИмяФайла = "game.ini";

// Bytes read from game.ini at most; anything beyond cannot hold the five short lines we need.
inline constexpr std::size_t НаибольшийРазмер = 64 * 1024;

// The five settings in the order of the file's lines; the defaults are the beginner's board.
struct Значения {
    std::int16_t СхемаЗвука = 1;
    std::int16_t Уровень = 1;
    std::int16_t Высота = 8;
    std::int16_t Ширина = 8;
    std::int16_t ЧислоМин = 10;
    friend bool operator==(const Значения&, const Значения&) = default;
};

// What the text of the file gave. Every value that could not be used is replaced by its default
// and named in one line of сообщения (no line end), meant for standard error.
struct Разбор {
    Значения значения;
    std::vector<std::string> сообщения;
};

// Reads the first five lines of текст, one number each: blanks around the digits allowed, a line
// ends at LF or CR LF, later lines ignored. Never throws on any input; имя only labels messages.
// Each value must be a whole 16-bit number; a height of 1..103, a width of 1..106 and 0..height ×
// width mines, else height, width and mines together become 8, 8, 10.
Разбор Разобрать(std::string_view текст, std::string_view имя = ИмяФайла);

// The exact bytes written: each value in decimal followed by CR LF.
std::string Текст(const Значения& значения);

struct Загрузка {
    Значения значения;
    std::vector<std::string> сообщения;
    // False when the folder holds no ordinary file stored exactly as "game.ini": the values are
    // the defaults, and the caller writes them at once.
    bool найден = false;
};

// True when the listing of папка holds an ordinary file stored exactly as "game.ini".
bool ЕстьФайл(const std::filesystem::path& папка);

// Never throws for a bad or unreadable file: it gives the defaults and says why in сообщения.
Загрузка Прочитать(const std::filesystem::path& папка);

using Ошибка = Файлы::Ошибка;

// Writes папка/game.ini atomically (Файлы::ЗаписатьАтомарно): a failure leaves the old file whole
// and is returned; nothing is thrown.
[[nodiscard]] std::optional<Ошибка> Записать(const std::filesystem::path& папка,
                                             const Значения& значения);

} // namespace ФайлНастроек

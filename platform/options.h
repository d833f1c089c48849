// options.ini: the play options, kept beside game.ini. Plain C++, no Qt, so tests link it.
#pragma once

#include "core/options.h"
#include "platform/atomic_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ФайлПараметров {

inline constexpr std::string_view ИмяФайла = "options.ini";

// Bytes read at most: a handful of short lines is all the file needs.
inline constexpr std::size_t НаибольшийРазмер = 64 * 1024;

// The names the file knows, and their order, are those of ТаблицаПараметров; then the zoom,
// a line of its own "zoom = N", N in percent (100, 150, 200 or 300), written only when not 100.
inline constexpr std::string_view ИмяУвеличения = "zoom";
using Параметры = ПараметрыИгры;

struct Разбор {
    Параметры параметры;
    // One line each (no line end), meant for standard error.
    std::vector<std::string> сообщения;
};

// One `name = value` a line, the value 0 or 1, blanks around the name, the sign and the value
// allowed; lines end at LF or CR LF; empty lines and a UTF-8 byte order mark at the start are
// skipped. A line of another shape, an unknown name or another value is named in one message
// and left out; of a name given twice the last line counts. Never throws; имя labels messages.
Разбор Разобрать(std::string_view текст, std::string_view имя = ИмяФайла);

// The exact bytes written: every known name, each as "name = 0" or "name = 1" and CR LF, then
// "zoom = N" and CR LF unless the zoom is 100.
std::string Текст(const Параметры& параметры);

// The options kept in папка: all off, without a message, when it holds no ordinary file stored
// exactly as "options.ini"; a file that cannot be read gives all off and says why.
Разбор Прочитать(const std::filesystem::path& папка);

// Writes папка/options.ini whole, atomically, with every known name; nothing is thrown.
[[nodiscard]] std::optional<Файлы::Ошибка> Записать(const std::filesystem::path& папка,
                                                    const Параметры& параметры);

} // namespace ФайлПараметров

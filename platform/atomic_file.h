// Files written whole or not at all, read with a bound, and found by their exact stored name.
// Plain C++, no Qt: game.ini and every file kept beside it go through here.
#pragma once

#include "platform/texts.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Файлы {

struct Ошибка {
    std::filesystem::path путь; // the file that could not be written
    std::string причина;        // the failed step and the system's reason, one line
    Сообщение текст{};          // причина, to be translated for a message box
};

// Writes папка/имя atomically: a temporary file beside it, flushed to disk, then renamed over
// the old one, so a failure, a kill or a full disk leaves the old file whole. On failure the
// temporary is removed and the error is returned; nothing is thrown.
[[nodiscard]] std::optional<Ошибка> ЗаписатьАтомарно(const std::filesystem::path& папка,
                                                     const std::filesystem::path& имя,
                                                     std::string_view байты);

// Whether a file can be created in папка, found out by creating and removing one.
bool МожноПисать(const std::filesystem::path& папка);

// True when the listing of папка holds an ordinary file whose stored name is exactly имя (case
// significant; a directory or, on Windows, a hidden or system file does not count).
bool ЕстьФайл(const std::filesystem::path& папка, const std::filesystem::path& имя);

struct Прочитанное {
    std::string байты; // at most предел + 1 of them, so a caller can tell a longer file
    int код = 0;       // errno of the failed step, 0 when read
};
Прочитанное ПрочитатьНачало(const std::filesystem::path& путь, std::size_t предел);

// A path as UTF-8 text, for messages.
std::string ВТекст(const std::filesystem::path& путь);
// The system's text for an errno value.
std::string ОписаниеОшибки(int код);

} // namespace Файлы

// Files written whole or not at all, read with a bound, and found by their exact stored name.
// Plain C++, no Qt: game.ini and every file kept beside it go through here.
#pragma once

#include "platform/texts.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Файлы {

struct Ошибка {
    std::filesystem::path путь; // the file that could not be written
    std::string причина;        // the failed step and the system's reason, one line
    Сообщение текст{};          // причина, to be translated for a message box
};

// The file that путь stands for: путь itself, or the end of its chain of symbolic links (which
// may not exist yet). Nothing, with ec set, for a loop or a link that cannot be read.
std::optional<std::filesystem::path> КонечнаяЦель(const std::filesystem::path& путь,
                                                  std::error_code& ec);

// Writes папка/имя atomically: a temporary file beside it, flushed to disk, then renamed over
// the old one, so a failure, a kill or a full disk leaves the old file whole. A symbolic link
// stays: the file at its end is replaced, the temporary made beside that file. On failure the
// temporary is removed and the error is returned; nothing is thrown. A folder deleted while the
// game runs is made again, and сообщить (standard error when empty) hears it.
[[nodiscard]] std::optional<Ошибка>
ЗаписатьАтомарно(const std::filesystem::path& папка, const std::filesystem::path& имя,
                 std::string_view байты,
                 const std::function<void(const std::string&)>& сообщить = {});

// Makes папка again when nothing is there any more (the player deleted it while the game ran):
// the line to say, or nothing when it was there or could not be made (the write that follows
// says why).
std::optional<std::string> ВернутьПапку(const std::filesystem::path& папка);

// Removes the temporary files a killed writer of путь left beside the file путь stands for. Only
// under the file's lock, when no other writer can be midway.
void УбратьВременные(const std::filesystem::path& путь);

// A damaged file set aside: папка/имя renamed to имя.bad, or имя.bad.1, .2, … when that is
// taken (a link counts as taken), so it is never written over. ошибка when it could not be.
// A link stays where it is: the file at its end is renamed, beside itself, and the next write
// makes a fresh one there for the link to lead to.
struct Отложенный {
    std::filesystem::path куда;
    std::error_code ошибка;
};
Отложенный ОтложитьВсторону(const std::filesystem::path& папка, const std::filesystem::path& имя);

// The same, said in one line through сообщить: перенесён (%1 the file, %2 причина, %3 where it
// went) or, when it could not be moved, неПеренесён (the same, and %4 why not), texts of the
// context "Файлы".
Отложенный ОтложитьИСказать(const std::filesystem::path& папка, const std::filesystem::path& имя,
                            const std::string& причина, const char* перенесён,
                            const char* неПеренесён,
                            const std::function<void(const std::string&)>& сообщить);

// Whether a file can be created in папка, found out by creating and removing one.
bool МожноПисать(const std::filesystem::path& папка);

// True when the listing of папка holds an ordinary file whose stored name is exactly имя (case
// significant; a directory or, on Windows, a hidden or system file does not count).
bool ЕстьФайл(const std::filesystem::path& папка, const std::filesystem::path& имя);

// Why папка/имя is there but is no ordinary file that can be read (a folder, a link loop, a
// name in a folder without search permission), for a message; empty when it is a file, or when
// there is nothing of that name (a link to a file not made yet counts as nothing). Never throws.
std::string НеФайл(const std::filesystem::path& папка, const std::filesystem::path& имя);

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

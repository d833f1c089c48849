// The choice of the folder that keeps game.ini. Plain C++, no Qt.
#pragma once

#include <filesystem>
#include <string_view>

namespace ФайлНастроек {

// The per-user folder: $XDG_CONFIG_HOME/mirvak or ~/.config/mirvak, on Windows %APPDATA%\mirvak.
// Empty when the environment names no such place. Not created here.
std::filesystem::path ПапкаПользователя();

// The file an installed copy carries in its program folder (the package and `cmake --install`
// put it there); a build tree or an unpacked zip has none.
inline constexpr std::string_view ЗнакУстановки = "installed-copy";

// Whether the program in папкаПрограммы is an installed copy.
bool Установлена(const std::filesystem::path& папкаПрограммы);

// Where game.ini is read at start and written from then on.
// - An installed copy never writes its program folder, whoever runs it: it writes the per-user
//   folder (made when missing) and reads the per-user game.ini, or, until there is one, the
//   program folder's as the starting values.
// - Any other copy (the build tree, an unpacked zip) keeps game.ini beside the program when that
//   folder can be written. When it cannot, the file is written to the per-user folder and read
//   from whichever of the two holds the newer game.ini.
struct МестаНастроек {
    std::filesystem::path чтение;
    std::filesystem::path запись; // empty: nowhere to write (an installed copy without HOME)
    // True when the start reads the program folder's file but the exit writes elsewhere: the
    // one moment worth naming the per-user path to the player.
    bool переезд = false;
    bool установлена = false;
};

// Call once at start and keep the answer, so every write goes where the start decided.
МестаНастроек ВыбратьМеста(const std::filesystem::path& папкаПрограммы);

// The folder to read имя (a file kept beside game.ini) from: the folder written, once it holds
// an entry of that name (even one that cannot be read, which then says why), else the folder
// read at start, so a program folder's file gives the starting values. Never throws.
std::filesystem::path ПапкаЧтения(const МестаНастроек& места, const std::filesystem::path& имя);

} // namespace ФайлНастроек

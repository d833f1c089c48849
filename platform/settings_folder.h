// The choice of the folder that keeps game.ini. Plain C++, no Qt.
#pragma once

#include <filesystem>

namespace ФайлНастроек {

// The per-user folder: $XDG_CONFIG_HOME/mirvak or ~/.config/mirvak, on Windows %APPDATA%\mirvak.
// Empty when the environment names no such place. Not created here.
std::filesystem::path ПапкаПользователя();

// Where game.ini is read at start and written from then on. Both are the program's own folder
// when it can be written. When it cannot, the file is written to the per-user folder (made when
// missing), and read from whichever of the two holds the newer game.ini, so a copy installed
// with its settings in a read-only folder starts from them once and then from the player's own.
struct МестаНастроек {
    std::filesystem::path чтение;
    std::filesystem::path запись;
    // True when the start reads the program folder's file but the exit writes elsewhere: the
    // one moment worth naming the per-user path to the player.
    bool переезд = false;
};

// Call once at start and keep the answer, so every write goes where the start decided.
МестаНастроек ВыбратьМеста(const std::filesystem::path& папкаПрограммы);

} // namespace ФайлНастроек

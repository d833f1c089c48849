// The choice of the folder that keeps game.ini. Plain C++, no Qt.
#pragma once

#include <filesystem>

namespace ФайлНастроек {

// The per-user folder: $XDG_CONFIG_HOME/mirvak or ~/.config/mirvak, on Windows %APPDATA%\mirvak.
// Empty when the environment names no such place. Not created here.
std::filesystem::path ПапкаПользователя();

// The folder to read at start and write at exit: the program's own when it holds game.ini or
// can be written, otherwise the per-user folder, created when missing. Call once at start and
// keep the answer, so the exit writes where the start read.
std::filesystem::path ВыбратьПапку(const std::filesystem::path& папкаПрограммы);

} // namespace ФайлНастроек

// The program's start: the command line answered, then the game with its windows, its settings,
// its records and every way it ends.
#pragma once

#include "platform/command_line.h"
#include "windows/language.h"

#include <optional>

namespace Запуск {

// --help, --version or a command line that cannot be understood, answered without a window:
// the exit status, or none when the game is to start.
std::optional<int> ОтветитьБезОкна(const Переводы& переводы, const ПараметрыЗапуска& параметры);

// The game, until it ends: its exit status. программа is argv[0]. Needs a way to a display.
int Играть(const char* программа, const ПараметрыЗапуска& параметры, Переводы& переводы);

} // namespace Запуск

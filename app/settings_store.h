// The settings store of the program: game.ini read at the start and written at every end, and
// options.ini beside it, each failure told once, in one place.
#pragma once

#include "platform/settings_folder.h"
#include "platform/settings_text.h"
#include "windows/main_window.h"

#include <filesystem>

namespace Запуск {

// The five values of game.ini as the game holds them.
ФайлНастроек::Значения ЗначенияИгры(const Игра& игра);

// Writes папка/game.ini. A failure is named on standard error, and in a message box when
// показать is true (a player is there to read it); nothing is thrown.
void ЗаписатьНастройки(const std::filesystem::path& папка, const ФайлНастроек::Значения& з,
                       bool показать);

// game.ini read at the start (the defaults written at once on a first start) and written at
// exit; options.ini read at the start and written at each change. безОкон is true while the
// game ends without the player (a signal, the session, the display gone): no message box then.
ХранилищеНастроек Хранилище(const ФайлНастроек::МестаНастроек& места, const bool& безОкон);

} // namespace Запуск

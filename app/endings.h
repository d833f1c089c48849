// Every way the game ends writes the settings as Выход does: a signal, the session ending, the
// application quitting, the X server gone (Qt's X11 plugin then calls exit(1) from inside
// the event loop, past every handler) and the Wayland compositor gone (its plugin calls _exit).
#pragma once

#include "windows/main_window.h"

#include <QApplication>
#include <filesystem>

namespace Запуск {

// Wires every ending of форма's run to the settings; безОкон is set while nobody is there to
// answer a message box. Call once, with the window loaded and before the event loop.
void ЛовитьЗавершения(QApplication& приложение, Form1& форма, const ХранилищеНастроек& настройки,
                      const Игра& игра, const std::filesystem::path& папкаНастроек,
                      bool& безОкон);

// After the event loop: the last write of the exit hook is no longer needed.
void ЗавершенияСняты();

} // namespace Запуск

// Starting without a display: said in one line with status 1, never Qt's abort.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Переводы;

namespace Запуск {

// Whether Qt has a way to a display: on X11 and Wayland systems, one of the variables or a
// platform named on the command line (дляQt, the arguments left for Qt). Elsewhere the platform
// is always there.
bool ЕстьПутьКЭкрану(const std::vector<std::string>& дляQt);

// While the application is being made, Qt's platform messages are held back: when no platform
// starts, the first of them is the reason, said in one line, and the program ends with status 1
// instead of Qt's abort and its core dump. When the start succeeds they are passed on.
// переводы (kept until ОтпуститьСообщенияQt) speak the line.
void ЗадержатьСообщенияQt(const Переводы& переводы);
void ОтпуститьСообщенияQt();

// How the window's picture reaches an X server, chosen before the application connects to it.
// Through shared memory (MIT-SHM) Qt has to wait for the server's answer whenever it paints
// again a place it sent a moment before: the clock's counter, every second, then woke the game
// three times instead of once. Sent through the connection, a window of a board the dialogs
// can make (up to 30 × 24) costs a fraction of a millisecond more to repaint whole, and no
// answer; a larger board (game.ini only) keeps shared memory, which its full repaints need.
// Reads game.ini from where the start reads it (папкаПрограммы, the program's folder) and sets
// QT_XCB_NO_MITSHM, Qt's own switch, unless the environment already holds it. True when it set it.
bool ВыбратьПередачуКартинок(const std::filesystem::path& папкаПрограммы);
// Takes the switch away again once the application has connected, so that programs the game
// starts get the desktop's environment. установлен: what ВыбратьПередачуКартинок returned.
void ВернутьПередачуКартинок(bool установлен);

// On Wayland, where the compositor draws the windows' frames itself (it offers xdg-decoration),
// Qt is told to draw none (QT_WAYLAND_DISABLE_WINDOWDECORATION). Qt 6.4 otherwise loads its EGL
// integration only to ask whether it could draw them, and Mesa's libraries cost a raster game
// a third of its first frame. Asks the compositor before the application connects; leaves the
// player's own setting. True when it set the switch.
bool ВыбратьРамкиОкон(const std::vector<std::string>& дляQt);
// Once the window is shown (Qt has read the switch), takes it away again, so that programs the
// game starts get the desktop's environment.
void ВернутьРамкиОкон(bool установлен);

// Qt 6.4's Wayland plugin can hang as the application is destroyed: its event thread waits for
// a read of the connection that the main thread, past its loop, never does (about one exit in
// twenty-five here, the settings written already and the window gone). Made right after the
// application, this is destroyed right before it, when everything of the game's is gone: on
// Wayland it ends the process there, with the status of the run.
class КонецБезОжидания {
  public:
    int код = 0;
    КонецБезОжидания() = default;
    КонецБезОжидания(const КонецБезОжидания&) = delete;
    КонецБезОжидания& operator=(const КонецБезОжидания&) = delete;
    ~КонецБезОжидания();
};

} // namespace Запуск

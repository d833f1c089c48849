#include "app/endings.h"

#include "app/end_signals.h"
#include "app/settings_store.h"

#include <QSessionManager>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <utility>

namespace Запуск {

namespace {

// The last write, for an end that skips every handler: Qt's X11 plugin calls exit(1) from inside
// the event loop when the connection to the X server breaks. This runs on the main thread then,
// while the game is still whole; it writes the file with no Qt and no window.
std::function<void()> приАварийномВыходе;
std::mutex последняяЗапись;
void ЗаписатьПоследний() {
    // A second caller waits for the first to finish the file.
    const std::lock_guard замок(последняяЗапись);
    if (приАварийномВыходе) std::exchange(приАварийномВыходе, nullptr)();
}
extern "C" void ПриВыходе() {
    ЗаписатьПоследний();
}

// Qt's Wayland plugin, when the connection to the compositor breaks, says so and calls _exit,
// past even the exit hook, from whichever thread found it (its event thread and the main one
// can both): the message is the only word of it. The file is written then; the message is
// said once.
QtMessageHandler прежнийОбработчик = nullptr;
void ПриСообщенииQt(QtMsgType вид, const QMessageLogContext& контекст, const QString& текст) {
    if (вид == QtWarningMsg && текст.startsWith(QLatin1String("The Wayland connection"))) {
        // Said first: the other thread may end the process as soon as the file is written.
        static std::atomic<bool> сказано{false};
        if (!сказано.exchange(true)) прежнийОбработчик(вид, контекст, текст);
        ЗаписатьПоследний();
        return;
    }
    прежнийОбработчик(вид, контекст, текст);
}

} // namespace

void ЛовитьЗавершения(QApplication& приложение, Form1& форма, const ХранилищеНастроек& настройки,
                      const Игра& игра, const std::filesystem::path& папкаНастроек,
                      bool& безОкон) {
    // However the game ends, the settings are written as by Выход, and a game left after its
    // first press counts as lost. What an open dialog has not confirmed is not in the game's
    // values, so it is not kept.
    Завершение::ЛовитьСигналы([&форма, &безОкон] {
        безОкон = true;
        форма.close(); // writes the settings and leaves every event loop, a dialog's too
    });
    // The session ends: write now, as the session may end the process without another word.
    QObject::connect(&приложение, &QGuiApplication::commitDataRequest, &форма,
                     [&настройки, &игра, &безОкон, &форма](QSessionManager&) {
                         безОкон = true;
                         форма.БроситьИгру();
                         if (настройки.сохранить) настройки.сохранить(игра);
                         безОкон = false;
                     });
    QObject::connect(&приложение, &QCoreApplication::aboutToQuit, &форма, [&форма, &безОкон] {
        безОкон = true;
        форма.Form_Unload();
    });
    приАварийномВыходе = [&игра, папкаНастроек, &форма] {
        форма.БроситьИгру(); // the statistics file: plain C++, no window
        ЗаписатьНастройки(папкаНастроек, ЗначенияИгры(игра), false);
    };
    std::atexit(&ПриВыходе);
    прежнийОбработчик = qInstallMessageHandler(&ПриСообщенииQt);
}

void ЗавершенияСняты() {
    qInstallMessageHandler(std::exchange(прежнийОбработчик, nullptr));
    const std::lock_guard замок(последняяЗапись);
    приАварийномВыходе = nullptr;
}

} // namespace Запуск

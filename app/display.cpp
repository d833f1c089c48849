/*
 * Tells whether Qt can reach a display, holds back its platform messages while the application is
 * made, and picks how pictures travel to an X server. The held messages and the earlier handler
 * live in static members, so holding and releasing go as a pair around the making of the
 * application. The picture choice lives in the environment, and its bool result tells the undoing
 * call whether there is anything to remove.
 */
#include "app/display.h"

#include "core/game_state.h"
#include "platform/settings_folder.h"
#include "platform/settings_text.h"
#include "windows/language.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace Запуск {

bool ЕстьПутьКЭкрану(const std::vector<std::string>& дляQt) {
#if defined(__unix__) && !defined(__APPLE__)
    // Whole arguments are compared, so "-platform=x" matches only once split in two.
    for (const auto& а : дляQt)
        if (а == "-platform" || а == "--platform" || а == "-display" || а == "--display")
            return true;
    // A variable set but empty counts as absent. The display itself is not tried here.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    (void)дляQt;
    return true;
#endif
}

namespace {

struct СообщенияЗапуска {
    struct Сообщение {
        QtMsgType вид;
        // An owned copy, as the message is replayed after the logging call has returned.
        QByteArray категория;
        const char* файл; // literals of the code that logged them
        int строка;
        const char* функция;
        QString текст;
    };
    static inline QtMessageHandler прежний = nullptr;
    static inline const Переводы* переводы = nullptr;
    static inline std::vector<Сообщение> отложенные;

    static void Принять(QtMsgType вид, const QMessageLogContext& контекст, const QString& текст) {
        const QByteArray категория(контекст.category ? контекст.category : "");
        if (вид == QtFatalMsg) {
            QString причина = текст.section(QLatin1Char('\n'), 0, 0);
            // The first held message above debug and info gives the reason: after a debug line and
            // two warnings, the first warning. With none, the fatal text's first line stays.
            for (const auto& с : отложенные)
                if (с.вид != QtDebugMsg && с.вид != QtInfoMsg) {
                    причина = с.текст;
                    break;
                }
            const QString строка =
                переводы ? переводы->Перевести("КоманднаяСтрока",
                                               QT_TRANSLATE_NOOP("КоманднаяСтрока",
                                                                 "mirvak: нет экрана: %1"))
                         : QStringLiteral("mirvak: %1");
            std::fprintf(stderr, "%s\n", строка.arg(причина).toLocal8Bit().constData());
            std::fflush(stderr);
            // Returning would let Qt abort; _Exit also skips the atexit handlers.
            std::_Exit(1);
        }
        if (категория.startsWith("qt.qpa")) {
            отложенные.push_back(
                {вид, категория, контекст.file, контекст.line, контекст.function, текст});
            return;
        }
        прежний(вид, контекст, текст);
    }
    static void Начать() { прежний = qInstallMessageHandler(&Принять); }
    static void Закончить() {
        // Restored before the replay, so a message logged meanwhile cannot grow the list being
        // walked.
        qInstallMessageHandler(прежний);
        for (const auto& с : отложенные) {
            const QMessageLogContext контекст(с.файл, с.строка, с.функция, с.категория.constData());
            прежний(с.вид, контекст, с.текст);
        }
        отложенные.clear();
    }
};

} // namespace

void ЗадержатьСообщенияQt(const Переводы& переводы) {
    СообщенияЗапуска::переводы = &переводы;
    СообщенияЗапуска::Начать();
}

void ОтпуститьСообщенияQt() {
    СообщенияЗапуска::Закончить();
}

namespace {
constexpr char ПереключательQt[] = "QT_XCB_NO_MITSHM";
} // namespace

bool ВыбратьПередачуКартинок(const std::filesystem::path& папкаПрограммы) {
    if (qEnvironmentVariableIsSet(ПереключательQt)) return false; // the player's own choice
    // Its messages wait for the start's own reading of the file, which says them once.
    const auto з = ФайлНастроек::Прочитать(ФайлНастроек::ВыбратьМеста(папкаПрограммы).чтение)
                       .значения;
    // One side over its limit is enough: with 30 × 24, a 31 × 10 board returns false.
    if (з.Ширина > НаибольшаяШиринаДиалога || з.Высота > НаибольшаяВысотаДиалога) return false;
    return qputenv(ПереключательQt, "1");
}

void ВернутьПередачуКартинок(bool установлен) {
    if (установлен) qunsetenv(ПереключательQt);
}

} // namespace Запуск

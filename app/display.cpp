/*
 * Surrounds the making and the end of the QApplication with environment switches, a temporary
 * message handler and a last exit. Each switch is a pair of calls: the first sets a variable the
 * environment lacks and returns whether it did, the second takes that bool and unsets it. Messages
 * held meanwhile live in static members, so ЗадержатьСообщенияQt and ОтпуститьСообщенияQt must
 * bracket the application's constructor.
 */
#include "app/display.h"

#include "core/game_state.h"
#include "platform/settings_folder.h"
#include "platform/settings_text.h"
#include "windows/language.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef MIRVAK_WAYLAND
#include <QGuiApplication>
#include <wayland-client.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Запуск {

bool ЕстьПутьКЭкрану(const std::vector<std::string>& дляQt) {
#if defined(__unix__) && !defined(__APPLE__)
    // Whole arguments are compared: "-platform" followed by "xcb" is found, a single
    // "-platform=xcb" is not.
    for (const auto& а : дляQt)
        if (а == "-platform" || а == "--platform" || а == "-display" || а == "--display")
            return true;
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
        // Copied, as the context lends a bare pointer; Закончить lends this copy to a new context.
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
        // Tested before the category, so that a fatal message is never just held. Qt aborts once
        // the handler returns from one, hence the exit in here.
        if (вид == QtFatalMsg) {
            QString причина = текст.section(QLatin1Char('\n'), 0, 0);
            // The first held message above debug and info replaces the fatal text: after a debug
            // line and two warnings, the first warning is the reason printed.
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
        // Put back before the replay: a message logged during it would otherwise be appended to
        // the list being walked.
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
    // Set before the handler goes in, which may need it from its first message on.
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
    // A variable set to an empty value counts as set here, unlike in ЕстьПутьКЭкрану.
    if (qEnvironmentVariableIsSet(ПереключательQt)) return false; // the player's own choice
    // Its messages wait for the start's own reading of the file, which says them once.
    const auto з = ФайлНастроек::Прочитать(ФайлНастроек::ВыбратьМеста(папкаПрограммы).чтение)
                       .значения;
    // One side over its limit is enough: with limits of 30 and 24, a 30 × 24 board gets the switch
    // and 31 × 10 does not.
    if (з.Ширина > НаибольшаяШиринаДиалога || з.Высота > НаибольшаяВысотаДиалога) return false;
    // A failed set returns false too, so nothing is removed later.
    return qputenv(ПереключательQt, "1");
}

void ВернутьПередачуКартинок(bool установлен) {
    if (установлен) qunsetenv(ПереключательQt);
}

namespace {

constexpr char БезРамокQt[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

#ifdef MIRVAK_WAYLAND
// Whether Qt is to start on Wayland: the platform named on the command line, in QT_QPA_PLATFORM,
// or, with neither, the session's (Qt's own order).
bool НаWayland(const std::vector<std::string>& дляQt) {
    // The bound keeps i + 1 inside the list: a "-platform" that comes last has no value and is
    // passed over. The first one with a value decides, by prefix: "wayland-egl" counts.
    for (std::size_t i = 0; i + 1 < дляQt.size(); ++i)
        if (дляQt[i] == "-platform" || дляQt[i] == "--platform")
            return дляQt[i + 1].rfind("wayland", 0) == 0;
    const QByteArray платформа = qgetenv("QT_QPA_PLATFORM");
    if (!платформа.isEmpty()) return платформа.startsWith("wayland");
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland";
}

void ПриГлобальном(void* данные, wl_registry*, std::uint32_t, const char* интерфейс,
                   std::uint32_t) {
    if (std::strcmp(интерфейс, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(данные) = true;
}
// libwayland calls through the listener's table, so this entry must be filled though removals
// don't matter here.
void ПриУдалённом(void*, wl_registry*, std::uint32_t) {}

// One round trip to the compositor Qt will connect to: a fraction of a millisecond.
bool КомпозиторРисуетРамки() {
    wl_display* экран = wl_display_connect(nullptr);
    if (!экран) return false;
    bool есть = false;
    static const wl_registry_listener слушатель{&ПриГлобальном, &ПриУдалённом};
    wl_registry* реестр = wl_display_get_registry(экран);
    wl_registry_add_listener(реестр, &слушатель, &есть);
    // Blocks until the compositor has answered, and ПриГлобальном runs inside this call; without
    // it есть would still be false.
    wl_display_roundtrip(экран);
    wl_registry_destroy(реестр);
    wl_display_disconnect(экран);
    return есть;
}
#endif

} // namespace

bool ВыбратьРамкиОкон(const std::vector<std::string>& дляQt) {
#ifdef MIRVAK_WAYLAND
    // The cheap tests come first, so a connection is opened only when its answer can matter.
    if (qEnvironmentVariableIsSet(БезРамокQt) || !НаWayland(дляQt) || !КомпозиторРисуетРамки())
        return false;
    return qputenv(БезРамокQt, "1");
#else
    (void)дляQt;
    return false;
#endif
}

void ВернутьРамкиОкон(bool установлен) {
    if (установлен) qunsetenv(БезРамокQt);
}

КонецБезОжидания::~КонецБезОжидания() {
#ifdef MIRVAK_WAYLAND
    // The application still exists here, being destroyed after this object. On other platforms its
    // ordinary destruction follows.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check(); // the check the exit would have made
#endif
    // Skips exit hooks and static destructors and need not flush streams, hence the flush above.
    // код must be set before this object goes, or the status is 0.
    std::_Exit(код);
#endif
}

} // namespace Запуск

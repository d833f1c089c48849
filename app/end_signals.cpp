#include "app/end_signals.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <atomic>
#else
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Завершение {
namespace {

std::function<void()>& Действие() {
    static std::function<void()> действие;
    return действие;
}

void Выполнить() {
    // Taken out first: a signal that comes while the settings are written finds nothing to do.
    auto действие = std::exchange(Действие(), nullptr);
    if (действие) действие();
}

#ifdef _WIN32

std::atomic<bool> выполнено{false};

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI ПриСобытииКонсоли(DWORD событие) {
    switch (событие) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    // The next event takes the system's default: the process ends at once.
    SetConsoleCtrlHandler(&ПриСобытииКонсоли, FALSE);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            Выполнить();
            выполнено = true;
        },
        Qt::QueuedConnection);
    // For a closing console the system ends the process as soon as this returns: wait for the
    // settings to be written (the system allows about five seconds).
    if (событие == CTRL_CLOSE_EVENT || событие == CTRL_LOGOFF_EVENT ||
        событие == CTRL_SHUTDOWN_EVENT)
        for (int i = 0; i < 90 && !выполнено; ++i)
            Sleep(50);
    return TRUE;
}

} // namespace

void ЛовитьСигналы(std::function<void()> завершить) {
    Действие() = std::move(завершить);
    SetConsoleCtrlHandler(&ПриСобытииКонсоли, TRUE);
}

#else

int трубка[2] = {-1, -1}; // the handler writes the signal's number; the main loop reads it

extern "C" void ПриСигнале(int номер) {
    const int прежняя = errno;
    const auto байт = static_cast<unsigned char>(номер);
    [[maybe_unused]] const auto записано = ::write(трубка[1], &байт, 1);
    // The next one of the same kind ends the program at once.
    struct sigaction обычная {};
    обычная.sa_handler = SIG_DFL;
    sigemptyset(&обычная.sa_mask);
    ::sigaction(номер, &обычная, nullptr);
    errno = прежняя;
}

bool ОткрытьТрубку() {
    if (::pipe(трубка) != 0) return false;
    for (int fd : трубка) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

} // namespace

void ЛовитьСигналы(std::function<void()> завершить) {
    Действие() = std::move(завершить);
    if (трубка[0] < 0 && !ОткрытьТрубку()) return; // without a pipe the signals stay as they were
    auto* уведомитель =
        new QSocketNotifier(трубка[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(уведомитель, &QSocketNotifier::activated, уведомитель, [] {
        unsigned char байты[16];
        while (::read(трубка[0], байты, sizeof байты) > 0) {
        }
        Выполнить();
    });
    struct sigaction наша {};
    наша.sa_handler = &ПриСигнале;
    sigfillset(&наша.sa_mask);
    наша.sa_flags = SA_RESTART;
    for (int номер : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal ignored from the start stays ignored: nohup, or Ctrl+C of a shell that ran
        // us in the background.
        struct sigaction прежняя {};
        ::sigaction(номер, nullptr, &прежняя);
        if (прежняя.sa_handler != SIG_IGN) ::sigaction(номер, &наша, nullptr);
    }
}

#endif

} // namespace Завершение

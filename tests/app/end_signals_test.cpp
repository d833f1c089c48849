// Ending the game by a signal, in a child process of its own: the rules of the handler that a
// game's end depends on, where a running game cannot show them (one that hangs, nohup).
#include "app/end_signals.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

// A child with an event loop and the game's signal handling, whose ending action writes one
// byte to the pipe and then does what тогда says. ignored: signals the child ignores before it
// starts, as nohup leaves them.
struct Ребёнок {
    pid_t pid = -1;
    int трубка[2] = {-1, -1};

    Ребёнок(bool зависнуть, std::initializer_list<int> ignored) {
        EXPECT_EQ(::pipe(трубка), 0);
        pid = ::fork();
        if (pid != 0) {
            ::close(трубка[1]);
            return;
        }
        ::close(трубка[0]);
        for (int номер : ignored)
            ::signal(номер, SIG_IGN);
        int argc = 1;
        char имя[] = "end_signals_child";
        char* argv[] = {имя, nullptr};
        QCoreApplication приложение(argc, argv);
        Завершение::ЛовитьСигналы([&] {
            const char байт = 'e';
            [[maybe_unused]] auto n = ::write(трубка[1], &байт, 1);
            // A save that never returns: only the signal's default action can end this.
            while (зависнуть)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            QCoreApplication::quit();
        });
        // Ready: the handlers are in place.
        QTimer::singleShot(0, [&] {
            const char байт = 'r';
            [[maybe_unused]] auto n = ::write(трубка[1], &байт, 1);
        });
        QTimer::singleShot(20'000, [] { ::_exit(9); }); // never outlive the test
        приложение.exec();
        ::_exit(0);
    }
    ~Ребёнок() {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        ::close(трубка[0]);
    }

    // The next byte the child writes within мс, or 0.
    char Байт(int мс) {
        pollfd p{трубка[0], POLLIN, 0};
        if (::poll(&p, 1, мс) <= 0) return 0;
        char байт = 0;
        return ::read(трубка[0], &байт, 1) == 1 ? байт : 0;
    }
    // The child's end within мс: its wait status, or -1 while it still runs.
    int Конец(int мс) {
        for (int i = 0; i < мс / 10; ++i) {
            int статус = 0;
            if (::waitpid(pid, &статус, WNOHANG) == pid) {
                pid = -1;
                return статус;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
};

// The first SIGTERM asks the game to save and end; while that hangs, a second one ends it at
// once, as the handler has handed the signal back to the system.
TEST(СигналыКонца, ВторойSIGTERMЗавершаетЗависшуюИгру) {
    Ребёнок р(true, {});
    ASSERT_EQ(р.Байт(5000), 'r');
    ::kill(р.pid, SIGTERM);
    ASSERT_EQ(р.Байт(5000), 'e') << "the first SIGTERM did not reach the ending";
    ::kill(р.pid, SIGTERM);
    const int статус = р.Конец(5000);
    ASSERT_NE(статус, -1) << "a second SIGTERM did not end a game that hangs";
    EXPECT_TRUE(WIFSIGNALED(статус) && WTERMSIG(статус) == SIGTERM);
}

// Under nohup SIGHUP is ignored from the start, and stays so; SIGTERM still ends the game.
TEST(СигналыКонца, СигналПропущенныйСНачалаОстаётсяПропущенным) {
    Ребёнок р(false, {SIGHUP});
    ASSERT_EQ(р.Байт(5000), 'r');
    ::kill(р.pid, SIGHUP);
    EXPECT_EQ(р.Байт(300), 0) << "the ignored SIGHUP ended the game";
    EXPECT_EQ(р.Конец(0), -1);
    ::kill(р.pid, SIGTERM);
    EXPECT_EQ(р.Байт(5000), 'e');
    const int статус = р.Конец(5000);
    EXPECT_TRUE(WIFEXITED(статус) && WEXITSTATUS(статус) == 0);
}

#else

TEST(СигналыКонца, ТолькоPOSIX) {
    GTEST_SKIP() << "Windows ends a console program by its console events, not by signals";
}

#endif

} // namespace

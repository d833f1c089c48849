// Another game stuck in its write while it holds the lock (a slow fsync, a network folder): this
// game never writes without the lock, never freezes its window for it, and loses nothing.
// fsync is wrapped (-Wl,--wrap=fsync): the holder's thread stops in it until the test lets go.
#include "platform/records_file.h"
#include "platform/statistics.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

extern "C" int __real_fsync(int fd);

namespace {

std::mutex замок;
std::condition_variable сигнал;
std::thread::id застрявший;     // the thread whose fsync waits
bool отпустить = false;
std::atomic<bool> застрял{false}; // it waits now

} // namespace

extern "C" int __wrap_fsync(int fd) {
    if (std::this_thread::get_id() == застрявший) {
        std::unique_lock<std::mutex> ждать(замок);
        застрял = true;
        сигнал.wait(ждать, [] { return отпустить; });
    }
    return __real_fsync(fd);
}

namespace {

using namespace std::chrono_literals;
const Рекорды::Доска Новичок{8, 8, 10};

class ЗастрявшийЗамок : public ПапкаТеста {
  protected:
    // A game that takes the lock of statistics.ini and stops before its rename.
    void Застрять() {
        if (держатель.joinable()) держатель.join();
        отпустить = false;
        застрял = false;
        держатель = std::thread([this] {
            {
                std::lock_guard<std::mutex> з(замок);
                застрявший = std::this_thread::get_id();
            }
            Статистика::Файл ф(папка);
            ф.сообщить = [](const std::string&) {};
            ф.Учесть({Новичок, false, 0});
        });
        for (int i = 0; i < 500 && !застрял; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(застрял);
    }
    static void Освободить() {
        {
            std::lock_guard<std::mutex> з(замок);
            отпустить = true;
            застрявший = {};
        }
        сигнал.notify_all();
    }
    void Отпустить() {
        Освободить();
        if (держатель.joinable()) держатель.join();
    }
    void TearDown() override {
        Отпустить();
        ПапкаТеста::TearDown();
    }
    template <class Х> Х Открыть() {
        Х х(папка);
        х.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
        return х;
    }
    static std::chrono::milliseconds Время(const std::function<void()>& что) {
        const auto было = std::chrono::steady_clock::now();
        что();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - было);
    }

    std::thread держатель;
    std::vector<std::string> сообщения;
};

TEST_F(ЗастрявшийЗамок, TheOtherGameWaitsNoLongerThanAMomentWritesNothingUnlockedAndLosesNothing) {
    Застрять();
    auto ф = Открыть<Статистика::Файл>();
    // Well under a second, though the lock stays taken (the wait itself is 100 ms).
    for (const bool победа : {true, true})
        EXPECT_LT(Время([&] { EXPECT_TRUE(ф.Учесть({Новичок, победа, 1000})); }), 400ms);
    EXPECT_TRUE(ф.ЕстьОтложенное());
    EXPECT_FALSE(std::filesystem::exists(папка / "statistics.ini"));
    EXPECT_EQ(ф.Прочитать().Счёт(Новичок).выиграно, 2); // shown already
    ASSERT_EQ(сообщения.size(), 1u);                    // said once, about the lock
    EXPECT_NE(сообщения[0].find("блокировку"), std::string::npos) << сообщения[0];
    EXPECT_NE(сообщения[0].find("другая игра"), std::string::npos) << сообщения[0];

    Отпустить(); // the stuck game writes its one loss
    EXPECT_EQ(Открыть<Статистика::Файл>().Прочитать().Счёт(Новичок).сыграно, 1);
    EXPECT_TRUE(ф.Учесть({Новичок, false, 0})); // the next write takes the lock: all of them
    EXPECT_FALSE(ф.ЕстьОтложенное());
    EXPECT_EQ(Открыть<Статистика::Файл>().Прочитать().Счёт(Новичок),
              (Статистика::Счёт{4, 2, 0, 2, 2000}));
}

// The record and its name held back by the lock are written when it is free, at exit at the
// latest; a lock never freed by then is said to have lost them.
TEST_F(ЗастрявшийЗамок, AtExitWhatWasHeldBackIsWrittenOrSaidLost) {
    Застрять();
    {
        auto к = Открыть<Рекорды::Книга>();
        // The records' lock is another file: this one is free. Statistics wait.
        auto ф = Открыть<Статистика::Файл>();
        EXPECT_TRUE(ф.Учесть({Новичок, true, 700}));
        const auto победа = Рекорды::ДобавитьПобеду(к, Новичок, 700, {2026, 12, 22}, "anna");
        ASSERT_TRUE(победа);
        EXPECT_EQ(Рекорды::НазватьПобеду(к, *победа, "Анна"), 0u);
        std::thread([] {
            std::this_thread::sleep_for(300ms);
            Освободить();
        }).detach();
    } // the game ends here: ф waits for the lock as long as an exit may
    EXPECT_EQ(Открыть<Статистика::Файл>().Прочитать().Счёт(Новичок), (Статистика::Счёт{2, 1, 1, 1, 700}));
    EXPECT_EQ(Открыть<Рекорды::Книга>().Открыть().Записи(Новичок).at(0).имя, "Анна");

    сообщения.clear();
    Застрять();
    {
        auto ф = Открыть<Статистика::Файл>();
        EXPECT_TRUE(ф.Учесть({Новичок, true, 700}));
    }
    ASSERT_EQ(сообщения.size(), 2u);
    EXPECT_NE(сообщения[1].find("не записаны"), std::string::npos) << сообщения[1];
}

} // namespace

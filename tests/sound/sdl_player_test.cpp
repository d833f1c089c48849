// The real player under SDL's disk driver, whose output file shows what reached the device.
#include "sound/sdl_player.h"
#include "tests/support/environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <numbers>
#include <iostream>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Звуковой::ПроигрывательSDL;

namespace {

void Добавить(std::string& s, std::uint32_t v, int байтов) {
    for (int i = 0; i < байтов; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A 16-bit mono RIFF image at 44100 Hz whose samples come from звук(i).
template <class Звук> std::string Волна(double секунды, Звук звук) {
    const auto n = static_cast<std::uint32_t>(44100 * секунды);
    std::string s = "RIFF";
    Добавить(s, 36 + 2 * n, 4);
    s += "WAVEfmt ";
    Добавить(s, 16, 4);
    Добавить(s, 1, 2);         // PCM
    Добавить(s, 1, 2);         // mono
    Добавить(s, 44100, 4);     // rate
    Добавить(s, 44100 * 2, 4); // bytes a second
    Добавить(s, 2, 2);
    Добавить(s, 16, 2);
    s += "data";
    Добавить(s, 2 * n, 4);
    for (std::uint32_t i = 0; i < n; ++i)
        Добавить(s, static_cast<std::uint16_t>(звук(i)), 2);
    return s;
}

std::string Постоянная(std::int16_t уровень, double секунды) {
    return Волна(секунды, [=](std::uint32_t) { return уровень; });
}

// Runs each test under the disk driver, writing into a file of its own.
class ДисковыйВывод : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        файл = fs::temp_directory_path() / ("mirvak-disk-" + std::to_string(rd()) + ".raw");
        Тест::Переменная("SDL_AUDIODRIVER", "disk");
        Тест::Переменная("SDL_DISKAUDIOFILE", файл.string().c_str());
    }
    void TearDown() override { fs::remove(файл); }

    // The device's samples (signed 16-bit, as the player opens it), read once it has closed.
    std::vector<std::int16_t> Вывод() const {
        std::ifstream f(файл, std::ios::binary);
        std::vector<std::int16_t> отсчёты;
        std::int16_t v;
        while (f.read(reinterpret_cast<char*>(&v), sizeof v))
            отсчёты.push_back(v);
        return отсчёты;
    }
    fs::path файл;
};

TEST_F(ДисковыйВывод, APlayedImageReachesTheDevice) {
    {
        ПроигрывательSDL игрок; // the request goes in before the device has opened
        игрок.Играть(Волна(0.1, [](std::uint32_t i) {
            return static_cast<std::int16_t>(12000 *
                                             std::sin(i * 2 * std::numbers::pi * 440 / 44100));
        }));
        EXPECT_TRUE(игрок.Звучит());
        игрок.Дождаться();
        std::this_thread::sleep_for(200ms);
    }
    const auto отсчёты = Вывод();
    ASSERT_FALSE(отсчёты.empty());
    int громких = 0;
    for (auto v : отсчёты)
        громких += std::abs(v) > 6000;
    EXPECT_GT(громких, 1000) << "the tone did not reach the output";
}

TEST_F(ДисковыйВывод, AnImageTheDecoderRefusesPlaysNothing) {
    std::string обрезанный = Постоянная(8000, 0.1).substr(0, 30);
    {
        ПроигрывательSDL игрок;
        игрок.Играть("это не волна");
        игрок.Играть(обрезанный);
        игрок.Дождаться();
        игрок.Играть(std::string(5000, '\xff'));
        игрок.Дождаться();
        EXPECT_EQ(игрок.Открытий(), 0) << "nothing to play opened the device";
        // A tone after them: the device ran, and only the tone reached it.
        игрок.Играть(Постоянная(3000, 0.05));
        игрок.Дождаться();
        std::this_thread::sleep_for(100ms);
    }
    const auto отсчёты = Вывод();
    ASSERT_FALSE(отсчёты.empty()) << "the device never ran, so silence proves nothing";
    for (auto v : отсчёты)
        ASSERT_TRUE(v == 0 || std::abs(v - 3000) <= 2) << v;
}

// Samples of a tone of уровень: its conversion to the device's format may round a step away.
std::ptrdiff_t Тона(const std::vector<std::int16_t>& отсчёты, int уровень) {
    return std::count_if(отсчёты.begin(), отсчёты.end(),
                         [=](int v) { return std::abs(v - уровень) <= 2; });
}

// The size of the driver's file, which grows by a buffer at each of the device's wake-ups.
std::uintmax_t Размер(const fs::path& файл) {
    std::error_code ошибка;
    const auto размер = fs::file_size(файл, ошибка);
    return ошибка ? 0 : размер;
}

// The threads of this process: the test's own and the player's when SDL rests. Elsewhere the
// count is not looked at.
int Потоков() {
#ifdef __linux__
    int n = 0;
    for ([[maybe_unused]] const auto& п : fs::directory_iterator("/proc/self/task"))
        ++n;
    return n;
#else
    return 2;
#endif
}

template <class Условие> bool Дождаться(Условие условие, std::chrono::milliseconds срок) {
    const auto конец = std::chrono::steady_clock::now() + срок;
    while (!условие()) {
        if (std::chrono::steady_clock::now() > конец) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST_F(ДисковыйВывод, TheDeviceClosesOnceItsQueueHasDrainedAndOpensAgainForTheNextSound) {
    ПроигрывательSDL игрок;
    ASSERT_TRUE(игрок.Звучит());
    EXPECT_FALSE(игрок.УстройствоОткрыто()) << "open before anything was asked to play";
    // SDL's threads (the device's, a driver's own) go when the player rests.
    ASSERT_TRUE(Дождаться([&] { return Потоков() == 2; }, 1000ms)) << Потоков();
    игрок.Остановить();
    игрок.Дождаться();
    EXPECT_EQ(игрок.Открытий(), 0) << "a stop opened the device";

    игрок.Играть(Постоянная(4000, 0.05));
    игрок.Дождаться();
    EXPECT_TRUE(игрок.УстройствоОткрыто());
    // 50 ms of sound and the 200 ms its buffers are given: closed well within a second.
    ASSERT_TRUE(Дождаться([&] { return !игрок.УстройствоОткрыто(); }, 1000ms))
        << "the device stayed open after its sound";
    EXPECT_TRUE(Дождаться([&] { return Потоков() == 2; }, 1000ms))
        << "SDL's threads outlived the device: " << Потоков();
    const auto закрыт = Размер(файл);
    ASSERT_GT(закрыт, 0u);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Размер(файл), закрыт) << "buffers of silence went on after the close";

    игрок.Играть(Постоянная(5000, 0.05));
    игрок.Дождаться();
    EXPECT_EQ(игрок.Открытий(), 2);
    std::cout << "reopened and queued in " << игрок.ПоследнееОткрытие().count() << " us\n";
    ASSERT_TRUE(Дождаться([&] { return !игрок.УстройствоОткрыто(); }, 1000ms));
    // The driver starts its file anew at each opening: it holds the second tone, whole.
    const auto отсчёты = Вывод();
    EXPECT_EQ(Тона(отсчёты, 5000), 2 * 2205);
}

TEST_F(ДисковыйВывод, ALongSoundKeepsTheDeviceOpenToItsEnd) {
    ПроигрывательSDL игрок;
    игрок.Играть(Постоянная(6000, 0.6));
    игрок.Дождаться();
    std::this_thread::sleep_for(450ms);
    EXPECT_TRUE(игрок.УстройствоОткрыто()) << "closed while its sound still played";
    ASSERT_TRUE(Дождаться([&] { return !игрок.УстройствоОткрыто(); }, 1500ms));
    const auto отсчёты = Вывод();
    EXPECT_EQ(Тона(отсчёты, 6000), 2 * 26460) << "cut short";
}

TEST_F(ДисковыйВывод, ARequestBeforeTheFirstFrameWaitsForItAndStillPlays) {
    ПроигрывательSDL::Настройка настройка{ПроигрывательSDL::БиблиотекаSDL()};
    настройка.ждатьНачала = true;
    настройка.задержка = 10000ms;
    {
        ПроигрывательSDL игрок(настройка);
        игрок.Играть(Постоянная(7000, 0.05)); // the start sound of the first game
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(игрок.Открытий(), 0) << "the device opened before the first frame";
        игрок.Начать();
        игрок.Дождаться();
        EXPECT_EQ(игрок.Открытий(), 1);
        ASSERT_TRUE(Дождаться([&] { return !игрок.УстройствоОткрыто(); }, 1000ms));
    }
    const auto отсчёты = Вывод();
    EXPECT_EQ(Тона(отсчёты, 7000), 2 * 2205);
}

TEST_F(ДисковыйВывод, WithoutAFirstFrameTheLibraryLoadsAfterItsDelay) {
    ПроигрывательSDL::Настройка настройка{ПроигрывательSDL::БиблиотекаSDL()};
    настройка.ждатьНачала = true;
    настройка.задержка = 150ms;
    ПроигрывательSDL игрок(настройка);
    игрок.Играть(Постоянная(7000, 0.05));
    игрок.Дождаться(); // would wait for ever had the delay no end
    EXPECT_TRUE(игрок.Звучит());
    EXPECT_EQ(игрок.Открытий(), 1);
}

TEST_F(ДисковыйВывод, EachRequestCutsOffTheOneBeforeAndStopSilences) {
    {
        ПроигрывательSDL игрок;
        игрок.Играть(Постоянная(8000, 2.0));
        игрок.Дождаться();
        std::this_thread::sleep_for(120ms);
        игрок.Играть(Постоянная(-8000, 2.0));
        игрок.Дождаться();
        std::this_thread::sleep_for(120ms);
        игрок.Остановить();
        игрок.Дождаться();
        std::this_thread::sleep_for(150ms);
    }
    const auto отсчёты = Вывод();
    const auto первыйМинус = std::find(отсчёты.begin(), отсчёты.end(), -8000);
    ASSERT_NE(std::find(отсчёты.begin(), отсчёты.end(), 8000), отсчёты.end());
    ASSERT_NE(первыйМинус, отсчёты.end());
    // Had the first sound gone on, the two would have summed to silence and then +8000 again.
    EXPECT_EQ(std::find_if(первыйМинус, отсчёты.end(), [](auto v) { return v > 0; }),
              отсчёты.end());
    // The stop silenced the second long before its end: the last tenth of a second is quiet.
    ASSERT_GT(отсчёты.size(), 8820u);
    EXPECT_TRUE(std::all_of(отсчёты.end() - 8820, отсчёты.end(), [](auto v) { return v == 0; }));
}

// A device that cannot be opened (the disk driver's file in a folder not there yet, as a
// sound server not running): the sound plays nothing, later ones do not try again within the
// second, and the first after it plays once the device can be had.
TEST_F(ДисковыйВывод, WithoutADeviceALaterSoundTriesAgainOnceASecondAndPlays) {
    const fs::path папка = файл.parent_path() / (файл.stem().string() + "-folder");
    const fs::path вывод = папка / "out.raw";
    Тест::Переменная("SDL_DISKAUDIOFILE", вывод.string().c_str());
    ПроигрывательSDL игрок;
    ASSERT_TRUE(игрок.Звучит());
    const auto начало = std::chrono::steady_clock::now();
    игрок.Играть(Постоянная(3000, 0.05));
    игрок.Дождаться();
    EXPECT_EQ(игрок.Попыток(), 1);
    EXPECT_EQ(игрок.Открытий(), 0);
    for (int i = 0; i < 5; ++i) {
        игрок.Играть(Постоянная(3000, 0.05));
        игрок.Дождаться();
    }
    fs::create_directory(папка);
    игрок.Играть(Постоянная(3000, 0.05));
    игрок.Дождаться();
    if (std::chrono::steady_clock::now() - начало < 900ms) {
        EXPECT_EQ(игрок.Попыток(), 1) << "tried again within the second";
    }
    ASSERT_TRUE(Дождаться(
        [&] {
            игрок.Играть(Постоянная(3000, 0.05));
            игрок.Дождаться();
            return игрок.Открытий() == 1;
        },
        3000ms))
        << "the device was never tried again";
    EXPECT_GE(std::chrono::steady_clock::now() - начало, 1000ms);
    EXPECT_EQ(игрок.Попыток(), 2) << "one attempt after the second, and it worked";
    ASSERT_TRUE(Дождаться([&] { return !игрок.УстройствоОткрыто(); }, 1000ms));
    std::ifstream f(вывод, std::ios::binary);
    std::vector<std::int16_t> отсчёты;
    std::int16_t v;
    while (f.read(reinterpret_cast<char*>(&v), sizeof v))
        отсчёты.push_back(v);
    EXPECT_EQ(Тона(отсчёты, 3000), 2 * 2205) << "the sound after the device came back";
    f.close();
    fs::remove_all(папка);
}

// A device that goes away while it plays (the disk driver's writes fail, as a sound server
// killed): the next sound opens a device anew instead of queueing into the lost one.
TEST_F(ДисковыйВывод, ADeviceLostWhilePlayingIsOpenedAnewAtTheNextSound) {
#ifdef __linux__
    Тест::Переменная("SDL_DISKAUDIOFILE", "/dev/full");
    ПроигрывательSDL игрок;
    игрок.Играть(Постоянная(3000, 2.0));
    игрок.Дождаться();
    ASSERT_EQ(игрок.Открытий(), 1);
    std::this_thread::sleep_for(200ms); // the driver's first writes fail
    Тест::Переменная("SDL_DISKAUDIOFILE", файл.string().c_str());
    игрок.Играть(Постоянная(4000, 0.05));
    игрок.Дождаться();
    EXPECT_EQ(игрок.Открытий(), 2) << "queued into the lost device";
    ASSERT_TRUE(Дождаться([&] { return !игрок.УстройствоОткрыто(); }, 1000ms));
    EXPECT_EQ(Тона(Вывод(), 4000), 2 * 2205);
#else
    GTEST_SKIP() << "no device that fails its writes here";
#endif
}

// A RIFF image of any wave form: its format tag, channels, bits a sample and raw data.
std::string Образ(int тег, int каналов, int бит, const std::string& данные, int частота = 44100) {
    std::string s = "RIFF";
    Добавить(s, static_cast<std::uint32_t>(36 + данные.size()), 4);
    s += "WAVEfmt ";
    Добавить(s, 16, 4);
    Добавить(s, static_cast<std::uint32_t>(тег), 2);
    Добавить(s, static_cast<std::uint32_t>(каналов), 2);
    Добавить(s, static_cast<std::uint32_t>(частота), 4);
    Добавить(s, static_cast<std::uint32_t>(частота * каналов * бит / 8), 4);
    Добавить(s, static_cast<std::uint32_t>(каналов * бит / 8), 2);
    Добавить(s, static_cast<std::uint32_t>(бит), 2);
    s += "data";
    Добавить(s, static_cast<std::uint32_t>(данные.size()), 4);
    return s + данные;
}

TEST(РазборВолны, EveryFormOfSampleArrivesAtItsValue) {
    std::string байты16, байты24, дробные;
    for (std::uint32_t v : {1000u, 0x10000u - 1000u, 32767u, 0x8000u})
        Добавить(байты16, v, 2);
    for (std::uint32_t v : {0x400000u, 0xC00000u, 0x7FFFFFu})
        Добавить(байты24, v, 3);
    for (float f : {0.25f, -0.5f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        Добавить(дробные, v, 4);
    }
    struct Случай {
        const char* что;
        std::string образ;
        int каналов;
        std::vector<std::int16_t> ждём;
    };
    const Случай случаи[] = {
        {"8-bit, unsigned", Образ(1, 1, 8, std::string("\x80\xff\x00\xc0", 4)), 1,
         {0, 32512, -32768, 16384}},
        {"16-bit stereo", Образ(1, 2, 16, байты16), 2, {1000, -1000, 32767, -32768}},
        {"24-bit", Образ(1, 1, 24, байты24), 1, {16384, -16384, 32767}},
        {"32-bit floats, clipped, no number silent", Образ(3, 1, 32, дробные), 1,
         {8192, -16384, 32767, 0}},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.что);
        EXPECT_EQ(ПроигрывательSDL::ПеревестиОбраз(с.образ, 44100, с.каналов), с.ждём);
    }
    EXPECT_TRUE(ПроигрывательSDL::ПеревестиОбраз("не волна", 44100, 2).empty());
    EXPECT_TRUE(ПроигрывательSDL::ПеревестиОбраз(Образ(1, 1, 16, ""), 44100, 2).empty());
}

TEST(ПроигрывательБезЗвука, WithoutTheLibraryTheGameIsSilent) {
    ПроигрывательSDL::Настройка настройка{"libmirvak-no-such-sdl.so.0"};
    ПроигрывательSDL игрок(настройка);
    EXPECT_FALSE(игрок.Звучит());
    EXPECT_FALSE(игрок.Загружена());
    игрок.Играть(Постоянная(8000, 0.05));
    игрок.Остановить();
    игрок.Дождаться();
    EXPECT_EQ(игрок.Открытий(), 0);
}

TEST(ПроигрывательБезЗвука, NoDeviceOrABrokenDriverKeepsTheGameSilent) {
    for (const char* драйвер : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(драйвер);
        Тест::Переменная("SDL_AUDIODRIVER", драйвер);
        ПроигрывательSDL игрок;
        EXPECT_EQ(игрок.Звучит(), std::string(драйвер) == "dummy");
        игрок.Играть(Постоянная(8000, 0.05));
        игрок.Остановить();
        игрок.Играть("мусор");
        игрок.Дождаться();
    }
}

TEST(ПроигрывательБезЗвука, OnlyOnePlayerAtATimeOwnsTheMixer) {
    Тест::Переменная("SDL_AUDIODRIVER", "dummy");
    {
        ПроигрывательSDL первый;
        ПроигрывательSDL второй;
        EXPECT_TRUE(первый.Звучит());
        EXPECT_FALSE(второй.Звучит());
        второй.Играть(Постоянная(8000, 0.05));
        второй.Дождаться();
    }
    ПроигрывательSDL после;
    EXPECT_TRUE(после.Звучит());
    после.Играть(Постоянная(8000, 0.05));
    после.Дождаться();
    EXPECT_EQ(после.Открытий(), 1);
}

// Last: the program's player leaves SDL's audio running to the end of the process, so no
// player after it in this process would own it (ctest runs each test in a process of its own).
TEST(ПроигрывательБезЗвука, TheFactoryReturnsAtOnceAndLeavesSignalsAlone) {
    Тест::Переменная("SDL_AUDIODRIVER", "dummy");
    const auto начало = std::chrono::steady_clock::now();
    auto игрок = Звуковой::СоздатьПроигрыватель();
    const auto создан = std::chrono::steady_clock::now() - начало;
    auto& sdl = dynamic_cast<ПроигрывательSDL&>(*игрок);
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(sdl.Загружена()) << "SDL2 loaded before the first frame";
    игрок->Начать();
    ASSERT_TRUE(sdl.Звучит());
    const auto открыт = std::chrono::steady_clock::now() - начало;
    std::cout << "created in "
              << std::chrono::duration_cast<std::chrono::microseconds>(создан).count()
              << " us, device open after "
              << std::chrono::duration_cast<std::chrono::microseconds>(открыт).count() << " us\n";
    // SIGTERM and SIGINT must still end the game as the toolkit expects.
    for (int сигнал : {SIGTERM, SIGINT}) {
#ifdef _WIN32
        const auto было = std::signal(сигнал, SIG_DFL); // Windows can only ask by setting
        std::signal(сигнал, было);
        EXPECT_EQ(было, SIG_DFL) << "signal " << сигнал;
#else
        struct sigaction было {};
        sigaction(сигнал, nullptr, &было);
        EXPECT_EQ(было.sa_handler, SIG_DFL) << "signal " << сигнал;
#endif
    }
}

} // namespace

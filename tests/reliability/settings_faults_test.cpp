// The settings writer under faults: killed in the middle of a save, a folder it may not write,
// a full disk. game.ini must always be the old file whole or the new one whole.
#include "platform/figures_file.h"
#include "platform/settings_text.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ФайлНастроек::Значения;

namespace {

std::string Содержимое(const fs::path& путь) {
    std::ifstream f(путь, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

struct ВременнаяПапка {
    fs::path путь;
    ВременнаяПапка() {
        char образец[] = "/tmp/mirvak-faults.XXXXXX";
        путь = ::mkdtemp(образец);
    }
    ~ВременнаяПапка() {
        std::error_code ec;
        fs::permissions(путь, fs::perms::owner_all, ec);
        fs::remove_all(путь, ec);
    }
};

const Значения Старые{1, 1, 8, 8, 10};
const Значения Новые{2, 3, 16, 30, 99};

TEST(ЗаписьПодСбоями, УбитыйПосредиЗаписиОставляетЦелыйФайл) {
    ВременнаяПапка папка;
    ASSERT_FALSE(ФайлНастроек::Записать(папка.путь, Старые));
    const std::string старый = ФайлНастроек::Текст(Старые), новый = ФайлНастроек::Текст(Новые);
    std::mt19937 г(20261222);
    int убито = 0;
    for (int раз = 0; раз < 150; ++раз) {
        const pid_t ребёнок = ::fork();
        ASSERT_GE(ребёнок, 0);
        if (ребёнок == 0) {
            // Saves without end, the two sets in turn, until it is killed.
            for (unsigned i = 0;; ++i)
                (void)ФайлНастроек::Записать(папка.путь, i % 2 ? Новые : Старые);
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(г));
        ::kill(ребёнок, SIGKILL);
        int статус = 0;
        ::waitpid(ребёнок, &статус, 0);
        убито += WIFSIGNALED(статус);
        const std::string есть = Содержимое(папка.путь / "game.ini");
        ASSERT_TRUE(есть == старый || есть == новый)
            << "after kill " << раз + 1 << " game.ini holds «" << есть << "»";
        const auto загрузка = ФайлНастроек::Прочитать(папка.путь);
        EXPECT_TRUE(загрузка.сообщения.empty());
    }
    EXPECT_EQ(убито, 150);
    std::printf("%d saves killed at random moments; game.ini was whole after each\n", убито);
}

// As root the mode bits do not stop a write: the writer then runs as an unprivileged user.
TEST(ЗаписьПодСбоями, ПапкаБезПраваЗаписиСообщаетИОставляетСтарыйФайл) {
    ВременнаяПапка папка;
    ASSERT_FALSE(ФайлНастроек::Записать(папка.путь, Старые));
    fs::permissions(папка.путь, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    БезПривилегий(папка.путь, [&] {
        const auto ошибка = ФайлНастроек::Записать(папка.путь, Новые);
        ASSERT_TRUE(ошибка) << "the write was reported a success";
        EXPECT_FALSE(ошибка->причина.empty()) << "no reason given";
    });
    EXPECT_EQ(Содержимое(папка.путь / "game.ini"), ФайлНастроек::Текст(Старые));
    EXPECT_EQ(std::distance(fs::directory_iterator(папка.путь), fs::directory_iterator{}), 1)
        << "nothing but game.ini";
}

// Whether this run may change the machine (mount a file system): in CI, or when asked.
bool СистемныеПроверки() {
    const char* ci = std::getenv("CI");
    const char* явно = std::getenv("MIRVAK_SYSTEM_TESTS");
    return (ci && *ci) || (явно && std::string_view(явно) == "1");
}

// Fills what is left of the folder's disk, byte by byte at the end, so not even one block
// remains.
bool Заполнить(const fs::path& папка) {
    std::FILE* f = std::fopen((папка / "filler").c_str(), "wb");
    if (!f) return false;
    std::setvbuf(f, nullptr, _IONBF, 0);
    const std::string блок(4096, 'x');
    while (std::fwrite(блок.data(), 1, блок.size(), f) == блок.size())
        ;
    while (std::fwrite("x", 1, 1, f) == 1)
        ;
    std::fclose(f);
    return true;
}

// A small tmpfs filled to the last byte; mounting one needs root, else the test is skipped.
TEST(ЗаписьПодСбоями, ПолныйДискСообщаетИОставляетСтарыйФайл) {
    if (!СистемныеПроверки())
        GTEST_SKIP() << "left out: it mounts a tmpfs (set MIRVAK_SYSTEM_TESTS=1; CI does)";
    ВременнаяПапка папка;
    if (::mount("tmpfs", папка.путь.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    struct Размонтировать {
        const fs::path& п;
        ~Размонтировать() { ::umount2(п.c_str(), MNT_DETACH); }
    } размонтировать{папка.путь};

    ASSERT_FALSE(ФайлНастроек::Записать(папка.путь, Старые));
    int записей = 0;
    ASSERT_TRUE(Заполнить(папка.путь));
    for (const auto& значения : {Новые, Старые, Новые}) {
        const auto ошибка = ФайлНастроек::Записать(папка.путь, значения);
        ++записей;
        EXPECT_TRUE(ошибка) << "a write to a full disk was reported a success";
        if (ошибка) {
            EXPECT_FALSE(ошибка->причина.empty());
        }
        EXPECT_EQ(Содержимое(папка.путь / "game.ini"), ФайлНастроек::Текст(Старые));
    }
    int файлов = 0;
    for (const auto& e : fs::directory_iterator(папка.путь))
        файлов += e.path().filename() != "filler";
    EXPECT_EQ(файлов, 1) << "a failed write left its temporary file";
    std::printf("%d writes to a full disk refused; the old game.ini kept\n", записей);
}

// figures.ini on a full disk: the win's figures are refused with a message, the file keeps the
// figures it had, and no temporary is left.
TEST(ЗаписьПодСбоями, ПоказателиНаПолномДискеОстаютсяПрежними) {
    if (!СистемныеПроверки())
        GTEST_SKIP() << "left out: it mounts a tmpfs (set MIRVAK_SYSTEM_TESTS=1; CI does)";
    ВременнаяПапка папка;
    if (::mount("tmpfs", папка.путь.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    struct Размонтировать {
        const fs::path& п;
        ~Размонтировать() { ::umount2(п.c_str(), MNT_DETACH); }
    } размонтировать{папка.путь};

    const Рекорды::Доска новичок{8, 8, 10};
    auto победа = [&](std::int64_t мс) {
        return Статистика::Итог{новичок, true, мс, Рекорды::Показатели{42, 48}};
    };
    std::vector<std::string> сказано;
    СтатистикаПоказателей::Файл файл(папка.путь);
    файл.сообщить = [&](const std::string& s) { сказано.push_back(s); };
    ASSERT_TRUE(файл.Учесть(победа(20'000)));
    const std::string было = Содержимое(папка.путь / "figures.ini");
    ASSERT_TRUE(Заполнить(папка.путь));
    EXPECT_FALSE(файл.Учесть(победа(10'000)));
    EXPECT_TRUE(файл.ОшибкаЗаписи());
    EXPECT_FALSE(сказано.empty());
    EXPECT_EQ(Содержимое(папка.путь / "figures.ini"), было);
    for (const auto& e : fs::directory_iterator(папка.путь)) {
        const std::string имя = e.path().filename().string();
        EXPECT_TRUE(имя == "filler" || имя == "figures.ini" || имя == ".figures.ini.lock")
            << "left behind: " << имя;
    }
    // Room again: the next win is written beside the first; the refused one stays unwritten,
    // as was said.
    fs::remove(папка.путь / "filler");
    EXPECT_TRUE(файл.Учесть(победа(10'000)));
    EXPECT_EQ(СтатистикаПоказателей::Файл(папка.путь).Прочитать().Счёт(новичок).побед, 2);
}

} // namespace

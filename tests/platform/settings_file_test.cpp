// game.ini on disk: the exact lookup, reading real files, and a write that never loses the old
// file.
#include "platform/settings_text.h"
#include "tests/support/environment.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace fs = std::filesystem;
using ФайлНастроек::Значения;

namespace {

// Every line ends in CR LF, the last one too. The write tests compare whole files with these
// bytes, so a changed default, number order or line ending fails them.
const std::string Умолчания = "1\r\n1\r\n8\r\n8\r\n10\r\n";
const std::string Эксперт = "2\r\n3\r\n16\r\n30\r\n99\r\n";

// папка and the helpers Положить, Байты and Имена come from the base fixture. The tests use
// Имена() as the listing of the whole folder, so comparing it with a set of one name also shows
// that no temporary was left behind.
class ФайлНаДиске : public ПапкаТеста {
  protected:
    fs::path Ини() const { return папка / "game.ini"; }
};

TEST_F(ФайлНаДиске, FirstStartFindsNothingAndTheDefaultsWrittenAreExactBytes) {
    // A file that is not there is no error: the defaults come back with найден false and no
    // message.
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    EXPECT_FALSE(загрузка.найден);
    EXPECT_EQ(загрузка.значения, Значения{});
    EXPECT_TRUE(загрузка.сообщения.empty());

    // Записать gives back an error or nothing, so ASSERT_FALSE here means that the write
    // succeeded.
    ASSERT_FALSE(ФайлНастроек::Записать(папка, загрузка.значения));
    EXPECT_EQ(Байты("game.ini"), Умолчания);
    EXPECT_EQ(Имена(), std::set<std::string>{"game.ini"});

    // The values equal the defaults before and after the write, so only найден shows that this
    // read came from the file.
    const auto снова = ФайлНастроек::Прочитать(папка);
    EXPECT_TRUE(снова.найден);
    EXPECT_EQ(снова.значения, Значения{});
}

TEST_F(ФайлНаДиске, ReadsAFileOfTheExpertBoard) {
    Положить("game.ini", Эксперт);
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    EXPECT_TRUE(загрузка.найден);
    EXPECT_EQ(загрузка.значения, (Значения{2, 3, 16, 30, 99}));
    EXPECT_TRUE(загрузка.сообщения.empty());
}

// On a file system where case matters, GAME.INI is somebody else's file: it is left as it is,
// and the defaults go into a game.ini of their own beside it, which the next start reads.
// Where case does not matter (Windows) the defaults are written over it, as game.ini.
TEST_F(ФайлНаДиске, CapitalNameCountsAsMissing) {
    Положить("GAME.INI", Эксперт);
    // False is expected on Windows too, where opening game.ini would succeed. The lookup therefore
    // has to compare the name as the folder stores it; a plain open or exists test is not enough.
    EXPECT_FALSE(ФайлНастроек::ЕстьФайл(папка));
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    EXPECT_FALSE(загрузка.найден);
    EXPECT_EQ(загрузка.значения, Значения{});

    ASSERT_FALSE(ФайлНастроек::Записать(папка, загрузка.значения));
#ifdef _WIN32
    // One name, in small letters: the write has to change the stored case as well as the contents.
    EXPECT_EQ(Имена(), std::set<std::string>{"game.ini"});
#else
    EXPECT_EQ(Байты("GAME.INI"), Эксперт);
#endif
    EXPECT_EQ(Байты("game.ini"), Умолчания);
    EXPECT_TRUE(ФайлНастроек::Прочитать(папка).найден);
    EXPECT_EQ(ФайлНастроек::Прочитать(папка).значения, Значения{});
}

TEST_F(ФайлНаДиске, OnlyAnOrdinaryFileOfExactlyThatNameIsFound) {
#ifdef _WIN32
    // Windows drops a trailing blank, and Game.ini would be the same file as game.ini.
    for (const char* другое : {"Game.ini", "game.ini.bak", ".game.ini", "game.in"})
#else
    for (const char* другое : {"Game.ini", "game.ini ", "game.ini.bak", ".game.ini", "game.in"})
#endif
        Положить(другое, Эксперт);
    // All the near misses lie in the folder together, so this one check covers a wrong case, a
    // longer name, a leading dot and a missing letter.
    EXPECT_FALSE(ФайлНастроек::ЕстьФайл(папка));
#ifdef _WIN32
    fs::remove(папка / "Game.ini"); // else it would stand in the folder's way
#endif
    // The name is now exact, but what bears it is a folder, which must count as no file for both
    // the lookup and the read.
    ASSERT_TRUE(fs::create_directory(Ини()));
    EXPECT_FALSE(ФайлНастроек::ЕстьФайл(папка));
    EXPECT_FALSE(ФайлНастроек::Прочитать(папка).найден);
    // Looking into a folder that does not exist answers false too.
    EXPECT_FALSE(ФайлНастроек::ЕстьФайл(папка / u8"нет такой"));
}

TEST_F(ФайлНаДиске, BadValuesAreReplacedAndNamedWithThePath) {
    Положить("game.ini", "2\r\n3\r\n0\r\n30\r\n99\r\n");
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    EXPECT_TRUE(загрузка.найден);
    // Height, width and mine count stand or fall together: the 0 is out of range, so the valid 30
    // and 99 go with it and 8, 8, 10 are used. The first two lines are judged apart from the board
    // and keep their 2 and 3.
    EXPECT_EQ(загрузка.значения, (Значения{2, 3, 8, 8, 10}));
    EXPECT_EQ(загрузка.сообщения,
              std::vector<std::string>{Файлы::ВТекст(Ини()) +
                                       ": строка 3 (высота) 0 — вне 1..103; высота, ширина и "
                                       "число мин взяты 8, 8, 10"});

    // The next exit writes what is in force, a correct file.
    ASSERT_FALSE(ФайлНастроек::Записать(папка, загрузка.значения));
    EXPECT_EQ(Байты("game.ini"), "2\r\n3\r\n8\r\n8\r\n10\r\n");
}

TEST_F(ФайлНаДиске, MoreThanFiveLinesAreReadAsFiveAndWrittenBackAsFive) {
    Положить("game.ini", Эксперт + "7\r\nгде-то здесь\r\n");
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    EXPECT_EQ(загрузка.значения, (Значения{2, 3, 16, 30, 99}));
    // Lines past the fifth are not carried in Значения, so writing the values back drops them.
    ASSERT_FALSE(ФайлНастроек::Записать(папка, загрузка.значения));
    EXPECT_EQ(Байты("game.ini"), Эксперт);
}

TEST_F(ФайлНаДиске, HugeFilesAreReadQuicklyAndOnlyTheirStart) {
    const std::size_t Большой = 8u << 20;
    struct Случай {
        const char* имя;
        std::string байты;
        Значения ожидаемые;
        std::size_t сообщений;
    };
    // In the last two cases all five values fall back, yet three messages are expected, since the
    // three board values share one. In the first case the junk starts on a sixth line and causes
    // no message.
    const Случай случаи[] = {
        {"good start, then junk", Эксперт + std::string(Большой, 'x'), {2, 3, 16, 30, 99}, 0},
        {"one endless line", std::string(Большой, '7'), {}, 3},
        {"all NUL", std::string(Большой, '\0'), {}, 3},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.имя);
        Положить("game.ini", с.байты);
        const auto загрузка = ФайлНастроек::Прочитать(папка);
        EXPECT_TRUE(загрузка.найден);
        EXPECT_EQ(загрузка.значения, с.ожидаемые);
        EXPECT_EQ(загрузка.сообщения.size(), с.сообщений);
    }
}

// Were the read cut in the middle of a number, "12" could come back as "1".
TEST_F(ФайлНаДиске, ANumberCutByTheReadLimitIsNotReadAsASmallerOne) {
    std::string байты = "1\r\n1\r\n8\r\n8\r\n";
    // The four lines take 12 bytes and the blanks fill up to one byte short of the limit. The "1"
    // of "12" is then the last byte inside the limit and the "2" the first one outside.
    байты += std::string(ФайлНастроек::НаибольшийРазмер - байты.size() - 1, ' ');
    байты += "12\r\n";
    ASSERT_EQ(байты[ФайлНастроек::НаибольшийРазмер - 1], '1');
    Положить("game.ini", байты);
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    // A mine count of 1 or of 12 would both differ from the default 10, so this fails if either
    // number is taken. The cut line is reported as missing, not as a bad value.
    EXPECT_EQ(загрузка.значения, Значения{});
    ASSERT_EQ(загрузка.сообщения.size(), 1u);
    EXPECT_NE(загрузка.сообщения[0].find("строка 5 (число мин) отсутствует"), std::string::npos);
}

TEST_F(ФайлНаДиске, AnUnreadableFileGivesTheDefaultsAndSaysWhy) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no mode bits: its read-only attribute does not guard this";
#endif
    Положить("game.ini", Эксперт);
    // Root reads a file of mode 000: the check runs as an unprivileged user.
    БезПривилегий(папка, [&] {
        fs::permissions(Ини(), fs::perms::none);
        const auto загрузка = ФайлНастроек::Прочитать(папка);
        // найден tells that the file is there, not that it could be read; the message carries the
        // failure.
        EXPECT_TRUE(загрузка.найден);
        EXPECT_EQ(загрузка.значения, Значения{});
        EXPECT_EQ(загрузка.сообщения,
                  std::vector<std::string>{Файлы::ВТекст(Ини()) +
                                           ": не удалось прочитать (Permission denied); взяты "
                                           "значения по умолчанию 1, 1, 8, 8, 10"});
    });
}

// ---- A write that fails leaves the old file whole and no temporary behind -------------------

TEST_F(ФайлНаДиске, AFolderThatCannotBeMadeIsReportedWithPathAndReason) {
    // A file where the folder's parent should be: the folder cannot be made again.
    std::ofstream(папка / u8"файл").put('x');
    const fs::path нет = папка / u8"файл" / u8"нет";
    const auto ошибка = ФайлНастроек::Записать(нет, {});
    ASSERT_TRUE(ошибка);
    EXPECT_EQ(ошибка->путь, нет / "game.ini");
    // The system's reason after the path: ENOTDIR here, ENOENT on Windows.
    EXPECT_TRUE(ошибка->причина.starts_with("не удалось создать временный файл в " +
                                             Файлы::ВТекст(нет) + ": "))
        << ошибка->причина;
}

TEST_F(ФайлНаДиске, AFolderDeletedWhileTheGameRunsIsMadeAgainAndSaidOnce) {
    const fs::path удалена = папка / u8"удалена" / u8"mirvak";
    std::vector<std::string> сказано;
    const auto сказать = [&](const std::string& s) { сказано.push_back(s); };
    EXPECT_FALSE(Файлы::ЗаписатьАтомарно(удалена, "game.ini", "1\r\n", сказать));
    EXPECT_FALSE(Файлы::ЗаписатьАтомарно(удалена, "game.ini", "2\r\n", сказать));
    EXPECT_TRUE(fs::is_regular_file(удалена / "game.ini"));
    ASSERT_EQ(сказано.size(), 1u);
    EXPECT_NE(сказано[0].find(Файлы::ВТекст(удалена)), std::string::npos) << сказано[0];
}

TEST_F(ФайлНаДиске, ADirectoryInThePlaceOfTheFileFailsTheRenameAndNothingIsLeft) {
    // The temporary can be made here, so the failure comes only at the last step, when a file
    // cannot be renamed over a folder. The inner folder shows that nothing was cleared to make
    // room.
    fs::create_directories(Ини() / u8"внутри");
    const auto ошибка = ФайлНастроек::Записать(папка, {});
    ASSERT_TRUE(ошибка);
    EXPECT_EQ(ошибка->путь, Ини());
    EXPECT_NE(ошибка->причина.find("не удалось переименовать"), std::string::npos);
    EXPECT_EQ(Имена(), std::set<std::string>{"game.ini"});
    EXPECT_TRUE(fs::is_directory(Ини() / u8"внутри"));
}

#ifndef _WIN32
// A file-size limit makes write() fail part-way just as a full disk does, even for root.
class ПределРазмера {
  public:
    // Only the soft limit is lowered. An unprivileged process cannot raise a hard limit again, so
    // touching that one would keep the destructor from restoring it. The limit holds for the whole
    // process, so keep the object's scope to the write under test.
    explicit ПределРазмера(rlim_t байт) {
        getrlimit(RLIMIT_FSIZE, &было_);
        rlimit новый = было_;
        новый.rlim_cur = байт;
        setrlimit(RLIMIT_FSIZE, &новый);
    }
    ~ПределРазмера() { setrlimit(RLIMIT_FSIZE, &было_); }

  private:
    rlimit было_{};
};
#endif

TEST_F(ФайлНаДиске, AFullDiskLeavesTheOldFileWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file-size limit to make a write fail part-way";
#else
    Положить("game.ini", Эксперт);
    // By default this signal ends the process. Ignored, it lets write() return an error, which is
    // the path tested here.
    const auto сигнал = std::signal(SIGXFSZ, SIG_IGN);
    std::optional<ФайлНастроек::Ошибка> ошибка;
    {
        // The new text is 19 bytes long, so 4 bytes let through "0", CR, LF and "4" before the
        // write fails. The block ends before the checks, so they run with the old limit back.
        ПределРазмера предел(4);
        ошибка = ФайлНастроек::Записать(папка, {0, 4, 24, 30, 100});
    }
    std::signal(SIGXFSZ, сигнал);
    ASSERT_TRUE(ошибка);
    EXPECT_EQ(ошибка->путь, Ини());
    // rfind from position 0 tests for a prefix: the temporary's name goes on after the dash with a
    // part the test does not fix.
    EXPECT_EQ(
        ошибка->причина.rfind("не удалось записать " + Файлы::ВТекст(папка / ".game.ini-"), 0), 0u)
        << ошибка->причина;
    EXPECT_NE(ошибка->причина.find(": File too large"), std::string::npos);
    EXPECT_EQ(Байты("game.ini"), Эксперт);
    EXPECT_EQ(Имена(), std::set<std::string>{"game.ini"});
#endif
}

// Killed mid-write: the old file stays whole, and the half-written temporary is never read.
TEST_F(ФайлНаДиске, AKillDuringTheWriteLeavesTheOldFileWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file-size limit to make a write fail part-way";
#else
    // In this style the child is a plain fork that runs just the statement, instead of starting
    // the test program again with a folder of its own.
    GTEST_FLAG_SET(death_test_style, "fast"); // the child must see this test's folder
    Положить("game.ini", Эксперт);
    // Signal handling and limit change in the child alone. Were the write to return, _Exit(0)
    // would end the child normally and the expectation would fail.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            ПределРазмера предел(4);
            (void)ФайлНастроек::Записать(папка, {0, 4, 24, 30, 100});
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Байты("game.ini"), Эксперт);
    // Unlike a write that fails, a killed one has no chance to remove its temporary, so two names
    // are right here.
    EXPECT_EQ(Имена().size(), 2u) << "the killed writer's temporary stays";
    const auto загрузка = ФайлНастроек::Прочитать(папка);
    EXPECT_EQ(загрузка.значения, (Значения{2, 3, 16, 30, 99}));

    // The leftover must not block a later write either.
    ASSERT_FALSE(ФайлНастроек::Записать(папка, {0, 4, 24, 30, 100}));
    EXPECT_EQ(Байты("game.ini"), "0\r\n4\r\n24\r\n30\r\n100\r\n");
#endif
}

TEST_F(ФайлНаДиске, AReadOnlyFolderIsReportedAndTheOldFileKept) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no mode bits: its read-only attribute does not guard this";
#endif
    Положить("game.ini", Эксперт);
    // Root writes into a folder of mode 555: the check runs as an unprivileged user.
    БезПривилегий(папка, [&] {
        // Without the write bit no new name can be made in the folder, so the temporary already
        // fails. Read and search stay, so the old file can still be checked below.
        fs::permissions(папка, fs::perms::owner_read | fs::perms::owner_exec);
        const auto ошибка = ФайлНастроек::Записать(папка, {});
        ASSERT_TRUE(ошибка);
        EXPECT_EQ(ошибка->путь, Ини());
        EXPECT_EQ(ошибка->причина, "не удалось создать временный файл в " + Файлы::ВТекст(папка) +
                                       ": Permission denied");
        EXPECT_EQ(Байты("game.ini"), Эксперт);
    });
}

TEST_F(ФайлНаДиске, AWriteReplacesTheOldFileWhateverItHeld) {
    // The old file is far longer than the 18 new bytes; overwriting it in place without cutting it
    // would leave a tail of "z".
    Положить("game.ini", std::string(100000, 'z'));
    ASSERT_FALSE(ФайлНастроек::Записать(папка, {2, 3, 16, 30, 99}));
    EXPECT_EQ(Байты("game.ini"), Эксперт);
    EXPECT_EQ(Имена(), std::set<std::string>{"game.ini"});
}

} // namespace

// The game's three files at their edges: links (as dotfile managers make them), names that are
// no file, folders without permission, an installed copy, and two games writing one folder.
#include "platform/file_lock.h"
#include "platform/options.h"
#include "platform/records_file.h"
#include "platform/settings_folder.h"
#include "platform/settings_text.h"
#include "tests/support/environment.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

const std::string Эксперт = "2\r\n3\r\n16\r\n30\r\n99\r\n";
const Рекорды::Доска Новичок{8, 8, 10};
const Рекорды::Дата Сегодня{2026, 12, 24};

// What each of the three files is read and written by, so one table of cases covers all three.
struct Файл {
    const char* имя;
    // Reads the folder's file as a start (or a win) would; never throws. Gives true when the
    // game got its defaults.
    std::function<bool(const fs::path&)> прочитатьУмолчания;
    // Writes non-default contents; the error, if any.
    std::function<std::optional<Файлы::Ошибка>(const fs::path&)> записать;
    std::string записано; // the bytes записать writes
};

std::vector<Файл> ТриФайла() {
    const ФайлПараметров::Параметры включены{true, true, true};
    Рекорды::Таблица таблица;
    таблица.Добавить(Новичок, Рекорды::Запись{4321, Сегодня, "Анна"});
    return {
        {"game.ini",
         [](const fs::path& п) {
             return ФайлНастроек::Прочитать(п).значения == ФайлНастроек::Значения{};
         },
         [](const fs::path& п) { return ФайлНастроек::Записать(п, {2, 3, 16, 30, 99}); }, Эксперт},
        {"options.ini",
         [](const fs::path& п) {
             return ФайлПараметров::Прочитать(п).параметры == ФайлПараметров::Параметры{};
         },
         [включены](const fs::path& п) { return ФайлПараметров::Записать(п, включены); },
         ФайлПараметров::Текст(включены)},
        {"records.ini",
         [](const fs::path& п) {
             Рекорды::Книга книга(п);
             книга.сообщить = [](const std::string&) {};
             return книга.Открыть().Доски().empty();
         },
         [таблица](const fs::path& п) -> std::optional<Файлы::Ошибка> {
             return Файлы::ЗаписатьАтомарно(п, "records.ini", Рекорды::Текст(таблица));
         },
         Рекорды::Текст(таблица)},
    };
}

class КраяФайлов : public ПапкаТеста {
  protected:
    // A symbolic link; false where the system will not make one (Windows without the right).
    bool Ссылка(const fs::path& куда, const fs::path& где) {
        std::error_code ec;
        fs::create_symlink(куда, где, ec);
        return !ec;
    }
};

// Nothing on the start or exit path throws: each odd thing in the place of each file gives the
// defaults, and a write there either lands in the right file or says why.
TEST_F(КраяФайлов, NoFileOfTheThreeThrowsWhateverStandsInItsPlace) {
    for (const Файл& ф : ТриФайла()) {
        SCOPED_TRACE(ф.имя);
        const fs::path п = папка / ф.имя;
        struct Случай {
            const char* что;
            std::function<bool()> сделать;
        };
        const Случай случаи[] = {
            {"a dangling link", [&] { return Ссылка(папка / "nowhere" / ф.имя, п); }},
            {"a link loop", [&] { return Ссылка(п, п); }},
            {"a folder", [&] { return fs::create_directory(п); }},
        };
        for (const Случай& с : случаи) {
            SCOPED_TRACE(с.что);
            fs::remove_all(папка);
            fs::create_directories(папка);
            if (!с.сделать()) continue;
            EXPECT_TRUE(ф.прочитатьУмолчания(папка));
            const auto места = ФайлНастроек::ВыбратьМеста(папка);
            EXPECT_EQ(ФайлНастроек::ПапкаЧтения(места, ф.имя), папка);
            const auto ошибка = ф.записать(папка);
            // Either the file is written where the name leads, or the write says why not.
            EXPECT_TRUE(ошибка || fs::is_regular_file(п));
        }
    }
}

TEST_F(КраяФайлов, AnUnreadableFileOrAFolderWithoutSearchPermissionGivesTheDefaults) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no mode bits";
#else
    for (const Файл& ф : ТриФайла()) {
        SCOPED_TRACE(ф.имя);
        fs::remove_all(папка);
        fs::create_directories(папка / "settings");
        const fs::path своя = папка / "settings";
        Положить(fs::path("settings") / ф.имя, ф.записано);
        // Root reads any file and searches any folder: the checks run unprivileged.
        БезПривилегий(папка, [&] {
            fs::permissions(своя / ф.имя, fs::perms::none);
            EXPECT_TRUE(ф.прочитатьУмолчания(своя)) << "an unreadable file";
            // The records set such a file aside as damaged: one more for the next case.
            if (!fs::exists(своя / ф.имя)) Положить(fs::path("settings") / ф.имя, ф.записано);
            fs::permissions(своя / ф.имя, fs::perms::owner_read | fs::perms::owner_write);
            // Listed (read) but not searched (no x): every look at the file itself fails.
            fs::permissions(своя, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_TRUE(ф.прочитатьУмолчания(своя)) << "a folder without search permission";
            const auto места = ФайлНастроек::ВыбратьМеста(своя);
            ФайлНастроек::ПапкаЧтения(места, ф.имя);
            EXPECT_TRUE(ф.записать(своя)) << "the write says it failed";
            fs::permissions(своя, fs::perms::owner_all);
        });
    }
#endif
}

TEST_F(КраяФайлов, OptionsThatCannotBeReadSaySoAndADanglingLinkIsQuiet) {
    if (!Ссылка(папка / "options.ini", папка / "options.ini")) GTEST_SKIP() << "no symlinks";
    const auto петля = ФайлПараметров::Прочитать(папка);
    ASSERT_EQ(петля.сообщения.size(), 1u);
    EXPECT_NE(петля.сообщения[0].find("options.ini: не удалось прочитать ("), std::string::npos)
        << петля.сообщения[0];
    fs::remove(папка / "options.ini");
    ASSERT_TRUE(Ссылка(папка / "dotfiles" / "options.ini", папка / "options.ini"));
    EXPECT_TRUE(ФайлПараметров::Прочитать(папка).сообщения.empty());
}

// Written through the link: the link stays, the file at its end (in another folder, two links
// away) gets the new bytes, and no temporary is left on either side.
TEST_F(КраяФайлов, EachFileThatIsALinkIsWrittenThroughIt) {
    for (const Файл& ф : ТриФайла()) {
        SCOPED_TRACE(ф.имя);
        fs::remove_all(папка);
        fs::create_directories(папка / "settings");
        fs::create_directories(папка / "dotfiles");
        Положить(fs::path("dotfiles") / ф.имя, "old\n");
        if (!Ссылка(fs::path("..") / "dotfiles" / ф.имя, папка / "dotfiles" / "middle") ||
            !Ссылка(fs::path("..") / "dotfiles" / "middle", папка / "settings" / ф.имя))
            GTEST_SKIP() << "no symlinks";
        ASSERT_FALSE(ф.записать(папка / "settings"));
        EXPECT_TRUE(fs::is_symlink(папка / "settings" / ф.имя));
        EXPECT_TRUE(fs::is_symlink(папка / "dotfiles" / "middle"));
        EXPECT_EQ(Байты(fs::path("dotfiles") / ф.имя), ф.записано);
        std::set<std::string> имена;
        for (const auto& e : fs::directory_iterator(папка / "dotfiles"))
            имена.insert(e.path().filename().string());
        EXPECT_EQ(имена, (std::set<std::string>{"middle", ф.имя}));
        EXPECT_EQ(fs::directory_iterator(папка / "settings")->path().filename(), ф.имя);
    }
    // A link that leads nowhere yet: the write makes the file at its end.
    ASSERT_TRUE(Ссылка(fs::path("..") / "dotfiles" / "game.ini", папка / "settings" / "game.ini"));
    ASSERT_FALSE(ФайлНастроек::Записать(папка / "settings", {2, 3, 16, 30, 99}));
    EXPECT_EQ(Байты("dotfiles/game.ini"), Эксперт);
    EXPECT_EQ(ФайлНастроек::Прочитать(папка / "settings").значения,
              (ФайлНастроек::Значения{2, 3, 16, 30, 99}));
}

// A rename replaces the file, an in-place write changes it: another name for the old file (a
// hard link, a backup made that way) keeps the old bytes only after a rename.
TEST_F(КраяФайлов, OptionsAreWrittenByARenameNotInPlace) {
    Положить("options.ini", "modern_look = 0\r\n");
    std::error_code ec;
    fs::create_hard_link(папка / "options.ini", папка / "backup", ec);
    if (ec) GTEST_SKIP() << "no hard links here: " << ec.message();
    ASSERT_FALSE(ФайлПараметров::Записать(папка, {true, false, true}));
    EXPECT_EQ(Байты("backup"), "modern_look = 0\r\n");
    EXPECT_EQ(Байты("options.ini"), ФайлПараметров::Текст({true, false, true}));
}

// ---- An installed copy ---------------------------------------------------------------------

class УстановленнаяКопия : public ПапкаТеста {
  protected:
    void SetUp() override {
        ПапкаТеста::SetUp();
        программа = папка / "lib";
        fs::create_directories(программа);
#ifdef _WIN32
        переменная.emplace("APPDATA", папка / "config");
#else
        переменная.emplace("XDG_CONFIG_HOME", папка / "config");
#endif
        Положить(fs::path("lib") / "installed-copy", "installed\n");
    }
    fs::path программа;
    fs::path своя() const { return папка / "config" / "mirvak"; }
    std::optional<Тест::Окружение> переменная;
};

// However writable its folder (root runs it), an installed copy writes per user; a game.ini
// there gives the starting values only until the player has a file of their own, however old.
TEST_F(УстановленнаяКопия, NeverWritesItsProgramFolder) {
    EXPECT_TRUE(ФайлНастроек::Установлена(программа));
    auto места = ФайлНастроек::ВыбратьМеста(программа);
    EXPECT_EQ(места.запись, своя());
    EXPECT_EQ(места.чтение, своя());
    EXPECT_TRUE(места.установлена);

    Положить(fs::path("lib") / "game.ini", Эксперт);
    места = ФайлНастроек::ВыбратьМеста(программа);
    EXPECT_EQ(места.чтение, программа);
    EXPECT_EQ(места.запись, своя());
    EXPECT_TRUE(места.переезд);
    ASSERT_FALSE(ФайлНастроек::Записать(места.запись, {1, 1, 8, 8, 10}));
    // The shipped (or left-behind) file made newer than the player's: the player's still wins.
    fs::last_write_time(программа / "game.ini",
                        fs::last_write_time(своя() / "game.ini") + std::chrono::hours(1));
    места = ФайлНастроек::ВыбратьМеста(программа);
    EXPECT_EQ(места.чтение, своя());
    EXPECT_FALSE(места.переезд);
    EXPECT_EQ(Байты("lib/game.ini"), Эксперт);
    std::set<std::string> имена;
    for (const auto& e : fs::directory_iterator(программа))
        имена.insert(e.path().filename().string());
    EXPECT_EQ(имена, (std::set<std::string>{"game.ini", "installed-copy"}));
}

TEST_F(УстановленнаяКопия, WithoutAUserFolderItWritesNowhereNotTheWorkingFolder) {
    Тест::Окружение xdg("XDG_CONFIG_HOME", nullptr), home("HOME", nullptr),
        appdata("APPDATA", nullptr);
    const auto места = ФайлНастроек::ВыбратьМеста(программа);
    EXPECT_EQ(места.чтение, программа);
    EXPECT_TRUE(места.запись.empty());
    const auto ошибка = ФайлНастроек::Записать(места.запись, {});
    ASSERT_TRUE(ошибка);
    EXPECT_FALSE(fs::exists("game.ini"));
    // Nor the records, nor their lock.
    Положить("records.ini", "[8 x 8, 10]\n100 2026-12-01 чужой\n");
    const fs::path было = fs::current_path();
    fs::current_path(папка);
    Рекорды::Книга книга(места.запись);
    книга.сообщить = [](const std::string&) {};
    EXPECT_TRUE(книга.Открыть().Доски().empty()) << "the working folder's records.ini was read";
    EXPECT_FALSE(Рекорды::ДобавитьПобеду(книга, Новичок, 50, Сегодня, "").has_value() &&
                 !книга.ОшибкаЗаписи());
    fs::current_path(было);
    EXPECT_FALSE(fs::exists(папка / ".records.ini.lock"));
    EXPECT_EQ(Байты("records.ini"), "[8 x 8, 10]\n100 2026-12-01 чужой\n");
    EXPECT_EQ(ФайлНастроек::ПапкаЧтения(места, "options.ini"), программа);
}

// A copy without the mark (the build tree, an unpacked zip) keeps its files beside it.
TEST_F(УстановленнаяКопия, ACopyWithoutTheMarkKeepsItsFilesBesideIt) {
    fs::remove(программа / "installed-copy");
    EXPECT_FALSE(ФайлНастроек::Установлена(программа));
    const auto места = ФайлНастроек::ВыбратьМеста(программа);
    EXPECT_EQ(места.запись, программа);
    EXPECT_FALSE(места.установлена);
}

// A file kept beside game.ini is read from the folder written once it is there, and before that
// from the program folder read at start (a read-only folder's options.ini is not ignored).
TEST_F(УстановленнаяКопия, OptionsComeFromTheProgramFolderUntilThePlayerHasTheirOwn) {
    Положить(fs::path("lib") / "game.ini", Эксперт);
    Положить(fs::path("lib") / "options.ini", "modern_look = 1\r\n");
    const auto места = ФайлНастроек::ВыбратьМеста(программа);
    const fs::path откуда = ФайлНастроек::ПапкаЧтения(места, "options.ini");
    EXPECT_EQ(откуда, программа);
    EXPECT_TRUE(ФайлПараметров::Прочитать(откуда).параметры.СовременныйВид);
    ASSERT_FALSE(ФайлПараметров::Записать(места.запись, {}));
    EXPECT_EQ(ФайлНастроек::ПапкаЧтения(места, "options.ini"), своя());
}

// ---- Two games on one folder ---------------------------------------------------------------

class ДвеИгры : public ПапкаТеста {};

TEST_F(ДвеИгры, TheLockIsExclusiveAndEndsWithItsHolder) {
    const fs::path файл = папка / "records.ini";
    {
        Файлы::Замок первый(файл);
        ASSERT_TRUE(первый.Взят()) << первый.Почему();
        // A second holder (another handle; in another process it is the same) waits in vain.
        Файлы::Замок второй(файл, std::chrono::milliseconds(100));
        EXPECT_FALSE(второй.Взят());
        EXPECT_TRUE(второй.ЕстьФайлЗамка());
    }
    Файлы::Замок третий(файл, std::chrono::milliseconds(100));
    EXPECT_TRUE(третий.Взят()) << третий.Почему();
    EXPECT_EQ(Файлы::Замок::ПутьЗамка(файл), папка / ".records.ini.lock");
}

// Each game holds its own table from its first read; without a fresh read under a lock before
// each write, the last writer's table would be all the file keeps.
TEST_F(ДвеИгры, EachKeepsTheOthersWinsAndAHandWrittenLine) {
    Рекорды::Книга а(папка), б(папка);
    а.сообщить = б.сообщить = [](const std::string&) {};
    а.Открыть();
    б.Открыть();
    ASSERT_TRUE(Рекорды::ДобавитьПобеду(а, Новичок, 5000, Сегодня, "a"));
    ASSERT_TRUE(Рекорды::ДобавитьПобеду(б, Новичок, 6000, Сегодня, "b"));
    Положить("records.ini", Байты("records.ini") + "4000 2026-12-01 рукой\n");
    const auto победа = Рекорды::ДобавитьПобеду(а, Новичок, 3000, Сегодня, "a");
    ASSERT_TRUE(победа);
    EXPECT_EQ(Рекорды::НазватьПобеду(б, *победа, std::string("Анна")), 0u);
    Рекорды::Книга снова(папка);
    const auto& з = снова.Открыть().Записи(Новичок);
    ASSERT_EQ(з.size(), 4u);
    EXPECT_EQ(з[0], (Рекорды::Запись{3000, Сегодня, "Анна"}));
    EXPECT_EQ(з[1].имя, "рукой");
    EXPECT_EQ(з[2].мс, 5000);
    EXPECT_EQ(з[3].мс, 6000);
    // A reset empties the board as the file holds it, and only that board.
    Положить("records.ini", Байты("records.ini") + "[9 x 9, 10]\n100 2026-12-01 x\n");
    б.Изменить([](Рекорды::Таблица& т) { т.Сбросить(Новичок); });
    EXPECT_TRUE(Рекорды::Книга(папка).Открыть().Записи(Новичок).empty());
    EXPECT_EQ(Рекорды::Книга(папка).Открыть().Записи({9, 9, 10}).size(), 1u);
}

// Two real processes win in turn as fast as they can, each on every board of a row; each board
// keeps both wins.
TEST_F(ДвеИгры, TwoProcessesWritingAtOnceLoseNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "no fork here: TheLockIsExclusiveAndEndsWithItsHolder holds the lock's rule";
#else
    constexpr int Досок = 30;
    pid_t дети[2];
    for (int n = 0; n < 2; ++n) {
        дети[n] = ::fork();
        ASSERT_GE(дети[n], 0);
        if (дети[n] == 0) {
            Рекорды::Книга книга(папка);
            книга.сообщить = [](const std::string&) {};
            книга.Открыть();
            for (int i = 1; i <= Досок; ++i)
                Рекорды::ДобавитьПобеду(книга, {i, 1, 0}, 1000 + n, Сегодня, "");
            ::_exit(0);
        }
    }
    for (pid_t ребёнок : дети) {
        int статус = 0;
        ::waitpid(ребёнок, &статус, 0);
        EXPECT_TRUE(WIFEXITED(статус) && WEXITSTATUS(статус) == 0);
    }
    Рекорды::Книга книга(папка);
    for (int i = 1; i <= Досок; ++i) {
        const auto& з = книга.Открыть().Записи({i, 1, 0});
        ASSERT_EQ(з.size(), 2u) << "board " << i;
        EXPECT_EQ(з[0].мс, 1000);
        EXPECT_EQ(з[1].мс, 1001);
    }
#endif
}

} // namespace

// Where game.ini lives: the program's folder when it can be used, otherwise the user's own.
#include "platform/settings_folder.h"
#include "platform/settings_text.h"
#include "tests/support/environment.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using ФайлНастроек::Значения;

namespace {

using Тест::Окружение;

// The variable that names the player's folder, whose "mirvak" keeps game.ini.
#ifdef _WIN32
constexpr const char* ПапкаНастроек = "APPDATA";
#else
constexpr const char* ПапкаНастроек = "XDG_CONFIG_HOME";
#endif

class ВыборПапки : public testing::Test {
  protected:
    void SetUp() override {
        корень = fs::temp_directory_path() /
                 ("mirvak-folder-" + std::to_string(Тест::НомерПроцесса()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        программа = корень / u8"программа";
        дом = корень / u8"дом";
        конфиг = корень / u8"конфиг";
        fs::remove_all(корень);
        fs::create_directories(программа);
        fs::create_directories(дом);
    }
    void TearDown() override {
        fs::permissions(программа, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(корень);
    }
    void Положить(const fs::path& путь, const std::string& байты) {
        std::ofstream(путь, std::ios::binary) << байты;
    }

    fs::path корень;
    fs::path программа, дом, конфиг;
};

TEST_F(ВыборПапки, UserFolderFollowsXdgConfigHomeThenHome) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no XDG_CONFIG_HOME or HOME: see UserFolderIsInAppData";
#else
    const std::string д = дом.string(), к = конфиг.string();
    struct Случай {
        const char* xdg;
        const char* home;
        fs::path ожидаемая;
    };
    const Случай случаи[] = {
        {к.c_str(), д.c_str(), конфиг / "mirvak"},
        {nullptr, д.c_str(), дом / ".config/mirvak"},
        {"", д.c_str(), дом / ".config/mirvak"},
        {"relative/dir", д.c_str(), дом / ".config/mirvak"},
        {к.c_str(), nullptr, конфиг / "mirvak"},
        {nullptr, nullptr, fs::path()},
        {nullptr, "", fs::path()},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(std::string("XDG_CONFIG_HOME=") + (с.xdg ? с.xdg : "(unset)") +
                     " HOME=" + (с.home ? с.home : "(unset)"));
        Окружение xdg("XDG_CONFIG_HOME", с.xdg), home("HOME", с.home);
        EXPECT_EQ(ФайлНастроек::ПапкаПользователя(), с.ожидаемая);
    }
#endif
}

TEST_F(ВыборПапки, UserFolderIsInAppData) {
#ifndef _WIN32
    GTEST_SKIP() << "APPDATA is a Windows variable: see UserFolderFollowsXdgConfigHomeThenHome";
#else
    {
        Окружение appdata("APPDATA", конфиг);
        EXPECT_EQ(ФайлНастроек::ПапкаПользователя(), конфиг / "mirvak");
    }
    Окружение appdata("APPDATA", nullptr);
    EXPECT_EQ(ФайлНастроек::ПапкаПользователя(), fs::path());
#endif
}

TEST_F(ВыборПапки, WritabilityIsTriedByCreatingAFile) {
    EXPECT_TRUE(Файлы::МожноПисать(программа));
    EXPECT_TRUE(fs::is_empty(программа)) << "the trial file is removed";
    EXPECT_FALSE(Файлы::МожноПисать(корень / u8"нет"));
    Положить(корень / u8"файл", "x");
    EXPECT_FALSE(Файлы::МожноПисать(корень / u8"файл"));
    EXPECT_FALSE(Файлы::МожноПисать(корень / u8"файл" / "под"));
}

TEST_F(ВыборПапки, AWritableProgramFolderIsUsed) {
    Окружение переменная(ПапкаНастроек, конфиг);
    const auto места = ФайлНастроек::ВыбратьМеста(программа);
    EXPECT_EQ(места.чтение, программа);
    EXPECT_EQ(места.запись, программа);
    EXPECT_FALSE(места.переезд);
    EXPECT_FALSE(fs::exists(конфиг)) << "the user folder is made only when needed";
}

// As root every existing folder can be written, so here the program folder is one that cannot
// hold a file at all: its parent is an ordinary file.
TEST_F(ВыборПапки, AnUnwritableProgramFolderFallsBackToTheUserFolderMadeForIt) {
    Окружение переменная(ПапкаНастроек, конфиг);
    Положить(корень / u8"файл", "x");
    const fs::path негде = корень / u8"файл" / u8"программа";
    const fs::path папка = ФайлНастроек::ВыбратьМеста(негде).запись;
    EXPECT_EQ(папка, конфиг / "mirvak");
    EXPECT_EQ(ФайлНастроек::ВыбратьМеста(негде).чтение, папка);
    EXPECT_TRUE(fs::is_directory(папка));

    // A whole run there: the first start writes the defaults, the next one reads them back.
    EXPECT_FALSE(ФайлНастроек::Прочитать(папка).найден);
    ASSERT_FALSE(ФайлНастроек::Записать(папка, {2, 3, 16, 30, 99}));
    const auto загрузка = ФайлНастроек::Прочитать(ФайлНастроек::ВыбратьМеста(негде).чтение);
    EXPECT_TRUE(загрузка.найден);
    EXPECT_EQ(загрузка.значения, (Значения{2, 3, 16, 30, 99}));
}

TEST_F(ВыборПапки, AReadOnlyProgramFolderIsReadOnceThenThePlayersOwnFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no mode bits: its read-only attribute does not guard this";
#endif
    Окружение переменная(ПапкаНастроек, конфиг);
    const auto толькоЧтение = fs::perms::owner_read | fs::perms::owner_exec;
    // Root writes into a folder of mode 555: the check runs as an unprivileged user.
    БезПривилегий(корень, [&] {
        // No game.ini there: the per-user folder is used for both.
        fs::permissions(программа, толькоЧтение);
        auto места = ФайлНастроек::ВыбратьМеста(программа);
        EXPECT_EQ(места.чтение, конфиг / "mirvak");
        EXPECT_EQ(места.запись, конфиг / "mirvak");
        EXPECT_FALSE(места.переезд);

        // A game.ini shipped in the read-only folder: its values start the game once, and the
        // exit writes them to the per-user folder.
        fs::permissions(программа, fs::perms::owner_all);
        Положить(программа / "game.ini", "2\r\n3\r\n16\r\n30\r\n99\r\n");
        fs::permissions(программа, толькоЧтение);
        места = ФайлНастроек::ВыбратьМеста(программа);
        EXPECT_EQ(места.чтение, программа);
        EXPECT_EQ(места.запись, конфиг / "mirvak");
        EXPECT_TRUE(места.переезд);
        EXPECT_EQ(ФайлНастроек::Прочитать(места.чтение).значения, (Значения{2, 3, 16, 30, 99}));
        ASSERT_FALSE(ФайлНастроек::Записать(места.запись, {0, 2, 16, 16, 40}));

        // The next start reads the per-user file, now the newer one.
        места = ФайлНастроек::ВыбратьМеста(программа);
        EXPECT_EQ(места.чтение, конфиг / "mirvak");
        EXPECT_FALSE(места.переезд);
        EXPECT_EQ(ФайлНастроек::Прочитать(места.чтение).значения, (Значения{0, 2, 16, 16, 40}));
        EXPECT_EQ(ФайлНастроек::Прочитать(программа).значения, (Значения{2, 3, 16, 30, 99}))
            << "the program's own file is left as it was";
    });
}

// No place at all: the folder is still named, and the write says why it failed.
TEST_F(ВыборПапки, AUserFolderThatCannotBeMadeIsNamedByTheFailedWrite) {
    Положить(корень / u8"файл", "x");
    Окружение переменная(ПапкаНастроек, корень / u8"файл");
    const fs::path негде = корень / u8"файл" / u8"программа";
    const fs::path папка = ФайлНастроек::ВыбратьМеста(негде).запись;
    EXPECT_EQ(папка, корень / u8"файл" / "mirvak");
    EXPECT_FALSE(ФайлНастроек::Прочитать(папка).найден);
    const auto ошибка = ФайлНастроек::Записать(папка, {});
    ASSERT_TRUE(ошибка);
    EXPECT_EQ(ошибка->путь, папка / "game.ini");
#ifdef _WIN32
    const std::string причина = "No such file or directory";
#else
    const std::string причина = "Not a directory";
#endif
    EXPECT_EQ(ошибка->причина,
              "не удалось создать временный файл в " + Файлы::ВТекст(папка) + ": " + причина);
}

TEST_F(ВыборПапки, WithNoUserFolderTheProgramFolderIsKept) {
    Окружение xdg("XDG_CONFIG_HOME", nullptr), home("HOME", nullptr), appdata("APPDATA", nullptr);
    EXPECT_EQ(ФайлНастроек::ВыбратьМеста(корень / u8"нет").запись, корень / u8"нет");
}

} // namespace

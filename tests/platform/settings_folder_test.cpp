// Where game.ini lives: the program's folder when it can be used, otherwise the user's own.
#include "platform/settings_folder.h"
#include "platform/settings_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using ФайлНастроек::Значения;

namespace {

// Sets or clears one environment variable for the life of the object.
class Окружение {
  public:
    Окружение(const char* имя, const char* значение) : имя_(имя) {
        if (const char* было = std::getenv(имя)) было_ = было;
        if (значение)
            ::setenv(имя, значение, 1);
        else
            ::unsetenv(имя);
    }
    ~Окружение() {
        if (было_)
            ::setenv(имя_, было_->c_str(), 1);
        else
            ::unsetenv(имя_);
    }

  private:
    const char* имя_;
    std::optional<std::string> было_;
};

class ВыборПапки : public testing::Test {
  protected:
    void SetUp() override {
        корень = fs::temp_directory_path() /
                 ("mirvak-folder-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        программа = корень / "программа";
        дом = корень / "дом";
        конфиг = корень / "конфиг";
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
}

TEST_F(ВыборПапки, WritabilityIsTriedByCreatingAFile) {
    EXPECT_TRUE(Файлы::МожноПисать(программа));
    EXPECT_TRUE(fs::is_empty(программа)) << "the trial file is removed";
    EXPECT_FALSE(Файлы::МожноПисать(корень / "нет"));
    Положить(корень / "файл", "x");
    EXPECT_FALSE(Файлы::МожноПисать(корень / "файл"));
    EXPECT_FALSE(Файлы::МожноПисать(корень / "файл" / "под"));
}

TEST_F(ВыборПапки, AWritableProgramFolderIsUsed) {
    Окружение xdg("XDG_CONFIG_HOME", конфиг.string().c_str());
    EXPECT_EQ(ФайлНастроек::ВыбратьПапку(программа), программа);
    EXPECT_FALSE(fs::exists(конфиг)) << "the user folder is made only when needed";
}

// As root every existing folder can be written, so here the program folder is one that cannot
// hold a file at all: its parent is an ordinary file.
TEST_F(ВыборПапки, AnUnwritableProgramFolderFallsBackToTheUserFolderMadeForIt) {
    Окружение xdg("XDG_CONFIG_HOME", конфиг.string().c_str());
    Положить(корень / "файл", "x");
    const fs::path негде = корень / "файл" / "программа";
    const fs::path папка = ФайлНастроек::ВыбратьПапку(негде);
    EXPECT_EQ(папка, конфиг / "mirvak");
    EXPECT_TRUE(fs::is_directory(папка));

    // A whole run there: the first start writes the defaults, the next one reads them back.
    EXPECT_FALSE(ФайлНастроек::Прочитать(папка).найден);
    ASSERT_FALSE(ФайлНастроек::Записать(папка, {2, 3, 16, 30, 99}));
    const auto загрузка = ФайлНастроек::Прочитать(ФайлНастроек::ВыбратьПапку(негде));
    EXPECT_TRUE(загрузка.найден);
    EXPECT_EQ(загрузка.значения, (Значения{2, 3, 16, 30, 99}));
}

TEST_F(ВыборПапки, AReadOnlyProgramFolderFallsBackUnlessItHoldsTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder of mode 555";
    Окружение xdg("XDG_CONFIG_HOME", конфиг.string().c_str());
    const auto толькоЧтение = fs::perms::owner_read | fs::perms::owner_exec;

    fs::permissions(программа, толькоЧтение);
    EXPECT_EQ(ФайлНастроек::ВыбратьПапку(программа), конфиг / "mirvak");

    fs::permissions(программа, fs::perms::owner_all);
    Положить(программа / "game.ini", "2\r\n3\r\n16\r\n30\r\n99\r\n");
    fs::permissions(программа, толькоЧтение);
    EXPECT_EQ(ФайлНастроек::ВыбратьПапку(программа), программа);
    // Read there; the exit's write fails and says where and why, for the caller's message box.
    const auto ошибка = ФайлНастроек::Записать(программа, {});
    ASSERT_TRUE(ошибка);
    EXPECT_EQ(ошибка->путь, программа / "game.ini");
}

// No place at all: the folder is still named, and the write says why it failed.
TEST_F(ВыборПапки, AUserFolderThatCannotBeMadeIsNamedByTheFailedWrite) {
    Положить(корень / "файл", "x");
    Окружение xdg("XDG_CONFIG_HOME", (корень / "файл").string().c_str());
    const fs::path негде = корень / "файл" / "программа";
    const fs::path папка = ФайлНастроек::ВыбратьПапку(негде);
    EXPECT_EQ(папка, корень / "файл" / "mirvak");
    EXPECT_FALSE(ФайлНастроек::Прочитать(папка).найден);
    const auto ошибка = ФайлНастроек::Записать(папка, {});
    ASSERT_TRUE(ошибка);
    EXPECT_EQ(ошибка->путь, папка / "game.ini");
    EXPECT_EQ(ошибка->причина,
              "не удалось создать временный файл в " + папка.string() + ": Not a directory");
}

TEST_F(ВыборПапки, WithNoUserFolderTheProgramFolderIsKept) {
    Окружение xdg("XDG_CONFIG_HOME", nullptr), home("HOME", nullptr);
    EXPECT_EQ(ФайлНастроек::ВыбратьПапку(корень / "нет"), корень / "нет");
}

} // namespace

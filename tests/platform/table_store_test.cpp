// The store under records.ini and statistics.ini: what it does to the file whatever the table,
// shown through the two tables the game keeps.
#include "platform/records_file.h"
#include "platform/statistics.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const Рекорды::Доска Новичок{8, 8, 10};
const Рекорды::Дата Сегодня{2026, 12, 22};

class ХранилищеТаблицы : public ПапкаТеста {
  protected:
    template <class Х> Х Открыть(const fs::path& где = {}) {
        Х х(где.empty() ? папка : где);
        х.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
        return х;
    }
    std::size_t Сказано(std::string_view что) const {
        std::size_t n = 0;
        for (const auto& с : сообщения)
            n += с.find(что) != std::string::npos;
        return n;
    }
    std::vector<std::string> сообщения;
};

// A lock file that cannot be opened is as a lock another game holds: nothing is written
// unlocked, the change is kept and shown, said once, and written with the next change that can
// take the lock.
TEST_F(ХранилищеТаблицы, ALockFileThatCannotBeOpenedHoldsTheChangesBackNeverWritesUnlocked) {
    fs::create_directory(папка / ".statistics.ini.lock");
    auto ф = Открыть<Статистика::Файл>();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ф.Учесть({Новичок, i == 0, 1000}));
    EXPECT_FALSE(fs::exists(папка / "statistics.ini"));
    EXPECT_TRUE(ф.ЕстьОтложенное());
    EXPECT_EQ(ф.Прочитать().Счёт(Новичок).сыграно, 3); // shown as it will be
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_NE(сообщения[0].find("блокировку " + Файлы::ВТекст(папка / ".statistics.ini.lock")),
              std::string::npos)
        << сообщения[0];
    EXPECT_FALSE(ф.ОшибкаЗаписи());

    fs::remove(папка / ".statistics.ini.lock");
    EXPECT_TRUE(ф.Учесть({Новичок, true, 2000}));
    EXPECT_FALSE(ф.ЕстьОтложенное());
    EXPECT_EQ(Открыть<Статистика::Файл>().Прочитать().Счёт(Новичок),
              (Статистика::Счёт{4, 2, 1, 1, 3000}));
}

// LF, CR LF and a lone CR read the same; a file that reads as a single line is set aside, never
// written over.
TEST_F(ХранилищеТаблицы, EveryLineEndReadsTheSameAndASingleLineFileIsSetAside) {
    const std::string строки[] = {"# Мирвак", "имя = Анна", "[8 x 8, 10]", "1200 2026-01-02 Анна",
                                  "1300 2026-01-03 Боб"};
    for (const std::string конец : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(конец));
        std::string текст;
        for (const auto& с : строки)
            текст += с + конец;
        Положить("records.ini", текст);
        auto к = Открыть<Рекорды::Книга>();
        EXPECT_EQ(к.Открыть().Записи(Новичок).size(), 2u);
        EXPECT_EQ(к.Открыть().последнееИмя, "Анна");
        // The next write keeps them.
        ASSERT_TRUE(Рекорды::ДобавитьПобеду(к, Новичок, 1250, Сегодня, "x"));
        EXPECT_EQ(Открыть<Рекорды::Книга>().Открыть().Записи(Новичок).size(), 3u);
    }
    EXPECT_TRUE(сообщения.empty()) << сообщения.at(0);

    // Line ends the game does not know: one comment line.
    std::string одна;
    for (const auto& с : строки)
        одна += с + "\x1e";
    Положить("statistics.ini", одна);
    auto ф = Открыть<Статистика::Файл>();
    EXPECT_TRUE(ф.Учесть({Новичок, false, 0}));
    EXPECT_EQ(Байты("statistics.ini.bad"), одна);
    EXPECT_EQ(Сказано("одна строка"), 1u);
}

// The first read of a file with a bad line says it, even when that read is a write's.
TEST_F(ХранилищеТаблицы, ABadLineIsSaidOnceWhicheverReadMeetsItFirst) {
    Положить("statistics.ini", "[8 x 8, 10]\nсыграно = 2\nвыиграно = 1\nвсякое\n");
    auto ф = Открыть<Статистика::Файл>();
    EXPECT_TRUE(ф.Учесть({Новичок, false, 0}));
    EXPECT_EQ(Сказано("«всякое»"), 1u);
    ф.Прочитать();
    EXPECT_TRUE(ф.Учесть({Новичок, false, 0}));
    EXPECT_EQ(сообщения.size(), 1u);
    EXPECT_EQ(ф.Прочитать().Счёт(Новичок).сыграно, 4);

    Положить("records.ini", "[8 x 8, 10]\n100 2026-01-01 a\nне рекорд\n");
    auto к = Открыть<Рекорды::Книга>();
    ASSERT_TRUE(Рекорды::ДобавитьПобеду(к, Новичок, 50, Сегодня, "b"));
    EXPECT_EQ(Сказано("«не рекорд»"), 1u);
}

// A killed writer's temporary goes at the next write of its file; nothing else does.
TEST_F(ХранилищеТаблицы, AKilledWritersTemporaryGoesAtTheNextWriteOfThatFile) {
    for (const char* имя : {".statistics.ini-4242-1-123456.tmp", ".statistics.ini-notes.tmp",
                            ".records.ini-4242-2-123456.tmp", "statistics.ini-1-2-3.tmp"})
        Положить(имя, "half");
    auto ф = Открыть<Статистика::Файл>();
    EXPECT_TRUE(ф.Учесть({Новичок, true, 5}));
    EXPECT_EQ(Имена(), (std::set<std::string>{".statistics.ini.lock", ".statistics.ini-notes.tmp",
                                              ".records.ini-4242-2-123456.tmp",
                                              "statistics.ini-1-2-3.tmp", "statistics.ini"}));
}

// A damaged file that is a link: the link stays, the bytes go beside the file it leads to, and
// the next write makes a fresh file there.
TEST_F(ХранилищеТаблицы, ADamagedLinkStaysALinkToAFreshFile) {
    fs::create_directory(папка / "dotfiles");
    Положить("dotfiles/records.ini", "\x01\x02 garbage\0"s);
    std::error_code ec;
    fs::create_symlink("dotfiles/records.ini", папка / "records.ini", ec);
    if (ec) GTEST_SKIP() << "no symlinks here: " << ec.message();
    auto к = Открыть<Рекорды::Книга>();
    EXPECT_TRUE(к.Открыть().Доски().empty());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(папка / "records.ini")));
    EXPECT_EQ(Байты("dotfiles/records.ini.bad"), "\x01\x02 garbage\0"s);
    ASSERT_TRUE(Рекорды::ДобавитьПобеду(к, Новичок, 700, Сегодня, "a"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(папка / "records.ini")));
    EXPECT_EQ(Открыть<Рекорды::Книга>().Открыть().Записи(Новичок).size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(папка / "dotfiles" / "records.ini")));
}

// The settings folder deleted while the game runs is made again at the next write, and said.
TEST_F(ХранилищеТаблицы, ADeletedFolderIsMadeAgainAtTheNextWrite) {
    const fs::path своя = папка / "config" / "mirvak";
    fs::create_directories(своя);
    auto к = Открыть<Рекорды::Книга>(своя);
    auto ф = Открыть<Статистика::Файл>(своя);
    ASSERT_TRUE(Рекорды::ДобавитьПобеду(к, Новичок, 700, Сегодня, "a"));
    fs::remove_all(папка / "config");
    ASSERT_TRUE(Рекорды::ДобавитьПобеду(к, Новичок, 600, Сегодня, "a"));
    EXPECT_TRUE(ф.Учесть({Новичок, true, 600}));
    EXPECT_FALSE(к.ОшибкаЗаписи());
    EXPECT_EQ(Открыть<Рекорды::Книга>(своя).Открыть().Записи(Новичок).size(), 1u);
    EXPECT_EQ(Открыть<Статистика::Файл>(своя).Прочитать().Счёт(Новичок).сыграно, 1);
    EXPECT_EQ(Сказано("создана заново"), 1u);
}

// A records.ini just under the limit read plus a win: what is written stays within the limit
// and reads back, by dropping the boards won least recently, never the win; and the name is
// written to it after.
TEST_F(ХранилищеТаблицы, RecordsAtTheSizeLimitDropTheBoardsWonLeastRecentlyNeverTheWin) {
    Рекорды::Таблица т;
    // The oldest win of all.
    т.Добавить({9, 9, 9}, {500, {1999, 5, 5}, "давно"});
    std::size_t размер = Рекорды::Текст(т).size();
    for (int n = 0;; ++n) {
        Рекорды::Таблица одна;
        const Рекорды::Доска д{10 + n % 90, 10 + n / 90, 5};
        for (int i = 0; i < 10; ++i)
            одна.Добавить(д, {1000 + i, {2020 + n % 5, 1 + n % 12, 1 + n % 28},
                              "игрок " + std::to_string(i)});
        const std::size_t ещё = Рекорды::Текст(одна).size() - Рекорды::Текст({}).size();
        // Full to within a few bytes: the win's own lines do not fit beside it.
        if (размер + ещё > Рекорды::НаибольшийРазмер - 10) break;
        размер += ещё;
        for (const auto& з : одна.Записи(д))
            т.Добавить(д, з);
    }
    // The rest with boards of one record each.
    for (int n = 0;; ++n) {
        Рекорды::Таблица одна;
        const Рекорды::Доска д{10 + n % 90, 60 + n / 90, 7};
        одна.Добавить(д, {1000, {2025, 1, 1}, "x"});
        const std::size_t ещё = Рекорды::Текст(одна).size() - Рекорды::Текст({}).size();
        if (размер + ещё > Рекорды::НаибольшийРазмер - 10) break;
        размер += ещё;
        т.Добавить(д, одна.Записи(д)[0]);
    }
    Положить("records.ini", Рекорды::Текст(т));
    ASSERT_EQ(Байты("records.ini").size(), размер);

    auto к = Открыть<Рекорды::Книга>();
    const auto победа = Рекорды::ДобавитьПобеду(к, Новичок, 4321, Сегодня, "anna");
    ASSERT_TRUE(победа);
    EXPECT_EQ(Рекорды::НазватьПобеду(к, *победа, "Анна"), 0u);
    EXPECT_LE(Байты("records.ini").size(), Рекорды::НаибольшийРазмер);
    EXPECT_FALSE(fs::exists(папка / "records.ini.bad"));
    auto снова = Открыть<Рекорды::Книга>();
    const auto& прочитано = снова.Открыть();
    EXPECT_EQ(прочитано.Записи(Новичок), (std::vector<Рекорды::Запись>{{4321, Сегодня, "Анна"}}));
    EXPECT_TRUE(прочитано.Записи({9, 9, 9}).empty());
    EXPECT_EQ(прочитано.Доски().size(), т.Доски().size()); // one went, one came
    EXPECT_EQ(Сказано("[9 x 9, 9]"), 1u) << сообщения.at(0);
}

// A hand-made statistics.ini of many boards in few bytes, under the limit, written as the game
// writes it would pass the limit: the boards of the fewest games go, never the one just played.
TEST_F(ХранилищеТаблицы, StatisticsAtTheSizeLimitDropTheBoardsOfFewestGamesNeverTheOnePlayed) {
    std::string текст;
    for (int n = 0; n < 10'000; ++n)
        текст += "[" + std::to_string(1 + n % 100) + "x" + std::to_string(1 + n / 100) +
                 ",0]\nсыграно=" + std::to_string(n < 5000 ? 1 : 2) + "\n";
    Положить("statistics.ini", текст);
    ASSERT_LE(текст.size(), Рекорды::НаибольшийРазмер);
    auto ф = Открыть<Статистика::Файл>();
    EXPECT_TRUE(ф.Учесть({Новичок, true, 1000}));
    EXPECT_LE(Байты("statistics.ini").size(), Рекорды::НаибольшийРазмер);
    EXPECT_EQ(Сказано("меньше всего"), 1u);
    auto снова = Открыть<Статистика::Файл>();
    const auto& т = снова.Прочитать();
    EXPECT_FALSE(fs::exists(папка / "statistics.ini.bad"));
    EXPECT_EQ(т.Счёт(Новичок).выиграно, 1);
    EXPECT_EQ(т.Счёт({100, 100, 0}).сыграно, 2); // of the most played: kept
    EXPECT_EQ(т.Счёт({1, 1, 0}).сыграно, 0);     // of the fewest: gone first
}

// When nothing can go, the one change is refused, the file stays and the table shows the file.
TEST_F(ХранилищеТаблицы, AChangeThatCannotFitIsRefusedAndTheFileStays) {
    using Строки = std::vector<std::string>;
    Файлы::Хранилище<Строки>::Формат формат{
        [](std::string_view текст, std::string_view) {
            Файлы::Разобранное<Строки> р;
            for (char c : текст)
                if (c == '\n') р.таблица.emplace_back();
            return р;
        },
        [](const Строки& с) { return std::string(с.size(), '\n'); }, {}};
    Файлы::Хранилище<Строки> х(папка, "lines.ini", 4, {"", "", ""}, формат);
    х.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
    EXPECT_TRUE(х.Изменить([](Строки& с) { с.resize(4); }));
    EXPECT_FALSE(х.Изменить([](Строки& с) { с.emplace_back(); }));
    ASSERT_TRUE(х.ОшибкаЗаписи());
    EXPECT_EQ(Байты("lines.ini"), "\n\n\n\n");
    EXPECT_EQ(х.Открыть().size(), 4u);
    EXPECT_EQ(Сказано("больше 0 КиБ"), 1u);
}

} // namespace

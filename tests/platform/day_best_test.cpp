// board-of-the-day.ini: the best time of each day's board, its lines and its file.
#include "platform/day_best.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace ЛучшееДня;

namespace {

const Ключ День1{{2027, 1, 4}, 1, false};
const Ключ День1БезУгадывания{{2027, 1, 4}, 1, true};
const Ключ День3{{2027, 1, 4}, 3, false};
const Ключ Вчера1{{2027, 1, 3}, 1, false};

TEST(ЛучшееВремяДня, OnlyAFasterWinReplacesTheDaysBestAndEachDayLevelAndKindIsApart) {
    Таблица т;
    EXPECT_TRUE(т.Учесть(День1, {9000, 11}));
    EXPECT_FALSE(т.Учесть(День1, {9000, 11})); // a tie keeps the first
    EXPECT_FALSE(т.Учесть(День1, {12000, 11}));
    EXPECT_TRUE(т.Учесть(День1, {8500, 11}));
    EXPECT_EQ(т.Найти(День1), (Лучшее{8500, 11}));
    EXPECT_EQ(т.Найти(День3), std::nullopt);
    EXPECT_EQ(т.Найти(Вчера1), std::nullopt);
    EXPECT_EQ(т.Найти(День1БезУгадывания), std::nullopt);
    EXPECT_TRUE(т.Учесть(День1БезУгадывания, {20000, 11}));
    EXPECT_EQ(т.Найти(День1), (Лучшее{8500, 11}));
}

TEST(ЛучшееВремяДня, TheTextReadsBackAsTheSameTable) {
    Таблица т;
    т.Учесть(День3, {123456, 999'999'999});
    т.Учесть(День1, {1, 0});
    т.Учесть(День1БезУгадывания, {999'999'999, 18'446'744'073'709'551'615u});
    т.Учесть(Вчера1, {4100, 42});
    const std::string текст = Текст(т);
    EXPECT_NE(текст.find("\n2027-01-03 1 = 4100 42\n"), std::string::npos) << текст;
    EXPECT_NE(текст.find("\n2027-01-04 1 без угадывания = 999999999 18446744073709551615\n"),
              std::string::npos)
        << текст;
    const auto разбор = Разобрать(текст);
    EXPECT_EQ(разбор.повреждён, std::nullopt);
    EXPECT_TRUE(разбор.сообщения.empty()) << разбор.сообщения.at(0);
    EXPECT_EQ(разбор.таблица, т);
    // The oldest day first, as the file lists them.
    EXPECT_EQ(т.Дни().begin()->first, Вчера1);
}

// Each line a hand can spoil is dropped alone, with a message naming it; the good ones stay.
TEST(ЛучшееВремяДня, ABadLineIsDroppedWithAMessage) {
    const char* плохие[] = {
        "2027-01-04 1 = 12",                // no number
        "2027-01-04 1 = 12 34 56",          // one too many
        "2027-01-04 4 = 12 34",             // no such level
        "2027-01-04 0 = 12 34",             //
        "2027-02-29 1 = 12 34",             // no such day
        "2027-1-4 1 = 12 34",               // the date's form
        "2027-01-04 1 наугад = 12 34",      // an unknown kind
        "2027-01-04 1 = -12 34",            // a negative time
        "2027-01-04 1 = 1000000000 34",     // longer than any record's time
        "2027-01-04 1 = 12 184467440737095516150", // past the numbers of a board
        "2027-01-04 1 12 34",               // no '='
        "[8 x 8, 10]",                      // a header of another file
    };
    for (const char* плохая : плохие) {
        const std::string текст = "2027-01-03 2 = 700 5\n"s + плохая + "\n";
        const auto разбор = Разобрать(текст, "day.ini");
        EXPECT_EQ(разбор.повреждён, std::nullopt) << плохая;
        ASSERT_EQ(разбор.сообщения.size(), 1u) << плохая;
        EXPECT_NE(разбор.сообщения[0].find("day.ini"), std::string::npos) << разбор.сообщения[0];
        EXPECT_NE(разбор.сообщения[0].find("строка 2"), std::string::npos) << разбор.сообщения[0];
        EXPECT_EQ(разбор.таблица.Найти({{2027, 1, 3}, 2, false}), (Лучшее{700, 5})) << плохая;
        EXPECT_EQ(разбор.таблица.Дни().size(), 1u) << плохая;
    }
    // The same day twice (by hand): the faster stands, whatever the order.
    EXPECT_EQ(Разобрать("2027-01-04 1 = 900 5\n2027-01-04 1 = 800 5\n").таблица.Найти(День1),
              (Лучшее{800, 5}));
    EXPECT_EQ(Разобрать("2027-01-04 1 = 800 5\n2027-01-04 1 = 900 5\n").таблица.Найти(День1),
              (Лучшее{800, 5}));
}

TEST(ЛучшееВремяДня, TextThatCannotBeTrustedIsDamaged) {
    for (const std::string& текст : {"garbage only\n"s, "2027-01-04 1 = 1 2\0\n"s,
                                    "2027-01-04 1 = 1 2\n\xff\n"s, "[не заголовок\n"s}) {
        const auto разбор = Разобрать(текст);
        EXPECT_TRUE(разбор.повреждён) << текст;
        EXPECT_TRUE(разбор.таблица.Дни().empty()) << текст;
    }
    EXPECT_EQ(Разобрать("").повреждён, std::nullopt);
    EXPECT_EQ(Разобрать("\xEF\xBB\xBF" "2027-01-04 1 = 1 2\r\n").таблица.Найти(День1),
              (Лучшее{1, 2}));
}

class ФайлЛучшегоДня : public ПапкаТеста {
  protected:
    Файл Открыть() {
        Файл ф(папка);
        ф.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
        return ф;
    }
    std::vector<std::string> сообщения;
};

// Two games at once on one folder: each writes under the lock on what the file holds then, so
// the faster stands and neither loses its day.
TEST_F(ФайлЛучшегоДня, TwoGamesAtOnceKeepTheFasterAndEachOthersDays) {
    Файл первая = Открыть();
    Файл вторая = Открыть();
    EXPECT_EQ(первая.Найти(День1), std::nullopt);
    EXPECT_EQ(Имена(), std::set<std::string>{}); // a read writes nothing
    EXPECT_EQ(первая.Учесть(День1, {9000, 7}), (Лучшее{9000, 7}));
    EXPECT_EQ(вторая.Учесть(День1, {9500, 7}), (Лучшее{9000, 7})); // the other's stands
    EXPECT_EQ(вторая.Учесть(День3, {60000, 8}), (Лучшее{60000, 8}));
    EXPECT_EQ(первая.Учесть(День1, {8000, 7}), (Лучшее{8000, 7}));
    Файл снова = Открыть();
    EXPECT_EQ(снова.Найти(День1), (Лучшее{8000, 7}));
    EXPECT_EQ(снова.Найти(День3), (Лучшее{60000, 8}));
    EXPECT_EQ(Имена(), (std::set<std::string>{"board-of-the-day.ini", ".board-of-the-day.ini.lock"}));
    EXPECT_TRUE(сообщения.empty()) << сообщения.at(0);
}

TEST_F(ФайлЛучшегоДня, ADamagedFileIsSetAsideAndALinkStaysALink) {
    fs::create_directory(папка / "dotfiles");
    Положить("dotfiles/board-of-the-day.ini", "\x01 garbage\0"s);
    std::error_code ec;
    fs::create_symlink("dotfiles/board-of-the-day.ini", папка / "board-of-the-day.ini", ec);
    if (ec) GTEST_SKIP() << "no symlinks here: " << ec.message();
    Файл ф = Открыть();
    EXPECT_EQ(ф.Найти(День1), std::nullopt);
    EXPECT_EQ(Байты("dotfiles/board-of-the-day.ini.bad"), "\x01 garbage\0"s);
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_NE(сообщения[0].find("board-of-the-day.ini.bad"), std::string::npos) << сообщения[0];
    EXPECT_EQ(ф.Учесть(День1, {5000, 3}), (Лучшее{5000, 3}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(папка / "board-of-the-day.ini")));
    EXPECT_EQ(Открыть().Найти(День1), (Лучшее{5000, 3}));
}

// A write that fails (here no folder can be made; a full disk fails the same way in the atomic
// writer) is said, keeps the old file whole, and the best is still shown for this run.
TEST_F(ФайлЛучшегоДня, AFailedWriteIsSaidAndTheDayIsStillShown) {
    Положить("missing", "a file: no folder can be made under it");
    Файл ф(папка / "missing" / "folder");
    std::vector<std::string> свои;
    ф.сообщить = [&](const std::string& s) { свои.push_back(s); };
    EXPECT_EQ(ф.Учесть(День1, {5000, 3}), (Лучшее{5000, 3}));
    ASSERT_TRUE(ф.ОшибкаЗаписи());
    ASSERT_FALSE(свои.empty());
    EXPECT_NE(свои[0].find("board-of-the-day.ini"), std::string::npos) << свои[0];
    EXPECT_EQ(Байты("missing"), "a file: no folder can be made under it");
}

// Past its limit the oldest days go, never the day just won.
TEST_F(ФайлЛучшегоДня, AtItsLimitTheOldestDaysGoNeverTheDayWon) {
    constexpr Лучшее Долгое{999'999'999, 18'446'744'073'709'551'615u};
    // Lines of one length, as many as fit, written without the table (fast).
    const std::string начало = Текст(Таблица{});
    const std::size_t строка = std::string("1980-01-01 1 = 999999999 18446744073709551615\n").size();
    const std::size_t дней = (НаибольшийРазмер - начало.size()) / строка;
    std::string текст = начало;
    std::vector<Ключ> ключи;
    for (std::size_t i = 0; i < дней; ++i) {
        const Ключ к{{1980 + static_cast<int>(i / 336), static_cast<int>(i / 28 % 12) + 1,
                     static_cast<int>(i % 28) + 1},
                    1, false};
        ключи.push_back(к);
        Таблица одна;
        одна.Учесть(к, Долгое);
        текст += Текст(одна).substr(начало.size());
    }
    ASSERT_LE(текст.size(), НаибольшийРазмер);
    Положить("board-of-the-day.ini", текст);
    Файл ф = Открыть();
    const Ключ сегодня{{2027, 1, 4}, 2, true};
    Таблица новая;
    новая.Учесть(сегодня, Долгое);
    const std::size_t лишних = текст.size() + Текст(новая).size() - начало.size() - НаибольшийРазмер;
    const std::size_t уйдут = (лишних + строка - 1) / строка;
    EXPECT_EQ(ф.Учесть(сегодня, Долгое), Долгое);
    EXPECT_EQ(ф.ОшибкаЗаписи(), std::nullopt);
    EXPECT_LE(Байты("board-of-the-day.ini").size(), НаибольшийРазмер);
    const auto прочитано = Разобрать(Байты("board-of-the-day.ini")).таблица;
    EXPECT_EQ(прочитано.Найти(сегодня), Долгое);
    for (std::size_t i = 0; i < уйдут; ++i)
        EXPECT_EQ(прочитано.Найти(ключи[i]), std::nullopt) << i;
    EXPECT_EQ(прочитано.Найти(ключи[уйдут]), Долгое);
    EXPECT_EQ(прочитано.Дни().size(), дней - уйдут + 1);
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_NE(сообщения[0].find("самые старые дни (" + std::to_string(уйдут) + ")"),
              std::string::npos)
        << сообщения[0];
}

} // namespace

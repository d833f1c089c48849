// statistics.ini: the counts of a sequence of games, the game in play, the text and the file.
#include "platform/statistics.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <set>

using namespace Статистика;

namespace {

// The fields stand in the order of a section header in the file: this board is written as "[8 x 8,
// 10]".
const Доска Новичок{8, 8, 10};
const Доска Малая{1, 1, 0};
// Its sides differ, so a swap of the two would show: "[9 x 20, 30]" must lead back to this board.
const Доска Своя{9, 20, 30};

// Serves both as input to the table and as the result expected from the game in play. The time is
// in milliseconds.
Итог Победа(const Доска& д, std::int64_t мс) {
    return {д, true, мс};
}
// A loss carries no time, so the total and the average speak of wins alone.
Итог Поражение(const Доска& д) {
    return {д, false, 0};
}

TEST(СчётСтатистики, WinsLossesAndStreaksOfASequence) {
    struct Шаг {
        Итог итог;
        // In order: games, wins, current streak, best streak, and the summed time of the wins.
        Счёт после;
        int доля;
    };
    // The table is carried from step to step, so the order matters. The loss in step 3 clears the
    // streak of 2 but keeps the best at 2; the next win starts again at 1. Two wins of three are
    // 66.7 %, shown as 67.
    const Шаг шаги[] = {
        {Победа(Новичок, 10'000), {1, 1, 1, 1, 10'000}, 100},
        {Победа(Новичок, 20'000), {2, 2, 2, 2, 30'000}, 100},
        {Поражение(Новичок), {3, 2, 0, 2, 30'000}, 67},
        {Победа(Новичок, 6'000), {4, 3, 1, 2, 36'000}, 75},
        {Поражение(Новичок), {5, 3, 0, 2, 36'000}, 60},
        {Поражение(Новичок), {6, 3, 0, 2, 36'000}, 50},
    };
    Таблица т;
    for (const auto& ш : шаги) {
        т.Учесть(ш.итог);
        // The number of games, 1 to 6, tells which step failed.
        EXPECT_EQ(т.Счёт(Новичок), ш.после) << т.Счёт(Новичок).сыграно;
        EXPECT_EQ(ДоляПобед(т.Счёт(Новичок)), ш.доля);
    }
    // Divided by the wins, not the games: 36'000 / 3 is 12'000, where six games would give 6'000.
    EXPECT_EQ(СреднееВремя(т.Счёт(Новичок)), 12'000);
    // Each board counts alone.
    EXPECT_EQ(т.Счёт(Своя), Счёт{});
    // Without a win there is no average, and without a game the share is 0, so neither divides by
    // zero.
    EXPECT_EQ(СреднееВремя(т.Счёт(Своя)), std::nullopt);
    EXPECT_EQ(ДоляПобед(т.Счёт(Своя)), 0);
    т.Учесть(Победа(Своя, 1));
    EXPECT_EQ(т.Доски(), (std::vector<Доска>{Новичок, Своя}));
    // Resetting removes the board from the list instead of leaving it there with zeros.
    т.Сбросить(Новичок);
    EXPECT_EQ(т.Доски(), std::vector<Доска>{Своя});
}

// Rounds to the nearest whole percent, halves upward: 1 of 200 is exactly 0.5 and gives 1, while 1
// of 201 is just below and gives 0.
TEST(СчётСтатистики, OneWinOfThreeIs33PercentAndTwoAre67) {
    EXPECT_EQ(ДоляПобед({3, 1, 0, 1, 0}), 33);
    EXPECT_EQ(ДоляПобед({3, 2, 0, 1, 0}), 67);
    EXPECT_EQ(ДоляПобед({200, 1, 0, 1, 0}), 1); // 0.5 % rounds up
    EXPECT_EQ(ДоляПобед({201, 1, 0, 1, 0}), 0);
}

// The tracker must be told of a start and then of an opened cell before leaving the game counts as
// a loss. Whichever ending comes first hands out the result; later calls return nullopt until the
// next start.
TEST(УчётИгры, EveryEndingCountsOnceAndAGameNeverBegunNever) {
    Учёт у;
    // A win on 1 × 1: its one press opened the cell and won.
    у.Начать(Малая);
    у.Открыта();
    EXPECT_EQ(у.Победа(700), Победа(Малая, 700));
    EXPECT_EQ(у.Победа(700), std::nullopt); // the victory test may run again: once
    EXPECT_EQ(у.Бросить(), std::nullopt);   // a new game after a win adds nothing

    // A loss by a mine.
    у.Начать(Новичок);
    у.Открыта();
    EXPECT_EQ(у.Проигрыш(), Поражение(Новичок));
    EXPECT_EQ(у.Бросить(), std::nullopt);

    // Left unfinished after a cell was opened: lost; before any: nothing.
    у.Начать(Новичок);
    EXPECT_EQ(у.Бросить(), std::nullopt);
    у.Начать(Новичок);
    у.Открыта();
    EXPECT_EQ(у.Бросить(), Поражение(Новичок));
    EXPECT_EQ(у.Бросить(), std::nullopt);

    // Nothing opened after the end does not bring the game back.
    у.Открыта();
    EXPECT_EQ(у.Бросить(), std::nullopt);
}

TEST(ТекстСтатистики, WrittenAndReadBack) {
    Таблица т;
    т.Учесть(Победа(Новичок, 9412));
    т.Учесть(Поражение(Новичок));
    т.Учесть(Победа(Своя, 88'100));
    const std::string текст = Текст(т);
    // The time belongs to the one win, and the best streak stays 1 although the loss ended the
    // current one.
    EXPECT_NE(текст.find("[8 x 8, 10]\nсыграно = 2\nвыиграно = 1\nсерия = 0\nлучшая серия = 1\n"
                         "время побед = 9412\n"),
              std::string::npos)
        << текст;
    const auto разбор = Разобрать(текст);
    EXPECT_EQ(разбор.таблица, т);
    EXPECT_TRUE(разбор.сообщения.empty());
    EXPECT_FALSE(разбор.повреждён);
}

TEST(ТекстСтатистики, BadLinesAreDroppedAndImpossibleCountsMended) {
    const auto разбор = Разобрать("\xEF\xBB\xBF[8 × 8, 10]\r\n"
                                  "сыграно = 2\r\n"
                                  "выиграно = 5\r\n" // more wins than games: no more than the games
                                  "лучшая серия = 7\n" // longer than the wins
                                  "время побед = 1000\n"
                                  "ничья = 1\n"    // no such count
                                  "серия = -1\n"   // no sign
                                  "[200 x 3, 1]\n" // no such board: its lines go with it
                                  "сыграно = 4\n"
                                  "[9 x 20, 30]\n"
                                  "сыграно = 99999999999999\n",
                                  "s.ini");
    ASSERT_FALSE(разбор.повреждён);
    // The wins drop from 5 to the 2 games, then the best streak from 7 to those 2 wins. The
    // refused "-1" leaves the streak at 0, and the 4 games under the impossible board do not spill
    // into this one.
    EXPECT_EQ(разбор.таблица.Счёт(Новичок), (Счёт{2, 2, 0, 2, 1000}));
    // A count too large is lowered to the limit, not dropped, so the board stays in the list.
    EXPECT_EQ(разбор.таблица.Счёт(Своя).сыграно, НаибольшийСчёт);
    EXPECT_EQ(разбор.таблица.Доски(), (std::vector<Доска>{Новичок, Своя}));
    EXPECT_EQ(разбор.сообщения.size(), 4u);
}

TEST(ТекстСтатистики, AFileThatCannotBeTrustedIsSaidToBeDamaged) {
    // A NUL byte after good lines, a UTF-16 byte order mark, a header that names no board, and
    // text with no section at all. Each condemns the whole file, unlike the single bad lines
    // above.
    for (const std::string& текст :
         {std::string("[8 x 8, 10]\nсыграно = 1") + '\0', std::string("\xFF\xFE[8 x 8"),
          std::string("[восемь]\n"), std::string("мусор\nещё мусор\n")})
        EXPECT_TRUE(Разобрать(текст).повреждён) << текст;
}

class ФайлСтатистики : public ПапкаТеста {
  protected:
    Файл Открыть() {
        Файл ф(папка);
        // Messages from each object opened in a test gather in the fixture's one list. The
        // callback holds a pointer to the fixture, so the object must not outlive the test.
        ф.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
        return ф;
    }
    std::vector<std::string> сообщения;
};

TEST_F(ФайлСтатистики, EachGameIsWrittenAtOnceAndStreaksGoOnAfterARestart) {
    {
        Файл ф = Открыть();
        // Reading a missing file gives an empty table and creates nothing, not even the lock file.
        EXPECT_TRUE(ф.Прочитать().Доски().empty());
        EXPECT_TRUE(Имена().empty());
        EXPECT_TRUE(ф.Учесть(Победа(Новичок, 1000)));
        EXPECT_EQ(Имена(), (std::set<std::string>{".statistics.ini.lock", "statistics.ini"}));
    }
    // The first object is gone, as after a restart. This one counts without an explicit read, yet
    // the streak goes on from 1 to 2, so the stored counts are taken up while writing.
    Файл снова = Открыть();
    EXPECT_TRUE(снова.Учесть(Победа(Новичок, 3000)));
    EXPECT_EQ(Открыть().Прочитать().Счёт(Новичок), (Счёт{2, 2, 2, 2, 4000}));
    EXPECT_TRUE(сообщения.empty());
}

TEST_F(ФайлСтатистики, TwoGamesAtOnceLoseNothing) {
    Файл первая = Открыть(), вторая = Открыть();
    первая.Прочитать();
    вторая.Прочитать();
    // Each holds the empty table it read; each write still joins what the other wrote.
    EXPECT_TRUE(первая.Учесть(Победа(Новичок, 1000)));
    EXPECT_TRUE(вторая.Учесть(Поражение(Новичок)));
    EXPECT_TRUE(вторая.Учесть(Победа(Своя, 5)));
    EXPECT_TRUE(первая.Учесть(Победа(Новичок, 2000)));
    const auto т = Открыть().Прочитать();
    // The loss written by the other object falls between the two wins, so the streak is 1 and not
    // 2; the time is 1000 + 2000.
    EXPECT_EQ(т.Счёт(Новичок), (Счёт{3, 2, 1, 1, 3000}));
    EXPECT_EQ(т.Счёт(Своя), (Счёт{1, 1, 1, 1, 5}));
}

TEST_F(ФайлСтатистики, ADamagedFileIsSetAsideNeverWrittenOver) {
    const std::string мусор = "\xFF\xFE мусор";
    Положить("statistics.ini", мусор);
    // Occupies the first name for a damaged file, so the new one must go to ".bad.1" and leave the
    // older copy untouched.
    Положить("statistics.ini.bad", "older");
    Файл ф = Открыть();
    EXPECT_TRUE(ф.Учесть(Поражение(Новичок)));
    EXPECT_EQ(Байты("statistics.ini.bad.1"), мусор);
    EXPECT_EQ(Байты("statistics.ini.bad"), "older");
    EXPECT_EQ(ф.Прочитать().Счёт(Новичок).сыграно, 1);
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_NE(сообщения[0].find("statistics.ini.bad.1"), std::string::npos) << сообщения[0];
    // Taking the notice clears it, so the second call finds none.
    EXPECT_TRUE(ф.ВзятьИзвещение());
    EXPECT_FALSE(ф.ВзятьИзвещение());
}

} // namespace

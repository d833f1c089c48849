// figures.ini: each board's best 3BV a second and average efficiency, its text and its file.
#include "platform/figures_file.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

using namespace СтатистикаПоказателей;

namespace {

const Доска Новичок{8, 8, 10};
const Доска Своя{9, 20, 30};

// Builds a won game's result; the 3BV comes before the presses, as in Показатели.
Статистика::Итог Победа(const Доска& д, std::int64_t мс, std::int64_t триБВ, std::int64_t нажатий) {
    return {д, true, мс, Рекорды::Показатели{триБВ, нажатий}};
}

TEST(ПоказателиПоля, TheBestIsByExact3BVASecondAndTheAverageOfEachWinsEfficiency) {
    // The rows build on one table, so their order matters: после is the running total after that
    // win, holding the wins counted, the sum of their efficiencies in percent, and the 3BV and
    // time of the best win.
    struct Шаг {
        std::int64_t мс, триБВ, нажатий;
        Счёт после;
    };
    const Шаг шаги[] = {
        {10'000, 30, 40, {1, 75, 30, 10'000}},  // 3.0/s, 75 %
        {20'000, 61, 61, {2, 175, 61, 20'000}}, // 3.05/s beats 3.0, 100 %
        {10'000, 30, 30, {3, 275, 61, 20'000}}, // 3.0/s again: the best stays
        {1, 0, 5, {4, 275, 61, 20'000}},        // 0 3BV: 0 %, and no better
        {0, 9, 9, {5, 375, 61, 20'000}},        // no time: no 3BV a second at all
        {5'000, 20, 0, {5, 375, 20, 5'000}},    // no press: no efficiency, but 4.0/s
    };
    Таблица т;
    for (const auto& ш : шаги) {
        т.Учесть(Новичок, {ш.триБВ, ш.нажатий}, ш.мс);
        EXPECT_EQ(т.Счёт(Новичок), ш.после) << ш.мс << " " << ш.триБВ << " " << ш.нажатий;
    }
    EXPECT_DOUBLE_EQ(*ЛучшаяВСекунду(т.Счёт(Новичок)), 4.0);
    // The win without presses changed the best but was not counted, so the divisor is 5 and not 6.
    EXPECT_EQ(СредняяЭффективность(т.Счёт(Новичок)), 75); // 375 / 5
    // The average is rounded to the nearest percent: 200 / 3 = 66.7 gives 67, and 100 / 3 = 33.3
    // gives 33.
    EXPECT_EQ(СредняяЭффективность(Счёт{3, 200, 0, 0}), 67);
    EXPECT_EQ(СредняяЭффективность(Счёт{3, 100, 0, 0}), 33);
    EXPECT_EQ(СредняяЭффективность(Счёт{}), std::nullopt);
    // With a best time of 0 there is no rate to give, so the answer is empty rather than a
    // division by zero.
    EXPECT_EQ(ЛучшаяВСекунду(Счёт{2, 100, 0, 0}), std::nullopt);
    // A win with neither figure leaves no board behind.
    т.Учесть(Своя, {0, 0}, 0);
    EXPECT_EQ(т.Доски(), std::vector<Доска>{Новичок});
}

TEST(ТекстПоказателей, WrittenReadBackAndBadLinesDropped) {
    Таблица т;
    // 42 of 48 is 87.5 %, which is stored as 88. The other board has no presses, so it carries a
    // best but no counted win, and that too must survive the round trip.
    т.Учесть(Новичок, {42, 48}, 12'305);
    т.Учесть(Своя, {7, 0}, 900);
    const std::string текст = Текст(т);
    EXPECT_NE(текст.find("[8 x 8, 10]\nпобед = 1\nсумма эффективности = 88\n3BV лучшей = 42\n"
                         "время лучшей = 12305\n"),
              std::string::npos)
        << текст;
    const Разбор р = Разобрать(текст);
    EXPECT_EQ(р.таблица, т);
    EXPECT_TRUE(р.сообщения.empty());
    EXPECT_EQ(р.повреждён, std::nullopt);

    // The two messages are for the unknown key and for the sum that is not a number, which stays
    // 0. The time past the limit is cut to the largest one without a message, and the keys may
    // come in another order than the written one.
    const Разбор плохой = Разобрать("[8 x 8, 10]\nпобед = 2\nрекорд = 5\nсумма эффективности = x\n"
                                    "время лучшей = 99999999999\n3BV лучшей = 3\n");
    EXPECT_EQ(плохой.сообщения.size(), 2u);
    EXPECT_EQ(плохой.таблица.Счёт(Новичок), (Счёт{2, 0, 3, Рекорды::НаибольшееВремя}));
    EXPECT_TRUE(Разобрать("[General]\nvolume=3\n").повреждён);
}

class ФайлПоказателей : public ПапкаТеста {
  protected:
    Файл Открыть() {
        Файл ф(папка);
        // Every file opened here reports into the fixture's one list, so a test can check the
        // messages of several files together.
        ф.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
        return ф;
    }
    std::vector<std::string> сообщения;
};

TEST_F(ФайлПоказателей, OnlyAWinWithFiguresIsWrittenAndTwoGamesAtOnceLoseNothing) {
    Файл первая = Открыть(), вторая = Открыть();
    EXPECT_TRUE(первая.Учесть({Новичок, false, 0}));
    EXPECT_TRUE(первая.Учесть({Новичок, true, 1000})); // a win that came without figures
    EXPECT_TRUE(Имена().empty());
    // Both read the empty folder before either writes, so the second holds an outdated table. Its
    // win must be added to what the file holds by then, or the first one's would be lost.
    первая.Прочитать();
    вторая.Прочитать();
    EXPECT_TRUE(первая.Учесть(Победа(Новичок, 10'000, 30, 40)));
    EXPECT_TRUE(вторая.Учесть(Победа(Новичок, 5'000, 30, 30)));
    EXPECT_TRUE(вторая.Учесть(Победа(Своя, 1'000, 1, 2)));
    const Таблица т = Открыть().Прочитать();
    // Both wins are in: 75 + 100 = 175, and 30 in 5 s (6.0/s) beats 30 in 10 s (3.0/s).
    EXPECT_EQ(т.Счёт(Новичок), (Счёт{2, 175, 30, 5'000}));
    EXPECT_EQ(т.Счёт(Своя), (Счёт{1, 50, 1, 1'000}));
    EXPECT_EQ(Имена(), (std::set<std::string>{".figures.ini.lock", "figures.ini"}));
    EXPECT_TRUE(сообщения.empty());
}

TEST_F(ФайлПоказателей, ADamagedFileIsSetAsideAndAnotherTablesFileIsItsOwn) {
    Положить("figures.ini", "\xFF\xFE мусор");
    Файл ф = Открыть();
    // The win is still recorded in a new file, while the unreadable bytes are kept unchanged under
    // the .bad name.
    EXPECT_TRUE(ф.Учесть(Победа(Новичок, 1000, 5, 5)));
    EXPECT_EQ(Байты("figures.ini.bad"), "\xFF\xFE мусор");
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_TRUE(ф.ВзятьИзвещение());
    Файл другой(папка, "figures-other.ini");
    EXPECT_TRUE(другой.Учесть(Победа(Своя, 1000, 5, 10)));
    EXPECT_EQ(Открыть().Прочитать().Доски(), std::vector<Доска>{Новичок});
    EXPECT_EQ(Файл(папка, "figures-other.ini").Прочитать().Доски(), std::vector<Доска>{Своя});
}

#ifndef _WIN32
TEST_F(ФайлПоказателей, ALinkStaysALink) {
    std::filesystem::create_directories(папка / "где");
    Положить("где/мои.ini", "");
    // The target is relative to the link's own folder. Renaming a new file over the link would
    // turn it into a plain file, so the write has to land in the target.
    std::filesystem::create_symlink("где/мои.ini", папка / "figures.ini");
    EXPECT_TRUE(Открыть().Учесть(Победа(Новичок, 1000, 5, 5)));
    EXPECT_TRUE(std::filesystem::is_symlink(папка / "figures.ini"));
    EXPECT_NE(Байты("где/мои.ini").find("3BV лучшей = 5"), std::string::npos);
}
#endif

} // namespace

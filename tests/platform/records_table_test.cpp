// The ranking of wins: ties, the eleventh win, boards kept apart, names as they are kept.
#include "platform/records.h"

#include <gtest/gtest.h>

using namespace Рекорды;

namespace {

// Checks the ranking in memory, with no file involved. Добавить puts a win into its board's list
// and returns its place counted from 0, or nothing when the win does not rank; Место answers the
// same question without storing anything. The tests build a fresh Таблица, add wins in a chosen
// order and compare the list that Записи gives back. The later tests cover how names are cleaned
// before they are kept, and the texts shown for times, dates and boards.
const Доска Новичок{8, 8, 10};
const Доска Высокая{9, 20, 30}; // higher than wide, so width and height cannot be swapped

// The date is the same for every win, so between equal times only the order of adding can decide.
Запись Победа(std::int64_t мс, std::string имя = "") {
    return Запись{мс, Дата{2026, 12, 22}, std::move(имя)};
}

// Takes one field in rank order, so that a single comparison checks both the order and the length
// of the list.
std::vector<std::int64_t> Времена(const Таблица& т, const Доска& д) {
    std::vector<std::int64_t> итог;
    for (const auto& з : т.Записи(д))
        итог.push_back(з.мс);
    return итог;
}

std::vector<std::string> Имена(const Таблица& т, const Доска& д) {
    std::vector<std::string> итог;
    for (const auto& з : т.Записи(д))
        итог.push_back(з.имя);
    return итог;
}

// Traced: a; b a; b c a; then d equals b at 3000 and goes in at 1, giving b d c a; e equals a at
// 5000 and goes last, at 4.
TEST(Ranking, WinsStandFastestFirstAndATieGoesAfterTheEarlierRecord) {
    Таблица т;
    EXPECT_EQ(т.Добавить(Новичок, Победа(5000, "a")), 0u);
    EXPECT_EQ(т.Добавить(Новичок, Победа(3000, "b")), 0u);
    EXPECT_EQ(т.Добавить(Новичок, Победа(4000, "c")), 1u);
    EXPECT_EQ(т.Добавить(Новичок, Победа(3000, "d")), 1u); // ties with b, after it
    EXPECT_EQ(т.Добавить(Новичок, Победа(5000, "e")), 4u);
    EXPECT_EQ(Имена(т, Новичок), (std::vector<std::string>{"b", "d", "c", "a", "e"}));
}

TEST(Ranking, TheEleventhWinRanksOnlyWhenFasterThanTheTenth) {
    Таблица т;
    // Fills the board with 1000 to 10000 ms, each win named by its index. ASSERT_TRUE tests that a
    // place was given, so place 0 passes too.
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(т.Добавить(Новичок, Победа(i * 1000, std::to_string(i))));
    // Slower than all, and equal to the tenth: a tie keeps the earlier record, so neither ranks.
    EXPECT_EQ(т.Место(Новичок, 11000), std::nullopt);
    EXPECT_EQ(т.Место(Новичок, 10000), std::nullopt);
    EXPECT_EQ(т.Добавить(Новичок, Победа(10000, "late")), std::nullopt);
    EXPECT_EQ(т.Записи(Новичок).size(), 10u);
    EXPECT_EQ(т.Записи(Новичок).back().имя, "10");
    // One millisecond faster than the tenth takes its place; the old tenth goes.
    EXPECT_EQ(т.Место(Новичок, 9999), 9u);
    EXPECT_EQ(т.Добавить(Новичок, Победа(9999, "new")), 9u);
    EXPECT_EQ(т.Записи(Новичок).back().имя, "new");
    EXPECT_EQ(т.Записи(Новичок).size(), 10u);
    // A new best pushes the whole list down by one.
    EXPECT_EQ(т.Добавить(Новичок, Победа(1, "best")), 0u);
    // The list held 1000 to 9000 and 9999. The new 1 makes eleven, so 9999 falls off the end.
    EXPECT_EQ(Времена(т, Новичок),
              (std::vector<std::int64_t>{1, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}));
}

TEST(Ranking, BoardsAreKeptApartAndANewBoardStartsEmpty) {
    Таблица т;
    EXPECT_EQ(т.Место(Высокая, 999'999), 0u); // any time is the first on a board never won
    т.Добавить(Новичок, Победа(2000));
    т.Добавить(Высокая, Победа(7000));
    т.Добавить(Доска{20, 9, 30}, Победа(8000)); // the same board turned on its side
    EXPECT_EQ(Времена(т, Новичок), std::vector<std::int64_t>{2000});
    EXPECT_EQ(Времена(т, Высокая), std::vector<std::int64_t>{7000});
    EXPECT_EQ(т.Доски(), (std::vector<Доска>{Новичок, Высокая, Доска{20, 9, 30}}));

    т.Сбросить(Высокая);
    // Asking for the records of a board that has none gives an empty list, and such a board is not
    // listed by Доски either.
    EXPECT_TRUE(т.Записи(Высокая).empty());
    EXPECT_EQ(т.Доски(), (std::vector<Доска>{Новичок, Доска{20, 9, 30}}));
    EXPECT_EQ(т.Место(Высокая, 999'999), 0u);
}

TEST(Ranking, ARecordIsNamedInPlaceAndOnlyAnExistingOne) {
    Таблица т;
    т.Добавить(Новичок, Победа(100));
    т.Добавить(Новичок, Победа(200));
    // Naming cleans the text as adding does: the leading blank and the line end go.
    EXPECT_TRUE(т.ЗадатьИмя(Новичок, 1, " Боб\n"));
    EXPECT_EQ(Имена(т, Новичок), (std::vector<std::string>{"", "Боб"}));
    // With two records the valid places are 0 and 1. A place past the end, or a board without
    // records, returns false and changes nothing.
    EXPECT_FALSE(т.ЗадатьИмя(Новичок, 2, "x"));
    EXPECT_FALSE(т.ЗадатьИмя(Высокая, 0, "x"));
    EXPECT_EQ(Имена(т, Новичок), (std::vector<std::string>{"", "Боб"}));
}

TEST(Ranking, ABoardNoGameCanBePlayedOnTakesNoRecord) {
    Таблица т;
    // In order: no width, no height, too wide, too high, ten mines on nine cells, and a negative
    // count of mines. Both Место and Добавить must refuse, and the refusal must not leave an empty
    // board in the list.
    for (const Доска д : {Доска{0, 8, 0}, Доска{8, 0, 0}, Доска{107, 8, 1}, Доска{8, 104, 1},
                          Доска{3, 3, 10}, Доска{3, 3, -1}}) {
        EXPECT_EQ(т.Место(д, 100), std::nullopt) << д.ширина << "x" << д.высота << "," << д.мины;
        EXPECT_EQ(т.Добавить(д, Победа(100)), std::nullopt);
    }
    EXPECT_TRUE(т.Доски().empty());
}

struct СлучайИмени {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* описание;
    std::string имя;
    std::string хранится;
};

class Names : public testing::TestWithParam<СлучайИмени> {};

TEST_P(Names, AreKeptCleanAndWithinTheLimit) {
    EXPECT_EQ(ОчиститьИмя(GetParam().имя), GetParam().хранится);
    // Adding goes through the same cleaning, whatever the caller hands in.
    Таблица т;
    т.Добавить(Новичок, Победа(1, GetParam().имя));
    EXPECT_EQ(т.Записи(Новичок).at(0).имя, GetParam().хранится);
}

// A thousand two-byte letters, 2000 bytes in all. The limit counts characters, so the expected
// name is the first 32 * 2 = 64 bytes.
const std::string Тысяча = [] {
    std::string s;
    for (int i = 0; i < 1000; ++i)
        s += "Я";
    return s;
}();

// Each line end or tab turns into a blank of its own, so "\r\n" leaves two. The cut comes before
// the last trim: 31 letters, a blank and "b" are cut to 32 characters, and then the blank at the
// end goes, leaving 31. Each invalid byte here becomes one replacement character. An emoji of four
// bytes counts as one, which leaves room for 31 letters.
INSTANTIATE_TEST_SUITE_P(
    Records, Names,
    testing::Values(СлучайИмени{"plain", "Анна", "Анна"},
                    СлучайИмени{"blanks_commas_quotes", "  \"Bob\", the  'builder' ",
                                "\"Bob\", the  'builder'"},
                    СлучайИмени{"line_ends_and_tabs", "a\nb\r\nc\td", "a b  c d"},
                    СлучайИмени{"only_blanks", " \t \n", ""},
                    СлучайИмени{"thousand_cyrillic", Тысяча, Тысяча.substr(0, 32 * 2)},
                    СлучайИмени{"cut_inside_a_character_never", std::string(31, 'a') + "ЖЖ",
                                std::string(31, 'a') + "Ж"},
                    СлучайИмени{"blank_at_the_cut_goes", std::string(31, 'a') + " b",
                                std::string(31, 'a')},
                    СлучайИмени{"invalid_utf8", "a\xff\xc3", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
                    СлучайИмени{"emoji_counts_as_one", "\xF0\x9F\x98\x80" + std::string(40, 'z'),
                                "\xF0\x9F\x98\x80" + std::string(31, 'z')}),
    [](const testing::TestParamInfo<СлучайИмени>& i) { return std::string(i.param.описание); });

TEST(Texts, TimeInTenthsCutNotRoundedAndTheDateDayFirst) {
    EXPECT_EQ(ТекстВремени(0), "0,0 с");
    EXPECT_EQ(ТекстВремени(12345), "12,3 с");
    // 12.399 s would round to 12,4; the digits after the tenths are simply dropped.
    EXPECT_EQ(ТекстВремени(12399), "12,3 с");
    EXPECT_EQ(ТекстВремени(999'999'999), "999999,9 с");
    EXPECT_EQ(ТекстДаты(Дата{2026, 3, 7}), "07.03.2026");
}

TEST(Texts, PresetsAreNamedAndOtherBoardsAreNot) {
    EXPECT_EQ(ИмяУровня(Доска{8, 8, 10}), "Новичок");
    EXPECT_EQ(ИмяУровня(Доска{16, 16, 40}), "Любитель");
    EXPECT_EQ(ИмяУровня(Доска{30, 16, 99}), "Специалист");
    // The largest preset turned on its side has no name: width and height are matched in order,
    // and the mines must match too.
    EXPECT_EQ(ИмяУровня(Доска{16, 30, 99}), "");
    EXPECT_EQ(ИмяУровня(Доска{8, 8, 9}), "");
}

} // namespace

// Reading the text of game.ini: the accepted forms, and every bad value falling back to a default.
#include "platform/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ФайлНастроек::Значения;
using ФайлНастроек::Разобрать;

namespace {

// Ends each message about the board. Height, width and mines stand or fall together: one bad line
// replaces all three, so three_lines_only loses its valid 16 and gets 8, 8, 10.
const std::string Размеры = "; высота, ширина и число мин взяты 8, 8, 10";

// The fill constructor of std::string repeats only a single char, while nul_filled needs the four
// characters of a printed "\x00" repeated 40 times, 160 in all. A count of zero or less gives an
// empty string.
std::string Повтор(const std::string& часть, int раз) {
    std::string итог;
    for (int i = 0; i < раз; ++i)
        итог += часть;
    return итог;
}

// An aggregate, so each row of the table is a plain brace list and the order of the fields here is
// the order within the rows.
struct Случай {
    // Becomes the last part of the test's name, so it must be unique and hold only ASCII letters,
    // digits and underscores, or GoogleTest refuses the suite.
    const char* имя;
    // Not a C string, because the input may hold NUL bytes: nul_filled is 200 of them and would
    // otherwise end before its first.
    std::string текст;
    // An empty list in a row means the default values 1, 1, 8, 8, 10.
    Значения ожидаемые;
    // Compared whole, so the number, order and wording of the messages all count. An empty list
    // demands that the text is accepted silently.
    std::vector<std::string> сообщения;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the raw bytes of the row.
void PrintTo(const Случай& с, std::ostream* os) {
    *os << с.имя;
}

// Scheme and level are judged one by one: each falls back to 1 with a message of its own and
// leaves the other alone. The board gives at most one message, its reasons joined by commas in
// line order: in both_sides_bad, height 0 and width 107 are two reasons in one message, and the
// mines are not judged against a board with bad sides.
std::vector<Случай> Случаи() {
    using S = std::string;
    // The 16-bit range is tested before the board limits: 99999 is quoted as outside
    // -32768..32767, while 104 passes that and is named, without quotes, as outside 1..103. Mines
    // may fill the board but not exceed it: 103 × 106 allows 10918, and 24 high by 2 wide allows
    // 48, so 49 fails; that message puts the width first. Quoted text is cut after 40 characters,
    // counted before escaping: 60 nines show 40 and "…". CR LF is one line end, not two, or an
    // empty line would follow each value.
    return {
        // Files as the game writes them, or as they were written by hand before.
        {"defaults", "1\r\n1\r\n8\r\n8\r\n10\r\n", {1, 1, 8, 8, 10}, {}},
        {"expert_second_scheme", "2\r\n3\r\n16\r\n30\r\n99\r\n", {2, 3, 16, 30, 99}, {}},
        {"height_40_kept", "1\r\n4\r\n40\r\n8\r\n10\r\n", {1, 4, 40, 8, 10}, {}},
        {"forty_mines_on_8x8_kept", "1\r\n4\r\n8\r\n8\r\n40\r\n", {1, 4, 8, 8, 40}, {}},
        {"lines_after_fifth_ignored",
         "2\r\n2\r\n16\r\n16\r\n40\r\nxyz\r\n-99999\r\n\r\n",
         {2, 2, 16, 16, 40},
         {}},
        {"blanks_around_digits",
         " 2 \r\n\t3\t\r\n   16\r\n30   \r\n 99 \r\n",
         {2, 3, 16, 30, 99},
         {}},
        {"lf_only", "0\n2\n16\n16\n40\n", {0, 2, 16, 16, 40}, {}},
        {"mixed_line_ends_no_final_end", "0\r\n2\n16\r\n16\n40", {0, 2, 16, 16, 40}, {}},
        {"leading_zeros_and_plus",
         "+2\r\n0003\r\n000000000000000016\r\n30\r\n99\r\n",
         {2, 3, 16, 30, 99},
         {}},
        {"any_16_bit_scheme_and_level_kept", "5\r\n9\r\n8\r\n8\r\n10\r\n", {5, 9, 8, 8, 10}, {}},
        {"16_bit_extremes_for_scheme_and_level",
         "-32768\r\n32767\r\n8\r\n8\r\n10\r\n",
         {-32768, 32767, 8, 8, 10},
         {}},
        {"largest_board_every_cell_mined",
         "1\r\n4\r\n103\r\n106\r\n10918\r\n",
         {1, 4, 103, 106, 10918},
         {}},
        {"one_cell_no_mines", "1\r\n4\r\n1\r\n1\r\n0\r\n", {1, 4, 1, 1, 0}, {}},

        // Missing and unreadable values.
        {"empty_file",
         "",
         {},
         {"game.ini: строка 1 (звуковая схема) отсутствует; взято 1",
          "game.ini: строка 2 (уровень) отсутствует; взято 1",
          "game.ini: строка 3 (высота) отсутствует, строка 4 (ширина) отсутствует, строка 5 "
          "(число мин) отсутствует" +
              Размеры}},
        {"three_lines_only",
         "2\r\n3\r\n16\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 4 (ширина) отсутствует, строка 5 (число мин) отсутствует" + Размеры}},
        {"empty_line",
         "2\r\n\r\n16\r\n30\r\n99\r\n",
         {2, 1, 16, 30, 99},
         {"game.ini: строка 2 (уровень) пуста; взято 1"}},
        {"blank_line",
         "  \t\r\n3\r\n16\r\n30\r\n99\r\n",
         {1, 3, 16, 30, 99},
         {"game.ini: строка 1 (звуковая схема) пуста; взято 1"}},
        {"letters",
         "abc\r\n3\r\n16\r\n30\r\n99\r\n",
         {1, 3, 16, 30, 99},
         {"game.ini: строка 1 (звуковая схема) «abc» — не целое число; взято 1"}},
        {"fraction",
         "2\r\n1.5\r\n16\r\n30\r\n99\r\n",
         {2, 1, 16, 30, 99},
         {"game.ini: строка 2 (уровень) «1.5» — не целое число; взято 1"}},
        {"digits_then_letters",
         "2\r\n3\r\n16\r\n30\r\n9x\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 5 (число мин) «9x» — не целое число" + Размеры}},
        {"two_numbers_on_a_line",
         "2\r\n3\r\n16 30\r\n30\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 3 (высота) «16 30» — не целое число" + Размеры}},
        {"sign_alone",
         "-\r\n3\r\n16\r\n30\r\n99\r\n",
         {1, 3, 16, 30, 99},
         {"game.ini: строка 1 (звуковая схема) «-» — не целое число; взято 1"}},
        // Old Mac line ends, alone or mixed with the others, read as the same lines.
        {"lone_cr_ends_a_line", "2\r3\r16\r30\r99\r", {2, 3, 16, 30, 99}, {}},
        {"cr_lf_and_crlf_mixed", "2\r3\n16\r\n30\r99", {2, 3, 16, 30, 99}, {}},

        // Numbers outside 16 bits.
        {"scheme_32768",
         "32768\r\n3\r\n16\r\n30\r\n99\r\n",
         {1, 3, 16, 30, 99},
         {"game.ini: строка 1 (звуковая схема) «32768» — вне -32768..32767; взято 1"}},
        {"level_minus_32769",
         "2\r\n-32769\r\n16\r\n30\r\n99\r\n",
         {2, 1, 16, 30, 99},
         {"game.ini: строка 2 (уровень) «-32769» — вне -32768..32767; взято 1"}},
        {"height_99999",
         "2\r\n3\r\n99999\r\n30\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 3 (высота) «99999» — вне -32768..32767" + Размеры}},
        {"endless_digits",
         "2\r\n3\r\n16\r\n30\r\n" + S(60, '9') + "\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 5 (число мин) «" + S(40, '9') + "…» — вне -32768..32767" + Размеры}},

        // Boards the game cannot lay out.
        {"height_minus_5",
         "2\r\n3\r\n-5\r\n30\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 3 (высота) -5 — вне 1..103" + Размеры}},
        {"width_0",
         "2\r\n3\r\n16\r\n0\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 4 (ширина) 0 — вне 1..106" + Размеры}},
        {"height_104",
         "2\r\n3\r\n104\r\n30\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 3 (высота) 104 — вне 1..103" + Размеры}},
        {"width_107",
         "2\r\n3\r\n16\r\n107\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 4 (ширина) 107 — вне 1..106" + Размеры}},
        {"both_sides_bad",
         "2\r\n3\r\n0\r\n107\r\n99\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 3 (высота) 0 — вне 1..103, строка 4 (ширина) 107 — вне 1..106" +
          Размеры}},
        {"mines_above_cells",
         "2\r\n3\r\n8\r\n8\r\n65\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 5 (число мин) 65 — больше, чем клеток на поле 8 × 8 (64)" + Размеры}},
        {"mines_above_cells_of_a_tall_board",
         "2\r\n4\r\n24\r\n2\r\n49\r\n",
         {2, 4, 8, 8, 10},
         {"game.ini: строка 5 (число мин) 49 — больше, чем клеток на поле 2 × 24 (48)" + Размеры}},
        {"negative_mines",
         "2\r\n3\r\n16\r\n30\r\n-1\r\n",
         {2, 3, 8, 8, 10},
         {"game.ini: строка 5 (число мин) -1 — меньше 0" + Размеры}},

        // Not a text file at all.
        {"nul_filled",
         S(200, '\0'),
         {},
         {"game.ini: строка 1 (звуковая схема) "
          "«" + Повтор("\\x00", 40) + "…» — не целое число; взято 1",
          "game.ini: строка 2 (уровень) отсутствует; взято 1",
          "game.ini: строка 3 (высота) отсутствует, строка 4 (ширина) отсутствует, строка 5 "
          "(число мин) отсутствует" +
              Размеры}},
        {"binary_with_line_ends",
         S("\x01\xff\n\xd0\xb0\n\x7f\n\n\n"),
         {},
         {"game.ini: строка 1 (звуковая схема) «\\x01\\xff» — не целое число; взято 1",
          "game.ini: строка 2 (уровень) «а» — не целое число; взято 1",
          "game.ini: строка 3 (высота) «\\x7f» — не целое число, строка 4 (ширина) пуста, "
          "строка 5 (число мин) пуста" +
              Размеры}},
    };
}

// Empty because it only carries the parameter type; its name ties the test body to the list of
// cases below.
class РазборФайла : public testing::TestWithParam<Случай> {};

// Runs once for each row. No file name is passed, so the expected messages begin with the default
// "game.ini". Both checks are EXPECT, so wrong values do not hide wrong messages.
TEST_P(РазборФайла, GivesTheValuesAndNamesEachReplacement) {
    const Случай& с = GetParam();
    const auto разбор = Разобрать(с.текст);
    EXPECT_EQ(разбор.значения, с.ожидаемые);
    EXPECT_EQ(разбор.сообщения, с.сообщения);
}

// ValuesIn copies the rows, so the temporary vector may go. The lambda puts the row's name in
// place of an index, giving test names that end in "/width_107" and the like.
INSTANTIATE_TEST_SUITE_P(Settings, РазборФайла, testing::ValuesIn(Случаи()),
                         [](const auto& случай) { return std::string(случай.param.имя); });

TEST(SettingsParse, MessagesCarryTheGivenFileName) {
    const auto разбор = Разобрать("x\n1\n8\n8\n10\n", "/opt/mirvak/game.ini");
    // ASSERT, because the next check reads element 0, which an empty list does not have.
    ASSERT_EQ(разбор.сообщения.size(), 1u);
    EXPECT_EQ(разбор.сообщения[0],
              "/opt/mirvak/game.ini: строка 1 (звуковая схема) «x» — не целое число; взято 1");
}

TEST(SettingsParse, WhatIsWrittenReadsBackUnchanged) {
    // Only values inside the limits survive the round trip, since others would be replaced on
    // reading. The last two take the edges: the largest board without mines, then the 16-bit
    // extremes with a single cell that is mined.
    for (const Значения з : {Значения{}, Значения{2, 3, 16, 30, 99}, Значения{0, 4, 103, 106, 0},
                             Значения{-32768, 32767, 1, 1, 1}}) {
        const auto разбор = Разобрать(ФайлНастроек::Текст(з));
        EXPECT_EQ(разбор.значения, з);
        EXPECT_TRUE(разбор.сообщения.empty());
    }
}

// Reading accepts LF and CR as well, but writing has one form. The whole text is compared, so the
// fifth line must end in CR LF too.
TEST(SettingsParse, WritesEachValueInDecimalEndingCrLf) {
    EXPECT_EQ(ФайлНастроек::Текст({}), "1\r\n1\r\n8\r\n8\r\n10\r\n");
    EXPECT_EQ(ФайлНастроек::Текст({-32768, 32767, 103, 106, 10918}),
              "-32768\r\n32767\r\n103\r\n106\r\n10918\r\n");
}

} // namespace

// The text of records.ini: what is written, what reads back, and what a damaged text gives.
#include "platform/records.h"

#include <gtest/gtest.h>

#include <random>

using namespace Рекорды;

namespace {

// Width, height, mines. This board is square and could not show width and height being swapped;
// Высокая, 9 wide and 20 high, does.
const Доска Новичок{8, 8, 10};
const Доска Высокая{9, 20, 30};

// Every written text starts with these exact bytes, even that of an empty table, so a change of
// wording in the program has to be made here too. Each line begins with "#" and reads back as a
// comment. The last one mentions the figures' form but opens with another word, so it is not taken
// for figures.
const char* const Шапка =
    "# Мирвак: десять лучших побед каждого поля, быстрейшая первой.\n"
    "# [ширина x высота, мины], затем по строке на победу: миллисекунды, дата (год-месяц-день), "
    "имя,\n"
    "# затем, после табуляции, номер поля, чтобы сыграть его снова.\n"
    "# Строка «# 3BV …, нажатий …» под победой: её 3BV и число нажатий.\n";

// The wins are added out of order: the tall board before the small one, and the fastest win, 999
// ms, last. The order in the written text therefore comes from the table, not from the calls. The
// names carry commas, quotes, "=", brackets, ";" and "#", which mean something elsewhere in the
// format but are plain text inside a name.
Таблица Пример() {
    Таблица т;
    т.последнееИмя = "Анна";
    т.Добавить(Высокая, Запись{61000, Дата{2026, 1, 2}, "Пётр Ильич, \"композитор\""});
    т.Добавить(Новичок, Запись{12345, Дата{2026, 12, 22}, "Анна"});
    т.Добавить(Новичок, Запись{12345, Дата{2026, 12, 23}, ""});
    т.Добавить(Новичок, Запись{999, Дата{2025, 2, 28}, "x = [y]; # z"});
    return т;
}

// A blank line stands before each board's section, and a record without a name ends right after
// its date, with no trailing blank. The name line is written only when there is a last name: the
// empty table gives the header alone.
TEST(RecordsText, TheWrittenBytesAreTheDocumentedFormat) {
    EXPECT_EQ(Текст(Пример()), std::string(Шапка) +
                                   "имя = Анна\n"
                                   "\n"
                                   "[8 x 8, 10]\n"
                                   "999 2025-02-28 x = [y]; # z\n"
                                   "12345 2026-12-22 Анна\n"
                                   "12345 2026-12-23\n"
                                   "\n"
                                   "[9 x 20, 30]\n"
                                   "61000 2026-01-02 Пётр Ильич, \"композитор\"\n");
    EXPECT_EQ(Текст(Таблица{}), Шапка);
}

TEST(RecordsText, WhatIsWrittenReadsBackTheSame) {
    const Таблица т = Пример();
    const Разбор р = Разобрать(Текст(т));
    EXPECT_EQ(р.повреждён, std::nullopt);
    // The text after << is evaluated only when the check fails, so at(0) is not reached while the
    // list is empty.
    EXPECT_TRUE(р.сообщения.empty()) << р.сообщения.at(0);
    EXPECT_EQ(р.таблица, т);
    EXPECT_EQ(Разобрать("").таблица, Таблица{});
}

TEST(RecordsText, RandomTablesRoundTrip) {
    // A fixed seed makes a failure repeatable. The generator's numbers are the same everywhere,
    // but the distributions are left to the standard library, so another library may draw other
    // tables from the same seed.
    const unsigned семя = 20261222;
    std::mt19937 г(семя);
    // The pieces are characters the format itself uses, blanks, a tab, a line break, a digit, and
    // letters of two and four bytes. A name with a line break in it could not come back from one
    // line, so the round trip holds only if Добавить stores the name already cleaned.
    const std::vector<std::string> куски = {
        "a", "Я", " ", ",", "\"", "'", "=", "[", "]", "#", ";", "\t", "\n", "ё", "\xF0\x9F\x98\x80",
        "0"};
    for (int круг = 0; круг < 200; ++круг) {
        Таблица т;
        for (int n = 0; n < 30; ++n) {
            std::string имя;
            for (int k = std::uniform_int_distribution<int>(0, 40)(г); k > 0; --k)
                имя += куски[std::uniform_int_distribution<std::size_t>(0, куски.size() - 1)(г)];
            // Only nine boards are possible and the times below run from 0 to 50, so the 30 wins
            // of a round often share a board and sometimes a time. That puts sorting and the order
            // of ties under test as well.
            const Доска д{std::uniform_int_distribution<int>(1, 3)(г),
                          std::uniform_int_distribution<int>(1, 3)(г), 0};
            // Some wins have their board's number, the extremes among them.
            std::optional<std::uint64_t> номер;
            // Half of the wins get no number, a quarter a 32-bit one, and a quarter either 0 or
            // the largest 64-bit value.
            switch (std::uniform_int_distribution<int>(0, 3)(г)) {
            case 1: номер = г(); break;
            case 2: номер = std::uniform_int_distribution<int>(0, 1)(г) ? 0 : UINT64_MAX; break;
            default: break;
            }
            // And some their figures, the largest kept among them.
            std::optional<Показатели> показатели;
            // One win in three gets figures; in one of five of those the count of presses is the
            // largest allowed instead of 0 to 99.
            if (std::uniform_int_distribution<int>(0, 2)(г) == 1)
                показатели = Показатели{std::uniform_int_distribution<std::int64_t>(0, 99)(г),
                                        std::uniform_int_distribution<int>(0, 4)(г)
                                            ? std::uniform_int_distribution<std::int64_t>(0, 99)(г)
                                            : НаибольшийПоказатель};
            // Values inside braces are evaluated left to right, so the draws happen in a fixed
            // order with every compiler. Function arguments in parentheses have no such promise,
            // and the seed would then not be enough to repeat a table.
            т.Добавить(д, Запись{std::uniform_int_distribution<std::int64_t>(0, 50)(г),
                                 Дата{2026, 2, std::uniform_int_distribution<int>(1, 28)(г)}, имя,
                                 номер, показатели});
            // последнееИмя is a plain field that takes whatever is assigned, so the name is
            // cleaned by hand here; the table passed through Добавить needs no such step.
            т.последнееИмя = ОчиститьИмя(имя);
        }
        const Разбор р = Разобрать(Текст(т));
        // ASSERT stops at the first bad round: the seed and the round printed are enough to find
        // it again.
        ASSERT_EQ(р.таблица, т) << "seed " << семя << ", round " << круг;
        ASSERT_TRUE(р.сообщения.empty()) << "seed " << семя << ": " << р.сообщения.at(0);
    }
}

TEST(RecordsText, ReadsWhatAPersonMightWrite) {
    // CR LF, a byte-order mark, blanks and tabs, "×" for the x, comments, lines out of order
    // (ties keep their order), a board in two sections, a name of a thousand characters.
    const std::string длинное(1000, 'w');
    // The two sections of the 8 × 8 board are merged and sorted by time: 3000, 4000 from the later
    // section, then the two wins of 5000 in the order they were read.
    const Разбор р = Разобрать("\xEF\xBB\xBF; my records\r\n"
                               "  имя   =   Боб  \r\n"
                               "[ 8 × 8 ,10 ]\r\n"
                               "\t5000   2026-01-01   second\r\n"
                               "3000 2026-01-01 " +
                               длинное +
                               "\r\n"
                               "5000 2026-01-02 third\r\n"
                               "[9 X 20, 30]\n"
                               "7 2024-02-29\n"
                               "[8x8,10]\n"
                               "4000 2026-01-03 mid\n");
    EXPECT_EQ(р.повреждён, std::nullopt);
    EXPECT_TRUE(р.сообщения.empty()) << р.сообщения.at(0);
    EXPECT_EQ(р.таблица.последнееИмя, "Боб");
    const auto& н = р.таблица.Записи(Новичок);
    ASSERT_EQ(н.size(), 4u);
    // A name that is too long is cut to the limit without a message, and the record is kept.
    EXPECT_EQ(н[0].имя, std::string(НаибольшаяДлинаИмени, 'w'));
    EXPECT_EQ(н[1].имя, "mid");
    EXPECT_EQ(н[2].имя, "second");
    EXPECT_EQ(н[3].имя, "third");
    // 2024 is a leap year, so its 29 February is a valid date; the same day of 2026 is among the
    // bad lines further down.
    EXPECT_EQ(р.таблица.Записи(Высокая), (std::vector<Запись>{Запись{7, Дата{2024, 2, 29}, ""}}));
}

// Zero is a number like any other and is written out; only a missing one leaves the tab and the
// word off. The first number, 6021234567, is above the 32-bit limit of 4294967295, so a narrower
// type would change it. A record without a name has the tab directly after its date.
TEST(RecordsText, ABoardsNumberIsWrittenAfterATab) {
    Таблица т;
    т.Добавить(Новичок, Запись{12345, Дата{2026, 12, 22}, "Анна", 6021234567});
    т.Добавить(Новичок, Запись{12346, Дата{2026, 12, 23}, "", 0});
    т.Добавить(Новичок, Запись{12347, Дата{2026, 12, 24}, "Bob", std::nullopt});
    EXPECT_EQ(Текст(т), std::string(Шапка) +
                            "\n"
                            "[8 x 8, 10]\n"
                            "12345 2026-12-22 Анна\tномер 6021234567\n"
                            "12346 2026-12-23\tномер 0\n"
                            "12347 2026-12-24 Bob\n");
}

// Each line as the records of the 8 × 8 board read it: a name typed before the numbers stays a
// name whatever it holds, and only a tab then "номер" and a whole number is the board's number.
// What a build without numbers shows is that name with the tab a blank, as ОчиститьИмя makes it.
TEST(RecordsText, ANumberIsReadOnlyAfterATabAndEveryOlderNameStaysAName) {
    struct Случай {
        const char* строка;
        const char* имя;
        std::optional<std::uint64_t> номер;
    };
    // Text after the tab that is not a proper number is not an error: it stays part of the name,
    // and no row gives a message. 18446744073709551616 is one more than the largest 64-bit value,
    // so it must stay in the name and not wrap to 0. With two tabs only the last part is tried as
    // the number: "a\tb\tномер 7" gives the name "a b" and the number 7. Blanks around the word
    // and the number, and leading zeros, are accepted.
    const Случай случаи[] = {
        {"9412 2026-12-20 Анна", "Анна", std::nullopt},
        {"9412 2026-12-20 #5 Bob", "#5 Bob", std::nullopt},
        {"9412 2026-12-20 № 12", "№ 12", std::nullopt},
        {"9412 2026-12-20 номер 12", "номер 12", std::nullopt},
        {"9412 2026-12-20 Анна  номер 12", "Анна  номер 12", std::nullopt},
        {"9412\t2026-12-20\tАнна", "Анна", std::nullopt},
        {"9412 2026-12-20 Анна\t12", "Анна 12", std::nullopt},
        {"9412 2026-12-20 Анна\tномер12", "Анна номер12", std::nullopt},
        {"9412 2026-12-20 Анна\tномер -5", "Анна номер -5", std::nullopt},
        {"9412 2026-12-20 Анна\tномер 5 x", "Анна номер 5 x", std::nullopt},
        {"9412 2026-12-20 Анна\tномер 18446744073709551616", "Анна номер 18446744073709551616",
         std::nullopt},
        {"9412 2026-12-20 Анна\tномер 6021234567", "Анна", 6021234567},
        {"9412 2026-12-20\tномер 0", "", 0},
        {"9412 2026-12-20 Анна \t номер  18446744073709551615\t", "Анна", UINT64_MAX},
        {"9412 2026-12-20 a\tb\tномер 7", "a b", 7},
        {"9412 2026-12-20 Анна\tномер 007", "Анна", 7},
    };
    for (const auto& с : случаи) {
        const Разбор р = Разобрать(std::string("[8 x 8, 10]\n") + с.строка + "\n");
        EXPECT_TRUE(р.сообщения.empty()) << с.строка;
        ASSERT_EQ(р.таблица.Записи(Новичок).size(), 1u) << с.строка;
        const Запись& з = р.таблица.Записи(Новичок)[0];
        EXPECT_EQ(з.имя, с.имя) << с.строка;
        EXPECT_EQ(з.номер, с.номер) << с.строка;
        EXPECT_EQ(з.мс, 9412) << с.строка;
    }
}

// Number and figures are independent: the second win has figures without a number, the third has
// neither. Being a comment, the figures' line is passed over by a reader that does not know it,
// and the record above it still reads.
TEST(RecordsText, AWinsFiguresAreACommentLineUnderItsRecord) {
    Таблица т;
    т.Добавить(Новичок, Запись{12345, Дата{2026, 12, 22}, "Анна", 6021234567, Показатели{42, 48}});
    т.Добавить(Новичок, Запись{12346, Дата{2026, 12, 23}, "", std::nullopt, Показатели{7, 0}});
    т.Добавить(Новичок, Запись{12347, Дата{2026, 12, 24}, "Bob"});
    EXPECT_EQ(Текст(т), std::string(Шапка) +
                            "\n"
                            "[8 x 8, 10]\n"
                            "12345 2026-12-22 Анна\tномер 6021234567\n"
                            "# 3BV 42, нажатий 48\n"
                            "12346 2026-12-23\n"
                            "# 3BV 7, нажатий 0\n"
                            "12347 2026-12-24 Bob\n");
    EXPECT_EQ(Разобрать(Текст(т)).таблица, т);
}

// Figures belong to the record on the line right above them, and only in this exact form:
// anything else is a comment as it always was, and the record reads as without figures.
TEST(RecordsText, FiguresAreReadOnlyRightUnderARecordAndInTheirOwnForm) {
    struct Случай {
        const char* после; // the lines after "9412 2026-12-20 Анна"
        std::optional<Показатели> показатели;
    };
    // Blanks may vary, but the word, its case and the blank after "3BV" may not. 999999999 is the
    // largest count taken; one more makes the line a plain comment. A second figures line under
    // the same record does not replace the first. A blank line, another comment or a new section
    // header between the record and the figures breaks the link.
    const Случай случаи[] = {
        {"# 3BV 42, нажатий 48", Показатели{42, 48}},
        {"#3BV 42 ,  нажатий\t48  ", Показатели{42, 48}},
        {"  # 3BV 0, нажатий 999999999", Показатели{0, 999'999'999}},
        {"# 3BV 42, нажатий 48\n# 3BV 1, нажатий 1", Показатели{42, 48}},
        {"\n# 3BV 42, нажатий 48", std::nullopt},
        {"# мой лучший\n# 3BV 42, нажатий 48", std::nullopt},
        {"; 3BV 42, нажатий 48", std::nullopt},
        {"# 3BV 42", std::nullopt},
        {"# 3BV 42, нажатий", std::nullopt},
        {"# 3BV -1, нажатий 48", std::nullopt},
        {"# 3BV 42, нажатий 1000000000", std::nullopt},
        {"# 3BV 42, нажатий 48 x", std::nullopt},
        {"# 3BV42, нажатий 48", std::nullopt},
        {"# 3bv 42, нажатий 48", std::nullopt},
        {"[9 x 20, 30]\n# 3BV 42, нажатий 48", std::nullopt},
    };
    for (const auto& с : случаи) {
        // Two figures lines stand where no record is above them, before the header and right under
        // it. If the reader kept them for the next record, the rows that expect no figures would
        // show 2 and 2.
        const std::string текст = std::string("# 3BV 1, нажатий 1\n[8 x 8, 10]\n"
                                              "# 3BV 2, нажатий 2\n9412 2026-12-20 Анна\n") +
                                  с.после + "\n";
        const Разбор р = Разобрать(текст);
        EXPECT_TRUE(р.сообщения.empty()) << с.после;
        ASSERT_EQ(р.таблица.Записи(Новичок).size(), 1u) << с.после;
        EXPECT_EQ(р.таблица.Записи(Новичок)[0].показатели, с.показатели) << с.после;
        EXPECT_EQ(р.таблица.Записи(Новичок)[0].имя, "Анна") << с.после;
    }
    // A line dropped between them takes the figures with it; records sorted keep their own.
    const Разбор р = Разобрать("[8 x 8, 10]\n"
                               "9000 2026-12-20 b\n# 3BV 9, нажатий 10\n"
                               "5000 2026-12-20 a\nhello\n# 3BV 5, нажатий 6\n");
    ASSERT_EQ(р.таблица.Записи(Новичок).size(), 2u);
    EXPECT_EQ(р.таблица.Записи(Новичок)[0].показатели, std::nullopt);
    EXPECT_EQ(р.таблица.Записи(Новичок)[1].показатели, (Показатели{9, 10}));
    EXPECT_EQ(р.сообщения.size(), 1u);
}

// 12'300 ms are 12.3 seconds, so 42 comes to about 3.41 a second. A time of 0 gives no value
// instead of a division by zero.
TEST(RecordsFigures, ThreeBVASecondAndEfficiency) {
    EXPECT_DOUBLE_EQ(*ВСекунду({42, 48}, 12'300), 42 * 1000.0 / 12'300);
    EXPECT_EQ(ВСекунду({42, 48}, 0), std::nullopt);
    struct Случай {
        Показатели п;
        std::optional<int> эффективность;
    };
    // The result is a whole percentage with halves rounded up: 42 / 48 is 87.5 and gives 88, and 1
    // / 8 is 12.5 and gives 13, where rounding to even would give 12. It may pass 100, as 10 / 4
    // gives 250. No presses give no value, while a 3BV of 0 gives 0. The largest figure over one
    // press would be a hundred times itself, too much for an int, so the result is capped.
    for (const auto& с : {Случай{{42, 48}, 88}, Случай{{1, 8}, 13}, Случай{{1, 3}, 33},
                          Случай{{2, 3}, 67}, Случай{{10, 4}, 250}, Случай{{0, 5}, 0},
                          Случай{{5, 0}, std::nullopt},
                          // What a hand may write is kept to a figure an int holds.
                          Случай{{НаибольшийПоказатель, 1}, 999'999'999}})
        EXPECT_EQ(Эффективность(с.п), с.эффективность) << с.п.триБВ << "/" << с.п.нажатий;
}

struct ПлохаяСтрока {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its list. The same goes for the damaged texts below.
    const char* описание;
    const char* строка;
};

class BadLine : public testing::TestWithParam<ПлохаяСтрока> {};

// One line that cannot be read is dropped with a message naming it; the rest is kept.
TEST_P(BadLine, IsDroppedWithAMessageAndTheOthersKept) {
    const std::string текст = std::string("[8 x 8, 10]\n1000 2026-01-01 a\n") + GetParam().строка +
                              "\n2000 2026-01-01 b\n";
    // The second argument is the name that messages begin with; it is only text here, and no such
    // file is needed.
    const Разбор р = Разобрать(текст, "/tmp/x/records.ini");
    EXPECT_EQ(р.повреждён, std::nullopt);
    ASSERT_EQ(р.сообщения.size(), 1u);
    EXPECT_TRUE(р.сообщения[0].starts_with("/tmp/x/records.ini: строка 3 «")) << р.сообщения[0];
    EXPECT_EQ(р.сообщения[0].find('\n'), std::string::npos);
    ASSERT_EQ(р.таблица.Записи(Новичок).size(), 2u);
    EXPECT_EQ(р.таблица.Записи(Новичок)[1].имя, "b");
}

// The time is limited in digits as well as in value: "0000000000001" amounts to 1 and is still
// refused. The name key counts only before the first section; inside one it is read as a record
// and fails.
INSTANTIATE_TEST_SUITE_P(
    Records, BadLine,
    testing::Values(ПлохаяСтрока{"no_date", "1500"}, ПлохаяСтрока{"words", "hello world"},
                    ПлохаяСтрока{"negative_time", "-5 2026-01-01 a"},
                    ПлохаяСтрока{"time_too_long", "1000000000 2026-01-01 a"},
                    ПлохаяСтрока{"thirteen_digits", "0000000000001 2026-01-01 a"},
                    ПлохаяСтрока{"decimal_time", "1,5 2026-01-01 a"},
                    ПлохаяСтрока{"month_13", "1500 2026-13-01 a"},
                    ПлохаяСтрока{"february_29_of_2026", "1500 2026-02-29 a"},
                    ПлохаяСтрока{"date_glued_to_name", "1500 2026-01-01a"},
                    ПлохаяСтрока{"short_date", "1500 2026-1-1 a"},
                    ПлохаяСтрока{"name_key_inside_a_section", "имя = Боб"}),
    [](const testing::TestParamInfo<ПлохаяСтрока>& i) { return std::string(i.param.описание); });

// Ahead of the first section the reader knows only the key "имя"; another key there costs its own
// line, not the file.
TEST(RecordsText, ALineBeforeAnySectionOtherThanTheNameIsDropped) {
    const Разбор р = Разобрать("player = Боб\n[8 x 8, 10]\n1000 2026-01-01 a\n");
    EXPECT_EQ(р.повреждён, std::nullopt);
    ASSERT_EQ(р.сообщения.size(), 1u);
    EXPECT_NE(р.сообщения[0].find("строка 1"), std::string::npos);
    EXPECT_EQ(р.таблица.Записи(Новичок).size(), 1u);
}

// The header is well formed, only its size is impossible, so this is not damage. Its two records
// must go with it silently, and must not end up under another board.
TEST(RecordsText, ABoardNoGameCanHaveLosesItsSectionOnly) {
    const Разбор р = Разобрать("[200 x 8, 10]\n1000 2026-01-01 a\n2000 2026-01-01 b\n"
                               "[8 x 8, 10]\n3000 2026-01-01 c\n");
    EXPECT_EQ(р.повреждён, std::nullopt);
    ASSERT_EQ(р.сообщения.size(), 1u); // one message for the section, none for its lines
    EXPECT_EQ(р.таблица.Доски(), std::vector<Доска>{Новичок});
}

// The text runs from the slowest, 1200, to the fastest, 100. Keeping the first ten lines read
// would leave 1200 to 300; keeping the fastest leaves 100 to 1000 and drops 1100 and 1200, both
// counted in a single message.
TEST(RecordsText, MoreThanTenWinsOfABoardKeepTheTenFastest) {
    std::string текст = "[8 x 8, 10]\n";
    for (int i = 12; i >= 1; --i)
        текст += std::to_string(i * 100) + " 2026-01-01 n" + std::to_string(i) + "\n";
    const Разбор р = Разобрать(текст);
    ASSERT_EQ(р.таблица.Записи(Новичок).size(), 10u);
    EXPECT_EQ(р.таблица.Записи(Новичок).front().мс, 100);
    EXPECT_EQ(р.таблица.Записи(Новичок).back().мс, 1000);
    ASSERT_EQ(р.сообщения.size(), 1u);
    EXPECT_NE(р.сообщения[0].find("2 рекорда сверх десяти лучших пропущены"), std::string::npos) << р.сообщения[0];
}

// The text is a std::string and not a pointer to characters, because one of the rows holds a zero
// byte that would end a C string early.
struct ПорченыйТекст {
    const char* описание;
    std::string текст;
};

class Damaged : public testing::TestWithParam<ПорченыйТекст> {};

// Texts the game must not write over: the caller keeps the file aside.
TEST_P(Damaged, IsReportedAndGivesAnEmptyTable) {
    // The table must be empty even when good records came before the damage, as in
    // "broken_header", whose record "a" is readable. A partial table could otherwise be saved in
    // place of the whole file.
    const Разбор р = Разобрать(GetParam().текст);
    ASSERT_TRUE(р.повреждён.has_value());
    EXPECT_FALSE(р.повреждён->empty());
    EXPECT_EQ(р.таблица, Таблица{});
}

// The length 30 is 12 bytes of header line, 17 of the record and the zero byte itself; without it
// the string would stop before the zero and be a valid text. Bytes that are not UTF-8 damage the
// whole text, including a two-byte letter cut after its first byte. So does a header that cannot
// be read, since the lines below it would belong to no known board. Unreadable lines are dropped
// one by one elsewhere, but a text with nothing readable at all counts as damaged.
INSTANTIATE_TEST_SUITE_P(
    Records, Damaged,
    testing::Values(
        ПорченыйТекст{"nul_byte", std::string("[8 x 8, 10]\n1000 2026-01-01 a\0\n", 30)},
        ПорченыйТекст{"latin1_name", "[8 x 8, 10]\n1000 2026-01-01 J\xfcrgen\n"},
        ПорченыйТекст{"cut_in_the_middle_of_a_character", "[8 x 8, 10]\n1000 2026-01-01 \xd0"},
        ПорченыйТекст{"broken_header", "[8 x 8, 10]\n1000 2026-01-01 a\n[8 x 8\n"},
        ПорченыйТекст{"header_without_mines", "[8 x 8]\n1000 2026-01-01 a\n"},
        ПорченыйТекст{"another_program_s_ini", "[General]\nvolume=3\n"},
        ПорченыйТекст{"nothing_readable", "lorem ipsum\ndolor sit amet\n"},
        ПорченыйТекст{"binary", "\x89PNG\r\n\x1a\n"}),
    [](const testing::TestParamInfo<ПорченыйТекст>& i) { return std::string(i.param.описание); });

} // namespace

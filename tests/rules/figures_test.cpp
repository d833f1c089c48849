#include "rules/figures.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ТриБВ, ДоскиКартинками) {
    struct Случай {
        const char* что;
        std::vector<std::string> доска;
        int триБВ;
    };
    const Случай случаи[] = {
        {"an empty board is one region", {". . . . .", ". . . . ."}, 1},
        {"a 1 × 1 board without a mine", {"."}, 1},
        {"a 1 × 1 board of a mine", {"x"}, 0},
        {"one region with its numbered rim", {"x . . . .", ". . . . .", ". . . . ."}, 1},
        {"a number between two mines borders no region", {"x . x"}, 1},
        {"two lone numbers", {"x . x . x"}, 2},
        {"two regions apart", {". . x . ."}, 2},
        // A number walled in by mines, beside a region whose rim it is not.
        {"a lone number and a region",
         {"x x x . . . .", "x . x . . . .", "x x x . . . ."},
         2},
        {"only mines", {"x x", "x x"}, 0},
        {"numbers all, no region", {"x . x . x . x", ". x . x . x ."}, 7},
    };
    for (const auto& с : случаи) {
        ТестоваяИгра т(с.доска);
        EXPECT_EQ(Логический::ТриБВ(т.игра), с.триБВ) << с.что;
    }
}

// What is open, flagged or lost does not change the count: it is the mines' alone.
TEST(ТриБВ, НеЗависитОтОткрытогоИФлагов) {
    ТестоваяИгра закрыта({"x . . . .", ". . . x .", ". . . . ."});
    ТестоваяИгра начата({"F o o o o", "o o o x o", "o o . f ."});
    EXPECT_EQ(Логический::ТриБВ(закрыта.игра), Логический::ТриБВ(начата.игра));
}

TEST(ТриБВ, ВСекундуИЭффективность) {
    const Логический::Нажатия н{.левых = 5, .правых = 2, .аккордов = 1};
    auto п = Логический::Посчитать(10, н, 4000);
    EXPECT_EQ(п.триБВ, 10);
    ASSERT_TRUE(п.вСекунду);
    EXPECT_DOUBLE_EQ(*п.вСекунду, 2.5);
    ASSERT_TRUE(п.эффективность);
    EXPECT_EQ(*п.эффективность, 125) << "chords take efficiency above 100 %";
    EXPECT_EQ(*Логический::Посчитать(2, {.левых = 3}, 1).эффективность, 67);
    // No time or no press: no figure, rather than a division by nothing.
    п = Логический::Посчитать(10, {}, 0);
    EXPECT_FALSE(п.вСекунду);
    EXPECT_FALSE(п.эффективность);
}

} // namespace

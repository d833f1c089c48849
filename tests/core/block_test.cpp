#include "core/game_state.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

using Логический::ВПределах;
using Логический::ЧислоМинВБлоке;
using Логический::ЧислоОткрытыхСоседей;

TEST(ВПределах, ГраницыДоскиВключены) {
    ТестоваяИгра т({". . . . .", ". . . . .", ". . . . ."}); // 5 wide, 3 high
    EXPECT_TRUE(ВПределах(т.игра, 1, 1));
    EXPECT_TRUE(ВПределах(т.игра, 5, 3));
    EXPECT_FALSE(ВПределах(т.игра, 0, 1));
    EXPECT_FALSE(ВПределах(т.игра, 6, 1));
    EXPECT_FALSE(ВПределах(т.игра, 1, 4));
    EXPECT_FALSE(ВПределах(т.игра, 1, 0));
    // Width and height are not swapped: column 4 exists, row 4 does not.
    EXPECT_TRUE(ВПределах(т.игра, 4, 3));
    EXPECT_FALSE(ВПределах(т.игра, 3, 4));
}

TEST(ЧислоОткрытыхСоседей, УглыКраяИСередина) {
    ТестоваяИгра т({"o o o o", "o o o o", "o o o o"});
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 1, 1), 4);
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 4, 3), 4);
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 2, 1), 6);
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 1, 2), 6);
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 2, 2), 9);
}

TEST(ЧислоОткрытыхСоседей, СчитаетОткрытыеИФлагиНаМинах) {
    ТестоваяИгра т({"F f x", ". o o", "o . F"});
    // Open cells and flagged mines count; a wrong flag, closed cells and mines do not.
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 2, 2), 5);
    // The centre counts when it is open.
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 3, 2), 3);
    EXPECT_EQ(ЧислоОткрытыхСоседей(т.игра, 1, 1), 2);
}

TEST(ЧислоМинВБлоке, СчитаетМиныСФлагамиИБезНих) {
    ТестоваяИгра т({"F f x .", ". o . .", "x . . x"});
    EXPECT_EQ(ЧислоМинВБлоке(т.игра, 2, 2), 3);
    EXPECT_EQ(ЧислоМинВБлоке(т.игра, 1, 1), 1); // its own flagged mine
    EXPECT_EQ(ЧислоМинВБлоке(т.игра, 4, 2), 2);
    EXPECT_EQ(ЧислоМинВБлоке(т.игра, 4, 1), 1);
}

TEST(Сетка, ИндексВнеСеткиОтвергается) {
    Игра игра;
    EXPECT_NO_THROW(игра.Поле(240, 240));
    EXPECT_THROW(игра.Поле(241, 1), std::out_of_range);
    EXPECT_THROW(игра.Пометки(1, -1), std::out_of_range);
    EXPECT_THROW((void)игра.ИсторияВ(1001), std::out_of_range);
}

TEST(Формат000, ДополняетНулямиДоТрёхЦифр) {
    EXPECT_EQ(Формат000(0), "000");
    EXPECT_EQ(Формат000(10), "010");
    EXPECT_EQ(Формат000(99), "099");
    EXPECT_EQ(Формат000(999), "999");
    EXPECT_EQ(Формат000(1000), "1000");
    EXPECT_EQ(Формат000(-5), "-005");
}

TEST(В16, ПереполнениеОтвергается) {
    EXPECT_EQ(В16(32767), 32767);
    EXPECT_EQ(В16(-32768), -32768);
    EXPECT_THROW(В16(32768), std::overflow_error);
    EXPECT_THROW(В16(-32769), std::overflow_error);
}

} // namespace

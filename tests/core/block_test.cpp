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

// Columns hold memory only once written; none of that may show through the grid's use.
TEST(Сетка, СтолбцыПоНадобностиНеСдвигаютКлеток) {
    Сетка с;
    EXPECT_EQ(с.Столбцов(), 0);
    std::int16_t& угол = с(0, 0);
    с(9, 9) = 3; // a beginner's board and its border
    EXPECT_EQ(с.Столбцов(), 10);
    с(240, 240) = 7; // the far corner: the rest of the grid at once
    угол = 5;        // a reference taken before still points at its cell
    EXPECT_EQ(с(0, 0), 5);
    EXPECT_EQ(с(9, 9), 3);
    EXPECT_EQ(с(240, 240), 7);
    EXPECT_EQ(с(120, 7), 0);

    // Reading beyond the written columns gives 0 and takes no memory.
    const Сетка пустая;
    EXPECT_EQ(пустая(240, 240), 0);
    EXPECT_EQ(пустая.Столбцов(), 0);
    EXPECT_THROW((void)пустая(241, 0), std::out_of_range);
}

TEST(Сетка, КопияИПрисваиваниеПереносятВсюСетку) {
    Сетка большая;
    большая(200, 3) = 4;
    Сетка копия(большая);
    копия(200, 3) = 9;
    EXPECT_EQ(большая(200, 3), 4);
    EXPECT_EQ(копия(200, 3), 9);

    // A grid with fewer columns written clears what the target held beyond them.
    Сетка малая;
    малая(1, 1) = 2;
    копия = малая;
    EXPECT_EQ(копия(200, 3), 0);
    EXPECT_EQ(копия(1, 1), 2);
    // The copy grows within its own reserve too: an old reference stays good.
    std::int16_t& клетка = копия(1, 1);
    копия(240, 0) = 1;
    клетка = 6;
    EXPECT_EQ(копия(1, 1), 6);
    EXPECT_EQ(малая(1, 1), 2);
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

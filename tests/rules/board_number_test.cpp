// A board's number: the seed its mines were laid from, the same board on every machine and build.
#include "core/random.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One string a row: 'x' a mine, 'o' open, '.' anything else.
std::vector<std::string> Доска(const Игра& игра) {
    std::vector<std::string> ряды;
    for (int y = 1; y <= игра.Высота; ++y) {
        std::string ряд;
        for (int x = 1; x <= игра.Ширина; ++x) {
            const auto код = игра.Поле(x, y);
            ряд += Клетки::ЕстьМина(код) ? 'x' : Клетки::Открыта(код) ? 'o' : '.';
        }
        ряды.push_back(ряд);
    }
    return ряды;
}

struct Поле {
    ТестоваяИгра т;
    ГенераторСлучайных генератор;
    explicit Поле(std::optional<std::uint64_t> семя = std::nullopt) : генератор(семя) {
        т.игра.случайные = &генератор;
    }
    std::vector<std::string> Новое(int ширина, int высота, int мины) {
        т.игра.Ширина = static_cast<std::int16_t>(ширина);
        т.игра.Высота = static_cast<std::int16_t>(высота);
        т.игра.ЧислоМин = static_cast<std::int16_t>(мины);
        Логический::НоваяИгра(т.игра);
        return Доска(т.игра);
    }
};

struct СлучайНомера {
    std::uint64_t номер;
    int ширина, высота, мины;
    std::vector<std::string> доска;
};

// Fixed once from the game's own generator: a change of the random source, of the order of the
// draws or of the float arithmetic that turns a draw into a column fails here, as it would
// change every shared number and every --seed board.
const СлучайНомера Номера[] = {
    {0,
     8,
     8,
     10,
     {"........", "........", "x......x", ".......x", "....xx..", "......x.", ".x.x....",
      "xx......"}},
    {7, 9, 4, 7, {"...xx....", ".x..x....", "........x", "x.......x"}},
    // The last number of the day drawn from the clock.
    {86399999999, 5, 7, 8, {"..xx.", "....x", "...xx", ".....", "...x.", ".....", ".x..x"}},
    {18446744073709551615u, 6, 3, 4, {".....x", ".x....", "....xx"}},
    {123456789,
     12,
     5,
     15,
     {".x..xx......", "......x.....", ".xx...x...xx", ".x....xx..x.", "...x......x."}},
};

TEST(НомерПоля, ТаблицаНомеровИРазмеровДаётТеЖеДоски) {
    for (const auto& с : Номера) {
        Поле п;
        п.генератор.СледующимНомером(с.номер);
        EXPECT_EQ(п.Новое(с.ширина, с.высота, с.мины), с.доска) << "номер " << с.номер;
        EXPECT_EQ(п.генератор.Номер(), с.номер);
        EXPECT_TRUE(п.генератор.НомерЗадан());
        // --seed N lays the same board as the number N.
        Поле семя(с.номер);
        EXPECT_EQ(семя.Новое(с.ширина, с.высота, с.мины), с.доска) << "--seed " << с.номер;
    }
}

TEST(НомерПоля, НомерИзВремениСутокВозвращаетТуЖеДоску) {
    Поле п;
    const auto первая = п.Новое(30, 16, 99);
    const auto номер = п.генератор.Номер();
    EXPECT_FALSE(п.генератор.НомерЗадан()); // drawn from the clock: a game that counts
    EXPECT_LT(номер, 86400ull * 1000000ull);
    п.генератор.СледующимНомером(номер);
    EXPECT_EQ(п.Новое(30, 16, 99), первая);
    EXPECT_TRUE(п.генератор.НомерЗадан());
    // Only once: the game after it draws from the clock again.
    п.Новое(30, 16, 99);
    EXPECT_FALSE(п.генератор.НомерЗадан());
}

TEST(НомерПоля, ПриСемениЗапускаЧислоНаРазВажнееСемени) {
    Поле п(7);
    const auto семь = п.Новое(9, 4, 7);
    п.генератор.СледующимНомером(0);
    EXPECT_NE(п.Новое(9, 4, 7), семь);
    EXPECT_EQ(п.генератор.Номер(), 0u);
    EXPECT_EQ(п.Новое(9, 4, 7), семь);
    EXPECT_EQ(п.генератор.Номер(), 7u);
    EXPECT_TRUE(п.генератор.НомерЗадан());
}

TEST(НомерПоля, СБезопаснымПервымХодомТотЖеХодДаётТуЖеДоску) {
    const Логический::Варианты безопасно{.БезопасныйПервыйХод = true};
    auto сыграть = [&](std::uint64_t номер, int x, int y) {
        Поле п;
        п.генератор.СледующимНомером(номер);
        п.Новое(9, 6, 20);
        const auto центр = Логический::ЦентрКлетки(п.т.игра, x, y);
        Логический::НажатиеСВариантами(п.т.игра, безопасно, 1, 0, центр.X, центр.Y);
        return Доска(п.т.игра);
    };
    // The block of the press emptied, its mines moved by the same draws on every run.
    const std::vector<std::string> ожидаемая{"x...x.x.x", "xx.ooox..", "xxxooo...",
                                             "...ooox..", "xxx..xx.x", "x...x..x."};
    EXPECT_EQ(сыграть(42, 5, 3), ожидаемая);
    EXPECT_EQ(сыграть(42, 5, 3), сыграть(42, 5, 3));
    EXPECT_NE(сыграть(42, 5, 3), сыграть(42, 1, 6));
}

} // namespace

#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A game of the given size over the game's own random source, as the window starts one.
struct ИграССеменем {
    НулеваяПоверхность поверхность;
    ГенераторСлучайных случайные;
    Игра игра;
    ИграССеменем(int W, int H, int M, std::uint64_t семя) : случайные(семя) {
        игра.окно = &поверхность;
        игра.случайные = &случайные;
        игра.Ширина = static_cast<std::int16_t>(W);
        игра.Высота = static_cast<std::int16_t>(H);
        игра.ЧислоМин = static_cast<std::int16_t>(M);
        Логический::НоваяИгра(игра);
    }
};

TEST(БезУгадывания, РешаетсяЛиДоскаОтПервогоНажатия) {
    struct Случай {
        const char* что;
        std::vector<std::string> доска;
        int x, y;
        bool ждём;
    };
    const Случай случаи[] = {
        {"the 1 beside the corner mine proves it", {"x . . . . ."}, 4, 1, true},
        // Both 1s see the same two closed cells: a coin toss, whatever the total says.
        {"two cells behind two 1s", {"x . . . . .", ". . . . . ."}, 4, 1, false},
        // Only the total decides: its one mine is the cell the 1 sees, so the cell behind is
        // safe.
        {"the total proves the cell no number sees", {". x . . . ."}, 5, 1, true},
        {"a coin toss at the far corner", {". . . . . .", ". . . . . x"}, 2, 1, false},
        {"the press must open an empty cell", {". x . . . ."}, 3, 1, false},
        {"a board without mines", {". . .", ". . ."}, 2, 2, true},
        // Two mines and two safe cells crosswise in the corner, the one cell that sees only a
        // mine of them a mine too: no number ever tells the two crosses apart.
        {"a hidden cross in the corner", {"x . . . . .", ". x . . . .", ". . x . . ."}, 5, 2,
         false},
        {"the same cross seen from below", {"x . . . . .", ". x . . . .", ". . . . . ."}, 5, 2,
         true},
    };
    for (const auto& с : случаи) {
        ТестоваяИгра т(с.доска);
        EXPECT_EQ(Логический::БезУгадывания(т.игра, с.x, с.y), с.ждём) << с.что;
        EXPECT_EQ(т.Картинка(), с.доска) << с.что << ": judging changes nothing";
    }
}

// The generator's judge against a player who asks the solver after every press: the same
// answer on every board, so no shortcut of the judge ever gives up a board that is won.
TEST(БезУгадывания, СудитКакИгрокСРешателем) {
    struct Случай {
        int W, H, M;
    };
    const Случай случаи[] = {{9, 9, 10}, {12, 6, 14}, {6, 12, 14}, {16, 16, 40}};
    for (const auto& с : случаи) {
        int годных = 0;
        for (std::uint64_t семя = 1; семя <= 150; ++семя) {
            ИграССеменем и(с.W, с.H, с.M, семя);
            const int x = 1 + static_cast<int>(семя % static_cast<std::uint64_t>(с.W));
            const int y = 1 + static_cast<int>(семя * 7 % static_cast<std::uint64_t>(с.H));
            if (Логический::ЧислоМинВБлоке(и.игра, x, y) != 0) continue;
            const bool судья = Логический::БезУгадывания(и.игра, x, y);
            годных += судья;
            ASSERT_EQ(судья, Логический::СыгратьБезУгадывания(и.игра, x, y))
                << с.W << " × " << с.H << " seed " << семя << " press " << x << ", " << y;
        }
        EXPECT_GT(годных, 0) << с.W << " × " << с.H;
    }
}

TEST(БезУгадывания, ДоскаВоспроизводитсяПоСемениИПервомуНажатию) {
    auto картинка = [](std::uint64_t семя, int x, int y) {
        ИграССеменем с(30, 16, 99, семя);
        EXPECT_TRUE(Логический::ЗаложитьБезУгадывания(с.игра, x, y)) << семя;
        EXPECT_TRUE(Логический::БезУгадывания(с.игра, x, y)) << семя;
        EXPECT_EQ(Логический::ЧислоМинВБлоке(с.игра, x, y), 0) << семя;
        int мин = 0;
        for (int i = 1; i <= 30; ++i)
            for (int j = 1; j <= 16; ++j)
                мин += с.игра.Поле(i, j) == Код::Мина;
        EXPECT_EQ(мин, 99) << семя;
        return КартинкаДоски(с.игра);
    };
    for (std::uint64_t семя : {1u, 7u, 2026u}) {
        EXPECT_EQ(картинка(семя, 15, 8), картинка(семя, 15, 8)) << семя;
        EXPECT_NE(картинка(семя, 15, 8), картинка(семя + 1, 15, 8)) << семя;
    }
}

TEST(БезУгадывания, ФлагиОстаютсяНаСвоихКлетках) {
    ИграССеменем с(16, 16, 40, 5);
    // Flags set before the first press, on cells with and without a mine.
    const std::pair<int, int> флаги[] = {{1, 1}, {16, 16}, {3, 14}, {14, 2}};
    for (const auto& [x, y] : флаги) {
        с.игра.Поле(x, y) = static_cast<std::int16_t>(с.игра.Поле(x, y) + 3);
        ++с.игра.ЧислоФлагов;
    }
    ASSERT_TRUE(Логический::ЗаложитьБезУгадывания(с.игра, 8, 8));
    int мин = 0, флагов = 0;
    for (int i = 1; i <= 16; ++i)
        for (int j = 1; j <= 16; ++j) {
            const auto код = с.игра.Поле(i, j);
            мин += код == Код::Мина || код == Код::ФлагНаМине;
            флагов += код == Код::Флаг || код == Код::ФлагНаМине;
        }
    EXPECT_EQ(мин, 40);
    EXPECT_EQ(флагов, 4);
    for (const auto& [x, y] : флаги)
        EXPECT_TRUE(с.игра.Поле(x, y) == Код::Флаг || с.игра.Поле(x, y) == Код::ФлагНаМине)
            << x << ", " << y;
}

// Dense enough that none of the layouts qualifies: the last one is mended until it does, with
// its mines, the player's flags and the empty block of the press kept, the same board each time,
// and won by a player who asks the solver after every press.
TEST(БезУгадывания, ПоследнююРаскладкуЧинятДоГодной) {
    struct Случай {
        int W, H, M, x, y;
        std::uint64_t семя;
    };
    const Случай случаи[] = {{16, 16, 80, 8, 8, 1}, {16, 16, 80, 3, 14, 2},
                             {30, 16, 140, 15, 8, 3}, {30, 16, 140, 1, 1, 4}};
    const std::pair<int, int> флаги[] = {{1, 16}, {16, 1}, {5, 9}};
    for (const auto& с : случаи) {
        auto заложить = [&] {
            auto и = std::make_unique<ИграССеменем>(с.W, с.H, с.M, с.семя);
            for (const auto& [fx, fy] : флаги) {
                auto& код = и->игра.Поле(fx, fy);
                код = static_cast<std::int16_t>(код + 3);
                ++и->игра.ЧислоФлагов;
            }
            EXPECT_TRUE(Логический::ЗаложитьБезУгадывания(и->игра, с.x, с.y))
                << с.W << " × " << с.H << " seed " << с.семя;
            return и;
        };
        auto и = заложить();
        EXPECT_EQ(КартинкаДоски(и->игра), КартинкаДоски(заложить()->игра)) << с.семя;
        EXPECT_EQ(Логический::ЧислоМинВБлоке(и->игра, с.x, с.y), 0) << с.семя;
        int мин = 0;
        for (int i = 1; i <= с.W; ++i)
            for (int j = 1; j <= с.H; ++j)
                мин += Клетки::ЕстьМина(и->игра.Поле(i, j));
        EXPECT_EQ(мин, с.M) << с.семя;
        for (const auto& [fx, fy] : флаги) {
            auto& код = и->игра.Поле(fx, fy);
            EXPECT_TRUE(Клетки::ПодФлагом(код)) << fx << ", " << fy;
            код = static_cast<std::int16_t>(код - 3); // a flag would stop the player's press
            --и->игра.ЧислоФлагов;
        }
        EXPECT_TRUE(Логический::СыгратьБезУгадывания(и->игра, с.x, с.y)) << с.семя;
    }
}

// Too dense to qualify: the board is the safe first press's, in a bounded time.
TEST(БезУгадывания, ПлотнаяДоскаОстаётсяСБезопаснымПервымНажатием) {
    struct Случай {
        int W, H, M, x, y;
        bool пустаяКлетка; // whether the block can be cleared at all
    };
    const Случай случаи[] = {{30, 24, 360, 10, 10, true}, {4, 4, 8, 2, 2, false}};
    for (const auto& с : случаи) {
        ИграССеменем и(с.W, с.H, с.M, 11);
        EXPECT_FALSE(Логический::ЗаложитьБезУгадывания(и.игра, с.x, с.y)) << с.W << " × " << с.H;
        EXPECT_NE(и.игра.Поле(с.x, с.y), Код::Мина) << "the pressed cell never holds a mine";
        if (с.пустаяКлетка) {
            EXPECT_EQ(Логический::ЧислоМинВБлоке(и.игра, с.x, с.y), 0);
        }
        int мин = 0;
        for (int i = 1; i <= с.W; ++i)
            for (int j = 1; j <= с.H; ++j)
                мин += и.игра.Поле(i, j) == Код::Мина;
        EXPECT_EQ(мин, с.M);
    }
}

} // namespace

// A board's number and its first press lay the same board in every build: the numbers in the
// records and those players share must keep their boards. Fixed once from the generator of
// 2026-12; a faster search for the same boards passes, any other search fails here.
TEST(БезУгадывания, НомерИПервоеНажатиеДаютТуЖеДоскуЧтоПрежде) {
    struct Случай {
        int W, H, M;
        std::uint64_t семя;
        int x, y;
        bool годна;
        std::uint64_t отпечаток;
    };
    const Случай случаи[] = {
        {9, 9, 10, 1, 2, 8, true, 0x2aa7a0f0a1114abd},
        {9, 9, 10, 8, 5, 5, true, 0x8f5097add15a3412},
        {16, 16, 40, 13, 2, 15, true, 0xcb30086f2ae33011},
        {16, 16, 40, 20, 8, 8, true, 0x38f691c26ff4b486},
        {30, 16, 99, 4, 2, 15, true, 0xc57b0a254ea14ace},
        {30, 16, 99, 11, 15, 8, true, 0x34d9e99997c95d61},
        {30, 16, 99, 25, 2, 15, true, 0xdc9f1e05f3301a61},
        {30, 24, 144, 6, 15, 12, true, 0xa8fff115dae83da3},
        {30, 24, 144, 13, 2, 23, true, 0xea68c09afc830937},
        {60, 60, 720, 1, 2, 59, true, 0x38ed1635bd4fe9cf},
        {60, 60, 720, 8, 30, 30, true, 0x4d65231eacfa3e1d},
        {106, 103, 2183, 1, 2, 102, true, 0xe119a70dae364501},
        {106, 103, 2183, 6, 53, 52, true, 0xac1d93808314db2c},
        // No board of 300 qualified: the last one laid, mended where it stuck (before the
        // mending, the board 0xf19e0792d76fbdd1 was kept as it was).
        {106, 103, 2183, 4, 2, 102, true, 0xdffee1cac97eab7f},
    };
    for (const auto& с : случаи) {
        ИграССеменем и(с.W, с.H, с.M, с.семя);
        const bool годна = Логический::ЗаложитьБезУгадывания(и.игра, с.x, с.y);
        // FNV-1a over the mines in board order, then the answer.
        std::uint64_t h = 1469598103934665603ull;
        auto смешать = [&](std::uint64_t v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        for (int x = 1; x <= с.W; ++x)
            for (int y = 1; y <= с.H; ++y)
                if (Клетки::ЕстьМина(и.игра.Поле(x, y)))
                    смешать(static_cast<std::uint64_t>(x * 1000 + y));
        смешать(годна ? 1 : 0);
        EXPECT_EQ(годна, с.годна) << с.W << " × " << с.H << " seed " << с.семя;
        EXPECT_EQ(h, с.отпечаток) << с.W << " × " << с.H << " seed " << с.семя;
    }
}

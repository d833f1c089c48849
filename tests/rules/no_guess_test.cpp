#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& с : случаи) {
        ТестоваяИгра т(с.доска);
        EXPECT_EQ(Логический::БезУгадывания(т.игра, с.x, с.y), с.ждём) << с.что;
        EXPECT_EQ(т.Картинка(), с.доска) << с.что << ": judging changes nothing";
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

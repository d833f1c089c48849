#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A left press at the centre of cell (x, y).
void Левой(ТестоваяИгра& т, int x, int y) {
    Логический::НажатиеМыши(т.игра, 1, 0, ЦентрX(x), ЦентрY(y));
}

std::vector<std::string> Ряды(int высота, const std::string& ряд) {
    return std::vector<std::string>(static_cast<std::size_t>(высота), ряд);
}

TEST(Каскад, ВысокаяДоскаОткрываетсяЗаОдноНажатие) {
    // 5 × 24 with columns 1 and 5 mined: a press at the bottom opens the whole corridor.
    for (int ряд : {24, 12, 1}) {
        ТестоваяИгра т(Ряды(24, "x . . . x"));
        Левой(т, 3, ряд);
        EXPECT_EQ(т.Картинка(), Ряды(24, "x o o o x")) << "press on row " << ряд;
    }
}

TEST(Каскад, ШирокаяДоскаОткрываетсяЗаОдноНажатие) {
    const std::string мины = "x x x x x x x x x x x x x x x x x x x x x x x x";
    const std::string пусто = ". . . . . . . . . . . . . . . . . . . . . . . .";
    const std::string открыто = "o o o o o o o o o o o o o o o o o o o o o o o o";
    for (int x : {1, 12, 24}) {
        ТестоваяИгра т({мины, пусто, пусто, пусто, мины});
        Левой(т, x, 3);
        EXPECT_EQ(т.Картинка(), (std::vector<std::string>{мины, открыто, открыто, открыто, мины}));
    }
}

TEST(Каскад, ИзвилистыйКоридорОткрываетсяЦеликом) {
    // A serpent of empty cells that climbs and turns back and forth, mines everywhere two
    // cells or more away from it: a sweep in fixed directions could not follow it.
    const int ширина = 18, высота = 17;
    std::vector<std::pair<int, int>> путь;
    auto ряд = [&](int y) {
        for (int x = 3; x <= 16; ++x)
            путь.emplace_back(x, y);
    };
    auto столбец = [&](int x, int сверху, int снизу) {
        for (int y = сверху; y <= снизу; ++y)
            путь.emplace_back(x, y);
    };
    ряд(15), столбец(3, 11, 15), ряд(11), столбец(16, 7, 11), ряд(7), столбец(3, 3, 7), ряд(3);
    std::vector<std::string> доска(высота, std::string(2 * ширина - 1, ' '));
    for (int y = 1; y <= высота; ++y)
        for (int x = 1; x <= ширина; ++x) {
            bool рядом = false;
            for (auto [px, py] : путь)
                рядом |= std::abs(px - x) <= 1 && std::abs(py - y) <= 1;
            доска[y - 1][2 * (x - 1)] = рядом ? '.' : 'x';
        }
    ТестоваяИгра т(доска);
    Левой(т, 16, 15);
    for (int x = 1; x <= ширина; ++x)
        for (int y = 1; y <= высота; ++y)
            if (т.игра.Поле(x, y) != Код::Мина) {
                EXPECT_EQ(т.игра.Поле(x, y), Код::Открыта) << x << ", " << y;
            }
    EXPECT_EQ(т.игра.Пометки(3, 3), Код::Разобрана) << "the far end is expanded too";
}

TEST(Каскад, ФлагиНеОткрываютсяИЧислаНеРазбираются) {
    ТестоваяИгра т({
        ". . . . . .",
        ". . f . . .",
        ". . . . . .",
        ". . . . . x",
    });
    Левой(т, 1, 1);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{
                                "o o o o o o",
                                "o o f o o o",
                                "o o o o o o",
                                "o o o o o x",
                            }));
    EXPECT_EQ(т.игра.ЧислоФлагов, 1);
    // Zero cells are marked as expanded; the numbered rim is opened but never marked.
    EXPECT_EQ(т.игра.Пометки(1, 1), Код::Разобрана);
    EXPECT_EQ(т.игра.Пометки(3, 2), 0); // the flag
    EXPECT_EQ(т.игра.Пометки(5, 3), 0); // counts 1
    EXPECT_EQ(т.игра.Пометки(6, 3), 0);
    EXPECT_EQ(т.игра.Пометки(4, 4), Код::Разобрана);
}

TEST(Каскад, КаждаяОткрытаяКлеткаРисуетсяОднажды) {
    ТестоваяИгра т({". . . .", ". . . .", ". . . x"});
    Левой(т, 1, 1);
    // 11 cells open, each painted once by the opening (whole cell, outline, point).
    EXPECT_EQ(т.поверхность.Только("box").size(), 11u);
    EXPECT_EQ(т.поверхность.Только("print").size(), 3u); // the three cells around the mine
}

TEST(Каскад, ОткрытьПустыеПродолжаетНеразобраннуюОбласть) {
    // An open, unexpanded zero cell left on the board is expanded by the next sweep.
    ТестоваяИгра т({". . .", ". o .", ". . ."});
    Логический::ОткрытьПустые(т.игра);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"o o o", "o o o", "o o o"}));
}

} // namespace

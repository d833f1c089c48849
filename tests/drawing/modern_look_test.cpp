// The two looks over the same presses: the classic calls stay as they were, the modern look
// shows flags, mines, the mine that was hit and the wrong flags after a loss.
#include "drawing/painters.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Графический::Оформление;
using Строки = std::vector<std::string>;

// 4 wide, 3 high: mines at (1, 1) and (2, 3).
const Строки Доска = {
    "x . . .",
    ". . . .",
    ". x . .",
};

// Opens (2, 1), whose count is 1; flags (3, 1) and takes the flag off; opens the mine (2, 3).
// Returns the calls of each step.
std::vector<Строки> Сыграть(ТестоваяИгра& т) {
    std::vector<Строки> шаги;
    auto нажать = [&](int кнопка, int x, int y) {
        т.поверхность.вызовы.clear();
        Логический::НажатиеМыши(т.игра, static_cast<std::int16_t>(кнопка), 0, ЦентрX(x),
                                ЦентрY(y));
        шаги.push_back(т.поверхность.вызовы);
    };
    нажать(1, 2, 1);
    нажать(2, 3, 1);
    нажать(2, 3, 1);
    нажать(1, 2, 3);
    return шаги;
}

// A closed cell of the modern look at the corner (x0, y0): the shadow on the right and the
// bottom, the light edge on the top and the left, the face.
Строки Закрытая(int x0, int y0) {
    auto з = [&](int x1, int y1, int x2, int y2, const char* цвет) {
        return "fill " + std::to_string(x0 + x1) + " " + std::to_string(y0 + y1) + " " +
               std::to_string(x0 + x2) + " " + std::to_string(y0 + y2) + " " + цвет;
    };
    return {з(260, 10, 290, 290, "86786E"), з(10, 260, 290, 290, "86786E"),
            з(10, 10, 260, 40, "F6F0EC"), з(10, 10, 40, 260, "F6F0EC"),
            з(40, 40, 260, 260, "D0C2B8")};
}

Строки Вместе(std::initializer_list<Строки> части) {
    Строки все;
    for (const auto& ч : части)
        все.insert(все.end(), ч.begin(), ч.end());
    return все;
}

TEST(ДваВида, КлассическиеВызовыНеМеняютсяБезПараметра) {
    ТестоваяИгра т(Доска);
    ASSERT_EQ(т.поверхность.оформление, Оформление::Классическое) << "the classic look is the default";
    const auto шаги = Сыграть(т);
    ASSERT_EQ(шаги.size(), 4u);
    EXPECT_EQ(шаги[0], (Строки{"fill 600 600 900 900 C0C0C0", "box 600 600 900 900 000000",
                               "point 645 645 C0C0C0", "textcolour FF0000", "print 1"}));
    EXPECT_EQ(шаги[1], (Строки{"fill 910 610 1190 890 0000FF"}));
    EXPECT_EQ(шаги[2], (Строки{"fill 910 610 1190 890 800000"}));
    EXPECT_EQ(шаги[3], (Строки{"fill 310 610 590 890 008080", "fill 610 1210 890 1490 008080"}))
        << "every closed mine olive, the one hit like the others";
    EXPECT_EQ(т.игра.ИдётИгра, 0);
}

TEST(ДваВида, СовременныйВидТехЖеНажатий) {
    ТестоваяИгра т(Доска);
    т.поверхность.оформление = Оформление::Современное;
    const auto шаги = Сыграть(т);
    ASSERT_EQ(шаги.size(), 4u);
    EXPECT_EQ(шаги[0], (Строки{"fill 610 610 890 890 F3F0EE", "point 645 645 F3F0EE",
                               "textcolour FC5100", "print 1"}))
        << "an opened cell is flat and light, its count in the modern blue";
    EXPECT_EQ(шаги[1], Вместе({Закрытая(900, 600), {"picture flag 960 660 1140 840"}}));
    EXPECT_EQ(шаги[2], Закрытая(900, 600)) << "the flag taken off leaves a closed cell";
    EXPECT_EQ(шаги[3], (Строки{"fill 310 610 590 890 F3F0EE", "picture mine 350 650 550 850",
                               "fill 610 1210 890 1490 282EE2", "picture mine 650 1250 850 1450"}))
        << "the mine opened on red, the other on the light ground";
    EXPECT_EQ(т.Картинка(), (Строки{"x o . .", ". . . .", ". x . ."}))
        << "the look changes no cell code";
}

// The whole board after the game, and during it: a wrong flag (4, 1), a right one (4, 3).
TEST(ДваВида, СовременноеПолеПослеПроигрышаИВоВремяИгры) {
    struct Случай {
        const char* когда;
        bool проиграна;
        Строки картинки;
        int красных;
    };
    const Случай случаи[] = {
        {"after the loss",
         true,
         {"picture mine 350 650 550 850", "picture mine 650 1250 850 1450",
          "picture flag 1260 660 1440 840", "picture cross 1245 645 1455 855",
          "picture flag 1260 1260 1440 1440"},
         1},
        {"during play", false, {"picture flag 1260 660 1440 840", "picture flag 1260 1260 1440 1440"}, 0},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.когда);
        ТестоваяИгра т({"x . . f", ". . . .", ". x . F"});
        т.поверхность.оформление = Оформление::Современное;
        if (с.проиграна) {
            т.игра.ИдётИгра = 0;
            т.игра.ПодорванаX = 2;
            т.игра.ПодорванаY = 3;
        }
        Графический::НарисоватьПоле(т.игра);
        const auto& в = т.поверхность.вызовы;
        EXPECT_EQ(т.поверхность.Только("picture"), с.картинки);
        EXPECT_EQ(std::count(в.begin(), в.end(), "fill 610 1210 890 1490 282EE2"), с.красных);
        // The 5 + 4 margins in the background colour, kept inside the board, then 4 + 3 grid
        // lines, the cells, and the classic frame of 41 outlines.
        ASSERT_GT(в.size(), 16u + 41u);
        EXPECT_EQ(в[0], "fill 300 600 310 1500 AA9E96");
        EXPECT_EQ(в[1], "fill 590 600 610 1500 AA9E96");
        EXPECT_EQ(в[4], "fill 1490 600 1500 1500 AA9E96");
        EXPECT_EQ(в[5], "fill 300 600 1500 610 AA9E96");
        EXPECT_EQ(в[8], "fill 300 1490 1500 1500 AA9E96");
        EXPECT_EQ(в[9], "line 300 600 300 1500 8C8078");
        EXPECT_EQ(в[15], "line 300 1200 1500 1200 8C8078");
        EXPECT_EQ(в[в.size() - 41], "box 290 590 1510 1510 DCDCDC");
        // Every cell that is not open gets its raised square: 12 cells, 2 of them mines after
        // the loss, and the open ones none.
        const int закрытых = static_cast<int>(std::count_if(в.begin(), в.end(), [](const std::string& s) {
            return s.rfind("fill", 0) == 0 && s.size() > 6 && s.substr(s.size() - 6) == "D0C2B8";
        }));
        EXPECT_EQ(закрытых, с.проиграна ? 10 : 12);
    }
}

TEST(ДваВида, НоваяИграЗабываетПодорваннуюМину) {
    ТестоваяИгра т(Доска);
    Логический::НажатиеМыши(т.игра, 1, 0, ЦентрX(1), ЦентрY(1));
    EXPECT_EQ(т.игра.ПодорванаX, 1);
    EXPECT_EQ(т.игра.ПодорванаY, 1);
    Логический::НоваяИгра(т.игра);
    EXPECT_EQ(т.игра.ПодорванаX, 0) << "a new game shows no hit mine";
    EXPECT_EQ(т.игра.ПодорванаY, 0);
}

} // namespace

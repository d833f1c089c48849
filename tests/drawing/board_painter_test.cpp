/*
 * Paints whole boards onto a recording surface and compares the recorded calls as text. Each case
 * builds a board from rows of cell marks, calls НарисоватьПоле and reads т.поверхность.вызовы. The
 * order of calls is part of what is checked: background, grid lines, cells, then the frame. On an
 * 8 by 8 board 17 calls come before the cells and 41 after them, and the cell tests cut out their
 * part by these numbers.
 */
#include "drawing/painters.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// The given rows replace closed ones from the top down. There may be at most eight of them, since
// the copy does not check the end of доска.
std::vector<std::string> Поле8x8(const std::vector<std::string>& первыеРяды) {
    std::vector<std::string> доска(8, ". . . . . . . .");
    std::copy(первыеРяды.begin(), первыеРяды.end(), доска.begin());
    return доска;
}

TEST(НарисоватьПоле, ПустоеПоле8x8) {
    ТестоваяИгра т(Поле8x8({}));
    Графический::НарисоватьПоле(т.игра);
    // Cells are 300 units wide and the board starts at (300, 600), so eight of them end at 300 + 8
    // · 300 = 2700 and 600 + 8 · 300 = 3000.
    std::vector<std::string> ожидается = {"fill 300 600 2700 3000 800000"};
    for (int i = 1; i <= 8; ++i)
        ожидается.push_back("line " + std::to_string(i * 300) + " 600 " + std::to_string(i * 300) +
                            " 3000 000000");
    for (int j = 1; j <= 8; ++j)
        ожидается.push_back("line 300 " + std::to_string(j * 300 + 300) + " 2700 " +
                            std::to_string(j * 300 + 300) + " 000000");
    // The frame is 41 outlines, each one unit further out than the last. The grey starts at 100 +
    // 12 · 10 = 220 (DC) and reaches the cap of 255 at k = 13, where the sum would be 256.
    for (int k = 10; k <= 50; ++k) {
        const int g = std::min(255, 100 + 12 * k);
        char цвет[8];
        std::snprintf(цвет, sizeof цвет, "%02X%02X%02X", g, g, g);
        ожидается.push_back("box " + std::to_string(300 - k) + " " + std::to_string(600 - k) + " " +
                            std::to_string(2700 + k) + " " + std::to_string(3000 + k) + " " + цвет);
    }
    EXPECT_EQ(т.поверхность.вызовы, ожидается);
    // Index 0 is the background, 1 to 8 the column lines, 9 to 16 the row lines; on a closed board
    // the frame follows at 17.
    EXPECT_EQ(т.поверхность.вызовы[16], "line 300 2700 2700 2700 000000")
        << "the last row line is its top edge, none at the bottom";
    EXPECT_EQ(т.поверхность.вызовы[17], "box 290 590 2710 3010 DCDCDC");
    EXPECT_EQ(т.поверхность.вызовы.back(), "box 250 550 2750 3050 FFFFFF");
}

TEST(НарисоватьПоле, ОткрытыеИФлагиВоВремяИгры) {
    ТестоваяИгра т(Поле8x8({"o F x f . . . ."}));
    Графический::НарисоватьПоле(т.игра);
    const auto& в = т.поверхность.вызовы;
    // Background and 16 grid lines, then the cells in board order, then the frame.
    const std::vector<std::string> клетки(в.begin() + 17, в.end() - 41);
    // Colours are written blue, green, red, so 0000FF is red. The right flag in column 2 and the
    // wrong one in column 4 look the same, and the open cell counts the flagged mine beside it.
    EXPECT_EQ(клетки, (std::vector<std::string>{
                          "fill 310 610 590 890 C0C0C0",
                          "point 345 645 C0C0C0",
                          "textcolour FF0000",
                          "print 1",
                          "fill 610 610 890 890 0000FF",
                          "fill 1210 610 1490 890 0000FF",
                      }))
        << "closed cells, mined or not, show only the background";
}

TEST(НарисоватьПоле, ПослеПроигрышаМиныОливковыеФлагиКрасные) {
    ТестоваяИгра т(Поле8x8({"x F f . . . . .", ". . . x . . . ."}));
    // This alone turns the picture into the one after a loss: mines without a flag appear, while
    // both flags keep their red.
    т.игра.ИдётИгра = 0;
    Графический::НарисоватьПоле(т.игра);
    const auto& в = т.поверхность.вызовы;
    const std::vector<std::string> клетки(в.begin() + 17, в.end() - 41);
    EXPECT_EQ(клетки, (std::vector<std::string>{
                          "fill 310 610 590 890 008080",
                          "fill 610 610 890 890 0000FF",
                          "fill 910 610 1190 890 0000FF",
                          "fill 1210 910 1490 1190 008080",
                      }));
}

TEST(НарисоватьПоле, ПрямоугольникПоляПоРазмеру) {
    struct Случай {
        int ширина, высота;
        const char* фон;
    };
    // Unequal sides would show a swap of width and height: 30 by 24 ends at 300 + 30 · 300 = 9300
    // and 600 + 24 · 300 = 7800.
    for (const auto& с : {Случай{16, 16, "fill 300 600 5100 5400 800000"},
                          Случай{30, 16, "fill 300 600 9300 5400 800000"},
                          Случай{30, 24, "fill 300 600 9300 7800 800000"},
                          Случай{5, 2, "fill 300 600 1800 1200 800000"}}) {
        ТестоваяИгра т(
            std::vector<std::string>(static_cast<std::size_t>(с.высота),
                                     std::string(static_cast<std::size_t>(с.ширина), '.')));
        Графический::НарисоватьПоле(т.игра);
        EXPECT_EQ(т.поверхность.вызовы.front(), с.фон);
        // Closed cells add no calls, so 30 by 24 gives 1 + 30 + 24 + 41 = 96.
        EXPECT_EQ(т.поверхность.вызовы.size(), 1u + с.ширина + с.высота + 41u);
    }
}

} // namespace

/*
 * Checks the painting of a single cell, and of a count by itself, call by call on the recording
 * surface. A cell's square is inset by 10 units on each side, which leaves the grid lines around
 * it untouched. Cells that are not open take the caller's colour; an open one has its own, and
 * prints a count if there is one.
 */
#include "drawing/painters.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(НарисоватьКлетку, ЗакрытаяИФлагиКвадратомВЦветеВызывающего) {
    ТестоваяИгра т({". x f F"});
    // All four codes that are not open give the same square, so a mine is not told apart from an
    // empty cell here.
    for (int x = 1; x <= 4; ++x)
        Графический::НарисоватьКлетку(т.игра, x, 1, 0x123456);
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 310 610 590 890 123456",
                                        "fill 610 610 890 890 123456",
                                        "fill 910 610 1190 890 123456",
                                        "fill 1210 610 1490 890 123456",
                                    }));
}

TEST(НарисоватьКлетку, ОткрытаяВЦветеФонаСЧислом) {
    // Row 2 of a board higher than wide: y0 = 2 · 300 + 300 = 900.
    ТестоваяИгра т({"x F", "o o", ". ."});
    Графический::НарисоватьКлетку(т.игра, 1, 2, 0x123456); // the colour makes no difference
    // The count is 2 because the flagged mine above counts like the bare one.
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 310 910 590 1190 C0C0C0",
                                        "point 345 945 C0C0C0",
                                        "textcolour 00FF00",
                                        "print 2",
                                    }));
    // The recorder appends, so the calls of the first cell must go before the second is compared.
    т.поверхность.вызовы.clear();
    т.Доска({"o .", ". ."});
    Графический::НарисоватьКлетку(т.игра, 1, 1, 0);
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 310 610 590 890 C0C0C0",
                                        "point 345 645 C0C0C0",
                                    }))
        << "a count of 0 prints nothing";
}

TEST(НарисоватьЧисло, ЦветаЧисел) {
    // Written blue, green, red: 1 is blue, 3 is red, 4 is yellow. From 6 upwards the counts share
    // black.
    const std::pair<int, const char*> цвета[] = {{1, "FF0000"}, {2, "00FF00"}, {3, "0000FF"},
                                                 {4, "00FFFF"}, {5, "FF00FF"}, {6, "000000"},
                                                 {7, "000000"}, {8, "000000"}, {9, "000000"}};
    for (const auto& [число, цвет] : цвета) {
        // A new fixture for each count keeps the list to the two calls of that count.
        ТестоваяИгра т;
        Графический::НарисоватьЧисло(т.игра, static_cast<std::int16_t>(число));
        EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                            std::string("textcolour ") + цвет,
                                            "print " + std::to_string(число),
                                        }));
    }
}

} // namespace

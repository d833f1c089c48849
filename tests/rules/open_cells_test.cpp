#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ОткрытьКлетку, ЗакрытаяБезМинРядомРисуетсяПустой) {
    ТестоваяИгра т({". . .", ". . .", ". . x"});
    EXPECT_EQ(Логический::ОткрытьКлетку(т.игра, 1, 1), 0);
    EXPECT_EQ(т.игра.Поле(1, 1), Код::Открыта);
    // The whole cell in the background colour, a black outline, the text point; no number.
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 300 600 600 900 C0C0C0",
                                        "box 300 600 600 900 000000",
                                        "point 345 645 C0C0C0",
                                    }));
}

TEST(ОткрытьКлетку, ЧислоПечатаетсяВЕгоЦвете) {
    // Column 3, row 2 of a board wider than high; mines flagged or not both count.
    ТестоваяИгра т({". x F .", ". . . .", ". . x ."});
    EXPECT_EQ(Логический::ОткрытьКлетку(т.игра, 3, 2), 3);
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 900 900 1200 1200 C0C0C0",
                                        "box 900 900 1200 1200 000000",
                                        "point 945 945 C0C0C0",
                                        "textcolour 0000FF",
                                        "print 3",
                                    }));
}

TEST(ОткрытьКлетку, ОткрытуюТолькоСчитает) {
    ТестоваяИгра т({"o x", "x x"});
    EXPECT_EQ(Логический::ОткрытьКлетку(т.игра, 1, 1), 3);
    EXPECT_EQ(т.игра.Поле(1, 1), Код::Открыта);
    EXPECT_TRUE(т.поверхность.вызовы.empty());
}

TEST(ОткрытьКлетку, ОткрываетИФлаг) {
    // Whatever the code, opening sets −1 (the callers keep flags away from it).
    ТестоваяИгра т({"f .", ". ."});
    Логический::ОткрытьКлетку(т.игра, 1, 1);
    EXPECT_EQ(т.игра.Поле(1, 1), Код::Открыта);
}

} // namespace

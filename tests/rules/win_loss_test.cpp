/*
 * Checks how a game ends, on small boards drawn as pictures: a win needs every mine flagged and
 * every other cell open, a loss paints the unflagged mines. The fixture records form events and
 * drawing calls as strings, so whole sequences are compared. ИдётИгра is -1 while the game runs
 * and 0 once it has ended.
 */
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ПроверитьПобеду, ОчищеннаяДоскаВыигрываетОдинРаз) {
    ТестоваяИгра т({"o o F", "o o o"});
    т.форма.часы = true;
    Логический::ПроверитьПобеду(т.игра);
    EXPECT_EQ(т.форма.события, (std::vector<std::string>{"timer off", "victory"}));
    EXPECT_EQ(т.игра.ИдётИгра, 0);
    // A finished game is not won again.
    Логический::ПроверитьПобеду(т.игра);
    EXPECT_EQ(т.форма.побед, 1);
}

TEST(ПроверитьПобеду, ЗакрытаяКлеткаИлиЛожныйФлагНеДаютПобеды) {
    for (const auto& доска : std::vector<std::vector<std::string>>{
             {"o o F", "o . o"},
             {"o o x", "o o o"},
             {"o f x", "o o o"}, // the wrong flag holds the one flag allowed
         }) {
        ТестоваяИгра т(доска);
        Логический::ПроверитьПобеду(т.игра);
        EXPECT_EQ(т.игра.ИдётИгра, -1) << доска[0];
        EXPECT_EQ(т.форма.побед, 0);
    }
}

TEST(Проигрыш, МиныБезФлаговСтановятсяОливковыми) {
    ТестоваяИгра т({"x F .", "o f x"});
    т.форма.часы = true;
    Логический::Проигрыш(т.игра);
    // Cells are 300 apart and the fill stays 10 inside: column 1, row 1 spans 310 to 590 across
    // and 610 to 890 down. Neither flag, right or wrong, is painted over.
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 310 610 590 890 008080",
                                        "fill 910 910 1190 1190 008080",
                                    }));
    EXPECT_EQ(т.игра.ИдётИгра, 0);
    EXPECT_EQ(т.форма.события, (std::vector<std::string>{"timer off"}));
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"x F .", "o f x"})) << "no code changes";
}

TEST(Проигрыш, БезИгрыНичегоНеДелает) {
    // The mine has no flag, so a running game would paint it.
    ТестоваяИгра т({"x ."});
    т.игра.ИдётИгра = 0;
    Логический::Проигрыш(т.игра);
    EXPECT_TRUE(т.поверхность.вызовы.empty());
    EXPECT_TRUE(т.форма.события.empty());
}

} // namespace

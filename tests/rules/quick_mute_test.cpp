// The quick mute: none and back to the scheme chosen before, whoever chose it.
#include "rules/quick_mute.h"

#include <gtest/gtest.h>

namespace {

using Логический::БыстраяТишина;

TEST(БыстраяТишина, ТудаИОбратноКПрежнейСхеме) {
    struct Случай {
        std::int16_t загружена; // from game.ini
        std::int16_t тишина;    // the mute's first press
        std::int16_t обратно;   // and its second
    };
    for (const auto& с : {Случай{1, 0, 1}, Случай{2, 0, 2},
                          // Silent from the start: the first scheme, as a new game.ini has.
                          Случай{0, 1, 0},
                          // A value outside 0..2 that game.ini held comes back as it was.
                          Случай{7, 0, 7}}) {
        Игра игра;
        игра.СхемаЗвука = с.загружена;
        БыстраяТишина тишина;
        тишина.Запомнить(игра);
        тишина.Переключить(игра);
        EXPECT_EQ(игра.СхемаЗвука, с.тишина) << с.загружена;
        тишина.Переключить(игра);
        EXPECT_EQ(игра.СхемаЗвука, с.обратно) << с.загружена;
    }
}

TEST(БыстраяТишина, СледуетЗаДиалогомЗвука) {
    Игра игра;
    игра.СхемаЗвука = 1;
    БыстраяТишина тишина;
    тишина.Запомнить(игра);
    // The dialog chooses the second scheme: the mute brings that one back.
    игра.СхемаЗвука = 2;
    тишина.Запомнить(игра);
    тишина.Переключить(игра);
    EXPECT_TRUE(БыстраяТишина::Включена(игра));
    тишина.Переключить(игра);
    EXPECT_EQ(игра.СхемаЗвука, 2);
    // The dialog's "Нет звука" is the mute too; undoing it brings back the scheme before.
    игра.СхемаЗвука = 0;
    тишина.Запомнить(игра);
    EXPECT_TRUE(БыстраяТишина::Включена(игра));
    тишина.Переключить(игра);
    EXPECT_EQ(игра.СхемаЗвука, 2);
}

} // namespace

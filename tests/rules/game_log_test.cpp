#include "rules/game_log.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

using Логический::ВидНажатия;

struct Партия {
    ТестоваяИгра т;
    Логический::ЖурналПартии журнал;
    Логический::Варианты варианты;

    explicit Партия(const std::vector<std::string>& доска, Логический::Варианты в = {})
        : т(доска), варианты(в) {
        журнал.Начать(т.игра, варианты);
    }
    void Нажать(ВидНажатия вид, int x, int y) {
        const std::int16_t кнопка = вид == ВидНажатия::Левая    ? 1
                                    : вид == ВидНажатия::Правая ? 2
                                                                : 4;
        журнал.Записать(т.игра, вид, x, y, [&] {
            Логический::НажатиеСВариантами(т.игра, варианты, кнопка, 0, ЦентрX(x), ЦентрY(y));
        });
    }
    // Everything a press may change and a take-back must restore.
    std::string Состояние() const {
        std::string с;
        for (const auto& ряд : т.Картинка()) с += ряд + "/";
        for (int x = 1; x <= т.игра.Ширина; ++x)
            for (int y = 1; y <= т.игра.Высота; ++y)
                с += std::to_string(т.игра.Пометки(x, y)) + std::to_string(т.игра.Вопросы(x, y));
        return с + " flags " + std::to_string(т.игра.ЧислоФлагов) + " on " +
               std::to_string(т.игра.ИдётИгра) + " lost " + std::to_string(т.игра.ПодорванаX);
    }
};

// Each press taken back leaves the board exactly as before it, to the first press; the board
// before any press is also what the journal rebuilds for the look back.
TEST(ЖурналПартии, ОтменаВозвращаетДоскуКакБылаДоКаждогоНажатия) {
    Партия п({". . . . . x", ". . . . . .", "x . . . . .", ". . . . x ."},
             {.ОткрытиеВокругЧисла = true, .ВопросительныеЗнаки = true});
    struct Ход {
        ВидНажатия вид;
        int x, y;
    };
    const Ход ходы[] = {
        {ВидНажатия::Левая, 3, 1},  // a cascade
        {ВидНажатия::Правая, 6, 1}, // a flag
        {ВидНажатия::Правая, 1, 4}, // a wrong flag...
        {ВидНажатия::Правая, 1, 4}, // ...becomes a question mark
        {ВидНажатия::Аккорд, 5, 2}, // opens around a number
        {ВидНажатия::Левая, 5, 4},  // the mine: lost
    };
    std::vector<std::string> до;
    for (const auto& х : ходы) {
        до.push_back(п.Состояние());
        п.Нажать(х.вид, х.x, х.y);
    }
    ASSERT_EQ(п.т.игра.ИдётИгра, 0) << "the last press loses";
    ASSERT_EQ(п.журнал.Нажатия().size(), std::size(ходы));
    for (std::size_t k = 0; k < до.size(); ++k) {
        Партия пересобрана({"."});
        пересобрана.т.игра = п.журнал.ДоНажатия(k);
        EXPECT_EQ(пересобрана.Состояние(), до[k]) << "rebuilt before press " << k;
    }
    for (std::size_t k = до.size(); k-- > 0;) {
        ASSERT_TRUE(п.журнал.Отменить(п.т.игра));
        EXPECT_EQ(п.Состояние(), до[k]) << "taken back to before press " << k;
    }
    EXPECT_FALSE(п.журнал.Отменить(п.т.игра)) << "nothing before the first press";
    // The cascade's marks came back too: the same press opens the same region again.
    п.Нажать(ВидНажатия::Левая, 3, 1);
    EXPECT_EQ(п.Состояние(), до[1]);
}

// A board laid off the window's thread changes the mines before the press that laid it is
// pressed again: the look back must see the board as laid, not as first drawn.
TEST(ЖурналПартии, ДоскаЗаложеннаяМеждуНажатиямиВходитВСледующее) {
    Партия п({". . . . .", ". x . . .", ". . . . ."});
    const auto доЗакладки = п.Состояние();
    п.т.Доска({". . . . x", ". . . . .", ". . . . ."}); // the mine moved by the laying
    п.Нажать(ВидНажатия::Левая, 1, 2);
    Партия пересобрана({"."});
    пересобрана.т.игра = п.журнал.ДоНажатия(1);
    EXPECT_EQ(пересобрана.Состояние(), п.Состояние());
    ASSERT_TRUE(п.журнал.Отменить(п.т.игра));
    EXPECT_EQ(п.Состояние(), доЗакладки);
}

TEST(ЖурналПартии, СчётНажатий) {
    Партия п({". . . x", ". . . .", "x . . ."}, {.ОткрытиеВокругЧисла = true});
    п.Нажать(ВидНажатия::Левая, 1, 1);  // opens a region
    п.Нажать(ВидНажатия::Левая, 1, 1);  // on an open cell: counted, changes nothing
    п.Нажать(ВидНажатия::Правая, 4, 1); // a flag
    п.Нажать(ВидНажатия::Аккорд, 3, 2); // around the 1 beside it
    EXPECT_EQ(п.журнал.Счёт(), (Логический::Нажатия{.левых = 2, .правых = 1, .аккордов = 1}));
    EXPECT_EQ(п.журнал.Нажатия().size(), 3u) << "a press that changed nothing is not kept";
    // After the game is over, presses neither count nor are kept.
    п.т.игра.ИдётИгра = 0;
    п.Нажать(ВидНажатия::Левая, 1, 3);
    EXPECT_EQ(п.журнал.Счёт().Всего(), 4);
}

// A loss changes no cell, yet taking it back resumes the game before the losing press.
TEST(ЖурналПартии, ПроигрышОтменяется) {
    Партия п({"x o o o o", ". o o o o"});
    п.Нажать(ВидНажатия::Левая, 1, 1);
    ASSERT_EQ(п.т.игра.ИдётИгра, 0);
    ASSERT_EQ(п.т.игра.ПодорванаX, 1);
    ASSERT_TRUE(п.журнал.Отменить(п.т.игра));
    EXPECT_EQ(п.т.игра.ИдётИгра, -1);
    EXPECT_EQ(п.т.игра.ПодорванаX, 0);
    п.Нажать(ВидНажатия::Левая, 1, 2);
    EXPECT_TRUE(Клетки::Открыта(п.т.игра.Поле(1, 2))) << "played on with the other cell";
    EXPECT_EQ(п.т.игра.ИдётИгра, -1);
}

} // namespace

// What a screen reader reads of a board, a game's end and the victory chart.
#include "platform/speech.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

// Every cell's name, one string a row, the names apart by " | ".
std::vector<std::string> Имена(const Игра& игра) {
    std::vector<std::string> ряды;
    // Cells are counted from 1 in both directions, and the row is the outer loop, so each string
    // matches one line of the drawn board.
    for (int y = 1; y <= игра.Высота; ++y) {
        std::string ряд;
        for (int x = 1; x <= игра.Ширина; ++x)
            ряд += (x > 1 ? " | " : "") + Озвучка::ИмяКлетки(игра, x, y).Текст();
        ряды.push_back(ряд);
    }
    return ряды;
}

// In the drawing x is a closed mine, o an opened cell, a dot a closed cell without a mine, F a
// flag on a mine and f a flag on a cell without one. That makes three mines: two x and one F.
const std::vector<std::string> Доска = {
    "x o . f",
    "o o x F",
    "o o o .",
};

// The mine at (1, 1) and the empty cell at (3, 1) must read alike, and so must the right and the
// wrong flag; any difference would tell the player where the mines are.
TEST(CellNames, DuringPlayNoMineIsGivenAway) {
    ТестоваяИгра т(Доска);
    EXPECT_EQ(Имена(т.игра), (std::vector<std::string>{
                                 "закрыта | 2 | закрыта | флаг",
                                 "1 | 2 | закрыта | флаг",
                                 "пусто | 1 | 2 | закрыта",
                             }));
}

TEST(CellNames, ALostGameShowsItsMinesTheExplodedOneAndTheWrongFlags) {
    ТестоваяИгра т(Доска);
    // As the rules leave a game lost on the mine at (3, 2).
    т.игра.ИдётИгра = 0;
    // Column and row count from 1, so (3, 2) is the x in the second line of the drawing. The other
    // unflagged mine reads as an ordinary one, and closed cells without a mine stay closed.
    т.игра.ПодорванаX = 3;
    т.игра.ПодорванаY = 2;
    EXPECT_EQ(Имена(т.игра), (std::vector<std::string>{
                                 "мина | 2 | закрыта | неверный флаг",
                                 "1 | 2 | взорванная мина | флаг",
                                 "пусто | 1 | 2 | закрыта",
                             }));
}

TEST(CellNames, PlaceNamesTheRowFirstThenTheColumn) {
    // The arguments are column, then row, but the text says the row first: (5, 3) is row 3, column
    // 5. Two different numbers are used so that a swap would show.
    EXPECT_EQ(Озвучка::МестоКлетки(5, 3).Текст(), "строка 3, столбец 5");
    ТестоваяИгра т(Доска);
    EXPECT_EQ(Озвучка::ОписаниеДоски(т.игра).Текст(), "строк: 3, столбцов: 4, мин: 3");
}

TEST(GameTexts, CountersAndEndsReadAsWords) {
    // These texts need no board. The count of mines left may go below zero, and the minus sign has
    // to be kept.
    const struct {
        Сообщение сообщение;
        const char* текст;
    } случаи[] = {
        {Озвучка::ОсталосьМин(9), "Осталось мин: 9"},
        {Озвучка::ОсталосьМин(-1), "Осталось мин: -1"},
        {Озвучка::Время(12), "Время: 12"},
        {Озвучка::ОткрытоКлеток(37), "Открыто клеток: 37"},
        {Озвучка::ПоставленоФлагов(5), "Поставлено флагов: 5"},
        {Озвучка::Победа("12,3 с"), "Победа: 12,3 с"},
        {Озвучка::Проигрыш(), "Мина. Игра проиграна"},
        // The unit is the Cyrillic letter, whatever the window draws.
        {Озвучка::ВремяИгры(57), "57 \u0441"},
    };
    for (const auto& с : случаи)
        EXPECT_EQ(с.сообщение.Текст(), с.текст);
}

// Turns messages into plain strings, so that whole lists can be compared and a failure prints
// readable text.
std::vector<std::string> Тексты(const std::vector<Сообщение>& сообщения) {
    std::vector<std::string> итог;
    for (const auto& с : сообщения)
        итог.push_back(с.Текст());
    return итог;
}

TEST(ChartDescription, RunsOfEqualSecondsAreSaidOnce) {
    Игра игра;
    игра.ЧислоМин = 10;
    игра.Секунды = 5;
    // The index is the second. With a time of 5 the entries 0 to 5 are read: two zeros give 0–1,
    // three ones give 2–4, and the single 3 is said without a range.
    игра.История = {0, 0, 1, 1, 1, 3, 7}; // 6 lies past the game's time and is not read
    EXPECT_EQ(Тексты(Озвучка::ОписаниеГрафика(игра)),
              (std::vector<std::string>{"Помечено мин по секундам, всего мин: 10", "0–1 с: 0",
                                        "2–4 с: 1", "5 с: 3"}));
}

TEST(ChartDescription, TheShortestAndTheLongestGames) {
    Игра игра;
    игра.ЧислоМин = 1;
    // The time is left at its initial value, so only second 0 is described. The check takes the
    // last text because the heading comes before it.
    игра.История[0] = 1;
    EXPECT_EQ(Тексты(Озвучка::ОписаниеГрафика(игра)).back(), "0 с: 1");
    игра.Секунды = 999;
    // Fills the whole history, so seconds 0 to 999 form one run and the description stays at two
    // texts even for the longest game.
    игра.История.fill(4);
    EXPECT_EQ(Тексты(Озвучка::ОписаниеГрафика(игра)),
              (std::vector<std::string>{"Помечено мин по секундам, всего мин: 1", "0–999 с: 4"}));
}

} // namespace

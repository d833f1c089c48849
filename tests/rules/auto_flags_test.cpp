/*
 * Presses Space on boards drawn as text and checks which mines get flagged. The expected boards
 * follow one rule: an open cell off the border flags the closed mines of its 3 × 3 block when M
 * (closed mines) plus O (open cells, a flagged mine counting among them) makes 9. Each test builds
 * its own game, sets the mine count where the flag limit matters, then compares codes, counter,
 * drawing and form events.
 */
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

void Пробел(ТестоваяИгра& т) {
    Логический::НажатиеКлавиши(т.игра, 32);
}

// The block around (3, 3) holds 2 closed mines and 7 open cells, 2 + 7 = 9, so both mines are
// flagged. The block around (3, 2) reaches into the closed top row and cannot qualify.
TEST(АвтоФлаги, РазрешённаяКлеткаПомечаетСвоиМины) {
    ТестоваяИгра т({
        ". . . . .",
        ". x o x .",
        ". o o o .",
        ". o o o .",
    });
    т.игра.ЧислоМин = 10; // flags to spare
    Пробел(т);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{
                                ". . . . .",
                                ". F o F .",
                                ". o o o .",
                                ". o o o .",
                            }));
    EXPECT_EQ(т.игра.ЧислоФлагов, 2);
    EXPECT_EQ(т.форма.подписи[0], "008");
    // Cell (2, 2) spans 600..900 by 900..1200 and its red fill stays 10 inside each edge; (4, 2)
    // lies 600 further right. Comparing the whole list also fixes the order, left mine first.
    EXPECT_EQ(т.поверхность.Только("fill"), (std::vector<std::string>{
                                                "fill 610 910 890 1190 0000FF",
                                                "fill 1210 910 1490 1190 0000FF",
                                            }));
    EXPECT_TRUE(т.звуки.звуки.empty());
    EXPECT_FALSE(т.форма.часы) << "Space does not start the clock";
}

TEST(АвтоФлаги, НеПомечаетПриЗакрытойПустойИлиЛожномФлаге) {
    for (const char* сосед : {".", "f"}) {
        // The replaced character is cell (2, 3), inside the block around (3, 3). Either value
        // drops the sum to 2 + 6 = 8: a wrong flag counts neither as a mine nor as open.
        ТестоваяИгра т({
            ". . . . .",
            ". x o x .",
            std::string(". o o o .").replace(2, 1, сосед),
            ". o o o .",
        });
        т.игра.ЧислоМин = 10;
        const auto до = т.Картинка();
        Пробел(т);
        EXPECT_EQ(т.Картинка(), до) << "neighbour " << сосед;
    }
}

TEST(АвтоФлаги, ФлагНаМинеНеСчитаетсяЗакрытойМинойИНеПомечаетсяСнова) {
    struct Случай {
        const char* что;
        std::vector<std::string> до, после;
        int флагов; // ЧислоФлагов after Space
    };
    for (const auto& с : {
             // A closed cell without a mine beside the flagged one: M + O = 1 + 7, not 9.
             Случай{"a closed cell keeps the block from qualifying",
                    {"o F o", "o o .", "x o o", "o o o"},
                    {"o F o", "o o .", "x o o", "o o o"},
                    1},
             // Every other cell open: M + O = 1 + 8; the closed mine gets the one new flag
             // and the flagged mine keeps its code.
             Случай{"a qualifying block flags only the closed mine",
                    {"o F o", "o o o", "x o o", "o o o"},
                    {"o F o", "o o o", "F o o", "o o o"},
                    2},
         }) {
        ТестоваяИгра т(с.до);
        т.игра.ЧислоМин = 10;
        Пробел(т);
        EXPECT_EQ(т.Картинка(), с.после) << с.что;
        EXPECT_EQ(т.игра.Поле(2, 1), Код::ФлагНаМине) << с.что;
        EXPECT_EQ(т.игра.ЧислоФлагов, с.флагов) << с.что;
        // The board starts with one flag already placed, so only flags added by Space may paint: 0
        // fills in the first case, 1 in the second.
        EXPECT_EQ(т.поверхность.Только("fill").size(), static_cast<std::size_t>(с.флагов - 1))
            << с.что;
    }
}

// On this 4 × 3 board only (2, 2) and (3, 2) have a full block, and both are closed mines.
TEST(АвтоФлаги, КраевыеКлеткиНеПомечают) {
    // Every open cell here touches the border; the closed cells beside them are all mines.
    ТестоваяИгра т({
        "o o o x",
        "o x x x",
        "x x x x",
    });
    const auto до = т.Картинка();
    Пробел(т);
    EXPECT_EQ(т.Картинка(), до);
    EXPECT_EQ(т.игра.ЧислоФлагов, 0);
}

// The block around (2, 2) reaches 0 + 9 with no mine to flag; the one around (2, 3) stops at 1 +
// 6.
TEST(АвтоФлаги, ПустаяКлеткаСредиОткрытыхНичегоНеМеняет) {
    ТестоваяИгра т({"o o o", "o o o", "o o o", "x . ."});
    Пробел(т);
    EXPECT_EQ(т.игра.ЧислоФлагов, 0);
    EXPECT_TRUE(т.поверхность.Только("fill").empty());
}

TEST(АвтоФлаги, ПределФлаговОтдаётФлагиПервымВстреченнымМинам) {
    // A wrong flag uses one of the two flags: the first mine in board order gets the other.
    ТестоваяИгра т({
        ". . . . .",
        ". x o x f",
        ". o o o .",
        ". o o o .",
    });
    т.игра.ЧислоМин = 2;
    Пробел(т);
    EXPECT_EQ(т.игра.Поле(2, 2), Код::ФлагНаМине);
    EXPECT_EQ(т.игра.Поле(4, 2), Код::Мина);
    EXPECT_EQ(т.игра.ЧислоФлагов, 2);
    EXPECT_EQ(т.форма.подписи[0], "000");
}

// The single mine lies in the blocks of both (2, 2) and (2, 3). Flagging it must end the game
// within the same key press.
TEST(АвтоФлаги, ПоследниеФлагиВыигрывают) {
    ТестоваяИгра т({
        "o o o",
        "o o o",
        "o o x",
        "o o o",
    });
    т.игра.ЧислоМин = 1;
    Пробел(т);
    EXPECT_EQ(т.игра.Поле(3, 3), Код::ФлагНаМине);
    EXPECT_EQ(т.форма.побед, 1);
    EXPECT_EQ(т.игра.ИдётИгра, 0);
}

// This board would gain two flags from Space during play, so an unchanged count shows that the key
// or the stopped game was what held them back.
TEST(АвтоФлаги, ПослеИгрыИДругиеКлавишиНичегоНеДелают) {
    ТестоваяИгра т({". . . . .", ". x o x .", ". o o o .", ". o o o ."});
    т.игра.ЧислоМин = 10;
    Логический::НажатиеКлавиши(т.игра, 13);
    Логический::НажатиеКлавиши(т.игра, 'a');
    т.игра.ИдётИгра = 0;
    Пробел(т);
    EXPECT_EQ(т.игра.ЧислоФлагов, 0);
    EXPECT_TRUE(т.форма.события.empty()) << "no label update and no win test";
}

} // namespace

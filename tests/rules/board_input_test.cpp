#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

void Нажать(ТестоваяИгра& т, int кнопка, float X, float Y) {
    Логический::НажатиеМыши(т.игра, static_cast<std::int16_t>(кнопка), 0, X, Y);
}
void Левой(ТестоваяИгра& т, int x, int y) {
    Нажать(т, 1, ЦентрX(x), ЦентрY(y));
}
void Правой(ТестоваяИгра& т, int x, int y) {
    Нажать(т, 2, ЦентрX(x), ЦентрY(y));
}

TEST(Мышь, БезИгрыНажатиеНичегоНеДелает) {
    ТестоваяИгра т({". x", ". ."});
    т.игра.ИдётИгра = 0;
    Левой(т, 1, 1);
    Правой(т, 2, 1);
    EXPECT_TRUE(т.форма.события.empty()) << "not even the clock";
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{". x", ". ."}));
}

TEST(Мышь, ГраницаКлеткиПринадлежитЛевойИВерхней) {
    // A board 3 wide and 2 high, so columns and rows cannot be confused. The cell hit is
    // the first one painted open.
    struct Случай {
        float X, Y;
        const char* клетка; // its outline; empty when no cell is hit
    };
    for (const auto& с : {
             Случай{600, 750, "box 300 600 600 900 000000"},     // columns 1 and 2 meet
             Случай{450, 900, "box 300 600 600 900 000000"},     // rows 1 and 2 meet
             Случай{600, 900, "box 300 600 600 900 000000"},     // four cells meet
             Случай{300, 600, "box 300 600 600 900 000000"},     // the board's top-left corner
             Случай{1200, 1200, "box 900 900 1200 1200 000000"}, // its bottom-right corner
             Случай{601, 901, "box 600 900 900 1200 000000"},
             Случай{299, 750, ""},  // the left margin
             Случай{750, 599, ""},  // the counters' strip
             Случай{1201, 750, ""}, // beyond the last column
             Случай{750, 1201, ""}, // beyond the last row
         }) {
        ТестоваяИгра т({". . .", ". . ."});
        Нажать(т, 1, с.X, с.Y);
        ASSERT_FALSE(т.форма.события.empty());
        EXPECT_EQ(т.форма.события.front(), "timer on") << "any press starts the clock";
        const auto рамки = т.поверхность.Только("box");
        if (*с.клетка) {
            ASSERT_FALSE(рамки.empty()) << с.X << ", " << с.Y;
            EXPECT_EQ(рамки.front(), с.клетка) << с.X << ", " << с.Y;
        } else {
            EXPECT_TRUE(т.поверхность.вызовы.empty()) << с.X << ", " << с.Y;
            EXPECT_TRUE(т.звуки.звуки.empty());
            EXPECT_EQ(т.форма.события, (std::vector<std::string>{"timer on"}));
        }
    }
}

TEST(Мышь, ФлагСтавитсяИСнимается) {
    ТестоваяИгра т({". x .", ". . ."});
    Правой(т, 2, 1);
    EXPECT_EQ(т.игра.Поле(2, 1), Код::ФлагНаМине);
    EXPECT_EQ(т.игра.ЧислоФлагов, 1);
    EXPECT_EQ(т.форма.подписи[0], "000");
    Правой(т, 2, 1);
    EXPECT_EQ(т.игра.Поле(2, 1), Код::Мина);
    EXPECT_EQ(т.форма.подписи[0], "001");
    Правой(т, 1, 2);
    EXPECT_EQ(т.игра.Поле(1, 2), Код::Флаг);
    EXPECT_EQ(т.поверхность.Только("fill"), (std::vector<std::string>{
                                                "fill 610 610 890 890 0000FF",
                                                "fill 610 610 890 890 800000",
                                                "fill 310 910 590 1190 0000FF",
                                            }));
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"флаг", "флаг", "флаг"}));
}

TEST(Мышь, ПриПределеФлаговЗвучитНоФлагНеСтавится) {
    ТестоваяИгра т({"f x .", ". . ."});
    Правой(т, 3, 1);
    EXPECT_EQ(т.игра.Поле(3, 1), Код::Закрыта);
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"флаг"}));
    EXPECT_EQ(т.форма.подписи[0], "000") << "the counter is still refreshed";
}

TEST(Мышь, ЛевойПоФлагуИСреднейНичегоНеОткрывают) {
    ТестоваяИгра т({"f x .", ". . ."});
    Левой(т, 1, 1);
    Нажать(т, 4, ЦентрX(3), ЦентрY(1));
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"f x .", ". . ."}));
    EXPECT_TRUE(т.звуки.звуки.empty());
    EXPECT_EQ(т.форма.события,
              (std::vector<std::string>{"timer on", "label0 000", "timer on", "label0 000"}));
}

TEST(Мышь, НажатиеНаОткрытуюКлеткуТолькоЗапускаетЧасы) {
    ТестоваяИгра т({"o x", ". ."});
    Левой(т, 1, 1);
    Правой(т, 1, 1);
    EXPECT_EQ(т.форма.события, (std::vector<std::string>{"timer on", "timer on"}));
    EXPECT_TRUE(т.звуки.звуки.empty());
}

TEST(Мышь, МинаПроигрываетИСчётчикНеМеняется) {
    ТестоваяИгра т({". x .", "x . ."});
    т.форма.подписи[0] = "002";
    Левой(т, 2, 1);
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"ошибка"}));
    EXPECT_EQ(т.игра.ИдётИгра, 0);
    EXPECT_EQ(т.форма.подписи[0], "002");
    EXPECT_EQ(т.поверхность.Только("fill").size(), 2u) << "both mines olive";
    EXPECT_EQ(т.форма.побед, 0);
}

TEST(Мышь, КлеткаСЧисломОткрываетсяОдна) {
    ТестоваяИгра т({". x .", ". . .", ". . ."});
    Левой(т, 1, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{". x .", "o . .", ". . ."}));
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"ход"}));
    EXPECT_EQ(т.форма.подписи[0], "001");
}

TEST(Мышь, ЛожныйФлагРядомСПустойОстаётся) {
    ТестоваяИгра т({". . .", ". . f", ". . .", "x x x"});
    т.игра.ЧислоМин = 3;
    Левой(т, 1, 1);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"o o o", "o o f", "o o o", "x x x"}));
    EXPECT_EQ(т.игра.ЧислоФлагов, 1);
    EXPECT_EQ(т.форма.подписи[0], "002");
}

TEST(Мышь, ЛожныйФлагВБлокеНажатойПустойКлеткиОстаётсяКрасным) {
    // The flag sits in the pressed cell's own block, which is opened before any sweep runs.
    ТестоваяИгра т({". f . .", ". . . .", ". . . x"});
    т.игра.ЧислоМин = 2;
    Левой(т, 1, 1);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"o f o o", "o o o o", "o o o x"}));
    EXPECT_EQ(т.игра.ЧислоФлагов, 1);
    EXPECT_EQ(т.форма.подписи[0], "001") << "the wrong flag still uses up one of the two";
    // Nothing is drawn on the flagged cell's square (600..900, 600..900): it stays red.
    for (const auto& вызов : т.поверхность.вызовы)
        EXPECT_EQ(вызов.find(" 600 600 900 900 "), std::string::npos) << вызов;
    EXPECT_EQ(std::count(т.поверхность.вызовы.begin(), т.поверхность.вызовы.end(),
                         "fill 600 600 900 900 C0C0C0"),
              0);
}

TEST(Мышь, ТихоеОткрытиеТолькоПриВосьмиОткрытыхСоседях) {
    // Seven open neighbours and a closed one: the cell opens as any other, with its sound.
    ТестоваяИгра т({"o o o .", "o . o .", "o o . .", ". . . x"});
    Левой(т, 2, 2);
    EXPECT_EQ(т.игра.Поле(2, 2), Код::Открыта);
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"ход"}));
    // The ordinary open: the cell's outline is drawn, and its block (count 0) opens with it.
    const auto рамки = т.поверхность.Только("box");
    ASSERT_FALSE(рамки.empty());
    EXPECT_EQ(рамки.front(), "box 600 900 900 1200 000000");
    EXPECT_EQ(т.игра.Поле(3, 3), Код::Открыта);
    EXPECT_EQ(т.форма.подписи[0], "001");
}

TEST(Мышь, ТихоеОткрытиеБезЗвукаНоСПроверкойПобеды) {
    // All eight neighbours open or flagged mines: opened silently, and the win it makes is
    // found by the same press.
    ТестоваяИгра т({"o F o o", "o . o o", "o o o o"});
    Левой(т, 2, 2);
    EXPECT_EQ(т.игра.Поле(2, 2), Код::Открыта);
    EXPECT_TRUE(т.звуки.звуки.empty());
    EXPECT_EQ(т.поверхность.вызовы, (std::vector<std::string>{
                                        "fill 610 910 890 1190 C0C0C0",
                                        "point 645 945 C0C0C0",
                                        "textcolour FF0000",
                                        "print 1",
                                    }));
    EXPECT_EQ(т.форма.побед, 1);
    EXPECT_EQ(т.игра.ИдётИгра, 0);
}

TEST(Мышь, ТихоеОткрытиеНеОткрываетОбласть) {
    ТестоваяИгра т({"o o o .", "o . o .", "o o o .", ". . . x"});
    Левой(т, 2, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"o o o .", "o o o .", "o o o .", ". . . x"}));
    EXPECT_EQ(т.форма.побед, 0);
}

TEST(Мышь, РанняяПобедаЗаканчиваетНажатие) {
    // The board is already cleared when the press comes: the early test wins, and the press
    // changes nothing more on the finished board, not even its flag.
    ТестоваяИгра т({"o F", "o o"});
    Правой(т, 2, 1);
    EXPECT_EQ(т.форма.побед, 1);
    EXPECT_EQ(т.игра.Поле(2, 1), Код::ФлагНаМине);
    EXPECT_TRUE(т.звуки.звуки.empty());

    // A left press on the flag of a cleared board shows the victory window once, not twice.
    ТестоваяИгра второй({"o F", "o o"});
    Левой(второй, 2, 1);
    EXPECT_EQ(второй.форма.побед, 1);
}

TEST(Мышь, ПобедаНаОднойКлетке) {
    ТестоваяИгра т({"."});
    Левой(т, 1, 1);
    EXPECT_EQ(т.форма.события,
              (std::vector<std::string>{"timer on", "label0 000", "timer off", "victory"}));
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"ход"}));
}

TEST(Мышь, ПустаяКлеткаВУглуОткрываетБлок) {
    ТестоваяИгра т({". . . .", ". . . .", ". . . x"});
    Правой(т, 3, 1);
    Правой(т, 3, 1); // a flag set and taken off again leaves no trace
    Левой(т, 1, 1);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"o o o o", "o o o o", "o o o x"}));
    EXPECT_EQ(т.форма.побед, 0) << "the mine is not flagged yet";
}

} // namespace

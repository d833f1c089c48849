// The win by opening and question marks, boards as pictures. With both off, the tests of the
// other rules and the seeded random play show that nothing of the base game changed.
#include "drawing/painters.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Логический::Варианты;

constexpr Варианты Открытием{.ПобедаОткрытием = true};
constexpr Варианты СВопросами{.ВопросительныеЗнаки = true};

void Нажать(ТестоваяИгра& т, const Варианты& в, int кнопка, int x, int y) {
    Логический::НажатиеСВариантами(т.игра, в, static_cast<std::int16_t>(кнопка), 0, ЦентрX(x),
                                   ЦентрY(y));
}

// The board's picture with the question marks: ? on a closed cell without a mine, q on a mine.
std::vector<std::string> СВопросамиНаКартинке(const ТестоваяИгра& т) {
    auto картинка = т.Картинка();
    for (int y = 1; y <= т.игра.Высота; ++y)
        for (int x = 1; x <= т.игра.Ширина; ++x)
            if (Клетки::ПодВопросом(т.игра, x, y)) {
                char& c = картинка[static_cast<std::size_t>(y - 1)]
                                  [static_cast<std::size_t>(2 * (x - 1))];
                c = c == 'x' ? 'q' : '?';
            }
    return картинка;
}

// ---- The win by opening ---------------------------------------------------------------------

TEST(ПобедаОткрытием, ПоследняяОткрытаяКлеткаВыигрываетКакиеБыНиБылиФлаги) {
    struct Случай {
        const char* что;
        std::vector<std::string> доска; // the press opens (5, 1), the last cell without a mine
        int флаговДо;
    };
    for (const auto& с : {
             Случай{"no flag", {"x o o o .", "o o x o o", "o o o o x"}, 0},
             Случай{"one flag of three", {"F o o o .", "o o x o o", "o o o o x"}, 1},
             Случай{"every mine flagged", {"F o o o .", "o o F o o", "o o o o F"}, 3},
         }) {
        ТестоваяИгра т(с.доска);
        ASSERT_EQ(т.игра.ЧислоФлагов, с.флаговДо) << с.что;
        Нажать(т, Открытием, 1, 5, 1);
        EXPECT_EQ(т.игра.ИдётИгра, 0) << с.что << ": won";
        EXPECT_EQ(т.форма.побед, 1) << с.что << ": the victory window once";
        EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"F o o o o", "o o F o o", "o o o o F"}))
            << с.что << ": the mines left are flagged";
        EXPECT_EQ(т.игра.ЧислоФлагов, 3) << с.что;
        EXPECT_EQ(т.форма.подписи[0], "000") << с.что;
        EXPECT_FALSE(т.форма.часы) << с.что << ": the clock stopped";
    }
    // Without the option the same press leaves the game going, as the base game does.
    ТестоваяИгра т({"x o o o .", "o o x o o", "o o o o x"});
    Нажать(т, {}, 1, 5, 1);
    EXPECT_EQ(т.игра.ИдётИгра, -1);
    EXPECT_EQ(т.форма.побед, 0);
    EXPECT_EQ(т.игра.ЧислоФлагов, 0);
}

TEST(ПобедаОткрытием, НеверныйФлагЗначитНеВсёОткрыто) {
    // A flag on a cell without a mine keeps that cell closed: no win until it is opened.
    ТестоваяИгра т({"x o o o .", "o o x f o", "o o o o x"});
    Нажать(т, Открытием, 1, 5, 1);
    EXPECT_EQ(т.игра.ИдётИгра, -1);
    EXPECT_EQ(т.форма.побед, 0);
    Нажать(т, Открытием, 2, 4, 2); // the flag off
    EXPECT_EQ(т.игра.ИдётИгра, -1) << "still closed";
    Нажать(т, Открытием, 1, 4, 2);
    EXPECT_EQ(т.игра.ИдётИгра, 0);
    EXPECT_EQ(т.форма.побед, 1);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"F o o o o", "o o F o o", "o o o o F"}));
}

TEST(ПобедаОткрытием, ТихоеОткрытиеИКаскадТожеВыигрывают) {
    // The quiet open of a cell whose neighbours are all resolved runs no win test of its own.
    ТестоваяИгра тихо({"o o o", "o . o", "o o o", "x o o"});
    Нажать(тихо, Открытием, 1, 2, 2);
    EXPECT_EQ(тихо.игра.ИдётИгра, 0);
    EXPECT_EQ(тихо.форма.побед, 1);
    EXPECT_EQ(тихо.игра.Поле(1, 4), Код::ФлагНаМине);
    // One press whose cascade opens the whole board.
    ТестоваяИгра каскад({". . . . .", ". . . . .", ". . . . x"});
    Нажать(каскад, Открытием, 1, 1, 1);
    EXPECT_EQ(каскад.игра.ИдётИгра, 0);
    EXPECT_EQ(каскад.Картинка(), (std::vector<std::string>{"o o o o o", "o o o o o", "o o o o F"}));
}

TEST(ПобедаОткрытием, ПроигрышОстаётсяПроигрышем) {
    ТестоваяИгра т({"x o o o .", "o o x o o", "o o o o x"});
    Нажать(т, Открытием, 1, 1, 1);
    EXPECT_EQ(т.игра.ИдётИгра, 0);
    EXPECT_EQ(т.форма.побед, 0);
    EXPECT_EQ(т.игра.ЧислоФлагов, 0) << "no mine flagged after a loss";
}

// ---- Question marks -------------------------------------------------------------------------

TEST(ВопросительныеЗнаки, ПраваяКнопкаФлагВопросЗакрыта) {
    ТестоваяИгра т({". . . .", ". x . ."});
    const auto флаги = [&] { return т.игра.ЧислоФлагов; };
    Нажать(т, СВопросами, 2, 2, 2);
    EXPECT_EQ(СВопросамиНаКартинке(т), (std::vector<std::string>{". . . .", ". F . ."}));
    EXPECT_EQ(флаги(), 1);
    EXPECT_EQ(т.форма.подписи[0], "000");
    Нажать(т, СВопросами, 2, 2, 2);
    EXPECT_EQ(СВопросамиНаКартинке(т), (std::vector<std::string>{". . . .", ". q . ."}));
    EXPECT_EQ(флаги(), 0) << "a question mark is no flag";
    EXPECT_EQ(т.форма.подписи[0], "001");
    Нажать(т, СВопросами, 2, 2, 2);
    EXPECT_EQ(СВопросамиНаКартинке(т), (std::vector<std::string>{". . . .", ". x . ."}));
    EXPECT_EQ(т.форма.подписи[0], "001");
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>(3, "флаг")));
    // With no flag left a closed cell goes straight to the question mark.
    Нажать(т, СВопросами, 2, 2, 2); // the one flag
    Нажать(т, СВопросами, 2, 4, 1);
    EXPECT_EQ(СВопросамиНаКартинке(т), (std::vector<std::string>{". . . ?", ". F . ."}));
    EXPECT_EQ(флаги(), 1);
    // Without the option the right button only flags and unflags.
    ТестоваяИгра без({". . . .", ". x . ."});
    for (int i = 0; i < 2; ++i)
        Нажать(без, {}, 2, 2, 2);
    EXPECT_EQ(СВопросамиНаКартинке(без), (std::vector<std::string>{". . . .", ". x . ."}));
}

TEST(ВопросительныеЗнаки, ЛеваяКнопкаИКаскадОткрываютЕго) {
    ТестоваяИгра т({
        ". . . . . .",
        ". . . . . .",
        ". . . . x .",
    });
    т.игра.ЧислоМин = 1;
    т.игра.Вопросы(2, 2) = 1; // inside the empty region
    т.игра.Вопросы(6, 3) = 1; // beside the mine, not reached by the cascade
    т.игра.Вопросы(5, 3) = 1; // on the mine
    Нажать(т, СВопросами, 1, 1, 1);
    EXPECT_EQ(СВопросамиНаКартинке(т), (std::vector<std::string>{
                                           "o o o o o o",
                                           "o o o o o o",
                                           "o o o o q ?",
                                       }))
        << "the cascade opened the marked cell and took its mark";
    EXPECT_EQ(т.игра.Вопросы(2, 2), 0);
    // A left press opens a question mark as any closed cell.
    Нажать(т, СВопросами, 1, 6, 3);
    EXPECT_EQ(т.игра.Поле(6, 3), Код::Открыта);
    EXPECT_FALSE(Клетки::ПодВопросом(т.игра, 6, 3));
    EXPECT_EQ(т.игра.ИдётИгра, -1) << "the mine under its question mark is still closed";
    Нажать(т, СВопросами, 1, 5, 3);
    EXPECT_EQ(т.игра.ИдётИгра, 0) << "and opening it loses";
}

// The mark on the one empty cell that joins two halves of the board, far from the press: the
// cascade opens it and goes on through it, as through any empty cell.
TEST(ВопросительныеЗнаки, КаскадИдётДальшеЧерезОтмеченнуюПустуюКлетку) {
    ТестоваяИгра т({
        ". . . . x . . . .",
        ". . . . x . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . x . . . .",
        ". . . . x . . . .",
    });
    т.игра.ЧислоМин = 4;
    т.игра.Вопросы(5, 4) = 1; // the gap in the wall: no mine around it, the only way across
    Нажать(т, СВопросами, 1, 1, 7);
    EXPECT_EQ(СВопросамиНаКартинке(т), (std::vector<std::string>{
                                           "o o o o x o o o o",
                                           "o o o o x o o o o",
                                           "o o o o o o o o o",
                                           "o o o o o o o o o",
                                           "o o o o o o o o o",
                                           "o o o o x o o o o",
                                           "o o o o x o o o o",
                                       }));
    EXPECT_EQ(т.игра.Вопросы(5, 4), 0);
}

TEST(ВопросительныеЗнаки, ПробелИСчётчикЕгоНеЗамечают) {
    // The question mark on the mine next to a resolved interior cell: Space flags it anyway.
    ТестоваяИгра т({
        "o o o .",
        "o o x .",
        "o o o .",
        "o o o .",
    });
    т.игра.ЧислоМин = 1;
    т.игра.Вопросы(3, 2) = 1;
    т.игра.Вопросы(4, 4) = 1;
    Логический::ОбновитьСчётчикМин(т.игра);
    EXPECT_EQ(т.форма.подписи[0], "001") << "the counter counts flags only";
    Логический::КлавишаСВариантами(т.игра, СВопросами, 32);
    EXPECT_EQ(т.игра.Поле(3, 2), Код::ФлагНаМине);
    EXPECT_EQ(т.игра.Вопросы(3, 2), 0) << "the flag replaced the mark";
    EXPECT_TRUE(Клетки::ПодВопросом(т.игра, 4, 4));
    EXPECT_EQ(т.форма.подписи[0], "000");
    EXPECT_EQ(т.игра.ИдётИгра, -1) << "the marked closed cells still stand between it and a win";
}

TEST(ВопросительныеЗнаки, НоваяИграСнимаетВсеИСВыключеннымПараметромИхНет) {
    ТестоваяИгра т({". . .", ". x ."});
    т.игра.РазмерКлетки = 300;
    Нажать(т, СВопросами, 2, 3, 2);
    Нажать(т, СВопросами, 2, 3, 2);
    ASSERT_TRUE(Клетки::ПодВопросом(т.игра, 3, 2));
    т.случайные.значения = {0.1f};
    Логический::НоваяИгра(т.игра);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            EXPECT_FALSE(Клетки::ПодВопросом(т.игра, x, y)) << x << "," << y;
}

TEST(ВопросительныеЗнаки, РисуетсяЗнакВОбоихВидах) {
    for (auto оформление :
         {Графический::Оформление::Классическое, Графический::Оформление::Современное}) {
        ТестоваяИгра т({". . .", ". x ."});
        т.поверхность.оформление = оформление;
        Нажать(т, СВопросами, 2, 3, 1);
        т.поверхность.вызовы.clear();
        Нажать(т, СВопросами, 2, 3, 1); // flag → question mark
        const auto знаки = т.поверхность.Только("picture");
        ASSERT_FALSE(знаки.empty());
        EXPECT_EQ(знаки.back().rfind("picture question", 0), 0u) << знаки.back();
        // And on every repaint of the board, until the mark goes.
        т.поверхность.вызовы.clear();
        Графический::НарисоватьПоле(т.игра);
        const auto наПоле = т.поверхность.Только("picture");
        EXPECT_EQ(
            std::count_if(наПоле.begin(), наПоле.end(),
                          [](const std::string& в) { return в.rfind("picture question", 0) == 0; }),
            1);
        Нажать(т, СВопросами, 2, 3, 1);
        т.поверхность.вызовы.clear();
        Графический::НарисоватьПоле(т.игра);
        EXPECT_TRUE(т.поверхность.Только("picture question").empty());
    }
}

} // namespace

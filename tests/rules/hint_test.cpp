#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/hint.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

using Логический::Подсказка;
using Вид = Логический::Подсказка::Вид;

void Нажать(ТестоваяИгра& т, int кнопка, int x, int y) {
    Логический::НажатиеМыши(т.игра, static_cast<std::int16_t>(кнопка), 0, ЦентрX(x), ЦентрY(y));
}

TEST(Подсказка, БезопаснаяКлеткаМинаИлиНаименьшийРиск) {
    struct Случай {
        const char* что;
        std::vector<std::string> доска;
        Вид вид;
        int x, y;
        double шанс;
        bool подФлагом = false;
    };
    const Случай случаи[] = {
        // The 1s at (2, 1) and (2, 3) share only (1, 2): the mine is there...
        {"the first safe cell in board order",
         {". o o o", "x o o o", ". o o o"},
         Вид::Безопасна,
         1,
         1,
         0},
        // ...and a flag on a safe cell is no fact: the unflagged safe cell comes first.
        {"a flagged safe cell after an unflagged one",
         {"f o o o", "x o o o", ". o o o"},
         Вид::Безопасна,
         1,
         3,
         0},
        {"only a flagged safe cell", {"f o o o", "x o o o", "o o o o"}, Вид::Безопасна, 1, 1, 0},
        // Two cells behind two 1s and one mine: a coin toss.
        {"a coin toss", {"x o o o o", ". o o o o"}, Вид::Догадка, 1, 1, 0.5},
        {"every closed cell a mine", {"x o o o", "F o o o", "x o o o"}, Вид::Мина, 1, 1, 1},
        // Cells 1 and 4 are certain mines, the one mine left is under either flag at 5 or 6:
        // the only unflagged closed cell is a mine, the least risky one is under a flag.
        {"the least risky cell under a wrong flag",
         {"F o o x f F"},
         Вид::Догадка,
         5,
         1,
         0.5,
         true},
        {"a tie goes to the unflagged cell",
         {"f o o o o", "x o o o o"},
         Вид::Догадка,
         1,
         2,
         0.5,
         false},
    };
    for (const auto& с : случаи) {
        ТестоваяИгра т(с.доска);
        const auto п = Логический::НайтиПодсказку(т.игра, {});
        EXPECT_EQ(п.вид, с.вид) << с.что;
        EXPECT_EQ(п.x, с.x) << с.что;
        EXPECT_EQ(п.y, с.y) << с.что;
        EXPECT_NEAR(п.шанс, с.шанс, 1e-12) << с.что;
        EXPECT_EQ(п.подФлагом, с.подФлагом) << с.что;
    }
}

TEST(Подсказка, ДоПервогоНажатияИБезИгры) {
    ТестоваяИгра т({". . . .", ". x . .", ". . . ."});
    // The safe first press makes every cell safe: the centre.
    for (const Логический::Варианты в : {Логический::Варианты{.БезопасныйПервыйХод = true},
                                         Логический::Варианты{.БезУгадывания = true}}) {
        const auto п = Логический::НайтиПодсказку(т.игра, в);
        EXPECT_EQ(п.вид, Вид::Безопасна);
        EXPECT_EQ(std::pair(п.x, п.y), std::pair(2, 2));
    }
    // Without it every cell is as risky as any: one mine in twelve.
    const auto п = Логический::НайтиПодсказку(т.игра, {});
    EXPECT_EQ(п.вид, Вид::Догадка);
    EXPECT_NEAR(п.шанс, 1.0 / 12, 1e-12);
    т.игра.ИдётИгра = 0;
    EXPECT_EQ(Логический::НайтиПодсказку(т.игра, {}).вид, Вид::Нет);
}

TEST(Подсказка, РазборПроигрыша) {
    // A safe cell is left: (1, 3), beside the 1 that the mine at (1, 2) satisfies.
    {
        ТестоваяИгра т({"o o o o", "x o o o", ". o o o"});
        т.игра.Поле(1, 1) = Код::Мина; // and the player presses the mine at (1, 1)...
        т.игра.ЧислоМин = 2;
        т.Доска({"x o o o", "x o o o", ". o o o"});
        Нажать(т, 1, 1, 1);
        ASSERT_EQ(т.игра.ИдётИгра, 0);
        const auto р = Логический::РазобратьПроигрыш(т.игра);
        EXPECT_TRUE(р.известен);
        EXPECT_FALSE(р.вынужден);
        EXPECT_EQ(std::pair(р.x, р.y), std::pair(1, 3));
        EXPECT_NEAR(р.шанс, 1.0, 1e-12) << "the 1 at (2, 1) shows (1, 1) was a mine";
    }
    // A coin toss lost: forced, and the chance was one half.
    {
        ТестоваяИгра т({"x o o o o", ". o o o o"});
        Нажать(т, 1, 1, 1);
        ASSERT_EQ(т.игра.ИдётИгра, 0);
        const auto р = Логический::РазобратьПроигрыш(т.игра);
        EXPECT_TRUE(р.известен);
        EXPECT_TRUE(р.вынужден);
        EXPECT_NEAR(р.шанс, 0.5, 1e-12);
    }
}

TEST(Подсказка, Процент) {
    EXPECT_EQ(Логический::Процент(0.0), 0);
    EXPECT_EQ(Логический::Процент(0.001), 1) << "a chance is never shown as none";
    EXPECT_EQ(Логический::Процент(0.5), 50);
    EXPECT_EQ(Логический::Процент(0.999), 99) << "nor as a certainty";
    EXPECT_EQ(Логический::Процент(1.0), 100);
    // An exact fraction on a half percent rounds up, as the fraction does, whatever hair its
    // double lost on the way; a chance truly below the half still rounds down.
    struct Случай {
        double шанс;
        int процент;
    };
    for (const auto& с : {Случай{1.0 / 8, 13}, Случай{0.12499999999999971, 13},
                          Случай{0.125 + 3e-16, 13}, Случай{7.0 / 8, 88},
                          Случай{0.87499999999999978, 88}, Случай{0.1249, 12},
                          Случай{0.124999, 12}, Случай{1.0 / 3, 33}})
        EXPECT_EQ(Логический::Процент(с.шанс), с.процент) << с.шанс;
}

// The option on the board's mouse handler: the first press lays the board that
// ЗаложитьБезУгадывания lays from the same random source, and tells when it could not.
TEST(Подсказка, ПервоеНажатиеСВариантомБезУгадывания) {
    struct Случай {
        int W, H, M;
        bool неВышло;
    };
    for (const auto& с : {Случай{30, 16, 99, false}, Случай{30, 24, 360, true}}) {
        auto игра = [&](bool черезНажатие) {
            auto т = std::make_unique<ТестоваяИгра>();
            static НулеваяПоверхность поверхность;
            т->игра.окно = &поверхность;
            auto случайные = std::make_shared<ГенераторСлучайных>(42);
            т->игра.случайные = случайные.get();
            т->игра.Ширина = static_cast<std::int16_t>(с.W);
            т->игра.Высота = static_cast<std::int16_t>(с.H);
            т->игра.ЧислоМин = static_cast<std::int16_t>(с.M);
            Логический::НоваяИгра(т->игра);
            bool неВышло;
            if (черезНажатие) {
                неВышло = Логический::НажатиеСВариантами(т->игра, {.БезУгадывания = true}, 1, 0,
                                                         ЦентрX(10), ЦентрY(10));
            } else {
                неВышло = !Логический::ЗаложитьБезУгадывания(т->игра, 10, 10);
                Нажать(*т, 1, 10, 10);
            }
            return std::pair(неВышло, т->Картинка());
        };
        const auto [неВышло, картинка] = игра(true);
        EXPECT_EQ(неВышло, с.неВышло) << с.M;
        EXPECT_EQ(картинка, игра(false).second) << с.M;
    }
}

} // namespace

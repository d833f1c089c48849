/*
 * Plays short games on drawn boards and checks how each press is judged afterwards. Every case
 * gets a fresh game and a journal started on it before the first press; the presses then go
 * through the journal one by one. Judging begins only when all are made and reads the journal by
 * the press's index, not the live game. A second test skips the board and checks the tallies made
 * from a hand-written list of judgements.
 */
#include "rules/review.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

using Логический::ВидНажатия;
using Вид = Логический::ОценкаНажатия::Вид;

// The judgement of each press of a game played from the board given, in turn.
TEST(РазборПартии, КаждоеНажатиеПоТомуЧтоЗналРешатель) {
    struct Нажатие {
        ВидНажатия вид;
        int x, y;
    };
    // Cells count from 1, so the default (0, 0) stands for no safe cell to point at.
    struct Ожидание {
        Вид вид;
        double шанс = 0;
        int безопасноX = 0, безопасноY = 0;
        bool мина = false;
    };
    struct Случай {
        const char* что;
        std::vector<std::string> доска;
        Логический::Варианты варианты;
        std::vector<Нажатие> нажатия;
        std::vector<Ожидание> оценки;
    };
    // The 1s at (2, 1) and (2, 3) share only (1, 2): the mine is there, (1, 1) and (1, 3) safe.
    const std::vector<std::string> ясная = {". o o o", "x o o o", ". o o o"};
    // Where the chances come from: in the coin toss both 1s see the same two closed cells with one
    // mine between them, so 1/2; with nothing open, one mine lies among 4 × 3 cells, so 1/12. In
    // the last case the pressed cell (2, 2) is the mine itself, yet the press counts as safe
    // because of the option.
    const Случай случаи[] = {
        {"a safe press, a wrong flag, the flag taken off, a right flag",
         ясная,
         {},
         {{ВидНажатия::Левая, 1, 1},
          {ВидНажатия::Правая, 1, 3},
          {ВидНажатия::Правая, 1, 3},
          {ВидНажатия::Правая, 1, 2}},
         {{Вид::Безопасное}, {Вид::ЛожныйФлаг}, {Вид::Флаг}, {Вид::Флаг}}},
        {"the proven mine pressed while a safe cell was left",
         ясная,
         {},
         {{ВидНажатия::Левая, 1, 2}},
         {{Вид::Избежимое, 1.0, 1, 1, true}}},
        {"a coin toss", {"x o o o o", ". o o o o"}, {}, {{ВидНажатия::Левая, 1, 2}},
         {{Вид::Вынужденное, 0.5}}},
        // Behind the same 1s, a flag on one cell is the player's guess: the chord risks the other.
        {"a chord on a guessed flag",
         {"F o o o o", ". o o o o"},
         {.ОткрытиеВокругЧисла = true},
         {{ВидНажатия::Аккорд, 2, 1}},
         {{Вид::Вынужденное, 0.5}}},
        {"a chord around proven flags",
         {"F o o o o", "F o o o o", ". o o o o"},
         {.ОткрытиеВокругЧисла = true},
         {{ВидНажатия::Аккорд, 2, 3}},
         {{Вид::Безопасное}}},
        {"the first press, nothing open: any cell's chance",
         {". . . .", ". x . .", ". . . ."},
         {},
         {{ВидНажатия::Левая, 4, 3}},
         {{Вид::Вынужденное, 1.0 / 12}}},
        {"the first press with the safe first press on",
         {". . . .", ". x . .", ". . . ."},
         {.БезопасныйПервыйХод = true},
         {{ВидНажатия::Левая, 2, 2}},
         {{Вид::Безопасное}}},
    };
    for (const auto& с : случаи) {
        ТестоваяИгра т(с.доска);
        Логический::ЖурналПартии журнал;
        // The journal and the presses below must get the same options, since these change what a
        // press does and how it is judged.
        журнал.Начать(т.игра, с.варианты);
        for (const auto& н : с.нажатия) {
            const std::int16_t кнопка = н.вид == ВидНажатия::Левая    ? 1
                                        : н.вид == ВидНажатия::Правая ? 2
                                                                      : 4;
            // The press is handed over as a lambda: made beforehand, it would leave the journal
            // only the board it had already changed.
            журнал.Записать(т.игра, н.вид, н.x, н.y, [&] {
                Логический::НажатиеСВариантами(т.игра, с.варианты, кнопка, 0, ЦентрX(н.x),
                                               ЦентрY(н.y));
            });
        }
        // Stops the test on a mismatch, because the loop below indexes the journal by the expected
        // judgements.
        ASSERT_EQ(журнал.Нажатия().size(), с.оценки.size()) << с.что;
        std::vector<Логический::ОценкаНажатия> оценки;
        for (std::size_t k = 0; k < с.оценки.size(); ++k) {
            const auto о = Логический::ОценитьНажатие(журнал, k);
            const auto& ж = с.оценки[k];
            EXPECT_EQ(о.вид, ж.вид) << с.что << ", press " << k;
            EXPECT_NEAR(о.шанс, ж.шанс, 1e-12) << с.что << ", press " << k;
            EXPECT_EQ(std::pair(о.безопасноX, о.безопасноY), std::pair(ж.безопасноX, ж.безопасноY))
                << с.что << ", press " << k;
            EXPECT_EQ(о.мина, ж.мина) << с.что << ", press " << k;
            оценки.push_back(о);
        }
    }
}

TEST(РазборПартии, Итог) {
    using О = Логический::ОценкаНажатия;
    // The safe kind comes twice, so its tally has to add up and not merely mark that the kind
    // occurred.
    const auto и = Логический::Подытожить({О{Вид::Безопасное}, О{Вид::Безопасное},
                                           О{Вид::Вынужденное}, О{Вид::Избежимое},
                                           О{Вид::ЛожныйФлаг}, О{Вид::Флаг}, О{Вид::Неизвестно}});
    EXPECT_EQ(и.безопасных, 2);
    EXPECT_EQ(и.вынужденных, 1);
    EXPECT_EQ(и.избежимых, 1);
    EXPECT_EQ(и.ложныхФлагов, 1);
    EXPECT_EQ(и.флагов, 1);
    EXPECT_EQ(и.неизвестных, 1);
}

} // namespace

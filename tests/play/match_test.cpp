// A game's life without a window: whether it counts, where its win goes, its time, its
// statistics.
#include "play/match.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Статистика {
// A failed comparison names the ending, not its bytes.
void PrintTo(const Итог& итог, std::ostream* поток) {
    *поток << (итог.победа ? "won " : "lost ") << итог.доска << " in " << итог.мс << " ms";
}
} // namespace Статистика

namespace {

using Партии::Партия;
using Партии::Почему;
using Статистика::Итог;

const Рекорды::Доска Доска4x2{4, 2, 1};

// A run of games on a 4 × 2 board with one mine, on a clock the test moves.
struct Прогон {
    std::int64_t сейчас = 0;
    Партия партия{[this] { return сейчас; }};
    std::vector<Итог> итоги;
    Игра игра;

    Прогон() {
        партия.учесть = [this](const Итог& и) { итоги.push_back(и); };
    }
    void Новая(std::uint64_t номер = 7) {
        партия.Начинается();
        РазложитьДоску(игра, {"x . . .", ". . . ."});
        партия.Началась(игра, номер);
    }
    // The first press: the clock starts and a cell opens.
    void Нажать() {
        партия.ЧасыПошли();
        РазложитьДоску(игра, {"x o . .", ". . . ."});
        партия.ПослеХода(игра);
    }
    void Проиграть() {
        игра.ИдётИгра = 0;
        игра.ПодорванаX = 1;
        игра.ПодорванаY = 1;
        партия.ПослеХода(игра);
    }
};

enum class Конец { Победа, Проигрыш, Брошена };

// Every reason not to count, each alone, against every way a game ends.
TEST(Партия, APracticeReasonKeepsAGameOutOfEveryTableHoweverItEnds) {
    struct Случай {
        const char* что;
        std::function<void(Прогон&)> до;   // before the game
        std::function<void(Прогон&)> во;   // after its first press
        bool считается;
    };
    const std::vector<Случай> случаи = {
        {"an ordinary game", {}, {}, true},
        {"a --seed run", [](Прогон& п) { п.партия.ЗапускСоСеменем(); }, {}, false},
        {"a board by its number", [](Прогон& п) { п.партия.Следующая(Почему::ПоНомеру); }, {},
         false},
        {"a board played again", [](Прогон& п) { п.партия.Следующая(Почему::Снова); }, {}, false},
        {"a hint taken", {}, [](Прогон& п) { п.партия.ПодсказкаВзята(); }, false},
        {"an option changed after the first press", {},
         [](Прогон& п) { п.партия.Варианты({.ОткрытиеВокругЧисла = true}); }, false},
        {"an option changed before it",
         [](Прогон& п) { п.партия.Варианты({.ОткрытиеВокругЧисла = true}); }, {}, true},
        {"the look changed in play: it only paints", {},
         [](Прогон& п) { п.партия.Варианты({.СовременныйВид = true}); }, true},
        {"the board of the day",
         [](Прогон& п) { п.партия.СледующаяДня({{2027, 1, 4}, 1}); }, {}, true},
    };
    for (const auto& с : случаи)
        for (const Конец конец : {Конец::Победа, Конец::Проигрыш, Конец::Брошена}) {
            Прогон п;
            if (с.до) с.до(п);
            п.Новая();
            п.Нажать();
            if (с.во) с.во(п);
            EXPECT_EQ(п.партия.Считается(), с.считается) << с.что;
            п.сейчас = 4000;
            std::optional<Партии::ТаблицаПобеды> таблица;
            if (конец == Конец::Победа) таблица = п.партия.Выиграна().таблица;
            if (конец == Конец::Проигрыш) п.Проиграть();
            п.Новая(); // leaves the game in play, if it still is
            const auto что = std::string(с.что) + ", end " + std::to_string(int(конец));
            if (!с.считается) {
                EXPECT_TRUE(п.итоги.empty()) << что;
                EXPECT_EQ(таблица, std::nullopt) << что;
                continue;
            }
            ASSERT_EQ(п.итоги.size(), 1u) << что;
            const bool победа = конец == Конец::Победа;
            EXPECT_EQ(п.итоги[0], (Итог{Доска4x2, победа, победа ? 4000 : 0})) << что;
            if (победа) {
                EXPECT_EQ(таблица, Партии::ТаблицаПобеды{Доска4x2}) << что;
            }
        }
}

// A board laid without guessing has tables of its own: its win, and its games' statistics.
TEST(Партия, ANoGuessBoardGoesToItsOwnTables) {
    struct Случай {
        const char* что;
        ПараметрыИгры варианты;
        bool неВышло;
        bool безУгадывания;
    };
    for (const auto& с : {Случай{"an ordinary board", {}, false, false},
                          Случай{"no guessing", {.БезУгадывания = true}, false, true},
                          Случай{"no guessing that could not be laid", {.БезУгадывания = true},
                                 true, false}}) {
        Прогон п;
        std::vector<Итог> безУгадывания;
        п.партия.учестьБезУгадывания = [&](const Итог& и) { безУгадывания.push_back(и); };
        п.Новая();
        п.партия.Варианты(с.варианты);
        п.Нажать();
        if (с.неВышло) п.партия.БезУгадыванияНеВышло();
        const auto победа = п.партия.Выиграна();
        ASSERT_TRUE(победа.таблица) << с.что;
        EXPECT_EQ(победа.таблица->безУгадывания, с.безУгадывания) << с.что;
        EXPECT_EQ(безУгадывания.size(), с.безУгадывания ? 1u : 0u) << с.что;
        EXPECT_EQ(п.итоги.size(), с.безУгадывания ? 0u : 1u) << с.что;
        // The next game lays its own board: no failure carried over.
        п.Новая();
        EXPECT_EQ(п.партия.БезУгадывания(), с.варианты.БезУгадывания) << с.что;
    }
}

TEST(Партия, TheBoardOfTheDayIsWonAsItselfAndLastsOneGame) {
    Прогон п;
    п.партия.СледующаяДня({{2027, 1, 4}, 2});
    п.Новая(560557293);
    EXPECT_TRUE(п.партия.Считается());
    EXPECT_FALSE(п.партия.Практика());
    п.Нажать();
    const auto победа = п.партия.Выиграна();
    EXPECT_EQ(победа.день, (Партии::ДеньПоля{{2027, 1, 4}, 2}));
    п.Новая();
    EXPECT_EQ(п.партия.ДеньПоля(), std::nullopt);
}

TEST(Партия, ABoardsReasonLastsItsOwnGameAndASeedTheWholeRun) {
    Прогон п;
    п.партия.Следующая(Почему::Снова);
    п.Новая(42);
    EXPECT_TRUE(п.партия.ПрактикаПоля());
    EXPECT_EQ(п.партия.Номер(), 42u);
    п.Новая(43);
    EXPECT_TRUE(п.партия.Считается());
    EXPECT_FALSE(п.партия.ПрактикаПоля());
    // A hint makes practice of its game only, not of the board's next game.
    п.Нажать();
    п.партия.ПодсказкаВзята();
    EXPECT_FALSE(п.партия.ПрактикаПоля()); // the line says nothing of a hint's game
    п.Новая();
    EXPECT_TRUE(п.партия.Считается());
    EXPECT_TRUE(п.итоги.empty()); // the hint's game, left after a press, counted nowhere

    Прогон семя;
    семя.партия.ЗапускСоСеменем();
    for (int игра = 0; игра < 3; ++игра) {
        семя.Новая();
        EXPECT_TRUE(семя.партия.ПоПричине(Почему::Семя)) << игра;
        EXPECT_FALSE(семя.партия.ПрактикаПоля()) << игра;
    }
}

TEST(Партия, AWinsTimeRunsFromTheFirstPressWithPausesLeftOut) {
    Прогон п;
    п.Новая();
    п.сейчас = 1000;
    п.Нажать();
    п.сейчас = 2000;
    п.партия.Пауза();
    п.сейчас = 5000;
    п.партия.Продолжить();
    п.сейчас = 7000;
    const auto победа = п.партия.Выиграна();
    EXPECT_TRUE(победа.измерена);
    EXPECT_EQ(победа.мс, 3000);
    ASSERT_EQ(п.итоги.size(), 1u);
    EXPECT_EQ(п.итоги[0].мс, 3000);
    // The win's test may run again: it counts once, and the new game adds nothing.
    п.партия.Выиграна();
    п.Новая();
    EXPECT_EQ(п.итоги.size(), 1u);
}

TEST(Партия, AWinWhoseClockNeverStartedGoesIntoNoTable) {
    Прогон п;
    п.Новая();
    const auto победа = п.партия.Выиграна();
    EXPECT_FALSE(победа.измерена);
    EXPECT_EQ(победа.таблица, std::nullopt);
}

TEST(Партия, ALossCountsOnceAndAGameLeftCountsOnlyAfterACellWasOpened) {
    Прогон п;
    п.Новая();
    п.Новая(); // left untouched: nothing
    EXPECT_TRUE(п.итоги.empty());
    п.Нажать();
    п.Проиграть();
    п.партия.ПослеХода(п.игра); // a key after the end changes nothing
    п.Новая();
    ASSERT_EQ(п.итоги.size(), 1u);
    EXPECT_EQ(п.итоги[0], (Итог{Доска4x2, false, 0}));
    п.Нажать();
    п.партия.Брошена(); // Выход: lost
    п.партия.Брошена(); // and the session ending after it adds nothing
    EXPECT_EQ(п.итоги.size(), 2u);
}

} // namespace

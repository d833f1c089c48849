// The stopwatch of a record over a clock the test moves by hand.
#include "platform/stopwatch.h"

#include <gtest/gtest.h>

namespace {

struct Часы {
    std::int64_t сейчас = 1'000'000;
    Секундомер секундомер{[this] { return сейчас; }};
};

TEST(Stopwatch, CountsFromTheFirstStartUntilTheStop) {
    Часы ч;
    ч.сейчас += 500; // a new game on which nobody has pressed yet counts nothing
    EXPECT_EQ(ч.секундомер.Прошло(), 0);
    ч.секундомер.Пуск();
    ч.сейчас += 700;
    ч.секундомер.Пуск(); // every later press of the game enables the clock again
    ч.сейчас += 300;
    EXPECT_EQ(ч.секундомер.Прошло(), 1000);
    ч.секундомер.Стоп();
    ч.сейчас += 5000;
    ч.секундомер.Пуск();
    EXPECT_EQ(ч.секундомер.Прошло(), 1000);
    EXPECT_TRUE(ч.секундомер.Остановлен());

    ч.секундомер.Сброс();
    EXPECT_EQ(ч.секундомер.Прошло(), 0);
    EXPECT_FALSE(ч.секундомер.Запущен());
    ч.секундомер.Пуск();
    ч.сейчас += 42;
    EXPECT_EQ(ч.секундомер.Прошло(), 42);
}

TEST(Stopwatch, PausedTimeIsNotCountedAndPausesNest) {
    Часы ч;
    ч.секундомер.Пуск();
    ч.сейчас += 100;
    ч.секундомер.Пауза(); // the player pauses the game
    ч.сейчас += 10'000;
    ч.секундомер.Пауза(); // and opens a modal window meanwhile
    ч.сейчас += 10'000;
    ч.секундомер.Продолжить(); // the window closes: still paused
    ч.сейчас += 10'000;
    EXPECT_EQ(ч.секундомер.Прошло(), 100);
    EXPECT_TRUE(ч.секундомер.НаПаузе());
    ч.секундомер.Продолжить();
    ч.сейчас += 50;
    EXPECT_EQ(ч.секундомер.Прошло(), 150);
    ч.секундомер.Продолжить(); // one resume too many changes nothing
    ч.сейчас += 50;
    EXPECT_EQ(ч.секундомер.Прошло(), 200);
    ч.секундомер.Пауза();
    ч.сейчас += 50;
    EXPECT_EQ(ч.секундомер.Прошло(), 200);
}

TEST(Stopwatch, AStartDuringAPauseCountsFromTheResume) {
    Часы ч;
    ч.секундомер.Пауза();
    ч.секундомер.Пуск();
    ч.сейчас += 900;
    EXPECT_EQ(ч.секундомер.Прошло(), 0);
    ч.секундомер.Продолжить();
    ч.сейчас += 30;
    EXPECT_EQ(ч.секундомер.Прошло(), 30);
}

TEST(Stopwatch, ANewGameDuringAPauseStaysPausedUntilTheResume) {
    Часы ч;
    ч.секундомер.Пуск();
    ч.сейчас += 100;
    ч.секундомер.Пауза();
    ч.секундомер.Сброс();
    ч.секундомер.Пуск();
    ч.сейчас += 1000;
    EXPECT_EQ(ч.секундомер.Прошло(), 0);
    ч.секундомер.Продолжить();
    ч.сейчас += 20;
    EXPECT_EQ(ч.секундомер.Прошло(), 20);
}

TEST(Stopwatch, AStopDuringAPauseKeepsTheTimeBeforeIt) {
    Часы ч;
    ч.секундомер.Пуск();
    ч.сейчас += 250;
    ч.секундомер.Пауза();
    ч.сейчас += 1000;
    ч.секундомер.Стоп();
    ч.секундомер.Продолжить();
    ч.сейчас += 1000;
    EXPECT_EQ(ч.секундомер.Прошло(), 250);
}

TEST(Stopwatch, AClockThatStepsBackNeverGivesNegativeTime) {
    Часы ч;
    ч.секундомер.Пуск();
    ч.сейчас -= 5000;
    EXPECT_EQ(ч.секундомер.Прошло(), 0);
}

TEST(Stopwatch, TheRealClockMovesForward) {
    Секундомер с;
    с.Пуск();
    const auto раньше = с.Прошло();
    EXPECT_GE(раньше, 0);
    EXPECT_GE(с.Прошло(), раньше);
}

} // namespace

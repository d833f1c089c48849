/*
 * Checks that a pause freezes the one-second game clock and lets it go on in the same phase. The
 * first tests drive Пауза directly with made-up millisecond times: beginning a pause takes the
 * clock's state and the current time, and ending it gives the time left until the next tick, or
 * nothing when no clock is to be restarted. The last test joins it to the rules through a
 * simulated window, which the game reaches through its форма pointer and which restarts its own
 * timer from the returned remainder.
 */
#include "rules/pause.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

using Логический::Пауза;

TEST(Пауза, ОстатокСекундыПослеПаузы) {
    struct Случай {
        Пауза::Мс отТика; // since the clock started or last ticked
        Пауза::Мс остаток;
    };
    // The remainder is 1000 minus the time since the last tick, but at least 1: 400 ms leaves 600,
    // while 1500 ms gives 1 and not −500.
    for (const auto& с : {Случай{0, 1000}, Случай{400, 600}, Случай{999, 1},
                          Случай{1500, 1} /* a late tick: due at once */}) {
        ТестоваяИгра т({". . x", ". . ."});
        Пауза пауза;
        пауза.Тикнули(10'000);
        ASSERT_TRUE(пауза.Начать(т.игра, true, 10'000 + с.отТика));
        EXPECT_TRUE(пауза.Идёт());
        EXPECT_EQ(т.форма.события, (std::vector<std::string>{"timer off"}));
        EXPECT_EQ(пауза.Закончить(50'000), с.остаток) << с.отТика;
        EXPECT_FALSE(пауза.Идёт());
        EXPECT_EQ(т.форма.события.size(), 1u) << "the caller starts the clock again";
    }
}

TEST(Пауза, ВтораяПаузаДоТикаПомнитФазу) {
    ТестоваяИгра т({". . x", ". . ."});
    Пауза пауза;
    пауза.Тикнули(1000);
    ASSERT_TRUE(пауза.Начать(т.игра, true, 1400));
    // The 400 ms used before this pause must carry over: the next pause comes 100 ms after the
    // resume, so 400 + 100 are used and 500 are left.
    EXPECT_EQ(пауза.Закончить(60'000), 600);
    // 100 ms after the resume, before its first tick: half a second is left.
    ASSERT_TRUE(пауза.Начать(т.игра, true, 60'100));
    EXPECT_EQ(пауза.Закончить(90'000), 500);
}

TEST(Пауза, ЧасыНеШлиИНеПойдут) {
    ТестоваяИгра т({". . x", ". . ."});
    Пауза пауза;
    ASSERT_TRUE(пауза.Начать(т.игра, false, 500));
    EXPECT_TRUE(т.форма.события.empty());
    // A pause did take place, but the clock was not running, so there is no remainder and the
    // caller must not start it.
    EXPECT_EQ(пауза.Закончить(0), std::nullopt);
}

TEST(Пауза, ТолькоИдущаяИграИОдинРаз) {
    ТестоваяИгра т({". . x", ". . ."});
    Пауза пауза;
    т.игра.ИдётИгра = 0;
    EXPECT_FALSE(пауза.Начать(т.игра, true, 0)) << "a game over cannot be paused";
    EXPECT_FALSE(пауза.Идёт());
    EXPECT_EQ(пауза.Закончить(0), std::nullopt);

    т.игра.ИдётИгра = -1;
    ASSERT_TRUE(пауза.Начать(т.игра, true, 300));
    EXPECT_FALSE(пауза.Начать(т.игра, false, 700)) << "a second pause keeps the first's phase";
    // 1000 − 300 from the first pause. Had the refused call been taken, its false would have left
    // no clock to restart.
    EXPECT_EQ(пауза.Закончить(0), 700);
    EXPECT_EQ(пауза.Закончить(0), std::nullopt);

    ASSERT_TRUE(пауза.Начать(т.игра, true, 300));
    пауза.Отменить(); // a new game
    EXPECT_FALSE(пауза.Идёт());
    EXPECT_EQ(пауза.Закончить(0), std::nullopt);
}

// The window's one-second timer on simulated time, as the main window runs it: started by
// the rules, stopped by them and by the pause, restarted after a pause with the rest of its
// second. Each tick is the game's clock tick.
class ЧасыНаВремени final : public ОкноИгры {
  public:
    Игра& игра;
    Пауза& пауза;
    Пауза::Мс сейчас = 0;
    bool идут = false;
    Пауза::Мс следующий = 0;
    std::string секунды;

    ЧасыНаВремени(Игра& и, Пауза& п) : игра(и), пауза(п) {}
    void Подпись(int индекс, std::string_view текст) override {
        if (индекс == 1) секунды = std::string(текст);
    }
    void Часы(bool включены) override {
        // A repeated switch-on must not move the next tick, or each such call would stretch the
        // current second.
        if (включены == идут) return;
        идут = включены;
        if (идут) {
            следующий = сейчас + 1000;
            пауза.ЧасыПошли(сейчас);
        }
    }
    void ПоказатьПобеду() override {}
    void Разместить(const Раскладка&) override {}

    void Дожить(Пауза::Мс до) {
        // The condition is tested again after each tick, so a tick that stops the clock also ends
        // the loop.
        while (идут && следующий <= до) {
            сейчас = следующий;
            Логический::ТикЧасов(игра);
            пауза.Тикнули(сейчас);
            // Counted from the planned time, so several ticks due in one call stay exactly 1000 ms
            // apart.
            следующий += 1000;
        }
        сейчас = до;
    }
    void Приостановить() { пауза.Начать(игра, идут, сейчас); }
    void Продолжить() {
        if (const auto остаток = пауза.Закончить(сейчас)) {
            // Set directly and not through Часы(true), which would plan a full second and report a
            // fresh start to the pause.
            идут = true;
            следующий = сейчас + *остаток;
        }
    }
};

TEST(Пауза, ЧасыИИсторияСтоятИИдутДальшеВТойЖеФазе) {
    ТестоваяИгра т({"F . x", ". . ."});
    Пауза пауза;
    ЧасыНаВремени часы(т.игра, пауза);
    т.игра.форма = &часы;
    // A marker value, so that an entry written during the pause would show.
    т.игра.История.fill(-7);

    часы.сейчас = 250;
    Логический::НажатиеМыши(т.игра, 2, 0, ЦентрX(2), ЦентрY(2)); // starts the clock at 250
    часы.Дожить(2650);
    ASSERT_EQ(т.игра.Секунды, 2);
    EXPECT_EQ(т.игра.ИсторияВ(2), 1);

    часы.Приостановить(); // 400 ms into the third second
    EXPECT_FALSE(часы.идут);
    часы.Дожить(90'000);
    EXPECT_EQ(т.игра.Секунды, 2);
    EXPECT_EQ(часы.секунды, "002");
    for (int k = 3; k <= 100; ++k)
        ASSERT_EQ(т.игра.ИсторияВ(k), -7) << "no entry while paused: " << k;

    часы.Продолжить();
    // The last tick was at 2250 and the pause came at 2650, so 600 ms remain: the next tick is due
    // at 90'600, and the one after it a full second later.
    часы.Дожить(90'599);
    EXPECT_EQ(т.игра.Секунды, 2) << "600 ms of the second were left";
    часы.Дожить(90'600);
    EXPECT_EQ(т.игра.Секунды, 3);
    EXPECT_EQ(т.игра.ИсторияВ(3), 1);
    часы.Дожить(91'600);
    EXPECT_EQ(т.игра.Секунды, 4);
    EXPECT_EQ(часы.секунды, "004");
    // часы is destroyed before т, so the game must not keep pointing at it.
    т.игра.форма = &т.форма;
}

} // namespace

// A game's life, from its new board to its end: its stopwatch, whether it counts and why not,
// which table its win goes into, and its statistics. Plain C++, no Qt: the window asks it.
#pragma once

#include "core/game_state.h"
#include "core/options.h"
#include "platform/records.h"
#include "platform/statistics.h"
#include "platform/stopwatch.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Партии {

// Why a game counts in no table. A game may have several reasons; any one is enough.
enum class Почему : std::uint8_t {
    Семя = 1 << 0,      // a --seed run: every game of it
    ПоНомеру = 1 << 1,  // its board was chosen by its number (Номер поля…)
    Снова = 1 << 2,     // its board played again (F3, or a row of the records)
    Подсказка = 1 << 3, // a hint was taken during it
    Параметр = 1 << 4,  // an option of play changed after its first press
};

// The board of the day: its date and preset level (1..3).
struct ДеньПоля {
    Рекорды::Дата дата;
    int уровень = 1;
    friend bool operator==(const ДеньПоля&, const ДеньПоля&) = default;
};

// The table of the best times a win belongs to.
struct ТаблицаПобеды {
    Рекорды::Доска доска;
    // A board laid without guessing: its own table, apart from the boards that may need a guess.
    bool безУгадывания = false;
    friend bool operator==(const ТаблицаПобеды&, const ТаблицаПобеды&) = default;
};

class Партия {
  public:
    // часы: the stopwatch's clock, steady_clock unless a test hands in its own.
    explicit Партия(Секундомер::Часы часы = {});

    // A --seed run: each of its games is practice.
    void ЗапускСоСеменем();
    // The next new game is laid from a number the player asked for, for this reason.
    void Следующая(Почему почему);
    // The next new game is the board of the day: laid from its number, and counted as any.
    void СледующаяДня(const ДеньПоля& день) { следующийДень_ = день; }
    // Before a new game is laid: the game left for it, if a press of it had opened a cell, is
    // counted as lost, and the stopwatch goes back to zero (a pause still open stays open).
    void Начинается();
    // The new game has been laid on игра from номер.
    void Началась(const Игра& игра, std::uint64_t номер);

    // The first press of the game started the clock.
    void ЧасыПошли() {
        секундомер_.Пуск();
        начата_ = true;
    }
    // A pause of the game or a modal window: that time is not the win's.
    void Пауза() { секундомер_.Пауза(); }
    void Продолжить() { секундомер_.Продолжить(); }
    // A hint was shown: the game counts nowhere from now on.
    void ПодсказкаВзята() { Отметить(Почему::Подсказка); }
    // After any press or key that may have opened a cell or lost the game.
    void ПослеХода(const Игра& игра);
    // The options as they are now. Before the game's first press they are the game's; a change
    // after it (the look aside, which only paints) makes the game practice.
    void Варианты(const ПараметрыИгры& варианты);
    // The first press could not lay a board without guessing: the win is an ordinary board's.
    void БезУгадыванияНеВышло() { безУгадыванияНеВышло_ = true; }

    struct Победа {
        std::int64_t мс = 0;
        // The stopwatch measured the whole game (a press of it started the clock) and no hint
        // was used: мс is the win's time.
        bool измерена = false;
        std::optional<ТаблицаПобеды> таблица; // where the win is recorded; none: nowhere
        std::optional<ДеньПоля> день;         // the board of the day won, to keep its best time
        // The win's figures, as handed in, kept with its record and its statistics.
        std::optional<Рекорды::Показатели> показатели;
    };
    // The game was won: the stopwatch stops, the statistics count it once, with its figures
    // (3BV and the presses) when they are known.
    Победа Выиграна(std::optional<Рекорды::Показатели> показатели = std::nullopt);
    // The figures of the last game won, to be kept with its record.
    const std::optional<Рекорды::Показатели>& ПоказателиПобеды() const { return показатели_; }
    // Left unfinished (a new game, Выход, the session ending): lost once a cell was opened.
    void Брошена();

    // Whether this game counts in the records and the statistics: the one place that decides.
    bool Считается() const { return причины_ == 0; }
    bool ПоПричине(Почему почему) const { return (причины_ & static_cast<unsigned>(почему)) != 0; }
    // Its board is practice (played again or chosen by its number), as the window says.
    bool ПрактикаПоля() const { return ПоПричине(Почему::ПоНомеру) || ПоПричине(Почему::Снова); }
    // Practice as a whole (a --seed run, a board by number or again, an option changed in it):
    // presses may be taken back. A hint alone does not make it so.
    bool Практика() const {
        return ПрактикаПоля() || ПоПричине(Почему::Семя) || ПоПричине(Почему::Параметр);
    }
    // The game's board was laid without guessing (the option on at its first press).
    bool БезУгадывания() const { return варианты_.БезУгадывания && !безУгадыванияНеВышло_; }
    const ПараметрыИгры& ВариантыИгры() const { return варианты_; }
    const std::optional<Партии::ДеньПоля>& ДеньПоля() const { return день_; }
    // The number its board was laid from.
    std::uint64_t Номер() const { return номер_; }
    Секундомер& СекундомерПобеды() { return секундомер_; }
    const Секундомер& СекундомерПобеды() const { return секундомер_; }

    // Each game that counts, as it ends: statistics.ini, wired by the program. A game on a board
    // laid without guessing goes to учестьБезУгадывания when that is wired.
    std::function<void(const Статистика::Итог&)> учесть;
    std::function<void(const Статистика::Итог&)> учестьБезУгадывания;

  private:
    void Отметить(Почему почему) { причины_ |= static_cast<unsigned>(почему); }
    void Учесть(const std::optional<Статистика::Итог>& итог);

    Секундомер секундомер_;
    Статистика::Учёт учёт_;
    Рекорды::Доска доска_;
    std::uint64_t номер_ = 0;
    unsigned причины_ = 0;
    unsigned запуска_ = 0;   // the reasons every game of the run has
    unsigned следующей_ = 0; // the reasons the next new game will have
    ПараметрыИгры варианты_;
    bool начата_ = false; // its first press has started the clock
    bool безУгадыванияНеВышло_ = false;
    std::optional<Партии::ДеньПоля> день_, следующийДень_;
    std::optional<Рекорды::Показатели> показатели_;
};

} // namespace Партии

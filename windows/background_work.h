// Work that may take longer than a frame, on a thread of its own, so the window keeps painting
// and answering: its result comes back on the window's thread through the event loop, and a
// cancelled work's never does. Presses made meanwhile wait, in order, for the result.
#pragma once

#include "core/game_state.h"
#include "rules/hint.h"
#include "rules/play_options.h"

#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

class ФоноваяРабота {
  public:
    ФоноваяРабота() = default;
    ФоноваяРабота(const ФоноваяРабота&) = delete;
    ФоноваяРабота& operator=(const ФоноваяРабота&) = delete;
    ~ФоноваяРабота();

    // работа(отмена) runs on a new thread and should look at отмена now and then; готово(its
    // result) then runs on the thread of the program's event loop, and after it what was put
    // off. One work at a time: a new one cancels the last.
    template <class Результат>
    void Начать(std::function<Результат(const std::atomic<bool>&)> работа,
                std::function<void(Результат&)> готово) {
        auto итог = std::make_shared<Результат>();
        Запустить([работа = std::move(работа),
                   итог](const std::atomic<bool>& отмена) { *итог = работа(отмена); },
                  [готово = std::move(готово), итог] { готово(*итог); });
    }

    // The work running is dropped at once with what was put off: its thread stops at its next
    // look at the flag, and its result is thrown away.
    void Отменить();
    bool Идёт() const { return состояние_ != nullptr; }

    // While work runs: keeps действие for after its result, and true; else false.
    bool Отложить(std::function<void()> действие);

    // When work starts and when it ends (done or cancelled), on the window's thread.
    std::function<void()> приНачале, приКонце;

  private:
    struct Состояние {
        std::atomic<bool> отмена{false};
    };
    void Запустить(std::function<void(const std::atomic<bool>&)> работа,
                   std::function<void()> готово);
    void Завершить(const std::shared_ptr<Состояние>& состояние,
                   const std::function<void()>& готово);

    std::shared_ptr<Состояние> состояние_;
    std::deque<std::function<void()>> отложено_;
};

// The board without guessing that a first press lays, laid on a thread of its own on boards
// where that may take longer than a frame: the same board as in place, from a copy of the game's
// random source, taken back with the board. The press is pressed again once the board is in;
// presses and keys meanwhile wait their turn; a new game or the window's end drops it all.
class ФоноваяЗакладка {
  public:
    explicit ФоноваяЗакладка(Игра& игра);

    // A press the window is about to hand to the rules: true when it starts laying the board
    // (нажатьСнова then repeats it once the board is in), false when it goes on now.
    bool Начать(const Логический::Варианты& варианты, std::int16_t кнопка, float X, float Y,
                std::function<void()> нажатьСнова);
    // While the board is being laid: keeps действие for after, and true.
    bool Отложить(std::function<void()> действие) { return работа_.Отложить(std::move(действие)); }
    // A new game: whatever was under way is dropped.
    void НоваяИгра();
    bool Идёт() const { return работа_.Идёт(); }

    // The options for the presses of this game: the board once laid is not laid again.
    Логический::Варианты Варианты(const Логический::Варианты& варианты) const {
        return заложена_ ? Логический::ПослеЗакладки(варианты) : варианты;
    }
    // Once, after the press that the board was laid for: whether none could be.
    bool НеВышло() { return std::exchange(неВышло_, false); }

    // The hint, and the look back at a loss, of a board as large: counted on the thread, then
    // готово on the window's thread unless a new game came first; false when counted here.
    bool Подсказка(const Логический::Варианты& варианты,
                   std::function<void(const Логический::Подсказка&)> готово);
    bool Разбор(std::function<void(const Логический::РазборПроигрыша&)> готово);

    // What is under way, as a message for the line below the board, once the work has taken
    // 100 ms; nullptr at its end.
    std::function<void(const char* что)> занята;

    // Boards of more cells than this are laid on the thread; smaller ones take under a frame.
    static constexpr int НаибольшаяНаМесте = 256;

  private:
    // The work's own game: what the rules read of the board, nothing that draws or sounds.
    std::shared_ptr<Игра> Копия() const;
    bool Большая() const { return игра_.Ширина * игра_.Высота > НаибольшаяНаМесте; }

    Игра& игра_;
    ФоноваяРабота работа_;
    const char* что_ = nullptr;
    QTimer задержка_;
    bool заложена_ = false;
    bool неВышло_ = false;
    bool сказано_ = false;
};

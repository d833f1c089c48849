// The stopwatch of a record: milliseconds of play on a monotonic clock, with pauses left out.
#pragma once

#include <cstdint>
#include <functional>

class Секундомер {
  public:
    // Milliseconds on a clock that never goes back; std::chrono::steady_clock unless a test
    // hands in its own.
    using Часы = std::function<std::int64_t()>;

    explicit Секундомер(Часы часы = {});

    // Back to zero and not started: a new game. Pauses still open stay open, as whoever made
    // them will end them.
    void Сброс();
    // Starts counting, once per game: a second call, or a call after Стоп, changes nothing.
    void Пуск();
    // Ends the count for good (a win or a loss); Прошло keeps the figure.
    void Стоп();
    // Time between Пауза and the matching Продолжить is not counted. Pauses nest, so a modal
    // window opened during a pause of the game resumes nothing when it closes; a Продолжить
    // without a Пауза is ignored.
    void Пауза();
    void Продолжить();

    bool Запущен() const { return запущен_; }
    bool Остановлен() const { return остановлен_; }
    bool НаПаузе() const { return пауз_ > 0; }
    // The milliseconds counted so far.
    std::int64_t Прошло() const;

  private:
    bool Считает() const { return запущен_ && !остановлен_ && пауз_ == 0; }

    Часы часы_;
    std::int64_t накоплено_ = 0;
    std::int64_t с_ = 0; // the clock's reading when the running stretch began
    int пауз_ = 0;
    bool запущен_ = false;
    bool остановлен_ = false;
};

/*
 * Keeps the time as a banked total plus one running stretch measured from с_. Стоп and Пауза bank
 * that stretch before they change the state, because Прошло adds it only while the count is on;
 * the last Продолжить begins a new one.
 */
#include "platform/stopwatch.h"

#include <chrono>
#include <utility>

Секундомер::Секундомер(Часы часы) : часы_(std::move(часы)) {
    if (!часы_)
        часы_ = [] {
            return static_cast<std::int64_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count());
        };
}

void Секундомер::Сброс() {
    накоплено_ = 0;
    запущен_ = false;
    остановлен_ = false;
}

void Секундомер::Пуск() {
    if (запущен_) return;
    запущен_ = true;
    // Started during a pause, the count waits, and the last Продолжить takes the reading instead.
    if (пауз_ == 0) с_ = часы_();
}

void Секундомер::Стоп() {
    if (!запущен_ || остановлен_) return;
    накоплено_ = Прошло();
    остановлен_ = true;
}

void Секундомер::Пауза() {
    if (Считает()) накоплено_ = Прошло();
    ++пауз_;
}

void Секундомер::Продолжить() {
    if (пауз_ == 0) return;
    --пауз_;
    if (Считает()) с_ = часы_();
}

std::int64_t Секундомер::Прошло() const {
    if (!Считает()) return накоплено_;
    const std::int64_t сейчас = часы_();
    // A clock handed in by a test might step back; a record never counts negative time.
    return накоплено_ + (сейчас > с_ ? сейчас - с_ : 0);
}

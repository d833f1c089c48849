// A drawing surface that draws nothing: the rules run without a window (benchmarks, fuzzing,
// random play).
#pragma once

#include "core/surface.h"

#include <cstdint>

class НулеваяПоверхность final : public Графический::Поверхность {
  public:
    // Counted, so the calls stay real work the compiler cannot drop from a benchmark.
    std::uint64_t вызовов = 0;

    void Линия(float, float, float, float, Графический::Цвет, Графический::Вид) override {
        ++вызовов;
    }
    void Точка(float, float, Графический::Цвет) override { ++вызовов; }
    void ЦветТекста(Графический::Цвет) override { ++вызовов; }
    void Печать(std::int16_t) override { ++вызовов; }
    Графический::Цвет ЦветФона() override { return 0xC0C0C0; }
    void Очистить() override { ++вызовов; }
    void Картинка(Графический::Рисунок, float, float, float, float) override { ++вызовов; }
};

// A drawing surface that writes down every call, for tests that assert the exact drawing.
#pragma once

#include "core/surface.h"

#include <string>
#include <vector>

class ЗаписьПоверхности final : public Графический::Поверхность {
  public:
    // The colour the recorder answers for the window's background.
    static constexpr Графический::Цвет Фон = 0xC0C0C0;

    // Each call as one line: "fill 300 600 2700 3000 800000", "line ...", "box ...",
    // "point 345 645 C0C0C0", "textcolour FF0000", "print 3", "clear", "picture flag 360 660 540 840"; colours as BBGGRR hex.
    std::vector<std::string> вызовы;

    void Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
               Графический::Вид вид) override;
    void Точка(float x, float y, Графический::Цвет цвет) override;
    void ЦветТекста(Графический::Цвет цвет) override;
    void Печать(std::int16_t значение) override;
    Графический::Цвет ЦветФона() override { return Фон; }
    void Очистить() override;
    void Картинка(Графический::Рисунок рисунок, float x1, float y1, float x2, float y2) override;

    // The calls that start with a word ("fill", "line", ...).
    std::vector<std::string> Только(const std::string& слово) const;
};

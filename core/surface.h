// The drawing operations the game uses, in twips; a window or a recorder implements them.
#pragma once

#include <cstdint>
#include <span>

namespace Графический {

// &H00BBGGRR: red in the low byte, as the game's colours have always been written.
using Цвет = std::uint32_t;

constexpr int Обрезать(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}
constexpr Цвет RGB(int r, int g, int b) {
    return static_cast<Цвет>(Обрезать(r)) + 256u * static_cast<Цвет>(Обрезать(g)) +
           65536u * static_cast<Цвет>(Обрезать(b));
}

constexpr Цвет Чёрный = 0x000000;
constexpr Цвет ТёмноСиний = RGB(0, 0, 128);
constexpr Цвет Красный = RGB(255, 0, 0);
constexpr Цвет Оливковый = RGB(128, 128, 0);

// The kind of a line operation travels as a flags word: 2 and 4 say the first end point and
// the colour are given, 16 asks for an outline, 32 for a filled box.
enum class Вид : std::uint16_t { Линия = 6, Рамка = 22, Заливка = 38 };

// The look the painters give the board on a surface. The classic one is the game's own; the
// modern one is the player's choice.
enum class Оформление : std::uint8_t { Классическое, Современное };

// The pictures of the modern look. Крест is drawn over a flag that stood on no mine. Вопрос,
// the question mark of a closed cell, both looks draw.
enum class Рисунок : std::uint8_t { Флаг, Мина, Крест, Вопрос };

// A filled box, as Линия draws one with Вид::Заливка.
struct Заливка {
    float x1, y1, x2, y2;
    Цвет цвет;
};

class Поверхность {
  public:
    virtual ~Поверхность() = default;
    Оформление оформление = Оформление::Классическое;

    // Line, box outline or filled box (edges included), one pixel wide and solid.
    virtual void Линия(float x1, float y1, float x2, float y2, Цвет цвет, Вид вид) = 0;
    // Paints one point and moves the text position there.
    virtual void Точка(float x, float y, Цвет цвет) = 0;
    virtual void ЦветТекста(Цвет цвет) = 0;
    // Writes the value at the text position as the sign position (a blank) and its digits.
    virtual void Печать(std::int16_t значение) = 0;
    virtual Цвет ЦветФона() = 0;
    // Fills the whole area with the background colour.
    virtual void Очистить() = 0;
    // Draws a picture scaled into the box (x1, y1)–(x2, y2). The classic look asks only for
    // the question mark, and only with that option on.
    virtual void Картинка(Рисунок, float, float, float, float) {}
    // Boxes filled in turn, each over the ones before: the same as Линия for each. A surface
    // may draw the whole as one picture it keeps (the modern look's hundreds of raised cells).
    virtual void Заливки(std::span<const Заливка> заливки) {
        for (const Заливка& з : заливки)
            Линия(з.x1, з.y1, з.x2, з.y2, з.цвет, Вид::Заливка);
    }
};

} // namespace Графический

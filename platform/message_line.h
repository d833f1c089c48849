// What the main window's line of messages below the board says: one slot for each kind of
// message, shown in the slots' order while any holds one. Texts stay templates in the source
// language until the window translates them.
#pragma once

#include "platform/texts.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class СтрокаСообщений {
  public:
    // In the order the line shows them. Every slot but Практика belongs to one game.
    enum class Слот : std::size_t {
        Победа,     // the figures of the win: time, 3BV, 3BV a second, presses, efficiency
        Работа,     // work that takes a while is under way: what it is
        Проигрыш,   // what the loss was
        Догадка,    // the board cannot go on without a guess
        Подсказка,  // the hint asked for
        БезДогадок, // a board without guessing could not be laid; this one may need one
        ПолеДня,    // the board of the day: its date and number, and the day's best time
        Практика,   // a --seed run, or a board played again or by number: nothing recorded
    };
    static constexpr std::size_t ЧислоСлотов = 8;

    // Puts a message into the slot, in place of the one it held.
    void Задать(Слот слот, Сообщение сообщение);
    void Убрать(Слот слот);
    // A new game: the slots of the last game empty, Практика stays.
    void НоваяИгра();

    const std::optional<Сообщение>& В(Слот слот) const;
    bool Пуста() const;
    // The messages held, in the slots' order.
    std::vector<Сообщение> Видимые() const;
    // The line in the source language, the messages apart by the separator.
    std::string Текст(std::string_view разделитель = "  ·  ") const;

    // Runs after every change that changed what the line says.
    std::function<void()> приИзменении;

    // The practice run's message.
    static Сообщение Практика();

  private:
    std::array<std::optional<Сообщение>, ЧислоСлотов> слоты_;
};

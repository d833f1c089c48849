// What the line below the board says of a hint and of a loss looked back on, and the colour of
// the ring on the cell: the words the player reads and a screen reader speaks.
#pragma once

#include "core/surface.h"
#include "platform/texts.h"
#include "rules/hint.h"

#include <optional>

namespace Подсказки {

struct Слова {
    Сообщение текст;
    bool догадка = false; // a guess has a line of its own, which a new hint does not replace
    std::optional<Графический::Цвет> кольцо; // the ring's colour, when a cell is ringed
};

// The words and ring of a hint: "no hint" for Вид::Нет.
Слова ДляПодсказки(const Логический::Подсказка& п);

// After a loss: whether the press was forced, or a safe cell that was left (ringed); nothing
// when the board could not be counted in time.
std::optional<Слова> ДляРазбора(const Логический::РазборПроигрыша& р);

// A board without guessing that could not be laid in time.
Сообщение БезДогадокНеВышло();

} // namespace Подсказки

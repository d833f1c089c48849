// A pause of a game in progress: the clock stands and keeps how far into its second it was, so
// the seconds after the pause fall at the same phase as before it.
#pragma once

#include "core/game_state.h"

#include <cstdint>
#include <optional>

namespace Логический {

class Пауза {
  public:
    using Мс = std::int64_t; // milliseconds of a monotonic clock
    static constexpr Мс Секунда = 1000;

    // The window's one-second clock tells when it started and when it ticked: its current second
    // began then.
    void ЧасыПошли(Мс сейчас) { началоСекунды_ = сейчас; }
    void Тикнули(Мс сейчас) { началоСекунды_ = сейчас; }

    bool Идёт() const { return идёт_; }

    // Only a game in progress that is not paused yet: stops a running clock through the game's
    // window and keeps the part of its second gone by. Returns whether the pause began.
    bool Начать(Игра& игра, bool часыИдут, Мс сейчас);

    // Ends the pause at сейчас. When the clock ran before it, returns the rest of its second,
    // 1..1000 ms: the caller starts the clock so that it ticks first after that and then every
    // second. The second then goes on as if the pause had not been.
    std::optional<Мс> Закончить(Мс сейчас);

    // A new game ends a pause and leaves the clock as the new game set it (stopped).
    void Отменить() { идёт_ = false; }

  private:
    bool идёт_ = false;
    std::optional<Мс> прошло_; // of the second at the pause, when the clock ran
    Мс началоСекунды_ = 0;
};

} // namespace Логический

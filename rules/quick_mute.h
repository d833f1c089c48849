// The quick mute: the sound scheme to none and back to the one chosen before, as the sound
// dialog would set it, so game.ini keeps it the same way.
#pragma once

#include "core/game_state.h"

#include <cstdint>

namespace Логический {

class БыстраяТишина {
  public:
    // Silent: the scheme is 0, however it was set (the mute, the sound dialog, game.ini).
    static bool Включена(const Игра& игра) { return игра.СхемаЗвука == 0; }
    // After anything else set the scheme: a scheme with sound is the one the mute brings back.
    void Запомнить(const Игра& игра);
    // Silent to the scheme remembered (the first when the game has had no sound since it
    // started), else silent.
    void Переключить(Игра& игра);
    std::int16_t Прежняя() const { return прежняя_; }

  private:
    std::int16_t прежняя_ = 1;
};

} // namespace Логический

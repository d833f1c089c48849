// The board drawn again over itself, as the window turns active: nothing at all when neither
// the picture nor what it is drawn from changed since the last time, and otherwise a repaint
// of only what came out different.
#pragma once

#include "core/game_state.h"
#include "drawing/painters.h"
#include "windows/qt_surface.h"

#include <cstdint>
#include <functional>

class СверкаПоля {
  public:
    // нарисовать draws the whole board (on поверхность, through the game's surface).
    СверкаПоля(const Игра& игра, ПоверхностьQt& поверхность, std::function<void()> нарисовать)
        : игра_(игра), поверхность_(поверхность), нарисовать_(std::move(нарисовать)) {}

    void Сверить();

  private:
    const Игра& игра_;
    ПоверхностьQt& поверхность_;
    std::function<void()> нарисовать_;
    bool было_ = false;
    std::uint64_t поколение_ = 0;
    Графический::ИсточникПоля источник_;
};

// The presses of one game, kept in memory for taking them back while practising and for the
// look back at the game once it is over. Each press keeps only the cells it changed, so a long
// game on a large board stays small.
#pragma once

#include "core/game_state.h"
#include "rules/figures.h"
#include "rules/play_options.h"

#include <cstdint>
#include <vector>

namespace Логический {

enum class ВидНажатия : std::uint8_t {
    Левая,  // a left press, or Enter on a closed cell
    Правая, // a right press, or the flag key
    Аккорд, // the middle press, both buttons, or Enter on an open number
    Пробел, // the Space key: the flags of every resolved number
};

struct Изменение {
    std::int16_t x, y;
    std::int16_t полеДо, полеПосле;
    std::int16_t пометкаДо, пометкаПосле;
    std::int16_t вопросДо, вопросПосле;
};

struct Нажатие {
    ВидНажатия вид;
    int x, y; // the cell pressed; 0, 0 for Space
    std::vector<Изменение> изменения;
    std::int16_t флаговДо, флаговПосле;
    std::int16_t идётДо, идётПосле;
    std::int16_t подорванаXДо, подорванаYДо, подорванаXПосле, подорванаYПосле;
};

class ЖурналПартии {
  public:
    // A new game has been laid: the board before its first press, and the options it started
    // under (the look back reads the safe first press from them).
    void Начать(const Игра& игра, const Варианты& варианты);

    // Runs ход, a press of the player on the game, and keeps what it changed. A press while
    // no game is in progress is neither counted nor kept; one that changed nothing is counted
    // and not kept.
    template <class Ход> void Записать(Игра& игра, ВидНажатия вид, int x, int y, Ход&& ход) {
        if (игра.ИдётИгра != -1 || игра.Ширина != ширина_ || игра.Высота != высота_) {
            ход();
            return;
        }
        // Counted first: the win's figures are read while the press is still running.
        Сосчитать(вид);
        ход();
        Учесть(игра, вид, x, y);
    }

    // Takes the last kept press back: the board, its flags, marks and question marks, and a
    // loss, as they were before it. The caller repaints. False when there is none.
    bool Отменить(Игра& игра);

    const std::vector<Нажатие>& Нажатия() const { return нажатия_; }
    const Логический::Нажатия& Счёт() const { return счёт_; }
    const Варианты& ВариантыИгры() const { return варианты_; }
    // The game as it was before press k (k = the number of presses: after the last). Only its
    // board: the cells, flags, marks and question marks, the flag count and whether it is on.
    Игра ДоНажатия(std::size_t k) const;
    bool Пуст() const { return нажатия_.empty(); }

  private:
    struct Снимок {
        std::vector<std::int16_t> поле, пометки, вопросы;
        std::int16_t флагов, идёт, подорванаX, подорванаY;
    };
    Снимок Снять(const Игра& игра) const;
    // What the press changed is taken against the board after the last press kept, so that a
    // board laid between two presses (off the window's thread) is part of the next one.
    void Учесть(const Игра& игра, ВидНажатия вид, int x, int y);
    void Сосчитать(ВидНажатия вид);

    int ширина_ = 0, высота_ = 0;
    std::int16_t мин_ = 0;
    Снимок начало_, текущий_;
    Варианты варианты_;
    std::vector<Нажатие> нажатия_;
    Логический::Нажатия счёт_;
};

} // namespace Логический

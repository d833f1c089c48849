// Every variable of the game, in one object the procedures take, and the small shared rules.
#pragma once

#include "core/ports.h"
#include "core/surface.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Cell codes of Поле.
namespace Код {
constexpr std::int16_t Закрыта = 0;
constexpr std::int16_t Мина = 1;
// A flag adds 3 to the code and taking it off subtracts 3: the rules do arithmetic on codes.
constexpr std::int16_t Флаг = 3;       // flagged, no mine
constexpr std::int16_t ФлагНаМине = 4; // flagged mine
constexpr std::int16_t Открыта = -1;
constexpr std::int16_t Разобрана = 5; // the mark of Пометки: neighbours already opened
} // namespace Код

// What a cell code means. Every rule and painter asks these rather than comparing codes, so a
// new state of a cell is taught here once.
namespace Клетки {
constexpr bool ЕстьМина(std::int16_t код) { return код == Код::Мина || код == Код::ФлагНаМине; }
constexpr bool ПодФлагом(std::int16_t код) { return код == Код::Флаг || код == Код::ФлагНаМине; }
// Closed and unflagged: what a left press opens and a right press flags.
constexpr bool Закрыта(std::int16_t код) { return код == Код::Закрыта || код == Код::Мина; }
constexpr bool Открыта(std::int16_t код) { return код == Код::Открыта; }
constexpr bool ЛожныйФлаг(std::int16_t код) { return ПодФлагом(код) && !ЕстьМина(код); }
constexpr bool НайденнаяМина(std::int16_t код) { return ПодФлагом(код) && ЕстьМина(код); }
// Counted by ЧислоОткрытыхСоседей: open, or a mine the player has found.
constexpr bool Разрешена(std::int16_t код) { return Открыта(код) || НайденнаяМина(код); }
} // namespace Клетки

// Boards the rules can lay out: the window arithmetic of a new game stays within 16 bits. The
// field size dialog keeps its own, smaller cap of 30 × 24 on purpose: only game.ini goes beyond.
constexpr int НаибольшаяШирина = 106;
constexpr int НаибольшаяВысота = 103;
constexpr int НаибольшаяШиринаДиалога = 30;
constexpr int НаибольшаяВысотаДиалога = 24;

// A 241 × 241 grid indexed (column, row); an index outside 0..240 is a bug and throws. Far
// larger than any board, as the game always declared it; kept so its bounds never move.
// Only the columns up to the highest one written hold memory: a board uses a few dozen of the
// 241, and three whole grids, zeroed at once, were a third of a megabyte at every start. The
// whole grid is reserved at once, so a column added later never moves a cell and a reference
// to one stays good; a cell beyond the written columns reads 0.
class Сетка {
  public:
    static constexpr int Край = 241;
    Сетка() { клетки_.reserve(Край * Край); }
    Сетка(const Сетка& другая) : Сетка() { *this = другая; }
    Сетка& operator=(const Сетка& другая) {
        клетки_.assign(другая.клетки_.begin(), другая.клетки_.end()); // within the reserve
        return *this;
    }
    std::int16_t& operator()(int x, int y) {
        const std::size_t i = Индекс(x, y);
        if (i >= клетки_.size()) клетки_.resize((static_cast<std::size_t>(x) + 1) * Край, 0);
        return клетки_[i];
    }
    std::int16_t operator()(int x, int y) const {
        const std::size_t i = Индекс(x, y);
        return i < клетки_.size() ? клетки_[i] : std::int16_t{0};
    }
    // The columns that hold memory so far.
    int Столбцов() const { return static_cast<int>(клетки_.size() / Край); }

  private:
    static std::size_t Индекс(int x, int y) {
        if (x < 0 || x >= Край || y < 0 || y >= Край)
            throw std::out_of_range("клетка вне сетки: " + std::to_string(x) + ", " +
                                    std::to_string(y));
        return static_cast<std::size_t>(x) * Край + static_cast<std::size_t>(y);
    }
    std::vector<std::int16_t> клетки_;
};

struct Игра {
    // The world outside; the defaults do nothing, so a test needs to set only what it watches.
    Графический::Поверхность* окно = nullptr;
    ОкноИгры* форма = &безОкна;
    Звуки* звуки = &тишина;
    Случайные* случайные = nullptr;

    std::int16_t Уровень = 0;
    std::int16_t СхемаЗвука = 0;
    std::int16_t Высота = 0;
    std::int16_t Ширина = 0;
    std::int16_t ЧислоМин = 0;
    std::int16_t Секунды = 0;
    std::int16_t ИдётИгра = 0;
    std::int16_t ЧислоФлагов = 0;
    std::int16_t РазмерКлетки = 0;

    Сетка Поле;
    Сетка Пометки;
    // Beyond the game's own variables, for the option of question marks: 1 on a closed cell the
    // player marked "?". The cell keeps its code, so the rules that read codes see it closed.
    Сетка Вопросы;
    std::array<std::int16_t, 1001> История{};
    std::string ЗвукВПамяти;

    // Beyond the game's own variables, read only by the modern look of the board: the mine
    // whose opening lost the game, (0, 0) until one is opened.
    std::int16_t ПодорванаX = 0;
    std::int16_t ПодорванаY = 0;

    // Reads История(k) with the index tested against 0..1000.
    std::int16_t ИсторияВ(int k) const {
        if (k < 0 || k > 1000) throw std::out_of_range("История: " + std::to_string(k));
        return История[static_cast<std::size_t>(k)];
    }

    Графический::Поверхность& Окно() const {
        if (!окно) throw std::logic_error("игре не дана поверхность рисования");
        return *окно;
    }

  private:
    inline static ОкноБезОкна безОкна;
    inline static Тишина тишина;
};

namespace Клетки {
// A question mark: closed, unflagged and marked. A mark left on a cell since opened or flagged
// means nothing.
inline bool ПодВопросом(const Игра& игра, int x, int y) {
    return Закрыта(игра.Поле(x, y)) && игра.Вопросы(x, y) != 0;
}
} // namespace Клетки

// 16-bit arithmetic with the overflow test of every step.
std::int16_t В16(long long значение);

// Pattern "000": at least three digits, zero-padded on the left.
std::string Формат000(int значение);

namespace Логический {

bool ВПределах(const Игра& игра, int x, int y);

// Block cells (centre included) on the board that are open or flagged mines.
std::int16_t ЧислоОткрытыхСоседей(const Игра& игра, int x, int y);

// Block cells (centre included) on the board that hold a mine, flagged or not.
std::int16_t ЧислоМинВБлоке(const Игра& игра, int x, int y);

// Visits the block of (x, y) in the game's one order: columns from the left, each from the top.
template <class Посетить> void ОбойтиБлок(const Игра& игра, int x, int y, Посетить&& посетить) {
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) {
            const int nx = x - 1 + i, ny = y - 1 + j;
            if (ВПределах(игра, nx, ny)) посетить(nx, ny);
        }
}

} // namespace Логический

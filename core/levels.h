// The levels of the Игра menu: one table that the menu, its check marks and the records' tabs
// read. A preset level is one row.
#pragma once

#include "core/tr_noop.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Уровни {
inline constexpr std::int16_t Новичок = 1;
inline constexpr std::int16_t Любитель = 2;
inline constexpr std::int16_t Специалист = 3;
// The level of the field size dialog: its board is the player's, so it has no row of sizes.
inline constexpr std::int16_t Другой = 4;
} // namespace Уровни

struct ОписаниеУровня {
    std::int16_t номер; // Уровень, as game.ini keeps it
    // The board of a preset; 0, 0, 0 for Другой.
    int ширина, высота, мины;
    const char* подпись;     // the menu item, translated in Form1
    std::string_view объект; // the menu item's object name
    const char* имяРекордов; // the records' tab of its board, in ОкноРекордов; none for Другой

    constexpr bool Предустановлен() const { return ширина > 0; }
};

// In the order of the menu; the presets first, as the records' tabs follow them.
inline constexpr std::array ТаблицаУровней{
    ОписаниеУровня{Уровни::Новичок, 8, 8, 10, MIRVAK_TR_NOOP("Form1", "Н&овичок"), "Новичок",
                   MIRVAK_TR_NOOP("ОкноРекордов", "Новичок")},
    ОписаниеУровня{Уровни::Любитель, 16, 16, 40, MIRVAK_TR_NOOP("Form1", "&Любитель"), "Любитель",
                   MIRVAK_TR_NOOP("ОкноРекордов", "Любитель")},
    ОписаниеУровня{Уровни::Специалист, 30, 16, 99, MIRVAK_TR_NOOP("Form1", "С&пециалист"), "Специалист",
                   MIRVAK_TR_NOOP("ОкноРекордов", "Специалист")},
    ОписаниеУровня{Уровни::Другой, 0, 0, 0, MIRVAK_TR_NOOP("Form1", "&Другой"), "Другой", nullptr},
};

// The row of level номер, or none.
constexpr const ОписаниеУровня* НайтиУровень(std::int16_t номер) {
    for (const auto& у : ТаблицаУровней)
        if (у.номер == номер) return &у;
    return nullptr;
}

// The preset rows, which come first.
constexpr std::size_t ЧислоПредустановленных() {
    std::size_t n = 0;
    while (n < ТаблицаУровней.size() && ТаблицаУровней[n].Предустановлен())
        ++n;
    return n;
}
static_assert(ЧислоПредустановленных() + 1 == ТаблицаУровней.size() &&
                  НайтиУровень(Уровни::Другой) == &ТаблицаУровней.back(),
              "the presets first, Другой last");

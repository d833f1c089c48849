// figures.ini beside statistics.ini: each board's best 3BV a second and the efficiency of its
// wins on average. A file of its own: statistics.ini's reader in older builds names every line
// it does not know and drops it at its next write. Plain C++, no Qt.
#pragma once

#include "platform/records.h"
#include "platform/statistics.h"
#include "platform/table_store.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace СтатистикаПоказателей {

using Рекорды::Доска;

inline constexpr std::string_view ИмяФайла = "figures.ini";

// One board's wins that came with figures.
struct Счёт {
    // Wins with at least one press, and the sum of their efficiencies in whole percent.
    std::int64_t побед = 0;
    std::int64_t суммаЭффективности = 0;
    // The win of the best 3BV a second: its 3BV and time (none while лучшаяМс is 0).
    std::int64_t лучшаяТриБВ = 0;
    std::int64_t лучшаяМс = 0;
    friend bool operator==(const Счёт&, const Счёт&) = default;
};

// The best 3BV a second; none before a win of some time.
std::optional<double> ЛучшаяВСекунду(const Счёт& счёт);
// The wins' efficiencies on average, in whole percent rounded to the nearest; none without one.
std::optional<int> СредняяЭффективность(const Счёт& счёт);

class Таблица {
  public:
    // A won game's figures, its time мс. A game of no press adds nothing to the average, one of
    // no time nothing to the best.
    void Учесть(const Доска& доска, const Рекорды::Показатели& показатели, std::int64_t мс);
    void Сбросить(const Доска& доска);
    СтатистикаПоказателей::Счёт Счёт(const Доска& доска) const;
    // Every board with a figure, in ascending order of (width, height, mines).
    std::vector<Доска> Доски() const;
    // Sets a board's figures as read; a board of none is dropped.
    void Задать(const Доска& доска, const СтатистикаПоказателей::Счёт& счёт);
    friend bool operator==(const Таблица&, const Таблица&) = default;

  private:
    std::map<Доска, СтатистикаПоказателей::Счёт> доски_;
};

struct Разбор {
    Таблица таблица;
    std::vector<std::string> сообщения;
    std::optional<std::string> повреждён;
};

// Never throws. имя only labels the messages.
Разбор Разобрать(std::string_view текст, std::string_view имя = ИмяФайла);
std::string Текст(const Таблица& таблица);

Файлы::Хранилище<Таблица>::Формат ФорматПоказателей();

// The file, on the same store as statistics.ini: a change under its lock on what it holds now,
// written atomically, a damaged file set aside as figures.ini.bad.
class Файл : public Файлы::Хранилище<Таблица> {
  public:
    // имя: figures.ini, or the file of a table kept apart in the same lines.
    explicit Файл(std::filesystem::path папка,
                  std::filesystem::path имя = std::filesystem::path(ИмяФайла));
    // A counted game as it ends: a win with figures is written, anything else is nothing to
    // write (true).
    bool Учесть(const Статистика::Итог& итог);
};

} // namespace СтатистикаПоказателей

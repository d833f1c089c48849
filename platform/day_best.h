// board-of-the-day.ini: the best time of each day's board, per date and level, with the number
// it was laid from so it can be shared. Plain C++, no Qt.
#pragma once

#include "platform/records.h"
#include "platform/table_store.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace ЛучшееДня {

inline constexpr std::string_view ИмяФайла = "board-of-the-day.ini";
// Three lines a day fit for about twenty years; a file beyond it is taken for damaged.
inline constexpr std::size_t НаибольшийРазмер = 1024 * 1024;

// Whose best: the day, its preset level (1..3), and whether the board was laid without
// guessing (another board from the same number, whose times do not compare).
struct Ключ {
    Рекорды::Дата дата;
    int уровень = 1;
    bool безУгадывания = false;
    friend bool operator==(const Ключ&, const Ключ&) = default;
    friend bool operator<(const Ключ& a, const Ключ& b) {
        return std::tuple(a.дата.год, a.дата.месяц, a.дата.день, a.уровень, a.безУгадывания) <
               std::tuple(b.дата.год, b.дата.месяц, b.дата.день, b.уровень, b.безУгадывания);
    }
};

struct Лучшее {
    std::int64_t мс = 0;
    std::uint64_t номер = 0;
    friend bool operator==(const Лучшее&, const Лучшее&) = default;
};

class Таблица {
  public:
    // Keeps the time when the day has none yet or it is faster (a tie keeps the first); true
    // when it is the day's best now.
    bool Учесть(const Ключ& ключ, const Лучшее& лучшее);
    std::optional<Лучшее> Найти(const Ключ& ключ) const;
    void Убрать(const Ключ& ключ) { дни_.erase(ключ); }
    // Every day kept, oldest first.
    const std::map<Ключ, Лучшее>& Дни() const { return дни_; }
    friend bool operator==(const Таблица&, const Таблица&) = default;

  private:
    std::map<Ключ, Лучшее> дни_;
};

// Never throws. имя only labels the messages.
Файлы::Разобранное<Таблица> Разобрать(std::string_view текст,
                                      std::string_view имя = ИмяФайла);
std::string Текст(const Таблица& таблица);

// Its lines, and which days go first when the file would grow past its limit: the oldest.
Файлы::Хранилище<Таблица>::Формат ФорматДня();

// board-of-the-day.ini beside records.ini, changed under its lock as the other tables are.
class Файл : public Файлы::Хранилище<Таблица> {
  public:
    explicit Файл(std::filesystem::path папка);
    // A win of the day's board: kept when it is the day's best. The day's best after it, as
    // the file holds it (another game may have done better meanwhile); nothing when the file
    // could not be read at all.
    std::optional<Лучшее> Учесть(const Ключ& ключ, const Лучшее& лучшее);
    // The day's best as the file holds it now.
    std::optional<Лучшее> Найти(const Ключ& ключ) { return Прочитать().Найти(ключ); }
};

} // namespace ЛучшееДня

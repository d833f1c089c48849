// statistics.ini: games played and won on every board, the streaks and the wins' time, and
// which game of a run is still to be counted. Plain C++, no Qt.
#pragma once

#include "platform/records.h"
#include "platform/table_store.h"
#include "platform/texts.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Статистика {

using Рекорды::Доска;

inline constexpr std::string_view ИмяФайла = "statistics.ini";

// Counts are kept up to this; a file that says more is read as this.
inline constexpr std::int64_t НаибольшийСчёт = 999'999'999;

// One board's games. время: the sum of the wins' times in milliseconds.
struct Счёт {
    std::int64_t сыграно = 0;
    std::int64_t выиграно = 0;
    std::int64_t серия = 0;       // wins in a row, up to the last game
    std::int64_t лучшаяСерия = 0; // the longest such run
    std::int64_t время = 0;
    friend bool operator==(const Счёт&, const Счёт&) = default;
};

// The share won in whole percent, rounded to the nearest (1 of 3 gives 33, 2 of 3 67); 0 with
// no game.
int ДоляПобед(const Счёт& счёт);
// The average time of a win in milliseconds; nothing without a win.
std::optional<std::int64_t> СреднееВремя(const Счёт& счёт);

// How a game ended, as the statistics take it: a win (with its time), or a loss, which is also
// every game left unfinished after its first press opened a cell.
struct Итог {
    Доска доска;
    bool победа = false;
    std::int64_t мс = 0;
    // A win's figures, for figures.ini: none for a loss, or when the game did not count them.
    std::optional<Рекорды::Показатели> показатели = std::nullopt;
    friend bool operator==(const Итог&, const Итог&) = default;
};

class Таблица {
  public:
    void Учесть(const Итог& итог);
    void Сбросить(const Доска& доска);
    // The board's games; all zero for a board without any.
    Статистика::Счёт Счёт(const Доска& доска) const;
    // Every board with a game, in ascending order of (width, height, mines).
    std::vector<Доска> Доски() const;
    // Sets a board's games as read; a board of no game is dropped.
    void Задать(const Доска& доска, const Статистика::Счёт& счёт);
    friend bool operator==(const Таблица&, const Таблица&) = default;

  private:
    std::map<Доска, Статистика::Счёт> доски_;
};

struct Разбор {
    Таблица таблица;
    std::vector<std::string> сообщения; // one line each: what was dropped or mended
    // A file that cannot be trusted (as records.ini: not UTF-8, a NUL byte, a section header
    // that cannot be read, no line that could be read): set aside, never written over.
    std::optional<std::string> повреждён;
};

// Never throws. имя only labels the messages.
Разбор Разобрать(std::string_view текст, std::string_view имя = ИмяФайла);
std::string Текст(const Таблица& таблица);

// The formats of statistics.ini for the store: its lines, and which boards go first when the
// file would grow past the size it is read at (those of the fewest games: the file keeps no
// date of a game).
Файлы::Хранилище<Таблица>::Формат ФорматСтатистики();

// statistics.ini beside records.ini: every change applied under its lock to the table as the
// file holds it at that moment, so two games at once lose nothing (see Файлы::Хранилище).
class Файл : public Файлы::Хранилище<Таблица> {
  public:
    // имя: statistics.ini, or the file of a table kept apart in the same lines.
    explicit Файл(std::filesystem::path папка,
                  std::filesystem::path имя = std::filesystem::path(ИмяФайла));
    // Прочитать(): the table as the file holds it now, read again at each call. A damaged file
    // is set aside as statistics.ini.bad (or .bad.N) with a message naming both paths.
    // Изменить(изменение): applied under the lock and written; false, with a message, when it
    // could not write. Writes nothing over a damaged file that could not be set aside.
    bool Учесть(const Итог& итог) {
        return Изменить([итог](Таблица& т) { т.Учесть(итог); });
    }
};

// The game in play, as the statistics follow it: it counts once, when it ends. Each call that
// ends it gives its Итог once, and nothing after. Whether it counts at all (practice) is the
// game's own decision (play/match.h).
class Учёт {
  public:
    // A new game on доска; the last one, if it had begun, is to be counted first (Бросить).
    void Начать(const Доска& доска);
    // A press of this game opened a cell: from now on leaving it counts as a loss.
    void Открыта() { начата_ = идёт_; }
    bool Начата() const { return начата_; }
    std::optional<Итог> Победа(std::int64_t мс,
                               std::optional<Рекорды::Показатели> показатели = std::nullopt);
    std::optional<Итог> Проигрыш();
    // Left unfinished (a new game, Выход, any other end): a loss once a cell was opened.
    std::optional<Итог> Бросить();

  private:
    std::optional<Итог> Закончить(bool победа, std::int64_t мс);
    Доска доска_;
    bool идёт_ = false;
    bool начата_ = false;
};

} // namespace Статистика

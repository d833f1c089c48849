// records.ini: the ten fastest wins of every board, as a table and as text. No Qt.
#pragma once

#include "platform/texts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Рекорды {

inline constexpr std::string_view ИмяФайла = "records.ini";

// Wins kept per board.
inline constexpr std::size_t МестВТаблице = 10;

// Names are cut to this many characters (Unicode code points), so a pasted essay neither
// bloats the file nor breaks the window's columns.
inline constexpr std::size_t НаибольшаяДлинаИмени = 32;

// Bytes read from records.ini at most: a file beyond it is taken for damaged.
inline constexpr std::size_t НаибольшийРазмер = 1024 * 1024;

// Times of a win are kept below this many milliseconds (about eleven and a half days).
inline constexpr std::int64_t НаибольшееВремя = 999'999'999;

// A board as the records know it: its size and mine count, nothing of its level.
struct Доска {
    int ширина = 0;
    int высота = 0;
    int мины = 0;
    friend auto operator<=>(const Доска&, const Доска&) = default;
};

// "8 × 8, 10": how a board reads in messages and in a failed test.
std::ostream& operator<<(std::ostream& поток, const Доска& доска);

// True for a board a game can be played on (as the settings file allows it).
bool Годится(const Доска& доска);

// The boards of the preset levels, in the order of the menu: each has a tab of its own.
std::vector<Доска> ДоскиУровней();

// The records' name of the preset level whose board this is ("Новичок", ...), or empty.
std::string_view ИмяУровня(const Доска& доска);

struct Дата {
    int год = 0;
    int месяц = 0;
    int день = 0;
    friend bool operator==(const Дата&, const Дата&) = default;
};

// A win's figures: its 3BV (the least number of left presses that clear the board) and the
// presses it took. 3BV a second and efficiency come from them and the record's time.
struct Показатели {
    std::int64_t триБВ = 0;
    std::int64_t нажатий = 0;
    friend bool operator==(const Показатели&, const Показатели&) = default;
};

// Figures are kept up to this; a file that says more does not hold them.
inline constexpr std::int64_t НаибольшийПоказатель = 999'999'999;

// 3BV a second, none for a time of 0; efficiency (3BV over the presses) in whole percent,
// rounded to the nearest, none without a press.
std::optional<double> ВСекунду(const Показатели& п, std::int64_t мс);
std::optional<int> Эффективность(const Показатели& п);

struct Запись {
    std::int64_t мс = 0; // the time of the win in milliseconds
    Дата дата;
    std::string имя; // UTF-8, already through ОчиститьИмя; may be empty
    // The number the board was laid from, to play it again; none for a win kept before the
    // boards had numbers.
    std::optional<std::uint64_t> номер = std::nullopt;
    // None for a win kept before the figures were, or by a build that knew none.
    std::optional<Показатели> показатели = std::nullopt;
    friend bool operator==(const Запись&, const Запись&) = default;
};

// A name as it is kept: control characters become blanks, blanks at either end go, invalid
// UTF-8 becomes U+FFFD, and it is cut to НаибольшаяДлинаИмени characters.
std::string ОчиститьИмя(std::string_view имя);

// The window of the records translates these (context "ОкноРекордов").
inline constexpr const char* ШаблонВремени = MIRVAK_TR_NOOP("ОкноРекордов", "%1,%2 с");
inline constexpr const char* ШаблонДаты = MIRVAK_TR_NOOP("ОкноРекордов", "%1.%2.%3");

// "12,3 с": whole tenths of a second, cut rather than rounded, as the seconds counter counts
// whole seconds. шаблон: %1 the seconds, %2 the tenths (a translation gives its own).
std::string ТекстВремени(std::int64_t мс, std::string_view шаблон = ШаблонВремени);

// "22.12.2026". шаблон: %1 the day, %2 the month, %3 the year, the first two of two digits.
std::string ТекстДаты(const Дата& дата, std::string_view шаблон = ШаблонДаты);

class Таблица {
  public:
    // Where a win of мс would stand among the board's records (0 the first), or nothing when it
    // would not be among the ten. A tie goes after the records it ties with.
    std::optional<std::size_t> Место(const Доска& доска, std::int64_t мс) const;

    // Adds the win where Место puts it and drops the eleventh; returns that place.
    std::optional<std::size_t> Добавить(const Доска& доска, Запись запись);

    // Names the record at место of the board (cleaned as ОчиститьИмя does); false when there is
    // no such record.
    bool ЗадатьИмя(const Доска& доска, std::size_t место, std::string_view имя);

    // Forgets every record of the board.
    void Сбросить(const Доска& доска);

    // The board's records, fastest first; empty for a board without any.
    const std::vector<Запись>& Записи(const Доска& доска) const;

    // Every board with at least one record, in ascending order of (width, height, mines).
    std::vector<Доска> Доски() const;

    // The name entered last in the name window, offered the next time.
    std::string последнееИмя;

    friend bool operator==(const Таблица&, const Таблица&) = default;

  private:
    std::map<Доска, std::vector<Запись>> доски_;
};

struct Разбор {
    Таблица таблица;
    // One line each (no line end), for standard error: the lines that were dropped.
    std::vector<std::string> сообщения;
    // Set when the text is not a records file at all, or not one that can be trusted: not
    // UTF-8, a NUL byte, a section header that cannot be read, or no line that could be read.
    // The caller keeps such a file aside rather than writing over it.
    std::optional<std::string> повреждён;
};

// Reads the text of records.ini; never throws. имя only labels the messages.
Разбор Разобрать(std::string_view текст, std::string_view имя = ИмяФайла);

// What the other files kept beside records.ini (statistics.ini) read the same way.
// A byte-order mark is taken off текст; a reason when it holds a NUL byte or is not UTF-8.
std::optional<std::string> НенадёжныйТекст(std::string_view& текст);
// What a whole read of such a file says of it, from its lines read (хороших), not read
// (плохих) and in all (строк), and whether the last was a comment: a reason not to trust it
// when nothing was read of a file with lines, or it reads as one comment line.
std::optional<std::string> НенадёжноеЧтение(int хороших, int плохих, int строк,
                                            bool толькоЗаметка);
// "[8 x 8, 10]" ("×" or "X" for the "x" too), and back.
std::optional<Доска> ЗаголовокИзСтроки(std::string_view строка);
std::string СтрокаЗаголовка(const Доска& доска);
// The headers of the first five boards, apart by commas, then ", …" for any more: a message's
// list of boards.
std::string СписокЗаголовков(const std::vector<Доска>& доски);

// A text of such files, line by line: blank lines and those starting with '#' or ';' skipped, a
// "[w x h, m]" header opening a board's section, the lines of a board no game can have skipped
// with it. Each other line goes to its handler, which reads it, or gives the message template
// (context "Файлы"; %1 the file, %2 the line) with which it is dropped.
struct Секции {
    // A line before any header.
    std::function<const char*(std::string_view суть)> вне;
    // A line in the section of a board a game can be played on.
    std::function<const char*(const Доска& доска, std::string_view суть)> вПоле;
    // A header of such a board.
    std::function<void(const Доска& доска)> заголовок;
    const char* безПоля; // the message for the header of a board no game can have
    // Each line skipped, blank or a comment ('#' or ';' first), in the order read: a comment
    // may say something of the line before it. None: skipped unseen.
    std::function<void(std::string_view суть)> пропущена;
};
struct ПрочитаноСекций {
    std::vector<std::string> сообщения; // as Разбор's
    std::optional<std::string> повреждён;
};
// Never throws. A byte-order mark is taken off; имя only labels the messages.
ПрочитаноСекций ПрочитатьСекции(std::string_view текст, std::string_view имя,
                                const Секции& секции);

// The text written: a comment line, the last name, then one section per board with a record.
std::string Текст(const Таблица& таблица);

} // namespace Рекорды

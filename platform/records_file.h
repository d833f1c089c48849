// records.ini on disk: read at its first use, written at once after every change, and never
// written over while it holds something the game could not read. Plain C++, no Qt.
#pragma once

#include "platform/records.h"
#include "platform/table_store.h"
#include "platform/texts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Рекорды {

// The formats of records.ini for the store: its lines, and which boards go first when the
// file would grow past the size it is read at (those won least recently).
Файлы::Хранилище<Таблица>::Формат ФорматКниги();

class Книга : public Файлы::Хранилище<Таблица> {
  public:
    // папка: the folder of game.ini, chosen once at start. Nothing is read here.
    // имя: records.ini, or the file of a table kept apart in the same lines.
    explicit Книга(std::filesystem::path папка,
                   std::filesystem::path имя = std::filesystem::path(ИмяФайла));

    // Открыть(): the table; the first call reads records.ini. A damaged or unreadable file is
    // renamed to records.ini.bad (or .bad.N when that exists) with one message naming both
    // paths, and the table starts empty; a line that cannot be read is dropped with a message.
    // The table as the file holds it now (another game may have written it): read again.
    Таблица& Перечитать() { return Прочитать(); }
    bool Открыта() const { return Прочитана(); }

    // Изменить(изменение) applies it to the table as the file holds it at this moment, under the
    // lock of records.ini, and writes the result atomically before the lock is released (see
    // Файлы::Хранилище): what another running game or a hand wrote meanwhile stays.

    // Writes the table as it stands (through Изменить, so the file's other records stay).
    bool Сохранить();
};

// A win kept at once, before its name is known.
struct Победа {
    Доска доска;
    Запись запись;            // as written, without a name
    std::size_t место = 0;    // its place when written
    std::string предложение; // the name to offer: the last one entered, or the login name
};

// At the win: when мс ranks among the ten of доска, adds the record without a name and writes
// it at once, so a kill or a crash from here on loses nothing. Nothing when it does not rank.
// номер: the number the board was laid from, and показатели the win's figures, kept with it.
std::optional<Победа> ДобавитьПобеду(Книга& книга, const Доска& доска, std::int64_t мс,
                                     const Дата& дата, std::string_view имяВхода,
                                     std::optional<std::uint64_t> номер = std::nullopt,
                                     std::optional<Показатели> показатели = std::nullopt);

// Then: names the record (nothing or an empty name: it stays without one), remembers the name
// for the next time and writes. Returns the record's place now (other games may have added
// theirs meanwhile), or nothing when it has left the ten.
std::optional<std::size_t> НазватьПобеду(Книга& книга, const Победа& победа,
                                         const std::optional<std::string>& имя);

// Both steps, with спросить(offered name, place) asking between them. Returns the place, or
// nothing when the time does not rank, or the record could not be written, and nothing was
// asked.
std::optional<std::size_t> ЗаписатьПобеду(
    Книга& книга, const Доска& доска, std::int64_t мс, const Дата& дата, std::string_view имяВхода,
    const std::function<std::optional<std::string>(const std::string&, std::size_t)>& спросить,
    std::optional<std::uint64_t> номер = std::nullopt,
    std::optional<Показатели> показатели = std::nullopt);

} // namespace Рекорды

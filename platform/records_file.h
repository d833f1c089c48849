// records.ini on disk: read at its first use, written at once after every change, and never
// written over while it holds something the game could not read. Plain C++, no Qt.
#pragma once

#include "platform/records.h"
#include "platform/texts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Рекорды {

class Книга {
  public:
    // папка: the folder of game.ini, chosen once at start. Nothing is read here.
    explicit Книга(std::filesystem::path папка);

    // The table. The first call reads records.ini; a damaged or unreadable file is renamed to
    // records.ini.bad (or .bad.N when that exists) with one message naming both paths, and the
    // table starts empty; a line that cannot be read is dropped with a message.
    Таблица& Открыть();
    bool Открыта() const { return таблица_.has_value(); }

    // Writes the table atomically; false, with a message, when it could not. Writes nothing
    // when a damaged file could not be moved aside, so it is never lost.
    bool Сохранить();

    std::filesystem::path Путь() const;

    // Why the last Сохранить failed (a text to translate for a message box), or nothing when
    // it wrote the file.
    const std::optional<Сообщение>& ОшибкаЗаписи() const { return ошибкаЗаписи_; }

    // Where the messages go, one line each without a line end: standard error unless a test
    // puts its own in.
    std::function<void(const std::string&)> сообщить;

  private:
    void Прочитать();
    void Отложить(const std::string& причина);

    std::filesystem::path папка_;
    std::optional<Таблица> таблица_;
    bool можноПисать_ = true;
    std::optional<Сообщение> ошибкаЗаписи_;
};

// After a win of мс on доска: when it ranks among the ten, adds the record without a name and
// saves at once, then asks спросить(offered name, place) for the name (nothing: the player
// cancelled, the record stays without one), remembers it for the next time and saves again. Returns the place, or
// nothing when the time does not rank and nothing was asked. The name offered is the last one
// entered, or else имяВхода (the login name).
std::optional<std::size_t> ЗаписатьПобеду(
    Книга& книга, const Доска& доска, std::int64_t мс, const Дата& дата, std::string_view имяВхода,
    const std::function<std::optional<std::string>(const std::string&, std::size_t)>& спросить);

} // namespace Рекорды

// A table kept in a file beside the settings, shared by every game running on that folder: read
// when asked, changed only under the file's lock on what the file holds at that moment, written
// atomically, never over a file it could not read, never beyond what it would read back. The
// records and the statistics are two such tables, each with its own lines. Plain C++, no Qt.
#pragma once

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/texts.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Файлы {

// The longest a write waits for another game's lock on the window's thread. Past it the change
// is kept, shown, and written at the next write or at exit.
inline constexpr std::chrono::milliseconds ЖдатьЗамок{100};
// At exit the game can wait longer: nothing else is left to do.
inline constexpr std::chrono::milliseconds ЖдатьЗамокНаВыходе{1500};

// What a table's text reads as: the table, the lines dropped (one message each), or why the file
// cannot be trusted at all (then it is set aside, never written over).
template <class Т> struct Разобранное {
    Т таблица;
    std::vector<std::string> сообщения;
    std::optional<std::string> повреждён;
};

// The texts a store says of its file (templates of MIRVAK_TR_NOOP).
struct ТекстыТаблицы {
    const char* перенесён;   // "Файлы": %1 the file, %2 why, %3 where it went
    const char* неПеренесён; // "Файлы": the same, %4 why it could not be moved
    const char* извещение;   // "ОкноРекордов": %1 the file, %2 where it went, for the window
};

// Everything of a store that does not depend on its table: the folder, the lock, the bytes read
// and set aside, the messages said once.
class ОсноваТаблицы {
  public:
    ОсноваТаблицы(std::filesystem::path папка, std::filesystem::path имя, std::size_t предел,
                  ТекстыТаблицы тексты);

    std::filesystem::path Путь() const { return папка_ / имя_; }
    std::size_t Предел() const { return предел_; }

    // Why the last change was not written (a text to translate for a message box); nothing when
    // it was written, or kept for later because another game holds the lock.
    const std::optional<Сообщение>& ОшибкаЗаписи() const { return ошибкаЗаписи_; }
    // What the window says once: a damaged file set aside, a lock held by another game.
    std::optional<Сообщение> ВзятьИзвещение();
    std::vector<Сообщение> ВзятьИзвещения() { return std::exchange(извещения_, {}); }
    // Changes held back by another game's lock, written at the next change or by Дописать.
    bool ЕстьОтложенное() const { return отложено_; }

    // Where the messages go, one line each without a line end: standard error unless a test
    // puts its own in.
    std::function<void(const std::string&)> сообщить;

  protected:
    enum class СостояниеЗамка { Взят, Занят, БезЗамка };

    // The file's bytes now (ENOENT for no file, or no folder to keep it in).
    Прочитанное ПрочитатьБайты() const;
    // Reads the lines of байты through разобрать unless the file cannot be trusted; says the
    // lines dropped, once for the same bytes; sets a damaged file aside.
    // False when there is nothing to take (no file, or set aside: the table starts empty).
    // отложить: false while another game holds the lock (nothing is moved then).
    bool Проверить(const Прочитанное& прочитанное, bool отложить);
    void СказатьСтроки(const std::string& байты, const std::vector<std::string>& строки);
    void Отложить(const std::string& причина);
    bool Отложенный() const { return !можноПисать_; }

    // Makes the folder again when it is gone, takes the lock (waiting up to ждать) and removes a
    // killed writer's temporary files. Without the lock: says so once. БезЗамка: there is no
    // folder to write (the write that follows says why).
    std::unique_ptr<Файлы::Замок> ВзятьЗамок(std::chrono::milliseconds ждать,
                                             СостояниеЗамка& итог);
    // Writes under the lock taken; the error is kept and said.
    bool Записать(const std::string& байты);
    void ОшибкаНеЗаписан();
    void ОшибкаРазмера();
    void Сказать(const std::string& строка) const;
    void СказатьПотерю() const;

    std::filesystem::path папка_;
    std::filesystem::path имя_;
    std::size_t предел_;
    ТекстыТаблицы тексты_;
    bool можноПисать_ = true; // false once a damaged file could not be moved aside
    bool отложено_ = false;
    bool сказаноОЗамке_ = false;
    std::size_t сказанныеБайты_ = 0; // a hash of the bytes whose dropped lines were said
    bool сказано_ = false;
    std::optional<Сообщение> ошибкаЗаписи_;
    std::vector<Сообщение> извещения_;
};

// The store of one table type Т. формат: how its text reads and is written, and what of it may
// go when the file would grow past its limit.
template <class Т> class Хранилище : public ОсноваТаблицы {
  public:
    struct Формат {
        std::function<Разобранное<Т>(std::string_view текст, std::string_view имя)> разобрать;
        std::function<std::string(const Т&)> текст;
        // Makes после fit предел bytes by dropping what it holds the same as до (so what this
        // change brought is never what goes), and says what went in one line; nothing when
        // nothing can go. Called only when the text is too long.
        std::function<std::optional<std::string>(Т& после, const Т& до, std::size_t предел,
                                                 std::string_view имя)>
            вместить;
    };

    Хранилище(std::filesystem::path папка, std::filesystem::path имя, std::size_t предел,
              ТекстыТаблицы тексты, Формат формат)
        : ОсноваТаблицы(std::move(папка), std::move(имя), предел, тексты),
          формат_(std::move(формат)) {}
    Хранилище(Хранилище&&) = default;
    Хранилище& operator=(Хранилище&&) = delete;
    // The game ends: what another game's lock held back is written now, waiting as long as an
    // exit may; what still cannot be is said lost.
    ~Хранилище() {
        if (отложенные_.empty()) return;
        Дописать(ЖдатьЗамокНаВыходе);
        if (!отложенные_.empty()) СказатьПотерю();
    }

    // The table as the file holds it now, with the changes of this run that another game's lock
    // still holds back: read again at each call (another game may have written). A damaged
    // file that could not be moved aside is not read again; it would only say so again.
    Т& Прочитать() {
        if (прочитана_ && !можноПисать_) return таблица_;
        Т т = Принять(ПрочитатьБайты());
        for (const auto& изменение : отложенные_)
            изменение(т);
        таблица_ = std::move(т); // in place: an open window holds it
        прочитана_ = true;
        return таблица_;
    }
    // The table, read at the first call only.
    Т& Открыть() { return прочитана_ ? таблица_ : Прочитать(); }
    bool Прочитана() const { return прочитана_; }

    // Applies изменение to the table as the file holds it now, under the lock, and writes the
    // result before the lock goes: what another game wrote meanwhile stays. Without the lock in
    // time (another game stuck in its write) nothing is written unlocked: the change is kept,
    // shown in the table, and applied again at the next write or at Дописать, so изменение must
    // own what it uses. False, with a message, when the file could not be written.
    bool Изменить(std::function<void(Т&)> изменение,
                  std::chrono::milliseconds ждать = ЖдатьЗамок) {
        отложенные_.push_back(std::move(изменение));
        return Переписать(ждать);
    }
    // The changes held back, now; waits up to ждать for the lock. Called at exit.
    bool Дописать(std::chrono::milliseconds ждать = ЖдатьЗамокНаВыходе) {
        if (отложенные_.empty()) return true;
        return Переписать(ждать);
    }

  protected:
    Т Принять(const Прочитанное& прочитанное, bool отложить = true) {
        if (!Проверить(прочитанное, отложить)) return Т{};
        auto разбор = формат_.разобрать(прочитанное.байты, ВТекст(Путь()));
        if (разбор.повреждён) {
            if (отложить) Отложить(*разбор.повреждён);
            return Т{};
        }
        СказатьСтроки(прочитанное.байты, разбор.сообщения);
        return std::move(разбор.таблица);
    }

    bool Переписать(std::chrono::milliseconds ждать) {
        ошибкаЗаписи_.reset();
        auto применить = [this](Т& т) {
            for (const auto& изменение : отложенные_)
                изменение(т);
        };
        if (!можноПисать_) {
            применить(Открыть());
            отложенные_.clear();
            отложено_ = false;
            ОшибкаНеЗаписан();
            return false;
        }
        СостояниеЗамка замок = СостояниеЗамка::БезЗамка;
        const auto взятие = ВзятьЗамок(ждать, замок);
        прочитана_ = true;
        if (замок == СостояниеЗамка::Занят) {
            // Shown as it will be once written; the file stays as the other game leaves it.
            Т т = Принять(ПрочитатьБайты(), false);
            применить(т);
            таблица_ = std::move(т);
            отложено_ = true;
            return true;
        }
        const Т до = Принять(ПрочитатьБайты());
        Т после = до;
        применить(после);
        отложенные_.clear();
        отложено_ = false;
        if (!можноПисать_) { // damaged just now, and it could not be moved aside
            таблица_ = std::move(после);
            ОшибкаНеЗаписан();
            return false;
        }
        std::string текст = формат_.текст(после);
        if (текст.size() > предел_) {
            const auto сказано =
                формат_.вместить ? формат_.вместить(после, до, предел_, ВТекст(Путь()))
                                 : std::nullopt;
            if (сказано) текст = формат_.текст(после);
            if (!сказано || текст.size() > предел_) {
                таблица_ = до; // the file stays as it is, and so does what is shown
                ОшибкаРазмера();
                return false;
            }
            Сказать(*сказано);
        }
        таблица_ = std::move(после);
        return Записать(текст);
    }

    Формат формат_;
    Т таблица_{};
    bool прочитана_ = false;
    std::vector<std::function<void(Т&)>> отложенные_;
};

// Boards to drop so a text of размер bytes fits предел: from кандидаты, in their order (the first
// goes first), each with the bytes its section takes. Nothing when even all of them are not
// enough.
template <class Ключ>
std::optional<std::vector<Ключ>> ЧтоУбрать(std::size_t размер, std::size_t предел,
                                           const std::vector<std::pair<Ключ, std::size_t>>& кандидаты) {
    std::vector<Ключ> убрать;
    for (const auto& [ключ, байт] : кандидаты) {
        if (размер <= предел) break;
        убрать.push_back(ключ);
        размер -= std::min(размер, байт);
    }
    if (размер > предел) return std::nullopt;
    return убрать;
}

// For a table that keeps one count per board: the boards to drop so текст(после) fits предел,
// those of the smallest мера(count) first, in the table's order on a tie; never a board whose
// count differs from до's (the one just changed stays). Dropped from после, and returned.
template <class Т, class Текст, class Мера>
auto УбратьМеньшие(Т& после, const Т& до, std::size_t предел, Текст текст, Мера мера)
    -> std::optional<std::vector<std::decay_t<decltype(после.Доски().front())>>> {
    using Доска = std::decay_t<decltype(после.Доски().front())>;
    const std::size_t основа = текст(Т{}).size();
    struct Поле {
        Доска доска;
        std::int64_t мера;
        std::size_t байт;
    };
    std::vector<Поле> поля;
    for (const Доска& д : после.Доски()) {
        if (после.Счёт(д) != до.Счёт(д)) continue;
        Т одна;
        одна.Задать(д, после.Счёт(д));
        поля.push_back({д, мера(после.Счёт(д)), текст(одна).size() - основа});
    }
    std::stable_sort(поля.begin(), поля.end(),
                     [](const Поле& a, const Поле& b) { return a.мера < b.мера; });
    std::vector<std::pair<Доска, std::size_t>> кандидаты;
    for (const Поле& п : поля)
        кандидаты.emplace_back(п.доска, п.байт);
    auto убрать = ЧтоУбрать(текст(после).size(), предел, кандидаты);
    if (убрать)
        for (const Доска& д : *убрать)
            после.Сбросить(д);
    return убрать;
}

} // namespace Файлы

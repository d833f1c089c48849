#include "platform/records_file.h"

#include "platform/atomic_file.h"
#include "platform/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace Рекорды {
namespace {

fs::path Имя() {
    return fs::path(std::u8string(u8"records.ini"));
}

} // namespace

Книга::Книга(fs::path папка) : папка_(std::move(папка)) {
    сообщить = [](const std::string& строка) {
        std::fprintf(stderr, "mirvak: %s\n", строка.c_str());
    };
}

fs::path Книга::Путь() const {
    return папка_ / Имя();
}

Таблица& Книга::Открыть() {
    if (!таблица_) Перечитать();
    return *таблица_;
}

Таблица& Книга::Перечитать() {
    // A file that could not be moved aside is not read again: it would only say so again.
    if (таблица_ && !можноПисать_) return *таблица_;
    // No folder to keep them in: nothing to read, and never the working folder's file.
    const Файлы::Прочитанное прочитанное =
        папка_.empty() ? Файлы::Прочитанное{{}, ENOENT}
                       : Файлы::ПрочитатьНачало(Путь(), НаибольшийРазмер);
    Таблица таблица = Принять(прочитанное.байты, прочитанное.код, true);
    if (таблица_)
        *таблица_ = std::move(таблица); // in place: an open window holds it
    else
        таблица_.emplace(std::move(таблица));
    return *таблица_;
}

Таблица Книга::Принять(const std::string& байты, int код, bool сообщать) {
    // No records yet (a link to a file not made yet counts the same): the first win writes it.
    if (код == ENOENT) return {};
    if (код != 0) {
        Отложить(ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "не удалось прочитать: %1"),
                       {Файлы::ОписаниеОшибки(код)}));
        return {};
    }
    if (байты.size() > НаибольшийРазмер) {
        Отложить(ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "больше %1 КиБ"),
                       {std::to_string(НаибольшийРазмер / 1024)}));
        return {};
    }
    Разбор разбор = Разобрать(байты, Файлы::ВТекст(Путь()));
    if (разбор.повреждён) {
        Отложить(*разбор.повреждён);
        return {};
    }
    if (сообщать)
        for (const auto& строка : разбор.сообщения)
            сообщить(строка);
    return std::move(разбор.таблица);
}

void Книга::Отложить(const std::string& причина) {
    const fs::path путь = Путь();
    const auto [куда, ec] = Файлы::ОтложитьИСказать(
        папка_, Имя(), причина,
        MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2); перенесён в %3, рекорды начаты заново"),
        MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2), но не перенесён в %3: %4; "
                                "рекорды этого запуска не будут записаны"),
        сообщить);
    if (ec) {
        можноПисать_ = false;
        return;
    }
    извещение_ = Сообщение{
        "ОкноРекордов",
        MIRVAK_TR_NOOP("ОкноРекордов",
                       "Файл рекордов %1 был повреждён и перенесён в %2; рекорды начаты заново."),
        {Файлы::ВТекст(путь), Файлы::ВТекст(куда)}};
}

bool Книга::Изменить(const std::function<void(Таблица&)>& изменение) {
    Открыть();
    ошибкаЗаписи_.reset();
    if (!можноПисать_) {
        изменение(*таблица_);
        ошибкаЗаписи_ = Сообщение{
            "ОкноРекордов",
            MIRVAK_TR_NOOP("ОкноРекордов",
                           "%1 не записан, чтобы не затереть повреждённый файл, который не "
                           "удалось убрать"),
            {Файлы::ВТекст(Путь())}};
    } else {
        auto ошибка = Файлы::ПереписатьПодЗамком(
            папка_, Имя(), НаибольшийРазмер,
            [&](const Файлы::Прочитанное& прочитанное) -> std::optional<std::string> {
                // The lines dropped were named at the first reading; not again at each write.
                Таблица свежая = Принять(прочитанное.байты, прочитанное.код, false);
                изменение(свежая);
                *таблица_ = std::move(свежая);
                if (!можноПисать_) return std::nullopt;
                return Текст(*таблица_);
            },
            сообщить);
        if (ошибка)
            ошибкаЗаписи_ = std::move(ошибка->текст);
        else if (!можноПисать_)
            return Изменить([](Таблица&) {}); // set aside just now, and that failed: say so
    }
    if (ошибкаЗаписи_) сообщить(Файлы::ВТекст(Путь()) + ": " + ошибкаЗаписи_->Текст());
    return !ошибкаЗаписи_;
}

bool Книга::Сохранить() {
    // What the game holds joins what the file holds: each board keeps the ten best of both.
    const Таблица наша = Открыть();
    return Изменить([&наша](Таблица& т) {
        for (const Доска& д : наша.Доски())
            for (const Запись& з : наша.Записи(д)) {
                const auto& есть = т.Записи(д);
                if (std::find(есть.begin(), есть.end(), з) == есть.end()) т.Добавить(д, з);
            }
        if (!наша.последнееИмя.empty()) т.последнееИмя = наша.последнееИмя;
    });
}

std::optional<Победа> ДобавитьПобеду(Книга& книга, const Доска& доска, std::int64_t мс,
                                     const Дата& дата, std::string_view имяВхода,
                                     std::optional<std::uint64_t> номер) {
    if (!книга.Открыть().Место(доска, мс)) return std::nullopt;
    std::optional<Победа> победа;
    книга.Изменить([&](Таблица& т) {
        const auto место = т.Добавить(доска, Запись{мс, дата, {}, номер});
        // Another game's ten better wins, written meanwhile, leave this one out.
        if (!место) return;
        победа = Победа{доска, т.Записи(доска)[*место], *место,
                        т.последнееИмя.empty() ? ОчиститьИмя(имяВхода) : т.последнееИмя};
    });
    return победа;
}

std::optional<std::size_t> НазватьПобеду(Книга& книга, const Победа& победа,
                                         const std::optional<std::string>& ответ) {
    const std::string имя = ответ ? ОчиститьИмя(*ответ) : std::string();
    // The record is known by its time and date among the board's nameless ones: its place may
    // have moved since it was written.
    auto найти = [&](const Таблица& т, const Запись& какая) -> std::optional<std::size_t> {
        const auto& записи = т.Записи(победа.доска);
        const auto it = std::find(записи.begin(), записи.end(), какая);
        if (it == записи.end()) return std::nullopt;
        return static_cast<std::size_t>(it - записи.begin());
    };
    if (имя.empty()) return найти(книга.Перечитать(), победа.запись);
    std::optional<std::size_t> место;
    книга.Изменить([&](Таблица& т) {
        т.последнееИмя = имя;
        место = найти(т, победа.запись);
        if (место) т.ЗадатьИмя(победа.доска, *место, имя);
    });
    return место;
}

std::optional<std::size_t> ЗаписатьПобеду(
    Книга& книга, const Доска& доска, std::int64_t мс, const Дата& дата, std::string_view имяВхода,
    const std::function<std::optional<std::string>(const std::string&, std::size_t)>& спросить,
    std::optional<std::uint64_t> номер) {
    const auto победа = ДобавитьПобеду(книга, доска, мс, дата, имяВхода, номер);
    if (!победа) return std::nullopt;
    return НазватьПобеду(книга, *победа, спросить(победа->предложение, победа->место));
}

} // namespace Рекорды

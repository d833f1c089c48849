#include "platform/records_file.h"

#include "platform/atomic_file.h"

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
    if (!таблица_) Прочитать();
    return *таблица_;
}

void Книга::Прочитать() {
    таблица_.emplace();
    const fs::path путь = Путь();
    std::error_code ec;
    const fs::file_status статус = fs::symlink_status(путь, ec);
    if (ec || !fs::exists(статус)) return; // no records yet: the first win writes the file
    if (!fs::is_regular_file(fs::status(путь, ec))) {
        Отложить("не обычный файл");
        return;
    }
    const Файлы::Прочитанное прочитанное = Файлы::ПрочитатьНачало(путь, НаибольшийРазмер);
    if (прочитанное.код != 0) {
        Отложить("не удалось прочитать: " + Файлы::ОписаниеОшибки(прочитанное.код));
        return;
    }
    if (прочитанное.байты.size() > НаибольшийРазмер) {
        Отложить("больше " + std::to_string(НаибольшийРазмер / 1024) + " КиБ");
        return;
    }
    Разбор разбор = Разобрать(прочитанное.байты, Файлы::ВТекст(путь));
    if (разбор.повреждён) {
        Отложить(*разбор.повреждён);
        return;
    }
    for (const auto& строка : разбор.сообщения)
        сообщить(строка);
    таблица_ = std::move(разбор.таблица);
}

void Книга::Отложить(const std::string& причина) {
    const fs::path путь = Путь();
    fs::path куда = папка_ / fs::path(std::u8string(u8"records.ini.bad"));
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(куда, ec)) && n <= 1000; ++n)
        куда = папка_ / fs::path(std::u8string(u8"records.ini.bad.") +
                                 fs::path(std::to_string(n)).u8string());
    if (fs::exists(fs::symlink_status(куда, ec))) {
        ec = std::make_error_code(std::errc::file_exists);
    } else {
        ec.clear();
        fs::rename(путь, куда, ec);
    }
    if (ec) {
        можноПисать_ = false;
        сообщить(Файлы::ВТекст(путь) + ": повреждён (" + причина + "), но не перенесён в " +
                 Файлы::ВТекст(куда) + ": " + ec.message() +
                 "; рекорды этого запуска не будут записаны");
        return;
    }
    сообщить(Файлы::ВТекст(путь) + ": повреждён (" + причина + "); перенесён в " +
             Файлы::ВТекст(куда) + ", рекорды начаты заново");
}

bool Книга::Сохранить() {
    const Таблица& таблица = Открыть();
    ошибкаЗаписи_.reset();
    if (!можноПисать_)
        ошибкаЗаписи_ = Сообщение{
            "ОкноРекордов",
            MIRVAK_TR_NOOP("ОкноРекордов",
                           "%1 не записан, чтобы не затереть повреждённый файл, который не "
                           "удалось убрать"),
            {Файлы::ВТекст(Путь())}};
    else if (auto ошибка = Файлы::ЗаписатьАтомарно(папка_, Имя(), Текст(таблица)))
        ошибкаЗаписи_ = std::move(ошибка->текст);
    if (ошибкаЗаписи_) сообщить(Файлы::ВТекст(Путь()) + ": " + ошибкаЗаписи_->Текст());
    return !ошибкаЗаписи_;
}

std::optional<std::size_t> ЗаписатьПобеду(
    Книга& книга, const Доска& доска, std::int64_t мс, const Дата& дата, std::string_view имяВхода,
    const std::function<std::optional<std::string>(const std::string&, std::size_t)>& спросить) {
    Таблица& таблица = книга.Открыть();
    const auto место = таблица.Место(доска, мс);
    if (!место) return std::nullopt;
    const std::string предложение =
        таблица.последнееИмя.empty() ? ОчиститьИмя(имяВхода) : таблица.последнееИмя;
    // Kept at once without a name, so a crash or a kill while the name is asked for loses
    // nothing; the name follows.
    const auto итог = таблица.Добавить(доска, Запись{мс, дата, {}});
    книга.Сохранить();
    if (const auto ответ = спросить(предложение, *итог)) {
        const std::string имя = ОчиститьИмя(*ответ);
        if (!имя.empty()) {
            таблица.последнееИмя = имя;
            таблица.ЗадатьИмя(доска, *итог, имя);
            книга.Сохранить();
        }
    }
    return итог;
}

} // namespace Рекорды

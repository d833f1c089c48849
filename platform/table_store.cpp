// The part of a table's store that does not depend on the table.
#include "platform/table_store.h"

#include <cerrno>
#include <cstdio>

namespace fs = std::filesystem;

namespace Файлы {

ОсноваТаблицы::ОсноваТаблицы(fs::path папка, fs::path имя, std::size_t предел,
                             ТекстыТаблицы тексты)
    : папка_(std::move(папка)), имя_(std::move(имя)), предел_(предел), тексты_(тексты) {
    сообщить = [](const std::string& строка) {
        std::fprintf(stderr, "mirvak: %s\n", строка.c_str());
    };
}

std::optional<Сообщение> ОсноваТаблицы::ВзятьИзвещение() {
    if (извещения_.empty()) return std::nullopt;
    Сообщение первое = std::move(извещения_.front());
    извещения_.erase(извещения_.begin());
    return первое;
}

void ОсноваТаблицы::Сказать(const std::string& строка) const {
    if (сообщить) сообщить(строка);
}

Прочитанное ОсноваТаблицы::ПрочитатьБайты() const {
    // No folder to keep it in: nothing to read, and never the working folder's file.
    if (папка_.empty()) return {{}, ENOENT};
    return ПрочитатьНачало(Путь(), предел_);
}

bool ОсноваТаблицы::Проверить(const Прочитанное& прочитанное, bool отложить) {
    // No file yet (a link to a file not made yet, or no folder, counts the same): the first
    // change writes it.
    if (прочитанное.код == ENOENT || прочитанное.код == ENOTDIR) return false;
    std::string причина;
    if (прочитанное.код != 0)
        причина = ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "не удалось прочитать: %1"),
                              {ОписаниеОшибки(прочитанное.код)});
    else if (прочитанное.байты.size() > предел_)
        причина = ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "больше %1 КиБ"),
                              {std::to_string(предел_ / 1024)});
    if (причина.empty()) return true;
    if (отложить) Отложить(причина);
    return false;
}

void ОсноваТаблицы::СказатьСтроки(const std::string& байты,
                                  const std::vector<std::string>& строки) {
    // Whichever read meets them first says them, and no later read of the same bytes again.
    const std::size_t хеш = std::hash<std::string>{}(байты);
    if (сказано_ && хеш == сказанныеБайты_) return;
    сказано_ = true;
    сказанныеБайты_ = хеш;
    for (const auto& строка : строки)
        Сказать(строка);
}

void ОсноваТаблицы::Отложить(const std::string& причина) {
    const fs::path путь = Путь();
    const auto [куда, ec] = ОтложитьИСказать(папка_, имя_, причина, тексты_.перенесён,
                                             тексты_.неПеренесён, сообщить);
    if (ec) {
        можноПисать_ = false;
        return;
    }
    извещения_.push_back(
        Сообщение{"ОкноРекордов", тексты_.извещение, {ВТекст(путь), ВТекст(куда)}});
}

std::unique_ptr<Замок> ОсноваТаблицы::ВзятьЗамок(std::chrono::milliseconds ждать,
                                                 СостояниеЗамка& итог) {
    итог = СостояниеЗамка::БезЗамка;
    if (папка_.empty()) return nullptr;
    if (auto сказ = ВернутьПапку(папка_)) Сказать(*сказ);
    auto замок = std::make_unique<Замок>(Путь(), ждать);
    if (замок->Взят()) {
        итог = СостояниеЗамка::Взят;
        сказаноОЗамке_ = false; // a lock lost again later is said again
        // Under the lock no other game is writing this file: a temporary left now is a killed
        // writer's.
        УбратьВременные(Путь());
        return замок;
    }
    // A lock file that cannot even be made where the folder cannot be written: the write cannot
    // happen either, and says why itself.
    if (!замок->ЕстьФайлЗамка() && !МожноПисать(Замок::ПутьЗамка(Путь()).parent_path()))
        return nullptr;
    итог = СостояниеЗамка::Занят;
    if (!сказаноОЗамке_) {
        сказаноОЗамке_ = true;
        Сообщение текст =
            замок->ЕстьФайлЗамка()
                ? Сообщение{"Файлы",
                            MIRVAK_TR_NOOP("Файлы", "%1: блокировку %2 держит другая игра; "
                                                    "изменения этого запуска будут записаны, "
                                                    "когда она её отпустит"),
                            {ВТекст(Путь()), ВТекст(Замок::ПутьЗамка(Путь()))}}
                : Сообщение{"Файлы",
                            MIRVAK_TR_NOOP("Файлы", "%1: не удалось взять блокировку %2: %3; "
                                                    "изменения этого запуска будут записаны, "
                                                    "когда её можно будет взять"),
                            {ВТекст(Путь()), ВТекст(Замок::ПутьЗамка(Путь())), замок->Почему()}};
        Сказать(текст.Текст());
        извещения_.push_back(std::move(текст));
    }
    return nullptr;
}

void ОсноваТаблицы::СказатьПотерю() const {
    Сказать(ТекстИгрока("Файлы",
                        MIRVAK_TR_NOOP("Файлы", "%1: блокировка %2 так и не освободилась; "
                                                "изменения этого запуска не записаны"),
                        {ВТекст(Путь()), ВТекст(Замок::ПутьЗамка(Путь()))}));
}

bool ОсноваТаблицы::Записать(const std::string& байты) {
    auto ошибка = ЗаписатьАтомарно(папка_, имя_, байты, сообщить);
    if (!ошибка) return true;
    ошибкаЗаписи_ = std::move(ошибка->текст);
    Сказать(ВТекст(Путь()) + ": " + ошибкаЗаписи_->Текст());
    return false;
}

void ОсноваТаблицы::ОшибкаНеЗаписан() {
    ошибкаЗаписи_ = Сообщение{
        "ОкноРекордов",
        MIRVAK_TR_NOOP("ОкноРекордов", "%1 не записан, чтобы не затереть повреждённый файл, "
                                       "который не удалось убрать"),
        {ВТекст(Путь())}};
    Сказать(ВТекст(Путь()) + ": " + ошибкаЗаписи_->Текст());
}

void ОсноваТаблицы::ОшибкаРазмера() {
    ошибкаЗаписи_ = Сообщение{
        "Файлы", MIRVAK_TR_NOOP("Файлы", "файл стал бы больше %1 КиБ, которые игра читает; "
                                         "изменение не записано"),
        {std::to_string(предел_ / 1024)}};
    Сказать(ВТекст(Путь()) + ": " + ошибкаЗаписи_->Текст());
}

} // namespace Файлы

// Built against the sources of an older commit of the game by older_build_test.sh: reads the
// files a newer build wrote as that older build reads them, and writes them as it writes them.
// It uses only what those older sources had, so it keeps compiling against them.
//   old_reader show DIR   the records and statistics as that build sees them
//   old_reader write DIR  one win of its own, named, and one game counted: both files rewritten
#include "platform/records_file.h"
#include "platform/statistics.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

void Собирать(Файлы::ОсноваТаблицы& файл) {
    файл.сообщить = [](const std::string& s) { std::cout << "сообщение: " << s << "\n"; };
}

void Показать(const std::filesystem::path& папка) {
    Рекорды::Книга книга(папка);
    Собирать(книга);
    const Рекорды::Таблица& т = книга.Открыть();
    std::cout << "имя «" << т.последнееИмя << "»\n";
    for (const auto& д : т.Доски())
        for (const auto& з : т.Записи(д)) {
            std::cout << Рекорды::СтрокаЗаголовка(д) << " " << з.мс << " " << з.дата.год << "-"
                      << з.дата.месяц << "-" << з.дата.день << " «" << з.имя << "» ";
            if (з.номер)
                std::cout << "номер " << *з.номер;
            else
                std::cout << "без номера";
            std::cout << "\n";
        }
    Статистика::Файл статистика(папка);
    Собирать(статистика);
    const Статистика::Таблица& с = статистика.Прочитать();
    for (const auto& д : с.Доски()) {
        const auto счёт = с.Счёт(д);
        std::cout << "статистика " << Рекорды::СтрокаЗаголовка(д) << " " << счёт.сыграно << " "
                  << счёт.выиграно << " " << счёт.серия << " " << счёт.лучшаяСерия << " "
                  << счёт.время << "\n";
    }
    for (Файлы::ОсноваТаблицы* ф : {static_cast<Файлы::ОсноваТаблицы*>(&книга),
                                   static_cast<Файлы::ОсноваТаблицы*>(&статистика)})
        if (ф->ВзятьИзвещение()) std::cout << "извещение\n";
}

int Записать(const std::filesystem::path& папка) {
    Рекорды::Книга книга(папка);
    Собирать(книга);
    const auto место = Рекорды::ЗаписатьПобеду(
        книга, {8, 8, 10}, 1, {2027, 1, 4}, "",
        [](const std::string&, std::size_t) { return std::optional<std::string>("Старая сборка"); },
        7);
    Статистика::Файл статистика(папка);
    Собирать(статистика);
    const bool учтено = статистика.Учесть({{8, 8, 10}, true, 1});
    return место && учтено ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string что = argv[1];
    if (что == "show") {
        Показать(argv[2]);
        return 0;
    }
    if (что == "write") return Записать(argv[2]);
    return 2;
}

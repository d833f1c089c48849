#include "app/settings_store.h"

#include "platform/options.h"
#include "windows/language.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace Запуск {

namespace {

QString ВQString(const std::filesystem::path& путь) {
#ifdef _WIN32
    return QString::fromStdWString(путь.wstring());
#else
    return QString::fromStdString(путь.string());
#endif
}

} // namespace

ФайлНастроек::Значения ЗначенияИгры(const Игра& игра) {
    return {игра.СхемаЗвука, игра.Уровень, игра.Высота, игра.Ширина, игра.ЧислоМин};
}

void ЗаписатьНастройки(const std::filesystem::path& папка, const ФайлНастроек::Значения& з,
                       bool показать) {
    const auto ошибка = ФайлНастроек::Записать(папка, з);
    if (!ошибка) return;
    std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                 ошибка->причина.c_str());
    if (показать)
        QMessageBox::warning(nullptr, QCoreApplication::translate("Form1", "Мирвак"),
                             QCoreApplication::translate("Form1", "Настройки не сохранены в %1:\n%2")
                                 .arg(ВQString(ошибка->путь), Перевести(ошибка->текст)));
}

ХранилищеНастроек Хранилище(const ФайлНастроек::МестаНастроек& места, const bool& безОкон) {
    ХранилищеНастроек хранилище;
    const auto папка = места.запись;
    хранилище.загрузить = [места](Игра& игра) {
        const auto загрузка = ФайлНастроек::Прочитать(места.чтение);
        if (места.переезд)
            std::fprintf(stderr, "mirvak: %s cannot be written; the settings are kept in %s\n",
                         Файлы::ВТекст(места.чтение / "game.ini").c_str(),
                         Файлы::ВТекст(места.запись / "game.ini").c_str());
        for (const auto& сообщение : загрузка.сообщения)
            std::fprintf(stderr, "mirvak: %s\n", сообщение.c_str());
        const auto& з = загрузка.значения;
        игра.СхемаЗвука = з.СхемаЗвука;
        игра.Уровень = з.Уровень;
        игра.Высота = з.Высота;
        игра.Ширина = з.Ширина;
        игра.ЧислоМин = з.ЧислоМин;
        if (!загрузка.найден) ЗаписатьНастройки(места.запись, з, false);
    };
    хранилище.сохранить = [папка, &безОкон](const Игра& игра) {
        ЗаписатьНастройки(папка, ЗначенияИгры(игра), !безОкон);
    };
    // options.ini beside it: read at start, written whole at each change of an option.
    хранилище.загрузитьПараметры = [места] {
        const auto разбор = ФайлПараметров::Прочитать(
            std::filesystem::exists(места.запись / ФайлПараметров::ИмяФайла) ? места.запись
                                                                             : места.чтение);
        for (const auto& сообщение : разбор.сообщения)
            std::fprintf(stderr, "mirvak: %s\n", сообщение.c_str());
        return разбор.параметры;
    };
    хранилище.сохранитьПараметры = [папка](const ФайлПараметров::Параметры& параметры) {
        if (const auto ошибка = ФайлПараметров::Записать(папка, параметры))
            std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                         ошибка->причина.c_str());
    };
    return хранилище;
}

} // namespace Запуск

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

// The one report of a failed write: standard error always, a message box while a player is
// there to read it. шаблон is a Form1 text with the path as %1 and the reason as %2.
void СообщитьОЗаписи(const std::optional<Файлы::Ошибка>& ошибка, const char* шаблон,
                     bool показать) {
    if (!ошибка) return;
    std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                 ошибка->причина.c_str());
    if (показать)
        QMessageBox::warning(nullptr, QCoreApplication::translate("Form1", "Мирвак"),
                             QCoreApplication::translate("Form1", шаблон)
                                 .arg(ВQString(ошибка->путь), Перевести(ошибка->текст)));
}

void ЗаписатьНастройки(const std::filesystem::path& папка, const ФайлНастроек::Значения& з,
                       bool показать) {
    СообщитьОЗаписи(ФайлНастроек::Записать(папка, з),
                    QT_TRANSLATE_NOOP("Form1", "Настройки не сохранены в %1:\n%2"), показать);
}

ХранилищеНастроек Хранилище(const ФайлНастроек::МестаНастроек& места, const bool& безОкон) {
    ХранилищеНастроек хранилище;
    const auto папка = места.запись;
    хранилище.загрузить = [места](Игра& игра) {
        const auto загрузка = ФайлНастроек::Прочитать(места.чтение);
        if (места.переезд)
            std::fprintf(stderr, "%s\n",
                         QCoreApplication::translate(
                             "Файлы", "mirvak: %1 нельзя записать; настройки хранятся в %2")
                             .arg(QString::fromStdString(Файлы::ВТекст(места.чтение / "game.ini")),
                                  QString::fromStdString(Файлы::ВТекст(места.запись / "game.ini")))
                             .toUtf8()
                             .constData());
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
            ФайлНастроек::ПапкаЧтения(места, std::string(ФайлПараметров::ИмяФайла)));
        for (const auto& сообщение : разбор.сообщения)
            std::fprintf(stderr, "mirvak: %s\n", сообщение.c_str());
        return разбор.параметры;
    };
    // The option stays in force for this run; the player learns it will not be kept.
    хранилище.сохранитьПараметры = [папка, &безОкон](const ФайлПараметров::Параметры& параметры) {
        СообщитьОЗаписи(ФайлПараметров::Записать(папка, параметры),
                        QT_TRANSLATE_NOOP("Form1", "Параметры не сохранены в %1:\n%2"), !безОкон);
    };
    return хранилище;
}

} // namespace Запуск

// Starts Мирвак: reads the command line, builds the game and its windows, runs the loop.
#include "core/random.h"
#include "platform/command_line.h"
#include "sound/sound.h"
#include "sound/sound_dialog.h"
#include "version.h"
#include "windows/about_box.h"
#include "windows/field_size_dialog.h"
#include "windows/main_window.h"
#include "windows/pictures.h"
#include "windows/victory_window.h"

#include "platform/settings_folder.h"
#include "platform/settings_text.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

namespace {

std::filesystem::path Путь(const QString& путь) {
#ifdef _WIN32
    return std::filesystem::path(путь.toStdWString());
#else
    return std::filesystem::path(путь.toStdString());
#endif
}

QString ВQString(const std::filesystem::path& путь) {
#ifdef _WIN32
    return QString::fromStdWString(путь.wstring());
#else
    return QString::fromStdString(путь.string());
#endif
}

// game.ini: read at start (the defaults written at once on a first start), written at exit.
ХранилищеНастроек Настройки(const std::filesystem::path& папка) {
    ХранилищеНастроек хранилище;
    хранилище.загрузить = [папка](Игра& игра) {
        const auto загрузка = ФайлНастроек::Прочитать(папка);
        for (const auto& сообщение : загрузка.сообщения)
            std::fprintf(stderr, "mirvak: %s\n", сообщение.c_str());
        const auto& з = загрузка.значения;
        игра.СхемаЗвука = з.СхемаЗвука;
        игра.Уровень = з.Уровень;
        игра.Высота = з.Высота;
        игра.Ширина = з.Ширина;
        игра.ЧислоМин = з.ЧислоМин;
        if (!загрузка.найден)
            if (const auto ошибка = ФайлНастроек::Записать(папка, з))
                std::fprintf(stderr, "mirvak: %s: %s\n", ошибка->путь.string().c_str(),
                             ошибка->причина.c_str());
    };
    хранилище.сохранить = [папка](const Игра& игра) {
        const ФайлНастроек::Значения з{игра.СхемаЗвука, игра.Уровень, игра.Высота, игра.Ширина,
                                       игра.ЧислоМин};
        if (const auto ошибка = ФайлНастроек::Записать(папка, з)) {
            std::fprintf(stderr, "mirvak: %s: %s\n", ошибка->путь.string().c_str(),
                         ошибка->причина.c_str());
            QMessageBox::warning(
                nullptr, QStringLiteral("Мирвак"),
                QStringLiteral("Настройки не сохранены в %1:\n%2")
                    .arg(ВQString(ошибка->путь), QString::fromStdString(ошибка->причина)));
        }
    };
    return хранилище;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> аргументы(argv + 1, argv + argc);
    const auto параметры = РазобратьКоманднуюСтроку(аргументы);
    if (!параметры.ошибка.empty()) {
        std::fprintf(stderr, "mirvak: %s\nTry 'mirvak --help'.\n", параметры.ошибка.c_str());
        return 2;
    }
    if (параметры.справка) {
        std::fputs(ТекстСправки().c_str(), stdout);
        return 0;
    }
    if (параметры.версия) {
        std::puts("Мирвак " MIRVAK_VERSION);
        return 0;
    }

    QApplication приложение(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mirvak"));
    QApplication::setApplicationVersion(QStringLiteral(MIRVAK_VERSION));
    // Ties the window to its menu entry and icon where the desktop asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mirvak.Mirvak"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ЗначокПрограммы())));

    Игра игра;
    ГенераторСлучайных случайные(параметры.семя);
    игра.случайные = &случайные;

    const auto папкаПрограммы = Путь(QCoreApplication::applicationDirPath());
    // The player opens the audio device on a thread of its own, so the window is not kept
    // waiting; without a device the game is silent.
    const auto плеер = Звуковой::СоздатьПроигрыватель();
    Звуковой::ЗвукиИгры звуки(игра, папкаПрограммы, *плеер);
    игра.звуки = &звуки;

    МодальныеОкна окна;
    окна.размерПоля = [&игра](QWidget* родитель) { Dialog::Показать(игра, родитель); };
    окна.победа = [&игра](QWidget* родитель) { КонецИгры::Показать(игра, родитель); };
    окна.звук = [&игра](QWidget* родитель) { НастройкаЗвука::Показать(игра, родитель); };
    окна.оПрограмме = [](QWidget* родитель) { about::Показать(родитель); };
    const auto настройки = Настройки(ФайлНастроек::ВыбратьПапку(папкаПрограммы));
    Form1 форма(игра, окна, настройки, КартинкаНовойИгры());
    форма.Form_Load();
    форма.show();
    return приложение.exec();
}

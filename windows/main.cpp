// Starts Мирвак: reads the command line, builds the game and its windows, runs the loop.
#include "core/random.h"
#include "platform/command_line.h"
#include "sound/sound.h"
#include "sound/sound_dialog.h"
#include "version.h"
#include "windows/about_box.h"
#include "windows/board_number_dialog.h"
#include "windows/end_signals.h"
#include "windows/field_size_dialog.h"
#include "windows/language.h"
#include "windows/main_window.h"
#include "windows/pictures.h"
#include "windows/records_window.h"
#include "windows/victory_window.h"

#include "platform/options.h"
#include "platform/settings_folder.h"
#include "platform/settings_text.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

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

// ---- Starting without a display ------------------------------------------------------------

// Whether Qt has a way to a display: on X11 and Wayland systems, one of the variables or a
// platform named on the command line. Elsewhere the platform is always there.
bool ЕстьПутьКЭкрану(const std::vector<std::string>& дляQt) {
#if defined(__unix__) && !defined(__APPLE__)
    for (const auto& а : дляQt)
        if (а == "-platform" || а == "--platform" || а == "-display" || а == "--display")
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    (void)дляQt;
    return true;
#endif
}

// While the application is being made, Qt's platform messages are held back: when no platform
// starts, the first of them is the reason, said in one line, and the program ends with status 1
// instead of Qt's abort and its core dump. When the start succeeds they are passed on.
struct СообщенияЗапуска {
    struct Сообщение {
        QtMsgType вид;
        QByteArray категория;
        const char* файл; // literals of the code that logged them
        int строка;
        const char* функция;
        QString текст;
    };
    static inline QtMessageHandler прежний = nullptr;
    static inline const Переводы* переводы = nullptr;
    static inline std::vector<Сообщение> отложенные;

    static void Принять(QtMsgType вид, const QMessageLogContext& контекст, const QString& текст) {
        const QByteArray категория(контекст.category ? контекст.category : "");
        if (вид == QtFatalMsg) {
            QString причина = текст.section(QLatin1Char('\n'), 0, 0);
            for (const auto& с : отложенные)
                if (с.вид != QtDebugMsg && с.вид != QtInfoMsg) {
                    причина = с.текст;
                    break;
                }
            const QString строка =
                переводы ? переводы->Перевести("КоманднаяСтрока",
                                               QT_TRANSLATE_NOOP("КоманднаяСтрока",
                                                                 "mirvak: нет экрана: %1"))
                         : QStringLiteral("mirvak: %1");
            std::fprintf(stderr, "%s\n", строка.arg(причина).toLocal8Bit().constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        if (категория.startsWith("qt.qpa")) {
            отложенные.push_back(
                {вид, категория, контекст.file, контекст.line, контекст.function, текст});
            return;
        }
        прежний(вид, контекст, текст);
    }
    static void Начать() { прежний = qInstallMessageHandler(&Принять); }
    static void Закончить() {
        qInstallMessageHandler(прежний);
        for (const auto& с : отложенные) {
            const QMessageLogContext контекст(с.файл, с.строка, с.функция, с.категория.constData());
            прежний(с.вид, контекст, с.текст);
        }
        отложенные.clear();
    }
};

// ---- The settings ----------------------------------------------------------------------------

// True while the game ends without the player (a signal, the session, the display gone):
// nobody is there to answer a message box.
bool безОкон = false;

// The last write, for an end that skips every handler: Qt's X11 plugin calls exit(1) from inside
// the event loop when the connection to the X server breaks. This runs on the main thread then,
// while the game is still whole; it writes the file with no Qt and no window.
std::function<void()> приАварийномВыходе;
extern "C" void ПриВыходе() {
    if (приАварийномВыходе) std::exchange(приАварийномВыходе, nullptr)();
}

// game.ini: read at start (the defaults written at once on a first start), written at exit.
ХранилищеНастроек Настройки(const ФайлНастроек::МестаНастроек& места) {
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
        if (!загрузка.найден)
            if (const auto ошибка = ФайлНастроек::Записать(места.запись, з))
                std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                             ошибка->причина.c_str());
    };
    хранилище.сохранить = [папка](const Игра& игра) {
        const ФайлНастроек::Значения з{игра.СхемаЗвука, игра.Уровень, игра.Высота, игра.Ширина,
                                       игра.ЧислоМин};
        if (const auto ошибка = ФайлНастроек::Записать(папка, з)) {
            std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                         ошибка->причина.c_str());
            if (!безОкон)
                QMessageBox::warning(
                    nullptr, QCoreApplication::translate("Form1", "Мирвак"),
                    QCoreApplication::translate("Form1", "Настройки не сохранены в %1:\n%2")
                        .arg(ВQString(ошибка->путь), Перевести(ошибка->текст)));
        }
    };
    // options.ini beside it: read at start, written whole at each change of an option.
    хранилище.загрузитьПараметры = [места] {
        const auto разбор = ФайлПараметров::Прочитать(
            ФайлНастроек::ПапкаЧтения(места, std::string(ФайлПараметров::ИмяФайла)));
        for (const auto& сообщение : разбор.сообщения)
            std::fprintf(stderr, "mirvak: %s\n", сообщение.c_str());
        return разбор.параметры;
    };
    хранилище.сохранитьПараметры = [папка](const ФайлПараметров::Параметры& параметры) {
        if (const auto ошибка = ФайлПараметров::Записать(папка, параметры)) {
            std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                         ошибка->причина.c_str());
            // The option stays in force for this run; the player learns it will not be kept.
            if (!безОкон)
                QMessageBox::warning(
                    nullptr, QCoreApplication::translate("Form1", "Мирвак"),
                    QCoreApplication::translate("Form1", "Параметры не сохранены в %1:\n%2")
                        .arg(ВQString(ошибка->путь), Перевести(ошибка->текст)));
        }
    };
    return хранилище;
}

} // namespace

int main(int argc, char** argv) {
    // Before the application: the --help text speaks the desktop's language too.
    Переводы переводы = Переводы::ДляСистемы();
    std::vector<std::string> аргументы(argv + 1, argv + argc);
    const auto параметры = РазобратьКоманднуюСтроку(аргументы);
    const char* const строка = КонтекстКоманднойСтроки;
    if (!параметры.ошибка.empty()) {
        const auto текст = [&](const QString& т) { return т.toUtf8(); };
        std::fprintf(stderr, "mirvak: %s\n%s\n%s\n",
                     текст(переводы.Перевести(параметры.текстОшибки)).constData(),
                     текст(переводы.Перевести(строка, ТекстИспользования())).constData(),
                     текст(переводы.Перевести(строка, QT_TRANSLATE_NOOP("КоманднаяСтрока",
                                                                        "Подробнее: 'mirvak --help'.")))
                         .constData());
        return 2;
    }
    if (параметры.справка) {
        const QString справка = переводы.Перевести(строка, ТекстИспользования()) +
                                QLatin1Char('\n') + переводы.Перевести(строка, ТекстСправки());
        std::fputs(справка.toUtf8().constData(), stdout);
        return 0;
    }
    if (параметры.версия) {
        std::puts(переводы.Перевести(строка, QT_TRANSLATE_NOOP("КоманднаяСтрока", "Мирвак %1"))
                      .arg(QStringLiteral(MIRVAK_VERSION))
                      .toUtf8()
                      .constData());
        return 0;
    }

    if (!ЕстьПутьКЭкрану(параметры.прочие)) {
        std::fprintf(stderr, "%s\n",
                     переводы
                         .Перевести(строка, QT_TRANSLATE_NOOP("КоманднаяСтрока",
                                                              "mirvak: нет экрана: задайте DISPLAY "
                                                              "или WAYLAND_DISPLAY либо "
                                                              "QT_QPA_PLATFORM"))
                         .toUtf8()
                         .constData());
        return 1;
    }
    // Qt gets its options as it reads them ("-platform=x" made two arguments); the rest of the
    // line is ours and already read. Qt keeps these pointers for the whole run.
    std::vector<std::string> строкаДляQt{argv[0]};
    строкаДляQt.insert(строкаДляQt.end(), параметры.прочие.begin(), параметры.прочие.end());
    std::vector<char*> argvДляQt;
    for (auto& а : строкаДляQt)
        argvДляQt.push_back(а.data());
    argvДляQt.push_back(nullptr);
    int argcДляQt = static_cast<int>(строкаДляQt.size());
    СообщенияЗапуска::переводы = &переводы;
    СообщенияЗапуска::Начать();
    QApplication приложение(argcДляQt, argvДляQt.data());
    СообщенияЗапуска::Закончить();
    QApplication::setApplicationName(QStringLiteral("mirvak"));
    QApplication::setApplicationVersion(QStringLiteral(MIRVAK_VERSION));
    // Ties the window to its menu entry and icon where the desktop asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mirvak.Mirvak"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ЗначокПрограммы())));
    переводы.Установить();

    Игра игра;
    ГенераторСлучайных случайные(параметры.семя);
    игра.случайные = &случайные;

    const auto папкаПрограммы = Путь(QCoreApplication::applicationDirPath());
    // The player loads SDL2 on a thread of its own once the first frame is out, so the window
    // is not kept waiting; the start sound waits for it. Without a device the game is silent.
    const auto плеер = Звуковой::СоздатьПроигрыватель();
    Звуковой::ЗвукиИгры звуки(игра, папкаПрограммы, *плеер);
    игра.звуки = &звуки;

    МодальныеОкна окна;
    окна.размерПоля = [&игра](QWidget* родитель) { Dialog::Показать(игра, родитель); };
    окна.победа = [&игра](QWidget* родитель) { КонецИгры::Показать(игра, родитель); };
    окна.звук = [&игра](QWidget* родитель) { НастройкаЗвука::Показать(игра, родитель); };
    окна.оПрограмме = [](QWidget* родитель) { about::Показать(родитель); };
    окна.номерПоля = [&игра](QWidget* родитель, std::uint64_t номер) {
        const QString размер =
            ОкноРекордов::НазваниеРазмера(игра.Ширина, игра.Высота, игра.ЧислоМин);
        return ОкноНомера::Спросить(номер, размер, родитель);
    };
    const auto места = ФайлНастроек::ВыбратьМеста(папкаПрограммы);
    const auto папкаНастроек = места.запись;
    // records.ini beside the game.ini that is written; nothing of it is read before a win or
    // the menu asks.
    Рекорды::Книга книга(папкаНастроек);
    РекордыЗапуска рекорды{книга, параметры.семя.has_value(), {}};
    окна.рекорды = [&](QWidget* родитель) { ПоказатьРекорды(рекорды, игра, родитель); };
    окна.рекорд = [&](std::int64_t мс) { return ЗаписатьРекорд(рекорды, игра, мс); };
    const auto настройки = Настройки(места);
    Form1 форма(игра, окна, настройки, КартинкаНовойИгры());
    // The title and the board stay as they are; the line below the board says it.
    if (рекорды.практика)
        форма.Сообщения().Задать(СтрокаСообщений::Слот::Практика, СтрокаСообщений::Практика());
    форма.Form_Load();
    форма.ПриПервомКадре([&плеер] { плеер->Начать(); });

    // However the game ends, the settings are written as by Выход. What an open dialog has not
    // confirmed is not in the game's values, so it is not kept.
    Завершение::ЛовитьСигналы([&форма] {
        безОкон = true;
        форма.close(); // writes the settings and leaves every event loop, a dialog's too
    });
    // The session ends: write now, as the session may end the process without another word.
    QObject::connect(&приложение, &QGuiApplication::commitDataRequest, &форма,
                     [&настройки, &игра](QSessionManager&) {
                         безОкон = true;
                         if (настройки.сохранить) настройки.сохранить(игра);
                         безОкон = false;
                     });
    QObject::connect(&приложение, &QCoreApplication::aboutToQuit, &форма, [&форма] {
        безОкон = true;
        форма.Form_Unload();
    });
    приАварийномВыходе = [&игра, &папкаНастроек] {
        const ФайлНастроек::Значения з{игра.СхемаЗвука, игра.Уровень, игра.Высота, игра.Ширина,
                                       игра.ЧислоМин};
        if (const auto ошибка = ФайлНастроек::Записать(папкаНастроек, з))
            std::fprintf(stderr, "mirvak: %s: %s\n", Файлы::ВТекст(ошибка->путь).c_str(),
                         ошибка->причина.c_str());
    };
    std::atexit(&ПриВыходе);

    форма.show();
    const int итог = приложение.exec();
    приАварийномВыходе = nullptr;
    return итог;
}

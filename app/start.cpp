// Starts Мирвак: answers the command line, builds the game and its windows, runs the loop.
#include "app/start.h"

#include "app/display.h"
#include "app/endings.h"
#include "app/records_wiring.h"
#include "app/settings_store.h"
#include "core/random.h"
#include "platform/day_best.h"
#include "platform/no_guess_tables.h"
#include "platform/statistics.h"
#include "sound/sound.h"
#include "sound/sound_dialog.h"
#include "version.h"
#include "windows/about_box.h"
#include "windows/board_number_dialog.h"
#include "windows/field_size_dialog.h"
#include "windows/help_window.h"
#include "windows/main_window.h"
#include "windows/pictures.h"
#include "windows/records_window.h"
#include "windows/victory_window.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Запуск {

namespace {

std::filesystem::path Путь(const QString& путь) {
#ifdef _WIN32
    return std::filesystem::path(путь.toStdWString());
#else
    return std::filesystem::path(путь.toStdString());
#endif
}

QString ВТекст(const std::filesystem::path& путь) {
#ifdef _WIN32
    return QString::fromStdWString(путь.wstring());
#else
    return QFile::decodeName(QByteArray(путь.c_str()));
#endif
}

} // namespace

std::optional<int> ОтветитьБезОкна(const Переводы& переводы, const ПараметрыЗапуска& параметры) {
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
    return std::nullopt;
}

int Играть(const char* программа, const ПараметрыЗапуска& параметры, Переводы& переводы) {
    // Qt gets its options as it reads them ("-platform=x" made two arguments); the rest of the
    // line is ours and already read. Qt keeps these pointers for the whole run.
    std::vector<std::string> строкаДляQt{программа};
    строкаДляQt.insert(строкаДляQt.end(), параметры.прочие.begin(), параметры.прочие.end());
    std::vector<char*> argvДляQt;
    for (auto& а : строкаДляQt)
        argvДляQt.push_back(а.data());
    argvДляQt.push_back(nullptr);
    int argcДляQt = static_cast<int>(строкаДляQt.size());
#if defined(__unix__) && !defined(__APPLE__)
    // Before the connection to the X server. The program's folder as Qt finds it on Linux;
    // applicationDirPath needs the application.
    std::error_code безПути;
    const auto исполняемый = std::filesystem::canonical("/proc/self/exe", безПути);
    const bool переключено = !безПути && ВыбратьПередачуКартинок(исполняемый.parent_path());
#else
    const bool переключено = false;
#endif
    const bool безРамок = ВыбратьРамкиОкон(строкаДляQt);
    ЗадержатьСообщенияQt(переводы);
    QApplication приложение(argcДляQt, argvДляQt.data());
    КонецБезОжидания конец; // destroyed last but the application
    ОтпуститьСообщенияQt();
    ВернутьПередачуКартинок(переключено);
    QApplication::setApplicationName(QStringLiteral("mirvak"));
    QApplication::setApplicationVersion(QStringLiteral(MIRVAK_VERSION));
    // Ties the window to its menu entry and icon where the desktop asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mirvak.Mirvak"));
    QApplication::setWindowIcon(ЗначокОкна());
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
    окна.справка = [&папкаНастроек](QWidget* родитель) {
        ОкноСправки::Показать(ВТекст(папкаНастроек), родитель);
    };
    // records.ini beside the game.ini that is written; nothing of it is read before a win or
    // the menu asks.
    Рекорды::Книга книга(папкаНастроек);
    РекордыЗапуска рекорды{книга, параметры.семя.has_value(), {}};
    Статистика::Файл статистика(папкаНастроек);
    СтатистикаПоказателей::Файл показатели(папкаНастроек);
    СтатистикаЗапуска статистикаЗапуска{&статистика, &показатели, {}};
    // The boards laid without guessing in files of their own beside them, written only by such
    // a win or game; and the day's best times.
    using std::filesystem::path;
    Рекорды::Книга книгаБезУгадывания(папкаНастроек, path(БезУгадывания::ФайлРекордов));
    Статистика::Файл статистикаБезУгадывания(папкаНастроек, path(БезУгадывания::ФайлСтатистики));
    СтатистикаПоказателей::Файл показателиБезУгадывания(папкаНастроек,
                                                        path(БезУгадывания::ФайлПоказателей));
    рекорды.безУгадывания = &книгаБезУгадывания;
    статистикаЗапуска.файлБезУгадывания = &статистикаБезУгадывания;
    статистикаЗапуска.показателиБезУгадывания = &показателиБезУгадывания;
    ЛучшееДня::Файл лучшееДня(папкаНастроек);
    окна.рекорды = [&](QWidget* родитель) {
        ПоказатьРекорды(рекорды, игра, родитель, &статистикаЗапуска);
    };
    окна.рекорд = [&](std::int64_t мс) {
        return ЗаписатьРекорд(рекорды, игра, мс, &статистикаЗапуска, случайные.Номер());
    };
    bool безОкон = false; // while the game ends without the player
    auto настройки = Хранилище(места, безОкон);
    // statistics.ini beside records.ini, written as each game that counts ends.
    // figures.ini beside it, at each counted win.
    настройки.учестьИгру = [&статистика, &показатели](const Статистика::Итог& и) {
        статистика.Учесть(и);
        показатели.Учесть(и);
    };
    настройки.учестьИгруБезУгадывания = [&статистикаБезУгадывания,
                                         &показателиБезУгадывания](const Статистика::Итог& и) {
        статистикаБезУгадывания.Учесть(и);
        показателиБезУгадывания.Учесть(и);
    };
    настройки.лучшееДня = [&лучшееДня](const ЛучшееДня::Ключ& к) { return лучшееДня.Найти(к); };
    настройки.победаДня = [&лучшееДня](const ЛучшееДня::Ключ& к, const ЛучшееДня::Лучшее& л) {
        return лучшееДня.Учесть(к, л);
    };
    Form1 форма(игра, окна, настройки, КартинкаНовойИгры());
    // A --seed run counts nowhere: every game of it is practice.
    if (рекорды.практика) форма.Партия().ЗапускСоСеменем();
    статистикаЗапуска.практикаИгры = [&форма] { return форма.Практика(); };
    рекорды.показатели = [&форма] { return форма.Партия().ПоказателиПобеды(); };
    рекорды.играБезУгадывания = [&форма] { return форма.Партия().БезУгадывания(); };
    рекорды.сыграть = [&форма](const Рекорды::Доска& д, std::uint64_t номер) {
        форма.ИгратьПоле(д.ширина, д.высота, д.мины, номер);
    };
    // The title and the board stay as they are; the line below the board says it.
    if (рекорды.практика)
        форма.Сообщения().Задать(СтрокаСообщений::Слот::Практика, СтрокаСообщений::Практика());
    форма.Form_Load();
    форма.ПриПервомКадре([&плеер] { плеер->Начать(); });

    ЛовитьЗавершения(приложение, форма, настройки, игра, папкаНастроек, безОкон);

    форма.show();
    ВернутьРамкиОкон(безРамок);
    const int итог = приложение.exec();
    ЗавершенияСняты();
    конец.код = итог;
    return итог;
}

} // namespace Запуск

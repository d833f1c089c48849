// Starts Мирвак: reads the command line, builds the game and its windows, runs the loop.
#include "rules/random.h"
#include "version.h"
#include "windows/command_line.h"
#include "windows/main_window.h"

#include <QApplication>
#include <cstdio>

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

    Игра игра;
    ГенераторСлучайных случайные(параметры.семя);
    игра.случайные = &случайные;

    МодальныеОкна окна;
    ХранилищеНастроек настройки;
    настройки.загрузить = [](Игра& и) {
        и.СхемаЗвука = 1;
        и.Уровень = 1;
        и.Высота = 8;
        и.Ширина = 8;
        и.ЧислоМин = 10;
    };
    Form1 форма(игра, окна, настройки, QImage());
    форма.Form_Load();
    форма.show();
    return приложение.exec();
}

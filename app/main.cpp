// Мирвак: the command line first, then the game.
#include "app/display.h"
#include "app/start.h"
#include "platform/memory_pools.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Before any thread: Qt's and the player's would each take a pool of their own.
    Память::ОдинПулДляВсехПотоков();
    // Before the application: the --help text speaks the desktop's language too.
    Переводы переводы = Переводы::ДляСистемы();
    const auto параметры = РазобратьКоманднуюСтроку(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto итог = Запуск::ОтветитьБезОкна(переводы, параметры)) return *итог;
    if (!Запуск::ЕстьПутьКЭкрану(параметры.прочие)) {
        std::fprintf(stderr, "%s\n",
                     переводы
                         .Перевести(КонтекстКоманднойСтроки,
                                    QT_TRANSLATE_NOOP("КоманднаяСтрока",
                                                      "mirvak: нет экрана: задайте DISPLAY "
                                                      "или WAYLAND_DISPLAY либо QT_QPA_PLATFORM"))
                         .toUtf8()
                         .constData());
        return 1;
    }
    return Запуск::Играть(argv[0], параметры, переводы);
}

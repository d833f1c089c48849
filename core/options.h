// The play options: one struct that the rules, options.ini and the menu share, and one table
// that names each option everywhere it appears. An option is one field and one row.
#pragma once

#include "core/tr_noop.h"

#include <array>
#include <string_view>

// Every option starts off: a missing file or line means off.
struct ПараметрыИгры {
    bool БезопасныйПервыйХод = false;
    bool ОткрытиеВокругЧисла = false;
    bool СовременныйВид = false;
    // Boards won by logic alone from the first press; implies the safe first press.
    bool БезУгадывания = false;
    bool ПобедаОткрытием = false;
    bool ВопросительныеЗнаки = false;
    // Игра → Масштаб, in percent: one of Увеличения::Шаги (core/scale.h). Not a switch, so not a
    // row of the table: options.ini keeps it in a line of its own, only when it is not 100.
    int Увеличение = 100;
    friend bool operator==(const ПараметрыИгры&, const ПараметрыИгры&) = default;
};

struct ОписаниеПараметра {
    std::string_view имя; // its line in options.ini
    const char* подпись; // its menu item under Игра → Параметры, translated in Form1
    std::string_view объект; // the menu item's object name
    bool ПараметрыИгры::*поле;
    const char* справка; // its paragraph in the help window, translated in ОкноСправки
};

// In the order of the file and of the menu.
inline constexpr std::array ТаблицаПараметров{
    ОписаниеПараметра{
        "safe_first_press", MIRVAK_TR_NOOP("Form1", "&Безопасный первый ход"),
        "БезопасныйПервыйХод", &ПараметрыИгры::БезопасныйПервыйХод,
        MIRVAK_TR_NOOP("ОкноСправки",
                       "Первое нажатие левой кнопки в игре никогда не попадает на мину: мины "
                       "нажатой клетки и клеток вокруг неё сначала переносятся в другие места.")},
    ОписаниеПараметра{
        "open_around_number", MIRVAK_TR_NOOP("Form1", "&Открытие вокруг числа"),
        "ОткрытиеВокругЧисла", &ПараметрыИгры::ОткрытиеВокругЧисла,
        MIRVAK_TR_NOOP("ОкноСправки",
                       "Средняя кнопка или левая и правая вместе на открытом числе, вокруг "
                       "которого флагов столько же, сколько мин, открывают все остальные закрытые "
                       "клетки вокруг. Неверный флаг там проигрывает игру.")},
    ОписаниеПараметра{"modern_look", MIRVAK_TR_NOOP("Form1", "&Современный вид"), "СовременныйВид",
                      &ПараметрыИгры::СовременныйВид,
                      MIRVAK_TR_NOOP("ОкноСправки",
                                     "Поле во втором виде: читаемые числа, рисунки флагов и мин и "
                                     "лицо, которое отвечает на игру.")},
    ОписаниеПараметра{
        "no_guess", MIRVAK_TR_NOOP("Form1", "Без &угадывания"), "БезУгадывания",
        &ПараметрыИгры::БезУгадывания,
        MIRVAK_TR_NOOP("ОкноСправки",
                       "Поле раскладывается при первом нажатии так, чтобы его можно было пройти "
                       "одной логикой, без угадывания; первое нажатие всегда безопасно.")},
    ОписаниеПараметра{"win_by_opening", MIRVAK_TR_NOOP("Form1", "&Победа открытием"),
                      "ПобедаОткрытием", &ПараметрыИгры::ПобедаОткрытием,
                      MIRVAK_TR_NOOP("ОкноСправки",
                                     "Игра выиграна, как только открыты все клетки без мин, какими "
                                     "бы ни были флаги; оставшиеся мины помечаются флагами.")},
    ОписаниеПараметра{"question_marks", MIRVAK_TR_NOOP("Form1", "&Вопросительные знаки"),
                      "ВопросительныеЗнаки", &ПараметрыИгры::ВопросительныеЗнаки,
                      MIRVAK_TR_NOOP("ОкноСправки",
                                     "Правая кнопка (и F) переключает: флаг, вопросительный знак, "
                                     "закрытая клетка. Знак «?» — не флаг: счётчик мин и Пробел "
                                     "его не замечают, а левая кнопка и каскад его открывают.")},
};

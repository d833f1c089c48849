// The records' and statistics' wiring of one run: the table and the name window over
// records.ini and statistics.ini, with today's date and the login name.
#pragma once

#include "core/game_state.h"
#include "platform/figures_file.h"
#include "platform/records_file.h"
#include "platform/statistics.h"
#include "windows/records_window.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The records of one run of the program, as it wires them into Form1.
struct РекордыЗапуска {
    Рекорды::Книга& книга;
    bool практика = false; // a --seed run: the table says its wins are not recorded
    // Shows a failed write; a message box unless a test puts its own in.
    std::function<void(QWidget*, const QString&)> сообщить;
    // Plays a board of the table again by its number (Form1::ИгратьПоле); none: no such button.
    ОкноРекордов::Сыграть сыграть = {};
    // The figures of the game just won (Партии::Партия::ПоказателиПобеды), kept with its record;
    // none: records without figures.
    std::function<std::optional<Рекорды::Показатели>()> показатели = {};
    // records-no-guess.ini: the wins of boards laid without guessing; none: they go with the rest.
    Рекорды::Книга* безУгадывания = nullptr;
    // Whether the game in play (or just won) was laid without guessing.
    std::function<bool()> играБезУгадывания = {};
};

// The statistics of one run, shown in the records window beside the times.
struct СтатистикаЗапуска {
    Статистика::Файл* файл = nullptr; // statistics.ini, under each board's table
    // figures.ini: the best 3BV a second and the average efficiency, with the statistics.
    СтатистикаПоказателей::Файл* показатели = nullptr;
    // Whether the game in play is practice (played again or chosen by its number).
    std::function<bool()> практикаИгры;
    // statistics-no-guess.ini, under the tables of boards laid without guessing.
    Статистика::Файл* файлБезУгадывания = nullptr;
    СтатистикаПоказателей::Файл* показателиБезУгадывания = nullptr; // figures-no-guess.ini
};

Рекорды::Доска ДоскаИгры(const Игра& игра);

// The login name, from USER, or USERNAME on Windows, or LOGNAME; empty when none is set.
QString ИмяВхода();

// Игра, Рекорды…: the table, on the current board's tab.
void ПоказатьРекорды(РекордыЗапуска& рекорды, const Игра& игра, QWidget* родитель,
                     const СтатистикаЗапуска* статистика = nullptr);

// At the win, before the victory window: a time that ranks is written at once, without a name.
// What it returns runs after the victory window: it asks for the name, writes it, and opens the
// table with the row marked. Whether the win counts is the game's to say (Партии::Партия): this
// records what it is given.
// номер: the number the board was laid from, kept with the record.
std::function<void(QWidget*)> ЗаписатьРекорд(РекордыЗапуска& рекорды, const Игра& игра,
                                             std::int64_t мс,
                                             const СтатистикаЗапуска* статистика = nullptr,
                                             std::optional<std::uint64_t> номер = std::nullopt);

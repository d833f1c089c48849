// Every face the windows name, in one place. The faces of the game's home desktop come first;
// where they are missing (everywhere but there) the nearest face with Cyrillic stands in.
#pragma once

#include <QFont>

namespace Шрифты {

// "MS Sans Serif" 8.25 points bold: the main window, its menus and the counts on the board.
QFont Окна();
// "MS Sans Serif" bold at a size in points: the victory window's labels and its chart.
QFont Победы(qreal пункты);
// "Tempus Sans ITC" 15.75 points bold: the two counters.
QFont Счётчиков();
// "StylusImperialCyr" 14.25 points bold: the sound dialog's heading.
QFont ЗаголовкаЗвука();

} // namespace Шрифты

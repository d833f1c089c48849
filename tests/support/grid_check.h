// Whether a picture of the board shows every grid line: for widget tests (a grab) and, through
// mirvak_grid_check, for screenshots of the real program at any scale, a compositor's too.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// The dark-blue background of a new classic board in the picture (its closed cells between the
// grid lines), in the picture's own pixels; empty when there is none.
QRect НайтиДоску(const QImage& снимок);

// The lines of a board of ширина × высота cells inside доска that the picture does not show,
// named ("column line 3", "row line 7"); empty when every one is there. A line is there where,
// near its place, one column (or row) of pixels is darker than the cells on both sides of it
// in every row (or column) of cells. Only lines between two cells are looked for: the board's
// outer edges meet the frame.
QStringList ПропущенныеЛинии(const QImage& снимок, const QRect& доска, int ширина, int высота);

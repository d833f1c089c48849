// The modern look's pictures, drawn as vectors so they stay crisp at any pixel density: the
// flag, the mine and the cross of the board, and the faces of the new-game button.
#pragma once

#include "core/surface.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

// Paints рисунок into the box, antialiased, leaving the rest of the painter's target alone.
void НарисоватьРисунок(QPainter& p, const QRectF& box, Графический::Рисунок рисунок);

// The faces of the new-game button in the modern look.
enum class Лицо {
    Улыбка,     // a game in progress
    Напряжение, // a mouse button held down on the board
    Проигрыш,   // crossed-out eyes
    Победа,     // sunglasses
};

// The button's picture at a logical size, in device pixels for dpr (its ratio set).
QImage КартинкаЛица(Лицо лицо, QSize логический, qreal dpr);

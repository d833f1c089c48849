// The game's own pictures, drawn pixel by pixel: the new-game button and the program's icon.
#pragma once

#include <QIcon>
#include <QImage>

// The new-game button: a yellow smiling face on a raised light-grey square, 24 × 22 pixels in
// the 16 standard colours.
QImage КартинкаНовойИгры();

// The program's icon: a black mine with a white glint, 32 × 32 pixels in the 16 standard
// colours on a transparent ground.
QImage ЗначокПрограммы();

// The window's icon: the package's pictures of the program at every size it ships (16 to 256
// pixels, embedded in the program), so the window manager and the task bar pick a sharp one; the
// pixel-drawn icon where none was embedded.
QIcon ЗначокОкна();

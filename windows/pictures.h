// The game's own pictures, drawn pixel by pixel: the new-game button and the program's icon.
#pragma once

#include <QImage>

// The new-game button: a yellow smiling face on a raised light-grey square, 24 × 22 pixels in
// the 16 standard colours.
QImage КартинкаНовойИгры();

// The program's icon: a black mine with a white glint, 32 × 32 pixels in the 16 standard
// colours on a transparent ground.
QImage ЗначокПрограммы();

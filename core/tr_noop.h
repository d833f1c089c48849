// Marks a translatable text in code that cannot include Qt; it is the text itself. lupdate
// finds the marked texts (translations/lupdate.cmake), the Qt side translates them.
#pragma once

#define MIRVAK_TR_NOOP(context, text) text

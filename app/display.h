// Starting without a display: said in one line with status 1, never Qt's abort.
#pragma once

#include <string>
#include <vector>

class Переводы;

namespace Запуск {

// Whether Qt has a way to a display: on X11 and Wayland systems, one of the variables or a
// platform named on the command line (дляQt, the arguments left for Qt). Elsewhere the platform
// is always there.
bool ЕстьПутьКЭкрану(const std::vector<std::string>& дляQt);

// While the application is being made, Qt's platform messages are held back: when no platform
// starts, the first of them is the reason, said in one line, and the program ends with status 1
// instead of Qt's abort and its core dump. When the start succeeds they are passed on.
// переводы (kept until ОтпуститьСообщенияQt) speak the line.
void ЗадержатьСообщенияQt(const Переводы& переводы);
void ОтпуститьСообщенияQt();

} // namespace Запуск

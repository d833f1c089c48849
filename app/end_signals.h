// Ending the game from outside (kill, Ctrl+C, a closed terminal) as Выход ends it.
#pragma once

#include <functional>

namespace Завершение {

// From now on SIGTERM, SIGHUP and SIGINT (on Windows: Ctrl+C, Ctrl+Break and the console
// closing) call завершить on the main loop, once; the signal handler itself only wakes the
// loop. A second signal of the same kind, while the first is still being served, ends the
// program at once, so a hung game can still be stopped. A signal that was ignored when the
// program started (nohup) stays ignored. Call once, with the application made.
void ЛовитьСигналы(std::function<void()> завершить);

} // namespace Завершение

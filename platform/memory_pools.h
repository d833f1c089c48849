// The C library's memory allocator, set up as the game wants it.
#pragma once

namespace Память {

// One pool of memory for all threads, set before the first thread starts. glibc gives each new
// thread a pool of its own, and the game's few threads (the X connection's, the player's,
// SDL's) each kept a few hundred kilobytes of them for a handful of small blocks, where a
// shared pool costs only a lock they hardly ever contend for. Returns whether the allocator
// took it: elsewhere it has no such pools and nothing changes.
bool ОдинПулДляВсехПотоков();

} // namespace Память

// An advisory lock between running games on one file kept beside the settings, and the
// re-read, merge and atomic write done under it. Plain C++, no Qt.
#pragma once

#include "platform/atomic_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Файлы {

// Held from construction to destruction. The lock lives in a file of its own, "." + name +
// ".lock" beside the final target of файл: the atomic rename replaces файл itself, so a lock on
// it would be lost with the old file. The lock file stays (removing it would let two games
// lock two different files). flock on Linux, LockFileEx on Windows; both end with the process,
// so a killed game never leaves the others waiting.
class Замок {
  public:
    // Waits up to ждать. Without the lock (a folder that cannot be written, a file system
    // without locks, the time up) the object holds nothing and Почему says why (empty when the
    // time was up: another game holds it).
    explicit Замок(const std::filesystem::path& файл,
                   std::chrono::milliseconds ждать = std::chrono::seconds(5));
    ~Замок();
    Замок(const Замок&) = delete;
    Замок& operator=(const Замок&) = delete;

    bool Взят() const { return взят_; }
    // False when even the lock file could not be opened (a folder of its name, a folder that
    // cannot be written).
    bool ЕстьФайлЗамка() const { return ручка_ != -1; }
    const std::string& Почему() const { return почему_; }
    // The lock file's path.
    static std::filesystem::path ПутьЗамка(const std::filesystem::path& файл);

  private:
    std::intptr_t ручка_ = -1;
    bool взят_ = false;
    std::string почему_;
};

} // namespace Файлы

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
    // without locks, the time up) the object holds nothing and Почему says why.
    explicit Замок(const std::filesystem::path& файл,
                   std::chrono::milliseconds ждать = std::chrono::seconds(5));
    ~Замок();
    Замок(const Замок&) = delete;
    Замок& operator=(const Замок&) = delete;

    bool Взят() const { return взят_; }
    // False when even the lock file could not be opened: the folder cannot be written, and the
    // write that follows will say so itself.
    bool ЕстьФайлЗамка() const { return ручка_ != -1; }
    const std::string& Почему() const { return почему_; }
    // The lock file's path.
    static std::filesystem::path ПутьЗамка(const std::filesystem::path& файл);

  private:
    std::intptr_t ручка_ = -1;
    bool взят_ = false;
    std::string почему_;
};

// Under the lock of папка/имя: reads the file again (its bytes, or код ENOENT when it is
// missing), hands them to слить, writes what слить returns atomically, releases. слить returns
// nothing to write nothing. Without the lock it still reads, merges and writes, and сообщить
// hears why (unless the lock file could not even be made); a failed write is returned.
[[nodiscard]] std::optional<Ошибка> ПереписатьПодЗамком(
    const std::filesystem::path& папка, const std::filesystem::path& имя, std::size_t предел,
    const std::function<std::optional<std::string>(const Прочитанное&)>& слить,
    const std::function<void(const std::string&)>& сообщить = {});

} // namespace Файлы

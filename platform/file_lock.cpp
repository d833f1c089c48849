// The lock file and the locked rewrite.
#include "platform/file_lock.h"

#include <cerrno>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace Файлы {

// Names the lock after the final target, so games that reach one file through different links meet
// at one lock; where the target cannot be found, the path as given serves. For options.ini the
// lock is .options.ini.lock in the same folder.
fs::path Замок::ПутьЗамка(const fs::path& файл) {
    std::error_code ec;
    const fs::path цель = КонечнаяЦель(файл, ec).value_or(файл);
    std::u8string имя = u8".";
    имя += цель.filename().u8string();
    имя += u8".lock";
    return цель.parent_path() / fs::path(имя);
}

Замок::Замок(const fs::path& файл, std::chrono::milliseconds ждать) {
    const fs::path путь = ПутьЗамка(файл);
    const auto до = std::chrono::steady_clock::now() + ждать;
#ifdef _WIN32
    HANDLE h = CreateFileW(путь.c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    // A lock file made read-only still locks: reading is all a lock needs.
    if (h == INVALID_HANDLE_VALUE)
        h = CreateFileW(путь.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        почему_ = ВТекст(путь) + ": " + std::system_category().message(int(GetLastError()));
        return;
    }
    ручка_ = reinterpret_cast<std::intptr_t>(h);
    for (;;) {
        OVERLAPPED где{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &где)) {
            взят_ = true;
            return;
        }
        const DWORD код = GetLastError();
        if (код != ERROR_LOCK_VIOLATION && код != ERROR_IO_PENDING) {
            почему_ = ВТекст(путь) + ": " + std::system_category().message(int(код));
            return;
        }
        if (std::chrono::steady_clock::now() >= до) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
#else
    int fd = ::open(путь.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // A lock file made read-only still locks: flock needs no write access.
    if (fd < 0 && errno == EACCES) fd = ::open(путь.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        почему_ = ВТекст(путь) + ": " + ОписаниеОшибки(errno);
        return;
    }
    ручка_ = fd;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            взят_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            почему_ = ВТекст(путь) + ": " + ОписаниеОшибки(errno);
            return;
        }
        if (std::chrono::steady_clock::now() >= до) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
#endif
    // The time is up: another game holds it (the caller says so in its own words).
    почему_.clear();
}

Замок::~Замок() {
    if (ручка_ == -1) return;
#ifdef _WIN32
    HANDLE h = reinterpret_cast<HANDLE>(ручка_);
    if (взят_) {
        OVERLAPPED где{};
        UnlockFileEx(h, 0, 1, 0, &где);
    }
    CloseHandle(h);
#else
    ::close(static_cast<int>(ручка_)); // closing the last descriptor releases the flock
#endif
}

} // namespace Файлы

// The atomic write, the bounded read and the exact lookup, over the few file operations the
// standard library does not give.
#include "platform/atomic_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace Файлы {

std::string ВТекст(const fs::path& путь) {
    // In C++20 u8string() yields char8_t, which a std::string does not take directly, so the bytes
    // are copied one by one. The result is UTF-8 on both platforms, also on Windows, where the
    // native path is made of wide characters.
    const std::u8string u = путь.u8string();
    return std::string(u.begin(), u.end());
}

std::string ОписаниеОшибки(int код) {
    return std::generic_category().message(код);
}

namespace {

#ifdef _WIN32
int ОткрытьНовый(const fs::path& путь) {
    // _O_EXCL makes the call fail with EEXIST when the name is taken, which СоздатьВременный
    // relies on to try another. _O_BINARY keeps each line end as it was given, and _O_NOINHERIT
    // keeps the descriptor out of child processes.
    return _wopen(путь.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
int ОткрытьДляЧтения(const fs::path& путь) {
    return _wopen(путь.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
long long Писать(int fd, const char* данные, std::size_t размер) {
    return _write(fd, данные, static_cast<unsigned>(размер));
}
long long Читать(int fd, char* куда, std::size_t размер) {
    return _read(fd, куда, static_cast<unsigned>(размер));
}
int НаДиск(int fd) {
    return _commit(fd);
}
int Закрыть(int fd) {
    return _close(fd);
}
void ПапкуНаДиск(const fs::path&) {} // a rename on NTFS is journalled; nothing to flush
unsigned long Процесс() {
    return static_cast<unsigned long>(_getpid());
}
bool Скрытый(const fs::path& путь) {
    // INVALID_FILE_ATTRIBUTES has all its bits set, so without the comparison a failed query would
    // pass the mask test and count as hidden.
    const DWORD признаки = GetFileAttributesW(путь.c_str());
    return признаки != INVALID_FILE_ATTRIBUTES &&
           (признаки & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}
#else
int ОткрытьНовый(const fs::path& путь) {
    // 0666 is narrowed by the process's umask. O_EXCL also refuses a symbolic link already
    // standing at that name, so the data never goes through one.
    return ::open(путь.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}
int ОткрытьДляЧтения(const fs::path& путь) {
    return ::open(путь.c_str(), O_RDONLY | O_CLOEXEC);
}
long long Писать(int fd, const char* данные, std::size_t размер) {
    return ::write(fd, данные, размер);
}
long long Читать(int fd, char* куда, std::size_t размер) {
    return ::read(fd, куда, размер);
}
int НаДиск(int fd) {
    return ::fsync(fd);
}
int Закрыть(int fd) {
    return ::close(fd);
}
// Makes the rename itself survive a power cut; where a file system cannot do it, the file's own
// data is already safe, so a failure here changes nothing.
void ПапкуНаДиск(const fs::path& папка) {
    const int fd = ::open(папка.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
unsigned long Процесс() {
    return static_cast<unsigned long>(::getpid());
}
bool Скрытый(const fs::path&) {
    return false;
} // "game.ini" has no leading dot
#endif

// A plain holder with no destructor: whoever receives fd >= 0 must close it and then rename or
// remove путь, on every way out.
struct Временный {
    int fd = -1;
    fs::path путь;
    int код = 0; // errno when fd < 0
};

// A new file of a name no other writer uses: a leftover of a killed run is never reused or read.
Временный СоздатьВременный(const fs::path& папка, const std::string& основа) {
    // The process number keeps running writers apart, the counter keeps the calls of one process
    // apart, and the clock part helps when a later run gets the same process number. A name looks
    // like ".game.ini-4242-1-123456.tmp"; УбратьВременные recognises this shape, so change both
    // together.
    static unsigned long счётчик = 0;
    Временный в;
    for (int попытка = 0; попытка < 32; ++попытка) {
        const auto время = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        const std::string имя = "." + основа + "-" + std::to_string(Процесс()) + "-" +
                                std::to_string(++счётчик) + "-" + std::to_string(время % 1000000) +
                                ".tmp";
        в.путь = папка / имя;
        в.fd = ОткрытьНовый(в.путь);
        if (в.fd >= 0) return в;
        в.код = errno;
        // Only a taken name is worth another try; a missing folder or a lack of permission would
        // fail the same way again. After 32 taken names the caller gets fd -1 with EEXIST.
        if (в.код != EEXIST) break;
    }
    return в;
}

#ifdef _WIN32
// Windows' names ignore case and the lookup does not: a rename over GAME.INI may keep that stored
// name (wine keeps it), and the next start would miss game.ini again. Such a file counts as
// missing, so it goes before the rename.
void УбратьДругоеНаписание(const fs::path& папка, const fs::path& имя) {
    std::error_code ec;
    for (fs::directory_iterator it(папка, ec), конец; !ec && it != конец; it.increment(ec)) {
        const std::wstring другое = it->path().filename().native();
        if (другое == имя.native()) continue;
        // The exact spelling was skipped just above, so what compares equal here with case ignored
        // differs in case only: GAME.INI goes, game.ini stays.
        if (CompareStringOrdinal(другое.c_str(), -1, имя.c_str(), -1, TRUE) != CSTR_EQUAL) continue;
        std::error_code ec2;
        if (it->is_regular_file(ec2)) fs::remove(it->path(), ec2);
    }
}
#endif

// A write may take less than it was given, so the view is shortened by what was taken and the rest
// is offered again: of 100 bytes with 60 taken, the next call gets 40. Empty data succeeds without
// a call. On failure код holds the errno and the file may be partly written.
bool ЗаписатьВсё(int fd, std::string_view данные, int& код) {
    while (!данные.empty()) {
        const long long записано = Писать(fd, данные.data(), данные.size());
        if (записано < 0) {
            if (errno == EINTR) continue;
            код = errno;
            return false;
        }
        if (записано == 0) {
            // Zero bytes taken sets no errno, and trying again could loop forever, so it is
            // reported as a full disk.
            код = ENOSPC;
            return false;
        }
        данные.remove_prefix(static_cast<std::size_t>(записано));
    }
    return true;
}

} // namespace

std::optional<fs::path> КонечнаяЦель(const fs::path& путь, std::error_code& ec) {
    ec.clear();
    fs::path п = путь;
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int звено = 0; звено < 40; ++звено) {
        const fs::file_status статус = fs::symlink_status(п, ec);
        // The type is looked at as well as ec, because a missing file may set ec too. Missing is a
        // good answer here, while another failure, such as a folder that cannot be searched,
        // returns nothing and leaves ec set for the caller.
        if (ec || статус.type() == fs::file_type::not_found) {
            if (статус.type() != fs::file_type::not_found) return std::nullopt;
            ec.clear(); // nothing there yet: the write makes it
            return п;
        }
        if (!fs::is_symlink(статус)) return п;
        const fs::path на = fs::read_symlink(п, ec);
        if (ec) return std::nullopt;
        // A relative target counts from the folder of the link, not from the working folder:
        // /a/game.ini leading to ../b/g.ini becomes /a/../b/g.ini. The result may be a link again,
        // so the loop looks at it afresh.
        п = на.is_absolute() ? на : п.parent_path() / на;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

std::optional<std::string> ВернутьПапку(const fs::path& папка) {
    if (папка.empty()) return std::nullopt;
    std::error_code ec;
    // symlink_status does not follow a link, so a link that leads nowhere still counts as there
    // and no folder is made in its place.
    const fs::file_status статус = fs::symlink_status(папка, ec);
    if (статус.type() != fs::file_type::not_found) return std::nullopt;
    // create_directories gives false without an error when the folder already exists, for example
    // when another process made it just after the check. This call then made nothing, so there is
    // nothing to announce.
    if (!fs::create_directories(папка, ec) || ec) return std::nullopt;
    return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "папки %1 больше не было; создана заново"),
                       {ВТекст(папка)});
}

void УбратьВременные(const fs::path& путь) {
    std::error_code ec;
    // When the chain of links cannot be followed, the search falls back to the folder of путь
    // itself.
    const fs::path цель = КонечнаяЦель(путь, ec).value_or(путь);
    const fs::path папка = цель.parent_path().empty() ? fs::path(".") : цель.parent_path();
    // The names СоздатьВременный gives: "." + the file's name + "-PID-N-T.tmp".
    const std::string начало = "." + ВТекст(цель.filename()) + "-";
    const std::string конец = ".tmp";
    auto свой = [&](const std::string& имя) {
        // The strict size test comes first: it leaves at least one character between the two ends,
        // and without it the subtraction for середина could wrap below zero on a short name.
        if (имя.size() <= начало.size() + конец.size() || !имя.starts_with(начало) ||
            !имя.ends_with(конец))
            return false;
        const std::string_view середина(имя.data() + начало.size(),
                                        имя.size() - начало.size() - конец.size());
        // The count starts at one and each dash adds one, so "4242-1-123456" gives 3 and matches,
        // while "1-2" gives 2 and the file is left alone. Any character but a digit or a dash also
        // spares it.
        int чисел = 1;
        for (const char c : середина) {
            if (c == '-')
                ++чисел;
            else if (c < '0' || c > '9')
                return false;
        }
        return чисел == 3;
    };
    // Paths are gathered first and removed after the walk, since it is unspecified whether a
    // directory iterator notices entries removed while it runs.
    std::vector<fs::path> убрать;
    for (fs::directory_iterator it(папка, ec), всё; !ec && it != всё; it.increment(ec)) {
        std::error_code ec2;
        if (свой(ВТекст(it->path().filename())) && it->is_regular_file(ec2))
            убрать.push_back(it->path());
    }
    for (const auto& п : убрать)
        fs::remove(п, ec);
}

std::optional<Ошибка> ЗаписатьАтомарно(const fs::path& папка, const fs::path& имя,
                                       std::string_view байты,
                                       const std::function<void(const std::string&)>& сообщить) {
    const fs::path путь = папка / имя;
    auto ошибка = [&](const char* шаблон, const fs::path& где, const std::string& причина) {
        Сообщение текст{"Файлы", шаблон, {ВТекст(где), причина}};
        // The members of a braced list are initialised from left to right, so Текст() reads the
        // message before it is moved into the last one. путь is the file the caller asked for,
        // even when где names a temporary or a folder.
        return Ошибка{путь, текст.Текст(), std::move(текст)};
    };
    // No folder at all (no HOME to keep the settings in): never the working folder instead.
    if (папка.empty())
        return ошибка(MIRVAK_TR_NOOP("Файлы", "нет папки для %1: %2"), имя, ОписаниеОшибки(ENOENT));
    if (auto сказ = ВернутьПапку(папка)) {
        if (сообщить)
            сообщить(*сказ);
        else
            std::fprintf(stderr, "mirvak: %s\n", сказ->c_str());
    }
    // A link (as dotfile managers make) stays a link: the file it leads to is replaced, by a
    // temporary beside that file, so the rename never crosses a file system.
    std::error_code ec;
    // Links are followed only after the folder has been restored, so the answer fits what is on
    // disk now.
    const auto найдена = КонечнаяЦель(путь, ec);
    if (!найдена)
        return ошибка(MIRVAK_TR_NOOP("Файлы", "не удалось пройти по ссылке %1: %2"), путь,
                      ec.message());
    const fs::path цель = *найдена;
    const fs::path папкаЦели = цель.parent_path().empty() ? fs::path(".") : цель.parent_path();
    Временный в = СоздатьВременный(папкаЦели, ВТекст(цель.filename()));
    if (в.fd < 0)
        return ошибка(MIRVAK_TR_NOOP("Файлы", "не удалось создать временный файл в %1: %2"),
                      папкаЦели, ОписаниеОшибки(в.код));

    // For failures after the temporary exists. Call it once the descriptor is closed, as Windows
    // does not delete a file that is open this way. The reason arrives as finished text, so the
    // removal cannot disturb the errno it came from.
    auto сбой = [&](const char* шаблон, const std::string& причина) {
        std::error_code убран;
        fs::remove(в.путь, убран);
        return ошибка(шаблон, в.путь, причина);
    };

    int код = 0;
    if (!ЗаписатьВсё(в.fd, байты, код)) {
        Закрыть(в.fd);
        return сбой(MIRVAK_TR_NOOP("Файлы", "не удалось записать %1: %2"), ОписаниеОшибки(код));
    }
    // The data must reach the disk before the rename. In the other order a power cut could leave
    // the final name on an empty or partial file, with the old one already gone.
    if (НаДиск(в.fd) != 0) {
        // errno is saved before Закрыть, which may overwrite it.
        код = errno;
        Закрыть(в.fd);
        return сбой(MIRVAK_TR_NOOP("Файлы", "не удалось сбросить на диск %1: %2"),
                    ОписаниеОшибки(код));
    }
    // Some file systems report a delayed write error only at close, so this result counts as well.
    // The descriptor is not closed again after a failure.
    if (Закрыть(в.fd) != 0)
        return сбой(MIRVAK_TR_NOOP("Файлы", "не удалось закрыть %1: %2"), ОписаниеОшибки(errno));

#ifdef _WIN32
    // When a link was followed, the rename lands on another path, so spellings beside имя are left
    // alone.
    if (цель == путь) УбратьДругоеНаписание(папка, имя);
#endif
    // The single step that makes the new content visible: a reader of цель finds either the old
    // file or the new one. After it the temporary's name is gone and nothing is left to clean up.
    fs::rename(в.путь, цель, ec);
    if (ec) return сбой(MIRVAK_TR_NOOP("Файлы", "не удалось переименовать %1: %2"), ec.message());
    ПапкуНаДиск(папкаЦели);
    return std::nullopt;
}

bool МожноПисать(const fs::path& папка) {
    if (папка.empty()) return false;
    // A real attempt also meets read-only mounts and access lists, which permission bits alone do
    // not show. "game.ini" only forms part of the temporary's name; a file of that name is not
    // touched.
    Временный в = СоздатьВременный(папка, "game.ini");
    if (в.fd < 0) return false;
    Закрыть(в.fd);
    std::error_code ec;
    fs::remove(в.путь, ec);
    return true;
}

bool ЕстьФайл(const fs::path& папка, const fs::path& имя) {
    std::error_code ec;
    // The folder is listed rather than asked for the name, because a file system that ignores case
    // would answer yes to game.ini when it holds GAME.INI. A folder that cannot be listed gives
    // false.
    for (fs::directory_iterator it(папка, ec), конец; !ec && it != конец; it.increment(ec)) {
        // The stored name, byte for byte: "GAME.INI" is another file.
        if (it->path().filename().native() != имя.native()) continue;
        std::error_code ec2;
        return it->is_regular_file(ec2) && !Скрытый(it->path());
    }
    return false;
}

std::string НеФайл(const fs::path& папка, const fs::path& имя) {
    std::error_code ec;
    const fs::file_status статус = fs::status(папка / имя, ec);
    // Tested before ec, since a missing file may set ec too and must still give the empty answer.
    if (статус.type() == fs::file_type::not_found) return {};
    if (ec) return ec.message();
    if (fs::is_regular_file(статус)) return {};
    return std::make_error_code(fs::is_directory(статус) ? std::errc::is_a_directory
                                                         : std::errc::invalid_argument)
        .message();
}

Прочитанное ПрочитатьНачало(const fs::path& путь, std::size_t предел) {
    Прочитанное итог;
    const int fd = ОткрытьДляЧтения(путь);
    if (fd < 0) {
        итог.код = errno;
        return итог;
    }
    // One byte more than the limit: with предел 100 the buffer holds 101, and a result of 101
    // bytes tells the caller that the file goes on.
    итог.байты.assign(предел + 1, '\0');
    std::size_t прочитано = 0;
    while (прочитано < итог.байты.size()) {
        const long long n =
            Читать(fd, итог.байты.data() + прочитано, итог.байты.size() - прочитано);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            итог.код = errno;
            Закрыть(fd);
            // What was read before the failure is dropped, so a caller cannot take part of a file
            // for the whole.
            итог.байты.clear();
            return итог;
        }
        if (n == 0) break;
        прочитано += static_cast<std::size_t>(n);
    }
    Закрыть(fd);
    // Cuts off the zero bytes of the buffer that no read filled; an empty file ends as an empty
    // string with код 0.
    итог.байты.resize(прочитано);
    return итог;
}

Отложенный ОтложитьВсторону(const fs::path& папкаФайла, const fs::path& имяФайла) {
    std::error_code ec;
    // A link: the file at its end goes, beside itself; the link stays for the fresh file.
    const fs::path путь =
        КонечнаяЦель(папкаФайла / имяФайла, ec).value_or(папкаФайла / имяФайла);
    ec.clear();
    const fs::path папка = путь.parent_path();
    const std::u8string bad = путь.filename().u8string() + u8".bad";
    fs::path куда = папка / fs::path(bad);
    // Tries .bad, then .bad.1 up to .bad.1000. The loop also ends when .bad.1000 has been chosen
    // but not yet looked at, so the check below it tells a free last name from a full set, and
    // only the full set gives file_exists.
    for (int n = 1; fs::exists(fs::symlink_status(куда, ec)) && n <= 1000; ++n)
        куда = папка / fs::path(bad + u8"." + fs::path(std::to_string(n)).u8string());
    if (fs::exists(fs::symlink_status(куда, ec)))
        return {куда, std::make_error_code(std::errc::file_exists)};
    ec.clear();
    fs::rename(путь, куда, ec);
    return {куда, ec};
}

Отложенный ОтложитьИСказать(const fs::path& папка, const fs::path& имя, const std::string& причина,
                            const char* перенесён, const char* неПеренесён,
                            const std::function<void(const std::string&)>& сообщить) {
    // сообщить must hold a function here: unlike in ЗаписатьАтомарно, there is no standard error
    // to fall back on, and calling an empty std::function throws.
    const fs::path путь = папка / имя;
    auto отложен = ОтложитьВсторону(папка, имя);
    if (отложен.ошибка)
        сообщить(ТекстИгрока("Файлы", неПеренесён,
                             {ВТекст(путь), причина, ВТекст(отложен.куда), отложен.ошибка.message()}));
    else
        сообщить(ТекстИгрока("Файлы", перенесён, {ВТекст(путь), причина, ВТекст(отложен.куда)}));
    return отложен;
}

} // namespace Файлы

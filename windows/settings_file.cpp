// game.ini: parsing, checking, the exact lookup, the atomic write and the choice of folder.
#include "windows/settings_file.h"

#include "rules/game_state.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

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

namespace ФайлНастроек {
namespace {

// Goes through UTF-8 rather than path::string(), which on Windows converts to the narrow code page
// and can fail on letters it lacks. The bytes are copied unchanged, so messages can join paths
// with the Russian literals.
std::string ВТекст(const fs::path& путь) {
    const std::u8string u = путь.u8string();
    return std::string(u.begin(), u.end());
}

std::string ОписаниеОшибки(int код) {
    return std::generic_category().message(код);
}

// ---- Parsing -------------------------------------------------------------------------------

enum class Вид { Нет, Пусто, НеЧисло, Вне16, Число };

// The outcome of one line. число means something only when вид is Число, and is 0 otherwise. текст
// is a view into the caller's buffer, so it must not outlive the text being parsed.
struct ЧислоСтроки {
    Вид вид = Вид::Нет;
    int число = 0;
    std::string_view текст;
};

bool Пробел(char c) {
    return c == ' ' || c == '\t';
}

// Accepts optional blanks, one optional sign, decimal digits and optional blanks, with nothing
// else on the line. The sign must touch the digits: " -5 " gives -5, while "- 5" is not a number.
ЧислоСтроки РазобратьСтроку(std::string_view строка) {
    ЧислоСтроки поле{Вид::НеЧисло, 0, строка};
    std::size_t i = 0;
    while (i < строка.size() && Пробел(строка[i]))
        ++i;
    if (i == строка.size()) return {Вид::Пусто, 0, строка};
    bool минус = false;
    if (строка[i] == '-' || строка[i] == '+') {
        минус = строка[i] == '-';
        ++i;
    }
    const std::size_t начало = i;
    long значение = 0;
    // The largest value that still grows is 32768, so the result never exceeds 327689 and fits
    // even a 32-bit long. "99999" is stored in full and then stops growing, and any later digits
    // are only skipped.
    while (i < строка.size() && строка[i] >= '0' && строка[i] <= '9') {
        // Saturating: a long run of digits must not overflow, only be out of range.
        if (значение <= 32768) значение = значение * 10 + (строка[i] - '0');
        ++i;
    }
    // No digit was consumed, as with "abc" or a lone "-".
    if (i == начало) return поле;
    while (i < строка.size() && Пробел(строка[i]))
        ++i;
    // Leftover characters reject the whole line, so "12x" or "8.5" is never read as 12 or 8.
    if (i != строка.size()) return поле;
    if (минус) значение = -значение;
    // Checked after the sign is applied because the range is lopsided: "-32768" passes, "32768"
    // does not.
    if (значение < -32768 || значение > 32767) return {Вид::Вне16, 0, строка};
    return {Вид::Число, static_cast<int>(значение), строка};
}

// Bad bytes are shown escaped and cut short, so a binary file gives a readable, short message.
std::string Цитата(std::string_view текст) {
    constexpr std::size_t Предел = 16;
    static constexpr char Цифры[] = "0123456789abcdef";
    std::string итог = "«";
    for (std::size_t i = 0; i < текст.size() && i < Предел; ++i) {
        // Plain char may be signed, and a byte from 0x80 up would then give a negative index into
        // Цифры below. Byte 0xD0 comes out as \xd0.
        const auto c = static_cast<unsigned char>(текст[i]);
        if (c >= 0x20 && c < 0x7f) {
            итог += static_cast<char>(c);
        } else {
            итог += "\\x";
            итог += Цифры[c >> 4];
            итог += Цифры[c & 15];
        }
    }
    if (текст.size() > Предел) итог += "…";
    return итог + "»";
}

// Indexed by the zero-based line number, so the order is that of the lines in the file and must
// match both Разобрать and Текст.
constexpr const char* Названия[5] = {"звуковая схема", "уровень", "высота", "ширина", "число мин"};

std::string Строка(int номер) {
    return "строка " + std::to_string(номер + 1) + " (" + Названия[номер] + ")";
}

// Why a line could not give a 16-bit number, or an empty string when it did.
std::string Изъян(int номер, const ЧислоСтроки& поле) {
    switch (поле.вид) {
    case Вид::Нет:
        return Строка(номер) + " отсутствует";
    case Вид::Пусто:
        return Строка(номер) + " пуста";
    case Вид::НеЧисло:
        return Строка(номер) + " " + Цитата(поле.текст) + " — не целое число";
    case Вид::Вне16:
        return Строка(номер) + " " + Цитата(поле.текст) + " — вне -32768..32767";
    case Вид::Число:
        break;
    }
    return {};
}

// Both bounds are inclusive. As with Изъян, an empty string means the value is acceptable.
std::string ВнеПределов(int номер, int число, int наименьшее, int наибольшее) {
    if (число >= наименьшее && число <= наибольшее) return {};
    return Строка(номер) + " " + std::to_string(число) + " — вне " + std::to_string(наименьшее) +
           ".." + std::to_string(наибольшее);
}

} // namespace

// Works in two passes: it first classifies up to five lines, then turns them into values and
// messages. It never fails as a whole, because whatever can't be used is replaced by defaults and
// explained in сообщения. Lines after the fifth are ignored.
Разбор Разобрать(std::string_view текст, std::string_view имя) {
    ЧислоСтроки поля[5];
    std::size_t позиция = 0;
    for (auto& поле : поля) {
        // Lines not reached keep Вид::Нет and are reported as missing. A final newline does not
        // start another line: "1\r\n1\r\n" has two lines, not a blank third.
        if (позиция >= текст.size()) break;
        std::size_t конец = текст.find('\n', позиция);
        if (конец == std::string_view::npos) конец = текст.size();
        std::string_view строка = текст.substr(позиция, конец - позиция);
        // Endings of both CRLF and LF are accepted; without this the '\r' would count as a stray
        // character and spoil the number.
        if (!строка.empty() && строка.back() == '\r') строка.remove_suffix(1);
        поле = РазобратьСтроку(строка);
        // For a last line without a newline this is one past the size, which ends the loop at the
        // next check.
        позиция = конец + 1;
    }

    Разбор итог;
    const std::string начало = std::string(имя) + ": ";
    const Значения умолчания;

    // The first two lines stand alone: a bad one takes its own default and leaves the other values
    // untouched. Any 16-bit number is accepted here, with no narrower range.
    auto одиночное = [&](int номер, std::int16_t& куда, std::int16_t умолчание) {
        const std::string изъян = Изъян(номер, поля[номер]);
        if (изъян.empty()) {
            куда = static_cast<std::int16_t>(поля[номер].число);
        } else {
            куда = умолчание;
            итог.сообщения.push_back(начало + изъян + "; взято " + std::to_string(умолчание));
        }
    };
    одиночное(0, итог.значения.СхемаЗвука, умолчания.СхемаЗвука);
    одиночное(1, итог.значения.Уровень, умолчания.Уровень);

    // Height, width and mines only make sense together: one bad value resets all three.
    std::vector<std::string> изъяны;
    for (int номер = 2; номер < 5; ++номер) {
        std::string изъян = Изъян(номер, поля[номер]);
        if (!изъян.empty()) изъяны.push_back(std::move(изъян));
    }
    // Ranges are checked only when all three lines hold numbers. A line that failed has число 0,
    // which would otherwise draw a second, misleading complaint about its range.
    if (изъяны.empty()) {
        const int высота = поля[2].число, ширина = поля[3].число, мины = поля[4].число;
        for (std::string изъян : {ВнеПределов(2, высота, 1, НаибольшаяВысота),
                                  ВнеПределов(3, ширина, 1, НаибольшаяШирина)})
            if (!изъян.empty()) изъяны.push_back(std::move(изъян));
        // The cell count is meaningful only once both sides are in range. On an 8 × 8 field the
        // limit is 64: 64 mines pass, 65 do not.
        if (изъяны.empty()) {
            const int клеток = высота * ширина;
            if (мины < 0)
                изъяны.push_back(Строка(4) + " " + std::to_string(мины) + " — меньше 0");
            else if (мины > клеток)
                изъяны.push_back(Строка(4) + " " + std::to_string(мины) + " — больше " +
                                 std::to_string(клеток) + " клеток поля " + std::to_string(ширина) +
                                 " × " + std::to_string(высота));
        }
    }
    if (изъяны.empty()) {
        итог.значения.Высота = static_cast<std::int16_t>(поля[2].число);
        итог.значения.Ширина = static_cast<std::int16_t>(поля[3].число);
        итог.значения.ЧислоМин = static_cast<std::int16_t>(поля[4].число);
    } else {
        // Nothing is assigned in this branch because итог.значения still holds its defaults from
        // construction. All the faults found go into a single message, separated by commas.
        std::string сообщение = начало;
        for (std::size_t i = 0; i < изъяны.size(); ++i)
            сообщение += (i ? ", " : "") + изъяны[i];
        сообщение += "; высота, ширина и число мин взяты " + std::to_string(умолчания.Высота) +
                     ", " + std::to_string(умолчания.Ширина) + ", " +
                     std::to_string(умолчания.ЧислоМин);
        итог.сообщения.push_back(std::move(сообщение));
    }
    return итог;
}

// The inverse of Разобрать, with the same order and one number per line. The values 1, 1, 8, 8, 10
// become "1\r\n1\r\n8\r\n8\r\n10\r\n".
std::string Текст(const Значения& з) {
    std::string текст;
    for (std::int16_t v : {з.СхемаЗвука, з.Уровень, з.Высота, з.Ширина, з.ЧислоМин})
        текст += std::to_string(v) + "\r\n";
    return текст;
}

// ---- The few file operations the standard library does not give -------------------------------

namespace {

#ifdef _WIN32
// _O_EXCL makes creation fail with EEXIST if the name is taken, which СоздатьВременный relies on
// for its retry. _O_BINARY keeps the "\r\n" from Текст from being written as "\r\r\n".
int ОткрытьНовый(const fs::path& путь) {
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
// If the attributes can't be read the answer is false, so ЕстьФайл does not discard a file on that
// account.
bool Скрытый(const fs::path& путь) {
    const DWORD признаки = GetFileAttributesW(путь.c_str());
    return признаки != INVALID_FILE_ATTRIBUTES &&
           (признаки & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}
#else
// O_EXCL gives the same EEXIST answer as on Windows. The mode 0666 is narrowed by the process
// umask, and the renamed game.ini keeps the resulting permissions.
int ОткрытьНовый(const fs::path& путь) {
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

// A plain record with no destructor: whoever receives fd >= 0 must close it and then remove or
// rename путь.
struct Временный {
    int fd = -1;
    fs::path путь;
    int код = 0; // errno when fd < 0
};

// A new file of a name no other writer uses: a leftover of a killed run is never reused or read.
Временный СоздатьВременный(const fs::path& папка) {
    static unsigned long счётчик = 0;
    Временный в;
    for (int попытка = 0; попытка < 32; ++попытка) {
        const auto время = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        // Process number, running counter and clock remainder together make the name. The counter
        // grows on every attempt, so a retry after a collision always tries another name.
        const std::string имя = ".game.ini-" + std::to_string(Процесс()) + "-" +
                                std::to_string(++счётчик) + "-" + std::to_string(время % 1000000) +
                                ".tmp";
        в.путь = папка / имя;
        в.fd = ОткрытьНовый(в.путь);
        if (в.fd >= 0) return в;
        в.код = errno;
        // Only a taken name is worth another try. Errors such as a missing folder or denied access
        // would just repeat, so the loop stops with their code kept in код.
        if (в.код != EEXIST) break;
    }
    return в;
}

// One call may write only part of the data, so the loop drops what was accepted and continues with
// the rest. код is set only when the result is false.
bool ЗаписатьВсё(int fd, std::string_view данные, int& код) {
    while (!данные.empty()) {
        const long long записано = Писать(fd, данные.data(), данные.size());
        if (записано < 0) {
            if (errno == EINTR) continue;
            код = errno;
            return false;
        }
        // Zero bytes accepted sets no errno and makes no progress, so it is reported as a full
        // disk instead of looping forever.
        if (записано == 0) {
            код = ENOSPC;
            return false;
        }
        данные.remove_prefix(static_cast<std::size_t>(записано));
    }
    return true;
}

} // namespace

// game.ini is touched only by the final rename, so a failure before it leaves the old file as it
// was. The order is create, write, flush, close, rename; nullopt means success.
std::optional<Ошибка> Записать(const fs::path& папка, const Значения& значения) {
    const fs::path цель = папка / fs::path(std::u8string(u8"game.ini"));
    Временный в = СоздатьВременный(папка);
    if (в.fd < 0)
        return Ошибка{цель, "не удалось создать временный файл в " + ВТекст(папка) + ": " +
                                ОписаниеОшибки(в.код)};

    // Call this only after the descriptor is closed, since Windows refuses to delete a file held
    // open this way. An error from the removal is dropped so that the original cause is the one
    // reported.
    auto сбой = [&](const std::string& шаг, const std::string& причина) {
        std::error_code ec;
        fs::remove(в.путь, ec);
        return Ошибка{цель, шаг + " " + ВТекст(в.путь) + ": " + причина};
    };

    int код = 0;
    if (!ЗаписатьВсё(в.fd, Текст(значения), код)) {
        Закрыть(в.fd);
        return сбой("не удалось записать", ОписаниеОшибки(код));
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the name
    // game.ini on an empty or partial file.
    if (НаДиск(в.fd) != 0) {
        // Saved before Закрыть, which may overwrite errno.
        код = errno;
        Закрыть(в.fd);
        return сбой("не удалось сбросить на диск", ОписаниеОшибки(код));
    }
    // Closing can still report a delayed write error, so its result counts before the old file is
    // replaced.
    if (Закрыть(в.fd) != 0) return сбой("не удалось закрыть", ОписаниеОшибки(errno));

    std::error_code ec;
    fs::rename(в.путь, цель, ec);
    if (ec) return сбой("не удалось переименовать", ec.message());
    ПапкуНаДиск(папка);
    return std::nullopt;
}

// Tries a real creation, because permission bits alone don't reveal access lists or read-only
// mounts. It uses the same step that Записать starts with and does not touch game.ini.
bool МожноПисать(const fs::path& папка) {
    Временный в = СоздатьВременный(папка);
    if (в.fd < 0) return false;
    Закрыть(в.fd);
    std::error_code ec;
    fs::remove(в.путь, ec);
    return true;
}

// ---- Reading -------------------------------------------------------------------------------

bool ЕстьФайл(const fs::path& папка) {
    const fs::path имя = fs::path(std::u8string(u8"game.ini"));
    std::error_code ec;
    // The error_code forms turn a missing or unreadable folder into "no file" instead of an
    // exception.
    for (fs::directory_iterator it(папка, ec), конец; !ec && it != конец; it.increment(ec)) {
        // The stored name, byte for byte: "GAME.INI" is another file.
        if (it->path().filename().native() != имя.native()) continue;
        // The name has matched, so the answer is final: a folder called game.ini, or a hidden or
        // system file on Windows, counts as absent.
        std::error_code ec2;
        return it->is_regular_file(ec2) && !Скрытый(it->path());
    }
    return false;
}

// Three outcomes: no file gives defaults with найден false and no message; an unreadable file
// gives defaults, найден true and one message; otherwise the values and messages come from
// Разобрать.
Загрузка Прочитать(const fs::path& папка) {
    Загрузка итог;
    if (!ЕстьФайл(папка)) return итог;
    итог.найден = true;

    const fs::path путь = папка / fs::path(std::u8string(u8"game.ini"));
    const std::string имя = ВТекст(путь);
    auto неПрочитан = [&](int код) {
        итог.сообщения.push_back(имя + ": не удалось прочитать (" + ОписаниеОшибки(код) +
                                 "); взяты значения по умолчанию 1, 1, 8, 8, 10");
        return итог;
    };

    const int fd = ОткрытьДляЧтения(путь);
    if (fd < 0) return неПрочитан(errno);
    // The one extra byte tells a file of exactly НаибольшийРазмер bytes from a longer one without
    // asking for its size.
    std::string текст(НаибольшийРазмер + 1, '\0');
    std::size_t прочитано = 0;
    while (прочитано < текст.size()) {
        const long long n = Читать(fd, текст.data() + прочитано, текст.size() - прочитано);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int код = errno;
            Закрыть(fd);
            return неПрочитан(код);
        }
        if (n == 0) break;
        прочитано += static_cast<std::size_t>(n);
    }
    Закрыть(fd);
    текст.resize(прочитано);
    // A file longer than any real game.ini: keep only its whole lines, so a number cut at the
    // edge is never read as a smaller one.
    if (текст.size() > НаибольшийРазмер) {
        // Searches back from the last byte within the limit and keeps the newline it finds. With
        // no newline there the text becomes empty, and all five lines are then reported as
        // missing.
        const std::size_t конец = текст.rfind('\n', НаибольшийРазмер - 1);
        текст.resize(конец == std::string::npos ? 0 : конец + 1);
    }

    Разбор разбор = Разобрать(текст, имя);
    итог.значения = разбор.значения;
    итог.сообщения = std::move(разбор.сообщения);
    return итог;
}

// ---- The choice of folder ------------------------------------------------------------------

fs::path ПапкаПользователя() {
#ifdef _WIN32
    // An unset and an empty variable are treated alike; the empty path returned tells ВыбратьПапку
    // that there is no user folder.
    const wchar_t* данные = _wgetenv(L"APPDATA");
    if (!данные || !*данные) return {};
    return fs::path(данные) / fs::path(std::u8string(u8"Мирвак"));
#else
    // A relative XDG_CONFIG_HOME is to be ignored: it would move with the working folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        const fs::path путь(xdg);
        if (путь.is_absolute()) return путь / "mirvak";
    }
    // Reached when XDG_CONFIG_HOME is unset, empty or relative.
    if (const char* дом = std::getenv("HOME"); дом && *дом) return fs::path(дом) / ".config/mirvak";
    return {};
#endif
}

fs::path ВыбратьПапку(const fs::path& папкаПрограммы) {
    // An existing game.ini keeps the program's folder even if it can't be written to. The write
    // test runs only when there is no such file.
    if (ЕстьФайл(папкаПрограммы) || МожноПисать(папкаПрограммы)) return папкаПрограммы;
    const fs::path своя = ПапкаПользователя();
    if (своя.empty()) return папкаПрограммы;
    // A folder that cannot be made is still returned: the write at exit then names it and why.
    std::error_code ec;
    fs::create_directories(своя, ec);
    return своя;
}

} // namespace ФайлНастроек

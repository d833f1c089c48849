// Where game.ini lives: the program's own folder when it can be kept there, else the player's.
#include "platform/settings_folder.h"

#include "platform/atomic_file.h"
#include "platform/settings_text.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace ФайлНастроек {

fs::path ПапкаПользователя() {
#ifdef _WIN32
    const wchar_t* данные = _wgetenv(L"APPDATA");
    if (!данные || !*данные) return {};
    return fs::path(данные) / "mirvak";
#else
    // A relative XDG_CONFIG_HOME is to be ignored: it would move with the working folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        const fs::path путь(xdg);
        if (путь.is_absolute()) return путь / "mirvak";
    }
    if (const char* дом = std::getenv("HOME"); дом && *дом) return fs::path(дом) / ".config/mirvak";
    return {};
#endif
}

fs::path ВыбратьПапку(const fs::path& папкаПрограммы) {
    if (ЕстьФайл(папкаПрограммы) || Файлы::МожноПисать(папкаПрограммы)) return папкаПрограммы;
    const fs::path своя = ПапкаПользователя();
    if (своя.empty()) return папкаПрограммы;
    // A folder that cannot be made is still returned: the write at exit then names it and why.
    std::error_code ec;
    fs::create_directories(своя, ec);
    return своя;
}

} // namespace ФайлНастроек

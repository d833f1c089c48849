// Where game.ini lives: the program's own folder when it can be kept there, else the player's.
#include "platform/settings_folder.h"

#include "platform/atomic_file.h"
#include "platform/settings_text.h"

#include <cstdlib>
#include <optional>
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

namespace {

// The last change of папка/game.ini, or nothing when the folder holds no such file.
std::optional<fs::file_time_type> Изменён(const fs::path& папка) {
    if (!ЕстьФайл(папка)) return std::nullopt;
    std::error_code ec;
    const auto когда = fs::last_write_time(папка / fs::path(std::u8string(u8"game.ini")), ec);
    if (ec) return fs::file_time_type::min();
    return когда;
}

} // namespace

bool Установлена(const fs::path& папкаПрограммы) {
    return Файлы::ЕстьФайл(папкаПрограммы, fs::path(std::string(ЗнакУстановки)));
}

МестаНастроек ВыбратьМеста(const fs::path& папкаПрограммы) {
    const bool установлена = Установлена(папкаПрограммы);
    if (!установлена && Файлы::МожноПисать(папкаПрограммы))
        return {папкаПрограммы, папкаПрограммы, false, false};
    const fs::path своя = ПапкаПользователя();
    if (своя.empty()) return {папкаПрограммы, установлена ? fs::path() : папкаПрограммы, false,
                              установлена};
    // A folder that cannot be made is still returned: the write at exit then names it and why.
    std::error_code ec;
    fs::create_directories(своя, ec);
    const auto программы = Изменён(папкаПрограммы), пользователя = Изменён(своя);
    // Installed: the player's own file whenever there is one, however old, so a file that an
    // earlier version left in the program folder never overrides it.
    const bool изПрограммы = установлена
                                 ? (программы && !пользователя)
                                 : (программы && (!пользователя || *программы > *пользователя));
    if (изПрограммы) return {папкаПрограммы, своя, true, установлена};
    return {своя, своя, false, установлена};
}

fs::path ПапкаЧтения(const МестаНастроек& места, const fs::path& имя) {
    if (места.запись.empty()) return места.чтение;
    std::error_code ec;
    const auto статус = fs::symlink_status(места.запись / имя, ec);
    if (статус.type() != fs::file_type::not_found && статус.type() != fs::file_type::none)
        return места.запись;
    return места.чтение;
}

} // namespace ФайлНастроек

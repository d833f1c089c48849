// Reading the sound files and handing their images to the player.
#include "sound/sound.h"

#include <cstdio>

namespace Звуковой {

std::string ПрочитатьФайл(const std::filesystem::path& путь) {
    // C's own files, not a stream: an ifstream brings the stream and locale machinery of the
    // C++ library into memory at the start, for the few kilobytes of a sound.
#ifdef _WIN32
    std::FILE* файл = _wfopen(путь.c_str(), L"rb");
#else
    std::FILE* файл = std::fopen(путь.c_str(), "rb");
#endif
    if (!файл) return {};
    std::string результат;
    bool сбой = false;
    try {
        char блок[4096];
        std::size_t прочитано;
        while ((прочитано = std::fread(блок, 1, sizeof блок, файл)) > 0)
            результат.append(блок, прочитано);
        // An end of file ends a good read; an error is a read that failed (a folder, a device).
        сбой = std::ferror(файл) != 0;
    } catch (...) {
        // Sound is never worth a crash: a file too big for memory plays nothing too.
        сбой = true;
    }
    std::fclose(файл);
    if (сбой) return {};
    return результат;
}

void ИгратьИзПамяти(Проигрыватель& проигрыватель, const std::string& образ, std::int16_t) {
    if (образ.empty()) return;
    проигрыватель.Остановить();
    проигрыватель.Играть(образ);
}

std::filesystem::path ПутьЗвука(const std::filesystem::path& папка, std::string_view имя,
                                std::int16_t схема) {
    std::string файл(имя);
    if (схема == 2) файл += "1";
    файл += ".wav";
    const std::u8string utf8(reinterpret_cast<const char8_t*>(файл.data()), файл.size());
    return папка / "wav" / std::filesystem::path(utf8);
}

void ИгратьЗвук(Игра& игра, const std::filesystem::path& папка, Проигрыватель& проигрыватель,
                std::string_view имя) {
    if (игра.СхемаЗвука == 0) return;
    // The old image goes only after its sound has been stopped.
    проигрыватель.Остановить();
    игра.ЗвукВПамяти = ПрочитатьФайл(ПутьЗвука(папка, имя, игра.СхемаЗвука));
    ИгратьИзПамяти(проигрыватель, игра.ЗвукВПамяти, 1);
}

} // namespace Звуковой

// Reading the sound files and handing their images to the player.
#include "sound/sound.h"

#include <fstream>

namespace Звуковой {

std::string ПрочитатьФайл(const std::filesystem::path& путь) {
    try {
        std::ifstream файл(путь, std::ios::binary);
        if (!файл.is_open()) return {};
        std::string результат;
        char блок[1024];
        do {
            файл.read(блок, sizeof блок);
            результат.append(блок, static_cast<std::size_t>(файл.gcount()));
        } while (файл);
        // eof ends a good read; bad is a read that failed (a folder, a device error).
        if (файл.bad() || !файл.eof()) return {};
        return результат;
    } catch (...) {
        // Sound is never worth a crash: a file too big for memory plays nothing too.
        return {};
    }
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

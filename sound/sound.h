// The game's named sounds: a wave file per name and scheme, read anew and played from memory.
#pragma once

#include "core/game_state.h"
#include "core/ports.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Звуковой {

// What the game needs of a sound player. Neither call may fail or block for long.
class Проигрыватель {
  public:
    virtual ~Проигрыватель() = default;
    // Cuts off the sound in progress, if any.
    virtual void Остановить() = 0;
    // Starts a wave image held in memory and returns at once; the sound plays on by itself.
    // An image the player cannot decode plays nothing.
    virtual void Играть(std::string_view образ) = 0;
    // The program has shown its first frame: a player that loads a library may do so now.
    virtual void Начать() {}
};

// The whole file, read in blocks of 1024 bytes; empty when it cannot be opened or read.
std::string ПрочитатьФайл(const std::filesystem::path& путь);

// Plays образ unless it is empty, cutting off the sound before it. The player here is always
// asynchronous and plays from memory, so флаги (1 at the one call) changes nothing.
void ИгратьИзПамяти(Проигрыватель& проигрыватель, const std::string& образ, std::int16_t флаги);

// папка + "wav/" + имя (+ "1" in the second scheme) + ".wav"; имя is UTF-8.
std::filesystem::path ПутьЗвука(const std::filesystem::path& папка, std::string_view имя,
                                std::int16_t схема);

// Plays the named sound in игра.СхемаЗвука, keeping its image in игра.ЗвукВПамяти.
void ИгратьЗвук(Игра& игра, const std::filesystem::path& папка, Проигрыватель& проигрыватель,
                std::string_view имя);

// The game's sound port: plug it into игра.звуки. Holds references: игра and проигрыватель
// must outlive it.
class ЗвукиИгры final : public Звуки {
  public:
    ЗвукиИгры(Игра& игра, std::filesystem::path папкаПрограммы, Проигрыватель& проигрыватель)
        : игра_(игра), папка_(std::move(папкаПрограммы)), проигрыватель_(проигрыватель) {}
    void ИгратьЗвук(std::string_view имя) override {
        Звуковой::ИгратьЗвук(игра_, папка_, проигрыватель_, имя);
    }

  private:
    Игра& игра_;
    std::filesystem::path папка_;
    Проигрыватель& проигрыватель_;
};

// The real player over SDL2 (a silent one in a build without SDL2). Returns at once: SDL2 is
// loaded on a thread of the player's own after Начать() (the first frame). Without SDL2 or
// without a working device the game stays silent; this never fails.
std::unique_ptr<Проигрыватель> СоздатьПроигрыватель();

} // namespace Звуковой

// The sound player over SDL2's audio queue, with what its tests need to watch it.
#pragma once

#include "sound/sound.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Звуковой {

// SDL2 is loaded at run time on a thread of the player's own, so the program's start neither
// links nor waits for it: requests made meanwhile wait on that thread, never on the caller,
// and play in their order once it is there. Every SDL call happens on that thread. A newer
// request replaces one not yet carried out, as it would cut it off anyway. The audio device
// is open only while there is something to play: it closes a moment after its queue has
// drained (an open device wakes the machine for every buffer of silence) and opens again at
// the next sound, and SDL's audio part stops with it. Each sound is converted whole to the
// device's own rate and channels by the player itself. Only one player at a time owns SDL's
// audio; another stays silent. Without SDL2's library the player takes every request and
// plays nothing; without a device (no sound server, or one gone away) a sound plays nothing,
// and a sound at least a second after the last failed attempt tries the device again.
class ПроигрывательSDL final : public Проигрыватель {
  public:
    struct Настройка {
        // The library to load: SDL2's, under its name on this system.
        std::string библиотека;
        // Whether the library waits for Начать() before it loads (the program's first frame);
        // without a call it loads after задержка all the same.
        bool ждатьНачала = false;
        std::chrono::milliseconds задержка{3000};
        // How long the device stays open once its queue is empty: its own buffers still play.
        std::chrono::milliseconds послеЗвука{200};
        // How long after a device failed to open the next sound tries again.
        std::chrono::milliseconds повтор{1000};
        // Whether the end of the player closes the device and waits for its thread. The
        // program's own player is ended by the process alone: the sound is cut off all the
        // same, and Ctrl+Q does not wait for SDL's threads.
        bool убрать = true;
    };
    static std::string БиблиотекаSDL();

    ПроигрывательSDL();
    explicit ПроигрывательSDL(Настройка настройка);
    ~ПроигрывательSDL() override;
    ПроигрывательSDL(const ПроигрывательSDL&) = delete;
    ПроигрывательSDL& operator=(const ПроигрывательSDL&) = delete;

    void Остановить() override;
    void Играть(std::string_view образ) override;
    void Начать() override;

    // Waits until the library has been tried and every request so far carried out.
    void Дождаться();
    // Whether SDL2 loaded and its audio started at the last attempt; waits for the first.
    bool Звучит();
    // Whether the library has been loaded (without waiting).
    bool Загружена();
    // Whether the audio device is open now, how many times it has been opened, and how many
    // times that has been tried.
    bool УстройствоОткрыто();
    int Открытий();
    int Попыток();
    // The time the last opening of the device took, from the request to its sound queued.
    std::chrono::microseconds ПоследнееОткрытие();

    // The wave image as the player hands it to a device of that rate and channels (signed
    // 16-bit, interleaved); empty without SDL2's library or for an image it cannot decode.
    static std::vector<std::int16_t> ПеревестиОбраз(std::string_view образ, int частота,
                                                    int каналов);

  private:
    struct Данные;
    std::shared_ptr<Данные> д_;
};

} // namespace Звуковой

// The sound player over SDL2_mixer, with what its tests need to watch it.
#pragma once

#include "sound/sound.h"

#include <memory>

namespace Звуковой {

// Starts SDL's audio part and opens the device on a thread of its own, so that creating it
// costs the window nothing; requests made meanwhile wait on that thread, never on the caller.
// Every SDL call happens on that thread. A newer request replaces one not yet carried out,
// as it would cut it off anyway. Only one player at a time owns the mixer; another stays
// silent.
class ПроигрывательSDL final : public Проигрыватель {
  public:
    ПроигрывательSDL();
    ~ПроигрывательSDL() override;
    ПроигрывательSDL(const ПроигрывательSDL&) = delete;
    ПроигрывательSDL& operator=(const ПроигрывательSDL&) = delete;

    void Остановить() override;
    void Играть(std::string_view образ) override;

    // Waits until the device has been tried and every request so far carried out.
    void Дождаться();
    // Whether the device opened; waits for the attempt.
    bool Звучит();

  private:
    struct Данные;
    std::unique_ptr<Данные> д_;
};

} // namespace Звуковой

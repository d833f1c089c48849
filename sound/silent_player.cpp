// The player of a build without SDL2: every request is taken and nothing sounds, as on a
// machine without a sound card. Sound is a nicety; the game plays the same without it.
#include "sound/sound.h"

namespace Звуковой {

namespace {

class БезЗвука final : public Проигрыватель {
  public:
    void Остановить() override {}
    void Играть(std::string_view) override {}
};

} // namespace

std::unique_ptr<Проигрыватель> СоздатьПроигрыватель() {
    return std::make_unique<БезЗвука>();
}

} // namespace Звуковой

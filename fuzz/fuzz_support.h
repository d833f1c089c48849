// What the fuzz targets share: a game with silent ports, a few moves driven by the input, and
// the board's invariants. A broken invariant aborts, which libFuzzer reports as a crash.
#pragma once

#include "core/game_state.h"
#include "drawing/null_surface.h"

#include <cstddef>
#include <cstdint>

namespace Фазз {

// Reads bytes off the fuzzer's input; past its end it gives zeros.
class Байты {
  public:
    Байты(const std::uint8_t* данные, std::size_t размер) : д_(данные), n_(размер) {}
    std::uint8_t Байт() { return i_ < n_ ? д_[i_++] : 0; }
    int Число16() { return Байт() | (Байт() << 8); }
    // A value in от..до.
    int Из(int от, int до) {
        const unsigned ширина = static_cast<unsigned>(до - от) + 1u;
        const unsigned v = static_cast<unsigned>(Число16()) | (static_cast<unsigned>(Байт()) << 16);
        return от + static_cast<int>(v % ширина);
    }
    bool Конец() const { return i_ >= n_; }

  private:
    const std::uint8_t* д_;
    std::size_t n_;
    std::size_t i_ = 0;
};

class СчётПобед final : public ОкноИгры {
  public:
    long long побед = 0;
    void Подпись(int, std::string_view) override {}
    void Часы(bool) override {}
    void ПоказатьПобеду() override { ++побед; }
    void Разместить(const Раскладка&) override {}
};

// A small generator of its own, so a run depends on the input alone.
class Случай final : public Случайные {
  public:
    explicit Случай(std::uint64_t семя) : с_(семя * 2654435761u + 1) {}
    void Засеять() override {}
    float Следующее() override {
        с_ = с_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(с_ >> 40) * 0x1p-24f;
    }

  private:
    std::uint64_t с_;
};

// A game on a null surface whose window port counts victories.
struct ИграБезОкна {
    explicit ИграБезОкна(std::uint64_t семя = 1) : случай(семя) {
        игра.окно = &поверхность;
        игра.форма = &окно;
        игра.случайные = &случай;
    }
    ИграБезОкна(const ИграБезОкна&) = delete;
    ИграБезОкна& operator=(const ИграБезОкна&) = delete;
    НулеваяПоверхность поверхность;
    СчётПобед окно;
    Случай случай;
    Игра игра;
};

// Aborts with a message on stderr when the board breaks a rule of the game.
void ПроверитьДоску(const Игра& игра);

// Up to ходов presses, keys and ticks from the input, the board checked after each.
void Сыграть(ИграБезОкна& г, Байты& байты, int ходов);

[[noreturn]] void Сбой(const char* что);

} // namespace Фазз

// A sound's samples brought to the device's rate and channels, every one of them kept: no
// library's converter, so that what plays is the whole file, at any rate a device may choose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Звуковой {

// Interleaved samples in −1 .. 1, as many frames as the sound is long.
struct Отсчёты {
    int частота = 0;
    int каналов = 0;
    std::vector<float> данные;
    std::size_t Кадров() const { return каналов > 0 ? данные.size() / каналов : 0; }
};

// Resampling from one rate to another by a windowed sinc (a Kaiser window), band-limited to
// the lower rate's half. Built once per pair of rates: the table of its phases is the costly
// part, and the player keeps the last one.
class Передискретизатор {
  public:
    Передискретизатор(int из, int в);
    int Из() const { return из_; }
    int В() const { return в_; }
    // round(кадров · в / из) frames: the input's length to within one sample period of the
    // output, no frame lost at either end, none added (the kernel is centred, so nothing is
    // delayed either).
    std::size_t КадровНаВыходе(std::size_t кадров) const;
    // Every channel of вход resampled; samples beyond the input's ends count as silence.
    Отсчёты operator()(const Отсчёты& вход) const;

  private:
    double Ядро(double t) const;
    int из_, в_;
    std::int64_t шагИз_ = 1, шагВ_ = 1; // the rates divided by their greatest common divisor
    double срез_ = 0.5;                 // the cutoff, in cycles per input sample
    double полуширина_ = 1;             // the kernel's half-width, in input samples
    int отводов_ = 2;                   // taps per output sample
    // One row of taps per phase (шагВ_ of them), when that table is not too large.
    std::vector<float> фазы_;
};

// The same sound with каналов channels: one channel to many is copied to each, many to one
// is their mean, and otherwise the first channels are kept and any more are silent.
Отсчёты ПеревестиКаналы(const Отсчёты& вход, int каналов);

// The sound at the given rate and channels (the two steps above, channels reduced before the
// resampling and added after it, so it resamples as few as it can).
Отсчёты Перевести(const Отсчёты& вход, int частота, int каналов,
                  const Передискретизатор* готовый = nullptr);

// Signed 16-bit samples, rounded and clipped.
std::vector<std::int16_t> ВЦелые16(const Отсчёты& вход);

} // namespace Звуковой

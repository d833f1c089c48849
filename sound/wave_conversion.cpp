// The resampler and the channel mapping of the player.
#include "sound/wave_conversion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Звуковой {

namespace {

// Zero crossings of the sinc on each side of the centre, the Kaiser window's β (about 80 dB of
// rejection) and the share of the lower rate's half band that is kept: a sound's ticks reach
// up to the top of its own band.
constexpr double пересечений = 32;
constexpr double бета = 8.0;
constexpr double полоса = 0.97;
// A table of phases larger than this is computed sample by sample instead (rates no device
// offers: their ratio has no small terms).
constexpr std::int64_t наибольшаяТаблица = 1 << 20;

// The modified Bessel function of the first kind, order 0, by its series.
double I0(double x) {
    double сумма = 1, член = 1;
    const double q = x * x / 4;
    for (int k = 1; k < 200 && член > сумма * 1e-17; ++k) {
        член *= q / (double(k) * k);
        сумма += член;
    }
    return сумма;
}

} // namespace

Передискретизатор::Передискретизатор(int из, int в) : из_(из), в_(в) {
    if (из <= 0 || в <= 0) return;
    const std::int64_t общий = std::gcd(из, в);
    шагИз_ = из / общий;
    шагВ_ = в / общий;
    срез_ = 0.5 * std::min(1.0, double(в) / из) * полоса;
    полуширина_ = пересечений / (2 * срез_);
    отводов_ = 2 * static_cast<int>(std::ceil(полуширина_));
    if (из == в || шагВ_ * отводов_ > наибольшаяТаблица) return;
    фазы_.resize(static_cast<std::size_t>(шагВ_ * отводов_));
    for (std::int64_t p = 0; p < шагВ_; ++p) {
        const double доля = double(p) / double(шагВ_);
        float* ряд = &фазы_[static_cast<std::size_t>(p * отводов_)];
        double сумма = 0;
        for (int d = 0; d < отводов_; ++d)
            сумма += ряд[d] = static_cast<float>(Ядро(доля - (d - отводов_ / 2 + 1)));
        // Each phase passes a constant unchanged, so a held level neither ripples nor drifts.
        for (int d = 0; d < отводов_; ++d)
            ряд[d] = static_cast<float>(ряд[d] / сумма);
    }
}

double Передискретизатор::Ядро(double t) const {
    const double u = t / полуширина_;
    if (u <= -1 || u >= 1) return 0;
    const double x = 2 * срез_ * t;
    const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    return 2 * срез_ * sinc * I0(бета * std::sqrt(1 - u * u)) / I0(бета);
}

std::size_t Передискретизатор::КадровНаВыходе(std::size_t кадров) const {
    if (из_ <= 0 || в_ <= 0) return 0;
    const auto n = static_cast<long double>(кадров);
    return static_cast<std::size_t>(std::llround(n * в_ / из_));
}

Отсчёты Передискретизатор::operator()(const Отсчёты& вход) const {
    Отсчёты выход;
    выход.частота = в_;
    выход.каналов = вход.каналов;
    if (из_ <= 0 || в_ <= 0 || вход.каналов <= 0 || вход.частота != из_) return выход;
    if (из_ == в_) {
        выход.данные = вход.данные;
        return выход;
    }
    const int к = вход.каналов;
    const auto n = static_cast<std::int64_t>(вход.Кадров());
    const auto m = static_cast<std::int64_t>(КадровНаВыходе(вход.Кадров()));
    выход.данные.assign(static_cast<std::size_t>(m * к), 0.0f);
    std::vector<double> своиОтводы;
    if (фазы_.empty()) своиОтводы.resize(static_cast<std::size_t>(отводов_));
    const float* x = вход.данные.data();
    for (std::int64_t j = 0; j < m; ++j) {
        // Output frame j stands at input position j·из/в = i0 + p/шагВ.
        const std::int64_t позиция = j * шагИз_;
        const std::int64_t i0 = позиция / шагВ_;
        const std::int64_t p = позиция % шагВ_;
        const std::int64_t первый = i0 - отводов_ / 2 + 1;
        const float* ряд = nullptr;
        if (!фазы_.empty()) {
            ряд = &фазы_[static_cast<std::size_t>(p * отводов_)];
        } else {
            double сумма = 0;
            for (int d = 0; d < отводов_; ++d)
                сумма += своиОтводы[d] =
                    Ядро(double(p) / double(шагВ_) - (d - отводов_ / 2 + 1));
            for (auto& w : своиОтводы)
                w /= сумма;
        }
        const int от = static_cast<int>(std::max<std::int64_t>(0, -первый));
        const int до = static_cast<int>(std::min<std::int64_t>(отводов_, n - первый));
        for (int c = 0; c < к; ++c) {
            double s = 0;
            for (int d = от; d < до; ++d)
                s += (ряд ? ряд[d] : своиОтводы[d]) * x[(первый + d) * к + c];
            выход.данные[static_cast<std::size_t>(j * к + c)] = static_cast<float>(s);
        }
    }
    return выход;
}

Отсчёты ПеревестиКаналы(const Отсчёты& вход, int каналов) {
    Отсчёты выход;
    выход.частота = вход.частота;
    выход.каналов = каналов;
    if (каналов <= 0 || вход.каналов <= 0) return выход;
    if (каналов == вход.каналов) {
        выход.данные = вход.данные;
        return выход;
    }
    const std::size_t n = вход.Кадров();
    const int к = вход.каналов;
    выход.данные.assign(n * static_cast<std::size_t>(каналов), 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float* из = &вход.данные[i * к];
        float* в = &выход.данные[i * каналов];
        if (к == 1) {
            std::fill(в, в + каналов, из[0]);
        } else if (каналов == 1) {
            double s = 0;
            for (int c = 0; c < к; ++c)
                s += из[c];
            в[0] = static_cast<float>(s / к);
        } else {
            std::copy(из, из + std::min(к, каналов), в);
        }
    }
    return выход;
}

Отсчёты Перевести(const Отсчёты& вход, int частота, int каналов,
                  const Передискретизатор* готовый) {
    const auto Частоту = [&](const Отсчёты& x) {
        if (x.частота == частота) return x;
        if (готовый && готовый->Из() == x.частота && готовый->В() == частота)
            return (*готовый)(x);
        return Передискретизатор(x.частота, частота)(x);
    };
    if (каналов < вход.каналов) return Частоту(ПеревестиКаналы(вход, каналов));
    return ПеревестиКаналы(Частоту(вход), каналов);
}

std::vector<std::int16_t> ВЦелые16(const Отсчёты& вход) {
    std::vector<std::int16_t> выход(вход.данные.size());
    std::transform(вход.данные.begin(), вход.данные.end(), выход.begin(), [](float v) {
        const long r = std::lround(static_cast<double>(v) * 32768.0);
        return static_cast<std::int16_t>(std::clamp<long>(r, -32768, 32767));
    });
    return выход;
}

} // namespace Звуковой

// The tests' own yardstick for a resampled sound: the band-limited interpolation of the input,
// by a long Blackman-windowed sinc computed tap by tap in double, so that it shares nothing
// with the player's converter but the idea. Slow, and exact enough to judge it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Эталон {

// One channel from rate из to rate в: frame j of the result is the input's band-limited curve
// at time j / в.
inline std::vector<double> Передискретизовать(const std::vector<double>& x, int из, int в) {
    if (из == в) return x;
    const double полоса = std::min(1.0, double(в) / из); // of the input's half rate
    const double R = 64 / полоса;                         // half-width, input samples
    const auto m = static_cast<std::size_t>(std::llround(double(x.size()) * в / из));
    std::vector<double> y(m);
    const auto n = static_cast<std::int64_t>(x.size());
    for (std::size_t j = 0; j < m; ++j) {
        const double позиция = double(j) * из / в;
        const auto от = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(позиция - R)));
        const auto до = std::min<std::int64_t>(n - 1, static_cast<std::int64_t>(позиция + R));
        double s = 0;
        for (std::int64_t k = от; k <= до; ++k) {
            const double t = позиция - double(k);
            const double u = t / R; // −1 .. 1
            const double окно = 0.42 + 0.5 * std::cos(std::numbers::pi * u) +
                                0.08 * std::cos(2 * std::numbers::pi * u);
            const double a = std::numbers::pi * полоса * t;
            s += x[static_cast<std::size_t>(k)] * полоса * (a == 0 ? 1 : std::sin(a) / a) * окно;
        }
        y[j] = s;
    }
    return y;
}

// The normalised correlation of a and b over their common length, at no shift: 1 for the same
// shape at any gain.
inline double Корреляция(const std::vector<double>& a, const std::vector<double>& b,
                         std::size_t от = 0, std::size_t до = SIZE_MAX) {
    до = std::min({до, a.size(), b.size()});
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = от; i < до; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

} // namespace Эталон

// The player's own converter: every frame kept at every pair of rates, a tone unchanged and
// undelayed, what the lower rate cannot hold removed, and the channels mapped.
#include "sound/wave_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Звуковой::Отсчёты;
using Звуковой::Передискретизатор;

namespace {

struct Пара {
    int из, в;
};
// The rates a device may take, both ways, a rate far below them, and a pair whose ratio has no
// small terms (it takes the converter's path without a table).
const Пара пары[] = {{22050, 44100}, {22050, 48000}, {44100, 22050}, {44100, 48000},
                     {48000, 44100}, {48000, 22050}, {8000, 44100},  {44100, 44101}};

Отсчёты Тон(int частота, double герц, double секунды, int каналов = 1, double уровень = 0.5) {
    Отсчёты x{частота, каналов, {}};
    const auto n = static_cast<std::size_t>(частота * секунды);
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < каналов; ++c)
            x.данные.push_back(static_cast<float>(
                уровень * std::sin(2 * std::numbers::pi * герц * double(i) / частота + c)));
    return x;
}

TEST(Передискретизация, EveryFrameIsKeptAtEveryPairOfRates) {
    for (const auto [из, в] : пары)
        for (std::size_t кадров : {0u, 1u, 2u, 7u, 771u, 1102u, 10143u}) {
            SCOPED_TRACE(std::to_string(из) + " -> " + std::to_string(в) + ", " +
                         std::to_string(кадров) + " frames");
            Отсчёты x{из, 2, std::vector<float>(2 * кадров, 0.25f)};
            const Отсчёты y = Передискретизатор(из, в)(x);
            EXPECT_EQ(y.частота, в);
            EXPECT_EQ(y.каналов, 2);
            // Within one output sample period of the input's length.
            const double длина = double(кадров) * в / из;
            EXPECT_LE(std::abs(double(y.Кадров()) - длина), 0.5) << y.Кадров();
        }
}

TEST(Передискретизация, AToneComesOutTheSameAndOnTime) {
    for (const auto [из, в] : пары) {
        SCOPED_TRACE(std::to_string(из) + " -> " + std::to_string(в));
        const double секунды = из == 44100 && в == 44101 ? 0.03 : 0.2;
        const Отсчёты y = Передискретизатор(из, в)(Тон(из, 1000, секунды, 2));
        // Away from the ends, where the cut-off tone rings as any band-limited step does.
        const auto край = static_cast<std::size_t>(в * 0.005);
        ASSERT_GT(y.Кадров(), 2 * край);
        double худшая = 0;
        for (std::size_t j = край; j < y.Кадров() - край; ++j)
            for (int c = 0; c < 2; ++c) {
                const double ждём =
                    0.5 * std::sin(2 * std::numbers::pi * 1000 * double(j) / в + c);
                худшая = std::max(худшая, std::abs(y.данные[2 * j + c] - ждём));
            }
        EXPECT_LT(худшая, 2e-3); // −48 dB of the tone: a delay of a sample would be −13 dB
    }
}

TEST(Передискретизация, ALevelHeldStaysExactlyThatLevel) {
    for (const auto [из, в] : пары) {
        SCOPED_TRACE(std::to_string(из) + " -> " + std::to_string(в));
        const Отсчёты y = Передискретизатор(из, в)(Отсчёты{из, 1, std::vector<float>(2000, 0.7f)});
        const std::size_t середина = y.Кадров() / 2;
        for (std::size_t j = середина - 50; j < середина + 50; ++j)
            ASSERT_NEAR(y.данные[j], 0.7, 1e-5) << j;
    }
}

TEST(Передискретизация, WhatTheLowerRateCannotHoldIsRemoved) {
    // Folded back, 15 kHz at 22050 Hz would sound at 7050 Hz, and 13 kHz from 48000 at 9050.
    for (const auto& [из, в, герц] : {std::tuple{44100, 22050, 15000.0}, {48000, 22050, 13000.0}}) {
        SCOPED_TRACE(герц);
        const Отсчёты y = Передискретизатор(из, в)(Тон(из, герц, 0.2));
        double энергия = 0;
        const std::size_t от = y.Кадров() / 4, до = 3 * y.Кадров() / 4;
        for (std::size_t j = от; j < до; ++j)
            энергия += double(y.данные[j]) * y.данные[j];
        const double уровень = std::sqrt(энергия / double(до - от));
        EXPECT_LT(уровень, 0.5 / std::sqrt(2.0) * 0.003) << "−50 dB wanted"; // the tone's RMS
    }
}

TEST(Каналы, OneToManyCopiesManyToOneAveragesAndTheRestKeepsTheFirst) {
    struct Случай {
        int из;
        std::vector<float> вход; // one frame
        int в;
        std::vector<float> ждём;
    };
    const Случай случаи[] = {
        {1, {0.5f}, 2, {0.5f, 0.5f}},
        {1, {-0.25f}, 6, {-0.25f, -0.25f, -0.25f, -0.25f, -0.25f, -0.25f}},
        {2, {0.5f, -0.25f}, 1, {0.125f}},
        {4, {0.1f, 0.2f, 0.3f, 0.4f}, 1, {0.25f}},
        {6, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 2, {0.1f, 0.2f}},
        {2, {0.1f, 0.2f}, 4, {0.1f, 0.2f, 0.0f, 0.0f}},
        {2, {0.1f, 0.2f}, 2, {0.1f, 0.2f}},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(std::to_string(с.из) + " -> " + std::to_string(с.в));
        // Two frames, the second the first negated: the frames stay apart.
        Отсчёты x{44100, с.из, с.вход};
        for (float v : с.вход)
            x.данные.push_back(-v);
        const Отсчёты y = Звуковой::ПеревестиКаналы(x, с.в);
        ASSERT_EQ(y.каналов, с.в);
        ASSERT_EQ(y.данные.size(), 2 * с.ждём.size());
        for (std::size_t i = 0; i < с.ждём.size(); ++i) {
            EXPECT_FLOAT_EQ(y.данные[i], с.ждём[i]) << i;
            EXPECT_FLOAT_EQ(y.данные[с.ждём.size() + i], -с.ждём[i]) << i;
        }
    }
}

TEST(Каналы, TheSixteenBitSamplesAreRoundedAndClipped) {
    const Отсчёты x{44100, 1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -7.0f, 1.0f / 65536, -3.0f / 65536}};
    const std::vector<std::int16_t> ждём{0, 16384, -16384, 32767, -32768, 32767, -32768, 1, -2};
    EXPECT_EQ(Звуковой::ВЦелые16(x), ждём);
}

} // namespace

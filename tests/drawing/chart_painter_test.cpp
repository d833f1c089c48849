// The history chart of the victory window, drawn onto a recording surface.
#include "drawing/chart_painter.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>

namespace {

using Графический::НарисоватьИсторию;

// One bar as recorded: y1 is its foot on the time axis and y2 its top. Since y grows downwards, a
// taller bar has a smaller y2.
struct Столбец {
    float x1, y1, x2, y2;
    unsigned цвет;
};

// Reads the recorded calls back into numbers, in drawing order. Any call that is not a filled box
// fails the test, yet still adds an entry, so indices keep matching the calls.
std::vector<Столбец> Столбцы(const ЗаписьПоверхности& п) {
    std::vector<Столбец> столбцы;
    for (const auto& в : п.вызовы) {
        Столбец с{};
        EXPECT_EQ(
            std::sscanf(в.c_str(), "fill %f %f %f %f %X", &с.x1, &с.y1, &с.x2, &с.y2, &с.цвет), 5)
            << "not a filled box: " << в;
        столбцы.push_back(с);
    }
    return столбцы;
}

// Counts its draws, so a test sees how many numbers the chart took.
class СчётныеСлучайные final : public Случайные {
  public:
    std::deque<float> значения;
    int взято = 0;
    void Засеять() override {}
    float Следующее() override {
        ++взято;
        // An empty queue yields 0 but the draw is still counted, so a test that only counts need
        // not supply values.
        if (значения.empty()) return 0.0f;
        const float v = значения.front();
        значения.pop_front();
        return v;
    }
};

struct Геометрия {
    std::int16_t секунды;
    std::int16_t мины;
};

class ГеометрияГрафика : public ::testing::TestWithParam<Геометрия> {};

TEST_P(ГеометрияГрафика, BarsFillTheTimeAxisAndRiseByHistory) {
    const auto [секунды, мины] = GetParam();
    ТестоваяИгра т;
    СчётныеСлучайные случайные;
    т.игра.случайные = &случайные;
    т.игра.Секунды = секунды;
    т.игра.ЧислоМин = мины;
    // A saw-tooth from 0 to the mine count fills the whole history: with 40 mines, second 40 holds
    // 40 and second 41 holds 0 again. With no mines every value is 0.
    for (int k = 0; k <= 1000; ++k)
        т.игра.История[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k % (мины + 1));
    // A value left by a longer game just past the end must not be drawn.
    if (секунды < 1000) т.игра.История[static_cast<std::size_t>(секунды + 1)] = 30000;

    НарисоватьИсторию(т.игра, т.поверхность);

    const auto столбцы = Столбцы(т.поверхность);
    // Second 0 has a bar too, so 57 seconds give 58 bars, each 4200 / 58, about 72.4 units wide,
    // and each takes two random numbers.
    ASSERT_EQ(столбцы.size(), static_cast<std::size_t>(секунды + 1));
    EXPECT_EQ(случайные.взято, 2 * (секунды + 1));
    const float dx = 4200.0f / static_cast<float>(секунды + 1);
    const float dy = 1940.0f / static_cast<float>(мины + 1);
    EXPECT_FLOAT_EQ(столбцы.front().x1, 480.0f);
    EXPECT_NEAR(столбцы.front().x2, 480.0f + dx, 1e-3);
    // The last bar must end exactly on the end of the axis, 480 + 4200, with no rounding error
    // piled up over up to 1000 bars.
    EXPECT_EQ(столбцы.back().x2, 4680.0f);
    for (std::size_t k = 0; k < столбцы.size(); ++k) {
        const auto& с = столбцы[k];
        EXPECT_EQ(с.y1, 2250.0f) << k;
        // The recorder writes six significant digits.
        EXPECT_NEAR(с.x2 - с.x1, dx, 0.02) << k;
        if (k > 0) {
            // Compared exactly, unlike the width: neighbours must share one edge, or a thin gap or
            // overlap would show.
            EXPECT_EQ(с.x1, столбцы[k - 1].x2) << "gap or overlap before bar " << k;
        }
        EXPECT_NEAR(с.y2, 2250.0f - dy * static_cast<float>(k % (мины + 1)), 0.01) << k;
    }
}

// The extremes matter here: 0 seconds makes one bar over the whole axis, 999 is the longest game
// the chart accepts, and 0 mines leaves a divisor of 1.
INSTANTIATE_TEST_SUITE_P(Секунды, ГеометрияГрафика,
                         ::testing::Values(Геометрия{0, 10}, Геометрия{57, 40}, Геометрия{999, 99},
                                           Геометрия{5, 0}),
                         [](const auto& п) {
                             // The names become part of the test names, so they hold only letters
                             // and digits, as in 57s40mines.
                             return std::to_string(п.param.секунды) + "s" +
                                    std::to_string(п.param.мины) + "mines";
                         });

TEST(ГрафикИстории, AllMinesFlaggedStopsJustBelowTheTopOfTheAxis) {
    ТестоваяИгра т;
    т.игра.ЧислоМин = 10;
    т.игра.Секунды = 0;
    т.игра.История[0] = 10;
    НарисоватьИсторию(т.игра, т.поверхность);
    const auto столбцы = Столбцы(т.поверхность);
    ASSERT_EQ(столбцы.size(), 1u);
    // The scale has one step more than there are mines, so 10 of 10 rises 1763.6 units and stays
    // below the axis top at 2250 - 1940 = 310.
    EXPECT_NEAR(столбцы[0].y2, 2250.0 - 1940.0 * 10 / 11, 0.01); // about 486
    EXPECT_EQ(столбцы[0].x1, 480.0f);
    EXPECT_EQ(столбцы[0].x2, 4680.0f);
}

TEST(ГрафикИстории, AnEmptySecondIsABarWithoutHeight) {
    ТестоваяИгра т;
    т.игра.ЧислоМин = 10;
    т.игра.Секунды = 3;
    т.игра.История = {};
    НарисоватьИсторию(т.игра, т.поверхность);
    // The four seconds from 0 to 3 all hold 0, so foot and top coincide.
    for (const auto& с : Столбцы(т.поверхность))
        EXPECT_EQ(с.y2, 2250.0f);
}

TEST(ГрафикИстории, EachBarTakesItsColourFromTwoDrawsInOrder) {
    ТестоваяИгра т;
    СчётныеСлучайные случайные;
    // Two values for each of the three bars, used up from the front.
    случайные.значения = {0.5f, 0.5f, 0.25f, 0.75f, 0.0f, 0.0f};
    т.игра.случайные = &случайные;
    т.игра.ЧислоМин = 10;
    т.игра.Секунды = 2;
    НарисоватьИсторию(т.игра, т.поверхность);
    const auto столбцы = Столбцы(т.поверхность);
    ASSERT_EQ(столбцы.size(), 3u);
    EXPECT_EQ(столбцы[0].цвет, Графический::RGB(128, 128, 40));
    // The first draw gives red as 0.25 · 255 = 63.75, the second gives green as (1 - 0.75) · 255 =
    // 63.75; both round to 64. Blue stays at 40.
    EXPECT_EQ(столбцы[1].цвет, Графический::RGB(64, 64, 40));
    EXPECT_EQ(столбцы[2].цвет, Графический::RGB(0, 255, 40));
}

TEST(ГрафикИстории, ColourComponentsRoundHalfToEven) {
    struct Случай {
        float r1, r2;
        int красный, зелёный;
    };
    const Случай случаи[] = {
        {0.5f, 0.5f, 128, 128},                 // 127.5 either way rounds up to the even 128
        {0.25f, 0.75f, 64, 64},                 // 63.75
        {0.0f, 0.0f, 0, 255},                   //
        {0.99999994f, 0.99999994f, 255, 0},     // the largest value below 1
        {2.5f / 255.0f, 1.0f / 255.0f, 2, 254}, // about 2.5 down to the even 2
    };
    for (const auto& с : случаи)
        EXPECT_EQ(Графический::ЦветСтолбца(с.r1, с.r2), Графический::RGB(с.красный, с.зелёный, 40))
            << с.r1 << " " << с.r2;
    // Only exact halves go to the even neighbour: 1.5 goes up and 2.5 down, both to 2, while
    // 126.51 is past the half and rounds up as usual.
    EXPECT_EQ(Графический::ОкруглитьКЧётному(0.5f), 0);
    EXPECT_EQ(Графический::ОкруглитьКЧётному(1.5f), 2);
    EXPECT_EQ(Графический::ОкруглитьКЧётному(2.5f), 2);
    EXPECT_EQ(Графический::ОкруглитьКЧётному(126.5f), 126);
    EXPECT_EQ(Графический::ОкруглитьКЧётному(126.51f), 127);
}

TEST(ГрафикИстории, TimeLabelIsTheSignPositionDigitsAndLatinC) {
    EXPECT_EQ(Графический::ПодписьВремени(0), " 0c");
    EXPECT_EQ(Графический::ПодписьВремени(57), " 57c");
    EXPECT_EQ(Графический::ПодписьВремени(999), " 999c");
}

TEST(ГрафикИстории, RefusesAStateOutsideItsBoundsAndDrawsNothing) {
    ТестоваяИгра т;
    т.игра.ЧислоМин = 10;
    // One past the limit, as 999 is still drawn above.
    т.игра.Секунды = 1000;
    EXPECT_THROW(НарисоватьИсторию(т.игра, т.поверхность), std::out_of_range);
    т.игра.Секунды = 5;
    // With -1 mines the divisor of the vertical scale, mines + 1, would be 0.
    т.игра.ЧислоМин = -1;
    EXPECT_THROW(НарисоватьИсторию(т.игра, т.поверхность), std::out_of_range);
    // Holds after both refusals, so the bounds must be checked before the first bar is drawn.
    EXPECT_TRUE(т.поверхность.вызовы.empty());
}

} // namespace

/*
 * Checks that the seeded generator repeats its sequence, stays in [0, 1) and spreads evenly, and
 * that the time of day stays below one day.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ГенераторСлучайных, СемяПовторяетПоследовательностьПриКаждойИгре) {
    ГенераторСлучайных г(1234);
    std::vector<float> первая, вторая;
    for (int i = 0; i < 50; ++i)
        первая.push_back(г.Следующее());
    // Without an argument this returns to the seed given at construction, so the next 50 draws
    // must equal the first 50 exactly.
    г.Засеять();
    for (int i = 0; i < 50; ++i)
        вторая.push_back(г.Следующее());
    EXPECT_EQ(первая, вторая);
    ГенераторСлучайных другой(1235);
    EXPECT_NE(другой.Следующее(), первая[0]);
}

TEST(ГенераторСлучайных, ЗначенияВПолуинтервалеИРавномерны) {
    ГенераторСлучайных г(99);
    int корзины[10] = {};
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const float r = г.Следующее();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // The asserts above protect this index: a draw of 1.0 would write to корзины[10], past the
        // array. A draw of 0.37 lands in bin 3.
        ++корзины[static_cast<int>(r * 10)];
    }
    for (int k : корзины)
        EXPECT_NEAR(k, n / 10, n / 100);
}

TEST(ГенераторСлучайных, БезСемениБерётВремяСуток) {
    const auto s = СекундыСПолуночи();
    EXPECT_LT(s, 86400ull * 1000000ull);
}

} // namespace

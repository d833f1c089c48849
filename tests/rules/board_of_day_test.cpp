#include "rules/board_of_day.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Логический::Дата;
using Логический::НомерПоляДня;

// Shared numbers depend on these staying as they are, on every machine and build.
TEST(ПолеДня, НомераЗакреплены) {
    struct Случай {
        Дата дата;
        int уровень;
        std::uint64_t номер;
    };
    for (const auto& с : {Случай{{2027, 1, 4}, 1, 934763099}, Случай{{2027, 1, 4}, 2, 560557293},
                          Случай{{2027, 1, 4}, 3, 533804952}, Случай{{2028, 2, 29}, 1, 916175996}})
        EXPECT_EQ(НомерПоляДня(с.дата, с.уровень), с.номер)
            << Логический::ДатаСтрокой(с.дата) << " level " << с.уровень;
}

// A year of days at three levels: every number apart, each below a billion.
TEST(ПолеДня, КаждыйДеньИУровеньСвоёПоле) {
    std::set<std::uint64_t> номера;
    int всего = 0;
    for (int месяц = 1; месяц <= 12; ++месяц)
        for (int день = 1; день <= 31; ++день)
            for (int уровень = 1; уровень <= 3; ++уровень) {
                const auto н = НомерПоляДня({2027, месяц, день}, уровень);
                EXPECT_LT(н, 1'000'000'000u);
                номера.insert(н);
                ++всего;
            }
    EXPECT_EQ(номера.size(), static_cast<std::size_t>(всего));
    EXPECT_EQ(НомерПоляДня({2027, 1, 4}, 4), НомерПоляДня({2027, 1, 4}, 1))
        << "another level plays level 1's day";
}

TEST(ПолеДня, ДатаСтрокой) {
    EXPECT_EQ(Логический::ДатаСтрокой({2027, 1, 4}), "2027-01-04");
}

} // namespace

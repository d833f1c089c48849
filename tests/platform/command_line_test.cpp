#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(КоманднаяСтрока, СемяВОбеихФормах) {
    EXPECT_EQ(РазобратьКоманднуюСтроку({"--seed", "42"}).семя, 42u);
    EXPECT_EQ(РазобратьКоманднуюСтроку({"--seed=7"}).семя, 7u);
    EXPECT_FALSE(РазобратьКоманднуюСтроку({}).семя.has_value());
}

TEST(КоманднаяСтрока, НеверныеПараметрыНазываются) {
    for (const auto& аргументы :
         std::vector<std::vector<std::string>>{{"--seed"},
                                               {"--seed", "x"},
                                               {"--seed", "-1"},
                                               {"--seed=1.5"},
                                               {"--seed", "99999999999999999999999"},
                                               {"--colour"}}) {
        EXPECT_FALSE(РазобратьКоманднуюСтроку(аргументы).ошибка.empty()) << аргументы[0];
    }
}

TEST(КоманднаяСтрока, СправкаВерсияИПараметрыQt) {
    const auto п = РазобратьКоманднуюСтроку({"--help", "--version", "-platform", "offscreen"});
    EXPECT_TRUE(п.справка);
    EXPECT_TRUE(п.версия);
    EXPECT_EQ(п.прочие, (std::vector<std::string>{"-platform", "offscreen"}));
}

} // namespace

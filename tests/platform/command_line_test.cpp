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

TEST(КоманднаяСтрока, ЧужоеСловоИлиОпцияОшибкаСИменем) {
    struct Случай {
        std::vector<std::string> аргументы;
        const char* вОшибке;
    };
    for (const auto& с : {
             Случай{{"-seed", "5"}, "'-seed' (did you mean '--seed'?)"},
             Случай{{"-v"}, "'-v'"},
             Случай{{"extra"}, "'extra'"},
             Случай{{"--seed", "5", "extra"}, "'extra'"},
             Случай{{"-platform"}, "'-platform' needs a value"},
             Случай{{"-stylish"}, "'-stylish'"},
         }) {
        const auto п = РазобратьКоманднуюСтроку(с.аргументы);
        EXPECT_NE(п.ошибка.find(с.вОшибке), std::string::npos)
            << с.аргументы[0] << ": " << п.ошибка;
    }
}

TEST(КоманднаяСтрока, ПараметрыQtСИхЗначениямиИдутQt) {
    const auto п =
        РазобратьКоманднуюСтроку({"-style", "fusion", "--platform", "offscreen", "-reverse",
                                  "-stylesheet=a.qss", "--seed", "3", "-display", ":1"});
    EXPECT_TRUE(п.ошибка.empty()) << п.ошибка;
    EXPECT_EQ(п.семя, 3u);
    EXPECT_EQ(п.прочие,
              (std::vector<std::string>{"-style", "fusion", "--platform", "offscreen", "-reverse",
                                        "-stylesheet=a.qss", "-display", ":1"}));
    // A value that looks like a word is the option's value, not a stray argument.
    EXPECT_TRUE(РазобратьКоманднуюСтроку({"-name", "extra"}).ошибка.empty());
}

TEST(КоманднаяСтрока, СправкаВерсияИПараметрыQt) {
    const auto п = РазобратьКоманднуюСтроку({"--help", "--version", "-platform", "offscreen"});
    EXPECT_TRUE(п.справка);
    EXPECT_TRUE(п.версия);
    EXPECT_EQ(п.прочие, (std::vector<std::string>{"-platform", "offscreen"}));
}

} // namespace

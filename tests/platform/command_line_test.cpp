/*
 * Checks how the game's arguments are sorted into its own options, those passed on to Qt, and
 * errors. Each test hands РазобратьКоманднуюСтроку a list without the program's name and reads the
 * fields of the one result. A bad argument shows as text in ошибка, and what Qt should get is
 * collected in прочие in its original order.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(КоманднаяСтрока, СемяВОбеихФормах) {
    EXPECT_EQ(РазобратьКоманднуюСтроку({"--seed", "42"}).семя, 42u);
    EXPECT_EQ(РазобратьКоманднуюСтроку({"--seed=7"}).семя, 7u);
    // No seed given is an empty optional, so it cannot be confused with a seed of 0.
    EXPECT_FALSE(РазобратьКоманднуюСтроку({}).семя.has_value());
}

TEST(КоманднаяСтрока, НеверныеПараметрыНазываются) {
    // In turn: no value, no digits, a sign, a fraction, a number too large for 64 bits, and an
    // unknown option. Each list needs at least one element, since the failure message prints the
    // first.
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

// Option names are compared whole: -stylish is not taken for -style with something attached. A Qt
// option at the end of the line without its value is an error too.
TEST(КоманднаяСтрока, ЧужоеСловоИлиОпцияОшибкаСИменем) {
    struct Случай {
        std::vector<std::string> аргументы;
        const char* вОшибке;
    };
    for (const auto& с : {
             Случай{{"-seed", "5"}, "'-seed' (может быть, '--seed'?)"},
             Случай{{"-v"}, "'-v'"},
             Случай{{"extra"}, "'extra'"},
             Случай{{"--seed", "5", "extra"}, "'extra'"},
             Случай{{"-platform"}, "'-platform': нужно значение"},
             Случай{{"-stylish"}, "'-stylish'"},
         }) {
        const auto п = РазобратьКоманднуюСтроку(с.аргументы);
        EXPECT_NE(п.ошибка.find(с.вОшибке), std::string::npos)
            << с.аргументы[0] << ": " << п.ошибка;
    }
}

// The seed and its value are taken out of the middle, and the rest keeps its order, each value
// right behind its option.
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

// Qt reads "-platform=offscreen" as nothing at all; the game hands it on as the two arguments
// Qt does read. The options Qt reads with "=" go as they are.
TEST(КоманднаяСтрока, ПараметрыQtСоЗнакомРавноИдутQtВЕёФорме) {
    struct Случай {
        std::vector<std::string> аргументы;
        std::vector<std::string> дляQt;
    };
    // Only the first = splits, so -title=a=b gives the value a=b.
    for (const auto& с : {
             Случай{{"-platform=offscreen"}, {"-platform", "offscreen"}},
             Случай{{"--platform=offscreen"}, {"--platform", "offscreen"}},
             Случай{{"-display=:1", "-geometry=10x10+0+0"}, {"-display", ":1", "-geometry", "10x10+0+0"}},
             Случай{{"-title=a=b"}, {"-title", "a=b"}},
             Случай{{"-style=fusion", "--stylesheet=a.qss"}, {"-style=fusion", "--stylesheet=a.qss"}},
         }) {
        const auto п = РазобратьКоманднуюСтроку(с.аргументы);
        EXPECT_TRUE(п.ошибка.empty()) << с.аргументы[0] << ": " << п.ошибка;
        EXPECT_EQ(п.прочие, с.дляQt) << с.аргументы[0];
    }
    // Nothing after the = is refused like a missing value, and the option must not reach Qt
    // half-read.
    for (const char* пустое : {"-platform=", "--display=", "-style="}) {
        const auto п = РазобратьКоманднуюСтроку({пустое});
        EXPECT_NE(п.ошибка.find("нужно значение"), std::string::npos) << пустое << ": " << п.ошибка;
        EXPECT_TRUE(п.прочие.empty()) << пустое;
    }
}

// Neither --help nor --version ends the reading: what follows them is still sorted.
TEST(КоманднаяСтрока, СправкаВерсияИПараметрыQt) {
    const auto п = РазобратьКоманднуюСтроку({"--help", "--version", "-platform", "offscreen"});
    EXPECT_TRUE(п.справка);
    EXPECT_TRUE(п.версия);
    EXPECT_EQ(п.прочие, (std::vector<std::string>{"-platform", "offscreen"}));
}

} // namespace

#include "platform/key_places.h"

#include <gtest/gtest.h>

namespace {

// The keys the game's shortcuts and access keys use, on the layouts players have: the letter
// typed, the key's scan code, and the letter of the other alphabet that key answers to.
TEST(БуквыКлавиш, ДругаяБукваПоМестуКлавиши) {
    struct Случай {
        const char* раскладка;
        unsigned скан;
        char32_t набрано;
        char32_t другая;
    };
    for (const auto& с : {
             Случай{"ru, Ctrl+Q", 16, U'Й', U'q'},
             Случай{"ru, Ctrl+Q (lower case)", 16, U'й', U'q'},
             Случай{"us, Alt+И", 48, U'B', U'и'},
             Случай{"de, Alt+И", 48, U'b', U'и'},
             Случай{"us, Новичок", 36, U'j', U'о'},
             Случай{"ru, Game", 34, U'П', U'g'},
             Случай{"ru, Exit", 45, U'ч', U'x'},
             // QWERTZ: the key of Y (place of the US Z) is Я by its place, not Н by its letter
             Случай{"de, the Y key", 44, U'y', U'я'},
             Случай{"de, the Z key", 21, U'Z', U'н'},
             Случай{"ru, Ё", 41, U'Ё', U'`'},
             // no scan code (a synthesised key): by the letter itself
             Случай{"no code, Й", 0, U'Й', U'q'},
             Случай{"no code, q", 0, U'q', U'й'},
             Случай{"a digit", 2, U'1', 0},
             Случай{"a letter of neither", 0, U'ß', 0},
         }) {
        EXPECT_EQ(БукваДругогоАлфавита(с.скан, с.набрано), с.другая) << с.раскладка;
    }
}

TEST(БуквыКлавиш, КаждаяРусскаяБукваНаСвоёмМесте) {
    const std::u32string ряды = U"йцукенгшщзхъфывапролджэячсмитьбюё";
    int найдено = 0;
    for (unsigned скан = 0; скан < 128; ++скан)
        if (const auto б = БуквыКлавиши(скан)) {
            ++найдено;
            EXPECT_NE(ряды.find(б->русская), std::u32string::npos) << скан;
            EXPECT_EQ(БукваДругогоАлфавита(скан, б->латинская), б->русская) << скан;
            EXPECT_EQ(БукваДругогоАлфавита(скан, б->русская), б->латинская) << скан;
        }
    EXPECT_EQ(найдено, static_cast<int>(ряды.size()));
}

} // namespace

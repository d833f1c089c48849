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

// The game's shortcut keys (Ctrl+Q, F, P, M, H) on the layouts players have: the Latin letter
// the key stands for, by its letter on a Latin layout and by its place on another alphabet's.
TEST(БуквыКлавиш, ЛатинскаяБукваНаКаждойРаскладке) {
    struct Случай {
        const char* раскладка;
        unsigned скан;
        char32_t набрано;
        char32_t латинская;
    };
    for (const auto& с : {
             Случай{"us, Q", 16, U'q', U'q'},
             Случай{"us, M", 50, U'M', U'm'},
             Случай{"ru, Q", 16, U'Й', U'q'},
             Случай{"ru, M", 50, U'ь', U'm'},
             Случай{"ua, S (і)", 31, U'і', U's'},
             Случай{"ua, ] (ї): no letter", 27, U'ї', 0},
             Случай{"de, Z", 21, U'z', U'z'},
             Случай{"de, Y", 44, U'y', U'y'},
             // AZERTY: Q and A trade places, M sits where US has ';', and its ',' on US M is none
             Случай{"fr, Q", 30, U'q', U'q'},
             Случай{"fr, A on the place of Q", 16, U'a', U'a'},
             Случай{"fr, M", 39, U'm', U'm'},
             Случай{"fr, ',' on the place of M", 50, U',', 0},
             Случай{"fr, ';' on the place of ','", 51, U';', 0},
             Случай{"gr, ';' on Q", 16, U';', U'q'},
             Случай{"gr, φ", 33, U'Φ', U'f'},
             Случай{"gr, π", 25, U'π', U'p'},
             Случай{"gr, μ", 50, U'Μ', U'm'},
             Случай{"gr, η", 35, U'η', U'h'},
             Случай{"il, '/' on Q", 16, U'/', U'q'},
             Случай{"il, כ on F", 33, U'כ', U'f'},
             Случай{"am, ք on Q", 16, U'ք', U'q'},
             Случай{"ge, ქ on Q", 16, U'ქ', U'q'},
             Случай{"ara, ض on Q", 16, U'ض', U'q'},
             // Dvorak's apostrophe on Q is a Latin layout's mark; its Q is on the place of X
             Случай{"dvorak, apostrophe on Q", 16, U'\'', 0},
             Случай{"dvorak, Q", 45, U'q', U'q'},
             Случай{"a digit", 2, U'1', 0},
             Случай{"no code, Й", 0, U'Й', U'q'},
         }) {
        EXPECT_EQ(ЛатинскаяБукваКлавиши(с.скан, с.набрано), с.латинская) << с.раскладка;
    }
}

// The menus' access keys: a key answers the letters of the other alphabets of its place, both
// of them on a layout of a third alphabet, where the menus' own letters are on no key.
TEST(БуквыКлавиш, ДругиеБуквыДляМеню) {
    struct Случай {
        const char* раскладка;
        unsigned скан;
        char32_t набрано;
        char32_t латинская;
        char32_t русская;
    };
    for (const auto& с : {
             Случай{"us, B answers И", 48, U'B', 0, U'и'},
             Случай{"ru, И answers B", 48, U'И', U'b', 0},
             Случай{"ua, і answers S and Ы", 31, U'І', U's', U'ы'},
             Случай{"gr, β answers B and И", 48, U'Β', U'b', U'и'},
             Случай{"gr, κ answers K and Л", 37, U'κ', U'k', U'л'},
             Случай{"gr, ';' answers Q and Й", 16, U';', U'q', U'й'},
             Случай{"ge, ი answers I and Ш", 23, U'ი', U'i', U'ш'},
             Случай{"a digit", 2, U'1', 0, 0},
         }) {
        const auto б = ДругиеБуквыКлавиши(с.скан, с.набрано);
        EXPECT_EQ(б.латинская, с.латинская) << с.раскладка;
        EXPECT_EQ(б.русская, с.русская) << с.раскладка;
    }
}

} // namespace

// Reading the field size dialog's boxes, without the dialog.
#include "platform/entry_parsing.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Главный;

// The value is judged, not the number of digits: "007" is 7, and a long run of leading zeros
// before 32767 still passes.
TEST(ЧтениеПоля, AcceptsWholeNumbersFrom0To32767WithBlanksAround) {
    EXPECT_EQ(ЦелоеИзПоля(" 8"), 8);
    EXPECT_EQ(ЦелоеИзПоля("0"), 0);
    EXPECT_EQ(ЦелоеИзПоля("\t 12 \t"), 12);
    EXPECT_EQ(ЦелоеИзПоля("007"), 7);
    EXPECT_EQ(ЦелоеИзПоля("32767"), 32767);
    EXPECT_EQ(ЦелоеИзПоля("000000000000000000032767"), 32767);
}

TEST(ЧтениеПоля, RefusesAnythingElse) {
    // A sign is refused even on "-0", 32768 is the first number past the range, and "１２" consists
    // of full-width digits, which are not ASCII ones.
    for (const char* текст : {"", "   ", "abc", "1.5", "-3", "+3", "-0", "32768", "99999999999",
                              "1 2", "8x", "0x10", "１２", "1e3"})
        EXPECT_EQ(ЦелоеИзПоля(текст), std::nullopt) << "'" << текст << "'";
}

TEST(НомерПоля, EveryNumberASeedCanBeWithBlanksAround) {
    EXPECT_EQ(НомерИзПоля("0"), 0u);
    EXPECT_EQ(НомерИзПоля(" 86399999999\t"), 86399999999u);
    // This is 2^64 - 1, the largest 64-bit unsigned value; the next number is refused below rather
    // than wrapping to 0.
    EXPECT_EQ(НомерИзПоля("18446744073709551615"), 18446744073709551615u);
    EXPECT_EQ(НомерИзПоля("00018446744073709551615"), 18446744073709551615u);
    // As a paste brings it: a line end, CR LF, a no-break space of a web page.
    for (const char* текст : {"999\n", "999\r\n", "\n 999 \r", "\xC2\xA0" "999\xC2\xA0\t"})
        EXPECT_EQ(НомерИзПоля(текст), 999u) << "'" << текст << "'";
    EXPECT_EQ(ЦелоеИзПоля("30\r\n"), 30);
    // Line breaks are dropped only at the ends, so "1\n2" is refused instead of being read as 12
    // or 1.
    for (const char* текст : {"", " ", "\n", "-1", "+1", "1 2", "1\n2", "12a", "0x10", "1.0", "１２",
                              "18446744073709551616", "99999999999999999999"})
        EXPECT_EQ(НомерИзПоля(текст), std::nullopt) << "'" << текст << "'";
}

TEST(ЧтениеРазмера, NamesTheFirstRefusedBoxAndTheRange) {
    struct Случай {
        const char *высота, *ширина, *мины;
        ПолеВвода поле;
        const char* имя;
    };
    // The last row has all three boxes bad and expects the height, which fixes the order of
    // checking: height, width, mines.
    const Случай случаи[] = {
        {"", "8", "10", ПолеВвода::Высота, "«Высота»"},
        {"8", "abc", "10", ПолеВвода::Ширина, "«Ширина»"},
        {"8", "8", "1.5", ПолеВвода::ЧислоМин, "«Число мин»"},
        {"-3", "-3", "-3", ПолеВвода::Высота, "«Высота»"},
    };
    for (const auto& с : случаи) {
        const auto итог = ПрочитатьРазмер(с.высота, с.ширина, с.мины);
        const auto* отказ = std::get_if<ОтказВвода>(&итог);
        ASSERT_NE(отказ, nullptr) << с.имя;
        EXPECT_EQ(отказ->поле, с.поле);
        EXPECT_NE(отказ->сообщение.find(с.имя), std::string::npos) << отказ->сообщение;
        EXPECT_NE(отказ->сообщение.find("от 0 до 32767"), std::string::npos) << отказ->сообщение;
    }
}

// Whatever is typed, an accepted entry is a board the game can lay out, and a refusal names the
// first box that does not read as a number.
TEST(ЧтениеРазмера, RandomEntriesGiveABuildableBoardOrNameTheFirstBadBox) {
    // The seed differs on each run, and the trace prints it on a failure so that the same entries
    // can be generated again.
    const unsigned семя = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(семя));
    std::mt19937 г(семя);
    // Characters are picked by byte, and "Я" takes two bytes in UTF-8, so half a letter can get
    // into an entry as well.
    const std::string знаки = "0123456789  \t-+.,eaЯ";
    auto текст = [&] {
        std::string т;
        const int длина = std::uniform_int_distribution<int>(0, 8)(г);
        for (int i = 0; i < длина; ++i)
            т += знаки[std::uniform_int_distribution<std::size_t>(0, знаки.size() - 1)(г)];
        return т;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string т[3] = {текст(), текст(), текст()};
        const auto итог = ПрочитатьРазмер(т[0], т[1], т[2]);
        if (const auto* р = std::get_if<РазмерИзВвода>(&итог)) {
            // The ranges here are narrower than what a box can read. A height of "500" reads as a
            // number, so it may not be refused (see the other branch) and has to come out as 24 or
            // less.
            ASSERT_TRUE(р->ширина >= 1 && р->ширина <= 30) << т[1];
            ASSERT_TRUE(р->высота >= 1 && р->высота <= 24) << т[0];
            ASSERT_TRUE(р->мины >= 10 && р->мины <= 32767) << т[2];
        } else {
            // The enum's value serves as an index into т, so its order must match the arguments:
            // height 0, width 1, mines 2.
            const auto поле = static_cast<int>(std::get<ОтказВвода>(итог).поле);
            for (int j = 0; j < поле; ++j)
                ASSERT_TRUE(ЦелоеИзПоля(т[j])) << т[j];
            ASSERT_FALSE(ЦелоеИзПоля(т[поле])) << т[поле];
        }
    }
}

} // namespace

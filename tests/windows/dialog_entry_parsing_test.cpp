// Reading the field size dialog's boxes, without the dialog.
#include "windows/entry_parsing.h"

#include <gtest/gtest.h>

namespace {

using namespace Главный;

// Text goes straight into the two readers: ЦелоеИзПоля takes one box, ПрочитатьРазмер all three. A
// refusal comes back as a value, nullopt for one box or an ОтказВвода naming the box and the range
// for three. The upper limit 32767 is the largest signed 16-bit value.
TEST(ЧтениеПоля, AcceptsWholeNumbersFrom0To32767WithBlanksAround) {
    EXPECT_EQ(ЦелоеИзПоля(" 8"), 8);
    EXPECT_EQ(ЦелоеИзПоля("0"), 0);
    EXPECT_EQ(ЦелоеИзПоля("\t 12 \t"), 12);
    EXPECT_EQ(ЦелоеИзПоля("007"), 7);
    EXPECT_EQ(ЦелоеИзПоля("32767"), 32767);
    // Leading zeros add length but no value, so a long entry can still be in range.
    EXPECT_EQ(ЦелоеИзПоля("000000000000000000032767"), 32767);
}

TEST(ЧтениеПоля, RefusesAnythingElse) {
    for (const char* текст : {"", "   ", "abc", "1.5", "-3", "+3", "-0", "32768", "99999999999",
                              "1 2", "8x", "0x10", "１２", "1e3"})
        EXPECT_EQ(ЦелоеИзПоля(текст), std::nullopt) << "'" << текст << "'";
}

TEST(ЧтениеРазмера, NamesTheFirstRefusedBoxAndTheRange) {
    struct Случай {
        const char *высота, *ширина, *мины;
        ПолеВвода поле;
        const char* имя;
    };
    // Each row expects the first bad box in the order height, width, mines; with three bad boxes,
    // height is named.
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

} // namespace

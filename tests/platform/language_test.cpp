// The choice of language from the desktop's list, and the filling-in of translatable templates.
#include "platform/language.h"
#include "platform/texts.h"

#include <gtest/gtest.h>

namespace {

struct СлучайВыбора {
    const char* имя;
    std::vector<std::string> языки;
    std::string язык;
    bool изЛокали;
};

TEST(ВыборЯзыка, ПервыйЯзыкСПереводомИлиРусский) {
    const std::vector<std::string> переводы{"en"};
    const СлучайВыбора случаи[] = {
        {"LANG=en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, "en", true},
        {"LANG=ru_RU.UTF-8", {"ru-RU", "ru-Cyrl-RU", "ru"}, "ru", true},
        // C and POSIX name no language: the source texts stay, Qt's own untouched.
        {"LANG=C", {"C"}, "ru", false},
        {"LANG=POSIX", {"POSIX"}, "ru", false},
        {"nothing set", {}, "ru", false},
        {"a language without a translation", {"de-DE", "de-Latn-DE", "de"}, "ru", false},
        // LANGUAGE=de:en — German first, but only English has a translation.
        {"LANGUAGE=de:en", {"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}, "en", true},
        // LANGUAGE=ru:en — Russian comes first and is the source.
        {"LANGUAGE=ru:en", {"ru", "en"}, "ru", true},
        {"LC_ALL=en_GB over LANG=ru_RU", {"en-GB", "en-Latn-GB"}, "en", true},
        {"a locale name, capitals", {"EN_us.UTF-8"}, "en", true},
        {"Serbian in Latin script", {"sr-Latn-RS", "en"}, "en", true},
        {"an empty entry first", {"", "C", "en"}, "en", true},
        // A language whose code merely starts like ours is another language.
        {"Ewe is not English", {"ee-GH", "eng"}, "ru", false},
    };
    for (const auto& с : случаи) {
        const auto выбор = Язык::Выбрать(с.языки, переводы);
        EXPECT_EQ(выбор.язык, с.язык) << с.имя;
        EXPECT_EQ(выбор.изЛокали, с.изЛокали) << с.имя;
    }
}

TEST(ВыборЯзыка, БезПереводовВсегдаРусский) {
    EXPECT_EQ(Язык::Выбрать({"en-US", "en"}, {}).язык, "ru");
    EXPECT_FALSE(Язык::Выбрать({"en-US", "en"}, {}).изЛокали);
}

TEST(ШаблонСообщения, ЧастиПодставляютсяОдинРаз) {
    struct Случай {
        const char* шаблон;
        std::vector<std::string> части;
        const char* итог;
    };
    const Случай случаи[] = {
        {"не удалось записать %1: %2", {"/tmp/game.ini", "нет места"},
         "не удалось записать /tmp/game.ini: нет места"},
        // A translation may put the parts in another order.
        {"%2 — %1", {"a", "b"}, "b — a"},
        // A part holding "%2" is not filled in again.
        {"%1 и %2", {"%2", "x"}, "%2 и x"},
        {"%3 без части", {"a"}, "%3 без части"},
        {"100% и %", {}, "100% и %"},
        {"конец %", {"a"}, "конец %"},
    };
    for (const auto& с : случаи)
        EXPECT_EQ(Подставить(с.шаблон, с.части), с.итог) << с.шаблон;
    const Сообщение с{"Файлы", "не удалось закрыть %1: %2", {"f", "EIO"}};
    EXPECT_EQ(с.Текст(), "не удалось закрыть f: EIO");
}

// The one rule every file's messages quote a line by.
TEST(ЦитатаСтроки, КороткаИЧитаемаДляЛюбыхБайтов) {
    struct Случай {
        const char* что;
        std::string строка, цитата;
    };
    std::string сорок;
    for (int i = 0; i < 40; ++i)
        сорок += "ж";
    const Случай случаи[] = {
        {"plain", "sound = 1", "«sound = 1»"},
        {"utf8_kept_whole", "параметр = 1", "«параметр = 1»"},
        {"control_bytes", std::string("a\x01\tb\x7f", 5), "«a\\x01\\x09b\\x7f»"},
        {"c1_and_line_separator", "a\xc2\x85\xe2\x80\xa8", "«a\\xc2\\x85\\xe2\\x80\\xa8»"},
        {"not_utf8", "\xd0\xff\xc0\xaf", "«\\xd0\\xff\\xc0\\xaf»"},
        {"forty_characters_not_cut", сорок, "«" + сорок + "»"},
        {"cut_after_forty_characters", сорок + "ёё", "«" + сорок + "…»"},
        {"nul_bytes", std::string(3, '\0'), "«\\x00\\x00\\x00»"},
    };
    for (const auto& с : случаи)
        EXPECT_EQ(Цитата(с.строка), с.цитата) << с.что;
}

} // namespace

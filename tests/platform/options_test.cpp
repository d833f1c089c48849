// options.ini: its lines, its exact bytes, and the file beside game.ini.
#include "platform/options.h"
#include "tests/support/environment.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using ФайлПараметров::Параметры;
using П = Параметры;

namespace {

// Each row gives one text to Разобрать and compares the whole set of parameters and the whole list
// of messages, in order. An empty {} for the parameters means the defaults, so every row also
// checks that a setting the text does not name keeps its default value.
TEST(ПараметрыТекст, СтрокиФайла) {
    struct Случай {
        const char* имя;
        std::string текст;
        Параметры параметры;
        std::vector<std::string> сообщения;
    };
    // A value is matched as written, not by what it amounts to: "01" is refused for a switch
    // although it equals 1. When a name is repeated the later line wins, so 1 then 0 leaves the
    // switch off, and zoom 300 then 200 gives 200. A refused line changes nothing and costs one
    // message with its own line number. The last zoom row, 99999999999, does not fit a 32-bit int
    // and must be refused like the others, not wrapped into some other number.
    const Случай случаи[] = {
        {"empty", "", {}, {}},
        {"all_on",
         "safe_first_press = 1\r\nopen_around_number = 1\r\nmodern_look = 1\r\n",
         П{.БезопасныйПервыйХод = true, .ОткрытиеВокругЧисла = true, .СовременныйВид = true},
         {}},
        {"one_line_rest_missing", "open_around_number=1", П{.ОткрытиеВокругЧисла = true}, {}},
        {"blanks_tabs_lf_and_empty_lines",
         "\n \t\n\tsafe_first_press\t=  1 \n\r\n",
         П{.БезопасныйПервыйХод = true},
         {}},
        {"byte_order_mark", "\xEF\xBB\xBFmodern_look = 1\n", П{.СовременныйВид = true}, {}},
        {"last_line_counts", "safe_first_press = 1\nsafe_first_press = 0\n", {}, {}},
        {"unknown_name",
         "sound = 1\nopen_around_number = 1\n",
         П{.ОткрытиеВокругЧисла = true},
         {"options.ini: строка 1 «sound = 1» — неизвестное имя; пропущена"}},
        {"names_are_case_sensitive",
         "Safe_First_Press = 1\n",
         {},
         {"options.ini: строка 1 «Safe_First_Press = 1» — неизвестное имя; пропущена"}},
        {"bad_values",
         "safe_first_press = 2\nopen_around_number = yes\nmodern_look =\nmodern_look = 01\n",
         {},
         {"options.ini: строка 1 «safe_first_press = 2» — значение не 0 и не 1; пропущена",
          "options.ini: строка 2 «open_around_number = yes» — значение не 0 и не 1; пропущена",
          "options.ini: строка 3 «modern_look =» — значение не 0 и не 1; пропущена",
          "options.ini: строка 4 «modern_look = 01» — значение не 0 и не 1; пропущена"}},
        {"no_equals_sign_and_a_bad_line_keeps_the_good_ones",
         "safe_first_press 1\nmodern_look = 1\n",
         П{.СовременныйВид = true},
         {"options.ini: строка 1 «safe_first_press 1» — не «имя = значение»; пропущена"}},
        {"control_bytes_escaped_and_long_lines_cut",
         std::string("\x01\x02 = 1\n") + std::string(100, 'a') + "\n",
         {},
         {"options.ini: строка 1 «\\x01\\x02 = 1» — неизвестное имя; пропущена",
          "options.ini: строка 2 «" + std::string(40, 'a') +
              "…» — не «имя = значение»; пропущена"}},
        {"zoom_steps", "zoom = 150\nmodern_look = 1\n", П{.СовременныйВид = true, .Увеличение = 150},
         {}},
        {"zoom_last_line_counts", "zoom = 300\r\nzoom=200", П{.Увеличение = 200}, {}},
        {"zoom_not_a_step_keeps_100",
         "zoom = 125\nzoom = 1.5\nzoom = 2x\nzoom =\nzoom = -150\nzoom = 99999999999\n",
         {},
         {"options.ini: строка 1 «zoom = 125» — масштаб не 100, 150, 200 и не 300; пропущена",
          "options.ini: строка 2 «zoom = 1.5» — масштаб не 100, 150, 200 и не 300; пропущена",
          "options.ini: строка 3 «zoom = 2x» — масштаб не 100, 150, 200 и не 300; пропущена",
          "options.ini: строка 4 «zoom =» — масштаб не 100, 150, 200 и не 300; пропущена",
          "options.ini: строка 5 «zoom = -150» — масштаб не 100, 150, 200 и не 300; пропущена",
          "options.ini: строка 6 «zoom = 99999999999» — масштаб не 100, 150, 200 и не 300; "
          "пропущена"}},
        {"cyrillic_kept_whole",
         "параметр = 1\n",
         {},
         {"options.ini: строка 1 «параметр = 1» — неизвестное имя; пропущена"}},
    };
    // EXPECT, not ASSERT, lets the remaining rows run after a failure; the row's name in the
    // output tells which one broke.
    for (const auto& с : случаи) {
        const auto разбор = ФайлПараметров::Разобрать(с.текст);
        EXPECT_EQ(разбор.параметры, с.параметры) << с.имя;
        EXPECT_EQ(разбор.сообщения, с.сообщения) << с.имя;
    }
}

// The file's format: the names it holds today keep their bytes and their order; a new row's
// line follows from the table.
TEST(ПараметрыТекст, EveryNameIsWrittenAndReadBack) {
    // These six lines are spelled out instead of being built from the table, so renaming or
    // reordering one of the first six rows fails here. Files already on players' disks hold these
    // names.
    std::string ожидается = "safe_first_press = 0\r\nopen_around_number = 0\r\nmodern_look = 0\r\n"
                            "no_guess = 0\r\nwin_by_opening = 0\r\nquestion_marks = 0\r\n";
    // Rows from the seventh on take their names from the table itself: a switch added at the end
    // needs no change here, while one inserted among the first six shifts the others and fails.
    for (std::size_t i = 6; i < ТаблицаПараметров.size(); ++i)
        ожидается += std::string(ТаблицаПараметров[i].имя) + " = 0\r\n";
    // The default settings write no zoom line at all, only the switches, each as 0.
    EXPECT_EQ(ФайлПараметров::Текст({}), ожидается);
    // One round for each combination of switches: six rows would give 1 << 6 = 64 rounds, and
    // every new row doubles that. The count has to stay a positive int, which holds for up to 30
    // rows.
    constexpr int Всего = 1 << ТаблицаПараметров.size();
    for (int биты = 0; биты < Всего; ++биты) {
        Параметры п;
        // Bit i of the counter becomes the switch in row i: биты = 5 is binary 101 and turns on
        // rows 0 and 2. The table's поле is a pointer to a member, so a new row is covered without
        // naming its field here.
        for (std::size_t i = 0; i < ТаблицаПараметров.size(); ++i)
            п.*ТаблицаПараметров[i].поле = (биты >> i & 1) != 0;
        const auto разбор = ФайлПараметров::Разобрать(ФайлПараметров::Текст(п));
        EXPECT_EQ(разбор.параметры, п) << биты;
        EXPECT_TRUE(разбор.сообщения.empty());
    }
    // The zoom, a line of its own after the switches, only when it is not 100: an older game
    // names that line once and reads the rest.
    for (const int увеличение : {150, 200, 300}) {
        const П п{.ВопросительныеЗнаки = true, .Увеличение = увеличение};
        const std::string текст = ФайлПараметров::Текст(п);
        // The switches as the table has them, question_marks set; then the zoom.
        EXPECT_EQ(текст, ФайлПараметров::Текст(П{.ВопросительныеЗнаки = true}) + "zoom = " +
                             std::to_string(увеличение) + "\r\n");
        const auto разбор = ФайлПараметров::Разобрать(текст);
        EXPECT_EQ(разбор.параметры, п) << увеличение;
        EXPECT_TRUE(разбор.сообщения.empty());
    }
}

// The derived class adds nothing to the folder fixture; it gives these tests a suite name of their
// own.
class ФайлПараметровНаДиске : public ПапкаТеста {};

TEST_F(ФайлПараметровНаДиске, НетФайлаВсёВыключеноБезСообщений) {
    Положить("OPTIONS.INI", "safe_first_press = 1\n"); // another file: the name is exact
    const auto разбор = ФайлПараметров::Прочитать(папка);
    EXPECT_EQ(разбор.параметры, Параметры{});
    EXPECT_TRUE(разбор.сообщения.empty());
}

// A write does not merge with what was in the file: the lines it could not use, "junk" and
// "future_option = 1", are each reported on reading and are gone after the write.
TEST_F(ФайлПараметровНаДиске, ПереписываетсяЦеликомТолькоИзвестнымиИменами) {
    Положить("options.ini", "junk\nopen_around_number = 1\nfuture_option = 1\n");
    auto разбор = ФайлПараметров::Прочитать(папка);
    EXPECT_EQ(разбор.параметры, (П{.ОткрытиеВокругЧисла = true}));
    ASSERT_EQ(разбор.сообщения.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with". Read from disk, a message carries the full path, where Разобрать alone,
    // called without one, says just "options.ini".
    EXPECT_EQ(разбор.сообщения[0].rfind((папка / "options.ini").string() + ": строка 1", 0), 0u)
        << "messages name the file: " << разбор.сообщения[0];

    разбор.параметры.БезопасныйПервыйХод = true;
    // Записать returns its error, so an empty result is the success and ASSERT_FALSE reads as "no
    // error".
    ASSERT_FALSE(ФайлПараметров::Записать(папка, разбор.параметры));
    EXPECT_EQ(Байты("options.ini"), ФайлПараметров::Текст(разбор.параметры));
    EXPECT_EQ(ФайлПараметров::Прочитать(папка).параметры,
              (П{.БезопасныйПервыйХод = true, .ОткрытиеВокругЧисла = true}));
    std::size_t файлов = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(папка))
        ++файлов;
    EXPECT_EQ(файлов, 1u) << "no temporary left behind";
}

// A regular file in place of a parent folder makes the write fail for any user, root included,
// which taking away permissions would not. The stream is a temporary, closed at the end of its
// statement, so the file exists before Записать runs.
TEST_F(ФайлПараметровНаДиске, НеудачнаяЗаписьНазываетФайл) {
    std::ofstream(папка / u8"файл").put('x'); // no folder can be made under a file
    const auto ошибка = ФайлПараметров::Записать(папка / u8"файл" / u8"нет такой папки", {});
    ASSERT_TRUE(ошибка);
    // The error names the file that was to be written, not the folder that could not be made nor
    // any temporary.
    EXPECT_EQ(ошибка->путь, папка / u8"файл" / u8"нет такой папки" / "options.ini");
    EXPECT_FALSE(ошибка->причина.empty());
}

} // namespace

// records.ini on disk: read only when asked, written at once, and never written over when
// damaged.
#include "platform/records_file.h"
#include "tests/support/environment.h"
#include "tests/support/test_folder.h"
#include "tests/support/unprivileged.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;
using namespace Рекорды;

namespace {

const Доска Новичок{8, 8, 10};
const Дата Сегодня{2026, 12, 22};

class ФайлРекордов : public ПапкаТеста {
  protected:
    // A book whose messages the test reads.
    Книга Открыть() {
        Книга к(папка);
        к.сообщить = [this](const std::string& s) { сообщения.push_back(s); };
        return к;
    }

    std::vector<std::string> сообщения;
};

auto Ответ(std::optional<std::string> имя, std::vector<std::string>* предложено = nullptr) {
    return [имя, предложено](const std::string& предложение, std::size_t) {
        if (предложено) предложено->push_back(предложение);
        return имя;
    };
}

TEST_F(ФайлРекордов, AWinIsWrittenAtOnceAndTheNextStartReadsIt) {
    {
        Книга к = Открыть();
        EXPECT_TRUE(к.Открыть().Доски().empty());
        EXPECT_TRUE(Имена().empty()); // reading a missing file creates nothing
        std::vector<std::string> предложено;
        EXPECT_EQ(ЗаписатьПобеду(к, Новичок, 4321, Сегодня, "anna", Ответ("Анна", &предложено)),
                  0u);
        EXPECT_EQ(предложено, std::vector<std::string>{"anna"});  // the login name at first
        // No temporary left; the lock file stays, as two games must lock the same one.
        EXPECT_EQ(Имена(), (std::set<std::string>{".records.ini.lock", "records.ini"}));
    }
    Книга снова = Открыть();
    const Таблица& т = снова.Открыть();
    EXPECT_EQ(т.Записи(Новичок), (std::vector<Запись>{{4321, Сегодня, "Анна"}}));
    EXPECT_EQ(т.последнееИмя, "Анна");
    EXPECT_TRUE(сообщения.empty());
}

TEST_F(ФайлРекордов, TheNameOfferedIsTheLastOneEnteredAndACancelKeepsTheRecordNameless) {
    Книга к = Открыть();
    std::vector<std::string> предложено;
    ЗаписатьПобеду(к, Новичок, 5000, Сегодня, "anna", Ответ("  Боб\n", &предложено));
    ЗаписатьПобеду(к, Новичок, 4000, Сегодня, "anna", Ответ(std::nullopt, &предложено));
    ЗаписатьПобеду(к, Новичок, 3000, Сегодня, "anna", Ответ("", &предложено));
    EXPECT_EQ(предложено, (std::vector<std::string>{"anna", "Боб", "Боб"}));
    const auto& з = к.Открыть().Записи(Новичок);
    ASSERT_EQ(з.size(), 3u);
    EXPECT_EQ(з[0].имя, "");
    EXPECT_EQ(з[1].имя, "");
    EXPECT_EQ(з[2].имя, "Боб");
    EXPECT_EQ(Открыть().Открыть(), к.Открыть()); // what is on disk is what the game holds
}

TEST_F(ФайлРекордов, TheRecordIsOnDiskBeforeTheNameIsAsked) {
    Книга к = Открыть();
    std::vector<Запись> наДиске;
    ЗаписатьПобеду(к, Новичок, 900, Сегодня, "anna", [&](const std::string&, std::size_t) {
        наДиске = Открыть().Открыть().Записи(Новичок); // what a crash at this moment would leave
        return std::optional<std::string>("Анна");
    });
    EXPECT_EQ(наДиске, (std::vector<Запись>{{900, Сегодня, ""}}));
    EXPECT_EQ(Открыть().Открыть().Записи(Новичок).at(0).имя, "Анна");
}

TEST_F(ФайлРекордов, ATimeOutsideTheTenAsksNothingAndWritesNothing) {
    {
        Книга к = Открыть();
        for (int i = 1; i <= 10; ++i)
            ЗаписатьПобеду(к, Новичок, i * 100, Сегодня, "", Ответ("x"));
    }
    const std::string было = Байты("records.ini");
    Книга к = Открыть();
    bool спрошено = false;
    EXPECT_EQ(ЗаписатьПобеду(к, Новичок, 1000, Сегодня, "",
                             [&](const std::string&, std::size_t) {
                                 спрошено = true;
                                 return std::optional<std::string>("y");
                             }),
              std::nullopt);
    EXPECT_FALSE(спрошено);
    EXPECT_EQ(Байты("records.ini"), было);
}

TEST_F(ФайлРекордов, ADamagedFileIsReadOnlyWhenNeededAndThenKeptAsideNeverWrittenOver) {
    const std::string порча = "\x89PNG\r\n\x1a\n\0\0garbage";
    Положить("records.ini", порча);
    Книга к = Открыть();
    EXPECT_EQ(Имена(), std::set<std::string>{"records.ini"}); // untouched until asked
    EXPECT_TRUE(к.Открыть().Доски().empty());
    EXPECT_EQ(Имена(), std::set<std::string>{"records.ini.bad"});
    EXPECT_EQ(Байты("records.ini.bad"), порча);
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_NE(сообщения[0].find((папка / "records.ini").string() + ": повреждён"),
              std::string::npos)
        << сообщения[0];
    EXPECT_NE(сообщения[0].find((папка / "records.ini.bad").string()), std::string::npos);

    ЗаписатьПобеду(к, Новичок, 700, Сегодня, "", Ответ("a"));
    EXPECT_EQ(Имена(), (std::set<std::string>{".records.ini.lock", "records.ini", "records.ini.bad"}));

    // Damaged again: the first copy kept aside stays, the second goes beside it.
    Положить("records.ini", "[8 x 8\n");
    Книга ещё = Открыть();
    ещё.Открыть();
    EXPECT_EQ(Имена(), (std::set<std::string>{".records.ini.lock", "records.ini.bad",
                                              "records.ini.bad.1"}));
    EXPECT_EQ(Байты("records.ini.bad"), порча);
    EXPECT_EQ(Байты("records.ini.bad.1"), "[8 x 8\n");
}

TEST_F(ФайлРекордов, ABadLineIsDroppedWithAMessageAndTheFileIsNotMoved) {
    Положить("records.ini", "[8 x 8, 10]\n100 2026-01-01 a\nоops\n200 2026-01-01 b\n");
    Книга к = Открыть();
    EXPECT_EQ(к.Открыть().Записи(Новичок).size(), 2u);
    ASSERT_EQ(сообщения.size(), 1u);
    EXPECT_NE(сообщения[0].find("строка 3"), std::string::npos) << сообщения[0];
    EXPECT_EQ(Имена(), std::set<std::string>{"records.ini"});
}

TEST_F(ФайлРекордов, AFileTooLargeOrNotAFileIsKeptAside) {
    Положить("records.ini", std::string(НаибольшийРазмер + 1, '#'));
    Открыть().Открыть();
    fs::create_directory(папка / "records.ini");
    Открыть().Открыть();
    EXPECT_EQ(Имена(), (std::set<std::string>{"records.ini.bad", "records.ini.bad.1"}));
    EXPECT_TRUE(fs::is_directory(папка / "records.ini.bad.1"));
    EXPECT_EQ(сообщения.size(), 2u);
}

TEST_F(ФайлРекордов, WhenADamagedFileCannotBeMovedAsideNothingIsWrittenOverIt) {
    Положить("records.ini", "garbage\n");
    Положить("records.ini.bad", "");
    for (int n = 1; n <= 1000; ++n)
        Положить("records.ini.bad." + std::to_string(n), "");
    Книга к = Открыть();
    // The win still ranks on the empty table of this run, but the file stays as it was, and no
    // name is asked for a record that is not on disk.
    bool спрошено = false;
    EXPECT_EQ(ЗаписатьПобеду(к, Новичок, 700, Сегодня, "",
                             [&](const std::string&, std::size_t) {
                                 спрошено = true;
                                 return std::optional<std::string>("a");
                             }),
              std::nullopt);
    EXPECT_FALSE(спрошено);
    EXPECT_EQ(к.Открыть().Записи(Новичок).size(), 1u); // shown for this run
    EXPECT_EQ(Байты("records.ini"), "garbage\n");
    ASSERT_GE(сообщения.size(), 2u);
    EXPECT_NE(сообщения[0].find("не перенесён"), std::string::npos) << сообщения[0];
    for (std::size_t i = 1; i < сообщения.size(); ++i)
        EXPECT_NE(сообщения[i].find("не записан"), std::string::npos) << сообщения[i];
}

TEST_F(ФайлРекордов, AnUnreadableFileIsKeptAside) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no mode bits: its read-only attribute does not guard this";
#endif
    Положить("records.ini", "[8 x 8, 10]\n100 2026-01-01 a\n");
    // Root reads a file of any mode: the check runs as an unprivileged user.
    БезПривилегий(папка, [&] {
        fs::permissions(папка / "records.ini", fs::perms::none);
        Открыть().Открыть();
        EXPECT_EQ(Имена(), std::set<std::string>{"records.ini.bad"});
    });
}

TEST_F(ФайлРекордов, AFailedWriteIsReported) {
    Положить("missing", "a file: no folder can be made under it");
    Книга к(папка / "missing" / "folder");
    std::vector<std::string> свои;
    к.сообщить = [&](const std::string& s) { свои.push_back(s); };
    к.Открыть().Добавить(Новичок, Запись{1, Сегодня, ""});
    EXPECT_FALSE(к.Сохранить());
    ASSERT_EQ(свои.size(), 1u) << свои.at(0) << "\n" << свои.back();
    EXPECT_NE(свои[0].find("records.ini"), std::string::npos) << свои[0];
    ASSERT_TRUE(к.ОшибкаЗаписи());
    EXPECT_NE(свои[0].find(к.ОшибкаЗаписи()->Текст()), std::string::npos) << свои[0];
    fs::remove(папка / "missing");
    EXPECT_TRUE(к.Сохранить()); // and the folder is made
    EXPECT_TRUE(fs::is_regular_file(папка / "missing" / "folder" / "records.ini"));
    EXPECT_EQ(к.ОшибкаЗаписи(), std::nullopt);
}

// Two games on one folder, each winning a board by its number: every write merges under the
// lock, so both wins keep their numbers, a name finds its own record among equal times, and a
// numbered line a hand added meanwhile stays.
// An older build, which knows no figures, writes the file while the name is asked: the record,
// without its figures now, still gets its name.
TEST_F(ФайлРекордов, ARecordWhoseFiguresAnOlderBuildDroppedIsStillNamed) {
    Книга к = Открыть();
    const auto победа = ДобавитьПобеду(к, Новичок, 5000, Сегодня, "anna", 11, Показатели{42, 48});
    ASSERT_TRUE(победа);
    std::string байты = Байты("records.ini");
    const std::size_t строка = байты.find("# 3BV 42, нажатий 48\n");
    ASSERT_NE(строка, std::string::npos) << байты;
    байты.erase(строка, std::string("# 3BV 42, нажатий 48\n").size());
    Положить("records.ini", байты);
    EXPECT_EQ(НазватьПобеду(к, *победа, "Анна"), 0u);
    EXPECT_EQ(Открыть().Открыть().Записи(Новичок),
              (std::vector<Запись>{{5000, Сегодня, "Анна", 11}}));
    // With its figures kept, the record is named with them.
    const auto вторая = ДобавитьПобеду(к, Новичок, 6000, Сегодня, "anna", 12, Показатели{1, 2});
    ASSERT_TRUE(вторая);
    EXPECT_EQ(НазватьПобеду(к, *вторая, "Боб"), 1u);
    EXPECT_EQ(Открыть().Открыть().Записи(Новичок).at(1),
              (Запись{6000, Сегодня, "Боб", 12, Показатели{1, 2}}));
}

TEST_F(ФайлРекордов, TwoGamesAtOnceKeepEachWinsNumber) {
    Книга первая = Открыть();
    Книга вторая = Открыть();
    const auto победа = ДобавитьПобеду(первая, Новичок, 5000, Сегодня, "anna", 11);
    // The same time and date, no name yet: only the number tells the two apart.
    const auto другая = ДобавитьПобеду(вторая, Новичок, 5000, Сегодня, "bob", 22);
    ASSERT_TRUE(победа && другая);
    Положить("records.ini", Байты("records.ini") + "100 2026-01-01 рука\tномер 33\n");
    EXPECT_EQ(НазватьПобеду(вторая, *другая, "Боб"), 2u);
    EXPECT_EQ(НазватьПобеду(первая, *победа, "Анна"), 1u);
    Книга снова = Открыть();
    EXPECT_EQ(снова.Открыть().Записи(Новичок), (std::vector<Запись>{{100, {2026, 1, 1}, "рука", 33},
                                      {5000, Сегодня, "Анна", 11},
                                      {5000, Сегодня, "Боб", 22}}));
    EXPECT_TRUE(сообщения.empty()) << сообщения.at(0);
}

} // namespace

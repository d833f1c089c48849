// The named sounds over a recording player: which file is read, what is stopped and played.
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>

namespace fs = std::filesystem;
using Звуковой::Проигрыватель;

namespace {

// Stands in for the device: it plays nothing and keeps the calls in order, so a test can compare
// the whole sequence. At each stop it also copies the image the game holds at that moment, which
// shows whether the stop came before or after the image was replaced.
class ЗаписьПроигрывателя final : public Проигрыватель {
  public:
    explicit ЗаписьПроигрывателя(const Игра& игра) : игра_(игра) {}
    std::vector<std::string> вызовы;             // "stop", "play <image>"
    std::vector<std::string> памятьПриОстановке; // игра.ЗвукВПамяти at each stop
    void Остановить() override {
        вызовы.push_back("stop");
        памятьПриОстановке.push_back(игра_.ЗвукВПамяти);
    }
    // The bytes are copied out of the view, so the record stays valid when the image behind it is
    // replaced.
    void Играть(std::string_view образ) override { вызовы.push_back("play " + std::string(образ)); }

  private:
    // A reference, so the game must outlive the recorder.
    const Игра& игра_;
};

// Going through char8_t makes the path read the bytes as UTF-8 on every system; on Windows a plain
// char string would be taken in the system's code page.
fs::path Путь(std::string_view utf8) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// Binary mode keeps Windows from rewriting line ends. The temporary stream closes at the end of
// the statement, so the file is complete on return.
void Записать(const fs::path& путь, const std::string& байты) {
    std::ofstream(путь, std::ios::binary).write(байты.data(), static_cast<long>(байты.size()));
}

// A program folder of its own (a Cyrillic name with a blank in it), removed afterwards.
class Папка : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps tests running at the same time out of each other's folders.
        корень = fs::temp_directory_path() / ("mirvak-sound-" + std::to_string(rd()));
        папка = корень / Путь("Мирвак игра");
        fs::create_directories(папка / "wav");
    }
    void TearDown() override { fs::remove_all(корень); }

    // Each file holds its own name, so a played image tells which file was read.
    void ПоложитьЗвуки(std::initializer_list<const char*> имена) {
        for (const char* имя : имена)
            Записать(папка / "wav" / Путь(std::string(имя) + ".wav"), имя);
    }
    // Holds paths only, not contents, and starts from корень so that something created beside the
    // program folder shows as well.
    std::set<fs::path> Снимок() const {
        std::set<fs::path> всё;
        for (const auto& e : fs::recursive_directory_iterator(корень))
            всё.insert(e.path());
        return всё;
    }
    void Играть(std::string_view имя) { Звуковой::ИгратьЗвук(игра, папка, запись, имя); }

    fs::path корень, папка;
    Игра игра;
    // Declared after игра, which it is built on: members are initialised in the order of
    // declaration.
    ЗаписьПроигрывателя запись{игра};
};

using Схемы = Папка;

TEST_F(Схемы, TheSchemePicksTheFileAndSilenceTouchesNothing) {
    ПоложитьЗвуки({"ход", "ход1"});
    // A request that plays gives two stops, one before the file is read and one after. Scheme 2
    // adds "1" to the name, so "ход" reads ход1.wav.
    const struct {
        std::int16_t схема;
        std::vector<std::string> вызовы;
    } случаи[] = {
        {0, {}},
        {1, {"stop", "stop", "play ход"}},
        {2, {"stop", "stop", "play ход1"}},
        {5, {"stop", "stop", "play ход"}}, // any other value is the first scheme
        {-1, {"stop", "stop", "play ход"}},
        {3, {"stop", "stop", "play ход"}},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE("scheme " + std::to_string(с.схема));
        игра.СхемаЗвука = с.схема;
        // A marker that tells an image left alone from one that was cleared.
        игра.ЗвукВПамяти = "прежний";
        запись.вызовы.clear();
        Играть("ход");
        EXPECT_EQ(запись.вызовы, с.вызовы);
        // Otherwise substr(5) drops "play " from the last call, leaving the image the game must
        // now hold: "ход1" for scheme 2.
        if (с.схема == 0)
            EXPECT_EQ(игра.ЗвукВПамяти, "прежний") << "scheme 0 read a file";
        else
            EXPECT_EQ(игра.ЗвукВПамяти, с.вызовы.back().substr(5));
    }
}

TEST_F(Схемы, TheCallersNameIsNotChanged) {
    ПоложитьЗвуки({"флаг1"});
    игра.СхемаЗвука = 2;
    // The suffix of scheme 2 must go onto a copy, not into this string.
    const std::string имя = "флаг";
    Играть(имя);
    EXPECT_EQ(имя, "флаг");
    EXPECT_EQ(запись.вызовы.back(), "play флаг1");
}

TEST_F(Папка, AnUnreadableFileStopsTheSoundAndPlaysNothing) {
    игра.СхемаЗвука = 1;
    // A missing file, an empty one, a folder in the file's place, and no wav folder at all.
    const struct {
        const char* случай;
        std::function<void()> приготовить;
    } случаи[] = {
        {"missing file", [] {}},
        {"empty file", [&] { Записать(папка / "wav" / Путь("ошибка.wav"), ""); }},
        {"folder", [&] { fs::create_directory(папка / "wav" / Путь("ошибка.wav")); }},
        {"no wav folder", [&] { fs::remove_all(папка / "wav"); }},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.случай);
        // Each case leaves something behind, or no folder at all, so the next starts from an empty
        // wav folder.
        fs::remove_all(папка / "wav");
        fs::create_directories(папка / "wav");
        с.приготовить();
        // Taken after the preparation, so only what the request itself creates would make a
        // difference.
        const auto прежде = Снимок();
        игра.ЗвукВПамяти = "прежний";
        запись.вызовы.clear();
        Играть("ошибка");
        // A single stop: the second stop and the play come only when there is an image.
        EXPECT_EQ(запись.вызовы, std::vector<std::string>{"stop"});
        EXPECT_EQ(игра.ЗвукВПамяти, "");
        EXPECT_EQ(Снимок(), прежде) << "a file or folder was created";
    }
}

TEST_F(Папка, ASecondRequestCutsOffTheFirstBeforeItsImageIsReplaced) {
    ПоложитьЗвуки({"ход", "флаг"});
    игра.СхемаЗвука = 1;
    Играть("ход");
    Играть("флаг");
    // Were the image replaced before the stop, the entry at index 2 below would not be "ход".
    EXPECT_EQ(запись.вызовы,
              (std::vector<std::string>{"stop", "stop", "play ход", "stop", "stop", "play флаг"}));
    // The third stop is the second request's first step: the first image was still in place.
    ASSERT_EQ(запись.памятьПриОстановке.size(), 4u);
    EXPECT_EQ(запись.памятьПриОстановке[2], "ход");
    EXPECT_EQ(игра.ЗвукВПамяти, "флаг");
}

TEST_F(Папка, FilesComeBackByteForByte) {
    // The seed is fixed and the generator's sequence is set by the standard, so a failing size
    // fails again with the same bytes.
    std::mt19937 случай(20261222);
    // The sizes go one below and one above 1024 and 4096, where a reader working in blocks could
    // lose or repeat a byte.
    for (std::size_t размер : {0u, 1u, 1023u, 1024u, 1025u, 1500u, 2048u, 4095u, 4096u, 4097u, 9000u}) {
        SCOPED_TRACE("size " + std::to_string(размер));
        std::string байты(размер, '\0');
        for (char& б : байты)
            б = static_cast<char>(случай()); // zeros and bytes over 127 too
        const fs::path путь = папка / "wav" / Путь("звук.wav");
        Записать(путь, байты);
        EXPECT_EQ(Звуковой::ПрочитатьФайл(путь), байты);
    }
    // A missing file and a folder give the same empty string as an empty file, so callers need
    // just one test for failure.
    EXPECT_EQ(Звуковой::ПрочитатьФайл(папка / "nothing.wav"), "");
    EXPECT_EQ(Звуковой::ПрочитатьФайл(папка / "wav"), ""); // a folder
}

TEST_F(Папка, TheGamesPortPlaysFromTheProgramFolder) {
    ПоложитьЗвуки({"началоигры1"});
    игра.СхемаЗвука = 2;
    Звуковой::ЗвукиИгры звуки(игра, папка, запись);
    игра.звуки = &звуки;
    // Called through the game's own pointer: the caller passes the name alone, and the port
    // supplies the folder, the scheme and the player.
    игра.звуки->ИгратьЗвук("началоигры");
    EXPECT_EQ(запись.вызовы.back(), "play началоигры1");
    EXPECT_EQ(Звуковой::ПутьЗвука(папка, "ход", 1), папка / "wav" / Путь("ход.wav"));
}

} // namespace

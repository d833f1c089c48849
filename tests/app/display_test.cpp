// How the window's picture is to reach the X server, chosen from game.ini before the
// application connects: the switch Qt reads, set for the boards the dialogs make only, never
// over the player's own, and taken away again.
#include "app/display.h"

#include "tests/support/test_folder.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace {

constexpr char Переключатель[] = "QT_XCB_NO_MITSHM";

class ПередачаКартинок : public ПапкаТеста {
  protected:
    void SetUp() override {
        ПапкаТеста::SetUp();
        if (qEnvironmentVariableIsSet(Переключатель)) прежний = qgetenv(Переключатель);
        qunsetenv(Переключатель);
    }
    void TearDown() override {
        if (прежний)
            qputenv(Переключатель, *прежний);
        else
            qunsetenv(Переключатель);
        ПапкаТеста::TearDown();
    }
    std::optional<QByteArray> прежний;
};

struct Случай {
    const char* что;
    const char* файл; // game.ini's bytes; nullptr: no file, the 8 × 8 defaults
    bool безОбщейПамяти;
};

TEST_F(ПередачаКартинок, ТолькоДоскиДиалоговИдутБезОбщейПамятиИПереключательУходит) {
    const Случай случаи[] = {
        {"no game.ini", nullptr, true},
        {"8 × 8", "1\r\n1\r\n8\r\n8\r\n10\r\n", true},
        {"30 × 24, the dialogs' largest", "1\r\n4\r\n24\r\n30\r\n100\r\n", true},
        {"31 × 24", "1\r\n4\r\n24\r\n31\r\n100\r\n", false},
        {"30 × 25", "1\r\n4\r\n25\r\n30\r\n100\r\n", false},
        {"106 × 103", "1\r\n4\r\n103\r\n106\r\n360\r\n", false},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.что);
        std::filesystem::remove(папка / "game.ini");
        if (с.файл) Положить("game.ini", с.файл);
        const bool установлен = Запуск::ВыбратьПередачуКартинок(папка);
        EXPECT_EQ(установлен, с.безОбщейПамяти);
        EXPECT_EQ(qEnvironmentVariableIsSet(Переключатель), с.безОбщейПамяти);
        Запуск::ВернутьПередачуКартинок(установлен);
        EXPECT_FALSE(qEnvironmentVariableIsSet(Переключатель)) << "left to the game's children";
    }
}

TEST_F(ПередачаКартинок, СвойВыборИгрокаОстаётсяКакЕсть) {
    Положить("game.ini", "1\r\n1\r\n8\r\n8\r\n10\r\n");
#ifdef _WIN32
    // Windows holds no empty variable: setting one takes it away.
    const char* const значения[] = {"0", "1"};
#else
    const char* const значения[] = {"", "0", "1"};
#endif
    for (const char* значение : значения) {
        SCOPED_TRACE(значение);
        qputenv(Переключатель, значение);
        const bool установлен = Запуск::ВыбратьПередачуКартинок(папка);
        EXPECT_FALSE(установлен);
        Запуск::ВернутьПередачуКартинок(установлен);
        ASSERT_TRUE(qEnvironmentVariableIsSet(Переключатель));
        EXPECT_EQ(qgetenv(Переключатель), QByteArray(значение));
    }
}

} // namespace

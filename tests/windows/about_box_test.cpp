// The about box: its lines, its keys and focus, its layout and its system information button.
#include "windows/about_box.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// No key ever opens, so the system information button can't learn a program's path from the
// registry.
class NoRegistry final : public Registry::Access {
  public:
    bool OpenKey(Registry::Root, const std::string&, std::uint32_t, Registry::Key&) override {
        return false;
    }
    bool QueryValue(Registry::Key, const std::string&, std::uint32_t&, std::span<unsigned char>,
                    std::uint32_t&) override {
        return false;
    }
    void CloseKey(Registry::Key) override {}
};
class NoFiles final : public SysInfo::FileLookup {
  public:
    bool IsFile(const std::string&) override { return false; }
    bool IsExecutable(const std::string&) override { return false; }
};
// Counts the attempts and refuses them, so a test can tell "never tried" from "tried and failed".
class NoStarter final : public SysInfo::ProgramStarter {
  public:
    int calls = 0;
    bool Start(const std::string&, const std::vector<std::string>&) override {
        ++calls;
        return false;
    }
};

struct AboutBox : ::testing::Test {
    NoRegistry reg;
    NoFiles files;
    NoStarter starter;
    int messages = 0;
    about box{nullptr, SysInfo::Services{reg, files, starter, [this] { ++messages; }, "", {}}};

    // Focus can be checked only in an active window, hence the wait. A failed ASSERT leaves just
    // this helper, and the test that called it goes on.
    void Открыть() {
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }
};

TEST_F(AboutBox, ShowsItsLines) {
    EXPECT_EQ(box.windowTitle(), QString("О программе 'Мирвак'"));
    EXPECT_EQ(box.lblTitle->text(), QString("Quillmoor 2001"));
    EXPECT_EQ(box.lblVersion->text(), QString("Version 1.0.0"));
    EXPECT_EQ(box.lblDescription->text(), QString("Автор: Команда Мирвак"));
    EXPECT_EQ(box.cmdOK->text(), QString("OK"));
    EXPECT_EQ(box.cmdSysInfo->text(), QString("&System Info..."));
    EXPECT_EQ(box.picIcon->pixmap().size(), QSize(32, 32));
}

TEST_F(AboutBox, LaidOutAtFifteenTwipsAPixel) {
    // The client area's corner at (2340, 1935) twips on the screen, as the other windows' are.
    EXPECT_EQ(box.geometry().topLeft(), QPoint(156, 129));
    // 15 twips make a pixel, so the corner above is 2340 / 15 = 156 and 1935 / 15 = 129.
    EXPECT_EQ(box.size(), QSize(382, 237));
    // Equal limits mean the user can't resize the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.picIcon->geometry(), QRect(16, 16, 36, 36));
    EXPECT_EQ(box.lblTitle->geometry(), QRect(70, 16, 259, 32));
    EXPECT_EQ(box.lblVersion->geometry(), QRect(70, 52, 259, 15));
    EXPECT_EQ(box.lblDescription->geometry(), QRect(70, 75, 259, 22));
    EXPECT_EQ(box.cmdOK->geometry(), QRect(283, 175, 84, 23));
    EXPECT_EQ(box.cmdSysInfo->geometry(), QRect(284, 205, 83, 23));
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST_F(AboutBox, EtchedSeparator) {
    const QImage картинка = box.grab().toImage();
    // Near the left edge, inside, and near the right edge of the 382 pixel width, so a line cut
    // short at either end fails.
    for (int x : {7, 100, 376}) {
        EXPECT_EQ(картинка.pixelColor(x, 163), QColor(0x80, 0x80, 0x80)) << x;
        EXPECT_EQ(картинка.pixelColor(x, 164), QColor(Qt::white)) << x;
        EXPECT_EQ(картинка.pixelColor(x, 165), QColor(Qt::white)) << x;
    }
    // The row below is no longer white: the light part of the line is two pixels deep, not more.
    EXPECT_NE(картинка.pixelColor(100, 166), QColor(Qt::white));
}

TEST_F(AboutBox, OpensOnOkAndTabsThroughIconAndSysInfo) {
    Открыть();
    EXPECT_EQ(QApplication::focusWidget(), box.cmdOK);
    EXPECT_TRUE(box.cmdOK->isDefault());
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.picIcon);
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.cmdSysInfo);
    // The third Tab wraps round to OK, which shows that no other control is in the chain.
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box.cmdOK);
}

TEST_F(AboutBox, EnterClosesFromOkAndFromTheIcon) {
    Открыть();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());

    // The same box is shown again after closing, so closing must leave it usable.
    Открыть();
    box.picIcon->setFocus();
    // Key_Enter is the keypad's key, Key_Return above the main one; both have to close the box.
    QTest::keyClick(box.picIcon, Qt::Key_Enter);
    EXPECT_FALSE(box.isVisible());
    // Enter on the icon must not have pressed the system information button instead.
    EXPECT_EQ(messages, 0);
}

TEST_F(AboutBox, EscapeCloses) {
    Открыть();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBox, SysInfoWithNoToolShowsTheMessageAndStaysOpen) {
    Открыть();
    QTest::mouseClick(box.cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(messages, 1);
    // The search fails before there is a program to start, so the starter isn't called.
    EXPECT_EQ(starter.calls, 0);
    EXPECT_TRUE(box.isVisible());
    // The ampersand in "&System Info..." makes Alt+S the access key. The count is cumulative: the
    // click gave 1, this makes 2.
    QTest::keyClick(box.windowHandle(), Qt::Key_S, Qt::AltModifier);
    // An access key presses the button visibly first and clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages == 2; }, 2000));
}

TEST(AboutShow, ModalAndDestroyedOnClose) {
    QWidget родитель;
    QPointer<QWidget> открытое;
    // Показать returns only once the box is closed, so the key press is queued beforehand and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        открытое = QApplication::activeModalWidget();
        ASSERT_NE(открытое, nullptr);
        QTest::keyClick(открытое, Qt::Key_Escape);
    });
    about::Показать(&родитель);
    // The QPointer clears itself when the widget is deleted. The ASSERT in the timer shows it was
    // set before, without which a null here would prove nothing.
    EXPECT_TRUE(открытое.isNull());
}

} // namespace

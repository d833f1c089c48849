// The sound scheme dialog: what it selects on opening, what OK and Cancel leave, its keys.
#include "sound/sound_dialog.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Qt's option buttons take a click on their indicator or caption only, not their whole width.
void Выбрать(QRadioButton* о) {
    // The point is 6 pixels in from the left edge at half height, (6, 12) for an option 25 pixels
    // tall, so the click lands on the indicator whatever the caption's length.
    QTest::mouseClick(о, Qt::LeftButton, {}, QPoint(6, о->height() / 2));
}

// Opens the dialog on a game of the fixture's own and watches it through a guarded pointer, so a
// test can click, close it and still ask whether the object exists. Each call of Открыть resets
// both the scheme and the window.
class Диалог : public ::testing::Test {
  protected:
    // A test may open it again: the one opened before goes first.
    void Открыть(std::int16_t схема) {
        // QPointer turns null when its object dies, and deleting null on the first opening does
        // nothing.
        delete д.data();
        // Set before the dialog is built, since the option selected on opening follows from this
        // value.
        игра.СхемаЗвука = схема;
        д = new НастройкаЗвука(игра);
        д->show();
        // A fatal failure here returns from Открыть only; the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(д));
        // Without an active window QApplication::focusWidget() is null, and the focus test sends
        // its keys to that widget.
        QApplication::setActiveWindow(д);
    }
    QRadioButton* Выбранная() const {
        for (auto* о : {д->Option1, д->Option2, д->Option3})
            if (о->isChecked()) return о;
        return nullptr;
    }
    // Shown here without Показать, the dialog is closed, not destroyed: ПоказатьМодально owns
    // its lifetime, and ПоказатьДиалог below checks that it is gone.
    void Закрылся() {
        ASSERT_FALSE(д.isNull());
        EXPECT_FALSE(д->isVisible()) << "the dialog stayed open";
    }
    // QPointer does not own its object, so the dialog is deleted by hand. This runs after a failed
    // assertion too, while игра is still alive.
    void TearDown() override { delete д.data(); }

    Игра игра;
    QPointer<НастройкаЗвука> д;
};

struct Случай {
    std::int16_t схема;
    const char* выбрана; // the option's caption on opening
    // Differs from схема where that is not 0, 1 or 2: 5 opens on the first option, and OK then
    // writes 1.
    std::int16_t послеOK;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ДиалогСхемы : public Диалог, public ::testing::WithParamInterface<Случай> {};

TEST_P(ДиалогСхемы, OpensOnTheCurrentSchemeAndOKWritesTheSelection) {
    Открыть(GetParam().схема);
    ASSERT_NE(Выбранная(), nullptr);
    EXPECT_EQ(Выбранная()->text(), GetParam().выбрана);
    // No option is clicked first, so OK alone must turn 5 or -1 into 1.
    QTest::mouseClick(д->OKButton, Qt::LeftButton);
    EXPECT_EQ(игра.СхемаЗвука, GetParam().послеOK);
    Закрылся();
}

TEST_P(ДиалогСхемы, CancelAndTheCloseBoxKeepTheSchemeAfterAnyChange) {
    for (bool крестик : {false, true}) {
        Открыть(GetParam().схема);
        // The changes end on Option3, which stands for 0, so a write on closing would show in the
        // cases 1, 2, 5 and -1.
        Выбрать(д->Option2);
        Выбрать(д->Option3);
        ASSERT_TRUE(д->Option3->isChecked());
        if (крестик)
            д->close();
        else
            QTest::mouseClick(д->CancelButton, Qt::LeftButton);
        // Even 5 and -1 must survive as they were, not become 1 as they do after OK.
        EXPECT_EQ(игра.СхемаЗвука, GetParam().схема);
        Закрылся();
    }
}

INSTANTIATE_TEST_SUITE_P(Схемы, ДиалогСхемы,
                         ::testing::Values(Случай{0, "Нет звука", 0}, Случай{1, "Первая схема", 1},
                                           Случай{2, "Вторая схема", 2},
                                           Случай{5, "Первая схема", 1},
                                           Случай{-1, "Первая схема", 1}),
                         [](const auto& параметр) {
                             // A test name may hold no minus sign, so -1 is named "minus1" while 5
                             // stays "5".
                             const int с = параметр.param.схема;
                             return с < 0 ? "minus" + std::to_string(-с) : std::to_string(с);
                         });

TEST_F(Диалог, TheChoiceMadeIsWhatOKWrites) {
    // Option1, Option2 and Option3 write 1, 2 and 0. The row {1, 3, 0} thus opens on scheme 1,
    // clicks Option3 and expects 0; the last row starts from a value no option stands for.
    const struct {
        std::int16_t схема;
        int выбрать; // 1, 2, 3: Option1..3
        std::int16_t послеOK;
    } случаи[] = {{2, 1, 1}, {1, 3, 0}, {0, 2, 2}, {7, 3, 0}};
    for (const auto& с : случаи) {
        Открыть(с.схема);
        QRadioButton* о[] = {д->Option1, д->Option2, д->Option3};
        Выбрать(о[с.выбрать - 1]);
        EXPECT_EQ(Выбранная(), о[с.выбрать - 1]) << "exactly one option is selected";
        QTest::mouseClick(д->OKButton, Qt::LeftButton);
        EXPECT_EQ(игра.СхемаЗвука, с.послеOK) << "from " << с.схема;
        Закрылся();
    }
}

TEST_F(Диалог, FocusStartsOnOKAndTabWalksButtonsThenTheSelectedOption) {
    Открыть(2);
    EXPECT_EQ(QApplication::focusWidget(), д->OKButton);
    // Sends the key to whatever holds the focus and returns the holder afterwards. The steps below
    // form one chain, each starting where the last one ended.
    auto нажать = [](Qt::Key клавиша) {
        QTest::keyClick(QApplication::focusWidget(), клавиша);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(нажать(Qt::Key_Tab), д->CancelButton);
    EXPECT_EQ(нажать(Qt::Key_Tab), д->Option2) << "the group's tab stop is its selected option";
    EXPECT_EQ(нажать(Qt::Key_Tab), д->OKButton);
    EXPECT_EQ(нажать(Qt::Key_Backtab), д->Option2);
    // Within the group the arrows move and select, Option1 to Option3.
    EXPECT_EQ(нажать(Qt::Key_Down), д->Option3);
    EXPECT_TRUE(д->Option3->isChecked());
    EXPECT_EQ(нажать(Qt::Key_Up), д->Option2);
    EXPECT_EQ(нажать(Qt::Key_Up), д->Option1);
    EXPECT_EQ(нажать(Qt::Key_Tab), д->OKButton);
    EXPECT_EQ(нажать(Qt::Key_Backtab), д->Option1) << "the tab stop follows the selection";
    // The arrows have left Option1 selected, which would have written 1.
    EXPECT_EQ(игра.СхемаЗвука, 2) << "moving the focus wrote the scheme";
}

TEST_F(Диалог, HasNoDefaultOrCancelKeys) {
    Открыть(1);
    // Qt makes push buttons in a QDialog auto-default unless told otherwise, and Enter pressed
    // elsewhere in the dialog would then click one of them.
    EXPECT_FALSE(д->OKButton->isDefault() || д->OKButton->autoDefault());
    EXPECT_FALSE(д->CancelButton->isDefault() || д->CancelButton->autoDefault());
    д->Option3->setFocus();
    Выбрать(д->Option3);
    QTest::keyClick(д->Option3, Qt::Key_Return);
    QTest::keyClick(д->Option3, Qt::Key_Escape);
    EXPECT_TRUE(д->isVisible()) << "Enter or Escape closed the dialog";
    EXPECT_EQ(игра.СхемаЗвука, 1);
    // Enter on the focused button presses it, as with any button.
    д->OKButton->setFocus();
    QTest::keyClick(д->OKButton, Qt::Key_Return);
    // The 0 comes from Option3, still selected from the click above.
    EXPECT_EQ(игра.СхемаЗвука, 0);
    Закрылся();
}

TEST_F(Диалог, CaptionLayoutAndHeadingAreAsDesigned) {
    Открыть(1);
    EXPECT_EQ(д->windowTitle(), "Настройка Звуа");
    EXPECT_TRUE(д->isModal());
    EXPECT_EQ(д->size(), QSize(402, 213));
    EXPECT_EQ(д->minimumSize(), д->maximumSize()) << "resizable";
    EXPECT_EQ(д->Label1->text(), "Схемы озвучивания");
    EXPECT_TRUE(д->Frame1->title().isEmpty());
    // Positions are relative to the parent widget. Option1 at (16, 16) inside Frame1 at (24, 48)
    // therefore stands at (40, 64) in the dialog, which is why its parent is checked too.
    const struct {
        QWidget* элемент;
        QRect место;
    } места[] = {
        {д->Label1, {24, 16, 225, 25}},       {д->Frame1, {24, 48, 225, 113}},
        {д->Option1, {16, 16, 201, 25}},      {д->Option2, {16, 48, 201, 25}},
        {д->Option3, {16, 80, 185, 25}},      {д->OKButton, {312, 8, 81, 25}},
        {д->CancelButton, {312, 40, 81, 25}},
    };
    for (const auto& м : места)
        EXPECT_EQ(м.элемент->geometry(), м.место) << м.элемент->metaObject()->className();
    EXPECT_EQ(д->Option1->parentWidget(), д->Frame1);
    EXPECT_EQ(д->OKButton->text(), "OK");
    EXPECT_EQ(д->CancelButton->text(), "Cancel");
    const QFont ш = д->Label1->font();
    // This is the family asked for, which need not be installed; QFontInfo below tells which one
    // was really found.
    EXPECT_EQ(ш.families().value(0), "StylusImperialCyr");
    EXPECT_TRUE(ш.bold());
    EXPECT_DOUBLE_EQ(ш.pointSizeF(), 14.25);
#ifdef _WIN32
    // Windows' offscreen platform reads its fonts with FreeType, which files DejaVu Serif
    // Condensed under the family DejaVu Serif, so the wide face stands in here. The system's
    // own font database (wine's GDI) finds the condensed one, 206 pixels wide.
    if (QFontInfo(ш).family() == "DejaVu Serif")
        GTEST_SKIP() << "the offscreen platform's fonts have no DejaVu Serif Condensed";
#endif
    // 225 is the width of Label1 in the table above, measured against the face actually in use.
    EXPECT_LE(QFontMetrics(ш).horizontalAdvance(д->Label1->text()), 225)
        << "the heading is cut off";
}

TEST(ПоказатьДиалог, IsModalAndGoneWhenItReturns) {
    Игра игра;
    игра.СхемаЗвука = 1;
    QPointer<QWidget> открытое;
    // Показать does not return until the dialog closes, so the clicks are queued beforehand and
    // run inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* д = dynamic_cast<НастройкаЗвука*>(QApplication::activeModalWidget());
        ASSERT_NE(д, nullptr);
        открытое = д;
        Выбрать(д->Option2);
        QTest::mouseClick(д->OKButton, Qt::LeftButton);
    });
    НастройкаЗвука::Показать(игра, nullptr);
    EXPECT_EQ(игра.СхемаЗвука, 2);
    // The pointer would also be null had the timer never found the dialog, but the scheme 2
    // checked above shows that the click on OK took place.
    EXPECT_TRUE(открытое.isNull());
}

} // namespace

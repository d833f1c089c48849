// The field size dialog, offscreen: its boxes, its OK and Cancel, its keys.
#include "tests/support/fixtures.h"
#include "windows/field_size_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test builds a real dialog over a test game, types into its boxes, presses a button or key,
// and reads the size back from the game. Refusals go into a list instead of a message window, and
// clearings of the window are counted from the calls the test surface has recorded. The dialog
// must be the active window before keys or focus are checked, so the fixture waits for that.
struct Доска {
    int ширина, высота, мины;
    bool operator==(const Доска&) const = default;
};

// Lets the test library print a board in words when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Доска& д) {
    return o << д.ширина << " × " << д.высота << ", " << д.мины;
}

// A game on a given board and a dialog open over it, with the refusals written down.
struct ОткрытыйДиалог {
    // Declared before окно, which is constructed from this game and so needs it to exist first.
    ТестоваяИгра т;
    Dialog окно;
    QStringList сообщения;

    explicit ОткрытыйДиалог(Доска д = {8, 8, 10}) : окно(т.игра) {
        // The board is set after the dialog is built but before it is shown, so the boxes have to
        // take their text when shown.
        Задать(д);
        // Keeps a refusal from waiting on a message window and leaves its text for the test.
        окно.сообщить = [this](const QString& s) { сообщения << s; };
        окно.show();
        окно.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&окно));
    }
    void Задать(Доска д) {
        т.игра.Ширина = static_cast<std::int16_t>(д.ширина);
        т.игра.Высота = static_cast<std::int16_t>(д.высота);
        т.игра.ЧислоМин = static_cast<std::int16_t>(д.мины);
    }
    Доска Сейчас() const { return {т.игра.Ширина, т.игра.Высота, т.игра.ЧислоМин}; }
    // Takes height before width, as the boxes stand, while Доска has width first: entries 20, 25,
    // 50 give the board {25, 20, 50}.
    void Ввести(const char* высота, const char* ширина, const char* мины) {
        окно.Text1->setText(QString::fromUtf8(высота));
        окно.Text2->setText(QString::fromUtf8(ширина));
        окно.Text3->setText(QString::fromUtf8(мины));
    }
    std::size_t Очисток() const { return т.поверхность.Только("clear").size(); }
};

// The entries are in box order, height first; the boards before and after are width first.
struct СлучайOK {
    Доска было;
    const char *высота, *ширина, *мины;
    Доска стало;
};

class OKДиалога : public ::testing::TestWithParam<СлучайOK> {};

TEST_P(OKДиалога, AppliesTheDialogsCapsThenTheFieldSizeRule) {
    const auto& с = GetParam();
    ОткрытыйДиалог д(с.было);
    д.Ввести(с.высота, с.ширина, с.мины);
    QTest::mouseClick(д.окно.OKButton, Qt::LeftButton);
    EXPECT_EQ(д.Сейчас(), с.стало);
    EXPECT_TRUE(д.сообщения.isEmpty());
    EXPECT_FALSE(д.окно.isVisible());
    EXPECT_EQ(д.окно.result(), QDialog::Accepted);
    // The window is cleared exactly when the board changed.
    EXPECT_EQ(д.Очисток(), с.было == с.стало ? 0u : 1u);
}

// A height of 0 gives 8 × 8 whatever the width entry. Height 40 and width 50 are cut to 24 and 30,
// and 500 mines to 360, half of the 720 cells. On 3 × 3, 4 mines are kept.
INSTANTIATE_TEST_SUITE_P(
    Случаи, OKДиалога,
    ::testing::Values(СлучайOK{{8, 8, 10}, "0", "20", "15", {8, 8, 15}},
                      СлучайOK{{16, 16, 40}, "0", "100", "10", {8, 8, 10}},
                      СлучайOK{{8, 8, 10}, "40", "50", "500", {30, 24, 360}},
                      СлучайOK{{8, 8, 10}, "3", "3", "4", {3, 3, 4}},
                      СлучайOK{{8, 8, 10}, "24", "30", "99", {30, 24, 99}},
                      СлучайOK{{30, 16, 99}, " 16", " 30", " 99", {30, 16, 99}},
                      СлучайOK{{8, 8, 10}, "\t12  ", "  20", "30 ", {20, 12, 30}},
                      СлучайOK{{8, 8, 10}, "1", "1", "0", {1, 1, 0}}),
    // The entries may hold blanks and tabs: the name tells the board before and after.
    [](const auto& п) {
        const auto доска = [](const Доска& д) {
            return std::to_string(д.ширина) + "x" + std::to_string(д.высота) + "m" +
                   std::to_string(д.мины);
        };
        // Test names may hold just letters, digits and underscores, and must differ. The first
        // case becomes 0_8x8m10_to_8x8m15; the index keeps two cases with equal boards apart.
        return std::to_string(п.index) + "_" + доска(п.param.было) + "_to_" +
               доска(п.param.стало);
    });

TEST(ОтказДиалога, RefusedEntryNamesItsBoxKeepsTheDialogOpenAndChangesNothing) {
    const char* плохие[] = {"", "abc", "1.5", "-3", "32768", "99999999999"};
    const char* имена[] = {"«Высота»", "«Ширина»", "«Число мин»"};
    for (int поле = 0; поле < 3; ++поле)
        for (const char* плохое : плохие) {
            ОткрытыйДиалог д({16, 16, 40});
            const char* тексты[3] = {"20", "25", "50"};
            // One box gets the bad entry while the other two stay valid, so the message and the
            // focus can point to that box alone.
            тексты[поле] = плохое;
            д.Ввести(тексты[0], тексты[1], тексты[2]);
            QTest::mouseClick(д.окно.OKButton, Qt::LeftButton);
            SCOPED_TRACE(std::string(имена[поле]) + " '" + плохое + "'");
            // Stops the test if no message came, because the lines below read the first one.
            ASSERT_EQ(д.сообщения.size(), 1);
            EXPECT_TRUE(д.сообщения[0].contains(QString::fromUtf8(имена[поле])))
                << д.сообщения[0].toStdString();
            EXPECT_TRUE(д.сообщения[0].contains(QStringLiteral("от 0 до 32767")));
            EXPECT_TRUE(д.окно.isVisible());
            EXPECT_EQ(д.Сейчас(), (Доска{16, 16, 40}));
            EXPECT_EQ(д.Очисток(), 0u);
            QLineEdit* боксы[] = {д.окно.Text1, д.окно.Text2, д.окно.Text3};
            // The focus lands in the refused box, ready for correction; боксы follows the same
            // order as имена.
            EXPECT_EQ(QApplication::focusWidget(), боксы[поле]);
        }
}

// A refusal must leave the dialog usable: correcting the one box and pressing OK again applies all
// three entries.
TEST(ОтказДиалога, ACorrectedEntryIsThenAccepted) {
    ОткрытыйДиалог д({16, 16, 40});
    д.Ввести("20", "x", "50");
    QTest::mouseClick(д.окно.OKButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), д.окно.Text2);
    д.окно.Text2->setText(QStringLiteral("25"));
    QTest::mouseClick(д.окно.OKButton, Qt::LeftButton);
    EXPECT_EQ(д.Сейчас(), (Доска{25, 20, 50}));
    EXPECT_FALSE(д.окно.isVisible());
}

TEST(ЗакрытиеДиалога, CancelAndTheCloseBoxChangeNothing) {
    for (bool крестик : {false, true}) {
        ОткрытыйДиалог д({16, 16, 40});
        // The entries are valid and differ from the board, so a close that applied them would
        // show.
        д.Ввести("20", "25", "50");
        if (крестик)
            д.окно.close();
        else
            QTest::mouseClick(д.окно.CancelButton, Qt::LeftButton);
        EXPECT_FALSE(д.окно.isVisible()) << крестик;
        EXPECT_EQ(д.окно.result(), QDialog::Rejected);
        EXPECT_EQ(д.Сейчас(), (Доска{16, 16, 40}));
        EXPECT_EQ(д.Очисток(), 0u);
    }
}

// A blank holds the place of the minus sign, so 8 is shown as " 8" and -5 without a blank.
TEST(ОткрытиеДиалога, BoxesShowTheCurrentBoardAfterTheSignPosition) {
    struct Случай {
        Доска доска;
        const char *высота, *ширина, *мины;
    };
    for (const auto& с :
         {Случай{{8, 8, 10}, " 8", " 8", " 10"}, Случай{{16, 16, 40}, " 16", " 16", " 40"},
          Случай{{30, 16, 99}, " 16", " 30", " 99"}}) {
        ОткрытыйДиалог д(с.доска);
        EXPECT_EQ(д.окно.Text1->text().toStdString(), с.высота);
        EXPECT_EQ(д.окно.Text2->text().toStdString(), с.ширина);
        EXPECT_EQ(д.окно.Text3->text().toStdString(), с.мины);
    }
    ОткрытыйДиалог д;
    д.Задать({-5, 8, 10});
    // The dialog is already shown, so the boxes are refilled by hand after the game's width
    // changes.
    д.окно.ПоказатьПараметры();
    EXPECT_EQ(д.окно.Text2->text(), QStringLiteral("-5"));
}

TEST(ОткрытиеДиалога, CaptionSizeAndLabels) {
    ОткрытыйДиалог д;
    EXPECT_EQ(д.окно.windowTitle(), QStringLiteral("Размер игрового поля"));
    EXPECT_EQ(д.окно.size(), QSize(254, 87));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    EXPECT_EQ(д.окно.minimumSize(), д.окно.maximumSize());
    EXPECT_EQ(д.окно.Label3->text(), QStringLiteral("&Число мин"));
    EXPECT_EQ(д.окно.CancelButton->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(д.окно.OKButton->geometry(), QRect(168, 16, 81, 25));
    EXPECT_EQ(д.окно.Text3->geometry(), QRect(80, 64, 65, 19));
    // A default or autoDefault button would be pressed by Enter from inside a box, which must do
    // nothing here.
    EXPECT_FALSE(д.окно.OKButton->isDefault());
    EXPECT_FALSE(д.окно.OKButton->autoDefault());
    EXPECT_FALSE(д.окно.CancelButton->autoDefault());
}

TEST(КлавишиДиалога, FocusStartsOnOKAndTabFollowsTheOrder) {
    ОткрытыйДиалог д;
    EXPECT_EQ(QApplication::focusWidget(), д.окно.OKButton);
    // The order begins after OK, where the focus starts, and ends on it, so the last Tab also
    // checks the way round.
    QWidget* порядок[] = {д.окно.CancelButton, д.окно.Text1, д.окно.Text2, д.окно.Text3,
                          д.окно.OKButton};
    for (QWidget* следующий : порядок) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), следующий) << следующий->objectName().toStdString();
    }
}

TEST(КлавишиДиалога, EnterAndEscapeInABoxDoNothing) {
    for (auto клавиша : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        ОткрытыйДиалог д({16, 16, 40});
        // These entries would be accepted, so a key that pressed OK would change the board and one
        // that cancelled would close the dialog.
        д.Ввести("20", "25", "50");
        for (QLineEdit* бокс : {д.окно.Text1, д.окно.Text2, д.окно.Text3}) {
            бокс->setFocus();
            QTest::keyClick(бокс, клавиша);
        }
        EXPECT_TRUE(д.окно.isVisible()) << клавиша;
        EXPECT_EQ(д.Сейчас(), (Доска{16, 16, 40}));
        EXPECT_EQ(д.окно.Text2->text(), QStringLiteral("25"));
    }
}

TEST(КлавишиДиалога, EnterOnAFocusedButtonPressesIt) {
    ОткрытыйДиалог д({16, 16, 40});
    д.Ввести("20", "25", "50");
    // Enter works on the focused button even though neither button is a default one.
    QTest::keyClick(д.окно.OKButton, Qt::Key_Return);
    EXPECT_FALSE(д.окно.isVisible());
    EXPECT_EQ(д.Сейчас(), (Доска{25, 20, 50}));
}

TEST(КлавишиДиалога, AccessKeysMoveTheFocusToTheirBox) {
    ОткрытыйДиалог д;
    const std::pair<char32_t, QLineEdit*> ключи[] = {
        {U'В', д.окно.Text1}, {U'Ш', д.окно.Text2}, {U'Ч', д.окно.Text3}, {U'В', д.окно.Text1}};
    for (const auto& [буква, бокс] : ключи) {
        // Cyrillic keys carry their letter as the key code, as the keyboard layout gives them.
        const QString текст = QString::fromUcs4(&буква, 1);
        // The key is sent to the dialog, not to a box, so the move does not depend on which box
        // has the focus.
        QTest::sendKeyEvent(QTest::Press, &д.окно, static_cast<Qt::Key>(буква), текст,
                            Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &д.окно, static_cast<Qt::Key>(буква), текст,
                            Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), бокс);
    }
}

TEST(ПоказДиалога, IsModalAndGoneOnceClosed) {
    ТестоваяИгра т;
    т.игра.Ширина = 8;
    т.игра.Высота = 8;
    т.игра.ЧислоМин = 10;
    bool былМодальным = false;
    // Показать blocks until the dialog closes, so these steps are queued first and run inside its
    // event loop; pressing OK ends it.
    QTimer::singleShot(0, [&] {
        auto* окно = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(окно, nullptr);
        былМодальным = окно->isModal();
        окно->Text3->setText(QStringLiteral("12"));
        окно->OKButton->click();
    });
    Dialog::Показать(т.игра, nullptr);
    EXPECT_TRUE(былМодальным);
    EXPECT_EQ(т.игра.ЧислоМин, 12);
    // The dialog must be destroyed, not merely hidden: a hidden one would still be among the
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<Dialog*>(w), nullptr);
}

} // namespace

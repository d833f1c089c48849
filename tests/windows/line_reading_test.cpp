// The dialogs' text read line by line with the arrows: which widget has the keyboard after
// each key, and that Tab, Enter, Escape and the default buttons are what they were.
#include "dialogs/line_reading.h"
#include "sound/sound_dialog.h"
#include "tests/support/fixtures.h"
#include "windows/about_box.h"
#include "windows/board_number_dialog.h"
#include "windows/field_size_dialog.h"
#include "windows/victory_window.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Text wins over the object name, so expected values can be the words on screen, access key mark
// included ("&Высота"). A label without text falls through to its objectName, as do line edits and
// lists, which is why the sample dialog sets names on those two.
QString Имя(QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    if (auto* л = qobject_cast<QLabel*>(w); л && !л->text().isEmpty()) return л->text();
    if (auto* к = qobject_cast<QAbstractButton*>(w)) return к->text();
    return w->objectName();
}

// Presses each key on whatever has the keyboard and names what has it after each.
QStringList Нажать(QWidget* окно, std::initializer_list<Qt::Key> клавиши) {
    QStringList где;
    for (Qt::Key к : клавиши) {
        // Looked up again for each key, because the key before may have moved the keyboard. With
        // no focus widget the key goes to the window itself, and a step that leaves nothing
        // focused is recorded as "(none)".
        QWidget* фокус = QApplication::focusWidget();
        QTest::keyClick(фокус ? фокус : окно, к);
        где << Имя(QApplication::focusWidget());
    }
    return где;
}

// Qt reports a focus widget only for an active window, so the wait has to finish before a test
// sends keys. The ASSERT needs a void function, and on failure it leaves this helper but not the
// calling test.
void Показать(QWidget* окно) {
    окно->show();
    окно->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(окно));
}

// A dialog of two text lines (one hidden between them), a list, a line edit, OK as the
// default button and Cancel.
struct Образец {
    // Declared first, so it exists before the members below take it as parent; it owns them and
    // deletes them when it is destroyed, hence the plain pointers.
    QDialog окно;
    QLabel* первая = new QLabel(QStringLiteral("первая"), &окно);
    QLabel* скрытая = new QLabel(QStringLiteral("скрытая"), &окно);
    QLabel* вторая = new QLabel(QStringLiteral("вторая"), &окно);
    QTreeWidget* список = new QTreeWidget(&окно);
    QLineEdit* поле = new QLineEdit(&окно);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &окно);
    QPushButton* отмена = new QPushButton(QStringLiteral("Отмена"), &окно);
    int нажатоOK = 0, нажатаОтмена = 0;

    Образец() {
        auto* р = new QVBoxLayout(&окно);
        for (QWidget* w : std::initializer_list<QWidget*>{первая, скрытая, вторая, список, поле,
                                                          ok, отмена})
            р->addWidget(w);
        // Hidden explicitly, so showing the dialog does not bring it up again with the other
        // children.
        скрытая->hide();
        список->setObjectName(QStringLiteral("список"));
        // A tree widget accepts Tab and clicks by default. Without this the list would be a Tab
        // stop of its own; setFocus() can still give it the keyboard.
        список->setFocusPolicy(Qt::NoFocus);
        for (const char* ряд : {"ряд 1", "ряд 2"})
            new QTreeWidgetItem(список, {QString::fromUtf8(ряд)});
        поле->setObjectName(QStringLiteral("поле"));
        ok->setDefault(true);
        // The buttons are wired to counters alone and close nothing, so one test can press both
        // and go on using the same dialog.
        QObject::connect(ok, &QPushButton::clicked, [this] { ++нажатоOK; });
        QObject::connect(отмена, &QPushButton::clicked, [this] { ++нажатаОтмена; });
        // The hidden line is handed over too, in its place in the order, so that skipping it is
        // left to the reading code.
        ЧитатьСтрелками(&окно, {первая, скрытая, вторая, список});
        Показать(&окно);
        // Done after the window is active, so each test starts from a known control, OK.
        ok->setFocus();
    }
};

TEST(ЧтениеСтрелками, DownAndUpGoLineByLineThroughTheShownLinesAndTheListsRows) {
    Образец о;
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}),
              (QStringList{"первая", "вторая", "список"}));
    EXPECT_EQ(о.список->currentIndex().row(), 0);
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down}), QStringList{"список"});
    EXPECT_EQ(о.список->currentIndex().row(), 1) << "the list's own Down goes through its rows";
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down}), QStringList{"список"}) << "the last line stays";
    // Starting at row 1, the first Up moves to row 0 inside the list, the second leaves it for
    // "вторая", the third passes the hidden line to "первая", and the fourth has nowhere to go and
    // stays.
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}),
              (QStringList{"список", "вторая", "первая", "первая"}));
    // The Ups above left the list at row 0, so finding row 1 afterwards shows that End itself
    // moved the row; Home then leaves the list without changing it.
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_End, Qt::Key_Home}), (QStringList{"список", "первая"}));
    EXPECT_EQ(о.список->currentIndex().row(), 1) << "End goes into the list at its last row";
    // Up from a control goes in at the last line, the list's last row.
    о.ok->setFocus();
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Up}), QStringList{"список"});
    EXPECT_EQ(о.список->currentIndex().row(), 1);
    // From a line edit too, which has no use for Up and Down.
    о.поле->setFocus();
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down}), QStringList{"первая"});
}

TEST(ЧтениеСтрелками, TabFromTheTextGoesWhereItGoesFromWhereTheReadingBegan) {
    Образец о;
    // Pressed before any reading, this fixes the plain ring OK, Отмена, поле and back to OK,
    // against which the loop below can be understood.
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}),
              (QStringList{"Отмена", "поле", "OK"}))
        << "the lines take no place in the Tab order";
    // For each starting control, Tab and Backtab are first pressed on the control itself and the
    // results kept as the expected ones. The same keys from the text must then land there: from
    // OK, Down, Down, Tab has to reach Отмена, just as Tab alone does. Focus is put back before
    // each run because the previous one moved it.
    for (QWidget* начало : std::initializer_list<QWidget*>{о.ok, о.отмена, о.поле}) {
        начало->setFocus();
        Нажать(&о.окно, {Qt::Key_Tab});
        const QString табом = Имя(QApplication::focusWidget());
        начало->setFocus();
        Нажать(&о.окно, {Qt::Key_Backtab});
        const QString назад = Имя(QApplication::focusWidget());
        начало->setFocus();
        EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab}).last(), табом)
            << "from " << Имя(начало).toStdString();
        начало->setFocus();
        EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down, Qt::Key_Backtab}).last(), назад)
            << "from " << Имя(начало).toStdString();
    }
    // Checked after all the reading above, so taking the keyboard by arrow must not have left a
    // changed focus policy behind.
    for (QWidget* строка : std::initializer_list<QWidget*>{о.первая, о.вторая, о.список})
        EXPECT_EQ(строка->focusPolicy(), Qt::NoFocus) << "a click must not reach it either";
}

TEST(ЧтениеСтрелками, EnterAndEscapeFromTheTextActAsFromWhereTheReadingBegan) {
    Образец о;
    // The name recorded after Enter is that of the button the reading began on, so the keyboard
    // has left the text again.
    EXPECT_EQ(Нажать(&о.окно, {Qt::Key_Down, Qt::Key_Return}).last(), QStringLiteral("OK"));
    EXPECT_EQ(о.нажатоOK, 1) << "Enter presses the default button";
    EXPECT_TRUE(о.ok->isDefault());
    // Push buttons in a QDialog are auto-default: the one with focus takes Enter in place of the
    // default button. Reading begun on Отмена must keep that, so its count rises to 1 while the
    // count for OK stays at 1.
    о.отмена->setFocus();
    Нажать(&о.окно, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(о.нажатаОтмена, 1) << "Enter presses the button the reading began on, as there";
    EXPECT_EQ(о.нажатоOK, 1);
    ASSERT_TRUE(о.окно.isVisible());
    Нажать(&о.окно, {Qt::Key_Up, Qt::Key_Escape});
    EXPECT_FALSE(о.окно.isVisible()) << "Escape closes the dialog, as it did";
}

// The game's dialogs: each line in turn, and the Tab order they always had.
TEST(ЧтениеСтрелками, TheAboutBoxReadsItsThreeLinesAndKeepsItsTabOrder) {
    about box(nullptr);
    Показать(&box);
    EXPECT_EQ(Нажать(&box, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}),
              (QStringList{"picIcon", "&System Info...", "OK"}));
    // Four Downs over three lines: the last one repeats the third name, since the reading stops at
    // the end and does not wrap. Tab then goes to picIcon, the stop that follows OK.
    EXPECT_EQ(Нажать(&box, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab}),
              (QStringList{"Quillmoor 2001", "Version 1.0.0", "Автор: Команда Мирвак",
                           "Автор: Команда Мирвак", "picIcon"}));
    EXPECT_TRUE(box.cmdOK->isDefault());
    // The Tab before left the keyboard on picIcon, so this reading begins there and not on the OK
    // button.
    Нажать(&box, {Qt::Key_Up, Qt::Key_Return});
    EXPECT_FALSE(box.isVisible()) << "Enter from the text still closes the box";
}

TEST(ЧтениеСтрелками, TheFieldSizeDialogReadsItsLabelsAndKeepsItsKeys) {
    ТестоваяИгра т;
    Dialog окно(т.игра);
    Показать(&окно);
    ASSERT_EQ(QApplication::focusWidget(), окно.OKButton);
    EXPECT_EQ(Нажать(&окно, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}),
              (QStringList{"&Высота", "&Ширина", "&Число мин", "&Ширина"}));
    EXPECT_EQ(Нажать(&окно, {Qt::Key_Tab}), QStringList{"Отмена"});
    // Collected as widgets, not names, so the three edits are told apart whatever they are called.
    // The Tab above stopped at Отмена, so four more presses complete the ring of five back to
    // OKButton.
    QList<QWidget*> табом;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        табом << QApplication::focusWidget();
    }
    EXPECT_EQ(табом, (QList<QWidget*>{окно.Text1, окно.Text2, окно.Text3, окно.OKButton}));
    // Escape does nothing there, from the text as from a button; Enter presses Cancel.
    окно.CancelButton->setFocus();
    // Escape from the text hands the keyboard back to CancelButton and leaves the dialog open.
    // With Cancel focused, OKButton is not the default, so the Enter that follows has to act on
    // Cancel.
    Нажать(&окно, {Qt::Key_Down, Qt::Key_Escape});
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), окно.CancelButton);
    EXPECT_FALSE(окно.OKButton->isDefault());
    Нажать(&окно, {Qt::Key_Down, Qt::Key_Return});
    EXPECT_FALSE(окно.isVisible());
    EXPECT_EQ(окно.result(), QDialog::Rejected);
}

TEST(ЧтениеСтрелками, TheVictoryWindowReadsItsChartTopDownAndIgnoresEscape) {
    ТестоваяИгра т;
    // These values show up in the lines read below: the 5 seconds appear as " 5c".
    т.игра.ЧислоМин = 10;
    т.игра.Секунды = 5;
    КонецИгры окно(т.игра);
    Показать(&окно);
    окно.OKButton->setFocus();
    const QStringList строки = Нажать(&окно, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                              Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                              Qt::Key_Down});
    EXPECT_EQ(строки.first(), QStringLiteral("История"));
    // Seven Downs give seven names: the first is checked above, the second is left unchecked, and
    // the remaining five must follow in this order.
    EXPECT_EQ(строки.mid(2), (QStringList{"Все", "М", "0", "Время", " 5c"}));
    Нажать(&окно, {Qt::Key_Escape});
    EXPECT_TRUE(окно.isVisible()) << "Escape still leaves the chart open";
    // Down puts the keyboard in the text again, wherever Escape left it, so Enter is tested from a
    // line and not from the button.
    Нажать(&окно, {Qt::Key_Down, Qt::Key_Return});
    EXPECT_FALSE(окно.isVisible()) << "Enter from the text presses OK";
}

TEST(ЧтениеСтрелками, TheSoundDialogsOptionsKeepTheirArrows) {
    ТестоваяИгра т;
    НастройкаЗвука окно(т.игра);
    Показать(&окно);
    окно.Option3->setFocus();
    // Radio buttons use the arrows themselves to move through their group, so the option is
    // checked as well as focused to start from a consistent state.
    окно.Option3->setChecked(true);
    EXPECT_EQ(Нажать(&окно, {Qt::Key_Down}), QStringList{"Нет звука"})
        << "Down past the last option does not go into the text";
    EXPECT_EQ(Нажать(&окно, {Qt::Key_Up}), QStringList{"Вторая схема"});
    // OK has no such use for the arrows, so from here Down does enter the text, and Tab goes on to
    // the button after OK.
    окно.OKButton->setFocus();
    EXPECT_EQ(Нажать(&окно, {Qt::Key_Down, Qt::Key_Tab}),
              (QStringList{"Схемы озвучивания", "Cancel"}));
}

TEST(ЧтениеСтрелками, TheBoardNumberDialogReadsFromItsBoxAndPassesOverTheHiddenError) {
    ОкноНомера окно(42, QStringLiteral("8 × 8, 10 мин"));
    Показать(&окно);
    QWidget* начало = QApplication::focusWidget();
    ASSERT_EQ(начало, окно.findChild<QLineEdit*>(QStringLiteral("Текущий")));
    // The Tab target is taken from the dialog before any reading, then focus returns to the box,
    // so the last check compares the two without naming the widget.
    Нажать(&окно, {Qt::Key_Tab});
    QWidget* табом = QApplication::focusWidget();
    начало->setFocus();
    // The fourth Down stays on the size line. Had the hidden error line been counted, its text or
    // an empty name would have appeared among these four.
    EXPECT_EQ(Нажать(&окно, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}),
              (QStringList{"&Номер этого поля:", "&Сыграть поле с номером:",
                           "Поле того же размера: 8 × 8, 10 мин.",
                           "Поле того же размера: 8 × 8, 10 мин."}))
        << "the error line shows only with an error";
    Нажать(&окно, {Qt::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), табом);
}

}  // namespace

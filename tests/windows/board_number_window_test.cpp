// Form1 and what a board's games are: its number, played again or chosen by it (practice), the
// dialog of the number, and each game's end handed to the statistics.
#include "core/random.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "tests/support/form/form_window.h"
#include "windows/board_number_dialog.h"
#include "windows/main_window.h"
#include "windows/records_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

struct ОкноСНомером : ФормаНаЭкране {
    std::optional<std::uint64_t> ответ; // what the stand-in of Номер поля answers
    std::vector<std::uint64_t> показано;

    ОкноСНомером() {
        окна.номерПоля = [this](QWidget*, std::uint64_t номер) {
            показано.push_back(номер);
            return ответ;
        };
        Открыть();
    }
};

TEST(Form1НомерПоля, F3PlaysTheSameMinesAgainAsPracticeAndF2DrawsANewBoard) {
    ОкноСНомером о;
    const auto доска = МиныРядами(о.игра);
    const auto номер = о.форма->НомерПоля();
    EXPECT_FALSE(о.форма->Практика());
    EXPECT_EQ(доска, ДоскаНомера(номер));
    QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(3, 2));

    QTest::keyClick(о.форма.get(), Qt::Key_F3);
    EXPECT_EQ(МиныРядами(о.игра), доска);
    EXPECT_EQ(о.игра.ИдётИгра, -1);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            ASSERT_FALSE(Клетки::Открыта(о.игра.Поле(x, y))) << x << "," << y;
    EXPECT_EQ(о.форма->НомерПоля(), номер);
    EXPECT_TRUE(о.форма->Практика());
    EXPECT_TRUE(о.форма->Сообщения().В(СтрокаСообщений::Слот::Практика)); // said below the board
    о.форма->Пункт("СыгратьСнова")->trigger(); // the menu item does the same, again
    EXPECT_EQ(МиныРядами(о.игра), доска);

    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    EXPECT_FALSE(о.форма->Практика());
    EXPECT_FALSE(о.форма->Сообщения().В(СтрокаСообщений::Слот::Практика));
    EXPECT_EQ(МиныРядами(о.игра), ДоскаНомера(о.форма->НомерПоля()));
}

// The word is put in the slot from outside the form, before any replay. F2 takes away the word
// that F3 put there, as the test above shows, but must leave this one.
TEST(Form1НомерПоля, ASeedRunsPracticeWordStaysAfterABoardByNumber) {
    ОкноСНомером о;
    о.форма->Сообщения().Задать(СтрокаСообщений::Слот::Практика, СтрокаСообщений::Практика());
    QTest::keyClick(о.форма.get(), Qt::Key_F3);
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    EXPECT_TRUE(о.форма->Сообщения().В(СтрокаСообщений::Слот::Практика));
}

TEST(Form1НомерПоля, ANumberTypedPlaysItsBoardAtTheCurrentSize) {
    ОкноСНомером о;
    const auto прежний = о.форма->НомерПоля();
    о.ответ = 123456789;
    о.форма->Пункт("НомерПоля")->trigger();
    EXPECT_EQ(о.показано, std::vector<std::uint64_t>{прежний});
    EXPECT_EQ(о.форма->НомерПоля(), 123456789u);
    EXPECT_TRUE(о.форма->Практика());
    EXPECT_EQ(МиныРядами(о.игра), ДоскаНомера(123456789));
    EXPECT_EQ(о.игра.Ширина, 8);

    // Cancelled: the game goes on untouched.
    о.ответ.reset();
    QTest::mouseClick(о.форма->Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(1, 1));
    const auto поле = МиныРядами(о.игра);
    о.форма->Пункт("НомерПоля")->trigger();
    EXPECT_EQ(о.показано.back(), 123456789u);
    EXPECT_EQ(о.игра.ЧислоФлагов, 1);
    EXPECT_EQ(МиныРядами(о.игра), поле);
}

TEST(Form1НомерПоля, APracticeWinRecordsNothing) {
    ОкноСНомером о;
    auto выиграть = [&] {
        // Seven columns are open, column 8 is closed and no mine is laid, so with ЧислоМин at 0 a
        // press at (8, 8) ends the game as a win.
        РазложитьДоску(о.игра, std::vector<std::string>(8, "o o o o o o o ."));
        о.игра.ЧислоМин = 0;
        QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(8, 8));
        EXPECT_EQ(о.игра.ИдётИгра, 0);
    };
    QTest::keyClick(о.форма.get(), Qt::Key_F3);
    выиграть();
    EXPECT_EQ(о.рекордов, 0);
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    // The same win after F2 is recorded, so the zero above comes from practice and not from the
    // picture.
    выиграть();
    EXPECT_EQ(о.рекордов, 1);
}

TEST(Form1Статистика, AWinALossAndAGameLeftAfterItsFirstPressEachCountOnceAsTheyEnd) {
    ОкноСНомером о;
    // A game counts on the board it was started on (the pictures below only lay cells).
    const Рекорды::Доска новичок{8, 8, 10}, картинка{8, 2, 1}, любитель{16, 16, 40};
    auto нажать = [&](int x, int y) {
        QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(x, y));
    };
    // A new game before any press: nothing.
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    EXPECT_TRUE(о.итоги.empty());

    // Lost on a mine: counted at the press.
    РазложитьДоску(о.игра, {"x . . . . . . .", ". . . . . . . ."});
    нажать(1, 1);
    ASSERT_EQ(о.итоги.size(), 1u);
    EXPECT_EQ(о.итоги[0], (Статистика::Итог{новичок, false, 0}));

    // Left after a cell was opened: lost when the next game starts; a flag alone opens nothing.
    QTest::keyClick(о.форма.get(), Qt::Key_F2); // the size of the picture, 8 × 2 with 1 mine
    EXPECT_EQ(о.итоги.size(), 1u);
    QTest::mouseClick(о.форма->Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(2, 2));
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    EXPECT_EQ(о.итоги.size(), 1u);
    РазложитьДоску(о.игра, {". . . . . . . .", ". . . . . . . x"});
    нажать(1, 1);
    о.форма->Пункт("Любитель")->trigger();
    ASSERT_EQ(о.итоги.size(), 2u);
    EXPECT_EQ(о.итоги[1], (Статистика::Итог{картинка, false, 0}));

    // A win, on the board it was played on, counted before the victory window.
    РазложитьДоску(о.игра, {"o o .", "x x x"});
    о.игра.Высота = 1;
    о.игра.ЧислоМин = 0;
    нажать(3, 1);
    ASSERT_EQ(о.итоги.size(), 3u);
    EXPECT_EQ(о.итоги[2].доска, любитель);
    EXPECT_TRUE(о.итоги[2].победа);

    // Left by the end of the program, through Выход itself (what a kill's handler and the
    // close box do too): counted once, however many ends follow.
    о.форма->Пункт("Новичок")->trigger();
    РазложитьДоску(о.игра, {"x . . . . . . .", ". x . . . . . .", ". . . . . . . ."});
    нажать(1, 2); // a number: only this cell opens
    EXPECT_EQ(о.итоги.size(), 3u);
    о.форма->Пункт("Выход")->trigger();
    ASSERT_EQ(о.итоги.size(), 4u);
    о.форма->БроситьИгру(); // the session ending after it
    о.форма->Form_Unload();
    ASSERT_EQ(о.итоги.size(), 4u);
    EXPECT_EQ(о.итоги[3], (Статистика::Итог{новичок, false, 0}));
}

TEST(Form1Статистика, APracticeGameCountsNowhere) {
    ОкноСНомером о;
    QTest::keyClick(о.форма.get(), Qt::Key_F3);
    // The same picture and press add a loss in the test above; after F3 they must add nothing.
    РазложитьДоску(о.игра, {"x . . . . . . .", ". . . . . . . ."});
    QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(1, 1));
    о.ответ = 5;
    о.форма->Пункт("НомерПоля")->trigger();
    QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(4, 4));
    о.форма->Form_Unload();
    EXPECT_TRUE(о.итоги.empty());
}

TEST(ОкноНомера, ShowsTheNumberToCopyAndRefusesABadEntryWithAMessage) {
    ОкноНомера окно(86399999999u, QStringLiteral("8 × 8, 10 мин"));
    окно.show();
    EXPECT_EQ(окно.Текущий->text(), QStringLiteral("86399999999"));
    EXPECT_TRUE(окно.Текущий->isReadOnly());
    // The number is selected from the start, ready to copy without a click.
    EXPECT_EQ(окно.Текущий->selectedText(), QStringLiteral("86399999999"));
    EXPECT_FALSE(окно.Текущий->accessibleName().isEmpty());
    EXPECT_FALSE(окно.Номер->accessibleName().isEmpty());

    // The last entry is one above 18446744073709551615, the largest 64-bit unsigned value, which
    // the message must name as the limit.
    for (const char* плохой : {"12a", "-1", "18446744073709551616"}) {
        окно.Номер->setText(QString::fromUtf8(плохой));
        окно.OKButton->click();
        EXPECT_TRUE(окно.isVisible()) << плохой;
        EXPECT_FALSE(окно.Ошибка->isHidden()) << плохой;
        EXPECT_TRUE(окно.Ошибка->text().contains(QStringLiteral("18446744073709551615")));
        EXPECT_EQ(окно.Выбран(), std::nullopt);
    }
    // The same window accepts a good entry after three refusals, and the blanks around it are
    // ignored.
    окно.Номер->setText(QStringLiteral(" 42 "));
    окно.OKButton->click();
    EXPECT_EQ(окно.result(), QDialog::Accepted);
    EXPECT_EQ(окно.Выбран(), 42u);
}

// A number copied from a message, a web page or a terminal comes with its line end or blanks.
TEST(ОкноНомера, APastedNumberWithItsLineEndAndBlanksIsTaken) {
    for (const char* вставка : {"999\n", " 999\r\n", "\xC2\xA0" "999\t"}) {
        ОкноНомера окно(7, QStringLiteral("8 × 8, 10 мин"));
        окно.show();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(вставка));
        окно.Номер->setFocus();
        QTest::keyClick(окно.Номер, Qt::Key_V, Qt::ControlModifier);
        ASSERT_FALSE(окно.Номер->text().isEmpty()) << "the paste reached the field";
        окно.OKButton->click();
        EXPECT_EQ(окно.result(), QDialog::Accepted) << testing::PrintToString(вставка);
        EXPECT_EQ(окно.Выбран(), 999u) << testing::PrintToString(вставка);
    }
}

// An empty box is not an error: OK closes the window with the result of a cancel.
TEST(ОкноНомера, NothingTypedClosesWithoutANumber) {
    ОкноНомера окно(7, QStringLiteral("8 × 8, 10 мин"));
    окно.show();
    окно.OKButton->click();
    EXPECT_EQ(окно.result(), QDialog::Rejected);
    EXPECT_EQ(окно.Выбран(), std::nullopt);
}

} // namespace

// Form1 and the records: the menu item, and the time a win hands to the table.
#include "core/random.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window over the beginner's board, on a stopwatch clock the test moves by hand.
struct ОкноСЧасами {
    Игра игра;
    ГенераторСлучайных случайные{2024};
    std::int64_t сейчас = 5'000'000;
    std::vector<std::int64_t> рекорды; // the times handed on after each victory window
    std::vector<std::string> порядок;  // the record kept and the modal windows, in turn
    int таблиц = 0;
    std::unique_ptr<Form1> форма;

    ОкноСЧасами() {
        игра.случайные = &случайные;
        МодальныеОкна окна;
        окна.победа = [this](QWidget*) { порядок.push_back("победа"); };
        окна.рекорд = [this](std::int64_t мс) {
            порядок.push_back("рекорд");
            рекорды.push_back(мс);
            return [this](QWidget*) { порядок.push_back("имя"); };
        };
        окна.рекорды = [this](QWidget*) { // half a minute over the table
            ++таблиц;
            сейчас += 30'000;
        };
        окна.звук = [this](QWidget*) { сейчас += 60'000; }; // a long look at the sound dialog
        ХранилищеНастроек хранилище;
        хранилище.загрузить = НовичокБезЗвука;
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->СекундомерРекорда() = Секундомер([this] { return сейчас; });
        форма->Form_Load();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }

    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        QTest::mouseClick(форма->Область(), кнопка, {}, ЦентрКлеткиВПикселях(x, y));
    }
    // A board won by opening (8, 8): every other cell open already, no mine.
    void ПочтиВыиграно() {
        РазложитьДоску(игра, std::vector<std::string>(8, "o o o o o o o ."));
        игра.ЧислоМин = 0;
    }
};

TEST(Form1Рекорды, TheMenuItemStandsAfterДругойWithAnAccessKeyOfItsOwn) {
    ОкноСЧасами о;
    QMenu* меню = о.форма->menuBar()->actions().at(0)->menu();
    ASSERT_NE(меню, nullptr);
    const QList<QAction*> пункты = меню->actions();
    const auto где = std::find(пункты.begin(), пункты.end(), о.форма->Пункт("Рекорды"));
    ASSERT_NE(где, пункты.end());
    EXPECT_EQ((*где)->text(), QStringLiteral("&Рекорды…"));
    EXPECT_EQ((*(где - 1))->objectName(), QStringLiteral("Другой"));
    EXPECT_EQ((*(где + 1))->objectName(), QStringLiteral("noname"));
    EXPECT_TRUE((*(где + 1))->isSeparator());
    QStringList ключи;
    for (QAction* a : пункты) {
        const QString текст = a->text();
        const auto i = текст.indexOf(u'&');
        if (i >= 0 && i + 1 < текст.size()) ключи << текст.mid(i + 1, 1).toLower();
    }
    EXPECT_EQ(ключи.count(QStringLiteral("р")), 1) << ключи.join(u',').toStdString();
    EXPECT_EQ(QSet<QString>(ключи.begin(), ключи.end()).size(), ключи.size())
        << ключи.join(u',').toStdString();

    (*где)->trigger();
    EXPECT_EQ(о.таблиц, 1);
}

// The record is kept before the victory window opens, so a kill while it is open loses nothing;
// the name is asked after it.
TEST(Form1Рекорды, AWinKeepsTheTimeFromTheFirstPressBeforeTheVictoryWindow) {
    ОкноСЧасами о;
    о.ПочтиВыиграно();
    о.сейчас += 3000; // before the first press nothing counts
    QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, QPoint(5, 5)); // off the board
    о.сейчас += 1234;
    о.Клетка(Qt::RightButton, 8, 8); // no mine to flag: the flag limit of 0 sets nothing
    о.сейчас += 11'111;
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.порядок, (std::vector<std::string>{"рекорд", "победа", "имя"}));
    EXPECT_EQ(о.рекорды, std::vector<std::int64_t>{12'345});
    // The board's own seconds counter is not touched by any of this.
    EXPECT_EQ(о.форма->Label1(1)->text(), QStringLiteral("000"));
}

TEST(Form1Рекорды, ModalWindowsDuringTheGameDoNotCount) {
    ОкноСЧасами о;
    о.ПочтиВыиграно();
    о.Клетка(Qt::LeftButton, 1, 1); // open already: the press only starts the clock
    о.сейчас += 2000;
    о.форма->Пункт("Звук")->trigger(); // a minute passes in the dialog
    о.сейчас += 500;
    о.форма->Пункт("Рекорды")->trigger(); // and half a minute over the best times
    EXPECT_EQ(о.таблиц, 1);
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.рекорды, std::vector<std::int64_t>{2500});
}

TEST(Form1Рекорды, APausedGameDoesNotCountAndANewGameEndsThePause) {
    ОкноСЧасами о;
    о.ПочтиВыиграно();
    о.Клетка(Qt::LeftButton, 1, 1);
    о.сейчас += 1000;
    о.форма->Пауза_Click();
    о.сейчас += 50'000;
    о.форма->Пауза_Click();
    о.сейчас += 500;
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.рекорды, std::vector<std::int64_t>{1500});

    // Paused, then a new game: its time counts from its own first press, paused no longer.
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, QPoint(5, 5)); // off the board
    о.форма->Пауза_Click();
    о.сейчас += 9000;
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    о.ПочтиВыиграно();
    о.Клетка(Qt::LeftButton, 1, 1);
    о.сейчас += 300;
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.рекорды, (std::vector<std::int64_t>{1500, 300}));
}

TEST(Form1Рекорды, ANewGameStartsTheTimeAgainAndALossRecordsNothing) {
    ОкноСЧасами о;
    о.ПочтиВыиграно();
    о.Клетка(Qt::LeftButton, 1, 1);
    о.сейчас += 9000;
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    // A mine at (8, 8): losing hands nothing on.
    РазложитьДоску(о.игра, std::vector<std::string>(8, "o o o o o o o x"));
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.игра.ИдётИгра, 0);
    EXPECT_TRUE(о.рекорды.empty());

    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    о.сейчас += 7000; // between the new game and its first press: not counted
    о.ПочтиВыиграно();
    о.Клетка(Qt::LeftButton, 1, 1);
    о.сейчас += 800;
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.рекорды, std::vector<std::int64_t>{800});
}

} // namespace

#include "core/geometry.h"
#include "core/random.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"
#include "windows/records_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The main window over a fresh game, loaded with the beginner's settings.
struct Окно {
    Игра игра;
    // The fixed seed makes a new game lay the same mines on each run, so a failure can be
    // repeated.
    ГенераторСлучайных случайные{2024};
    int побед = 0;
    int сохранений = 0;
    std::function<void(QWidget*)> вДиалоге; // runs while a modal window is "open"
    // Declared last, so destroyed first: the form goes while the game, the random generator and
    // the counters its callbacks write to still exist.
    std::unique_ptr<Form1> форма;

    // The order is sound, level, height, width, mines, with height before width: {1, 4, 3, 2, 1}
    // is a custom board 2 wide and 3 high. The callbacks below capture this, so the object has to
    // stay at the address where it was built.
    explicit Окно(std::array<std::int16_t, 5> настройки = {1, 1, 8, 8, 10}) {
        игра.случайные = &случайные;
        МодальныеОкна окна;
        // Returns at once instead of running a modal loop, which would hang the test. The check on
        // вДиалоге matters, since calling an empty std::function throws.
        окна.победа = [this](QWidget* w) {
            ++побед;
            if (вДиалоге) вДиалоге(w);
        };
        // Leaves the game's size alone, so with вДиалоге unset it acts like a size dialog that was
        // cancelled.
        окна.размерПоля = [this](QWidget* w) {
            if (вДиалоге) вДиалоге(w);
        };
        ХранилищеНастроек хранилище;
        хранилище.загрузить = [настройки](Игра& и) {
            и.СхемаЗвука = настройки[0];
            и.Уровень = настройки[1];
            и.Высота = настройки[2];
            и.Ширина = настройки[3];
            и.ЧислоМин = настройки[4];
        };
        // Only counts; nothing is written, so the tests leave no settings behind for one another.
        хранилище.сохранить = [this](const Игра&) { ++сохранений; };
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        // Clicks and paints need a window that is on screen, so the constructor waits for it. It
        // has to be EXPECT here: ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }

    // Pixels of the drawing area for twips.
    static QPoint Пиксель(float X, float Y) { return QPoint(ВПиксели(X), ВПиксели(Y)); }
    // A full click, press and release, sent straight to the drawing area in that widget's own
    // pixels.
    void Нажать(Qt::MouseButton кнопка, QPoint где) {
        QTest::mouseClick(форма->Область(), кнопка, {}, где);
    }
    // Columns and rows count from 1, as in the game's field.
    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        Нажать(кнопка, ЦентрКлеткиВПикселях(x, y));
    }
    QString Мин() const { return форма->Label1(0)->text(); }
    QString Секунд() const { return форма->Label1(1)->text(); }
};

// Passes everything on to the window's surface, counting the board's whole repaints by their
// first step, the dark-blue fill under the whole board.
class СчётчикПолей final : public Графический::Поверхность {
  public:
    // Keeps a reference only, so the wrapped surface has to outlive the counter.
    explicit СчётчикПолей(Графический::Поверхность& п) : п_(п) {}
    int полей = 0;
    void Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
               Графический::Вид вид) override {
        // The comparison adds 0 or 1. The point (300, 600) in twips is the top left corner of cell
        // (1, 1), so fills that start elsewhere do not count. Comparing floats with == is exact
        // here, as whole numbers of this size have exact float values.
        полей += вид == Графический::Вид::Заливка && цвет == Графический::RGB(0, 0, 128) &&
                 x1 == 300 && y1 == 600;
        п_.Линия(x1, y1, x2, y2, цвет, вид);
    }
    void Точка(float x, float y, Графический::Цвет цвет) override { п_.Точка(x, y, цвет); }
    void ЦветТекста(Графический::Цвет цвет) override { п_.ЦветТекста(цвет); }
    void Печать(std::int16_t значение) override { п_.Печать(значение); }
    Графический::Цвет ЦветФона() override { return п_.ЦветФона(); }
    void Очистить() override { п_.Очистить(); }

  private:
    Графический::Поверхность& п_;
};

// Counts the paints of a widget.
struct Кадры final : QObject {
    std::function<void()> приКадре;
    int кадров = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // The filter runs before the widget handles the event, so at the first paint приКадре sees
        // the state just before that frame is drawn. The count grows on paint events only, because
        // && stops at the first false operand.
        if (e->type() == QEvent::Paint && ++кадров == 1 && приКадре) приКадре();
        // False lets the event go on to the widget; true would swallow the paint.
        return false;
    }
};

// A large board takes milliseconds to draw: the start draws it once (the new game) before the
// first frame, not again when the window shows. What waits for the first frame runs after it.
TEST(Form1, ДоПервогоКадраПолеРисуетсяОдинРаз) {
    // The smallest preset and a very large board: the number of repaints must not depend on the
    // size.
    for (auto [W, H] : {std::pair{8, 8}, std::pair{106, 103}}) {
        SCOPED_TRACE(std::to_string(W) + " x " + std::to_string(H));
        Игра игра;
        ГенераторСлучайных случайные{7};
        игра.случайные = &случайные;
        ХранилищеНастроек хранилище;
        // W and H are copied under their own names because C++17 does not let a lambda capture
        // structured bindings directly.
        хранилище.загрузить = [W = W, H = H](Игра& и) {
            // Level 4 is the custom one, the level that goes with a size of one's own.
            и.Уровень = 4;
            и.Ширина = static_cast<std::int16_t>(W);
            и.Высота = static_cast<std::int16_t>(H);
            и.ЧислоМин = 10;
        };
        Form1 форма(игра, МодальныеОкна{}, хранилище, QImage(24, 22, QImage::Format_RGB32));
        // Goes in between the constructor, after which игра.окно points at the real surface, and
        // Form_Load, whose new game draws the board. Put in any later, it would miss the repaint
        // being counted.
        СчётчикПолей счёт(*игра.окно);
        игра.окно = &счёт;
        Кадры кадры;
        int полейККадру = -1;
        // Takes the repaint count at the first paint event: 1 means the new game had drawn the
        // board and showing the window added nothing.
        кадры.приКадре = [&] { полейККадру = счёт.полей; };
        форма.Область()->installEventFilter(&кадры);
        int послеКадра = -1;
        // Stores how many frames had been painted when the callback ran. The starting value of -1
        // tells "has not run yet" from "ran before any frame", which would give 0.
        форма.ПриПервомКадре([&] { послеКадра = кадры.кадров; });
        форма.Form_Load();
        форма.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&форма));
        ASSERT_TRUE(QTest::qWaitFor([&] { return послеКадра >= 0; }, 5000));
        EXPECT_EQ(полейККадру, 1);
        EXPECT_GE(послеКадра, 1) << "ran before the first frame";
        // The counter is declared after the form and so is destroyed before it; clearing the
        // pointer keeps the form's destruction from reaching a dead surface.
        игра.окно = nullptr;
    }
}

// Every paint of any widget in the application, by widget.
struct ВсеКадры final : QObject {
    std::vector<std::pair<QWidget*, QRegion>> кадры;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Installed on the application, the filter sees the events of all its objects, so those
        // that are not widgets are dropped by the cast. The region is in the painted widget's own
        // coordinates, and the reader has to translate it.
        if (e->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(o))
                кадры.emplace_back(w, static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

// The clock's second repaints the seconds counter's rectangle and nothing else (the drawing
// area under it, which Qt paints first, included): not the face, not the board.
TEST(Form1, ТикПерерисовываетТолькоСчётчикСекунд) {
    Окно о;
    QLabel* секунды = о.форма->Label1(1);
    // In the window's coordinates, the common ground on which paints of different widgets are
    // compared.
    const QRect счётчик(секунды->mapTo(о.форма.get(), QPoint()), секунды->size());
    // The second turn shows that a later tick is as narrow as the first one.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QApplication::processEvents(); // what the start or the last tick left to paint
        ВсеКадры запись;
        qApp->installEventFilter(&запись);
        // Called directly, so the test need not wait a second; the tick counts here although the
        // timer was never started.
        о.форма->Timer1_Timer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !запись.кадры.empty(); }, 5000));
        // Lets further paints that are still queued arrive, so that one too many is recorded as
        // well.
        QApplication::processEvents();
        qApp->removeEventFilter(&запись);
        EXPECT_EQ(о.Секунд(), i == 0 ? "001" : "002");
        bool счётчикНарисован = false;
        for (const auto& [виджет, область] : запись.кадры) {
            // Moves the painted region from the widget's coordinates to the window's. The bounding
            // rectangle is stricter than the region: scattered pieces would span more than the
            // counter and fail.
            const QRect где = область.boundingRect().translated(виджет->mapTo(о.форма.get(), QPoint()));
            EXPECT_TRUE(счётчик.contains(где))
                << виджет->metaObject()->className() << " painted " << где.x() << "," << где.y()
                << " " << где.width() << " x " << где.height();
            // Without this the test would pass when only the drawing area under the label was
            // painted and the label itself was not.
            счётчикНарисован |= виджет == секунды;
        }
        EXPECT_TRUE(счётчикНарисован);
    }
}

TEST(Form1, ЗагрузкаДаётНовуюИгру) {
    Окно о;
    EXPECT_EQ(о.форма->windowTitle(), "Мирвак");
    EXPECT_EQ(о.Мин(), "010");
    EXPECT_EQ(о.Секунд(), "000");
    // The field holds -1 while a game is running and 0 once it is over.
    EXPECT_EQ(о.игра.ИдётИгра, -1);
    EXPECT_TRUE(о.форма->Пункт("Новичок")->isChecked());
    EXPECT_FALSE(о.форма->Timer1().isActive());
    EXPECT_FALSE(о.форма->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(Form1, НажатиеВПикселеОткрываетКлеткуПодНим) {
    Окно о;
    // Mines fill the odd columns, so a cell in an even column always has mines beside it and
    // opening it does not spread to its neighbours.
    РазложитьДоску(о.игра, std::vector<std::string>(8, "x . x . x . x ."));
    // Pixel 40 is twip 600: the border of columns 1 and 2 belongs to column 1.
    о.Нажать(Qt::LeftButton, Окно::Пиксель(600, 750));
    EXPECT_EQ(о.игра.Поле(1, 1), Код::Мина) << "column 1 holds a mine: the game is lost";
    EXPECT_EQ(о.игра.ИдётИгра, 0);

    // A second window, because the first game is lost and takes no more moves.
    Окно второе;
    РазложитьДоску(второе.игра, std::vector<std::string>(8, "x . x . x . x ."));
    // The first pixel past the border: 615 / 15 = 41, while twip 601 still lies within pixel 40. Y
    // = 750 is the middle of row 1, which runs from 600 to 900.
    второе.Нажать(Qt::LeftButton, Окно::Пиксель(601 + 14, 750));
    EXPECT_EQ(второе.игра.Поле(2, 1), Код::Открыта);
    EXPECT_EQ(второе.игра.ИдётИгра, -1);
    // Row borders: Y = 900 is row 1.
    второе.Нажать(Qt::LeftButton, Окно::Пиксель(750, 900));
    // X = 750 is column 2. Had the border gone to row 2, this press would have opened (2, 2); as
    // row 1 it lands on the cell that is open already.
    EXPECT_EQ(второе.игра.Поле(2, 2), Код::Закрыта);
}

TEST(Form1, ФлагПравойКнопкойИСчётчик) {
    Окно о;
    о.Клетка(Qt::RightButton, 3, 2);
    EXPECT_EQ(о.Мин(), "009");
    // A flagged cell has a code of 3 or more and an untouched one a code below 2, with or without
    // a mine, so the test need not know where the random mines lie.
    EXPECT_GE(о.игра.Поле(3, 2), 3);
    о.Клетка(Qt::RightButton, 3, 2);
    EXPECT_EQ(о.Мин(), "010");
    EXPECT_LT(о.игра.Поле(3, 2), 2);
}

TEST(Form1, ЧасыИдутСПервогоНажатияНоНеОтПробела) {
    Окно о;
    // The space key is a move too, but it must leave the clock alone.
    QTest::keyClick(о.форма.get(), Qt::Key_Space);
    EXPECT_FALSE(о.форма->Timer1().isActive());
    // A press in the counters' strip starts the clock and opens nothing.
    о.Нажать(Qt::LeftButton, Окно::Пиксель(1500, 300));
    EXPECT_TRUE(о.форма->Timer1().isActive());
    // Two ticks by hand give "002" without two seconds of waiting.
    о.форма->Timer1_Timer();
    о.форма->Timer1_Timer();
    EXPECT_EQ(о.Секунд(), "002");
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    EXPECT_FALSE(о.форма->Timer1().isActive());
    EXPECT_EQ(о.Секунд(), "000");
}

TEST(Form1, ПробелСтавитФлагиИПроверяетПобеду) {
    Окно о;
    // Open (3, 3) has just two closed neighbours, (2, 2) and (4, 2), and both are mines, so both
    // can be flagged. The other open cells next to a mine also touch closed cells without one, so
    // they settle nothing.
    РазложитьДоску(о.игра, {
                               ". . . . . . . .",
                               ". x o x . . . .",
                               ". o o o . . . .",
                               ". o o o . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                           });
    // The counter starts from this number and not from the two mines laid out: 10 less 2 flags
    // gives "008".
    о.игра.ЧислоМин = 10;
    QTest::keyClick(о.форма.get(), Qt::Key_Space);
    EXPECT_EQ(о.игра.Поле(2, 2), Код::ФлагНаМине);
    EXPECT_EQ(о.Мин(), "008");
}

TEST(Form1, КартинкаИF2НачинаютНовуюИгру) {
    Окно о;
    о.Клетка(Qt::RightButton, 1, 1);
    ASSERT_EQ(о.Мин(), "009");
    QTest::mouseClick(о.форма->Image1(), Qt::LeftButton);
    EXPECT_EQ(о.Мин(), "010");
    о.Клетка(Qt::RightButton, 1, 1);
    // The flag is set again first, so that the menu item has something to reset after the picture
    // has done it.
    о.форма->Пункт("Newgame")->trigger();
    EXPECT_EQ(о.Мин(), "010");
    EXPECT_EQ(о.форма->Пункт("Newgame")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(о.форма->Пункт("Выход")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST(Form1, УровниИИхОтметкиИРазмерОбласти) {
    struct Случай {
        const char* пункт;
        int ширина, высота, мины;
        const char* счётчик;
    };
    Окно о;
    // The sizes go up and then back to 8 × 8, so the window has to shrink as well as grow.
    for (const auto& с :
         {Случай{"Любитель", 16, 16, 40, "040"}, Случай{"Специалист", 30, 16, 99, "099"},
          Случай{"Новичок", 8, 8, 10, "010"}}) {
        о.форма->Пункт(с.пункт)->trigger();
        EXPECT_EQ(о.игра.Ширина, с.ширина);
        EXPECT_EQ(о.игра.Высота, с.высота);
        EXPECT_EQ(о.игра.ЧислоМин, с.мины);
        EXPECT_EQ(о.Мин(), с.счётчик);
        for (const char* пункт : {"Новичок", "Любитель", "Специалист", "Другой"})
            EXPECT_EQ(о.форма->Пункт(пункт)->isChecked(), std::string(пункт) == с.пункт) << пункт;
        // The drawing area holds the board and its frame, with the margins of the outer size.
        const QSize область = о.форма->Область()->size();
        // For 8 columns the outer width is 9 × 300 + 400 = 3100 twips; the drawing area is that
        // less the window frame.
        EXPECT_EQ(область.width(), ВПиксели(static_cast<float>((с.ширина + 1) * 300 + 400 -
                                                              Геометрия::РамкаПоШирине)));
        EXPECT_EQ(область.height(), ВПиксели(static_cast<float>((с.высота + 5) * 300 + 100 -
                                                               Геометрия::РамкаПоВысоте)));
        EXPECT_GT(область.width() * ТвиповНаПиксель, (с.ширина + 1) * Геометрия::Клетка + 50);
        EXPECT_GT(область.height() * ТвиповНаПиксель,
                  (с.высота + 1) * Геометрия::Клетка + Геометрия::Полоса + 50);
        // For 8 columns 9 × 300 - 730 = 1970 twips: the seconds counter moves with the right edge,
        // and the check below keeps it inside the area.
        EXPECT_EQ(о.форма->Label1(1)->x(),
                  ВПиксели(static_cast<float>((с.ширина + 1) * 300 - 730)));
        EXPECT_EQ(о.форма->Label1(1)->geometry().right() < область.width(), true);
    }
}

// Every row of the levels table: a menu item in the table's order, its check mark alone, its
// board, and for a preset a tab of its own in the records.
TEST(Form1, КаждыйУровеньСПунктомОтметкойИВкладкойРекордов) {
    Окно о;
    QMenu* меню = о.форма->menuBar()->actions().front()->menu();
    ASSERT_TRUE(меню);
    const auto пункты = меню->actions();
    Рекорды::Таблица пустая;
    for (std::size_t i = 0; i < ТаблицаУровней.size(); ++i) {
        const auto& у = ТаблицаУровней[i];
        // The length is passed along because data() on its own does not promise a terminating
        // zero.
        const QString объект =
            QString::fromUtf8(у.объект.data(), static_cast<qsizetype>(у.объект.size()));
        SCOPED_TRACE(объект.toStdString());
        QAction* пункт = о.форма->Пункт(объект);
        ASSERT_TRUE(пункт) << "a menu item";
        EXPECT_EQ(пункт->text(), QString::fromUtf8(у.подпись));
        // Neighbours in the table must be neighbours in the menu, so a separator or another item
        // between two levels fails here.
        if (i > 0) {
            const QAction* прежний = о.форма->Пункт(QString::fromUtf8(
                ТаблицаУровней[i - 1].объект.data(),
                static_cast<qsizetype>(ТаблицаУровней[i - 1].объект.size())));
            EXPECT_EQ(пункты.indexOf(пункт), пункты.indexOf(прежний) + 1) << "in the table's order";
        }
        пункт->trigger();
        EXPECT_EQ(о.игра.Уровень, у.номер);
        // The addresses are compared, so the row itself is meant, not one with equal contents.
        for (const auto& другой : ТаблицаУровней)
            EXPECT_EQ(о.форма->Пункт(QString::fromUtf8(другой.объект.data(),
                                                      static_cast<qsizetype>(другой.объект.size())))
                          ->isChecked(),
                      &другой == &у)
                << "only its own check mark: " << другой.объект;
        // The custom level has no fixed board to compare.
        if (!у.Предустановлен()) continue;
        EXPECT_EQ(о.игра.Ширина, у.ширина);
        EXPECT_EQ(о.игра.Высота, у.высота);
        EXPECT_EQ(о.игра.ЧислоМин, у.мины);
        // Opened over another board: the preset's tab is there without a record or a game.
        ОкноРекордов рекорды(пустая, Рекорды::Доска{5, 5, 1}, std::nullopt, false, {});
        // ASSERT, because the next line asks for the text of tab i. The row's index serves as the
        // tab's index, so the presets have to stand in the table in the order of the tabs.
        ASSERT_LT(static_cast<int>(i), рекорды.Вкладки->count());
        EXPECT_EQ(рекорды.Вкладки->tabText(static_cast<int>(i)), QString::fromUtf8(у.имяРекордов))
            << "a records tab of its own, in the table's order";
        // Opened on the preset's own board, the window has to select that preset's tab by itself.
        ОкноРекордов наНём(пустая, Рекорды::Доска{у.ширина, у.высота, у.мины}, std::nullopt, false,
                           {});
        EXPECT_EQ(наНём.Вкладки->currentIndex(), static_cast<int>(i)) << "the records open on it";
    }
}

TEST(Form1, CustomStaysCheckedAfterTheDialogIsCancelled) {
    Окно о;
    о.форма->Пункт("Другой")->trigger();
    EXPECT_EQ(о.игра.Уровень, Уровни::Другой);
    EXPECT_TRUE(о.форма->Пункт("Другой")->isChecked());
    EXPECT_FALSE(о.форма->Пункт("Новичок")->isChecked());
    EXPECT_EQ(о.игра.Ширина, 8);
}

TEST(Form1, УровеньВнеДиапазонаНеОтмечаетНичего) {
    // Level 9 matches no menu item. Loading must cope with it and leave the four marks off instead
    // of falling back to one.
    Окно о({1, 9, 8, 8, 10});
    for (const char* пункт : {"Новичок", "Любитель", "Специалист", "Другой"})
        EXPECT_FALSE(о.форма->Пункт(пункт)->isChecked()) << пункт;
}

TEST(Form1, ПокаОткрытоМодальноеОкноЧасыСтоят) {
    Окно о;
    о.Нажать(Qt::LeftButton, Окно::Пиксель(1500, 300));
    ASSERT_TRUE(о.форма->Timer1().isActive());
    // Runs inside the trigger() below, while the form takes the dialog to be open, and calls the
    // handlers as if a tick, the space key (32) and a right press had come in meanwhile.
    о.вДиалоге = [&](QWidget*) {
        о.форма->Timer1_Timer();
        о.форма->Form_KeyPress(32);
        // Button 2 is the right one; 450 and 750 twips are the middle of cell (1, 1), which would
        // get a flag if the press were let through.
        о.форма->Form_MouseDown(2, 0, 450, 750);
    };
    о.форма->Пункт("Другой")->trigger();
    EXPECT_EQ(о.игра.Секунды, 0);
    // A code of 3 or more would be a flag, so this shows that the press was ignored.
    EXPECT_EQ(о.игра.Поле(1, 1) >= 3, false);
}

TEST(Form1, ПобедаПоказываетсяОдинРаз) {
    Окно о;
    // No cell holds a mine and only column 8 is closed, so the press on (8, 8) ends the game as
    // won.
    РазложитьДоску(о.игра, std::vector<std::string>(8, "o o o o o o o ."));
    о.игра.ЧислоМин = 8;
    о.Клетка(Qt::LeftButton, 8, 8);
    EXPECT_EQ(о.побед, 1);
    EXPECT_FALSE(о.форма->Timer1().isActive());
    // After the win neither a press nor the space key, which also checks for victory, may open the
    // window a second time.
    о.Клетка(Qt::LeftButton, 8, 7);
    QTest::keyClick(о.форма.get(), Qt::Key_Space);
    EXPECT_EQ(о.побед, 1);
}

TEST(Form1, ЗакрытиеСохраняетОдинРаз) {
    Окно о;
    о.форма->close();
    EXPECT_EQ(о.сохранений, 1);
    // The form may be unloaded again after closing; the second call must not save again.
    о.форма->Form_Unload();
    EXPECT_EQ(о.сохранений, 1);
}

TEST(Form1, ДоскаРисуетсяНаПлотностиУстройства) {
    Окно о;
    const auto& картинка = о.форма->Поверхность().Картинка();
    const qreal dpr = о.форма->Поверхность().ПлотностьПикселей();
    // Run once more with QT_SCALE_FACTOR=2: the image then has twice the pixels, not a blur.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    // Rounded up, so that at a fractional density the last, partly covered pixel still belongs to
    // the image.
    EXPECT_EQ(картинка.width(), static_cast<int>(std::ceil(о.форма->Область()->width() * dpr)));
    // The dark-blue background inside cell (1, 1), and the frame's white outside the board.
    const int s = static_cast<int>(dpr * Геометрия::Клетка / ТвиповНаПиксель);
    // At density 1 this is pixel (33, 53), twips 495 and 795: inside cell (1, 1) but 3 pixels off
    // its centre both ways.
    EXPECT_EQ(картинка.pixelColor(s + s / 2 + 3, 2 * s + s / 2 + 3), QColor(0, 0, 128));
    // Twip 260 lies just left of the board's edge at 300, level with one of its middle rows.
    EXPECT_EQ(
        картинка.pixelColor(static_cast<int>(dpr * 260 / ТвиповНаПиксель),
                            static_cast<int>(dpr * 1500 / ТвиповНаПиксель)),
        QColor(255, 255, 255));
}

TEST(Form1, ВключениеИдущихЧасовСохраняетФазу) {
    Окно о;
    о.Нажать(Qt::LeftButton, Окно::Пиксель(1500, 300)); // the strip: the clock starts
    // Started after the press, so it never shows more time than the clock has run, and the bound
    // below is not too strict.
    QElapsedTimer прошло;
    прошло.start();
    ASSERT_TRUE(о.форма->Timer1().isActive());
    QTest::qWait(300);
    о.Нажать(Qt::LeftButton, Окно::Пиксель(1500, 300));
    // Restarting the timer would put the next tick a whole second away again.
    EXPECT_LE(о.форма->Timer1().remainingTime(), 1000 - прошло.elapsed() + 50);
}

TEST(Form1, СредняяКнопкаНичегоНеОткрывает) {
    Окно о;
    // Cell (1, 1) is closed and far from the mines in column 8, so opening it would change much of
    // the board and could not go unnoticed.
    РазложитьДоску(о.игра, std::vector<std::string>(8, ". . . . . . . x"));
    const auto до = КартинкаДоски(о.игра);
    о.Клетка(Qt::MiddleButton, 1, 1);
    EXPECT_EQ(КартинкаДоски(о.игра), до);
    EXPECT_EQ(о.игра.ИдётИгра, -1);
    EXPECT_TRUE(о.форма->Timer1().isActive()) << "any button on the area starts the clock";
}

TEST(Form1, КартинкаСтоитПоЛевомуКраюИзРаскладки) {
    struct Случай {
        std::int16_t ширина;
        int левоТвипов; // ((width + 1) × 300) / 2 − 80, with at least 7 columns
    };
    // One column: the place of seven (1120), since that of one (220) covers the mines counter.
    for (const auto& с : {Случай{8, 1270}, Случай{30, 4570}, Случай{1, 1120}, Случай{16, 2470}}) {
        // With 8 columns: 9 × 300 / 2 - 80 = 1270 twips. Height comes before width in the
        // settings, so the board is 8 high.
        Окно о({1, 4, 8, с.ширина, 1});
        EXPECT_EQ(о.форма->Image1()->x(), ВПиксели(static_cast<float>(с.левоТвипов))) << с.ширина;
    }
}

TEST(Form1, НажатиеНаСчётчикДоходитДоДоски) {
    Окно о;
    // Through the window, as the window system delivers it: the counter itself is under the
    // pointer, not the strip between the counters.
    for (QLabel* счётчик : {о.форма->Label1(0), о.форма->Label1(1)}) {
        // Stopped before each press, so the second counter has to start the clock itself and
        // cannot pass on the first one's press.
        о.форма->Timer1().stop();
        const QPoint где = счётчик->mapTo(о.форма.get(), счётчик->rect().center());
        // Sent to the window and not to a widget, so Qt itself finds what lies under the pointer;
        // a click aimed at the drawing area would skip the label altogether.
        QTest::mouseClick(о.форма->windowHandle(), Qt::LeftButton, {}, где);
        EXPECT_TRUE(о.форма->Timer1().isActive()) << счётчик->x();
    }
}

TEST(Form1, ВсеЗаголовкиМенюВидныПриЛюбомРазмереДоски) {
    struct Случай {
        std::int16_t ширина, высота;
    };
    for (const auto& с : {Случай{1, 1}, Случай{2, 1}, Случай{3, 8}, Случай{4, 24}, Случай{5, 2},
                          Случай{6, 6}, Случай{8, 8}, Случай{30, 16}, Случай{106, 103}}) {
        Окно о({1, 4, с.высота, с.ширина, 0});
        const QString что = QString("%1 × %2").arg(с.ширина).arg(с.высота);
        QMenuBar* бар = о.форма->menuBar();
        const auto* продолжение = бар->findChild<QToolButton*>("qt_menubar_ext_button");
        EXPECT_TRUE(!продолжение || !продолжение->isVisible()) << что.toStdString();
        for (QAction* a : бар->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QRect где = бар->actionGeometry(a);
            EXPECT_TRUE(!где.isEmpty() && бар->rect().contains(где))
                << что.toStdString() << ": " << a->text().toStdString();
            EXPECT_EQ(где.top(), бар->actionGeometry(бар->actions().front()).top())
                << "one line: " << a->text().toStdString();
        }
        // The board keeps its place and size; the window is wider only where the menu or the
        // counters, kept apart on the narrowest boards, need it. A board too large for the
        // screen is drawn smaller, all of it alike.
        const auto р = Логический::РаскладкаОкна(о.игра);
        const auto врозь = Логический::РазвестиСчётчики(р);
        const Масштаб& м = о.форма->Поверхность().МасштабТвипов();
        const auto ВПиксели = [&](float твипы) { return м.Логические(твипы); };
        const QSize доска(ВПиксели(р.внешняяШирина - 120), ВПиксели(р.внешняяВысота - 690));
        EXPECT_EQ(о.форма->Поверхность().ЛогическийРазмер(), доска) << что.toStdString();
        EXPECT_EQ(о.форма->Область()->width(),
                  std::max({доска.width(), ВПиксели(врозь.внешняяШирина - 120),
                            о.форма->ШиринаМеню()}))
            << что.toStdString();
        EXPECT_EQ(о.форма->Область()->height(), доска.height());
        EXPECT_EQ(о.форма->Label1(1)->x(), ВПиксели(врозь.левоСекунд)) << что.toStdString();
        EXPECT_EQ(о.форма->Image1()->x(), ВПиксели(врозь.левоКартинки)) << что.toStdString();
        if (с.ширина >= 8 && !о.форма->Прокручивается()) {
            EXPECT_EQ(о.форма->width(), доска.width()) << "as wide as the board";
        }
        if (о.форма->Область()->width() > доска.width()) {
            // Right of the board, down to the bottom: the window's own colour.
            QApplication::processEvents();
            const QImage вид = о.форма->Область()->grab().toImage();
            const QColor фон = о.форма->palette().color(QPalette::Window);
            for (int y : {2, доска.height() / 2, доска.height() - 1})
                EXPECT_EQ(вид.pixelColor(вид.width() - 1, y), фон) << что.toStdString() << " " << y;
        }
    }
}

TEST(Form1, НиОднаЦифраСчётчиковНеСкрытаНаУзкихДосках) {
    // Goes past the limit of seven columns on purpose: 1 to 7 share one set of places, and 8 is
    // the first to move on.
    for (std::int16_t ширина = 1; ширина <= 8; ++ширина) {
        Окно о({1, 4, 5, ширина, 0});
        const std::string что = std::to_string(ширина) + " wide";
        const QRect мины = о.форма->Label1(0)->geometry();
        const QRect секунды = о.форма->Label1(1)->geometry();
        const QRect картинка = о.форма->Image1()->geometry();
        EXPECT_FALSE(мины.intersects(картинка)) << что;
        EXPECT_FALSE(секунды.intersects(картинка)) << что;
        EXPECT_FALSE(мины.intersects(секунды)) << что;
        for (const QRect& r : {мины, секунды, картинка})
            EXPECT_TRUE(о.форма->Область()->rect().contains(r)) << что << ": inside the window";
        EXPECT_EQ(мины.x(), ВПиксели(300)) << что;
        // Seven columns and more: the places of a new game; fewer: those of seven columns.
        const int колонок = std::max<int>(ширина, 7);
        // For 1 to 7 columns 8 × 300 - 730 = 1670 twips, for 8 columns 1970. The picture goes from
        // 1120 to 1270 in the same way.
        EXPECT_EQ(секунды.x(), ВПиксели(static_cast<float>((колонок + 1) * 300 - 730))) << что;
        EXPECT_EQ(картинка.x(), ВПиксели(static_cast<float>((колонок + 1) * 150 - 80))) << что;
        // The digits themselves: every one drawn, none under the picture.
        QApplication::processEvents();
        // The whole area is grabbed, not the label, so whatever lies over the digits hides them in
        // the image too.
        const QImage вид = о.форма->Область()->grab().toImage();
        for (const QLabel* счётчик : {о.форма->Label1(0), о.форма->Label1(1)}) {
            const QRect r = счётчик->geometry();
            int красных = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = вид.pixelColor(x, y);
                    // Counts the pixels that are clearly red, leaving room for smoothed edges.
                    красных += c.red() > 150 && c.green() < 80 && c.blue() < 80;
                }
            EXPECT_GT(красных, 40) << что << ": the digits show";
        }
    }
}

// Every count a board can show, from game.ini's largest: its digits drawn whole, clear of the
// counter's border on both sides; three digits exactly as the counter always drew them.
TEST(Form1, СчётчикМинПоказываетЛюбоеЧислоЦеликом) {
    // Red pixels in a column of the counter, in its own pixels.
    auto красныхВКолонке = [](const QImage& вид, int x) {
        int n = 0;
        for (int y = 0; y < вид.height(); ++y) {
            const QColor c = вид.pixelColor(x, y);
            n += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
        return n;
    };
    Окно о({1, 4, 103, 106, 5000});
    QLabel* мины = о.форма->Label1(0);
    EXPECT_EQ(о.Мин(), QStringLiteral("5000"));
    for (const char* текст : {"5000", "10918", "-999", "-10918", "000"}) {
        мины->setText(QString::fromLatin1(текст));
        const QImage вид = мины->grab().toImage();
        int всего = 0;
        for (int x = 0; x < вид.width(); ++x)
            всего += красныхВКолонке(вид, x);
        EXPECT_GT(всего, 40) << текст << ": the digits show";
        // The border, and the column just inside it, on either side: no digit cut there.
        for (int x : {0, 1, вид.width() - 2, вид.width() - 1})
            EXPECT_EQ(красныхВКолонке(вид, x), 0) << текст << ", column " << x;
    }
    // Three digits: the pixels of a plain label of the same style, font and size.
    QLabel простой(QStringLiteral("042"), о.форма->Область());
    простой.setStyleSheet(мины->styleSheet());
    простой.setFont(мины->font());
    простой.setAlignment(мины->alignment());
    простой.resize(мины->size());
    мины->setText(QStringLiteral("042"));
    EXPECT_EQ(мины->grab().toImage(), простой.grab().toImage());
}

TEST(Form1, СтрокаСообщенийПодДоскойИТолькоПокаЕйЕстьЧтоСказать) {
    // The beginner's board and a narrow one, 2 wide and 3 high, where a message has the least
    // room.
    for (const auto& настройки : {std::array<std::int16_t, 5>{1, 1, 8, 8, 10},
                                  std::array<std::int16_t, 5>{1, 4, 3, 2, 1}}) {
        Окно о(настройки);
        const std::string что = std::to_string(настройки[3]) + " × " + std::to_string(настройки[2]);
        QLabel* строка = о.форма->СтрокаСообщенийОкна();
        ASSERT_TRUE(строка);
        // Measured while the line is hidden; the end of the test compares with these again.
        const QSize окно = о.форма->size(), область = о.форма->Область()->size();
        const QRect мины = о.форма->Label1(0)->geometry(), картинка = о.форма->Image1()->geometry();
        EXPECT_FALSE(строка->isVisible()) << что << ": nothing to say";

        о.форма->Сообщения().Задать(СтрокаСообщений::Слот::Практика, СтрокаСообщений::Практика());
        // Lets Qt handle what it has queued before the geometry is read.
        QApplication::processEvents();
        EXPECT_TRUE(строка->isVisible()) << что;
        EXPECT_EQ(строка->text(), QStringLiteral("Практика: без рекордов"));
        // Below the board's frame, wholly inside the window; the board and the strip unmoved.
        const auto р = Логический::РаскладкаОкна(о.игра);
        // Row 8 ends at 600 + 8 × 300 = 3000 twips and the frame takes 50 more: 9 × 300 + 350 =
        // 3050.
        const int низДоски = ВПиксели(static_cast<float>((о.игра.Высота + 1) * 300 + 350));
        EXPECT_GT(строка->y(), низДоски) << что;
        EXPECT_TRUE(о.форма->Область()->rect().contains(строка->geometry())) << что;
        EXPECT_GE(строка->height(), строка->fontMetrics().height()) << что;
        EXPECT_EQ(о.форма->Поверхность().ЛогическийРазмер(),
                  QSize(ВПиксели(р.внешняяШирина - 120), ВПиксели(р.внешняяВысота - 690)));
        EXPECT_EQ(о.форма->Label1(0)->geometry(), мины);
        EXPECT_EQ(о.форма->Image1()->geometry(), картинка);
        // The message may make the window taller but never wider.
        EXPECT_EQ(о.форма->Область()->width(), область.width()) << что;
        EXPECT_GE(о.форма->Область()->height(), область.height());
        // Readable by assistive technology: its name is what it says.
        QAccessibleInterface* доступ = QAccessible::queryAccessibleInterface(строка);
        ASSERT_TRUE(доступ);
        EXPECT_EQ(доступ->text(QAccessible::Name), строка->text());
        // A press on it reaches the drawing area, as on the strip.
        EXPECT_TRUE(строка->testAttribute(Qt::WA_TransparentForMouseEvents));

        // A game's message goes with the game; the practice note stays for the run.
        о.форма->Сообщения().Задать(СтрокаСообщений::Слот::Подсказка,
                                    {"Тест", "Подсказка %1", {"1"}});
        // The two slots are shown together, the hint first, although it was set last; %1 has been
        // replaced by its argument.
        EXPECT_EQ(строка->text(), QStringLiteral("Подсказка 1  ·  Практика: без рекордов"));
        // A new game empties the hint's slot and leaves the practice note in place.
        о.форма->Newgame_Click();
        EXPECT_EQ(строка->text(), QStringLiteral("Практика: без рекордов"));

        // Empty again: the window measures exactly as before.
        о.форма->Сообщения().Убрать(СтрокаСообщений::Слот::Практика);
        QApplication::processEvents();
        EXPECT_FALSE(строка->isVisible());
        EXPECT_EQ(о.форма->size(), окно) << что;
        EXPECT_EQ(о.форма->Область()->size(), область) << что;
    }
}

TEST(Form1, МенюВОбычномШрифтеСГалочкойБезПустыхКвадратов) {
    Окно о;
    EXPECT_FALSE(о.форма->menuBar()->font().bold());
    // Compared with the application's font for this very widget, so the bold font of the drawing
    // area must not have been inherited by the menu.
    EXPECT_EQ(о.форма->menuBar()->font(), QApplication::font(о.форма->menuBar()));
    EXPECT_TRUE(о.форма->Область()->font().bold()) << "the board's counts keep the bold font";

    QMenu* игра = о.форма->menuBar()->actions().front()->menu();
    ASSERT_NE(игра, nullptr);
    EXPECT_FALSE(игра->font().bold());
    // popup() returns at once, unlike exec(), which would wait for a choice.
    игра->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(игра));
    const QImage вид = игра->grab().toImage();
    // The check column of an item: the square at its left, as high as the item.
    auto цветов = [&](const char* имя) {
        const QRect r = игра->actionGeometry(о.форма->Пункт(имя));
        QSet<QRgb> цвета;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.left() + r.height(); ++x)
                цвета.insert(вид.pixel(x, y));
        return цвета.size();
    };
    EXPECT_EQ(цветов("Любитель"), 1) << "an unchecked level shows nothing";
    EXPECT_EQ(цветов("Другой"), 1);
    // The fixture starts on level 1, so this is the one item with a mark.
    EXPECT_GT(цветов("Новичок"), 1) << "the checked level shows its mark";
    игра->hide();
}

} // namespace

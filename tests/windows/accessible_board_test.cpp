// What assistive technology sees of the real Form1 and of the victory window, offscreen: the
// board as a table, its cells' names, and the events a move raises.
#include "core/random.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/accessible_board.h"
#include "windows/main_window.h"
#include "windows/victory_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the real form through its handlers and keys, then compares what its accessible interfaces
// and the raised events say. Окно installs Записать as the listener, which copies each event into
// the vector that записи points at. A test that looks at events calls Взять to drop the earlier
// ones, acts, and calls Взять again for those of its own act. The listener and the pointer are
// global, so only one Окно can record at a time. The victory window is tested last, on its own,
// through its interfaces and without recorded events.
struct Событие {
    QAccessible::Event тип;
    QAccessible::Role роль;
    QString имя;
    QString описание;
    int ряд = -1;
    int колонка = -1;
};

// Null except while an Окно is ready for its test; Записать then drops whatever arrives.
std::vector<Событие>* записи = nullptr;

void Записать(QAccessibleEvent* e) {
    if (!записи) return;
    QAccessibleInterface* i = e->accessibleInterface();
    // Role, name and description are copied during the event, since the interface answers with its
    // current state and a later read could give a newer text.
    Событие с{e->type(), i ? i->role() : QAccessible::NoRole,
              i ? i->text(QAccessible::Name) : QString(),
              i ? i->text(QAccessible::Description) : QString()};
    // Only table cells have a place; for other objects row and column stay -1.
    if (i && i->tableCellInterface()) {
        с.ряд = i->tableCellInterface()->rowIndex();
        с.колонка = i->tableCellInterface()->columnIndex();
    }
    записи->push_back(с);
}

// Form1 over a beginner's board of a fixed seed, with a client listening (or not).
struct Окно {
    Игра игра;
    // The fixed seed gives the same random sequence on every run.
    ГенераторСлучайных случайные{2024};
    std::unique_ptr<Form1> форма;
    std::vector<Событие> события;
    int побед = 0;

    explicit Окно(bool слушают = true, bool вопросы = false) {
        ДоступностьИгры::слушательВТесте = слушают ? Записать : nullptr;
        игра.случайные = &случайные;
        ХранилищеНастроек хранилище;
        // The settings come from these functions, so a test starts from the beginner's board
        // without sound.
        хранилище.загрузить = НовичокБезЗвука;
        if (вопросы)
            хранилище.загрузитьПараметры = [] {
                ФайлПараметров::Параметры п;
                п.ВопросительныеЗнаки = true;
                return п;
            };
        МодальныеОкна окна;
        // Stands in for the victory window: a win is counted and the test goes on without a dialog
        // to close.
        окна.победа = [this](QWidget*) { ++побед; };
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        // The board can hold the keyboard focus only in an active window, and the focus tests rely
        // on it.
        форма->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
        // Recording starts here, after the form has been loaded and exposed, so events raised
        // during that setup are not kept.
        записи = &события;
    }
    ~Окно() {
        // The order matters: recording stops first, so that events raised while the form is torn
        // down do not make Записать read objects that are going away. The listener itself is
        // removed once the form is gone.
        записи = nullptr;
        форма.reset();
        ДоступностьИгры::слушательВТесте = nullptr;
    }

    QAccessibleInterface* Область() const {
        // Qt owns the interface and keeps it in its cache, so callers must not delete it.
        return QAccessible::queryAccessibleInterface(форма->Область());
    }
    // Gives the first child with this role, or null if there is none, which Таблица passes on to
    // its caller.
    QAccessibleInterface* Ребёнок(QAccessible::Role роль) const {
        QAccessibleInterface* о = Область();
        for (int i = 0; i < о->childCount(); ++i)
            if (о->child(i)->role() == роль) return о->child(i);
        return nullptr;
    }
    QAccessibleTableInterface* Таблица() const {
        auto* т = Ребёнок(QAccessible::Table);
        return т ? т->tableInterface() : nullptr;
    }
    // Cell (x, y) of the board, by the table's row and column.
    QString Имя(int x, int y) const {
        // The board counts from 1 with the column first, the table from 0 with the row first:
        // Имя(4, 1) reads cellAt(0, 3). The cell must exist, as the pointer is used unchecked.
        return Таблица()->cellAt(y - 1, x - 1)->text(QAccessible::Name);
    }
    void Клавиша(Qt::Key клавиша) { QTest::keyClick(форма.get(), клавиша); }
    // Hands over the events and leaves the vector empty but in place, so записи stays valid and
    // the next call returns only what came since.
    std::vector<Событие> Взять() { return std::exchange(события, {}); }
};

TEST(ДоступнаяДоска, TheBoardIsATableOfItsRowsAndColumnsWithEachCellsPlace) {
    Окно о;
    о.форма->Специалист_Click(); // 30 columns by 16 rows: no width for height unnoticed
    auto* таблица = о.Таблица();
    ASSERT_TRUE(таблица);
    EXPECT_EQ(таблица->columnCount(), 30);
    EXPECT_EQ(таблица->rowCount(), 16);
    EXPECT_EQ(о.Ребёнок(QAccessible::Table)->childCount(), 480);
    QAccessibleInterface* клетка = таблица->cellAt(2, 4);
    ASSERT_TRUE(клетка && клетка->tableCellInterface());
    EXPECT_EQ(клетка->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(клетка->tableCellInterface()->columnIndex(), 4);
    EXPECT_EQ(клетка->text(QAccessible::Description), "строка 3, столбец 5");
    EXPECT_EQ(клетка->parent(), о.Ребёнок(QAccessible::Table));
    // Children are numbered row by row: row 2, column 4 of a board 30 wide is child 64.
    EXPECT_EQ(о.Ребёнок(QAccessible::Table)->indexOfChild(клетка), 2 * 30 + 4);
    // Rows run from 0 to 15, so 16 is the first one outside.
    EXPECT_EQ(таблица->cellAt(16, 0), nullptr);
    // A press at the cell's centre on the screen finds it.
    const QPoint центр = о.форма->Область()->mapToGlobal(ЦентрКлеткиВПикселях(5, 3));
    EXPECT_EQ(о.Ребёнок(QAccessible::Table)->childAt(центр.x(), центр.y()), клетка);
}

TEST(ДоступнаяДоска, EachCellIsNamedByItsStateAndALossShowsTheMines) {
    Окно о;
    // In these rows x is a mine, o an open cell, f a flag on an empty cell and F a flag on a mine.
    // The mines at (1, 1) and (3, 2) both touch (2, 1), which therefore reads 2.
    РазложитьДоску(о.игра, {
                               "x o . f . . . .",
                               "o o x F . . . .",
                               "o o o . . . . .",
                           });
    EXPECT_EQ(о.Имя(1, 1), "закрыта"); // a mine is not given away
    EXPECT_EQ(о.Имя(2, 1), "2");
    // This flag is wrong, but its name must not tell so before the game is lost.
    EXPECT_EQ(о.Имя(4, 1), "флаг");
    EXPECT_EQ(о.Имя(1, 3), "пусто");
    // Button 1 opens a cell, and button 2 in other tests marks it. This press hits the mine at (3,
    // 2), which is then named apart from the untouched mine at (1, 1).
    о.форма->Form_MouseDown(1, 0, ЦентрX(3), ЦентрY(2));
    EXPECT_EQ(о.Имя(1, 1), "мина");
    EXPECT_EQ(о.Имя(3, 2), "взорванная мина");
    EXPECT_EQ(о.Имя(4, 1), "неверный флаг");
    EXPECT_EQ(о.Имя(4, 2), "флаг");
    EXPECT_EQ(о.Имя(4, 3), "закрыта");
}

TEST(ДоступнаяДоска, TheBoardHasTheKeyboardAndEveryCursorMoveFocusesItsCell) {
    Окно о;
    EXPECT_TRUE(о.форма->Область()->hasFocus());
    о.Клавиша(Qt::Key_Down); // shows the cursor on the centre cell (4, 4)
    о.Клавиша(Qt::Key_Right);
    std::vector<std::pair<int, int>> фокусы;
    for (const auto& с : о.Взять())
        if (с.тип == QAccessible::Focus) фокусы.emplace_back(с.ряд, с.колонка);
    // The first key shows the cursor without moving it: board cell (4, 4) is row 3, column 3.
    // Right then moves it to column 4.
    EXPECT_EQ(фокусы, (std::vector<std::pair<int, int>>{{3, 3}, {3, 4}}));
    auto* focused = о.Область()->focusChild();
    ASSERT_TRUE(focused && focused->tableCellInterface());
    EXPECT_EQ(focused->tableCellInterface()->columnIndex(), 4);
    EXPECT_TRUE(focused->state().focused);
}

TEST(ДоступнаяДоска, ACellRaisesItsNameChangeAndARegionOneAnnouncement) {
    Окно о;
    РазложитьДоску(о.игра, {
                               ". . . . . . . x",
                               ". . . . . . . .",
                               ". . . . . . . .",
                           });
    // Drops the events of the setup, so that the next list holds only those of the flag.
    о.Взять();
    о.форма->Form_MouseDown(2, 0, ЦентрX(8), ЦентрY(1)); // a flag on the mine
    auto события = о.Взять();
    int имён = 0;
    for (const auto& с : события)
        if (с.тип == QAccessible::NameChanged && с.роль == QAccessible::Cell) {
            ++имён;
            EXPECT_EQ(с.имя, "флаг");
            EXPECT_EQ(с.ряд, 0);
            EXPECT_EQ(с.колонка, 7);
        }
    EXPECT_EQ(имён, 1);

    о.форма->Form_MouseDown(1, 0, ЦентрX(1), ЦентрY(3)); // opens all 23 other cells: a win
    события = о.Взять();
    std::vector<QString> объявления;
    for (const auto& с : события) {
        // The 23 opened cells raise no name changes of their own; a single line on the status bar
        // speaks for them all.
        EXPECT_FALSE(с.тип == QAccessible::NameChanged && с.роль == QAccessible::Cell);
        if (с.роль == QAccessible::StatusBar && с.тип == QAccessible::NameChanged)
            объявления.push_back(с.имя);
    }
    ASSERT_EQ(о.побед, 1);
    // One announcement for the opened region and one for the win, in that order.
    ASSERT_EQ(объявления.size(), 2u);
    EXPECT_EQ(объявления[0], "Открыто клеток: 23");
    // Only the beginning and the unit at the end are compared, so the test does not depend on the
    // time taken.
    EXPECT_TRUE(объявления[1].startsWith("Победа: ")) << объявления[1].toStdString();
    EXPECT_TRUE(объявления[1].endsWith(" с"));
}

TEST(ДоступнаяДоска, ACellReadBeforeARegionOpenedItIsNamedAnewWhenTheCursorComesBack) {
    Окно о;
    РазложитьДоску(о.игра, {
                               ". . . . . . x x",
                               ". . . . . . . .",
                               ". . . . . . . .",
                           });
    EXPECT_EQ(о.Имя(1, 3), "закрыта"); // what a client keeps of it
    о.форма->Form_MouseDown(1, 0, ЦентрX(1), ЦентрY(3));
    // The press opens all 22 cells without a mine, yet the game is not over while both mines lack
    // a flag.
    ASSERT_EQ(о.игра.ИдётИгра, -1);
    о.Взять();
    о.Клавиша(Qt::Key_Down); // the cursor comes back on the cell pressed
    о.Клавиша(Qt::Key_Right);
    std::vector<std::string> события;
    for (const auto& с : о.Взять())
        if (с.роль == QAccessible::Cell)
            события.push_back((с.тип == QAccessible::Focus ? "focus " : "name ") +
                              std::to_string(с.ряд) + "," + std::to_string(с.колонка) + " " +
                              с.имя.toStdString());
    // Cell (1, 3) was read while closed, so its new name is raised before the focus reaches it.
    // Its right neighbour was not read before, so the focus alone is enough there.
    EXPECT_EQ(события,
              (std::vector<std::string>{"name 2,0 пусто", "focus 2,0 пусто", "focus 2,1 пусто"}));
}

// What each key says, as a screen reader hears it: the focused cell's description, raised as a
// description change while the cell keeps the focus, or with the focus that follows the key.
TEST(ДоступнаяДоска, EachKeySaysWhatItDidAsTheFocusedCellsDescription) {
    // The second argument turns question marks on, which gives the F key its third state below.
    Окно о(true, true);
    РазложитьДоску(о.игра, {
                               "x x x x x x x x",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                           });
    // The description the key raised last, as an event of the cursor's cell.
    const auto сказано = [&о](auto&& нажать) {
        о.Взять();
        нажать();
        // Stays empty if the key raises no such event, so an expected empty string means that
        // nothing was said.
        QString последнее;
        for (const auto& с : о.Взять())
            if (с.роль == QAccessible::Cell &&
                (с.тип == QAccessible::DescriptionChanged || с.тип == QAccessible::Focus))
                последнее = с.описание;
        return последнее.toStdString();
    };
    EXPECT_EQ(сказано([&] { о.Клавиша(Qt::Key_Right); }), "строка 4, столбец 4");
    // The seven rows below the mines open at once, 7 × 8 = 56 cells. The mines have no flags, so
    // the game goes on and the later keys still act.
    EXPECT_EQ(сказано([&] { о.Клавиша(Qt::Key_Return); }), "Открыто клеток: 56");
    EXPECT_EQ(сказано([&] { о.Клавиша(Qt::Key_Up); }), "строка 3, столбец 4"); // its own again
    EXPECT_EQ(сказано([&] { о.Клавиша(Qt::Key_Return); }), "");                // open already
    // Takes the cursor from (4, 3) to the top row, onto the mine at (4, 1).
    о.Клавиша(Qt::Key_PageUp);
    // Only the cursor's cell of its row shows, so a reader entering the row reads one cell.
    for (int x = 1; x <= 8; ++x)
        EXPECT_EQ(о.Таблица()->cellAt(0, x - 1)->state().offscreen, x != 4) << x;
    EXPECT_FALSE(о.Таблица()->cellAt(1, 0)->state().offscreen);
    struct Случай {
        Qt::Key клавиша;
        const char* сказано;
    };
    // The cases form one sequence, and their order must be kept. Three presses of F bring the mine
    // back to closed, so that Return can later set it off, and two of M leave the sound off.
    // During the pause the arrows walk the two lines of the panel and stop at the last, which is
    // why the second Down repeats it.
    for (const Случай& с :
         {Случай{Qt::Key_F, "флаг"}, Случай{Qt::Key_F, "вопрос"}, Случай{Qt::Key_F, "закрыта"},
          Случай{Qt::Key_M, "Звук включён"}, Случай{Qt::Key_M, "Звук выключен"},
          Случай{Qt::Key_P, "Пауза. P или щелчок — продолжить"},
          // The panel line by line; the board keeps its cursor.
          Случай{Qt::Key_Down, "Пауза"}, Случай{Qt::Key_Down, "P или щелчок — продолжить"},
          Случай{Qt::Key_Down, "P или щелчок — продолжить"}, Случай{Qt::Key_Up, "Пауза"},
          Случай{Qt::Key_P, "Игра продолжается. закрыта, строка 1, столбец 4"},
          Случай{Qt::Key_Return, "Мина. Игра проиграна: строка 1, столбец 4"},
          Случай{Qt::Key_F2, "Новая игра: 8 × 8, мин: 8"}})
        EXPECT_EQ(сказано([&] { о.Клавиша(с.клавиша); }), с.сказано) << с.сказано;
}

TEST(ДоступнаяДоска, AQuestionMarkReadsAsSuchAndANewGameOfTheSameSizeKeepsTheCells) {
    Окно о(true, true);
    РазложитьДоску(о.игра, {"x . .", ". . ."});
    QAccessibleInterface* клетка = о.Таблица()->cellAt(0, 2);
    // The id is what a client holds on to; after the new game it must still lead to the same
    // object.
    const auto id = QAccessible::uniqueId(клетка);
    о.форма->Form_MouseDown(2, 0, ЦентрX(3), ЦентрY(1));
    // The first press sets a flag, and the second turns it into a question mark.
    о.форма->Form_MouseDown(2, 0, ЦентрX(3), ЦентрY(1));
    EXPECT_EQ(о.Имя(3, 1), "вопрос");
    о.форма->Newgame_Click();
    // The object a client holds is still the cell, and reads the new board.
    EXPECT_EQ(QAccessible::accessibleInterface(id), клетка);
    EXPECT_TRUE(клетка->isValid());
    EXPECT_EQ(клетка->text(QAccessible::Name), "закрыта");
}

TEST(ДоступнаяДоска, ACellsDefaultActionOpensIt) {
    Окно о;
    РазложитьДоску(о.игра, {"x . .", ". . ."});
    QAccessibleInterface* клетка = о.Таблица()->cellAt(1, 2);
    ASSERT_TRUE(клетка->actionInterface());
    EXPECT_EQ(клетка->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // Row 1, column 2 is board cell (3, 2), which does not touch the mine at (1, 1) and so opens
    // as blank. The action also brings the focus to the cell.
    клетка->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(о.Имя(3, 2), "пусто");
    EXPECT_TRUE(клетка->state().focused);
}

TEST(ДоступнаяДоска, ALossIsAnnouncedOnce) {
    Окно о;
    РазложитьДоску(о.игра, {"x . .", ". . ."});
    о.Взять();
    о.форма->Form_MouseDown(1, 0, ЦентрX(1), ЦентрY(1));
    о.форма->Form_MouseDown(1, 0, ЦентрX(3), ЦентрY(2)); // the game is over: nothing more
    int объявлений = 0;
    for (const auto& с : о.Взять())
        if (с.роль == QAccessible::StatusBar && с.тип == QAccessible::NameChanged) {
            ++объявлений;
            EXPECT_EQ(с.имя, "Мина. Игра проиграна");
        }
    EXPECT_EQ(объявлений, 1);
}

TEST(ДоступнаяДоска, CountersInWordsTheFaceAButtonThatPressesAndThePausePanel) {
    Окно о;
    auto* мин = QAccessible::queryAccessibleInterface(о.форма->Label1(0));
    auto* время = QAccessible::queryAccessibleInterface(о.форма->Label1(1));
    EXPECT_EQ(мин->text(QAccessible::Name), "Осталось мин: 10");
    EXPECT_EQ(время->text(QAccessible::Name), "Время: 0");
    о.форма->Form_MouseDown(2, 0, ЦентрX(1), ЦентрY(1));
    // Calling the timer's handler directly moves the clock by one second without waiting for it.
    о.форма->Timer1_Timer();
    EXPECT_EQ(мин->text(QAccessible::Name), "Осталось мин: 9");
    EXPECT_EQ(время->text(QAccessible::Name), "Время: 1");
    // The line of messages below the board is no counter.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(о.форма->СтрокаСообщенийОкна())
                     ->text(QAccessible::Name)
                     .startsWith("Время"));

    auto* лицо = QAccessible::queryAccessibleInterface(о.форма->Image1());
    EXPECT_EQ(лицо->role(), QAccessible::Button);
    EXPECT_EQ(лицо->text(QAccessible::Name), "Новая игра");
    ASSERT_TRUE(лицо->actionInterface());
    EXPECT_EQ(лицо->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing the face through its action starts a new game, which clears the flag and returns
    // the counter from 9 to 10.
    лицо->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(о.игра.ЧислоФлагов, 0); // a new game
    EXPECT_EQ(мин->text(QAccessible::Name), "Осталось мин: 10");

    auto* панель = о.Ребёнок(QAccessible::Pane);
    ASSERT_TRUE(панель);
    // The panel is among the children even when no pause is on, and only its state tells that it
    // is hidden.
    EXPECT_TRUE(панель->state().invisible);
    о.форма->Form_MouseDown(2, 0, ЦентрX(1), ЦентрY(1)); // a game in progress
    о.Взять();
    о.форма->Пауза_Click();
    EXPECT_FALSE(панель->state().invisible);
    EXPECT_EQ(панель->text(QAccessible::Name), "Пауза");
    EXPECT_EQ(панель->text(QAccessible::Description), "P или щелчок — продолжить");
    EXPECT_TRUE(о.Таблица()->cellAt(0, 0)->state().invisible); // covered by the panel
    // Pausing may raise other events too, so it is enough that one of them shows the panel.
    bool показана = false;
    for (const auto& с : о.Взять())
        показана |= с.тип == QAccessible::ObjectShow && с.роль == QAccessible::Pane;
    EXPECT_TRUE(показана);
    о.форма->Пауза_Click();
    EXPECT_TRUE(панель->state().invisible);
}

TEST(ДоступноеОкноПобеды, TheAxisIsOneWordTheTimeHasItsUnitAndTheChartIsSaidInWords) {
    ТестоваяИгра т;
    т.игра.ЧислоМин = 10;
    т.игра.Секунды = 4;
    // The index is the second and the value the number of mines marked by then. Equal neighbours
    // are said as one range: 0, 0 becomes 0–1 с: 0, and 3, 3 becomes 2–3 с: 3.
    т.игра.История = {0, 0, 3, 3, 10};
    КонецИгры окно(т.игра);
    окно.show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(окно.Label2.at(4))->text(QAccessible::Name),
              "Мины");
    // The escape is the Cyrillic letter, which looks just like a Latin c. The spoken name sets a
    // space between number and unit, while the drawn label has none.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(окно.Label2.at(3))->text(QAccessible::Name),
              "4 \u0441");
    EXPECT_EQ(окно.Label2.at(3)->text(), " 4c"); // drawn as before
    QAccessibleInterface* график = nullptr;
    QAccessibleInterface* рамка = QAccessible::queryAccessibleInterface(окно.Picture1);
    for (int i = 0; i < рамка->childCount(); ++i)
        if (рамка->child(i)->role() == QAccessible::Chart) график = рамка->child(i);
    ASSERT_TRUE(график);
    EXPECT_EQ(график->text(QAccessible::Name), "История");
    EXPECT_EQ(график->text(QAccessible::Description),
              "Помечено мин по секундам, всего мин: 10. 0–1 с: 0; 2–3 с: 3; 4 с: 10");
    QStringList имена;
    for (int i = 0; i < график->childCount(); ++i)
        имена << график->child(i)->text(QAccessible::Name);
    // The word on the axis must be a single child; its letters must not turn up as children of
    // their own, or a reader would spell it out.
    EXPECT_TRUE(имена.contains("Мины"));
    EXPECT_FALSE(имена.contains("и"));
    EXPECT_FALSE(имена.contains("ы"));
}

} // namespace

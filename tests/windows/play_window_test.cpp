// The main window's options, keyboard play and pause, over the real Form1.
#include "core/random.h"
#include "platform/options.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/environment.h"
#include "tests/support/fixtures.h"
#include "windows/drawing_area.h"
#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using ФайлПараметров::Параметры;

namespace {

// Form1 over a fresh beginner's game; options.ini kept in a folder of the test's own.
struct Окно {
    Игра игра;
    ГенераторСлучайных случайные{2024};
    fs::path папка;
    int сохраненийПараметров = 0;
    std::function<void(Игра&)> диалогЗвука; // stands in for НастройкаЗвука's OK
    std::unique_ptr<Form1> форма;

    // положить tells an absent options.ini from an empty one, which the text alone could not.
    explicit Окно(const std::string& options_ini = {}, bool положить = false) {
        // The process number and the test's name keep tests run side by side apart. There is a
        // current test only while one runs, so build this struct inside a TEST. Two windows in one
        // test share the folder, and building the second empties it.
        папка = fs::temp_directory_path() /
                ("mirvak-play-" + std::to_string(Тест::НомерПроцесса()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(папка);
        fs::create_directories(папка);
        // Binary mode keeps the line ends as given on Windows too. The stream is a temporary,
        // closed at the end of this statement, so the file is complete before the form reads it.
        if (положить) std::ofstream(папка / "options.ini", std::ios::binary) << options_ini;
        игра.случайные = &случайные;
        ХранилищеНастроек хранилище;
        хранилище.загрузить = НовичокБезЗвука;
        // Reads the folder at the moment of the call, so the file must be in place before
        // Form_Load.
        хранилище.загрузитьПараметры = [this] {
            return ФайлПараметров::Прочитать(папка).параметры;
        };
        // Counts the call before writing, so a test can tell a second write of the same text from
        // no write. Записать must give a false result, or the test fails here.
        хранилище.сохранитьПараметры = [this](const Параметры& п) {
            ++сохраненийПараметров;
            EXPECT_FALSE(ФайлПараметров::Записать(папка, п));
        };
        МодальныеОкна окна;
        // Looks диалогЗвука up at each opening, so a test can change what the dialog does between
        // two calls of Звук_Click.
        окна.звук = [this](QWidget*) {
            if (диалогЗвука) диалогЗвука(игра);
        };
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
    ~Окно() {
        // The form goes first, while the folder its callbacks use still exists. Left to the
        // member's own destruction, it would go only after the folder was removed.
        форма.reset();
        fs::remove_all(папка);
    }

    // Returns the bytes unchanged, \r\n included; an absent file gives an empty string.
    std::string Файл() const {
        std::ifstream f(папка / "options.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        QTest::mouseClick(форма->Область(), кнопка, {}, ЦентрКлеткиВПикселях(x, y));
    }
};

// ---- The options submenu and options.ini ----------------------------------------------------

TEST(ПараметрыОкна, ПодменюВМенюИгра) {
    Окно о;
    QMenu* игра = о.форма->menuBar()->actions().front()->menu();
    ASSERT_TRUE(игра);
    ASSERT_TRUE(о.форма->МенюПараметров());
    EXPECT_TRUE(игра->actions().contains(о.форма->МенюПараметров()->menuAction()));
    EXPECT_EQ(о.форма->МенюПараметров()->title().remove('&'), "Параметры");
    const auto пункты = о.форма->МенюПараметров()->actions();
    // An ASSERT, since the checks below index the menu's items by the table's rows.
    ASSERT_EQ(пункты.size(), static_cast<qsizetype>(ТаблицаПараметров.size()))
        << "one item per option, and nothing else";
    EXPECT_EQ(пункты[0]->text().remove('&'), "Безопасный первый ход");
    for (std::size_t i = 0; i < ТаблицаПараметров.size(); ++i) {
        const auto& п = ТаблицаПараметров[i];
        // Names the table's row in the message of any check that fails in this pass.
        SCOPED_TRACE(п.объект.data());
        auto* a = пункты[static_cast<qsizetype>(i)];
        EXPECT_EQ(a->objectName().toStdString(), п.объект) << "in the table's order";
        EXPECT_EQ(a->text(), QString::fromUtf8(п.подпись));
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->isChecked()) << "every option starts off";
    }
    EXPECT_EQ(о.форма->Параметры(), Параметры{});
    EXPECT_FALSE(fs::exists(о.папка / "options.ini")) << "nothing written before a change";
}

// Each row of the table: its item sets its field alone, its check mark follows, and its own
// line of options.ini says 1, then 0 again.
TEST(ПараметрыОкна, КаждыйПараметрТаблицыСвоимПунктом) {
    for (const auto& п : ТаблицаПараметров) {
        SCOPED_TRACE(п.объект.data());
        // A new window for each row, over an emptied folder, so that no option set by one row
        // reaches the next.
        Окно о;
        QAction* пункт = о.форма->Пункт(QString::fromUtf8(п.объект.data(),
                                                          static_cast<qsizetype>(п.объект.size())));
        ASSERT_TRUE(пункт);
        пункт->trigger();
        Параметры ждём;
        // поле is a pointer to a member: this sets the row's own field and leaves the others at
        // their defaults, so the comparison also catches an item that sets a second one.
        ждём.*п.поле = true;
        EXPECT_EQ(о.форма->Параметры(), ждём);
        EXPECT_TRUE(пункт->isChecked());
        EXPECT_NE(о.Файл().find(std::string(п.имя) + " = 1\r\n"), std::string::npos) << о.Файл();
        пункт->trigger();
        EXPECT_EQ(о.форма->Параметры(), Параметры{});
        // Switching off again leaves a full file of default values, not a removed or empty one.
        EXPECT_EQ(о.Файл(), ФайлПараметров::Текст({}));
    }
}

TEST(ПараметрыОкна, ФайлЧитаетсяПриЗапускеИПишетсяПриИзменении) {
    // Two good lines around one that is not an option: the reader must go on past the bad line, as
    // modern_look stands after it.
    Окно о("open_around_number = 1\nbogus\nmodern_look = 1\n", true);
    EXPECT_FALSE(о.форма->Пункт("БезопасныйПервыйХод")->isChecked());
    EXPECT_TRUE(о.форма->Пункт("ОткрытиеВокругЧисла")->isChecked());
    Параметры ждём;
    ждём.ОткрытиеВокругЧисла = ждём.СовременныйВид = true;
    EXPECT_EQ(о.форма->Параметры(), ждём);

    о.форма->Пункт("БезопасныйПервыйХод")->trigger();
    EXPECT_TRUE(о.форма->Пункт("БезопасныйПервыйХод")->isChecked());
    ждём.БезопасныйПервыйХод = true;
    EXPECT_EQ(о.Файл(), ФайлПараметров::Текст(ждём))
        << "rewritten whole, the bad line gone, the other look's option kept";
    о.форма->Пункт("ОткрытиеВокругЧисла")->trigger();
    ждём.ОткрытиеВокругЧисла = false;
    EXPECT_EQ(о.Файл(), ФайлПараметров::Текст(ждём));
    // Two triggers, two writes: reading the file at the start added none.
    EXPECT_EQ(о.сохраненийПараметров, 2);
    // The option is already off at this point, so setting it to false must return without a save.
    о.форма->УстановитьПараметр(&Параметры::ОткрытиеВокругЧисла, false);
    EXPECT_EQ(о.сохраненийПараметров, 2) << "no change, no write";
}

TEST(ПараметрыОкна, БезопасныйПервыйХодИзМеню) {
    Окно о;
    о.форма->Пункт("БезопасныйПервыйХод")->trigger();
    // Every cell of the top-left block a mine: the press moves them and opens a region.
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y)
            if (о.игра.Поле(x, y) != Код::Мина) {
                // Keep the count: take a mine from elsewhere.
                for (int i = 8; i >= 1 && о.игра.Поле(x, y) != Код::Мина; --i)
                    for (int j = 8; j >= 1; --j)
                        if (о.игра.Поле(i, j) == Код::Мина && (i > 2 || j > 2)) {
                            // The search starts from (8, 8) and skips the top-left block, so a
                            // mine placed there earlier is not taken away again. One mine leaves
                            // for each that comes, which keeps the total.
                            о.игра.Поле(i, j) = Код::Закрыта;
                            о.игра.Поле(x, y) = Код::Мина;
                            // Leaves only the loop over j; the loop over i then stops by its own
                            // condition, as (x, y) now holds a mine. Without the break more mines
                            // would be put into the same cell and the count would fall.
                            break;
                        }
            }
    // The pressed cell and its three neighbours are all mines, so without the option this press
    // would lose.
    о.Клетка(Qt::LeftButton, 1, 1);
    EXPECT_EQ(о.игра.ИдётИгра, -1);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y)
            EXPECT_EQ(о.игра.Поле(x, y), Код::Открыта) << x << "," << y;
    int мин = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            мин += о.игра.Поле(x, y) == Код::Мина;
    // Ten, the beginner's number: the mines were moved, none of them dropped.
    EXPECT_EQ(мин, 10);
}

TEST(ПараметрыОкна, СредняяИОбеКнопкиОткрываютВокругЧисла) {
    // The open cell (2, 2) touches one mine, at (1, 1), and that one is flagged: the flags around
    // it match its count, so its other neighbours may be opened. The remaining mines lie far off,
    // at the lower right.
    const std::vector<std::string> доска = {
        "F . . . . . . .", ". o . . . . . .", ". . . . . . . .", ". . . . . . . .",
        ". . . . . . . .", ". . . . . . . .", ". . . . . . . x", ". . . . . . x x",
    };
    {
        Окно о;
        РазложитьДоску(о.игра, доска);
        о.Клетка(Qt::MiddleButton, 2, 2);
        EXPECT_EQ(КартинкаДоски(о.игра), доска) << "the option off: the middle button as before";
        // The two presses overlap, which makes them one gesture of both buttons and not two
        // clicks.
        QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(2, 2));
        QTest::mousePress(о.форма->Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(2, 2));
        QTest::mouseRelease(о.форма->Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(2, 2));
        QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(2, 2));
        EXPECT_EQ(КартинкаДоски(о.игра), доска) << "nor both buttons";
    }
    for (bool обе : {false, true}) {
        Окно о;
        о.форма->Пункт("ОткрытиеВокругЧисла")->trigger();
        РазложитьДоску(о.игра, доска);
        if (обе) {
            // The right button goes down first here, the left one first in the check with the
            // option off, so both orders are used.
            QTest::mousePress(о.форма->Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(2, 2));
            QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(2, 2));
            QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(2, 2));
            QTest::mouseRelease(о.форма->Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(2, 2));
        } else {
            о.Клетка(Qt::MiddleButton, 2, 2);
        }
        EXPECT_EQ(о.игра.Поле(3, 3), Код::Открыта) << (обе ? "both buttons" : "middle");
        // (6, 6) is no neighbour of (2, 2). It opens only because (3, 3) touches no mine and the
        // opening spreads from there.
        EXPECT_EQ(о.игра.Поле(6, 6), Код::Открыта) << "the cascade came too";
        EXPECT_EQ(о.игра.Поле(1, 1), Код::ФлагНаМине);
        EXPECT_EQ(о.игра.ИдётИгра, -1);
    }
}

// ---- Keyboard play --------------------------------------------------------------------------

void Клавиша(Окно& о, Qt::Key клавиша) {
    // Sent to the window and not to the drawing area, since the form is where the keys are
    // handled.
    QTest::keyClick(о.форма.get(), клавиша);
}

TEST(КлавиатураОкна, КлавишиДаютТуЖеДоскуЧтоИНажатия) {
    // Two windows over the same seeded board: one played with the keys, one with the mouse.
    Окно клавиши, мышь;
    // The comparison means something only if both games start from the same mines, which the equal
    // seeds give.
    ASSERT_EQ(КартинкаДоски(клавиши.игра), КартинкаДоски(мышь.игра));
    // The first arrow only shows the cursor where it stands and does not move it, so Down leaves
    // it on row 4.
    Клавиша(клавиши, Qt::Key_Down); // shows the cursor on (4, 4)
    EXPECT_EQ(клавиши.форма->Курсор(), (Логический::Курсор{true, 4, 4}));
    // Home goes to column 1 and PageUp to row 1, whatever the cell before.
    for (auto к : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_F}) // flag (1, 1)
        Клавиша(клавиши, к);
    мышь.Клетка(Qt::RightButton, 1, 1);
    // End and PageDown reach (8, 8), then Left and Up step back by one each.
    for (auto к : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return})
        Клавиша(клавиши, к); // open (7, 7)
    мышь.Клетка(Qt::LeftButton, 7, 7);
    EXPECT_EQ(клавиши.форма->Курсор(), (Логический::Курсор{true, 7, 7}));
    // From (7, 7) the first Right and the first Down reach the edge; the ones after it must
    // neither wrap round nor leave the board.
    for (auto к : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        Клавиша(клавиши, к); // stops at (8, 8)
    // The keypad's Enter is another key code than Return and carries a modifier, so it needs its
    // own check.
    QTest::keyClick(клавиши.форма.get(), Qt::Key_Enter, Qt::KeypadModifier);
    мышь.Клетка(Qt::LeftButton, 8, 8);
    Клавиша(клавиши, Qt::Key_F);
    мышь.Клетка(Qt::RightButton, 8, 8);
    EXPECT_EQ(клавиши.форма->Курсор(), (Логический::Курсор{true, 8, 8}));
    EXPECT_EQ(КартинкаДоски(клавиши.игра), КартинкаДоски(мышь.игра));
    EXPECT_EQ(клавиши.форма->Label1(0)->text(), мышь.форма->Label1(0)->text());
    EXPECT_EQ(клавиши.игра.ИдётИгра, мышь.игра.ИдётИгра);
    EXPECT_EQ(клавиши.форма->Timer1().isActive(), мышь.форма->Timer1().isActive());
    EXPECT_EQ(клавиши.форма->Поверхность().Картинка(), мышь.форма->Поверхность().Картинка())
        << "the same retained picture: the cursor is not drawn into it";
}

TEST(КлавиатураОкна, КурсорВиденПоверхКартинкиИПрячетсяОтМыши) {
    Окно о;
    const QColor жёлтый(255, 255, 0);
    // Counts pixels of exactly the cursor's yellow. The zero found before any key shows that
    // nothing else in the window uses that colour.
    auto жёлтыхТочек = [&](const QImage& картинка) {
        int n = 0;
        for (int y = 0; y < картинка.height(); ++y)
            for (int x = 0; x < картинка.width(); ++x)
                n += картинка.pixelColor(x, y) == жёлтый;
        return n;
    };
    // grab() paints the widget with what lies over the board, while Поверхность() gives the
    // retained picture alone. Comparing the two shows in which of them the cursor is drawn.
    EXPECT_EQ(жёлтыхТочек(о.форма->Область()->grab().toImage()), 0);
    Клавиша(о, Qt::Key_Right);
    QTest::qWait(0);
    const QImage сКурсором = о.форма->Область()->grab().toImage();
    // Cell (4, 4) spans pixels 80..99 across and 100..119 down; the outline lies just inside.
    EXPECT_EQ(сКурсором.pixelColor(81, 110), жёлтый);
    EXPECT_EQ(сКурсором.pixelColor(98, 101), жёлтый);
    EXPECT_EQ(сКурсором.pixelColor(83, 110), QColor(0, 0, 0)) << "its dark inner line";
    EXPECT_EQ(сКурсором.pixelColor(97, 110), QColor(0, 0, 0));
    EXPECT_EQ(сКурсором.pixelColor(90, 103), QColor(0, 0, 0));
    EXPECT_EQ(сКурсором.pixelColor(90, 117), QColor(0, 0, 0));
    EXPECT_EQ(сКурсором.pixelColor(90, 110), QColor(0, 0, 128)) << "the cell itself untouched";
    EXPECT_EQ(сКурсором.pixelColor(80, 110), QColor(0, 0, 0)) << "and the grid line";
    // An outline one pixel thick around an 18 by 18 square has 4 * 17 = 68 pixels, so 60 asks for
    // nearly the whole of it.
    EXPECT_GT(жёлтыхТочек(сКурсором), 60);
    EXPECT_EQ(жёлтыхТочек(о.форма->Поверхность().Картинка()), 0);

    о.Клетка(Qt::RightButton, 1, 1);
    EXPECT_FALSE(о.форма->Курсор().виден);
    EXPECT_EQ(жёлтыхТочек(о.форма->Область()->grab().toImage()), 0);
    // Up brings the cursor back without moving it; it had nowhere to go from row 1, so (6, 3)
    // below repeats the check away from the edge.
    Клавиша(о, Qt::Key_Up);
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 1, 1}))
        << "back where the mouse pressed last, not on the centre";
    о.Клетка(Qt::RightButton, 6, 3);
    Клавиша(о, Qt::Key_Right);
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 6, 3}));
    о.форма->Newgame_Click();
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 6, 3})) << "a shown one stays";
    // The mouse press hides the cursor, and the new game then forgets the cell pressed, so the
    // next key starts from the centre.
    о.Клетка(Qt::RightButton, 2, 7);
    о.форма->Newgame_Click();
    Клавиша(о, Qt::Key_Right);
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 4, 4}))
        << "a new game's hidden one: the centre";
}

// From the far corner of 30 × 16 to the beginner's board: the shown cursor comes onto the board,
// and Enter there opens a cell of it.
TEST(КлавиатураОкна, НоваяИграМеньшегоПоляДержитКурсорНаДоске) {
    Окно о;
    о.форма->Специалист_Click();
    // Right only shows the cursor; End and PageDown then take it to the last column and the last
    // row.
    for (auto к : {Qt::Key_Right, Qt::Key_End, Qt::Key_PageDown})
        Клавиша(о, к);
    ASSERT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 30, 16}));
    о.форма->Новичок_Click();
    // Each coordinate is brought down to the new edge by itself: 30 to 8 and 16 to 8.
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 8, 8}));
    Клавиша(о, Qt::Key_F);
    EXPECT_EQ(о.игра.ЧислоФлагов, 1) << "the cursor's cell is on the board";
}

TEST(КлавиатураОкна, БезИгрыКлавишиНичегоНеДелают) {
    Окно о;
    // Eight equal rows make column 1 all mines, so Home leads to a mine from any row.
    РазложитьДоску(о.игра, std::vector<std::string>(8, "x . . . . . . ."));
    Клавиша(о, Qt::Key_Right);                    // (4, 4)
    for (auto к : {Qt::Key_Home, Qt::Key_Return}) // onto a mine: lost
        Клавиша(о, к);
    ASSERT_EQ(о.игра.ИдётИгра, 0);
    const auto доска = КартинкаДоски(о.игра);
    // One key of each kind: moving, opening, flagging and pausing. After the loss the cursor must
    // stay at (1, 4) and P must start no pause.
    for (auto к : {Qt::Key_Right, Qt::Key_Return, Qt::Key_F, Qt::Key_P})
        Клавиша(о, к);
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 1, 4}));
    EXPECT_EQ(КартинкаДоски(о.игра), доска);
    EXPECT_FALSE(о.форма->НаПаузе());
}

// ---- Pause ----------------------------------------------------------------------------------

TEST(ПаузаОкна, PСтавитИСнимаетПаузу) {
    Окно о;
    // The flag starts the clock, and its red is what the panel must hide. It also makes the
    // counter 10 - 1, the "009" checked below.
    о.Клетка(Qt::RightButton, 2, 2); // the clock runs
    ASSERT_TRUE(о.форма->Timer1().isActive());
    // Goes some way into the first second, so that the resume has a visibly shorter rest to wait
    // for.
    QTest::qWait(300);
    const auto секунд = о.игра.Секунды;
    Клавиша(о, Qt::Key_P);
    EXPECT_TRUE(о.форма->НаПаузе());
    EXPECT_TRUE(о.форма->Пункт("Пауза")->isChecked());
    EXPECT_FALSE(о.форма->Timer1().isActive());

    // The panel covers the board in the window's background colour.
    QTest::qWait(0);
    const QImage панель = о.форма->Область()->grab().toImage();
    // Taken from the palette, so the checks hold under any system colours.
    const QColor фон = о.форма->palette().color(QPalette::Window);
    // Cells are 20 pixels wide and (4, 4) starts at (80, 100), so (2, 2) starts at (40, 60) and
    // this is its middle.
    EXPECT_EQ(панель.pixelColor(50, 70), фон) << "the flag at (2, 2) is hidden";
    EXPECT_EQ(панель.pixelColor(150, 150), фон);
    // The board's first cell starts at (20, 40), so this point lies two pixels outside it.
    EXPECT_EQ(панель.pixelColor(18, 38), фон) << "the frame too";
    // It says how to resume, below its title.
    const auto* область = static_cast<const ОбластьРисования*>(о.форма->Область());
    EXPECT_EQ(область->ТекстПанели(), QStringLiteral("Пауза\nP или щелчок — продолжить"));
    const QRect рамка = область->Панель();
    // Counts the pixels that differ clearly from the background, lighter or darker, starting 14
    // pixels below the middle to leave the title out. The panel's last row and column are left out
    // as well.
    int внизу = 0;
    for (int y = рамка.center().y() + 14; y < рамка.bottom(); ++y)
        for (int x = рамка.left(); x < рамка.right(); ++x)
            внизу += std::abs(панель.pixelColor(x, y).lightness() - фон.lightness()) > 60;
    EXPECT_GT(внизу, 30) << "the hint is drawn under the title";

    // Nothing reaches the board; the clock does not count.
    о.форма->Timer1_Timer();
    Клавиша(о, Qt::Key_Space);
    Клавиша(о, Qt::Key_Down);
    Клавиша(о, Qt::Key_Return);
    EXPECT_EQ(о.игра.Секунды, секунд);
    // Down, which would show a hidden cursor in play, did not even do that.
    EXPECT_FALSE(о.форма->Курсор().виден);
    EXPECT_EQ(о.форма->Label1(0)->text(), "009");

    Клавиша(о, Qt::Key_P);
    EXPECT_FALSE(о.форма->НаПаузе());
    EXPECT_FALSE(о.форма->Пункт("Пауза")->isChecked());
    EXPECT_TRUE(о.форма->Timer1().isActive());
    // On a slow machine the waits may run past the first second, and then the rest can be of any
    // length. Within it about 1000 - 300 = 700 ms remain, and 750 leaves a little room.
    if (о.игра.Секунды == 0) {
        EXPECT_LE(о.форма->Timer1().interval(), 750) << "the rest of the second, not a whole one";
    }
    // The earlier grab is a picture of its own and still shows the panel; only the new grab below
    // sees the board.
    EXPECT_EQ(панель.pixelColor(50, 70), фон);
    EXPECT_EQ(о.форма->Область()->grab().toImage().pixelColor(50, 70), QColor(255, 0, 0))
        << "the board is back";
}

// A resume waits for the rest of the second that the pause broke into: the counter does not
// tick at once.
TEST(ПаузаОкна, ПродолжениеНеТикаетСразу) {
    Окно о;
    о.Клетка(Qt::RightButton, 2, 2); // the clock starts its first second
    ASSERT_TRUE(о.форма->Timer1().isActive());
    Клавиша(о, Qt::Key_P);
    ASSERT_TRUE(о.форма->НаПаузе());
    Клавиша(о, Qt::Key_P);
    ASSERT_FALSE(о.форма->НаПаузе());
    // Runs the event loop, so a tick fired at once by the resume would be counted before the
    // checks.
    QTest::qWait(150);
    EXPECT_EQ(о.игра.Секунды, 0);
    EXPECT_EQ(о.форма->Label1(1)->text(), QStringLiteral("000"));
    // About 850 ms should remain after the wait of 150; the limit of 300 leaves room for a slow
    // machine.
    EXPECT_GT(о.форма->Timer1().remainingTime(), 300) << "the rest of the first second";
}

// While paused, no key reaches the board, even with the cursor shown on a cell it would change:
// Enter would open it, F flag it, Space flag the mine that (2, 2)'s open block resolves.
TEST(ПаузаОкна, КлавишиНеМеняютДоскуНаПаузе) {
    Окно о;
    // (2, 2) is open with a count of 1, and (2, 1) is its only closed neighbour, so Space can tell
    // that the mine is there. The second mine, at (8, 5), does not touch (8, 8).
    РазложитьДоску(о.игра, {
                               "o x o . . . . .",
                               "o o o . . . . .",
                               "o o o . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . x",
                               ". . . . . . . .",
                               ". . . . . . . .",
                               ". . . . . . . .",
                           });
    о.Клетка(Qt::RightButton, 8, 8); // the clock runs; the flag goes on (8, 8) and back off
    о.Клетка(Qt::RightButton, 8, 8);
    Клавиша(о, Qt::Key_Right); // the cursor shows on (8, 8), the cell pressed last
    ASSERT_EQ(о.форма->Курсор(), (Логический::Курсор{true, 8, 8}));
    Клавиша(о, Qt::Key_P);
    ASSERT_TRUE(о.форма->НаПаузе());
    const auto доска = КартинкаДоски(о.игра);
    for (auto к : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F, Qt::Key_Space})
        Клавиша(о, к);
    EXPECT_EQ(КартинкаДоски(о.игра), доска);
    // Checked beside the picture because Space would flag (2, 1), far from the cursor.
    EXPECT_EQ(о.игра.ЧислоФлагов, 0);
    // After the pause the same keys play.
    Клавиша(о, Qt::Key_P);
    // Flags the mine at (2, 1). This shows that the board did give Space something to do, so its
    // silence during the pause was the pause's doing.
    Клавиша(о, Qt::Key_Space);
    EXPECT_EQ(о.игра.ЧислоФлагов, 1);
    Клавиша(о, Qt::Key_Return);
    EXPECT_EQ(о.игра.Поле(8, 8), Код::Открыта);
}

TEST(ПаузаОкна, НажатиеНаПанелиСнимаетПаузу) {
    Окно о;
    // No cell has been touched, so this pauses a game whose clock has not started.
    о.форма->Пункт("Пауза")->trigger();
    ASSERT_TRUE(о.форма->НаПаузе());
    EXPECT_FALSE(о.форма->Timer1().isActive()) << "the clock had not started; it does not now";
    QTest::keyClick(о.форма.get(), Qt::Key_Space);
    // The strip belongs to the same drawing area as the board, but a click there must leave the
    // pause on, as must Space.
    QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, QPoint(100, 10)); // the strip
    EXPECT_TRUE(о.форма->НаПаузе());
    о.Клетка(Qt::LeftButton, 5, 5);
    EXPECT_FALSE(о.форма->НаПаузе());
    EXPECT_EQ(о.игра.Поле(5, 5) == Код::Открыта, false) << "the press resumed, nothing more";
    // Resuming restores the clock's state from before the pause; it does not start a clock that
    // had not run.
    EXPECT_FALSE(о.форма->Timer1().isActive());
}

TEST(ПаузаОкна, КлавишаPauseСвернутьИНоваяИгра) {
    Окно о;
    о.Клетка(Qt::RightButton, 2, 2);
    Клавиша(о, Qt::Key_Pause);
    ASSERT_TRUE(о.форма->НаПаузе());
    Клавиша(о, Qt::Key_F2);
    EXPECT_FALSE(о.форма->НаПаузе()) << "a new game ends the pause";
    EXPECT_FALSE(о.форма->Пункт("Пауза")->isChecked());
    EXPECT_FALSE(о.форма->Timer1().isActive());
    // The flag of the abandoned game is no longer subtracted.
    EXPECT_EQ(о.форма->Label1(0)->text(), "010");

    // Starts the clock again, so that minimising finds a game in progress.
    о.Клетка(Qt::RightButton, 2, 2);
    о.форма->showMinimized();
    // Lets the change of the window's state be delivered; the pause follows from that event, not
    // from the call.
    QTest::qWait(0);
    EXPECT_TRUE(о.форма->НаПаузе()) << "minimising pauses a game in progress";
    о.форма->showNormal();
    QTest::qWait(0);
    EXPECT_TRUE(о.форма->НаПаузе()) << "and it stays paused until the player resumes";
    о.форма->Пункт("Новичок")->trigger();
    EXPECT_FALSE(о.форма->НаПаузе()) << "a level ends it too";
}

TEST(ПаузаОкна, PНаКириллическойРаскладке) {
    // What a Russian layout sends for the P and F keys: the Cyrillic letters З and А, with the
    // keys' own X11 codes; and a layout whose letter there is neither.
    struct Случай {
        int клавиша;
        quint32 код;
        QString текст;
    };
#ifdef _WIN32
    // Windows names the key by its scan code and its virtual key, the Latin letter's.
    constexpr quint32 КодP = 0x19, ВиртуальнаяP = 'P';
#else
    constexpr quint32 КодP = 33, ВиртуальнаяP = 0;
#endif
    // З is the letter that a Russian layout has on this key. π is neither Latin nor Cyrillic, so
    // only the key's own code can tell that it is P.
    for (const auto& с : {Случай{0x0417, КодP, QStringLiteral("з")},
                          Случай{0x03C0, КодP, QStringLiteral("π")}}) {
        Окно о;
        // QTest::keyClick has no argument for the native code, so the event is built by hand.
        // sendEvent delivers it before returning and does not take it over, so it may live on the
        // stack.
        QKeyEvent нажатие(QEvent::KeyPress, с.клавиша, Qt::NoModifier, с.код, ВиртуальнаяP, 0,
                          с.текст);
        QApplication::sendEvent(о.форма.get(), &нажатие);
        EXPECT_TRUE(о.форма->НаПаузе()) << с.текст.toStdString();
    }
    Окно о;
    // Shows the cursor on (4, 4), the cell that the flag key will act on.
    Клавиша(о, Qt::Key_Down);
    QKeyEvent а(QEvent::KeyPress, 0x0410, Qt::NoModifier, 41, 0, 0, QStringLiteral("а"));
    QApplication::sendEvent(о.форма.get(), &а);
    // Accepts a flag on a mine or on an empty cell alike, so the test need not know what the seed
    // put at (4, 4).
    EXPECT_GE(о.игра.Поле(4, 4), 3) << "А is the flag key";
    // On a Latin layout the letter decides, not the place: Dvorak's L sits where P is.
    QKeyEvent l(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, 33, 0, 0, QStringLiteral("l"));
    QApplication::sendEvent(о.форма.get(), &l);
    EXPECT_FALSE(о.форма->НаПаузе());
}

// ---- The quick mute -------------------------------------------------------------------------

TEST(БезЗвукаОкна, MИПунктМенюМеняютСхемуИСоглашаютсяСДиалогом) {
    Окно о; // game.ini gave scheme 0: silent from the start
    QAction* пункт = о.форма->Пункт("БезЗвука");
    ASSERT_TRUE(пункт);
    QMenu* игра = о.форма->menuBar()->actions().front()->menu();
    EXPECT_TRUE(игра->actions().contains(пункт)) << "in the Игра menu";
    EXPECT_TRUE(пункт->isCheckable());
    EXPECT_EQ(пункт->text().remove('&'), "Без звука");
    EXPECT_TRUE(пункт->isChecked());
    // Muting and unmuting are one switch: from scheme 0 it goes back to the last scheme heard, or
    // to 1 when there was none.
    Клавиша(о, Qt::Key_M);
    EXPECT_EQ(о.игра.СхемаЗвука, 1) << "the first scheme, with none chosen before";
    EXPECT_FALSE(пункт->isChecked());

    // The dialog chooses the second scheme; M silences it and brings it back.
    о.диалогЗвука = [](Игра& и) { и.СхемаЗвука = 2; };
    о.форма->Звук_Click();
    // The dialog changes the game's scheme directly, so the form must bring the check mark up to
    // date after the dialog returns.
    EXPECT_FALSE(пункт->isChecked());
    пункт->trigger();
    EXPECT_EQ(о.игра.СхемаЗвука, 0);
    EXPECT_TRUE(пункт->isChecked());
    Клавиша(о, Qt::Key_M);
    EXPECT_EQ(о.игра.СхемаЗвука, 2);
    // The dialog's Нет звука checks the item; the item brings back the scheme before it.
    о.диалогЗвука = [](Игра& и) { и.СхемаЗвука = 0; };
    о.форма->Звук_Click();
    EXPECT_TRUE(пункт->isChecked());
    // Scheme 2 was in use before the dialog chose silence, so the item returns to 2 and not to the
    // default 1.
    пункт->trigger();
    EXPECT_EQ(о.игра.СхемаЗвука, 2);
    EXPECT_FALSE(пункт->isChecked());
    // A press while a modal window is up changes nothing.
    о.диалогЗвука = [&](Игра& и) {
        Клавиша(о, Qt::Key_M);
        EXPECT_EQ(и.СхемаЗвука, 2);
    };
    о.форма->Звук_Click();
    // Checked again after the dialog has closed, so a key press that was merely put off would also
    // be caught.
    EXPECT_EQ(о.игра.СхемаЗвука, 2);
}

TEST(БезЗвукаОкна, MНаКириллическойРаскладке) {
#ifdef _WIN32
    constexpr quint32 КодM = 0x32, ВиртуальнаяM = 'M';
#else
    constexpr quint32 КодM = 58, ВиртуальнаяM = 0;
#endif
    // The Russian layout's Ь sits on the M key.
    Окно о;
    // Silence at the start is what lets one press show as scheme 1 below.
    ASSERT_EQ(о.игра.СхемаЗвука, 0);
    // The event carries the Cyrillic letter and the codes of the M key, with no Latin M in its
    // text or its key.
    QKeyEvent ь(QEvent::KeyPress, 0x042C, Qt::NoModifier, КодM, ВиртуальнаяM, 0,
                QStringLiteral("ь"));
    QApplication::sendEvent(о.форма.get(), &ь);
    EXPECT_EQ(о.игра.СхемаЗвука, 1);
    EXPECT_FALSE(о.форма->Пункт("БезЗвука")->isChecked());
}

} // namespace

// The modern look in the main window: its option, the switch over a game in progress, the face
// of the new-game button, and the loss on the real surface's pixels.
#include "core/random.h"
#include "drawing/modern_look.h"
#include "drawing/painters.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace {

using ФайлПараметров::Параметры;
namespace Совр = Графический::Современный;

// Converts the drawing code's colour to a QColor, the type that pixelColor returns, so that the
// two compare directly.
QColor Цвет(Графический::Цвет c) {
    return ВQColor(c);
}

// One game and its main window, with the settings and the victory window replaced by members of
// this struct. The lambdas given to the form capture this, so the object must stay where it was
// built: a moved one would leave them pointing at the old place.
struct Окно {
    Игра игра;
    ГенераторСлучайных случайные{2024};
    Параметры параметры;
    std::vector<Параметры> записано;
    std::function<void()> приПобеде;
    // Declared last and so destroyed first, while the game, the generator and the members that its
    // callbacks use are still alive.
    std::unique_ptr<Form1> форма;

    explicit Окно(bool современный = false) {
        параметры.СовременныйВид = современный;
        // Set before the form is built, so that whatever it draws from the game's generator comes
        // from the fixed seed and repeats from run to run.
        игра.случайные = &случайные;
        МодальныеОкна окна;
        // приПобеде is looked up at the win itself, so a test may set it long after the window was
        // built. Without it the victory window simply returns at once.
        окна.победа = [this](QWidget*) {
            if (приПобеде) приПобеде();
        };
        ХранилищеНастроек хранилище;
        хранилище.загрузить = НовичокБезЗвука;
        хранилище.загрузитьПараметры = [this] { return параметры; };
        // Keeps each save instead of writing a file: the vector's size is the number of writes,
        // and its last element is the newest state.
        хранилище.сохранитьПараметры = [this](const Параметры& п) { записано.push_back(п); };
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        // EXPECT and not ASSERT: googletest's fatal checks return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
    // Presses and releases at the centre of a cell, counted from 1, so the click takes the
    // widget's own mouse handling and not a direct call into the rules.
    void Щёлк(Qt::MouseButton кнопка, int x, int y) {
        QTest::mouseClick(форма->Область(), кнопка, {}, ЦентрКлеткиВПикселях(x, y));
    }
    QAction* Пункт() const { return форма->Пункт("СовременныйВид"); }
    // A pixel of the retained drawing at twips, in device pixels.
    QColor Пиксель(double X, double Y) const {
        // The picture is kept in device pixels, so the twips are scaled by its density: at a ratio
        // of 2 the same point lies twice as far along each axis as at 1.
        const qreal dpr = форма->Поверхность().ПлотностьПикселей();
        return форма->Поверхность().Картинка().pixelColor(
            static_cast<int>(X * dpr / ТвиповНаПиксель), static_cast<int>(Y * dpr / ТвиповНаПиксель));
    }
    // dx and dy are twips from the cell's corner, so one offset names the same spot in whichever
    // cell is sampled.
    QColor ВКлетке(int x, int y, double dx, double dy) const {
        const Геометрия::Точка у = Геометрия::Угол(x, y);
        return Пиксель(у.x + dx, у.y + dy);
    }
};

TEST(СовременныйВид, ПереключаетсяСразуИИграИдётДальше) {
    Окно о;
    ASSERT_TRUE(о.Пункт());
    EXPECT_TRUE(о.форма->МенюПараметров()->actions().contains(о.Пункт()));
    EXPECT_FALSE(о.Пункт()->isChecked()) << "off by default";
    EXPECT_EQ(о.форма->Поверхность().оформление, Графический::Оформление::Классическое);

    // Each string is a row and each letter in it a column, so the mines are at (1, 1), (8, 3) and
    // (8, 8).
    РазложитьДоску(о.игра, {"x . . . . . . .", ". . . . . . . .", ". . . . . . . x",
                            ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . . . x"});
    о.Щёлк(Qt::LeftButton, 2, 1); // a count of 1
    const auto доска = КартинкаДоски(о.игра);
    ASSERT_TRUE(о.форма->Timer1().isActive());
    // A spot near the bottom of the open cell, clear of its digit. The classic ground is
    // remembered here, to be compared after the look is switched back.
    const QColor фонОкна = о.ВКлетке(2, 1, 150, 280);
    // std::tuple deduces plain value types here, so the result is a snapshot that later changes of
    // the widgets do not touch.
    const auto размеры = [&] {
        return std::tuple(о.форма->size(), о.форма->Область()->geometry(),
                          о.форма->Image1()->geometry(), о.форма->Поверхность().ЛогическийРазмер());
    };
    const auto классические = размеры();

    о.Пункт()->trigger();
    EXPECT_EQ(размеры(), классические) << "the window, the board and the button keep their sizes";
    EXPECT_TRUE(о.Пункт()->isChecked());
    // Exactly one write for one switch. It is an ASSERT because back() on an empty vector is
    // undefined.
    ASSERT_EQ(о.записано.size(), 1u);
    EXPECT_TRUE(о.записано.back().СовременныйВид) << "kept in options.ini";
    // Read with no event processing since the trigger, so the retained picture must have been
    // redrawn inside the switch itself.
    EXPECT_EQ(о.ВКлетке(2, 1, 150, 260), Цвет(Совр::Открытая)) << "repainted at once";
    EXPECT_EQ(о.ВКлетке(3, 1, 150, 150), Цвет(Совр::Закрытая));
    EXPECT_EQ(КартинкаДоски(о.игра), доска);
    // -1 is the value of a game in progress; a finished one has 0.
    EXPECT_EQ(о.игра.ИдётИгра, -1);
    EXPECT_TRUE(о.форма->Timer1().isActive()) << "the game goes on";

    о.Пункт()->trigger();
    EXPECT_FALSE(о.записано.back().СовременныйВид);
    EXPECT_EQ(о.ВКлетке(2, 1, 150, 280), фонОкна);
    EXPECT_EQ(о.ВКлетке(3, 1, 150, 150), QColor(0, 0, 128)) << "closed cells show the background";
}

// The option is on before Form_Load runs. Opposite corners of the board are sampled, so a first
// frame drawn only in part would fail.
TEST(СовременныйВид, ИзФайлаПараметровСПервогоКадра) {
    Окно о(true);
    EXPECT_TRUE(о.Пункт()->isChecked());
    EXPECT_EQ(о.ВКлетке(1, 1, 150, 150), Цвет(Совр::Закрытая));
    EXPECT_EQ(о.ВКлетке(8, 8, 150, 150), Цвет(Совр::Закрытая));
    EXPECT_TRUE(о.записано.empty()) << "reading the file writes nothing";
}

TEST(СовременныйВид, ЛицоСледуетЗаИгрой) {
    Окно о(true);
    const auto лицо = [&] { return о.форма->ТекущееЛицо(); };
    // Pixmaps sharing one cache key share their data, so an equal key means the very same drawing
    // and not merely one that looks alike.
    const auto ключ = [&] { return о.форма->Image1()->pixmap().cacheKey(); };
    РазложитьДоску(о.игра, {"x . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . . . x"});
    EXPECT_EQ(лицо(), Лицо::Улыбка);
    const auto улыбка = ключ();

    // Only a press: the strained face lasts while the button is held, and a full click would be
    // over before it could be seen. (3, 1) is no mine, so the game goes on.
    QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(3, 1));
    EXPECT_EQ(лицо(), Лицо::Напряжение) << "a button held on the board";
    EXPECT_NE(ключ(), улыбка);
    QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(3, 1));
    EXPECT_EQ(лицо(), Лицо::Улыбка);

    QTest::mousePress(о.форма->Область(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(лицо(), Лицо::Улыбка) << "a press on the counters' strip is not on the board";
    QTest::mouseRelease(о.форма->Область(), Qt::RightButton, {}, QPoint(5, 5));

    QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(1, 1));
    EXPECT_EQ(лицо(), Лицо::Проигрыш) << "the loss shows while the button is still down";
    QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(1, 1));
    // The release must not put the resting face back over a finished game.
    EXPECT_EQ(лицо(), Лицо::Проигрыш);

    о.форма->Newgame_Click();
    EXPECT_EQ(лицо(), Лицо::Улыбка);
    EXPECT_EQ(ключ(), улыбка) << "the same face, drawn once";

    // Won: every other cell open, the two mines flagged; the last open wins.
    РазложитьДоску(о.игра, {"F o o o o o o o", "o o o o o o o o", "o o o o o o o o",
                            "o o o o o o o o", "o o o o o o o o", "o o o o o o o o",
                            "o o o o o o o o", "o o o o o o . F"});
    // Starts empty, so the check after the click also fails if the victory callback never ran.
    std::optional<Лицо> заОкномПобеды;
    о.приПобеде = [&] { заОкномПобеды = лицо(); };
    // (7, 8) is the last closed cell without a mine, so this one click wins and runs приПобеде
    // before it returns.
    о.Щёлк(Qt::LeftButton, 7, 8);
    EXPECT_EQ(заОкномПобеды, Лицо::Победа) << "pleased behind the victory window";
    EXPECT_EQ(лицо(), Лицо::Победа);

    о.Пункт()->trigger();
    // 24 by 22 is the size of the image handed to the form's constructor.
    EXPECT_EQ(о.форма->Image1()->pixmap().size(), QSize(24, 22)) << "back to the classic picture";
}

TEST(СовременныйВид, ПослеПобедыНажатиемНоваяИграСпокойна) {
    Окно о(true);
    const auto лицо = [&] { return о.форма->ТекущееЛицо(); };
    const std::vector<std::string> почтиВыиграна = {
        "F o o o o o o o", "o o o o o o o o", "o o o o o o o o", "o o o o o o o o",
        "o o o o o o o o", "o o o o o o o o", "o o o o o o o o", "o o o o o o . F"};
    // The victory window opens inside the press, and the release goes to it: the board never
    // sees the button come up. Both ways of a new game after it show the resting face.
    for (bool сМенюИгры : {false, true}) {
        // Laid afresh on each pass, because the new game at the end of the pass before has
        // replaced the board.
        РазложитьДоску(о.игра, почтиВыиграна);
        QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(7, 8));
        ASSERT_EQ(о.игра.ИдётИгра, 0);
        EXPECT_EQ(лицо(), Лицо::Победа);
        if (сМенюИгры)
            о.форма->Пункт("Newgame")->trigger();
        else
            о.форма->Image1_Click();
        EXPECT_EQ(лицо(), Лицо::Улыбка) << (сМенюИгры ? "F2" : "the face");
        // The late release reaches the board of the new game, and leaves no button held for the
        // next pass.
        QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(7, 8));
    }
}

// Compares the picture's cache key while a button is held and again after a loss, the moments when
// the modern look changes its face.
TEST(СовременныйВид, КлассическийВидНеМеняетКартинку) {
    Окно о;
    const auto ключ = о.форма->Image1()->pixmap().cacheKey();
    РазложитьДоску(о.игра, {"x . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . . . x"});
    QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(3, 1));
    EXPECT_EQ(о.форма->Image1()->pixmap().cacheKey(), ключ);
    QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(3, 1));
    о.Щёлк(Qt::LeftButton, 1, 1);
    EXPECT_EQ(о.игра.ИдётИгра, 0);
    EXPECT_EQ(о.форма->Image1()->pixmap().cacheKey(), ключ) << "the classic face never changes";
}

// Limits and not an exact colour, so that smoothed edges pass: (200, 40, 40) is red, while white
// fails on its green and blue.
bool Красный(const QColor& c) {
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

// Also run at device pixel ratios of 1.5 and 2 (tests/windows/CMakeLists.txt).
TEST(СовременныйВид, ПроигрышНаПикселях) {
    Окно о(true);
    // A wrong flag at (3, 1), a right one at (8, 8); the mine at (1, 1) is opened.
    РазложитьДоску(о.игра, {"x . f . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                            ". . . . . . . .", ". . . . . x . F"});
    // The flags were laid in the game directly; this draws them on the surface before its pixels
    // are read.
    Графический::НарисоватьПоле(о.игра);
    // This point on the cell's diagonal tells the cross from the flag: the cross's stroke covers
    // it, the flag's red cloth does not.
    EXPECT_FALSE(Красный(о.ВКлетке(3, 1, 97, 97))) << "during play the flag is not crossed";
    о.Щёлк(Qt::LeftButton, 1, 1);
    ASSERT_EQ(о.игра.ИдётИгра, 0);

    // Near the corner only the cell's ground shows; the mine's body is sampled nearer the middle.
    EXPECT_EQ(о.ВКлетке(1, 1, 20, 20), Цвет(Совр::Подрыв)) << "the mine opened, on red";
    EXPECT_EQ(о.ВКлетке(6, 8, 20, 20), Цвет(Совр::Открытая)) << "another mine, on the light ground";
    for (auto [x, y] : {std::pair(1, 1), std::pair(6, 8)}) {
        const QColor тело = о.ВКлетке(x, y, 170, 170);
        EXPECT_LT(тело.lightness(), 60) << "the mine's dark body in cell " << x << ", " << y;
    }
    EXPECT_TRUE(Красный(о.ВКлетке(3, 1, 97, 97))) << "the wrong flag crossed out";
    EXPECT_FALSE(Красный(о.ВКлетке(8, 8, 97, 97))) << "a flag on a mine is not";
    // Without this a flag that was not drawn at all would also pass the check before it.
    EXPECT_TRUE(Красный(о.ВКлетке(8, 8, 190, 115))) << "its cloth is there";
}

} // namespace

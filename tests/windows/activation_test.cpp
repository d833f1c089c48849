// Activating the window draws the board again over what it shows: only what comes out
// different is repainted, so a click from another window costs no more than any other.
#include "core/geometry.h"
#include "core/random.h"
#include "drawing/painters.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace {

// The drawing area's paints.
struct Кадры final : QObject {
    QRegion нарисовано;
    int кадров = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            нарисовано += static_cast<QPaintEvent*>(e)->region();
            ++кадров;
        }
        return false;
    }
};

// The changes of a turn reach the window's update at the end of that turn, and its paint
// comes at the next: a few turns with nothing left to do.
void Дождаться() {
    for (int i = 0; i < 5; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

class Активация : public ::testing::TestWithParam<bool> {};

TEST_P(Активация, ПерерисовываетТолькоУстаревшиеКлетки) {
    Игра игра;
    ГенераторСлучайных случайные{2024};
    игра.случайные = &случайные;
    ФайлПараметров::Параметры параметры;
    параметры.СовременныйВид = GetParam();
    ХранилищеНастроек хранилище;
    хранилище.загрузить = НовичокБезЗвука;
    хранилище.загрузитьПараметры = [&] { return параметры; };
    Form1 форма(игра, МодальныеОкна{}, хранилище, QImage(24, 22, QImage::Format_RGB32));
    форма.Form_Load();
    форма.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&форма));
    QWidget* область = форма.Область();
    // Mines along the bottom row: a press in the corner opens the six rows above and numbers
    // the seventh; a flag on one mine.
    std::vector<std::string> доска(7, ". . . . . . . .");
    доска.push_back("x x x x x x x x");
    РазложитьДоску(игра, доска);
    QTest::mouseClick(область, Qt::LeftButton, {}, ЦентрКлеткиВПикселях(1, 1));
    QTest::mouseClick(область, Qt::RightButton, {}, ЦентрКлеткиВПикселях(3, 8));
    ASSERT_EQ(игра.Поле(4, 7), Код::Открыта);
    ASSERT_EQ(игра.Поле(3, 8), Код::ФлагНаМине);
    форма.Timer1().stop(); // its second would repaint the counter over the area
    QWidget другое;
    другое.setGeometry(600, 400, 50, 50);
    другое.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&другое));
    Дождаться();

    // Calls that reach the window's surface.
    struct Счётчик final : Графический::Поверхность {
        Графический::Поверхность& п;
        int вызовов = 0;
        explicit Счётчик(Графический::Поверхность& к) : п(к) { оформление = к.оформление; }
        void Линия(float x1, float y1, float x2, float y2, Графический::Цвет ц,
                   Графический::Вид в) override {
            ++вызовов;
            п.Линия(x1, y1, x2, y2, ц, в);
        }
        void Точка(float x, float y, Графический::Цвет ц) override {
            ++вызовов;
            п.Точка(x, y, ц);
        }
        void ЦветТекста(Графический::Цвет ц) override { п.ЦветТекста(ц); }
        void Печать(std::int16_t з) override {
            ++вызовов;
            п.Печать(з);
        }
        Графический::Цвет ЦветФона() override { return п.ЦветФона(); }
        void Очистить() override { п.Очистить(); }
        void Картинка(Графический::Рисунок р, float x1, float y1, float x2, float y2) override {
            ++вызовов;
            п.Картинка(р, x1, y1, x2, y2);
        }
    } счётчик(*игра.окно);
    игра.окно = &счётчик;

    // Another window takes the activation, and then a click gives it back; между runs while
    // the window is inactive. The drawing area's repaints as it turns active, and the calls
    // drawn then.
    struct Круг {
        QRegion возврат;
        int вызововПриВозврате = 0;
    };
    const auto круг = [&](const std::function<void()>& между) {
        Круг к;
        Кадры возврат;
        другое.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !форма.isActiveWindow(); }, 5000));
        Дождаться();
        if (между) между();
        Дождаться();
        область->installEventFilter(&возврат);
        счётчик.вызовов = 0;
        форма.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return форма.isActiveWindow(); }, 5000));
        Дождаться();
        к.вызововПриВозврате = счётчик.вызовов;
        область->removeEventFilter(&возврат);
        к.возврат = возврат.нарисовано;
        return к;
    };
    const auto текст = [](const QRegion& r) {
        const QRect б = r.boundingRect();
        return std::to_string(б.x()) + "," + std::to_string(б.y()) + " " +
               std::to_string(б.width()) + " x " + std::to_string(б.height());
    };
    const int s = игра.РазмерКлетки;
    const auto клетка = [&](int x, int y) {
        const auto угол = Геометрия::Угол(x, y, s);
        return QRect(ВПиксели(угол.x), ВПиксели(угол.y), ВПиксели(static_cast<float>(s)) + 1,
                     ВПиксели(static_cast<float>(s)) + 1);
    };
    круг({}); // what the window's first activation shows for good (the focus)
    const QImage прежде = область->grab().toImage();
    const Круг ничего = круг({});
    EXPECT_TRUE(ничего.возврат.isEmpty()) << текст(ничего.возврат);
    EXPECT_EQ(ничего.вызововПриВозврате, 0) << "the board was drawn with nothing changed";
    EXPECT_TRUE(область->grab().toImage() == прежде);

    // A cell whose state moved on without its picture, before the window turned inactive and
    // while it was: that cell and no other is drawn, once.
    игра.Поле(6, 8) = Код::ФлагНаМине;
    // (Turning inactive repaints the whole area anyway, as the focus leaves it.)
    const Круг до = круг({});
    EXPECT_TRUE(до.возврат.isEmpty()) << текст(до.возврат);
    EXPECT_TRUE(область->grab().toImage() != прежде) << "the cell was not drawn";
    const Круг во = круг([&] { игра.Поле(7, 8) = Код::ФлагНаМине; });
    EXPECT_FALSE(во.возврат.isEmpty());
    EXPECT_TRUE(клетка(7, 8).contains(во.возврат.boundingRect())) << текст(во.возврат);
    // What it shows is the board as drawn whole.
    const QImage после = область->grab().toImage();
    Графический::НарисоватьПоле(игра);
    Дождаться();
    EXPECT_TRUE(область->grab().toImage() == после);
    EXPECT_FALSE(после == прежде);
    игра.окно = &счётчик.п;
}

INSTANTIATE_TEST_SUITE_P(Form1, Активация, ::testing::Values(false, true),
                         [](const auto& вид) { return вид.param ? "Modern" : "Classic"; });

} // namespace

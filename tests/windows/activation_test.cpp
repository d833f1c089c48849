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
    Дождаться();

    const auto активировать = [&] {
        Кадры кадры;
        область->installEventFilter(&кадры);
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&форма, &e);
        Дождаться();
        область->removeEventFilter(&кадры);
        return кадры.нарисовано;
    };
    активировать(); // the focus it gives the board, once
    const QImage прежде = область->grab().toImage();
    const QRegion ничего = активировать();
    EXPECT_TRUE(ничего.isEmpty()) << ничего.boundingRect().width() << " x "
                                  << ничего.boundingRect().height() << " repainted";
    EXPECT_TRUE(область->grab().toImage() == прежде);

    // A cell whose state moved on without its picture: that cell and no other is drawn.
    игра.Поле(6, 8) = Код::ФлагНаМине;
    const QRegion одна = активировать();
    const int s = игра.РазмерКлетки;
    const auto угол = Геометрия::Угол(6, 8, s);
    const QRect клетка(ВПиксели(угол.x), ВПиксели(угол.y), ВПиксели(static_cast<float>(s)) + 1,
                       ВПиксели(static_cast<float>(s)) + 1);
    EXPECT_FALSE(одна.isEmpty());
    EXPECT_TRUE(клетка.contains(одна.boundingRect()))
        << одна.boundingRect().x() << "," << одна.boundingRect().y() << " "
        << одна.boundingRect().width() << " x " << одна.boundingRect().height();
    // What it shows is the board as drawn whole.
    const QImage после = область->grab().toImage();
    Графический::НарисоватьПоле(игра);
    Дождаться();
    EXPECT_TRUE(область->grab().toImage() == после);
    EXPECT_FALSE(после == прежде);
}

INSTANTIATE_TEST_SUITE_P(Form1, Активация, ::testing::Values(false, true),
                         [](const auto& вид) { return вид.param ? "Modern" : "Classic"; });

} // namespace

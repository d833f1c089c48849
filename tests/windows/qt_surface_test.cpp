#include "windows/qt_surface.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

// Pixels in the rectangle that are near the colour, and pixels that are exactly the background.
int Похожих(const QImage& картинка, const QRect& где, QColor цвет) {
    int n = 0;
    for (int y = где.top(); y <= где.bottom(); ++y)
        for (int x = где.left(); x <= где.right(); ++x) {
            const QColor c = картинка.pixelColor(x, y);
            n += std::abs(c.red() - цвет.red()) < 40 && std::abs(c.green() - цвет.green()) < 40 &&
                 std::abs(c.blue() - цвет.blue()) < 40;
        }
    return n;
}

TEST(ПоверхностьQt, ЧислоПечатаетсяВЦветеТекстаПравееТочки) {
    QFont шрифт;
    шрифт.setPixelSize(11);
    шрифт.setBold(true);
    for (qreal dpr : {1.0, 2.0}) {
        ПоверхностьQt п([] { return QColor(255, 255, 255); }, шрифт);
        п.Размер(QSize(100, 40), dpr);
        // Two counts in two colours: a drawing kept from the first must not colour the second.
        п.Точка(300, 150, 0xFFFFFF);
        п.ЦветТекста(0x0000FF); // red
        п.Печать(3);
        п.Точка(900, 150, 0xFFFFFF);
        п.ЦветТекста(0xFF0000); // blue
        п.Печать(3);
        const auto& к = п.Картинка();
        const int s = static_cast<int>(dpr);
        const QRect первое(20 * s, 10 * s, 30 * s, 20 * s), второе(60 * s, 10 * s, 30 * s, 20 * s);
        EXPECT_GT(Похожих(к, первое, Qt::red), 3 * s) << dpr;
        EXPECT_EQ(Похожих(к, первое, Qt::blue), 0) << dpr;
        EXPECT_GT(Похожих(к, второе, Qt::blue), 3 * s) << dpr;
        EXPECT_EQ(Похожих(к, второе, Qt::red), 0) << dpr;
        // Nothing is printed left of or above the text position.
        EXPECT_EQ(Похожих(к, QRect(0, 0, 20 * s, 40 * s), Qt::white), 20 * s * 40 * s) << dpr;
        EXPECT_EQ(Похожих(к, QRect(0, 0, 100 * s, 10 * s), Qt::white), 100 * s * 10 * s) << dpr;
    }
}

TEST(ПоверхностьQt, ОтступКлеткиОставляетСеткуВидной) {
    ПоверхностьQt п([] { return QColor(192, 192, 192); }, QFont());
    п.Размер(QSize(60, 60), 1.0);
    п.Линия(300, 300, 300, 900, 0, Графический::Вид::Линия);
    п.Линия(310, 310, 590, 590, 0x0000FF, Графический::Вид::Заливка);
    const auto& к = п.Картинка();
    EXPECT_EQ(к.pixelColor(20, 25), QColor(0, 0, 0)) << "the grid line at 300 twips";
    EXPECT_EQ(к.pixelColor(21, 25), QColor(255, 0, 0)) << "the square from 310 twips";
    EXPECT_EQ(к.pixelColor(39, 39), QColor(255, 0, 0)) << "to 590 twips";
    EXPECT_EQ(к.pixelColor(40, 39), QColor(192, 192, 192));
}

} // namespace

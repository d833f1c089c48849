#include "rules/rules.h"
#include "tests/support/fixtures.h"
#include "windows/qt_surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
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

// The leftmost column of the rectangle that holds a pixel unlike the background; -1 if none.
int ЛевыйКрайЧернил(const QImage& картинка, const QRect& где, QColor фон) {
    for (int x = где.left(); x <= где.right(); ++x)
        for (int y = где.top(); y <= где.bottom(); ++y)
            if (картинка.pixelColor(x, y) != фон) return x;
    return -1;
}

TEST(ПоверхностьQt, ПередЦифрамиСтоитПробел) {
    QFont шрифт;
    шрифт.setPixelSize(11);
    шрифт.setBold(true);
    ПоверхностьQt п([] { return QColor(255, 255, 255); }, шрифт);
    п.Размер(QSize(100, 40), 1.0);
    п.Точка(300, 150, 0xFFFFFF); // the text position: pixel (20, 10)
    п.ЦветТекста(0x000000);
    п.Печать(8);
    const int напечатано = ЛевыйКрайЧернил(п.Картинка(), QRect(0, 0, 100, 40), Qt::white);

    // The same digit drawn alone at x = 0: where its own ink begins.
    QImage образец(40, 40, QImage::Format_RGB32);
    образец.fill(Qt::white);
    {
        QPainter p(&образец);
        p.setFont(шрифт);
        p.setPen(Qt::black);
        p.drawText(образец.rect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("8"));
    }
    const int своё = ЛевыйКрайЧернил(образец, образец.rect(), Qt::white);
    const int пробел = QFontMetrics(шрифт).horizontalAdvance(QLatin1Char(' '));
    ASSERT_GT(пробел, 1);
    EXPECT_NEAR(напечатано, 20 + пробел + своё, 1)
        << "the digit stands one blank right of the point";
}

TEST(ПоверхностьQt, ОткрытаяКлеткаОбведенаСоВсехЧетырёхСторон) {
    // A freshly opened cell with no mine around: its outline alone, drawn on the real surface.
    ПоверхностьQt п([] { return QColor(192, 192, 192); }, QFont());
    п.Размер(QSize(80, 100), 1.0);
    Игра игра;
    РазложитьДоску(игра, {". .", ". .", ". ."});
    игра.РазмерКлетки = 300;
    игра.окно = &п;
    ASSERT_EQ(Логический::ОткрытьКлетку(игра, 1, 2), 0);
    // Cell (1, 2) covers twips 300..600 across and 900..1200 down: pixels 20..40 and 60..80.
    const auto& к = п.Картинка();
    const QColor чёрный(0, 0, 0), фон(192, 192, 192);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(к.pixelColor(20 + i, 60), чёрный) << "top edge at " << i;
        EXPECT_EQ(к.pixelColor(20 + i, 80), чёрный) << "bottom edge at " << i;
        EXPECT_EQ(к.pixelColor(20, 60 + i), чёрный) << "left edge at " << i;
        EXPECT_EQ(к.pixelColor(40, 60 + i), чёрный) << "right edge at " << i;
    }
    EXPECT_EQ(к.pixelColor(30, 70), фон) << "inside, the window's colour";
    EXPECT_EQ(к.pixelColor(30, 81), фон) << "nothing below the cell";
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

// The victory window, offscreen: its caption, its time label and a chart that stays drawn.
#include "core/twips.h"
#include "tests/support/fixtures.h"
#include "windows/victory_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The colour at a point of the chart box, given in twips from its inner top-left corner.
QColor ЦветГрафика(КонецИгры& окно, int x, int y) {
    const QImage снимок = окно.grab().toImage();
    const QPoint внутри = окно.Picture1->mapTo(&окно, окно.Picture1->contentsRect().topLeft());
    return снимок.pixelColor(внутри + QPoint(ВПиксели(x), ВПиксели(y)) * снимок.devicePixelRatio());
}

struct Победа {
    ТестоваяИгра т;
    explicit Победа(std::int16_t секунды) {
        т.игра.ЧислоМин = 10;
        т.игра.Секунды = секунды;
        т.случайные.значения = {0.5f, 0.5f}; // RGB(128, 128, 40) for every bar
    }
};

TEST(ОкноПобеды, CaptionAndTheTimeLabelOnceShown) {
    Победа п(57);
    КонецИгры окно(п.т.игра);
    EXPECT_EQ(окно.windowTitle(), QStringLiteral("Примите поздравления !!!"));
    EXPECT_EQ(окно.size(), QSize(402, 212));
    EXPECT_EQ(окно.minimumSize(), окно.maximumSize());
    EXPECT_EQ(окно.Label2.at(3)->text(), QStringLiteral("Время"));
    окно.show();
    EXPECT_EQ(окно.Label2.at(3)->text(), QStringLiteral(" 57c"));
    EXPECT_EQ(окно.Label1_0->text(), QStringLiteral("История"));
    QString ось;
    for (int i : {4, 13, 14, 15})
        ось += окно.Label2.at(i)->text();
    EXPECT_EQ(ось, QStringLiteral("Мины"));
    EXPECT_EQ(окно.OKButton->text(), QStringLiteral("OK"));
}

TEST(ОкноПобеды, BarsStayOnTheChartAfterARepaint) {
    Победа п(0);
    п.т.игра.История[0] = 10; // one bar over the whole axis, up to about 486
    КонецИгры окно(п.т.игра);
    окно.show();
    const QColor столбец(128, 128, 40), фон(0, 0, 0xC0);
    EXPECT_EQ(ЦветГрафика(окно, 3000, 1500), столбец);
    EXPECT_EQ(ЦветГрафика(окно, 3000, 300), фон);  // above the bar
    EXPECT_EQ(ЦветГрафика(окно, 4740, 1500), фон); // right of the axis's end
    окно.hide();
    окно.show();
    окно.repaint();
    EXPECT_EQ(ЦветГрафика(окно, 3000, 1500), столбец);
    // Shown again, the window draws nothing new: the generator was asked for one bar only.
    EXPECT_EQ(окно.Картинка().Картинка().pixelColor(200, 100), столбец);
}

TEST(ОкноПобеды, OKClosesTheModalWindowAndNothingOfItStays) {
    Победа п(999);
    QString подпись;
    QTimer::singleShot(0, [&] {
        auto* окно = dynamic_cast<КонецИгры*>(QApplication::activeModalWidget());
        ASSERT_NE(окно, nullptr);
        подпись = окно->Label2.at(3)->text();
        QTest::mouseClick(окно->OKButton, Qt::LeftButton);
    });
    КонецИгры::Показать(п.т.игра, nullptr);
    EXPECT_EQ(подпись, QStringLiteral(" 999c"));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<КонецИгры*>(w), nullptr);
}

TEST(ОкноПобеды, EscapeLeavesItOpenTheCloseBoxAndEnterCloseIt) {
    Победа п(5);
    КонецИгры окно(п.т.игра, nullptr);
    окно.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&окно));
    QTest::keyClick(&окно, Qt::Key_Escape);
    EXPECT_TRUE(окно.isVisible()) << "Escape must not take the chart away";
    окно.close(); // the close box
    EXPECT_FALSE(окно.isVisible());

    КонецИгры второе(п.т.игра, nullptr);
    второе.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&второе));
    второе.OKButton->setFocus();
    QTest::keyClick(&второе, Qt::Key_Return);
    EXPECT_FALSE(второе.isVisible()) << "Enter on OK closes it";
}

} // namespace

#include "drawing/painters.h"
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
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = где.top(); y <= где.bottom(); ++y)
        for (int x = где.left(); x <= где.right(); ++x) {
            const QColor c = картинка.pixelColor(x, y);
            // The limit is strict and applies to each channel by itself: against 255, a value of
            // 216 counts and 215 does not. The slack lets in slightly blended glyph edges while
            // red, blue and white stay far apart.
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
        // The point moves the text position. Its white equals the background, so it leaves no mark
        // that the counts below could pick up.
        п.Точка(900, 150, 0xFFFFFF);
        п.ЦветТекста(0xFF0000); // blue
        п.Печать(3);
        const auto& к = п.Картинка();
        const int s = static_cast<int>(dpr);
        // 300, 150 and 900 twips are pixels 20, 10 and 60 at dpr 1. The first rectangle ends at
        // column 49, so the two numbers are counted apart.
        const QRect первое(20 * s, 10 * s, 30 * s, 20 * s), второе(60 * s, 10 * s, 30 * s, 20 * s);
        // Only a minimum of ink is asked for, since the exact number of pixels depends on the font
        // the platform supplies.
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
    // Columns are the outer loop, so the first differing pixel met is in the leftmost column with
    // ink. The comparison is exact: even a faint smoothed edge counts.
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
    // A QImage made from a size alone has undefined pixels; without the fill the search for ink
    // would read garbage.
    образец.fill(Qt::white);
    {
        // The braces end the painter's life before the sample is read, so the drawing is finished
        // by then.
        QPainter p(&образец);
        p.setFont(шрифт);
        p.setPen(Qt::black);
        p.drawText(образец.rect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("8"));
    }
    // The glyph may start a little right of its origin. Measuring that gap here keeps it out of
    // the width expected for the blank.
    const int своё = ЛевыйКрайЧернил(образец, образец.rect(), Qt::white);
    const int пробел = QFontMetrics(шрифт).horizontalAdvance(QLatin1Char(' '));
    // The check below allows one pixel of error. With a blank only one pixel wide, a digit printed
    // with no blank would pass too.
    ASSERT_GT(пробел, 1);
    EXPECT_NEAR(напечатано, 20 + пробел + своё, 1)
        << "the digit stands one blank right of the point";
}

TEST(ПоверхностьQt, ОткрытаяКлеткаОбведенаСоВсехЧетырёхСторон) {
    // A freshly opened cell with no mine around: its outline alone, drawn on the real surface.
    ПоверхностьQt п([] { return QColor(192, 192, 192); }, QFont());
    // The image is larger than the cell's far edges at 40 and 80, so those edges and the row below
    // them can be read.
    п.Размер(QSize(80, 100), 1.0);
    Игра игра;
    РазложитьДоску(игра, {". .", ". .", ". ."});
    игра.РазмерКлетки = 300;
    // The game holds a plain pointer to the surface, which is declared first and so outlives it.
    игра.окно = &п;
    ASSERT_EQ(Логический::ОткрытьКлетку(игра, 1, 2), 0);
    // Cell (1, 2) covers twips 300..600 across and 900..1200 down: pixels 20..40 and 60..80.
    const auto& к = п.Картинка();
    const QColor чёрный(0, 0, 0), фон(192, 192, 192);
    // 21 steps, not 20: the outline includes the pixels at both ends, 20 and 40 across, 60 and 80
    // down.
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
    // 310 twips is 20.67 pixels and lands on 21; 590 is 39.33 and lands on 39. Cutting 20.67 down
    // to 20 would paint over the grid line.
    п.Линия(310, 310, 590, 590, 0x0000FF, Графический::Вид::Заливка);
    const auto& к = п.Картинка();
    EXPECT_EQ(к.pixelColor(20, 25), QColor(0, 0, 0)) << "the grid line at 300 twips";
    EXPECT_EQ(к.pixelColor(21, 25), QColor(255, 0, 0)) << "the square from 310 twips";
    EXPECT_EQ(к.pixelColor(39, 39), QColor(255, 0, 0)) << "to 590 twips";
    EXPECT_EQ(к.pixelColor(40, 39), QColor(192, 192, 192));
}

// A new image is filled with the background only as it is first used; whatever comes first
// must find the background everywhere it does not draw.
TEST(ПоверхностьQt, НоваяКартинкаВездеФонЧемБыЕёНиНачали) {
    const QColor фон(192, 192, 192), синий(0, 0, 128);
    // Pixels of the image other than the background, outside the rectangle.
    const auto чужих = [&](const QImage& к, const QRect& кроме) {
        // An empty rectangle contains no point, so the case that draws nothing has its whole image
        // checked.
        int n = 0;
        for (int y = 0; y < к.height(); ++y)
            for (int x = 0; x < к.width(); ++x)
                n += !кроме.contains(x, y) && к.pixelColor(x, y) != фон;
        return n;
    };
    struct Случай {
        const char* что;
        std::function<void(ПоверхностьQt&)> сделать;
        QRect нарисовано; // in pixels
    };
    // Rectangles made from two points include both corners: 300..600 twips across gives columns 20
    // to 40. The fill over the edge is cut to the image, so 3000 twips, pixel 200, ends at the
    // last row, 79.
    const std::vector<Случай> случаи = {
        {"read at once", [](ПоверхностьQt&) {}, {}},
        {"a fill inside", [](ПоверхностьQt& п) { п.Линия(300, 450, 600, 900, 0x800000,
                                                       Графический::Вид::Заливка); },
         QRect(QPoint(20, 30), QPoint(40, 60))},
        {"a fill over the edge",
         [](ПоверхностьQt& п) { п.Линия(-300, -300, 150, 3000, 0x800000, Графический::Вид::Заливка); },
         QRect(QPoint(0, 0), QPoint(10, 79))},
        {"a slanted line", [](ПоверхностьQt& п) { п.Линия(0, 0, 450, 450, 0x800000,
                                                        Графический::Вид::Линия); },
         QRect(QPoint(0, 0), QPoint(30, 30))},
        {"a number at the start", [](ПоверхностьQt& п) {
             // No point is set first, so the number goes to the position a new surface starts
             // with.
             п.ЦветТекста(0x800000);
             п.Печать(7);
         },
         QRect(0, 0, 40, 40)},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.что);
        ПоверхностьQt п([&] { return фон; }, QFont());
        // Размер returns true when it makes a new image. The repeated call must keep the image and
        // still leave it ready for a first use.
        ASSERT_TRUE(п.Размер(QSize(60, 80), 1.0));
        EXPECT_FALSE(п.Размер(QSize(60, 80), 1.0)) << "the same size made a new image";
        с.сделать(п);
        const QImage& к = п.Картинка();
        EXPECT_EQ(чужих(к, с.нарисовано), 0);
        if (!с.нарисовано.isEmpty()) {
            EXPECT_GT(Похожих(к, с.нарисовано, синий), 0) << "nothing drawn";
        }
    }
}

TEST(ПоверхностьQt, БольшаяКартинкаХранитНарисованное) {
    const QColor фон(192, 192, 192);
    ПоверхностьQt п([&] { return фон; }, QFont());
    п.Размер(QSize(40, 40), 1.0);
    п.Линия(150, 150, 450, 450, 0x0000FF, Графический::Вид::Заливка);
    // Nothing has been read yet, so the enlarged image must also keep a fill that may still be
    // waiting. The fill covers pixels 10 to 30; (70, 50) lies outside the old 40 by 40 image.
    ASSERT_TRUE(п.Размер(QSize(80, 60), 1.0));
    const QImage& к = п.Картинка();
    EXPECT_EQ(к.pixelColor(20, 20), QColor(255, 0, 0)) << "the drawing was lost";
    EXPECT_EQ(к.pixelColor(5, 5), фон);
    EXPECT_EQ(к.pixelColor(70, 50), фон) << "the new part is not the background";
}

// Every call to both: the tiles, and a reference that rasters each call at once, in one tile.
// After a call with прочесть set, a part of the tiles is read.
struct ТеЖеВызовы final : Графический::Поверхность {
    ПоверхностьQt& плитки;
    ПоверхностьQt& сразу;
    bool прочесть = false;
    ТеЖеВызовы(ПоверхностьQt& п, ПоверхностьQt& с) : плитки(п), сразу(с) {}
    void После() {
        // Reading the whole image after each drawing call leaves nothing waiting on the reference.
        сразу.Картинка();
        // The flag is cleared as it is tested, so one request gives one partial read. ЦветТекста
        // does not come here, and a flag set before it lasts until the next drawing call.
        if (std::exchange(прочесть, false)) плитки.Часть(QRect(10, 10, 20, 30));
    }
    void Линия(float x1, float y1, float x2, float y2, Графический::Цвет ц,
               Графический::Вид в) override {
        плитки.Линия(x1, y1, x2, y2, ц, в);
        сразу.Линия(x1, y1, x2, y2, ц, в);
        После();
    }
    void Точка(float x, float y, Графический::Цвет ц) override {
        плитки.Точка(x, y, ц);
        сразу.Точка(x, y, ц);
        После();
    }
    void ЦветТекста(Графический::Цвет ц) override {
        плитки.ЦветТекста(ц);
        сразу.ЦветТекста(ц);
    }
    void Печать(std::int16_t з) override {
        плитки.Печать(з);
        сразу.Печать(з);
        После();
    }
    Графический::Цвет ЦветФона() override { return плитки.ЦветФона(); }
    void Очистить() override {
        плитки.Очистить();
        сразу.Очистить();
        После();
    }
};

// The tiles keep the calls and raster them when read: whatever is read, in whatever order,
// shows what one image drawn call by call would. Small tiles here, so that calls cross them.
TEST(ПоверхностьQt, ПлиткиПоказываютТоЖеЧтоКартинкаСразу) {
    using Графический::Вид;
    struct Случай {
        const char* что;
        std::function<void(ТеЖеВызовы&)> шаги;
    };
    const auto заливка = [](ТеЖеВызовы& п, int x, int y, int w, int h, Графический::Цвет ц) {
        п.Линия(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                static_cast<float>(y + h), ц, Вид::Заливка);
    };
    const std::vector<Случай> случаи = {
        {"fills and outlines over tile edges",
         [&](ТеЖеВызовы& п) {
             for (int i = 0; i < 40; ++i) {
                 // The steps scatter the fills, and some run past the 900 by 1200 twip surface.
                 // With i at most 39 the colour parts stay within 0..255: 39 * 6 is 234.
                 заливка(п, i * 37 % 900, i * 53 % 1100, 200, 150,
                         Графический::RGB(i * 6, 255 - i * 6, i * 3));
                 п.Линия(static_cast<float>(i * 29 % 800), static_cast<float>(i * 41 % 1000),
                         static_cast<float>(i * 29 % 800 + 300),
                         static_cast<float>(i * 41 % 1000 + 240), 0, Вид::Рамка);
             }
         }},
        {"a part read between the calls, then a clear",
         [&](ТеЖеВызовы& п) {
             заливка(п, 0, 0, 900, 1200, Графический::RGB(0, 0, 128));
             // Takes effect after the next fill, so the point and the number that follow meet
             // tiles already drawn in part.
             п.прочесть = true;
             заливка(п, 100, 100, 500, 600, Графический::RGB(255, 0, 0));
             п.Точка(450, 450, 0xFFFFFF);
             п.ЦветТекста(0x00FF00);
             п.Печать(5);
             п.прочесть = true;
             п.Очистить();
             заливка(п, 200, 200, 90, 600, Графический::RGB(0, 0, 255));
         }},
        {"a slanted line over what waits",
         [&](ТеЖеВызовы& п) {
             заливка(п, 0, 0, 800, 800, Графический::RGB(0, 128, 0));
             п.Линия(0, 0, 880, 1180, 0xFF, Вид::Линия);
             заливка(п, 300, 300, 90, 90, Графический::RGB(0, 0, 255));
         }},
        {"more counts than the stamps kept",
         [&](ТеЖеВызовы& п) {
             // Each colour a stamp of its own: the cache empties while calls wait on it.
             for (int i = 0; i < 600; ++i) {
                 п.Точка(static_cast<float>(i * 97 % 800), static_cast<float>(i * 61 % 1100),
                         0xFFFFFF);
                 // The second part keeps colours distinct after the first wraps: i = 0 gives (0,
                 // 0, 100) and i = 256 gives (0, 85, 100).
                 п.ЦветТекста(Графический::RGB(i % 256, i / 3 % 256, 100));
                 п.Печать(static_cast<std::int16_t>(i % 9));
             }
         }},
        {"more calls on a tile than may wait",
         [&](ТеЖеВызовы& п) {
             // At dpr 1 the points fall on pixels 0 to 14 both ways, inside one 16-pixel tile.
             // Places repeat after 225 calls with another colour: i = 0 and i = 225 both hit the
             // corner, with red 0 and 225, so a lost or reordered call would show.
             for (std::size_t i = 0; i < ПоверхностьQt::ПределОжидания + 100; ++i)
                 п.Точка(static_cast<float>(i % 15) * 15, static_cast<float>(i / 15 % 15) * 15,
                         Графический::RGB(static_cast<int>(i % 251), 7, 9));
         }},
    };
    const QColor фон(192, 192, 192);
    QFont шрифт;
    шрифт.setPixelSize(11);
    for (qreal dpr : {1.0, 2.0})
        for (const auto& с : случаи) {
            SCOPED_TRACE(std::string(с.что) + ", dpr " + std::to_string(dpr));
            ПоверхностьQt плитки([&] { return фон; }, шрифт, 16);
            // A tile far larger than the image, at most 120 by 160 pixels here, makes the
            // reference a single tile.
            ПоверхностьQt сразу([&] { return фон; }, шрифт, 1 << 20);
            плитки.Размер(QSize(60, 80), dpr);
            сразу.Размер(QSize(60, 80), dpr);
            ТеЖеВызовы оба(плитки, сразу);
            с.шаги(оба);
            EXPECT_TRUE(плитки.Картинка() == сразу.Картинка());
        }
}

// The board drawn again over itself, as at each activation of the window: what it shows ends
// as if drawn call by call, and the change the window repaints covers every pixel that came
// out different and nothing when none did. Small tiles, some read and some still waiting.
TEST(ПоверхностьQt, СверкаОтмечаетТолькоОтличия) {
    using Графический::Вид;
    const auto заливка = [](Графический::Поверхность& п, int x, int y, int w, int h,
                            Графический::Цвет ц) {
        п.Линия(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                static_cast<float>(y + h), ц, Вид::Заливка);
    };
    // A board of 6 × 8 cells of 150 twips (10 pixels), some open with a count.
    const auto доска = [&](Графический::Поверхность& п) {
        заливка(п, 0, 0, 900, 1200, Графический::RGB(0, 0, 128));
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 8; ++y) {
                if ((x + y) % 3 == 0) continue;
                заливка(п, x * 150 + 15, y * 150 + 15, 120, 120, Графический::RGB(192, 192, 192));
                п.Точка(static_cast<float>(x * 150 + 30), static_cast<float>(y * 150 + 30),
                        Графический::RGB(192, 192, 192));
                п.ЦветТекста(Графический::ЦветЧисла(static_cast<std::int16_t>(x % 5 + 1)));
                п.Печать(static_cast<std::int16_t>(x % 5 + 1));
            }
        п.Линия(0, 0, 899, 1199, 0, Вид::Рамка);
    };
    struct Случай {
        const char* что;
        QRect прочитано; // device pixels read before, the rest waits
        std::function<void(Графический::Поверхность&)> снова;
        bool ничего; // nothing comes out different
    };
    const std::vector<Случай> случаи = {
        {"the same board, all read", QRect(0, 0, 1000, 1000), доска, true},
        {"the same board with a slanted line, all read", QRect(0, 0, 1000, 1000),
         [&](Графический::Поверхность& п) {
             доска(п);
             п.Линия(0, 0, 880, 1180, 0xFF, Вид::Линия);
         },
         true},
        {"one cell flagged since", QRect(0, 0, 1000, 1000),
         [&](Графический::Поверхность& п) {
             доска(п);
             заливка(п, 165, 315, 120, 120, Графический::RGB(255, 0, 0));
         },
         false},
        {"the same board, the lower half still waiting", QRect(0, 0, 1000, 20), доска, false},
        {"a change in a part read and one in a part waiting, a slanted line across both",
         QRect(0, 0, 1000, 20),
         [&](Графический::Поверхность& п) {
             доска(п);
             заливка(п, 15, 15, 120, 120, Графический::RGB(255, 0, 0));
             заливка(п, 615, 1065, 120, 120, Графический::RGB(255, 0, 0));
             п.Линия(0, 0, 880, 1180, 0xFF, Вид::Линия);
         },
         false},
    };
    const QColor фон(192, 192, 192);
    QFont шрифт;
    шрифт.setPixelSize(11);
    for (qreal dpr : {1.0, 2.0})
        for (const auto& с : случаи) {
            SCOPED_TRACE(std::string(с.что) + ", dpr " + std::to_string(dpr));
            ПоверхностьQt плитки([&] { return фон; }, шрифт, 16);
            ПоверхностьQt сразу([&] { return фон; }, шрифт, 1 << 20);
            плитки.Размер(QSize(60, 80), dpr);
            сразу.Размер(QSize(60, 80), dpr);
            ТеЖеВызовы оба(плитки, сразу);
            доска(оба);
            if (с.что == случаи[1].что) оба.Линия(0, 0, 880, 1180, 0xFF, Вид::Линия);
            плитки.Часть(с.прочитано);
            (void)плитки.ВзятьИзменённое();
            int сообщено = 0;
            плитки.приИзменении = [&] { ++сообщено; };
            const QImage прежде = сразу.Картинка().copy();
            плитки.Сверить([&] { с.снова(плитки); });
            с.снова(сразу);
            const QImage& после = сразу.Картинка();
            EXPECT_TRUE(плитки.Картинка() == после);
            const QRect изменено = плитки.ВзятьИзменённое();
            if (с.ничего) {
                EXPECT_TRUE(изменено.isEmpty()) << изменено.x() << "," << изменено.y() << " "
                                                << изменено.width() << "×" << изменено.height();
                EXPECT_EQ(сообщено, 0);
                continue;
            }
            // Every pixel that differs, in logical pixels, lies in what is to be repainted.
            QRect отличия;
            for (int y = 0; y < после.height(); ++y)
                for (int x = 0; x < после.width(); ++x)
                    if (прежде.pixel(x, y) != после.pixel(x, y)) отличия |= QRect(x, y, 1, 1);
            const QRect логические =
                QRectF(отличия.x() / dpr, отличия.y() / dpr, отличия.width() / dpr,
                       отличия.height() / dpr)
                    .toAlignedRect();
            if (!отличия.isEmpty()) {
                EXPECT_TRUE(изменено.contains(логические)) << с.что;
            }
            EXPECT_EQ(сообщено, 1);
            if (с.что == случаи[2].что) { // just the flagged cell
                EXPECT_EQ(изменено, QRect(11, 21, 9, 9));
            }
        }
}

// Boxes filled in turn as one kept picture: the same pixels as each box a call, whether they
// cover their whole (copied) or not (blended), across tiles, in part beyond the image, or more
// than one picture holds; and again once kept, at another place.
TEST(ПоверхностьQt, ЗаливкиКакКаждаяОтдельно) {
    using Графический::Заливка;
    const auto ячейка = [](float x0, float y0, Графический::Цвет лицо = 0xC0C0C0) {
        return std::vector<Заливка>{
            {x0 + 200, y0 + 10, x0 + 230, y0 + 230, 0x808080},
            {x0 + 10, y0 + 200, x0 + 230, y0 + 230, 0x808080},
            {x0 + 10, y0 + 10, x0 + 200, y0 + 40, 0xFFFFFF},
            {x0 + 10, y0 + 10, x0 + 40, y0 + 200, 0xFFFFFF},
            {x0 + 40, y0 + 40, x0 + 200, y0 + 200, лицо},
        };
    };
    struct Случай {
        const char* что;
        std::vector<std::vector<Заливка>> вызовы;
    };
    std::vector<Случай> случаи = {
        {"raised cells in a row and a column, over tile edges", {}},
        {"boxes that leave gaps", {{{100, 100, 200, 130, 0xFF}, {100, 170, 200, 200, 0xFF00}}}},
        {"in part beyond the image", {ячейка(800, 1100), ячейка(-100, 30)}},
        {"more boxes than one picture holds",
         {{{0, 0, 50, 50, 1}, {10, 10, 60, 60, 2}, {20, 20, 70, 70, 3}, {30, 30, 80, 80, 4},
           {40, 40, 90, 90, 5}, {50, 50, 100, 100, 6}}}},
    };
    for (int k = 0; k < 12; ++k) {
        случаи[0].вызовы.push_back(ячейка(static_cast<float>(k % 4) * 240, static_cast<float>(k / 4) * 240));
        случаи[0].вызовы.push_back(ячейка(7.0f + static_cast<float>(k) * 61, 333));
        случаи[0].вызовы.push_back(ячейка(static_cast<float>(k) * 240, 720, 0x00FF00)); // the same shape
    }
    const QColor фон(10, 20, 30);
    for (qreal dpr : {1.0, 1.5, 2.0})
        for (const auto& с : случаи) {
            SCOPED_TRACE(std::string(с.что) + ", dpr " + std::to_string(dpr));
            ПоверхностьQt одной([&] { return фон; }, QFont(), 16);
            ПоверхностьQt каждой([&] { return фон; }, QFont(), 16);
            одной.Размер(QSize(60, 80), dpr);
            каждой.Размер(QSize(60, 80), dpr);
            for (const auto& вызов : с.вызовы) {
                одной.Заливки(вызов);
                каждой.Графический::Поверхность::Заливки(вызов);
            }
            EXPECT_TRUE(одной.Картинка() == каждой.Картинка());
        }
}

} // namespace

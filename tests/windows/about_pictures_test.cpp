// The game's own pictures: their sizes, their 16 colours and the pixels that make the design.
#include "windows/pictures.h"

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

// Compares pictures with fixed expectations, pixel by pixel: the new game picture and the program
// icon are read at chosen coordinates, and the window icon is held against the size folders of the
// packaged icons. The helper below gathers the distinct opaque colours of an image, and both
// single-picture tests allow it 16 at most. Pixels with any transparency are left out, so a
// transparent ground takes up none of the 16.
std::set<QRgb> Цвета(const QImage& картинка) {
    std::set<QRgb> цвета;
    for (int y = 0; y < картинка.height(); ++y)
        for (int x = 0; x < картинка.width(); ++x)
            if (qAlpha(картинка.pixel(x, y)) == 255) цвета.insert(картинка.pixel(x, y));
    return цвета;
}

const QRgb Чёрный = qRgb(0, 0, 0), Белый = qRgb(255, 255, 255), Серый = qRgb(128, 128, 128),
           Светлый = qRgb(192, 192, 192), Жёлтый = qRgb(255, 255, 0);

TEST(NewGamePicture, SmilingFaceOnARaisedSquare) {
    const QImage к = КартинкаНовойИгры();
    // A wrong size ends the test here, because the reads below go up to (23, 21) and would fall
    // outside a smaller image.
    ASSERT_EQ(к.size(), QSize(24, 22));
    EXPECT_LE(Цвета(к).size(), 16u);
    EXPECT_FALSE(к.hasAlphaChannel());
    for (int x = 0; x < 24; ++x) {
        EXPECT_EQ(к.pixel(x, 0), Чёрный) << x;
        EXPECT_EQ(к.pixel(x, 21), Чёрный) << x;
    }
    for (int y = 0; y < 22; ++y) {
        EXPECT_EQ(к.pixel(0, y), Чёрный) << y;
        EXPECT_EQ(к.pixel(23, y), Чёрный) << y;
    }
    // The bevel is probed one pixel inside the black frame: row 1 and column 1 for the light, row
    // 20 and column 22 for the shadow.
    EXPECT_EQ(к.pixel(5, 1), Белый);   // highlight on top
    EXPECT_EQ(к.pixel(1, 10), Белый);  // and on the left
    EXPECT_EQ(к.pixel(12, 20), Серый); // shadow at the bottom
    EXPECT_EQ(к.pixel(22, 10), Серый); // and on the right
    EXPECT_EQ(к.pixel(4, 4), Светлый); // the square's face
    EXPECT_EQ(к.pixel(12, 11), Жёлтый);
    EXPECT_EQ(к.pixel(11, 10), Жёлтый);
    EXPECT_EQ(к.pixel(9, 8), Чёрный); // eyes
    EXPECT_EQ(к.pixel(14, 8), Чёрный);
    EXPECT_EQ(к.pixel(11, 14), Чёрный); // mouth
}

TEST(ProgramIcon, MineOnATransparentGround) {
    const QImage з = ЗначокПрограммы();
    ASSERT_EQ(з.size(), QSize(32, 32));
    EXPECT_LE(Цвета(з).size(), 16u);
    for (QPoint угол : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(з.pixel(угол)), 0);
    EXPECT_EQ(з.pixel(16, 16), Чёрный);
    EXPECT_EQ(з.pixel(16, 3), Чёрный); // a spike
    EXPECT_EQ(з.pixel(11, 11), Белый); // the glint
}

// The window's icon holds every size the package ships, each its own picture, not one scaled.
TEST(WindowIcon, EverySizeThePackageShips) {
    QList<QSize> пакета;
    const QDir hicolor(QStringLiteral(MIRVAK_SOURCE_DIR "/packaging/icons/hicolor"));
    for (const QString& папка : hicolor.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
        const QStringList стороны = папка.split(QLatin1Char('x'));
        пакета << QSize(стороны[0].toInt(), стороны[1].toInt());
    }
    ASSERT_GE(пакета.size(), 6) << "16 to 256";
    const QIcon значок = ЗначокОкна();
    QList<QSize> окна = значок.availableSizes();
    // Orders by width alone, which is enough while no two sizes share a width. Both lists need it:
    // by name, a folder 128x128 would come before 16x16.
    auto поПлощади = [](const QSize& a, const QSize& b) { return a.width() < b.width(); };
    std::sort(пакета.begin(), пакета.end(), поПлощади);
    std::sort(окна.begin(), окна.end(), поПлощади);
    EXPECT_EQ(окна, пакета);
    for (const QSize& размер : пакета) {
        // QIcon may hand back a smaller pixmap than asked for, so the size is checked before the
        // pixels.
        const QImage к = значок.pixmap(размер).toImage();
        ASSERT_EQ(к.size(), размер);
        EXPECT_EQ(qAlpha(к.pixel(0, 0)), 0) << размер.width() << ": a transparent corner";
        EXPECT_EQ(qAlpha(к.pixel(размер.width() / 2, размер.height() / 2)), 255)
            << размер.width() << ": the mine in the middle";
    }
}

} // namespace

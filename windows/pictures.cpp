// The game's own pictures, drawn pixel by pixel: the new-game button and the program's icon.
#include "windows/pictures.h"

#include <QDirIterator>
#include <QPixmap>
#include <array>
#include <cassert>
#include <string_view>

namespace {

// The 16 colours every display of the game's time could show, in their usual order.
constexpr std::array<QRgb, 16> СтандартныеЦвета = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
// One past the last of the 16 colours: the place of the entry that Нарисовать appends to the table
// when a picture has transparent pixels.
constexpr int Прозрачный = 16;

// Gives a letter of a picture map its place in СтандартныеЦвета, or Прозрачный for a dot. A letter
// outside this list stops a build that has assertions; with NDEBUG it is drawn as 0, black.
int Индекс(char знак) {
    switch (знак) {
    case 'k':
        return 0; // black
    case 'l':
        return 7; // light grey
    case 'g':
        return 8; // grey
    case 'y':
        return 11; // yellow
    case 'w':
        return 15; // white
    case '.':
        return Прозрачный;
    }
    assert(false && "unknown colour letter in a picture");
    return 0;
}

// Turns a map of letters into an image of one byte per pixel, one letter to a pixel. The height is
// the length of the array and the width is that of the first row, so all rows must be equally
// long.
template <std::size_t Строк>
QImage Нарисовать(const std::array<std::string_view, Строк>& карта, bool сПрозрачным) {
    const int ширина = static_cast<int>(карта[0].size());
    QImage картинка(ширина, static_cast<int>(Строк), QImage::Format_Indexed8);
    QList<QRgb> цвета(СтандартныеЦвета.begin(), СтандартныеЦвета.end());
    // Appended after the 16 colours, this entry gets index 16, the value of Прозрачный; put in
    // front, it would shift every colour.
    if (сПрозрачным) цвета.append(qRgba(0, 0, 0, 0));
    картинка.setColorTable(цвета);
    for (int y = 0; y < static_cast<int>(Строк); ++y) {
        const auto строка = карта[static_cast<std::size_t>(y)];
        // A longer row would lose its end unnoticed, and a shorter one would be read past its end.
        assert(static_cast<int>(строка.size()) == ширина);
        for (int x = 0; x < ширина; ++x) {
            const int индекс = Индекс(строка[static_cast<std::size_t>(x)]);
            // Without the appended entry the table ends at 15, and the 16 of a dot would point
            // outside it.
            assert(сПрозрачным || индекс != Прозрачный);
            картинка.setPixel(x, y, static_cast<uint>(индекс));
        }
    }
    return картинка;
}

} // namespace

// The map has no dot, so the table stays at 16 colours and the image is opaque.
QImage КартинкаНовойИгры() {
    // clang-format off
    static constexpr std::array<std::string_view, 22> карта = {
        "kkkkkkkkkkkkkkkkkkkkkkkk",
        "kwwwwwwwwwwwwwwwwwwwwwgk",
        "kwwwwwwwwwwwwwwwwwwwwggk",
        "kwwllllllllllllllllllggk",
        "kwwllllllkkkkkkllllllggk",
        "kwwllllkkyyyyyykkllllggk",
        "kwwlllkyyyyyyyyyyklllggk",
        "kwwlllkyyyyyyyyyyklllggk",
        "kwwllkyyykyyyykyyykllggk",
        "kwwllkyyykyyyykyyykllggk",
        "kwwllkyyyyyyyyyyyykllggk",
        "kwwllkyyyyyyyyyyyykllggk",
        "kwwllkyykyyyyyykyykllggk",
        "kwwllkyyykyyyykyyykllggk",
        "kwwlllkyyykkkkyyyklllggk",
        "kwwlllkyyyyyyyyyyklllggk",
        "kwwllllkkyyyyyykkllllggk",
        "kwwllllllkkkkkkllllllggk",
        "kwwllllllllllllllllllggk",
        "kwgggggggggggggggggggggk",
        "kggggggggggggggggggggggk",
        "kkkkkkkkkkkkkkkkkkkkkkkk",
    };
    // clang-format on
    return Нарисовать(карта, false);
}

// The dots around the mine take the appended entry, so whatever lies behind the icon shows through
// there.
QImage ЗначокПрограммы() {
    // clang-format off
    static constexpr std::array<std::string_view, 32> карта = {
        "................................",
        "................................",
        "...............kk...............",
        "...............kk...............",
        "...............kk...............",
        "...............kk...............",
        "...............kk...............",
        ".......kk...kkkkkkkk...kk.......",
        ".......kkk.kkkkkkkkkk.kkk.......",
        "........kkkkkkkkkkkkkkkk........",
        ".........kkwwkkkkkkkkkk.........",
        "........kkwwwwkkkkkkkkkk........",
        ".......kkkwwwwkkkkkkkkkkk.......",
        ".......kkkkwwkkkkkkkkkkkk.......",
        ".......kkkkkkkkkkkkkkkkgk.......",
        "..kkkkkkkkkkkkkkkkkkkkggkkkkkk..",
        "..kkkkkkkkkkkkkkkkkkkkggkkkkkk..",
        ".......kkkkkkkkkkkkkkkggk.......",
        ".......kkkkkkkkkkkkkkkggk.......",
        ".......kkkkkkkkkkkkkkggkk.......",
        "........kkkkkkkkkkkkkggk........",
        ".........kkkkkkkkkkgggk.........",
        "........kkkkkkkggggggkkk........",
        ".......kkk.kkkgggggkk.kkk.......",
        ".......kk...kkkkkkkk...kk.......",
        "...............kk...............",
        "...............kk...............",
        "...............kk...............",
        "...............kk...............",
        "...............kk...............",
        "................................",
        "................................",
    };
    // clang-format on
    return Нарисовать(карта, true);
}

// Collects the embedded files of that name, at whatever depth, into one QIcon, which then chooses
// among them by the size asked for.
QIcon ЗначокОкна() {
    QIcon значок;
    // :/icons/NxN/apps/mirvak.png, as the package lays them out under hicolor.
    QDirIterator файлы(QStringLiteral(":/icons"), {QStringLiteral("mirvak.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (файлы.hasNext())
        значок.addFile(файлы.next());
    // The icon is still null when the search added nothing; only then is the pixel map drawn.
    if (значок.isNull()) значок.addPixmap(QPixmap::fromImage(ЗначокПрограммы()));
    return значок;
}

/*
 * Builds each font from a list of families tried in order, with a style hint to guide the choice
 * when none of them is installed.
 */
#include "dialogs/fonts.h"

#include <QStringList>

namespace Шрифты {

QFont Окна() {
    QFont шрифт;
    шрифт.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Liberation Sans")});
    шрифт.setStyleHint(QFont::SansSerif);
    // 8.25 * 96 / 72 = 11. A size in pixels does not change with the screen's dots per inch.
    шрифт.setPixelSize(11); // 8.25 points at 96 dots an inch
    шрифт.setBold(true);
    return шрифт;
}

QFont Победы(qreal пункты) {
    QFont шрифт;
    шрифт.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans")});
    шрифт.setStyleHint(QFont::SansSerif);
    // In points, unlike Окна, so the height in pixels follows the screen's dots per inch; the
    // qreal setter keeps fractions of a point.
    шрифт.setPointSizeF(пункты);
    шрифт.setBold(true);
    return шрифт;
}

QFont Счётчиков() {
    QFont шрифт;
    шрифт.setFamilies({QStringLiteral("Tempus Sans ITC"), QStringLiteral("URW Chancery L"),
                       QStringLiteral("DejaVu Sans")});
    шрифт.setStyleHint(QFont::Decorative);
    // 15.75 * 96 / 72 = 21, fixed in pixels as in Окна.
    шрифт.setPixelSize(21); // 15.75 points at 96 dots an inch
    шрифт.setBold(true);
    return шрифт;
}

QFont ЗаголовкаЗвука() {
    QFont шрифт;
    // The heading's own face is rare; a narrow serif that fits the label stands in.
    шрифт.setFamilies({QStringLiteral("StylusImperialCyr"),
                       QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif")});
    шрифт.setStyleHint(QFont::Serif);
    шрифт.setPointSizeF(14.25);
    шрифт.setBold(true);
    return шрифт;
}

} // namespace Шрифты

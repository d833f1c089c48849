#include "windows/counter_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

QFont МеткаСчётчика::ШрифтТекста() const {
    QFont шрифт = font();
    const int есть = contentsRect().width() - 2; // a pixel clear of the border on each side
    const int нужно = QFontMetrics(шрифт).horizontalAdvance(text());
    if (нужно <= есть || нужно <= 0 || есть <= 0) return шрифт;
    // Down from the size in proportion, then a pixel at a time: a glyph's width rounds.
    int размер = std::max(1, шрифт.pixelSize() * есть / нужно);
    шрифт.setPixelSize(размер);
    while (размер > 1 && QFontMetrics(шрифт).horizontalAdvance(text()) > есть)
        шрифт.setPixelSize(--размер);
    return шрифт;
}

void МеткаСчётчика::paintEvent(QPaintEvent* e) {
    const QFont шрифт = ШрифтТекста();
    if (шрифт == font()) return QLabel::paintEvent(e); // the counter as it always was
    QPainter p(this);
    // The frame and background as the label's style sheet draws them, then the smaller digits.
    QStyleOptionFrame кадр;
    initStyleOption(&кадр);
    style()->drawControl(QStyle::CE_ShapedFrame, &кадр, &p, this);
    p.setFont(шрифт);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

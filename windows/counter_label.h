// A counter above the board: its digits always whole. A count of more digits than the counter
// was drawn for (a board from game.ini may hold 10 918 mines, and more flags than mines count
// down below zero) is drawn in a smaller size of the same face, never cut.
#pragma once

#include <QLabel>

class МеткаСчётчика final : public QLabel {
  public:
    using QLabel::QLabel;
    // The font the text is drawn in: the label's own, or a smaller size of it that fits.
    QFont ШрифтТекста() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

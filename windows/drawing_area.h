// The main window's drawing area and its picture button, the two widgets Form1 is built of.
#pragma once

#include "windows/qt_surface.h"

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>

// The client area below the menu bar: shows the retained drawing and takes the mouse.
class ОбластьРисования final : public QWidget {
  public:
    // нажатие(кнопка, shift, X, Y): button 1 left, 2 right, 4 middle; X and Y in twips.
    using Нажатие = std::function<void(std::int16_t, std::int16_t, float, float)>;
    ОбластьРисования(QWidget* родитель, const ПоверхностьQt& поверхность, Нажатие нажатие);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    const ПоверхностьQt& поверхность_;
    Нажатие нажатие_;
};

// Image1: a picture stretched to its control that answers a click (press and release on it).
class КнопкаКартинка final : public QLabel {
  public:
    КнопкаКартинка(QWidget* родитель, std::function<void()> щелчок);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    std::function<void()> щелчок_;
    bool нажата_ = false;
};

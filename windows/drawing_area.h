// The main window's drawing area and its picture button, the two widgets Form1 is built of.
#pragma once

#include "windows/qt_surface.h"

#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>

// The client area below the menu bar: shows the retained drawing and takes the mouse.
class ОбластьРисования final : public QWidget {
  public:
    // нажатие(кнопка, shift, X, Y, обе): button 1 left, 2 right, 4 middle; X and Y in twips;
    // обе when a left or right press comes while the other of the two is held down.
    using Нажатие = std::function<void(std::int16_t, std::int16_t, float, float, bool)>;
    ОбластьРисования(QWidget* родитель, const ПоверхностьQt& поверхность, Нажатие нажатие);
    // Called when the last mouse button held down on the area is let go.
    std::function<void()> приОтпускании;
    // Called once, just after the first frame has gone out: what can wait for it waits.
    std::function<void()> приПервомКадре;

    // Drawn over the retained picture, never into it, so the board's own drawing stays as the
    // rules made it. An empty rectangle takes each away. In logical pixels.
    void ПоказатьКурсор(const QRect& клетка);
    void ПоказатьПанель(const QRect& панель, const QString& текст);
    // The hint's ring, inside the cursor's frame so both show on one cell.
    void ПоказатьПодсказку(const QRect& клетка, Графический::Цвет цвет);
    QRect Курсор() const { return курсор_; }
    // How the twips of the game land on this area's pixels.
    const Масштаб& МасштабТвипов() const { return поверхность_.МасштабТвипов(); }
    QRect Подсказка() const { return подсказка_; }
    // Whether the area has painted a frame yet.
    bool Показана() const { return показана_; }
    QRect Панель() const { return панель_; }
    QString ТекстПанели() const { return текстПанели_; }

    // An update of what the game drew, for the part on a screen now; the rest is repainted
    // as it comes into view (a move, a screen's change). A window as large as the largest
    // board never fits a screen, and copying all of it made every press wait.
    void Обновить(const QRect& логический);
    // The part of the area on some screen, in its own logical pixels.
    QRegion Видимое() const;
    // What the game drew beyond the screens and the window does not show yet.
    QRegion Отложено() const { return отложено_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool eventFilter(QObject* что, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    // Repaints what was put off and is now on a screen.
    void ПоказатьОтложенное();
    void СледитьЗаЭкраном(QScreen* экран);

    const ПоверхностьQt& поверхность_;
    Нажатие нажатие_;
    QRect курсор_;
    QRect панель_;
    QString текстПанели_;
    QRect подсказка_;
    Графический::Цвет цветПодсказки_ = 0;
    bool показана_ = false;
    QRegion отложено_;
    QObject* следимЗаОкном_ = nullptr;
};

// Image1: a picture stretched to its control that answers a click (press and release on it).
class КнопкаКартинка final : public QLabel {
  public:
    КнопкаКартинка(QWidget* родитель, std::function<void()> щелчок);
    // What a click does, for the press action of assistive technology.
    void Щёлкнуть() { щелчок_(); }

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    std::function<void()> щелчок_;
    bool нажата_ = false;
};

// The board's zoom in the window: the player's steps (Игра → Масштаб), the board shrunk to fit
// the screen, and the scrolling of a board too large even so.
#pragma once

#include <QScrollArea>
#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMenu;

// The submenu Масштаб of the Игра menu: Крупнее, Мельче, Обычный, each with its shortcut. шаг
// gets +1, −1 or 0. The actions are returned so the window can take their shortcuts while the
// menus are closed.
QList<QAction*> МенюМасштаба(QMenu* игра, std::function<void(int)> шаг);

// The step of a zoom shortcut pressed on a layout whose key at that place types no symbol of
// ours (AZERTY's 0 types à): Ctrl with the key of '=' (+1), '-' (−1) or '0' (0) by its place.
// Nothing for any other key, and for keys whose symbol a shortcut already answers.
std::optional<int> ШагМасштабаПоМесту(const QKeyEvent* e);

// The zoom in percent after a step from проценты.
int ПослеШага(int проценты, int шаг);

// The central widget of a window whose board does not fit the screen even at the smallest
// zoom: the board scrolls inside it. Keys pass on to the window (the arrows move the board's
// cursor, not the view).
class ПрокруткаДоски final : public QScrollArea {
  public:
    explicit ПрокруткаДоски(QWidget* родитель);
    // Brings the rectangle of the area (its own logical pixels) into view, with a margin.
    void Показать(const QRect& место);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Puts область in a scrolling view as the window's central widget, or back as the central
// widget itself; прокрутка is made on first use and kept. Nothing changes when it already is.
void Прокручивать(QMainWindow& окно, QWidget* область, ПрокруткаДоски*& прокрутка, bool нужно);

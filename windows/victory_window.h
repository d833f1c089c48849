// The window of a won game: congratulations and the chart of flagged mines second by second.
#pragma once

#include "core/game_state.h"
#include "windows/qt_surface.h"

#include <QDialog>
#include <QFrame>
#include <map>
#include <memory>

class QLabel;
class QPushButton;

class КонецИгры final : public QDialog {
  public:
    КонецИгры(Игра& игра, QWidget* родитель = nullptr);

    // Shows the window modally over родитель and returns when the player has closed it.
    static void Показать(Игра& игра, QWidget* родитель);

    // The chart area; its controls sit inside it, measured from its inner top-left corner.
    QFrame* Picture1;
    QLabel* Label1_0; // "История"
    // Label2(0) "Время", (1) "Все", (2) "0", (3) the game's time, (4), (13)..(15) "М", "и", "н",
    // "ы".
    std::map<int, QLabel*> Label2;
    QPushButton* OKButton;

    // The image the bars are drawn on; it outlives every repaint of the window.
    const ПоверхностьQt& Картинка() const { return *картинка_; }

  protected:
    void showEvent(QShowEvent* событие) override;
    // Escape does not close it: the chart is shown once per win, and only OK or the close
    // box end it.
    void keyPressEvent(QKeyEvent* событие) override;

  private:
    void Form_Activate();
    void OKButton_Click();

    Игра& игра_;
    std::unique_ptr<ПоверхностьQt> картинка_;
    QWidget* холст_;
    bool показан_ = false;
};

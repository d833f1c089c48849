// The sound scheme dialog: first scheme, second scheme or silence, written back on OK only.
#pragma once

#include "core/game_state.h"
#include "dialogs/classic_dialog.h"


class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class НастройкаЗвука final : public КлассическийДиалог {
  public:
    НастройкаЗвука(Игра& игра, QWidget* родитель = nullptr);

    // Shows a new dialog modally and returns once it has closed and been destroyed.
    static void Показать(Игра& игра, QWidget* родитель);

    QLabel* Label1;
    QGroupBox* Frame1;
    QRadioButton* Option1; // scheme 1
    QRadioButton* Option2; // scheme 2
    QRadioButton* Option3; // no sound
    QPushButton* OKButton;
    QPushButton* CancelButton;

  private:
    void Form_Activate() override;
    void OKButton_Click();
    void CancelButton_Click();
    void ОдинТабВГруппе();

    Игра& игра_;
};

// The field size dialog: rows, columns and mines of a custom board.
#pragma once

#include "core/game_state.h"
#include "dialogs/classic_dialog.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class Dialog final : public КлассическийДиалог {
  public:
    Dialog(Игра& игра, QWidget* родитель = nullptr);

    // Shows the dialog modally over родитель and returns when it has closed, whichever way.
    static void Показать(Игра& игра, QWidget* родитель);

    // Writes the current board into the boxes, each number after its sign position.
    void ПоказатьПараметры();

    // Shows a refusal of an entry; a message box unless a test puts its own in.
    std::function<void(const QString&)> сообщить;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1; // height
    QLineEdit* Text2; // width
    QLineEdit* Text3; // mines
    QPushButton* OKButton;
    QPushButton* CancelButton;

  private:
    // Once per opening: a refusal's message box must not overwrite what the player typed.
    void Form_Activate() override;
    void OKButton_Click();
    void CancelButton_Click();

    Игра& игра_;
};

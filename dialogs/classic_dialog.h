// What the game's dialogs share: the classic desktop's keys, and the one lifetime of a modal
// window. Qt only; it includes nothing of the game, so the sound dialog builds on it too.
#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>
#include <utility>

class QPushButton;

// Enter presses the button that has the focus (there is no default button), Escape does
// nothing (there is no cancel key), and Form_Activate runs once, as the dialog first shows:
// a message box over it must not run it again.
class КлассическийДиалог : public QDialog {
  public:
    КлассическийДиалог(QWidget* родитель, Qt::WindowFlags флаги);

  protected:
    virtual void Form_Activate() {}
    // Buttons of this dialog never become its default.
    static void БезУмолчания(std::initializer_list<QPushButton*> кнопки);

    void showEvent(QShowEvent* событие) override;
    void keyPressEvent(QKeyEvent* событие) override;

  private:
    bool активирован_ = false;
};

// The one lifetime of a modal window: made when shown, run with exec(), destroyed as this
// returns. Held through a QPointer: should its parent go while exec() runs, the parent takes
// the window with it and nothing is deleted twice.
template <class Окно, class... Аргументы> int ПоказатьМодально(Аргументы&&... аргументы) {
    QPointer<Окно> окно = new Окно(std::forward<Аргументы>(аргументы)...);
    const int итог = окно->exec();
    delete окно.data();
    return итог;
}

// The same for a window the caller has just made with new and set up (a message box with
// buttons of its own): run with exec(), then what прочитать takes from it while it is still
// there (a default value if its parent took it), then destroyed.
template <class Окно, class Прочитать>
auto ВыполнитьМодально(Окно* новое, Прочитать прочитать) -> decltype(прочитать(*новое)) {
    QPointer<Окно> окно = новое;
    окно->exec();
    decltype(прочитать(*новое)) ответ{};
    if (окно) ответ = прочитать(*окно);
    delete окно.data();
    return ответ;
}

// The same, for a window that asks something: what прочитать takes from it when it closed by
// OK (accepted), else nothing.
template <class Окно, class Прочитать, class... Аргументы>
auto СпроситьМодально(Прочитать прочитать, Аргументы&&... аргументы)
    -> std::optional<decltype(прочитать(std::declval<Окно&>()))> {
    QPointer<Окно> окно = new Окно(std::forward<Аргументы>(аргументы)...);
    std::optional<decltype(прочитать(std::declval<Окно&>()))> ответ;
    if (окно->exec() == QDialog::Accepted && окно) ответ = прочитать(*окно);
    delete окно.data();
    return ответ;
}

// Номер поля: the current board's number, to copy, and a number to play at the current size.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class ОкноНомера final : public QDialog {
  public:
    // текущий: the number of the board in play; размер: its size as the player reads it.
    ОкноНомера(std::uint64_t текущий, const QString& размер, QWidget* родитель = nullptr);

    // The number to play, or nothing when the player cancelled or typed none.
    static std::optional<std::uint64_t> Спросить(std::uint64_t текущий, const QString& размер,
                                                 QWidget* родитель);

    QLineEdit* Текущий; // read-only, selected as the window opens, for copying
    QLineEdit* Номер;
    QLabel* Ошибка; // says why a typed number was refused; empty until then
    QPushButton* OKButton;
    QPushButton* CancelButton;

    std::optional<std::uint64_t> Выбран() const { return выбран_; }

  private:
    void OKButton_Click();
    std::optional<std::uint64_t> выбран_;
};

// Разбор партии: the last game, press by press, with what the exact solver knew before each.
#pragma once

#include "rules/review.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class ВидРазбора;

class ОкноРазбора final : public QDialog {
  public:
    ОкноРазбора(const Логический::ЖурналПартии& журнал, QWidget* родитель);

    // 0 .. the number of presses: press k judged on the board before it; the last, the end.
    void Перейти(int шаг);
    int Шаг() const { return шаг_; }
    int Шагов() const { return static_cast<int>(оценки_.size()); }
    // What the step says, as on screen and to the screen reader; the summary line.
    QString Описание() const;
    QString Итог() const;

    // The text of one press and its judgement, in the player's language.
    static QString ТекстНажатия(const Логический::Нажатие& нажатие,
                                const Логический::ОценкаНажатия& оценка, int номер, int всего);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    const Логический::ЖурналПартии& журнал_;
    std::vector<Логический::ОценкаНажатия> оценки_;
    int шаг_ = -1;
    ВидРазбора* вид_ = nullptr;
    QLabel* описание_ = nullptr;
    QLabel* итог_ = nullptr;
};

// What a move did, said so that a screen reader speaks it. Orca 43 speaks a focus change (the
// object's name and description) and a description change of the object that has the focus;
// it drops name changes of table cells and every event of an object without the focus. So the
// word about a move becomes, for as long as the focus stays, the focused object's description.
#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <functional>

class Объявитель {
  public:
    // отправить: raises one event (only while a client listens: the caller checks).
    explicit Объявитель(std::function<void(QAccessibleInterface*, QAccessible::Event)> отправить)
        : отправить_(std::move(отправить)) {}

    // The description of object id: what was said about it while it keeps the focus, or своё.
    QString Описание(QAccessible::Id id, const QString& своё) const {
        return id == фокус_ && !сказано_.isEmpty() ? сказано_ : своё;
    }
    // i takes the focus; сказать, when given, follows its own description in what is read.
    // вернулся: the keyboard came back to i (from a menu, a dialog).
    void Фокус(QAccessibleInterface* i, const QString& своё, const QString& сказать = {},
               bool вернулся = false);
    // Says текст about i: as a description change when i has the focus, else with the focus.
    void Сказать(QAccessibleInterface* i, const QString& своё, const QString& текст);
    // The object is gone: a new one may take its id.
    void Забыть(QAccessible::Id id);
    QAccessible::Id ВФокусе() const { return фокус_; }
    // Tells the clients whether i shows, where Qt's bridge would not (the offscreen state);
    // false where there is no accessibility bus.
    static bool ВидимостьПоШине(QAccessibleInterface* i, bool видна);
    // Tells the clients i's description changed, its new text with it, so that Orca speaks it
    // when i has the focus (Qt's own event elsewhere).
    static void ОписаниеИзменилось(QAccessibleInterface* i);
    // A widget test takes every event through отправить.
    bool вТесте = false;

  private:
    // Tells the clients the focused object's description changed.
    void Описание(QAccessibleInterface* i);
    std::function<void(QAccessibleInterface*, QAccessible::Event)> отправить_;
    QAccessible::Id фокус_ = 0;
    QString сказано_;
    // What was said last, and when: a focus that comes back at once reads it again.
    QString последнее_;
    QElapsedTimer когда_;
    // The objects whose description a client may still hold as what was said about them.
    QSet<QAccessible::Id> сказанные_;
};

// What assistive technology sees of the main window: the board as a table of cells named by
// their state, the counters in words, the face as a button, the pause panel, and one object
// whose name tells what a move did. Nothing is made until a client asks, and no event is raised
// while none listens.
#pragma once

#include "core/game_state.h"
#include "platform/texts.h"
#include "rules/cursor.h"
#include "windows/announcer.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QObject;
class QWidget;
class ОбластьРисования;
class КнопкаКартинка;

// What a screen reader says, in the language of the installed translation.
QString Прочитать(const Сообщение& сообщение);

class ДоступностьИгры {
  public:
    // курсор: the keyboard's cursor as the window keeps it.
    ДоступностьИгры(const Игра& игра, ОбластьРисования* область, QLabel* мин, QLabel* секунды,
                    КнопкаКартинка* лицо, std::function<Логический::Курсор()> курсор);
    ~ДоступностьИгры();
    ДоступностьИгры(const ДоступностьИгры&) = delete;
    ДоступностьИгры& operator=(const ДоступностьИгры&) = delete;

    // Around each move of the player: the cells it changed, their region, a lost game.
    void ПередХодом();
    void ПослеХода();
    // The cell under the cursor becomes the focused object.
    void КурсорСдвинут();
    // The window was activated and the board has the keyboard: its cell, or the table.
    void ФокусНаДоске();
    // A new game: new cells, for a client may keep the names of the old ones. ещё, when given,
    // is said and announced with it (the board of the day's number and best): in one
    // utterance, as the focus a menu leaves reads only the last one.
    void НоваяИгра(const QString& ещё = {});
    void ПаузаИзменилась(bool идёт);
    // Up or Down while the pause panel shows: its next or previous line is said.
    void СтрокаПанели(bool вниз);
    // A win, told before the victory window opens; время as the records write it; ещё, when
    // given, follows it (the board of the day's best).
    void Победа(const QString& время, const QString& ещё = {});
    // Says текст about the focused cell (or the board), as a screen reader hears a move.
    void Сказать(const QString& текст);
    // The cursor went to a cell for a reason said with it (the hint).
    void КурсорСдвинут(const QString& почему);
    // The cell's default action: the window opens cell (x, y).
    std::function<void(int x, int y)> приОткрытии;
    // The player's zoom changed: told, for the picture changes without a word.
    void МасштабИзменён(int проценты);

    // For the interfaces and the tests.
    const Игра& Состояние() const { return игра_; }
    ОбластьРисования* Область() const;
    Логический::Курсор Курсор() const { return курсор_(); }
    QAccessibleInterface* Таблица();
    QAccessibleInterface* Клетка(int x, int y); // (x, y) on the board
    QAccessibleInterface* Панель();
    QAccessibleInterface* Объявление();
    const QString& ТекстОбъявления() const { return объявление_; }
    const Объявитель& Голос() const { return голос_; }
    bool НаПаузе() const { return пауза_; }
    // The area's own widgets first, then the table, the panel and the announcement.
    static constexpr int СвоихДетей = 3;

    // A client listens. A widget test, without the platform's bridge that Qt hands the events
    // to, takes them here.
    static bool Слушают();
    static void Сообщить(QAccessibleEvent* e);
    static inline void (*слушательВТесте)(QAccessibleEvent*) = nullptr;

    // Before the window's widgets are made, so their first interfaces are already ours.
    static void УстановитьФабрику();

    // The one that serves this area, or none.
    static ДоступностьИгры* Для(const QObject* область);

  private:
    void Объявить(const QString& текст);
    void ЗабытьКлетки();
    // The object the player is on: the cursor's cell, else the table.
    QAccessibleInterface* ГдеИгрок(QString& своё);
    // Tells the clients which cells of the cursor's row now show (see the cell's state).
    void РядКурсора();
    int рядКурсора_ = 0;
    int колонкаКурсора_ = 0;
    // Takes in what the move changed; returns what to say of it.
    QString СобратьХод();

    const Игра& игра_;
    QPointer<ОбластьРисования> область_;
    QLabel* мин_;
    QLabel* секунды_;
    КнопкаКартинка* лицо_;
    std::function<Логический::Курсор()> курсор_;
    QAccessible::Id таблица_ = 0;
    QAccessible::Id панель_ = 0;
    QAccessible::Id объявление_id_ = 0;
    std::vector<QAccessible::Id> клетки_; // row by row, 0 where none was asked for yet
    int ширинаКлеток_ = 0;
    QString объявление_;
    bool пауза_ = false;
    int строкаПанели_ = -1;
    // The board before a move, while a client listens.
    std::vector<std::int32_t> снимок_;
    std::int16_t шёл_ = 0;
    Объявитель голос_;
    std::unique_ptr<QObject> следящий_;
};

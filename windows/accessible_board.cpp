/*
 * Presents a minesweeper board, drawn in a single widget, to screen readers as a table of virtual
 * cells, with a pause panel and an announcement object beside it. A factory makes the interfaces
 * of the real widgets; the area's interface finds its service in a registry, and the service makes
 * the virtual parts on first request and keeps their ids. A move is bracketed by ПередХодом and
 * then ПослеХода or Победа: the first takes a snapshot of the cells, the others compare the board
 * with it and turn the difference into events and speech. With no client listening, they return
 * early.
 */
#include "windows/accessible_board.h"

#include "core/geometry.h"
#include "core/twips.h"
#include "platform/speech.h"
#include "rules/rules.h"
#include "windows/drawing_area.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Links an area to its service without owning either: the constructor inserts the pair and the
// destructor removes it. An area that has no entry yet is treated as having no virtual parts.
QHash<const QObject*, ДоступностьИгры*>& Реестр() {
    static QHash<const QObject*, ДоступностьИгры*> реестр;
    return реестр;
}

// Ids are kept instead of pointers because Qt's cache owns the registered interfaces; 0 means that
// the part has not been made yet.
QAccessibleInterface* ПоId(QAccessible::Id id) {
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}

// Raised only while a client listens: without one, a move costs nothing here.
void Событие(QAccessibleInterface* i, QAccessible::Event тип) {
    if (!ДоступностьИгры::Слушают() || !i) return;
    QAccessibleEvent e(i, тип);
    ДоступностьИгры::Сообщить(&e);
}

QRect НаЭкране(const QWidget* w, const QRect& r) {
    return QRect(w->mapToGlobal(r.topLeft()), r.size());
}

// The order of this list fixes the child indexes of the area's interface, whose virtual parts are
// numbered after it. Dialogs and other windows owned by the area are left out, since they are
// windows of their own and not parts of its surface.
QList<QWidget*> ДетиВиджета(const QWidget* w) {
    QList<QWidget*> дети;
    for (QObject* o : w->children())
        if (auto* ребёнок = qobject_cast<QWidget*>(o); ребёнок && !ребёнок->isWindow())
            дети.append(ребёнок);
    return дети;
}

// A virtual part of the area, alive while the area is.
class Часть : public QAccessibleInterface {
  public:
    // The service is held by reference, so a part must not outlive it; the service's destructor
    // deletes its parts by id. The area is held by a QPointer, which turns null when the widget is
    // destroyed, and isValid() reports that.
    explicit Часть(ДоступностьИгры& д) : д_(д), область_(д.Область()) {}
    // The twips as the area draws them, zoom and all.
    const Масштаб& М() const {
        // Dereferences the area, so it may be called only after isValid() has said yes.
        return static_cast<const ОбластьРисования*>(область_.data())->МасштабТвипов();
    }
    bool isValid() const override { return !область_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return область_ ? область_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    ДоступностьИгры& д_;
    QPointer<QWidget> область_;
};

class ИнтерфейсКлетки final : public Часть,
                              public QAccessibleTableCellInterface,
                              public QAccessibleActionInterface {
  public:
    ИнтерфейсКлетки(ДоступностьИгры& д, int x, int y) : Часть(д), x_(x), y_(y) {}
    // A client may still hold a cell of a larger board: on a board 9 wide, a cell at column 16 is
    // no longer valid. The lower bounds need no test, as Клетка() refuses coordinates below 1.
    bool isValid() const override {
        const Игра& и = д_.Состояние();
        return Часть::isValid() && x_ <= и.Ширина && y_ <= и.Высота;
    }
    QAccessibleInterface* parent() const override { return д_.Таблица(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        // Handing out the name also records it, so that Устарело() can later tell whether the
        // client's copy still matches the board.
        if (t == QAccessible::Name) return прочитано_ = Имя();
        if (t == QAccessible::Description)
            return д_.Голос().Описание(QAccessible::uniqueId(const_cast<ИнтерфейсКлетки*>(this)),
                                       Место());
        return {};
    }
    QString Место() const { return Прочитать(Озвучка::МестоКлетки(x_, y_)); }
    // A region's cells change their names without an event each, and a client may keep the
    // name it read last: true when that name is no longer the cell's.
    bool Устарело() const { return !прочитано_.isNull() && прочитано_ != Имя(); }
    QRect rect() const override {
        if (!isValid()) return {};
        const int s = д_.Состояние().РазмерКлетки;
        const auto угол = Геометрия::Угол(x_, y_, s);
        const Масштаб& м = М();
        const QPoint от(м.Логические(угол.x), м.Логические(угол.y));
        const auto край = static_cast<float>(s);
        // The two corners are converted to pixels separately, so the rounding falls on the edges
        // and not on a scaled width. QRect's two-point form counts the last pixel as inside, hence
        // the -1: edges at 26 and 52 give pixels 26 to 51, 26 wide.
        return НаЭкране(область_, QRect(от, QPoint(м.Логические(угол.x + край) - 1,
                                                   м.Логические(угол.y + край) - 1)));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State с;
        if (!isValid()) {
            с.invisible = true;
            return с;
        }
        с.focusable = true;
        const auto к = д_.Курсор();
        // Needs a shown cursor, on this cell, and the keyboard in the area. While the cursor is
        // hidden the table reports the focus instead, so the two do not claim it together.
        с.focused = к.виден && к.x == x_ && к.y == y_ && область_->hasFocus();
        с.invisible = д_.НаПаузе(); // the panel covers the board
        // Orca reads every showing cell of a row the cursor enters, before the cell: the
        // others of the cursor's row are left out of what shows.
        с.offscreen = к.виден && к.y == y_ && к.x != x_;
        return с;
    }
    // Qt takes the result as a bare void*, so the cast has to name the exact base: with several
    // bases their addresses differ, and a plain this would point at the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    // Its default action opens it, as Enter on it does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& действие) override {
        // Does nothing for another action, for a cell outside the present board or while no
        // handler is set.
        if (действие == pressAction() && isValid() && д_.приОткрытии) д_.приОткрытии(x_, y_);
    }
    QStringList keyBindingsForAction(const QString& действие) const override {
        return действие == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }
    // The table cell's part.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The table interface counts from 0 and the game from 1: cell (1, 1) is row 0, column 0.
    int columnIndex() const override { return x_ - 1; }
    int rowIndex() const override { return y_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return д_.Таблица(); }

  private:
    // Built from the current state at each call and not cached, which is what lets Устарело()
    // notice a change.
    QString Имя() const { return Прочитать(Озвучка::ИмяКлетки(д_.Состояние(), x_, y_)); }
    int x_;
    int y_;
    mutable QString прочитано_; // the name as a client last read it
};

class ИнтерфейсДоски final : public Часть, public QAccessibleTableInterface {
  public:
    using Часть::Часть;
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(область_);
    }
    int childCount() const override { return isValid() ? rowCount() * columnCount() : 0; }
    // Children run row by row: on a board 9 wide, child 10 is column 10 % 9 + 1 = 2, row 10 / 9 +
    // 1 = 2. The test for a zero width comes before the division.
    QAccessibleInterface* child(int i) const override {
        const int w = columnCount();
        if (i < 0 || i >= childCount() || w == 0) return nullptr;
        return д_.Клетка(i % w + 1, i / w + 1);
    }
    // The inverse of child(): cell (2, 2) on a board 9 wide gives 1 * 9 + 1 = 10. An interface
    // with another parent, such as the panel, gives -1.
    int indexOfChild(const QAccessibleInterface* i) const override {
        if (!i || i->parent() != this) return -1;
        const auto* клетка = const_cast<QAccessibleInterface*>(i)->tableCellInterface();
        return клетка ? клетка->rowIndex() * columnCount() + клетка->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!isValid()) return nullptr;
        const QPoint p = область_->mapFromGlobal(QPoint(x, y));
        // The point goes from the screen to the area's pixels, then to twips, the unit the hit
        // test works in. A column of 0 means that no cell lies there, as columns count from 1.
        const auto [cx, cy] =
            Логический::КлеткаПодТочкой(д_.Состояние(), М().ВТвипы(p.x()), М().ВТвипы(p.y()));
        return cx ? д_.Клетка(cx, cy) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const auto к = д_.Курсор();
        // A cursor beyond the present size counts as no cursor, and the area's focusChild() then
        // falls back to the table.
        if (!isValid() || !к.виден || к.x > columnCount() || к.y > rowCount()) return nullptr;
        return д_.Клетка(к.x, к.y);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Прочитать(Озвучка::ИмяДоски());
        if (t == QAccessible::Description)
            return д_.Голос().Описание(QAccessible::uniqueId(const_cast<ИнтерфейсДоски*>(this)),
                                       Прочитать(Озвучка::ОписаниеДоски(д_.Состояние())));
        return {};
    }
    QRect rect() const override {
        if (!isValid() || columnCount() == 0) return {};
        const int s = д_.Состояние().РазмерКлетки;
        const auto от = Геометрия::Угол(1, 1, s);
        // The corner of the cell one past the last in both directions is the board's bottom right
        // edge; on a 9 by 9 board that is the corner of (10, 10).
        const auto до = Геометрия::Угол(columnCount() + 1, rowCount() + 1, s);
        const Масштаб& м = М();
        return НаЭкране(область_, QRect(QPoint(м.Логические(от.x), м.Логические(от.y)),
                                        QPoint(м.Логические(до.x) - 1, м.Логические(до.y) - 1)));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State с;
        if (!isValid()) {
            с.invisible = true;
            return с;
        }
        с.focusable = true;
        с.focused = область_->hasFocus() && !д_.Курсор().виден;
        с.readOnly = true;
        с.invisible = д_.НаПаузе();
        return с;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                : nullptr;
    }
    // The table's part: a board has no caption, no headers and nothing to select.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int ряд, int колонка) const override {
        if (ряд < 0 || колонка < 0 || ряд >= rowCount() || колонка >= columnCount()) return nullptr;
        return д_.Клетка(колонка + 1, ряд + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    // Falls to 0 once the area is gone, as rowCount() does, so child() and cellAt() refuse every
    // index without a validity check of their own.
    int columnCount() const override { return isValid() ? д_.Состояние().Ширина : 0; }
    int rowCount() const override { return isValid() ? д_.Состояние().Высота : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// The panel of a paused game: its text while it covers the board.
class ИнтерфейсПанели final : public Часть {
  public:
    using Часть::Часть;
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(область_);
    }
    // Its first line, "Пауза", is the name; what the lines below say is the description.
    QString text(QAccessible::Text t) const override {
        // Outside a pause the panel has neither name nor description, though the object itself
        // stays registered.
        if (!д_.НаПаузе() || !isValid()) return {};
        const QString текст = д_.Область()->ТекстПанели();
        // "Пауза\nA\nB" gives the name "Пауза" and the description "A B". Text without a line
        // break is the name as a whole and leaves no description.
        const auto строка = текст.indexOf(QLatin1Char('\n'));
        if (t == QAccessible::Name) return строка < 0 ? текст : текст.left(строка);
        if (t == QAccessible::Description && строка >= 0)
            return текст.mid(строка + 1).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return {};
    }
    QRect rect() const override {
        return д_.НаПаузе() && isValid() ? НаЭкране(область_, д_.Область()->Панель()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override {
        QAccessible::State с;
        с.invisible = !д_.НаПаузе();
        return с;
    }
};

// What the last move did beyond its cell, a win or a loss: read when its name changes.
class ИнтерфейсОбъявления final : public Часть {
  public:
    using Часть::Часть;
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(область_);
    }
    QString text(QAccessible::Text t) const override {
        // The text lives in the service, so this object stays the same from one announcement to
        // the next and only its name changes.
        return t == QAccessible::Name ? д_.ТекстОбъявления() : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

// The drawing area: its widgets (the counters and the face), then the board, the panel and the
// announcement.
class ИнтерфейсОбласти final : public QAccessibleWidget {
  public:
    explicit ИнтерфейсОбласти(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    // СвоихДетей must equal the number of cases in child() below, or a client would be promised a
    // child it cannot get. Before the service is registered, only the real widgets are counted.
    int childCount() const override {
        return static_cast<int>(ДетиВиджета(widget()).size()) +
               (Служба() ? ДоступностьИгры::СвоихДетей : 0);
    }
    QAccessibleInterface* child(int i) const override {
        const auto дети = ДетиВиджета(widget());
        if (i >= 0 && i < дети.size()) return QAccessible::queryAccessibleInterface(дети[i]);
        auto* д = Служба();
        if (!д) return nullptr;
        // With three child widgets, index 3 is the table, 4 the panel and 5 the announcement.
        switch (i - static_cast<int>(дети.size())) {
        case 0:
            return д->Таблица();
        case 1:
            return д->Панель();
        case 2:
            return д->Объявление();
        default:
            return nullptr;
        }
    }
    // Comparing pointers works because child() returns the registered interface and not a new one
    // per call. The walk has a side effect: it makes those virtual parts that do not exist yet.
    int indexOfChild(const QAccessibleInterface* i) const override {
        for (int k = 0; k < childCount(); ++k)
            if (child(k) == i) return k;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        auto* д = Служба();
        // Without the keyboard in the area, the focus may be in one of its child widgets, which
        // Qt's own search covers.
        if (!д || !widget()->hasFocus()) return QAccessibleWidget::focusChild();
        auto* таблица = д->Таблица();
        if (auto* клетка = таблица->focusChild()) return клетка;
        return таблица;
    }

  private:
    ДоступностьИгры* Служба() const { return ДоступностьИгры::Для(widget()); }
};

// The board takes the keyboard back (after a dialog, a menu, another window): its cell takes
// the screen reader's focus again, which had gone with the keyboard. Not at once: after the
// focus-in, Qt tells the clients the board itself has the focus, and a menu's item runs its
// action only then; the cell's focus must come after both, or the screen reader stays on the
// board and drops what the item said.
class СледящийЗаФокусом final : public QObject {
  public:
    explicit СледящийЗаФокусом(ДоступностьИгры& д) : д_(д) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { д_.ФокусНаДоске(); });
        // The event is only watched: returning true would keep the area from receiving it.
        return false;
    }

  private:
    ДоступностьИгры& д_;
};

// Marks a counter label with its index: 0 mines left, 1 seconds.
constexpr const char* СвойствоСчётчика = "mirvakCounter";

// A counter: the number it shows, in words.
class ИнтерфейсСчётчика final : public QAccessibleWidget {
  public:
    explicit ИнтерфейсСчётчика(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // The cast holds because the factory makes this interface just for a QLabel that carries
        // the mark.
        auto* метка = static_cast<QLabel*>(widget());
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const int число = метка->text().toInt();
        return Прочитать(метка->property(СвойствоСчётчика).toInt() == 0
                             ? Озвучка::ОсталосьМин(число)
                             : Озвучка::Время(число));
    }
};

// The face: a push button that starts a new game.
class ИнтерфейсЛица final : public QAccessibleWidget {
  public:
    explicit ИнтерфейсЛица(КнопкаКартинка* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QCoreApplication::translate("Form1", "Новая игра");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& действие) override {
        if (действие == pressAction()) static_cast<КнопкаКартинка*>(widget())->Щёлкнуть();
    }
    QStringList keyBindingsForAction(const QString& действие) const override {
        return действие == pressAction() ? QStringList{QStringLiteral("F2")} : QStringList{};
    }
};

// A menu of the menu bar whose caption is padded with spaces (Игра): the same item without
// them in what a screen reader reads.
class ПунктМенюБезПробелов final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // The item is a QAction and not a widget, so the bar is kept with it to supply the window, the
    // parent and the position. Both are guarded pointers, as a client may hold the interface
    // longer than the menu lives.
    ПунктМенюБезПробелов(QAction* пункт, QMenuBar* строка) : пункт_(пункт), строка_(строка) {}
    bool isValid() const override { return пункт_ && строка_; }
    QObject* object() const override { return пункт_; }
    QWindow* window() const override {
        return строка_ ? строка_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(строка_.data());
    }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && пункт_ && пункт_->menu()
                   ? QAccessible::queryAccessibleInterface(пункт_->menu())
                   : nullptr;
    }
    int childCount() const override { return пункт_ && пункт_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* i) const override {
        return i && childCount() && i == child(0) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!пункт_ || t != QAccessible::Name) return {};
        QString имя = пункт_->text();
        // Removes an ampersand that is not followed by another, then the padding: "&Игра " becomes
        // "Игра", and "A && B" becomes "A & B", because the first of the pair stays and the second
        // goes.
        return имя.remove(QRegularExpression(QStringLiteral("&(?!&)"))).trimmed();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = строка_->actionGeometry(пункт_);
        return QRect(строка_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State с;
        if (!isValid()) {
            с.invisible = true;
            return с;
        }
        с.focusable = true;
        с.focused = строка_->activeAction() == пункт_;
        с.hasPopup = пункт_->menu() != nullptr;
        с.disabled = !пункт_->isEnabled();
        с.invisible = !пункт_->isVisible();
        return с;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& действие) override {
        if (действие == showMenuAction() && isValid()) строка_->setActiveAction(пункт_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QAction> пункт_;
    QPointer<QMenuBar> строка_;
};

// Made by the object alone: the area's parts find their service when they are asked.
QAccessibleInterface* Фабрика(const QString&, QObject* o) {
    // The dynamic_cast recognises an object only once its own constructor has begun; during a base
    // constructor it is still a plain widget here. That is the case ЗабытьОбычный() repairs
    // afterwards.
    if (dynamic_cast<ОбластьРисования*>(o)) return new ИнтерфейсОбласти(static_cast<QWidget*>(o));
    if (auto* лицо = dynamic_cast<КнопкаКартинка*>(o)) return new ИнтерфейсЛица(лицо);
    // A label without the mark falls through and gets Qt's ordinary interface.
    if (auto* метка = dynamic_cast<QLabel*>(o);
        метка && метка->property(СвойствоСчётчика).isValid())
        return new ИнтерфейсСчётчика(метка);
    // The trailing space in the caption is the test for a padded menu, so a caption without it
    // keeps Qt's own item. The first menu bar that holds the action becomes its parent.
    if (auto* пункт = qobject_cast<QAction*>(o);
        пункт && пункт->menu() && пункт->text().endsWith(' '))
        for (QObject* где : пункт->associatedObjects())
            if (auto* строка = qobject_cast<QMenuBar*>(где))
                return new ПунктМенюБезПробелов(пункт, строка);
    return nullptr;
}

// Qt makes a widget's interface for its first event, listened to or not: one made before the
// factory could know the object (its constructor still running) is dropped, so the next request
// makes the right one.
void ЗабытьОбычный(QObject* o) {
    // The query makes an interface if there is none yet. If that already is one of the three right
    // kinds, it stays; another kind is deleted from Qt's cache by its id.
    if (auto* i = QAccessible::queryAccessibleInterface(o);
        i && !dynamic_cast<ИнтерфейсОбласти*>(i) && !dynamic_cast<ИнтерфейсЛица*>(i) &&
        !dynamic_cast<ИнтерфейсСчётчика*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

} // namespace

bool ДоступностьИгры::Слушают() {
    // A test listener counts as a client, so the whole path runs without a screen reader.
    return QAccessible::isActive() || слушательВТесте;
}

void ДоступностьИгры::Сообщить(QAccessibleEvent* e) {
    // The test listener takes the event in place of Qt, not in addition to it.
    if (слушательВТесте)
        слушательВТесте(e);
    else
        QAccessible::updateAccessibility(e);
}

QString Прочитать(const Сообщение& с) {
    // The template is translated first and the parts are put in afterwards, since the translation
    // is looked up by the unfilled template.
    return QString::fromStdString(
        Подставить(QCoreApplication::translate(с.контекст, с.шаблон).toStdString(), с.части));
}

ДоступностьИгры::ДоступностьИгры(const Игра& игра, ОбластьРисования* область, QLabel* мин,
                                 QLabel* секунды, КнопкаКартинка* лицо,
                                 std::function<Логический::Курсор()> курсор)
    : игра_(игра), область_(область), мин_(мин), секунды_(секунды), лицо_(лицо),
      курсор_(std::move(курсор)), голос_(Событие) {
    // Copied once, here, so a test has to set its listener before it makes the service.
    голос_.вТесте = слушательВТесте != nullptr;
    // The factory comes before the calls of ЗабытьОбычный() at the end, whose queries ask it for
    // the new interfaces.
    УстановитьФабрику();
    следящий_ = std::make_unique<СледящийЗаФокусом>(*this);
    область->installEventFilter(следящий_.get());
    Реестр().insert(область, this);
    // The marks must be in place before ЗабытьОбычный() runs: its query would otherwise find an
    // unmarked label and make Qt's ordinary interface again.
    мин->setProperty(СвойствоСчётчика, 0);
    секунды->setProperty(СвойствоСчётчика, 1);
    for (QObject* o : {static_cast<QObject*>(область), static_cast<QObject*>(мин),
                       static_cast<QObject*>(секунды), static_cast<QObject*>(лицо)})
        ЗабытьОбычный(o);
}

ДоступностьИгры::~ДоступностьИгры() {
    if (область_) область_->removeEventFilter(следящий_.get());
    Реестр().remove(область_.data());
    // The parts hold a reference to this object, so they are deleted here, while голос_ and the
    // other members still exist. Ids of 0 were not made and are skipped.
    ЗабытьКлетки();
    for (auto id : {таблица_, панель_, объявление_id_})
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void ДоступностьИгры::УстановитьФабрику() {
    // The initialiser of a function's static runs once, so several services in one program share a
    // single installation.
    static const bool установлена = [] {
        QAccessible::installFactory(Фабрика);
        return true;
    }();
    (void)установлена;
}

ОбластьРисования* ДоступностьИгры::Область() const {
    return область_.data();
}

ДоступностьИгры* ДоступностьИгры::Для(const QObject* область) {
    return Реестр().value(область, nullptr);
}

QAccessibleInterface* ДоступностьИгры::Таблица() {
    // Registering hands the object to Qt's cache, and later requests return the same one. A
    // nonzero таблица_ also tells НоваяИгра() that the table has been asked for.
    if (!таблица_) таблица_ = QAccessible::registerAccessibleInterface(new ИнтерфейсДоски(*this));
    return ПоId(таблица_);
}

QAccessibleInterface* ДоступностьИгры::Панель() {
    if (!панель_) панель_ = QAccessible::registerAccessibleInterface(new ИнтерфейсПанели(*this));
    return ПоId(панель_);
}

QAccessibleInterface* ДоступностьИгры::Объявление() {
    if (!объявление_id_)
        объявление_id_ = QAccessible::registerAccessibleInterface(new ИнтерфейсОбъявления(*this));
    return ПоId(объявление_id_);
}

QAccessibleInterface* ДоступностьИгры::Клетка(int x, int y) {
    if (x < 1 || y < 1 || x > игра_.Ширина || y > игра_.Высота) return nullptr;
    // The width is compared as well as the number of cells, because boards of 10 by 20 and 20 by
    // 10 both hold 200 and would otherwise keep cells in the wrong places. The list is remade with
    // zeros, and a cell is created when first asked for.
    if (ширинаКлеток_ != игра_.Ширина ||
        клетки_.size() != static_cast<std::size_t>(игра_.Ширина * игра_.Высота)) {
        ЗабытьКлетки();
        ширинаКлеток_ = игра_.Ширина;
        клетки_.assign(static_cast<std::size_t>(игра_.Ширина * игра_.Высота), 0);
    }
    // Cells are stored row by row from 0: on a board 9 wide, (3, 2) is 1 * 9 + 2 = 11. The
    // reference lets the next line store the new id in place.
    auto& id = клетки_[static_cast<std::size_t>((y - 1) * игра_.Ширина + (x - 1))];
    if (!id) id = QAccessible::registerAccessibleInterface(new ИнтерфейсКлетки(*this, x, y));
    return ПоId(id);
}

void ДоступностьИгры::ЗабытьКлетки() {
    for (auto id : клетки_)
        if (id) {
            // The voice is told before the deletion, while the id still names a live interface.
            голос_.Забыть(id);
            QAccessible::deleteAccessibleInterface(id);
        }
    клетки_.clear();
    ширинаКлеток_ = 0;
    // 0 means no cursor, so the next РядКурсора() does not compare against a row of the discarded
    // cells.
    рядКурсора_ = колонкаКурсора_ = 0;
}

void ДоступностьИгры::Объявить(const QString& текст) {
    // The text is stored before the event goes out, because a client reads the name in answer to
    // it.
    объявление_ = текст;
    Событие(Объявление(), QAccessible::NameChanged);
}

// Returns the object that stands for the player, the cell under a shown cursor or else the table,
// and fills своё with that object's own description. Speech and focus both go through it, so they
// agree on the object.
QAccessibleInterface* ДоступностьИгры::ГдеИгрок(QString& своё) {
    const auto к = курсор_();
    if (к.виден && к.x <= игра_.Ширина && к.y <= игра_.Высота) {
        auto* клетка = static_cast<ИнтерфейсКлетки*>(Клетка(к.x, к.y));
        // What a client keeps of its name is made right before it is read.
        if (клетка->Устарело()) Событие(клетка, QAccessible::NameChanged);
        своё = клетка->Место();
        return клетка;
    }
    своё = Прочитать(Озвучка::ОписаниеДоски(игра_));
    return Таблица();
}

void ДоступностьИгры::Сказать(const QString& текст) {
    if (!ДоступностьИгры::Слушают()) return;
    QString своё;
    auto* где = ГдеИгрок(своё);
    голос_.Сказать(где, своё, текст);
}

namespace {
// A cell's code and its question mark, as a move may change either.
std::int32_t Отметка(const Игра& игра, int x, int y) {
    // The question mark sits in a bit of its own, so setting or clearing it counts as a change
    // even when the cell's code stays the same.
    return игра.Поле(x, y) | (Клетки::ПодВопросом(игра, x, y) ? 0x10000 : 0);
}
} // namespace

// Must run before the move touches the board. The old snapshot is cleared even when nobody
// listens, so a client that connects during the move is not told of differences from an earlier
// one.
void ДоступностьИгры::ПередХодом() {
    снимок_.clear();
    if (!ДоступностьИгры::Слушают()) return;
    шёл_ = игра_.ИдётИгра;
    снимок_.reserve(static_cast<std::size_t>(игра_.Ширина * игра_.Высота));
    for (int y = 1; y <= игра_.Высота; ++y)
        for (int x = 1; x <= игра_.Ширина; ++x)
            снимок_.push_back(Отметка(игра_, x, y));
}

void ДоступностьИгры::ПослеХода() {
    const QString сказать = СобратьХод();
    if (!сказать.isEmpty()) Сказать(сказать);
}

QString ДоступностьИгры::СобратьХод() {
    // An empty or outdated snapshot, taken before a change in the number of cells, cannot be
    // compared and is dropped; the empty result means that there is nothing to say.
    if (снимок_.size() != static_cast<std::size_t>(игра_.Ширина * игра_.Высота) ||
        !ДоступностьИгры::Слушают()) {
        снимок_.clear();
        return {};
    }
    int открыто = 0, флагов = 0, изменено = 0, последняяX = 0, последняяY = 0;
    std::size_t i = 0;
    // The order, rows outside and columns inside, must match ПередХодом(), as i is the only link
    // between a cell and its snapshot. It advances in the loop header, so continue does not put it
    // out of step.
    for (int y = 1; y <= игра_.Высота; ++y)
        for (int x = 1; x <= игра_.Ширина; ++x, ++i) {
            const auto отметка = Отметка(игра_, x, y);
            if (отметка == снимок_[i]) continue;
            ++изменено;
            последняяX = x;
            последняяY = y;
            const auto код = игра_.Поле(x, y);
            if (Клетки::Открыта(код)) ++открыто;
            if (Клетки::ПодФлагом(код)) ++флагов;
            // The snapshot follows the board, so a second call with no move between, such as
            // Победа() after ПослеХода(), finds no difference and repeats nothing.
            снимок_[i] = отметка;
        }
    // A loss is the step from running (-1) to stopped (0) with a mine blown up; ПодорванаX of 0
    // means none, as columns count from 1. The next line then stores the new state, so the loss is
    // reported once.
    const bool проиграна = шёл_ == -1 && игра_.ИдётИгра == 0 && игра_.ПодорванаX != 0;
    шёл_ = игра_.ИдётИгра;
    // One cell: its new name. A region: one announcement with the count. The status object
    // keeps them for the clients that read it.
    QString сказать;
    // Tested first, because a lost game may change many cells, which would otherwise be announced
    // as an ordinary opened region.
    if (проиграна) {
        Объявить(Прочитать(Озвучка::Проигрыш()));
        сказать = Прочитать(Озвучка::ПроигрышНа(игра_.ПодорванаX, игра_.ПодорванаY));
    } else if (изменено == 1) {
        auto* клетка = Клетка(последняяX, последняяY);
        Событие(клетка, QAccessible::NameChanged);
        сказать = клетка->text(QAccessible::Name);
        // The place is added when the changed cell is not under a shown cursor, since the name
        // alone would not tell the player which cell it was.
        const auto к = курсор_();
        if (!к.виден || к.x != последняяX || к.y != последняяY)
            сказать +=
                QStringLiteral(", ") + Прочитать(Озвучка::МестоКлетки(последняяX, последняяY));
    } else if (изменено > 1) {
        // Opened cells take precedence: 12 opened and 1 flagged are announced as 12 opened. When
        // several cells change and none ends up open or flagged, the text stays empty and no
        // announcement is made.
        if (открыто > 0)
            сказать = Прочитать(Озвучка::ОткрытоКлеток(открыто));
        else if (флагов > 0)
            сказать = Прочитать(Озвучка::ПоставленоФлагов(флагов));
        if (!сказать.isEmpty()) Объявить(сказать);
    }
    return сказать;
}

void ДоступностьИгры::КурсорСдвинут() {
    КурсорСдвинут(QString());
}

void ДоступностьИгры::РядКурсора() {
    const auto к = курсор_();
    const int ряд = к.виден ? к.y : 0, колонка = к.виден ? к.x : 0;
    if (ряд == рядКурсора_ && колонка == колонкаКурсора_) return;
    // Repeats the rule for offscreen in the cell's state() with the cursor as parameters, so it
    // can be asked for the old and the new position alike. Row 0 means no cursor and hides
    // nothing.
    const auto скрыта = [](int x, int y, int р, int кол) { return р != 0 && y == р && x != кол; };
    if (!голос_.вТесте && ширинаКлеток_ == игра_.Ширина)
        for (int y : {рядКурсора_, ряд}) {
            if (y < 1 || y > игра_.Высота) continue;
            for (int x = 1; x <= игра_.Ширина; ++x) {
                const auto id = клетки_[static_cast<std::size_t>((y - 1) * игра_.Ширина + (x - 1))];
                const bool было = скрыта(x, y, рядКурсора_, колонкаКурсора_);
                // Cells that were not created have no id and need no event. было serves as the new
                // visibility: a cell that was hidden and has changed is now shown. From (3, 2) to
                // (4, 2), cell 4 gets true and cell 3 gets false.
                if (id && было != скрыта(x, y, ряд, колонка))
                    Объявитель::ВидимостьПоШине(ПоId(id), было);
            }
            // A move within one row would otherwise go through that row twice and send its events
            // again.
            if (рядКурсора_ == ряд) break;
        }
    рядКурсора_ = ряд;
    колонкаКурсора_ = колонка;
}

void ДоступностьИгры::КурсорСдвинут(const QString& почему) {
    if (!ДоступностьИгры::Слушают()) return;
    // Comes before the test for a hidden cursor: when the cursor disappears, the cells of its row
    // must be shown again although no cell takes the focus.
    РядКурсора();
    if (!курсор_().виден) return;
    QString своё;
    auto* клетка = ГдеИгрок(своё);
    голос_.Фокус(клетка, своё, почему);
}

void ДоступностьИгры::ФокусНаДоске() {
    if (!ДоступностьИгры::Слушают()) return;
    РядКурсора();
    QString своё;
    // Unlike КурсорСдвинут(), this goes on with a hidden cursor, and the focus then goes to the
    // table.
    auto* где = ГдеИгрок(своё);
    голос_.Фокус(где, своё, {}, true);
}

void ДоступностьИгры::НоваяИгра(const QString& ещё) {
    // The new board must not be compared with a snapshot of the old one, which could have the same
    // size.
    снимок_.clear();
    if (клетки_.empty() && !таблица_) return;
    // A board of the same size keeps its cells, so what a client holds stays alive; their
    // names are made right as each is read. Another size makes them anew.
    const bool тотЖеРазмер =
        ширинаКлеток_ == игра_.Ширина &&
        клетки_.size() == static_cast<std::size_t>(игра_.Ширина * игра_.Высота);
    if (!тотЖеРазмер) {
        // The events go out while the interfaces still exist; ЗабытьКлетки() deletes them right
        // after.
        if (ДоступностьИгры::Слушают() && таблица_)
            for (auto id : клетки_)
                if (auto* клетка = ПоId(id)) Событие(клетка, QAccessible::ObjectDestroyed);
        ЗабытьКлетки();
    }
    if (!ДоступностьИгры::Слушают() || !таблица_) return;
    if (!тотЖеРазмер) {
        // Sent after the old cells are gone, so a client that asks again in answer to the reset
        // gets cells of the new size.
        QAccessibleTableModelChangeEvent e(Таблица(), QAccessibleTableModelChangeEvent::ModelReset);
        Сообщить(&e);
    }
    QString текст = Прочитать(Озвучка::НоваяИгра(игра_));
    // The extra text is added after a full stop, and only then is the whole kept in the
    // announcement object; a plain new game is just spoken.
    if (!ещё.isEmpty()) {
        текст += QStringLiteral(". ") + ещё;
        Объявить(текст);
    }
    Сказать(текст);
}

void ДоступностьИгры::ПаузаИзменилась(bool идёт) {
    if (идёт == пауза_) return;
    // Recorded before the test for a listener, so the pause is known to a client that connects in
    // the middle of it.
    пауза_ = идёт;
    строкаПанели_ = -1;
    if (!ДоступностьИгры::Слушают()) return;
    auto* панель = Панель();
    Событие(панель, идёт ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    Событие(панель, QAccessible::NameChanged);
    if (идёт) {
        QString текст = область_ ? область_->ТекстПанели() : QString();
        // The line breaks become full stops: "Пауза\nA" is spoken as "Пауза. A".
        Сказать(текст.replace(QLatin1Char('\n'), QStringLiteral(". ")));
    } else {
        QString своё;
        auto* где = ГдеИгрок(своё);
        // After a pause the player hears where the game goes on: the name of the cell or table,
        // then its own description from ГдеИгрок().
        Сказать(Прочитать(Озвучка::Продолжение()) + QStringLiteral(". ") +
                где->text(QAccessible::Name) + QStringLiteral(", ") + своё);
    }
}

void ДоступностьИгры::СтрокаПанели(bool вниз) {
    if (!пауза_ || !область_ || !ДоступностьИгры::Слушают()) return;
    const QStringList строки = область_->ТекстПанели().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (строки.isEmpty()) return;
    // The index stops at both ends. With three lines it stays within 0 to 2: down from -1 gives 0,
    // as does up, and down from 2 stays at 2 and says the last line again.
    строкаПанели_ = std::clamp(строкаПанели_ + (вниз ? 1 : -1), 0,
                               static_cast<int>(строки.size()) - 1);
    Сказать(строки[строкаПанели_]);
}

void ДоступностьИгры::Победа(const QString& время, const QString& ещё) {
    // Called for its events and for the updated snapshot; its text is dropped. It has to come
    // before Объявить() below, so that the victory is the last text the announcement object holds.
    СобратьХод(); // the last cell's name; the victory is what is said
    if (!ДоступностьИгры::Слушают()) return;
    QString текст = Прочитать(Озвучка::Победа(время.toStdString()));
    if (!ещё.isEmpty()) текст += QStringLiteral(". ") + ещё;
    Объявить(текст);
    Сказать(текст);
}

void ДоступностьИгры::МасштабИзменён(int проценты) {
    if (!ДоступностьИгры::Слушают()) return;
    const QString текст = Прочитать(Озвучка::Масштаб(проценты));
    // The announcement object keeps the text for a client that reads it later, while Сказать()
    // speaks it at the player's place.
    Объявить(текст);
    Сказать(текст);
}

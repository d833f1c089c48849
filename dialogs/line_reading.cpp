#include "dialogs/line_reading.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

class Чтец final : public QObject {
  public:
    Чтец(QDialog* диалог, QList<QWidget*> строки, std::function<void(QWidget*)> прочитана)
        : QObject(диалог), диалог_(диалог), строки_(std::move(строки)),
          прочитана_(std::move(прочитана)) {
        // Up and Down that the focused control leaves alone come up to the dialog; a push
        // button would take them for Tab and Shift+Tab, so it is asked first.
        диалог_->installEventFilter(this);
        for (auto* кнопка : диалог_->findChildren<QAbstractButton*>())
            if (!qobject_cast<QRadioButton*>(кнопка) && !кнопка->autoExclusive())
                кнопка->installEventFilter(this);
        for (auto* строка : строки_)
            строка->installEventFilter(this);
    }

    bool eventFilter(QObject* объект, QEvent* событие) override {
        if (событие->type() != QEvent::KeyPress) return false;
        auto* клавиша = static_cast<QKeyEvent*>(событие);
        auto* виджет = qobject_cast<QWidget*>(объект);
        const int номер = static_cast<int>(строки_.indexOf(виджет));
        if (номер >= 0) return ВТексте(номер, клавиша);
        const bool вверх = клавиша->key() == Qt::Key_Up, вниз = клавиша->key() == Qt::Key_Down;
        if (!(вверх || вниз) || (клавиша->modifiers() & ~Qt::KeypadModifier)) return false;
        QWidget* откуда = объект == диалог_ ? диалог_->focusWidget() : виджет;
        // A line that is itself focused sends its unused keys up too; an option of a group
        // sends those that find no option past the last.
        if (!откуда || строки_.contains(откуда) || qobject_cast<QRadioButton*>(откуда)) return false;
        const int куда = вниз ? Следующая(-1, 1) : Следующая(static_cast<int>(строки_.size()), -1);
        if (куда < 0) return false;
        откуда_ = откуда;
        Войти(куда, вниз);
        return true;
    }

  private:
    bool ВТексте(int номер, QKeyEvent* клавиша) {
        const bool простая = !(клавиша->modifiers() & ~Qt::KeypadModifier);
        auto* список = qobject_cast<QAbstractItemView*>(строки_[номер]);
        const int ряд = список ? список->currentIndex().row() : 0;
        const int рядов = список && список->model() ? список->model()->rowCount() : 1;
        switch (простая ? клавиша->key() : 0) {
        case Qt::Key_Up:
            if (список && ряд > 0) return false;
            if (int i = Следующая(номер, -1); i >= 0) Войти(i, false);
            return true;
        case Qt::Key_Down:
            if (список && ряд + 1 < рядов) return false;
            if (int i = Следующая(номер, 1); i >= 0) Войти(i, true);
            return true;
        case Qt::Key_Home:
            if (int i = Следующая(-1, 1); i >= 0) Войти(i, true);
            return true;
        case Qt::Key_End:
            if (int i = Следующая(static_cast<int>(строки_.size()), -1); i >= 0) Войти(i, false);
            return true;
        default:
            break;
        }
        // Every other key acts where the reading began, as if it had been pressed there.
        QWidget* цель = откуда_ ? откуда_.data() : диалог_.data();
        if (!цель) return false;
        цель->setFocus(Qt::OtherFocusReason);
        QKeyEvent копия(клавиша->type(), клавиша->key(), клавиша->modifiers(),
                        клавиша->nativeScanCode(), клавиша->nativeVirtualKey(),
                        клавиша->nativeModifiers(), клавиша->text(), клавиша->isAutoRepeat(),
                        static_cast<quint16>(клавиша->count()));
        QCoreApplication::sendEvent(цель, &копия);
        return true;
    }

    // The next line from номер on in the direction шаг that is shown, or -1.
    int Следующая(int номер, int шаг) const {
        for (int i = номер + шаг; i >= 0 && i < строки_.size(); i += шаг)
            if (строки_[i]->isVisible() && строки_[i]->isEnabled()) return i;
        return -1;
    }

    void Войти(int номер, bool сверху) {
        QWidget* строка = строки_[номер];
        // Set from here, whatever the line's own policy: Tab and a click still pass it over.
        строка->setFocus(Qt::OtherFocusReason);
        // A list's row is chosen once it has the focus, so that the row is read, not the list.
        if (auto* список = qobject_cast<QAbstractItemView*>(строка); список && список->model()) {
            const int рядов = список->model()->rowCount();
            if (рядов > 0)
                список->setCurrentIndex(список->model()->index(сверху ? 0 : рядов - 1, 0));
        }
        if (прочитана_) прочитана_(строка);
    }

    QPointer<QDialog> диалог_;
    QList<QWidget*> строки_;
    std::function<void(QWidget*)> прочитана_;
    QPointer<QWidget> откуда_;
};

} // namespace

void ЧитатьСтрелками(QDialog* диалог, QList<QWidget*> строки,
                     std::function<void(QWidget*)> прочитана) {
    new Чтец(диалог, std::move(строки), std::move(прочитана));
}

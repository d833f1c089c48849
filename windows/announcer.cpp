#include "windows/announcer.h"

#ifdef MIRVAK_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace {

#ifdef MIRVAK_ATSPI
QDBusArgument Приложение(const QDBusConnection& шина);
QString Путь(QAccessibleInterface* i);

// Qt 6.4's bridge sends a description change with the object, not the text, as its data, and
// Orca then speaks nothing. The same signal with the text goes out here, on the bridge's own
// connection, so it comes from the object Orca knows.
bool ОписаниеПоШине(QAccessibleInterface* i) {
    QDBusConnection шина(QStringLiteral("a11y"));
    if (!шина.isConnected()) return false;
    auto сигнал = QDBusMessage::createSignal(Путь(i), QStringLiteral("org.a11y.atspi.Event.Object"),
                                             QStringLiteral("PropertyChange"));
    сигнал << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(i->text(QAccessible::Description)))
           << QVariant::fromValue(Приложение(шина));
    return шина.send(сигнал);
}

QDBusArgument Приложение(const QDBusConnection& шина) {
    QDBusArgument приложение;
    приложение.beginStructure();
    приложение << шина.baseService() << QDBusObjectPath("/org/a11y/atspi/accessible/root");
    приложение.endStructure();
    return приложение;
}

QString Путь(QAccessibleInterface* i) {
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(i));
}
#endif

} // namespace

bool Объявитель::ВидимостьПоШине(QAccessibleInterface* i, bool видна) {
#ifdef MIRVAK_ATSPI
    QDBusConnection шина(QStringLiteral("a11y"));
    if (!i || !шина.isConnected()) return false;
    auto сигнал = QDBusMessage::createSignal(Путь(i), QStringLiteral("org.a11y.atspi.Event.Object"),
                                             QStringLiteral("StateChanged"));
    сигнал << QStringLiteral("showing") << (видна ? 1 : 0) << 0
           << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(Приложение(шина));
    return шина.send(сигнал);
#else
    (void)i;
    (void)видна;
    return false;
#endif
}

void Объявитель::ОписаниеИзменилось(QAccessibleInterface* i) {
    if (!i) return;
#ifdef MIRVAK_ATSPI
    if (ОписаниеПоШине(i)) return;
#endif
    QAccessibleEvent событие(i, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&событие);
}

void Объявитель::Описание(QAccessibleInterface* i) {
#ifdef MIRVAK_ATSPI
    if (!вТесте && ОписаниеПоШине(i)) return;
#endif
    отправить_(i, QAccessible::DescriptionChanged);
}

void Объявитель::Фокус(QAccessibleInterface* i, const QString& своё, const QString& сказать,
                       bool вернулся) {
    if (!i) return;
    const QAccessible::Id id = QAccessible::uniqueId(i);
    QString добавить = сказать;
    if (id == фокус_) {
        if (!сказать.isEmpty()) return Сказать(i, своё, сказать);
        // The focus comes back from a menu whose item said something: it is read with the cell.
        if (вернулся && !последнее_.isEmpty() && когда_.isValid() && когда_.elapsed() < 2000)
            добавить = последнее_;
    }
    фокус_ = id;
    последнее_ = добавить;
    if (!добавить.isEmpty()) когда_.start();
    сказано_ = добавить.isEmpty() ? QString() : своё + QStringLiteral(". ") + добавить;
    // While another object has the focus, a description change is only taken in, not spoken:
    // the focus that follows then reads the right one.
    if (!сказано_.isEmpty() || сказанные_.contains(id)) {
        Описание(i);
        if (сказано_.isEmpty())
            сказанные_.remove(id);
        else
            сказанные_.insert(id);
    }
    отправить_(i, QAccessible::Focus);
}

void Объявитель::Сказать(QAccessibleInterface* i, const QString& своё, const QString& текст) {
    if (!i || текст.isEmpty()) return;
    if (QAccessible::uniqueId(i) != фокус_) return Фокус(i, своё, текст);
    сказано_ = последнее_ = текст;
    когда_.start();
    сказанные_.insert(фокус_);
    Описание(i);
}

void Объявитель::Забыть(QAccessible::Id id) {
    сказанные_.remove(id);
    if (id == фокус_) {
        фокус_ = 0;
        сказано_.clear();
        последнее_.clear();
    }
}

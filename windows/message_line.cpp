#include "windows/message_line.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>

СтрокаОкна::СтрокаОкна(QWidget* родитель) : QLabel(родитель) {
    setObjectName(QStringLiteral("СтрокаСообщений"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // Presses go through to the board's drawing area, as on the counters.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Its name is what it says; what it is, a screen reader finds in the description.
    setAccessibleDescription(QCoreApplication::translate("СтрокаСообщений", "Сообщения"));
    // The desktop's font, as the menu bar has, not the board's bold one.
    // Each part set, so that none comes from the drawing area's bold font.
    QFont шрифт = QApplication::font();
    шрифт.setFamilies(шрифт.families().isEmpty() ? QStringList{шрифт.family()} : шрифт.families());
    шрифт.setPointSizeF(шрифт.pointSizeF());
    шрифт.setWeight(QFont::Normal);
    setFont(шрифт);
    hide();
}

QString СтрокаОкна::Текст(const СтрокаСообщений& строка) {
    QStringList части;
    for (const Сообщение& с : строка.Видимые()) {
        const QString шаблон = QCoreApplication::translate(с.контекст, с.шаблон);
        части << QString::fromStdString(Подставить(шаблон.toStdString(), с.части));
    }
    return части.join(QStringLiteral("  ·  "));
}

void СтрокаОкна::Показать(const СтрокаСообщений& строка) {
    const QString текст = Текст(строка);
    if (текст == text() && isVisibleTo(parentWidget()) == !текст.isEmpty()) return;
    setText(текст);
    setVisible(!текст.isEmpty());
    // A screen reader hears a changed line as it hears a changed name.
    QAccessibleEvent событие(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&событие);
}

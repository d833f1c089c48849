// The main window's line of messages, below the board: hidden while it has nothing to say.
#pragma once

#include "platform/message_line.h"

#include <QLabel>

class СтрокаОкна final : public QLabel {
  public:
    explicit СтрокаОкна(QWidget* родитель);
    // The messages of the line in the language of the installed translation.
    void Показать(const СтрокаСообщений& строка);
    // The same text, translated, for tests and for standard error.
    static QString Текст(const СтрокаСообщений& строка);
};

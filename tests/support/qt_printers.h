// Given to every widget test ahead of its own includes: GoogleTest prints a QString (and so a
// QStringList, an element at a time) as its text, where it would print the bytes of its storage.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& текст, std::ostream* поток) {
    *поток << '"' << текст.toStdString() << '"';
}

// Access keys by the key's place: a letter of either alphabet answers on any keyboard layout.
#pragma once

#include <QString>

class QKeyEvent;

// The letter of the other alphabet on the pressed key (0 for none): the one a shortcut or an
// access key written in that alphabet answers to on this layout.
char32_t ДругаяБуква(const QKeyEvent* e);

// Whether the access key of текст (the letter after its '&') is this letter, in either case.
bool БукваДоступа(const QString& текст, char32_t буква);

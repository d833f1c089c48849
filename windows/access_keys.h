// Access keys and shortcuts by the key's place: a letter of either alphabet answers on any
// keyboard layout.
#pragma once

#include "platform/key_places.h"

#include <QString>

class QKeyEvent;

// The letters of the other alphabets on the pressed key (0 for none): the ones a shortcut or an
// access key written in that alphabet answers to on this layout (ДругиеБуквыКлавиши).
БуквыМеста ДругиеБуквы(const QKeyEvent* e);

// The Latin letter the pressed key stands for in the game's shortcuts (ЛатинскаяБукваКлавиши).
char32_t ЛатинскаяБуква(const QKeyEvent* e);

// Whether the access key of текст (the letter after its '&') is this letter, in either case.
bool БукваДоступа(const QString& текст, char32_t буква);

/*
 * Turns a key event into a scan code and a key code, passes both to the platform's key tables to
 * find letters by the key's place, and compares a letter with a text's mnemonic.
 */
#include "windows/access_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

// The key's place as the table counts it (set 1 scan codes).
unsigned Скан(const QKeyEvent* e) {
#ifdef _WIN32
    return e->nativeScanCode() & 0xFFu;
#else
    // A code of 8 or less gives 0 instead of wrapping the unsigned subtraction: 38 becomes 30.
    return e->nativeScanCode() > 8 ? e->nativeScanCode() - 8 : 0; // X11 and Wayland: +8
#endif
}

} // namespace

БуквыМеста ДругиеБуквы(const QKeyEvent* e) {
    const int клавиша = e->key();
    // Qt's special keys lie above 0xFFFF (Escape is 0x01000000) and stand for no letter.
    if (клавиша <= 0 || клавиша > 0xFFFF) return {0, 0};
    return ДругиеБуквыКлавиши(Скан(e), static_cast<char32_t>(клавиша));
}

char32_t ЛатинскаяБуква(const QKeyEvent* e) {
    const int клавиша = e->key();
    if (клавиша <= 0 || клавиша > 0xFFFF) return 0;
    return ЛатинскаяБукваКлавиши(Скан(e), static_cast<char32_t>(клавиша));
}

bool БукваДоступа(const QString& текст, char32_t буква) {
    if (буква == 0 || буква > 0xFFFF) return false;
    const QKeySequence знак = QKeySequence::mnemonic(текст);
    return !знак.isEmpty() &&
           знак[0].key() == QChar(static_cast<char16_t>(буква)).toUpper().unicode();
}

/*
 * Finds the other alphabet's letter on a pressed key by its physical place, and compares such a
 * letter with a text's mnemonic.
 */
#include "windows/access_keys.h"

#include "platform/key_places.h"

#include <QKeyEvent>
#include <QKeySequence>

char32_t ДругаяБуква(const QKeyEvent* e) {
    const int клавиша = e->key();
    // Qt numbers Escape, arrows and other special keys above 0xFFFF; they carry no letter.
    if (клавиша <= 0 || клавиша > 0xFFFF) return 0;
#ifdef _WIN32
    const unsigned скан = e->nativeScanCode() & 0xFFu;
#else
    const unsigned скан = e->nativeScanCode() > 8 ? e->nativeScanCode() - 8 : 0; // X11: +8
#endif
    return БукваДругогоАлфавита(скан, static_cast<char32_t>(клавиша));
}

bool БукваДоступа(const QString& текст, char32_t буква) {
    if (буква == 0 || буква > 0xFFFF) return false;
    const QKeySequence знак = QKeySequence::mnemonic(текст);
    // Mnemonics hold the upper-case key, so the letter is raised too.
    return !знак.isEmpty() &&
           знак[0].key() == QChar(static_cast<char16_t>(буква)).toUpper().unicode();
}

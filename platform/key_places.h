// The letter keys by their place on a PC keyboard, whatever the layout: for each place, the
// Latin letter of the US layout and the Russian letter of the standard Russian one. Shortcuts
// and access keys use it to answer a key of another alphabet, so they work on every layout.
#pragma once

#include <optional>

struct БуквыМеста {
    char32_t латинская; // lower case
    char32_t русская;   // lower case
};

// The letters of the key with this scan code (set 1, as Windows gives it; X11 and Wayland key
// codes are these plus 8); nothing for a key that is no letter on either layout.
std::optional<БуквыМеста> БуквыКлавиши(unsigned скан);

// The letter of the other alphabet on the same key as буква (either case), or 0 when буква is
// none of the table's. On a Latin layout that is not the US one (QWERTZ), the Latin letter a
// key types need not be the one the table gives its place; use the scan code where there is one.
char32_t БукваДругогоАлфавита(unsigned скан, char32_t буква);

// Whether the layout that typed набрано on this key is of an alphabet other than the Latin one:
// набрано is a letter of another script (Cyrillic, Greek, Armenian, Georgian, Hebrew, Arabic…),
// or the mark such a layout puts on a letter's place (the Greek ';' on Q). A Latin layout's
// marks on letter places (AZERTY's ',' where US has M) are not: that key is no letter.
bool РаскладкаДругогоАлфавита(unsigned скан, char32_t набрано);

// The Latin letter a key stands for in the game's shortcuts (lower case, 0 for none): the
// letter it types on a Latin layout, the letter of its place on a layout of another alphabet.
char32_t ЛатинскаяБукваКлавиши(unsigned скан, char32_t набрано);

// The letters a key answers to in the menus' access keys besides its own: the other alphabet's
// on the Latin and the Russian layouts (БукваДругогоАлфавита), both of its place on a layout
// of a third alphabet. 0 where there is none.
БуквыМеста ДругиеБуквыКлавиши(unsigned скан, char32_t набрано);

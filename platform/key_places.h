// The letter keys by their place on a PC keyboard, whatever the layout: for each place, the
// Latin letter of the US layout and the Russian letter of the standard Russian one. Shortcuts
// and access keys use it to answer a key of the other alphabet, so they work on every layout.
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

/*
 * Finds the other alphabet's letter for a key by searching one table of scan codes with their
 * Latin and Russian letters. The scan code is tried first, because it names the key itself; the
 * letter alone is looked up only when the code settles nothing.
 */
#include "platform/key_places.h"

#include <array>

namespace {

struct Место {
    unsigned скан;
    char32_t латинская;
    char32_t русская;
};

// ЙЦУКЕН over QWERTY, row by row.
constexpr std::array<Место, 33> места{{
    {16, U'q', U'й'}, {17, U'w', U'ц'}, {18, U'e', U'у'}, {19, U'r', U'к'}, {20, U't', U'е'},
    {21, U'y', U'н'}, {22, U'u', U'г'}, {23, U'i', U'ш'}, {24, U'o', U'щ'}, {25, U'p', U'з'},
    {26, U'[', U'х'}, {27, U']', U'ъ'}, {30, U'a', U'ф'}, {31, U's', U'ы'}, {32, U'd', U'в'},
    {33, U'f', U'а'}, {34, U'g', U'п'}, {35, U'h', U'р'}, {36, U'j', U'о'}, {37, U'k', U'л'},
    {38, U'l', U'д'}, {39, U';', U'ж'}, {40, U'\'', U'э'}, {41, U'`', U'ё'}, {44, U'z', U'я'},
    {45, U'x', U'ч'}, {46, U'c', U'с'}, {47, U'v', U'м'}, {48, U'b', U'и'}, {49, U'n', U'т'},
    {50, U'm', U'ь'}, {51, U',', U'б'}, {52, U'.', U'ю'},
}};

// In both alphabets a capital lies 32 below its small letter; Ё stands outside the А–Я range and
// needs its own line.
char32_t Строчная(char32_t б) {
    if (б >= U'A' && б <= U'Z') return б + 32;
    if (б >= U'А' && б <= U'Я') return б + 32;
    if (б == U'Ё') return U'ё';
    return б;
}

} // namespace

std::optional<БуквыМеста> БуквыКлавиши(unsigned скан) {
    for (const auto& м : места)
        if (м.скан == скан) return БуквыМеста{м.латинская, м.русская};
    return std::nullopt;
}

char32_t БукваДругогоАлфавита(unsigned скан, char32_t буква) {
    буква = Строчная(буква);
    if (const auto б = БуквыКлавиши(скан)) {
        // The key's own letter says which alphabet the layout types; the other is the answer.
        if (буква == б->русская) return б->латинская;
        // Any ASCII character counts as a Latin layout's, even if the table has another here: on
        // QWERTZ, z with scan code 21 gives н, while without a scan code z gives я.
        if (буква != 0 && буква < 0x80) return б->русская;
    }
    for (const auto& м : места) {
        if (м.латинская == буква) return м.русская;
        if (м.русская == буква) return м.латинская;
    }
    return 0;
}

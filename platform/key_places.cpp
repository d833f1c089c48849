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

// The marks that layouts of other alphabets put on the places of letters, where no Latin
// layout puts the same mark: Greek's ';' on Q, Hebrew's '/' on Q and ''' on W. (Dvorak's '''
// is on Q, not W; AZERTY's ',' on M and Dvorak's ',' on W are a Latin layout's marks.)
struct Знак {
    unsigned скан;
    char32_t знак;
};
constexpr std::array<Знак, 4> знакиДругихАлфавитов{{
    {16, U';'}, {16, U':'}, {16, U'/'}, {17, U'\''},
}};

// In both alphabets a capital lies 32 below its small letter; Ё stands outside the А–Я range and
// needs its own line.
char32_t Строчная(char32_t б) {
    if (б >= U'A' && б <= U'Z') return б + 32;
    if (б >= U'А' && б <= U'Я') return б + 32;
    if (б == U'Ё') return U'ё';
    return б;
}

bool Латинская(char32_t б) {
    б = Строчная(б);
    return (б >= U'a' && б <= U'z') || (б >= 0xC0 && б <= 0x24F && б != 0xD7 && б != 0xF7) ||
           (б >= 0x1E00 && б <= 0x1EFF);
}

bool Русская(char32_t б) {
    б = Строчная(б);
    return (б >= U'а' && б <= U'я') || б == U'ё';
}

// A letter of a script the layouts of other alphabets type: Greek, Cyrillic, Armenian, Hebrew,
// Arabic, Georgian (the blocks' letters; their few marks make no shortcut either way).
bool БукваДругогоПисьма(char32_t б) {
    return (б >= 0x370 && б <= 0x3FF) || (б >= 0x400 && б <= 0x52F) || (б >= 0x531 && б <= 0x587) ||
           (б >= 0x5D0 && б <= 0x5EA) || (б >= 0x620 && б <= 0x6FF) || (б >= 0x10A0 && б <= 0x10FF) ||
           (б >= 0x1C90 && б <= 0x1CBF);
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

bool РаскладкаДругогоАлфавита(unsigned скан, char32_t набрано) {
    if (БукваДругогоПисьма(набрано)) return true;
    for (const auto& з : знакиДругихАлфавитов)
        if (з.скан == скан && з.знак == набрано) return true;
    return false;
}

char32_t ЛатинскаяБукваКлавиши(unsigned скан, char32_t набрано) {
    if (набрано < 0x80 && Латинская(набрано)) return Строчная(набрано);
    if (!РаскладкаДругогоАлфавита(скан, набрано)) return 0;
    if (const auto б = БуквыКлавиши(скан)) return Латинская(б->латинская) ? б->латинская : 0;
    // No place (a synthesised key): a Russian letter still names its key.
    const char32_t другая = Русская(набрано) ? БукваДругогоАлфавита(0, набрано) : 0;
    return Латинская(другая) ? другая : 0;
}

БуквыМеста ДругиеБуквыКлавиши(unsigned скан, char32_t набрано) {
    if (РаскладкаДругогоАлфавита(скан, набрано) && !Русская(набрано)) {
        if (const auto б = БуквыКлавиши(скан)) return *б;
        return {0, 0};
    }
    const char32_t другая = БукваДругогоАлфавита(скан, набрано);
    if (Русская(набрано)) return {другая, 0};
    return {0, другая};
}

// Reading the field size dialog's three boxes, with no window in sight, so it can be fuzzed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Главный {

// The box an entry came from, in the dialog's order.
enum class ПолеВвода { Высота, Ширина, ЧислоМин };

// What OK hands to УстановитьРазмерПоля: width 1..30, height 1..24, mines 10..32767.
struct РазмерИзВвода {
    int ширина;
    int высота;
    int мины;
};

// The first box whose entry is refused, and the message to show the player (UTF-8).
struct ОтказВвода {
    ПолеВвода поле;
    std::string сообщение;
    const char* шаблон; // сообщение, marked for translation in the context "Dialog"
};

// The name of a box as its label shows it: "Высота", "Ширина", "Число мин".
std::string_view ИмяПоля(ПолеВвода поле);

// A whole number 0..32767, blanks allowed before and after the digits (spaces, tabs, line
// ends, no-break spaces: what a paste brings);
// anything else (empty, a sign, a fraction, a larger number) gives nothing.
std::optional<int> ЦелоеИзПоля(std::string_view текст);

// A board's number as typed in Номер поля: digits only, 0..18446744073709551615 (every seed
// --seed takes), blanks allowed before and after as for ЦелоеИзПоля; anything else gives
// nothing.
std::optional<std::uint64_t> НомерИзПоля(std::string_view текст);

// The texts of the height, width and mines boxes, then the dialog's own caps: a 0 in height
// or width gives the 8 × 8 board, width at most 30, height at most 24, mines at least 10.
std::variant<РазмерИзВвода, ОтказВвода>
ПрочитатьРазмер(std::string_view высота, std::string_view ширина, std::string_view мины);

} // namespace Главный

// The program's command line: --seed N, --help, --version, and Qt's own options, which are
// handed on to Qt; anything else is an error.
#pragma once

#include "platform/texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ПараметрыЗапуска {
    std::optional<std::uint64_t> семя;
    bool справка = false;
    bool версия = false;
    std::string ошибка;              // set when the line cannot be understood, naming the argument
    Сообщение текстОшибки;           // ошибка, to be translated
    std::vector<std::string> прочие; // Qt's options with their values, in their order
};

ПараметрыЗапуска РазобратьКоманднуюСтроку(const std::vector<std::string>& аргументы);

// The context of the command line's texts for translation.
inline constexpr const char* КонтекстКоманднойСтроки = "КоманднаяСтрока";

// One line: "Usage: mirvak ...", without its line end (a template, for translation).
const char* ТекстИспользования();
// What --help prints after the usage line (a template, for translation).
const char* ТекстСправки();

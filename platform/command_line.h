// The program's command line: --seed N, --help, --version, and Qt's own options, which are
// handed on to Qt; anything else is an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ПараметрыЗапуска {
    std::optional<std::uint64_t> семя;
    bool справка = false;
    bool версия = false;
    std::string ошибка;              // set when the line cannot be understood, naming the argument
    std::vector<std::string> прочие; // Qt's options with their values, in their order
};

ПараметрыЗапуска РазобратьКоманднуюСтроку(const std::vector<std::string>& аргументы);

// One line: "Usage: mirvak ...".
std::string ТекстИспользования();
std::string ТекстСправки();

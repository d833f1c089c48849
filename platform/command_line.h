// The program's command line: --seed N, --help, --version; the rest is left to Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ПараметрыЗапуска {
    std::optional<std::uint64_t> семя;
    bool справка = false;
    bool версия = false;
    std::string ошибка;              // set when the line cannot be understood
    std::vector<std::string> прочие; // for Qt (its own single-dash options)
};

ПараметрыЗапуска РазобратьКоманднуюСтроку(const std::vector<std::string>& аргументы);

std::string ТекстСправки();

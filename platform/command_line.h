// The program's command line: --seed N, --help, --version; the rest is left to Qt.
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
    std::string ошибка;              // set when the line cannot be understood
    Сообщение текстОшибки;           // ошибка, to be translated
    std::vector<std::string> прочие; // for Qt (its own single-dash options)
};

ПараметрыЗапуска РазобратьКоманднуюСтроку(const std::vector<std::string>& аргументы);

// The --help text (a template without parts, for translation).
const char* ТекстСправки();

// The context of the command line's texts.
inline constexpr const char* КонтекстКоманднойСтроки = "КоманднаяСтрока";

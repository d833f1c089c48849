// Texts for the player from the Qt-free code: a template in the source language (Russian) with
// %1..%9 for its parts. The Qt side translates the template (Переводы, windows/language.h) and
// fills in the same parts; lupdate finds the templates by the marker below.
#pragma once

#include "core/tr_noop.h"

#include <string>
#include <string_view>
#include <vector>

struct Сообщение {
    const char* контекст = "";
    const char* шаблон = "";        // a literal marked by MIRVAK_TR_NOOP(контекст, ...)
    std::vector<std::string> части; // numbers, paths, the system's words: never translated

    // The text in the player's language: the source language until the window side has set a
    // translator (УстановитьПереводчик); the lines of standard error use it.
    std::string Текст() const;
};

// A line of a file as a message shows it: in «», at most 40 characters, then "…"; a control
// character and each byte that is not UTF-8 written as \xNN, so a damaged or binary file still
// gives a short, readable line. The one rule of every file's messages.
std::string Цитата(std::string_view текст);

// Gives шаблон (a MIRVAK_TR_NOOP literal) of контекст in the player's language, or nullptr to
// keep it as it is.
using Переводчик = std::string (*)(const char* контекст, const char* шаблон);
// Set once at the start, before any text of the Qt-free code is made; nullptr goes back to the
// source language.
void УстановитьПереводчик(Переводчик переводчик);

// A template of контекст with its parts, in the player's language (Сообщение::Текст()).
std::string ТекстИгрока(const char* контекст, const char* шаблон,
                        const std::vector<std::string>& части = {});

// шаблон with %1..%9 replaced by части[0..8] in one pass (a part's own "%2" stays as it is);
// a number without its part and "%%" stay as written.
std::string Подставить(std::string_view шаблон, const std::vector<std::string>& части);

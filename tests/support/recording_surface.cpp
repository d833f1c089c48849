/*
 * Writes drawing calls down as text, in the order they come, so that a test can compare a whole
 * drawing with a list of strings. The overrides format their numbers through Число and Цвет and
 * append to вызовы, which nothing here empties; Только then picks out one kind of call. Asking for
 * the background colour leaves no line.
 */
#include "tests/support/recording_surface.h"

#include <cstdio>

namespace {
std::string Число(float v) {
    char буфер[32];
    // %g drops trailing zeros, so 300.0f is written "300", and keeps six significant digits, so a
    // larger number is rounded.
    std::snprintf(буфер, sizeof буфер, "%g", static_cast<double>(v));
    return буфер;
}
std::string Цвет(Графический::Цвет c) {
    char буфер[16];
    // Padded to six digits: 0xFF becomes "0000FF".
    std::snprintf(буфер, sizeof буфер, "%06X", c);
    return буфер;
}
} // namespace

void ЗаписьПоверхности::Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
                              Графический::Вид вид) {
    const char* слово = вид == Графический::Вид::Линия   ? "line"
                        : вид == Графический::Вид::Рамка ? "box"
                                                         : "fill";
    вызовы.push_back(std::string(слово) + " " + Число(x1) + " " + Число(y1) + " " + Число(x2) +
                     " " + Число(y2) + " " + Цвет(цвет));
}

void ЗаписьПоверхности::Точка(float x, float y, Графический::Цвет цвет) {
    вызовы.push_back("point " + Число(x) + " " + Число(y) + " " + Цвет(цвет));
}

void ЗаписьПоверхности::ЦветТекста(Графический::Цвет цвет) {
    вызовы.push_back("textcolour " + Цвет(цвет));
}

void ЗаписьПоверхности::Печать(std::int16_t значение) {
    вызовы.push_back("print " + std::to_string(значение));
}

void ЗаписьПоверхности::Очистить() {
    вызовы.push_back("clear");
}

void ЗаписьПоверхности::Картинка(Графический::Рисунок рисунок, float x1, float y1, float x2,
                                 float y2) {
    const char* имя = рисунок == Графический::Рисунок::Флаг     ? "flag"
                      : рисунок == Графический::Рисунок::Мина   ? "mine"
                      : рисунок == Графический::Рисунок::Вопрос ? "question"
                                                                : "cross";
    вызовы.push_back(std::string("picture ") + имя + " " + Число(x1) + " " + Число(y1) + " " +
                     Число(x2) + " " + Число(y2));
}

std::vector<std::string> ЗаписьПоверхности::Только(const std::string& слово) const {
    std::vector<std::string> найдено;
    // The blank after the word keeps a longer word with the same beginning out. A call without
    // arguments, such as "clear", has no blank to match and needs the second test.
    for (const auto& в : вызовы)
        if (в.compare(0, слово.size() + 1, слово + " ") == 0 || в == слово) найдено.push_back(в);
    return найдено;
}

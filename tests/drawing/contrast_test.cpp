// The count colours of the modern look: readable on an open cell, and apart from each other
// for the eye with and without the common colour-vision deficiencies.
#include "drawing/contrast.h"
#include "drawing/modern_look.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

using namespace Графический;

TEST(Контраст, ИзвестныеПары) {
    struct Случай {
        Цвет a, b;
        double контраст;
    };
    for (const auto& с : {Случай{RGB(0, 0, 0), RGB(255, 255, 255), 21.0},
                          Случай{RGB(255, 255, 255), RGB(0, 0, 0), 21.0},
                          Случай{RGB(128, 128, 128), RGB(128, 128, 128), 1.0},
                          // Pure red and blue differ in luminance although both are "strong".
                          Случай{RGB(255, 0, 0), RGB(255, 255, 255), 3.998},
                          Случай{RGB(0, 0, 255), RGB(255, 255, 255), 8.592},
                          Случай{RGB(0, 255, 0), RGB(192, 192, 192), 1.326}}) {
        EXPECT_NEAR(Контраст(с.a, с.b), с.контраст, 0.002) << std::hex << с.a << " on " << с.b;
    }
}

TEST(Контраст, ВосьмьЦветовЧиселЧитаютсяНаОткрытойКлетке) {
    for (std::int16_t n = 1; n <= 8; ++n) {
        const double к = Контраст(Современный::ЦветЧисла(n), Современный::Открытая);
        EXPECT_GE(к, 4.5) << "count " << n;
        std::printf("count %d: %.2f : 1\n", n, к);
    }
    // The classic look's 2 and 4, which this look was made for, fall far short on the face grey.
    EXPECT_LT(Контраст(RGB(0, 255, 0), RGB(240, 240, 240)), 1.5);
    EXPECT_LT(Контраст(RGB(255, 255, 0), RGB(240, 240, 240)), 1.2);
}

// CIELAB of a colour as a viewer with a colour-vision deficiency sees it: the simulation of
// Machado, Oliveira and Fernandes (2009) at full severity, in linear RGB.
using Матрица = std::array<std::array<double, 3>, 3>;
constexpr Матрица Обычное = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Матрица Протанопия = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Матрица Дейтеранопия = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Матрица Тританопия = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

double Линейная(std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::array<double, 3> Lab(Цвет цвет, const Матрица& м) {
    const double in[3] = {Линейная(цвет & 0xFF), Линейная((цвет >> 8) & 0xFF),
                          Линейная((цвет >> 16) & 0xFF)};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(м[i][0] * in[0] + м[i][1] * in[1] + м[i][2] * in[2], 0.0, 1.0);
    const double X = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double Y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double Z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

TEST(Контраст, ЦветаЧиселРазличимыПриНарушенияхЦветоощущения) {
    struct Зрение {
        const char* имя;
        const Матрица& м;
    };
    // CIE76 ΔE: about 2 is just noticeable; 15 is a plain difference at a glance.
    constexpr double Порог = 15.0;
    for (const auto& з : {Зрение{"normal", Обычное}, Зрение{"protanopia", Протанопия},
                          Зрение{"deuteranopia", Дейтеранопия},
                          Зрение{"tritanopia", Тританопия}}) {
        double меньшее = 1e9;
        for (std::int16_t a = 1; a <= 8; ++a)
            for (std::int16_t b = static_cast<std::int16_t>(a + 1); b <= 8; ++b) {
                const auto la = Lab(Современный::ЦветЧисла(a), з.м);
                const auto lb = Lab(Современный::ЦветЧисла(b), з.м);
                const double d = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
                меньшее = std::min(меньшее, d);
                EXPECT_GE(d, Порог) << з.имя << ": counts " << a << " and " << b;
            }
        std::printf("%s: closest pair of counts ΔE %.1f\n", з.имя, меньшее);
    }
}

TEST(Контраст, ЧислоВнеДиапазонаЧитаемо) {
    for (int n : {0, 9, -1})
        EXPECT_GE(Контраст(Современный::ЦветЧисла(static_cast<std::int16_t>(n)), Современный::Открытая), 4.5)
            << n;
}

} // namespace

namespace {

TEST(Контраст, КурсорЗаметенНаЛюбойКлеткеОбоихВидов) {
    // Every colour a cell shows where the cursor's outline lies, in both looks; the classic open
    // cell is the desktop's face colour, so the greys of the common desktops stand for it.
    const struct {
        const char* что;
        Цвет цвет;
    } клетки[] = {
        {"classic closed", ТёмноСиний},
        {"classic flag", Красный},
        {"classic mine after a loss", Оливковый},
        {"classic open, Windows face", RGB(240, 240, 240)},
        {"classic open, Fusion face", RGB(239, 239, 239)},
        {"classic open, old face", RGB(192, 192, 192)},
        {"classic open, white", RGB(255, 255, 255)},
        {"modern closed", Современный::Закрытая},
        {"modern open", Современный::Открытая},
        {"modern raised edge", Современный::Блик},
        {"modern shadow", Современный::Тень},
        {"modern margin", Современный::Фон},
        {"modern grid", Современный::Сетка},
        {"modern opened mine", Современный::Подрыв},
    };
    for (const auto& к : клетки) {
        const double контраст = КонтрастКурсора(к.цвет);
        EXPECT_GE(контраст, 3.0) << к.что;
        std::printf("cursor on %s: %.2f : 1\n", к.что, контраст);
    }
    // The yellow alone, as the cursor was drawn, fades on the modern look's open cell.
    EXPECT_LT(Контраст(КурсорСнаружи, Современный::Открытая), 1.2);
    // And on any colour at all, whatever the desktop's face colour is.
    double хуже = 21;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15)
                хуже = std::min(хуже, КонтрастКурсора(RGB(r, g, b)));
    EXPECT_GE(хуже, 4.0);
}

} // namespace

// Finds the given wave files, in their order, in a recording of what a sound device played
// (signed 16-bit, stereo, 44,100 Hz, as the tests record a sound server's monitor), and checks
// each one: its own sound (correlation with the file, resampled by the tests' own resampler),
// whole (its first and last audible sample where the file's are, within 2 ms), and nothing
// heard but them (a sound doubled, or one not asked for).
// Usage: mirvak_sound_match RECORDING WAVE...   Prints a line a sound; exit status 1 on a fault.
#include "tests/sound/reference_resampler.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int частота = 44100;
constexpr double допуск = 0.002; // seconds, at either end of a sound

std::string Прочитать(const char* путь) {
    std::ifstream f(путь, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::uint32_t Число(const std::string& s, std::size_t где, int байтов) {
    std::uint32_t v = 0;
    for (int i = 0; i < байтов; ++i)
        v |= std::uint32_t{static_cast<unsigned char>(s[где + i])} << (8 * i);
    return v;
}

// A 16-bit PCM wave file, its channels mixed to one, at its own rate.
std::optional<std::vector<double>> Волна(const char* путь, int& своя) {
    const std::string s = Прочитать(путь);
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    int каналов = 0, бит = 0;
    for (std::size_t i = 12; i + 8 <= s.size();) {
        const std::string имя = s.substr(i, 4);
        const std::uint32_t длина = Число(s, i + 4, 4);
        const std::size_t начало = i + 8;
        if (начало + длина > s.size()) return std::nullopt;
        if (имя == "fmt ") {
            if (Число(s, начало, 2) != 1) return std::nullopt;
            каналов = static_cast<int>(Число(s, начало + 2, 2));
            своя = static_cast<int>(Число(s, начало + 4, 4));
            бит = static_cast<int>(Число(s, начало + 14, 2));
        } else if (имя == "data") {
            if (бит != 16 || каналов < 1) return std::nullopt;
            std::vector<double> x(длина / 2 / каналов);
            for (std::size_t k = 0; k < x.size(); ++k) {
                double сумма = 0;
                for (int c = 0; c < каналов; ++c)
                    сумма += static_cast<std::int16_t>(
                        Число(s, начало + 2 * (k * каналов + c), 2));
                x[k] = сумма / каналов / 32768.0;
            }
            return x;
        }
        i = начало + длина + (длина & 1);
    }
    return std::nullopt;
}

double Мс(std::size_t отсчётов) { return 1000.0 * double(отсчётов) / частота; }

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mirvak_sound_match RECORDING WAVE...\n");
        return 2;
    }
    const std::string запись = Прочитать(argv[1]);
    const std::size_t кадров = запись.size() / 4;
    std::vector<double> левый(кадров), правый(кадров);
    for (std::size_t i = 0; i < кадров; ++i) {
        левый[i] = static_cast<std::int16_t>(Число(запись, 4 * i, 2)) / 32768.0;
        правый[i] = static_cast<std::int16_t>(Число(запись, 4 * i + 2, 2)) / 32768.0;
    }
    std::printf("recorded %.1f ms\n", Мс(кадров));
    bool всё = true;
    std::size_t позиция = 0;
    double порог = 1;
    for (int a = 2; a < argc; ++a) {
        int своя = 0;
        const auto волна = Волна(argv[a], своя);
        if (!волна || своя <= 0) {
            std::fprintf(stderr, "%s: not a 16-bit PCM wave file\n", argv[a]);
            return 2;
        }
        const std::vector<double> ждём = Эталон::Передискретизовать(*волна, своя, частота);
        double пик = 0;
        for (double v : ждём)
            пик = std::max(пик, std::abs(v));
        // Audible: above a fiftieth of the sound's peak, far above what rounding leaves.
        порог = std::min(порог, 0.02 * пик);
        const double слышно = 0.02 * пик;
        std::size_t первыйЖдём = ждём.size(), последнийЖдём = 0;
        for (std::size_t i = 0; i < ждём.size(); ++i)
            if (std::abs(ждём[i]) > слышно) {
                первыйЖдём = std::min(первыйЖдём, i);
                последнийЖдём = i;
            }
        // The next audible sample is where this sound should begin.
        std::size_t начало = позиция;
        while (начало < кадров && std::abs(левый[начало]) <= слышно)
            ++начало;
        if (начало == кадров) {
            std::printf("FAULT: %s not heard (nothing after %.1f ms)\n", argv[a], Мс(позиция));
            всё = false;
            continue;
        }
        // Aligned by correlation, within 30 ms of where its first audible sample would put it.
        const std::size_t шаг = static_cast<std::size_t>(0.03 * частота);
        const std::size_t от = начало > первыйЖдём + шаг ? начало - первыйЖдём - шаг : 0;
        const std::size_t до = std::min(начало - std::min(начало, первыйЖдём) + шаг, кадров);
        double лучшая = -2;
        std::size_t сдвиг = от;
        for (std::size_t s = от; s <= до; ++s) {
            double ab = 0, bb = 0;
            for (std::size_t i = 0; i < ждём.size() && s + i < кадров; ++i) {
                ab += левый[s + i] * ждём[i];
                bb += левый[s + i] * левый[s + i];
            }
            const double r = bb > 0 ? ab / std::sqrt(bb) : 0;
            if (r > лучшая) {
                лучшая = r;
                сдвиг = s;
            }
        }
        const std::vector<double> слева(левый.begin() + static_cast<std::ptrdiff_t>(сдвиг),
                                        левый.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                            кадров, сдвиг + ждём.size())));
        const std::vector<double> справа(правый.begin() + static_cast<std::ptrdiff_t>(сдвиг),
                                         правый.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                              кадров, сдвиг + ждём.size())));
        const double сходство = std::min(Эталон::Корреляция(слева, ждём),
                                         Эталон::Корреляция(справа, ждём));
        // What was heard of it: from its first audible sample to its last, up to 50 ms past
        // the file's end (a later sound starts after a quiet stretch the tests wait for).
        const std::size_t конецОкна =
            std::min(кадров, сдвиг + ждём.size() + static_cast<std::size_t>(0.05 * частота));
        std::size_t последний = начало;
        for (std::size_t i = начало; i < конецОкна; ++i)
            if (std::abs(левый[i]) > слышно) последний = i;
        const double началоМс = Мс(начало) - Мс(сдвиг + первыйЖдём);
        const double конецМс = Мс(последний) - Мс(сдвиг + последнийЖдём);
        const bool целый = std::abs(началоМс) <= 1000 * допуск && std::abs(конецМс) <= 1000 * допуск;
        const bool тот = сходство > 0.99;
        std::printf("%s %s at %.1f ms: heard %.1f of %.1f ms (start %+.1f, end %+.1f), "
                    "correlation %.4f\n",
                    целый && тот ? "ok" : "FAULT:", argv[a], Мс(начало),
                    Мс(последний - начало), Мс(последнийЖдём - первыйЖдём), началоМс, конецМс,
                    сходство);
        всё = всё && целый && тот;
        позиция = конецОкна;
    }
    // Anything audible after the last sound was not asked for.
    for (std::size_t i = позиция; i < кадров; ++i)
        if (std::abs(левый[i]) > порог || std::abs(правый[i]) > порог) {
            std::printf("FAULT: a sound not asked for at %.1f ms\n", Мс(i));
            всё = false;
            break;
        }
    return всё ? 0 : 1;
}

/*
 * Turns one 64-bit seed into a repeatable stream of floats. Засеять chooses the seed and resets
 * the state, and each Следующее then moves that state one step on, so a value depends only on the
 * seed and on how many were drawn since.
 */
#include "core/random.h"

#include <chrono>
#include <ctime>

ГенераторСлучайных::ГенераторСлучайных(std::optional<std::uint64_t> семя) : постоянноеСемя_(семя) {
    Засеять();
}

void ГенераторСлучайных::Засеять() {
    // A number left by СледующимНомером wins over the fixed seed. Clearing it below makes it serve
    // one seeding only.
    const auto заданный = следующий_ ? следующий_ : постоянноеСемя_;
    следующий_.reset();
    задан_ = заданный.has_value();
    ЗасеятьЧислом(заданный ? *заданный : СекундыСПолуночи());
}

void ГенераторСлучайных::ЗасеятьЧислом(std::uint64_t семя) {
    номер_ = семя;
    состояние_ = семя;
}

float ГенераторСлучайных::Следующее() {
    // splitmix64: every seed, 0 included, gives a well-mixed sequence.
    std::uint64_t z = (состояние_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // 24 bits fill a float's mantissa exactly, so the result is uniform and never 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

std::uint64_t СекундыСПолуночи() {
    using namespace std::chrono;
    const auto сейчас = system_clock::now();
    const std::time_t t = system_clock::to_time_t(сейчас);
    std::tm местное{};
#ifdef _WIN32
    localtime_s(&местное, &t);
#else
    localtime_r(&t, &местное);
#endif
    // Both parts come from one clock reading, so they belong to the same second: 00:01:02.5 gives
    // 62 * 1000000 + 500000 = 62500000.
    const auto микро = duration_cast<microseconds>(сейчас.time_since_epoch()).count() % 1000000;
    const std::uint64_t секунды = static_cast<std::uint64_t>(местное.tm_hour) * 3600u +
                                  static_cast<std::uint64_t>(местное.tm_min) * 60u +
                                  static_cast<std::uint64_t>(местное.tm_sec);
    return секунды * 1000000u + static_cast<std::uint64_t>(микро);
}

// The game's random source: reproducible from a seed, or seeded by the time of day.
#pragma once

#include "core/ports.h"

#include <cstdint>
#include <optional>

class ГенераторСлучайных final : public Случайные {
  public:
    // With a seed, every new game starts the same sequence; without, the time of day decides.
    explicit ГенераторСлучайных(std::optional<std::uint64_t> семя = std::nullopt);
    void Засеять() override;
    float Следующее() override;
    void ЗасеятьЧислом(std::uint64_t семя);

  private:
    std::optional<std::uint64_t> постоянноеСемя_;
    std::uint64_t состояние_ = 0;
};

// Seconds since local midnight, with the fraction kept as microseconds.
std::uint64_t СекундыСПолуночи();

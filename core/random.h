// The game's random source: reproducible from a seed, or seeded by the time of day. Integer
// arithmetic only, so a seed gives the same values on every machine, compiler and build.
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
    std::uint64_t Номер() const override { return номер_; }
    bool НомерЗадан() const override { return задан_; }
    void СледующимНомером(std::uint64_t номер) override { следующий_ = номер; }
    std::unique_ptr<Случайные> Копия() const override {
        return std::make_unique<ГенераторСлучайных>(*this);
    }
    void Взять(const Случайные& копия) override {
        if (const auto* г = dynamic_cast<const ГенераторСлучайных*>(&копия)) *this = *г;
    }

  private:
    std::optional<std::uint64_t> постоянноеСемя_;
    std::optional<std::uint64_t> следующий_;
    std::uint64_t состояние_ = 0;
    std::uint64_t номер_ = 0;
    bool задан_ = false;
};

// Seconds since local midnight, with the fraction kept as microseconds.
std::uint64_t СекундыСПолуночи();

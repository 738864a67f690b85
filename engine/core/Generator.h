// The engine's pseudo-random generator: a 24-bit linear congruential sequence
// turned into single-precision numbers. Every value is a multiple of 2^-24,
// exactly representable as a float, so r is always strictly below 1. Before
// the first reseed the sequence is the same at every launch.
#pragma once

#include <cstdint>
#include <functional>

#include "Platform.h"

namespace kvod {

class Generator final : public RandomSource {
  public:
    static constexpr std::uint32_t kInitialState = 0x3A5F1u;

    // clockSeconds supplies the seed for reseedFromClock.
    explicit Generator(std::function<double()> clockSeconds);

    float next() override;
    void reseedFromClock() override;
    void reseed(double seconds);

    std::uint32_t state() const { return state_; }

  private:
    std::function<double()> clock_;
    std::uint32_t state_ = kInitialState;
};

}  // namespace kvod

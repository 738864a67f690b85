// The engine's pseudo-random generator: a 64-bit counter passed through a
// mixing function, whose top 24 bits become a single-precision number. Every
// value is a multiple of 2^-24, exactly representable as a float, so r is
// always strictly below 1. Before the first reseed the sequence is the same at
// every launch.
//
// A reseed folds the clock reading into the running state instead of
// replacing it: reseeds made microseconds apart, as the question screen's
// creation makes them, would otherwise start sequences whose first numbers
// are related, and the slot of the answer would follow the question drawn.
#pragma once

#include <cstdint>
#include <functional>

#include "Platform.h"

namespace kvod {

class Generator final : public RandomSource {
  public:
    static constexpr std::uint64_t kInitialState = 0x3A5F1C2D9E8B7064ull;

    // clockSeconds supplies the reading for reseedFromClock.
    explicit Generator(std::function<double()> clockSeconds);

    float next() override;
    void reseedFromClock() override;
    void reseed(double seconds);

    // The number a mixed 64-bit value stands for: its top 24 bits over 2^24.
    static float toUnit(std::uint64_t mixed);

  private:
    std::function<double()> clock_;
    std::uint64_t state_ = kInitialState;
};

}  // namespace kvod

#include "Generator.h"

#include <bit>
#include <utility>

namespace kvod {

namespace {
constexpr std::uint32_t kMask = 0xFFFFFFu;
// Multiplier = 1 (mod 4) and an odd increment give the full period of 2^24.
constexpr std::uint32_t kMultiplier = 0x2F4A85u;
constexpr std::uint32_t kIncrement = 0x09E3B1u;
}  // namespace

Generator::Generator(std::function<double()> clockSeconds) : clock_(std::move(clockSeconds)) {}

float Generator::next() {
    state_ = (state_ * kMultiplier + kIncrement) & kMask;
    return static_cast<float>(state_) / 16777216.0f;
}

void Generator::reseedFromClock() { reseed(clock_ ? clock_() : 0.0); }

void Generator::reseed(double seconds) {
    // Fold all bits of the clock reading, fractions included, into the state,
    // so that two reseeds a millisecond apart start different sequences.
    const auto bits = std::bit_cast<std::uint64_t>(seconds);
    std::uint64_t mixed = bits ^ (bits >> 29) ^ (bits >> 47);
    mixed *= 0x9E3779B97F4A7C15ull;
    state_ = static_cast<std::uint32_t>(mixed >> 40) & kMask;
}

}  // namespace kvod

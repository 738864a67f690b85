#include "Generator.h"

#include <bit>
#include <utility>

namespace kvod {

namespace {

constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ull;

// Every input bit changes each output bit with a chance of about one half, so
// states that differ in a few low bits give unrelated outputs.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Generator::Generator(std::function<double()> clockSeconds) : clock_(std::move(clockSeconds)) {}

float Generator::toUnit(std::uint64_t mixed) {
    return static_cast<float>(mixed >> 40) * (1.0f / 16777216.0f);
}

float Generator::next() {
    state_ += kStep;
    return toUnit(mix(state_));
}

void Generator::reseedFromClock() { reseed(clock_ ? clock_() : 0.0); }

void Generator::reseed(double seconds) {
    state_ = mix(state_ ^ mix(std::bit_cast<std::uint64_t>(seconds)));
}

}  // namespace kvod

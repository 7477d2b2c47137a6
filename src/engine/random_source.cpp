/*
 * Implements the seeded xoshiro256** generator. SplitMix expands the one seed into the four state
 * words, Next advances the state and returns a scrambled word, and Uniform maps the upper 32 bits
 * of that word into 0..n-1.
 */
#include "random_source.h"

#include <chrono>

namespace pelko {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    // Each state word comes from a successive SplitMix step of the same seed.
    for (auto& s : State_) s = SplitMix(seed);
}

std::uint64_t SeededRandom::ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = Rotl(State_[1] * 5, 7) * 9;
    const std::uint64_t t = State_[1] << 17;
    State_[2] ^= State_[0];
    State_[3] ^= State_[1];
    State_[1] ^= State_[2];
    State_[0] ^= State_[3];
    State_[2] ^= t;
    State_[3] = Rotl(State_[3], 45);
    return result;
}

int SeededRandom::Uniform(int n) {
    if (n <= 1) return 0;
    // Lemire's multiply-shift with rejection: unbiased.
    const auto range = static_cast<std::uint32_t>(n);
    // The threshold is 2^32 mod range; for n = 3 it is 1.
    const std::uint32_t threshold = static_cast<std::uint32_t>(0u - range) % range;
    for (;;) {
        const std::uint64_t m = (Next() >> 32) * range;
        // A product whose low half falls below the threshold is drawn again, which removes the
        // bias. The high half is the result.
        if (static_cast<std::uint32_t>(m) >= threshold) return static_cast<int>(m >> 32);
    }
}

}  // namespace pelko

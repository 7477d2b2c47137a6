// The engine's only source of chance: a uniform integer in 0..n-1. The program
// seeds it from the clock; tests and the simulator fix the seed.
#pragma once

#include <cstdint>

namespace pelko {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1 (n >= 1).
    virtual int Uniform(int n) = 0;
};

// A fast seeded generator (xoshiro256**), good enough for shuffles and coin flips.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    // Seeded from the system clock.
    static std::uint64_t ClockSeed();
    int Uniform(int n) override;

private:
    std::uint64_t Next();
    std::uint64_t State_[4];
};

}  // namespace pelko

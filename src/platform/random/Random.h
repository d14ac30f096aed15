#pragma once
// The seeded random source. Headless runs seed it from --seed, so a run repeats bit for bit.
#include <cstdint>
#include <random>

namespace isles {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t s) { engine_.seed(s); }

    // Whole number in the half-open range [min, max); min when the range is empty.
    int range(int min, int max);
    // Float in the closed range [min, max].
    float range(float min, float max);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    // The process-wide source the game draws from.
    static Random& get();

private:
    std::mt19937_64 engine_;
};

} // namespace isles

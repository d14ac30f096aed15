#include "platform/random/Random.h"

namespace isles {

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits spread over [0, 1] inclusive, so both ends can come up.
    const auto bits = std::uint32_t(engine_() >> 40);
    const float t = float(bits) / float((1u << 24) - 1);
    return min + (max - min) * t;
}

Random& Random::get() {
    static Random r;
    return r;
}

} // namespace isles

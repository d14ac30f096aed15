#pragma once
// Seeded choices for the model builders, from floats only so every standard library agrees.
#include <algorithm>

#include "platform/random/Random.h"

namespace isles::models {

inline int pick(Random& random, int count) {
    return std::min(int(random.range(0.0f, 1.0f) * float(count)), count - 1);
}

} // namespace isles::models

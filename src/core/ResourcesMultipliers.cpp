/*
 * Starts from a neutral 1 and scans the full list, each later match replacing the earlier.
 */
#include "core/ResourcesMultipliers.h"

namespace isles {

float ResourcesMultipliers::GetMultiplier(std::string_view type) const {
    float multiplier = 1.0f;
    for (const auto& r : multipliers)
        if (r.Type == type) multiplier = r.multiplier;
    return multiplier;
}

} // namespace isles

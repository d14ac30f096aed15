/*
 * Looks a type up by walking the whole catalog with no early exit, so a later duplicate overwrites
 * an earlier match; with no catalog assigned, both lookups return their defaults.
 */
#include "core/ResourcesHolder.h"

namespace isles {

Sprite* ResourcesHolder::GetResourceIcon(std::string_view type) const {
    Sprite* icon = nullptr;
    if (!resourcesData) return icon;
    for (const auto& r : resourcesData->resources)
        if (r.Type == type) icon = r.icon;
    return icon;
}

float ResourcesHolder::GetExchangeFactor(std::string_view type) const {
    float factor = 0.0f;
    if (!resourcesData) return factor;
    for (const auto& r : resourcesData->resources)
        if (r.Type == type) factor = r.exchangeFactor;
    return factor;
}

} // namespace isles

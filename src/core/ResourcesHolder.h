#pragma once
// Answers the catalog lookups. Types compare exactly (case-sensitive); when a type is listed more
// than once the last record wins, and a type without a record gives the default.
#include <string_view>

#include "core/ResourcesData.h"
#include "platform/scene/Component.h"

namespace isles {

class ResourcesHolder : public Component {
    ISLES_COMPONENT(ResourcesHolder)
public:
    ResourcesData* resourcesData = nullptr;

    // The type's icon, or null.
    Sprite* GetResourceIcon(std::string_view type) const;
    // Units of the type per coin; 0 when unlisted.
    float GetExchangeFactor(std::string_view type) const;

    void describe(Fields& f) override { f("resourcesData", resourcesData); }
};

} // namespace isles

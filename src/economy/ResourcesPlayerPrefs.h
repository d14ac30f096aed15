#pragma once
// Keeps the player's amounts in the preferences store under "Resource_" + type (default 0). The store
// is updated by adding the delta to what is stored, not by writing the in-memory amount.
#include <string_view>

#include "platform/scene/Component.h"

namespace isles {

class ResourcesPlayerPrefs : public Component {
    ISLES_COMPONENT(ResourcesPlayerPrefs)
public:
    void AddToResourceAndSave(std::string_view Type, int addedValue);
    int LoadResourceAmount(std::string_view Type) const;
};

} // namespace isles

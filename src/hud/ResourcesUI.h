#pragma once
// The HUD counters: one slot per resource type the player owns, packed from the first slot in
// inventory order, showing the saved amount ("Resource_" + type) and the type's icon. The type just
// changed stays visible even at 0 or below, and bumps.
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class HeldResources;
class ObjectBump;
class ResourcesHolder;

class ResourcesUI : public Component {
    ISLES_COMPONENT(ResourcesUI)
public:
    // Each slot has a rich-text label below it and, as its child 2, the icon image.
    std::vector<GameObject*> ResourceUIs;
    HeldResources* heldResources = nullptr;
    ResourcesHolder* resourcesHolder = nullptr;
    ObjectBump* objectBump = nullptr;

    // Rebuilds every counter and bumps the slot of `Type` ("" bumps nothing).
    void UpdateResourcesUI(std::string_view Type);

    void onStart() override { UpdateResourcesUI(""); }
    void describe(Fields& f) override;
};

} // namespace isles

#pragma once
// A debug button: adds `amount` (negative lowers; amounts may go below zero) to every entry of the
// player's inventory, saving as every change does, and refreshes the HUD counter of each type.
#include "platform/scene/Component.h"

namespace isles {

class HeldResources;
class ResourcesUI;

class DebugAddResources : public Component {
    ISLES_COMPONENT(DebugAddResources)
public:
    HeldResources* heldResources = nullptr;
    ResourcesUI* resourcesUI = nullptr;

    void AddResources(int amount);

    void operations(Operations& o) override;
    void describe(Fields& f) override;
};

} // namespace isles

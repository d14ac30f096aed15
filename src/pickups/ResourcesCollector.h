#pragma once
// A character's pickup reach: every frame it follows its character horizontally (keeping its own
// height) and claims every collectable piece within its radius while the backpack is not full.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class BackpackOperator;
class GameObject;
class HeldResources;
class IsPlayerCheck;
class ObjectsDynamicListProximityCheck;
class ResourceOperator;

class ResourcesCollector : public Component {
    ISLES_COMPONENT(ResourcesCollector)
public:
    // The collect range before the first frame; 1.75 times that for a worker.
    float resourcesDetectionRadius = 0;
    HeldResources* heldResources = nullptr;
    BackpackOperator* backpackOperator = nullptr;
    GameObject* player = nullptr;  // the character followed (a worker follows itself)
    IsPlayerCheck* isPlayerCheck = nullptr;
    ObjectsDynamicListProximityCheck* objectsDynamicListProximityCheck = nullptr;

    // One collection pass. The backpack is tested before each claim, but claimed pieces only count
    // once they arrive, so a pass may take the load past the capacity.
    void DetectResources();

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    std::vector<ResourceOperator*> inRange_;  // kept between frames so a pass allocates nothing
};

} // namespace isles

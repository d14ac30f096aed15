#pragma once
// Spawns pieces for the object it sits on (a deposit, an animal, a grower): each appears at
// `resourceSpawnPoint` and either hops out and becomes collectable on landing, or is collectable at
// once where it appears.
#include <string_view>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class ResourcesPoolManager;

class ResourceFromPoolGetter : public Component {
    ISLES_COMPONENT(ResourceFromPoolGetter)
public:
    GameObject* resourceSpawnPoint = nullptr;
    ResourcesPoolManager* resourcesPoolManager = nullptr;  // the scene's pool, copied before the first frame
    bool moveResourceAfterSpawn = false;

    // One piece of `type` (returned; null when the pool has none). The hop is a delayed sequence
    // hosted here, so it ends early if this object is switched off in flight.
    GameObject* GetResourceFromPool(std::string_view type);

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles

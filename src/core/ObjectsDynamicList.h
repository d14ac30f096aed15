#pragma once
// The registry of everything that moves resources around, gathered once by the setup sequence:
// every inventory, every deposit and every resource piece of the scene, those on switched-off
// objects included, in scene order. It never changes afterwards; users that care about activity
// test it themselves. Each list is a Registry: it reads like a vector and counts its changes.
#include "core/Registry.h"
#include "platform/scene/Component.h"

namespace isles {

class DepositOperator;
class GameObject;
class HeldResources;
class ResourceOperator;

class ObjectsDynamicList : public Component {
    ISLES_COMPONENT(ObjectsDynamicList)
public:
    // Set at creation, the last one created winning; cleared when that component goes away with
    // its scene.
    static inline ObjectsDynamicList* instance = nullptr;

    GameObject* player = nullptr;
    Registry<HeldResources> allCharactersHeldResources;
    Registry<DepositOperator> depositOperators;
    Registry<ResourceOperator> resourceOperators;  // every piece of the pool

    ~ObjectsDynamicList() override;

    // Fills the registries; called only by the setup sequence.
    void SetupObjectsDynamicLists();

    void onCreate() override;
    void describe(Fields& f) override;
};

} // namespace isles

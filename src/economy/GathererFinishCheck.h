#pragma once
// A build site's completion: once nothing weighing is still needed it switches on what it unlocks
// (usually the next island set) and shrinks away over 0.5 s, then its object is removed. `unlocked`
// stays readable after the removal; the world map keeps asking it.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class RequiredResources;

class GathererFinishCheck : public Component {
    ISLES_COMPONENT(GathererFinishCheck)
public:
    static constexpr float kShrinkTime = 0.5f;

    GameObject* GameObjectToActivate = nullptr;
    RequiredResources* requiredResources = nullptr;
    bool unlocked = false;

    // At the end of the current frame: Activate() when the weighing needs sum to 0. Hosted by
    // whoever starts it (the setup component at start, the site's exchanger during play).
    Sequence Check();
    // Completes the site. Running it again while the site shrinks restarts the shrink from the
    // current scale; the site is still removed once.
    void Activate();
    void DestroyThisGatherer();

    void describe(Fields& f) override;
};

} // namespace isles

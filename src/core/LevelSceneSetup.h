#pragma once
// Runs the ordered setup of the scene once, before its own first frame.
#include "platform/scene/Component.h"

namespace isles {

class ObjectsDynamicList;
class ResourcesPoolManager;

class LevelSceneSetup : public Component {
    ISLES_COMPONENT(LevelSceneSetup)
public:
    // In this order, as their components join: resourceExchangers, hideObjectsFarFromPlayer,
    // upgradesManager, then objectsDynamicList, resourcesPoolManager, then onboardingQuests.
    ObjectsDynamicList* objectsDynamicList = nullptr;
    ResourcesPoolManager* resourcesPoolManager = nullptr;

    void SceneSetupSequence();

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles

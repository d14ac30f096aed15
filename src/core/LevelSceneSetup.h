#pragma once
// Runs the ordered setup of the scene once, before its own first frame.
#include "platform/scene/Component.h"

namespace isles {

class ObjectsDynamicList;

class LevelSceneSetup : public Component {
    ISLES_COMPONENT(LevelSceneSetup)
public:
    // In this order, as their components join: resourceExchangers, hideObjectsFarFromPlayer,
    // upgradesManager, then objectsDynamicList, then resourcesPoolManager, onboardingQuests.
    ObjectsDynamicList* objectsDynamicList = nullptr;

    void SceneSetupSequence();

    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles

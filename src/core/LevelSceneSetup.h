#pragma once
// Runs the ordered setup of the scene once, before its own first frame.
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class HideObjectsFarFromPlayer;
class ObjectsDynamicList;
class OnboardingQuests;
class ResourceExchanger;
class ResourcesPoolManager;
class UpgradesManager;

class LevelSceneSetup : public Component {
    ISLES_COMPONENT(LevelSceneSetup)
public:
    // In this order; onboardingQuests joins last, as its component comes.
    std::vector<ResourceExchanger*> resourceExchangers;  // filled by the sequence
    HideObjectsFarFromPlayer* hideObjectsFarFromPlayer = nullptr;
    UpgradesManager* upgradesManager = nullptr;
    ObjectsDynamicList* objectsDynamicList = nullptr;
    ResourcesPoolManager* resourcesPoolManager = nullptr;
    OnboardingQuests* onboardingQuests = nullptr;  // a scene without the quest chain leaves it empty

    void SceneSetupSequence();

    void onStart() override;
    void describe(Fields& f) override;

private:
    void UpdateResourceExchangers();
    void UpdateHideThisIfIsFarFromPlayer();
};

} // namespace isles

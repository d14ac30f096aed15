#include "core/LevelSceneSetup.h"

#include "core/ObjectsDynamicList.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/GathererFinishCheck.h"
#include "economy/ResourceExchanger.h"
#include "economy/UpgradesManager.h"
#include "pickups/ResourcesPoolManager.h"
#include "progression/OnboardingQuests.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "view/HideObjectsFarFromPlayer.h"
#include "view/HideThisIfIsFarFromPlayer.h"

namespace isles {

namespace {

// A step whose reference scene data left empty is skipped with an error line; the others still run.
template <class T> bool present(T* ref, const char* field) {
    if (!ref) Log::get().error(std::string("LevelSceneSetup: ") + field + " is not set; its setup step is skipped");
    return ref != nullptr;
}

} // namespace

void LevelSceneSetup::onStart() { SceneSetupSequence(); }

// The steps, in the order later ones rely on:
//   fill the piece pool; restore the build sites; prepare culling; apply the bought upgrades;
//   gather the registries (after the pool, so every piece is in them); restore the onboarding quest.
void LevelSceneSetup::SceneSetupSequence() {
    if (present(resourcesPoolManager, "resourcesPoolManager")) resourcesPoolManager->SetupResourcesPoolManager();
    UpdateResourceExchangers();
    if (present(hideObjectsFarFromPlayer, "hideObjectsFarFromPlayer")) UpdateHideThisIfIsFarFromPlayer();
    if (present(upgradesManager, "upgradesManager")) upgradesManager->UpgradePass();
    if (present(objectsDynamicList, "objectsDynamicList")) objectsDynamicList->SetupObjectsDynamicLists();
    if (onboardingQuests) onboardingQuests->SetupOnboardingQuest();
}

// Build sites, those on switched-off island sets included, get their saved-key identifier and
// their saved needs before any exchange, and a completion test at the end of the first frame.
void LevelSceneSetup::UpdateResourceExchangers() {
    constexpr bool includeInactive = true;
    resourceExchangers = scene().findAll<ResourceExchanger>(includeInactive);
    for (ResourceExchanger* exchanger : resourceExchangers) {
        if (!exchanger->isGatherer || !exchanger->receiverPlayerPrefs) continue;
        exchanger->receiverPlayerPrefs->SetupUniqueIdentifier();
        exchanger->receiverPlayerPrefs->LoadRequiredResources();
        if (!exchanger->gathererFinishCheck) {
            Log::get().error("LevelSceneSetup: the build site " + exchanger->gameObject().path() +
                             " has no gathererFinishCheck; it cannot complete");
            continue;
        }
        startSequence(exchanger->gathererFinishCheck->Check());
    }
}

// Every marked object, hidden ones included, starts hidden; culling shows those in view at its first test.
void LevelSceneSetup::UpdateHideThisIfIsFarFromPlayer() {
    constexpr bool includeInactive = true;
    std::vector<HideThisIfIsFarFromPlayer*> marked = scene().findAll<HideThisIfIsFarFromPlayer>(includeInactive);
    for (HideThisIfIsFarFromPlayer* object : marked) object->Setup();
    hideObjectsFarFromPlayer->ObjectsToHideCheck = std::move(marked);
}

void LevelSceneSetup::describe(Fields& f) {
    f("resourceExchangers", resourceExchangers);
    f("hideObjectsFarFromPlayer", hideObjectsFarFromPlayer);
    f("upgradesManager", upgradesManager);
    f("objectsDynamicList", objectsDynamicList);
    f("resourcesPoolManager", resourcesPoolManager);
    f("onboardingQuests", onboardingQuests);
}

} // namespace isles

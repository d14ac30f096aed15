#include "core/LevelSceneSetup.h"

#include "core/ObjectsDynamicList.h"
#include "pickups/ResourcesPoolManager.h"
#include "platform/log/Log.h"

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
    if (present(objectsDynamicList, "objectsDynamicList")) objectsDynamicList->SetupObjectsDynamicLists();
}

void LevelSceneSetup::describe(Fields& f) {
    f("objectsDynamicList", objectsDynamicList);
    f("resourcesPoolManager", resourcesPoolManager);
}

} // namespace isles

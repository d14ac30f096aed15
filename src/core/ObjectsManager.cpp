/*
 * Publishes the latest created manager through a shared static pointer and hands its pointer
 * slots, by name, to whatever field visitor describes it.
 */
#include "core/ObjectsManager.h"

#include "analytics/CustomLogEventManager.h"
#include "core/ResourcesHolder.h"
#include "economy/PlayerLevel.h"
#include "hud/CaptionsSpawner.h"
#include "hud/ManyResourcesCaption.h"
#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "pickups/ResourcesTransferFeedback.h"
#include "platform/scene/GameObject.h"

namespace isles {

ObjectsManager::~ObjectsManager() {
    // With A created and then B, destroying A must leave the pointer on B, hence the comparison.
    if (instance == this) instance = nullptr;
}

void ObjectsManager::onCreate() { instance = this; }

// Covers every slot the class declares, so one added to the header needs a line here for f to see
// it.
void ObjectsManager::describe(Fields& f) {
    f("UIcanvas", UIcanvas);
    f("DepositsRegenerationProgress", DepositsRegenerationProgress);
    f("ResourcesPool", ResourcesPool);
    f("captionsSpawner", captionsSpawner);
    f("resourcesHolder", resourcesHolder);
    f("resourcesUI", resourcesUI);
    f("playerLevel", playerLevel);
    f("objectBump", objectBump);
    f("resourcesTransferFeedback", resourcesTransferFeedback);
    f("manyResourcesCaption", manyResourcesCaption);
    f("customLogEventManager", customLogEventManager);
}

} // namespace isles

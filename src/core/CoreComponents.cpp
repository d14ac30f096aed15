/*
 * Hands the core classes to the caller's ComponentRegistry, one explicit call per type.
 */
#include "core/CoreComponents.h"

#include "core/DataHolder.h"
#include "core/IsPlayerCheck.h"
#include "core/LevelSceneSetup.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "core/ObjectsManager.h"
#include "core/PlayerSettingsData.h"
#include "core/ResourcesData.h"
#include "core/ResourcesHolder.h"
#include "core/ResourcesMultipliers.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

// Nothing here discovers types by itself, so a new core class needs its own line.
void registerCoreComponents(ComponentRegistry& r) {
    r.add<IsPlayerCheck>();
    r.add<ObjectsManager>();
    r.add<ObjectsDynamicList>();
    r.add<ObjectsDynamicListProximityCheck>();
    r.add<DataHolder>();
    r.add<LevelSceneSetup>();
    r.add<ResourcesHolder>();
    r.add<ResourcesMultipliers>();
    // Data assets go through addAsset, apart from the components above.
    r.addAsset<PlayerSettingsData>();
    r.addAsset<ResourcesData>();
}

} // namespace isles

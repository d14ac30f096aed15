#include "gathering/ResourceGrower.h"

#include "core/ObjectsManager.h"
#include "gathering/DepositRegenerationProgression.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "platform/scene/Operations.h"

namespace isles {

void ResourceGrower::onStart() {
    if (ObjectsManager::instance) ResourcesPool = ObjectsManager::instance->ResourcesPool;
    GrowResource();
}

void ResourceGrower::GrowResource() {
    if (resourceFromPoolGetter) resourceFromPoolGetter->GetResourceFromPool(Type);
}

void ResourceGrower::regenResource() {
    if (depositRegenerationProgression) depositRegenerationProgression->ShowRegenerationUI(regenerationTime);
}

void ResourceGrower::operations(Operations& o) {
    o("GrowResource", [this] { GrowResource(); });
    o("regenResource", [this] { regenResource(); });
}

void ResourceGrower::describe(Fields& f) {
    f("Type", Type);
    f("resourceSpawnPoint", resourceSpawnPoint);
    f("regenerationTime", regenerationTime);
    f("resourceFromPoolGetter", resourceFromPoolGetter);
    f("depositRegenerationProgression", depositRegenerationProgression);
    f("depositExhaustionDetected", depositExhaustionDetected);
    f("spawnedResource", spawnedResource);
    f("TimeToSpawn", TimeToSpawn);
    f("ResourcesPool", ResourcesPool);
}

} // namespace isles

/*
 * Runs a two-state cycle in onFrame: wait while the last piece still lies, then count down to the
 * next one. depositExhaustionDetected selects the state and TimeToSpawn holds the deadline.
 * GrowResource stores the piece that pieceStillLying tests on later frames, which closes the loop.
 */
#include "gathering/ResourceGrower.h"

#include "core/ObjectsManager.h"
#include "gathering/DepositRegenerationProgression.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "pickups/ResourceOperator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Operations.h"

namespace isles {

void ResourceGrower::onStart() {
    if (ObjectsManager::instance) ResourcesPool = ObjectsManager::instance->ResourcesPool;
    GrowResource();
}

void ResourceGrower::GrowResource() {
    if (resourceFromPoolGetter) spawnedResource = resourceFromPoolGetter->GetResourceFromPool(Type);
}

void ResourceGrower::onFrame() {
    if (regenerationTime <= 0) return;
    const float now = time().time;
    if (depositExhaustionDetected) {
        if (now < TimeToSpawn) return;
        depositExhaustionDetected = false;
        // Should this leave spawnedResource null, the next frame finds no piece lying and starts
        // another full wait, so the getter is asked once per regenerationTime, not every frame.
        GrowResource();
        return;
    }
    if (pieceStillLying()) return;
    depositExhaustionDetected = true;
    // With regenerationTime 5, a piece found gone at 12.0 makes the next one due at 17.0.
    TimeToSpawn = now + regenerationTime;
    regenResource();
}

// Its piece is out, of its type, and no collector has claimed it.
bool ResourceGrower::pieceStillLying() const {
    if (!spawnedResource || !spawnedResource->activeInHierarchy()) return false;
    // The type is compared because the pool may reuse the object for another resource, which must
    // not hold up growth here.
    const auto* piece = spawnedResource->getComponent<ResourceOperator>();
    return piece && piece->Type == Type && !piece->addedToCollector;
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

/*
 * Takes a dressed piece from the scene's pool, places it at the spawn point and settles when it
 * may be collected. With the hop enabled, the landing sequence sets the piece's activated flag;
 * otherwise the flag is set here at once.
 */
#include "pickups/ResourceFromPoolGetter.h"

#include "pickups/ResourceInitialMoveAndActivation.h"
#include "pickups/ResourceOperator.h"
#include "pickups/ResourcesPoolManager.h"
#include "platform/scene/GameObject.h"

namespace isles {

void ResourceFromPoolGetter::onStart() { resourcesPoolManager = ResourcesPoolManager::instance; }

GameObject* ResourceFromPoolGetter::GetResourceFromPool(std::string_view type) {
    if (!ResourcesPoolManager::instance) return nullptr;
    GameObject* piece = ResourcesPoolManager::instance->GetResourcePrefab(type);
    if (!piece) return nullptr;
    // Without a spawn point the piece appears at this object's own position.
    const GameObject& spawnPoint = resourceSpawnPoint ? *resourceSpawnPoint : gameObject();
    piece->transform().setPosition(spawnPoint.transform().position());
    if (moveResourceAfterSpawn) {
        if (auto* hop = piece->getComponent<ResourceInitialMoveAndActivation>()) {
            startSequence(hop->StartInitialMoveAndActivate());
            return piece;
        }
    }
    // Also reached when a hop was asked for but the piece has no hop component, so it still
    // becomes collectable.
    if (auto* op = piece->getComponent<ResourceOperator>()) op->activated = true;
    return piece;
}

void ResourceFromPoolGetter::describe(Fields& f) {
    f("resourceSpawnPoint", resourceSpawnPoint);
    f("resourcesPoolManager", resourcesPoolManager);
    f("moveResourceAfterSpawn", moveResourceAfterSpawn);
}

} // namespace isles

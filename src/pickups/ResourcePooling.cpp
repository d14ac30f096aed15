/*
 * Dresses a blank piece for one resource type and strips it again when it returns. The two methods
 * mirror each other: what a take or a flight changes on the piece, the return resets, so the next
 * take starts from a blank with no type, no value and full scale.
 */
#include "pickups/ResourcePooling.h"

#include "pickups/ResourceOperator.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace isles {

void ResourcePooling::SetupPooledResource(std::string_view type, GameObject* tempResourcesParent) {
    gameObject().setParent(tempResourcesParent, true);
    for (auto& m : models)
        if (m.Type == type && m.Model) m.Model->setActive(true);
    if (resourceOperator) resourceOperator->Type = std::string(type);
    inUse_ = true;
}

void ResourcePooling::BringBackToPool() {
    GameObject& piece = gameObject();
    piece.setActive(false);
    piece.setParent(ResourcesPoolManager, true);  // last child: the pool is a first-in, first-out queue
    if (resourceOperator) resourceOperator->activated = false;
    for (auto& m : models)
        if (m.Model) m.Model->setActive(false);
    if (resourceOperator) {
        resourceOperator->Type.clear();
        resourceOperator->value = 0;
    }
    // Tweens go before the scale is reset; a shrink still running would otherwise pull the scale
    // away from 1 again.
    tweensOf(scene()).kill(&transform());
    transform().setLocalScale(glm::vec3(1));
    if (resourceOperator) resourceOperator->addedToCollector = false;
    inUse_ = false;
}

void ResourcePooling::describe(Fields& f) {
    f("models", models);
    f("ResourcesPoolManager", ResourcesPoolManager);
    f("resourceOperator", resourceOperator);
}

} // namespace isles

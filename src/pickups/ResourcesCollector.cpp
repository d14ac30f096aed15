/*
 * Keeps a pickup point under its character and claims the pieces found around it. The radius and
 * the shared proximity check are fetched at start, and without that check no piece is collected.
 * Each claimed piece then flies to this object and adds itself to the inventory handed over with
 * the claim.
 */
#include "pickups/ResourcesCollector.h"

#include "core/DataHolder.h"
#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "economy/BackpackOperator.h"
#include "economy/HeldResources.h"
#include "pickups/ResourceOperator.h"
#include "platform/scene/Scene.h"

namespace isles {

namespace {
constexpr float kWorkerRangeFactor = 1.75f;
}

void ResourcesCollector::onStart() {
    if (auto* data = scene().findFirst<DataHolder>(); data && data->playerSettingsData) {
        resourcesDetectionRadius = data->playerSettingsData->_COLLECT_RESOURCES_RANGE;
        // A missing marker counts as a worker too; a range of 2 becomes 3.5.
        if (!(isPlayerCheck && isPlayerCheck->isPlayer)) resourcesDetectionRadius *= kWorkerRangeFactor;
    }
    objectsDynamicListProximityCheck = ObjectsDynamicListProximityCheck::instance;
}

void ResourcesCollector::onFrame() {
    if (player) {
        const glm::vec3 character = player->transform().position();
        transform().setPosition({character.x, transform().position().y, character.z});
    }
    DetectResources();
}

void ResourcesCollector::DetectResources() {
    if (!objectsDynamicListProximityCheck) return;
    objectsDynamicListProximityCheck->ResourceProximityCheck(transform().position(), resourcesDetectionRadius, inRange_);
    for (ResourceOperator* piece : inRange_) {
        // A claimed piece keeps its activated flag until it is back in the pool, so the query can
        // return it again during its flight; claiming it twice would restart the flight.
        if (piece->addedToCollector) continue;
        if (backpackOperator && backpackOperator->BackpackCapacityCheck()) continue;
        piece->CollectThisResource(&gameObject(), heldResources);
    }
}

void ResourcesCollector::describe(Fields& f) {
    f("resourcesDetectionRadius", resourcesDetectionRadius);
    f("heldResources", heldResources);
    f("backpackOperator", backpackOperator);
    f("player", player);
    f("isPlayerCheck", isPlayerCheck);
    f("objectsDynamicListProximityCheck", objectsDynamicListProximityCheck);
}

} // namespace isles

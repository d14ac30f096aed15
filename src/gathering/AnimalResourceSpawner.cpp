/*
 * Uses depositExhaustionDetected as the gate between two answers to a player's touch: pieces and a
 * timed refill while it is clear, the negative reaction alone while it is set. The refill sequence
 * raises the flag and lowers it after its wait.
 */
#include "gathering/AnimalResourceSpawner.h"

#include "core/IsPlayerCheck.h"
#include "gathering/AnimalOperator.h"
#include "gathering/DepositRegenerationProgression.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "platform/scene/GameObject.h"
#include "platform/scenephysics/Collider.h"

namespace isles {

void AnimalResourceSpawner::onTriggerEnter(Collider& other) {
    // The tag is only a first filter; the collider's object must also hold an IsPlayerCheck whose
    // flag is set.
    if (!other.CompareTag("Character")) return;
    const auto* check = other.gameObject().getComponent<IsPlayerCheck>();
    if (!check || !check->isPlayer) return;
    if (depositExhaustionDetected) {
        if (animalOperator) animalOperator->AnimalNegativeReaction();
        return;
    }
    if (animalResourceSpawnPoint) {
        // Under or over the animal, at the spawn point's own height.
        const glm::vec3 animal = transform().position();
        Transform& point = animalResourceSpawnPoint->transform();
        // Moved again on each harvest, before the pieces are requested, because the animal may
        // have wandered since the last one.
        point.setPosition({animal.x, point.position().y, animal.z});
    }
    // The type comes from the operator, so without one no piece is requested, yet the refill below
    // still starts.
    if (resourcesSpawner && animalOperator)
        for (int i = 0; i < resourceSpawnMultiplication; ++i) resourcesSpawner->GetResourceFromPool(animalOperator->Type);
    startSequence(refill());
    if (animalOperator) animalOperator->AnimalPositiveReaction();
}

Sequence AnimalResourceSpawner::refill() {
    depositExhaustionDetected = true;
    if (depositRegenerationProgression) depositRegenerationProgression->ShowRegenerationUI(regenerationTime);
    co_await wait(regenerationTime);
    depositExhaustionDetected = false;
}

void AnimalResourceSpawner::describe(Fields& f) {
    f("regenerationTime", regenerationTime);
    f("resourceSpawnMultiplication", resourceSpawnMultiplication);
    f("depositExhaustionDetected", depositExhaustionDetected);
    f("animalResourceSpawnPoint", animalResourceSpawnPoint);
    f("animalOperator", animalOperator);
    f("resourcesSpawner", resourcesSpawner);
    f("depositRegenerationProgression", depositRegenerationProgression);
}

} // namespace isles

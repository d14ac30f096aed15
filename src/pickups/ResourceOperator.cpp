#include "pickups/ResourceOperator.h"

#include <glm/geometric.hpp>

#include "core/IsPlayerCheck.h"
#include "core/ObjectsManager.h"
#include "core/ResourcesHolder.h"
#include "core/Rounding.h"
#include "economy/HeldResources.h"
#include "economy/PlayerLevel.h"
#include "hud/CaptionsSpawner.h"
#include "hud/ResourcesUI.h"
#include "pickups/ResourcePooling.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "settings/SoundManager.h"

namespace isles {

namespace {

// The first marker on or below the parent of the inventory's object decides whether the player
// collects; an inventory without a parent object is looked at from itself.
bool collectedByPlayer(const HeldResources& held) {
    const GameObject& owner = held.gameObject();
    const GameObject& from = owner.parent() ? *owner.parent() : owner;
    const IsPlayerCheck* mark = from.getComponentInChildren<IsPlayerCheck>(true);
    return mark && mark->isPlayer;
}

Sequence playBumpAfter(float seconds) {
    co_await wait(seconds);
    if (SoundManager::instance) SoundManager::instance->PlaySound("bump");
}

} // namespace

void ResourceOperator::onStart() { takeServices(); }

void ResourceOperator::takeServices() {
    servicesTaken_ = true;
    if (ObjectsManager* registry = ObjectsManager::instance) {
        captionsSpawner = registry->captionsSpawner;
        resourcesHolder = registry->resourcesHolder;
        resourcesUI = registry->resourcesUI;
        playerLevel = registry->playerLevel;
    }
}

void ResourceOperator::CollectThisResource(GameObject* collectorTransform, HeldResources* collectorHeldResources) {
    addedToCollector = true;
    // A piece can be claimed in the frame it was first taken, before its first frame has begun.
    if (!servicesTaken_) takeServices();
    Transform& piece = transform();
    gameObject().setParent(collectorTransform, true);
    const float t = glm::length(piece.localPosition()) * collectingSpeed;
    Tweens& tweens = tweensOf(scene());
    // The target is local, so the piece follows the collector as it walks.
    tweens.localMove(piece, glm::vec3(0), t).onComplete([this] { AddThisResourceToResources(); });
    tweens.scale(piece, 0.0f, t).setEase(Ease::InOutSine);
    heldResources = collectorHeldResources;
    const glm::vec3 collector = collectorTransform ? collectorTransform->transform().position() : piece.position();
    captionSpawnPos = (piece.position() + collector) * 0.5f + glm::vec3(0, 0.5f, 0);
    if (heldResources && heldResources->isPlayer()) startSequence(playBumpAfter(t * 0.35f));
}

void ResourceOperator::AddThisResourceToResources() {
    if (heldResources) {
        heldResources->AddResource(Type, value);
        if (collectedByPlayer(*heldResources)) {
            if (captionsSpawner)
                // append(): GCC 12 warns falsely about "+" + std::string in optimised builds
                captionsSpawner->SpawnCustomCaption(std::string("+").append(textF0(value)), captionSpawnPos,
                                                    resourcesHolder ? resourcesHolder->GetResourceIcon(Type) : nullptr, 1);
            if (playerLevel) playerLevel->AddXP();  // one step per piece, whatever its value
            if (resourcesUI) resourcesUI->UpdateResourcesUI(Type);
        }
    }
    if (resourcePooling) resourcePooling->BringBackToPool();
}

void ResourceOperator::describe(Fields& f) {
    f("Type", Type);
    f("value", value);
    f("collectingSpeed", collectingSpeed);
    f("heldResources", heldResources);
    f("addedToCollector", addedToCollector);
    f("captionsSpawner", captionsSpawner);
    f("captionSpawnPos", captionSpawnPos);
    f("resourcesHolder", resourcesHolder);
    f("resourcesUI", resourcesUI);
    f("playerLevel", playerLevel);
    f("resourcePooling", resourcePooling);
    f("activated", activated);
}

} // namespace isles

#pragma once
// A character body for the game's tests: its player-or-worker marker, an inventory holding the given
// entries and a backpack of the given data; the player's inventory is kept in the store.
#include <vector>

#include "core/IsPlayerCheck.h"
#include "economy/BackpackData.h"
#include "economy/BackpackOperator.h"
#include "economy/HeldResources.h"
#include "economy/ResourcesPlayerPrefs.h"
#include "platform/scene/GameObject.h"

namespace isles::test {

struct Character {
    HeldResources* held = nullptr;
    BackpackOperator* backpack = nullptr;
    GameObject* body() const { return &held->gameObject(); }
};

inline Character makeCharacter(GameObject* body, bool isPlayer, std::vector<HeldResources::Resources> entries,
                               BackpackData* backpackData) {
    auto* mark = body->addComponent<IsPlayerCheck>();
    mark->isPlayer = isPlayer;
    Character c;
    c.held = body->addComponent<HeldResources>();
    c.backpack = body->addComponent<BackpackOperator>();
    c.held->isPlayerCheck = mark;
    c.held->backpackOperator = c.backpack;
    c.held->resources = std::move(entries);
    c.backpack->backpackData = backpackData;
    c.backpack->heldResources = c.held;
    if (isPlayer) c.held->resourcesPlayerPrefs = body->addComponent<ResourcesPlayerPrefs>();
    return c;
}

} // namespace isles::test

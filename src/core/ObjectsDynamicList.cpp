/*
 * Keeps the scene-wide lists of inventories, deposits and pieces, and the static pointer to the
 * latest list component.
 */
#include "core/ObjectsDynamicList.h"

#include "economy/HeldResources.h"
#include "gathering/DepositOperator.h"
#include "pickups/ResourceOperator.h"
#include "platform/scene/Scene.h"

namespace isles {

ObjectsDynamicList::~ObjectsDynamicList() {
    // With two alive, the older one's destruction must not clear the pointer to the newer.
    if (instance == this) instance = nullptr;
}

void ObjectsDynamicList::onCreate() { instance = this; }

// Takes a snapshot of the scene, so the piece pool must be filled first or its pieces are left
// out.
void ObjectsDynamicList::SetupObjectsDynamicLists() {
    constexpr bool includeInactive = true;
    allCharactersHeldResources = scene().findAll<HeldResources>(includeInactive);
    depositOperators = scene().findAll<DepositOperator>(includeInactive);
    resourceOperators = scene().findAll<ResourceOperator>(includeInactive);
}

void ObjectsDynamicList::describe(Fields& f) {
    f("player", player);
    f("allCharactersHeldResources", allCharactersHeldResources.field());
    f("depositOperators", depositOperators.field());
    f("resourceOperators", resourceOperators.field());
}

} // namespace isles

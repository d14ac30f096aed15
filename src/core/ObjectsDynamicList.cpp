#include "core/ObjectsDynamicList.h"

#include "economy/HeldResources.h"
#include "platform/scene/Scene.h"

namespace isles {

ObjectsDynamicList::~ObjectsDynamicList() {
    if (instance == this) instance = nullptr;
}

void ObjectsDynamicList::onCreate() { instance = this; }

void ObjectsDynamicList::SetupObjectsDynamicLists() {
    constexpr bool includeInactive = true;
    allCharactersHeldResources = scene().findAll<HeldResources>(includeInactive);
}

void ObjectsDynamicList::describe(Fields& f) {
    f("player", player);
    f("allCharactersHeldResources", allCharactersHeldResources);
}

} // namespace isles

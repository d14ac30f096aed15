/*
 * Keeps amounts in a short list that is searched by type name. For the player, onStart replaces
 * the authored amounts with stored ones, and AddResource then applies the same delta to list and
 * store.
 */
#include "economy/HeldResources.h"

#include "core/IsPlayerCheck.h"
#include "core/Rounding.h"
#include "economy/BackpackOperator.h"
#include "economy/ResourcesPlayerPrefs.h"

namespace isles {

bool HeldResources::isPlayer() const { return isPlayerCheck && isPlayerCheck->isPlayer; }

void HeldResources::onStart() {
    // Workers leave here, so the store and backpack pointers, used unchecked below, must be set on
    // the player only.
    if (!isPlayer()) return;
    for (auto& r : resources) r.amount = resourcesPlayerPrefs->LoadResourceAmount(r.Type);
    backpackOperator->UpdateBackpackUI();
}

void HeldResources::AddResource(std::string_view Type, int value) {
    for (auto& r : resources)
        if (r.Type == Type) r.amount = addSaturated(r.amount, value);
    if (!isPlayer()) return;
    // Outside the loop, so the store gets the delta once even when several entries share the type.
    resourcesPlayerPrefs->AddToResourceAndSave(Type, value);
    backpackOperator->UpdateBackpackUI();
}

int HeldResources::GetResourceAmount(std::string_view Type) const {
    int amount = 0;
    for (const auto& r : resources)
        if (r.Type == Type) amount = r.amount;
    return amount;
}

void HeldResources::describe(Fields& f) {
    f("resourcesPlayerPrefs", resourcesPlayerPrefs);
    f("backpackOperator", backpackOperator);
    f("isPlayerCheck", isPlayerCheck.field());
    f("resources", resources);
}

} // namespace isles

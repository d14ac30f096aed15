/*
 * Applies one amount to each held entry through AddResource, then has the HUD redraw that type.
 */
#include "debug/DebugAddResources.h"

#include <string>

#include "economy/HeldResources.h"
#include "hud/ResourcesUI.h"
#include "platform/scene/Operations.h"

namespace isles {

void DebugAddResources::AddResources(int amount) {
    // Without an inventory the button does nothing; without a HUD the amounts still change.
    if (!heldResources) return;
    // By index: AddResource changes the amounts, not the list.
    for (std::size_t i = 0; i < heldResources->resources.size(); ++i) {
        // A copy, so the string handed on does not refer into the list being changed.
        const std::string type = heldResources->resources[i].Type;
        heldResources->AddResource(type, amount);
        if (resourcesUI) resourcesUI->UpdateResourcesUI(type);
    }
}

void DebugAddResources::operations(Operations& o) { o("AddResources", [this](int amount) { AddResources(amount); }); }

void DebugAddResources::describe(Fields& f) {
    f("heldResources", heldResources);
    f("resourcesUI", resourcesUI);
}

} // namespace isles

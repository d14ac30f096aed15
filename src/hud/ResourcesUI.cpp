/*
 * Hides the slots, then fills them again from the front. heldResources gives just the types and
 * their order; the amounts come from the prefs, so a change must be stored there before
 * UpdateResourcesUI is called.
 */
#include "hud/ResourcesUI.h"

#include <algorithm>

#include "core/ResourcesHolder.h"
#include "core/Rounding.h"
#include "core/SavedKeys.h"
#include "economy/HeldResources.h"
#include "hud/ObjectBump.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles {

void ResourcesUI::UpdateResourcesUI(std::string_view Type) {
    const auto& entries = heldResources->resources;
    const std::size_t slots = std::min(entries.size(), ResourceUIs.size());
    for (std::size_t i = 0; i < slots; ++i) ResourceUIs[i]->setActive(false);

    // Counts filled slots, not entries, so skipped types leave no gap. With saved amounts A 5, B
    // 0, C 2, an update for "B" fills three slots; the next one for "" shows C in the second.
    std::size_t k = 0;
    for (const auto& entry : entries) {
        const int amount = services().prefs->getInt(SavedKeys::resourceKey(entry.Type), SavedKeys::kResourceDefault);
        if (amount <= 0 && entry.Type != Type) continue;
        if (k >= ResourceUIs.size()) break;  // the scene holds fewer slots than the inventory has types

        GameObject* slot = ResourceUIs[k];
        slot->setActive(true);
        if (auto* label = slot->getComponentInChildren<RichTextLabel>()) label->text = textF0(amount);
        if (GameObject* iconObject = slot->child(2))
            if (auto* icon = iconObject->getComponent<UIImage>()) icon->sprite = resourcesHolder->GetResourceIcon(entry.Type);
        if (entry.Type == Type) objectBump->Bump(slot->transform());
        ++k;
    }
}

void ResourcesUI::describe(Fields& f) {
    f("ResourceUIs", ResourceUIs);
    f("heldResources", heldResources);
    f("resourcesHolder", resourcesHolder);
    f("objectBump", objectBump);
}

} // namespace isles

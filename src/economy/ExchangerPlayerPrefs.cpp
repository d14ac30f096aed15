/*
 * Moves the amounts of a requirement list between memory and the preferences store, one int per
 * entry. Loading and saving build the same key from the identifier and the type, so the identifier
 * must be settled before either runs. Both need the list and the store to be present.
 */
#include "economy/ExchangerPlayerPrefs.h"

#include "core/Rounding.h"
#include "core/SavedKeys.h"
#include "economy/RequiredResources.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace isles {

void ExchangerPlayerPrefs::SetupUniqueIdentifier() {
    // The position is local, so moving the parent keeps the identifier, while moving this object
    // to another whole x or z changes it.
    const glm::vec3 local = transform().localPosition();
    const GameObject* parent = gameObject().parent();
    const GameObject* grandparent = parent ? parent->parent() : nullptr;
    // Rounding absorbs small float differences: 3.999 and 4.001 both give 4.
    uniqueIdentifier = SavedKeys::buildSiteIdentifier(nearest(local.x), nearest(local.z),
                                                      grandparent ? grandparent->name() : std::string());
}

void ExchangerPlayerPrefs::LoadRequiredResources() {
    PrefsStore& prefs = *services().prefs;
    for (auto& r : requiredResources->resources)
        r.amount = prefs.getInt(SavedKeys::exchangerEntryKey(uniqueIdentifier, r.Type), r.amount);
}

void ExchangerPlayerPrefs::SaveRequiredResources() {
    PrefsStore& prefs = *services().prefs;
    for (const auto& r : requiredResources->resources)
        prefs.setInt(SavedKeys::exchangerEntryKey(uniqueIdentifier, r.Type), r.amount);
}

void ExchangerPlayerPrefs::describe(Fields& f) {
    f("uniqueIdentifier", uniqueIdentifier);
    f("requiredResources", requiredResources);
}

} // namespace isles

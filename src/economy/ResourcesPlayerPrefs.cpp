/*
 * Reads and adjusts one stored integer per resource type; both methods build the same key, so a
 * load returns what earlier additions left.
 */
#include "economy/ResourcesPlayerPrefs.h"

#include "core/Rounding.h"
#include "core/SavedKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Services.h"

namespace isles {

void ResourcesPlayerPrefs::AddToResourceAndSave(std::string_view Type, int addedValue) {
    PrefsStore& prefs = *services().prefs;
    const std::string key = SavedKeys::resourceKey(Type);
    // A key not stored yet counts from the default, and a negative addedValue subtracts.
    prefs.setInt(key, addSaturated(prefs.getInt(key, SavedKeys::kResourceDefault), addedValue));
}

int ResourcesPlayerPrefs::LoadResourceAmount(std::string_view Type) const {
    return services().prefs->getInt(SavedKeys::resourceKey(Type), SavedKeys::kResourceDefault);
}

} // namespace isles

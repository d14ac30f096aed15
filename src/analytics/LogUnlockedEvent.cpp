/*
 * Checks a saved mark at start and returns unless it still reads as not logged; otherwise it sets
 * the mark and reports the object through the shared manager.
 */
#include "analytics/LogUnlockedEvent.h"

#include "analytics/CustomLogEventManager.h"
#include "core/ObjectsManager.h"
#include "core/SavedKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace isles {

void LogUnlockedEvent::onStart() {
    const std::string& name = gameObjectToLogName->name();
    // The key is built from the name alone, so objects with equal names share one mark.
    const std::string key = name + SavedKeys::kUnlockLoggedSuffix;
    PrefsStore& prefs = *services().prefs;
    if (prefs.getString(key, SavedKeys::kUnlockLoggedDefault) != SavedKeys::kNo) return;
    prefs.setString(key, SavedKeys::kYes);
    const ObjectsManager* registry = ObjectsManager::instance;
    if (registry && registry->customLogEventManager) registry->customLogEventManager->LogIslandUnlockedEvent(name);
}

} // namespace isles

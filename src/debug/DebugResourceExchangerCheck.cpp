/*
 * Logs the amounts in memory next to those in the preferences store, for each RequiredResources
 * found that shares its object with an ExchangerPlayerPrefs. Keys come from the same helper that
 * component uses to load and save, so a line shows the entry it would read. Neither the amounts
 * nor the store are changed.
 */
#include "debug/DebugResourceExchangerCheck.h"

#include <string>

#include "core/Rounding.h"
#include "platform/log/NumberText.h"
#include "core/SavedKeys.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/RequiredResources.h"
#include "platform/log/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"

namespace isles {

namespace {

// Serves as the getInt default and also stands in when there is no store; a stored 999 looks the
// same in the log.
constexpr int kNeverSaved = 999;

std::string grandparentName(const GameObject& o) {
    // Either level can be missing near the scene root, and the name is then empty.
    const GameObject* parent = o.parent();
    const GameObject* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->name() : std::string();
}

} // namespace

void DebugResourceExchangerCheck::Check() {
    Log& log = Log::get();
    log.info("### DebugResourceExchangerCheck ### " + floatText(time().time));
    const PrefsStore* prefs = services().prefs;
    const std::string now = textF1(time().time);
    for (RequiredResources* required : scene().findAll<RequiredResources>()) {
        const auto* saved = required->gameObject().getComponent<ExchangerPlayerPrefs>();
        // Without the saving component there is no identifier to build a key from.
        if (!saved) continue;
        const GameObject& object = required->gameObject();
        for (const RequiredResources::Resources& entry : required->resources) {
            const std::string key = SavedKeys::exchangerEntryKey(saved->uniqueIdentifier, entry.Type);
            const int stored = prefs ? prefs->getInt(key, kNeverSaved) : kNeverSaved;
            log.info(grandparentName(object) + " | " + object.name() + " | " + entry.Type + " : " +
                     std::to_string(entry.amount) + " | PlrPrfs: " + entry.Type + " : " + std::to_string(stored) +
                     " | Identifier: " + key + " | time:" + now);
        }
    }
}

void DebugResourceExchangerCheck::operations(Operations& o) { o("Check", [this] { Check(); }); }

} // namespace isles

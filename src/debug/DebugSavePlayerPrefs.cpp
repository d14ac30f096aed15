/*
 * Offers one operation that calls save() on the services' preferences store; when there is no
 * store, it does nothing.
 */
#include "debug/DebugSavePlayerPrefs.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Services.h"

namespace isles {

void DebugSavePlayerPrefs::SavePlayerPrefs() {
    if (PrefsStore* prefs = services().prefs) prefs->save();
}

void DebugSavePlayerPrefs::operations(Operations& o) { o("SavePlayerPrefs", [this] { SavePlayerPrefs(); }); }

} // namespace isles

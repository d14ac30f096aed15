/*
 * Offers one operation that calls deleteAll() on the services' preferences store; when there is no
 * store, it does nothing.
 */
#include "debug/DeletePlayerPrefs.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Services.h"

namespace isles {

void DeletePlayerPrefs::Delete() {
    if (PrefsStore* prefs = services().prefs) prefs->deleteAll();
}

void DeletePlayerPrefs::operations(Operations& o) { o("Delete", [this] { Delete(); }); }

} // namespace isles

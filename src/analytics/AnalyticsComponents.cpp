/*
 * Adds the analytics component classes to the caller's registry, one call per class, so a new
 * analytics component needs its own line here to be registered.
 */
#include "analytics/AnalyticsComponents.h"

#include "analytics/CorvidInit.h"
#include "analytics/CorvidLevelLog.h"
#include "analytics/CustomCorvidManager.h"
#include "analytics/CustomLogEventManager.h"
#include "analytics/LogUnlockedEvent.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerAnalyticsComponents(ComponentRegistry& r) {
    r.add<CustomCorvidManager>();
    r.add<CustomLogEventManager>();
    r.add<LogUnlockedEvent>();
    r.add<CorvidInit>();
    r.add<CorvidLevelLog>();
}

} // namespace isles

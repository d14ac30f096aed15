/*
 * Adds the debug tools' component classes to the registry the caller passes in, one call per
 * class. The function keeps no state of its own, and a new tool joins with its header and one more
 * line.
 */
#include "debug/DebugComponents.h"

#include "debug/DebugAddResources.h"
#include "debug/DebugResourceExchangerCheck.h"
#include "debug/DebugSavePlayerPrefs.h"
#include "debug/DebugSwitch.h"
#include "debug/DebugSwitchToOneMaterial.h"
#include "debug/DebugTime.h"
#include "debug/DeletePlayerPrefs.h"
#include "debug/ResetScene.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerDebugComponents(ComponentRegistry& r) {
    r.add<DebugSwitch>();
    r.add<DebugAddResources>();
    r.add<DebugResourceExchangerCheck>();
    r.add<DebugSavePlayerPrefs>();
    r.add<DeletePlayerPrefs>();
    r.add<DebugSwitchToOneMaterial>();
    r.add<DebugTime>();
    r.add<ResetScene>();
}

} // namespace isles

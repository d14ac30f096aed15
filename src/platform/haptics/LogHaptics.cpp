/*
 * Counts each pulse by kind and logs one info line for it.
 */
#include "platform/haptics/LogHaptics.h"

#include "platform/log/Log.h"

namespace isles {

void LogHaptics::light() {
    ++light_;
    Log::get().info("haptic light");
}

void LogHaptics::medium() {
    ++medium_;
    Log::get().info("haptic medium");
}

} // namespace isles

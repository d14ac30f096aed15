/*
 * Starts two independent sequences at creation, one for the client's dependency check and one for
 * the level start marker. The marker keeps the level it read in _level and the end marker reuses
 * it, so both name the same level even if the saved value changes in between. Without a client no
 * event is sent, but the log lines are still written.
 */
#include "analytics/CorvidInit.h"

#include "analytics/DependencyContinuation.h"
#include "analytics/TestParameter.h"
#include "core/SavedKeys.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/log/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"

namespace isles {

void CorvidInit::onCreate() {
    if (AnalyticsClient* client = services().analytics)
        startSequence(ContinueAfterDependencyCheck(client, client->checkDependencies()));
    startSequence(CorvidStartLevelEvent());
}

Sequence CorvidInit::CorvidStartLevelEvent() {
    co_await wait(1);
    // Read after the wait, so a level saved during that second is the one reported.
    _level = services().prefs->getInt(SavedKeys::kLevelNr.key, SavedKeys::kLevelNr.fallback);
    const std::string level = std::to_string(_level);
    if (AnalyticsClient* client = services().analytics) client->logEvent("Level_Start_" + level, testParameter(), time().time);
    Log::get().info("CORVID Level_Start" + level);
}

void CorvidInit::CorvidEndLevelEvent() {
    const std::string level = std::to_string(_level);
    if (AnalyticsClient* client = services().analytics) client->logEvent("Level_End_" + level, testParameter(), time().time);
    Log::get().info("CORVID Level_End" + level);
}

} // namespace isles

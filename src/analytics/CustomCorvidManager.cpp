/*
 * Runs two timed sequences, one that starts the client's dependency check and one that sends a
 * named event. Neither waits for the other, so an event may go out before the check has finished.
 */
#include "analytics/CustomCorvidManager.h"

#include "analytics/DependencyContinuation.h"
#include "analytics/TestParameter.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/log/Log.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"

namespace isles {

Sequence CustomCorvidManager::CorvidInitialize() {
    co_await wait(0.5f);
    Log::get().info("Corvid initialize...");
    if (AnalyticsClient* client = services().analytics)
        startSequence(ContinueAfterDependencyCheck(client, client->checkDependencies()));
    Log::get().info("Corvid initialized");  // the check was started, not finished
}

// The name is taken by value because the sequence outlives the call that made it.
Sequence CustomCorvidManager::CustomCorvidEvent(std::string eventDesrcitpion) {
    co_await wait(3);
    if (AnalyticsClient* client = services().analytics) client->logEvent(eventDesrcitpion, testParameter(), time().time);
    Log::get().info("CustomCorvidEvent: " + eventDesrcitpion);
}

} // namespace isles

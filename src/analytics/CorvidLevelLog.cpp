/*
 * Reads the saved level once at start, then sends a marker for each flag that is set, in a fixed
 * order. The flags are independent: with both end flags set, two end events go out. Without a
 * client the log lines are still written.
 */
#include "analytics/CorvidLevelLog.h"

#include "analytics/TestParameter.h"
#include "core/SavedKeys.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/log/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"

namespace isles {

void CorvidLevelLog::onStart() {
    AnalyticsClient* client = services().analytics;
    if (client) client->setCollectionEnabled(true);
    _level = services().prefs->getInt(SavedKeys::kLevel.key, SavedKeys::kLevel.fallback);
    const std::string level = std::to_string(_level);
    // Level 3 is sent as the text "Level3"; the log lines carry the bare number.
    const AnalyticsParameter levelName{AnalyticsClient::kParameterLevelName, levelValue(_level)};
    // Keeps the test for a missing client in one place; the store, by contrast, is required.
    auto send = [&](const char* event, std::vector<AnalyticsParameter> params) {
        if (client) client->logEvent(event, params, time().time);
    };
    if (_logLevelStart) {
        Log::get().info("Corvid_logLevelStart " + level);
        send(AnalyticsClient::kEventLevelStart, {levelName});
    }
    if (_logLevelVictory) {
        Log::get().info("Corvid_logLevelVictory " + level);
        send(AnalyticsClient::kEventLevelEnd, {levelName, {AnalyticsClient::kParameterSuccess, "Victory"}});
    }
    if (_logLevelFail) {
        Log::get().info("Corvid_logLevelFail " + level);
        send(AnalyticsClient::kEventLevelEnd, {levelName, {AnalyticsClient::kParameterSuccess, "Fail"}});
    }
}

void CorvidLevelLog::describe(Fields& f) {
    f("_logLevelStart", _logLevelStart);
    f("_logLevelVictory", _logLevelVictory);
    f("_logLevelFail", _logLevelFail);
    f("_level", _level);
}

} // namespace isles

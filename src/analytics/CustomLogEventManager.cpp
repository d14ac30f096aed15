/*
 * Builds event names and runs the linked manager's delayed sequence on this component; level 7
 * becomes "Player_Level_7". With no manager linked, a call does nothing.
 */
#include "analytics/CustomLogEventManager.h"

#include "analytics/CustomCorvidManager.h"

namespace isles {

void CustomLogEventManager::send(std::string eventName) {
    if (customCorvidManager) startSequence(customCorvidManager->CustomCorvidEvent(std::move(eventName)));
}

void CustomLogEventManager::LogLevelUpEvent(int level) { send("Player_Level_" + std::to_string(level)); }

void CustomLogEventManager::LogIslandUnlockedEvent(const std::string& islandName) { send("Unl_" + islandName); }

void CustomLogEventManager::describe(Fields& f) { f("customCorvidManager", customCorvidManager); }

} // namespace isles

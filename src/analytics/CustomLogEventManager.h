#pragma once
// The analytics facade the game calls; each call starts a delayed send on this component.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class CustomCorvidManager;

class CustomLogEventManager : public Component {
    ISLES_COMPONENT(CustomLogEventManager)
public:
    CustomCorvidManager* customCorvidManager = nullptr;

    // "Player_Level_" + level, 3 s from now.
    void LogLevelUpEvent(int level);
    // "Unl_" + islandName, 3 s from now.
    void LogIslandUnlockedEvent(const std::string& islandName);
    void operations(Operations& o) override {
        o("LogIslandUnlockedEvent", [this](std::string_view name) { LogIslandUnlockedEvent(std::string(name)); });
    }

    void describe(Fields& f) override;

private:
    void send(std::string eventName);
};

} // namespace isles

#pragma once
// The tool in a character's hand: the model named after the tool in use is shown while deposits are
// worked and put away `hidingTime` seconds after the last request.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class GameObject;

class ShowTool : public Component {
    ISLES_COMPONENT(ShowTool)
public:
    std::vector<GameObject*> ToolModels;  // each named after a tool's toolName
    float timeToHide = 0;                 // game time
    float hidingTime = 0;                 // seconds

    // Shows exactly the model named `toolModelName` (none for null) until hidingTime from now.
    void EnableToolModel(const std::string* toolModelName);
    void DisableAllToolModels();
    void operations(Operations& o) override {
        o("EnableToolModel", [this](std::string_view name) {
            const std::string s(name);
            EnableToolModel(&s);
        });
        o("DisableAllToolModels", [this] { DisableAllToolModels(); });
    }

    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles

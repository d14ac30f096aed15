#pragma once
// A pair of contact cutters that follows the player and is switched on, for good, by a key.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class CaptionsSpawner;
class GameObject;
class Sprite;

class SuperCuttingToolSet : public Component {
    ISLES_COMPONENT(SuperCuttingToolSet)
public:
    GameObject* playerTransform = nullptr;
    GameObject* SuperCuttingTool_0 = nullptr;
    GameObject* SuperCuttingTool_1 = nullptr;
    std::string activationKey;             // a key name as the input reports it ("k")
    std::vector<Sprite*> activationSprites;  // one of them shows in the activation caption

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    CaptionsSpawner* captionsSpawner_ = nullptr;
};

} // namespace isles
